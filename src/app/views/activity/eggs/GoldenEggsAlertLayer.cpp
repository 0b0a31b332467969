/*
 * Shows the golden-egg dialog: a hen that eats, an egg that becomes ready, and the award with its
 * progress. init builds all nodes once, and resetData then decides from the record's status what
 * is visible and which animations run. While the hen eats, a one-second clock advances the
 * progress and asks for a fresh record when time is up. That answer, like the closing of the award
 * dialog, leads back to resetData through redrawFromManager.
 */
#include "app/views/activity/eggs/GoldenEggsAlertLayer.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/home/LobbyDialogReports.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/item/ItemData.h"
#include "app/models/item/ItemManager.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Stores.h"
#include "app/views/public/DialogParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ProgressBar.h"

namespace mj {
namespace {

// Each animation has its own tag so that it can be stopped alone. The hen's loop and its jump run
// on the same node and rely on this.
constexpr int kHenLoopTag = 7101;
constexpr int kHenJoyTag = 7102;
constexpr int kEggTag = 7103;
constexpr int kClockTag = 7104;
constexpr eng::Color3B kBrown{96, 48, 8};

ActivityManager& activity() { return gMgr().getActivityManager(); }

// Without a stored user id nothing is sent. The answer comes back through handleGoldenEggsGetInfo.
void askForFreshInfo() {
  const Value uid = getValue(kUid);
  if (!uid.isAbsent()) activity().requestGoldenEggsGetInfo(uid);
}

std::shared_ptr<eng::Label> text(const std::string& s, float size, eng::Color3B colour) {
  auto l = dialogs::label(s, size, colour);
  // centreLine positions every part by its middle, so the labels must be anchored at their centre.
  l->setAnchorPoint({0.5f, 0.5f});
  return l;
}

// Gives an empty string when the item has no numeric id or no configuration is found for it.
std::string maxIconUrlOf(const Value& item) {
  if (!item["id"].isNumber()) return {};
  const auto config = gMgr().getItemManager().getItemConfigDataWithId(item["id"].asInt());
  return config ? config->getMaxIconUrl() : std::string();
}

}  // namespace

// Every comparison with endTime_ and awardTime_ uses this server time, so the device's own clock
// does not decide when an egg is ready or expired.
std::int64_t GoldenEggsAlertLayer::now() const { return sceneServices().serverSeconds(); }

void GoldenEggsAlertLayer::init() {
  AlertLayerBase::init();
  setId(AlertId::kGoldenEggsAlertLayer);
  addPlist(kSheet);
  root_ = dialogs::openCentred(*this, kSize, true, false);

  auto bg = newSprite("#golden_eggs_bg.png", kSize.width / 2.0f, kSize.height / 2.0f);
  root_->addChild(bg, 0);
  auto title = newSprite("#golden_eggs_title.png", kSize.width / 2.0f, kSize.height - 8.0f);
  root_->addChild(title, 2);

  // The hen on the left, the feed at its feet, its bubble above it.
  feed_ = newSprite("#golden_eggs_feed.png", 190.0f, 88.0f);
  root_->addChild(feed_, 2);
  hen_ = newSprite("#golden_eggs_hen.png", 190.0f, 190.0f);
  root_->addChild(hen_, 3);
  // The listeners below hold only this weak pointer, because the dialog owns the buttons and a
  // strong one would form a cycle.
  std::weak_ptr<GoldenEggsAlertLayer> weak = weakSelfAs<GoldenEggsAlertLayer>();
  // The touch area is an empty node laid over the hen with the same size and position. It stays
  // still while the hen's sprite jumps, tilts or stretches.
  henArea_ = dialogs::makeScaleButton(eng::Node::create(), 1.0f);
  henArea_->setContentSize(hen_->getContentSize());
  henArea_->setPressedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->touchChicken();
  });
  henArea_->setAnchorPoint({0.5f, 0.5f});
  henArea_->setPosition(hen_->getPosition());
  henArea_->setName("goldenEggsHen");
  root_->addChild(henArea_, 4);
  bubble_ = newSprite("#golden_eggs_bubble.png", 190.0f, 360.0f);
  root_->addChild(bubble_, 5);
  talkLabel_ = text("", 20, kBrown);
  // The position is in the bubble's own coordinates because the label is its child.
  talkLabel_->setPosition(bubble_->getContentSize().width / 2.0f, bubble_->getContentSize().height / 2.0f + 6.0f);
  bubble_->addChild(talkLabel_);

  // The egg and the award on the right.
  const float rx = 520.0f;
  egg_ = newSprite("#golden_eggs_egg.png", rx, 300.0f);
  root_->addChild(egg_, 3);
  awardIcon_ = NetImage::create();
  awardIcon_->setContentSize({96, 96});
  awardIcon_->setAnchorPoint({0.5f, 0.5f});
  awardIcon_->setPosition(rx, 300.0f);
  root_->addChild(awardIcon_, 4);
  eggArea_ = dialogs::makeScaleButton(eng::Node::create(), 1.0f);
  eggArea_->setContentSize(egg_->getContentSize());
  eggArea_->setAnchorPoint({0.5f, 0.5f});
  eggArea_->setPosition(rx, 300.0f);
  eggArea_->setName("goldenEggsEgg");
  eggArea_->setPressedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->touchEggBegan();
  });
  // A touch that ends on the egg takes it; one that ends elsewhere only lets the icon go.
  eggArea_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->touchEggEnded(true);
  });
  eggArea_->setPressedEndedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->touchEggEnded(false);
  });
  root_->addChild(eggArea_, 5);

  awardLine_ = eng::Node::create();
  root_->addChild(awardLine_, 4);
  awardName_ = text("", 22, kBrown);
  awardCount_ = text("", 22, {200, 60, 20});
  awardLine_->addChild(awardName_);
  awardLine_->addChild(awardCount_);
  // The line's x is 0 because centreLine gives its children positions in the panel's coordinates,
  // around x 520. Moving this node sideways would shift the text away from the egg. tipNode_ below
  // follows the same rule.
  awardLine_->setPosition(0.0f, 222.0f);

  progressNode_ = eng::Node::create();
  progressNode_->setPosition(rx, 186.0f);
  root_->addChild(progressNode_, 4);
  auto track = newSprite("#golden_eggs_progress_bg.png");
  progressNode_->addChild(track);
  progressBar_ = eng::ProgressBar::create("#golden_eggs_progress_fill.png", 0.0f);
  // The fill is 8 smaller than the track in both directions, which leaves an edge of 4 on each
  // side.
  progressBar_->setContentSize({track->getContentSize().width - 8.0f, track->getContentSize().height - 8.0f});
  progressBar_->setAnchorPoint({0.5f, 0.5f});
  progressNode_->addChild(progressBar_, 1);
  percentLabel_ = text("0%", 18, {255, 255, 255});
  progressNode_->addChild(percentLabel_, 2);

  clockNode_ = eng::Node::create();
  clockNode_->setPosition(rx, 146.0f);
  root_->addChild(clockNode_, 4);
  auto clock = newSprite("#golden_eggs_clock.png", -70.0f, 0.0f);
  clockNode_->addChild(clock);
  clockLabel_ = text("", 22, kBrown);
  clockLabel_->setPosition(10.0f, 0.0f);
  clockNode_->addChild(clockLabel_);

  // "再集<n>个碎片可合成<name>": the layout's two fixed words around the count and the name.
  tipNode_ = eng::Node::create();
  tipNode_->setPosition(0.0f, 104.0f);
  root_->addChild(tipNode_, 4);
  tipWordA_ = text("再集", 20, kBrown);
  tipCount_ = text("", 20, {200, 60, 20});
  tipWordB_ = text("个碎片可合成", 20, kBrown);
  tipName_ = text("", 20, {200, 60, 20});
  for (const auto& l : {tipWordA_, tipCount_, tipWordB_, tipName_}) tipNode_->addChild(l);

  receive_ = dialogs::scaleButton(*this, newSprite("#golden_eggs_btn_receive.png"),
                                  &GoldenEggsAlertLayer::buttonReceiveOnClicked, 1.03f);
  receive_->setAnchorPoint({0.5f, 0.5f});
  receive_->setPosition(rx, 92.0f);
  receive_->setName("goldenEggsReceive");
  root_->addChild(receive_, 6);

  auto closeFace = eng::Node::create();
  closeFace->setContentSize({70, 70});
  auto cross = newSprite("#golden_eggs_btn_close.png", 35.0f, 35.0f);
  closeFace->addChild(cross);
  close_ = dialogs::scaleButton(*this, closeFace, &GoldenEggsAlertLayer::buttonCloseOnClicked, 1.03f);
  close_->setAnchorPoint({0.5f, 0.5f});
  close_->setPosition(kSize.width - 22.0f, kSize.height - 22.0f);
  close_->setName("goldenEggsClose");
  root_->addChild(close_, 7);

  // Draws the record held so far and so sets the first visibility of all the parts built above.
  resetData(data_);
}

