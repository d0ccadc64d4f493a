# `cmake --build BUILD --target uninstall`: removes the files the last install put in place, as
# its record lists them (cmake/InstallRecord.cmake writes it, given here as -Drecord=FILE), and
# nothing else. Every line is checked before anything is removed: a line that is not an
# absolute path, or names a folder, stops the uninstall with nothing removed.
if(NOT EXISTS "${record}")
  message(FATAL_ERROR "nothing to uninstall: ${record} is missing "
                      "(it is written by cmake --install and removed by uninstall)")
endif()
file(READ "${record}" text)

# The record is read as text, line by line, never as a list, so that ";", "[" and "]" in a
# path stay as they are.
foreach(pass check remove)
  set(rest "${text}")
  set(number 0)
  while(NOT rest STREQUAL "")
    math(EXPR number "${number} + 1")
    string(FIND "${rest}" "\n" at)
    if(at EQUAL -1)
      set(line "${rest}")
      set(rest "")
    else()
      string(SUBSTRING "${rest}" 0 ${at} line)
      math(EXPR after "${at} + 1")
      string(SUBSTRING "${rest}" ${after} -1 rest)
    endif()
    if(line MATCHES "^#")
      continue()
    endif()
    if(NOT line MATCHES "^/([^%]|%25|%0A)*$")
      message(FATAL_ERROR "${record}, line ${number}: \"${line}\" is not an absolute path as an "
                          "install records it; nothing was removed")
    endif()
    string(REPLACE "%0A" "\n" path "${line}")
    string(REPLACE "%25" "%" path "${path}")
    if(pass STREQUAL "check")
      if(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
        message(FATAL_ERROR "${record}, line ${number}: \"${path}\" is a folder now, not the "
                            "file the install put there; nothing was removed")
      endif()
    elseif(IS_SYMLINK "${path}" OR EXISTS "${path}")
      message(STATUS "Removing ${path}")
      file(REMOVE "${path}")
      if(IS_SYMLINK "${path}" OR EXISTS "${path}")
        message(FATAL_ERROR "could not remove ${path}; the record is kept, to run this again")
      endif()
    else()
      message(STATUS "Already gone: ${path}")
    endif()
  endwhile()
endforeach()
file(REMOVE "${record}")
