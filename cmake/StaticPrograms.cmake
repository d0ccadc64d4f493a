# How the programs are linked. By default they are static position-independent executables:
# they load no shared library, so a `solve` call spends no time in the dynamic loader (more than
# half of a call otherwise), and their addresses are still randomised. The libraries they use
# are then linked from the archives their -dev packages ship; curses' has no console mouse
# (gpm): that mouse needs -DFIGUROMETER_STATIC=OFF. Sanitizers and libFuzzer need their shared
# runtimes, so those builds always link dynamically.
option(FIGUROMETER_STATIC "Link the programs statically" ON)

set(FIGUROMETER_STATIC_PROGRAMS OFF)
if(FIGUROMETER_STATIC AND NOT FIGUROMETER_SANITIZE AND NOT FIGUROMETER_FUZZ)
  set(FIGUROMETER_STATIC_PROGRAMS ON)
endif()

# A library found by pkg-config under `prefix` as the programs link it, into the interface
# target `target`: in a static build the libraries `pkg-config --static` names, by name, so a
# static program's link takes their archives and any other program (the tests) their shared
# objects; otherwise its imported target. `package` is the Debian package with the archives.
function(figurometer_linked_library target prefix package)
  add_library(${target} INTERFACE)
  if(NOT FIGUROMETER_STATIC_PROGRAMS)
    target_link_libraries(${target} INTERFACE PkgConfig::${prefix})
    return()
  endif()
  foreach(library IN LISTS ${prefix}_STATIC_LIBRARIES)
    find_library(FIGUROMETER_ARCHIVE_${library} NAMES lib${library}.a
                 HINTS ${${prefix}_STATIC_LIBRARY_DIRS})
    if(NOT FIGUROMETER_ARCHIVE_${library})
      message(FATAL_ERROR "lib${library}.a, needed to link the programs statically, is missing "
                          "(Debian's ${package} has it); -DFIGUROMETER_STATIC=OFF links them "
                          "against the shared libraries instead")
    endif()
  endforeach()
  target_include_directories(${target} INTERFACE ${${prefix}_STATIC_INCLUDE_DIRS})
  target_compile_options(${target} INTERFACE ${${prefix}_STATIC_CFLAGS_OTHER})
  target_link_directories(${target} INTERFACE ${${prefix}_STATIC_LIBRARY_DIRS})
  target_link_libraries(${target} INTERFACE ${${prefix}_STATIC_LIBRARIES})
endfunction()

# What the terminal backend links for curses, and the line mode for line editing.
figurometer_linked_library(fm_curses NCURSESW libncurses-dev)
figurometer_linked_library(fm_editline LIBEDIT libedit-dev)

if(FIGUROMETER_STATIC_PROGRAMS)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -static-pie FIGUROMETER_HAS_STATIC_PIE)
  if(FIGUROMETER_HAS_STATIC_PIE)
    set(FIGUROMETER_PROGRAM_LINK -static-pie)
  else()
    set(FIGUROMETER_PROGRAM_LINK -static)
  endif()
endif()

# PkgConfig::PREFIX for pkg-config's `module`. A static program takes its archives (Debian's
# `package` has them), so it is then an interface target naming its libraries, as the terminal's
# are named; the installed library's users find it through pkg-config again
# (FigurometerConfig.cmake).
macro(figurometer_found_library prefix module package)
  if(FIGUROMETER_STATIC_PROGRAMS)
    pkg_check_modules(${prefix} REQUIRED ${module})
    foreach(library IN LISTS ${prefix}_LIBRARIES)
      find_library(FIGUROMETER_ARCHIVE_${library} NAMES lib${library}.a
                   HINTS ${${prefix}_LIBRARY_DIRS})
      if(NOT FIGUROMETER_ARCHIVE_${library})
        message(FATAL_ERROR "lib${library}.a, needed to link the programs statically, is missing "
                            "(Debian's ${package} has it); -DFIGUROMETER_STATIC=OFF links them "
                            "against the shared libraries instead")
      endif()
    endforeach()
    add_library(PkgConfig::${prefix} INTERFACE IMPORTED)
    target_include_directories(PkgConfig::${prefix} INTERFACE ${${prefix}_INCLUDE_DIRS})
    target_compile_options(PkgConfig::${prefix} INTERFACE ${${prefix}_CFLAGS_OTHER})
    target_link_directories(PkgConfig::${prefix} INTERFACE ${${prefix}_LIBRARY_DIRS})
    target_link_libraries(PkgConfig::${prefix} INTERFACE ${${prefix}_LIBRARIES})
  else()
    pkg_check_modules(${prefix} REQUIRED IMPORTED_TARGET ${module})
  endif()
endmacro()

# Grapheme clusters and character categories, for quoting text in messages.
figurometer_found_library(UTF8PROC libutf8proc libutf8proc-dev)
# Exact fractions (GMP) and correctly rounded pi, roots and powers (MPFR), for values written as
# expressions.
figurometer_found_library(GMPXX gmpxx libgmp-dev)
figurometer_found_library(MPFR mpfr libmpfr-dev)

# One of the programs that are installed: linked as chosen above.
function(figurometer_program target)
  if(FIGUROMETER_STATIC_PROGRAMS)
    target_link_options(${target} PRIVATE ${FIGUROMETER_PROGRAM_LINK})
  endif()
endfunction()
