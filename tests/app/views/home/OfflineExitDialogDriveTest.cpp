// The home screen's exit dialog of a player who is not logged in, in the real client (`mahjong
// --headless --drive`): the back key offers the dialog whose words fit the run. Before any table
// it invites to a hand; after a table (its hand given up) it speaks of today's tasks, none of
// which was claimed, and its task button needs the connection, so without one the network
// failure comes up, whose "挑战单机" leads to the offline halls.
#include <gtest/gtest.h>

#include <string>

#include "support/DriverSession.h"

namespace mj::testing {
namespace {

struct ExitCase {
  const char* name;
  bool satAtTable;
  const char* message;
  const char* right;  // the right button's title
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class OfflineExitDialog : public ::testing::TestWithParam<ExitCase> {};

TEST_P(OfflineExitDialog, FitsTheRunAndItsButtonNeedsTheConnection) {
  const ExitCase& k = GetParam();
  std::vector<std::string> args{"--skip-launch"};
  if (k.satAtTable) args = {"--skip-launch", "--enter-table", "101"};
  DriverSession client(args);
  if (k.satAtTable) {
    ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << client.stderrText();
    client.wait(2.5);
    ASSERT_TRUE(client.key("back"));
    client.wait(1.0);
    ASSERT_TRUE(client.tapText("确定退出"));
    ASSERT_TRUE(client.untilScene("RoomScene", 5)) << client.scene();
    client.wait(2.0);
    // The offline room list greets a new player with a bean gift first.
    if (client.findByText("领   取").has_value()) {
      ASSERT_TRUE(client.tapText("领   取"));
      client.wait(2.0);
      if (client.findByText("确  定").has_value()) client.tapText("确  定");
      client.wait(1.0);
    }
    ASSERT_TRUE(client.key("back"));
  }
  ASSERT_TRUE(client.untilScene("HomeScene", 10)) << client.scene();
  client.wait(2.5);
  ASSERT_TRUE(client.key("back"));
  client.wait(1.0);
  EXPECT_TRUE(client.findByText("退出游戏").has_value()) << client.scene();
  EXPECT_TRUE(client.findByText(k.message).has_value());
  ASSERT_TRUE(client.findByText(k.right).has_value());
  EXPECT_TRUE(client.findByText("狠心离开").has_value());
  ASSERT_TRUE(client.tapText(k.right));
  client.wait(1.0);
  EXPECT_TRUE(client.findByText("重新连接").has_value()) << "the network failure";
  EXPECT_FALSE(client.findByText(k.message).has_value()) << "the failure stands alone";
  // The failure's way on for a player without the connection: the offline halls.
  ASSERT_TRUE(client.tapText("挑战单机"));
  EXPECT_TRUE(client.untilScene("RoomScene", 5)) << client.scene();
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(
    Runs, OfflineExitDialog,
    ::testing::Values(ExitCase{"BeforeAnyTable", false, "您本次登录还没打牌呢，去牌桌上试试手气吧~", "试试手气"},
                      ExitCase{"AfterATable", true, "今天的任务还未完成，再去做一下任务陪陪人家嘛~", "做任务"}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj::testing
