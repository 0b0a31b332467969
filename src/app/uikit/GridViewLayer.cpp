/*
 * Turns a cell count and a row or column setting into slots and fills them with nodes from the
 * target. reloadView drives the work: it empties, sizes and places the container, decides whether
 * scrolling is needed, then builds the cells in one loop or from a timer, and finishBuild applies
 * the stored scroll index and unlocks touch. getCell finds a cell by its place among the
 * container's children, so cells must be added in index order and nothing else may be added there.
 */
#include "app/uikit/GridViewLayer.h"

#include <algorithm>

#include "app/engineExt/NodeExtensions.h"
#include "engine/widgets/ScrollView.h"

namespace mj {

GridViewLayer::GridViewLayer() {
  scrollView_ = eng::ScrollView::create({0.0f, 0.0f});
  scrollView_->setBounceable(true);
  container_ = eng::Node::create();
  container_->setAnchorPoint({0.0f, 0.0f});
  scrollView_->setContainer(container_);
  addChild(scrollView_);
}

void GridViewLayer::init() {}

void GridViewLayer::setSize(eng::Size size) {
  setContentSize(size);
  scrollView_->setViewSize(size);
  container_->setPositionY(size.height - container_->getContentSize().height);
}

eng::Size GridViewLayer::getContainerSize() const { return container_ ? container_->getContentSize() : eng::Size{}; }

void GridViewLayer::setBounceable(bool on) { scrollView_->setBounceable(on); }

GridShape GridViewLayer::calculateRowAndColumn(std::optional<int> cellCount, std::optional<int> rows,
                                               std::optional<int> columns) const {
  const int n = cellCount.value_or(cellNumber_);
  int r = rows.value_or(row_);
  const int c = columns.value_or(column_);
  // After this line r <= 0 implies c > 0, so neither division below can be by zero.
  if (r <= 0 && c <= 0) r = 1;
  if (n <= 0) return {0, 0};
  // The division rounds up: 7 cells in 3 rows give 3 columns. The row count is returned as set, so
  // 2 cells in 3 rows still give {3, 1}.
  if (r > 0) return {r, (n - 1) / r + 1};
  return {(n - 1) / c + 1, c};
}

eng::Size GridViewLayer::calculateContainerSize(std::optional<int> rows, std::optional<int> columns,
                                                std::optional<eng::Size> cellSize, std::optional<eng::Size> padding,
                                                std::optional<eng::Rect> margins) const {
  const GridShape shape = calculateRowAndColumn();
  const int r = rows.value_or(shape.rows);
  const int c = columns.value_or(shape.columns);
  const eng::Size cell = cellSize.value_or(cellSize_);
  const eng::Size pad = padding.value_or(cellPadding_);
  const eng::Rect m = margins.value_or(viewPadding_);
  // Padding belongs to each slot, so half of it also lies outside the outer cells: 3 columns of
  // 100 + 10 with side margins 5 and 15 give 350.
  return {static_cast<float>(c) * (cell.width + pad.width) + m.origin.x + m.size.width,
          static_cast<float>(r) * (cell.height + pad.height) + m.origin.y + m.size.height};
}

GridSlot GridViewLayer::calculateCurrentRowAndCurrentColumn(int index, std::optional<int> rows,
                                                            std::optional<int> columns) const {
  // Slots count from 1, so {0, 0} marks an index that has none.
  if (index <= 0) return {0, 0};
  int r = rows.value_or(row_);
  const int c = columns.value_or(column_);
  if (r <= 0 && c <= 0) r = 1;
  // Index 5 with 2 rows lands in row 1, column 3; with 2 columns it lands in row 3, column 1.
  if (r > 0) return {(index - 1) % r + 1, (index - 1) / r + 1};
  return {(index - 1) / c + 1, (index - 1) % c + 1};
}

eng::Vec2 GridViewLayer::getCellCenter(int row, int column, eng::Size containerSize, std::optional<eng::Size> cellSize,
                                       std::optional<eng::Size> padding, std::optional<eng::Rect> margins) const {
  const eng::Size cell = cellSize.value_or(cellSize_);
  const eng::Size pad = padding.value_or(cellPadding_);
  const eng::Rect m = margins.value_or(viewPadding_);
  // Subtracting half a slot gives the centre: column 2 of 110-point slots after a margin of 5 is
  // at 170. Rows are measured down from the container's top because y grows upwards.
  return {m.origin.x + (cell.width + pad.width) * (static_cast<float>(column) - 0.5f),
          containerSize.height - m.origin.y - (cell.height + pad.height) * (static_cast<float>(row) - 0.5f)};
}

std::shared_ptr<eng::Node> GridViewLayer::newCell(int index) {
  auto target = getTarget();
  auto* source = dynamic_cast<GridCellAtIndex*>(target.get());
  // An empty node stands in for a missing cell; leaving the cell out would shift the later
  // children and break getCell's indexes.
  if (!source) return eng::Node::create();
  std::shared_ptr<eng::Node> cell = source->gridCellAtIndex(*this, index);
  if (!cell) return eng::Node::create();
  if (auto* aware = dynamic_cast<GridViewAware*>(cell.get())) aware->setGridView(selfAs<GridViewLayer>());
  return cell;
}

void GridViewLayer::buildCell(int index, eng::Size containerSize) {
  const GridSlot slot = calculateCurrentRowAndCurrentColumn(index);
  auto cell = newCell(index);
  cell->setAnchorPoint({0.5f, 0.5f});
  cell->setPosition(getCellCenter(slot.row, slot.column, containerSize));
  container_->addChild(cell, 1);
}

void GridViewLayer::stopBuild() {
  if (buildTimer_ != eng::kInvalidTimer && container_) container_->unscheduleTimer(buildTimer_);
  buildTimer_ = eng::kInvalidTimer;
}

void GridViewLayer::finishBuild(bool animated) {
  if (defaultScrollIndex_) scrollToCellWithIndex(*defaultScrollIndex_, animated);
  if (scrollOn_) scrollView_->setTouchEnabled(true);
}

void GridViewLayer::reloadView(std::optional<int> defaultScrollIndex, bool animated) {
  if (!container_) return;
  // A timer left from an earlier reload would go on adding cells to the container emptied below.
  stopBuild();
  container_->removeAllChildren();
  if (cellNumber_ <= 0) return;

  const GridShape shape = calculateRowAndColumn();
  const eng::Size containerSize = calculateContainerSize(shape.rows, shape.columns);
  scrollView_->setContainerSize(containerSize);
  const eng::Size view = getViewSize();
  // Without isFillLeftRight_ a container narrower than the window goes to its right edge: 300 in
  // 400 gives x 100. A wider one starts at 0. Without isFillTopDown_ the bottoms coincide instead
  // of the tops.
  container_->setPosition(isFillLeftRight_ ? 0.0f : std::max(view.width - containerSize.width, 0.0f),
                          isFillTopDown_ ? view.height - containerSize.height : 0.0f);

  scrollOn_ = false;
  if (row_ > 0) {
    if (!(autoEnableScroll_ && view.width >= containerSize.width)) {
      scrollView_->setDirection(eng::ScrollDirection::Horizontal);
      scrollOn_ = true;
    }
  } else if (column_ > 0) {
    if (!(autoEnableScroll_ && view.height >= containerSize.height)) {
      scrollView_->setDirection(eng::ScrollDirection::Vertical);
      scrollOn_ = true;
    }
  }
  // Touch stays off while cells are being built; finishBuild turns it on if scrollOn_ was set
  // above.
  scrollView_->setTouchEnabled(false);
  defaultScrollIndex_ = defaultScrollIndex;

  const int total = cellNumber_;
  if (onceUpdateCellCount_ == -1) {
    for (int i = 1; i <= total; ++i) buildCell(i, containerSize);
    finishBuild(animated);
    return;
  }
  // A count of 0, or a negative one other than -1, is raised to 1; otherwise the timer would build
  // nothing and never finish.
  const int perFrame = std::max(1, onceUpdateCellCount_);
  nextToBuild_ = 1;
  std::weak_ptr<GridViewLayer> weak = weakSelfAs<GridViewLayer>();
  buildTimer_ = container_->scheduleTimer(
      [weak, perFrame, total, containerSize, animated](float) {
        auto self = weak.lock();
        if (!self) return;
        for (int k = 0; k < perFrame && self->nextToBuild_ <= total; ++k) {
          self->buildCell(self->nextToBuild_++, containerSize);
        }
        if (self->nextToBuild_ > total) {
          self->stopBuild();
          self->finishBuild(animated);
        }
      },
      0.0);
}

void GridViewLayer::setDefaultScrollIndex(std::optional<int> index) {
  defaultScrollIndex_ = index;
  // If the cell exists, the scroll clears the stored index; if not, the index stays for
  // finishBuild.
  if (index) scrollToCellWithIndex(*index, false);
}

std::shared_ptr<eng::Node> GridViewLayer::getCell(int index) const {
  if (!container_ || index < 1) return nullptr;
  const auto& cells = container_->getChildren();
  if (static_cast<std::size_t>(index) > cells.size()) return nullptr;
  return cells[static_cast<std::size_t>(index - 1)];
}

void GridViewLayer::scrollToCellWithIndex(int index, bool animated) {
  auto cell = getCell(index);
  if (!cell) return;
  defaultScrollIndex_.reset();
  const eng::Size view = getViewSize();
  const eng::Size content = getContainerSize();
  const eng::Vec2 at = cell->getPosition();
  const auto clampAxis = [](float wanted, float window, float container) {
    // A 500-point container in a 300-point window may sit from -200 to 0, so a cell centred at 450
    // wants -300 and gets -200. A 300-point container in a 400-point window has both limits at 100
    // and cannot move.
    const float low = window - container;
    const float high = std::max(0.0f, window - container);
    return std::clamp(wanted, std::min(low, high), high);
  };
  const eng::Vec2 offset{clampAxis(view.width / 2.0f - at.x, view.width, content.width),
                         clampAxis(view.height / 2.0f - at.y, view.height, content.height)};
  // offset.y is above 0 only for a container shorter than the window; unless x is negative, the
  // container is then left where it is.
  if (offset.x < 0.0f || offset.y <= 0.0f) scrollView_->setContentOffset(offset, animated);
}

void GridViewLayer::onExitTransitionStart() {
  // Ends an unfinished build, so the timer asks the target for no more cells once the node is
  // leaving.
  stopBuild();
  NodeBase::onExitTransitionStart();
}

bool GridButtonCell::containsWorldPoint(eng::Vec2 worldPoint) const {
  if (!mj::containsWorldPoint(*this, worldPoint)) return false;
  // A cell with no grid, or whose grid is gone, is tested against its own bounds only.
  if (auto grid = grid_.lock()) {
    if (!mj::containsWorldPoint(*grid, worldPoint)) return false;
  }
  return true;
}

}  // namespace mj
