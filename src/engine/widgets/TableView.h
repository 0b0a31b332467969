#pragma once
// TableView: a scroll view of rows (or columns) made on demand by a data source, counted from 0.
//
// Only the cells that intersect the window exist as nodes in the container; a cell that
// leaves the window is taken back into a reuse queue (its timers and actions stop, its touch
// listeners stay) and `dequeueCell` offers it again, so a data source builds a cell's parts
// once and only refreshes them. Cells may be zero high (a marker row). A vertical table is
// filled from the top (the default) or from the bottom; a horizontal one from the left.
//
// Reloading asks the data source again for the count and sizes, takes back every cell and
// keeps the content offset where it was (within the new resting range); the first layout, and
// a change of direction or fill order, shows the start of the table.
//
// A tap (a touch that ends without dragging) on a cell calls the cell-touched callback.

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/widgets/ScrollView.h"

namespace eng {

class TableView;

class TableViewCell : public Node {
 public:
  static std::shared_ptr<TableViewCell> create() { return std::make_shared<TableViewCell>(); }
  const char* getDescription() const override { return "TableViewCell"; }
  static constexpr std::size_t kNoIndex = std::numeric_limits<std::size_t>::max();
  std::size_t getIdx() const { return idx_; }
  void setIdx(std::size_t idx) { idx_ = idx; }
  // Called when the table takes the cell back (the index is cleared first).
  virtual void reset() {}

 private:
  std::size_t idx_ = kNoIndex;
};

enum class VerticalFillOrder { TopDown, BottomUp };

struct TableViewDataSource {
  std::function<std::size_t(TableView&)> numberOfCells;
  // The size of one cell; only the height counts for a vertical table (the width for a
  // horizontal one). Negative extents count as 0.
  std::function<Size(TableView&, std::size_t)> cellSizeForIndex;
  // A cell for the index: taken from `dequeueCell` or new. A null answer leaves the slot empty.
  std::function<std::shared_ptr<TableViewCell>(TableView&, std::size_t)> cellAtIndex;
};

class TableView : public ScrollView {
 public:
  using CellCallback = std::function<void(TableView&, TableViewCell&)>;

  static std::shared_ptr<TableView> create(TableViewDataSource dataSource, Size viewSize);
  TableView();
  const char* getDescription() const override { return "TableView"; }

  void setDataSource(TableViewDataSource dataSource) { dataSource_ = std::move(dataSource); }
  // Only Horizontal and Vertical are tables; anything else counts as Vertical.
  void setDirection(ScrollDirection direction);
  void setVerticalFillOrder(VerticalFillOrder order);
  VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }
  void setCellTouchedCallback(CellCallback callback) { onCellTouched_ = std::move(callback); }

  void reloadData();
  // A cell taken back earlier, or null.
  std::shared_ptr<TableViewCell> dequeueCell();
  // The cell shown for an index, or null when it is not in view.
  std::shared_ptr<TableViewCell> cellAtIndex(std::size_t idx) const;
  // Asks the data source for the cell of one index again (when it is in view).
  void updateCellAtIndex(std::size_t idx);
  std::size_t getNumberOfCells() const { return count_; }
  // The cells that exist now, in no particular order.
  const std::vector<std::shared_ptr<TableViewCell>>& getVisibleCells() const { return used_; }
  std::size_t getReuseQueueSize() const { return freed_.size(); }
  // The cell's rectangle in the container.
  Rect rectForIndex(std::size_t idx) const;
  // The index of the cell at a point of the container, or kNoIndex.
  std::size_t indexAtContainerPoint(Vec2 point) const;

 protected:
  void onOffsetChanged() override;
  void onTapped(Vec2 worldPoint) override;

 private:
  bool vertical() const { return getDirection() != ScrollDirection::Horizontal; }
  // Distance along the table from its start edge for a container point's coordinate.
  void layoutCells();
  void takeBack(std::size_t position);
  void place(TableViewCell& cell, std::size_t idx);

  TableViewDataSource dataSource_;
  VerticalFillOrder fillOrder_ = VerticalFillOrder::TopDown;
  std::vector<float> offsets_ = {0.0f};  // start of each cell along the table; offsets_[count] is the end
  std::size_t count_ = 0;
  std::vector<std::shared_ptr<TableViewCell>> used_;
  std::vector<std::shared_ptr<TableViewCell>> freed_;
  bool laidOut_ = false;
  bool inLayout_ = false;
  CellCallback onCellTouched_;
};

}  // namespace eng
