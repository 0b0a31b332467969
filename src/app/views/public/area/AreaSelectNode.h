#pragma once
// AreaSelectNode: the area picker, a panel 1138 x 314 along the bottom of the screen where the
// player chooses a province, a city and a district, in three steps, from the area table
// (province key -> {name, child: city key -> {name, child: district key -> name}}).
//
// At the top right the text button "取 消"; at the top centre the title (the address icon and
// "所在地区", after a choice "所在地区：<province> <city> <district>"); below, three level tabs
// 250 apart, "请选择省", "请选择市", "请选择区/县" (the shown level's red, the others dark brown,
// a red line 160 long under the shown one); below them the names of the shown level, ordered by
// key, in a grid 1138 x 204 of five columns (cells 225.2 x 56, 2 apart and 2 from the sides),
// the chosen one red. A name of more than 24 bytes is smaller (22) and wraps at 185.2.
//
// Tabs: the city tab needs a province ("请先选择省"), the district tab a province and a city
// ("请先选择省、市", "请先选择省", "请先选择市"). Tapping a province (another one clears the city
// and district and their lists) shows its cities; a city (likewise) its districts; a district
// completes the choice: the target hears areaChangeCallback with the three names. Cancel: the
// target's closeOnClicked with the names so far, or the picker removes itself.

#include <memory>
#include <string>
#include <vector>

#include "app/uikit/GridViewLayer.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"
#include "platform/value/Value.h"

namespace eng {
class LayerColor;
}

namespace mj {

class AreaSelectNode;
class UiRichLabel;

// Reports of the picker to its target.
class AreaChangeCallback {
 public:
  virtual ~AreaChangeCallback() = default;
  virtual void areaChangeCallback(AreaSelectNode& picker, const std::vector<std::string>& names) = 0;
};
class AreaSelectClose {
 public:
  virtual ~AreaSelectClose() = default;
  virtual void closeOnClicked(AreaSelectNode& picker, const std::vector<std::string>& names) = 0;
};

// One level tab: a node 180 x 40 with a scaling button over its rich-text title.
class AreaLevelTab : public NodeBase {
 public:
  static std::shared_ptr<AreaLevelTab> create(const std::string& title, RZButton::Listener onClick);
  AreaLevelTab(std::string title, RZButton::Listener onClick)
      : title_(std::move(title)), onClick_(std::move(onClick)) {}
  const char* getDescription() const override { return "AreaLevelTab"; }
  void init() override;
  void setSelected(bool selected);
  bool getSelected() const { return selected_; }
  const std::shared_ptr<RZButton>& getButton() const { return button_; }
  const std::shared_ptr<UiRichLabel>& getTitle() const { return label_; }

 private:
  std::string title_;
  RZButton::Listener onClick_;
  std::shared_ptr<RZButton> button_;
  std::shared_ptr<UiRichLabel> label_;
  bool selected_ = false;
};

class AreaSelectNode : public NodeBase, public GridCellAtIndex {
 public:
  static constexpr float kWidth = 1138.0f;
  static constexpr float kHeight = 314.0f;
  static constexpr float kGridHeight = 204.0f;
  static constexpr float kCellWidth = 225.2f;
  static constexpr float kCellHeight = 56.0f;
  static constexpr float kNameWidth = 185.2f;
  static constexpr float kTabGap = 250.0f;
  static constexpr const char* kFirstTitle = "<img src=#public_icon_address.png /><div fontsize=33> 所在地区</div>";

  struct Entry {
    std::string key;
    std::string name;
  };

  static std::shared_ptr<AreaSelectNode> create(const Value& areas) { return makeView<AreaSelectNode>(areas); }
  explicit AreaSelectNode(Value areas) : areas_(std::move(areas)) {}
  const char* getDescription() const override { return "AreaSelectNode"; }
  void init() override;

  // Shows the list of `level` (1 to 3); nothing when it is shown already.
  void resetGridData(int level);
  void firstOnClicked(RZButton&);
  void secondOnClicked(RZButton&);
  void thirdOnClicked(RZButton&);
  // A name of the shown level was tapped.
  void cellOnClicked(const std::string& name);
  void closeOnClicked(RZButton&);
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  // The `child` of the entry of `map` named `name`; absent when none.
  static Value getChildDataDict(const Value& map, const std::string& name);

  int getLevel() const { return level_; }
  // The three chosen names ("" until chosen).
  std::vector<std::string> getNames() const { return {province_, city_, district_}; }
  const std::vector<Entry>& getDataSource() const { return dataSource_; }
  void setDataSource(std::vector<Entry> entries) { dataSource_ = std::move(entries); }
  const std::vector<Entry>& getLevelList(int level) const;
  const std::shared_ptr<GridViewLayer>& getGrid() const { return grid_; }
  const std::shared_ptr<UiRichLabel>& getTitle() const { return title_; }
  const std::shared_ptr<AreaLevelTab>& getTab(int level) const { return tabs_.at(static_cast<std::size_t>(level - 1)); }
  const std::shared_ptr<eng::LayerColor>& getLine() const { return line_; }
  const std::shared_ptr<RZButton>& getCancelButton() const { return cancel_; }

 private:
  void updateTitle();
  void toast(const std::string& text);
  static std::vector<Entry> entriesOf(const Value& map);

  Value areas_;
  std::vector<Entry> lists_[3];
  std::string province_;
  std::string city_;
  std::string district_;
  int level_ = 0;
  Value provinceChildren_;
  Value cityChildren_;
  std::vector<Entry> dataSource_;
  std::shared_ptr<UiRichLabel> title_;
  std::vector<std::shared_ptr<AreaLevelTab>> tabs_;
  std::shared_ptr<eng::LayerColor> line_;
  std::shared_ptr<GridViewLayer> grid_;
  std::shared_ptr<RZButton> cancel_;
};

}  // namespace mj
