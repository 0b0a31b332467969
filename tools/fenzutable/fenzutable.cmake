# fenzutable: the split table's tables (MjFenZu), worked out at build time by the table's own
# builder and compiled into the app library as constant data. The tool compiles the builder on
# its own, so it waits for no library.
add_executable(fenzutable ${CMAKE_SOURCE_DIR}/tools/fenzutable/main.cpp
               ${CMAKE_SOURCE_DIR}/src/app/models/seat/mahjongLogic/MjFenZuBuild.cpp)
target_include_directories(fenzutable PRIVATE ${CMAKE_SOURCE_DIR}/src)
mj_target_defaults(fenzutable)

set(MJ_FENZU_TABLE_SOURCE ${CMAKE_BINARY_DIR}/generated/MjFenZuTables.cpp)
add_custom_command(
  OUTPUT ${MJ_FENZU_TABLE_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:fenzutable> ${MJ_FENZU_TABLE_SOURCE}
  DEPENDS fenzutable
  COMMENT "Working out the split table")
# Numbers only: compiled on its own, without the unity units or the precompiled header.
set_source_files_properties(${MJ_FENZU_TABLE_SOURCE} PROPERTIES GENERATED ON SKIP_UNITY_BUILD_INCLUSION ON
                            SKIP_PRECOMPILE_HEADERS ON)
target_sources(app PRIVATE ${MJ_FENZU_TABLE_SOURCE})