// Messages are taken from here until onExitTransitionStart, so an answer that arrives outside that
// span does not redraw the dialog.
void GoldenEggsAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  dialogs::listen(*this, "responseGoldenEggsGetInfo", &GoldenEggsAlertLayer::handleGoldenEggsGetInfo);
  dialogs::listen(*this, "gainAwardAlertDidClose", &GoldenEggsAlertLayer::handleGainAwardAlertDidClose);
}

void GoldenEggsAlertLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

// ---- the redraw

void GoldenEggsAlertLayer::resetData(const Value& data) {
  // The record is kept because the click reports read its status later.
  data_ = data;
  // Each branch below shows or hides every part, so a redraw leaves nothing over from the previous
  // status. A part added to the dialog needs a line in all three.
  const std::int64_t status = getStatus();
  const std::string url = maxIconUrlOf(data_["awardItemData"]);
  const std::string awardName = data_["awardItemData"]["name"].isString() ? data_["awardItemData"]["name"].str() : "";
  const std::string mergeName = data_["mergeItemName"].isString() ? data_["mergeItemName"].str() : "";
  // Missing numbers count as 0, so an incomplete record still draws.
  const std::int64_t held = data_["bagFragmenCount"].asInt(0);
  const std::int64_t needed = data_["mergeItemNeedFragmenCount"].asInt(0);
  awardTime_ = data_["awardTimestamp"].asInt(0);
  if (status == 1) {
    // In this status endTime_ is the moment the finished egg expires; receive compares against it.
    endTime_ = data_["endTimestamp"].asInt(0);
    hideFeed();
    playChickenIdleAnim();
    playEggAnim();
    showReceiveButton();
    setTalkTip(kReadyTalk);
    showProgressNode();
    setProgressPercent(100);
    hideClockTime();
    setAwardInfo(url, awardName, data_["awardFragmenCount"].asInt(0));
    showAwardInfo();
    hideReceivedTip();
  } else if (status == 2) {
    // Here endTime_ is the moment the hen finishes eating, which is when clockStep asks for the
    // new record.
    endTime_ = data_["startTimestamp"].asInt(0);
    showFeed();
    playChickenEatAnim();
    stopEggAnim();
    hideReceiveButton();
    setTalkTip(kEatingTalk);
    showProgressNode();
    const std::int64_t maxProgress = data_["maxProgress"].asInt(0);
    // A maximum of 0, or a missing one, gives 0 instead of a division by zero.
    const double share =
        maxProgress > 0 ? static_cast<double>(data_["progress"].asInt(0)) / static_cast<double>(maxProgress) * 100.0
                        : 0.0;
    setProgressPercent(std::clamp<std::int64_t>(getIntPart(share), 0, 100));
    // A clock left ticking from an earlier record starts afresh towards the new end time.
    hideClockTime();
    showClockTime();
    setFragmenProgressInfo(url, mergeName, held, needed);
    showAwardInfo();
    // With 20 fragments needed and 12 held, the tip names 8.
    setReceivedTipInfo(mergeName, needed - held);
    showReceivedTip();
  } else {
    hideFeed();
    playChickenIdleAnim();
    stopEggAnim();
    hideReceiveButton();
    setTalkTip(kAwayTalk);
    hideProgressNode();
    hideClockTime();
    hideAwardInfo();
    hideReceivedTip();
  }
}

