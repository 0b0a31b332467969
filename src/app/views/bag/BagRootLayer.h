#pragma once
// BagRootLayer: the main layer of "BagScene", the player's bag.
//
// Side by side under the top bar and the profile bar: the equipment panel on the left,
// the item grid in the middle and the tab column on the right, with "商店" under the tabs (the
// shop on its equipment tab). The selected tab (全部 at entry) decides which item types the grid
// lists; the grid always gets a copy of the bag's entries, since it splits and reorders its list.
// The bag controller reloads the layer on the bag's answers and item pushes.

#include <cstdint>
#include <memory>

#include "app/models/bag/BagRecords.h"
#include "app/scenes/root/SceneRootLayer.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/ProfileNode.h"

namespace eng {
class Sprite;
}

namespace mj {

class BagEquipNode;
class BagItemListView;
class BagTabMenuNode;

class BagTabDidSelectedTab {
 public:
  virtual ~BagTabDidSelectedTab() = default;
  virtual void tabMenuDidSelectedTab(BagTabMenuNode& menu, const std::shared_ptr<BagTabData>& tab) = 0;
};

class BagTabCell : public GridButtonCell {
 public:
  static constexpr eng::Size kSize{198.4f, 77.0f};
  static constexpr const char* kNormal = "#btn_tab_2_normal.png";
  static constexpr const char* kOn = "#btn_tab_2_on.png";
  static std::shared_ptr<BagTabCell> create(eng::Size size = kSize);
  explicit BagTabCell(RZButtonParams params) : GridButtonCell(params) {}
  const char* getDescription() const override { return "BagTabCell"; }
  void resetData(const std::shared_ptr<BagTabData>& tab);
  const std::shared_ptr<BagTabData>& getData() const { return data_; }
  const std::shared_ptr<eng::Sprite>& getSprite() const { return sprite_; }

 private:
  void build(eng::Size size);
  std::shared_ptr<BagTabData> data_;
  std::shared_ptr<eng::Sprite> sprite_;
};

class BagTabMenuNode : public NodeBase, public GridCellAtIndex {
 public:
  static std::shared_ptr<BagTabMenuNode> create(eng::Size size = {200, 515}, std::int64_t tabId = 1) {
    return makeView<BagTabMenuNode>(size, tabId);
  }
  BagTabMenuNode(eng::Size size, std::int64_t tabId) : size_(size), selectedTabId_(tabId) {}
  const char* getDescription() const override { return "BagTabMenuNode"; }
  void init() override;
  void reloadListView();
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(BagTabCell& cell);
  // Stores the id only: the highlight moves when the cells are next built or on a click.
  void setSelectedTabId(std::int64_t id) { selectedTabId_ = id; }
  std::int64_t getSelectedTabId() const { return selectedTabId_; }
  std::shared_ptr<BagTabCell> getSelectedTabCell() const { return selectedTabCell_.lock(); }
  const std::vector<std::shared_ptr<BagTabData>>& getDataSource() const { return dataSource_; }
  const std::shared_ptr<GridViewLayer>& getGridView() const { return gridView_; }

 private:
  eng::Size size_;
  std::int64_t selectedTabId_ = 1;
  std::vector<std::shared_ptr<BagTabData>> dataSource_;
  std::weak_ptr<BagTabCell> selectedTabCell_;
  std::shared_ptr<GridViewLayer> gridView_;
};

class BagRootLayer : public SceneRootLayer, public BagTabDidSelectedTab {
 public:
  static constexpr const char* kAtlas = "texture/bag.plist";
  static constexpr const char* kTitle = "#bag_title.png";
  static constexpr std::int64_t kAllTab = 4;

  static std::shared_ptr<BagRootLayer> create(const RootLayerParams& params) { return makeView<BagRootLayer>(params); }
  explicit BagRootLayer(const RootLayerParams& params);
  const char* getDescription() const override { return "BagRootLayer"; }
  void init() override;

  // The selected tab's items again.
  void reloadView() override;
  void tabMenuDidSelectedTab(BagTabMenuNode& menu, const std::shared_ptr<BagTabData>& tab) override;
  void storeOnClicked(RZButton& button);

  std::int64_t getSelectedTabId() const { return selectedTabId_; }
  void setSelectedTabId(std::int64_t id) { selectedTabId_ = id; }
  const std::shared_ptr<BagEquipNode>& getEquipNode() const { return equipNode_; }
  const std::shared_ptr<BagItemListView>& getItemListView() const { return itemListView_; }
  const std::shared_ptr<BagTabMenuNode>& getTabMenuNode() const { return tabMenuNode_; }
  const std::shared_ptr<RZButton>& getStoreButton() const { return storeButton_; }

 private:
  std::shared_ptr<RZButton> newStoreButton();
  void showTab(const BagTabData& tab);

  Value args_;
  std::int64_t selectedTabId_ = kAllTab;
  std::shared_ptr<BagEquipNode> equipNode_;
  std::shared_ptr<BagItemListView> itemListView_;
  std::shared_ptr<BagTabMenuNode> tabMenuNode_;
  std::shared_ptr<RZButton> storeButton_;
};

}  // namespace mj
