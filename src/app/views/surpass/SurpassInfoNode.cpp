/*
 * Keeps a small box in step with the running challenge. A refresh copies both win counts and the
 * end time from the shared record and starts a countdown, which hides the box once the end has
 * passed. A progress event compares the record with the copied counts; a difference plays an
 * effect, rewrites the numbers a moment later and asks for a notice. The expand animation, the
 * notice and the count rewrites run as separately tagged actions, so one can be replaced without
 * stopping the others, while showAnims_ and noticeShowing_ decide whether a notice may appear.
 */
#include "app/views/surpass/SurpassInfoNode.h"

#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/surpass/SurpassManager.h"
#include "app/uikit/ButtonHelper.h"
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

constexpr int kMotionTag = 0x5e11;
constexpr int kBubbleTag = 0x5e12;
// One tag per side: who is added to it, so 0x5e13 and 0x5e14 are both taken and a new tag has to
// start at 0x5e15.
constexpr int kCountTag = 0x5e13;
// About 0.27 s between the start of the count effect and the change of the number under it.
constexpr double kCountDelay = 8.0 / 30.0;
constexpr eng::Vec2 kCentre{40.0f, 40.0f};
// The cards' collapsed places (the player's above left, the opponent's below right).
constexpr eng::Vec2 kCollapsed[2] = {{kCentre.x - 30.0f, kCentre.y + 25.0f}, {kCentre.x + 30.0f, kCentre.y - 25.0f}};
// The cards are 110 wide and centred here, so when open the player's covers x -75 to 35 and the
// opponent's 45 to 155, with a gap of 10 between them.
constexpr eng::Vec2 kExpanded[2] = {{kCentre.x - 60.0f, kCentre.y}, {kCentre.x + 60.0f, kCentre.y}};

const char* noticeText(int kind) {
  switch (kind) {
    case 1: return "您的胜局数增加！";
    case -1: return "对手胜局数增加！";
    case 9: return "对手上一局没赢！";
    default: return "非超越赛场次\n不增加胜局数";
  }
}

}  // namespace