void GoldenEggsAlertLayer::showFeed() { feed_->setVisible(true); }
void GoldenEggsAlertLayer::hideFeed() { feed_->setVisible(false); }

void GoldenEggsAlertLayer::playEggAnim() {
  egg_->setVisible(true);
  // The old wobble is stopped and the egg set upright first, so repeated redraws restart the
  // motion instead of stacking several.
  egg_->stopActionByTag(kEggTag);
  egg_->setRotation(0.0f);
  // One round lasts 0.15 + 0.3 + 0.15 + 0.8 = 1.4 seconds and ends upright, so the repeats join
  // without a jump.
  auto wobble = eng::RepeatForever::create(
      eng::Sequence::create({eng::RotateTo::create(0.15, -8.0f), eng::RotateTo::create(0.3, 8.0f),
                             eng::RotateTo::create(0.15, 0.0f), eng::DelayTime::create(0.8)}));
  wobble->setTag(kEggTag);
  egg_->runAction(wobble);
  eggPlaying_ = true;
}

// The egg is hidden as well as stopped. The award icon at the same place has its own visibility,
// so it can show there without the egg.
void GoldenEggsAlertLayer::stopEggAnim() {
  egg_->stopActionByTag(kEggTag);
  egg_->setRotation(0.0f);
  egg_->setVisible(false);
  eggPlaying_ = false;
}

