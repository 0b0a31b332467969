# res/ is copied next to the executables (bin/res); generated art is written there too.
set(MJ_RES_OUT ${CMAKE_BINARY_DIR}/bin/res)
file(GLOB_RECURSE MJ_RES_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/*)
set(MJ_RES_STAMP ${CMAKE_BINARY_DIR}/res.stamp)
# The stamps of the art and sounds generated into bin/res (tools/artgen, tools/audiogen).
set(MJ_ART_STAMP ${CMAKE_BINARY_DIR}/art.stamp)
set(MJ_AUDIO_STAMP ${CMAKE_BINARY_DIR}/audio.stamp)
add_custom_command(
  OUTPUT ${MJ_RES_STAMP}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/res ${MJ_RES_OUT}
  COMMAND ${CMAKE_COMMAND} -E touch ${MJ_RES_STAMP}
  DEPENDS ${MJ_RES_FILES}
  COMMENT "Copying res/ next to the executables")
add_custom_target(mj_res ALL DEPENDS ${MJ_RES_STAMP})
add_dependencies(mahjong mj_res)

# The test, benchmark and tool executables read bin/res when they run, never when they compile: only
# their link waits for the copied and generated resources, so their sources compile while the art
# is being drawn and the libraries are still building (a target dependency would hold every source
# back until the last resource is made).
function(mj_link_after_res target)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${MJ_RES_STAMP} ${MJ_ART_STAMP} ${MJ_AUDIO_STAMP})
endfunction()
