// The rules viewer opened at a table (the more strip's rules button) opens on the table's variant,
// and the column of variant tabs shows that variant's tab: the fifth and sixth variants lie below
// the column's bottom until the column scrolls to them. A variant with picture pages opens on its
// special rules, the others on their introduction. The shown text's first line, or the first
// picture's top (its title bar), stands a gap under the content tabs, in the page's window. A
// tab picked where the scrolled column cuts it comes wholly into view, with its mark.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/road/RoadSteps.h"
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
  const char* opensOn;  // the content tab selected on opening
};

void PrintTo(const TableVariant& c, std::ostream* os) { *os << c.name; }

// The title of the tab cell and whether it shows the picked look.
std::pair<std::string, bool> tabLook(const DriveTree& tree, const DriveNode& cell) {
  bool on = false;
  std::string title;
  for (const DriveNode& inner : tree.subtree(cell.id)) {
    on = on || (inner.image && inner.image->find("btn_tab_2_on.png") != std::string::npos);
    if (inner.text) title = *inner.text;
  }
  return {title, on};
}

class RulesFromTableDrive : public ::testing::TestWithParam<TableVariant> {};

TEST_P(RulesFromTableDrive, TheTablesVariantTabIsSelectedAndInsideTheColumn) {
  const TableVariant& c = GetParam();
  DriverSession client({"--skip-launch", "--enter-table", c.table});
  ASSERT_TRUE(testing::openRulesAtTable(client));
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
  std::vector<std::string> contentTabs;
  for (const DriveNode& each : tree.allOfType("RuleContentTabCell")) {
    bool on = false;
    std::string title;
    for (const DriveNode& inner : tree.subtree(each.id)) {
      on = on || (inner.image && inner.image->find("btn_tab_3_on.png") != std::string::npos);
      if (inner.text) title = *inner.text;
    }
    if (on) contentTabs.push_back(title);
  }
  EXPECT_EQ(contentTabs, std::vector<std::string>{c.opensOn});
  // The whole tab within the column's window (a point of slack for rounding).
  EXPECT_GE(cell->y, column->y - 1) << cell->describe() << " in " << column->describe();
  EXPECT_LE(cell->y + cell->height, column->y + column->height + 1) << cell->describe() << " in " << column->describe();
  const auto tabs = tree.allOfType("RuleContentTabCell");
  ASSERT_FALSE(tabs.empty());
  // The picture page: its first picture's top within the page's window, a gap under the tabs.
  std::optional<DriveNode> firstPicture;
  for (const DriveNode& each : tree.nodes()) {
    if (!each.image || each.image->find("game_tutorial_image_") == std::string::npos) continue;
    if (!firstPicture || each.y > firstPicture->y) firstPicture = each;
  }
  if (firstPicture) {
    const auto page = tree.ancestorOfType(*firstPicture, "ScrollView");
    ASSERT_TRUE(page);
    EXPECT_LE(firstPicture->y + firstPicture->height, page->y + page->height + 0.5f)
        << firstPicture->describe() << " in " << page->describe();
    for (const DriveNode& tab : tabs) {
      EXPECT_GE(tab.y - (firstPicture->y + firstPicture->height), 6.0f)
          << firstPicture->describe() << " under " << tab.describe();
    }
  }
  // The text page (not shown on opening at a table with picture pages).
  if (!tree.byType("RuleTextView")) {
    EXPECT_TRUE(firstPicture) << "neither text nor pictures show";
    client.quit();
    return;
  }
  std::optional<DriveNode> firstLine;
  for (const DriveNode& each : tree.nodes()) {
    if (!each.text || each.text->empty() || !tree.ancestorOfType(each, "RuleTextView")) continue;
    if (!firstLine || each.y > firstLine->y) firstLine = each;
  }
  ASSERT_TRUE(firstLine) << "no rules text shows";
  for (const DriveNode& tab : tabs) {
    EXPECT_GE(tab.y - (firstLine->y + firstLine->height), 6.0f) << firstLine->describe() << " under " << tab.describe();
  }
  client.quit();
}

// At the four-player table the column opens scrolled to its last tab. Dragged back to its top,
// the fifth tab stands half below the column's window; a tap on its shown half picks it, and the
// column scrolls it wholly into view, marked as picked.
TEST(RulesFromTableDriveTest, ATabPickedWhereTheColumnCutsItComesIntoViewMarked) {
  DriverSession client({"--skip-launch", "--enter-table", "102"});
  ASSERT_TRUE(testing::openRulesAtTable(client));
  const auto column = client.tree().byType("RulesTabMenuNode");
  ASSERT_TRUE(column);
  ASSERT_TRUE(client.drag(column->centreX(), column->y + column->height - 20, column->centreX(), column->y + 20, 0.3));
  client.wait(1.5);
  std::optional<DriveNode> cut;
  for (const DriveNode& cell : client.tree().allOfType("RulesTabCell")) {
    if (cell.y < column->y - 1 && cell.y + cell.height > column->y + 20) cut = cell;
  }
  ASSERT_TRUE(cut) << "the drag left a tab cut by the column's bottom";
  const std::string picked = tabLook(client.tree(), *cut).first;
  ASSERT_TRUE(client.tapAt(cut->centreX(), column->y + 10));
  client.wait(1.0);
  const DriveTree after = client.tree();
  std::vector<std::string> marked;
  std::optional<DriveNode> now;
  for (const DriveNode& cell : after.allOfType("RulesTabCell")) {
    const auto [title, on] = tabLook(after, cell);
    if (on) marked.push_back(title);
    if (title == picked) now = cell;
  }
  EXPECT_EQ(marked, std::vector<std::string>{picked});
  ASSERT_TRUE(now);
  EXPECT_GE(now->y, column->y - 1) << now->describe() << " in " << column->describe();
  EXPECT_LE(now->y + now->height, column->y + column->height + 1) << now->describe() << " in " << column->describe();
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(
    Tables, RulesFromTableDrive,
    ::testing::Values(
        // In view without scrolling; picture pages.
        TableVariant{"GuiYang", "105", "贵阳捉鸡", "特殊规则"}, TableVariant{"XueLiu", "103", "血流成河", "特殊规则"},
        // The fifth and the last tab of the column; text pages.
        TableVariant{"ErRen", "101", "二人模式", "游戏简介"}, TableVariant{"DaZhong", "102", "大众模式", "游戏简介"}),
    [](const ::testing::TestParamInfo<TableVariant>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj::rules_from_table_test
