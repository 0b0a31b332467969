/*
 * Builds three visual effects from engine nodes and timed actions, with random numbers from the
 * kit's shared generator. The sparkle effect turns a shape file into per-region pixel lists on
 * demand, then recycles finished sprites through an idle queue. The spark effect moves its
 * particles itself in a per-frame update that lasts while the node is on stage. The coin effect
 * does all its work in init: it computes one acceleration, then gives each coin a complete action
 * sequence ending in its removal. Since draws share one generator, adding or reordering a draw
 * changes what a given seed produces.
 */
#include "app/uikit/Effects.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/ExtLog.h"
#include "app/uikit/UiKit.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"

namespace mj {
namespace {

// Both ends are included. An empty range returns low without drawing, because the distribution
// requires low <= high.
std::int64_t drawInt(std::int64_t low, std::int64_t high) {
  if (high < low) return low;
  std::uniform_int_distribution<std::int64_t> pick(low, high);
  return pick(uiKit().random());
}

// A fraction from `low` to `high` in `steps` equal steps.
double drawStep(double low, double high, int steps) {
  return low + (high - low) * static_cast<double>(drawInt(0, steps)) / steps;
}

// Shared by every ImageEffect and keyed by the file name as given in the parameters, not by the
// resolved path. The local static is built on first use.
std::map<std::string, std::shared_ptr<const PixelShape>>& shapeCache() {
  static std::map<std::string, std::shared_ptr<const PixelShape>> cache;
  return cache;
}

}  // namespace

// ---- shapes

std::optional<PixelShape> parsePixelShape(const std::string& text) {
  const std::optional<Value> doc = Value::parseJson(text);
  if (!doc || !doc->isMap() || !(*doc)["lineList"].isList()) return std::nullopt;
  PixelShape shape;
  // The size is taken as a pair: a file with only one of the two numbers leaves both unset, and
  // the shape is still accepted.
  if ((*doc)["width"].isNumber() && (*doc)["height"].isNumber()) {
    shape.width = static_cast<float>((*doc)["width"].asDouble());
    shape.height = static_cast<float>((*doc)["height"].asDouble());
  }
  for (const Value& row : (*doc)["lineList"].items()) {
    if (!row["line"].isNumber() || !row["pixelList"].isList()) return std::nullopt;
    PixelShape::Row r;
    r.line = static_cast<int>(row["line"].asInt());
    for (const Value& run : row["pixelList"].items()) {
      // One bad run rejects the whole shape, not just its row, so callers never see a partly
      // decoded one.
      if (!run.isList() || run.size() != 2 || !run[0].isNumber() || !run[1].isNumber()) return std::nullopt;
      const auto x1 = static_cast<int>(run[0].asInt());
      const auto x2 = static_cast<int>(run[1].asInt());
      // Equal ends are a run of one pixel. Refusing x2 < x1 keeps each run's length, x2 - x1 + 1,
      // at 1 or more.
      if (x2 < x1) return std::nullopt;
      r.runs.emplace_back(x1, x2);
    }
    shape.rows.push_back(std::move(r));
  }
  return shape;
}

// ---- ImageEffect

void ImageEffect::clearShapeCache() { shapeCache().clear(); }

void ImageEffect::init() {
  auto& cache = shapeCache();
  if (auto it = cache.find(params_.fileName); it != cache.end()) {
    shape_ = it->second;
  } else {
    const std::string full = eng::FileUtils::instance().fullPathForFilename(params_.fileName);
    const std::optional<std::string> text = full.empty() ? std::nullopt : readfile(full);
    std::optional<PixelShape> shape = text ? parsePixelShape(*text) : std::nullopt;
    if (!shape) {
      // After a failure shape_ stays null. The tick is still scheduled below, but addOneParticle
      // then returns false each time.
      extLogError("ImageEffect - no shape in " + params_.fileName);
    } else {
      shape_ = std::make_shared<const PixelShape>(std::move(*shape));
      cache[params_.fileName] = shape_;
    }
  }
  if (shape_ && shape_->width && shape_->height) setContentSize({*shape_->width, *shape_->height});
  startRemaining_ = params_.startParticleCount;
  // The weak reference keeps the timer from owning the effect, and a tick that comes after its end
  // does nothing.
  std::weak_ptr<ImageEffect> weak = weakSelfAs<ImageEffect>();
  schedule(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->tick();
      },
      1.0 / 60.0);
}

