/*
 * Plays the reveal of one claimed packet as a chain of named timelines, each a set of actions that
 * fires a frame event, which timelineEnd turns into the next step. The constructor only reads the
 * data; init builds the nodes, hidden where they are not yet due, and starts the first timeline.
 * Control then passes through reveal to startFlyOrClose, by timers or sooner by a tap. The flags
 * revealed_ and flying_ keep either stage from running twice. Timelines live on animRoot_, while
 * delays that must outlast a change of timeline live on the dialog itself.
 */
#include "app/views/activity/hongbao/ShouQiHongBaoAnimAlertLayer.h"

#include <cstdio>

#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/public/DialogParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr const char* kPlainLayout = "hongbao_open";
constexpr const char* kDoubleLayout = "hongbao_open_double";
// Marks the ring's endless turn, so that the timer in reveal can stop just that action.
constexpr int kRingTag = 7301;

void flyingGoodsSound() { uiKit().playEffect(soundPath("goods_fly")); }

}  // namespace

// Fields of the wrong type do not fail: whatever is not a true bool makes a plain day, and money
// that is not a number counts as 0 and shows as "0.00元".
ShouQiHongBaoAnimAlertLayer::ShouQiHongBaoAnimAlertLayer(const Value& data, std::function<void()> closeCallBack)
    : closeCallBack_(std::move(closeCallBack)) {
  isDouble_ = data["isDouble"].isBool() && data["isDouble"].asBool();
  // isDouble_ has to be set before this line, since it decides whether the amount is halved.
  amountText_ = amountText(data["money"].isNumber() ? data["money"].asInt() : 0, isDouble_);
  const Value& fly = data["flyPos"];
  // Both coordinates are needed. If either is no number, flyPos_ stays empty and the dialog ends
  // by closing in place.
  if (fly["x"].isNumber() && fly["y"].isNumber()) {
    flyPos_ = eng::Vec2{static_cast<float>(fly["x"].toNumber().value_or(0)),
                        static_cast<float>(fly["y"].toNumber().value_or(0))};
  }
}

std::string ShouQiHongBaoAnimAlertLayer::amountText(std::int64_t money, bool isDouble) {
  // The half is taken in floating point, so an odd fen is not cut off before printing rounds to
  // two decimals. Money 1234 gives "12.34元" on a plain day; on a double day it gives 617 fen and
  // "6.17元".
  const double fen = isDouble ? static_cast<double>(money) / 2.0 : static_cast<double>(money);
  char text[48];
  std::snprintf(text, sizeof text, "%.2f元", fen / 100.0);
  return text;
}

void ShouQiHongBaoAnimAlertLayer::init() {
  AlertLayerBase::init();
  addPlist(kSheet);
  addPlist(dialogs::kKitSheet);
  addBlockLayer();
  // Both ways out start shut. reveal opens the outside tap 1.5 s after it runs; the back key stays
  // off throughout this class.
  setEnableOutside(false);
  setEnableBackKeyToClose(false);
  const eng::Size screen = screenSize();
  setContentSize(screen);
  layout_ = isDouble_ ? kDoubleLayout : kPlainLayout;

  animRoot_ = eng::Node::create();
  animRoot_->setContentSize(screen);
  setRootNode(animRoot_);
  addChild(animRoot_, 1);
  const float cx = screen.width / 2.0f;
  const float cy = screen.height / 2.0f;

  ring_ = newSprite("#hongbao_anim_ring.png", cx, cy + 20.0f);
  ring_->setVisible(false);
  animRoot_->addChild(ring_, 0);

  // The closed packet takes the first touch.
  auto closed = newSprite("#hongbao_anim_packet.png");
  std::weak_ptr<ShouQiHongBaoAnimAlertLayer> weak = weakSelfAs<ShouQiHongBaoAnimAlertLayer>();
  tapFace_ = dialogs::makeScaleButton(closed, 1.0f);
  tapFace_->setAnchorPoint({0.5f, 0.5f});
  tapFace_->setPosition(cx, cy);
  tapFace_->setName("hongbaoTapFace");
  tapFace_->setPressedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->touchOpen();
  });
  animRoot_->addChild(tapFace_, 2);
  RichLabelParams words;
  words.fontSize = 28;
  auto line = UiRichLabel::create(words);
  line->setString(kTapFaceText);
  line->setAnchorPoint(0.5f, 0.5f);
  line->setPosition(closed->getContentSize().width / 2.0f, closed->getContentSize().height * 0.72f);
  tapFace_->addChild(line, 3);
  if (isDouble_) {
    auto badge = newSprite("#hongbao_anim_double.png", closed->getContentSize().width - 20.0f,
                           closed->getContentSize().height - 20.0f);
    tapFace_->addChild(badge, 4);
  }

  openedFace_ = newSprite("#hongbao_anim_opened.png", cx, cy);
  openedFace_->setVisible(false);
  animRoot_->addChild(openedFace_, 3);
  // As a child of the opened face the amount appears and scales together with it. The text stays
  // empty until reveal fills it.
  result_ = dialogs::label("", 56, {255, 236, 140});
  result_->setAnchorPoint({0.5f, 0.5f});
  result_->setPosition(openedFace_->getContentSize().width / 2.0f, openedFace_->getContentSize().height * 0.58f);
  openedFace_->addChild(result_);

  // Comes last because the steps of the timelines use tapFace_ and openedFace_ without checking
  // them.
  playShowAnim();
}

