#pragma once
// TestHomeLayer: one debug menu, a grid of entries over the screen (5 rows; columns to the right,
// scrolling sideways only when they do not fit), under the title line. Its parameters are the
// menu row: `name` (the title; none for the root menu) and `params` (the entries, in order).
// Entries fill a column top to bottom, then the next; the cells are built one per frame after
// the menu opens. A submenu entry (whose `viewName` is this menu's own) shows a white ground
// and its caption followed by " 》", every other entry a light grey one. A tap reports the row
// through the menu's callback (the debug menu's selection handler, TestEnterNode.h).

#include <memory>

#include "app/uikit/GridViewLayer.h"
#include "app/views/test/TestLayerBase.h"

namespace mj {

class TestHomeLayer : public TestLayerBase, public GridCellAtIndex {
 public:
  static constexpr const char* kViewName = "test.TestHomeLayer";
  static constexpr int kRows = 5;
  static constexpr float kCellWidth = 300.0f;
  static constexpr float kGap = 10.0f;
  static constexpr const char* kSubmenuMark = " 》";

  static std::shared_ptr<TestHomeLayer> create(Value params) { return makeView<TestHomeLayer>(std::move(params)); }
  explicit TestHomeLayer(Value params);
  const char* getDescription() const override { return "TestHomeLayer"; }
  void init() override;

  void initLayout();
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;

  const Value& getEntries() const { return entries_; }
  const std::shared_ptr<GridViewLayer>& getGrid() const { return grid_; }
  eng::Size getCellSize() const { return cellSize_; }
  // Whether the row opens a further menu.
  static bool isSubmenu(const Value& row);

 private:
  Value entries_;
  eng::Size cellSize_;
  std::shared_ptr<GridViewLayer> grid_;
};

}  // namespace mj
