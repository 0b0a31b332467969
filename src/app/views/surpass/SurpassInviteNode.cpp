/*
 * Offers an invitation for as long as the record says it is open, and passes the player's answer
 * on without acting on it. A refresh reads status and deadline from the shared record, then either
 * hides the banner or fills it, starts the countdown and slides it in. Taps and the lapse of the
 * deadline go to the target, which moves the banner on through its invite state. That state
 * selects one of two panels and decides whether a lapse still counts.
 */
#include "app/views/surpass/SurpassInviteNode.h"

#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/RZTime.h"
#include "app/views/public/DialogParts.h"
#include "app/views/surpass/SurpassParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// Shared by the slide in and the slide out, so starting one replaces the other.
constexpr int kMotionTag = 0x5e01;
constexpr int kBlinkTag = 0x5e02;

std::shared_ptr<RZButton> framedButton(const std::string& frame, float scale) {
  auto face = newSprite(frame);
  return ButtonHelper::createScaleButton(face, scale);
}

}  // namespace

// Builds the banner in layers over one large button, so the smaller buttons lie above it. The
// offer and the sign-up message are two panels in the same place, of which onSetInviteInfo() shows
// one; the close button belongs to neither and stays through all states.
void SurpassInviteNode::init() {
  addPlist(surpass::kSheet);
  setContentSize(kSize);
  setAnchorPoint({0.0f, 1.0f});
  setCascadeOpacityEnabled(true);

  // The base panel takes a tap anywhere on the banner, without press scaling.
  auto base = newScale9Sprite("#surpass_invite_bg.png", std::nullopt, std::nullopt, kSize);
  baseBtn_ = ButtonHelper::createScaleButton(base, 1.0f);
  baseBtn_->setName("surpassBanner");
  baseBtn_->setAnchorPoint({0.0f, 0.0f});
  baseBtn_->setPosition(0.0f, 0.0f);
  baseBtn_->setClickedListener([weak = weakSelfAs<SurpassInviteNode>()](RZButton& b) {
    if (auto self = weak.lock()) self->onInviteClicked(b);
  });
  addChild(baseBtn_, 0);

  light_ = newSprite("#surpass_invite_light.png", 60.0f, 55.0f);
  light_->setOpacity(0);
  light_->setBlendMode(eng::BlendMode::Additive);
  addChild(light_, 1);
  prizeIcon_ = ItemNode::create(true);
  prizeIcon_->setScale(0.85f);
  prizeIcon_->setAnchorPoint({0.5f, 0.5f});
  prizeIcon_->setPosition(60.0f, 55.0f);
  addChild(prizeIcon_, 2);
  auto glow = surpass::newGlow();
  glow->setPosition(60.0f, 55.0f);
  addChild(glow, 3);

  invitePanel_ = eng::Node::create();
  invitePanel_->setContentSize(kSize);
  invitePanel_->setCascadeOpacityEnabled(true);
  addChild(invitePanel_, 4);
  auto title = dialogs::label("超越赢大奖", 24, {255, 236, 150});
  title->enableOutline({120, 40, 0, 255}, 2);
  title->setAnchorPoint({0.0f, 0.5f});
  title->setPosition(120.0f, 84.0f);
  invitePanel_->addChild(title);
  auto until = dialogs::label("邀请剩余", 18, {255, 255, 255});
  until->setAnchorPoint({0.0f, 0.5f});
  until->setPosition(120.0f, 50.0f);
  invitePanel_->addChild(until);
  timeLabel_ = dialogs::label("", 22, {255, 220, 60});
  timeLabel_->setName("surpassInviteTime");
  timeLabel_->setAnchorPoint({0.0f, 0.5f});
  timeLabel_->setPosition(200.0f, 50.0f);
  invitePanel_->addChild(timeLabel_);

  signUpBtn_ = framedButton("#surpass_btn_signup.png", ButtonHelper::kScaleButtonPressScale);
  signUpBtn_->setName("surpassSignUp");
  signUpBtn_->setAnchorPoint({0.5f, 0.5f});
  signUpBtn_->setPosition(316.0f, 40.0f);
  signUpBtn_->setClickedListener([weak = weakSelfAs<SurpassInviteNode>()](RZButton& b) {
    if (auto self = weak.lock()) self->onSignUpClicked(b);
  });
  invitePanel_->addChild(signUpBtn_);

  infoPanel_ = eng::Node::create();
  infoPanel_->setContentSize(kSize);
  infoPanel_->setVisible(false);
  addChild(infoPanel_, 4);
  infoLabel_ = dialogs::label("", 26, {255, 255, 255});
  infoLabel_->enableOutline({120, 40, 0, 255}, 2);
  infoLabel_->setName("surpassInviteInfo");
  infoLabel_->setPosition(250.0f, 55.0f);
  infoPanel_->addChild(infoLabel_);

  closeBtn_ = framedButton("#surpass_btn_close.png", ButtonHelper::kScaleButtonPressScale);
  closeBtn_->setName("surpassInviteClose");
  closeBtn_->setAnchorPoint({0.5f, 0.5f});
  closeBtn_->setPosition(kSize.width - 8.0f, kSize.height - 8.0f);
  closeBtn_->setClickedListener([weak = weakSelfAs<SurpassInviteNode>()](RZButton& b) {
    if (auto self = weak.lock()) self->onCloseClicked(b);
  });
  addChild(closeBtn_, 5);

  // Only a first value; the owner gives the real one through setRestX() once the banner is placed.
  restX_ = getPositionX();
  resetData();
}