// With startParticleCount 12, the first three ticks try 5, 5 and 2 sparkles and the fourth begins
// the steady updateCount. The count drops before each try, so a try that places nothing is used up
// too and the start phase always ends.
void ImageEffect::tick() {
  if (startRemaining_ > 0) {
    for (int i = 0; i < 5 && startRemaining_ > 0; ++i) {
      --startRemaining_;
      addOneParticle();
    }
    return;
  }
  for (int i = 0; i < params_.updateCount; ++i) addOneParticle();
}

// Walks the regions, taking each weight off r until r fits. With weights 30 and 70, draws 0 to 30
// pick region 0, and 31 to 100 pick region 1 (45 becomes 15, which is within 70). When the weights
// add up to less than the draw, no region is chosen and no sparkle appears.
std::optional<std::size_t> ImageEffect::regionForDraw(std::int64_t r) const {
  if (!params_.rectList) return std::nullopt;
  const auto& regions = params_.rectList->regions;
  for (std::size_t i = 0; i < regions.size(); ++i) {
    if (regions[i].weight >= r) return i;
    r -= regions[i].weight;
  }
  return std::nullopt;
}

// Clips every run of the shape against the region's rectangles once and keeps the pieces under the
// region's index. The kept pieces are not refreshed, so the shape and the region table must not
// change after the first use. A pixel covered by two rectangles of a region is counted twice and
// is drawn twice as often.
std::size_t ImageEffect::regionPixelCount(std::size_t region) {
  if (!shape_ || !params_.rectList || region >= params_.rectList->regions.size()) return 0;
  auto it = regionPixels_.find(region);
  if (it == regionPixels_.end()) {
    std::vector<Piece> pieces;
    for (const PixelShape::Row& row : shape_->rows) {
      for (const eng::Rect& rect : params_.rectList->regions[region].rects) {
        const int top = static_cast<int>(rect.origin.y + rect.size.height);
        if (row.line < static_cast<int>(rect.origin.y) || row.line > top) continue;
        const int left = static_cast<int>(rect.origin.x);
        const int right = static_cast<int>(rect.origin.x + rect.size.width);
        for (const auto& [x1, x2] : row.runs) {
          // The overlap of run and rectangle, ends included: a run 5 to 12 against columns 10 to
          // 30 leaves 10 to 12, which is 3 pixels. If they don't meet, a ends up greater than b.
          const int a = std::max(x1, left);
          const int b = std::min(x2, right);
          if (a <= b) pieces.push_back({row.line, a, b});
        }
      }
    }
    it = regionPixels_.emplace(region, std::move(pieces)).first;
  }
  std::size_t total = 0;
  for (const Piece& p : it->second) total += static_cast<std::size_t>(p.x2 - p.x1 + 1);
  return total;
}

std::optional<eng::Vec2> ImageEffect::regionPixel(std::size_t region, std::size_t n) {
  // This call also builds the piece list that the loop reads, so it has to come first.
  if (n < 1 || n > regionPixelCount(region)) return std::nullopt;
  for (const Piece& p : regionPixels_[region]) {
    const auto count = static_cast<std::size_t>(p.x2 - p.x1 + 1);
    // With pieces 10 to 12 and 20 to 24, n = 5 passes the first piece, becomes 2 and lands on x =
    // 21.
    if (n <= count) return eng::Vec2{static_cast<float>(p.x1 + static_cast<int>(n) - 1), static_cast<float>(p.line)};
    n -= count;
  }
  return std::nullopt;
}

