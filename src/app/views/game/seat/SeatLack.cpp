/*
 * Covers a player's choice of the suit to do without, from the picker dialog to the marks at the
 * seats. The picker offers three buttons, stresses the suggested one and reports a press, or the
 * suggestion when time runs out, to its target. The other nodes show the result and the waiting: a
 * flag that flashes on the first choice, a word with running dots, and a suit title that flies
 * from one place to another. Their images come from lackSuitLook, whose empty strings mean that
 * there is nothing to show for a suit.
 */
#include "app/views/game/seat/SeatLack.h"

#include <cstdio>

#include "app/DisplayTable.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/CardIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Stores.h"
#include "app/views/game/TableScreen.h"
#include "app/views/game/seat/SeatActionLook.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Events.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr float kPanelWidth = 372.0f;
constexpr float kPanelHeight = 202.0f;
constexpr float kButtonPitch = 155.0f;

}  // namespace

// An absent or unknown suit gives empty names, which setLack and playAnim test before they make a
// sprite.
LackSuitLook lackSuitLook(std::optional<int> suit) {
  if (!suit) return {};
  switch (*suit) {
    case CardIdConfig::kWanType:
      return {"#table_public_lack_btn_red.png", "#table_public_action_btn_title_lack_wan.png",
              "#table_public_icon_lack_wan.png"};
    case CardIdConfig::kSuoType:
      return {"#table_public_lack_btn_green.png", "#table_public_action_btn_title_lack_tiao.png",
              "#table_public_icon_lack_tiao.png"};
    case CardIdConfig::kTongType:
      return {"#table_public_lack_btn_yellow.png", "#table_public_action_btn_title_lack_tong.png",
              "#table_public_icon_lack_tong.png"};
    default: return {};
  }
}

// ---- the picker

