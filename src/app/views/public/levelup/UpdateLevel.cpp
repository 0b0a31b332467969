/*
 * Plays the level-up show as a chain of timed steps: the box shrinks into place, then the group
 * with both levels, then the title, and after a hold the dialog closes itself. Each step starts
 * the next from the end of its own animation, so the order lies in the callbacks and not in
 * init(). All pictures hang on one root of screen size and are found again by tag. Each step also
 * asks for a burst of sparks with a shake, delayed to match the shrinking. The callbacks hold the
 * dialog weakly, so destroying it ends the chain.
 */
#include "app/views/public/levelup/UpdateLevel.h"

#include "app/configs/AlertIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/ControllerReports.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/uikit/Effects.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/public/DialogParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

std::shared_ptr<eng::Sprite> picture(const std::string& name, float scale = 1.0f) {
  auto sprite = newSprite(name);
  sprite->setScale(scale);
  return sprite;
}

std::shared_ptr<UiRichLabel> digits(std::int64_t level, float scale) {
  auto label = UiRichLabel::create();
  label->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
  label->setString(richWithNumer(level, "#font_num_levelup_", false, 1.0));
  label->setAnchorPoint({0.5f, 0.5f});
  label->setScale(scale);
  return label;
}

}  // namespace

std::shared_ptr<UpdateLevel> UpdateLevel::create(const Value& params) {
  // Without the picture sheet there is nothing to show, so this returns null; callers have to
  // check for it.
  if (sceneServices().fullPath(kSheet).empty()) return nullptr;
  return makeView<UpdateLevel>(params);
}

// A level missing from the parameters reads as 0 and is shown as such.
UpdateLevel::UpdateLevel(const Value& params)
    : oldLevel_(params["oldLevel"].asInt(0)), newLevel_(params["newLevel"].asInt(0)) {}

eng::Vec2 UpdateLevel::centre() const {
  const eng::Size s = screenSize();
  return {s.width / 2.0f, s.height / 2.0f};
}

void UpdateLevel::init() {
  AlertLayerBase::init();
  dialogs::loadSheets();
  addPlist(kSheet);
  addPlist(kDigitSheet);
  setId(AlertId::kLevelUp);
  setEnableOutside(false);
  addBlockLayer();
  if (auto colour = getBlockLayer()->getColorLayer()) colour->setOpacity(kAlertBgColor4B.a);
  // The root must exist before showBgBox__(), which adds to it. It has the size of the screen, so
  // centre() can be used directly as a position in it.
  dialogs::addCentredRoot(*this, screenSize());
  showBgBox__();
  uiKit().playEffect(soundPath("get_goods_heavy"));
}

std::shared_ptr<eng::Node> UpdateLevel::getElement(Tag tag) const {
  // Null before init() has made the root, and also for an element whose step has not been reached
  // yet.
  return getRootNode() ? getRootNode()->getChildByTag(tag) : nullptr;
}

void UpdateLevel::shrinkIn(eng::Node& node, std::function<void()> then) {
  node.setScale(startScale * node.getScale());
  node.setOpacity(0);
  // Read after the scale was multiplied, so the division gives back the node's own scale: with a
  // startScale of 3, a node at 2 jumps to 6 and shrinks to 2. The node needs its final scale set
  // before the call, and the same scale on both axes.
  const float end = node.getScale() / startScale;
  std::vector<eng::FiniteActionPtr> steps = {
      eng::Spawn::create({eng::ScaleTo::create(actionTime, end), eng::FadeTo::create(actionTime, 255)})};
  // Runs after the spawn, so `then` comes when both the scaling and the fading are done.
  if (then) steps.push_back(eng::CallFunc::create(std::move(then)));
  node.runAction(eng::Sequence::create(std::move(steps)));
}

