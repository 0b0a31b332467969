/*
 * Builds the level-rise effect from timed actions and closes it from one delayed call. VipManager
 * supplies both levels when the timeline is built and receives the remembered level at the end.
 * The timed end and the back key both pass through backOnClicked, and stored_ keeps the level from
 * being written twice.
 */
#include "app/views/vip/VipUpLevelEffectLayer.h"

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/vip/VipManager.h"
#include "app/uikit/Badges.h"
#include "app/uikit/UiKit.h"
#include "app/views/vip/VipLevelViews.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"

namespace mj {

void VipUpLevelEffectLayer::init() {
  AlertLayerBase::init();
  addPlist("texture/vip.plist");
  addPlist(VipIconNode::kDigitSheet);
  addVipLevelPlayEffect();
}

void VipUpLevelEffectLayer::addVipLevelPlayEffect() {
  removeAllChildren();
  addBlockLayer(eng::Color4B{0, 0, 0, 0});
  VipManager& vip = gMgr().getVipManager();
  // A missing level becomes 0 and then 1, so the first badge shown is never below level 1.
  oldLevel_ = vip.getOldLevel().value_or(0);
  if (oldLevel_ <= 0) oldLevel_ = 1;
  newLevel_ = vip.getCurrentVipLevel();
  if (newLevel_ <= 0) newLevel_ = 1;

  const eng::Size screen = screenSize();
  const eng::Vec2 centre{screen.width / 2.0f, screen.height / 2.0f};
  badge_ = VipIconNode::create();
  badge_->setPosition(centre);
  showVipBadge(*badge_, oldLevel_);
  addChild(badge_, 22);

  glow_ = eng::Node::create();
  glow_->setName("vipUpGlow");
  glow_->setPosition(centre);
  glow_->setScale(0.5f);
  glow_->setVisible(false);
  for (int k = 1; k <= kRays; ++k) {
    auto ray = newSprite("#vip_glow.png");
    ray->setScale(0.5f);
    ray->setAnchorPoint({1.0f, 0.0f});
    // With kRays at 12 and steps of 30 degrees, the rays fill the full 360 around their shared
    // corner.
    ray->setRotation(30.0f * static_cast<float>(k));
    glow_->addChild(ray);
  }
  addChild(glow_, 20);
  // The sparks are an extra: without their file the badge and the rays still play.
  if (auto particles = eng::ParticleSystem::create(kParticle)) {
    particles->setPosition(centre);
    particles->setVisible(false);
    particles_ = particles;
    addChild(particles, 21);
  }

  const double t = kStep;
  glow_->runAction(eng::RotateTo::create(5.0, 120.0f));
  // The callbacks are kept by actions on the layer and its children, so a strong pointer here
  // would keep the layer alive through itself.
  std::weak_ptr<VipUpLevelEffectLayer> weak = weakSelfAs<VipUpLevelEffectLayer>();
  // The badge waits 0.15 s and shrinks for 0.3 s, so the swap comes at 0.45 s, when it is almost
  // invisible. It is back at full size at 0.75 s and rests until kEnd.
  badge_->runAction(eng::Sequence::create(
      {eng::DelayTime::create(t / 2.0), eng::ScaleTo::create(t, 0.05f), eng::CallFunc::create([weak] {
         auto self = weak.lock();
         if (!self) return;
         showVipBadge(*self->badge_, self->newLevel_);
         self->glow_->setVisible(true);
         if (self->particles_) self->particles_->setVisible(true);
         self->glow_->runAction(
             eng::Sequence::create({eng::DelayTime::create(kStep / 2.0), eng::ScaleTo::create(kStep, 1.0f)}));
       }),
       eng::ScaleTo::create(t, 1.0f)}));
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->finish();
      },
      kEnd);
  uiKit().playEffect(soundPath("vip_levelup"));
}

void VipUpLevelEffectLayer::finish() {
  // particles_ is null when its file could not be loaded, hence the test in the loop.
  for (const std::shared_ptr<eng::Node>& n : {std::static_pointer_cast<eng::Node>(badge_), glow_, particles_}) {
    if (!n) continue;
    n->stopAllActions();
    n->removeFromParent();
  }
  close();
  // close() stores nothing when the layer is already hiding, so the level is stored here as well;
  // stored_ makes the second call harmless.
  storeNewLevel();
}

void VipUpLevelEffectLayer::storeNewLevel() {
  if (stored_) return;
  stored_ = true;
  // Reads the level anew instead of using newLevel_, so the manager's level at closing time is
  // what is remembered.
  gMgr().getVipManager().setOldLevel(gMgr().getVipManager().getCurrentVipLevel());
}

void VipUpLevelEffectLayer::close() { backOnClicked(); }

void VipUpLevelEffectLayer::backOnClicked() {
  if (getHiding()) return;
  hide(true);
  storeNewLevel();
}

}  // namespace mj
