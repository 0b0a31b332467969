/*
 * Builds the relief dialog and runs it from closed gift boxes to claimed award. The constructor
 * copies the parameters, init lays out all nodes with the end button hidden, and both a tapped box
 * and the automatic button lead to openBox. That swaps the boxes for three awards through
 * showAwards and then sends the claim; the answer comes back over the message bus and ends in
 * showEndButtons. The state that ties the steps together is opened_, which is empty until the
 * awards stand and then holds the chosen place, and boxRowY_, the height shared by boxes, awards
 * and the double mark.
 */
#include "app/views/public/relief/ReliefAlertLayer.h"

#include <algorithm>
#include <random>
#include <string>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/models/gameSingle/GameSingleManager.h"
#include "app/models/guest/GuestManager.h"
#include "app/models/package/PackageManager.h"
#include "app/models/relief/ReliefManager.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/public/DialogParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// Heights inside the dialog, above its bottom (a banner adds its growth below them).
constexpr float kMessageTop = 75.0f;
constexpr float kCountY = 305.0f;
constexpr float kBoxesY = 225.0f;
constexpr float kNameY = 150.0f;
constexpr float kVipY = 128.0f;
constexpr float kButtonsBottom = 25.0f;
constexpr float kVideoShift = 124.0f;
constexpr float kBoxScale = 0.8f;
constexpr float kItemScale = 0.8667f;
constexpr eng::Color3B kMessageColour{0x40, 0x18, 0x00};

std::string number(std::int64_t n) { return std::to_string(n); }

ControllerBase* controller() { return ControllerBase::current().get(); }

// Online and offline games are tracked by separate managers, so the relief's kind decides which
// one is asked.
bool isPlaying(bool single) {
  return single ? gMgr().getGameSingleManager().getIsPlaying() : gMgr().getGameOnlineManager().getIsPlaying();
}

dialogs::RowDefaults reliefDefaults() {
  dialogs::RowDefaults d;
  d.title = "领救济啦";
  d.msg = "天降横财啦，赶快选一个把！";
  return d;
}

// Both tests are needed: the banner has a position of its own (10), and its events must not lock
// the video button or bring the double mark.
bool isVideoEvent(const Value& msg) {
  return msg["code"].asInt() == 200 && msg["positionId"].asInt() == ReliefAlertLayer::kVideoPosition;
}

}  // namespace

// Only copies data. Nodes that need a shared pointer to this dialog, such as targets and weak
// listeners, are made in init.
ReliefAlertLayer::ReliefAlertLayer(const Value& params)
    : row_(dialogs::rowOf(params["info"], reliefDefaults())),
      isSingle_(params["isSingle"].asBool()),
      needShowStartAlert_(params["needShowStartAlert"].asBool()) {
  id_ = params["info"]["id"].asInt(0);
  const Value& data = params["data"];
  didAwardTimes_ = data["didAwardTimes"].asInt(0);
  dayCount_ = data["maxAwardTimes"].asInt(0);
  addGold_ = data["addGold"].asInt(0);
  index_ = data["index"].asInt(0);
  showList_ = data["showRelief"];
  items_ = data["awardData"]["items"];
}

// Asked afresh at each call and not stored, so the count line follows the package's state at that
// moment. An offline relief is always counted.
bool ReliefAlertLayer::unlimited() const { return !isSingle_ && gMgr().getPackageManager().p18IsEffecting(); }

