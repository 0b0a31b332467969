/*
 * Builds the tab where a new user takes one red packet a day for seven days, with the day cards
 * above and the balance strip below. Day states, balance and end time are read from
 * HongBaoManager, and the nodes are redrawn from it when an answer arrives. A tap on today's card
 * sends the claim; the answer comes back as a message to the panel, which opens the reveal dialog
 * and refreshes the cards. The strip hands its button tap to the tab through an interface, and the
 * tab runs its callback. Message handlers use the nodes unchecked, so init has to come before
 * them.
 */
#include "app/views/activity/hongbao/ShouQiHongBaoPanel.h"

#include <algorithm>
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/guest/GuestManager.h"
#include "app/models/hongbao/HongBaoManager.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/Stores.h"
#include "app/views/activity/hongbao/ShouQiHongBaoAnimAlertLayer.h"
#include "app/views/public/DialogParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr const char* kSheet = "texture/hongbao_panel.plist";
constexpr eng::Color3B kGrey{171, 171, 171};
// Lets the countdown be stopped or replaced without touching other actions on the label.
constexpr int kCountDownTag = 7401;

HongBaoManager& hongBao() { return gMgr().getHongBaoManager(); }
// The panel's end time is compared with this value, so both have to be in server seconds.
std::int64_t now() { return sceneServices().serverSeconds(); }

// Without a current controller or its toast layer the text is dropped silently.
void toast(const std::string& text) {
  if (auto c = ControllerBase::current(); c && c->getToastRootLayer()) c->getToastRootLayer()->addToast(text);
}
// Gives a raw pointer for use on the spot; do not store it. It is null when there is no current
// controller, so callers test it.
AlertRootLayer* alerts() {
  auto c = ControllerBase::current();
  return c ? c->getAlertRootLayer().get() : nullptr;
}

}  // namespace

// Writes fen as yuan with no needless decimals: 1200 gives "12", 1250 gives "12.5", 1205 gives
// "12.05" and -50 gives "-0.5". The sign is taken off first, so that division and remainder work
// on a positive number.
std::string yuanText(std::int64_t fen) {
  const bool negative = fen < 0;
  const std::int64_t a = negative ? -fen : fen;
  std::string text = std::to_string(a / 100);
  const std::int64_t cents = a % 100;
  if (cents) {
    char part[4];
    std::snprintf(part, sizeof part, "%02lld", static_cast<long long>(cents));
    std::string decimals = part;
    // One zero at most can be dropped, since cents of 0 do not get here: 50 becomes "5", while 05
    // keeps both digits.
    if (decimals.back() == '0') decimals.pop_back();
    text += "." + decimals;
  }
  return negative ? "-" + text : text;
}

// ---- one day's card

void HongBaoNode::init() {
  NodeBase::init();
  setContentSize(kSize);
  setAnchorPoint({0.5f, 0.5f});
  glow_ = newSprite("#activity_019_glow.png", kSize.width / 2.0f, kSize.height / 2.0f);
  glow_->setVisible(false);
  addChild(glow_, 0);
  newBackground(row_.isDouble);
  newDayNode(row_.day);
  title_ = dialogs::label("拼手气红包", 17, row_.isDouble ? eng::Color3B{255, 255, 255} : eng::Color3B{255, 240, 0});
  title_->setAnchorPoint({0.5f, 0.5f});
  title_->setPosition(kSize.width / 2.0f, 40.0f);
  addChild(title_, 3);
  if (row_.isDouble) addChild(newSprite("#public_word_sb.png", kSize.width - 24.0f, 24.0f), 4);
  // Has to follow the building of background, day parts and title: it places the stamp by the
  // title and may grey all three.
  updateStatus(row_.status);
}

void HongBaoNode::newBackground(bool isDouble) {
  background_ = newSprite(isDouble ? "#activity_019_yellow.png" : "#activity_019_red.png", kSize.width / 2.0f,
                          kSize.height / 2.0f);
  addChild(background_, 1);
}

void HongBaoNode::newDayNode(std::int64_t day) {
  // Keeps the picture name within 1 to 7, so day 0 shows as 1 and day 9 as 7.
  const std::int64_t shown = std::clamp<std::int64_t>(day, 1, 7);
  const char* names[3] = {"#font_num_phb_di.png", nullptr, "#font_num_phb_tian.png"};
  const std::string number = "#font_num_phb_" + std::to_string(shown) + ".png";
  float x = kSize.width / 2.0f - 36.0f;
  for (int i = 0; i < 3; ++i) {
    // The middle entry of names is null and must not be turned into a string; the test on i picks
    // the number picture instead. The three parts stand 36 apart, with the number in the middle of
    // the card.
    auto part = newSprite(i == 1 ? number : std::string(names[i]), x, kSize.height - 44.0f);
    addChild(part, 2);
    dayParts_.push_back(part);
    x += 36.0f;
  }
}

