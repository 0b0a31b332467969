#pragma once
// The tab column of the activity centre: a vertical, always scrolling list with one tab per
// activity now offered (icon, name, a red point with its number, the bubble "新" of an activity
// not yet looked at). It knows nothing of what a tab opens: it reports the player's pick to its
// target (ActivityTabMenuDidSelectedTab) and redraws or clears the marks of a tab when asked.
// Cells are remade on every reloadListView, so marks are always drawn from the records, which
// carry the flags.
//
// ActivityTabCell (248 x 96): "#btn_tab_2_normal.png", pressed and selected "#btn_tab_2_on.png";
// with a tab icon the title stands left-aligned beside it (the icon hidden when its picture is
// missing), without one the title is centred 12 points left of the middle. A tab lets touches
// pass, so a drag on it scrolls the list. Driver name "activityTab_<id>".

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/models/activity/ActivityData.h"
#include "app/uikit/GridViewLayer.h"
#include "app/views/game/rules/TabCellButton.h"

namespace eng {
class Sprite;
}

namespace mj {

class ActivityTabMenuNode;
class BubbleNode;
class RedPointNode;

class ActivityTabCell : public TabCellButton {
 public:
  static constexpr eng::Size kSize{248, 96};
  static constexpr const char* kNormalImage = "#btn_tab_2_normal.png";
  static constexpr const char* kSelectedImage = "#btn_tab_2_on.png";
  static constexpr const char* kBubbleText = "新";
  static constexpr float kIconX = 50.0f;
  static constexpr float kTitleX = 92.0f;

  static std::shared_ptr<ActivityTabCell> create();
  using TabCellButton::TabCellButton;
  const char* getDescription() const override { return "ActivityTabCell"; }

  // Shows a record (keeps it); nothing shows an empty title.
  void resetData(const std::shared_ptr<ActivityData>& record);
  void hideRedPoint();
  void hideBubble();

  const std::shared_ptr<ActivityData>& getData() const { return data_; }
  void setData(std::shared_ptr<ActivityData> record) { data_ = std::move(record); }
  const std::shared_ptr<eng::Sprite>& getSprite() const { return sprite_; }
  const std::shared_ptr<RedPointNode>& getRedPoint() const { return redPoint_; }
  const std::shared_ptr<BubbleNode>& getBubble() const { return bubble_; }

 private:
  void build();
  void placeTitle(bool besideIcon);

  std::shared_ptr<ActivityData> data_;
  std::shared_ptr<eng::Sprite> sprite_;
  std::shared_ptr<RedPointNode> redPoint_;
  std::shared_ptr<BubbleNode> bubble_;
};

class ActivityTabMenuDidSelectedTab {
 public:
  virtual ~ActivityTabMenuDidSelectedTab() = default;
  virtual void tabMenuDidSelectedTab(ActivityTabMenuNode& menu, const std::shared_ptr<ActivityData>& record) = 0;
};

class ActivityTabMenuNode : public NodeBase, public GridCellAtIndex {
 public:
  static constexpr eng::Size kDefaultSize{192, 515};
  static constexpr eng::Size kCentreSize{248, 460};
  using Records = std::vector<std::shared_ptr<ActivityData>>;

  static std::shared_ptr<ActivityTabMenuNode> create(std::optional<eng::Size> size = std::nullopt) {
    return makeView<ActivityTabMenuNode>(size.value_or(kDefaultSize));
  }
  explicit ActivityTabMenuNode(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "ActivityTabMenuNode"; }
  void init() override;

  const Records& getDataSource() const { return dataSource_; }
  void setDataSource(Records records) { dataSource_ = std::move(records); }
  const std::optional<std::int64_t>& getSelectedTabId() const { return selectedTabId_; }
  void setSelectedTabId(std::optional<std::int64_t> id) { selectedTabId_ = id; }
  const std::shared_ptr<ActivityTabCell>& getSelectedTabCell() const { return selectedTabCell_; }
  const std::vector<std::shared_ptr<ActivityTabCell>>& getCellList() const { return cellList_; }
  const std::shared_ptr<GridViewLayer>& getListView() const { return listView_; }

  // Rebuilds every cell from the data source, the selected one near the middle.
  void reloadListView();
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(ActivityTabCell& cell);

  // Marks of the tab of one id (ids no cell shows are ignored).
  void hideRedPoint(std::int64_t id);
  void hideBubble(std::int64_t id);
  void updateRedPointNum(const std::shared_ptr<ActivityData>& record);
  // The cell of that id, or nothing.
  std::shared_ptr<ActivityTabCell> cellOf(std::int64_t id) const;

 private:
  eng::Size size_{};
  Records dataSource_;
  std::optional<std::int64_t> selectedTabId_;
  std::shared_ptr<ActivityTabCell> selectedTabCell_;
  std::vector<std::shared_ptr<ActivityTabCell>> cellList_;
  std::shared_ptr<GridViewLayer> listView_;
};

}  // namespace mj
