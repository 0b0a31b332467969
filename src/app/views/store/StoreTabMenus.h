#pragma once
// The shop's two menus: the tab column on the left (StoreTabMenuNode, one StoreTabCell per tab)
// and the sub-tab strip above the goods (StoreSubTabMenuNode, one StoreSubTabCell per sub tab).
//
// The menus list the records they are given, mark the selected one, show a tab's red point
// ("99+" above 99) or, with the number 0, its bubble, and tell their target of the player's
// choice (tabMenuDidSelectedTab / tabMenuDidSelectedSubTab). A click on the selected entry does
// nothing. The highlight is decided when the cells are built from the selected id; a click moves
// it at once; the owner rebuilds a menu (reloadListView) after changing its selected id. Cells
// let touches through, so a drag that starts on a cell still scrolls the menu.
//
// The tab column does not scroll while all tabs fit above a 50-point bottom margin; the strip
// scrolls only when its cells are wider than the strip.

#include <cstdint>
#include <memory>
#include <vector>

#include "app/models/store/StoreRecords.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class BubbleNode;
class RedPointNode;
class StoreTabMenuNode;
class StoreSubTabMenuNode;

using StoreTabList = std::vector<std::shared_ptr<StoreTabData>>;

// The tab menus' (the shop's and the bag's) highlight: the previous cell back to the normal look
// and depth 1, the clicked one selected and drawn above its neighbours, remembered.
template <class Cell>
void markSelectedCell(std::weak_ptr<Cell>& selected, Cell& cell) {
  if (auto previous = selected.lock()) {
    previous->setSelected(false);
    previous->setLocalZOrder(1);
  }
  cell.setSelected(true);
  cell.setLocalZOrder(100);
  selected = std::static_pointer_cast<Cell>(cell.shared_from_this());
}

// A menu cell's clicks go to the menu's `onClick` while the menu lives.
template <class Cell, class Owner>
void forwardCellClicks(Cell& cell, Owner& owner, void (Owner::*onClick)(Cell&)) {
  std::weak_ptr<Owner> weakOwner = std::static_pointer_cast<Owner>(owner.shared_from_this());
  cell.setClickedListener([weakOwner, onClick](RZButton& pressed) {
    auto self = weakOwner.lock();
    auto* clicked = dynamic_cast<Cell*>(&pressed);
    if (self && clicked) ((*self).*onClick)(*clicked);
  });
}

// ---- reports to the menus' target

class TabMenuDidSelectedTab {
 public:
  virtual ~TabMenuDidSelectedTab() = default;
  virtual void tabMenuDidSelectedTab(StoreTabMenuNode& menu, const std::shared_ptr<StoreTabData>& tab) = 0;
};
class TabMenuDidSelectedSubTab {
 public:
  virtual ~TabMenuDidSelectedSubTab() = default;
  virtual void tabMenuDidSelectedSubTab(StoreSubTabMenuNode& strip, const std::shared_ptr<StoreTabData>& subTab) = 0;
};

// ---- one tab

class StoreTabCell : public GridButtonCell {
 public:
  static constexpr eng::Size kSize{248, 96};
  static constexpr const char* kNormal = "#store_tab_normal.png";
  static constexpr const char* kOn = "#store_tab_on.png";

  static std::shared_ptr<StoreTabCell> create(eng::Size size = kSize);
  explicit StoreTabCell(RZButtonParams params) : GridButtonCell(params) {}
  const char* getDescription() const override { return "StoreTabCell"; }

  // The title, the icon (hidden without a picture name) and the badges.
  void resetData(const std::shared_ptr<StoreTabData>& tab);
  void hideRedPoint();
  void hideBubble();

  const std::shared_ptr<StoreTabData>& getData() const { return data_; }
  void setData(std::shared_ptr<StoreTabData> tab) { data_ = std::move(tab); }
  const std::shared_ptr<eng::Sprite>& getSprite() const { return sprite_; }
  const std::shared_ptr<RedPointNode>& getRedPoint() const { return redPointNode_; }
  const std::shared_ptr<BubbleNode>& getBubble() const { return bubbleNode_; }

 private:
  void build(eng::Size size);

  std::shared_ptr<StoreTabData> data_;
  std::shared_ptr<eng::Sprite> sprite_;
  std::shared_ptr<RedPointNode> redPointNode_;
  std::shared_ptr<BubbleNode> bubbleNode_;
};

class StoreTabMenuNode : public NodeBase, public GridCellAtIndex {
 public:
  static constexpr float kItemWidth = 248.0f;
  static constexpr float kItemHeight = 96.0f;
  static constexpr float kTopMargin = 12.0f;
  static constexpr float kBottomMargin = 50.0f;