bool ImageEffect::addOneParticle() {
  if (!shape_ || !params_.rectList) return false;
  const std::optional<std::size_t> region = regionForDraw(drawInt(0, params_.rectList->weightCount));
  if (!region) return false;
  const std::size_t total = regionPixelCount(*region);
  if (total == 0) return false;
  const std::optional<eng::Vec2> at =
      regionPixel(*region, static_cast<std::size_t>(drawInt(1, static_cast<std::int64_t>(total))));
  if (!at) return false;
  std::size_t index = 0;
  // A finished sprite is reused before a new one is made, so sparkles_ grows only when none is
  // idle. A reused sparkle keeps the life and peak drawn when it was made; only its position and
  // starting scale change.
  if (!idle_.empty()) {
    index = idle_.front();
    idle_.pop_front();
    sparkles_[index].sprite->stopAllActions();
  } else {
    Sparkle s;
    s.sprite = newSprite(params_.particleFileName);
    s.sprite->setVisible(false);
    // One of 1.5, 2.5, 3.5 or 4.5 seconds.
    s.life = 1.5 + static_cast<double>(drawInt(0, 3));
    const eng::Size size = s.sprite->getContentSize();
    // The largest scale at which the sprite fits a square of maxSize: a 40 x 20 sprite with
    // maxSize 10 gets min(0.25, 0.5) = 0.25, and a peak between about 0.167 and 0.25. The size
    // test avoids dividing by zero.
    const float fit = size.width > 0 && size.height > 0
                          ? std::min(params_.maxSize / size.width, params_.maxSize / size.height)
                          : 1.0f;
    s.peak = static_cast<float>(drawStep(2.0 * fit / 3.0, fit, 1000));
    addChild(s.sprite);
    // Entries are never erased, so an index stays valid for the idle queue even when the vector
    // reallocates.
    index = sparkles_.size();
    sparkles_.push_back(std::move(s));
  }
  sparkles_[index].sprite->setPosition(*at);
  startSparkle(index);
  return true;
}

// Runs three sequences side by side, each lasting s.life: scale and fade both go up, hold and go
// down in thirds, and the last one returns the index to the idle queue. A life of 1.5 gives thirds
// of 0.5 s. The sparkle ends at scale and opacity 0, so it needs no hiding while idle.
void ImageEffect::startSparkle(std::size_t index) {
  Sparkle& s = sparkles_[index];
  const eng::Size size = s.sprite->getContentSize();
  const float fit =
      size.width > 0 && size.height > 0 ? std::min(params_.maxSize / size.width, params_.maxSize / size.height) : 1.0f;
  const double third = s.life / 3.0;
  // The sprite owns the action, so a strong reference inside it would keep the sprite alive
  // through itself.
  std::weak_ptr<eng::Sprite> weakSprite = s.sprite;
  std::weak_ptr<ImageEffect> weak = weakSelfAs<ImageEffect>();
  auto scale = eng::Sequence::create({eng::CallFunc::create([weakSprite, fit] {
                                        if (auto sprite = weakSprite.lock()) {
                                          sprite->setVisible(true);
                                          // Starts at a quarter to a half of fit, below the lowest
                                          // possible peak of two thirds, so the first third always
                                          // grows.
                                          sprite->setScale(static_cast<float>(drawStep(fit / 4.0, fit / 2.0, 1000)));
                                          sprite->setOpacity(0);
                                        }
                                      }),
                                      eng::ScaleTo::create(third, s.peak), eng::DelayTime::create(third),
                                      eng::ScaleTo::create(third, 0.0f)});
  auto fade =
      eng::Sequence::create({eng::FadeIn::create(third), eng::DelayTime::create(third), eng::FadeOut::create(third)});
  auto done = eng::Sequence::create({eng::DelayTime::create(s.life), eng::CallFunc::create([weak, index] {
                                       if (auto self = weak.lock()) self->idle_.push_back(index);
                                     })});
  s.sprite->runAction(eng::Spawn::create({scale, fade, done}));
}

// ---- SparkEffect

SparkEffect::~SparkEffect() { stopUpdate(); }

