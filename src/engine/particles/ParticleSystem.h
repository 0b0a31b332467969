#pragma once
// ParticleSystem: an emitter of small textured quads, configured from a particle description
// file (a property list, e.g. "particle/particle_vip_point_meteor.plist") or in code.
//
// Description keys (all optional unless noted; angles in degrees counter-clockwise from +x,
// sizes in points, colours as components 0..1, times in seconds):
//   maxParticles (required, 1..kMaxParticles), duration (-1: forever; 0: one burst of
//   maxParticles at the start), emissionRate (particles a second; default maxParticles /
//   particleLifespan), particleLifespan, particleLifespanVariance, angle, angleVariance,
//   speed, speedVariance, gravityx, gravityy, radialAcceleration, radialAccelVariance,
//   tangentialAcceleration, tangentialAccelVariance, sourcePositionVariancex/y,
//   startParticleSize, startParticleSizeVariance, finishParticleSize (-1: the start size),
//   finishParticleSizeVariance, rotationStart, rotationStartVariance, rotationEnd,
//   rotationEndVariance, startColorRed/Green/Blue/Alpha, startColorVarianceRed/.../Alpha,
//   finishColorRed/.../Alpha, finishColorVarianceRed/.../Alpha,
//   blendFuncSource / blendFuncDestination (GL factors; a destination of 1 (ONE) is additive
//   blending), blendAdditive (0/1), emitterType (0 gravity, 1 radius), for the radius type
//   maxRadius, maxRadiusVariance, minRadius, rotatePerSecond, rotatePerSecondVariance,
//   textureFileName (an image next to the file, or "#frame"; absent: a soft round dot).
// "Variance" values spread a value evenly over value ± variance.
//
// A file that cannot be read, is malformed, names a picture that cannot be found, or gives a
// negative size or count is refused with a logged error: the node is then empty (it emits and
// draws nothing, isValid() is false).
//
// Particles are born where the emitter is. In the free position type (the default) they stay
// in world space once born, so a moving emitter leaves a trail; in the grouped type they move
// with the emitter. A finite emitter that has stopped and has no particle left removes itself
// from its parent when auto-remove is on (on by default for finite durations).
//
// Randomness comes from the node's own generator, seeded by setSeed (default: a fixed seed
// from the file name), so headless frames are reproducible.

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"

namespace eng {

class SpriteFrame;

inline constexpr int kMaxParticles = 10000;

struct Particle {
  Vec2 position;  // world (free) or node space (grouped)
  Vec2 velocity;  // points per second (gravity type)
  float radialAccel = 0.0f;
  float tangentialAccel = 0.0f;
  Color4F color;
  Color4F deltaColor;  // per second
  float size = 0.0f;
  float deltaSize = 0.0f;
  float rotation = 0.0f;
  float deltaRotation = 0.0f;
  float timeToLive = 0.0f;
  // radius type
  float angle = 0.0f;
  float degreesPerSecond = 0.0f;
  float radius = 0.0f;
  float deltaRadius = 0.0f;
  Vec2 origin;  // where the emitter was at birth
  // Extra scale of the particle's picture (x across, y along), for callbacks that stretch it.
  float scaleX = 1.0f;
  float scaleY = 1.0f;
};

struct ParticleConfig {
  enum class Emitter { Gravity, Radius };
  int maxParticles = 0;
  float duration = -1.0f;
  float emissionRate = 0.0f;
  float life = 1.0f, lifeVar = 0.0f;
  float angle = 90.0f, angleVar = 0.0f;
  float speed = 0.0f, speedVar = 0.0f;
  Vec2 gravity;
  float radialAccel = 0.0f, radialAccelVar = 0.0f;
  float tangentialAccel = 0.0f, tangentialAccelVar = 0.0f;
  Vec2 positionVar;
  float startSize = 8.0f, startSizeVar = 0.0f;
  float endSize = -1.0f, endSizeVar = 0.0f;
  float startSpin = 0.0f, startSpinVar = 0.0f;
  float endSpin = 0.0f, endSpinVar = 0.0f;
  Color4F startColor{1, 1, 1, 1}, startColorVar{0, 0, 0, 0};
  Color4F endColor{1, 1, 1, 0}, endColorVar{0, 0, 0, 0};
  bool additive = false;
  Emitter emitter = Emitter::Gravity;
  float maxRadius = 0.0f, maxRadiusVar = 0.0f, minRadius = 0.0f;
  float rotatePerSecond = 0.0f, rotatePerSecondVar = 0.0f;
  std::string texture;  // as written in the file
};

// Reads a description tree; nothing (and `error`) when a value is of the wrong kind or out of
// range.
std::optional<ParticleConfig> parseParticleConfig(const nlohmann::json& doc, std::string* error = nullptr);

class ParticleSystem : public Node {
 public:
  enum class PositionType { Free, Grouped };
  using ParticleCallback = std::function<void(Particle&)>;

  // From a description file; an empty, invalid node when it is refused (logged).
  static std::shared_ptr<ParticleSystem> create(const std::string& file);
  // From a description made in code; `texture` as in the file's textureFileName (relative to
  // the search paths here).
  static std::shared_ptr<ParticleSystem> createWithConfig(const ParticleConfig& config);
  ParticleSystem();
  const char* getDescription() const override { return "ParticleSystem"; }

  bool isValid() const { return valid_; }
  const ParticleConfig& getConfig() const { return config_; }
  void setSeed(std::uint32_t seed) { random_.seed(seed); }
  void setPositionType(PositionType type) { positionType_ = type; }
  PositionType getPositionType() const { return positionType_; }
  void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
  bool isAutoRemoveOnFinish() const { return autoRemove_; }
  // Called with every particle as it is born, after its values are drawn (it may change them).
  void setParticleCallback(ParticleCallback callback) { onParticle_ = std::move(callback); }
  void setEmissionRate(float perSecond) { config_.emissionRate = std::max(0.0f, perSecond); }
  void setDuration(float seconds) { config_.duration = seconds; }
  void setBlendAdditive(bool on) { config_.additive = on; }

  // Starts emitting again from the beginning of its duration.
  void resetSystem();
  // Stops emitting; living particles finish their lives.
  void stopSystem();
  bool isActive() const { return active_; }
  // Emits `count` particles at once (within the free slots).
  void burst(int count);
  std::size_t getParticleCount() const { return live_; }
  const Particle* particles() const { return pool_.data(); }

  // Runs the emitter for `dt` seconds (the node's frame timer calls it while it runs).
  void update(float dt);

  void onEnter() override;

 protected:
  void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color) override;

 private:
  bool init(const ParticleConfig& config, const std::string& folder, const std::string& name);
  void emitOne();
  float spread(float value, float variance);

  ParticleConfig config_;
  bool valid_ = false;
  bool active_ = false;
  bool autoRemove_ = false;
  PositionType positionType_ = PositionType::Free;
  // Time in double, compared with a small tolerance, so 120 frames of 1/60 s make 2 seconds.
  double elapsed_ = 0.0;
  double emitCounter_ = 0.0;
  bool burstPending_ = false;
  std::vector<Particle> pool_;
  std::size_t live_ = 0;
  std::shared_ptr<SpriteFrame> frame_;
  std::mt19937 random_;
  ParticleCallback onParticle_;
  TimerId timer_ = kInvalidTimer;
};

}  // namespace eng