void SurpassInviteNode::onExitTransitionStart() {
  stopActionByTag(kMotionTag);
  NodeBase::onExitTransitionStart();
}

// Each refresh that finds the offer open starts it afresh, with state 0, a new countdown and the
// slide in from outside.
void SurpassInviteNode::resetData() {
  const Value& rec = surpass::record();
  const std::int64_t now = RZTime::GetCurrentTime();
  endTimestamp_ = surpass::field(rec, "inviteEndTime");
  if (surpass::status(rec) != 1) {
    autoRefuseCount_ = 0;
    setVisible(false);
    return;
  }
  if (endTimestamp_ <= now) {
    // The counter rises only if somebody is there to hear the report, and returns to 0 once the
    // status is no longer 1 or an open offer turns up. From the sixth lapsed refresh in a row the
    // banner is just hidden.
    if (autoRefuseCount_ < kMaxAutoRefuse && targetAs<OnSurpassInviteTimeout>()) {
      // Counted before the report, so the limit holds even if the target refreshes the banner from
      // within its handler.
      ++autoRefuseCount_;
      reportTimeout();
    }
    setVisible(false);
    return;
  }
  // Comes before startRemainTime(), because the countdown reports a lapse only in state 0.
  onSetInviteInfo(0);
  prizeIcon_->resetData(surpass::prize(rec));
  // Ends the former blink, so refreshes do not stack several loops on the light. One round takes
  // 1.3 s: 0.6 dark, 0.35 up to opacity 204 and 0.35 down again.
  light_->stopActionByTag(kBlinkTag);
  light_->setOpacity(0);
  auto blink = eng::RepeatForever::create(eng::Sequence::create(
      {eng::DelayTime::create(0.6), eng::FadeTo::create(0.35, 204), eng::FadeTo::create(0.35, 0)}));
  blink->setTag(kBlinkTag);
  light_->runAction(blink);
  startRemainTime();
  autoRefuseCount_ = 0;
  onShow();
}

// Any state other than 0 ends the countdown, and any other than 0 and 1 reads as signed up.
// Returning to 0 does not restart the countdown; the caller does that, as resetData() shows.
void SurpassInviteNode::onSetInviteInfo(int state) {
  inviteInfoFlg_ = state;
  if (state == 0) {
    invitePanel_->setVisible(true);
    infoPanel_->setVisible(false);
    return;
  }
  stopRemainTime();
  invitePanel_->setVisible(false);
  infoPanel_->setVisible(true);
  infoLabel_->setString(state == 1 ? kSigningUp : kSignedUp);
}