void ReliefAlertLayer::init() {
  AlertLayerBase::init();
  dialogs::loadSheets();
  setId(id_);
  setEnableBackKeyToClose(row_.enableBack);
  setEnableOutside(row_.enableOutside);
  addBlockLayer();

  // The day's count: the reliefs allowed today, lowered to what the ad information allows.
  AdvertisementManager& ads = gMgr().getAdvertisementManager();
  if (auto adTimes = ads.getReliefTimes()) dayCount_ = std::min(dayCount_, *adTimes);

  // An offline relief has no banner. With one the dialog is 460 + 108 = 568 high, and what is
  // measured from the bottom moves up by base, so the box row goes from 225 to 333.
  const bool banner = !isSingle_ && ads.checkAdAllowShowByPositionId(kBannerPosition);
  const float base = banner ? kBannerGrowth : 0.0f;
  const float height = kHeight + base;
  const eng::Size size{kWidth, height};
  setContentSize(size);
  auto root = dialogs::addCentredRoot(*this, size);
  if (banner) {
    if (auto* c = controller()) {
      // The ad panel is told its place in world coordinates, hence the conversion from the root.
      // The 540 wide strip is centred, (618 - 540) / 2 = 39 from the left, and spans heights 10 to
      // 100, inside the 108 added for it.
      const eng::Vec2 corner = root->convertToWorldSpace({(kWidth - 540.0f) / 2.0f, 10.0f});
      const Value panel = Value::map({{"adPos", Value::map({{"x", corner.x}, {"y", corner.y}})},
                                      {"adSize", Value::map({{"width", 540}, {"height", 90}})}});
      banner_ = c->showAdvertisement(kBannerPosition, false, panel).panel;
      if (banner_) {
        banner_->setPosition(kWidth / 2.0f, 10.0f);
        if (auto view = std::dynamic_pointer_cast<NodeBase>(banner_)) view->setTarget(selfAs<ReliefAlertLayer>());
        root->addChild(banner_, 4);
      }
    }
  }

  frame_ = AlertFrameNode::create({.title = row_.title, .close = row_.needCloseBtn, .frameSize = size});
  frame_->setTarget(selfAs<ReliefAlertLayer>());
  root->addChild(frame_, 0);

  RichLabelParams text;
  text.fontSize = 24;
  text.maxWidth = 530;
  text.fontColor = kMessageColour;
  text.align = row_.alignment;
  message_ = UiRichLabel::create(text);
  message_->setString(row_.msg);
  message_->setAnchorPoint({0.5f, 1.0f});
  // Measured down from the top, unlike the other heights. With the anchor on the top edge a longer
  // message grows downwards, from 385 without a banner or 493 with one.
  message_->setPosition(kWidth / 2.0f, height - kMessageTop);
  root->addChild(message_, 2);

  RichLabelParams count;
  count.fontSize = 23;
  count.fontColor = {0, 0, 0};
  count.align = "居中";
  countLabel_ = UiRichLabel::create(count);
  countLabel_->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
  countLabel_->setAnchorPoint({0.5f, 0.5f});
  countLabel_->setPosition(kWidth / 2.0f, base + kCountY);
  root->addChild(countLabel_, 2);
  // The counted line names the relief being taken now, so 2 already taken reads as the 3rd; the
  // unlimited line tells how many were taken, so it starts without the 1.
  writeCountLine(unlimited() ? didAwardTimes_ : didAwardTimes_ + 1);

  // Kept for later: showAwards and handleAdAward place their nodes on the same row after the boxes
  // are gone.
  boxRowY_ = base + kBoxesY;
  buildBoxes(*root, boxRowY_);

  // Made hidden and shown by openBox. With no bonus the pointer stays null, which openBox checks.
  if (addGold_ > 0) {
    vipLine_ = dialogs::label("贵族额外赠送" + number(addGold_) + "金币", 18, {0x1f, 0x66, 0x27});
    vipLine_->setPosition(kWidth / 2.0f, base + kVipY);
    vipLine_->setVisible(false);
    root->addChild(vipLine_, 2);
  }

  autoButton_ = ButtonHelper::createAutoButtonWithType(kNewYellowButton, "自动选择", 220.0f, kAutoSeconds);
  if (autoButton_) {
    // The dialog holds the button, so a strong pointer in the listener would make a cycle that
    // keeps both alive.
    std::weak_ptr<ReliefAlertLayer> weak = weakSelfAs<ReliefAlertLayer>();
    autoButton_->setClickedListener([weak](RZButton& b) {
      if (auto self = weak.lock()) self->autoOnClicked(b);
    });
    autoButton_->setAnchorPoint({0.5f, 0.0f});
    autoButton_->setPosition(kWidth / 2.0f, base + kButtonsBottom);
    root->addChild(autoButton_, 3);
  }
  // Makes an end button hidden, on the spot of the automatic button that it later replaces. A null
  // button is handed back as it is, and its users test for that.
  const auto endButton = [&](const char* title, void (ReliefAlertLayer::*onClick)(RZButton&)) {
    auto b = dialogs::button(*this, kNewYellowButton, title, 200.0f, onClick);
    if (!b) return b;
    b->setAnchorPoint({0.5f, 0.0f});
    b->setPosition(kWidth / 2.0f, base + kButtonsBottom);
    b->setVisible(false);
    root->addChild(b, 3);
    return b;
  };
  // One of the two is made, by whether a game runs at this moment. Later steps do not ask again:
  // openBox looks for confirmButton_ and showEndButtons for startButton_.
  if (isPlaying(isSingle_)) {
    confirmButton_ = endButton("确   定", &ReliefAlertLayer::confirmOnClicked);
  } else {
    startButton_ = endButton("马上打牌", &ReliefAlertLayer::startOnClicked);
  }
  show(true);
}

