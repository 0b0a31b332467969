/*
 * Drives a loading screen: a label that swaps tips at random, and a mediator that binds named
 * layout nodes and moves a progress bar. setProgress stores a target and a speed, the panel's
 * per-frame update steps towards that target, and updateProgress draws the value. The delayed and
 * per-frame callbacks first check a weak pointer or the lifeline, so they do nothing once their
 * owner is gone.
 */
#include "app/uikit/LoadingBackground.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/UiKit.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"

namespace mj {

// ---- TipsLabelNode

void TipsLabelNode::init() { showRandomTip(); }

void TipsLabelNode::showRandomTip() {
  // An empty list ends the rotation, since no next delay is booked; after a later setTextArr,
  // showRandomTip has to be called again.
  if (texts_.empty()) return;
  std::uniform_int_distribution<std::size_t> pick(1, texts_.size());
  showTip(texts_[pick(uiKit().random()) - 1]);
  std::weak_ptr<TipsLabelNode> weak = weakSelfAs<TipsLabelNode>();
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->showRandomTip();
      },
      kTipSeconds);
}

void TipsLabelNode::showTip(const std::string& text) {
  // Drawing the tip already on show leaves it untouched, without a swap animation.
  if (holder_ && text == shown_) return;
  auto label = newRZLable(
      {.text = text, .size = 24, .color = eng::Color4B{255, 255, 255, 255}, .align = eng::TextHAlignment::Center});
  const eng::Size textSize = label->getContentSize();
  // The margins match the label's offset of 4 and 2: a text of 200 x 30 gets a holder of 208 x 34.
  const eng::Size size{textSize.width + 8.0f, textSize.height + 4.0f};
  auto holder = eng::Node::create();
  holder->setContentSize(size);
  holder->setCascadeOpacityEnabled(true);
  holder->addChild(eng::LayerColor::create({0, 0, 0, 150}, size.width, size.height), 0);
  label->setAnchorPoint({0.0f, 0.0f});
  label->setPosition(4.0f, 2.0f);
  holder->addChild(label, 1);
  holder->setAnchorPoint({0.5f, 0.0f});
  addChild(holder);

  if (holder_) {
    // The old tip folds up towards its top edge while the new one unfolds from the bottom.
    auto old = holder_;
    old->setAnchorPoint({0.5f, 1.0f});
    // Moving the anchor from the bottom to the top edge would drop the node by its height, so y
    // rises by the same amount: at height 34, y 0 becomes 34 and the tip stays in place.
    old->setPositionY(old->getPositionY() + old->getContentSize().height);
    old->runAction(eng::Sequence::create({eng::ScaleTo::create(kSwapSeconds, 1.0f, 0.0f), eng::RemoveSelf::create()}));
    holder->setScale(1.0f, 0.0f);
    holder->runAction(eng::ScaleTo::create(kSwapSeconds, 1.0f, 1.0f));
  }
  holder_ = holder;
  shown_ = text;
}

// ---- LoadingBackgroundMediator

LoadingBackgroundMediator::LoadingBackgroundMediator(const std::shared_ptr<eng::Node>& layout,
                                                     LoadingBackgroundInputs inputs)
    : Mediator(layout) {
  logo_ = findViewByName("Sprite_logo");
  background_ = findViewByName("Sprite_bg1");
  hand_ = findViewByName("Sprite_hand");
  auto tipAnchor = findViewByName("Node_tipsCenterBottom");
  auto version = findViewByName<eng::Label>("Text_version");
  panel_ = findViewByName("Panel_progress");
  fill_ = findViewByName("Image_progress");
  point_ = findViewByName("Node_point");
  percent_ = findViewByName<eng::Label>("Text_progress_point");

  const float screenHeight = inputs.screenHeight.value_or(screenSize().height);
  if (logo_ && screenHeight < 852.0f) logo_->setScale(0.7f);
  if (background_ && background_->getBoundingBox().size.width >= screenSize().width) {
    std::weak_ptr<eng::Node> weakHand = hand_;
    // One frame later, so the sheet's load does not hold up the screen's first frame.
    eng::Director::instance().scheduler().performInNextFrame([this, weakHand, alive = lifeline()] {
      if (alive.expired() || weakHand.expired()) return;
      newHandAnim();
    });
  }
  if (version) version->setString("版本号:" + inputs.appVersion + " 资源号:" + inputs.resVersion);
  if (tipAnchor) {
    tips_ = TipsLabelNode::create(std::move(inputs.tips));
    tipAnchor->addChild(tips_);
  }
  if (panel_) panel_->setVisible(false);
  if (fill_) {
    // Read before any progress is drawn, because updateProgress overwrites this width; the
    // layout's own width stands for 100 %.
    fullWidth_ = fill_->getContentSize().width;
    barHeight_ = fill_->getContentSize().height;
  }
  // The panel carries the frame callback, so in a layout without it a timed setProgress does not
  // advance by itself.
  if (panel_) {
    panel_->scheduleUpdate([this, alive = lifeline()](float dt) {
      if (!alive.expired()) update(dt);
    });
  }
}

void LoadingBackgroundMediator::newHandAnim() {
  auto hand = std::dynamic_pointer_cast<eng::Sprite>(hand_);
  if (!hand) return;
  addPlist(kHandSheet);
  auto animation = addAnimationCache(kHandAnimation, "_%02d", 1, 10, 0.15);
  if (!animation) return;
  hand->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
}

void LoadingBackgroundMediator::setProgress(double target, double seconds) {
  target_ = std::clamp(target, 0.0, 100.0);
  // Also keeps a zero time out of the division below. A lower target moves the bar back at once.
  if (target_ <= current_ || seconds <= 0.0) {
    updateProgress(target_);
    return;
  }
  // Percent per second: from 20 to 80 in 3 seconds gives 20, so a frame of 0.1 seconds adds 2.
  speed_ = (target_ - current_) / seconds;
}

void LoadingBackgroundMediator::update(double dt) {
  if (target_ <= current_) return;
  // The cap makes the last step land exactly on the target, after which the check above ends the
  // movement.
  updateProgress(std::min(current_ + speed_ * dt, target_));
}

void LoadingBackgroundMediator::updateProgress(double p) {
  const float width = static_cast<float>(fullWidth_ * p / 100.0);
  if (fill_) fill_->setContentSize({width, barHeight_});
  if (point_) point_->setPositionX(width);
  // Rounded down, so 99.9 reads 99 and 100 appears only when the bar is full.
  if (percent_) percent_->setString(std::to_string(static_cast<long long>(std::floor(p))));
  // target_ stays as it is: after a direct call with a value below it, update carries on from here
  // at the stored speed.
  current_ = p;
  if (panel_) panel_->setVisible(true);
}

}  // namespace mj
