#pragma once
// The card of one player on the settlement screen and the small views on it.
//
// SettleCell (an RZButton: a click plays the click sound and reaches its group) builds its
// artwork from the layout file "app/settle/node_settle_cell" and finds the nodes by name,
// skipping any that is missing (without `settleCellPanel` nothing is built): the avatar in
// `headNode` (the first card, the player's own, pulses a highlight frame for ever), the seat
// relation in `text_dir_name` ("本家" in #FFE400, "下家" / "对家" / "上家" in #dfdfdf), the
// result background `settleBg` and word `sprite_settle_result` by win status (win, loss, any
// other value the draw), a hidden bonus help button in `settleBg`'s `node_add_detial`, and the
// panels the mode cells and the variants fill (`otherAddPanel`, `gameTypePanel` with
// `specialPanel` and `text_win_action`, `rootPanel` of `node_seat_props_status`). The mode
// cells (ModeSettleCells.h) add the gold line through the hooks.
//
// SettleCellHeadNode: the 110-point square avatar with a 134-point frame and a nickname bar
// inside the clip; a nickname wider than 104 points is cut at its end with "...".
// SettleCellGameUINode: the variant's content drawn into the card's game panel (the base draws
// nothing). SettleCellPropsStatusNode: the base of the table-props strip (empty).
// AddResourceDetailNode: the 218 x 150 popup that lists where bonus gold came from; it hides on
// a touch outside it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/models/seat/SeatSettleData.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/TableWidgets.h"
#include "app/views/game/seat/settlenew/SettleReports.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {

inline constexpr const char* kSettleCellLayout = "app/settle/node_settle_cell";
inline constexpr const char* kTableSettleSheet = "texture/table_settle.plist";
inline constexpr const char* kFontNumYellowSheet = "texture/font_num_yellow.plist";
inline constexpr const char* kFontNumBlueSheet = "texture/font_num_blue.plist";
inline constexpr const char* kFontNumGreenSheet = "texture/font_num_green.plist";
inline constexpr const char* kYellowDigits = "#font_num_yellow_";
inline constexpr const char* kBlueDigits = "#font_num_blue_";
inline constexpr const char* kGreenDigits = "#font_num_green_";

// The relation label of a seat direction.
struct SeatRelation {
  const char* text;
  eng::Color3B color;
};
SeatRelation seatRelationOf(int direction);

// The result word and background frames of a win status.
struct SettleSkinStyle {
  const char* wordFrame;
  const char* bgFrame;
};
SettleSkinStyle settleSkinStyleOf(int winStatus);

class SettleCellHeadNode : public HeadButtonNode {
 public:
  static constexpr float kAvatarSide = 110.0f;
  static constexpr float kFrameSide = 134.0f;
  static constexpr float kBarHeight = 26.0f;
  // The widest nickname shown whole: the bar less 15 points each side; a wider one is cut.
  static constexpr float kStillWidth = kFrameSide - 30.0f;
  static constexpr float kNickSize = 18.0f;

  using HeadButtonNode::HeadButtonNode;
  const char* getDescription() const override { return "SettleCellHeadNode"; }
  eng::Size getSize() const override { return {kAvatarSide, kAvatarSide}; }
  std::shared_ptr<eng::Node> getMarkSprite() override;
  std::shared_ptr<eng::Node> getClippingDecorateNode() override;
  std::shared_ptr<eng::Node> getFrameSprite() override;

  // Nothing for the name it shows already; none hides the bar.
  void setNickName(const std::optional<std::string>& name);
  const std::optional<std::string>& getNickName() const { return nickName_; }
  const std::shared_ptr<eng::Node>& getNickBar() const { return nickBar_; }
  const std::shared_ptr<eng::Label>& getNickLabel() const { return nickLabel_; }

 private:
  std::optional<std::string> nickName_;
  std::shared_ptr<eng::Node> nickBar_;
  std::shared_ptr<eng::Label> nickLabel_;
};

class SettleCell : public RZButton {
 public:
  SettleCell(SeatLocalSettlePlayerData::Ptr data, int index) : data_(std::move(data)), index_(index) {}
  const char* getDescription() const override { return "SettleCell"; }
  void init() override;

  // Hooks of the mode cells: the extra lines (called last in the layout), the gold count, the
  // currency word of the detail panel ("jinb" gold, "jind" beans) and the result style.
  virtual void newModeUi() {}
  virtual void playGoldAnim() {}
  virtual std::string getGoldFontName() const { return "jinb"; }
  virtual SettleSkinStyle getNewSkinStyle(int winStatus) const { return settleSkinStyleOf(winStatus); }