// ---- the timelines of the layout

void ShouQiHongBaoAnimAlertLayer::playTimelineOfName(const std::string& name) {
  // Drops whatever the former timeline still had to run, its pending frame event included. After a
  // tap 0.1 s into "animation0", the event due at 0.5 s is gone and "animation2" fires its own at
  // 0.4 s. Only animRoot_ is cleared: actions already running on tapFace_ or openedFace_ go on.
  animRoot_->stopAllActions();
  timeline_ = name;
  std::weak_ptr<ShouQiHongBaoAnimAlertLayer> weak = weakSelfAs<ShouQiHongBaoAnimAlertLayer>();
  // The event name is captured as a bare pointer, which holds because the callers below pass
  // string literals. Pass nothing shorter-lived here.
  const auto fire = [weak](const char* frameEvent) {
    return eng::CallFunc::create([weak, frameEvent] {
      if (auto self = weak.lock()) self->timelineEnd(frameEvent);
    });
  };
  // Wraps a change of the dialog's nodes as an action. The dialog is looked up when the action
  // runs, so a step that comes after its end does nothing.
  const auto step = [weak](std::function<void(ShouQiHongBaoAnimAlertLayer&)> f) {
    return eng::CallFunc::create([weak, f] {
      if (auto self = weak.lock()) f(*self);
    });
  };
  if (name == "animation0") {
    // The packet comes up.
    animRoot_->runAction(eng::Sequence::create({step([](ShouQiHongBaoAnimAlertLayer& s) {
                                                  s.tapFace_->setScale(0.2f);
                                                  // The growth takes 0.3 s of the 0.5 s wait, so the
                                                  // packet stands still for 0.2 s before the event.
                                                  s.tapFace_->runAction(eng::ScaleTo::create(0.3, 1.0f));
                                                }),
                                                eng::DelayTime::create(kShowSeconds), fire("event_show_finish")}));
  } else if (name == "animation2") {
    // The packet trembles while it opens; it reaches the reveal after one tremble.
    animRoot_->runAction(eng::RepeatForever::create(
        eng::Sequence::create({step([](ShouQiHongBaoAnimAlertLayer& s) {
                                 s.tapFace_->setScale(1.0f);
                                 // The three turns of 0.1 s fill the 0.3 s wait and end upright.
                                 // The endless repeat is cut by its own first event: reveal starts
                                 // "animation3", which clears animRoot_.
                                 s.tapFace_->runAction(eng::Sequence::create({eng::RotateTo::create(0.1, -6.0f),
                                                                              eng::RotateTo::create(0.1, 6.0f),
                                                                              eng::RotateTo::create(0.1, 0.0f)}));
                               }),
                               eng::DelayTime::create(0.3), fire("event_show_finish")})));
  } else if (name == "animation3") {
    // The packet opens on its amount and stays until the open ends.
    animRoot_->runAction(eng::Sequence::create({step([](ShouQiHongBaoAnimAlertLayer& s) {
                                                  // The faces are swapped in one step, so the closed
                                                  // and the opened packet are not seen together. The
                                                  // 4.6 s wait runs from this swap.
                                                  s.tapFace_->setVisible(false);
                                                  s.openedFace_->setVisible(true);
                                                  s.openedFace_->setScale(0.6f);
                                                  s.openedFace_->runAction(eng::ScaleTo::create(0.2, 1.0f));
                                                }),
                                                eng::DelayTime::create(kOpenSeconds), fire("event_open_finish")}));
  } else if (name == "animation4") {
    // This timeline has no movement of its own: the event fires straight away and the flight is
    // set up in timelineEnd.
    animRoot_->runAction(eng::Sequence::create({fire("event_start_fly")}));
  }
}

