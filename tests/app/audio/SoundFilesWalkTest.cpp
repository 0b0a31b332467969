// Every sound, music track and voice clip the code can ask for is a file the build made: the
// names are read from the sources (every literal given to soundPath, playSound and speak, every
// "sound/..." and "back_music/..." name, the readers of the few names held in tables) and from
// the functions that build clip names (the tiles, the real-time settlement voices, the chat
// phrases), and each is looked up in bin/res with the desktop's suffix and decoded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "app/audio/OggDecode.h"
#include "app/configs/IdConfig.h"
#include "app/configs/fromExcel/RobotTables.h"
#include "app/views/game/SeatRoomChangeAnimateNode.h"
#include "app/views/game/heads/GameSpeaker.h"
#include "app/views/game/seat/SeatManagerPlayerLayer.h"
#include "app/views/game/seat/mjRaVarav/RaVaravSettleSteps.h"
#include "app/views/game/tutorial/GameTutorialAlerts.h"

namespace mj {
namespace {

namespace fs = std::filesystem;
using audiotest::decodeOgg;

constexpr const char* kSuffix = "mp3";  // the desktop's kAudioFileSuffix

fs::path binRes() { return fs::read_symlink("/proc/self/exe").parent_path() / "res"; }

std::string readText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What the sources name, with where each name was seen.
struct SourceNames {
  std::map<std::string, std::string> effects;  // "sound/dapai" -> file
  std::map<std::string, std::string> music;    // "back_music/hall"
  std::map<std::string, std::string> clips;    // "dingque"
  std::set<std::string> indirect;              // files that pass a sound name held in a variable
};

SourceNames scanSources() {
  SourceNames found;
  const std::regex kitCall(R"xx((soundPath|playSound)\(\s*"([a-z0-9_]+)"\s*\))xx");
  const std::regex indirectCall(R"xx(soundPath\(\s*([A-Za-z_][A-Za-z0-9_.>-]*)\s*\))xx");
  // A full name ("sound/click." or "sound/search"); one without its dot and followed by '+' is
  // only the start of a name built at run time.
  const std::regex fullName(R"xx("((sound|back_music)/[a-z0-9_]+)(\.?)"(\s*\+)?)xx");
  const std::regex literal(R"xx("([a-z0-9_]+)"(\s*\+)?)xx");
  const std::regex comment(R"((^|\s)//[^\n]*)");
  for (const auto& entry : fs::recursive_directory_iterator(MJ_SOURCE_DIR "/src/app")) {
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    // Code only: a comment's examples are no requests.
    const std::string text = std::regex_replace(readText(entry.path()), comment, "$1");
    const std::string where = entry.path().filename().string();
    for (std::sregex_iterator m(text.begin(), text.end(), kitCall), end; m != end; ++m) {
      found.effects["sound/" + (*m)[2].str()] = where;
    }
    for (std::sregex_iterator m(text.begin(), text.end(), indirectCall), end; m != end; ++m) {
      if ((*m)[1].str() != "name" && (*m)[1].str() != "path") found.indirect.insert(where);
    }
    for (std::sregex_iterator m(text.begin(), text.end(), fullName), end; m != end; ++m) {
      if ((*m)[3].length() == 0 && (*m)[4].matched) continue;
      ((*m)[2].str() == "sound" ? found.effects : found.music)[(*m)[1].str()] = where;
    }
    // Voice clips: every plain literal of a statement that speaks or picks a clip.
    std::stringstream statements(text);
    for (std::string statement; std::getline(statements, statement, ';');) {
      if (statement.find("speak(") == std::string::npos && statement.find("clip =") == std::string::npos) continue;
      for (std::sregex_iterator m(statement.begin(), statement.end(), literal), end; m != end; ++m) {
        if (!(*m)[2].matched) found.clips[(*m)[1].str()] = where;
      }
    }
  }
  return found;
}

class SoundFilesWalkTest : public ::testing::Test {
 protected:
  // The file of a name such as "sound/click" in the built resources.
  static fs::path fileOf(const std::string& name) { return binRes() / (name + "." + kSuffix); }
};

TEST_F(SoundFilesWalkTest, EveryEffectAndMusicTheSourcesNameIsAPlayableFile) {
  SourceNames names = scanSources();
  // The readers of the names the sources hold in tables: a new one must be added here.
  const std::map<std::string, std::vector<std::string>> readers{
      {"SeatRoomChangeAnimateNode.cpp",
       {SeatRoomChangeAnimateNode::downLook().sound, SeatRoomChangeAnimateNode::upLook().sound}},
      {"GameTutorialAlerts.cpp", {GameTutorialFinishAlertLayer::kSound}},
  };
  for (const auto& file : names.indirect) {
    auto it = readers.find(file);
    ASSERT_NE(it, readers.end()) << file << " plays a sound named by a variable: add its reader to this walk";
    for (const auto& n : it->second) names.effects["sound/" + n] = file;
  }
  ASSERT_GE(names.effects.size(), 15u) << "the walk found too few sound names: the scan is broken";
  for (const char* expected : {"sound/click", "sound/dapai", "sound/fapai", "sound/p_win", "sound/jiangchang"}) {
    EXPECT_TRUE(names.effects.count(expected)) << expected << " is played by the code but the walk did not see it";
  }
  EXPECT_TRUE(names.music.count("back_music/hall") && names.music.count("back_music/paiju"));

  for (const auto* group : {&names.effects, &names.music}) {
    for (const auto& [name, where] : *group) {
      const fs::path file = fileOf(name);
      ASSERT_TRUE(fs::is_regular_file(file)) << name << " (named in " << where << ") has no file " << file;
      const auto decoded = decodeOgg(file);
      ASSERT_TRUE(decoded) << file << " is not Ogg Vorbis";
      EXPECT_GT(decoded->rms(), 0.01) << file << " is silent";
    }
  }
}

TEST_F(SoundFilesWalkTest, EveryVoiceClipIsSpokenInBothVoices) {
  std::map<std::string, std::string> clips = scanSources().clips;
  for (const std::string must : {"dingque", "chow", "pong", "pong2", "kong", "wind2", "rain2", "ting", "ting2", "hu",
                                 "hu2", "hu3", "flowerkong", "double"}) {
    ASSERT_TRUE(clips.count(must)) << "the scan of the speaking code missed " << must;
  }
  // Every tile's name in both of its variants, and the flowers' none.
  for (int id = 0; id <= 50; ++id) {
    for (bool second : {false, true}) {
      const std::string clip = tileClipName(id, second);
      if (id >= 1 && id <= 34) {
        ASSERT_FALSE(clip.empty()) << "tile " << id;
        clips[clip] = "tileClipName";
      } else {
        EXPECT_TRUE(clip.empty()) << "tile " << id << " names " << clip;
      }
    }
  }
  for (int action = 0; action <= 40; ++action) {
    if (auto voice = raVaravSettleVoice(action); !voice.empty()) clips[voice] = "raVaravSettleVoice";
  }
  const auto& phrases = excel::ChatTables::shared().phrases();
  ASSERT_EQ(phrases.size(), 12u);
  for (const auto& phrase : phrases) clips["common" + std::to_string(phrase.id)] = "PhraseConfig";
  EXPECT_TRUE(clips.count("1tiao2") && clips.count("north2") && clips.count("green2") && clips.count("pig2"));

  GameSpeaker woman, man;
  woman.setSex(0);
  man.setSex(1);
  for (const auto& [clip, where] : clips) {
    for (const GameSpeaker* speaker : {&woman, &man}) {
      const fs::path file = binRes() / speaker->clipPath(clip);
      ASSERT_TRUE(fs::is_regular_file(file)) << clip << " (from " << where << ") has no file " << file;
      const auto decoded = decodeOgg(file);
      ASSERT_TRUE(decoded) << file;
      EXPECT_GT(decoded->seconds(), 0.15) << file;
      EXPECT_LT(decoded->seconds(), 8.0) << file;
      EXPECT_GT(decoded->rms(), 0.03) << file << " says nothing";
    }
  }
}

TEST_F(SoundFilesWalkTest, TheWomanSpeaksHigherThanTheMan) {
  GameSpeaker woman, man;
  woman.setSex(0);
  man.setSex(1);
  for (const char* clip : {"hu", "dingque", "3tong", "common2"}) {
    const auto w = decodeOgg(binRes() / woman.clipPath(clip));
    const auto m = decodeOgg(binRes() / man.clipPath(clip));
    ASSERT_TRUE(w && m) << clip;
    const double wp = audiotest::medianPitch(*w), mp = audiotest::medianPitch(*m);
    EXPECT_GT(mp, 60.0) << clip << ": the man's clip has no voiced part";
    EXPECT_GT(wp, mp * 1.3) << clip << ": woman " << wp << " Hz, man " << mp << " Hz";
  }
}

TEST_F(SoundFilesWalkTest, TheMusicLoopsAreAboutAMinuteAndJoinWithoutAClick) {
  for (const char* track : {"back_music/hall", "back_music/paiju", "back_music/minigame202_bgm"}) {
    const auto d = decodeOgg(fileOf(track));
    ASSERT_TRUE(d) << track;
    EXPECT_GT(d->seconds(), 50.0) << track;
    EXPECT_LT(d->seconds(), 75.0) << track;
    EXPECT_GT(d->rms(), 0.05) << track;
    // The step from the last sample back to the first is no larger than the steps the music
    // takes anyway: the largest one in a thousand.
    std::vector<float> steps;
    for (std::size_t i = 1; i < d->samples.size(); ++i) steps.push_back(std::fabs(d->samples[i] - d->samples[i - 1]));
    std::sort(steps.begin(), steps.end());
    const float usual = steps[steps.size() * 999 / 1000];
    const float seam = std::fabs(d->samples.front() - d->samples.back());
    EXPECT_LE(seam, usual) << track << ": the loop jumps by " << seam << " where the music steps by " << usual;
    // And the ends are not simply faded to silence (which would be heard as a gap).
    double edge = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(d->rate / 10); ++i) edge += std::fabs(d->samples[i]);
    EXPECT_GT(edge / (d->rate / 10.0), 0.01) << track << " starts in silence";
  }
}

TEST_F(SoundFilesWalkTest, EffectsAreShortAndDistinctAndTheWholeSetFitsItsBudget) {
  std::map<std::string, std::string> byContent;
  for (const auto& entry : fs::directory_iterator(binRes() / "sound")) {
    if (entry.path().extension() != std::string(".") + kSuffix) continue;
    const auto d = decodeOgg(entry.path());
    ASSERT_TRUE(d) << entry.path();
    EXPECT_LT(d->seconds(), 3.0) << entry.path();
    EXPECT_GT(d->seconds(), 0.02) << entry.path();
    std::string key(reinterpret_cast<const char*>(d->samples.data()), d->samples.size() * sizeof(float));
    auto [it, fresh] = byContent.emplace(std::move(key), entry.path().filename().string());
    EXPECT_TRUE(fresh) << entry.path().filename() << " sounds exactly like " << it->second;
  }
  EXPECT_GE(byContent.size(), 20u);
  std::uintmax_t bytes = 0;
  for (const char* folder : {"sound", "back_music", "voice"}) {
    for (const auto& entry : fs::recursive_directory_iterator(binRes() / folder)) {
      if (entry.is_regular_file()) bytes += entry.file_size();
    }
  }
  EXPECT_LT(bytes, 20u * 1024 * 1024);
}

}  // namespace
}  // namespace mj