// Places the boxes at x = 139, 309 and 479 (centre 309, gap 170). showAwards uses the same
// formula, so each award appears where a box stood.
void ReliefAlertLayer::buildBoxes(eng::Node& root, float y) {
  std::uniform_int_distribution<int> hops(4, 8);
  for (int k = 1; k <= 3; ++k) {
    auto picture = newSprite(kGiftBox);
    auto box = ButtonHelper::createScaleButton(picture, 1.06f);
    box->setAnchorPoint({0.5f, 0.5f});
    box->setScale(kBoxScale);
    box->setPosition(kWidth / 2.0f + kBoxGap * static_cast<float>(k - 2), y);
    std::weak_ptr<ReliefAlertLayer> weak = weakSelfAs<ReliefAlertLayer>();
    // k is captured by value, since the loop variable is gone by the time of a tap.
    box->setClickedListener([weak, k](RZButton&) {
      if (auto self = weak.lock()) self->openBox(k);
    });
    // Each box hops for ever in cycles of 2 seconds: a random number of hops 5 high within the
    // first second, then a rest.
    const int n = hops(uiKit().random());
    // With n = 5 each move takes 0.1 seconds and the ten moves fill one second. Every n gives the
    // same total, so the boxes differ in hop speed but keep the 2 second cycle.
    const double half = 0.5 / n;
    std::vector<eng::FiniteActionPtr> cycle;
    for (int i = 0; i < n; ++i) {
      // Each rise is paired with an equal fall; otherwise the box would drift further from its row
      // with each repeat.
      cycle.push_back(eng::MoveBy::create(half, {0.0f, 5.0f}));
      cycle.push_back(eng::MoveBy::create(half, {0.0f, -5.0f}));
    }
    cycle.push_back(eng::DelayTime::create(1.0));
    box->runAction(eng::RepeatForever::create(eng::Sequence::create(std::move(cycle))));
    root.addChild(box, 2);
    boxes_.push_back(std::move(box));
  }
}

// The meaning of n depends on the branch: reliefs already taken when unlimited, the number of the
// current relief otherwise. Callers choose the value to match.
void ReliefAlertLayer::writeCountLine(std::int64_t n) {
  if (!countLabel_) return;
  if (unlimited()) {
    countLabel_->setString("<div1 fontcolor=#FF0303>无限金币生效中：今日无限次数 （已领" + number(n) + "次）</div1>");
  } else {
    countLabel_->setString("<div1 fontcolor=#000000>今天第" + number(n) + "次  （共" + number(dayCount_) +
                           "次）</div1>");
  }
}

// An award index from 1 to 3 is also used as the box number, so index 2 opens box 2. Any other
// index, such as 0 or 7, opens box 3.
void ReliefAlertLayer::autoOnClicked(RZButton&) {
  const int k = index_ >= 1 && index_ <= 3 ? static_cast<int>(index_) : 3;
  openBox(k, true);
}

void ReliefAlertLayer::openBox(int k, bool automatic) {
  // opened_ is set once the awards are shown, so a second tap or a late countdown cannot claim
  // again. Empty boxes_ also covers a call before init has built them.
  if (opened_ || boxes_.empty()) return;
  // Removed before the guest check, so the countdown stops even when the guest is turned back
  // below.
  if (autoButton_) autoButton_->removeChildByName(ButtonHelper::kAutoNodeName);

  GuestManager& guests = gMgr().getGuestManager();
  // This branch leaves before boxes_ or opened_ change, so the guest can tap a box again. The
  // lookup by id keeps repeated taps from stacking a second hint.
  if (guests.isLimitGetReliefAward() && guests.getReliefLimitCount() == static_cast<int>(didAwardTimes_)) {
    auto* c = controller();
    auto alerts = c ? c->getAlertRootLayer() : nullptr;
    if (alerts && !alerts->getAlertLayerWithId(AlertId::kGuestLoginHint))
      alerts->showGuestLoginHint(Value(kLimitGetReliefAward), kGuestLimitText);
    return;
  }
  for (auto& box : boxes_) box->removeFromParent();
  boxes_.clear();
  if (automatic && index_ > 3) k = 3;
  showAwards(k);

  if (vipLine_) vipLine_->setVisible(true);
  if (autoButton_) autoButton_->setEnabled(false);
  // During a game the confirm button comes at once, without waiting for the claim's answer.
  // Outside a game confirmButton_ is null and the start button waits for showEndButtons.
  if (confirmButton_) {
    if (autoButton_) autoButton_->setVisible(false);
    confirmButton_->setVisible(true);
    if (frame_) frame_->setShowCloseNode(false);
  }
  // The counted line already named this relief when the dialog opened, so the unlimited line alone
  // has to be raised.
  if (unlimited()) writeCountLine(didAwardTimes_ + 1);
  // Sent last: opened_ is already set by showAwards, and handleBeanRelief ignores a grant that
  // arrives without it.
  gMgr().getReliefManager().doGetRelief(static_cast<int>(reliefKind()));
}

