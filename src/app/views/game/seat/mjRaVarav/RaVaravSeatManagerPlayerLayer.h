#pragma once
// The seat overlay of the three RaVarav tables: over the generic overlay (ting flags, action
// words, titles, voices) it shows each seat's void suit at the head (flying in from the seat
// when it becomes known; during the void-suit phase only the player's own, the others show
// "choosing" until play starts), the recharging word, the give-up flag, the payments of the hand
// as gold plates above the seats with a headline word for the end checks, and the wind and rain
// of the kongs. Wins flag the winner's won tile ("show_hupai_anim" with isRaVaravGame) instead
// of the discard that was won on.
//
// XueZhanDaoDi adds the won-out flags, the fire on the heads of the last two players still in
// the hand (with the final-two animation when a win leaves two, or a confirm-lose or restore
// answer finds two), and removes the fire at the end of the hand and at the next deal.
//
// The end-of-hand alert waits for the payments still queued: getSettleDelayTime is
// (queued steps + 1) x 1.4 s while payments play.

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/utils/MsgBus.h"
#include "app/views/game/seat/SeatLack.h"
#include "app/views/game/seat/SeatManagerPlayerLayer.h"
#include "app/views/game/seat/SeatStatusFlags.h"
#include "app/views/game/seat/mjRaVarav/RaVaravSettleSteps.h"

namespace mj {

class RaVaravSeatManagerPlayerLayer : public SeatManagerPlayerLayer {
 public:
  static constexpr double kStepSeconds = 1.4;
  static constexpr const char* kMarksSheet = "texture/ravarav_marks.plist";

  using SeatManagerPlayerLayer::SeatManagerPlayerLayer;
  const char* getDescription() const override { return "RaVaravSeatManagerPlayerLayer"; }
  void init() override;

  void setIsDealing(bool dealing) override;
  void resetSeatData(const SeatData::Ptr& seat, bool isDeal) override;
  void showAction(const SeatData::Ptr& seat, const SeatActionData::Ptr& action) override;
  double getSettleDelayTime() const override;
  void showLack(int direction, int suit) override;
  void clear() override;

  // ---- the payments of the hand
  void showRealTimeSettleArr(const std::vector<RaVaravRealTimeSettleData::Ptr>& records);
  void startShowRealTimeSettleAnimate();
  void showRealTimeSettleAnimate(std::optional<RaVaravSettleStep> step);
  void stopShowRealTimeSettleAnimate();
  bool getShowRealTimeSettling() const { return showRealTimeSettling_; }
  std::size_t getQueuedSteps() const { return queue_ ? queue_->size() : 0; }
  void showRealTimeSettleAction(int action);
  void speakRealTimeSettleAction(int action);

  // ---- centre animations
  std::shared_ptr<eng::Node> getCenterActionAnimateNode();
  void playGuaFengAnim();
  void playXiaYuAnim();

  // ---- the marks by direction
  std::shared_ptr<SeatLackNode> getLackNode(int direction) const;
  std::shared_ptr<SeatLackingNode> getLackingNode(int direction) const;
  std::shared_ptr<SeatChargeStatusNode> getChargeStatusNode(int direction) const;
  std::shared_ptr<SeatGiveUpFlagNode> getGiveUpFlagNode(int direction) const;
  std::shared_ptr<SeatLackFlyAnimateNode> getLackFlyAnimateNode(int direction) const;
  void hideLackNode();
  void hideLackingNode();
  void hideChargeStatusNode();
  void hideGiveUpFlagNode();

  // The seat point of the status words and plates, the fly-in start scale, and the flag point.
  static Place getSeatPoint(int direction);
  static float getLackFlyStartScale(int direction);
  static Place getLackNodeCenter(int direction);

 protected:
  std::shared_ptr<SeatRealTimeSettleAnimateNode> newRealTimeSettleAnimateNode() override;
  // Hooks of the XueZhanDaoDi overlay.
  virtual void resetVariantMarks(const SeatData::Ptr&) {}
  virtual void hideVariantMarks() {}
  virtual void didShowWinEffect(const SeatData::Ptr&) {}
  // Plays a one-shot animation on the centre node (placed against the screen's extra width).
  void playCenterAnim(const std::shared_ptr<eng::Node>& anim);

 private:
  void hideAllMarks();
  std::map<int, std::shared_ptr<SeatLackNode>> lackNodes_;
  std::map<int, std::shared_ptr<SeatLackingNode>> lackingNodes_;
  std::map<int, std::shared_ptr<SeatChargeStatusNode>> chargeNodes_;
  std::map<int, std::shared_ptr<SeatGiveUpFlagNode>> giveUpNodes_;
  std::map<int, std::shared_ptr<SeatLackFlyAnimateNode>> flyNodes_;
  std::shared_ptr<eng::Node> centerNode_;
  std::optional<std::deque<RaVaravSettleStep>> queue_;
  bool showRealTimeSettling_ = false;
};

class XLCHSeatManagerPlayerLayer : public RaVaravSeatManagerPlayerLayer {
 public:
  using RaVaravSeatManagerPlayerLayer::RaVaravSeatManagerPlayerLayer;
  const char* getDescription() const override { return "XLCHSeatManagerPlayerLayer"; }
};

class FKXZSeatManagerPlayerLayer : public RaVaravSeatManagerPlayerLayer {
 public:
  using RaVaravSeatManagerPlayerLayer::RaVaravSeatManagerPlayerLayer;
  const char* getDescription() const override { return "FKXZSeatManagerPlayerLayer"; }
};

class XZDDSeatManagerPlayerLayer : public RaVaravSeatManagerPlayerLayer, public MsgListener {
 public:
  using RaVaravSeatManagerPlayerLayer::RaVaravSeatManagerPlayerLayer;
  const char* getDescription() const override { return "XZDDSeatManagerPlayerLayer"; }
  void init() override;

  // The final-two animation and the fire on the two heads, when nobody recharges and exactly two
  // players are still in the hand.
  void checkXueZhanDaoDiPlayers(const SeatData::Ptr& seat = nullptr);
  void playXueZhanDaoDiAnim();
  // "hide_head_fire_effect" for every seat.
  void hideHeadFileEffect();
  void handleConfirmLose(const Value& msg);
  void handleOnRestore(const Value& msg);
  std::shared_ptr<SeatWinEndFlagNode> getWinEndFlagNode(int direction) const;
  void hideWinEndFlagNode();
  bool getRestoreFireHead() const { return restoreFireHead_; }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 protected:
  void resetVariantMarks(const SeatData::Ptr& seat) override;
  void hideVariantMarks() override { hideWinEndFlagNode(); }
  void didShowWinEffect(const SeatData::Ptr& seat) override { checkXueZhanDaoDiPlayers(seat); }

 private:
  // The directions of the players still in the hand when there are exactly two of them and
  // nobody recharges.
  std::optional<std::vector<int>> lastTwo(const SeatData& seat) const;
  std::map<int, std::shared_ptr<SeatWinEndFlagNode>> winEndNodes_;
  bool restoreFireHead_ = false;
};

}  // namespace mj
