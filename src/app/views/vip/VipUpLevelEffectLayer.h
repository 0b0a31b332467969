#pragma once
// VipUpLevelEffectLayer (the view "vip.VipUpLevelEffectLayer", no alert id): the celebration of a
// VIP level rise over whatever screen is open. The badge of the level VipManager remembers from
// before the rise (level 1 when it has none or 0) shrinks away, comes back as the badge of the
// current level while twelve rays turn behind it, stays and goes: 2.25 s, then the effect closes
// (0.1 s) and the current level becomes the remembered one. A transparent dimmer takes every
// touch meanwhile, so nothing underneath is touched; a touch does not end the effect, the back
// key does. The number of levels gained it is created with is not read: a rise by several levels
// goes straight from the old badge to the new one.
//
// Closing early (the back key, or every dialog closed) also stores the current level as the
// remembered one, so a later rise starts from the level the player has now, not from one whose
// rise was already shown.

#include <cstdint>
#include <memory>

#include "app/uikit/AlertLayerBase.h"
#include "platform/value/Value.h"

namespace mj {

class VipIconNode;

class VipUpLevelEffectLayer : public AlertLayerBase {
 public:
  static constexpr double kStep = 0.3;
  static constexpr double kEnd = 2.25;
  static constexpr int kRays = 12;
  static constexpr const char* kParticle = "particle/particle_vip_up.plist";

  static std::shared_ptr<VipUpLevelEffectLayer> create(const Value& addLevel = Value()) {
    return makeView<VipUpLevelEffectLayer>(addLevel);
  }
  explicit VipUpLevelEffectLayer(const Value&) {}
  const char* getDescription() const override { return "VipUpLevelEffectLayer"; }
  void init() override;

  void addVipLevelPlayEffect();
  void close() override;
  void backOnClicked();
  // The effect has no scale-in: it runs its own timeline from its creation.
  void rootNodeShow(double, double) override {}

  std::int64_t getOldLevel() const { return oldLevel_; }
  std::int64_t getNewLevel() const { return newLevel_; }
  const std::shared_ptr<VipIconNode>& getBadge() const { return badge_; }
  const std::shared_ptr<eng::Node>& getGlow() const { return glow_; }
  const std::shared_ptr<eng::Node>& getParticles() const { return particles_; }

 private:
  void finish();
  void storeNewLevel();

  std::int64_t oldLevel_ = 1;
  std::int64_t newLevel_ = 1;
  bool stored_ = false;
  std::shared_ptr<VipIconNode> badge_;
  std::shared_ptr<eng::Node> glow_;
  std::shared_ptr<eng::Node> particles_;
};

}  // namespace mj
