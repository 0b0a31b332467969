// The debug menu in the real client (`mahjong --headless --drive`), on the home screen as a
// tester uses it: the "调试" button found by its text, dragged and tapped; then every row of the
// menu tree tapped in turn, each opening its submenu (titled with the row), its panel (titled with
// the row, drawn over a dark backdrop; a panel not built yet says so) or its scene. A release
// build shows no button.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../../road/RoadSteps.h"
#include "DebugDriveSteps.h"
#include "app/configs/BuildConfig.h"
#include "app/views/test/TestConfig.h"
#include "app/views/test/TestHomeLayer.h"
#include "support/DriverSession.h"

namespace mj::test_menu_drive_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using namespace testing::debugdrive;
using testing::PngImage;

// The panel on top: the parent of the last title label.
struct Panel {
  std::string type;
  std::string title;
};
std::optional<Panel> topPanel(const DriveTree& tree) {
  const auto title = newestNamed(tree, "testTitle");
  if (!title) return std::nullopt;
  const auto panel = tree.byId(title->parent);
  if (!panel) return std::nullopt;
  return Panel{panel->type, title->text.value_or("")};
}

TEST(TestMenuDrive, ARunWithoutTheDebugEntryShowsNoButtonOnHomeOrAtTheTable) {
  // What the drives of the player's roads get: the screens as a release build shows them.
  DriverSession client({"--skip-launch", "--enter-table", "101"});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 60)) << client.stderrText();
  client.wait(1.0);
  EXPECT_FALSE(client.findByText("调试"));
  EXPECT_FALSE(client.findByType("TestMenuLayer"));
  ASSERT_TRUE(client.key("back"));
  client.wait(1.0);
  EXPECT_FALSE(client.findByType("TestMenuLayer"));
}

TEST(TestMenuDrive, TheButtonIsFoundByItsTextDragsAndItsTapOpensTheRootMenu) {
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  auto button = client.findByText("调试");
  if (kIsRelease) {
    EXPECT_FALSE(button) << "a release build shows no debug entry";
    return;
  }
  ASSERT_TRUE(button);
  // At the left edge, above the bottom bar.
  EXPECT_NEAR(button->centreX(), 88.0f, 2.0f);
  EXPECT_NEAR(button->centreY(), 154.0f, 2.0f);

  ASSERT_TRUE(client.drag(button->centreX(), button->centreY(), button->centreX() + 300, button->centreY() + 250, 0.4));
  client.wait(0.3);
  auto moved = client.findByText("调试");
  ASSERT_TRUE(moved);
  EXPECT_NEAR(moved->centreX(), button->centreX() + 300, 3.0f);
  EXPECT_NEAR(moved->centreY(), button->centreY() + 250, 3.0f);
  EXPECT_FALSE(topPanel(client.tree())) << "a drag opens nothing";

  ASSERT_TRUE(client.tap(*moved));
  client.wait(0.5);
  const DriveTree tree = client.tree();
  const auto menu = topPanel(tree);
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->type, "TestHomeLayer");
  EXPECT_EQ(menu->title, "");
  ASSERT_TRUE(client.screenshot(client.folder() / "debug_menu.png"));
  auto shot = PngImage::load(client.folder() / "debug_menu.png");
  ASSERT_TRUE(shot);
  // The first column of entries on the left, submenus white, over the darkened home screen.
  const auto cell = tree.byName("testMenuCell");
  ASSERT_TRUE(cell);
  EXPECT_LT(cell->x, 300.0f) << "the first entry stands in the left column";
  // Its face beside the caption, a few points in from its left edge.
  const SDL_Color firstCell = shot->at(cell->x + 6.0f, cell->centreY());
  EXPECT_GT(firstCell.r, 230);
  EXPECT_GT(firstCell.g, 230);
  const SDL_Color backdrop = shot->mean(1000, 150, 100, 40);
  EXPECT_LT(backdrop.r + backdrop.g + backdrop.b, 150) << "the home screen lies dark below";
  const auto caption = tree.byText(testConfig()[0]["name"].str() + " 》");
  ASSERT_TRUE(caption);
  EXPECT_LT(caption->x, 300.0f);
}

// Taps every row of `rows` in the open menu, checks what it opened and closes it again.
void walk(DriverSession& client, const Value& rows, std::vector<std::string>& notBuilt, const std::string& path) {
  for (const Value& row : rows.items()) {
    if (row.has("sceneName")) continue;  // entered last: it leaves the home screen
    const std::string name = row["name"].str();
    const bool submenu = TestHomeLayer::isSubmenu(row);
    SCOPED_TRACE(path + "/" + name);
    ASSERT_TRUE(client.tapOnceShown([&] { return newestWithText(client.tree(), submenu ? name + " 》" : name); }, 3))
        << "the entry is on screen";
    client.wait(kTapLands);
    const DriveTree tree = client.tree();
    const auto panel = topPanel(tree);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->title, name) << "the row's name is the title";
    if (submenu) {
      EXPECT_EQ(panel->type, "TestHomeLayer");
      walk(client, row["params"], notBuilt, path + "/" + name);
    } else if (isTestPanelBuilt(row["viewName"].str())) {
      EXPECT_NE(panel->type, "TestNotBuiltLayer");
      EXPECT_FALSE(newestNamed(tree, "testNotBuilt"));
    } else {
      EXPECT_EQ(panel->type, "TestNotBuiltLayer");
      EXPECT_TRUE(newestWithText(tree, "此面板尚未实现"));
      notBuilt.push_back(name);
    }
    // A panel that opens with a dialog of its own (the device information) has it closed first.
    const DriveTree shown = client.tree();
    if (const auto dialog = shown.byType("NormalAlertLayer")) {
      std::optional<DriveNode> dialogClose;
      for (const auto& node : shown.subtree(dialog->id)) {
        if (node.touchable && node.type == "RZButton") dialogClose = node;
      }
      ASSERT_TRUE(dialogClose) << "the dialog has its close button";
      ASSERT_TRUE(client.tap(*dialogClose));
      client.wait(0.4);
    }
    auto close = newestNamed(client.tree(), "testClose");
    ASSERT_TRUE(close);
    ASSERT_TRUE(client.tap(*close));
    client.wait(0.3);
  }
}

