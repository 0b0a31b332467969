#pragma once
// TestPickerLayer: a full-screen chooser over a list of rows (a debug panel). Its parameters:
// `selectedId`, `dataSource` (the rows), `column` (4) and `height` (the cell height, 90). The
// rows stand in a grid left to right, then top to bottom, that scrolls vertically only when they
// do not fit; each cell shows the row's id, its date when it has one, and its name, one a line.
// The cell whose id equals `selectedId` as text is drawn selected (blue, white text); the grid
// scrolls to the first row whose id equals it as a value (a number never equals a text). A tap
// reports the row through the callback; the chooser does not close itself.
//
// A row is any record with an id (`id`, else `id_`), optionally a date (`date`, else `date_`)
// and a name (the first of `title`, `title_`, `name`, `name_`, `hallName`, `hallName_`, `id`,
// `id_`): records of data classes serve as they are.

#include <memory>
#include <optional>

#include "app/uikit/GridViewLayer.h"
#include "app/views/test/TestLayerBase.h"

namespace mj {

class TestPickerLayer : public TestLayerBase, public GridCellAtIndex {
 public:
  static constexpr int kDefaultColumns = 4;
  static constexpr float kDefaultHeight = 90.0f;

  static std::shared_ptr<TestPickerLayer> create(Value params) { return makeView<TestPickerLayer>(std::move(params)); }
  explicit TestPickerLayer(Value params);
  const char* getDescription() const override { return "TestPickerLayer"; }
  void init() override;

  void initLayout();
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  // As the base's, giving the chooser back so that making, adding and the callback chain.
  TestPickerLayer& setCallBackChained(Callback callback) {
    setCallBack(std::move(callback));
    return *this;
  }
  void cellOnClicked(const Value& row);

  static const Value& getDataId(const Value& row);
  static const Value& getDate(const Value& row);
  static const Value& getDataName(const Value& row);

  const Value& getDataSource() const { return dataSource_; }
  // The index (from 1) of the row scrolled to, if any.
  std::optional<int> getSelectedIndex() const { return selectedIndex_; }
  const std::shared_ptr<GridViewLayer>& getGrid() const { return grid_; }
  eng::Size getCellSize() const { return cellSize_; }

 private:
  Value selectedId_;
  Value dataSource_;
  int columns_ = kDefaultColumns;
  eng::Size cellSize_;
  std::optional<int> selectedIndex_;
  std::shared_ptr<GridViewLayer> grid_;
};

}  // namespace mj
