// The rules viewer opened at a table (the more strip's rules button) opens on the table's variant,
// and the column of variant tabs shows that variant's tab: the fifth and sixth variants lie below
// the column's bottom until the column scrolls to them. The shown text's first line stands a gap
// under the content tabs.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/DriverSession.h"

namespace mj::rules_from_table_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

struct TableVariant {
  const char* name;
  const char* table;
  const char* variant;  // the name on its tab
};

void PrintTo(const TableVariant& c, std::ostream* os) { *os << c.name; }

class RulesFromTableDrive : public ::testing::TestWithParam<TableVariant> {};

TEST_P(RulesFromTableDrive, TheTablesVariantTabIsSelectedAndInsideTheColumn) {
  const TableVariant& c = GetParam();
  DriverSession client({"--skip-launch", "--enter-table", c.table});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 30)) << client.stderrText();
  ASSERT_TRUE(client.untilName("jiahaoBtn", 5));
  client.wait(1.0);
  ASSERT_TRUE(client.tap(*client.findByName("jiahaoBtn")));
  client.wait(1.0);
  auto rules = client.findByName("questionBtn");
  ASSERT_TRUE(rules);
  ASSERT_TRUE(client.tap(*rules));
  ASSERT_TRUE(client.untilType("RulesAlertLayer", 5));
  client.wait(1.0);  // the column scrolls a frame after it is built, animated
  const DriveTree tree = client.tree();
  const auto column = tree.byType("RulesTabMenuNode");
  ASSERT_TRUE(column);
  std::vector<std::string> selected;
  std::optional<DriveNode> cell;
  for (const DriveNode& each : tree.allOfType("RulesTabCell")) {
    bool on = false;
    std::string title;
    for (const DriveNode& inner : tree.subtree(each.id)) {
      on = on || (inner.image && inner.image->find("btn_tab_2_on.png") != std::string::npos);
      if (inner.text) title = *inner.text;
    }
    if (!on) continue;
    selected.push_back(title);
    cell = each;
  }
  ASSERT_EQ(selected, std::vector<std::string>{c.variant});
  // The whole tab within the column's window (a point of slack for rounding).
  EXPECT_GE(cell->y, column->y - 1) << cell->describe() << " in " << column->describe();
  EXPECT_LE(cell->y + cell->height, column->y + column->height + 1) << cell->describe() << " in " << column->describe();
  // The first line of the shown text (when a text page shows: not on the GuiYang variant) keeps
  // a gap under the content tabs' foot.
  if (!tree.byType("RuleTextView")) {
    client.quit();
    return;
  }
  std::optional<DriveNode> firstLine;
  for (const DriveNode& each : tree.nodes()) {
    if (!each.text || each.text->empty() || !tree.ancestorOfType(each, "RuleTextView")) continue;
    if (!firstLine || each.y > firstLine->y) firstLine = each;
  }
  ASSERT_TRUE(firstLine) << "no rules text shows";
  const auto tabs = tree.allOfType("RuleContentTabCell");
  ASSERT_FALSE(tabs.empty());
  for (const DriveNode& tab : tabs) {
    EXPECT_GE(tab.y - (firstLine->y + firstLine->height), 6.0f) << firstLine->describe() << " under " << tab.describe();
  }
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Tables, RulesFromTableDrive,
                         ::testing::Values(
                             // In view without scrolling.
                             TableVariant{"GuiYang", "105", "贵阳捉鸡"},
                             // The fifth and the last tab of the column.
                             TableVariant{"ErRen", "101", "二人模式"}, TableVariant{"DaZhong", "102", "大众模式"}),
                         [](const ::testing::TestParamInfo<TableVariant>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj::rules_from_table_test
