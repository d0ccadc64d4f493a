# Warnings and (optionally) sanitizers, applied to every target of the project.
option(FIGUROMETER_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)

function(figurometer_target_options target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wno-sign-conversion)
  if(FIGUROMETER_SANITIZE)
    # The library's own checks too: every index into an array, string or vector is checked.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_compile_definitions(${target} PRIVATE _GLIBCXX_ASSERTIONS)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