// Can be called repeatedly, since the id is reset each time. The scheduler is only touched while
// the director is started, because the destructor also comes through here.
void SparkEffect::stopUpdate() {
  if (update_ != eng::kInvalidTimer && eng::Director::instance().isStarted()) {
    eng::Director::instance().scheduler().unschedule(update_);
  }
  update_ = eng::kInvalidTimer;
}

void SparkEffect::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  // Drops an earlier timer first, so entering twice cannot leave two updates running and double
  // the speed.
  stopUpdate();
  std::weak_ptr<SparkEffect> weak = weakSelfAs<SparkEffect>();
  update_ = eng::Director::instance().scheduler().schedule(
      [weak](float dt) {
        if (auto self = weak.lock()) self->update(dt);
      },
      0.0);
}

void SparkEffect::onExitTransitionStart() {
  stopUpdate();
  NodeBase::onExitTransitionStart();
}

void SparkEffect::onCleanup() { stopUpdate(); }

// Moves the live sparks, removes the dead ones, then decides on a new burst. Sparks made by that
// burst therefore first move on the next update.
void SparkEffect::update(double dt) {
  for (Spark& s : sparks_) {
    s.life -= dt;
    // Gravity only turns the heading, because direction is normalised before use and speed is kept
    // apart. With the default values a spark sent to the right starts with direction (1000, 100),
    // and after 10 updates it is (1000, -50), slightly downward.
    s.direction += s.gravity;
    const float length = s.direction.length();
    const eng::Vec2 unit = length > 0.0f ? s.direction * (1.0f / length) : eng::Vec2{1.0f, 0.0f};
    const eng::Vec2 move = unit * (s.speed * static_cast<float>(dt));
    s.holder->setPosition(s.holder->getPosition() + move);
    // Turns the mathematical angle into a node rotation, where 0 is up: a move straight up gives
    // 90 - 90 = 0, a move to the right gives 90.
    s.holder->setRotation(90.0f - std::atan2(move.y, move.x) * kRadiansToDegrees);
    s.speed += s.speedChange * static_cast<float>(dt);
    s.scale += s.scaleChange * static_cast<float>(dt);
    s.holder->setScale(s.scale);
    // Clamped at 0 because converting a negative float to an unsigned byte is undefined.
    s.opacity = std::max(0.0f, s.opacity - params_.particleOpacityVariance * static_cast<float>(dt));
    s.holder->setOpacity(static_cast<std::uint8_t>(s.opacity));
  }
  sparks_.erase(std::remove_if(sparks_.begin(), sparks_.end(),
                               [](const Spark& s) {
                                 if (s.life > 0.0) return false;
                                 s.holder->removeFromParent();
                                 return true;
                               }),
                sparks_.end());
  // The end only stops new bursts; sparks already flying are still moved and removed above.
  if (ended_) return;
  if (nextBurst_ <= 0.0) {
    burst();
    // Adding the interval instead of setting it carries the overshoot over. With emitTime 0.1 and
    // dt 0.03, the fifth update finds -0.02, bursts and goes on from 0.08. An emitTime of 0 bursts
    // on every update, and there is never more than one burst per update.
    nextBurst_ += params_.emitTime;
  }
  nextBurst_ -= dt;
  // A negative lifeTime skips the countdown. A lifeTime of 0 still gives one burst, since this
  // test follows it.
  if (params_.lifeTime >= 0.0) {
    emitLeft_ -= dt;
    if (emitLeft_ <= 0.0) ended_ = true;
  }
}