// Builds every part once and leaves the box hidden; only resetData() shows it, when the record
// holds a running challenge. The listeners hold the node weakly, because the node owns the buttons
// that own them and a strong reference would keep it alive for good.
void SurpassInfoNode::init() {
  addPlist(surpass::kSheet);
  setContentSize(kSize);
  setAnchorPoint({0.5f, 0.5f});

  auto panelFace = eng::Node::create();
  panelFace->setContentSize(kSize);
  clickPanel_ = ButtonHelper::createScaleButton(panelFace);
  clickPanel_->setName("surpassInfoBox");
  clickPanel_->setAnchorPoint({0.5f, 0.5f});
  clickPanel_->setPosition(kCentre);
  clickPanel_->setClickedListener([weak = weakSelfAs<SurpassInfoNode>()](RZButton& b) {
    if (auto self = weak.lock()) self->onOpenBoxClicked(b);
  });
  addChild(clickPanel_, 0);

  // The collapsed face: the box with the time left and both counts.
  face_ = eng::Node::create();
  face_->setContentSize(kSize);
  face_->setCascadeOpacityEnabled(true);
  addChild(face_, 1);
  face_->addChild(newSprite("#surpass_box_bg.png", kCentre.x, kCentre.y), 0);
  timeBg_ = newSprite("#surpass_box_time_bg.png", kCentre.x, 14.0f);
  face_->addChild(timeBg_, 1);
  timeLabel_ = dialogs::label("", 16, {255, 255, 255});
  timeLabel_->setName("surpassBoxTime");
  timeLabel_->setPosition(kCentre.x, 14.0f);
  face_->addChild(timeLabel_, 2);
  auto versus = dialogs::label(":", 22, {255, 230, 120});
  versus->setPosition(kCentre.x, 46.0f);
  face_->addChild(versus, 2);
  for (int who = 0; who < 2; ++who) {
    const float x = who == 0 ? 22.0f : 58.0f;
    faceCount_[who] = dialogs::label("0", 26, who == 0 ? eng::Color3B{120, 255, 120} : eng::Color3B{255, 140, 120});
    faceCount_[who]->enableOutline({40, 20, 0, 255}, 2);
    faceCount_[who]->setPosition(x, 46.0f);
    face_->addChild(faceCount_[who], 2);
    // The effect's anchor hangs on the node itself and not on face_, so the fade of face_ does not
    // cascade to it. It also runs the delayed rewrite of the counts, which face_->stopAllActions()
    // therefore leaves alone.
    faceAnchor_[who] = eng::Node::create();
    faceAnchor_[who]->setPosition(x, 46.0f);
    addChild(faceAnchor_[who], 3);
  }

  // The two cards of the expanded box, transparent while collapsed.
  for (int who = 0; who < 2; ++who) {
    auto card = eng::Node::create();
    card->setContentSize({110, 80});
    card->setAnchorPoint({0.5f, 0.5f});
    card->setCascadeOpacityEnabled(true);
    card->setName(who == 0 ? "surpassMyCard" : "surpassRobotCard");
    card->addChild(newScale9Sprite("#surpass_card_bg.png", 55.0f, 40.0f, eng::Size{110, 80}), 0);
    cardHead_[who] = surpass::SurpassHeadNode::create(kHeadSide, "surpass_ui_03.png");
    cardHead_[who]->setAnchorPoint({0.5f, 0.5f});
    // The opponent's card mirrors the player's, so the counts face each other in the middle: when
    // open, the heads stand at x -45 and 125 and the counts at 5 and 75 in the box's space.
    cardHead_[who]->setPosition(who == 0 ? 30.0f : 80.0f, 40.0f);
    card->addChild(cardHead_[who], 1);
    cardCount_[who] = dialogs::label("0", 28, who == 0 ? eng::Color3B{120, 255, 120} : eng::Color3B{255, 140, 120});
    cardCount_[who]->enableOutline({40, 20, 0, 255}, 2);
    cardCount_[who]->setPosition(who == 0 ? 80.0f : 30.0f, 40.0f);
    card->addChild(cardCount_[who], 2);
    cardAnchor_[who] = eng::Node::create();
    cardAnchor_[who]->setPosition(cardCount_[who]->getPosition());
    card->addChild(cardAnchor_[who], 3);
    card->setPosition(kCollapsed[who]);
    card_[who] = card;
    addChild(card, 2);
  }
  collapseCards();
  // The player's own head is set once here; the opponent's comes from the record at each
  // resetData().
  cardHead_[0]->setHeadInfo(surpass::ownSex(), surpass::ownIcon());
  cardTimeLabel_ = dialogs::label("", 16, {255, 255, 255});
  cardTimeLabel_->setPosition(kCentre.x, -8.0f);
  cardTimeLabel_->setVisible(false);
  addChild(cardTimeLabel_, 2);

  bubble_ = eng::Node::create();
  bubble_->setContentSize({200, 66});
  bubble_->setAnchorPoint({0.0f, 0.5f});
  bubble_->setPosition(kSize.width + 4.0f, kCentre.y);
  bubble_->setCascadeOpacityEnabled(true);
  bubble_->addChild(newScale9Sprite("#public_qipao_bg_05.png", 100.0f, 33.0f, eng::Size{200, 66}), 0);
  bubbleLabel_ = dialogs::label("", 18, {255, 255, 255});
  bubbleLabel_->setName("surpassNotice");
  bubbleLabel_->setPosition(104.0f, 33.0f);
  bubble_->addChild(bubbleLabel_, 1);
  bubble_->setVisible(false);
  addChild(bubble_, 10);
  setVisible(false);
}

void SurpassInfoNode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  dialogs::listen(*this, EVENT_ON_SURPASS_INFO, &SurpassInfoNode::handleOnProgressChange);
}

void SurpassInfoNode::onExitTransitionStart() {
  unregAllMsg(*this);
  NodeBase::onExitTransitionStart();
}

// Takes over the record without effects or notices: the counts are written at once, and later
// progress events are compared with them. A challenge that is not running stops the countdown and
// hides the box.
void SurpassInfoNode::resetData() {
  const Value& rec = surpass::record();
  if (surpass::status(rec) != SurpassManager::kRunning) {
    stopRemainTime();
    setVisible(false);
    return;
  }
  myWinCount_ = surpass::field(rec, "myWinCnt");
  himWinCount_ = surpass::field(rec, "robotWinCnt");
  // Must be set before startRemainTime(), whose first update already compares it with the clock.
  endTimestamp_ = surpass::field(rec, "endTime");
  startRemainTime();
  updateProgress();
  cardHead_[1]->setHeadInfo(surpass::field(rec, "robotSex", kMale), surpass::textField(rec, "robotIcon"));
  // Agrees with updateRemainTime(): with an end of 1000 the box is shown at 1000 with no time
  // left, while at 1001 the update above has already hidden it and this leaves it so.
  if (endTimestamp_ >= RZTime::GetCurrentTime()) setVisible(true);
}

