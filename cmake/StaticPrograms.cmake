# How the programs are linked. By default they are static position-independent executables:
# they load no shared library, so a `solve` call spends no time in the dynamic loader (more than
# half of a call otherwise), and their addresses are still randomised. The terminal library is
# then linked from its archives (Debian's libncurses-dev ships them), which have no console
# mouse (gpm): that mouse needs -DFIGUROMETER_STATIC=OFF. Sanitizers and libFuzzer need their
# shared runtimes, so those builds always link dynamically.
option(FIGUROMETER_STATIC "Link the programs statically" ON)

set(FIGUROMETER_STATIC_PROGRAMS OFF)
if(FIGUROMETER_STATIC AND NOT FIGUROMETER_SANITIZE AND NOT FIGUROMETER_FUZZ)
  set(FIGUROMETER_STATIC_PROGRAMS ON)
endif()

# fm_curses: what the terminal backend links for curses.
add_library(fm_curses INTERFACE)
if(FIGUROMETER_STATIC_PROGRAMS)
  # The libraries `pkg-config --static` names, by name: a static program's link takes their
  # archives, any other program (the tests) their shared objects.
  foreach(library IN LISTS NCURSESW_STATIC_LIBRARIES)
    find_library(FIGUROMETER_ARCHIVE_${library} NAMES lib${library}.a
                 HINTS ${NCURSESW_STATIC_LIBRARY_DIRS})
    if(NOT FIGUROMETER_ARCHIVE_${library})
      message(FATAL_ERROR "lib${library}.a, needed to link the programs statically, is missing "
                          "(Debian's libncurses-dev has it); -DFIGUROMETER_STATIC=OFF links them "
                          "against the shared libraries instead")
    endif()
  endforeach()
  target_include_directories(fm_curses INTERFACE ${NCURSESW_STATIC_INCLUDE_DIRS})
  target_compile_options(fm_curses INTERFACE ${NCURSESW_STATIC_CFLAGS_OTHER})
  target_link_directories(fm_curses INTERFACE ${NCURSESW_STATIC_LIBRARY_DIRS})
  target_link_libraries(fm_curses INTERFACE ${NCURSESW_STATIC_LIBRARIES})

  include(CheckLinkerFlag)
  check_linker_flag(CXX -static-pie FIGUROMETER_HAS_STATIC_PIE)
  if(FIGUROMETER_HAS_STATIC_PIE)
    set(FIGUROMETER_PROGRAM_LINK -static-pie)
  else()
    set(FIGUROMETER_PROGRAM_LINK -static)
  endif()
else()
  target_link_libraries(fm_curses INTERFACE PkgConfig::NCURSESW)
endif()

# One of the programs that are installed: linked as chosen above.
function(figurometer_program target)
  if(FIGUROMETER_STATIC_PROGRAMS)
    target_link_options(${target} PRIVATE ${FIGUROMETER_PROGRAM_LINK})
  endif()
endfunction()
