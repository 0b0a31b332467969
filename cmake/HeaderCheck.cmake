# mj_header_check: every header of the libraries (and of the tests' shared helpers) with an
# include guard compiled on its own, each as the only include of a generated source. A header that
# leans on what its includer happened to include before it fails here rather than in the next
# source that includes it first.
# The target is outside the default build (it compiles about a thousand small sources, some
# minutes of processor time): `cmake --build --preset dev --target mj_header_check`.
# The sources are compiled unoptimised and without debug information: the check is that each one
# compiles, and no code of it is kept.
function(mj_add_header_check)
  set(check_dir ${CMAKE_BINARY_DIR}/header_check)
  set(check_targets)
  # A layer's headers compile with that layer's include roots alone, as its own sources do: a
  # header that includes one of a layer above fails here even when no source includes it yet.
  get_property(layers GLOBAL PROPERTY MJ_LAYERS)
  foreach(layer IN LISTS layers)
    get_property(files GLOBAL PROPERTY MJ_LAYER_FILES_${layer})
    get_property(base GLOBAL PROPERTY MJ_LAYER_BASE_${layer})
    set(sources)
    foreach(file IN LISTS files)
      if(NOT file MATCHES "\\.h$")
        continue()
      endif()
      file(RELATIVE_PATH header ${base} ${file})
      file(RELATIVE_PATH check_folder ${PROJECT_SOURCE_DIR} ${base})
      mj_header_check_source(source ${check_dir}/${check_folder} ${header} ${file})
      list(APPEND sources ${source})
    endforeach()
    if(sources)
      add_library(mj_header_check_${layer} OBJECT EXCLUDE_FROM_ALL ${sources})
      target_link_libraries(mj_header_check_${layer} PRIVATE ${layer})
      list(APPEND check_targets mj_header_check_${layer})
    endif()
  endforeach()
  if(MJ_BUILD_TESTS)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tests/*.h)
    set(test_sources)
    foreach(header IN LISTS headers)
      # The fuzz targets and the test launcher build apart from the test executable; the layer
      # test's files are fixtures of its include check.
      if(header MATCHES "^(fuzz|support/launcher|layers)/")
        continue()
      endif()
      mj_header_check_source(source ${check_dir}/tests ${header} ${PROJECT_SOURCE_DIR}/tests/${header})
      list(APPEND test_sources ${source})
    endforeach()
    if(test_sources)
      add_library(mj_header_check_tests OBJECT EXCLUDE_FROM_ALL ${test_sources})
      target_include_directories(mj_header_check_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
      # The fixture readers' folder and the source folder are the tests' own compile definitions.
      target_compile_definitions(mj_header_check_tests PRIVATE MJ_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/platform/data"
                                 MJ_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
      pkg_check_modules(MJ_HEADER_CHECK_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
      target_link_libraries(mj_header_check_tests PRIVATE startup service GTest::gtest GTest::gmock PkgConfig::MJ_HEADER_CHECK_HTTPLIB)
      list(APPEND check_targets mj_header_check_tests)
    endif()
  endif()
  foreach(target IN LISTS check_targets)
    mj_target_defaults(${target})
    set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
    target_compile_options(${target} PRIVATE -O0 -g0)
  endforeach()
  add_custom_target(mj_header_check)
  add_dependencies(mj_header_check ${check_targets})
endfunction()

# mj_header_check_source(result folder header path): the generated source that includes `header`
# (its name from the include root) alone, in `folder`; none (empty result) for a header without
# an include guard: a list meant to be included again under different macro definitions (such as
# app/ManagerList.h) has no meaning on its own.
function(mj_header_check_source result folder header path)
  set(${result} "" PARENT_SCOPE)
  file(STRINGS ${path} guard REGEX "^#pragma once" LIMIT_COUNT 1)
  if(NOT guard)
    return()
  endif()
  set(source ${folder}/${header}.cpp)
  set(text "#include \"${header}\"\n")
  # Written only when new or changed, so a configure run rebuilds nothing.
  if(EXISTS ${source})
    file(READ ${source} old_text)
  else()
    set(old_text "")
  endif()
  if(NOT old_text STREQUAL text)
    file(WRITE ${source} "${text}")
  endif()
  set(${result} ${source} PARENT_SCOPE)
endfunction()
