// The debug rows that steer the running client, in the real client (`mahjong --headless --drive
// --debug-entry`) as a tester uses them: the "调试" button, the menu's rows, the editor's line;
// then what the row steers, seen where it acts (the editor opened again, the table's AI panel,
// the next hand's settlement, the streaks the hand left, the package overview, the answers of the
// game server).

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "../../road/RoadSteps.h"
#include "DebugDriveSteps.h"
#include "app/configs/BuildConfig.h"
#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"
#include "support/PlayerStoreFile.h"

namespace mj::debug_steering_drive_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;
using namespace testing::debugdrive;

// The text of the edit box of a key editor's line.
std::string lineText(DriverSession& client, const std::string& key) {
  const auto box = lineControl(client, key, "keyEdit");
  return box && box->text ? *box->text : std::string("<no box>");
}

TEST(DebugSteeringDrive, AnOnlineParameterOverrideShowsWhenTheEditorOpensAgain) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"存储与开关", "在线参数"}));
  ASSERT_TRUE(typeInto(client, lineControl(client, "aiMode1", "keyEdit"), "777"));
  closeAll(client);
  ASSERT_TRUE(openFromMenu(client, {"存储与开关", "在线参数"}));
  EXPECT_EQ(lineText(client, "aiMode1"), "777");
  EXPECT_EQ(lineText(client, "activityPopupMode"), "1") << "a key without an override shows its default";
}

// The own seat's and the opposite seat's rows of the AI parameter panel at a two-player table.
TEST(DebugSteeringDrive, TheAiPanelAtATableDealtByTheSmartEngineShowsEveryParameter) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  DriverSession client({"--skip-launch", "--debug-entry", "--seed", "5", "--enter-table", "101"});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 60)) << client.stderrText();
  ASSERT_TRUE(client.until([&] { return testing::ownHand(client.tree()).size() >= 13; }, 20));
  ASSERT_TRUE(openFromMenu(client, {"AI与发牌", "K值"}));
  const DriveTree before = client.tree();
  std::optional<DriveNode> button;
  if (const auto node = newestNamed(before, "lookSwitch")) {
    for (const auto& n : before.subtree(node->id)) {
      if (n.type == "RZSwitchButton") button = n;
    }
  }
  ASSERT_TRUE(button) << "the look switch";
  ASSERT_TRUE(client.tap(*button));
  client.wait(0.6);
  ASSERT_TRUE(client.screenshot(client.folder() / "ai_params_at_table.png"));
  const DriveTree tree = client.tree();
  const std::regex pair("-?[0-9]+(\\.[0-9]+)?/-?[0-9]+(\\.[0-9]+)?");
  const std::regex number("-?[0-9]+(\\.[0-9]+)?");
  int seats = 0;
  for (const char* seat : {"aiKPlayer1", "aiKPlayer2"}) {
    SCOPED_TRACE(seat);
    const auto node = newestNamed(tree, seat);
    ASSERT_TRUE(node);
    int rows = 0;
    std::map<std::string, std::string> shownRows;
    for (const auto& row : tree.subtree(node->id)) {
      if (row.name.rfind("row_", 0) != 0) continue;
      std::optional<std::string> shown;
      for (const auto& part : tree.subtree(row.id)) {
        if (part.name == "input" && part.text) shown = part.text;
      }
      ASSERT_TRUE(shown) << row.name;
      shownRows[row.name.substr(4)] = *shown;
      ++rows;
    }
    for (const auto& [title, shown] : shownRows) {
      const bool single = title == "AI级别" || title == "k" || title == "1级摸牌" || title == "1级自摸";
      // The draw chances of a prepared deal are a level-1 robot's only; others have none.
      if ((title == "1级摸牌" || title == "1级自摸") && shownRows["AI级别"] != "1") {
        EXPECT_EQ(shown, "nil") << title;
        continue;
      }
      EXPECT_TRUE(std::regex_match(shown, single ? number : pair)) << title << " shows \"" << shown << "\"";
    }
    EXPECT_GE(rows, 9) << "the weights, the doubling rows of the player and the four single rows";
    ++seats;
  }
  EXPECT_EQ(seats, 2);
  for (const char* absent : {"aiKPlayer3", "aiKPlayer4"}) {
    EXPECT_FALSE(newestNamed(tree, absent)) << absent << ": a seat the two-player table does not have shows nothing";
  }
}

