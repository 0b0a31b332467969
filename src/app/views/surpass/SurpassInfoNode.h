#pragma once
// The challenge's progress box on the online table, shown while the challenge runs. Collapsed it
// is an 80 x 80 box with the time left and both win counts; after the sign-up and at every hand
// start it expands for a few seconds (a spin to the right, then the player's and the opponent's
// cards with their heads and counts, 290 x 96 to touch), and folds back. A count change plays
// the count effect on the count's places and a short notice in a bubble; a tap asks the owner
// (OnShowSurpassInfoLayer) for the progress dialog and hides the box, which the owner shows
// again when the dialog closes.
//
// Notice kinds: 1 "您的胜局数增加！", -1 "对手胜局数增加！", 9 "对手上一局没赢！", 0 (any other)
// "非超越赛场次\n不增加胜局数". A notice never covers another one nor the expand animation.

#include <array>
#include <cstdint>
#include <memory>

#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"
#include "engine/base/Scheduler.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class Sprite;
class Scale9Sprite;
}  // namespace eng

namespace mj {

class RZButton;
namespace surpass {
class SurpassHeadNode;
}

class SurpassInfoNode : public NodeBase, public MsgListener {
 public:
  static constexpr eng::Size kSize{80, 80};
  static constexpr eng::Size kExpandedTouch{290, 96};
  static constexpr float kHeadSide = 46.0f;
  // The length of the whole expand animation.
  static constexpr double kExpandSeconds = 6.6;

  static std::shared_ptr<SurpassInfoNode> create() { return makeView<SurpassInfoNode>(); }
  const char* getDescription() const override { return "SurpassInfoNode"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void resetData();
  void updateProgress();
  void showMoreInfoAnims();
  void showNotice(int kind);
  void startRemainTime();
  void stopRemainTime();
  void updateRemainTime();
  void handleOnProgressChange(const Value& event);
  void onOpenBoxClicked(RZButton& button);

  // Where the box rests (its parent's space); set by its owner after placing it.
  void setRestPosition(eng::Vec2 at) { rest_ = at; }

  std::int64_t getMyWinCount() const { return myWinCount_; }
  std::int64_t getHimWinCount() const { return himWinCount_; }
  std::int64_t getEndTimestamp() const { return endTimestamp_; }
  bool isShowingAnims() const { return showAnims_; }
  bool isNoticeShowing() const { return noticeShowing_; }
  bool isCounting() const { return timer_ != 0; }
  const std::shared_ptr<RZButton>& getClickPanel() const { return clickPanel_; }
  const std::shared_ptr<eng::Node>& getFace() const { return face_; }
  const std::shared_ptr<eng::Sprite>& getTimeBackdrop() const { return timeBg_; }
  const std::shared_ptr<eng::Label>& getTimeLabel() const { return timeLabel_; }
  const std::shared_ptr<eng::Label>& getCardTimeLabel() const { return cardTimeLabel_; }
  // 0 the player's, 1 the opponent's.
  const std::shared_ptr<eng::Label>& getFaceCount(int who) const { return faceCount_[who]; }
  const std::shared_ptr<eng::Node>& getFaceAnchor(int who) const { return faceAnchor_[who]; }
  const std::shared_ptr<eng::Node>& getCard(int who) const { return card_[who]; }
  const std::shared_ptr<eng::Label>& getCardCount(int who) const { return cardCount_[who]; }
  const std::shared_ptr<eng::Node>& getCardAnchor(int who) const { return cardAnchor_[who]; }
  const std::shared_ptr<surpass::SurpassHeadNode>& getCardHead(int who) const { return cardHead_[who]; }
  const std::shared_ptr<eng::Node>& getBubble() const { return bubble_; }
  const std::shared_ptr<eng::Label>& getBubbleLabel() const { return bubbleLabel_; }

 private:
  void countChanged(int who);
  void setTouchSize(eng::Size size);
  void collapseCards();

  std::int64_t myWinCount_ = 0;
  std::int64_t himWinCount_ = 0;
  std::int64_t endTimestamp_ = 0;
  bool showAnims_ = false;
  bool noticeShowing_ = false;
  eng::TimerId timer_ = 0;
  eng::Vec2 rest_{};
  std::shared_ptr<RZButton> clickPanel_;
  std::shared_ptr<eng::Node> body_;
  std::shared_ptr<eng::Node> face_;
  std::shared_ptr<eng::Sprite> timeBg_;
  std::shared_ptr<eng::Label> timeLabel_;
  std::shared_ptr<eng::Label> cardTimeLabel_;
  std::array<std::shared_ptr<eng::Label>, 2> faceCount_{};
  std::array<std::shared_ptr<eng::Node>, 2> faceAnchor_{};
  std::array<std::shared_ptr<eng::Node>, 2> card_{};
  std::array<std::shared_ptr<eng::Label>, 2> cardCount_{};
  std::array<std::shared_ptr<eng::Node>, 2> cardAnchor_{};
  std::array<std::shared_ptr<surpass::SurpassHeadNode>, 2> cardHead_{};
  std::shared_ptr<eng::Node> bubble_;
  std::shared_ptr<eng::Label> bubbleLabel_;
};

}  // namespace mj