void SparkEffect::burst() {
  // With emitMax 10 the draw has 1000 steps of 0.01 and is rounded down, so 0 to 10 sparks come
  // out, with 10 only on the very last step.
  const auto count =
      static_cast<int>(std::floor(drawStep(0.0, params_.emitMax, static_cast<int>(params_.emitMax * 100))));
  const auto radius = static_cast<std::int64_t>(params_.emitRadius);
  for (int i = 0; i < count; ++i) {
    Spark s;
    auto sprite = newSprite(params_.spriteFile);
    if (params_.setParticleFunction) params_.setParticleFunction(*sprite);
    // The holder carries the motion, scale and opacity, leaving the sprite's own settings to
    // setParticleFunction. Cascading is what lets the holder's opacity reach the sprite.
    s.holder = eng::Node::create();
    s.holder->setCascadeOpacityEnabled(true);
    s.holder->addChild(sprite);
    s.holder->setPosition(static_cast<float>(drawInt(-radius, radius)), static_cast<float>(drawInt(-radius, radius)));
    eng::Vec2 d{static_cast<float>(drawInt(-100, 100)), static_cast<float>(drawInt(-100, 100))};
    const float length = d.length();
    // A draw of (0, 0) has no direction and would divide by zero, so it goes to the right.
    d = length > 0.0f ? d * (1.0f / length) : eng::Vec2{1.0f, 0.0f};
    s.direction = d * params_.particleSpeed + eng::Vec2{0.0f, params_.flotage};
    s.gravity = {params_.gracityX, params_.gracityY};
    s.speed = params_.particleSpeed;
    s.speedChange = params_.particleSpeedVariance;
    s.life = params_.emitLife;
    // The max keeps at least one step, as drawStep divides by the step count.
    s.scale = static_cast<float>(params_.particleStartScale +
                                 drawStep(0.0, params_.particleStartScaleVariance,
                                          std::max(1, static_cast<int>(params_.particleStartScaleVariance * 100))));
    s.scaleChange = params_.particleScaleVariance;
    s.holder->setScale(s.scale);
    addChild(s.holder);
    sparks_.push_back(std::move(s));
    ++made_;
  }
}

// ---- GoldDropAnimateNode

GoldFall computeGoldFall(double height, double bounce, double minTotalTime) {
  const double l1 = 1.5 * height;
  const double l2 = 1.5 * height * bounce;
  const double l3 = l2 + 100.0;
  // A fall of length l takes sqrt(2l / a), so the three legs take sqrt(2 / a) times the sum of
  // their roots. This unit is that factor, hence a = 2 / unit². For height 600, bounce 0.2 and 1.5
  // s, the legs are 900, 180 and 280, a is about 3216 and the longest flight about 1.90 s.
  const double unit = minTotalTime / (std::sqrt(l1) + std::sqrt(l2) + std::sqrt(l3));
  GoldFall fall;
  fall.acceleration = 2.0 / (unit * unit);
  const double L1 = 2.5 * height;
  const double L2 = 2.5 * height * bounce;
  const double L3 = L2 + 100.0;
  const double a = fall.acceleration;
  fall.longestFlight = std::sqrt(2 * L1 / a) + std::sqrt(2 * L2 / a) + std::sqrt(2 * L3 / a);
  return fall;
}

