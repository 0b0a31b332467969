/*
 * Shows the balance of the red-packet withdrawal tab and decides what a tap on its button leads
 * to, and builds the picture guide that explains the steps. The balance is read from the
 * red-packet manager at each redraw and not cached as a number here; a bus answer triggers the
 * redraw while the tab is on screen. The help icon pushes the guide onto the alert stack. The
 * guide keeps one current page, which swipes change and which drives the strip position and the
 * dots, and a stored flag remembers that its swipe hint has done its work.
 */
#include "app/views/activity/hongbao/HongBaoWithdrawal.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/protocals/AlertLayerProtocal.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/guest/GuestManager.h"
#include "app/models/hongbao/HongBaoManager.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/Stores.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "app/views/activity/hongbao/ShouQiHongBaoPanel.h"
#include "app/views/public/DialogParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr const char* kSheet = "texture/hongbao_tixian.plist";

HongBaoManager& hongBao() { return gMgr().getHongBaoManager(); }
// The text is dropped silently when there is no current controller or it has no toast layer.
void toast(std::string_view text) {
  if (auto c = ControllerBase::current(); c && c->getToastRootLayer())
    c->getToastRootLayer()->addToast(std::string(text));
}
// The pointer is borrowed from the controller and may be null, so callers check it and use it at
// once without keeping it.
AlertRootLayer* alerts() {
  auto c = ControllerBase::current();
  return c ? c->getAlertRootLayer().get() : nullptr;
}
// Checks for the app first, so that a device without it gets a toast and no attempt to open the
// scheme.
void openWeChat() {
  if (!gAppMiddleMgr().checkInstallWeChat()) {
    toast(AlertLayerProtocal::kNoWeChatToast);
    return;
  }
  sceneServices().openUrl(std::string(AlertLayerProtocal::kWeChatScheme));
}

}  // namespace

// ---- the steps dialog