void ShouQiHongBaoAnimAlertLayer::playShowAnim() { playTimelineOfName("animation0"); }
void ShouQiHongBaoAnimAlertLayer::playOpeningAnim() { playTimelineOfName("animation2"); }
void ShouQiHongBaoAnimAlertLayer::playOpenAnim() { playTimelineOfName("animation3"); }
void ShouQiHongBaoAnimAlertLayer::playStartFly() { playTimelineOfName("animation4"); }

// Hands over from the timelines to the logic. A name that matches no branch has no effect.
void ShouQiHongBaoAnimAlertLayer::timelineEnd(std::string_view frameEvent) {
  if (frameEvent.empty()) return;
  if (frameEvent == "event_show_finish") {
    reveal();
  } else if (frameEvent == "event_open_finish") {
    // An untouched tip has run out by now: it comes at 1.5 s and counts for 3 s, to 4.5 s, against
    // the 4.6 s of this timeline.
    hideCloseTip();
    startFlyOrClose();
  } else if (frameEvent == "event_start_fly") {
    // A repeated event must not start a second flight, which would run closeCallBack_ again.
    if (flying_) return;
    flying_ = true;
    // Only the colour goes, so the screen behind is seen during the flight; the block layer itself
    // is not removed here.
    if (const auto& dimmer = getBlockLayer(); dimmer && dimmer->getColorLayer()) dimmer->getColorLayer()->setOpacity(0);
    // flyPos_ is read without a check, so this event may be fired only when it is set.
    // startFlyOrClose tests that before it starts the timeline.
    const eng::Vec2 to = *flyPos_ + eng::Vec2{5.0f, 5.0f};
    // The packet flies from where it stands: the root keeps the screen's middle at the packet.
    const eng::Vec2 packet = openedFace_->getPosition();
    const eng::Vec2 delta = to - packet;
    std::weak_ptr<ShouQiHongBaoAnimAlertLayer> weak = weakSelfAs<ShouQiHongBaoAnimAlertLayer>();
    // Scaling works about the anchor, so the anchor is put on the packet and the position moved
    // along with it, which leaves the picture where it was. On a 1280 x 720 screen the packet is
    // at (640, 360) and the anchor becomes (0.5, 0.5); a flyPos of (100, 600) then gives a move by
    // (-535, 245).
    animRoot_->setAnchorPoint(
        {packet.x / animRoot_->getContentSize().width, packet.y / animRoot_->getContentSize().height});
    animRoot_->setPosition(packet);
    animRoot_->runAction(
        eng::Sequence::create({eng::DelayTime::create(0.2),
                               eng::Spawn::create({eng::MoveBy::create(0.1, delta), eng::ScaleTo::create(0.1, 0.1f)}),
                               eng::FadeOut::create(0.1), eng::CallFunc::create([weak] {
                                 auto self = weak.lock();
                                 if (!self) return;
                                 // Reached 0.4 s after the flight was set up: 0.2 s wait, 0.1 s
                                 // move, 0.1 s fade. The path that closes without a flight does
                                 // not make this call.
                                 if (self->closeCallBack_) self->closeCallBack_();
                                 self->addXuanWoAnim();
                                 // The 0.4 s equals the whirl's fade-in and hold (0.1 + 0.3), so
                                 // hiding begins as the whirl starts to fade.
                                 performWithDelay(
                                     *self,
                                     [weak] {
                                       if (auto s = weak.lock()) s->hide(true);
                                     },
                                     0.4);
                               })}));
  }
}

void ShouQiHongBaoAnimAlertLayer::reveal() {
  // The show timeline and the tremble after a tap both lead here, and the first to arrive wins.
  if (revealed_) return;
  revealed_ = true;
  tapFace_->setEnabled(false);
  ring_->setVisible(true);
  auto turn = eng::RepeatForever::create(eng::RotateBy::create(0.1, 2.0f));
  turn->setTag(kRingTag);
  ring_->runAction(turn);
  result_->setString(amountText_);
  playOpenAnim();
  std::weak_ptr<ShouQiHongBaoAnimAlertLayer> weak = weakSelfAs<ShouQiHongBaoAnimAlertLayer>();
  // Both delays are put on the dialog because playOpenAnim and playStartFly clear the actions of
  // animRoot_. They count from the reveal, not from the opening of the dialog.
  performWithDelay(
      *this,
      [weak] {
        if (weak.lock()) flyingGoodsSound();
      },
      0.8);
  performWithDelay(
      *this,
      [weak] {
        auto self = weak.lock();
        // A dialog already on its way out must not get its outside tap and close tip back.
        if (!self || self->getHiding() || self->flying_) return;
        self->ring_->stopActionByTag(kRingTag);
        self->ring_->runAction(eng::FadeOut::create(0.2));
        self->setEnableOutside(true);
        flyingGoodsSound();
        self->showCloseTip();
      },
      kOutsideOnAt);
}

