/*
 * Lays a list of rows out as a grid of tappable cells and passes the tapped row on. The
 * constructor reads the parameters and fixes the cell size; init then finds the preselected row
 * and sets up the grid, which takes its cells from gridCellAtIndex. A tap goes from the cell's
 * listener through cellOnClicked to reportRow. Row indexes shared with the grid count from 1,
 * while dataSource_ counts from 0.
 */
#include "app/views/test/TestPickerLayer.h"

#include <algorithm>
#include <string>

#include "app/uikit/UiKit.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"

namespace mj {

namespace {

// The order of the keys is their priority. The result is a reference into row, so row must outlive
// it.
const Value& firstOf(const Value& row, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    if (!row[key].isAbsent()) return row[key];
  }
  return Value::absent();
}

}  // namespace

TestPickerLayer::TestPickerLayer(Value params) : TestLayerBase(std::move(params)) {
  const Value& p = getParams();
  selectedId_ = p["selectedId"];
  dataSource_ = p["dataSource"].isList() ? p["dataSource"] : Value::list();
  // At least one column, since the cell width below is divided by this count: 0 or -3 gives 1, and
  // 2.7 is cut to 2.
  columns_ = std::max(1, p["column"].toNumber() ? static_cast<int>(*p["column"].toNumber()) : kDefaultColumns);
  const float height = p["height"].toNumber() ? static_cast<float>(*p["height"].toNumber()) : kDefaultHeight;
  const eng::Size screen = screenSize();
  // With 4 columns on a screen 1280 wide this gives 1242 / 4 - 10 = 300.5. The grid in initLayout
  // then comes to 40 + 4 * 310.5 = 1282 and starts at x = -1, one point past each edge.
  cellSize_ = {(screen.width - 40.0f + 2.0f) / static_cast<float>(columns_) - 10.0f, height};
}

void TestPickerLayer::init() {
  TestLayerBase::init();
  initLayout();
}

const Value& TestPickerLayer::getDataId(const Value& row) { return firstOf(row, {"id", "id_"}); }
const Value& TestPickerLayer::getDate(const Value& row) { return firstOf(row, {"date", "date_"}); }
const Value& TestPickerLayer::getDataName(const Value& row) {
  return firstOf(row, {"title", "title_", "name", "name_", "hallName", "hallName_", "id", "id_"});
}

void TestPickerLayer::initLayout() {
  const eng::Size screen = screenSize();
  for (std::size_t i = 0; i < dataSource_.size(); ++i) {
    if (!selectedId_.isAbsent() && getDataId(dataSource_[i]) == selectedId_) {
      selectedIndex_ = static_cast<int>(i) + 1;
      break;
    }
  }
  addSecondBackdrop();

  const float gap = 10.0f;
  const eng::Size gridSize{40.0f + static_cast<float>(columns_) * (cellSize_.width + gap), screen.height - kTitleBand};
  grid_ = GridViewLayer::create();
  grid_->setName("testPickerGrid");
  grid_->setTarget(selfAs<TestPickerLayer>());
  grid_->setColumn(columns_);
  grid_->setCellNumber(static_cast<int>(dataSource_.size()));
  grid_->setIsFillTopDown(true);
  grid_->setAutoEnableScroll(true);
  grid_->setOnceUpdateCellCount(-1);
  grid_->setCellSize(cellSize_);
  grid_->setCellPaddingSize({gap, gap});
  grid_->setViewPaddingRect({20.0f - gap / 2.0f, 0.0f, 20.0f - gap / 2.0f, 20.0f - gap / 2.0f});
  grid_->setSize(gridSize);
  grid_->setPosition((screen.width - gridSize.width) / 2.0f, 0.0f);
  if (selectedIndex_) grid_->setDefaultScrollIndex(selectedIndex_);
  addChild(grid_, 1);
  grid_->reloadView(selectedIndex_, false);
}

std::shared_ptr<eng::Node> TestPickerLayer::gridCellAtIndex(GridViewLayer&, int index) {
  // A named copy, because id below refers into it and the click listener needs a row of its own.
  const Value row = dataSource_[index - 1];
  const Value& id = getDataId(row);
  const bool selected = !selectedId_.isAbsent() && !id.isAbsent() && id.toString() == selectedId_.toString();
  std::string text = id.toString();
  if (!getDate(row).isAbsent()) text += "\n" + getDate(row).toString();
  // A row with nothing but the id 7 reads "7" on two lines, as getDataName falls back to the id.
  text += "\n" + getDataName(row).toString();
  auto ground = eng::LayerColor::create(selected ? eng::Color4B{40, 110, 220, 255} : eng::Color4B{200, 200, 200, 255},
                                        cellSize_.width, cellSize_.height);
  auto label = eng::Label::createWithSystemFont(text, "Arial", 26.0f, {cellSize_.width, 0.0f},
                                                eng::TextHAlignment::Center, eng::TextVAlignment::Center);
  label->setTextColor(selected ? eng::Color4B{255, 255, 255, 255} : eng::Color4B{0, 0, 0, 255});
  auto cell = RZButton::createWithNode<GridButtonCell>(cellSize_, ground, nullptr, nullptr, nullptr, label, false);
  cell->setOnScale(1.06f);
  cell->setName(selected ? "testPickerSelected" : "testPickerCell");
  // Weak, so that a cell's listener does not keep alive the layer that holds the grid.
  std::weak_ptr<TestPickerLayer> weak = weakSelfAs<TestPickerLayer>();
  cell->setClickedListener([weak, row](RZButton&) {
    if (auto self = weak.lock()) self->cellOnClicked(row);
  });
  return cell;
}

void TestPickerLayer::cellOnClicked(const Value& row) { reportRow(row); }

}  // namespace mj
