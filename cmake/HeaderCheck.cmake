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
  set(library_sources)
  set(test_sources)
  foreach(root IN ITEMS src tests)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${root}
         ${PROJECT_SOURCE_DIR}/${root}/*.h)
    foreach(header IN LISTS headers)
      # The fuzz targets and the test launcher build apart from the test executable.
      if(root STREQUAL "tests" AND header MATCHES "^(fuzz|support/launcher)/")
        continue()
      endif()
      # A list meant to be included again under different macro definitions (such as
      # app/ManagerList.h) has no include guard and no meaning on its own.
      file(STRINGS ${PROJECT_SOURCE_DIR}/${root}/${header} guard REGEX "^#pragma once" LIMIT_COUNT 1)
      if(NOT guard)
        continue()
      endif()
      set(source ${check_dir}/${root}/${header}.cpp)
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
      if(root STREQUAL "src")
        list(APPEND library_sources ${source})
      else()
        list(APPEND test_sources ${source})
      endif()
    endforeach()
  endforeach()

  add_library(mj_header_check_src OBJECT EXCLUDE_FROM_ALL ${library_sources})
  target_link_libraries(mj_header_check_src PRIVATE app)
  set(check_targets mj_header_check_src)
  if(MJ_BUILD_TESTS AND test_sources)
    add_library(mj_header_check_tests OBJECT EXCLUDE_FROM_ALL ${test_sources})
    target_include_directories(mj_header_check_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    # The fixture readers' folder and the source folder are the tests' own compile definitions.
    target_compile_definitions(mj_header_check_tests PRIVATE MJ_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/platform/data"
                               MJ_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    pkg_check_modules(MJ_HEADER_CHECK_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
    target_link_libraries(mj_header_check_tests PRIVATE app GTest::gtest GTest::gmock PkgConfig::MJ_HEADER_CHECK_HTTPLIB)
    list(APPEND check_targets mj_header_check_tests)
  endif()
  foreach(target IN LISTS check_targets)
    mj_target_defaults(${target})
    set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
    target_compile_options(${target} PRIVATE -O0 -g0)
  endforeach()
  add_custom_target(mj_header_check)
  add_dependencies(mj_header_check ${check_targets})
endfunction()