void SurpassInfoNode::updateProgress() {
  const std::string mine = std::to_string(myWinCount_);
  const std::string his = std::to_string(himWinCount_);
  faceCount_[0]->setString(mine);
  cardCount_[0]->setString(mine);
  faceCount_[1]->setString(his);
  cardCount_[1]->setString(his);
}

// Stops a running timer first, so repeated refreshes do not pile up timers, then updates at once
// instead of leaving an old or empty text for the first second. timer_ has to be set before that
// update, which returns when it is 0.
void SurpassInfoNode::startRemainTime() {
  stopRemainTime();
  timer_ = surpass::everySecond(*this, &SurpassInfoNode::updateRemainTime);
  updateRemainTime();
}

void SurpassInfoNode::stopRemainTime() { surpass::stopEverySecond(*this, timer_); }

void SurpassInfoNode::updateRemainTime() {
  if (timer_ == 0) return;
  const std::int64_t now = RZTime::GetCurrentTime();
  if (now > endTimestamp_) {
    stopRemainTime();
    setVisible(false);
    return;
  }
  const std::string text = surpass::clockText(endTimestamp_ - now);
  timeLabel_->setString(text);
  cardTimeLabel_->setString(text);
}

// A notice that cannot be shown now is dropped, not queued. The bubble stays for 2 s, fades to 160
// within 1 s and hides.
void SurpassInfoNode::showNotice(int kind) {
  if (showAnims_ || noticeShowing_ || !isVisible()) return;
  noticeShowing_ = true;
  bubbleLabel_->setString(noticeText(kind));
  bubble_->stopActionByTag(kBubbleTag);
  // The previous notice ended at opacity 160, or was cut off on the way there.
  bubble_->setOpacity(255);
  bubble_->setVisible(true);
  std::weak_ptr<SurpassInfoNode> weak = weakSelfAs<SurpassInfoNode>();
  auto run = eng::Sequence::create(
      {eng::DelayTime::create(2.0), eng::FadeTo::create(1.0, 160), eng::Hide::create(), eng::CallFunc::create([weak] {
         // The flag falls only when the sequence runs to its end; whoever stops the bubble's
         // action earlier has to clear it, as showMoreInfoAnims() does.
         if (auto self = weak.lock()) self->noticeShowing_ = false;
       })});
  run->setTag(kBubbleTag);
  bubble_->runAction(run);
}

// The panel's anchor is its middle, so it grows to both sides of the box: 290 x 96 around (40, 40)
// covers x -105 to 185 and y -8 to 88.
void SurpassInfoNode::setTouchSize(eng::Size size) {
  clickPanel_->setContentSize(size);
  clickPanel_->setPosition(kCentre);
}

// Puts the cards straight into their folded state, whatever a broken-off animation left behind.
void SurpassInfoNode::collapseCards() {
  for (int who = 0; who < 2; ++who) {
    card_[who]->stopAllActions();
    card_[who]->setPosition(kCollapsed[who]);
    setChildrenOpacity(*card_[who], 0);
    card_[who]->setVisible(false);
  }
}

