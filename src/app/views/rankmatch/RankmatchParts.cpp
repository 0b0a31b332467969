/*
 * Builds the small pieces of the ranked-match page: the guide hand, the prize button, two kinds of
 * player head, the own-rank bar and the strip that waits for a round's start. For the bar and the
 * strip, init creates every child once and resetData then only changes texts and visibility, so
 * init must have run first. Neither signs up nor enters by itself; taps and the end of the
 * countdown go to the target through a report interface. Both ask RankmatchManager for the marked
 * sign-up round to decide whether the guide hand shows.
 */
#include "app/views/rankmatch/RankmatchParts.h"

#include <algorithm>
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/rankmatch/RankmatchManager.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/RZTime.h"
#include "app/views/public/DialogParts.h"
#include "app/views/vip/VipLevelViews.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// Shown by a prize button until a band supplies an icon address.
constexpr const char* kAwardPlaceholder = "image/icon_default/icon_default_load.png";

// Anchored at the middle of its left edge, so x is where the text begins and a longer name grows
// to the right only.
std::shared_ptr<eng::Label> leftLabel(const std::string& text, float size, eng::Color3B colour, float x, float y) {
  auto l = dialogs::label(text, size, colour, eng::TextHAlignment::Left);
  l->setAnchorPoint({0.0f, 0.5f});
  l->setPosition(x, y);
  return l;
}

}  // namespace

// Returns a hand that already animates; parent, position and visibility are left to the caller.
// The two frames swap every 0.3 s, a full cycle taking 0.6 s.
std::shared_ptr<eng::Node> newRankmatchGuideHand() {
  addPlist(kGuideHandSheet);
  auto hand = newSprite("#anim_guide_click_sz_1.png");
  hand->setName("guideHand");
  hand->setRotation(-20);
  // The frame number lives outside the callback so that it survives from one run to the next. It
  // starts at 1 to match the sprite made above, so the first swap shows frame 2.
  auto frame = std::make_shared<int>(1);
  // The sprite owns the action and the action owns the callback; a strong pointer in it would
  // close the circle and the hand would never be freed.
  std::weak_ptr<eng::Sprite> weak = hand;
  hand->runAction(eng::RepeatForever::create(eng::Sequence::create(
      {eng::DelayTime::create(0.3), eng::CallFunc::create([weak, frame] {
         auto h = weak.lock();
         if (!h) return;
         *frame = *frame == 1 ? 2 : 1;
         h->setSpriteFrame(*frame == 1 ? "anim_guide_click_sz_1.png" : "anim_guide_click_sz_2.png");
       })})));
  return hand;
}

std::string rankmatchRankString(std::int64_t rank, double scale) {
  // The record's own rule, for a place that nobody holds.
  RankmatchRankData place;
  place.rank = rank;
  return place.getRankString(scale);
}

// ---- the prize

void RankmatchAwardNode::init() {
  // The base button is set up first, because the size, anchor and background set below belong to
  // it.
  RZButton::init();
  setContentSize(size_);
  setAnchorPoint({0.5f, 0.5f});
  image_ = NetImage::create("", kAwardPlaceholder);
  image_->setContentSize(size_);
  image_->setPosition(size_.width / 2.0f, size_.height / 2.0f);
  addChild(image_, 1);
  setNormalBackground(image_);
  setOnScale(1.06f);
}

// Three cases: no band shows the image as it stands, a band without an address hides it, and a
// band with an address shows it and loads that icon. The band is stored in each case.
void RankmatchAwardNode::resetData(const std::shared_ptr<RankmatchRankConfigData>& band) {
  band_ = band;
  if (!band) {
    image_->setVisible(true);
    return;
  }
  const std::string& url = band->getAwardIconUrl();
  image_->setVisible(!url.empty());
  if (!url.empty()) image_->setUrl(url);
}

// ---- the heads

void RankmatchRankHeadNode::init() {
  HeadButtonNode::init();
  // The head is a button by type but only a picture here, so it takes no taps.
  setEnabled(false);
}

std::shared_ptr<eng::Node> RankmatchRankHeadNode::getMarkSprite() { return newCircleNode(29.0f); }

// Frame and badge are returned under one holder so that they move together as the head's frame.
// This is also where vip_ comes into being, which is why the setters below test it for null.
std::shared_ptr<eng::Node> RankmatchRankHeadNode::getFrameSprite() {
  auto holder = eng::Node::create();
  auto frame = newSprite(frameSprite_);
  frame->setContentSize({60, 60});
  holder->addChild(frame, 0);
  addPlist(VipIconNode::kVipSheet);
  addPlist(VipIconNode::kDigitSheet);
  vip_ = VipIconNode::create();
  vip_->setScale(0.3f);
  vip_->setPosition(53.0f, 0.0f);
  // Hidden until setVipInfo has a level to show.
  vip_->setVisible(false);
  holder->addChild(vip_, 1);
  return holder;
}