void ReliefAlertLayer::showAwards(int k) {
  const Value& all = items_;
  // Award indexes count from 1 and the list from 0. An index of 0 or less is clamped to the first
  // award.
  const auto itemAt = [&all](std::int64_t index) {
    return all[static_cast<std::size_t>(std::max<std::int64_t>(index - 1, 0))];
  };
  std::vector<Value> positions;
  std::vector<Value> others;
  for (const Value& index : showList_.items()) {
    if (index.isNumber()) others.push_back(itemAt(index.asInt()));
  }
  if (others.size() < 2) {
    // Without two others the first three awards stand in their own order.
    for (std::size_t i = 0; i < 3; ++i) positions.push_back(all[i]);
  } else {
    // The real award is slipped in at the opened place. With others A and B and award W, k = 1
    // gives W A B, k = 2 gives A W B and k = 3 gives A B W, where the insertion point is the end
    // of the vector.
    positions = {others[0], others[1]};
    positions.insert(positions.begin() + (k - 1), itemAt(index_));
    positions.resize(3);
  }
  auto root = getRootNode();
  for (int p = 1; p <= 3; ++p) {
    const Value& row = positions[static_cast<std::size_t>(p - 1)];
    auto node = ItemNode::create(true);
    // A row without a numeric id leaves its item node unfilled and its name blank, but the place
    // is still taken, so shown_ and names_ always get three entries. A missing count is passed as
    // empty, not as zero.
    if (row["id"].isNumber())
      node->resetData(ItemRecord{row["id"].asInt(), row["count"].isNumber()
                                                        ? std::optional<std::int64_t>(row["count"].asInt())
                                                        : std::nullopt});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setScale(kItemScale);
    const float x = kWidth / 2.0f + kBoxGap * static_cast<float>(p - 2);
    node->setPosition(x, boxRowY_);
    root->addChild(node, 2);
    const auto name = row["id"].isNumber() ? dialogs::itemName(row["id"].asInt()) : std::nullopt;
    auto label =
        dialogs::label(name ? name->name : std::string(), 24, name ? name->colour : eng::Color3B{255, 255, 255});
    // The name hangs 225 - 150 = 75 below the row, so it follows the row up when there is a
    // banner.
    label->setPosition(x, boxRowY_ - (kBoxesY - kNameY));
    root->addChild(label, 2);
    // The glow lies one layer below the items. Setting opened_ here closes openBox to further
    // calls and gives handleAdAward its place.
    if (p == k) {
      glow_ = newSprite(kGlow);
      glow_->setScale(1.3f);
      glow_->setPosition(x, boxRowY_);
      glow_->runAction(eng::RepeatForever::create(eng::RotateBy::create(5.0, 360.0f)));
      root->addChild(glow_, 1);
      opened_ = p;
    }
    shown_.push_back(std::move(node));
    names_.push_back(std::move(label));
  }
}

void ReliefAlertLayer::showEndButtons() {
  if (autoButton_) autoButton_->setVisible(false);
  // Null when the dialog was built during a game; the confirm button is then already up and no
  // video is offered.
  if (!startButton_) return;
  startButton_->setVisible(true);
  if (isSingle_) return;
  // The video that doubles the gold relief, when an ad may show now.
  if (!gMgr().getAdvertisementManager().checkAdAllowShowByPositionId(kVideoPosition, pendingTotalGold_)) return;
  // Made once. A repeated answer finds the button in place and does not push the start button
  // aside a second time.
  if (!videoButton_) {
    videoButton_ =
        dialogs::button(*this, kNewYellowButton,
                        "<img src='#btn_icon_videoad.png' /><div1 fontcolor=#592800 fontsize=28>再次领取</div1>",
                        200.0f, &ReliefAlertLayer::videoOnClicked);
    if (!videoButton_) return;
    videoButton_->setAnchorPoint({0.5f, 0.0f});
    // Reads the start button's x before it is moved. From the centre 309 the video button goes to
    // 185 and the start button to 433, which leaves 48 between two buttons 200 wide.
    videoButton_->setPosition(startButton_->getPositionX() - kVideoShift, startButton_->getPositionY());
    getRootNode()->addChild(videoButton_, 3);
    startButton_->setPositionX(startButton_->getPositionX() + kVideoShift);
  }
  if (const Value* ad = gMgr().getAdvertisementManager().getAdInfoByPositionId(kVideoPosition))
    gRZSTMgr().stLEAdVideoBtnShowed(*ad);
}

