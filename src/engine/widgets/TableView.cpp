/*
 * Lays out cells along one axis and keeps nodes only for those that meet the window. reloadData
 * asks the data source for the count and sizes and builds offsets_, the running sums from which
 * rectangles, hit tests and the visible span are computed. Changes of the offset arrive in
 * onOffsetChanged and lead to layoutCells, which moves departed cells from used_ to freed_ and
 * requests missing ones. The data source can take a freed cell back through dequeueCell. inLayout_
 * keeps a layout from starting inside another.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

namespace eng {

std::shared_ptr<TableView> TableView::create(TableViewDataSource dataSource, Size viewSize) {
  auto table = std::make_shared<TableView>();
  table->setViewSize(viewSize);
  // The container's first notification already runs layoutCells, before the data source is set;
  // reloadData then has the window and container it needs.
  table->setContainer(Node::create());
  table->dataSource_ = std::move(dataSource);
  table->reloadData();
  return table;
}

TableView::TableView() { ScrollView::setDirection(ScrollDirection::Vertical); }

// Any direction but Horizontal becomes Vertical. A change clears laidOut_, so the next reloadData
// goes back to the start of the table.
void TableView::setDirection(ScrollDirection direction) {
  const ScrollDirection d =
      direction == ScrollDirection::Horizontal ? ScrollDirection::Horizontal : ScrollDirection::Vertical;
  if (d != getDirection()) laidOut_ = false;
  ScrollView::setDirection(d);
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
  if (order != fillOrder_) laidOut_ = false;
  fillOrder_ = order;
}

Rect TableView::rectForIndex(std::size_t idx) const {
  if (idx >= count_) return {};
  const float start = offsets_[idx], end = offsets_[idx + 1];
  const float total = offsets_[count_];
  const Size view = getViewSize();
  if (!vertical()) return {start, 0.0f, end - start, view.height};
  // The y axis points up, so top-down order is mirrored: with heights 30 and 50 the total is 80
  // and cell 0 gets y = 80 - 30 = 50.
  const float y = fillOrder_ == VerticalFillOrder::TopDown ? total - end : start;
  return {0.0f, y, view.width, end - start};
}

std::size_t TableView::indexAtContainerPoint(Vec2 point) const {
  if (count_ == 0) return TableViewCell::kNoIndex;
  const float total = offsets_[count_];
  const Size c = getContainerSize();
  float s = 0.0f;
  if (vertical()) {
    if (point.x < 0.0f || point.x > c.width) return TableViewCell::kNoIndex;
    s = fillOrder_ == VerticalFillOrder::TopDown ? total - point.y : point.y;
  } else {
    if (point.y < 0.0f || point.y > c.height) return TableViewCell::kNoIndex;
    s = point.x;
  }
  if (s < 0.0f || s > total) return TableViewCell::kNoIndex;
  // The last cell starting at or before s that has some extent there.
  auto it = std::upper_bound(offsets_.begin(), offsets_.begin() + static_cast<std::ptrdiff_t>(count_), s);
  // The search leaves out the final sum, so a point at the very end still finds the last cell.
  // With sums 0, 30, 80, both s = 30 and s = 80 lead to cell 1.
  std::size_t i = static_cast<std::size_t>(it - offsets_.begin());
  while (i > 0) {
    --i;
    if (offsets_[i + 1] > offsets_[i] || offsets_[i] == s) return i;
  }
  return TableViewCell::kNoIndex;
}

// Null means nothing is free and the caller has to make a cell. A returned cell is no longer held
// by the table until layoutCells places it.
std::shared_ptr<TableViewCell> TableView::dequeueCell() {
  if (freed_.empty()) return nullptr;
  auto cell = std::move(freed_.back());
  freed_.pop_back();
  return cell;
}

std::shared_ptr<TableViewCell> TableView::cellAtIndex(std::size_t idx) const {
  for (const auto& cell : used_) {
    if (cell->getIdx() == idx) return cell;
  }
  return nullptr;
}

void TableView::takeBack(std::size_t position) {
  // This copy keeps the cell alive while the list and its parent let go of it.
  std::shared_ptr<TableViewCell> cell = used_[position];
  used_.erase(used_.begin() + static_cast<std::ptrdiff_t>(position));
  // Out of the tree but not cleaned up: the cell's buttons keep their listeners for reuse.
  if (cell->getParent()) cell->removeFromParent(false);
  // Removal without cleanup does not end these, and a reused cell must not carry its old row's
  // motion.
  cell->visitInDrawOrder([](Node& n) {
    n.unscheduleAllTimers();
    n.stopAllActions();
  });
  cell->setIdx(TableViewCell::kNoIndex);
  cell->reset();
  freed_.push_back(std::move(cell));
}

void TableView::place(TableViewCell& cell, std::size_t idx) {
  const Rect r = rectForIndex(idx);
  cell.setAnchorPoint({0.0f, 0.0f});
  cell.setPosition(r.origin);
}

void TableView::reloadData() {
  while (!used_.empty()) takeBack(used_.size() - 1);
  count_ = dataSource_.numberOfCells ? dataSource_.numberOfCells(*this) : 0;
  // One entry more than there are cells, so cell i ends at entry i + 1 and an empty table has a
  // total of 0. Extents 30 and 50 give 0, 30, 80.
  offsets_.assign(count_ + 1, 0.0f);
  for (std::size_t i = 0; i < count_; ++i) {
    float extent = 0.0f;
    if (dataSource_.cellSizeForIndex) {
      const Size s = dataSource_.cellSizeForIndex(*this, i);
      // Negative sizes count as 0, which keeps the sums ascending as the binary searches require.
      extent = std::max(0.0f, vertical() ? s.height : s.width);
    }
    offsets_[i + 1] = offsets_[i] + extent;
  }
  const float total = offsets_[count_];
  const Size view = getViewSize();
  setContainerSize(vertical() ? Size{view.width, total} : Size{total, view.height});
  // A reload keeps the scroll position, clamped to the new size, unless the table has yet to be
  // laid out.
  Vec2 offset = getContentOffset();
  if (!laidOut_) {
    // The start of the table: its top for a top-down table, else its bottom or left end.
    offset = vertical() && fillOrder_ == VerticalFillOrder::TopDown ? Vec2{0.0f, view.height - total} : Vec2{};
    laidOut_ = true;
  }
  stopScrolling();
  inLayout_ = true;
  if (getContainer()) getContainer()->setPosition(clampOffset(offset));
  inLayout_ = false;
  // Called directly because notifyIfMoved stays silent when the offset is unchanged, though the
  // cells were all taken back.
  layoutCells();
  notifyIfMoved();
}

void TableView::updateCellAtIndex(std::size_t idx) {
  for (std::size_t i = 0; i < used_.size(); ++i) {
    if (used_[i]->getIdx() == idx) {
      // The cell goes to the end of freed_, so dequeueCell offers it first when layoutCells asks
      // for this index again.
      takeBack(i);
      break;
    }
  }
  layoutCells();
}

void TableView::onOffsetChanged() {
  // Cells are laid out first, so the scroll callback finds them in place.
  if (!inLayout_) layoutCells();
  ScrollView::onOffsetChanged();
}

void TableView::layoutCells() {
  const std::shared_ptr<Node>& container = getContainer();
  if (!container || inLayout_) return;
  inLayout_ = true;
  const Vec2 o = getContentOffset();
  const Size view = getViewSize();
  const float total = offsets_[count_];
  float s0 = 0.0f, s1 = 0.0f;
  if (!vertical()) {
    s0 = -o.x;
    s1 = -o.x + view.width;
  } else if (fillOrder_ == VerticalFillOrder::TopDown) {
    // The window as a span measured from the table's start. With a total of 500, a view of 100 and
    // an offset of -400, the span is 0 to 100, the top of the table.
    s0 = total + o.y - view.height;
    s1 = total + o.y;
  } else {
    s0 = -o.y;
    s1 = -o.y + view.height;
  }
  auto visible = [&](std::size_t i) {
    const float a = offsets_[i], b = offsets_[i + 1];
    // A cell without extent counts even on the window's edge, where the strict test below would
    // miss it.
    if (a == b) return a >= s0 && a <= s1;
    return a < s1 && b > s0;
  };
  // Take back what left the window.
  for (std::size_t i = used_.size(); i > 0; --i) {
    // Walking backwards keeps the remaining positions valid while takeBack erases entries.
    const std::size_t idx = used_[i - 1]->getIdx();
    if (idx >= count_ || !visible(idx)) takeBack(i - 1);
  }
  if (count_ > 0) {
    // Finds the first cell whose end reaches s0: with sums 0, 30, 80 and s0 = 40 it stops at entry
    // 2, which is cell 1.
    auto first = std::lower_bound(offsets_.begin() + 1, offsets_.end(), s0);
    std::size_t i = static_cast<std::size_t>(first - offsets_.begin()) - 1;
    for (; i < count_ && offsets_[i] <= s1; ++i) {
      if (!visible(i) || cellAtIndex(i)) continue;
      std::shared_ptr<TableViewCell> cell = dataSource_.cellAtIndex ? dataSource_.cellAtIndex(*this, i) : nullptr;
      if (!cell) continue;
      // A cell handed out again while still shown elsewhere moves to this slot.
      std::erase(used_, cell);
      // A cell left in freed_ could be dequeued for another row while it is shown here.
      std::erase(freed_, cell);
      cell->setIdx(i);
      place(*cell, i);
      if (cell->getParent() != container.get()) {
        if (cell->getParent()) cell->removeFromParent(false);
        container->addChild(cell);
      }
      used_.push_back(std::move(cell));
    }
  }
  inLayout_ = false;
}

void TableView::onTapped(Vec2 worldPoint) {
  if (!onCellTouched_ || !getContainer()) return;
  const std::size_t idx = indexAtContainerPoint(getContainer()->convertToNodeSpace(worldPoint));
  if (idx == TableViewCell::kNoIndex) return;
  // An index may have no cell when the data source returned null. The local pointer keeps the cell
  // alive even if the callback reloads the table.
  if (auto cell = cellAtIndex(idx)) onCellTouched_(*this, *cell);
}

}  // namespace eng