void RankmatchRankHeadNode::setVipInfo(std::int64_t vipLevel) {
  if (!vip_) return;
  // The level is tested first, so for level 0 showVipBadge is not called at all. Above 0 the badge
  // appears only if showVipBadge returns true.
  vip_->setVisible(vipLevel > 0 && showVipBadge(*vip_, vipLevel));
}

// Sets visibility without looking at the level, so it overrides what setVipInfo decided until that
// is called again.
void RankmatchRankHeadNode::setVipIconVisible(bool visible) {
  if (vip_) vip_->setVisible(visible);
}

// Greys the picture and the badge; the frame keeps its colour.
void RankmatchRankHeadNode::setGrayIcon(bool gray) {
  if (getHeadImage()) setGray(*getHeadImage(), gray);
  if (vip_) setGray(*vip_, gray);
}

// The larger head: its mark is made with 63 where the other head uses 29. It adds no badge of its
// own, so greying touches only the picture.
void RankmatchTopHeadNode::init() {
  HeadButtonNode::init();
  setEnabled(false);
}

std::shared_ptr<eng::Node> RankmatchTopHeadNode::getMarkSprite() { return newCircleNode(63.0f); }

void RankmatchTopHeadNode::setGrayIcon(bool gray) {
  if (getHeadImage()) setGray(*getHeadImage(), gray);
}

// ---- the own-rank bar

void RankmatchRankSelfNode::init() {
  addPlist(kRankmatchProfileSheet);
  addPlist(kRankmatchSheet);
  setContentSize(size_);
  const float w = size_.width;
  const float y = size_.height / 2.0f;
  auto bg = newScale9Sprite("#alert_bg_gradual_43.png", w / 2.0f, y, size_);
  addChild(bg, 0);

  // The rank text and the "未上榜" label share one spot; resetData shows exactly one of them.
  rank_ = UiRichLabel::create(RichLabelParams{.fontSize = 45, .fontColor = kRankmatchDarkRed});
  rank_->setAnchorPoint({0.5f, 0.5f});
  rank_->setPosition(56.0f, y);
  addChild(rank_, 1);
  notRanked_ = dialogs::label("未上榜", 26, kRankmatchDarkRed);
  notRanked_->setPosition(56.0f, y);
  notRanked_->setVisible(false);
  addChild(notRanked_, 1);

  head_ = RankmatchRankHeadNode::create("#yhf_head_05.png");
  head_->setAnchorPoint({0.0f, 0.5f});
  head_->setPosition(102.0f, y);
  addChild(head_, 1);
  nickname_ = leftLabel("", 22, kRankmatchDarkRed, 210.0f, y);
  addChild(nickname_, 1);
  auto pin = newSprite("#public_icon_diqu.png", 388.0f, y);
  addChild(pin, 1);
  city_ = leftLabel("", 18, kRankmatchDarkRed, 402.0f, y);
  addChild(city_, 1);
  // From here on x is measured from the right edge, while the parts before it are measured from
  // the left. On a bar 802 wide the cup starts at 527 and the city text at 402, which leaves 125
  // for the city; a narrower bar reduces that room.
  auto cup = newSprite("#public_icon_jb.png");
  cup->setAnchorPoint({0.0f, 0.5f});
  cup->setPosition(w - 275.0f, y);
  addChild(cup, 1);
  value_ = leftLabel("0", 25, kRankmatchDarkRed, w - 240.0f, y);
  addChild(value_, 1);

  award_ = RankmatchAwardNode::create({68, 68});
  award_->setName("rankmatchSelfAward");
  award_->setPosition(w - 74.0f, y);
  award_->setVisible(false);
  // The bar owns the award button, so the listener holds the bar weakly to avoid an ownership
  // circle.
  std::weak_ptr<RankmatchRankSelfNode> weak = weakSelfAs<RankmatchRankSelfNode>();
  award_->setClickedListener([weak](RZButton& b) {
    if (auto self = weak.lock()) self->awardClicked(b);
  });
  addChild(award_, 2);

  signup_ = dialogs::button(*this, kA3GreenButton, "报   名", std::nullopt, &RankmatchRankSelfNode::signupClicked);
  enter_ = dialogs::button(*this, kA3YellowButton, "进   入", std::nullopt, &RankmatchRankSelfNode::enterClicked);
  // Both buttons occupy the same place at the right end, as does the prize, so they start hidden
  // and resetData picks what is seen. A button that could not be made is skipped here and tested
  // for wherever it is used.
  for (const auto& b : {signup_, enter_}) {
    if (!b) continue;
    b->setAnchorPoint({1.0f, 0.5f});
    b->setPosition(w - 15.0f, y);
    b->setVisible(false);
    addChild(b, 2);
  }
  if (signup_) signup_->setName("rankmatchSelfSignup");
  if (enter_) enter_->setName("rankmatchSelfEnter");
  // Made only for the guide. It is placed from the sign-up button but serves the enter button as
  // well, since both stand at the same position.
  if (isGuide_ && signup_) {
    hand_ = newRankmatchGuideHand();
    hand_->setPosition(signup_->getPositionX() - 20.0f, signup_->getPositionY() - 10.0f);
    hand_->setVisible(false);
    addChild(hand_, 5);
  }
}

