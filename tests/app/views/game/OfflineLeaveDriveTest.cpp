// Leaving the offline table in the real client after the way a new player gets there: a hand
// lost, the settlement's "继续游戏", the move down a room, the day's relief and its "马上打牌".
// The leave question names the leaving charge (16 times the room's base); its "确定退出" then
// leaves the table at once and takes that charge once, whether it is asked by the table menu or
// the back key, during the deal or later.
#include <gtest/gtest.h>

#include <string>

#include "app/stores/StoreDriveSteps.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

// Leaving a hand in play at the lowest room of the hall (base 100) costs 16 bases.
constexpr std::int64_t kLeaveCharge = 16 * 100;

struct LeaveCase {
  const char* name;
  double afterStart;  // seconds between "马上打牌" and the leave question
  bool backKey;       // asked by the back key, else by the table menu's exit
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class OfflineLeaveDriveTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(OfflineLeaveDriveTest, AfterTheReliefTheConfirmationLeavesTheTable) {
  const LeaveCase& k = GetParam();
  DriverSession client({"--skip-launch", "--enter-table", "101"});
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << client.stderrText();
  ASSERT_TRUE(testing::playHandByTaps(client).ended);
  ASSERT_TRUE(client.untilKind("SettleLayer", 20));
  client.wait(2.0);
  auto next = client.tree().byText("继续游戏");
  ASSERT_TRUE(next);
  client.tap(*next);
  client.wait(1.0);
  ASSERT_TRUE(client.tree().byText("金豆不足")) << testing::shownTexts(client.tree());
  client.tap(*client.tree().byText("去低倍场"));
  client.wait(3.0);
  auto begin = client.findByName("beginBtn");
  ASSERT_TRUE(begin && begin->touchable) << testing::shownTexts(client.tree());
  client.tap(*begin);
  client.wait(1.0);
  ASSERT_TRUE(client.tree().byText("救济金")) << testing::shownTexts(client.tree());
  client.tap(*client.tree().byText("马上打牌"));
  client.wait(k.afterStart);
  const auto before = testing::ownBeansAtTable(client.tree());
  ASSERT_TRUE(before) << testing::shownTexts(client.tree());
  if (k.backKey) {
    ASSERT_TRUE(client.key("back"));
  } else {
    auto plus = testing::touchableNamed(client.tree(), "jiahaoBtn");
    ASSERT_TRUE(plus) << testing::shownTexts(client.tree());
    client.tap(*plus);
    client.wait(0.5);
    auto exit = testing::touchableNamed(client.tree(), "exitBtn");
    ASSERT_TRUE(exit) << testing::shownTexts(client.tree());
    client.tap(*exit);
  }
  client.wait(1.0);
  auto leave = client.tree().byText("确定退出");
  ASSERT_TRUE(leave) << testing::shownTexts(client.tree());
  // The question names what leaving costs.
  EXPECT_TRUE(client.findHolding("退出将扣除" + std::to_string(kLeaveCharge) + "金豆"))
      << testing::shownTexts(client.tree());
  client.tap(*leave);
  client.wait(3.0);
  EXPECT_EQ(client.scene(), "RoomScene") << testing::shownTexts(client.tree());
  // The room list shows the beans less the one charge for the hand given up.
  const std::int64_t left = *before - kLeaveCharge;
  EXPECT_TRUE(client.tree().byText(std::to_string(left)))
      << "expected " << left << ": " << testing::shownTexts(client.tree());
}

// A player holding fewer beans than the charge (a first start's beans at the four-player hall's
// room of base 2000: 32000) is told what leaving takes from him, all his beans, and leaving
// takes just that: his balance stops at 0.
TEST(OfflineLeaveShortDriveTest, ThePlayerShortOfTheChargeIsToldItTakesAllHeHolds) {
  DriverSession client({"--skip-launch", "--seed", "2", "--enter-table", "102"});
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << client.stderrText();
  client.wait(1.0);
  const auto before = testing::ownBeansAtTable(client.tree());
  ASSERT_TRUE(before) << testing::shownTexts(client.tree());
  ASSERT_LT(*before, 16 * 2000) << "the player holds less than the charge";
  ASSERT_TRUE(client.key("back"));
  client.wait(1.0);
  auto leave = client.tree().byText("确定退出");
  ASSERT_TRUE(leave) << testing::shownTexts(client.tree());
  EXPECT_TRUE(client.findHolding("退出将扣除" + std::to_string(*before) + "金豆"))
      << testing::shownTexts(client.tree());
  client.tap(*leave);
  client.wait(3.0);
  EXPECT_EQ(client.scene(), "RoomScene") << testing::shownTexts(client.tree());
  EXPECT_EQ(testing::counterText(client, "BeanButtonNode"), "0") << testing::shownTexts(client.tree());
}

INSTANTIATE_TEST_SUITE_P(Ways, OfflineLeaveDriveTest,
                         ::testing::Values(LeaveCase{"MenuDuringTheDeal", 0.6, false},
                                           LeaveCase{"MenuInTheHand", 4.0, false},
                                           LeaveCase{"BackKeyDuringTheDeal", 0.6, true},
                                           LeaveCase{"BackKeyInTheHand", 4.0, true},
                                           LeaveCase{"MenuRightAway", 0.1, false}),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj
