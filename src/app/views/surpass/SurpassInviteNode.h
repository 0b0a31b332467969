#pragma once
// The challenge's invite banner on the online table (400 x 110, its top-left corner at the
// challenge node's origin): the prize with its glow and a blinking light, the invitation's
// countdown in whole seconds, "免费报名" and a close button. A tap on the rest of the banner asks
// for the invitation dialog, but only while the invitation is on offer (invite state 0).
//
// Invite states: 0 the offer with its countdown; 1 "报名中…" (the sign-up is on its way); 2
// "报名成功". The banner reports its clicks and the lapse of the invitation to its target
// (SurpassInviteNodeDidClick, OnSurpassInviteTimeout); a banner without that target slides out.
// A lapsed invitation found by a refresh is reported at most five times in a row, so a server
// that keeps sending the stale record is not refused in a loop.

#include <cstdint>
#include <memory>

#include "app/uikit/NodeBase.h"
#include "engine/base/Scheduler.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class ItemNode;
class RZButton;

class SurpassInviteNode : public NodeBase {
 public:
  static constexpr eng::Size kSize{400, 110};
  static constexpr int kMaxAutoRefuse = 5;
  static constexpr const char* kSigningUp = "报名中…";
  static constexpr const char* kSignedUp = "报名成功";

  static std::shared_ptr<SurpassInviteNode> create() { return makeView<SurpassInviteNode>(); }
  const char* getDescription() const override { return "SurpassInviteNode"; }
  void init() override;
  void onExitTransitionStart() override;

  // Refresh from the record (the offer while the invitation is open, else hidden).
  void resetData();
  void onSetInviteInfo(int state);
  int getInviteInfoFlg() const { return inviteInfoFlg_; }
  void setInviteInfoFlg(int state) { inviteInfoFlg_ = state; }
  // Where the banner rests (its parent's space); set by its owner after placing it.
  void setRestX(float x) { restX_ = x; }
  // Slide in from beyond the screen's left edge (0.5 s), and out again (0.3 s, then hidden).
  void onShow();
  void onHide();
  void startRemainTime();
  void stopRemainTime();
  void updateRemainTime();

  void onInviteClicked(RZButton& button);
  void onSignUpClicked(RZButton& button);
  void onCloseClicked(RZButton& button);

  int getAutoRefuseCount() const { return autoRefuseCount_; }
  std::int64_t getEndTimestamp() const { return endTimestamp_; }
  bool isCounting() const { return timer_ != 0; }
  const std::shared_ptr<RZButton>& getBaseButton() const { return baseBtn_; }
  const std::shared_ptr<RZButton>& getSignUpButton() const { return signUpBtn_; }
  const std::shared_ptr<RZButton>& getCloseButton() const { return closeBtn_; }
  const std::shared_ptr<eng::Node>& getInvitePanel() const { return invitePanel_; }
  const std::shared_ptr<eng::Node>& getInfoPanel() const { return infoPanel_; }
  const std::shared_ptr<eng::Label>& getInfoLabel() const { return infoLabel_; }
  const std::shared_ptr<eng::Label>& getTimeLabel() const { return timeLabel_; }
  const std::shared_ptr<eng::Sprite>& getLight() const { return light_; }
  const std::shared_ptr<ItemNode>& getPrizeIcon() const { return prizeIcon_; }

 private:
  float outsideX() const;
  void report(int kind);
  void reportTimeout();

  int inviteInfoFlg_ = 0;
  int autoRefuseCount_ = 0;
  std::int64_t endTimestamp_ = 0;
  eng::TimerId timer_ = 0;
  float restX_ = 0.0f;
  std::shared_ptr<RZButton> baseBtn_;
  std::shared_ptr<RZButton> signUpBtn_;
  std::shared_ptr<RZButton> closeBtn_;
  std::shared_ptr<eng::Node> invitePanel_;
  std::shared_ptr<eng::Node> infoPanel_;
  std::shared_ptr<eng::Label> infoLabel_;
  std::shared_ptr<eng::Label> timeLabel_;
  std::shared_ptr<eng::Sprite> light_;
  std::shared_ptr<ItemNode> prizeIcon_;
};

}  // namespace mj
