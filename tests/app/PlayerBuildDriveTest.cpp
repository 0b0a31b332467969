// The player's build, which scripts/play builds and starts (build/player: the release switches),
// as a player meets it on a new device, beside the dev build that the other tests drive: the
// player's build shows no "调试" button, at home or at the table, and starts with the music
// playing and the buttons' and the table's sounds on; the dev build shows its debug button and
// starts silent until the settings switch the sound on.
//
// scripts/test builds the player's build and names its client in MJ_PLAYER_CLIENT (so CI drives
// it); a run without that variable (the dev suite alone) skips the player's case.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/views/home/HomeDriveSupport.h"

namespace mj::player_build_drive_test {
namespace {

using testing::DriverSession;

struct BuildCase {
  const char* name;
  bool player;  // the player's build; else the dev build with its debug entry
};

void PrintTo(const BuildCase& c, std::ostream* os) { *os << c.name; }

std::optional<DriverSession::Executable> playerClient() {
  const char* path = std::getenv("MJ_PLAYER_CLIENT");
  if (!path || !*path) return std::nullopt;
  return DriverSession::Executable{path};
}

// The audio calls since the last look, and the music playing now ("" for none).
struct Heard {
  std::vector<std::string> calls;
  std::string music;

  int count(const std::string& start) const {
    int n = 0;
    for (const auto& c : calls) n += c.rfind(start, 0) == 0 ? 1 : 0;
    return n;
  }
  std::string all() const {
    std::string text = "music: " + music + "\n";
    for (const auto& c : calls) text += c + "\n";
    return text;
  }
};

Heard listen(DriverSession& client) {
  const Value answer = client.send(Value::map({{"cmd", "audio"}}));
  Heard heard;
  for (const Value& line : answer["calls"].items()) heard.calls.push_back(line.asString());
  heard.music = answer["music"].isString() ? answer["music"].str() : std::string();
  return heard;
}

class PlayerBuildDriveTest : public ::testing::TestWithParam<BuildCase> {
 protected:
  std::unique_ptr<DriverSession> start(std::vector<std::string> args) {
    if (!GetParam().player) {
      args.push_back("--debug-entry");
      return std::make_unique<DriverSession>(args);
    }
    return std::make_unique<DriverSession>(*playerClient(), args);
  }
  void SetUp() override {
    if (GetParam().player && !playerClient())
      GTEST_SKIP() << "no player's build named in MJ_PLAYER_CLIENT (scripts/test builds it)";
  }
};

TEST_P(PlayerBuildDriveTest, AtHomeTheDebugButtonAndTheSoundAreTheBuildsOwn) {
  const BuildCase c = GetParam();
  auto client = start({"--skip-launch"});
  ASSERT_TRUE(hometest::untilHomeReady(*client));
  EXPECT_EQ(client->findByText("调试").has_value(), !c.player) << "the debug button at home";

  const Heard atHome = listen(*client);
  if (c.player) {
    EXPECT_FALSE(atHome.music.empty()) << "the hall's music plays from the first start\n" << atHome.all();
  } else {
    EXPECT_TRUE(atHome.music.empty()) << "a debug build starts with the music off\n" << atHome.all();
    EXPECT_EQ(atHome.count("playMusic"), 0) << atHome.all();
  }

  // A button of the kit clicks as it is pressed, while the sound is on.
  const auto settings = testing::byImage(client->tree(), "public_topbar_setting.png");
  ASSERT_TRUE(settings);
  ASSERT_TRUE(client->tap(*settings));
  ASSERT_TRUE(client->untilType("SettingAlertLayer", 3));
  const Heard tapped = listen(*client);
  if (c.player) {
    EXPECT_GE(tapped.count("playEffect sound/"), 1) << "the settings button's click\n" << tapped.all();
  } else {
    EXPECT_EQ(tapped.count("playEffect"), 0) << "a debug build starts with the sound off\n" << tapped.all();
  }
}

TEST_P(PlayerBuildDriveTest, AtTheTableTheDebugButtonAndTheSoundAreTheBuildsOwn) {
  const BuildCase c = GetParam();
  auto client = start({"--skip-launch", "--enter-table", "102"});
  ASSERT_TRUE(client->untilScene("GameSingleScene", 20)) << client->stderrText();
  ASSERT_TRUE(client->untilKind("BottomPlayerCardsNode", 10)) << "the own hand is dealt";
  EXPECT_EQ(client->findByText("调试").has_value(), !c.player) << "the debug button at the table";
  ASSERT_TRUE(client->wait(3.0));  // the deal plays

  const Heard dealt = listen(*client);
  if (c.player) {
    EXPECT_EQ(dealt.music, "back_music/paiju.mp3") << dealt.all();
    EXPECT_GE(dealt.count("playEffect sound/fapai.mp3"), 1) << "the deal is heard\n" << dealt.all();
  } else {
    EXPECT_TRUE(dealt.music.empty()) << dealt.all();
    EXPECT_EQ(dealt.count("playEffect"), 0) << dealt.all();
  }
}

INSTANTIATE_TEST_SUITE_P(Builds, PlayerBuildDriveTest,
                         ::testing::Values(BuildCase{"PlayersBuild", true}, BuildCase{"DevBuild", false}),
                         [](const ::testing::TestParamInfo<BuildCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj::player_build_drive_test