void GoldenEggsAlertLayer::showAwardInfo() {
  awardLine_->setVisible(true);
  awardIcon_->setVisible(true);
}
void GoldenEggsAlertLayer::hideAwardInfo() {
  awardLine_->setVisible(false);
  awardIcon_->setVisible(false);
}

void GoldenEggsAlertLayer::setAwardInfo(const std::string& iconUrl, const std::string& name, std::int64_t count) {
  awardIcon_->setUrl(iconUrl);
  awardName_->setString(name);
  awardCount_->setString("x" + std::to_string(count));
  // The line is centred after both texts are set, because the layout uses the labels' current
  // widths.
  centreLine({awardName_.get(), awardCount_.get()}, 520.0f);
}

// Uses the same icon and labels as setAwardInfo, now for held and needed fragments, for instance
// "12/20". The two calls therefore replace each other's content.
void GoldenEggsAlertLayer::setFragmenProgressInfo(const std::string& iconUrl, const std::string& itemName,
                                                  std::int64_t held, std::int64_t needed) {
  awardIcon_->setUrl(iconUrl);
  awardName_->setString(itemName + ": ");
  awardCount_->setString(std::to_string(held) + "/" + std::to_string(needed));
  centreLine({awardName_.get(), awardCount_.get()}, 520.0f);
}

// Lays the parts side by side with the whole line centred on centreX. For widths of 60 and 40
// around 520 the line starts at 470, and the parts are placed at 500 and 550.
void GoldenEggsAlertLayer::centreLine(std::initializer_list<eng::Node*> parts, float centreX) {
  float width = 0.0f;
  for (const eng::Node* p : parts) width += p->getContentSize().width;
  float x = centreX - width / 2.0f;
  for (eng::Node* p : parts) {
    const float w = p->getContentSize().width;
    p->setPosition(x + w / 2.0f, 0.0f);
    x += w;
  }
}

void GoldenEggsAlertLayer::playHenLoop(const std::string& name) {
  // Stored before the early return, so a status change during the jump still decides which loop
  // follows it.
  resumeAnim_ = name;
  // During the joy only the loop to resume changes.
  if (joyPlaying_) return;
  hen_->stopActionByTag(kHenLoopTag);
  // The eating loop changes the rotation and the idle loop the scale. Both are reset, since a loop
  // stopped halfway would leave the hen tilted or squashed.
  hen_->setRotation(0.0f);
  hen_->setScale(1.0f);
  std::shared_ptr<eng::ActionInterval> cycle;
  // Any name other than "eat" gets the idle loop.
  if (name == "eat") {
    cycle = eng::Sequence::create({eng::RotateTo::create(0.2, 14.0f), eng::RotateTo::create(0.2, 0.0f)});
  } else {
    cycle = eng::Sequence::create({eng::ScaleTo::create(0.6, 1.0f, 0.96f), eng::ScaleTo::create(0.6, 1.0f, 1.0f)});
  }
  auto loop = eng::RepeatForever::create(cycle);
  loop->setTag(kHenLoopTag);
  hen_->runAction(loop);
  henAnim_ = name;
}