// Without a record the bar keeps everything it showed before. Otherwise a finished round shows the
// prize, and a round not yet over shows enter to a player who is signed up and sign-up to one who
// is not. Rank 0 means not ranked.
void RankmatchRankSelfNode::resetData(const std::shared_ptr<RankmatchRankData>& record,
                                      const std::shared_ptr<RankmatchRankConfigData>& band, bool signedUp, bool over) {
  if (!record) return;
  record_ = record;
  band_ = band;
  notRanked_->setVisible(record->rank == 0);
  rank_->setVisible(record->rank != 0);
  if (record->rank != 0) rank_->setString(record->getRankString(1));
  head_->setSex(static_cast<int>(record->sex));
  head_->setIconUrl(record->getIconUrl());
  head_->setVipInfo(record->vipLevel);
  nickname_->setString(record->nickname.value_or(""));
  city_->setString(record->city ? *record->city : "未知");
  value_->setString(std::to_string(record->value));
  // The prize button receives its band only once the round is over; before that it is hidden and
  // keeps its earlier band.
  if (over) award_->resetData(band);
  award_->setVisible(over);
  if (enter_) enter_->setVisible(signedUp && !over);
  if (signup_) signup_->setVisible(!signedUp && !over);
  // Must follow the visibility changes above, since it reads them back. The hand shows beside
  // enter whenever that is visible, but beside sign-up only when the marked round id is present
  // and equals 0.
  if (hand_) {
    const auto& marked = gMgr().getRankmatchManager().getMarkSignupRoundId();
    const bool signupShown = signup_ && signup_->isVisible();
    const bool enterShown = enter_ && enter_->isVisible();
    hand_->setVisible((marked && *marked == 0 && signupShown) || enterShown);
  }
}

void RankmatchRankSelfNode::awardClicked(RZButton&) {
  // Holds the target for the length of the call, as its answer may drop the last other reference
  // to it. A target without the report interface gives null and the tap has no effect. The other
  // click handlers follow the same pattern.
  auto keep = getTarget();
  if (auto* t = targetAs<RankmatchRankSelfNodeReports>()) t->rankmatchRankSelfNodeClickedAward(*this, *award_);
}

void RankmatchRankSelfNode::signupClicked(RZButton& button) {
  auto keep = getTarget();
  if (auto* t = targetAs<RankmatchRankSelfNodeReports>()) t->rankmatchRankSelfNodeClickedSignup(*this, button);
}

void RankmatchRankSelfNode::enterClicked(RZButton& button) {
  auto keep = getTarget();
  if (auto* t = targetAs<RankmatchRankSelfNodeReports>()) t->rankmatchRankSelfNodeClickedEnter(*this, button);
}

// ---- waiting for the start

std::string RankmatchWaitStartNode::countdownText(std::int64_t remaining) {
  // A time already past counts as 0, so -5 gives the same text as 0 and no negative time is shown.
  return std::string(kPrefix) + getRemainTime(std::max<std::int64_t>(remaining, 0), 0, true);
}

