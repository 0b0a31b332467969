/*
 * Plays, pauses and stops sounds through the engine's audio interface on the headless backend,
 * which writes each call down instead of making sound. The test checks the answers the caller
 * gets, then compares the whole log in order, so adding or moving an audio call means changing the
 * expected list too.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "engine/audio/RecordingAudio.h"

namespace engtest {
namespace {

using namespace eng;

class AudioTest : public EngineTest {};

TEST_F(AudioTest, HeadlessAudioRecordsCallsAndMissingFilesPlayNothing) {
  // The content is never decoded here; the files only have to exist to be told apart from the
  // missing ones.
  std::ofstream(tempDir_ / "click.ogg") << "fake";
  std::ofstream(tempDir_ / "bgm.ogg") << "fake";
  FileUtils::instance().addSearchPath(tempDir_.string(), true);
  AudioEngine& audio = director().audio();
  RecordingAudio& log = headless().recordingAudio();
  log.clearCalls();

  EXPECT_TRUE(audio.playMusic("bgm.ogg", true));
  EXPECT_TRUE(audio.isMusicPlaying());
  const AudioId click = audio.playEffect("click.ogg", false);
  const AudioId loop = audio.playEffect("click.ogg", true);
  EXPECT_NE(click, kInvalidAudio);
  EXPECT_NE(click, loop);
  EXPECT_EQ(audio.playEffect("sound/missing.ogg", false), kInvalidAudio);
  EXPECT_FALSE(audio.playMusic("sound/missing_bgm.ogg", true));
  EXPECT_TRUE(audio.isMusicPlaying()) << "a missing file leaves the music playing";
  // Volumes are cut to at most 1, and the log shows the cut value, 1.00.
  audio.setEffectsVolume(1.5f);
  EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 1.0f);
  audio.pauseEffect(loop);
  // The value stored for an active effect tells whether it is paused.
  EXPECT_TRUE(log.activeEffects().at(loop));
  audio.stopEffect(click);
  audio.pauseAll();
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.resumeAll();
  audio.stopAll();
  EXPECT_TRUE(log.activeEffects().empty());

  // Ids are handed out at run time, so the expected lines are built from them.
  const std::string c = std::to_string(click), l = std::to_string(loop);
  EXPECT_EQ(
      log.describedCalls(),
      (std::vector<std::string>{"playMusic bgm.ogg loop=1", "playEffect click.ogg loop=0 id=" + c,
                                "playEffect click.ogg loop=1 id=" + l, "playEffect sound/missing.ogg missing",
                                "playMusic sound/missing_bgm.ogg missing", "setEffectsVolume 1.00",
                                "pauseEffect id=" + l, "stopEffect id=" + c, "pauseAll", "resumeAll", "stopAll"}));
}

}  // namespace
}  // namespace engtest