  // The help button: the bonus sources of the row, to the target's popup.
  void addDetialOnClicked(eng::Node& sender);

  const SeatLocalSettlePlayerData::Ptr& getData() const { return data_; }
  int getIndex() const { return index_; }
  const std::shared_ptr<eng::Node>& getLayoutRoot() const { return layoutRoot_; }
  const std::shared_ptr<eng::Node>& getSettleCellPanel() const { return settleCellPanel_; }
  const std::shared_ptr<eng::Sprite>& getSettleResultBg() const { return settleResultBg_; }
  const std::shared_ptr<eng::Node>& getOtherAddPanel() const { return otherAddPanel_; }
  const std::shared_ptr<eng::Node>& getGameTypePanel() const { return gameTypePanel_; }
  const std::shared_ptr<eng::Node>& getSpecialPanel() const { return specialPanel_; }
  const std::shared_ptr<eng::Label>& getWinActionText() const { return winActionText_; }
  const std::shared_ptr<eng::Sprite>& getSettleResultIcon() const { return settleResultIcon_; }
  const std::shared_ptr<eng::Node>& getPropsStatusPanel() const { return propsStatusPanel_; }
  const std::shared_ptr<RZButton>& getAddDetialBtn() const { return addDetialBtn_; }
  const std::shared_ptr<SettleCellHeadNode>& getHeadNode() const { return head_; }
  const std::shared_ptr<eng::Label>& getDirectionText() const { return dirText_; }
  const std::shared_ptr<eng::Node>& getHighlightFrame() const { return highlight_; }

 protected:
  void initNewLayout(int index);

 private:
  SeatLocalSettlePlayerData::Ptr data_;
  int index_ = 1;
  std::shared_ptr<eng::Node> layoutRoot_;
  std::shared_ptr<eng::Node> settleCellPanel_;
  std::shared_ptr<eng::Sprite> settleResultBg_;
  std::shared_ptr<eng::Node> otherAddPanel_;
  std::shared_ptr<eng::Node> gameTypePanel_;
  std::shared_ptr<eng::Node> specialPanel_;
  std::shared_ptr<eng::Label> winActionText_;
  std::shared_ptr<eng::Sprite> settleResultIcon_;
  std::shared_ptr<eng::Node> propsStatusPanel_;
  std::shared_ptr<RZButton> addDetialBtn_;
  std::shared_ptr<SettleCellHeadNode> head_;
  std::shared_ptr<eng::Label> dirText_;
  std::shared_ptr<eng::Node> highlight_;
};

// What the variant content of a card is given: the row, the card's best-pattern panel and its
// win-action text.
struct SettleCellGameUIArgs {
  SeatLocalSettlePlayerData::Ptr data;
  std::shared_ptr<eng::Node> specialPanel;
  std::shared_ptr<eng::Label> winActionText;
};

class SettleCellGameUINode : public NodeBase {
 public:
  explicit SettleCellGameUINode(SettleCellGameUIArgs args) : args_(std::move(args)) {}
  const char* getDescription() const override { return "SettleCellGameUINode"; }
  void init() override { initLayout(args_); }
  // The base draws nothing.
  virtual void initLayout(const SettleCellGameUIArgs& args) { (void)args; }
  const SettleCellGameUIArgs& getArgs() const { return args_; }

 protected:
  // The best-pattern panel shows the row's best pattern name in its `text_special`; without
  // one, the text node moves to the panel's height.
  static void showBestPoint(const SettleCellGameUIArgs& args);

 private:
  SettleCellGameUIArgs args_;
};

class SettleCellPropsStatusNode : public NodeBase {
 public:
  const char* getDescription() const override { return "SettleCellPropsStatusNode"; }
  void init() override { initLayout(); }
  virtual void initLayout() {}
};

class AddResourceDetailNode : public NodeBase {
 public:
  static constexpr float kWidth = 218.0f;
  static constexpr float kHeight = 150.0f;
  static constexpr eng::Color3B kTextColor{108, 255, 0};

  explicit AddResourceDetailNode(AddResourceInfo info) : info_(std::move(info)) {}
  const char* getDescription() const override { return "AddResourceDetailNode"; }
  void init() override;
  // Rebuilds the lines (the title stays as it was made).
  void resetData(const AddResourceInfo& info);
  const std::shared_ptr<eng::Label>& getTitleLabel() const { return title_; }
  const std::shared_ptr<eng::Node>& getListNode() const { return list_; }

 private:
  AddResourceInfo info_;
  std::shared_ptr<eng::Label> title_;
  std::shared_ptr<eng::Node> list_;
};

}  // namespace mj
