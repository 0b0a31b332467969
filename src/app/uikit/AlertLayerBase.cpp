/*
 * Drives the showing, hiding and touch handling of dialogs and their dimmer with tagged actions,
 * so a new movement replaces the running one instead of competing with it. Two flags gate input:
 * showing_, which a timed action clears, and hiding_, which hide() sets and no method below
 * clears. Touches enter through the block layer's listener, are sorted into clicks, long presses
 * and touch ends, and reach the target through dynamic_cast, so a target implements just the
 * reports it wants. Deferred callbacks hold weak pointers and do nothing once their layer is gone.
 */
#include "app/uikit/AlertLayerBase.h"

#include "app/UpdateAgentFix.h"
#include "app/uikit/UiKit.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/LayerColor.h"

namespace mj {
namespace {

// Tags of the actions each layer keeps one of.
constexpr int kPressTimerTag = 0x50524553;
constexpr int kShowingMarkTag = 0x53484f57;
// Also carries the root node's scaling. Tags are looked up per node, so the dimmer's fade and the
// root's scale never stop each other.
constexpr int kFadeTag = 0x46414445;

// Stopping by tag first keeps at most one action per tag on a node. Without it a show and a hide
// started close together would both write the same opacity or scale.
void runTagged(eng::Node& node, eng::ActionPtr action, int tag) {
  node.stopActionByTag(tag);
  action->setTag(tag);
  node.runAction(std::move(action));
}

}  // namespace

// ---- BlockLayer

void BlockLayer::init() {
  LayerBase::init();
  // A strong pointer here would let the layer's own listener keep the layer alive.
  std::weak_ptr<BlockLayer> weak = weakSelfAs<BlockLayer>();
  addNodeEventListener(*this, NODE_TOUCH_EVENT, [weak](const NodeTouchEvent& event) {
    auto self = weak.lock();
    if (!self) return false;
    if (event.name == "began") return self->touchBegan();
    if (event.name == "ended") self->touchEnded();
    return true;
  });
}

BlockLayer& BlockLayer::color(eng::Color4B colour) {
  // The size is copied once from this layer, so the colour layer does not follow a later change of
  // size.
  if (!colorLayer_) {
    colorLayer_ = eng::LayerColor::create(colour);
    colorLayer_->setContentSize(getContentSize());
    addChild(colorLayer_, -1);
  }
  return *this;
}

BlockLayer& BlockLayer::show(double duration, std::uint8_t opacity, double delay) {
  showing_ = true;
  if (colorLayer_) {
    if (duration > 0.0) {
      // Starts from transparent, so a layer shown again fades in from nothing and not from its
      // last opacity.
      colorLayer_->setOpacity(0);
      runTagged(*colorLayer_,
                eng::Sequence::create(
                    {eng::DelayTime::create(delay), eng::Show::create(), eng::FadeTo::create(duration, opacity)}),
                kFadeTag);
    } else {
      colorLayer_->setOpacity(opacity);
      runTagged(*colorLayer_, eng::Sequence::create({eng::DelayTime::create(delay), eng::Show::create()}), kFadeTag);
    }
  }
  if (duration > 0.0) {
    std::weak_ptr<BlockLayer> weak = weakSelfAs<BlockLayer>();
    runTagged(*this, eng::Sequence::create({eng::DelayTime::create(duration), eng::CallFunc::create([weak] {
                                              if (auto self = weak.lock()) self->showing_ = false;
                                            })}),
              kShowingMarkTag);
  } else {
    // A timer left from an earlier timed show would otherwise still fire and clear the flag during
    // a later one.
    stopActionByTag(kShowingMarkTag);
    showing_ = false;
  }
  return *this;
}

BlockLayer& BlockLayer::hide(double duration) {
  showing_ = false;
  stopActionByTag(kShowingMarkTag);
  if (colorLayer_) {
    if (duration > 0.0) {
      // Sharing the tag with show() also cancels a show that is still waiting out its delay, which
      // would otherwise bring the dimmer back after the hide.
      runTagged(*colorLayer_, eng::FadeTo::create(duration, 0), kFadeTag);
    } else {
      colorLayer_->stopActionByTag(kFadeTag);
      colorLayer_->setOpacity(0);
    }
  }
  return *this;
}

void BlockLayer::stopTimer() { stopActionByTag(kPressTimerTag); }

// Counts first and then waits, so the count is checked at the end of each step. From 0, the steps
// begin at counts 1, 2 and 3, and the check meets kLongPressTicks after 3 x 0.2 = 0.6 s. Each step
// starts the next from its own callback, and stopTimer() breaks the chain when the touch ends
// earlier.
void BlockLayer::tick() {
  ++tickTimes_;
  std::weak_ptr<BlockLayer> weak = weakSelfAs<BlockLayer>();
  runTagged(*this, eng::Sequence::create({eng::DelayTime::create(kTickSeconds), eng::CallFunc::create([weak] {
                                            auto self = weak.lock();
                                            if (!self) return;
                                            if (self->tickTimes_ != kLongPressTicks) {
                                              self->tick();
                                              return;
                                            }
                                            // Set before the report, so touchEnded() knows that
                                            // this press was long and sends a touch end in place
                                            // of a click.
                                            self->isLongClick_ = true;
                                            self->tickTimes_ = 0;
                                            if (self->showing_) return;
                                            auto target = self->getTarget();
                                            if (auto* t = dynamic_cast<BlockLayerDidLongClicked*>(target.get())) {
                                              t->blockLayerDidLongClicked(*self);
                                            }
                                          })}),
            kPressTimerTag);
}

bool BlockLayer::touchBegan() {
  // During the show the touch is claimed but not reported, so it reaches neither the target nor
  // what lies beneath.
  if (showing_) return true;
  auto target = getTarget();
  auto* clicked = dynamic_cast<BlockLayerDidClicked*>(target.get());
  if (!clicked) return true;
  // A tap and a long press look alike at this point, so the click waits for touchEnded(). The
  // touch is claimed whatever letThrough_ says.
  if (isCanLongClick_) {
    tickTimes_ = 0;
    tick();
    return true;
  }
  clicked->blockLayerDidClicked(*this);
  // Unset counts as false: the touch is let through only after an explicit true.
  return !letThrough_.value_or(false);
}

void BlockLayer::touchEnded() {
  if (showing_) return;
  auto target = getTarget();
  if (isCanLongClick_) {
    tickTimes_ = 0;
    stopTimer();
    // With long presses on, a touch ends in one report: a touch end after a long press, or a click
    // after a short one. With them off, the click has already gone out in touchBegan() and the
    // touch end follows here.
    if (isLongClick_) {
      isLongClick_ = false;
      if (auto* t = dynamic_cast<BlockLayerTouchEnd*>(target.get())) t->blockLayerTouchEnd(*this);
    } else if (auto* t = dynamic_cast<BlockLayerDidClicked*>(target.get())) {
      t->blockLayerDidClicked(*this);
    }
    return;
  }
  if (auto* t = dynamic_cast<BlockLayerTouchEnd*>(target.get())) t->blockLayerTouchEnd(*this);
}

// ---- AlertLayerBase

AlertLayerBase::AlertLayerBase() : createTime_(uiKit().deviceSeconds()) {}

void AlertLayerBase::addBlockLayer(eng::Color4B colour, std::optional<bool> letThrough) {
  auto block = BlockLayer::create();
  block->color(colour);
  block->setTarget(selfAs<AlertLayerBase>());
  addChild(block, 0);
  block->setIsTouchFalse(letThrough);
  blockLayer_ = std::move(block);
}

void AlertLayerBase::setCanBlockLayerLongClick(bool on) {
  // The setting is not remembered without a dimmer, so this has to come after addBlockLayer().
  if (blockLayer_) blockLayer_->setIsCanLongClick(on);
}

// The animated flag decides just whether input is refused during the movement; the root and dimmer
// take kShowSeconds either way. A dialog that has begun to hide cannot be shown again.
void AlertLayerBase::show(bool animated, double delay) {
  if (hiding_) return;
  showing_ = true;
  if (rootNode_) rootNodeShow(kShowSeconds, delay);
  if (blockLayer_) blockLayer_->show(kShowSeconds, kShownDimmerOpacity, delay);
  if (animated) {
    std::weak_ptr<AlertLayerBase> weak = weakSelfAs<AlertLayerBase>();
    runTagged(*this, eng::Sequence::create({eng::DelayTime::create(kShowSeconds), eng::CallFunc::create([weak] {
                                              if (auto self = weak.lock()) self->showing_ = false;
                                            })}),
              kShowingMarkTag);
  } else {
    showing_ = false;
  }
}

void AlertLayerBase::hide(bool animated) {
  // The alert target forgets the dialog before anything else, so it never holds a dialog that
  // is hiding.
  auto target = getAlertTarget();
  if (auto* stack = dynamic_cast<DidCloseAlertLayer*>(target.get())) stack->didCloseAlertLayer(*this);
  showing_ = false;
  hiding_ = true;
  // Drops the pending end of the show, since the flag has been cleared above.
  stopActionByTag(kShowingMarkTag);
  const double duration = animated ? kHideSeconds : 0.0;
  if (rootNode_) rootNodeHide(duration);
  if (blockLayer_) blockLayer_->hide(duration);
  std::weak_ptr<AlertLayerBase> weak = weakSelfAs<AlertLayerBase>();
  // Removal is put off even without animation, so the dialog is still in the tree when hide()
  // returns to its caller. The animated wait equals kHideSeconds, which lets the root finish
  // shrinking.
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->removeFromParent();
      },
      animated ? 0.1 : 0.01);
}