// The button where each screen first shows it: no control of the screen lies under it (a
// control's face is a touchable node of less than half the screen, outside the button).
struct Start {
  const char* name;
  std::vector<std::string> args;
  const char* scene;
};
void PrintTo(const Start& s, std::ostream* os) { *os << s.name; }

class TestMenuPlace : public ::testing::TestWithParam<Start> {};

TEST_P(TestMenuPlace, TheButtonStartsOverNoControl) {
  if (kIsRelease) GTEST_SKIP() << "the debug menu is a debug build's";
  DriverSession client(GetParam().args);
  ASSERT_TRUE(client.untilScene(GetParam().scene, 60)) << client.stderrText();
  if (std::string(GetParam().scene) == "HomeScene") testing::clearHomeDialogs(client);
  client.wait(1.5);
  const DriveTree tree = client.tree();
  const auto button = tree.byName("testEnterButton");
  ASSERT_TRUE(button);
  std::string under;
  for (const auto& n : tree.nodes()) {
    if (!n.touchable || n.width * n.height > 1136.0f * 640.0f / 2) continue;
    if (n.id == button->id || tree.ancestorOfType(n, "TestMenuLayer")) continue;
    if (n.sharesAreaWith(*button)) under += n.describe() + "\n";
  }
  EXPECT_TRUE(under.empty()) << "under the button:\n" << under;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TestMenuPlace,
    ::testing::Values(
        Start{"Home", {"--skip-launch", "--debug-entry"}, "HomeScene"},
        Start{"TwoPlayerTable", {"--skip-launch", "--debug-entry", "--enter-table", "101"}, "GameSingleScene"},
        Start{"FourPlayerTable", {"--skip-launch", "--debug-entry", "--enter-table", "103"}, "GameSingleScene"}),
    [](const ::testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

// A tap on the button dragged over home's shop button opens the debug menu and nothing else: the
// control below does not hear it (offline the shop would answer with the network dialog).
TEST(TestMenuDrive, ATapOnTheButtonOverAControlPressesOnlyTheButton) {
  if (kIsRelease) GTEST_SKIP() << "the debug menu is a debug build's";
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  const auto button = client.findByText("调试");
  ASSERT_TRUE(button);
  const auto start = client.findByName("storeOnClicked");
  ASSERT_TRUE(start) << testing::touchables(client.tree());
  ASSERT_TRUE(client.drag(button->centreX(), button->centreY(), start->centreX(), start->centreY(), 0.4));
  client.wait(0.3);
  const auto moved = client.findByText("调试");
  ASSERT_TRUE(moved);
  ASSERT_TRUE(start->contains(moved->centreX(), moved->centreY()));
  ASSERT_TRUE(client.tap(*moved));
  client.wait(2.0);
  const auto menu = topPanel(client.tree());
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->type, "TestHomeLayer");
  EXPECT_EQ(client.scene(), "HomeScene");
  EXPECT_FALSE(client.findByText("网络异常")) << "the shop button heard the same tap";
}

TEST(TestMenuDrive, EveryRowOfTheTreeOpensItsSubmenuPanelOrScene) {
  if (kIsRelease) GTEST_SKIP() << "the debug menu is a debug build's";
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  auto button = client.findByText("调试");
  ASSERT_TRUE(button);
  ASSERT_TRUE(client.tap(*button));
  client.wait(0.5);
  std::vector<std::string> notBuilt;
  ASSERT_NO_FATAL_FAILURE(walk(client, testConfig(), notBuilt, ""));
  EXPECT_TRUE(notBuilt.empty()) << "rows that open no panel: " << ::testing::PrintToString(notBuilt);
  // Every row came back to the root menu; the scene row leaves for TestScene, which opens
  // the root menu at once.
  const auto root = topPanel(client.tree());
  ASSERT_TRUE(root);
  EXPECT_EQ(root->title, "");
  std::optional<std::string> sceneRow;
  for (const Value& row : testConfig().items()) {
    if (row.has("sceneName")) sceneRow = row["name"].str();
  }
  ASSERT_TRUE(sceneRow);
  auto cell = newestWithText(client.tree(), *sceneRow);
  ASSERT_TRUE(cell);
  ASSERT_TRUE(client.tap(*cell));
  ASSERT_TRUE(client.untilScene("TestScene", 5));
  client.wait(0.5);
  const auto menu = topPanel(client.tree());
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->type, "TestHomeLayer");
  EXPECT_TRUE(client.findByText("调试")) << "the test scene has its own button";
}

}  // namespace
}  // namespace mj::test_menu_drive_test
