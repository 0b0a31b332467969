#pragma once
// PlayerInfoAlertLayerBase: the player card, a small dialog with one player's head picture, VIP
// badge, nickname (in the VIP nickname colour) and sex icon, level and city, gold (beans at a
// single-player table), equipped title and equipped items. The table opens its subclass
// SeatPlayerInfoAlertLayer beside a tapped head; the ranked-match list opens the base card
// centred, filled from the row and refreshed when the player's details arrive.
//
// Parameters (all optional): isSingle (money row "金    豆", no title and equipment rows),
// isNeedEnableBackKeyToClose and isOutsideBack (on unless false), isNeedBlockLayer (on unless
// false), blockColor ({r, g, b, a}; the alert backdrop when absent), isNeedCloseBtn (off).
//
// Fill with resetData (a player record) or initWithTable ({uid, nickname, iconUrl, sex,
// vipLevel, level, gold, intimacy, city, titleId, sexFlag, vipNicknameColor, equipDataArr}; a
// missing nickname, level, gold, intimacy or city reads "-"). The card is 512 wide and 308 high,
// 358 with the equipment row (a one-row grid of 54 x 54 cells, 12 apart, centred in the row).
// setHeadCellRect places it beside a head's rectangle (screen coordinates), towards the side with
// more room; a card never placed stays centred. From the end of its entry transition it hears
// the player-detail replies and refills itself from one about its own player.
//
// close (the close button, the back key and an outside tap, as enabled): the target's
// playerInfoAlertLayerClickedClose, else hidden at once.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/TableWidgets.h"
#include "app/utils/MsgBus.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class UiRichLabel;
class UserData;
class TitleIconNode;

// The card's head: 176 x 176, not tappable, clipped by a rounded square and framed.
class PlayerInfoHeadNode : public HeadButtonNode {
 public:
  using HeadButtonNode::HeadButtonNode;
  const char* getDescription() const override { return "PlayerInfoHeadNode"; }
  void init() override;
  eng::Size getSize() const override { return {176, 176}; }
  std::shared_ptr<eng::Node> getMarkSprite() override;
  std::shared_ptr<eng::Node> getFrameSprite() override;
};

// A value in a box 30 high, at least 40 wide, 12 wider than its text.
class PlayerInfoValueNode : public NodeBase {
 public:
  static std::shared_ptr<PlayerInfoValueNode> create(const std::string& text) {
    return makeView<PlayerInfoValueNode>(text);
  }
  explicit PlayerInfoValueNode(std::string text) : text_(std::move(text)) {}
  const char* getDescription() const override { return "PlayerInfoValueNode"; }
  void init() override;
  void setString(const std::string& text);
  // The text's colour; a missing colour leaves the text as it is. (The node's own colour stays
  // reachable beside it.)
  using NodeBase::setColor;
  void setColor(std::optional<eng::Color3B> colour);
  const std::shared_ptr<eng::Label>& getLabel() const { return label_; }

 private:
  std::string text_;
  std::shared_ptr<eng::Node> box_;
  std::shared_ptr<eng::Label> label_;
};