void AlertLayerBase::close() { hide(true); }

// Returns true once close() was called, even if a subclass's close() only asks its target and the
// dialog stays open.
bool AlertLayerBase::backKeyOnClicked() {
  if (showing_ || hiding_ || !enableBack_) return false;
  close();
  return true;
}

void AlertLayerBase::rootNodeShow(double duration, double delay) {
  if (!rootNode_) return;
  // Hidden until the Show action, so the content does not appear during the delay; this matters
  // most without a duration, where the scale is already 1.
  rootNode_->setVisible(false);
  rootNode_->stopActionByTag(kFadeTag);
  if (duration > 0.0) {
    rootNode_->setScale(0.0f);
    runTagged(*rootNode_,
              eng::Sequence::create(
                  {eng::DelayTime::create(delay), eng::Show::create(), eng::ScaleTo::create(duration, 1.0f)}),
              kFadeTag);
  } else {
    rootNode_->setScale(1.0f);
    runTagged(*rootNode_, eng::Sequence::create({eng::DelayTime::create(delay), eng::Show::create()}), kFadeTag);
  }
}

void AlertLayerBase::rootNodeHide(double duration) {
  if (!rootNode_) return;
  if (duration > 0.0) {
    // Replaces a show still in progress or waiting, which would otherwise scale the root up again.
    runTagged(*rootNode_, eng::ScaleTo::create(duration, 0.0f), kFadeTag);
  } else {
    rootNode_->stopActionByTag(kFadeTag);
    rootNode_->setScale(0.0f);
  }
}

void AlertLayerBase::blockLayerDidClicked(BlockLayer&) {
  // Outside closing is off by default, so the dimmer then just swallows the tap. The two flags
  // keep a tap from closing a dialog twice or in the middle of its entrance.
  if (showing_ || hiding_ || !enableOutside_) return;
  close();
}

}  // namespace mj
