// The rules viewer opens from the table: at the offline table of each variant that has one, the
// more strip's rules button opens the viewer with its variant menu and content tabs.
#include <gtest/gtest.h>

#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriverSession;

class RulesFromTable : public ::testing::TestWithParam<const char*> {};

TEST_P(RulesFromTable, TheMoreStripsRulesButtonOpensTheViewer) {
  DriverSession client({"--skip-launch", "--enter-table", GetParam()});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 30)) << client.stderrText();
  ASSERT_TRUE(client.untilName("jiahaoBtn", 5));
  ASSERT_TRUE(client.wait(1.0));  // the table has entered
  ASSERT_TRUE(client.tap(*client.findByName("jiahaoBtn")));
  ASSERT_TRUE(client.wait(1.0));
  auto rules = client.findByName("questionBtn");
  ASSERT_TRUE(rules);
  ASSERT_TRUE(client.tap(*rules));
  ASSERT_TRUE(client.untilType("RulesAlertLayer", 5));
  ASSERT_TRUE(client.wait(1.0));
  auto tree = client.tree();
  EXPECT_GE(tree.allOfType("RuleContentTabCell").size(), 3u) << "introduction, rules and patterns at least";
  EXPECT_GE(tree.allOfType("RulesTabCell").size(), 5u) << "the variant menu";
  EXPECT_TRUE(tree.byText("游戏简介"));
  EXPECT_TRUE(tree.byText("游戏规则"));
}

INSTANTIATE_TEST_SUITE_P(OfflineHalls, RulesFromTable, ::testing::Values("101", "102", "103", "105", "106"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string("Hall") + info.param; });

}  // namespace
}  // namespace mj
