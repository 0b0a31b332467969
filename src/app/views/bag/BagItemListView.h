#pragma once
// The bag's item grid: BagItemListView (a vertical table of rows, at least five), BagItemRowCell
// (one row of cells) and BagItemCell (one item: its icon with the count, the merge mark of a
// fragment that can be merged now, the red point of an item the player has not looked at).
//
// Before each reload the list is prepared in place: an item that does not stack shows one cell
// per piece (count 1 each), and the entries are ordered by their item's seq, ten times larger
// for a fragment that can be merged now, highest first, equal ones by instance id. A tap on a
// cell goes to the list's target (bagItemListDidClickedCell) unless a dialog is open; the list
// closes every dialog when the scene starts to leave.

#include <cstdint>
#include <memory>
#include <vector>

#include "app/models/bag/BagRecords.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"

namespace eng {
class Sprite;
class TableView;
}  // namespace eng

namespace mj {

class ItemNode;
class RedPointNode;
class BagItemCell;
class BagItemListView;

// ---- the rules of the grid

// Splits non-stacking entries into pieces and orders the list, in place.
void prepareBagItems(BagItemList& entries);
// At least five rows; n entries fill ceil(n / columns).
std::size_t bagRowCount(std::size_t entries, int columns);

// ---- reports

class BagItemCellOnClicked {
 public:
  virtual ~BagItemCellOnClicked() = default;
  virtual void bagItemCellOnClicked(BagItemCell& cell) = 0;
};
class BagItemListDidClickedCell {
 public:
  virtual ~BagItemListDidClickedCell() = default;
  virtual void bagItemListDidClickedCell(BagItemListView& list, BagItemCell& cell) = 0;
};

// ---- one item

struct BagItemCellParams {
  eng::Size size{100, 110};
  bool needBg = true;
  bool needCount = true;
  bool needPoint = true;
};

class BagItemCell : public RZButton {
 public:
  static constexpr const char* kBackground = "#bag_item_bg.png";
  static constexpr const char* kMergeMark = "#bag_item_icon_kehecheng.png";
  static constexpr const char* kUninstallMark = "#bag_item_icon_xiexia.png";

  static std::shared_ptr<BagItemCell> create(BagItemCellParams params = {});
  explicit BagItemCell(RZButtonParams params) : RZButton(params) {}
  const char* getDescription() const override { return "BagItemCell"; }

  // Shows the entry (its icon and marks), or an empty cell.
  void resetData(const BagItemPtr& entry);
  void updateMarkNew();
  void setIsUninstall(bool on);
  bool getIsUninstall() const { return isUninstall_; }

  const BagItemPtr& getData() const { return data_; }
  const std::shared_ptr<ItemNode>& getItemNode() const { return itemNode_; }
  const std::shared_ptr<eng::Sprite>& getMergeMark() const { return mergeMark_; }
  const std::shared_ptr<RedPointNode>& getNewMark() const { return newMark_; }
  const std::shared_ptr<eng::Node>& getRootNode() const { return rootNode_; }

 private:
  void build(const BagItemCellParams& params);

  BagItemCellParams params_;
  BagItemPtr data_;
  std::shared_ptr<eng::Node> rootNode_;
  std::shared_ptr<ItemNode> itemNode_;
  std::shared_ptr<eng::Sprite> mergeMark_;
  std::shared_ptr<RedPointNode> newMark_;
  std::shared_ptr<eng::Sprite> uninstallMark_;
  bool isUninstall_ = false;
};

// ---- one row

class BagItemRowCell : public TableViewCellBase, public BagItemCellOnClicked {
 public:
  static std::shared_ptr<BagItemRowCell> create(int cellCount, eng::Size cellSize, eng::Size paddingSize) {
    return makeView<BagItemRowCell>(cellCount, cellSize, paddingSize);
  }
  BagItemRowCell(int cellCount, eng::Size cellSize, eng::Size paddingSize)
      : count_(cellCount), cellSize_(cellSize), padding_(paddingSize) {}
  const char* getDescription() const override { return "BagItemRowCell"; }
  void init() override;
  // Cell i shows entry i, or nothing.
  void resetData(const BagItemList& entries);
  void bagItemCellOnClicked(BagItemCell& cell) override;
  const std::vector<std::shared_ptr<BagItemCell>>& getCellArr() const { return cellArr_; }

 private:
  int count_ = 4;
  eng::Size cellSize_;
  eng::Size padding_;
  std::vector<std::shared_ptr<BagItemCell>> cellArr_;
};

// ---- the list

class BagItemListView : public NodeBase, public BagItemCellOnClicked {
 public:
  static constexpr const char* kBackground = "#alert_bg_block_20.png";
  static constexpr float kCell = 100.0f;
  static constexpr float kSpacing = 10.0f;
  static constexpr std::size_t kMinRows = 5;

  static std::shared_ptr<BagItemListView> create(eng::Size size = {470, 520}) {
    return makeView<BagItemListView>(size);
  }
  explicit BagItemListView(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "BagItemListView"; }
  void init() override;

  void setDataSource(BagItemList entries) { dataSource_ = std::move(entries); }
  const BagItemList& getDataSource() const { return dataSource_; }
  // Prepares the list (pieces, order) and rebuilds the rows.
  void reloadListView();
  int getColumns() const { return columns_; }
  const std::shared_ptr<eng::TableView>& getTableView() const { return tableView_; }
  std::shared_ptr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t row);
  void bagItemCellOnClicked(BagItemCell& cell) override;
  void onExitTransitionStart() override;

 private:
  eng::Size size_;
  int columns_ = 4;
  BagItemList dataSource_;
  std::shared_ptr<eng::TableView> tableView_;
};

}  // namespace mj