// A fixed fan picked in the table's key editor is the fan list of every win of the next hand,
// in the settlement the hand shows; the streak rows edit the streaks that hand moves on.
struct FixedFanCase {
  const char* family;
  const char* table;
  const char* key;
  const char* fan;
  int point = 0;
  // A GuoBiao hand ends at its win; a RaVarav hand plays on after a win, so a row may hold
  // several wins and a hand several winners.
  bool oneWinner = true;
};
void PrintTo(const FixedFanCase& c, std::ostream* os) { *os << c.family; }

class FixedFanDrive : public ::testing::TestWithParam<FixedFanCase> {};

TEST_P(FixedFanDrive, AFixedFanIsTheNextWinsFanAndTheStreakRowsAreTheStreaksTheHandKeeps) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  const FixedFanCase& c = GetParam();
  // An earlier version kept the offline loss streak under a key of its own: it is still there.
  DriverSession client(debugArgs(), [](const std::filesystem::path& writable) {
    testing::writePlayerStore(writable, [] { setValue("kSingleLoses", 3); });
  });
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"牌桌预览", "牌桌键值"}));
  EXPECT_EQ(lineText(client, "s_loses"), "3") << "the earlier version's streak, under the kept key";
  ASSERT_TRUE(typeInto(client, lineControl(client, "s_wins", "keyEdit"), "5"));
  ASSERT_TRUE(typeInto(client, lineControl(client, "s_loses", "keyEdit"), "5"));
  // The fan picked from the family's fan list.
  const auto choose = lineControl(client, c.key, "pickerChoose");
  ASSERT_TRUE(choose);
  ASSERT_TRUE(client.tap(*choose));
  client.wait(0.6);
  ASSERT_TRUE(client.tapOnceShown(
      [&] {
        const DriveTree tree = client.tree();
        std::optional<DriveNode> cell;
        for (const auto& node : tree.nodes()) {
          if (node.text && node.text->find(c.fan) != std::string::npos &&
              tree.ancestorOfType(node, "TestPickerLayer")) {
            cell = node;
          }
        }
        return cell;
      },
      3));
  client.wait(0.6);
  const auto picked = namedIn(client.tree(), std::string("key_") + c.key, "pickerName");
  ASSERT_TRUE(picked && picked->text);
  EXPECT_EQ(*picked->text, c.fan);
  closeAll(client);
  client.quit();

  DriverSession table({"--skip-launch", "--seed", "11", "--enter-table", c.table}, client.writableFolder());
  ASSERT_TRUE(table.untilScene("GameSingleScene", 60)) << table.stderrText();
  ASSERT_TRUE(table.untilKind("BottomPlayerCardsNode", 10));
  const testing::PlayedHand played = testing::playHandByTaps(table);
  ASSERT_TRUE(played.ended) << "the hand ended";
  std::optional<Value> shown;
  ASSERT_TRUE(table.until(
      [&] {
        for (const std::string& line : table.log()) {
          const auto at = line.find("settlement shown: ");
          if (at != std::string::npos) shown = Value::parseJson(std::string_view(line).substr(at + 18));
        }
        return shown.has_value();
      },
      20))
      << "the settlement shows";
  int winners = 0;
  int ownStatus = 0;
  for (const Value& row : (*shown)["rows"].items()) {
    if (row["direction"].asInt() == 0) ownStatus = static_cast<int>(row["winStatus"].asInt());
    if (row["winStatus"].asInt() != 1 || row["patterns"].empty()) continue;
    ++winners;
    // A RaVarav row lists the patterns of each of the player's wins, one after the other.
    if (c.oneWinner) { ASSERT_EQ(row["patterns"].size(), 1u) << row.toJson(); }
    for (const Value& pattern : row["patterns"].items()) {
      EXPECT_EQ(pattern["name"], Value(c.fan)) << row.toJson();
      EXPECT_EQ(pattern["point"], Value(c.point)) << row.toJson();
    }
  }
  if (c.oneWinner) {
    EXPECT_EQ(winners, 1) << shown->toJson();
  } else {
    EXPECT_GE(winners, 1) << shown->toJson();
  }
  table.quit();

  // The hand moved the streaks the rows edit: a win adds one to the wins and clears the losses,
  // a loss the other way round, a tie clears both.
  DriverSession after(debugArgs(), table.writableFolder());
  ASSERT_TRUE(reachHome(after)) << after.stderrText();
  ASSERT_TRUE(openFromMenu(after, {"牌桌预览", "牌桌键值"}));
  EXPECT_EQ(lineText(after, "s_wins"), ownStatus == 1 ? "6" : "0") << "own status " << ownStatus;
  EXPECT_EQ(lineText(after, "s_loses"), ownStatus == -1 ? "6" : "0") << "own status " << ownStatus;
}

