// The debug entry of debug builds in the scene framework: the "调试" button on the debug layer of
// every screen (its touches: tap, drag, dimming), the menu grid over the menu tree, the
// selection of rows (scene, panel, submenu, nothing), the panels stacked on the alert stack,
// TestScene, and a release build, which has none of it.

#include <gtest/gtest.h>

#include "TestPanelsTestSupport.h"
#include "app/uikit/GridViewLayer.h"
#include "app/views/test/TestHomeLayer.h"
#include "app/views/test/TestNotBuiltLayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/widgets/ScrollView.h"

namespace mj::debugtest {
namespace {

using testing::DriveTree;

class TestMenuTest : public DebugPanelTest {
 protected:
  std::shared_ptr<TestMenuLayer> button() const {
    const auto& layer = controller_->getTestRootLayer();
    return layer ? layer->getTestEnterLayer() : nullptr;
  }
  eng::Vec2 buttonCentre() const { return centreOf(*button()->getButton()); }
  std::size_t openPanels() const { return controller_->getAlertRootLayer()->getAlertArr().size(); }
  std::shared_ptr<TestHomeLayer> topMenu() const {
    const auto& alerts = controller_->getAlertRootLayer()->getAlertArr();
    return alerts.empty() ? nullptr : std::dynamic_pointer_cast<TestHomeLayer>(alerts.back());
  }
  // The menu's cell whose caption reads `caption`, once the grid built it.
  std::shared_ptr<RZButton> cell(const std::shared_ptr<TestHomeLayer>& menu, const std::string& caption) {
    frames(static_cast<int>(menu->getEntries().size()) + 2);
    return buttonTitled(menu->getGrid(), caption);
  }
};

TEST_F(TestMenuTest, TheButtonStandsAtTheLeftEdgeAboveTheBottomOfTheDebugLayerAtDepth99) {
  const auto& layer = controller_->getTestRootLayer();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getLocalZOrder(), 99);
  ASSERT_NE(button(), nullptr);
  const eng::Rect box = worldBox(*button()->getButton());
  EXPECT_FLOAT_EQ(box.size.width, 176.0f);
  EXPECT_FLOAT_EQ(box.size.height, 88.0f);
  EXPECT_FLOAT_EQ(box.getMinX(), 0.0f);
  EXPECT_FLOAT_EQ(box.getMinY(), TestMenuLayer::kStartBottom);
  EXPECT_TRUE(hasText(button()->getButton(), "调试"));
  // Below the alert stack: open dialogs cover it.
  EXPECT_LT(layer->getLocalZOrder(), controller_->getAlertRootLayer()->getLocalZOrder());
}

struct TouchCase {
  const char* name;
  eng::Vec2 begin;               // from the button's centre
  std::vector<eng::Vec2> moves;  // from the button's centre
  bool cancel = false;
  bool opens = false;
  eng::Vec2 moved{};  // the block's movement
};

TEST_F(TestMenuTest, TouchesOpenTheMenuOrDragTheButton) {
  const std::vector<TouchCase> cases = {
      {"a short tap opens the root menu", {0, 0}, {}, false, true, {}},
      {"a small wobble within 44 points still opens it", {0, 0}, {{20, 20}, {-10, 30}}, false, true, {}},
      {"moving 50 points away drags by the whole movement", {0, 0}, {{50, 0}}, false, false, {50, 0}},
      {"the drag follows every further movement", {0, 0}, {{0, -60}, {0, -100}, {30, -100}}, false, false, {30, -100}},
      {"a touch near the edge drags with its first movement", {80, 0}, {{81, 0}}, false, false, {1, 0}},
      {"a cancelled touch that did not drag opens it", {0, 0}, {}, true, true, {}},
  };
  for (const TouchCase& c : cases) {
    SCOPED_TRACE(c.name);
    controller_ = enter("ProbeScene");  // every screen makes a new button at the start place
    const eng::Vec2 centre = buttonCentre();
    const eng::Vec2 start = button()->getButton()->getPosition();
    eng::Vec2 last{centre.x + c.begin.x, centre.y + c.begin.y};
    press(last);
    for (const eng::Vec2& m : c.moves) {
      last = {centre.x + m.x, centre.y + m.y};
      drag(last);
    }
    if (c.cancel) {
      headless().touchCancelled();
    } else {
      release(last);
    }
    frames(2);
    EXPECT_EQ(openPanels(), c.opens ? 1u : 0u);
    if (c.opens) {
      ASSERT_NE(topMenu(), nullptr);
      EXPECT_EQ(topMenu()->getTitle(), "") << "the root menu has no title";
      EXPECT_EQ(topMenu()->getEntries(), testConfig());
    }
    const eng::Vec2 at = button()->getButton()->getPosition();
    EXPECT_FLOAT_EQ(at.x - start.x, c.moved.x);
    EXPECT_FLOAT_EQ(at.y - start.y, c.moved.y);
  }
}

TEST_F(TestMenuTest, ATouchElsewhereDimsTheButtonAndTheNextTouchOnItRestoresIt) {
  // A node below the debug layer that claims touches: it hears the touches beside the button,
  // not those on it.
  uitest::TouchCatcher below(*controller_->getSceneRootLayer());
  tap({100, 100});
  frames(1);
  EXPECT_EQ(button()->getButton()->getOpacity(), TestMenuLayer::kDimmedOpacity);
  EXPECT_EQ(openPanels(), 0u);
  EXPECT_EQ(below.began, 1);
  tap(buttonCentre());
  frames(2);
  EXPECT_EQ(button()->getButton()->getOpacity(), 255);
  EXPECT_EQ(openPanels(), 1u);
  EXPECT_EQ(below.began, 1) << "a touch on the button is the button's alone";
}

TEST_F(TestMenuTest, AnOpenMenuTakesTheTouchesMeantForTheButtonBelowIt) {
  tap(buttonCentre());
  frames(2);
  ASSERT_EQ(openPanels(), 1u);
  // The button's place lies under the menu's title line: a tap there opens nothing more.
  tap(buttonCentre());
  frames(2);
  EXPECT_EQ(openPanels(), 1u);
}

TEST_F(TestMenuTest, TheGridShowsEveryEntryAndASubmenuOpensAsAFurtherMenuTitledWithItsRow) {
  TestMenuLayer::openRootMenu();
  frames(1);
  auto root = topMenu();
  ASSERT_NE(root, nullptr);
  const Value& rows = testConfig();
  frames(static_cast<int>(rows.size()) + 2);
  for (const Value& row : rows.items()) {
    const bool sub = TestHomeLayer::isSubmenu(row);
    const std::string caption = row["name"].str() + (sub ? " 》" : "");
    auto c = buttonTitled(root->getGrid(), caption);
    ASSERT_NE(c, nullptr) << caption;
    // A submenu on white, an entry on light grey.
    auto ground = std::dynamic_pointer_cast<eng::LayerColor>(c->getNormalBackground());
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->getColor().r, sub ? 255 : 200) << caption;
  }
  // Cells 300 wide, five to a column, the first under the title line at the left margin.
  const eng::Size cellSize = root->getCellSize();
  EXPECT_FLOAT_EQ(cellSize.width, 300.0f);
  EXPECT_FLOAT_EQ(cellSize.height, (screenSize().height - 80 - 10 - 40) / 5);
  const eng::Rect first = worldBox(*root->getGrid()->getCell(1));
  EXPECT_NEAR(first.getMinX(), 10.0f, 0.5f);
  EXPECT_NEAR(first.getMaxY(), screenSize().height - 80.0f, 0.5f);
  const eng::Rect second = worldBox(*root->getGrid()->getCell(2));
  EXPECT_NEAR(first.getMinY() - second.getMaxY(), 10.0f, 0.5f) << "entries fill a column top down";