void GoldDropAnimateNode::init() {
  uiKit().playEffect(soundPath("get_drowgold"));
  // The frames are looked up by name further down, so the sheet has to be loaded first.
  addPlist(kSheet);
  const eng::Size area = params_.size.value_or(screenSize());
  setContentSize(area);
  const double h = area.height;
  const double k = params_.shuaijian;
  fall_ = computeGoldFall(h, k, params_.minTotalTime);
  const double a = fall_.acceleration;
  // With a maximum shorter than the longest flight every coin starts at once.
  const std::int64_t delaySteps = std::max<std::int64_t>(
      0, static_cast<std::int64_t>(std::floor((params_.maxTotalTime - fall_.longestFlight) * 100.0)));
  const float columnWidth = area.width / kColumns;
  // Whole coins per column: a count of 23 makes 4 in each, 20 in total, and a count below 5 makes
  // none.
  const int perColumn = params_.count / kColumns;
  // Frame counts of the four animations, indexed by anim - 1; they must match the frames in the
  // sheet.
  constexpr int kFrames[4] = {35, 33, 33, 29};

  for (int c = 0; c < kColumns; ++c) {
    auto column = eng::Node::create();
    column->setContentSize({columnWidth, area.height});
    column->setPosition(columnWidth * static_cast<float>(c), 0.0f);
    addChild(column);
    columns_.push_back(column);
    for (int i = 0; i < perColumn; ++i) {
      const double delay = static_cast<double>(drawInt(0, delaySteps)) / 100.0;
      const auto x = static_cast<float>(drawInt(0, static_cast<std::int64_t>(columnWidth)));
      const auto y =
          static_cast<float>(drawInt(static_cast<std::int64_t>(1.5 * h), static_cast<std::int64_t>(2.5 * h)));
      const int anim = static_cast<int>(drawInt(1, 4));
      const int n = kFrames[anim - 1];
      const int first = static_cast<int>(drawInt(0, n - 1));
      const float scales[3] = {1.0f, 0.8f, 0.6f};
      const float scale = scales[drawInt(0, 2)];
      const double b = y * k;
      const auto dx = static_cast<float>(drawInt(-50, 50));

      auto coin = eng::Sprite::create();
      std::vector<std::shared_ptr<eng::SpriteFrame>> frames;
      eng::Director& director = eng::Director::instance();
      for (int f = 1; f <= n; ++f) {
        // Frames are numbered from 0 and wrap round. With n = 35 and first = 34 the list runs 0 to
        // 34, so the animation goes on from the still frame set below.
        const int number = (first + f) % n;
        const auto name = formatFrameIndex("anim_gold_rain_" + std::to_string(anim) + "_%02d.png", number);
        if (auto frame = name ? director.spriteFrameCache().getSpriteFrameByName(*name) : nullptr)
          frames.push_back(frame);
      }
      if (auto firstName = formatFrameIndex("#anim_gold_rain_" + std::to_string(anim) + "_%02d.png", first)) {
        coin->initWithSource(*firstName);
      }
      if (!frames.empty()) {
        coin->runAction(eng::RepeatForever::create(eng::Animate::create(eng::Animation::create(frames, 1.0 / 60.0))));
      }
      coin->setScale(scale);
      // Anchored at the bottom centre, so the coin's lower edge touches the column's bottom at y =
      // 0.
      coin->setAnchorPoint({0.5f, 0.0f});
      coin->setPosition(x, y);
      coin->setVisible(false);
      column->addChild(coin);
      // The durations use the same sqrt(2s / a) as computeGoldFall, so the two must change
      // together. At height 600 a coin from y = 1200 falls for 0.86 s, rises to 240 in 0.39 s and
      // falls 340 to -100 in 0.46 s. The sideways drift dx is applied on each of the last two
      // legs.
      coin->runAction(eng::Sequence::create(
          {eng::DelayTime::create(delay), eng::Show::create(),
           eng::EaseSineIn::create(eng::MoveTo::create(std::sqrt(2.0 * y / a), {x, 0.0f})),
           eng::EaseSineOut::create(eng::MoveTo::create(std::sqrt(2.0 * b / a), {x + dx, static_cast<float>(b)})),
           eng::EaseSineIn::create(eng::MoveTo::create(std::sqrt(2.0 * (b + 100.0) / a), {x + 2 * dx, -100.0f})),
           eng::RemoveSelf::create()}));
    }
  }
  // Timed from init, not from the last coin: if the longest flight exceeds maxTotalTime, coins may
  // still be falling when it runs.
  if (params_.callback) {
    std::weak_ptr<GoldDropAnimateNode> weak = weakSelfAs<GoldDropAnimateNode>();
    auto callback = params_.callback;
    performWithDelay(
        *this,
        [weak, callback] {
          if (auto self = weak.lock()) callback(*self);
        },
        params_.maxTotalTime);
  }
}

// Works because each coin removes itself from its column at the end of its sequence. Coins still
// hidden and waiting for their delay count as well.
std::size_t GoldDropAnimateNode::coinCount() const {
  std::size_t n = 0;
  for (const auto& column : columns_) n += column->getChildrenCount();
  return n;
}

}  // namespace mj