void UpdateLevel::showBgBox__() {
  const eng::Vec2 c = centre();
  auto box = picture("#anim_levelup_bg.png");
  box->setPosition(c);
  box->setTag(kBox);
  // The tag doubles as the drawing order here and for the other elements, so changing a Tag value
  // also changes what covers what.
  getRootNode()->addChild(box, kBox);
  std::weak_ptr<UpdateLevel> weak = weakSelfAs<UpdateLevel>();
  shrinkIn(*box, [weak] {
    auto self = weak.lock();
    if (!self) return;
    // The pause runs on the dialog, not on the box, and checks the weak pointer again because the
    // dialog may go away during the wait.
    self->runAction(eng::Sequence::create({eng::DelayTime::create(actionLabelWaitTime), eng::CallFunc::create([weak] {
                                             if (auto s = weak.lock()) s->showLabel__();
                                           })}));
  });
  addParticle__({.at = {c.x, c.y + 120.0f},
                 .tag = kBoxSparks,
                 .spread = 70,
                 .emitMax = 25,
                 .glowScale = 2.0f,
                 .glowAt = {c.x, c.y + 120.0f},
                 .glowOrder = kBoxGlow,
                 .shake = {eng::Vec2{-1.6f, 1.0f}, eng::Vec2{1.0f, 1.0f}, eng::Vec2{0.0f, 0.0f}}});
}

std::shared_ptr<eng::Node> UpdateLevel::getLabelNode__() {
  auto group = eng::Node::create();
  // Lets the group's fade in shrinkIn() reach its parts; the parts also run a fade of their own
  // over the same time.
  group->setCascadeOpacityEnabled(true);
  newLabel_ = digits(newLevel_, 0.39f);
  // Positions are relative to the group's origin, which showLabel__() puts at the screen's centre:
  // the new level stands 80 above it, the row with the old level 56 below.
  newLabel_->setPosition(0.0f, 80.0f);
  auto word = picture("#anim_levelup_word_dj.png", 0.39f);
  word->setPosition(-110.0f, -56.0f);
  oldLabel_ = digits(oldLevel_, 0.18f);
  oldLabel_->setPosition(20.0f, -56.0f);
  auto arrow = picture("#anim_levelup_jt.png", 0.39f);
  arrow->setPosition(135.0f, -56.0f);
  // The list's type is written out because the parts are of different classes, from which a plain
  // braced list could not deduce one.
  for (const std::shared_ptr<eng::Node>& part :
       std::initializer_list<std::shared_ptr<eng::Node>>{newLabel_, word, oldLabel_, arrow}) {
    part->setOpacity(0);
    part->runAction(eng::FadeTo::create(actionTime, 255));
    group->addChild(part);
  }
  return group;
}

void UpdateLevel::showLabel__() {
  const eng::Vec2 c = centre();
  auto label = getLabelNode__();
  label->setPosition(c);
  label->setTag(kLabel);
  getRootNode()->addChild(label, kLabel);
  // A one-frame flash above everything.
  auto flash = picture(kGlow, 2.0f);
  flash->setPosition(c);
  flash->setBlendMode(eng::BlendMode::Additive);
  flash->setTag(kFlash);
  getRootNode()->addChild(flash, kFlash);
  // The flash is hidden, not removed, so it stays a child of the root and getElement(kFlash) still
  // finds it.
  flash->runAction(eng::Sequence::create({eng::DelayTime::create(0.001), eng::Hide::create()}));
  std::weak_ptr<UpdateLevel> weak = weakSelfAs<UpdateLevel>();
  shrinkIn(*label, [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->runAction(eng::Sequence::create({eng::DelayTime::create(actionTitleWaitTime), eng::CallFunc::create([weak] {
                                             if (auto s = weak.lock()) s->showTitle__();
                                           })}));
  });
  addParticle__({.at = {c.x, c.y + 100.0f},
                 .tag = kLabelSparks,
                 .spread = 120,
                 .emitMax = 10,
                 .shake = {eng::Vec2{1.6f, 1.0f}, eng::Vec2{-1.0f, -0.5f}, eng::Vec2{0.0f, 0.0f}}});
}

