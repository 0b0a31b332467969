/*
 * Checks how a grid view computes its layout, builds its cells over several frames, decides
 * whether to scroll and centres on a cell. Source supplies the cells and logs the indexes asked
 * for and clicked, so the log order is the build order. The make function prepares a grid in the
 * scene, but rows, columns, batch size and the reload are left to the test. Indexes, rows and
 * columns count from 1, while y grows upwards from the bottom.
 */
#include <gtest/gtest.h>

#include "UiKitTestSupport.h"
#include "app/uikit/GridViewLayer.h"
#include "engine/widgets/ScrollView.h"

namespace mj {
namespace {

// A data source of 100 x 50 cells that records the indexes asked and can hand out button cells.
struct Source : ViewTarget, GridCellAtIndex {
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override {
    asked.push_back(index);
    // Lets a test pick the default cell from inside the build. The initial 0 switches this off,
    // because indexes start at 1.
    if (index == selectOnBuild) grid.setDefaultScrollIndex(index);
    if (buttons) {
      auto cell = RZButton::createWithNode<GridButtonCell>({100, 50}, newColorLayer({0, 0, 0, 255}));
      cell->setClickedListener([this, index](RZButton&) { clicked.push_back(index); });
      return cell;
    }
    auto cell = eng::Node::create();
    cell->setContentSize({100, 50});
    return cell;
  }
  std::vector<int> asked;
  std::vector<int> clicked;
  bool buttons = false;
  int selectOnBuild = 0;
};

class GridViewLayerTest : public uitest::UiKitTest {
 protected:
  std::shared_ptr<GridViewLayer> make(eng::Size window, int cells) {
    auto grid = GridViewLayer::create();
    grid->setTarget(source);
    grid->setSize(window);
    grid->setCellNumber(cells);
    grid->setCellSize({100, 50});
    grid->setPosition(100, 100);
    scene().addChild(grid);
    return grid;
  }
  std::shared_ptr<Source> source = std::make_shared<Source>();
};

TEST(GridArithmetic, ShapesSlotsSizesAndCentres) {
  auto grid = std::make_shared<GridViewLayer>();
  struct ShapeCase {
    int n, rows, columns;
    GridShape expected;
  };
  // The given dimension is kept and the other rounded up: 5 cells in 2 columns need 3 rows.
  // Neither given means one row. A kept dimension need not be filled, so 1 cell with 4 rows stays
  // 4 by 1. The case with both given fits either choice; the row mode test below shows that rows
  // win.
  for (const ShapeCase& c :
       {ShapeCase{5, 0, 2, {3, 2}}, ShapeCase{5, 2, 0, {2, 3}}, ShapeCase{5, 0, 0, {1, 5}}, ShapeCase{5, 2, 3, {2, 3}},
        ShapeCase{0, 2, 0, {0, 0}}, ShapeCase{6, 0, 3, {2, 3}}, ShapeCase{1, 4, 0, {4, 1}}}) {
    EXPECT_EQ(grid->calculateRowAndColumn(c.n, c.rows, c.columns), c.expected)
        << c.n << " " << c.rows << " " << c.columns;
  }
  struct SlotCase {
    int index, rows, columns;
    GridSlot expected;
  };
  // Fixed columns fill row by row, so index 5 of 2 columns is row 3, column 1. Fixed rows fill
  // column by column, so index 5 of 2 rows opens column 3. Indexes below 1 get slot 0, 0.
  for (const SlotCase& c :
       {SlotCase{5, 0, 2, {3, 1}}, SlotCase{5, 2, 0, {1, 3}}, SlotCase{4, 2, 0, {2, 2}}, SlotCase{2, 0, 2, {1, 2}},
        SlotCase{0, 2, 0, {0, 0}}, SlotCase{-3, 0, 2, {0, 0}}, SlotCase{3, 0, 0, {1, 3}}}) {
    EXPECT_EQ(grid->calculateCurrentRowAndCurrentColumn(c.index, c.rows, c.columns), c.expected) << c.index;
  }
  const eng::Rect margins{10, 20, 30, 40};  // left, top, right, bottom
  // Each cell carries a whole gap, half on either side, even at the edges: 2 * 104 + 40 = 248 wide
  // and 3 * 56 + 60 = 228 high.
  EXPECT_EQ(grid->calculateContainerSize(3, 2, eng::Size{100, 50}, eng::Size{4, 6}, margins),
            (eng::Size{2 * 104 + 40, 3 * 56 + 60}));
  const eng::Size container{248, 228};
  // Rows count down from the top, hence the subtraction from the container height. The first
  // centre is (62, 180); row 3, column 2 below comes to (166, 68).
  EXPECT_EQ(grid->getCellCenter(1, 1, container, eng::Size{100, 50}, eng::Size{4, 6}, margins),
            (eng::Vec2{10 + 52, 228 - 20 - 28}));
  EXPECT_EQ(grid->getCellCenter(3, 2, container, eng::Size{100, 50}, eng::Size{4, 6}, margins),
            (eng::Vec2{10 + 104 * 1.5f, 228 - 20 - 56 * 2.5f}));
}

TEST_F(GridViewLayerTest, CellsAreBuiltOnePerFrameInIndexOrderAndPlacedInTheirSlots) {
  auto grid = make({300, 120}, 5);
  grid->setColumn(2);
  grid->reloadView();
  EXPECT_TRUE(source->asked.empty()) << "the build starts with the next frame";
  EXPECT_EQ(grid->getCell(1), nullptr);
  frames(2);
  EXPECT_EQ(source->asked, (std::vector<int>{1, 2}));
  EXPECT_EQ(grid->getCell(3), nullptr);
  EXPECT_FALSE(grid->getScrollView()->isTouchEnabled()) << "no scrolling while building";
  frames(5);
  EXPECT_EQ(source->asked, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_FALSE(grid->isBuilding());
  EXPECT_TRUE(grid->getScrollView()->isTouchEnabled());
  EXPECT_EQ(grid->getScrollView()->getDirection(), eng::ScrollDirection::Vertical);
  EXPECT_EQ(grid->getContainerSize(), (eng::Size{200, 150}));
  EXPECT_EQ(grid->getCell(5)->getPosition(), (eng::Vec2{50, 25})) << "row 3, column 1";
  EXPECT_EQ(grid->getCell(2)->getPosition(), (eng::Vec2{150, 125}));
  EXPECT_EQ(grid->getCell(1)->getAnchorPoint(), (eng::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(grid->getCell(1)->getLocalZOrder(), 1);
  // Narrower than the window and not filled from the left: against the right edge; the top
  // meets the window's top.
  EXPECT_EQ(grid->getContainer()->getPosition(), (eng::Vec2{100, 120 - 150}));
}

TEST_F(GridViewLayerTest, AllAtOnceInRowModeScrollingSideways) {
  auto grid = make({250, 100}, 5);
  grid->setRow(2);
  grid->setColumn(4);  // the rows win
  // With -1 the whole build happens inside reloadView, so the checks need no frames.
  grid->setOnceUpdateCellCount(-1);
  grid->setIsFillLeftRight(true);
  grid->reloadView();
  EXPECT_EQ(source->asked.size(), 5u);
  // Two rows for 5 cells make 3 columns. Had the 4 columns won, the size would be 400 by 100.
  EXPECT_EQ(grid->getContainerSize(), (eng::Size{300, 100}));
  EXPECT_EQ(grid->getCell(5)->getPosition(), (eng::Vec2{250, 75})) << "row 1, column 3";
  EXPECT_EQ(grid->getScrollView()->getDirection(), eng::ScrollDirection::Horizontal);
  EXPECT_TRUE(grid->getScrollView()->isTouchEnabled());
  EXPECT_FLOAT_EQ(grid->getContainer()->getPositionX(), 0);

  // With neither rows nor columns: one row, no scrolling.
  auto flat = make({250, 100}, 3);
  flat->setOnceUpdateCellCount(-1);
  flat->reloadView();
  EXPECT_EQ(flat->getContainerSize(), (eng::Size{300, 50}));
  EXPECT_FALSE(flat->getScrollView()->isTouchEnabled());
}

TEST_F(GridViewLayerTest, AGridThatFitsDoesNotScrollWithAutoEnableAndZeroCellsChangeNothing) {
  auto grid = make({400, 200}, 4);
  grid->setColumn(2);
  grid->setAutoEnableScroll(true);
  grid->setOnceUpdateCellCount(-1);
  grid->reloadView();
  EXPECT_FALSE(grid->getScrollView()->isTouchEnabled());

  auto scrolling = make({200, 100}, 6);
  scrolling->setColumn(2);
  scrolling->setOnceUpdateCellCount(-1);
  scrolling->reloadView();
  ASSERT_TRUE(scrolling->getScrollView()->isTouchEnabled());
  // An empty reload removes the old cells but leaves the touch state and direction of the previous
  // build standing.
  scrolling->setCellNumber(0);
  scrolling->reloadView();
  EXPECT_EQ(scrolling->getContainer()->getChildrenCount(), 0u);
  EXPECT_TRUE(scrolling->getScrollView()->isTouchEnabled());
  EXPECT_EQ(scrolling->getScrollView()->getDirection(), eng::ScrollDirection::Vertical);
}

TEST_F(GridViewLayerTest, TheDefaultIndexCentresTheGridWhenTheBuildEnds) {
  auto grid = make({100, 100}, 10);
  grid->setColumn(1);
  // Ten cells at 3 a frame take four frames. After the first, only cells 1 to 3 exist, so index 9
  // is stored and replaces the 8 passed to reloadView.
  grid->setOnceUpdateCellCount(3);
  grid->reloadView(8, false);
  frames(1);
  grid->setDefaultScrollIndex(9);  // not built yet: waits
  EXPECT_EQ(grid->getDefaultScrollIndex(), std::optional<int>(9));
  frames(4);
  EXPECT_EQ(grid->getDefaultScrollIndex(), std::nullopt);
  // Cell 9 is centred: its centre (50, 500 - 425) at the window's middle.
  EXPECT_FLOAT_EQ(grid->getScrollView()->getContentOffset().y, 50 - 75);

  // A target may choose the cell while it is built.
  source->selectOnBuild = 3;
  grid->setCellNumber(10);
  grid->setOnceUpdateCellCount(-1);
  // A reload without an index clears any stored one, so 3 counts only because the source sets it
  // during the build. The centre of cell 3 is 500 - 125 = 375, giving an offset of -325.
  grid->reloadView();
  EXPECT_TRUE(grid->getScrollView()->isScrolling()) << "animated by default";
  frames(15);
  EXPECT_FLOAT_EQ(grid->getScrollView()->getContentOffset().y, 50 - 375);
}

TEST_F(GridViewLayerTest, CentringClampsAndASmallGridDoesNotMove) {
  auto grid = make({300, 300}, 2);
  grid->setColumn(1);
  grid->setOnceUpdateCellCount(-1);
  grid->reloadView();
  const eng::Vec2 before = grid->getScrollView()->getContentOffset();
  grid->scrollToCellWithIndex(2);
  EXPECT_EQ(grid->getScrollView()->getContentOffset(), before);

  auto tall = make({100, 100}, 10);
  tall->setColumn(1);
  tall->setOnceUpdateCellCount(-1);
  tall->reloadView();
  // Centring cell 10 asks for 50 - 25 = 25, above the limit 0. Cell 1 asks for 50 - 475 = -425,
  // below the limit 100 - 500 = -400. Without animation requested, the move is immediate.
  tall->scrollToCellWithIndex(10);
  EXPECT_FLOAT_EQ(tall->getScrollView()->getContentOffset().y, 0) << "clamped at the end";
  tall->scrollToCellWithIndex(1);
  EXPECT_FLOAT_EQ(tall->getScrollView()->getContentOffset().y, -400);
  tall->scrollToCellWithIndex(42);  // no such cell: nothing
  EXPECT_FLOAT_EQ(tall->getScrollView()->getContentOffset().y, -400);
}

TEST_F(GridViewLayerTest, AReloadWithoutAnIndexClearsTheStoredOneAndANewReloadStartsOver) {
  auto grid = make({100, 100}, 6);
  grid->setColumn(1);
  // An index stored before a plain reloadView is lost. To keep one, pass it to reloadView or set
  // it while the build runs.
  grid->setDefaultScrollIndex(4);
  grid->reloadView();
  EXPECT_EQ(grid->getDefaultScrollIndex(), std::nullopt);
  frames(2);
  // This interrupts a build that has made cells 1 and 2. The log starts at 1 again, and 6 children
  // instead of 8 show that the old cells were removed.
  grid->reloadView();
  frames(10);
  EXPECT_EQ(source->asked, (std::vector<int>{1, 2, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(grid->getContainer()->getChildrenCount(), 6u);
}

TEST_F(GridViewLayerTest, LeavingTheScreenStopsTheBuild) {
  auto grid = make({100, 100}, 6);
  grid->setColumn(1);
  grid->reloadView();
  frames(2);
  grid->onExitTransitionStart();
  frames(10);
  EXPECT_EQ(source->asked.size(), 2u);
}

TEST_F(GridViewLayerTest, ATargetWithoutTheSourceGetsEmptyNodesAndCellsLearnTheirGrid) {
  auto grid = make({100, 100}, 2);
  // A bare ViewTarget does not implement GridCellAtIndex. The grid then fills its slots with empty
  // nodes, so getCell still returns a node for a valid index.
  grid->setTarget(std::make_shared<ViewTarget>());
  grid->setOnceUpdateCellCount(-1);
  grid->reloadView();
  ASSERT_NE(grid->getCell(2), nullptr);
  EXPECT_EQ(grid->getCell(2)->getChildrenCount(), 0u);

  source->buttons = true;
  grid->setTarget(source);
  grid->reloadView();
  auto cell = std::dynamic_pointer_cast<GridButtonCell>(grid->getCell(1));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->getGridView(), grid);
}

TEST_F(GridViewLayerTest, AHalfClippedButtonCellClicksOnlyOnItsVisibleHalf) {
  source->buttons = true;
  // A window 75 high over cells 50 high: cell 2 is half inside (its lower half clipped).
  auto grid = make({100, 75}, 3);
  grid->setColumn(1);
  grid->setOnceUpdateCellCount(-1);
  grid->setBounceable(false);
  grid->reloadView();
  // The grid stands at (100, 100); cell 2 spans 100 + 75 - 100 = 75 to 125 in the scene.
  tap({150, 115});
  EXPECT_EQ(source->clicked, (std::vector<int>{2}));
  // The point lies within the cell's own bounds, 75 to 125, but below the window's lower edge at
  // 100. A touch therefore has to pass the window's bounds as well as the cell's.
  tap({150, 85});
  EXPECT_EQ(source->clicked, (std::vector<int>{2})) << "the clipped half neither highlights nor clicks";
}

}  // namespace
}  // namespace mj