  const Value& firstRow = rows[0];
  ASSERT_TRUE(TestHomeLayer::isSubmenu(firstRow));
  ASSERT_NE(cell(root, firstRow["name"].str() + " 》"), nullptr);
  tapNode(*cell(root, firstRow["name"].str() + " 》"));
  frames(2);
  auto sub = topMenu();
  ASSERT_NE(sub, nullptr);
  ASSERT_NE(sub, root);
  EXPECT_EQ(sub->getTitle(), firstRow["name"].str());
  EXPECT_EQ(sub->getEntries(), firstRow["params"]);
  // Closing it returns to the menu it was opened from.
  ASSERT_NE(sub->getCloseButton(), nullptr);
  tapNode(*sub->getCloseButton());
  frames(10);
  EXPECT_EQ(topMenu(), root);
}

// Menus stacked one over the other each show a "关闭" of the same name: a tester's probe finds a
// row once the grid has built it, and the top menu's own close by drawing order or by its panel.
TEST_F(TestMenuTest, AProbeTapsARowOnceBuiltAndTheTopMenusOwnCloseAmongStackedMenus) {
  TestMenuLayer::openRootMenu();
  frames(1);
  const auto root = topMenu();
  ASSERT_NE(root, nullptr);
  // The root's last submenu, whose cell the grid builds after the others, a cell a frame.
  std::string lastSubmenu;
  for (const Value& row : testConfig().items()) {
    if (TestHomeLayer::isSubmenu(row)) lastSubmenu = row["name"].str() + " 》";
  }
  ASSERT_FALSE(lastSubmenu.empty());
  EXPECT_FALSE(screenProbe().tapText(lastSubmenu)) << "not built yet";
  ASSERT_TRUE(screenProbe().tapTextOnceShown(lastSubmenu, 2));
  frames(2);
  ASSERT_EQ(openPanels(), 2u);
  ASSERT_NE(topMenu(), root);

  const DriveTree tree = screenProbe().tree();
  const auto lower = tree.byName("testClose");
  const auto upper = testing::newestNamed(tree, "testClose");
  ASSERT_TRUE(lower && upper);
  EXPECT_NE(lower->id, upper->id) << "each menu has its own";
  ASSERT_TRUE(screenProbe().tap(*upper));
  frames(10);
  EXPECT_EQ(openPanels(), 1u);
  EXPECT_EQ(topMenu(), root) << "the submenu closed, the root menu stays";

  ASSERT_TRUE(screenProbe().tapNamedInside("TestHomeLayer", "testClose"));
  frames(10);
  EXPECT_EQ(openPanels(), 0u);
  EXPECT_FALSE(screenProbe().tapNamedInside("TestHomeLayer", "testClose")) << "no menu is left to close";
}