void SeatLackPickerLayer::init() {
  AlertLayerBase::init();
  addPlist(kTablePublicPlist);
  setId(AlertId::kLacking);
  // Back and touches outside don't close the picker; the back key goes to backListener_ instead,
  // through listenToTheBackKey.
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
  listenToTheBackKey();
  // Fully transparent: the table stays in plain view behind the picker.
  addBlockLayer(eng::Color4B{0, 0, 0, 0});
  const eng::Rect panel = panelRect();
  const float cx = panel.getMidX();
  const float cy = panel.getMidY();
  auto root = eng::Node::create();
  root->setName("lackRoot");
  setRootNode(root);
  addChild(root, 1);
  auto frame = AlertFrameNode::create(AlertFrameParams{.frameSize = {kPanelWidth, kPanelHeight}});
  frame->setName("lackFrame");
  frame->setAnchorPoint({0.5f, 0.5f});
  frame->setPosition(cx, cy);
  root->addChild(frame);
  auto prompt =
      newRZLable({.text = "缺一门，才能胡，请选择...", .size = 22.0f, .color = eng::Color4B{64, 37, 19, 255}});
  prompt->setName("lackPrompt");
  prompt->setAnchorPoint({0.5f, 0.5f});
  // Above the middle, clear of the frame's thin bar along the top, with the countdown below it.
  prompt->setPosition(cx, cy + 30);
  root->addChild(prompt, 2);
  timeLabel_ = newRZLable({.text = "10秒", .size = 28.0f, .color = eng::Color4B{26, 86, 29, 255}});
  timeLabel_->setName("lackTime");
  timeLabel_->setAnchorPoint({0.5f, 0.5f});
  timeLabel_->setPosition(cx, cy - 10);
  root->addChild(timeLabel_, 2);

  // The order matters: getLackButton finds a button by suit - kWanType, so buttons_ has to follow
  // the suit ids from wan to tong.
  const int suits[3] = {CardIdConfig::kWanType, CardIdConfig::kSuoType, CardIdConfig::kTongType};
  std::weak_ptr<SeatLackPickerLayer> weak = weakSelfAs<SeatLackPickerLayer>();
  for (int i = 0; i < 3; ++i) {
    const LackSuitLook look = lackSuitLook(suits[i]);
    auto background = newSprite(look.button);
    auto title = newSprite(look.title);
    title->setPosition(background->getContentSize().width / 2, background->getContentSize().height / 2);
    background->addChild(title);
    auto button = ButtonHelper::createScaleButton(background, 1.06f, eng::Size{140, 140});
    button->setAnchorPoint({0.5f, 0.5f});
    button->setName("lackButton");
    // The buttons stand at cx - 155, cx and cx + 155, and 202 / 2 + 90 = 191 points below the
    // panel's middle, outside its frame.
    button->setPosition(cx + static_cast<float>(i - 1) * kButtonPitch, cy - kPanelHeight / 2 - 90);
    const int suit = suits[i];
    button->setClickedListener([weak, suit](RZButton&) {
      if (auto self = weak.lock()) self->picked(suit);
    });
    root->addChild(button, 3);
    buttons_[i] = button;
  }

  // Without a suggested suit there is no glow, no halo and no guiding hand.
  if (auto best = getBestLackBtn()) {
    auto glow = newSprite("#table_public_lack_glow_01.png", best->getPositionX(), best->getPositionY());
    glow->setName("lackGlow");
    glow->setBlendMode(eng::BlendMode::Additive);
    root->addChild(glow, 4);
    // Frames 1 to 10 play once, then 11 to 17 repeat.
    auto opening = addAnimationCacheAs("table_public_lack_glow_open", "table_public_lack_glow", "_%02d", 1, 10, 0.125);
    auto looping = addAnimationCacheAs("table_public_lack_glow_loop", "table_public_lack_glow", "_%02d", 11, 7, 0.125);
    if (opening && looping) {
      glow->runAction(eng::Sequence::create(
          {eng::Animate::create(opening), eng::CallFunc::create([weakGlow = std::weak_ptr<eng::Sprite>(glow), looping] {
             if (auto g = weakGlow.lock()) g->runAction(eng::RepeatForever::create(eng::Animate::create(looping)));
           })}));
    }
    auto halo = newSprite("#table_public_lack_halo.png", best->getPositionX(), best->getPositionY());
    halo->setName("lackHalo");
    halo->setBlendMode(eng::BlendMode::Additive);
    halo->setOpacity(0);
    // Swells from nothing to about half opacity and back in 1.6 s.
    halo->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::FadeTo::create(0.8, 128), eng::FadeTo::create(0.8, 0)})));
    root->addChild(halo, 4);
    const std::int64_t shown = getValue(kLackGuideHandCount, 0).asInt(0);
    if (!params_.isTutorial && shown < kGuideHandTimes) {
      // Counted when the hand is shown, whether or not the player then follows it. A tutorial
      // neither shows it nor uses up one of the times.
      setValue(kLackGuideHandCount, shown + 1);
      auto hand = newSprite("#anim_guide_click_sz_1.png", best->getPositionX() + 40, best->getPositionY() - 40);
      hand->setName("lackGuideHand");
      hand->setRotation(-20);
      // Shared, so the current frame number lasts from one round of the repeated action to the
      // next; the picture changes every 0.3 s.
      auto flip = std::make_shared<int>(1);
      hand->runAction(eng::RepeatForever::create(eng::Sequence::create(
          {eng::DelayTime::create(0.3), eng::CallFunc::create([weakHand = std::weak_ptr<eng::Sprite>(hand), flip] {
             auto h = weakHand.lock();
             if (!h) return;
             *flip = *flip == 1 ? 2 : 1;
             h->setSpriteFrame(*flip == 1 ? "anim_guide_click_sz_1.png" : "anim_guide_click_sz_2.png");
           })})));
      root->addChild(hand, 5);
      guideHand_ = hand;
    }
  }
}

void SeatLackPickerLayer::listenToTheBackKey() {
  auto keys = eng::EventListenerKeyboard::create();
  std::weak_ptr<SeatLackPickerLayer> weak = weakSelfAs<SeatLackPickerLayer>();
  keys->onKeyReleased = [weak](const eng::KeyEvent& key) {
    auto self = weak.lock();
    if (!self || key.code != eng::KeyCode::Back || !self->backListener_ || !self->getParent()) return;
    // Only while the picker is the topmost dialog: a dialog above it takes the key itself.
    const auto& siblings = self->getParent()->getChildren();
    if (siblings.empty() || siblings.back().get() != self.get()) return;
    // After the key has gone its usual way through the dialog stack, which keeps it from the
    // question opened here.
    performWithDelay(
        *self,
        [weak] {
          // Looked up afresh, as the picker may be gone or its listener removed by the time this
          // runs.
          if (auto picker = weak.lock(); picker && picker->backListener_) picker->backListener_();
        },
        0.0);
  };
  eng::Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(keys, *this);
}

