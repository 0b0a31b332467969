#pragma once
// The challenge's two dialogs, opened by the table's challenge node (SurpassUINode), which is
// their target and acts on how they were closed:
//
// SurpassInviteAlertLayer (640 x 420): the free challenge's hall and lowest counting room, the
// margin of wins needed and the prize; "拒绝参加" (result -1), "免费参加" (1), the close button
// (0). Filled once, at creation; it has no countdown of its own.
//
// SurpassInfoAlertLayer (720 x 480): while the challenge runs, its winning condition, hall,
// prize and time left, the player and the opponent with their heads, names (cut to 10 width
// units) and win counts, the rules, and "立即前往" (1) when the player is not at a counting table
// ("确   定" (0) when he is). The close button gives 0. Its counts follow the
// progress pushes; everything else is that of its creation.
//
// Both report to their target before they start to shrink; when the alert stack closes them
// (and for the back key, which the stack passes on as a close) the result is none: the owner
// treats none and 0 alike but for the label of its statistics. A touch outside does nothing.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "app/uikit/AlertLayerBase.h"
#include "app/utils/MsgBus.h"
#include "engine/base/Scheduler.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
}

namespace mj {

class RZButton;
namespace surpass {
class SurpassHeadNode;
}

class SurpassInviteAlertLayer : public AlertLayerBase {
 public:
  static constexpr eng::Size kSize{640, 420};
  static constexpr std::int64_t kDefaultHall = 206;
  static constexpr std::int64_t kDefaultRoomLevel = 5;
  static constexpr const char* kDefaultGameText = "在指定场次与其他玩家竞赛";

  static std::shared_ptr<SurpassInviteAlertLayer> create() { return makeView<SurpassInviteAlertLayer>(); }
  const char* getDescription() const override { return "SurpassInviteAlertLayer"; }
  void init() override;

  // Tells the target the result, then hides as every dialog does.
  void hideWith(std::optional<int> result);
  void close() override { hideWith(std::nullopt); }

  void closeOnClicked(RZButton& button);
  void refuseOnClicked(RZButton& button);
  void okOnClicked(RZButton& button);
  void itemOnClicked(RZButton& button);

  const std::shared_ptr<eng::Label>& getGameLabel() const { return gameLabel_; }
  const std::shared_ptr<eng::Label>& getInviteLabel() const { return inviteLabel_; }
  const std::shared_ptr<RZButton>& getPrizeButton() const { return prizeBtn_; }
  const std::shared_ptr<RZButton>& getCloseButton() const { return closeBtn_; }
  const std::shared_ptr<RZButton>& getRefuseButton() const { return refuseBtn_; }
  const std::shared_ptr<RZButton>& getJoinButton() const { return joinBtn_; }

 private:
  bool reported_ = false;
  std::shared_ptr<eng::Label> gameLabel_;
  std::shared_ptr<eng::Label> inviteLabel_;
  std::shared_ptr<RZButton> prizeBtn_;
  std::shared_ptr<RZButton> closeBtn_;
  std::shared_ptr<RZButton> refuseBtn_;
  std::shared_ptr<RZButton> joinBtn_;
};

class SurpassInfoAlertLayer : public AlertLayerBase, public MsgListener {
 public:
  static constexpr eng::Size kSize{720, 480};
  static constexpr float kHeadSide = 100.0f;
  static constexpr std::size_t kNameWidth = 10;
  static constexpr const char* kDefaultCondition = "活动时间内，胜局数优先高于对手者胜出。";
  static constexpr const char* kDefaultHall = "超越赛场次";

  static std::shared_ptr<SurpassInfoAlertLayer> create() { return makeView<SurpassInfoAlertLayer>(); }
  const char* getDescription() const override { return "SurpassDetailAlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void hideWith(std::optional<int> result);
  void close() override { hideWith(std::nullopt); }

  void closeOnClicked(RZButton& button);
  void goOnClicked(RZButton& button);
  void helpOnClicked(RZButton& button);
  void itemOnClicked(RZButton& button);
  void bgOnClicked(RZButton&) {}

  void reloadData();
  void handleOnProgressChange(const Value& event);
  void startRemainTime();
  void updateRemainTime();

  std::int64_t getMyWinCount() const { return myWinCount_; }
  std::int64_t getHimWinCount() const { return himWinCount_; }
  std::int64_t getEndTimestamp() const { return endTimestamp_; }
  bool isCounting() const { return timer_ != 0; }
  const std::shared_ptr<eng::Label>& getConditionLabel() const { return conditionLabel_; }
  const std::shared_ptr<eng::Label>& getHallLabel() const { return hallLabel_; }
  const std::shared_ptr<eng::Label>& getTimeLabel() const { return timeLabel_; }
  const std::shared_ptr<RZButton>& getPrizeButton() const { return prizeBtn_; }
  const std::shared_ptr<RZButton>& getHelpButton() const { return helpBtn_; }
  const std::shared_ptr<RZButton>& getCloseButton() const { return closeBtn_; }
  const std::shared_ptr<RZButton>& getConfirmButton() const { return confirmBtn_; }
  const std::shared_ptr<RZButton>& getGoButton() const { return goBtn_; }
  // 0 the player's, 1 the opponent's.
  const std::shared_ptr<eng::Label>& getNameLabel(int who) const { return nameLabel_[who]; }
  const std::shared_ptr<eng::Label>& getCountLabel(int who) const { return countLabel_[who]; }
  const std::shared_ptr<eng::Node>& getCountAnchor(int who) const { return countAnchor_[who]; }
  const std::shared_ptr<surpass::SurpassHeadNode>& getHead(int who) const { return head_[who]; }

 private:
  void countChanged(int who);

  bool reported_ = false;
  std::int64_t endTimestamp_ = 0;
  std::int64_t myWinCount_ = 0;
  std::int64_t himWinCount_ = 0;
  eng::TimerId timer_ = 0;
  std::shared_ptr<eng::Label> conditionLabel_;
  std::shared_ptr<eng::Label> hallLabel_;
  std::shared_ptr<eng::Label> timeLabel_;
  std::shared_ptr<RZButton> prizeBtn_;
  std::shared_ptr<RZButton> helpBtn_;
  std::shared_ptr<RZButton> closeBtn_;
  std::shared_ptr<RZButton> confirmBtn_;
  std::shared_ptr<RZButton> goBtn_;
  std::array<std::shared_ptr<eng::Label>, 2> nameLabel_{};
  std::array<std::shared_ptr<eng::Label>, 2> countLabel_{};
  std::array<std::shared_ptr<eng::Node>, 2> countAnchor_{};
  std::array<std::shared_ptr<surpass::SurpassHeadNode>, 2> head_{};
};

}  // namespace mj
