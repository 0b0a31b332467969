// The rules viewer opens from the table: at the offline table of each variant that has one, the
// more strip's rules button opens the viewer with its variant menu and content tabs. The one
// variant without an offline table, FengKuangXueZhan, is a tab of that same viewer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "app/road/RoadSteps.h"
#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;

// The cell of that class whose own label reads `name`.
std::optional<DriveNode> cellNamed(const DriveTree& tree, std::string_view type, std::string_view name) {
  for (const DriveNode& cell : tree.allOfType(type)) {
    for (const DriveNode& inner : tree.subtree(cell.id)) {
      if (inner.text && *inner.text == name) return cell;
    }
  }
  return std::nullopt;
}

bool showsTextContaining(const DriveTree& tree, std::string_view part) {
  for (const DriveNode& n : tree.nodes()) {
    if (n.text && n.text->find(part) != std::string::npos) return true;
  }
  return false;
}

class RulesFromTable : public ::testing::TestWithParam<const char*> {};

TEST_P(RulesFromTable, TheMoreStripsRulesButtonOpensTheViewer) {
  DriverSession client({"--skip-launch", "--enter-table", GetParam()});
  ASSERT_TRUE(testing::openRulesAtTable(client));
  auto tree = client.tree();
  EXPECT_GE(tree.allOfType("RuleContentTabCell").size(), 3u) << "introduction, rules and patterns at least";
  EXPECT_GE(tree.allOfType("RulesTabCell").size(), 5u) << "the variant menu";
  EXPECT_TRUE(tree.byText("游戏简介"));
  EXPECT_TRUE(tree.byText("游戏规则"));
}

INSTANTIATE_TEST_SUITE_P(OfflineHalls, RulesFromTable, ::testing::Values("101", "102", "103", "105", "106"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string("Hall") + info.param;
                         });

// FengKuangXueZhan is played online only, but a player at an offline table reaches its rules:
// its tab in the viewer's variant menu opens its own four pages, its rules file's text on them.
TEST(RulesOfFengKuangXueZhan, ItsTabInTheViewerOfAnOfflineTableShowsItsOwnPages) {
  DriverSession client({"--skip-launch", "--enter-table", "101"});
  ASSERT_TRUE(testing::openRulesAtTable(client));
  DriveTree tree = client.tree();
  EXPECT_FALSE(showsTextContaining(tree, "疯狂血战在血流成河的基础上")) << "the table's own variant opens first";
  auto tab = cellNamed(tree, "RulesTabCell", "疯狂血战");
  ASSERT_TRUE(tab) << "the variant menu lists 疯狂血战";
  ASSERT_TRUE(client.tap(*tab));
  ASSERT_TRUE(client.wait(0.5));

  tree = client.tree();
  // Its own content tabs: it has a picture guide, so four of them, on its introduction.
  ASSERT_EQ(tree.allOfType("RuleContentTabCell").size(), 4u);
  for (const char* name : {"游戏简介", "游戏规则", "特殊规则", "番型介绍"}) {
    EXPECT_TRUE(cellNamed(tree, "RuleContentTabCell", name)) << name;
  }
  EXPECT_TRUE(showsTextContaining(tree, "疯狂血战在血流成河的基础上")) << "the introduction of Fkxz.txt";

  // The chosen variant tab is drawn selected, the others not (their fills differ).
  ASSERT_TRUE(client.screenshot(client.folder() / "fkxz_rules.png"));
  auto image = PngImage::load(client.folder() / "fkxz_rules.png");
  ASSERT_TRUE(image);
  auto other = cellNamed(tree, "RulesTabCell", "血战到底");  // the top cell, in view
  ASSERT_TRUE(other);
  tab = cellNamed(tree, "RulesTabCell", "疯狂血战");
  ASSERT_TRUE(tab);
  const SDL_Color on = image->at(tab->x + 20, tab->centreY());
  const SDL_Color off = image->at(other->x + 20, other->centreY());
  EXPECT_TRUE(std::abs(on.r - 255) <= 12 && std::abs(on.g - 232) <= 12 && std::abs(on.b - 176) <= 12)
      << "selected fill " << int(on.r) << "," << int(on.g) << "," << int(on.b);
  EXPECT_TRUE(std::abs(off.r - 233) <= 12 && std::abs(off.g - 207) <= 12 && std::abs(off.b - 160) <= 12)
      << "normal fill " << int(off.r) << "," << int(off.g) << "," << int(off.b);

  // Its rules page: the kongs' payments of the blood battle.
  auto rulesTab = cellNamed(tree, "RuleContentTabCell", "游戏规则");
  ASSERT_TRUE(rulesTab);
  ASSERT_TRUE(client.tap(*rulesTab));
  ASSERT_TRUE(client.wait(0.5));
  tree = client.tree();
  EXPECT_TRUE(showsTextContaining(tree, "刮风下雨")) << "the rules section of Fkxz.txt";
  EXPECT_FALSE(showsTextContaining(tree, "疯狂血战在血流成河的基础上")) << "the introduction is hidden";
}

}  // namespace
}  // namespace mj
