/*
 * Builds the small buttons and the notice of the home screen from sprites, labels and badges, and
 * drives their timed parts with repeating engine actions. The golden-egg icon runs its own talk
 * tip, countdown and idle bob, and asks homeServices() for a fresh record when its time is up; the
 * package icon leaves the ticking to its CountdownView base and restarts it from each new storage
 * row. The notice reads the current game from homeServices() on reloadData() and hides itself
 * again. The create() functions call build() before handing out a button, so the other methods can
 * use the child nodes without null checks.
 */
#include "app/views/home/HomeSideButtons.h"

#include <cstdio>

#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/uikit/Badges.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/views/home/HomeMenuReports.h"
#include "app/views/home/HomeServices.h"
#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Color4B kYellow{255, 224, 64, 255};
constexpr eng::Color4B kWhite{255, 255, 255, 255};
constexpr eng::Color4B kBrown{90, 45, 12, 255};

// The egg's expiry, its countdown and the notice all read the current time here, so the end
// timestamps given to them must be in seconds on this same clock.
std::int64_t now() { return sceneServices().serverSeconds(); }

// A face of `size` with `picture` in its middle.
std::shared_ptr<eng::Node> faceWith(eng::Size size, const std::string& picture) {
  auto face = eng::Node::create();
  face->setContentSize(size);
  face->addChild(newSprite(picture, size.width / 2.0f, size.height / 2.0f), 0);
  return face;
}

}  // namespace

// ---- HomeActivityAnimNode

void HomeActivityAnimNode::build() {
  auto face = eng::Node::create();
  face->setContentSize({kSize, kSize});
  eng::LayoutResult anim = eng::LayoutLoader::load("node_home_btn_activity");
  if (anim.timeline) eng::playTimeline(anim, true);
  anim.root->setPosition(kSize / 2.0f, kSize / 2.0f);
  face->addChild(anim.root, 0);
  // Drawn above the animation; with kSize 102 the caption's centre lies at y = 51 - 28 = 23.
  face->addChild(newSprite("#menu_icon_activity_word.png", kSize / 2.0f, kSize / 2.0f - 28.0f), 2);
  setupWithNodes({kSize, kSize}, face, nullptr, nullptr, nullptr, nullptr);
  setOnScale(ButtonHelper::kScaleButtonPressScale);
  // At the top of the left column the point's text reaches right under the avatar of the
  // profile bar; a little lower it marks the button's corner and stays clear of the avatar.
  redPoint_ = RedPointNode::create(BadgeAlign::CentreLeft, Value("有金币"));
  // Both badges stand at the same place and are switched separately: showing one does not hide the
  // other, so a caller that wants only one must hide the other itself.
  redPoint_->setPosition(kBadgePlace);
  redPoint_->hide();
  addChild(redPoint_, 10);
  bubble_ = RedPointNode::create(BadgeAlign::CentreLeft, Value("有新活动"));
  bubble_->setPosition(kBadgePlace);
  bubble_->hide();
  addChild(bubble_, 10);
}

void HomeActivityAnimNode::showRedPoint(const std::string& text) {
  redPoint_->setContent(Value(text));
  redPoint_->show();
}
void HomeActivityAnimNode::showBubble(const std::string& text) {
  bubble_->setContent(Value(text));
  bubble_->show();
}
void HomeActivityAnimNode::hideRedPoint() { redPoint_->hide(); }
void HomeActivityAnimNode::hideBubble() { bubble_->hide(); }

// ---- HomeAdNativeNode

void HomeAdNativeNode::build() {
  addPlist("texture/menu_icon.plist");
  const eng::Size size{120, 110};
  setupWithNodes(size, faceWith(size, "#menu_icon_advertisement.png"), nullptr, nullptr, nullptr, nullptr);
  setOnScale(ButtonHelper::kScaleButtonPressScale);
}

// ---- GoldenEggsIconNode

