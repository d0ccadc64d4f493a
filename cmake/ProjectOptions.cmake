# Warnings and (optionally) sanitizers, applied to every target of the project.
option(FIGUROMETER_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)
# The fuzz targets (fuzz/), with every library instrumented for libFuzzer; clang only.
option(FIGUROMETER_FUZZ "Build the libFuzzer targets" OFF)
# CI turns warnings into errors; a user's build only shows them.
option(FIGUROMETER_WERROR "Treat compiler warnings as errors" OFF)

function(figurometer_target_options target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wno-sign-conversion)
  if(FIGUROMETER_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(FIGUROMETER_SANITIZE)
    # GCC's uninitialised-use analysis gives false alarms on instrumented code (inside
    # std::regex, for one); the plain build keeps the warning.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined
                                             $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    # The library's own checks too: every index into an array, string or vector is checked.
    target_compile_definitions(${target} PRIVATE _GLIBCXX_ASSERTIONS)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(FIGUROMETER_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
                                             -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_compile_definitions(${target} PRIVATE _GLIBCXX_ASSERTIONS)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