// ---- buttons

void ReliefAlertLayer::frameNodeDidClickedClose(NodeBase&) { reportClosePress(*this); }

void ReliefAlertLayer::close() { hide(true); }

void ReliefAlertLayer::confirmOnClicked(RZButton& button) { reportLeftPress(*this, button); }

void ReliefAlertLayer::startOnClicked(RZButton& button) { reportRightPress(*this, button); }

void ReliefAlertLayer::videoOnClicked(RZButton& button) {
  // Disabled at once so a quick second tap does not ask for the ad again. handleAdShowed enables
  // it again unless the video already counts as played.
  button.setEnabled(false);
  if (auto* c = controller()) c->showAdvertisement(kVideoPosition);
  if (const Value* ad = gMgr().getAdvertisementManager().getAdInfoByPositionId(kVideoPosition))
    gRZSTMgr().stLEAdVideoBtnClicked(*ad, "再次领取");
}

// ---- bus

void ReliefAlertLayer::handleRelief(const Value& msg) {
  if (isSingle_) return;
  // Stored before the buttons are shown, because showEndButtons passes this total to the check
  // whether the video may show.
  pendingTotalGold_ = msg["data"]["totalGold"];
  showEndButtons();
}

void ReliefAlertLayer::handleBeanRelief(const Value&) {
  // Without an opened box the grant is not taken as this dialog's own, and the start button stays
  // hidden.
  if (isSingle_ && opened_) showEndButtons();
}

void ReliefAlertLayer::handleAdShowed(const Value& msg) {
  if (msg["positionId"].asInt() != kVideoPosition || !videoButton_) return;
  videoButton_->setEnabled(!videoPlayed_);
}

void ReliefAlertLayer::handleAdClicked(const Value& msg) {
  // A click with adType 5 changes nothing here, so the video button keeps its state.
  if (!isVideoEvent(msg) || msg["adType"].asInt() == 5) return;
  videoPlayed_ = true;
  if (videoButton_) videoButton_->setEnabled(false);
}

void ReliefAlertLayer::handleAdPlayEnd(const Value& msg) {
  if (!isVideoEvent(msg)) return;
  videoPlayed_ = true;
  if (videoButton_) videoButton_->setEnabled(false);
  // The end of the video also takes down the banner, before the dialog itself leaves.
  gMgr().getAdvertisementManager().clearAd(kBannerPosition);
}

void ReliefAlertLayer::handleAdAward(const Value& msg) {
  // The mark needs an opened place to stand at, and doubleMark_ keeps a repeated award event from
  // adding a second one.
  if (!isVideoEvent(msg) || !opened_ || doubleMark_) return;
  doubleMark_ = eng::Node::create();
  auto times = newSprite("#font_num_green_x.png");
  auto two = newSprite("#font_num_green_2.png");
  // The cross is anchored at its right edge and the digit at its left, so the two meet at the
  // node's origin whatever their widths.
  times->setAnchorPoint({1.0f, 0.5f});
  two->setAnchorPoint({0.0f, 0.5f});
  doubleMark_->addChild(times);
  doubleMark_->addChild(two);
  // Same column formula as the awards: for place 3 the column is 479, and the mark stands at 529,
  // 20 above the row.
  const float x = kWidth / 2.0f + kBoxGap * static_cast<float>(*opened_ - 2);
  doubleMark_->setPosition(x + 50.0f, boxRowY_ + 20.0f);
  getRootNode()->addChild(doubleMark_, 5);
}

void ReliefAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  dialogs::listen(*this, "responseRelief", &ReliefAlertLayer::handleRelief);
  dialogs::listen(*this, "onSingleBeanRelief", &ReliefAlertLayer::handleBeanRelief);
  dialogs::listen(*this, "e_middle_ad_showed", &ReliefAlertLayer::handleAdShowed);
  dialogs::listen(*this, "e_middle_ad_clicked", &ReliefAlertLayer::handleAdClicked);
  dialogs::listen(*this, "e_middle_ad_play_end", &ReliefAlertLayer::handleAdPlayEnd);
  dialogs::listen(*this, "handle_get_ad_award", &ReliefAlertLayer::handleAdAward);
}

void ReliefAlertLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

void ReliefAlertLayer::onExit() {
  AlertLayerBase::onExit();
  gMgr().getAdvertisementManager().clearAd(kBannerPosition);
}

}  // namespace mj
