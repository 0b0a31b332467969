// The back key pressed while one screen replaces another, in the real client (`mahjong --headless
// --drive`), offline: the press is the coming screen's, never the screen's that goes (whose exit
// question would then stand over the next screen, or whose dialog would swallow it). A screen
// answers nothing before its entry has finished, so a press in the very frame of the tap that
// leaves, or during the fade, is dropped; after the fade the guard holds the key for one to two
// whole seconds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../fakeserver/ServiceDrive.h"
#include "../views/home/HomeDriveSupport.h"
#include "OfflineRoomsRoad.h"
#include "support/HandByTaps.h"

namespace mj::scene_change_back_key_test {
namespace {

using testing::DriverSession;
using namespace testing::service;

constexpr double kPastTheGuard = 2.5;
constexpr const char* kExitTitle = "退出游戏";

std::string backKeyLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines)
    if (line.find("back key") != std::string::npos) out += line + "\n";
  return out;
}

bool logged(const std::vector<std::string>& lines, const std::string& part) {
  for (const auto& line : lines)
    if (line.find("back key: " + part) != std::string::npos) return true;
  return false;
}

struct PressCase {
  const char* name;
  // How long after the tap on "more modes" the key is pressed: -1 in the frame of the tap.
  double after;
  // Where the press leaves the player.
  const char* scene;
  // The log's word on the press.
  const char* why;
};

constexpr const char* kComingIn = "ignored, ChooseMjModeController is still coming in";

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class HallListEntryBackKey : public ::testing::TestWithParam<PressCase> {};