void UpdateLevel::showTitle__() {
  const eng::Vec2 c = centre();
  auto bg = picture("#anim_levelup_majiang.png");
  bg->setPosition(c.x, c.y + 235.0f);
  bg->setTag(kTitleBg);
  getRootNode()->addChild(bg, kTitleBg);
  auto word = picture("#anim_levelup_word_djts.png");
  word->setPosition(c.x, c.y + 195.0f);
  word->setTag(kTitleWord);
  getRootNode()->addChild(word, kTitleWord);
  shrinkIn(*bg);
  shrinkIn(*word);
  std::weak_ptr<UpdateLevel> weak = weakSelfAs<UpdateLevel>();
  // The hold starts together with the title's shrinking, not after it, so kHoldSeconds includes
  // that animation.
  runAction(eng::Sequence::create({eng::DelayTime::create(kHoldSeconds), eng::CallFunc::create([weak] {
                                     if (auto self = weak.lock()) self->close();
                                   })}));
  addParticle__({.at = {c.x, c.y + 235.0f},
                 .tag = kTitleSparks,
                 .spread = 70,
                 .emitMax = 20,
                 .glowScale = 1.0f,
                 .glowAt = {c.x, c.y + 185.0f},
                 .glowOrder = kTitleGlow,
                 .shake = {eng::Vec2{1.0f, -0.5f}, eng::Vec2{-0.5f, 1.0f}, eng::Vec2{0.0f, 0.0f}}});
}

// Taken by value and copied into the callback, because the caller's temporary is gone when the
// callback runs. The delay equals the length of shrinkIn(), so sparks and shake come as the
// element lands.
void UpdateLevel::addParticle__(Burst burst) {
  std::weak_ptr<UpdateLevel> weak = weakSelfAs<UpdateLevel>();
  runAction(eng::Sequence::create({eng::DelayTime::create(actionTime), eng::CallFunc::create([weak, burst] {
                                     auto self = weak.lock();
                                     if (!self) return;
                                     auto node = eng::Node::create();
                                     node->setPosition(burst.at);
                                     node->setTag(burst.tag);
                                     self->getRootNode()->addChild(node, burst.tag);
                                     // The glow is optional: the label's burst gives no scale and
                                     // gets none. It is added to the root, not to the spark node,
                                     // so glowAt is a screen position and glowOrder places it
                                     // among the elements.
                                     if (burst.glowScale) {
                                       auto glow = picture(kGlow, *burst.glowScale);
                                       glow->setPosition(burst.glowAt);
                                       glow->setBlendMode(eng::BlendMode::Additive);
                                       glow->setTag(burst.glowOrder);
                                       self->getRootNode()->addChild(glow, burst.glowOrder);
                                     }
                                     // Two emitters stand half the spread to either side of the
                                     // burst's middle: a spread of 70 puts them at -35 and 35.
                                     for (float side : {-0.5f, 0.5f}) {
                                       SparkEffectParams p;
                                       p.emitMax = burst.emitMax;
                                       p.emitRadius = 100;
                                       p.spriteFile = "#dialogs_spark.png";
                                       p.setParticleFunction = [](eng::Sprite& spark) {
                                         // Multiplies the scale the spark already has, so its size
                                         // variation is kept; the extra half on x makes it
                                         // narrower.
                                         spark.setScaleX(spark.getScaleX() * 0.5f * particleScale);
                                         spark.setScaleY(spark.getScaleY() * particleScale);
                                       };
                                       auto sparks = SparkEffect::create(std::move(p));
                                       sparks->setPosition(side * burst.spread, 0.0f);
                                       node->addChild(sparks);
                                     }
                                     // The shake belongs to the current controller; without one
                                     // the sparks still play.
                                     if (auto controller = ControllerBase::current()) {
                                       ShakeOptions options;
                                       options.time = shakeTime;
                                       options.strength = shakeStrength;
                                       options.points = burst.shake;
                                       controller->shakeAction(options);
                                     }
                                   })}));
}

void UpdateLevel::close() {
  if (getHiding()) return;  // the timer and the back key may both come
  auto target = getTarget();
  // A target with this interface takes over the closing and the dialog does not hide itself. Until
  // that target hides it, getHiding() stays false and another close() reports again. With any
  // other target, or none, the dialog hides with animation.
  if (auto* t = dynamic_cast<UpdateLevelAlertDidClickedClose*>(target.get())) {
    t->updateLevelAlertDidClickedClose(*this);
  } else {
    hide(true);
  }
}

}  // namespace mj
