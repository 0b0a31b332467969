# audiogen: makes every sound, music track and table voice from the recipes in res/sound-recipes
# into bin/res at build time (Ogg Vorbis, under the desktop's sound suffix). It keeps what is
# unchanged (bin/res/.audiogen-cache.json), so a build with nothing new spends no time here.
pkg_check_modules(MJ_VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
add_executable(audiogen ${AUDIOGEN_SOURCES})
target_link_libraries(audiogen PRIVATE PkgConfig::MJ_VORBISENC nlohmann_json::nlohmann_json Threads::Threads)
mj_target_defaults(audiogen)

# The voices are spoken by espeak-ng; without it audiogen stops the build with a message saying
# so (a path not found here is looked up on PATH when the build runs).
find_program(MJ_ESPEAK_NG espeak-ng)
# The desktop's kAudioFileSuffix (the device bridge's getAudioFileSuffix).
set(MJ_AUDIO_SUFFIX mp3)
file(GLOB MJ_AUDIO_RECIPES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/sound-recipes/*.json)
add_custom_command(
  OUTPUT ${MJ_AUDIO_STAMP}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:audiogen> --recipes ${CMAKE_SOURCE_DIR}/res/sound-recipes --res ${CMAKE_SOURCE_DIR}/res
          --out ${MJ_RES_OUT} --suffix ${MJ_AUDIO_SUFFIX} --espeak "${MJ_ESPEAK_NG}" --jobs 4
  COMMAND ${CMAKE_COMMAND} -E touch ${MJ_AUDIO_STAMP}
  # The chat phrases' voices say the rows of the phrase table.
  DEPENDS audiogen ${MJ_AUDIO_RECIPES} ${CMAKE_SOURCE_DIR}/res/configs/fromExcel/PhraseConfig.json
  COMMENT "Making the sounds, music and table voices")
add_custom_target(mj_audio ALL DEPENDS ${MJ_AUDIO_STAMP})
add_dependencies(mj_res mj_audio)
