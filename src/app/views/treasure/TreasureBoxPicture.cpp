/*
 * Builds a treasure box out of stacked sprites once, then only switches its effects on and off as
 * the status changes. The body's size is the measure for the whole picture: the other parts are
 * placed at fractions of it. Which parts exist depends on the kind chosen at creation, so the
 * status code has to check before it touches the sparks, the lid or the inner glow. The progress
 * bar helper at the end keeps no state of its own.
 */
#include "app/views/treasure/TreasureBoxPicture.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/engineExt/DisplayFactories.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"

namespace mj {
namespace {

// Level 2 with n 1 gives "#anim_treasurechest_box_2_01.png".
std::string part(std::int64_t level, int n) {
  char name[64];
  std::snprintf(name, sizeof name, "#anim_treasurechest_box_%d_%02d.png", static_cast<int>(level), n);
  return name;
}

// Sparks rising slowly out of an open box, from a band a third of the box's width to either side
// of its centre, fading from yellow to black under additive blending.
std::shared_ptr<eng::ParticleSystem> newSparks(float boxWidth) {
  eng::ParticleConfig c;
  c.texture = "particle/particle_treasure.png";
  c.maxParticles = 60;
  c.duration = -1.0f;
  // At 10 a second and a life of 4 seconds about 40 sparks are alive at once, which stays below
  // the limit of 60.
  c.emissionRate = 10.0f;
  c.angle = 90.0f;
  c.angleVar = 10.0f;
  c.speed = 10.0f;
  c.speedVar = 2.0f;
  c.positionVar = {boxWidth / 3.0f, 0.0f};
  c.life = 4.0f;
  c.startSize = 7.0f;
  c.startSizeVar = 4.0f;
  c.endSize = 7.0f;
  c.endSizeVar = 4.0f;
  c.startColor = {1, 1, 0, 1};
  c.endColor = {0, 0, 0, 1};
  c.additive = true;
  return eng::ParticleSystem::createWithConfig(c);
}

}  // namespace

void TreasureBoxPicture::init() {
  auto body = newSprite(part(params_.level, 2));
  const eng::Size size = body->getContentSize();
  setContentSize(size);
  setAnchorPoint({0.5f, 0.5f});
  body->setPosition(size.width / 2.0f, size.height / 2.0f);
  backGlow_ = newSprite("#anim_treasurechest_glow_01.png", size.width / 2.0f, size.height / 2.0f);
  backGlow_->setVisible(false);
  if (params_.kind == Kind::kClosed) {
    backGlow_->setScale(params_.backGlowScale);
    backGlow_->setOpacity(params_.backGlowOpacity);
    addChild(backGlow_, 0);
    addChild(body, 1);
    innerGlow_ = newSprite("#anim_treasurechest_glow_02.png", size.width / 2.0f, size.height * 0.75f);
    innerGlow_->setScale(params_.innerGlowScale);
    innerGlow_->setVisible(false);
    addChild(innerGlow_, 2);
    lid_ = newSprite(part(params_.level, 1));
    // The lid turns about a point near its lower right corner.
    lid_->setAnchorPoint({0.92f, 0.1f});
    const eng::Size lid = lid_->getContentSize();
    // The offsets make up for the anchor: 0.92 - 0.5 = 0.42 of the lid's width and 0.1 of its
    // height. The unturned lid is thus centred on the box with its lower edge at 62 % of the box's
    // height. Change the anchor and these two factors together.
    lid_->setPosition(size.width / 2.0f + lid.width * 0.42f, size.height * 0.62f + lid.height * 0.1f);
    addChild(lid_, 3);
  } else {
    auto back = newSprite(part(params_.level, 3), size.width / 2.0f, size.height * 0.8f);
    addChild(back, 0);
    auto front = newSprite(part(params_.level, 4), size.width / 2.0f, size.height * 0.75f);
    addChild(front, 1);
    backGlow_->setScale(0.7f);
    backGlow_->setOpacity(178);
    addChild(backGlow_, 2);
    sparks_ = newSparks(size.width);
    sparks_->setPosition(size.width / 2.0f, size.height * 0.6f);
    sparks_->setVisible(false);
    sparks_->stopSystem();
    addChild(sparks_, 2);
    addChild(body, 3);
  }
}

// Needs init first. Status 1 means ready and every other value counts as filling. Running actions
// are stopped before new ones start, so a repeated call with 1 does not stack a second rotation or
// pulse.
void TreasureBoxPicture::updateStatus(int status) {
  status_ = status;
  const bool ready = status == 1;
  backGlow_->stopAllActions();
  backGlow_->setVisible(ready);
  if (ready) backGlow_->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0, 20.0f)));
  if (sparks_) {
    sparks_->setVisible(ready);
    // Sparks that are already running are left alone, so a repeated ready status does not restart
    // them.
    if (ready && !sparks_->isActive()) sparks_->resetSystem();
    if (!ready) sparks_->stopSystem();
  }
  // The open kind has neither lid nor inner glow, and both pointers are null there.
  if (params_.kind != Kind::kClosed) return;
  lid_->setRotation(ready ? -10.0f : 0.0f);
  innerGlow_->stopAllActions();
  innerGlow_->setVisible(ready);
  if (ready) {
    innerGlow_->setOpacity(0);
    // The endless pulse is started from a callback because a RepeatForever has no end and cannot
    // be a step of a Sequence. The glow is captured weakly, since the action belongs to the glow
    // and a strong pointer would keep it alive in a cycle.
    innerGlow_->runAction(eng::Sequence::create(
        {eng::FadeTo::create(1.0, 255), eng::CallFunc::create([weak = std::weak_ptr<eng::Sprite>(innerGlow_)] {
           auto glow = weak.lock();
           if (!glow) return;
           glow->runAction(eng::RepeatForever::create(
               eng::Sequence::create({eng::FadeTo::create(0.5, 173), eng::FadeTo::create(0.5, 255)})));
         })}));
  }
}

void showBoxProgress(eng::Label& text, eng::Scale9Sprite& fill, std::int64_t progress, std::int64_t target,
                     float fullWidth) {
  // Two 64-bit numbers take at most 20 characters each, so with the slash and the end mark 42
  // bytes are enough.
  char line[48];
  std::snprintf(line, sizeof line, "%lld/%lld", static_cast<long long>(progress), static_cast<long long>(target));
  text.setString(line);
  // The fill stops at the full width while the text keeps the real numbers: with a width of 144,
  // 3/12 gives 36, and 15/12 gives 144. Testing the target first also avoids dividing by zero.
  const float width =
      progress > 0 && target > 0 ? fullWidth * std::min<float>(1.0f, float(progress) / float(target)) : 0.0f;
  fill.setContentSize({width, fill.getContentSize().height});
  fill.setVisible(width > 0.0f);
}

}  // namespace mj