// Can be called again at any time: the old stamp is removed before a new one is chosen. A status
// outside the four known ones leaves the card with no title, glow or stamp.
void HongBaoNode::updateStatus(int status) {
  row_.status = status;
  if (stamp_) {
    stamp_->removeFromParent();
    stamp_.reset();
  }
  stampName_.clear();
  // Title and stamp share one place on the card, so the title shows only for a day still to come,
  // which has no stamp.
  title_->setVisible(status == HongBaoData::kToCome);
  glow_->setVisible(status == HongBaoData::kToday);
  if (status == HongBaoData::kToday) stampName_ = "public_icon_status_1_klq.png";
  if (status == HongBaoData::kTaken) stampName_ = "public_icon_status_1_ylq.png";
  if (status == HongBaoData::kMissed) stampName_ = "public_icon_status_1_ygq.png";
  if (!stampName_.empty()) {
    stamp_ = newSprite("#" + stampName_, title_->getPositionX(), title_->getPositionY());
    stamp_->setScale(0.8f);
    addChild(stamp_, 5);
  }
  if (status == HongBaoData::kTaken || status == HongBaoData::kMissed) colorMask();
}

void HongBaoNode::colorMask() {
  // The grey is applied once and nothing in this class takes it back.
  if (greyed_) return;
  greyed_ = true;
  background_->setColor(kGrey);
  for (const auto& part : dayParts_) part->setColor(kGrey);
  // The plain title's grey is its own yellow scaled by kGrey: 255 and 240 times 171 / 255 give 171
  // and 161.
  title_->setColor(row_.isDouble ? eng::Color3B{166, 166, 166} : eng::Color3B{171, 161, 0});
}

// ---- the seven-day panel

void ShouQiHongBaoPanel::init() {
  NodeBase::init();
  addPlist(kSheet);
  dialogs::loadSheets();
  setContentSize(kSize);
  setAnchorPoint({0.5f, 1.0f});
  auto line = dialogs::label("新用户注册7天内，每天登录可以免费领取一次红包", 22, {255, 240, 200});
  line->setAnchorPoint({0.0f, 0.5f});
  line->setPosition(16.0f, kSize.height - 24.0f);
  addChild(line, 2);
  std::weak_ptr<ShouQiHongBaoPanel> weak = weakSelfAs<ShouQiHongBaoPanel>();
  rule_ = dialogs::makeScaleButton(newSprite("#activity_019_rule.png"), 1.06f);
  rule_->setAnchorPoint({1.0f, 0.5f});
  rule_->setPosition(kSize.width - 10.0f, kSize.height - 24.0f);
  rule_->setName("hongbaoRule");
  rule_->setClickedListener([weak](RZButton& b) {
    if (auto self = weak.lock()) self->ruleOnClicked(b);
  });
  addChild(rule_, 2);

  // The order of the rows fixes the index of cards_ and cardButtons_, on which updateHongBaoNode
  // and showDoubleTip rely. Fewer than seven rows give fewer cards; rows past the seventh are
  // ignored.
  const auto& rows = hongBao().getSevenDayHongBaoSignData();
  const float gap = 8.0f;
  for (std::size_t i = 0; i < rows.size() && i < 7; ++i) {
    auto card = HongBaoNode::create(rows[i]);
    // The card's anchor is its middle, so it is set at half the size to fill the holder exactly.
    card->setPosition(HongBaoNode::kSize.width / 2.0f, HongBaoNode::kSize.height / 2.0f);
    auto holder = eng::Node::create();
    holder->setContentSize(HongBaoNode::kSize);
    holder->addChild(card);
    auto button = dialogs::makeScaleButton(holder, 1.01f);
    button->setAnchorPoint({0.5f, 0.5f});
    // Days 1 to 4 above, 5 to 7 centred below, at 0.8 so that the balance strip of the tab
    // and the countdown stay clear of the lower row.
    const float scale = 0.76f;
    const eng::Size cell{HongBaoNode::kSize.width * scale, HongBaoNode::kSize.height * scale};
    button->setScale(scale);
    const bool upper = i < 4;
    const int inRow = upper ? 4 : 3;
    // Place within the row, from 0: index 5 is the second card of the lower row and gets 1.
    const int place = upper ? static_cast<int>(i) : static_cast<int>(i) - 4;
    // Each row is centred by its own full width. With cells 100 wide, four cards take 424 and
    // three take 316, so the lower row starts 54 further right, half a card and half a gap.
    const float rowWidth = cell.width * static_cast<float>(inRow) + gap * static_cast<float>(inRow - 1);
    const float x =
        (kSize.width - rowWidth) / 2.0f + cell.width / 2.0f + static_cast<float>(place) * (cell.width + gap);
    // The position is the button's middle. The lower row's top edge comes 4 below the bottom of
    // the upper row: 48 against 44, plus one cell height.
    button->setPosition(x,
                        upper ? kSize.height - 44.0f - cell.height / 2.0f : kSize.height - 48.0f - cell.height * 1.5f);
    button->setName("hongbaoDay" + std::to_string(rows[i].day));
    // The button holds this listener and also the card, through the holder; a strong pointer here
    // would close a ring that keeps both alive.
    std::weak_ptr<HongBaoNode> weakCard = card;
    button->setClickedListener([weak, weakCard](RZButton&) {
      auto self = weak.lock();
      auto c = weakCard.lock();
      if (self && c) self->hongbaoOnClicked(*c);
    });
    addChild(button, 1);
    cards_.push_back(card);
    cardButtons_.push_back(button);
  }

  countDown_ = dialogs::label("", 20, {255, 240, 200});
  countDown_->setAnchorPoint({1.0f, 0.0f});
  countDown_->setPosition(kSize.width - 12.0f, 122.0f);
  addChild(countDown_, 2);
  // Despite the getter's name, the value is used as a moment to count down to, not as a length of
  // time.
  showStartRemainTime(hongBao().getHongBaoRemainTime());
}

