/*
 * Reads particle descriptions, then emits, moves and draws the particles they describe. create
 * parses and checks a file, and init finds the picture and allocates the pool; until init succeeds
 * valid_ stays false and nothing is emitted or drawn. Once the node has entered, a timer calls
 * update, which first emits and then ages and moves the particles, and draw reads the result. The
 * living particles are the first live_ entries of pool_, which emission, removal and drawing all
 * rely on. The pool keeps the size init gave it, so references into it stay valid while particles
 * are born.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

constexpr float kRadians = static_cast<float>(std::numbers::pi / 180.0);

// 32-bit FNV-1a. Unlike std::hash, its result does not depend on the standard library, so a name
// gives the same seed on every platform.
std::uint32_t fnv1a(const std::string& s) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// The soft round dot drawn when a description names no picture; made once per renderer.
std::shared_ptr<SpriteFrame> softDot() {
  // Watches the renderer's life token. Once that expires, the cached frame belongs to a renderer
  // that is gone, and the dot is made anew.
  static std::weak_ptr<bool> madeFor;
  static std::shared_ptr<SpriteFrame> frame;
  Director& director = Director::instance();
  if (!director.isStarted()) return nullptr;
  if (frame && !madeFor.expired()) return frame;
  constexpr int kSide = 32;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  for (int y = 0; y < kSide; ++y) {
    // Rows are stepped by pitch, not by width times four, because a surface may pad its rows.
    auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < kSide; ++x) {
      // Maps pixel centres to -1..1, so the dot is symmetric: x = 0 gives -0.96875 and x = 31
      // gives 0.96875.
      const float dx = (static_cast<float>(x) + 0.5f) / kSide * 2.0f - 1.0f;
      const float dy = (static_cast<float>(y) + 0.5f) / kSide * 2.0f - 1.0f;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
      row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
      // Squaring softens the rim: halfway out d is 0.5, a is 0.5 and alpha is 64. In the corners d
      // exceeds 1 and the clamp gives alpha 0.
      row[x * 4 + 3] = static_cast<std::uint8_t>(std::lround(a * a * 255.0f));
    }
  }
  auto texture = Texture::fromSurface(director.renderer(), s, "<particle dot>");
  // Freed before the texture is checked, so the failure path does not leak the surface.
  SDL_FreeSurface(s);
  if (!texture) return nullptr;
  frame = SpriteFrame::create(texture, {0.0f, 0.0f, kSide, kSide}, "<particle dot>");
  madeFor = director.renderer().lifeToken();
  return frame;
}

// Reads values by key, with a fallback for absent ones. A value of the wrong kind does not stop
// the reading: it yields the fallback and sets error, which the caller has to check after the last
// read. The document is held by reference and must outlive the reader.
class ConfigReader {
 public:
  explicit ConfigReader(const nlohmann::json& doc) : doc_(doc) {}

  float number(const char* key, float fallback) {
    auto it = doc_.find(key);
    if (it == doc_.end()) return fallback;
    if (it->is_number()) return it->get<float>();
    if (it->is_boolean()) return it->get<bool>() ? 1.0f : 0.0f;
    if (it->is_string()) {
      // Some tools write numbers as strings.
      char* end = nullptr;
      const std::string& s = it->get_ref<const std::string&>();
      const float v = std::strtof(s.c_str(), &end);
      // The whole string has to be a number: "12" is accepted, while "12px" and an empty string
      // are reported as the wrong kind.
      if (!s.empty() && end && *end == '\0') return v;
    }
    bad(key);
    return fallback;
  }
  Color4F color(const char* prefix, Color4F fallback) {
    const std::string p = prefix;
    return {number((p + "Red").c_str(), fallback.r), number((p + "Green").c_str(), fallback.g),
            number((p + "Blue").c_str(), fallback.b), number((p + "Alpha").c_str(), fallback.a)};
  }
  std::string text(const char* key) {
    auto it = doc_.find(key);
    if (it == doc_.end()) return {};
    if (!it->is_string()) {
      bad(key);
      return {};
    }
    return it->get<std::string>();
  }
  void bad(const std::string& key) {
    // Keeps the first problem only, so the message names the earliest bad key in reading order.
    if (error.empty()) error = "value of " + key + " is of the wrong kind";
  }
  std::string error;

 private:
  const nlohmann::json& doc_;
};

bool finite(float v) { return std::isfinite(v); }

}  // namespace

std::optional<ParticleConfig> parseParticleConfig(const nlohmann::json& doc, std::string* error) {
  auto fail = [error](const std::string& why) -> std::optional<ParticleConfig> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!doc.is_object()) return fail("not a dictionary");
  ConfigReader r(doc);
  ParticleConfig c;
  // The fallback of -1 lets a missing key fail the same test as a count below 1.
  const float max = r.number("maxParticles", -1.0f);
  if (max < 1.0f) return fail("maxParticles missing or below 1");
  if (max > static_cast<float>(kMaxParticles)) return fail("maxParticles above " + std::to_string(kMaxParticles));
  c.maxParticles = static_cast<int>(max);
  c.duration = r.number("duration", -1.0f);
  c.life = r.number("particleLifespan", 1.0f);
  c.lifeVar = r.number("particleLifespanVariance", 0.0f);
  c.emissionRate = r.number("emissionRate", 0.0f);
  c.angle = r.number("angle", 90.0f);
  c.angleVar = r.number("angleVariance", 0.0f);
  c.speed = r.number("speed", 0.0f);
  c.speedVar = r.number("speedVariance", 0.0f);
  c.gravity = {r.number("gravityx", 0.0f), r.number("gravityy", 0.0f)};
  c.radialAccel = r.number("radialAcceleration", 0.0f);
  c.radialAccelVar = r.number("radialAccelVariance", 0.0f);
  c.tangentialAccel = r.number("tangentialAcceleration", 0.0f);
  c.tangentialAccelVar = r.number("tangentialAccelVariance", 0.0f);
  c.positionVar = {r.number("sourcePositionVariancex", 0.0f), r.number("sourcePositionVariancey", 0.0f)};
  c.startSize = r.number("startParticleSize", 8.0f);
  c.startSizeVar = r.number("startParticleSizeVariance", 0.0f);
  c.endSize = r.number("finishParticleSize", -1.0f);
  c.endSizeVar = r.number("finishParticleSizeVariance", 0.0f);
  c.startSpin = r.number("rotationStart", 0.0f);
  c.startSpinVar = r.number("rotationStartVariance", 0.0f);
  // Without an end value the rotation ends where it started, so by default particles do not spin.
  c.endSpin = r.number("rotationEnd", c.startSpin);
  c.endSpinVar = r.number("rotationEndVariance", 0.0f);
  c.startColor = r.color("startColor", {1, 1, 1, 1});
  c.startColorVar = r.color("startColorVariance", {0, 0, 0, 0});
  c.endColor = r.color("finishColor", {1, 1, 1, 0});
  c.endColorVar = r.color("finishColorVariance", {0, 0, 0, 0});
  const float destination = r.number("blendFuncDestination", 771.0f);
  c.additive = destination == 1.0f || r.number("blendAdditive", 0.0f) != 0.0f;
  const float type = r.number("emitterType", 0.0f);
  if (type != 0.0f && type != 1.0f) return fail("unknown emitterType");
  c.emitter = type == 1.0f ? ParticleConfig::Emitter::Radius : ParticleConfig::Emitter::Gravity;
  c.maxRadius = r.number("maxRadius", 0.0f);
  c.maxRadiusVar = r.number("maxRadiusVariance", 0.0f);
  c.minRadius = r.number("minRadius", 0.0f);
  c.rotatePerSecond = r.number("rotatePerSecond", 0.0f);
  c.rotatePerSecondVar = r.number("rotatePerSecondVariance", 0.0f);
  c.texture = r.text("textureFileName");
  // Checked before the ranges, so a wrong kind is reported as such and not as a problem with its
  // fallback value.
  if (!r.error.empty()) return fail(r.error);
  const float numbers[] = {c.duration,  c.life,      c.lifeVar, c.emissionRate, c.angle,      c.speed,     c.gravity.x,
                           c.gravity.y, c.startSize, c.endSize, c.startSizeVar, c.endSizeVar, c.maxRadius, c.minRadius};
  for (float v : numbers) {
    if (!finite(v)) return fail("a value is not a finite number");
  }
  // emitOne and the automatic emission rate in update divide by the lifespan.
  if (c.life <= 0.0f) return fail("particleLifespan must be above 0");
  if (c.lifeVar < 0.0f || c.emissionRate < 0.0f) return fail("negative lifespan variance or emission rate");
  if (c.startSize < 0.0f) return fail("negative startParticleSize");
  // -1 is the one negative value with a meaning, and emitOne tests for exactly that; -2 or -0.5 is
  // refused.
  if (c.endSize < 0.0f && c.endSize != -1.0f) return fail("negative finishParticleSize");
  if (c.startSizeVar < 0.0f || c.endSizeVar < 0.0f) return fail("negative size variance");
  if (c.duration < 0.0f && c.duration != -1.0f) return fail("negative duration");
  return c;
}

// Never returns null: on failure the caller gets a node with isValid() false. why is filled by
// whichever step failed, the property list parser or the configuration check.
std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& file) {
  auto system = std::make_shared<ParticleSystem>();
  const std::optional<std::string> text = FileUtils::instance().getDataFromFile(file);
  if (!text) {
    logError("particle file not found: %s", file.c_str());
    return system;
  }
  std::string why;
  auto doc = parsePropertyList(*text, &why);
  std::optional<ParticleConfig> config;
  if (doc) config = parseParticleConfig(*doc, &why);
  if (!config) {
    logError("particle file %s refused: %s", file.c_str(), why.c_str());
    return system;
  }
  const auto slash = file.rfind('/');
  // The folder keeps its slash so that init can simply prepend it: "particle/a.plist" gives
  // "particle/", and a name without a slash gives an empty folder.
  system->init(*config, slash == std::string::npos ? std::string() : file.substr(0, slash + 1), file);
  return system;
}

std::shared_ptr<ParticleSystem> ParticleSystem::createWithConfig(const ParticleConfig& config) {
  auto system = std::make_shared<ParticleSystem>();
  if (config.maxParticles < 1 || config.maxParticles > kMaxParticles || config.life <= 0.0f ||
      config.startSize < 0.0f || (config.endSize < 0.0f && config.endSize != -1.0f)) {
    logError("particle configuration refused: count, life or size out of range");
    return system;
  }
  // The fixed name also fixes the seed: two systems made in code from equal configurations draw
  // the same random numbers unless setSeed is called.
  system->init(config, {}, "<code>");
  return system;
}

ParticleSystem::ParticleSystem() { setAnchorPoint({0.5f, 0.5f}); }

bool ParticleSystem::init(const ParticleConfig& config, const std::string& folder, const std::string& name) {
  std::shared_ptr<SpriteFrame> frame;
  if (config.texture.empty()) {
    frame = softDot();
  } else if (config.texture.front() == '#') {
    if (Director::instance().isStarted()) {
      frame = Director::instance().spriteFrameCache().getSpriteFrameByName(config.texture.substr(1));
    }
  } else if (Director::instance().isStarted()) {
    TextureCache& textures = Director::instance().textureCache();
    // A picture next to the description wins over one of the same name in the search paths.
    auto texture = FileUtils::instance().isFileExist(folder + config.texture)
                       ? textures.addImage(folder + config.texture)
                       : textures.addImage(config.texture);
    if (texture) {
      frame = SpriteFrame::create(texture, {0.0f, 0.0f, static_cast<float>(texture->getPixelsWide()),
                                            static_cast<float>(texture->getPixelsHigh())});
    }
  }
  if (!frame) {
    logError("particle file %s refused: its picture %s cannot be found", name.c_str(), config.texture.c_str());
    return false;
  }
  // Members are changed only from here on, after the picture is found, so a refused description
  // leaves the node empty.
  frame_ = std::move(frame);
  config_ = config;
  pool_.assign(static_cast<std::size_t>(config.maxParticles), Particle{});
  live_ = 0;
  random_.seed(fnv1a(name));
  autoRemove_ = config.duration >= 0.0f;
  valid_ = true;
  resetSystem();
  return true;
}

// Living particles stay, and the generator is not seeded again, so a second run continues the
// random sequence instead of repeating the first.
void ParticleSystem::resetSystem() {
  if (!valid_) return;
  active_ = true;
  elapsed_ = 0.0;
  emitCounter_ = 0.0;
  burstPending_ = config_.duration == 0.0f;
}

void ParticleSystem::stopSystem() {
  active_ = false;
  burstPending_ = false;
  elapsed_ = std::max(elapsed_, static_cast<double>(config_.duration));
}

// Returns a value in value ± variance: 90 with variance 10 gives 80 to 100. A zero variance draws
// no random number, so switching a variance on or off shifts every later draw from the same seed.
float ParticleSystem::spread(float value, float variance) {
  if (variance == 0.0f) return value;
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  return value + variance * unit(random_);
}

// Works on a stopped system too. With 10 slots and 8 living particles, burst(5) makes 2.
void ParticleSystem::burst(int count) {
  if (!valid_) return;
  for (int i = 0; i < count && live_ < pool_.size(); ++i) emitOne();
}

// Fills the slot just past the living particles; the caller must have checked that live_ is below
// the pool size.
void ParticleSystem::emitOne() {
  Particle& p = pool_[live_];
  // The slot may still hold a dead particle, including a scale set by the callback.
  p = Particle{};
  // Braced initialisers run from left to right, which fixes the order of the random draws and so
  // the frames a seed produces. Reordering draws in this method changes the picture.
  const Vec2 local{spread(0.0f, config_.positionVar.x), spread(0.0f, config_.positionVar.y)};
  p.origin = positionType_ == PositionType::Free ? convertToWorldSpace({}) : Vec2{};
  p.position = p.origin + local;
  // A variance above the lifespan could give zero or less, and the rates below divide by life.
  const float life = std::max(0.0001f, spread(config_.life, config_.lifeVar));
  p.timeToLive = life;
  auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
  const Color4F start{clamp01(spread(config_.startColor.r, config_.startColorVar.r)),
                      clamp01(spread(config_.startColor.g, config_.startColorVar.g)),
                      clamp01(spread(config_.startColor.b, config_.startColorVar.b)),
                      clamp01(spread(config_.startColor.a, config_.startColorVar.a))};
  const Color4F end{clamp01(spread(config_.endColor.r, config_.endColorVar.r)),
                    clamp01(spread(config_.endColor.g, config_.endColorVar.g)),
                    clamp01(spread(config_.endColor.b, config_.endColorVar.b)),
                    clamp01(spread(config_.endColor.a, config_.endColorVar.a))};
  p.color = start;
  // Rates per second that reach the end colour at death: alpha from 1 to 0 over 2 seconds gives
  // -0.5.
  p.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                  (end.a - start.a) / life};
  p.size = std::max(0.0f, spread(config_.startSize, config_.startSizeVar));
  const float endSize = config_.endSize == -1.0f ? p.size : std::max(0.0f, spread(config_.endSize, config_.endSizeVar));
  p.deltaSize = (endSize - p.size) / life;
  p.rotation = spread(config_.startSpin, config_.startSpinVar);
  p.deltaRotation = (spread(config_.endSpin, config_.endSpinVar) - p.rotation) / life;
  const float angle = spread(config_.angle, config_.angleVar) * kRadians;
  if (config_.emitter == ParticleConfig::Emitter::Gravity) {
    const float speed = spread(config_.speed, config_.speedVar);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.radialAccel = spread(config_.radialAccel, config_.radialAccelVar);
    p.tangentialAccel = spread(config_.tangentialAccel, config_.tangentialAccelVar);
  } else {
    p.radius = spread(config_.maxRadius, config_.maxRadiusVar);
    // Moves from the drawn radius to minRadius over the lifetime: 100 to 20 in 2 seconds gives -40
    // a second.
    p.deltaRadius = (config_.minRadius - p.radius) / life;
    p.angle = angle;
    // Despite the field's name the stored value is in radians per second, as update adds it to an
    // angle in radians.
    p.degreesPerSecond = spread(config_.rotatePerSecond, config_.rotatePerSecondVar) * kRadians;
    // Replaces the position set above, so the source position variance has no effect on the radius
    // type.
    p.position = p.origin + Vec2{std::cos(angle) * p.radius, std::sin(angle) * p.radius};
  }
  // Counted before the callback runs, so a burst started inside it takes the next slot and not
  // this one.
  ++live_;
  if (onParticle_) onParticle_(p);
}

void ParticleSystem::update(float dt) {
  if (!valid_) return;
  // The particle callback or the removal at the end may drop the last outside reference; this one
  // keeps the node alive until update returns.
  std::shared_ptr<Node> keepAlive = shared_from_this();
  if (active_) {
    // A duration of 0 fills the free slots in the first update after a reset and then stops. The
    // new particles already age by dt in this same call.
    if (burstPending_) {
      burstPending_ = false;
      burst(config_.maxParticles);
      stopSystem();
    } else {
      // A rate of 0 means automatic: 100 particles living 2 seconds give 50 a second, which keeps
      // the pool about full.
      const float rate =
          config_.emissionRate > 0.0f ? config_.emissionRate : static_cast<float>(config_.maxParticles) / config_.life;
      if (rate > 0.0f) {
        const double interval = 1.0 / rate;
        emitCounter_ += dt;
        // One frame may emit several particles and carries the rest over: at 100 a second, a step
        // of 0.025 emits 2 and keeps 0.005. The tolerance stops rounding from delaying a particle
        // by a frame.
        while (live_ < pool_.size() && emitCounter_ + 1e-6 >= interval) {
          emitOne();
          emitCounter_ -= interval;
        }
        // A full pool does not bank emissions for later.
        emitCounter_ = std::min(emitCounter_, interval);
      }
      elapsed_ += dt;
      // Tested after emission, so the frame that reaches the duration still emits.
      if (config_.duration >= 0.0f && elapsed_ + 1e-6 >= config_.duration) stopSystem();
    }
  }
  std::size_t i = 0;
  while (i < live_) {
    Particle& p = pool_[i];
    p.timeToLive -= dt;
    if (p.timeToLive <= 0.0f) {
      // The last living particle takes the freed slot.
      pool_[i] = pool_[live_ - 1];
      --live_;
      // i stays put, because the particle moved into this slot has not been aged yet in this
      // frame.
      continue;
    }
    if (config_.emitter == ParticleConfig::Emitter::Gravity) {
      Vec2 radial = p.position - p.origin;
      const float len = radial.length();
      // A particle exactly at its origin has no direction; a zero vector avoids dividing by zero.
      radial = len > 0.0f ? radial * (1.0f / len) : Vec2{};
      // The radial direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
      const Vec2 tangential{-radial.y, radial.x};
      const Vec2 accel = config_.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
      // Velocity is updated before position, so the acceleration already acts in this step;
      // swapping the lines would change every path.
      p.velocity += accel * dt;
      p.position += p.velocity * dt;
    } else {
      p.angle += p.degreesPerSecond * dt;
      p.radius += p.deltaRadius * dt;
      p.position = p.origin + Vec2{std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
    ++i;
  }
  // Comes last, after the ageing loop, so a system whose final particle died in this frame leaves
  // its parent at once.
  if (!active_ && live_ == 0 && autoRemove_ && getParent()) removeFromParent(true);
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  if (!valid_) return;
  // Entering again must not add a second timer, which would run the particles at double speed.
  if (timer_ == kInvalidTimer || !Director::instance().scheduler().isScheduled(timer_)) {
    // The timer holds a weak reference, so the scheduler does not keep a dropped emitter alive.
    std::weak_ptr<Node> weak = weak_from_this();
    timer_ = scheduleUpdate([weak](float dt) {
      if (auto self = weak.lock()) static_cast<ParticleSystem&>(*self).update(dt);
    });
  }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color) {
  if (!valid_ || live_ == 0 || !frame_) return;
  const Rect& r = frame_->getRect();
  const SDL_FRect src{r.origin.x, r.origin.y, r.size.width, r.size.height};
  // Free particles already have world positions, so the node's transform is not applied to them;
  // only its scale along x is taken over for their size. With a = 3 and b = 4 the scale is 5.
  const float worldScale = std::sqrt(world.a * world.a + world.b * world.b);
  const BlendMode blend = config_.additive ? BlendMode::Additive : BlendMode::Normal;
  // A quad of side 1 centred on zero, so the transform scales it to the particle's size and turns
  // it about its middle.
  const Rect unit{-0.5f, -0.5f, 1.0f, 1.0f};
  for (std::size_t i = 0; i < live_; ++i) {
    const Particle& p = pool_[i];
    if (p.size <= 0.0f) continue;
    const float a = p.rotation * kRadians;
    const float c = std::cos(a), s = std::sin(a);
    const float sx = p.size * p.scaleX * (positionType_ == PositionType::Free ? worldScale : 1.0f);
    const float sy = p.size * p.scaleY * (positionType_ == PositionType::Free ? worldScale : 1.0f);
    // Clockwise rotation, as for nodes.
    AffineTransform t{c * sx, -s * sx, s * sy, c * sy, p.position.x, p.position.y};
    if (positionType_ == PositionType::Grouped) t = world * t;
    // Multiplies a component by the node's tint: 0.5 with 200 gives 100. The clamp is needed
    // because update and the callback may leave components outside 0..1, which would not fit a
    // byte.
    auto byte = [](float v, unsigned k) {
      return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * static_cast<float>(k)));
    };
    const Color4B tint{byte(p.color.r, color.r), byte(p.color.g, color.g), byte(p.color.b, color.b),
                       byte(p.color.a, opacity)};
    renderer.drawTexture(frame_->getTexture(), src, unit, t, tint, blend, false, false);
  }
}

}  // namespace eng
