#include <gtest/gtest.h>

#include <set>

#include "EngineFixture.h"
#include "WidgetTestSupport.h"
#include "engine/files/FileUtils.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TableView.h"

namespace engtest {
namespace {

using namespace eng;

// A data source that counts what it is asked and what it makes.
struct Rows {
  std::size_t count = 1000;
  float height = 40.0f;
  std::size_t zeroHighLast = 0;  // 1: one more row of height 0 at the end
  int made = 0;
  int reused = 0;
  std::vector<std::size_t> asked;
  std::function<void(TableViewCell&)> onMake;

  TableViewDataSource source() {
    TableViewDataSource s;
    s.numberOfCells = [this](TableView&) { return count + zeroHighLast; };
    s.cellSizeForIndex = [this](TableView&, std::size_t i) { return Size{200, i >= count ? 0.0f : height}; };
    s.cellAtIndex = [this](TableView& t, std::size_t i) {
      asked.push_back(i);
      auto cell = t.dequeueCell();
      if (cell) {
        ++reused;
      } else {
        cell = TableViewCell::create();
        ++made;
        if (onMake) onMake(*cell);
      }
      return cell;
    };
    return s;
  }
};

class TableViewTest : public EngineTest {
 protected:
  std::shared_ptr<TableView> makeTable(Rows& rows, Size view = {200, 240}) {
    auto table = TableView::create(rows.source(), view);
    table->setPosition(100, 100);
    scene().addChild(table);
    return table;
  }
  static std::set<std::size_t> shown(const TableView& t) {
    std::set<std::size_t> out;
    for (const auto& c : t.getVisibleCells()) out.insert(c->getIdx());
    return out;
  }
};

TEST_F(TableViewTest, ThousandRowsMakeOnlyTheVisibleCellsAndReuseThem) {
  Rows rows;
  auto table = makeTable(rows);
  // The top of the table shows rows 0 to 5 (6 x 40 = 240).
  EXPECT_EQ(shown(*table), (std::set<std::size_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(rows.made, 6);
  EXPECT_EQ(table->getContainerSize(), (Size{200, 40000}));
  EXPECT_EQ(table->getContentOffset(), (Vec2{0, 240 - 40000}));
  // Row 0 at the top of the container, row 999 at the bottom.
  EXPECT_EQ(table->cellAtIndex(0)->getPosition(), (Vec2{0, 40000 - 40}));
  EXPECT_EQ(table->rectForIndex(999).origin, (Vec2{0, 0}));
  // Scroll through all of it in steps of 15 points.
  for (float y = 240 - 40000; y <= 0.0f; y += 15.0f) {
    table->setContentOffset({0, y});
    ASSERT_LE(table->getVisibleCells().size(), 7u);
  }
  table->setContentOffset({0, 0});
  EXPECT_EQ(shown(*table), (std::set<std::size_t>{994, 995, 996, 997, 998, 999}));
  EXPECT_LE(rows.made, 7);
  EXPECT_GT(rows.reused, 990);
  // Every row was asked for, in order, when it came into view.
  std::set<std::size_t> all(rows.asked.begin(), rows.asked.end());
  EXPECT_EQ(all.size(), 1000u);
  // Reused cells carry their new index and stand in their new slot.
  auto last = table->cellAtIndex(999);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->getPosition(), (Vec2{0, 0}));
}

TEST_F(TableViewTest, ReloadKeepsTheOffsetAndTakesEveryCellBack) {
  Rows rows;
  rows.count = 30;
  auto table = makeTable(rows);
  table->setContentOffset({0, -700});
  const auto before = shown(*table);
  rows.count = 40;  // ten rows appended below
  rows.asked.clear();
  table->reloadData();
  EXPECT_EQ(table->getContentOffset(), (Vec2{0, -700}));
  EXPECT_EQ(table->getContainerSize().height, 1600);
  // Every cell was taken back and the visible ones asked for again.
  EXPECT_EQ(rows.asked.size(), table->getVisibleCells().size());
  // The same offset now shows rows ten further down (the table grew at its bottom)...
  EXPECT_EQ(*shown(*table).begin(), *before.begin() + 10);
  // ...so a caller keeping the rows in view moves the offset down by the growth.
  table->setContentOffset({0, -700 - 400});
  EXPECT_EQ(shown(*table), before);
  // A shrunken table brings the offset back into range.
  rows.count = 5;
  table->reloadData();
  EXPECT_EQ(table->getContentOffset(), (Vec2{0, 240 - 200}));
  EXPECT_EQ(shown(*table), (std::set<std::size_t>{0, 1, 2, 3, 4}));
}

TEST_F(TableViewTest, ZeroHighRowAtTheEnd) {
  Rows rows;
  rows.count = 10;
  rows.zeroHighLast = 1;
  auto table = makeTable(rows, {200, 100});
  EXPECT_EQ(table->getNumberOfCells(), 11u);
  EXPECT_EQ(table->getContainerSize().height, 400);
  EXPECT_EQ(shown(*table), (std::set<std::size_t>{0, 1, 2}));
  table->setContentOffset({0, 0});  // the bottom end
  EXPECT_EQ(shown(*table), (std::set<std::size_t>{7, 8, 9, 10}));
  EXPECT_EQ(table->cellAtIndex(10)->getPosition(), (Vec2{0, 0}));
  table->setContentOffset({0, -10});
  EXPECT_EQ(shown(*table).count(10), 0u);
}

TEST_F(TableViewTest, TakenBackCellsStopTheirTimersButKeepTheirButtons) {
  FileUtils::instance().addSearchPath(tempDir_.string(), true);
  writePicture(tempDir_, "row.png", 200, 40, [](int, int) { return Color4B{200, 200, 200, 255}; });
  Rows rows;
  rows.count = 20;
  int ticks = 0;
  int clicks = 0;
  rows.onMake = [&](TableViewCell& cell) {
    auto button = Button::create("row.png");
    button->setAnchorPoint({0, 0});
    button->setClickCallback([&clicks](Button&) { ++clicks; });
    cell.addChild(button);
  };
  auto table = makeTable(rows);
  auto first = table->cellAtIndex(0);
  first->scheduleTimer([&ticks](float) { ++ticks; }, 0.0);
  frames(3);
  EXPECT_EQ(ticks, 3);
  table->setContentOffset({0, -300});  // row 0 leaves the window
  EXPECT_EQ(table->cellAtIndex(0), nullptr);
  frames(3);
  EXPECT_EQ(ticks, 3);
  // The same cell object comes back for another row and its button still clicks.
  bool sameCell = false;
  for (const auto& c : table->getVisibleCells()) sameCell = sameCell || c == first;
  EXPECT_TRUE(sameCell);
  const Rect slot = table->rectForIndex(first->getIdx());
  const Vec2 onScreen = table->getContainer()->convertToWorldSpace({slot.getMidX(), slot.getMidY()});
  headless().tap(onScreen);
  EXPECT_EQ(clicks, 1);
}

TEST_F(TableViewTest, TapsOnCellsAndFillOrders) {
  Rows rows;
  rows.count = 50;
  auto table = makeTable(rows);
  std::vector<std::size_t> touched;
  table->setCellTouchedCallback([&touched](TableView&, TableViewCell& c) { touched.push_back(c.getIdx()); });
  headless().tap({150, 100 + 240 - 100});  // 100 below the top: row 2
  EXPECT_EQ(touched, (std::vector<std::size_t>{2}));
  headless().touchBegan({150, 200});
  headless().touchMoved({150, 260});
  headless().touchEnded({150, 260});  // a drag is no tap
  EXPECT_EQ(touched.size(), 1u);

  Rows bottomUp;
  bottomUp.count = 50;
  auto up = TableView::create(bottomUp.source(), {200, 240});
  up->setVerticalFillOrder(VerticalFillOrder::BottomUp);
  up->reloadData();
  EXPECT_EQ(up->getContentOffset(), (Vec2{0, 0}));
  EXPECT_EQ(up->rectForIndex(0).origin, (Vec2{0, 0}));
  EXPECT_EQ(shown(*up), (std::set<std::size_t>{0, 1, 2, 3, 4, 5}));

  Rows across;
  across.count = 50;
  auto side = TableView::create(across.source(), {240, 60});
  side->setDirection(ScrollDirection::Horizontal);
  side->reloadData();
  EXPECT_EQ(side->getContainerSize(), (Size{10000, 60}));
  EXPECT_EQ(side->rectForIndex(3).origin, (Vec2{600, 0}));
  EXPECT_EQ(shown(*side), (std::set<std::size_t>{0, 1}));
}

}  // namespace
}  // namespace engtest
