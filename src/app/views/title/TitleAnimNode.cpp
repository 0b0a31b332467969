/*
 * Builds a title's badge and plays it as timed actions that run side by side. init picks the mode
 * and loads the sheets, initLayout makes the sprites, reset sets the start pose and start runs the
 * actions; play waits in pending_ for onEnter when the badge is not on the screen yet. The word is
 * drawn inside a clipping node whose stencil is the same word, so it shows only where the two
 * overlap. When an effect sheet is missing no sprite is built, and isNotRes_ makes play and reset
 * return early.
 */
#include "app/views/title/TitleAnimNode.h"

#include <string>

#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/UiKit.h"
#include "engine/actions/Actions.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr float kWordDrop = 21.0f;
constexpr float kStencilAway = 300.0f;

std::string frameOf(const char* pattern, std::int64_t id) {
  return "#" + formatFrameIndex(pattern, static_cast<int>(id)).value_or("");
}

struct Effect {
  const char* name;
  int frames;
};
// Names and frame counts must match the effect sheets: initLayout asks for frames 1 up to the
// count, so the fire runs from anim_title_fire_01 to anim_title_fire_11.
Effect effectOf(int mode) {
  if (mode == 1) return {"anim_title_fire", 11};
  if (mode == 2) return {"anim_title_big_fire", 10};
  return {"anim_title_ice", 10};
}

}  // namespace

int TitleAnimNode::modeOf(std::int64_t id) {
  if (id > 200 && id < 300) return 1;
  if (id > 300) return 2;
  return 0;
}

void TitleAnimNode::init() {
  setAnchorPoint({0.5f, 0.5f});
  mode_ = modeOf(id_);
  // All three sheets are needed whatever the mode, so one missing file turns the badge off for
  // every title.
  for (const char* sheet : {kIceSheet, kFireSheet, kBigFireSheet}) {
    if (eng::FileUtils::instance().fullPathForFilename(sheet).empty()) {
      isNotRes_ = true;
    } else {
      addPlist(sheet);
    }
  }
  if (isNotRes_) return;
  addPlist(kTitleSheet);
  initLayout();
}

void TitleAnimNode::initLayout() {
  bdageIcon_ = newSprite(frameOf("title_icon_%d.png", id_));
  addChild(bdageIcon_, 1);
  maskSprite_ = newSprite(frameOf("title_icon_word_%d.png", id_));
  clippingNode_ = eng::ClippingNode::create(maskSprite_);
  clippingNode_->setAlphaThreshold(0.05f);
  clippingNode_->setPosition(0.0f, -kWordDrop);
  bdageIconText_ = newSprite(frameOf("title_icon_word_%d.png", id_));
  clippingNode_->addChild(bdageIconText_, 1);
  addChild(clippingNode_, 3);
  const Effect effect = effectOf(mode_);
  animSprite_ = newSprite("#" + std::string(effect.name) + "_01.png");
  animate_ = addAnimationCache(effect.name, "_%02d", 1, effect.frames, 0.08);
  if (mode_ == 2) {
    animSprite_->setVisible(false);
    animSprite_->setScale(0.7f);
    animSprite_->setBlendMode(eng::BlendMode::Additive);
    addChild(animSprite_, 2);
    growline_ = newSprite("#title_line_glow.png");
    growline_->setOpacity(180);
    growline_->setBlendMode(eng::BlendMode::Additive);
    // Inside the clipping node the glow line shines only on the letters as it sweeps across them.
    clippingNode_->addChild(growline_, 2);
    // The star is optional: without its file star_ stays null, start skips it and the rest plays.
    if (!eng::FileUtils::instance().fullPathForFilename(kStar).empty()) {
      star_ = newSprite(kStar, 98.0f, 0.0f);
      star_->setScale(0.4f);
      star_->setVisible(false);
      addChild(star_, 4);
    }
  } else {
    animSprite_->setVisible(false);
    addChild(animSprite_, 4);
  }
  reset();
  // reset has just left the badge four times its size and invisible. This puts the icon back, so a
  // badge that has not been played shows as a still picture.
  bdageIcon_->setScale(1.0f);
  bdageIcon_->setOpacity(255);
}