void GoldenEggsIconNode::build() {
  addPlist("texture/menu_icon.plist");
  const eng::Size size{kSize, kSize};
  setupWithNodes(size, faceWith(size, "#menu_icon_golden_eggs.png"), nullptr, nullptr, nullptr, nullptr);
  setOnScale(ButtonHelper::kScaleButtonPressScale);
  tipHolder_ = eng::Node::create();
  // The tip's timer runs on this holder and not on the button, so that stopping the tip with
  // stopAllActions() leaves the button's own actions, such as the idle bob, running.
  addChild(tipHolder_, 10);
  auto tip = newSprite("#menu_icon_golden_eggs_tip.png");
  tip->setAnchorPoint({0.0f, 0.0f});
  // The anchor is the bubble's lower-left corner, so it starts at (82, 72) and extends up and to
  // the right from there.
  tip->setPosition(kSize - 20.0f, kSize - 30.0f);
  tip->setVisible(false);
  tipHolder_->addChild(tip);
  tip_ = tip;
  remain_ = newRZLable({.text = "", .size = 16, .color = kYellow});
  remain_->setAnchorPoint({0.5f, 0.5f});
  remain_->setPosition(kSize / 2.0f, 6.0f);
  remain_->setVisible(false);
  addChild(remain_, 10);
  // shared_from_this() needs a shared_ptr that already owns the button, which is why this runs in
  // build() and not in a constructor. The listener is stored in the button itself, so a strong
  // pointer in it would keep the button alive for good.
  std::weak_ptr<GoldenEggsIconNode> weak = std::static_pointer_cast<GoldenEggsIconNode>(shared_from_this());
  setClickedListener([weak](RZButton&) {
    auto self = weak.lock();
    if (!self) return;
    // The target is looked up at click time, so it can be set or changed after creation. A target
    // without the GoldenEggsIconNodeOnClick interface gets no call.
    auto target = self->getTarget();
    if (auto* t = mj::targetAs<GoldenEggsIconNodeOnClick>(target))
      t->goldenEggsIconNodeOnClick(*self, self->isExpired());
  });
}

// Without an end timestamp the icon does not count as expired; at the exact second of the end it
// already does.
bool GoldenEggsIconNode::isExpired() const { return endTimestamp_ && now() >= *endTimestamp_; }

void GoldenEggsIconNode::showTalkTip() {
  // Drops the loop of an earlier call; otherwise two loops would switch the same tip on and off at
  // different moments.
  tipHolder_->stopAllActions();
  std::weak_ptr<eng::Node> tip = tip_;
  auto set = [tip](bool on) {
    return eng::CallFunc::create([tip, on] {
      if (auto t = tip.lock()) t->setVisible(on);
    });
  };
  tipHolder_->runAction(eng::RepeatForever::create(
      eng::Sequence::create({set(true), eng::DelayTime::create(5.0), set(false), eng::DelayTime::create(10.0)})));
}

void GoldenEggsIconNode::hideTalkTip() {
  tipHolder_->stopAllActions();
  // Stopping the loop can catch the tip in its visible phase, so it has to be hidden here as well.
  tip_->setVisible(false);
}

void GoldenEggsIconNode::setTalkTipOffestPos(float dx, float dy) {
  // The shift is relative to the current position, so repeated calls add up: (-10, 5) twice moves
  // the tip by (-20, 10).
  tip_->setPosition(tip_->getPosition() + eng::Vec2{dx, dy});
}

void GoldenEggsIconNode::showRemainTime() {
  remain_->stopAllActions();
  remain_->setVisible(true);
  // Fills in the text at once; the loop below waits a second before its first update, and the
  // label would be empty or stale until then.
  remainStep();
  std::weak_ptr<GoldenEggsIconNode> weak = std::static_pointer_cast<GoldenEggsIconNode>(shared_from_this());
  remain_->runAction(
      eng::RepeatForever::create(eng::Sequence::create({eng::DelayTime::create(1.0), eng::CallFunc::create([weak] {
                                                          if (auto self = weak.lock()) self->remainStep();
                                                        })})));
}

