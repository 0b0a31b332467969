/*
 * Builds a menu as one grid of buttons. The constructor takes the entry list from the panel's
 * parameters, init runs the base panel's set-up and then lays out the grid, and the grid asks this
 * panel, its target, for the cells through gridCellAtIndex. A clicked cell passes its row to
 * reportRow, so what opens next is decided by the owner of the callback.
 */
#include "app/views/test/TestHomeLayer.h"

#include "app/uikit/UiKit.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"

namespace mj {

TestHomeLayer::TestHomeLayer(Value params) : TestLayerBase(std::move(params)) {
  const Value& rows = getParams()["params"];
  // Anything but a list, an absent `params` included, gives a menu with no cells.
  entries_ = rows.isList() ? rows : Value::list();
}

void TestHomeLayer::init() {
  TestLayerBase::init();
  initLayout();
}

bool TestHomeLayer::isSubmenu(const Value& row) { return row["viewName"].str() == kViewName; }

void TestHomeLayer::initLayout() {
  const eng::Size screen = screenSize();
  const float rows = static_cast<float>(kRows);
  // Four gaps lie between the five rows and one below them: a screen 640 high gives (640 - 80 - 10
  // - 40) / 5 = 102 per cell.
  cellSize_ = {kCellWidth, (screen.height - kTitleBand - kGap - (rows - 1.0f) * kGap) / rows};
  grid_ = GridViewLayer::create();
  grid_->setName("testMenuGrid");
  grid_->setTarget(selfAs<TestHomeLayer>());
  grid_->setRow(kRows);
  grid_->setCellNumber(static_cast<int>(entries_.size()));
  grid_->setIsFillTopDown(true);
  // Columns start at the left edge, however few there are.
  grid_->setIsFillLeftRight(true);
  grid_->setAutoEnableScroll(true);
  grid_->setOnceUpdateCellCount(1);
  grid_->setCellSize(cellSize_);
  grid_->setCellPaddingSize({kGap, kGap});
  // Each cell stands in the middle of a slot one gap larger: the margins are 10 points at the
  // sides and the bottom, and 80 at the top, measured to the cells.
  const float half = kGap / 2.0f;
  grid_->setViewPaddingRect({kGap - half, kTitleBand - half, kGap - half, kGap - half});
  grid_->setSize(screen);
  grid_->setPosition(0.0f, 0.0f);
  addChild(grid_, 1);
  grid_->reloadView();
}

std::shared_ptr<eng::Node> TestHomeLayer::gridCellAtIndex(GridViewLayer&, int index) {
  // The grid counts cells from 1, the list from 0.
  const Value row = entries_[index - 1];
  const bool submenu = isSubmenu(row);
  const eng::Color4B ground = submenu ? eng::Color4B{255, 255, 255, 255} : eng::Color4B{200, 200, 200, 255};
  auto background = eng::LayerColor::create(ground, cellSize_.width, cellSize_.height);
  const std::string caption = row["name"].toString() + (submenu ? kSubmenuMark : "");
  auto label = newLabel(caption, 34.0f, kTestBlack);
  auto cell = RZButton::createWithNode<GridButtonCell>(cellSize_, background, nullptr, nullptr, nullptr, label, false);
  cell->setOnScale(1.06f);
  cell->setName("testMenuCell");
  // A strong pointer here would make a cycle, as the panel holds the grid and so its cells.
  std::weak_ptr<TestHomeLayer> weak = weakSelfAs<TestHomeLayer>();
  cell->setClickedListener([weak, row](RZButton&) {
    if (auto self = weak.lock()) self->reportRow(row);
  });
  return cell;
}

}  // namespace mj