  static std::shared_ptr<StoreTabMenuNode> create(eng::Size size = {192, 515}) {
    return makeView<StoreTabMenuNode>(size);
  }
  explicit StoreTabMenuNode(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "StoreTabMenuNode"; }
  void init() override;

  void initListView();
  // Fits the column to the tabs (no scrolling while they fit) and rebuilds the cells.
  void reloadListView();
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(StoreTabCell& cell);
  std::shared_ptr<StoreTabData> getTabDataById(std::int64_t id) const;

  const StoreTabList& getDataSource() const { return dataSource_; }
  void setDataSource(StoreTabList tabs) { dataSource_ = std::move(tabs); }
  std::int64_t getSelectedTabId() const { return selectedTabId_; }
  void setSelectedTabId(std::int64_t id) { selectedTabId_ = id; }
  std::shared_ptr<StoreTabCell> getSelectedTabCell() const { return selectedTabCell_.lock(); }
  void setSelectedTabCell(const std::shared_ptr<StoreTabCell>& cell) { selectedTabCell_ = cell; }
  const std::shared_ptr<GridViewLayer>& getGridView() const { return gridView_; }

 private:
  eng::Size size_;
  StoreTabList dataSource_;
  std::int64_t selectedTabId_ = 0;
  std::weak_ptr<StoreTabCell> selectedTabCell_;
  std::shared_ptr<GridViewLayer> gridView_;
};

// ---- one sub tab

class StoreSubTabCell : public GridButtonCell {
 public:
  // The cell's place in the strip.
  static constexpr int kFirst = 1;
  static constexpr int kLast = 2;
  static constexpr int kMiddle = 3;
  static constexpr eng::Size kSize{122, 52};
  static constexpr const char* kEnd = "#store_tab_normal_1.png";
  static constexpr const char* kMiddlePicture = "#store_tab_normal_2.png";
  static constexpr const char* kOn = "#store_tab_on.png";
  static constexpr eng::Color3B kLightTitle{255, 201, 130};
  static constexpr eng::Color3B kDarkTitle{82, 38, 3};

  static std::shared_ptr<StoreSubTabCell> create(eng::Size size, int indexType);
  explicit StoreSubTabCell(RZButtonParams params) : GridButtonCell(params) {}
  const char* getDescription() const override { return "StoreSubTabCell"; }

  // The name in the three titles (normal, pressed, selected).
  void resetData(const std::shared_ptr<StoreTabData>& subTab);

  const std::shared_ptr<StoreTabData>& getData() const { return data_; }
  void setData(std::shared_ptr<StoreTabData> subTab) { data_ = std::move(subTab); }
  int getIndexType() const { return indexType_; }

 private:
  void build(eng::Size size, int indexType);

  std::shared_ptr<StoreTabData> data_;
  int indexType_ = kMiddle;
};

class StoreSubTabMenuNode : public NodeBase, public GridCellAtIndex {
 public:
  static constexpr float kItemWidth = 122.0f;
  static constexpr float kItemHeight = 52.0f;

  static std::shared_ptr<StoreSubTabMenuNode> create(float width) { return makeView<StoreSubTabMenuNode>(width); }
  explicit StoreSubTabMenuNode(float width) : width_(width) {}
  const char* getDescription() const override { return "StoreSubTabMenuNode"; }
  void init() override;

  // The records become the strip's cells (none for an empty list).
  void reloadListView(StoreTabList subTabs);
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(StoreSubTabCell& cell);

  const StoreTabList& getDataSource() const { return dataSource_; }
  void setDataSource(StoreTabList tabs) { dataSource_ = std::move(tabs); }
  std::int64_t getSelectedTabId() const { return selectedTabId_; }
  void setSelectedTabId(std::int64_t id) { selectedTabId_ = id; }
  std::shared_ptr<StoreSubTabCell> getSelectedTabCell() const { return selectedTabCell_.lock(); }
  void setSelectedTabCell(const std::shared_ptr<StoreSubTabCell>& cell) { selectedTabCell_ = cell; }
  const std::shared_ptr<GridViewLayer>& getGridView() const { return gridView_; }

 private:
  float width_ = 0.0f;
  StoreTabList dataSource_;
  std::int64_t selectedTabId_ = 0;
  std::weak_ptr<StoreSubTabCell> selectedTabCell_;
  std::shared_ptr<GridViewLayer> gridView_;
};

}  // namespace mj