void GoldenEggsIconNode::remainStep() {
  // A missing timestamp ends the countdown here just like a passed one, although isExpired()
  // answers false for it.
  if (!endTimestamp_ || now() >= *endTimestamp_) {
    // The hen has eaten: the egg is ready again; ask for the new record.
    hideRemainTime();
    showTalkTip();
    homeServices().requestGoldenEggsInfo();
    return;
  }
  remain_->setString(getRemainTime(*endTimestamp_, now()));
}

void GoldenEggsIconNode::startIdle() {
  constexpr int kIdleTag = 7201;
  // Remembered on the first call only, so the icon must be at its final place before that call; a
  // later call puts it back here even if it was moved in between.
  if (!idleHome_) idleHome_ = getPosition();
  // Only the bob carries this tag, so other actions on the button go on. The position is reset
  // afterwards because the old bob may have stopped partway down.
  stopActionByTag(kIdleTag);
  setPosition(*idleHome_);
  std::weak_ptr<GoldenEggsIconNode> weak = std::static_pointer_cast<GoldenEggsIconNode>(shared_from_this());
  auto bob = eng::RepeatForever::create(eng::Sequence::create(
      {eng::MoveBy::create(1.0, {0.0f, -5.0f}), eng::MoveBy::create(1.0, {0.0f, 5.0f}), eng::CallFunc::create([weak] {
         auto self = weak.lock();
         // The test comes round with every bob, so an expired icon repeats its request about every
         // 2 seconds until a later end timestamp is set.
         if (self && self->isExpired()) homeServices().requestGoldenEggsInfo();
       })}));
  bob->setTag(kIdleTag);
  runAction(bob);
}

void GoldenEggsIconNode::hideRemainTime() {
  remain_->stopAllActions();
  remain_->setVisible(false);
}

// ---- HomePackageIconNode

void HomePackageIconNode::build() {
  addPlist("texture/package_public.plist");
  const eng::Size size{kSize, kSize};
  auto face = eng::Node::create();
  face->setContentSize(size);
  // The picture is chosen only here; resetData() may replace the row but leaves the icon as it is.
  icon_ = newSprite(data_["iconUrl"].isString() ? "#" + data_["iconUrl"].str() : std::string());
  icon_->setPosition(size.width / 2.0f, size.height / 2.0f);
  face->addChild(icon_);
  setupWithNodes(size, face, nullptr, nullptr, nullptr, nullptr);
  setOnScale(ButtonHelper::kScaleButtonPressScale);
  redPoint_ = RedPointNode::create();
  redPoint_->setPosition(size.width - 14.0f, size.height - 14.0f);
  redPoint_->hide();
  addChild(redPoint_, 10);
  remainLabel_ = newRZLable({.text = "", .size = 15, .color = kWhite});
  remainLabel_->setAnchorPoint({0.5f, 0.5f});
  remainLabel_->setPosition(size.width / 2.0f, 8.0f);
  remainLabel_->setVisible(false);
  addChild(remainLabel_, 10);
  // The first tick comes a full second after the start unless a fraction is given.
  deltaTime_ = firstDelta_.value_or(0.0);
}

void HomePackageIconNode::resetData(const Value& params) {
  // Without a map under "data" the row from before stays and the countdown is started from it
  // again.
  if (params["data"].isMap()) data_ = params["data"];
  const Value& end = data_["endTimestamp"];
  // A countdown needs a positive end time and a package that is not marked as lasting for ever;
  // anything else stops a running one and hides its label.
  if (end.isNumber() && end.asInt() > 0 && !data_["isForever"].truthy()) {
    // The fraction of a second held in deltaTime_ is carried over the restart, so a refresh does
    // not shift the moment of the next tick.
    const double delta = deltaTime_;
    showStartRemainTime(end.asInt());
    deltaTime_ = delta;
  } else {
    stopCountdownStep();
    remainLabel_->setVisible(false);
  }
  // The package's news flags as the storage keeps them: {"1": goods, "2": award}.
  const Value& flags = params["redPoint"];
  for (int i = 0; i < 2; ++i) {
    const Value& f = flags[std::to_string(i + 1)];
    // Numbers are taken as they are and booleans become 1 or 0; a flag of another kind counts as
    // 0. The point then shows if either flag is exactly 1.
    flags_[static_cast<std::size_t>(i)] = f.isNumber() ? f.asInt() : f.isBool() ? (f.asBool() ? 1 : 0) : 0;
  }
  if (flags_[0] == 1 || flags_[1] == 1) {
    redPoint_->show();
  } else {
    redPoint_->hide();
  }
}

void HomePackageIconNode::updateRedPoint(int index, std::int64_t value) {
  // The flags are numbered from 1 and the array from 0; an index outside 1 to 2 must not be
  // written to the array.
  if (index >= 1 && index <= 2) flags_[static_cast<std::size_t>(index - 1)] = value;
  if (value == 1) {
    redPoint_->show();
  } else {
    redPoint_->hide();
  }
}

void HomePackageIconNode::stopShowRemainTime() {
  stopCountdownStep();
  remainLabel_->setVisible(false);
}

// ---- SurpassNoticeNode

void SurpassNoticeNode::init() {
  NodeBase::init();
  auto bubble = newSprite("#home_surpass_notice_bg.png");
  bubble->setAnchorPoint({0.0f, 0.0f});
  setContentSize(bubble->getContentSize());
  addChild(bubble);
  time_ = newRZLable({.text = "", .size = 20, .color = kBrown});
  time_->setAnchorPoint({0.5f, 0.5f});
  time_->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
  addChild(time_, 1);
  // Lets the fade of this node take the bubble and the time label with it.
  setCascadeOpacityEnabled(true);
  setVisible(false);
}

void SurpassNoticeNode::reloadData() {
  // Must come first: a Hide still pending from an earlier call would cut the new showing short.
  stopAllActions();
  // The local copy has to outlive `end`, which refers into it.
  const Value game = homeServices().surpassGame();
  const Value& end = game["endTime"];
  const bool due = homeServices().surpassNoticeDue() && game.isMap() && game["surpassStatus"].isNumber() &&
                   game["surpassStatus"].asInt() == 2 && end.isNumber() && end.asInt() > now();
  if (!due) {
    setVisible(false);
    return;
  }
  endTime_ = end.asInt();
  showTime();
  // Transparent before it becomes visible, so that the fade-in starts from nothing and the notice
  // does not flash at full strength.
  setOpacity(0);
  setVisible(true);
  std::weak_ptr<SurpassNoticeNode> weak = std::static_pointer_cast<SurpassNoticeNode>(shared_from_this());
  auto tick = eng::CallFunc::create([weak] {
    if (auto self = weak.lock()) self->showTime();
  });
  runAction(eng::FadeIn::create(0.5));
  // The three actions run side by side: the fade, five updates one second apart, and the hiding
  // after kShowSeconds. A longer showing needs more repeats here, or the clock would stand still
  // at its end.
  runAction(eng::Repeat::create(eng::Sequence::create({eng::DelayTime::create(1.0), tick}), 5));
  runAction(eng::Sequence::create({eng::DelayTime::create(kShowSeconds), eng::Hide::create()}));
}

void SurpassNoticeNode::showTime() {
  // Clamped so that a passed or missing end reads 0:00. Minutes are not split into hours: 125
  // seconds left give 2:05, and 3725 give 62:05.
  const std::int64_t left = std::max<std::int64_t>(0, endTime_.value_or(0) - now());
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d", static_cast<int>(left / 60), static_cast<int>(left % 60));
  time_->setString(text);
}

}  // namespace mj