void ShouQiHongBaoPanel::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  // Listening starts when the panel has entered and ends in onExitTransitionStart, so claim
  // answers are handled only in between.
  dialogs::listen(*this, "responseRedSignAward", &ShouQiHongBaoPanel::handleRedSignAward);
}

void ShouQiHongBaoPanel::onExitTransitionStart() {
  unregAllMsg(*this);
  NodeBase::onExitTransitionStart();
}

void ShouQiHongBaoPanel::updateHongBaoNode() {
  const auto& rows = hongBao().getSevenDayHongBaoSignData();
  // Stops at the shorter of the two lists, in case the manager's rows no longer match the cards
  // built in init.
  for (std::size_t i = 0; i < cards_.size() && i < rows.size(); ++i) cards_[i]->updateStatus(rows[i].status);
}

std::string ShouQiHongBaoPanel::getCountDownTxt(std::int64_t endTime, std::int64_t at) {
  return "活动结束剩余时间：" + getRemainTime(endTime, at);
}

void ShouQiHongBaoPanel::showStartRemainTime(std::int64_t endTime) {
  endTime_ = endTime;
  // Ends a countdown started earlier, so that a second call does not leave two ticking.
  countDown_->stopActionByTag(kCountDownTag);
  // Fills the label at once instead of leaving it empty for the first second. If the end has
  // already passed there is no tick to stop yet; the one started below then stops itself on its
  // first run.
  updateRemainTime();
  std::weak_ptr<ShouQiHongBaoPanel> weak = weakSelfAs<ShouQiHongBaoPanel>();
  auto tick =
      eng::RepeatForever::create(eng::Sequence::create({eng::DelayTime::create(1.0), eng::CallFunc::create([weak] {
                                                          if (auto self = weak.lock()) self->updateRemainTime();
                                                        })}));
  tick->setTag(kCountDownTag);
  countDown_->runAction(tick);
}

void ShouQiHongBaoPanel::updateRemainTime() {
  // At the exact end second the countdown text still stands; the expired text comes one second
  // later.
  if (now() > endTime_) {
    countDown_->stopActionByTag(kCountDownTag);
    countDown_->setString(kExpired);
    return;
  }
  countDown_->setString(getCountDownTxt(endTime_, now()));
}