void GoldenEggsAlertLayer::playChickenIdleAnim() { playHenLoop("idle"); }
void GoldenEggsAlertLayer::playChickenEatAnim() { playHenLoop("eat"); }

void GoldenEggsAlertLayer::playChickenJoyAnim() {
  hen_->stopActionByTag(kHenLoopTag);
  hen_->setRotation(0.0f);
  hen_->setScale(1.0f);
  joyPlaying_ = true;
  henAnim_ = "joy";
  // The resting position is read before the jump starts. touchChicken refuses a second jump
  // meanwhile, otherwise a point in mid-air could be taken as the resting place.
  const eng::Vec2 at = hen_->getPosition();
  std::weak_ptr<GoldenEggsAlertLayer> weak = weakSelfAs<GoldenEggsAlertLayer>();
  // The four moves cancel out and take 0.6 seconds, and the delay fills the rest of kJoySeconds.
  // Place then puts the hen back on the exact starting point.
  auto joy = eng::Sequence::create({eng::MoveBy::create(0.15, {0.0f, 30.0f}), eng::MoveBy::create(0.15, {0.0f, -30.0f}),
                                    eng::MoveBy::create(0.15, {0.0f, 20.0f}), eng::MoveBy::create(0.15, {0.0f, -20.0f}),
                                    eng::DelayTime::create(kJoySeconds - 0.6), eng::Place::create(at),
                                    eng::CallFunc::create([weak] {
                                      auto self = weak.lock();
                                      if (!self) return;
                                      // The flag must be cleared before playHenLoop, which returns
                                      // early while it is set and would leave the hen without a
                                      // loop.
                                      self->joyPlaying_ = false;
                                      self->playHenLoop(self->resumeAnim_);
                                    })});
  joy->setTag(kHenJoyTag);
  hen_->runAction(joy);
}

void GoldenEggsAlertLayer::showProgressNode() { progressNode_->setVisible(true); }
void GoldenEggsAlertLayer::hideProgressNode() { progressNode_->setVisible(false); }

void GoldenEggsAlertLayer::setProgressPercent(std::int64_t percent) {
  // Clamped here too, so the stored value, the bar and the label always agree within 0 to 100.
  percent_ = std::clamp<std::int64_t>(percent, 0, 100);
  progressBar_->setPercent(static_cast<float>(percent_));
  percentLabel_->setString(std::to_string(percent_) + "%");
}

// Serves both as the start of the clock and as its redraw every second. The progress is the share
// of time passed: with awardTime_ 1000, endTime_ 1600 and the time at 1150 it is 150 / 600, or 25
// percent. A span that is not positive gives 0.
void GoldenEggsAlertLayer::showClockTime() {
  clockLabel_->setString(getRemainTime(endTime_, now()));
  const std::int64_t span = endTime_ - awardTime_;
  const double share = span > 0 ? static_cast<double>(now() - awardTime_) / static_cast<double>(span) * 100.0 : 0.0;
  setProgressPercent(std::clamp<std::int64_t>(getIntPart(share), 0, 100));
  // Calls from clockStep end here, after the text and progress are updated. Going on would add
  // another repeating action every second.
  if (clockTicking_) return;
  clockTicking_ = true;
  clockNode_->setVisible(true);
  std::weak_ptr<GoldenEggsAlertLayer> weak = weakSelfAs<GoldenEggsAlertLayer>();
  auto tick =
      eng::RepeatForever::create(eng::Sequence::create({eng::DelayTime::create(1.0), eng::CallFunc::create([weak] {
                                                          if (auto self = weak.lock()) self->clockStep();
                                                        })}));
  tick->setTag(kClockTag);
  clockLabel_->runAction(tick);
}

void GoldenEggsAlertLayer::clockStep() {
  if (!clockTicking_) return;
  if (now() >= endTime_) {
    // The hen has eaten: ask once for the record of the new egg.
    clockTicking_ = false;
    // The clock stops before the request, so the following seconds do not send it again. If the
    // new record shows the hen eating, resetData starts the clock afresh.
    clockLabel_->stopActionByTag(kClockTag);
    askForFreshInfo();
    return;
  }
  showClockTime();
}

