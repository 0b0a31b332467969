// What a player hears through a hand at the offline table, played by taps through the driver:
// the headless audio engine records every call, and the table asks for the music, the deal, each
// discard's sound after the discarder's voice has named the tile, the claims' words and the
// result's sound; the two settings switches silence the effects (voices included) and the music.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "support/DriverSession.h"
#include "support/HandByTaps.h"
#include "support/PlayerStoreFile.h"

namespace mj {
namespace {

using testing::DriverSession;
using testing::PlayedHand;

struct SwitchCase {
  const char* name;
  bool music;
  bool effects;
  int sex;  // the own player's: 0 a woman, 1 a man
};

void PrintTo(const SwitchCase& k, std::ostream* os) { *os << k.name; }

std::vector<std::string> audioCalls(DriverSession& client) {
  std::vector<std::string> calls;
  const Value answer = client.send(Value::map({{"cmd", "audio"}}));
  for (const Value& line : answer["calls"].items()) { calls.push_back(line.asString()); }
  return calls;
}

int count(const std::vector<std::string>& calls, const std::string& start) {
  int n = 0;
  for (const auto& c : calls) n += c.rfind(start, 0) == 0 ? 1 : 0;
  return n;
}

std::string joined(const std::vector<std::string>& calls) {
  std::string all;
  for (const auto& c : calls) all += c + "\n";
  return all;
}

class TableAudioDriveTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(TableAudioDriveTest, AHandByTapsSoundsAsTheSwitchesSay) {
  const SwitchCase c = GetParam();
  DriverSession client({"--skip-launch", "--enter-table", "102"}, [&](const std::filesystem::path& writable) {
    testing::writePlayerStore(writable, [&] {
      setValue(kBgMusicState, c.music);
      setValue(kSoundState, c.effects);
      setValue(kSex, c.sex);
    });
  });
  ASSERT_TRUE(client.untilScene("GameSingleScene", 5)) << client.stderrText();
  for (int i = 0; i < 50 && !client.tree().byKind("BottomPlayerCardsNode"); ++i) client.wait(0.1);
  const PlayedHand played = testing::playHandByTaps(client);
  ASSERT_TRUE(played.ended);
  ASSERT_GE(played.discards, 3);
  const std::vector<std::string> calls = audioCalls(client);
  const std::string all = joined(calls);

  EXPECT_EQ(
      count(calls, "playEffect") + count(calls, "playMusic"),
      count(calls, "playEffect sound/") + count(calls, "playEffect voice/") + count(calls, "playMusic back_music/"))
      << "every file asked for is one the build made:\n"
      << all;
  EXPECT_EQ(all.find(" missing"), std::string::npos) << all;

  if (c.music) {
    EXPECT_GE(count(calls, "playMusic back_music/paiju.mp3 loop=1"), 1) << "calls:\n" << all;
  } else {
    EXPECT_EQ(count(calls, "playMusic"), 0) << all;
  }
  if (!c.effects) {
    // No effect and no table voice: the voices are effects of the sound switch.
    EXPECT_EQ(count(calls, "playEffect"), 0) << all;
    return;
  }

  EXPECT_GE(count(calls, "playEffect sound/fapai.mp3"), 4) << "the own hand's deal: slots 1, 5, 9 and 13\n" << all;
  const int thuds = count(calls, "playEffect sound/dapai.mp3");
  EXPECT_GE(thuds, played.discards) << all;
  // Every discard lands with its sound and is named in its discarder's voice (the own seat's
  // throw may land before the table has the discard, and the name comes with the discard).
  const std::regex tileVoice(
      R"(playEffect voice/(woman/w|man/m)_([1-9](w|tiao|tong)|1tiao2|east|south|west|north2?|red|green2?|white)\.mp3 .*)");
  const std::string ownVoice = c.sex == 0 ? "playEffect voice/woman/w_" : "playEffect voice/man/m_";
  int named = 0, namedInOwnVoice = 0;
  for (const auto& call : calls) {
    if (!std::regex_match(call, tileVoice)) continue;
    ++named;
    namedInOwnVoice += call.rfind(ownVoice, 0) == 0 ? 1 : 0;
  }
  EXPECT_LE(std::abs(named - thuds), 1) << "a discard is named and lands (the last may still be flying)\n" << all;
  EXPECT_GE(namedInOwnVoice, played.discards) << "the own discards in the own voice\n" << all;
  // A claim or a win said its word.
  const std::regex word(
      R"(playEffect voice/(woman/w|man/m)_(chow|pong2?|kong|wind2|rain2|ting2?|hu[23]?|flowerkong|double)\.mp3 .*)");
  int words = 0;
  for (const auto& call : calls) words += std::regex_match(call, word) ? 1 : 0;
  EXPECT_GE(words, 1) << all;
  const std::string result = played.endType == "SeatEndWinAlertLayer"    ? "p_win"
                             : played.endType == "SeatEndLoseAlertLayer" ? "p_lose"
                                                                         : "p_draw";
  EXPECT_EQ(count(calls, "playEffect sound/" + result + ".mp3"), 1) << played.endType << "\n" << all;
}

INSTANTIATE_TEST_SUITE_P(Switches, TableAudioDriveTest,
                         ::testing::Values(SwitchCase{"BothOn", true, true, 0},
                                           SwitchCase{"EffectsOff", true, false, 0},
                                           SwitchCase{"MusicOff", false, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj
