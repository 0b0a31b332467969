# res/ is copied next to the executables (bin/res); generated art is written there too.
set(MJ_RES_OUT ${CMAKE_BINARY_DIR}/bin/res)
file(GLOB_RECURSE MJ_RES_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/*)
set(MJ_RES_STAMP ${CMAKE_BINARY_DIR}/res.stamp)
add_custom_command(
  OUTPUT ${MJ_RES_STAMP}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/res ${MJ_RES_OUT}
  COMMAND ${CMAKE_COMMAND} -E touch ${MJ_RES_STAMP}
  DEPENDS ${MJ_RES_FILES}
  COMMENT "Copying res/ next to the executables")
add_custom_target(mj_res ALL DEPENDS ${MJ_RES_STAMP})
add_dependencies(mahjong mj_res)