void GoldenEggsAlertLayer::hideClockTime() {
  // Clearing the flag is what allows the next showClockTime to start a new ticking action and show
  // the node again.
  clockTicking_ = false;
  clockLabel_->stopActionByTag(kClockTag);
  clockNode_->setVisible(false);
}

void GoldenEggsAlertLayer::setTalkTip(const std::string& s) { talkLabel_->setString(s); }

void GoldenEggsAlertLayer::showReceivedTip() { tipNode_->setVisible(true); }
void GoldenEggsAlertLayer::hideReceivedTip() { tipNode_->setVisible(false); }

void GoldenEggsAlertLayer::setReceivedTipInfo(const std::string& itemName, std::int64_t missing) {
  tipCount_->setString(std::to_string(missing));
  tipName_->setString(itemName);
  centreLine({tipWordA_.get(), tipCount_.get(), tipWordB_.get(), tipName_.get()}, 520.0f);
}

void GoldenEggsAlertLayer::showReceiveButton() { receive_->setVisible(true); }
void GoldenEggsAlertLayer::hideReceiveButton() { receive_->setVisible(false); }

// ---- input

void GoldenEggsAlertLayer::touchChicken() {
  // Taps during the jump are ignored, so jumps never overlap.
  if (joyPlaying_) return;
  playChickenJoyAnim();
}

void GoldenEggsAlertLayer::touchEggBegan() { awardIcon_->setScale(1.03f); }

void GoldenEggsAlertLayer::touchEggEnded(bool inside) {
  awardIcon_->setScale(1.0f);
  // The visible receive button stands for status 1, so tapping the egg's place in any other status
  // takes nothing.
  if (inside && receive_->isVisible()) receive();
}

void GoldenEggsAlertLayer::buttonReceiveOnClicked(RZButton&) { receive(); }

void GoldenEggsAlertLayer::receive() {
  // Both the button and the egg come through here. The expiry is checked at the moment of the tap,
  // and a time equal to endTime_ already counts as expired: a toast appears if a toast layer
  // exists, the dialog closes and no request is sent.
  if (now() >= endTime_) {
    if (auto controller = ControllerBase::current(); controller && controller->getToastRootLayer()) {
      controller->getToastRootLayer()->addToast(kExpiredToast);
    }
    close();
    return;
  }
  // The click is reported before the user id is checked, so the report goes out even when no
  // request follows.
  gRZSTMgr().stLEGoldenEggsAlertButtonClicked(Value("领取金蛋"), data_["status"]);
  const Value uid = getValue(kUid);
  // The dialog stays as it is after the request; the redraw comes when the award dialog closes or
  // a fresh record arrives.
  if (!uid.isAbsent()) activity().requestGoldenEggsGetAward(uid);
}

void GoldenEggsAlertLayer::buttonCloseOnClicked(RZButton&) {
  gRZSTMgr().stLEGoldenEggsAlertButtonClicked(Value("关闭"), data_["status"]);
  // The target is fetched before close and held across it, so it can still be told afterwards. A
  // target that does not implement the close interface is passed over.
  auto target = getTarget();
  close();
  if (auto* t = dynamic_cast<GoldenEggsAlertCloseOnClicked*>(target.get())) t->goldenEggsAlertCloseOnClicked(*this);
}

// ---- answers

void GoldenEggsAlertLayer::redrawFromManager() {
  // If the manager has no record, the dialog keeps what it shows.
  if (auto fresh = activity().getGoldenEggsAlertData()) resetData(*fresh);
}

void GoldenEggsAlertLayer::handleGoldenEggsGetInfo(const Value& msg) {
  // Any other code, or none, leaves the dialog unchanged. The message serves only as a signal, and
  // the data comes from the manager.
  if (msg["code"].asInt(0) == 200) redrawFromManager();
}

void GoldenEggsAlertLayer::handleGainAwardAlertDidClose(const Value&) { redrawFromManager(); }

}  // namespace mj
