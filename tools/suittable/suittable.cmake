# suittable: the suit table's entries (SuitShapes), worked out at build time by the table's own
# builder and compiled into the app library as constant data. The tool compiles the builder on
# its own, so it waits for no library.
add_executable(suittable ${CMAKE_SOURCE_DIR}/tools/suittable/main.cpp
               ${CMAKE_SOURCE_DIR}/src/app/models/seat/mahjongLogic/SuitShapesBuild.cpp)
target_include_directories(suittable PRIVATE ${CMAKE_SOURCE_DIR}/src)
mj_target_defaults(suittable)

set(MJ_SUIT_TABLE_SOURCE ${CMAKE_BINARY_DIR}/generated/SuitShapesEntries.cpp)
add_custom_command(
  OUTPUT ${MJ_SUIT_TABLE_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:suittable> ${MJ_SUIT_TABLE_SOURCE}
  DEPENDS suittable
  COMMENT "Working out the suit table")
# A few megabytes of numbers: compiled on its own, without the unity units or the precompiled
# header, neither of which it needs.
set_source_files_properties(${MJ_SUIT_TABLE_SOURCE} PROPERTIES GENERATED ON SKIP_UNITY_BUILD_INCLUSION ON
                            SKIP_PRECOMPILE_HEADERS ON)
target_sources(app PRIVATE ${MJ_SUIT_TABLE_SOURCE})