void ShouQiHongBaoAnimAlertLayer::startFlyOrClose() {
  // The end of the open timeline and an outside tap can both come here; the check makes the later
  // one do nothing.
  if (getHiding() || flying_) return;
  if (flyPos_) {
    playStartFly();
  } else {
    hide(true);
  }
}

// ---- the close tip and the whirl

void ShouQiHongBaoAnimAlertLayer::showCloseTip() {
  if (closeTip_) return;
  const eng::Size screen = getContentSize();
  auto strip = newScale9Sprite("#public_toast_bg.png");
  strip->setContentSize({500, 44});
  strip->setAnchorPoint({0.5f, 0.0f});
  strip->setPosition(screen.width / 2.0f, 15.0f);
  addChild(strip, 5);
  closeTip_ = strip;
  closeTipLabel_ = dialogs::label("点击任意区域关闭 3秒", 28, {255, 255, 255});
  closeTipLabel_->setAnchorPoint({0.5f, 0.5f});
  closeTipLabel_->setPosition(250.0f, 22.0f);
  strip->addChild(closeTipLabel_);
  std::weak_ptr<eng::Label> label = closeTipLabel_;
  std::weak_ptr<ShouQiHongBaoAnimAlertLayer> weak = weakSelfAs<ShouQiHongBaoAnimAlertLayer>();
  // The label is held weakly, since a tap may remove the strip in the middle of the count.
  const auto say = [label](int seconds) {
    return eng::CallFunc::create([label, seconds] {
      if (auto l = label.lock()) l->setString("点击任意区域关闭 " + std::to_string(seconds) + "秒");
    });
  };
  // The strip starts with 3 in its text, so the steps say 2 after one second and 1 after two, and
  // the tip goes after three.
  strip->runAction(eng::Sequence::create({eng::DelayTime::create(1.0), say(2), eng::DelayTime::create(1.0), say(1),
                                          eng::DelayTime::create(1.0), eng::CallFunc::create([weak] {
                                            if (auto self = weak.lock()) self->hideCloseTip();
                                          })}));
}

void ShouQiHongBaoAnimAlertLayer::hideCloseTip() {
  // An empty closeTip_ means that no tip is up, so callers need not ask first.
  if (!closeTip_) return;
  closeTip_->stopAllActions();
  closeTip_->removeFromParent();
  closeTip_.reset();
  closeTipLabel_.reset();
}

std::shared_ptr<eng::Label> ShouQiHongBaoAnimAlertLayer::getCloseTipLabel() const { return closeTipLabel_; }

void ShouQiHongBaoAnimAlertLayer::addXuanWoAnim() {
  if (!flyPos_) return;
  // The whirl is a child of the dialog and not of animRoot_, which has been shrunk and faded by
  // the time it appears.
  auto whirl = newSprite("#anim_btn_hongbao_2.png", flyPos_->x + 12.0f, flyPos_->y + 25.0f);
  whirl->setOpacity(0);
  addChild(whirl, 6);
  whirl->runAction(
      eng::Sequence::create({eng::FadeIn::create(0.1), eng::DelayTime::create(0.3), eng::FadeOut::create(0.3)}));
  whirl_ = whirl;
}

// ---- touches

void ShouQiHongBaoAnimAlertLayer::touchOpen() {
  // The claim was granted before the dialog opened: the tap only hurries the packet open.
  if (revealed_ || timeline_ == "animation2") return;
  tapFace_->setEnabled(false);
  playOpeningAnim();
}

void ShouQiHongBaoAnimAlertLayer::blockLayerDidClicked(BlockLayer&) {
  // After this check a tap has three outcomes: before the reveal it opens the packet, from the
  // reveal until outside taps are on it is dropped, and after that it ends the dialog.
  if (getShowing() || getHiding() || flying_) return;
  if (getEnableOutside()) {
    // Switched off first, so that a second tap cannot take this branch again.
    setEnableOutside(false);
    hideCloseTip();
    startFlyOrClose();
  } else if (!revealed_) {
    touchOpen();
  }
}

}  // namespace mj