// May be called while an earlier run is still going: the old sequence is stopped and position,
// rotation, cards, bubble and touch size are reset before the new one starts. showAnims_ is raised
// first and keeps notices away until the last step.
void SurpassInfoNode::showMoreInfoAnims() {
  showAnims_ = true;
  stopActionByTag(kMotionTag);
  face_->stopAllActions();
  setPosition(rest_);
  setRotation(0.0f);
  collapseCards();
  timeBg_->setVisible(false);
  bubble_->stopActionByTag(kBubbleTag);
  bubble_->setVisible(false);
  noticeShowing_ = false;
  setTouchSize(kSize);

  std::weak_ptr<SurpassInfoNode> weak = weakSelfAs<SurpassInfoNode>();
  // Wraps one step as an action. It takes a plain function pointer, so a step cannot capture
  // anything, and the node reaches it only through the weak reference.
  const auto step = [weak](void (*fn)(SurpassInfoNode&)) {
    return eng::CallFunc::create([weak, fn] {
      if (auto self = weak.lock()) fn(*self);
    });
  };
  // Both places, and the return to rest_ below, are fixed when the sequence is built; a
  // setRestPosition() during the run takes effect only at the next one.
  const eng::Vec2 far{rest_.x + 120.0f, rest_.y};
  const eng::Vec2 open{rest_.x + 100.0f, rest_.y};
  // The turns cancel out: 400 out, 40 back and 360 on the way home leave 0. The move overshoots to
  // 120 right of the rest place and settles at 100.
  auto run = eng::Sequence::create({
      step([](SurpassInfoNode& s) { s.face_->runAction(eng::FadeTo::create(0.3, 0)); }),
      eng::Spawn::create({eng::EaseSineOut::create(eng::MoveTo::create(0.3, far)), eng::RotateBy::create(0.3, 400.0f)}),
      eng::DelayTime::create(0.2),
      eng::Spawn::create({eng::MoveTo::create(0.2, open), eng::RotateBy::create(0.2, -40.0f)}),
      step([](SurpassInfoNode& s) {
        s.setTouchSize(kExpandedTouch);
        // The cards run their own actions, for which the sequence does not wait; the delay that
        // follows therefore counts their 0.2 s before the 5.2 s they stay open.
        for (int who = 0; who < 2; ++who) {
          s.card_[who]->setVisible(true);
          fadeChildrenToOpacity(*s.card_[who], 0.2, 255);
          s.card_[who]->runAction(eng::EaseSineOut::create(eng::MoveTo::create(0.2, kExpanded[who])));
        }
      }),
      eng::DelayTime::create(0.2 + 5.2),
      step([](SurpassInfoNode& s) {
        // The touch area shrinks as soon as the fold begins. The delay after this step covers the
        // 0.2 s of folding and 0.4 s more before the face fades in again.
        s.setTouchSize(kSize);
        for (int who = 0; who < 2; ++who) {
          fadeChildrenToOpacity(*s.card_[who], 0.2, 0);
          s.card_[who]->runAction(eng::Sequence::create(
              {eng::EaseSineOut::create(eng::MoveTo::create(0.2, kCollapsed[who])), eng::Hide::create()}));
        }
      }),
      eng::DelayTime::create(0.2 + 0.4),
      step([](SurpassInfoNode& s) { s.face_->runAction(eng::FadeTo::create(0.3, 255)); }),
      eng::Spawn::create(
          {eng::EaseSineOut::create(eng::MoveTo::create(0.3, rest_)), eng::RotateBy::create(0.3, -360.0f)}),
      step([](SurpassInfoNode& s) {
        // Sets the angle exactly, so rounding in the three turns cannot add up over many runs.
        s.setRotation(0.0f);
        s.timeBg_->setVisible(true);
        // Has to come before showNotice(), which refuses while showAnims_ is set.
        s.showAnims_ = false;
        if (!gMgr().getSurpassManager().isInSurpassRoom()) s.showNotice(0);
      }),
  });
  run->setTag(kMotionTag);
  runAction(run);
}

// Expects the new count to be stored already. The effect plays on the face and on the card alike,
// since either may be the one in view.
void SurpassInfoNode::countChanged(int who) {
  surpass::playCountEffect(*faceAnchor_[who], false);
  surpass::playCountEffect(*cardAnchor_[who], true);
  std::weak_ptr<SurpassInfoNode> weak = weakSelfAs<SurpassInfoNode>();
  auto write = eng::Sequence::create({eng::DelayTime::create(kCountDelay), eng::CallFunc::create([weak] {
                                        if (auto self = weak.lock()) self->updateProgress();
                                      })});
  write->setTag(kCountTag + who);
  // A second change of the same side within the delay replaces the pending write. Nothing is lost,
  // as updateProgress() reads the stored counts of both sides when it runs.
  faceAnchor_[who]->stopActionByTag(kCountTag + who);
  faceAnchor_[who]->runAction(write);
  showNotice(who == 0 ? 1 : -1);
}

// The counts are read from the record, which must be up to date before the event is sent; the
// event itself supplies only robotStatus. When both counts change, the player's notice comes first
// and the opponent's is dropped by noticeShowing_, though both effects play.
void SurpassInfoNode::handleOnProgressChange(const Value& event) {
  const Value& rec = surpass::record();
  const std::int64_t mine = surpass::field(rec, "myWinCnt");
  const std::int64_t his = surpass::field(rec, "robotWinCnt");
  const Value push = event.isMap() ? event["data"] : Value();
  const std::int64_t robotStatus = surpass::field(push, "robotStatus");
  if (mine != myWinCount_) {
    myWinCount_ = mine;
    countChanged(0);
  }
  if (his != himWinCount_) {
    himWinCount_ = his;
    countChanged(1);
  } else if (robotStatus == -1) {
    showNotice(9);
  }
}

// Hides the box only if a target took the request; otherwise it would vanish with nobody to bring
// it back. While hidden it shows no notices.
void SurpassInfoNode::onOpenBoxClicked(RZButton&) {
  surpass::playClick();
  auto target = getTarget();
  if (auto* owner = targetAs<OnShowSurpassInfoLayer>()) {
    owner->onShowSurpassInfoLayer(*this);
    setVisible(false);
  }
}

}  // namespace mj