INSTANTIATE_TEST_SUITE_P(DebugSteeringDrive, FixedFanDrive,
                         ::testing::Values(FixedFanCase{"GuoBiao", "101", "testGuoBiaoWinPoint", "大四喜", 88},
                                           FixedFanCase{"RaVarav", "103", "testRaVaravWinPoint", "天胡", 6, false}),
                         [](const ::testing::TestParamInfo<FixedFanCase>& info) { return info.param.family; });

// The value next to a label of the package overview.
std::string overviewValue(const DriveTree& tree, std::string_view label) {
  const auto node = newestWithText(tree, label);
  if (!node || node->name.rfind("label", 0) != 0) return "<no label>";
  const auto value = newestNamed(tree, "value" + node->name.substr(5));
  return value && value->text ? *value->text : std::string("<no value>");
}

// The server's conditions record says 500 fen paid in one payment of at least 100: the test
// values typed into the editor replace the fields they name, the others stay the server's.
TEST(DebugSteeringDrive, ThePackageValueEditorsFeedWhatThePackageEngineReads) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  const auto service = shippedService();
  ASSERT_TRUE(service) << "the shipped messages load and the service listens";
  fakes::LoopbackGame& server = *service;
  server.handle("package_get_conditions", [](fakes::LoopbackGame&, const fakes::LoopbackGame::Call&) {
    return Value::map({{"code", 200}, {"totalPay", 500}, {"countPayTimes", 1}, {"minPay", 100}});
  });
  DriverSession client(debugArgs(&server));
  ASSERT_TRUE(reachHome(client, &server, "package_get_conditions")) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"物品与礼包", "礼包总览"}));
  EXPECT_EQ(overviewValue(client.tree(), "总付费金额(分): "), "500") << "the server's record";
  closeAll(client);

  ASSERT_TRUE(openFromMenu(client, {"物品与礼包", "礼包服务器参数"}));
  ASSERT_TRUE(typeInto(client, lineControl(client, "totalPay", "keyEdit"), "12300"));
  ASSERT_TRUE(typeInto(client, lineControl(client, "countPayTimes", "keyEdit"), "4"));
  closeAll(client);
  ASSERT_TRUE(openFromMenu(client, {"物品与礼包", "礼包今日键值"}));
  const auto recharge = lineControl(client, "isTodayDidShowSeatRecharge", "keySwitch");
  ASSERT_TRUE(recharge);
  ASSERT_TRUE(client.tap(*recharge));
  client.wait(0.4);
  closeAll(client);
  ASSERT_TRUE(openFromMenu(client, {"物品与礼包", "支付与礼包键值"}));
  ASSERT_TRUE(client.screenshot(client.folder() / "package_values.png"));
  EXPECT_TRUE(lineControl(client, "default_pay_type", "pickerChoose")) << "the pay type is picked";
  closeAll(client);
  ASSERT_TRUE(openFromMenu(client, {"物品与礼包", "礼包总览"}));
  const DriveTree tree = client.tree();
  EXPECT_EQ(overviewValue(tree, "总付费金额(分): "), "12300");
  EXPECT_EQ(overviewValue(tree, "付费次数: "), "4");
  EXPECT_EQ(overviewValue(tree, "最小付费金额(分): "), "100") << "a field without a test value stays the server's";
  EXPECT_EQ(overviewValue(tree, "今天是否展示过牌局充值: "), "true");
}

TEST(DebugSteeringDrive, TheNetworkDelayHoldsEveryAnswerOfTheGameServerBack) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  const auto service = shippedService();
  ASSERT_TRUE(service) << "the shipped messages load and the service listens";
  fakes::LoopbackGame& server = *service;
  DriverSession client(debugArgs(&server));
  ASSERT_TRUE(reachHome(client, &server)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"存储与开关", "通用键值"}));
  ASSERT_TRUE(typeInto(client, lineControl(client, "testNetDelay", "keyEdit"), "3"));
  closeAll(client);
  ASSERT_TRUE(openFromMenu(client, {"网络", "Socket协议测试"}));
  const std::size_t asked = server.game().count("backpack_get_info");
  ASSERT_TRUE(client.tapTextOnceShown("backpack_get_info", 3));
  client.wait(kTapLands);
  ASSERT_TRUE(client.until([&] { return server.game().count("backpack_get_info") > asked; }, 5));
  // The server answered at once; the client handles the answer three seconds of its clock later.
  client.wait(1.5);
  EXPECT_FALSE(client.tree().byType("NormalAlertLayer")) << "the answer is held back";
  EXPECT_TRUE(client.until([&] { return client.tree().byType("NormalAlertLayer").has_value(); }, 5))
      << "and then handled";
}

}  // namespace
}  // namespace mj::debug_steering_drive_test
