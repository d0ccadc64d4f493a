# The layers, lowest first: the one place their order is written. Each folder is a layer whose
# libraries link only layers before it; figurometer_check_layers() fails the configuration when
# one links a later layer or one it must stay apart from, and writes what each layer links to
# layers.txt, from which the test of includes (tests/layering) learns what each folder may
# include.
set(figurometer_layers worksheet text format calculations units catalogue console dialogs screens
    drawing cli line app angvert completion)

# Layers below which others lie that they must not link: the front ends screens/, cli/ and line/
# are siblings on the catalogue, and the drawings and solve's batch know no console.
set(figurometer_apart "drawing:console dialogs screens" "cli:console dialogs screens"
    "line:console dialogs screens cli")

# Every target defined in directory `dir` and the directories below it, into `out`.
function(figurometer_targets_in dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    figurometer_targets_in(${subdirectory} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The layer a target of the project's is defined in, or "" for one from outside.
function(figurometer_layer_of target out)
  set(${out} "" PARENT_SCOPE)
  if(NOT TARGET ${target})
    return()
  endif()
  get_target_property(imported ${target} IMPORTED)
  if(imported)
    return()
  endif()
  get_target_property(source_dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source_dir})
  string(REGEX REPLACE "/.*" "" layer "${relative}")
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# The layers `layer` must not link, into `out`.
function(figurometer_apart_from layer out)
  set(${out} "" PARENT_SCOPE)
  foreach(entry IN LISTS figurometer_apart)
    string(REPLACE ":" ";" pair "${entry}")
    list(GET pair 0 name)
    if(name STREQUAL layer)
      list(GET pair 1 others)
      string(REPLACE " " ";" others "${others}")
      set(${out} "${others}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

function(figurometer_check_layers)
  set(map "")
  set(earlier "")
  foreach(layer IN LISTS figurometer_layers)
    figurometer_targets_in(${PROJECT_SOURCE_DIR}/${layer} targets)
    figurometer_apart_from(${layer} apart)
    set(linked "")
    foreach(target IN LISTS targets)
      get_target_property(libraries ${target} LINK_LIBRARIES)
      foreach(library IN LISTS libraries)
        figurometer_layer_of("${library}" other)
        if(other STREQUAL "" OR other STREQUAL layer)
          continue()
        endif()
        if(NOT other IN_LIST earlier)
          message(FATAL_ERROR "${target} (layer ${layer}) links ${library} of layer ${other}, "
                              "which is not below it")
        endif()
        if(other IN_LIST apart)
          message(FATAL_ERROR "${target} (layer ${layer}) links ${library} of layer ${other}, "
                              "which it must stay apart from")
        endif()
        list(APPEND linked ${other})
      endforeach()
    endforeach()
    list(REMOVE_DUPLICATES linked)
    list(JOIN linked " " words)
    string(APPEND map "${layer}: ${words}\n")
    list(APPEND earlier ${layer})
  endforeach()
  file(WRITE ${PROJECT_BINARY_DIR}/layers.txt "${map}")
endfunction()
