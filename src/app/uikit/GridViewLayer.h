#pragma once
// GridViewLayer: the shared scrolling grid, a window over a container of equal cells laid out in
// a fixed number of rows (growing sideways, scrolling horizontally) or columns (growing
// downwards, scrolling vertically). The grid asks its target for each cell (gridCellAtIndex,
// indexes from 1) and builds the cells all at once or a few per frame; it can centre itself on
// one cell when the build is done. Settings take effect at the next reloadView.
//
// Geometry: every cell sits centred in a slot of cell size plus cell padding; the container has
// margins (x left, y top, width right, height bottom). In row mode cells fill each column top
// to bottom, then the next column; in column mode each row left to right. With both rows and
// columns set the rows win; with neither the cells stand in one row and the grid does not
// scroll.
//
// GridButtonCell: a button cell that ignores touches on a part of the cell the grid's window
// clips away.

#include <memory>
#include <optional>

#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"
#include "engine/base/Scheduler.h"

namespace eng {
class ScrollView;
}

namespace mj {

class GridViewLayer;

// The grid's data source: a new node for the cell of `index` (from 1).
class GridCellAtIndex {
 public:
  virtual ~GridCellAtIndex() = default;
  virtual std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) = 0;
};

// Cells that want to know their grid (the grid tells them before it places them).
class GridViewAware {
 public:
  virtual ~GridViewAware() = default;
  virtual void setGridView(const std::shared_ptr<GridViewLayer>& grid) = 0;
};

struct GridShape {
  int rows = 0;
  int columns = 0;
  bool operator==(const GridShape&) const = default;
};

struct GridSlot {
  int row = 0;
  int column = 0;
  bool operator==(const GridSlot&) const = default;
};

class GridViewLayer : public NodeBase {
 public:
  static std::shared_ptr<GridViewLayer> create() { return makeView<GridViewLayer>(); }
  GridViewLayer();
  const char* getDescription() const override { return "GridViewLayer"; }
  void init() override;

  // The window: the node's size and the scroll view's; the container's top meets the window's.
  void setSize(eng::Size size);
  GridViewLayer& size(eng::Size s) {
    setSize(s);
    return *this;
  }
  void setViewSize(eng::Size s) { setSize(s); }
  eng::Size getViewSize() const { return getContentSize(); }

  // Settings (see the header comment).
  void setCellNumber(int n) { cellNumber_ = n; }
  int getCellNumber() const { return cellNumber_; }
  void setRow(int rows) { row_ = rows; }
  int getRow() const { return row_; }
  void setColumn(int columns) { column_ = columns; }
  int getColumn() const { return column_; }
  void setCellSize(eng::Size s) { cellSize_ = s; }
  eng::Size getCellSize() const { return cellSize_; }
  void setCellPaddingSize(eng::Size s) { cellPadding_ = s; }
  eng::Size getCellPaddingSize() const { return cellPadding_; }
  // x left, y top, width right, height bottom.
  void setViewPaddingRect(eng::Rect r) { viewPadding_ = r; }
  eng::Rect getViewPaddingRect() const { return viewPadding_; }
  void setIsFillTopDown(bool on) { isFillTopDown_ = on; }
  bool getIsFillTopDown() const { return isFillTopDown_; }
  void setIsFillLeftRight(bool on) { isFillLeftRight_ = on; }
  bool getIsFillLeftRight() const { return isFillLeftRight_; }
  void setAutoEnableScroll(bool on) { autoEnableScroll_ = on; }
  bool getAutoEnableScroll() const { return autoEnableScroll_; }
  // Cells built per frame (1 or more); -1 builds them all at once.
  void setOnceUpdateCellCount(int n) { onceUpdateCellCount_ = n; }
  int getOnceUpdateCellCount() const { return onceUpdateCellCount_; }
  // Centres on the cell at once when it exists, else when the build ends.
  void setDefaultScrollIndex(std::optional<int> index);
  std::optional<int> getDefaultScrollIndex() const { return defaultScrollIndex_; }

  // Rebuilds every cell; the default index replaces (or, absent, clears) a stored one.
  void reloadView(std::optional<int> defaultScrollIndex = std::nullopt, bool animated = true);
  // Centres the window on a built cell (within the container's limits).
  void scrollToCellWithIndex(int index, bool animated = false);
  // The index-th cell built (from 1), or nothing.
  std::shared_ptr<eng::Node> getCell(int index) const;
  // Asks the target for one cell (an empty node when it cannot answer).
  std::shared_ptr<eng::Node> newCell(int index);
  void setBounceable(bool on);
  bool isBuilding() const { return buildTimer_ != eng::kInvalidTimer; }

  const std::shared_ptr<eng::ScrollView>& getScrollView() const { return scrollView_; }
  const std::shared_ptr<eng::Node>& getContainer() const { return container_; }
  eng::Size getContainerSize() const;

  // The layout arithmetic; arguments left out take the grid's settings.
  GridShape calculateRowAndColumn(std::optional<int> cellCount = std::nullopt, std::optional<int> rows = std::nullopt,
                                  std::optional<int> columns = std::nullopt) const;
  eng::Size calculateContainerSize(std::optional<int> rows = std::nullopt, std::optional<int> columns = std::nullopt,
                                   std::optional<eng::Size> cellSize = std::nullopt,
                                   std::optional<eng::Size> cellPadding = std::nullopt,
                                   std::optional<eng::Rect> margins = std::nullopt) const;
  GridSlot calculateCurrentRowAndCurrentColumn(int index, std::optional<int> rows = std::nullopt,
                                               std::optional<int> columns = std::nullopt) const;
  eng::Vec2 getCellCenter(int row, int column, eng::Size containerSize,
                          std::optional<eng::Size> cellSize = std::nullopt,
                          std::optional<eng::Size> cellPadding = std::nullopt,
                          std::optional<eng::Rect> margins = std::nullopt) const;

  void onExitTransitionStart() override;

 private:
  void buildCell(int index, eng::Size containerSize);
  void finishBuild(bool animated);
  void stopBuild();

  std::shared_ptr<eng::ScrollView> scrollView_;
  std::shared_ptr<eng::Node> container_;
  int cellNumber_ = 0;
  int row_ = 0;
  int column_ = 0;
  eng::Size cellSize_;
  eng::Size cellPadding_;
  eng::Rect viewPadding_;
  bool isFillTopDown_ = true;
  bool isFillLeftRight_ = false;
  bool autoEnableScroll_ = false;
  int onceUpdateCellCount_ = 1;
  std::optional<int> defaultScrollIndex_;
  bool scrollOn_ = false;
  int nextToBuild_ = 0;
  eng::TimerId buildTimer_ = eng::kInvalidTimer;
};

class GridButtonCell : public RZButton, public GridViewAware {
 public:
  using RZButton::RZButton;
  const char* getDescription() const override { return "GridButtonCell"; }
  std::shared_ptr<GridViewLayer> getGridView() const { return grid_.lock(); }
  void setGridView(const std::shared_ptr<GridViewLayer>& grid) override { grid_ = grid; }
  // Outside the cell, or outside the grid's window: false.
  bool containsWorldPoint(eng::Vec2 worldPoint) const override;

 private:
  std::weak_ptr<GridViewLayer> grid_;
};

}  // namespace mj