// With the anchor at the left edge, this x puts the banner's right edge on the screen's left one.
// In an unscaled parent whose origin is 50 from that edge, the result is -50 - 400 = -450. Without
// a parent the edge is taken as 0.
float SurpassInviteNode::outsideX() const {
  // The screen's left edge in the parent's space, less the banner's width.
  const float edge = getParent() ? getParent()->convertToNodeSpace({0.0f, 0.0f}).x : 0.0f;
  return edge - kSize.width;
}

void SurpassInviteNode::onShow() {
  setVisible(true);
  stopActionByTag(kMotionTag);
  // The banner comes from just beyond the screen's left edge.
  const float outside = outsideX();
  setPositionX(outside);
  auto move = eng::EaseSineOut::create(eng::MoveTo::create(0.5, {restX_, getPositionY()}));
  move->setTag(kMotionTag);
  runAction(move);
}

// The banner stays visible until the slide is over, and is hidden by the last action.
void SurpassInviteNode::onHide() {
  stopActionByTag(kMotionTag);
  const float outside = outsideX();
  auto out = eng::Sequence::create(
      {eng::EaseSineOut::create(eng::MoveTo::create(0.3, {outside, getPositionY()})), eng::Hide::create()});
  out->setTag(kMotionTag);
  runAction(out);
}

void SurpassInviteNode::startRemainTime() {
  stopRemainTime();
  timer_ = surpass::everySecond(*this, &SurpassInviteNode::updateRemainTime);
  updateRemainTime();
}

void SurpassInviteNode::stopRemainTime() { surpass::stopEverySecond(*this, timer_); }

// With an end of 1000 the label shows "10" at 990 and "0" at 1000; at 1001 the countdown stops and
// the lapse is reported.
void SurpassInviteNode::updateRemainTime() {
  if (timer_ == 0) return;
  const std::int64_t now = RZTime::GetCurrentTime();
  if (now > endTimestamp_) {
    // Stopped before the report, so a countdown that the target starts in its handler is not
    // stopped along with the old one.
    stopRemainTime();
    // Once the sign-up is on its way, a lapse must not be reported. setInviteInfoFlg() changes
    // only the flag and leaves the timer running, so the state has to be asked here.
    if (inviteInfoFlg_ == 0) reportTimeout();
    return;
  }
  timeLabel_->setString(std::to_string(endTimestamp_ - now));
}

// The base panel stays in place below the sign-up message, so the state is checked here; the
// sign-up button goes away with invitePanel_ and needs no such check.
void SurpassInviteNode::onInviteClicked(RZButton&) {
  if (inviteInfoFlg_ != 0) return;
  surpass::playClick();
  report(static_cast<int>(SurpassInviteClick::kBanner));
}

void SurpassInviteNode::onSignUpClicked(RZButton&) {
  surpass::playClick();
  report(static_cast<int>(SurpassInviteClick::kSignUp));
}

void SurpassInviteNode::onCloseClicked(RZButton&) {
  surpass::playClick();
  report(static_cast<int>(SurpassInviteClick::kClose));
}

// Leaves the banner's further fate to the target, which is told the kind of click; it slides out
// by itself only when no target takes clicks.
void SurpassInviteNode::report(int kind) {
  auto target = getTarget();
  if (auto* owner = targetAs<SurpassInviteNodeDidClick>()) {
    owner->surpassInviteNodeDidClick(*this, kind);
  } else {
    onHide();
  }
}

// Unlike report(), does nothing when the target does not handle it.
void SurpassInviteNode::reportTimeout() {
  auto target = getTarget();
  if (auto* owner = targetAs<OnSurpassInviteTimeout>()) owner->onSurpassInviteTimeout(*this);
}

}  // namespace mj