class PlayerInfoAlertLayerBase : public AlertLayerBase,
                                 public FrameNodeDidClickedClose,
                                 public GridCellAtIndex,
                                 public MsgListener {
 public:
  static constexpr float kWidth = 512.0f;
  static constexpr float kTopHeight = 176.0f;
  static constexpr float kCell = 54.0f;
  static constexpr float kCellGap = 12.0f;
  static constexpr std::int64_t kSelfRobotId = -1000;

  static std::shared_ptr<PlayerInfoAlertLayerBase> create(const Value& params = Value()) {
    return makeView<PlayerInfoAlertLayerBase>(params);
  }
  // By view path: the card filled from `record` (a player record's table) or `table`, placed by
  // `headRect` {x, y, width, height} when given.
  template <class Card>
  static std::shared_ptr<AlertLayerBase> openByPath(const Value& args);
  explicit PlayerInfoAlertLayerBase(const Value& params);
  const char* getDescription() const override { return "PlayerInfoAlertLayerBase"; }
  void init() override;

  // ---- filling and placing
  void resetData(const std::shared_ptr<UserData>& record);
  void initWithTable(const Value& table);
  void setHeadCellRect(const eng::Rect& headRect);
  // The fill and placement of openByPath.
  void fillByPath(const Value& args);

  void frameNodeDidClickedClose(NodeBase& frame) override;
  void close() override;
  void handlePlayerDetail(const Value& msg);
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;

  static bool isSelf(std::int64_t uid);
  static bool isRobot(std::int64_t uid);

  // ---- fields
  std::int64_t getUid() const { return uid_; }
  const std::string& getNickname() const { return nickname_; }
  bool getIsRobot() const { return isRobot_; }
  // The item ids of the equipment shown.
  const std::vector<std::int64_t>& getDataSource() const { return dataSource_; }
  const std::shared_ptr<AlertFrameNode>& getFrameNode() const { return frame_; }
  const std::shared_ptr<eng::Node>& getTopNode() const { return top_; }
  const std::shared_ptr<HeadButtonNode>& getHeadNode() const { return head_; }
  const std::shared_ptr<eng::Node>& getVipNode() const { return vip_; }
  const std::shared_ptr<PlayerInfoValueNode>& getNicknameValueNode() const { return nicknameValue_; }
  const std::shared_ptr<eng::Sprite>& getSexNode() const { return sex_; }
  const std::shared_ptr<PlayerInfoValueNode>& getLevelValueNode() const { return levelValue_; }
  const std::shared_ptr<eng::Label>& getCityNode() const { return city_; }
  const std::shared_ptr<PlayerInfoValueNode>& getGoldValueNode() const { return goldValue_; }
  const std::shared_ptr<eng::Node>& getIntimacyValueNode() const { return intimacyValue_; }
  const std::shared_ptr<eng::Node>& getTitleNode() const { return titleNode_; }
  const std::shared_ptr<eng::Label>& getTitleText() const { return titleText_; }
  const std::shared_ptr<TitleIconNode>& getTitleIcon() const { return titleIcon_; }
  const std::shared_ptr<eng::Node>& getEquipNode() const { return equipNode_; }
  const std::shared_ptr<GridViewLayer>& getEquipGrid() const { return equipGrid_; }
  const std::vector<std::shared_ptr<eng::Label>>& getRowLabels() const { return rowLabels_; }
  bool getIsSingle() const { return isSingle_; }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 protected:
  // What a fill reads, from a record or a table.
  struct Fill {
    std::int64_t uid = 0;
    std::string nickname;
    std::string iconUrl;
    int sex = 0;
    std::optional<std::int64_t> vipLevel;
    std::string level;
    std::string gold;
    std::string intimacy;
    std::string city;
    std::optional<std::int64_t> titleId;
    std::string sexFlag;
    std::optional<eng::Color3B> nicknameColour;
    std::optional<std::vector<std::int64_t>> equipment;  // none: the row is hidden
  };
  void fill(const Fill& values);

  // Construction hooks a subclass may replace.
  virtual std::shared_ptr<HeadButtonNode> newHeadNode();
  virtual std::shared_ptr<eng::Label> newPreLabel(const std::string& text);
  virtual std::shared_ptr<PlayerInfoValueNode> newValueLabel(const std::string& text);

 private:
  void build();
  void layout(bool equipmentShown);
  void setVipLevel(std::optional<std::int64_t> level);
  void setTitle(std::optional<std::int64_t> titleId);

  bool isSingle_ = false;
  bool closeButton_ = false;
  std::optional<eng::Color4B> blockColour_;
  std::int64_t uid_ = 0;
  std::string nickname_;
  bool isRobot_ = false;
  std::vector<std::int64_t> dataSource_;
  std::shared_ptr<AlertFrameNode> frame_;
  std::shared_ptr<eng::Node> top_;
  std::shared_ptr<HeadButtonNode> head_;
  std::shared_ptr<eng::Node> vip_;
  std::shared_ptr<UiRichLabel> vipLabel_;
  std::shared_ptr<PlayerInfoValueNode> nicknameValue_;
  std::shared_ptr<eng::Sprite> sex_;
  std::shared_ptr<PlayerInfoValueNode> levelValue_;
  std::shared_ptr<eng::Node> cityNode_;
  std::shared_ptr<eng::Label> city_;
  std::shared_ptr<PlayerInfoValueNode> goldValue_;
  std::shared_ptr<eng::Node> intimacyValue_;
  std::shared_ptr<eng::Node> titleNode_;
  std::shared_ptr<eng::Label> titleText_;
  std::shared_ptr<TitleIconNode> titleIcon_;
  std::shared_ptr<eng::Node> equipNode_;
  std::shared_ptr<GridViewLayer> equipGrid_;
  std::vector<std::shared_ptr<eng::Label>> rowLabels_;
};

// The card of a player at the table: the same card, placed beside the tapped head.
class SeatPlayerInfoAlertLayer : public PlayerInfoAlertLayerBase {
 public:
  static std::shared_ptr<SeatPlayerInfoAlertLayer> create(const Value& params = Value()) {
    return makeView<SeatPlayerInfoAlertLayer>(params);
  }
  using PlayerInfoAlertLayerBase::PlayerInfoAlertLayerBase;
  const char* getDescription() const override { return "SeatPlayerInfoAlertLayer"; }
};

template <class Card>
std::shared_ptr<AlertLayerBase> PlayerInfoAlertLayerBase::openByPath(const Value& args) {
  auto card = Card::create(args);
  card->fillByPath(args);
  return card;
}

}  // namespace mj
