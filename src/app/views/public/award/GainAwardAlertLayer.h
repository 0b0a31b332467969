#pragma once
// GainAwardAlertLayer (alert id kGainAward): the one dialog with which the app shows a reward the
// player just received. It shows the reward's items and its VIP items ("贵族奖励") in two groups
// and reveals them in a one-second animation: the title flies in with spark bursts and screen
// shakes, then the cells fly out of the title one after the other.
//
// Parameters {award}: the award table {items, vipItems} of rows {id, count, title?}; the first
// purchase's items are not shown. Outside taps never close it. It never scales in: its own
// animation takes the show's place, the dimmer at full colour from the first frame (twice the
// screen, so it still covers it while the screen shakes).
//
// Box geometry: cells 120 x 120, 155 apart, rows 150 apart; at most 5 columns for one group, 2
// when both show; the box counts at most 2 rows (h = rows x 150; further cells go on below it).
// With both groups each stands s = max(217.5 - w, 40) from the centre line (w the group's width)
// with a divider between; with one it is centred. Nine or more items replace the group by a
// two-row strip 690 x 320 that scrolls, without fly-out. The box is centred 60 below the
// screen's middle; the title line T = min(box middle + h/2 + 200, screen top - 70); the confirm
// button's top at max(box middle - h/2 - 60, 90).
//
// Confirm ("确  定") and the back key (ignored for the first second) first send
// "gainAwardAlertDidClose" on the bus, then ask the target's gainAwardAlertDidClickedConfirm /
// gainAwardAlertDidClickedClose; without the answer the dialog hides itself.

#include <memory>
#include <optional>
#include <vector>

#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/ItemNode.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class ScrollView;
class Sprite;
}  // namespace eng

namespace mj {

class RZButton;

class GainAwardAlertLayer : public AlertLayerBase {
 public:
  static constexpr float kCell = 120.0f;
  static constexpr float kColumnPitch = 155.0f;
  static constexpr float kRowPitch = 150.0f;
  static constexpr int kLargeList = 9;
  static constexpr const char* kSheet = "anims/anim_item_gain.plist";
  static constexpr const char* kCloseEvent = "gainAwardAlertDidClose";

  static std::shared_ptr<GainAwardAlertLayer> create(const Value& params) {
    return makeView<GainAwardAlertLayer>(params);
  }
  explicit GainAwardAlertLayer(const Value& params);
  const char* getDescription() const override { return "GainAwardAlertLayer"; }
  void init() override;

  const Value& getData() const { return data_; }
  void setData(Value data) { data_ = std::move(data); }
  const std::shared_ptr<RZButton>& getConfirmBtn() const { return confirmBtn_; }
  void setConfirmBtn(std::shared_ptr<RZButton> button) { confirmBtn_ = std::move(button); }

  void confirmOnClicked(RZButton& button);
  void close() override;

  // ---- what a test looks at
  struct Cell {
    std::shared_ptr<eng::Node> node;
    std::shared_ptr<ItemNode> item;
    std::shared_ptr<eng::Label> name;   // none without a configuration row
    std::shared_ptr<eng::Label> title;  // none without the item's title
    eng::Vec2 slot;                     // its place in its group
  };
  struct Group {
    std::shared_ptr<eng::Node> node;  // origin at the group's lower-left corner
    int columns = 0;
    float width = 0.0f;
    std::vector<Cell> cells;
  };
  const std::shared_ptr<eng::Node>& getItemBox() const { return box_; }
  float getBoxHeight() const { return boxHeight_; }
  int getRows() const { return rows_; }
  float getLineMargin() const { return margin_; }
  float getTitleLine() const { return titleLine_; }
  const Group& getNormalGroup() const { return normal_; }
  const Group& getVipGroup() const { return vip_; }
  const std::shared_ptr<eng::ScrollView>& getLargeStrip() const { return strip_; }
  const std::shared_ptr<eng::Label>& getHint() const { return hint_; }
  const std::shared_ptr<eng::Label>& getVipTitle() const { return vipTitle_; }
  const std::vector<std::shared_ptr<eng::Sprite>>& getRules() const { return rules_; }
  const std::shared_ptr<eng::Node>& getDivider() const { return divider_; }

 private:
  void buildBox();
  void fillBox();
  void makeGroup(Group& group, const Value& rows, float left);
  void makeStrip(const Value& rows);
  Cell makeCell(const Value& row, bool sparkTitleGlow);
  void flyOut(Cell& cell, const Group& group, int index, bool vip);
  void sparkPair(eng::Vec2 at, int depth, std::vector<std::optional<eng::Vec2>> shake);
  void shake(std::vector<std::optional<eng::Vec2>> points);
  std::string hintText() const;

  Value data_;
  Value items_;
  Value vipItems_;
  std::shared_ptr<RZButton> confirmBtn_;
  std::shared_ptr<eng::Node> root_;
  std::shared_ptr<eng::Node> box_;
  float boxHeight_ = 0.0f;
  int rows_ = 0;
  int columns_ = 0;
  float margin_ = 25.0f;
  float titleLine_ = 0.0f;
  Group normal_;
  Group vip_;
  std::shared_ptr<eng::ScrollView> strip_;
  std::shared_ptr<eng::Label> hint_;
  std::shared_ptr<eng::Label> vipTitle_;
  std::vector<std::shared_ptr<eng::Sprite>> rules_;
  std::shared_ptr<eng::Node> divider_;
  bool closed_ = false;
};

}  // namespace mj