void RankmatchWaitStartNode::init() {
  addPlist(kRankmatchSheet);
  setContentSize(size_);
  auto bg = newScale9Sprite("#alert_bg_gradual_43.png", size_.width / 2.0f, size_.height / 2.0f, size_);
  addChild(bg, 0);
  remain_ = dialogs::label("距离活动开始:剩余 天 时", 30, kRankmatchDarkRed);
  remain_->setName("rankmatchCountdown");
  addChild(remain_, 1);
  notStart_ = eng::Node::create();
  addChild(notStart_, 1);
  // A common parent for both buttons and the hand, so the whole group can be hidden at once
  // without losing each child's own visibility.
  buttons_ = eng::Node::create();
  addChild(buttons_, 1);
  signup_ = dialogs::button(*this, kA3GreenButton, "报   名", std::nullopt, &RankmatchWaitStartNode::signupClicked);
  enter_ = dialogs::button(*this, kA3YellowButton, "进   入", std::nullopt, &RankmatchWaitStartNode::enterClicked);
  for (const auto& b : {signup_, enter_}) {
    if (!b) continue;
    b->setAnchorPoint({1.0f, 0.5f});
    b->setPosition(size_.width - 15.0f, size_.height / 2.0f);
    buttons_->addChild(b, 1);
  }
  if (signup_) signup_->setName("rankmatchWaitSignup");
  if (enter_) {
    enter_->setName("rankmatchWaitEnter");
    enter_->setVisible(false);
  }
  if (isGuide_ && signup_) {
    hand_ = newRankmatchGuideHand();
    hand_->setPosition(signup_->getPositionX() - 20.0f, signup_->getPositionY() - 10.0f);
    buttons_->addChild(hand_, 5);
  }
  // Until resetData brings a round, the strip shows the layout without buttons.
  showNotStart();
}

// A null round counts as not signed up and gets a start time of 0, so the countdown finishes at
// its first step. isNext selects the layout with buttons.
void RankmatchWaitStartNode::resetData(const std::shared_ptr<RankmatchRoundData>& round, bool isNext) {
  round_ = round;
  RankmatchManager& rankmatch = gMgr().getRankmatchManager();
  const bool signedUp = round && rankmatch.isDidSignupForRoundId(round->id);
  const auto& marked = rankmatch.getMarkSignupRoundId();
  if (signup_) signup_->setVisible(!signedUp);
  if (enter_) enter_->setVisible(signedUp);
  target_ = round ? round->getStartTimestamp() : 0;
  startCountdown();
  if (isNext) showRemainTime();
  else showNotStart();
  // Comes after the layout is chosen because it reads the visibility of buttons_. A signed-up
  // player sees the hand at the enter button; otherwise the marked round id has to be present and
  // 0.
  if (hand_) hand_->setVisible(buttons_->isVisible() && (signedUp || (marked && *marked == 0)));
}

void RankmatchWaitStartNode::showRemainTime() {
  buttons_->setVisible(true);
  notStart_->setVisible(false);
  // Centres the text in the width left beside the buttons: with a strip of 802 and 200 kept for
  // them, x is 301.
  remain_->setPosition((size_.width - kButtonRoom) / 2.0f, size_.height / 2.0f);
}

void RankmatchWaitStartNode::showNotStart() {
  buttons_->setVisible(false);
  notStart_->setVisible(true);
  remain_->setPosition(size_.width / 2.0f, size_.height / 2.0f);
}

void RankmatchWaitStartNode::startCountdown() {
  // Each reset starts a new loop; without this stop the old ones would go on running beside it.
  remain_->stopAllActions();
  std::weak_ptr<RankmatchWaitStartNode> weak = weakSelfAs<RankmatchWaitStartNode>();
  // The update comes before the one-second pause, so a new round's time replaces the old text
  // without a second's delay.
  remain_->runAction(eng::RepeatForever::create(eng::Sequence::create({eng::CallFunc::create([weak] {
                                                                         if (auto self = weak.lock())
                                                                           self->updateCountdown();
                                                                       }),
                                                                       eng::DelayTime::create(1.0)})));
}

void RankmatchWaitStartNode::updateCountdown() {
  const std::int64_t now = RZTime::GetCurrentTime();
  // The start second itself still counts as waiting: with a target of 1000, now 1000 shows zero
  // left and now 1001 ends the countdown.
  if (now > target_) {
    // The loop is stopped before the target is told, so the end is reported once per countdown,
    // and a countdown that the target starts in its answer is not stopped again here.
    remain_->stopAllActions();
    remain_->setString(kStarting);
    auto keep = getTarget();
    if (auto* t = targetAs<RankmatchWaitStartNodeReports>()) t->rankmatchWaitStartNodeFinishedShowRemainTime(*this);
    return;
  }
  remain_->setString(countdownText(target_ - now));
}

void RankmatchWaitStartNode::signupClicked(RZButton&) {
  auto keep = getTarget();
  if (auto* t = targetAs<RankmatchWaitStartNodeReports>()) t->rankmatchWaitStartNodeClickedSignup(*this);
}

void RankmatchWaitStartNode::enterClicked(RZButton&) {
  auto keep = getTarget();
  if (auto* t = targetAs<RankmatchWaitStartNodeReports>()) t->rankmatchWaitStartNodeClickedEnter(*this);
}

}  // namespace mj