void TiXianLiuChengAlertLayer::init() {
  AlertLayerBase::init();
  // The sheet is loaded before the sprites below take their frames from it.
  addPlist(kSheet);
  body_ = dialogs::openCentred(*this, kBodySize, true, false);
  auto bg = newScale9Sprite("#hongbao_tx_body.png");
  bg->setContentSize(kBodySize);
  bg->setAnchorPoint({0.0f, 0.0f});
  body_->addChild(bg);

  // The eight pages side by side in a clipped strip; a swipe moves the strip one page.
  auto clip = eng::ClippingRectangleNode::create(eng::Rect{0, 0, kPageSize.width, kPageSize.height});
  clip->setPosition((kBodySize.width - kPageSize.width) / 2.0f, (kBodySize.height - kPageSize.height) / 2.0f);
  body_->addChild(clip, 1);
  pages_ = eng::Node::create();
  pages_->setContentSize({kPageSize.width * kPages, kPageSize.height});
  clip->addChild(pages_);
  std::weak_ptr<TiXianLiuChengAlertLayer> weak = weakSelfAs<TiXianLiuChengAlertLayer>();
  for (int i = 0; i < kPages; ++i) {
    const float left = kPageSize.width * static_cast<float>(i);
    char name[64];
    std::snprintf(name, sizeof name, "image/hongbao/hongbao_tx_guide_%02d.jpg", i + 1);
    auto picture = newSprite(std::string(name));
    picture->setAnchorPoint({0.5f, 1.0f});
    // Pictures hang from their top centre: page index 2 is centred 2.5 page widths from the
    // strip's left edge.
    picture->setPosition(left + kPageSize.width / 2.0f, kPageSize.height);
    pages_->addChild(picture);
    std::shared_ptr<RZButton> copy;
    const int number = i + 1;
    // Pages 1 and 7 get no copy button. The others sit 182 from the page's right edge up to page 4
    // and 212 from page 5 on, to fit the pictures.
    if (number != 1 && number != 7) {
      copy = dialogs::button(*this, kA3YellowButton, "复   制", std::nullopt, &TiXianLiuChengAlertLayer::copyOnClicked);
      if (copy) {
        copy->setAnchorPoint({0.5f, 1.0f});
        const float fromRight = number <= 4 ? 182.0f : 212.0f;
        copy->setPosition(left + kPageSize.width - fromRight, kPageSize.height - 26.0f);
        copy->setName("hongbaoCopy" + std::to_string(number));
        pages_->addChild(copy, 1);
      }
    }
    // A null is stored for a page without a button, so that the index in this list stays equal to
    // the page index.
    copies_.push_back(copy);
  }
  // The dots of the pages.
  const float step = 5.0f;
  float x = 0.0f;
  for (int i = 0; i < kPages; ++i) {
    auto dot = newSprite("#hongbao_tx_dot.png");
    dot->setScale(0.5f);
    const float w = dot->getContentSize().width * 0.5f;
    // Centres the row, using the scaled dot width. With 8 dots 10 wide and gaps of 5 the row is
    // 115 wide, so the first centre lies 52.5 left of the middle and each next one 15 further
    // right.
    if (i == 0) x = kBodySize.width / 2.0f - (w * kPages + step * (kPages - 1)) / 2.0f + w / 2.0f;
    dot->setPosition(x, 18.0f);
    x += w + step;
    body_->addChild(dot, 3);
    dots_.push_back(dot);
  }
  // Colours the first dot. Page 0 returns before the stored flag is touched, so merely opening the
  // dialog does not use up the swipe hint.
  pageViewEvent(0);
  page_ = 0;

  close_ =
      dialogs::scaleButton(*this, newSprite("#hongbao_tx_close.png"), &TiXianLiuChengAlertLayer::closeOnClicked, 1.06f);
  close_->setAnchorPoint({0.5f, 0.5f});
  close_->setPosition(kBodySize.width - 10.0f, kBodySize.height - 10.0f);
  close_->setName("hongbaoStepsClose");
  body_->addChild(close_, 5);

  // Swipes over the body turn the pages.
  auto area = eng::Node::create();
  area->setContentSize(kBodySize);
  body_->addChild(area, 0);
  // The listener holds the dialog weakly, so it does not prolong its life; once the dialog is gone
  // the touch is declined.
  addNodeEventListener(*area, NODE_TOUCH_EVENT, [weak](const NodeTouchEvent& event) {
    auto self = weak.lock();
    return self && self->touch(event.name, event.x);
  });

  // A missing or non-boolean stored value counts as not yet guided, so the hint is shown.
  const Value guided = getValue(kGuidedKey);
  if (!(guided.isBool() && guided.asBool())) createGuideAnim();
}

// Judges a swipe by the distance between press and release, ignoring what happens between. A drag
// from x 400 to 250 gives -150, which turns one page forward if kSwipe is at most 150; a shorter
// drag leaves the page alone. However long the drag, it turns a single page.
bool TiXianLiuChengAlertLayer::touch(const std::string& phase, float x) {
  if (phase == "began") {
    touchStartX_ = x;
    return true;
  }
  if (phase == "ended") {
    const float moved = x - touchStartX_;
    if (moved <= -kSwipe) turn(1);
    if (moved >= kSwipe) turn(-1);
  }
  return true;
}

void TiXianLiuChengAlertLayer::turn(int step) {
  // Clamping stops the strip at both ends: a backward swipe on page 0 gives 0 again and returns
  // without starting a move.
  const int next = std::clamp(page_ + step, 0, kPages - 1);
  if (next == page_) return;
  page_ = next;
  // A slide still running is stopped first, so that two moves do not pull at the strip together.
  // The new target is absolute, so a quick second swipe still ends exactly on a page.
  pages_->stopAllActions();
  pages_->runAction(eng::MoveTo::create(0.2, {-kPageSize.width * static_cast<float>(page_), 0.0f}));
  pageViewEvent(page_);
}

void TiXianLiuChengAlertLayer::pageViewEvent(int page) {
  for (int i = 0; i < static_cast<int>(dots_.size()); ++i) {
    dots_[static_cast<std::size_t>(i)]->setColor(i == page ? eng::Color3B{253, 155, 32} : eng::Color3B{255, 255, 255});
  }
  if (page == 0) return;
  // The first page turn ever made ends the swipe hint for good.
  const Value guided = getValue(kGuidedKey);
  // The flag is written once; later page turns, in this dialog or a later one, find it set and
  // skip this. guide_ is null when the hint was not created, hence the check.
  if (!(guided.isBool() && guided.asBool())) {
    setValue(kGuidedKey, Value(true));
    if (guide_) guide_->setVisible(false);
  }
}

