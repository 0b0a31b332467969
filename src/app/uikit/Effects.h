#pragma once
// Code-driven effects: ImageEffect (sparkles twinkling on random pixels of a shape, weighted by
// regions), SparkEffect (bursts of sparks that fly out, bend under gravity and die) and
// GoldDropAnimateNode (gold coins that fall, bounce once and fall out of the screen).
//
// Random draws come from the kit's generator (UiKit.h), so tests fix them with a seed.
//
// Shape files (".pxdata") are outside input: one JSON object {width?, height?, lineList: [{line,
// pixelList: [[x1, x2], ...]}]}. A file that is missing, not JSON or not of that form (a run
// with a wrong type, x2 before x1) is logged and adds no sparkles; only a good shape is kept,
// so another effect later reads the file again.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/uikit/NodeBase.h"
#include "engine/base/Scheduler.h"

namespace eng {
class Sprite;
}

namespace mj {

// ---- ImageEffect

struct PixelShape {
  std::optional<float> width;
  std::optional<float> height;
  struct Row {
    int line = 0;
    std::vector<std::pair<int, int>> runs;  // [x1, x2], both included
  };
  std::vector<Row> rows;
};
// Decodes a shape file's text; nothing when it is not a shape.
std::optional<PixelShape> parsePixelShape(const std::string& text);

struct EffectRegion {
  std::int64_t weight = 0;
  // Each covers the rows y to y + height and the columns x to x + width, ends included.
  std::vector<eng::Rect> rects;
};
struct EffectRegionTable {
  std::int64_t weightCount = 100;
  std::vector<EffectRegion> regions;
};

struct ImageEffectParams {
  std::string fileName{};
  std::optional<EffectRegionTable> rectList{};
  int startParticleCount = 0;
  int updateCount = 1;
  std::string particleFileName = "particle/particle_search_blue.png";
  float maxSize = 10.0f;
};

class ImageEffect : public NodeBase {
 public:
  static std::shared_ptr<ImageEffect> create(ImageEffectParams params) {
    return makeView<ImageEffect>(std::move(params));
  }
  explicit ImageEffect(ImageEffectParams params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "ImageEffect"; }
  // Reads the shape (once per file name for the run) and starts the tick, every 1/60 s.
  void init() override;

  // One tick: start sparkles five at a time, then updateCount per tick.
  void tick();
  // Adds one sparkle on a random pixel of a random region; false when none could be placed.
  bool addOneParticle();
  // The chosen region for a draw r (0 to weightCount), or nothing.
  std::optional<std::size_t> regionForDraw(std::int64_t r) const;
  // The pixels of a region (built on its first use): total and the n-th (from 1).
  std::size_t regionPixelCount(std::size_t region);
  std::optional<eng::Vec2> regionPixel(std::size_t region, std::size_t n);

  std::size_t sparkleCount() const { return sparkles_.size(); }
  std::size_t idleCount() const { return idle_.size(); }
  bool hasShape() const { return shape_ != nullptr; }
  // Forgets the shapes kept for the run (tests).
  static void clearShapeCache();

 private:
  struct Piece {
    int line = 0;
    int x1 = 0;
    int x2 = 0;
  };
  struct Sparkle {
    std::shared_ptr<eng::Sprite> sprite;
    double life = 1.5;
    float peak = 1.0f;
  };
  void startSparkle(std::size_t index);

  ImageEffectParams params_;
  std::shared_ptr<const PixelShape> shape_;
  std::map<std::size_t, std::vector<Piece>> regionPixels_;
  std::vector<Sparkle> sparkles_;
  std::deque<std::size_t> idle_;
  int startRemaining_ = 0;
};

// ---- SparkEffect

struct SparkEffectParams {
  double lifeTime = 0.1;  // negative: for ever
  float emitRadius = 50.0f;
  float emitMax = 10.0f;
  double emitTime = 0.0;
  double emitLife = 0.4;
  float particleSpeed = 1000.0f;
  float particleSpeedVariance = 10.0f;
  float gracityX = 0.0f;
  float gracityY = -15.0f;
  float flotage = 100.0f;
  float particleStartScale = 0.1f;
  float particleStartScaleVariance = 0.7f;
  float particleScaleVariance = 0.01f;
  float particleOpacityVariance = 0.5f;
  std::string spriteFile = "particle/particle_gainlizi.png";
  std::function<void(eng::Sprite&)> setParticleFunction{};
};

class SparkEffect : public NodeBase {
 public:
  static constexpr float kRadiansToDegrees = 57.2956f;

  static std::shared_ptr<SparkEffect> create(SparkEffectParams params = {}) {
    return makeView<SparkEffect>(std::move(params));
  }
  explicit SparkEffect(SparkEffectParams params) : params_(std::move(params)), emitLeft_(params_.lifeTime) {}
  ~SparkEffect() override;
  const char* getDescription() const override { return "SparkEffect"; }

  // The per-frame update runs from the entry transition's end to the exit transition's start.
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void onCleanup() override;
  void update(double dt);

  std::size_t liveSparks() const { return sparks_.size(); }
  bool hasEnded() const { return ended_; }
  std::size_t sparksMade() const { return made_; }

 private:
  struct Spark {
    float speed = 0.0f;
    float speedChange = 0.0f;
    eng::Vec2 direction;
    eng::Vec2 gravity;
    double life = 0.0;
    float scale = 1.0f;
    float scaleChange = 0.0f;
    float opacity = 255.0f;
    std::shared_ptr<eng::Node> holder;
  };
  void burst();
  void stopUpdate();

  SparkEffectParams params_;
  std::vector<Spark> sparks_;
  double emitLeft_ = 0.1;
  double nextBurst_ = 0.0;
  bool ended_ = false;
  std::size_t made_ = 0;
  eng::TimerId update_ = eng::kInvalidTimer;
};

// ---- GoldDropAnimateNode

struct GoldDropParams {
  std::optional<eng::Size> size{};  // default: the screen
  int count = 0;
  double minTotalTime = 1.5;
  double maxTotalTime = 2.5;
  double shuaijian = 0.2;  // a coin rises again to this fraction of its fall
  std::function<void(eng::Node&)> callback{};
};

// The fall of the coins: the acceleration that brings the reference coin (1.5 times the
// height, its bounce and its fall 100 points below the bottom) down in minTotalTime, and the
// longest flight (a coin from 2.5 times the height).
struct GoldFall {
  double acceleration = 0.0;
  double longestFlight = 0.0;
};
GoldFall computeGoldFall(double height, double bounce, double minTotalTime);

class GoldDropAnimateNode : public NodeBase {
 public:
  static constexpr const char* kSheet = "anims/anim_gold_rain.plist";
  static constexpr int kColumns = 5;

  static std::shared_ptr<GoldDropAnimateNode> create(GoldDropParams params) {
    return makeView<GoldDropAnimateNode>(std::move(params));
  }
  explicit GoldDropAnimateNode(GoldDropParams params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "GoldDropAnimateNode"; }
  // Plays the sound, loads the coins, drops them and plans the callback.
  void init() override;

  // The coins still falling (in their columns).
  std::size_t coinCount() const;
  const GoldFall& getFall() const { return fall_; }

 private:
  GoldDropParams params_;
  GoldFall fall_;
  std::vector<std::shared_ptr<eng::Node>> columns_;
};

}  // namespace mj
