/*
 * Drives AudioManager against a recording audio backend and checks the text of the backend calls
 * it causes, together with the track name and the playing mark it keeps. The fixture passes the
 * manager callbacks for the engine and the two switches, so a test changes conditions by setting a
 * field while the manager lives. Sound files with the expected names are put on the search path
 * first, because a name without a file leads to no backend call. The last test leaves the fixture
 * and goes through the global manager, the stored switches and the Director.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "UtilsTestSupport.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/utils/AudioManager.h"
#include "app/utils/Stores.h"
#include "engine/Director.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/files/FileUtils.h"

namespace mj {
namespace {

constexpr std::string_view kHall = "back_music/hall.mp3";
constexpr std::string_view kTable = "back_music/paiju.mp3";
constexpr std::string_view kClick = "sound/click.mp3";
constexpr std::string_view kVoice = "voice/message.amr";

// Sound files in a temporary folder at the front of the search paths, restored afterwards.
class SoundFiles {
 public:
  SoundFiles() {
    saved_ = eng::FileUtils::instance().getSearchPaths();
    for (std::string_view name : {kHall, kTable, kClick, kVoice}) {
      const std::filesystem::path file = std::filesystem::path(dir_.path()) / name;
      // The names carry a folder, such as back_music/hall.mp3, and ofstream does not create
      // folders, so the parent must exist before the file is opened.
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file) << "sound";
    }
    eng::FileUtils::instance().addSearchPath(dir_.path(), true);
  }
  // The destructor's body runs before the members are destroyed, so the search paths are back to
  // their old state before dir_ goes.
  ~SoundFiles() { eng::FileUtils::instance().setSearchPaths(saved_); }

 private:
  testing::TempDir dir_;
  std::vector<std::string> saved_;
};

class AudioManagerTest : public ::testing::Test {
 protected:
  // The callbacks capture this and read the fields when they are called, so musicOn, effectsOn and
  // engineRunning take effect on a manager already made. The manager must not outlive the fixture.
  AudioManager make() {
    return AudioManager([this] { return engineRunning ? &audio : nullptr; }, [this] { return musicOn; },
                        [this] { return effectsOn; });
  }
  // Hands out what was recorded and empties the recorder, so each expectation covers just the
  // steps since the previous one. A bare calls() discards the calls of the setup.
  std::vector<std::string> calls() {
    auto out = audio.describedCalls();
    audio.clearCalls();
    return out;
  }
  using Calls = std::vector<std::string>;

  SoundFiles files;
  eng::RecordingAudio audio;
  bool musicOn = true;
  bool effectsOn = true;
  bool engineRunning = true;
};

TEST_F(AudioManagerTest, MusicOffRemembersTheTrackAndSwitchingOnStartsIt) {
  musicOn = false;
  AudioManager m = make();
  // With the switch off no call reaches the backend, but the name is kept, and the resume below
  // depends on it.
  m.playBackgroundMusic(kHall);
  EXPECT_EQ(calls(), Calls{});
  EXPECT_EQ(m.getMusicName(), std::optional<std::string>(kHall));
  EXPECT_FALSE(m.getIsPlayMusic());

  musicOn = true;
  m.resumeBackgroundMusic();
  EXPECT_EQ(calls(), Calls{"playMusic back_music/hall.mp3 loop=1"});
  // Started from the beginning but not marked: switching off and on again restarts it.
  EXPECT_FALSE(m.getIsPlayMusic());
  m.pauseBackgroundMusic();
  m.resumeBackgroundMusic();
  EXPECT_EQ(calls(), (Calls{"pauseMusic", "playMusic back_music/hall.mp3 loop=1"}));
}

TEST_F(AudioManagerTest, TheSameTrackResumesAndAnotherOneReplacesIt) {
  AudioManager m = make();
  m.playBackgroundMusic(kHall);
  EXPECT_EQ(calls(), Calls{"playMusic back_music/hall.mp3 loop=1"});
  EXPECT_TRUE(m.getIsPlayMusic());
  m.playBackgroundMusic(kHall);
  EXPECT_EQ(calls(), Calls{"resumeMusic"});
  // A different name while a track is marked as playing gives stopMusic before the new playMusic,
  // where the same name above gave a single resumeMusic.
  m.playBackgroundMusic(kTable);
  EXPECT_EQ(calls(), (Calls{"stopMusic", "playMusic back_music/paiju.mp3 loop=1"}));
  EXPECT_EQ(m.getMusicName(), std::optional<std::string>(kTable));
}

TEST_F(AudioManagerTest, ReturningFromTheBackgroundStartsTheTrackAfresh) {
  AudioManager m = make();
  m.playBackgroundMusic(kHall);
  calls();
  // Stopping without a name clears the mark but keeps the track's name. With the mark gone, the
  // next play of the same track goes through stopMusic and playMusic instead of resumeMusic.
  m.stopBackgroundMusic();  // the app leaves
  EXPECT_EQ(calls(), Calls{"stopMusic"});
  EXPECT_FALSE(m.getIsPlayMusic());
  EXPECT_EQ(m.getMusicName(), std::optional<std::string>(kHall));
  m.playBackgroundMusic(kHall);  // the app is back
  EXPECT_EQ(calls(), (Calls{"stopMusic", "playMusic back_music/hall.mp3 loop=1"}));
  EXPECT_TRUE(m.getIsPlayMusic());
}

TEST_F(AudioManagerTest, StopAndPauseOnlyForTheCurrentTrack) {
  AudioManager m = make();
  m.playBackgroundMusic(kHall);
  calls();
  // A name that is not the current track makes stop and pause do nothing: kHall is playing, so
  // kTable leaves no call and the mark stays set.
  m.stopBackgroundMusic(kTable);
  m.pauseBackgroundMusic(kTable);
  EXPECT_EQ(calls(), Calls{});
  EXPECT_TRUE(m.getIsPlayMusic());
  m.pauseBackgroundMusic(kHall);
  EXPECT_TRUE(m.getIsPlayMusic());  // pausing keeps the mark
  // The mark survived the pause, so this continues with resumeMusic; in the first test the mark
  // was unset and the same call started the track from the beginning.
  m.resumeBackgroundMusic();
  m.stopBackgroundMusic(kHall);
  EXPECT_EQ(calls(), (Calls{"pauseMusic", "resumeMusic", "stopMusic"}));
  EXPECT_FALSE(m.getIsPlayMusic());
}

TEST_F(AudioManagerTest, AnEmptyOrAbsentTrackStopsTheMusic) {
  using Name = std::optional<std::string_view>;
  // Both forms stop the music and differ in what is remembered: an empty name is kept as a present
  // value, while an absent one leaves getMusicName() without a value.
  for (const Name none : {Name(""), Name()}) {
    AudioManager m = make();
    m.playBackgroundMusic(kHall);
    calls();
    m.playBackgroundMusic(none);
    EXPECT_EQ(calls(), Calls{"stopMusic"});
    EXPECT_FALSE(m.getIsPlayMusic());
    EXPECT_EQ(m.getMusicName().has_value(), none.has_value());
    m.resumeBackgroundMusic();  // nothing to resume
    EXPECT_EQ(calls(), Calls{});
  }
}

TEST_F(AudioManagerTest, EffectsFollowTheirSwitchButVoiceMessagesAlwaysPlay) {
  AudioManager m = make();
  const AudioManager::EffectHandle click = m.playEffect(kClick, true);
  ASSERT_TRUE(click.has_value());
  m.stopEffect(click);
  m.preloadEffect(kClick);
  m.unloadEffect(kClick);
  m.stopAllEffect();
  // The expected ids are taken from the returned handle, which ties the handle to the backend's
  // own effect id.
  EXPECT_EQ(calls(), (Calls{"playEffect sound/click.mp3 loop=1 id=" + std::to_string(*click),
                            "stopEffect id=" + std::to_string(*click), "preloadEffect sound/click.mp3",
                            "unloadEffect sound/click.mp3", "stopAllEffects"}));

  effectsOn = false;
  // A volume below full makes the raise visible: playing the voice message first sets the effects
  // volume to 1.00. The calls() after it drops the record of this line.
  audio.setEffectsVolume(0.3f);
  calls();
  EXPECT_FALSE(m.playEffect(kClick).has_value());
  const AudioManager::EffectHandle voice = m.playSpeechEffect(kVoice);
  ASSERT_TRUE(voice.has_value());
  EXPECT_EQ(calls(),
            (Calls{"setEffectsVolume 1.00", "playEffect voice/message.amr loop=0 id=" + std::to_string(*voice)}));
  m.stopEffect(std::nullopt);  // an error line, no call
  EXPECT_EQ(calls(), Calls{});
}

TEST_F(AudioManagerTest, MissingFilesAndAStoppedEnginePlayNothing) {
  AudioManager m = make();
  m.playBackgroundMusic("back_music/none.mp3");
  EXPECT_TRUE(m.getIsPlayMusic());  // asked for, though nothing could start
  EXPECT_FALSE(m.playEffect("sound/none.mp3").has_value());
  EXPECT_FALSE(m.playSpeechEffect("voice/none.amr").has_value());
  m.preloadEffect("sound/none.mp3");
  EXPECT_EQ(calls(), Calls{});

  // The engine callback now yields null. Playing must cope with that, and the requested track's
  // name is still taken over.
  engineRunning = false;
  m.playBackgroundMusic(kHall);
  EXPECT_FALSE(m.playEffect(kClick).has_value());
  EXPECT_EQ(m.getMusicName(), std::optional<std::string>(kHall));
  engineRunning = true;
  EXPECT_EQ(calls(), Calls{});
}

TEST(AudioManagerOnTheEngine, TheRunsManagerPlaysOnTheDirectorUnderTheStoredSwitches) {
  testing::StoreEnvironment env;
  auto store = std::make_shared<UserDefaultManager>();
  store->init();
  bindStores(store, nullptr);
  SoundFiles files;
  eng::Director& director = eng::Director::instance();
  // The reference comes from what startHeadless() gave back, so the recorder is read before
  // shutdown() at the end.
  eng::RecordingAudio& audio = director.startHeadless().recordingAudio();

  setValue(kBgMusicState, false);
  setValue(kSoundState, false);
  gAudioMgr().playBackgroundMusic(kHall);
  EXPECT_FALSE(gAudioMgr().playEffect(kClick).has_value());
  EXPECT_TRUE(audio.calls().empty());

  setValue(kBgMusicState, true);
  setValue(kSoundState, true);
  // The same global manager sees the changed switch and starts kHall, the track requested while
  // music was off.
  gAudioMgr().resumeBackgroundMusic();
  EXPECT_TRUE(gAudioMgr().playEffect(kClick).has_value());
  EXPECT_EQ(audio.currentMusic(), kHall);
  EXPECT_EQ(audio.activeEffects().size(), 1u);
  director.shutdown();
}

}  // namespace
}  // namespace mj
