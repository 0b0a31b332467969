# The layers the build enforces (cmake/Layers.cmake), tried as a source of each layer would try
# them: compiled with the layer's own include directories and definitions (those its sources
# compile with), a source that includes a header of a layer above it, or of one beside it that it
# does not link, must fail for want of that file, and a source that includes a header of the
# layer and of every layer below it must compile. A header stands for its layer: the layer's
# first header with an include guard, by path.
#
# The include check of every build is tried on the fixtures beside this file: it refuses an
# include that climbs out of its folder and one found beside the including file, and passes one
# named from the include roots.

get_property(mj_layers GLOBAL PROPERTY MJ_LAYERS)
set(mj_probe_dir ${CMAKE_BINARY_DIR}/layer_probes)
file(MAKE_DIRECTORY ${mj_probe_dir})

# Written only when new or changed, so a configure run makes no test out of date.
function(mj_write_probe path text)
  if(EXISTS ${path})
    file(READ ${path} old_text)
    if(old_text STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${path} "${text}")
endfunction()

foreach(layer IN LISTS mj_layers)
  get_property(files GLOBAL PROPERTY MJ_LAYER_FILES_${layer})
  get_property(base GLOBAL PROPERTY MJ_LAYER_BASE_${layer})
  list(FILTER files INCLUDE REGEX "\\.h$")
  list(SORT files)
  foreach(file IN LISTS files)
    file(STRINGS ${file} guard REGEX "^#pragma once" LIMIT_COUNT 1)
    if(guard)
      file(RELATIVE_PATH mj_probe_header_${layer} ${base} ${file})
      break()
    endif()
  endforeach()
  if(NOT mj_probe_header_${layer})
    message(FATAL_ERROR "layer ${layer} has no header with an include guard to stand for it")
  endif()
  mj_write_probe(${mj_probe_dir}/${layer}.cpp "#include \"${mj_probe_header_${layer}}\"\n")
endforeach()

# mj_layer_probe(test layer source): the test compiling `source` as a source of `layer`.
function(mj_layer_probe test layer source)
  set(definitions $<TARGET_PROPERTY:${layer},COMPILE_DEFINITIONS>)
  add_test(NAME ${test}
           COMMAND ${CMAKE_CXX_COMPILER} ${CMAKE_CXX20_STANDARD_COMPILE_OPTION} -fsyntax-only
                   "-I$<JOIN:$<TARGET_PROPERTY:${layer},INCLUDE_DIRECTORIES>,;-I>"
                   "$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},;-D>>" ${source}
           COMMAND_EXPAND_LISTS)
endfunction()

foreach(layer IN LISTS mj_layers)
  mj_layers_below(below ${layer})
  set(control_text "")
  foreach(other IN LISTS mj_layers)
    if(other IN_LIST below)
      string(APPEND control_text "#include \"${mj_probe_header_${other}}\"\n")
    else()
      mj_layer_probe(Layers.${layer}.refuses.${other} ${layer} ${mj_probe_dir}/${other}.cpp)
      string(REPLACE "." "\\." missing "${mj_probe_header_${other}}")
      # gcc: "<header>: No such file or directory"; clang: "'<header>' file not found".
      set_tests_properties(Layers.${layer}.refuses.${other} PROPERTIES
        PASS_REGULAR_EXPRESSION "${missing}: No such file or directory|'${missing}' file not found")
    endif()
  endforeach()
  mj_write_probe(${mj_probe_dir}/${layer}_and_below.cpp "${control_text}")
  mj_layer_probe(Layers.${layer}.takes.itself_and_below ${layer} ${mj_probe_dir}/${layer}_and_below.cpp)
endforeach()

# The include check on its fixtures: a list of files in, a stamp out when they pass.
function(mj_include_check_test test)
  set(list_file ${mj_probe_dir}/${test}.files)
  set(listed "")
  foreach(fixture IN LISTS ARGN)
    string(APPEND listed "${CMAKE_CURRENT_SOURCE_DIR}/layers/${fixture}\n")
  endforeach()
  mj_write_probe(${list_file} "${listed}")
  add_test(NAME Layers.includeCheck.${test}
           COMMAND ${CMAKE_COMMAND} -DFILES=${list_file} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                   -DSTAMP=${mj_probe_dir}/${test}.stamp -P ${PROJECT_SOURCE_DIR}/cmake/LayerIncludes.cmake)
endfunction()
mj_include_check_test(refusesAClimbOutOfTheFolder Climbing.h)
set_tests_properties(Layers.includeCheck.refusesAClimbOutOfTheFolder PROPERTIES
  PASS_REGULAR_EXPRESSION "tests/layers/Climbing.h: #include \"\\.\\./support/BusRecorder\\.h\": climbs out of a folder")
mj_include_check_test(refusesAFileBesideTheIncluder Beside.h)
set_tests_properties(Layers.includeCheck.refusesAFileBesideTheIncluder PROPERTIES
  PASS_REGULAR_EXPRESSION "tests/layers/Beside.h: #include \"Rooted\\.h\": found beside the including file")
mj_include_check_test(passesIncludesFromTheRoots Rooted.h)