void ShouQiHongBaoPanel::hongbaoOnClicked(HongBaoNode& card) {
  // A tap on any card, whatever its status, takes the hint bubble away.
  hideDoubleTip();
  const bool takenToday = hongBao().getTodayHongBaoAwardGot();
  switch (card.getStatus()) {
    case HongBaoData::kMissed: toast("这是一个过期的红包，不能再领取"); return;
    case HongBaoData::kTaken: toast("这是一个已经领取过的红包"); return;
    case HongBaoData::kToCome:
      if (takenToday) {
        // A day of 0 or less is shown as day 1, so the toast does not name an impossible day.
        const std::int64_t day = hongBao().getRedSignNowDay() > 0 ? hongBao().getRedSignNowDay() : 1;
        toast("注册第" + std::to_string(day) + "天，今日红包已领取");
      } else {
        toast("请先领取当天红包");
      }
      return;
    case HongBaoData::kToday:
      // The manager may already count today as taken while the card still shows the old status;
      // such a tap does nothing.
      if (takenToday) return;
      // Guests under the limit get the login hint in place of the claim, so nothing is sent for
      // them.
      if (gMgr().getGuestManager().isLimitHongBao()) {
        if (auto* stack = alerts())
          stack->showGuestLoginHint(Value(kLimitHongBao), "领取<div fontcolor=#ff0000>拼手气红包</div>");
        return;
      }
      // Without a stored user id no claim is sent. The result is not awaited here: it arrives in
      // handleRedSignAward.
      if (const Value uid = getValue(kUid); !uid.isAbsent()) hongBao().requestSignAward(uid);
      return;
    default: return;
  }
}

void ShouQiHongBaoPanel::ruleOnClicked(RZButton&) {
  gRZSTMgr().stLEHongBaoAlertBtnClick(Value("说明"), Value(hongBao().getRemainMoney()));
  if (auto* stack = alerts()) stack->showShouQiHongBaoRuleAlert();
}

void ShouQiHongBaoPanel::handleRedSignAward(const Value& msg) {
  // An answer with no code reads as 0 and is dropped like any other failure, leaving cards and
  // dialogs as they were.
  if (msg["code"].asInt(0) != 200) return;
  std::int64_t money = 0;
  const Value& items = msg["data"]["items"];
  if (items.isList()) {
    // An award may come in several items, and the dialog gets their sum: counts of 300 and 88 make
    // 388, shown as "3.88元", or as "1.94元" with the badge on a double day. An item without a count
    // adds 0.
    for (const Value& item : items.items()) money += item["count"].asInt(0);
  }
  const bool isDouble = hongBao().todayIsDoubleHongBaoSign();
  if (auto* stack = alerts()) {
    // No flyPos is passed, so this reveal ends by closing in place and not by a flight.
    stack->showRegisteredView(ShouQiHongBaoAnimAlertLayer::kViewPath,
                              Value::map({{"isDouble", isDouble}, {"money", money}}));
  }
  const Value shown = getValue(kDoubleTipKey);
  // The hint belongs to the first day only and is shown once; a stored value that is absent or not
  // a bool counts as not yet shown.
  if (hongBao().getRedSignNowDay() == 1 && !(shown.isBool() && shown.asBool())) {
    showDoubleTip();
    setValue(kDoubleTipKey, Value(true));
  }
  // The statuses are read again from the manager, not worked out from the message.
  updateHongBaoNode();
}

void ShouQiHongBaoPanel::showDoubleTip() {
  // Keeps at most one bubble on the panel.
  hideDoubleTip();
  // The bubble points at the second day's card, so there is nothing to show it on with fewer than
  // two.
  if (cardButtons_.size() < 2) return;
  auto bubble = newScale9Sprite("#public_qipao_bg_04.png");
  bubble->setContentSize({304, 144});
  bubble->setAnchorPoint({0.5f, 0.0f});
  const eng::Vec2 day2 = cardButtons_[1]->getPosition();
  // The bubble's anchor is the middle of its lower edge, so it stands over the card and grows
  // upwards.
  bubble->setPosition(day2.x, day2.y + HongBaoNode::kSize.height / 2.0f - 20.0f);
  RichLabelParams p;
  p.fontSize = 28;
  p.lineSpace = 5;
  p.fontColor = {64, 24, 0};
  auto text = UiRichLabel::create(p);
  text->setString("明天上线，\n现金<div fontcolor=#ff0000>红包翻倍</div>");
  text->setAnchorPoint(0.5f, 0.5f);
  text->setPosition(152.0f, 80.0f);
  bubble->addChild(text);
  addChild(bubble, 10);
  doubleTip_ = bubble;
}

void ShouQiHongBaoPanel::hideDoubleTip() {
  if (!doubleTip_) return;
  doubleTip_->removeFromParent();
  doubleTip_.reset();
}

// ---- the balance strip