// The finger slides 120 to the left in 0.3 s, rests 1 s, then jumps back without a visible return
// and repeats. Hiding the parent node hides arrow and finger together.
void TiXianLiuChengAlertLayer::createGuideAnim() {
  guide_ = eng::Node::create();
  guide_->setPosition(kBodySize.width - 110.0f, kBodySize.height / 2.0f);
  body_->addChild(guide_, 4);
  auto arrow = newSprite("#hongbao_tx_arrow.png");
  arrow->setScaleX(0.7f);
  guide_->addChild(arrow);
  auto finger = newSprite("#hongbao_tx_finger.png", 70.0f, -35.0f);
  guide_->addChild(finger, 1);
  finger->runAction(eng::RepeatForever::create(eng::Sequence::create(
      {eng::MoveTo::create(0.3, {-50.0f, -35.0f}), eng::DelayTime::create(1.0), eng::Place::create({70.0f, -35.0f})})));
}

void TiXianLiuChengAlertLayer::closeOnClicked(RZButton&) { close(); }

void TiXianLiuChengAlertLayer::copyOnClicked(RZButton&) {
  const Value company = sceneServices().gameParam("companyName");
  // The toast follows the result of the copy, so a failed copy is reported as such.
  toast(gAppMiddleMgr().device_copyString(company.asString()) ? "已复制至剪切板" : "复制失败");
}

// ---- the withdrawal tab

ActivityHongBaoTiXianLayer::ActivityHongBaoTiXianLayer(const Value& args) {
  // Both width and height must be numbers; if either is missing, the whole default size is used
  // and not a mix of the two.
  const Value& s = args["size"];
  size_ = s["width"].isNumber() && s["height"].isNumber()
              ? eng::Size{static_cast<float>(s["width"].toNumber().value_or(0)),
                          static_cast<float>(s["height"].toNumber().value_or(0))}
              : kDefaultSize;
}

void ActivityHongBaoTiXianLayer::init() {
  LayerBase::init();
  addPlist(kSheet);
  dialogs::loadSheets();
  setContentSize(size_);
  content_ = eng::Node::create();
  content_->setContentSize(size_);
  addChild(content_);
  const float cx = size_.width / 2.0f;
  auto header = newSprite("#hongbao_tx_header.png", cx, size_.height - 34.0f);
  content_->addChild(header);
  auto headerText = dialogs::label("提现须知", 28, {255, 240, 200});
  headerText->setAnchorPoint({0.5f, 0.5f});
  headerText->setPosition(cx, size_.height - 34.0f);
  content_->addChild(headerText, 1);
  const char* const notes[] = {"1、满10元可提现", "2、提现需要前往公众号，详见图片教程",
                               "3、当前新用户注册前7天登录即可获得红包",
                               "4、非新用户可以通过游戏内不定时开放的活动玩法获得"};
  // The four notes start 96 below the top and go down by 52: 96, 148, 200 and 252.
  float y = size_.height - 96.0f;
  for (int i = 0; i < 4; ++i) {
    auto note = dialogs::label(notes[i], 24, {255, 240, 200});
    note->setAnchorPoint({0.0f, 0.5f});
    note->setPosition(36.0f, y);
    content_->addChild(note, 1);
    // The help icon belongs to the second note, the one that mentions the picture guide. The note
    // is anchored at its left edge, so its width plus 36 gives its right end, and the icon starts
    // 6 after that.
    if (i == 1) {
      help_ = dialogs::scaleButton(*this, newSprite("#hongbao_tx_help.png"),
                                   &ActivityHongBaoTiXianLayer::veskalOnClicked, 1.1f);
      help_->setScale(0.65f);
      help_->setAnchorPoint({0.0f, 0.5f});
      help_->setPosition(36.0f + note->getContentSize().width + 6.0f, y);
      help_->setName("hongbaoHelp");
      content_->addChild(help_, 1);
    }
    y -= 52.0f;
  }
  auto strip = newScale9Sprite("#activity_019_info_bg.png");
  strip->setContentSize({size_.width - 20.0f, 110.0f});
  strip->setAnchorPoint({0.5f, 0.0f});
  strip->setPosition(cx, 10.0f);
  content_->addChild(strip);
  RichLabelParams p;
  p.fontSize = 30;
  amount_ = UiRichLabel::create(p);
  amount_->setAnchorPoint(0.0f, 0.5f);
  amount_->setPosition(40.0f, 65.0f);
  content_->addChild(amount_, 1);
  RichLabelParams b;
  b.fontSize = 22;
  auto badge = UiRichLabel::create(b);
  badge->setString("满<div fontcolor=#fff000>10元</div>可提现");
  badge->setAnchorPoint(0.5f, 0.5f);
  badge->setPosition(cx + 30.0f, 65.0f);
  content_->addChild(badge, 1);
  withdraw_ =
      dialogs::button(*this, kNewYellowButton, "红包提现", std::nullopt, &ActivityHongBaoTiXianLayer::tixianOnClicked);
  if (withdraw_) {
    withdraw_->setAnchorPoint({1.0f, 0.5f});
    withdraw_->setPosition(size_.width - 34.0f, 65.0f);
    withdraw_->setName("hongbaoWithdraw");
    content_->addChild(withdraw_, 1);
  }
  // Must come after amount_ is created, since it writes into that label. It shows the manager's
  // present figure without waiting for an answer.
  updateMoney();
}

void ActivityHongBaoTiXianLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  // Listening runs from the end of the enter transition to the start of the exit one, where all of
  // this view's messages are dropped.
  dialogs::listen(*this, "responseGetHongBaoInfo", &ActivityHongBaoTiXianLayer::handleResponseGetHongBaoInfo);
}

void ActivityHongBaoTiXianLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  LayerBase::onExitTransitionStart();
}

// The markup is kept in markup_ as well as handed to the label, and both are rebuilt from the
// manager's figure.
void ActivityHongBaoTiXianLayer::updateMoney() {
  markup_ = "累计<div fontcolor=#fff000>" + yuanText(hongBao().getRemainMoney()) + "元</div>";
  amount_->setString(markup_);
}

// The message content is ignored; the figure is read again from the manager.
void ActivityHongBaoTiXianLayer::handleResponseGetHongBaoInfo(const Value&) { updateMoney(); }

// The order of the checks matters. A limited guest is stopped first, whatever the balance, and
// gets the login hint. Then the balance is compared, and an amount equal to the threshold passes.
// With enough money, a bound account goes on to WeChat and an unbound one is shown its code to
// copy. With too little, the sign-in state picks which of two notices appears. Without an alert
// stack the dialogs are skipped, while the WeChat path still works.
void ActivityHongBaoTiXianLayer::tixianOnClicked(RZButton&) {
  AlertRootLayer* stack = alerts();
  if (gMgr().getGuestManager().isLimitHongBao()) {
    if (stack) stack->showGuestLoginHint(Value(kLimitHongBao), "提取<div fontcolor=#ff0000>现金红包</div>");
    return;
  }
  HongBaoManager& m = hongBao();
  if (m.getRemainMoney() >= kThreshold) {
    if (m.isBindWx()) {
      openWeChat();
    } else if (stack) {
      stack->showCopyHongBaoCode(m.getHongBaoCode());
    }
    return;
  }
  if (stack)
    stack->showHongBaoNotEnough(m.isSevenDayHongBaoSign() ? AlertId::kSumOfMoneyNotEnough : AlertId::kHongBaoNotEnough);
}

void ActivityHongBaoTiXianLayer::veskalOnClicked(RZButton&) {
  // The tap is reported before the stack is looked up, so it counts even when the guide cannot be
  // opened.
  gRZSTMgr().stLEHongBaoAlertBtnClick(Value("提现流程"), Value(hongBao().getRemainMoney()));
  if (auto* stack = alerts()) {
    auto steps = TiXianLiuChengAlertLayer::create();
    // The guide is handed to the stack before it is shown.
    stack->pushAlertLayer(steps);
    steps->show(false);
  }
}

}  // namespace mj
