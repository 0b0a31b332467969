#pragma once
// The challenge's result panel on the online table (460 x 230): both heads (the player's left,
// the opponent's right), who won, and for a winner that the prize went to the mail box. The
// loser's head gets the defeat mark and turns grey 4/3 s later (both heads when both failed).
// Its close button removes it; its owner removes it at the next invitation, successful sign-up,
// successful check or hand start.
//
// By `winFlg`: 1 "恭喜，您获胜了" + "奖品已发送至您的邮件" (the opponent marked); 0 "抱歉，你们都失败了"
// (both marked); -1 "遗憾，您失败了" (the player marked); anything else nothing.

#include <array>
#include <memory>

#include "app/uikit/NodeBase.h"

namespace eng {
class Label;
class Scale9Sprite;
}  // namespace eng

namespace mj {

class RZButton;
namespace surpass {
class SurpassHeadNode;
}

class SurpassResultNode : public NodeBase {
 public:
  static constexpr eng::Size kSize{460, 230};
  static constexpr float kHeadSide = 70.0f;
  static constexpr double kGreyDelay = 4.0 / 3.0;

  static std::shared_ptr<SurpassResultNode> create() { return makeView<SurpassResultNode>(); }
  const char* getDescription() const override { return "SurpassResultNode"; }
  void init() override;
  void onExitTransitionStart() override;

  void reloadData();
  void onCloseClicked(RZButton& button);

  // The panel and its parts (the owner fades them in).
  const std::shared_ptr<eng::Scale9Sprite>& getPanel() const { return panel_; }
  const std::shared_ptr<RZButton>& getCloseButton() const { return closeBtn_; }
  // 0 the player's, 1 the opponent's.
  const std::shared_ptr<surpass::SurpassHeadNode>& getHead(int who) const { return heads_[who]; }
  const std::shared_ptr<eng::Node>& getMarkAnchor(int who) const { return anchors_[who]; }
  const std::shared_ptr<eng::Label>& getMainLabel() const { return mainLabel_; }
  const std::shared_ptr<eng::Label>& getSecondLabel() const { return secondLabel_; }

 private:
  void markLoser(int who);

  std::shared_ptr<eng::Scale9Sprite> panel_;
  std::shared_ptr<RZButton> closeBtn_;
  std::array<std::shared_ptr<surpass::SurpassHeadNode>, 2> heads_{};
  std::array<std::shared_ptr<eng::Node>, 2> anchors_{};
  std::shared_ptr<eng::Label> mainLabel_;
  std::shared_ptr<eng::Label> secondLabel_;
};

}  // namespace mj
