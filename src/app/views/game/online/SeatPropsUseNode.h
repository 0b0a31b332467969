#pragma once
// SeatPropsUseNode: the panel of table props offered while a hand is played at an online table:
// up to three cards, one per prop the room offers, each letting the player use an owned prop
// ("使用1个"), buy one with diamonds and use it at once (the price in diamonds), or see why it
// cannot be had ("贵族N可购买", "生效中"). The panel hides itself 15 s after it opens
// ("15秒后隐藏" counting down).
//
// open(reason) takes the props manager's list of the current room (the manager changes its rows
// in place when a prop goes into use, so reloadView shows the change), restarts the 15 s and
// shows the panel; close() stops the countdown and hides it. Clicks are reported as statistics;
// while the manager waits for an answer a use or buy click does nothing more. Too few diamonds
// open the diamond-shortage offer, whose purchase (reason "钻石不足【牌局道具】") reopens the
// panel 1 s after it succeeds while the player is still playing. A close by hand is counted by
// the manager (from 5 a day the table no longer opens the panel).
//
// Sizes: 496 x 268 with three cards, 416 x 268 otherwise; cards 154 x 212 at -149, 0, 149 (three),
// -86, 86 (two) or 0 (one) from the centre.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/seatProps/SeatPropsManager.h"
#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"

namespace eng {
class Label;
class Scale9Sprite;
}  // namespace eng

namespace mj {

class GameManagerBase;
class NetImage;
class RZButton;

// One card of the panel.
class SeatPropsCardNode : public NodeBase {
 public:
  static constexpr eng::Size kSize{154.0f, 212.0f};
  static std::shared_ptr<SeatPropsCardNode> create(int slot) { return makeView<SeatPropsCardNode>(slot); }
  explicit SeatPropsCardNode(int slot) : slot_(slot) {}
  const char* getDescription() const override { return "SeatPropsCardNode"; }
  void init() override;

  // Shows the row; a missing row changes nothing.
  void resetData(const std::optional<SeatPropRow>& row);
  const std::optional<SeatPropRow>& getRow() const { return row_; }

  const std::shared_ptr<RZButton>& getIconButton() const { return iconButton_; }
  const std::shared_ptr<NetImage>& getIcon() const { return icon_; }
  const std::shared_ptr<eng::Label>& getCountLabel() const { return count_; }
  const std::shared_ptr<eng::Label>& getNameLabel() const { return name_; }
  const std::shared_ptr<RZButton>& getUseButton() const { return use_; }
  const std::shared_ptr<RZButton>& getBuyButton() const { return buy_; }
  const std::shared_ptr<eng::Label>& getStatusLabel() const { return status_; }

 private:
  int slot_ = 1;
  std::optional<SeatPropRow> row_;
  std::shared_ptr<RZButton> iconButton_;
  std::shared_ptr<NetImage> icon_;
  std::shared_ptr<eng::Label> count_;
  std::shared_ptr<eng::Label> name_;
  std::shared_ptr<RZButton> use_;
  std::shared_ptr<RZButton> buy_;
  std::shared_ptr<eng::Label> status_;
};

class SeatPropsUseNode : public NodeBase, public MsgListener {
 public:
  static constexpr const char* kDiamondReason = "钻石不足【牌局道具】";
  static constexpr const char* kOpenAtStart = "开局时";
  static constexpr const char* kOpenAfterPurchase = "购买后";
  static constexpr std::int64_t kShowSeconds = 15;
  static constexpr float kHeight = 268.0f;
  static constexpr const char* kSheet = "texture/tableui_online.plist";

  // `gameManager`: the table's, whose hand tells whether the player still plays.
  static std::shared_ptr<SeatPropsUseNode> create(GameManagerBase* gameManager) {
    return makeView<SeatPropsUseNode>(gameManager);
  }
  explicit SeatPropsUseNode(GameManagerBase* gameManager) : gameManager_(gameManager) {}
  const char* getDescription() const override { return "SeatPropsUseNode"; }
  void init() override;

  void open(const std::string& reason);
  void close();
  void reloadView();

  // The clicks of the cards and the close button.
  void iconOnClicked(SeatPropsCardNode& card);
  void useOnClicked(SeatPropsCardNode& card);
  void buyOnClicked(SeatPropsCardNode& card);
  void closeOnClicked();

  void handleUseAnswer(const Value& msg);
  void handleDidUpdateOrderResult(const Value& msg);
  void handlePackage35PayResult(const Value& msg);

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  std::int64_t getRoomId() const { return roomId_; }
  std::int64_t getEndTime() const { return endTime_; }
  const std::shared_ptr<eng::Scale9Sprite>& getBackground() const { return background_; }
  const std::shared_ptr<eng::Label>& getCountdownLabel() const { return countdown_; }
  const std::shared_ptr<RZButton>& getCloseBtn() const { return closeBtn_; }
  const std::vector<std::shared_ptr<SeatPropsCardNode>>& getCards() const { return cards_; }

 private:
  void tick();
  void layoutFor(std::size_t rows);
  void reopenSoon();

  GameManagerBase* gameManager_ = nullptr;
  std::int64_t roomId_ = 0;
  std::int64_t endTime_ = 0;
  std::optional<std::size_t> laidOutRows_;
  std::shared_ptr<eng::Scale9Sprite> background_;
  std::shared_ptr<eng::Node> divider_;
  std::shared_ptr<eng::Label> countdown_;
  std::shared_ptr<RZButton> closeBtn_;
  std::vector<std::shared_ptr<SeatPropsCardNode>> cards_;
  std::shared_ptr<eng::Node> reopenTimer_;
};

}  // namespace mj