std::shared_ptr<RZButton> SeatLackPickerLayer::getLackButton(int suit) const {
  // The range test guards the array index, so a suit outside wan to tong gives null, and a bad
  // suggestion is treated like none.
  if (suit < CardIdConfig::kWanType || suit > CardIdConfig::kTongType) return nullptr;
  return buttons_[suit - CardIdConfig::kWanType];
}

eng::Rect SeatLackPickerLayer::panelRect() {
  // The picker is a dialog on the screen, not a node of the table's design area: it stands over
  // the screen's centre, where the centred table has its own, on a screen of any shape.
  const eng::Size screen = tableScreenSize();
  const float cx = screen.width / 2;
  const float cy = screen.height / 2 + 50;
  return {cx - kPanelWidth / 2, cy - kPanelHeight / 2, kPanelWidth, kPanelHeight};
}

std::shared_ptr<RZButton> SeatLackPickerLayer::getBestLackBtn() const {
  return params_.bestLack ? getLackButton(*params_.bestLack) : nullptr;
}

void SeatLackPickerLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // Entering again must not add a second timer, which would count two seconds in one. timer_ keeps
  // its value after the count has ended, so a finished count isn't started again either.
  if (timer_ != eng::kInvalidTimer) return;
  std::weak_ptr<SeatLackPickerLayer> weak = weakSelfAs<SeatLackPickerLayer>();
  timer_ = scheduleTimer(
      [weak](double) {
        if (auto self = weak.lock()) self->countDown();
      },
      1.0);
}

void SeatLackPickerLayer::countDown() {
  --remain_;
  // 0 is still shown for a full second: from 1 this call shows 0, and the next one takes remain_
  // to -1 and ends the count.
  if (remain_ >= 0) {
    // Room for the largest int, 10 digits, with 3 bytes for the UTF-8 character and the closing
    // zero: 14 of 16.
    char text[16];
    std::snprintf(text, sizeof text, "%d秒", remain_);
    timeLabel_->setString(text);
    return;
  }
  unscheduleTimer(timer_);
  const auto best = params_.bestLack;
  // When automatic choice is off or nothing is suggested, the time runs out without a pick.
  if (!params_.isNeedAutoLack || !best) return;
  auto hold = getTarget();
  auto* target = targetAs<LackPickerLayerDidSelected>();
  // Tested before the toast, so the player isn't told of an automatic choice that nobody receives.
  if (!target) return;
  if (auto controller = ControllerBase::current()) {
    if (auto toasts = controller->getToastRootLayer()) toasts->addToast(std::string(kTimeoutToast));
  }
  target->lackPickerLayerDidSelected(*this, *best);
}

// Reports the suit and leaves the picker up; closing it is not done here.
void SeatLackPickerLayer::picked(int suit) {
  auto hold = getTarget();
  if (auto* target = targetAs<LackPickerLayerDidSelected>()) target->lackPickerLayerDidSelected(*this, suit);
}

// ---- the flag

void SeatLackNode::init() {
  addPlist(kTablePublicPlist);
  flag_ = eng::Sprite::create();
  flag_->setName("lackFlag");
  addChild(flag_, 1);
  setVisible(false);
}

