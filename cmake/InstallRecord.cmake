# Run by every install (see the install(CODE) calls in CMakeLists.txt) to keep the record that
# `cmake --build BUILD --target uninstall` reads: each file this install put in place, as the
# absolute path it was written to (under DESTDIR when there is one), one a line, with "%" and a
# line break written "%25" and "%0A" so that any character of a path reads back as it was.
#
# figurometer_record_file: the record; figurometer_record_step: "begin", run before the first
# file is installed, drops the previous install's record, so an install that stops half way
# leaves none that is wrong; "end", run after the last, writes this install's record.
#
# The package generator installs into a staging folder of its own, which is no install to
# undo: it runs this with no working folder, and the record is left as it was.
if("${CMAKE_CURRENT_BINARY_DIR}" STREQUAL "")
  return()
endif()

if(figurometer_record_step STREQUAL "begin")
  file(REMOVE "${figurometer_record_file}")
  return()
endif()

# DESTDIR as file(INSTALL) applies it: a trailing slash dropped, "~" for the home folder, and a
# relative one taken from the working folder of this install.
set(destdir "$ENV{DESTDIR}")
string(REGEX REPLACE "/+$" "" destdir "${destdir}")
if(destdir MATCHES "^~(/|$)")
  string(REGEX REPLACE "^~" "$ENV{HOME}" destdir "${destdir}")
endif()
if(NOT destdir STREQUAL "" AND NOT destdir MATCHES "^/")
  set(destdir "${CMAKE_CURRENT_BINARY_DIR}/${destdir}")
endif()

# True when PATH (without DESTDIR) is a file or a link this install can have put in place.
function(figurometer_installed_file path result)
  set(staged "${destdir}${path}")
  if(IS_SYMLINK "${staged}" OR (EXISTS "${staged}" AND NOT IS_DIRECTORY "${staged}"))
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Adds PATH to the record, or stops the install when it names no installed file, since the
# uninstall target could not take it.
function(figurometer_record path)
  figurometer_installed_file("${path}" installed)
  if(NOT installed OR NOT path MATCHES "^/")
    message(FATAL_ERROR "cannot record \"${destdir}${path}\" for the uninstall target: "
                        "it is not a file this install put in place")
  endif()
  string(REPLACE "%" "%25" line "${destdir}${path}")
  string(REPLACE "\n" "%0A" line "${line}")
  set(record "${record}${line}\n" PARENT_SCOPE)
endfunction()

# CMAKE_INSTALL_MANIFEST_FILES joins the installed paths with ";", which a path may hold too
# (a prefix "/opt/a;b"). It is walked as text, never as a list (where "[" and "]" would also
# join items): a ";" ends a path only where the text so far names an installed file, the rest
# is absolute, and the text so far is not the beginning of the prefix.
set(prefix_text "${CMAKE_INSTALL_PREFIX}/")
set(rest "${CMAKE_INSTALL_MANIFEST_FILES}")
set(path "")
set(record "# Files the last install put in place, for the uninstall target.\n")
while(NOT rest STREQUAL "")
  string(FIND "${rest}" ";" at)
  if(at EQUAL -1)
    set(piece "${rest}")
    set(rest "")
  else()
    string(SUBSTRING "${rest}" 0 ${at} piece)
    math(EXPR after "${at} + 1")
    string(SUBSTRING "${rest}" ${after} -1 rest)
  endif()
  set(ends FALSE)
  if(NOT path STREQUAL "" AND piece MATCHES "^/")
    figurometer_installed_file("${path}" ends)
    string(FIND "${prefix_text}" "${path};" inside_prefix)
    if(inside_prefix EQUAL 0)
      set(ends FALSE)
    endif()
  endif()
  if(path STREQUAL "")
    set(path "${piece}")
  elseif(ends)
    figurometer_record("${path}")
    set(path "${piece}")
  else()
    string(APPEND path ";${piece}")
  endif()
endwhile()
if(NOT path STREQUAL "")
  figurometer_record("${path}")
endif()
file(WRITE "${figurometer_record_file}" "${record}")