void TitleAnimNode::reset() {
  if (isNotRes_ || !bdageIcon_) return;
  bdageIcon_->stopAllActions();
  bdageIcon_->setScale(4.0f);
  bdageIcon_->setOpacity(0);
  if (mode_ == 2) {
    clippingNode_->setScale(0.5f);
    bdageIconText_->setScale(0.5f);
    bdageIconText_->setOpacity(50);
    if (growline_) growline_->setPosition(-150.0f, 0.0f);
  } else {
    // Moving the stencil 300 points left hides the word; start slides it back to 0 and so uncovers
    // the letters.
    maskSprite_->setPosition(-kStencilAway, 0.0f);
  }
  animSprite_->setVisible(false);
  animSprite_->setOpacity(255);
}

void TitleAnimNode::play(std::function<void()> done) {
  done_ = std::move(done);
  if (isNotRes_) {
    // The callback is moved out before the call because it may release this badge, as the tab's
    // does, and nothing here touches a member afterwards.
    if (auto call = std::move(done_)) call();
    return;
  }
  // gridCellAtIndex refreshes a tab before handing it to the grid, so that tab's badge gets here
  // off the screen. The 2.5 seconds then count from onEnter, not from this call.
  if (!isRunning()) {
    pending_ = true;
    return;
  }
  start();
}

void TitleAnimNode::onEnter() {
  NodeBase::onEnter();
  if (pending_) {
    pending_ = false;
    start();
  }
}

void TitleAnimNode::start() {
  reset();
  // The scale reaches 1.0 at 0.08 s, 1.2 at 0.16, 0.9 at 0.24 and settles at 0.29. In mode 2 the
  // word starts to grow at 0.24, on that last rebound.
  bdageIcon_->runAction(eng::Sequence::create(
      {eng::Spawn::create({eng::ScaleTo::create(0.08, 1.0f), eng::FadeTo::create(0.08, 255)}),
       eng::ScaleTo::create(0.08, 1.2f), eng::ScaleTo::create(0.08, 0.9f), eng::ScaleTo::create(0.05, 1.0f)}));
  auto effect = eng::Animate::create(animate_);
  if (mode_ == 2) {
    clippingNode_->runAction(eng::Sequence::create({eng::DelayTime::create(0.24), eng::ScaleTo::create(0.08, 1.1f),
                                                    eng::ScaleTo::create(0.08, 1.3f), eng::ScaleTo::create(0.08, 1.1f),
                                                    eng::ScaleTo::create(0.08, 1.0f)}));
    bdageIconText_->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.24),
         eng::Spawn::create({eng::ScaleTo::create(0.08, 1.0f), eng::FadeTo::create(0.08, 255)})}));
    growline_->runAction(eng::Sequence::create({eng::DelayTime::create(0.6), eng::MoveTo::create(0.4, {150.0f, 0.0f}),
                                                eng::MoveTo::create(0.0, {-150.0f, 0.0f})}));
    animSprite_->runAction(
        eng::Sequence::create({eng::DelayTime::create(0.6), eng::FadeTo::create(0.01, 255), eng::Show::create(), effect,
                               eng::FadeTo::create(0.05, 0), eng::Hide::create()}));
    if (star_) {
      star_->runAction(eng::Sequence::create(
          {eng::DelayTime::create(0.9), eng::ScaleTo::create(0.0, 0.4f), eng::Show::create(),
           eng::RotateBy::create(0.1, 45.0f),
           eng::Spawn::create({eng::RotateBy::create(0.25, 90.0f), eng::ScaleTo::create(0.25, 0.0f)}),
           eng::Hide::create()}));
    }
  } else {
    maskSprite_->runAction(
        eng::Sequence::create({eng::DelayTime::create(0.5), eng::MoveTo::create(0.1, {0.0f, 0.0f})}));
    animSprite_->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.5), eng::Show::create(), effect, eng::FadeTo::create(0.05, 0)}));
  }
  std::weak_ptr<TitleAnimNode> weak = weakSelfAs<TitleAnimNode>();
  performWithDelay(
      *this,
      [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto call = std::move(self->done_)) call();
      },
      kPlaySeconds);
}

void TitleAnimNode::onCleanup() {
  // Leaving the screen drops the frame animation and the end call with it.
  animate_.reset();
  done_ = nullptr;
}

}  // namespace mj