TEST_F(TestMenuTest, ASelectionEntersAScenePushesAPanelOrDoesNothing) {
  auto probe = makeView<TestLayerBase>(Value::map());
  TestMenuLayer::homeDidSelected(
      *probe, Value::map({{"name", "场景"}, {"sceneName", "StoreScene"}, {"viewName", TestHomeLayer::kViewName}}));
  ASSERT_EQ(requests_.size(), 1u) << "a scene row wins over its view";
  EXPECT_EQ(requests_[0].name, "StoreScene");
  EXPECT_EQ(openPanels(), 0u);

  TestMenuLayer::homeDidSelected(*probe, Value::map({{"name", "无"}}));
  EXPECT_EQ(openPanels(), 0u);
  EXPECT_EQ(requests_.size(), 1u);

  // A panel gets the whole row and the selection handler, so it can open a further row.
  const Value row = Value::map({{"name", "未实现"}, {"viewName", "test.nowhere.TestMissingLayer"}, {"extra", 7}});
  TestMenuLayer::homeDidSelected(*probe, row);
  frames(1);
  ASSERT_EQ(openPanels(), 1u);
  auto panel = std::dynamic_pointer_cast<TestNotBuiltLayer>(controller_->getAlertRootLayer()->getAlertArr().back());
  ASSERT_NE(panel, nullptr) << "a panel not built yet says so";
  EXPECT_EQ(panel->getParams(), row);
  EXPECT_TRUE(hasText(panel, "此面板尚未实现"));
  EXPECT_TRUE(hasText(panel, "test.nowhere.TestMissingLayer"));
  ASSERT_TRUE(panel->getCallBack());
  panel->reportRow(Value::map({{"name", "商城"}, {"sceneName", "StoreScene"}}));
  EXPECT_EQ(requests_.size(), 2u);
}

TEST_F(TestMenuTest, TheBackKeyClosesTheTopPanelAndAWebViewRefusesEveryPanel) {
  TestMenuLayer::openRootMenu();
  frames(1);
  ASSERT_EQ(openPanels(), 1u);
  pressBack();
  frames(10);
  EXPECT_EQ(openPanels(), 0u);
  EXPECT_EQ(findAll<TestHomeLayer>(controller_->getAlertRootLayer()).size(), 0u) << "removed once hidden";

  controller_->setDidShowWebView(true);
  tap(buttonCentre());
  frames(2);
  EXPECT_EQ(openPanels(), 0u);
  EXPECT_EQ(findAll<TestHomeLayer>(controller_).size(), 0u);
}

TEST_F(TestMenuTest, AMenuScrollsSidewaysOnlyWhenItsColumnsDoNotFit) {
  for (int entries : {3, 15, 16, 40}) {
    SCOPED_TRACE(entries);
    Value rows = Value::list();
    for (int i = 0; i < entries; ++i) rows.push(Value::map({{"name", "条目" + std::to_string(i)}}));
    auto menu = TestHomeLayer::create(Value::map({{"name", "多"}, {"params", rows}}));
    controller_->getAlertRootLayer()->pushAlertLayer(menu);
    frames(entries + 2);
    const int columns = (entries + 4) / 5;
    const bool fits = columns * 310 + 10 <= static_cast<int>(screenSize().width);
    EXPECT_EQ(menu->getGrid()->getScrollView()->isTouchEnabled(), !fits);
    EXPECT_EQ(static_cast<int>(findAll<GridButtonCell>(menu->getGrid()).size()), entries);
    menu->hide(false);
    frames(2);
  }
}

TEST_F(TestMenuTest, TestSceneOpensTheRootMenuAtOnce) {
  auto c = enter("TestScene");
  ASSERT_NE(c, nullptr);
  const auto& alerts = c->getAlertRootLayer()->getAlertArr();
  ASSERT_EQ(alerts.size(), 1u);
  auto menu = std::dynamic_pointer_cast<TestHomeLayer>(alerts.back());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->getEntries(), testConfig());
}

TEST_F(TestMenuTest, AReleaseBuildHasNoButtonNoMenuAndTestSceneOpensNothing) {
  release_ = true;
  auto home = enter("ProbeScene");
  EXPECT_EQ(home->getTestRootLayer(), nullptr);
  EXPECT_TRUE(findAll<TestMenuLayer>(home).empty());
  auto scene = enter("TestScene");
  EXPECT_EQ(scene->getTestRootLayer(), nullptr);
  EXPECT_TRUE(scene->getAlertRootLayer()->getAlertArr().empty());
}

}  // namespace
}  // namespace mj::debugtest
