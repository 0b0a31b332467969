# artgen: draws the placeholder atlases from the recipes in res/art into bin/res at build time.
add_executable(artgen ${ARTGEN_SOURCES})
target_link_libraries(artgen PRIVATE engine)
mj_target_defaults(artgen)

file(GLOB_RECURSE MJ_ART_RECIPES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/art/*.json)
add_custom_command(
  OUTPUT ${MJ_ART_STAMP}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:artgen> --res ${CMAKE_SOURCE_DIR}/res --out ${MJ_RES_OUT} ${MJ_ART_RECIPES}
  COMMAND ${CMAKE_COMMAND} -E touch ${MJ_ART_STAMP}
  DEPENDS artgen ${MJ_ART_RECIPES}
  COMMENT "Drawing the placeholder atlases")
add_custom_target(mj_art ALL DEPENDS ${MJ_ART_STAMP})
add_dependencies(mj_res mj_art)
