// Leaving a table is told to the K engines once: the dealing engine's exit rules fire once and
// each fired rule is reported once (statistic 358), whichever way the player leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriverSession;

int countContaining(const std::vector<std::string>& lines, const std::string& part) {
  int n = 0;
  for (const auto& line : lines) n += line.find(part) != std::string::npos ? 1 : 0;
  return n;
}

TEST(TableExitDriveTest, LeavingTheTableRunsTheExitRulesOnce) {
  DriverSession client({"--skip-launch", "--enter-table", "101"});
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << client.stderrText();
  client.wait(1.0);
  client.log();  // only what leaving writes from here on

  // The more menu's exit, and the confirmation that gives the running hand up.
  auto plus = testing::touchableNamed(client.tree(), "jiahaoBtn");
  ASSERT_TRUE(plus);
  client.tap(*plus);
  client.wait(0.5);
  auto exit = testing::touchableNamed(client.tree(), "exitBtn");
  ASSERT_TRUE(exit);
  client.tap(*exit);
  client.wait(1.0);
  auto leave = client.tree().byText("确定退出");
  ASSERT_TRUE(leave);
  client.tap(*leave);
  client.wait(3.0);
  ASSERT_NE(client.scene(), "GameSingleScene");

  const auto lines = client.log();
  EXPECT_EQ(countContaining(lines, "退出牌桌后处理数据"), 1) << "the dealing engine hears of the exit once";
  EXPECT_EQ(countContaining(lines, "触发节奏：退出牌桌"), 1) << "its exit rule fires once";
  EXPECT_EQ(countContaining(lines, "zn st_event 358"), 1) << "and is reported once";
}

}  // namespace
}  // namespace mj