void HongBaoInfoNode::init() {
  NodeBase::init();
  setContentSize(kSize);
  setAnchorPoint({0.5f, 0.0f});
  auto bg = newScale9Sprite("#activity_019_info_bg.png");
  bg->setContentSize(kSize);
  bg->setAnchorPoint({0.0f, 0.0f});
  addChild(bg);
  RichLabelParams p;
  p.fontSize = 30;
  amount_ = UiRichLabel::create(p);
  amount_->setAnchorPoint(0.0f, 0.5f);
  amount_->setPosition(30.0f, kSize.height / 2.0f);
  addChild(amount_, 1);
  RichLabelParams b;
  b.fontSize = 22;
  auto badge = UiRichLabel::create(b);
  badge->setString("满<div fontcolor=#fff000>10元</div>可提现");
  badge->setAnchorPoint(0.5f, 0.5f);
  badge->setPosition(kSize.width / 2.0f + 40.0f, kSize.height / 2.0f);
  addChild(badge, 1);
  button_ = dialogs::makeStyledButton(kNewYellowButton, "前往提现", std::nullopt);
  // The strip also works without its button: if none was made, the balance is still shown.
  if (button_) {
    button_->setAnchorPoint({1.0f, 0.5f});
    button_->setPosition(kSize.width - 24.0f, kSize.height / 2.0f);
    button_->setName("hongbaoGoWithdraw");
    std::weak_ptr<HongBaoInfoNode> weak = weakSelfAs<HongBaoInfoNode>();
    button_->setClickedListener([weak](RZButton&) {
      auto self = weak.lock();
      if (!self) return;
      // The report names the balance the strip was made with.
      gRZSTMgr().stLEHongBaoAlertBtnClick(Value("前往提现"), Value(self->money_));
      // The strip knows its target only by this interface. A target that does not implement it, or
      // none at all, leaves the tap without effect.
      if (auto* t = self->targetAs<HongBaoInfoNodeTiXianOnClicked>()) t->hongBaoInfoNodeTiXianOnClicked();
    });
    addChild(button_, 1);
  }
  // Needs amount_, so it comes after the label is made.
  updateMoney(money_);
}

// Redraws the text only and does not write money_. For 1250 fen the strip reads 12.5元.
void HongBaoInfoNode::updateMoney(std::int64_t money) {
  markup_ = "累计<div fontcolor=#fff000>" + yuanText(money) + "元</div>";
  amount_->setString(markup_);
}

// ---- the tab

ActivityShouQiHongBaoLayer::ActivityShouQiHongBaoLayer(const Value& args) {
  const Value& s = args["size"];
  // Width and height count only as a pair: if either is not a number, the default replaces both.
  size_ = s["width"].isNumber() && s["height"].isNumber()
              ? eng::Size{static_cast<float>(s["width"].toNumber().value_or(0)),
                          static_cast<float>(s["height"].toNumber().value_or(0))}
              : kDefaultSize;
}

void ActivityShouQiHongBaoLayer::init() {
  LayerBase::init();
  setContentSize(size_);
  // Only asks for fresh data. The nodes below are built at once from what the manager holds now.
  hongBao().requestGetHongBaoInfo();
  panel_ = ShouQiHongBaoPanel::create();
  // The panel hangs from the top edge and the strip stands on the bottom edge, so a taller tab
  // widens the space between them.
  panel_->setPosition(size_.width / 2.0f, size_.height);
  panel_->setTarget(selfAs<ActivityShouQiHongBaoLayer>());
  addChild(panel_, 1);
  // Starts with the balance known so far; handleGetHongBaoInfo redraws it when the answer is
  // heard.
  info_ = HongBaoInfoNode::create(hongBao().getRemainMoney());
  info_->setPosition(size_.width / 2.0f, 0.0f);
  info_->setTarget(selfAs<ActivityShouQiHongBaoLayer>());
  addChild(info_, 2);
}

void ActivityShouQiHongBaoLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  dialogs::listen(*this, "responseGetHongBaoInfo", &ActivityShouQiHongBaoLayer::handleGetHongBaoInfo);
}

void ActivityShouQiHongBaoLayer::onExitTransitionStart() {
  // Undoes the registration made on entering, before the base class goes on with the exit.
  unregAllMsg(*this);
  LayerBase::onExitTransitionStart();
}

// The message is only a signal: the balance is taken from the manager. The day cards are not
// touched here; they change in handleRedSignAward.
void ActivityShouQiHongBaoLayer::handleGetHongBaoInfo(const Value&) { info_->updateMoney(hongBao().getRemainMoney()); }

void ActivityShouQiHongBaoLayer::hongBaoInfoNodeTiXianOnClicked() {
  // With no callback set, the tap on the strip's button opens nothing, though the strip has
  // already reported it.
  if (openWithdrawal_) openWithdrawal_();
}

}  // namespace mj