void SeatLackNode::setLack(std::optional<int> suit) {
  // Reloads that bring the same suit stop here, so the flag does not flash again.
  if (suit == lack_) return;
  const bool hadSuit = lack_.has_value();
  lack_ = suit;
  const LackSuitLook look = lackSuitLook(suit);
  if (look.flag.empty()) {
    setVisible(false);
    return;
  }
  flag_->initWithSource(look.flag);
  setVisible(true);
  // The flash belongs to the step from no suit to a suit. Going from one suit to another just
  // swaps the image.
  if (!hadSuit) {
    animating_ = true;
    // Invisible for a start, then faded in almost at once; the flashes follow after 0.06 s.
    flag_->setOpacity(0);
    std::weak_ptr<SeatLackNode> weak = weakSelfAs<SeatLackNode>();
    flag_->runAction(eng::Sequence::create(
        {eng::FadeIn::create(0.01), eng::DelayTime::create(0.05), eng::CallFunc::create([weak] {
           auto self = weak.lock();
           if (!self) return;
           for (const char* glow : {"#table_public_lack_flash_1.png", "#table_public_lack_flash_2.png"}) {
             auto flash = newSprite(glow);
             flash->setName("lackFlash");
             flash->setBlendMode(eng::BlendMode::Additive);
             // Behind the flag, which sits at 1. Each flash lasts about 0.11 s and removes itself.
             self->addChild(flash, 0);
             flash->runAction(eng::Sequence::create(
                 {eng::DelayTime::create(0.1), eng::FadeOut::create(0.01), eng::RemoveSelf::create()}));
           }
           self->animating_ = false;
         })}));
  } else if (!animating_) {
    // During the entrance the opacity belongs to the running fade, so a change of suit then leaves
    // it alone.
    flag_->setOpacity(255);
  }
}

// ---- the choosing mark

void runWaitingDots(const std::shared_ptr<eng::Sprite> (&dots)[3]) {
  for (int k = 0; k < 3; ++k) {
    const auto& dot = dots[k];
    dot->stopAllActions();
    dot->setVisible(false);
    const double shownFrom = 0.2 * (k + 1);
    dot->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::Hide::create(), eng::DelayTime::create(shownFrom), eng::Show::create(),
                               eng::DelayTime::create(0.8 - shownFrom)})));
  }
}

void stopWaitingDots(const std::shared_ptr<eng::Sprite> (&dots)[3]) {
  for (const auto& dot : dots) {
    dot->stopAllActions();
    dot->setVisible(false);
  }
}

void SeatLackingNode::init() {
  addPlist(kTablePublicPlist);
  word_ = newSprite("#table_public_status_word_dingquz.png");
  word_->setName("lackingWord");
  addChild(word_);
  const float right = word_->getContentSize().width / 2;
  for (int k = 0; k < 3; ++k) {
    // The first dot lies 6 points past the word's right edge and the others 10 apart, so a word
    // 100 wide has them at 56, 66 and 76.
    dots_[k] = newSprite("#table_public_status_word_dian.png", right + 6 + static_cast<float>(k) * 10, -6);
    dots_[k]->setName("lackingDot");
    addChild(dots_[k]);
  }
  word_->setVisible(false);
  stopWaitingDots(dots_);
}

void SeatLackingNode::show() {
  // A repeated call must not restart the dots, or frequent reloads would hold them at the
  // beginning of their round.
  if (shown_) return;
  shown_ = true;
  word_->setVisible(true);
  runWaitingDots(dots_);
}

void SeatLackingNode::hide() {
  if (!shown_) return;
  shown_ = false;
  stopWaitingDots(dots_);
  word_->setVisible(false);
}

// ---- the flight

void SeatLackFlyAnimateNode::playAnim(int suit, std::function<void(SeatLackFlyAnimateNode&)> done) {
  if (playing_) return;
  const LackSuitLook look = lackSuitLook(suit);
  if (look.title.empty()) return;
  playing_ = true;
  auto title = newSprite(look.title, start_.x, start_.y);
  title->setName("lackFlight");
  title->setScale(start_.scale);
  addChild(title);
  std::weak_ptr<SeatLackFlyAnimateNode> weak = weakSelfAs<SeatLackFlyAnimateNode>();
  title->runAction(eng::Sequence::create(
      {eng::DelayTime::create(0.5),
       eng::Spawn::create({eng::MoveTo::create(0.2, {end_.x, end_.y}), eng::ScaleTo::create(0.2, end_.scale)}),
       eng::CallFunc::create([weak, done] {
         auto self = weak.lock();
         if (!self) return;
         // Cleared before done runs, so done may start the next flight. The title stays at its end
         // for another 0.3 s and then removes itself.
         self->playing_ = false;
         if (done) done(*self);
       }),
       eng::DelayTime::create(0.3), eng::RemoveSelf::create()}));
}

}  // namespace mj