TEST_P(HallListEntryBackKey, APressDuringTheChangeIsDroppedByTheHallListAndNeverTheLeavingHomes) {
  const PressCase& c = GetParam();
  DriverSession client({"--skip-launch"});
  ASSERT_TRUE(hometest::untilHomeReady(client));
  client.wait(kPastTheGuard);
  const auto more = client.findByName("moreModes");
  ASSERT_TRUE(more) << texts(client);
  client.log();
  ASSERT_TRUE(client.tap(*more));
  if (c.after >= 0) client.wait(c.after);
  ASSERT_TRUE(client.key("back"));
  client.wait(3.0);
  const auto lines = client.log();
  EXPECT_EQ(client.scene(), c.scene) << backKeyLines(lines);
  EXPECT_FALSE(client.shows(kExitTitle)) << "the leaving home screen's exit question\n" << backKeyLines(lines);
  EXPECT_FALSE(logged(lines, "HomeController goes back")) << backKeyLines(lines);
  EXPECT_FALSE(logged(lines, "ChooseMjModeController goes back")) << backKeyLines(lines);
  EXPECT_TRUE(logged(lines, c.why)) << backKeyLines(lines);
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Moments, HallListEntryBackKey,
                         ::testing::Values(PressCase{"InTheFrameOfTheTap", -1, "ChooseMjModeScene", kComingIn},
                                           PressCase{"AFrameLater", 1.0 / 60, "ChooseMjModeScene", kComingIn},
                                           PressCase{"MidFade", 0.25, "ChooseMjModeScene", kComingIn},
                                           // Past the half-second fade the list has come in: its guard holds the key.
                                           PressCase{"InTheGuardAfterTheFade", 1.0, "ChooseMjModeScene",
                                                     "ignored, entered at"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two quick presses on the hall list: the first goes home, the second (in the frame of the first,
// or during the fade) is dropped by home, still coming in: home shows without its exit question.
TEST(HallListLeaveBackKey, ASecondPressDuringTheWayHomeIsDropped) {
  for (double gap : {0.0, 0.2}) {
    DriverSession client({"--skip-launch"});
    ASSERT_TRUE(hometest::untilHomeReady(client));
    const auto more = client.findByName("moreModes");
    ASSERT_TRUE(more) << texts(client);
    ASSERT_TRUE(client.tap(*more));
    ASSERT_TRUE(client.untilScene("ChooseMjModeScene", 5)) << client.scene();
    client.wait(kPastTheGuard);
    client.log();
    ASSERT_TRUE(client.key("back"));
    if (gap > 0) client.wait(gap);
    ASSERT_TRUE(client.key("back"));
    client.wait(3.0);
    const auto lines = client.log();
    EXPECT_EQ(client.scene(), "HomeScene") << gap << "\n" << backKeyLines(lines);
    EXPECT_FALSE(client.shows(kExitTitle)) << gap << "\n" << backKeyLines(lines);
    EXPECT_TRUE(logged(lines, "ignored, HomeController is still coming in")) << gap << "\n" << backKeyLines(lines);
    // Home answers the key again past its guard: the exit question.
    client.wait(kPastTheGuard);
    ASSERT_TRUE(client.key("back"));
    EXPECT_TRUE(client.untilShows(kExitTitle, 2)) << gap << "\n" << backKeyLines(client.log());
    client.quit();
  }
}

// From the offline room list to a table: the press in the frame of the room's tap is not taken
// by the leaving list's room picker; the table, still coming in, drops it: no question whether
// to leave.
TEST(TableEntryBackKey, APressInTheFrameOfTheRoomsTapIsTheTables) {
  DriverSession client({"--skip-launch"});
  ASSERT_NO_FATAL_FAILURE(testing::backkey::offlineBeginnersRooms(client));
  const auto room = client.findByName("room_10211");
  ASSERT_TRUE(room) << texts(client);
  client.log();
  ASSERT_TRUE(client.tap(*room));
  ASSERT_TRUE(client.key("back"));
  client.wait(2.0);
  const auto lines = client.log();
  EXPECT_EQ(client.scene(), "GameSingleScene") << backKeyLines(lines);
  EXPECT_FALSE(logged(lines, "taken by the dialog RoomSmallPickerLayer")) << backKeyLines(lines);
  EXPECT_TRUE(logged(lines, "ignored, GameSingleController is still coming in")) << backKeyLines(lines);
  EXPECT_FALSE(client.findByType("NormalAlertLayer")) << backKeyLines(lines) << texts(client);
  client.quit();
}

// From a hand's end to its settlement: a press every quarter second goes to what shows, the
// result alert and then the settlement, which both refuse it; none reaches the table behind
// them, which would ask whether to leave or leave.
TEST(TableToSettlementBackKey, EveryPressFromTheHandsEndToTheSettlementIsTakenByWhatShows) {
  DriverSession client({"--skip-launch"});
  ASSERT_NO_FATAL_FAILURE(testing::backkey::offlineBeginnersRooms(client));
  const auto room = client.findByName("room_10211");
  ASSERT_TRUE(room) << texts(client);
  ASSERT_TRUE(client.tap(*room));
  ASSERT_TRUE(client.untilScene("GameSingleScene", 10)) << client.stderrText();
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << texts(client);
  const auto played = testing::playHandByTaps(client);
  ASSERT_TRUE(played.ended) << played.discards << " discards";
  client.log();
  std::vector<std::string> lines;
  bool settlement = false;
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(client.key("back"));
    client.wait(0.25);
    for (auto& line : client.log()) lines.push_back(std::move(line));
    settlement = settlement || client.tree().byKind("SettleCell").has_value();
  }
  EXPECT_TRUE(settlement) << "the settlement did not come within 10 s\n" << texts(client);
  EXPECT_EQ(client.scene(), "GameSingleScene") << backKeyLines(lines);
  EXPECT_FALSE(logged(lines, "GameSingleController goes back")) << backKeyLines(lines);
  EXPECT_FALSE(client.findByType("NormalAlertLayer")) << backKeyLines(lines) << texts(client);
  EXPECT_TRUE(client.tree().byKind("SettleCell")) << "the settlement closed by the key\n" << backKeyLines(lines);
  client.quit();
}

}  // namespace
}  // namespace mj::scene_change_back_key_test
