#include "app/engineExt/DisplayFactories.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

#include "app/engineExt/ExtLog.h"
#include "app/engineExt/RandomHelpers.h"
#include "engine/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace mj {
namespace {

std::map<std::string, bool, std::less<>>& fontRegistry() {
  static std::map<std::string, bool, std::less<>> registry;
  return registry;
}

// What the standard-label factory marks on its labels.
struct LabelMark {
  int uiLabelType = 0;
};

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

bool loadAtlasNow(const std::string& description, const std::string& image) {
  eng::Director& director = eng::Director::instance();
  if (!director.isStarted()) {
    extLogError("addSpriteFrames - the engine is not running: " + description);
    return false;
  }
  if (!director.spriteFrameCache().addSpriteFramesWithFile(description, image)) {
    extLogError("addSpriteFrames - cannot load " + description + " with " + image);
    return false;
  }
  return true;
}

}  // namespace

// ---- fonts

bool useTTF(const std::string& font) {
  const auto& registry = fontRegistry();
  const auto it = registry.find(font);
  return it != registry.end() && it->second;
}

bool setUseTTF(const std::string& font, bool on) {
  const bool usable = on && eng::FileUtils::instance().isFileExist(font);
  fontRegistry()[font] = usable;
  return usable;
}

void initFontRegistry() {
  fontRegistry().clear();
  setUseTTF(DEFAULT_TTF_FONT, true);
}

// ---- labels

std::shared_ptr<eng::Label> newTTFLabel(const LabelParams& p) {
  const float size = p.size.value_or(eng::kDefaultFontSize);
  std::shared_ptr<eng::Label> label =
      useTTF(p.font) ? eng::Label::createWithTTF(p.text, p.font, size, p.dimensions, p.align, p.valign)
                     : eng::Label::createWithSystemFont(p.text, p.font, size, p.dimensions, p.align, p.valign);
  if (!label) return nullptr;
  label->setTextColor(p.color.value_or(eng::Color4B{255, 255, 255, 255}));
  if (p.x && p.y) label->setPosition(*p.x, *p.y);
  return label;
}

std::shared_ptr<eng::Label> newRZLable(const LabelParams& params) {
  auto label = newTTFLabel(params);
  if (label) label->attachment<LabelMark>().uiLabelType = kUILabelTypeTTF;
  return label;
}

int getUILabelType(const eng::Label& label) {
  const LabelMark* mark = label.findAttachment<LabelMark>();
  return mark ? mark->uiLabelType : 0;
}

// ---- sprites

SpriteSource::SpriteSource(const Value& value) {
  if (value.isString()) {
    kind_ = Kind::Name;
    name_ = value.str();
  } else if (value.isAbsent()) {
    kind_ = Kind::None;
  } else {
    kind_ = Kind::Invalid;
    name_ = value.toString();
  }
}

SpriteSource::SpriteSource(std::shared_ptr<eng::SpriteFrame> frame)
    : kind_(frame ? Kind::Frame : Kind::None), frame_(std::move(frame)) {}

SpriteSource::SpriteSource(std::shared_ptr<eng::Texture> texture)
    : kind_(texture ? Kind::Texture : Kind::None), texture_(std::move(texture)) {}

std::string SpriteSource::describe() const {
  switch (kind_) {
    case Kind::None: return "<nothing>";
    case Kind::Name: return name_;
    case Kind::Frame: return "frame " + frame_->getName();
    case Kind::Texture: return "texture " + texture_->getKey();
    case Kind::Invalid: return name_;
  }
  return {};
}

bool showSpriteSource(eng::Sprite& sprite, const SpriteSource& source) {
  switch (source.kind()) {
    case SpriteSource::Kind::None:
      return true;
    case SpriteSource::Kind::Name:
      if (source.name().empty() || !sprite.initWithSource(source.name())) {
        extLogError("newSprite - cannot make a sprite of \"" + source.name() + "\"");
        return false;
      }
      return true;
    case SpriteSource::Kind::Frame:
      sprite.setSpriteFrame(source.frame());
      return true;
    case SpriteSource::Kind::Texture:
      sprite.setTexture(source.texture());
      return true;
    case SpriteSource::Kind::Invalid:
      extLogError("newSprite - the file name is of an invalid type: " + source.describe());
      return false;
  }
  return false;
}

// ---- atlases and animations

std::string atlasTextureFile(const std::string& description) {
  std::string packed = replaceAll(description, "plist", "rz");
  if (packed != description && eng::FileUtils::instance().isFileExist(packed)) return packed;
  return replaceAll(description, "plist", "png");
}

bool addPVRSpriteFrames(const std::string& description, AtlasLoaded callback) {
  return addSpriteFrames(description, atlasTextureFile(description), std::move(callback));
}

void removePVRSpriteFrames(const std::string& description) {
  removeSpriteFramesWithFile(description, atlasTextureFile(description));
}

bool addSpriteFrames(const std::string& description, const std::string& image, AtlasLoaded callback) {
  if (!callback) return loadAtlasNow(description, image);
  eng::Director::instance().scheduler().performInNextFrame(
      [description, image, callback = std::move(callback)] {
        if (loadAtlasNow(description, image)) callback(description, image);
      });
  return true;
}

void removeSpriteFramesWithFile(const std::string& description, const std::string& image) {
  eng::Director& director = eng::Director::instance();
  if (!director.isStarted()) return;
  director.spriteFrameCache().removeSpriteFramesFromFile(description, image);
}

void removeSpriteFrameByImageName(const std::string& image) {
  eng::Director& director = eng::Director::instance();
  if (!director.isStarted()) return;
  director.spriteFrameCache().removeSpriteFrameByName(image);
  director.textureCache().removeTextureForKey(image);
}

std::optional<std::string> formatFrameIndex(std::string_view pattern, int number) {
  std::string out;
  bool filled = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      out += pattern[i];
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    const bool zeroPad = j < pattern.size() && pattern[j] == '0';
    if (zeroPad) ++j;
    int width = 0;
    while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j])) && width < 100) {
      width = width * 10 + (pattern[j] - '0');
      ++j;
    }
    if (j >= pattern.size() || pattern[j] != 'd' || filled) return std::nullopt;
    std::string digits = std::to_string(number < 0 ? -static_cast<long long>(number) : number);
    const std::size_t wanted = static_cast<std::size_t>(width) - (number < 0 ? 1 : 0);
    if (width > 0 && digits.size() < wanted) digits.insert(0, wanted - digits.size(), zeroPad ? '0' : ' ');
    if (number < 0) digits.insert(0, 1, '-');
    out += digits;
    filled = true;
    i = j;
  }
  if (!filled) return std::nullopt;
  return out;
}

std::shared_ptr<eng::Animation> addAnimationCache(const std::string& name, const std::string& pattern, int first,
                                                  int count, double secondsPerFrame, bool reversed) {
  eng::Director& director = eng::Director::instance();
  if (!director.isStarted()) return nullptr;
  if (auto cached = director.animationCache().getAnimation(name)) return cached;
  std::vector<std::shared_ptr<eng::SpriteFrame>> frames;
  frames.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
  for (int k = 0; k < count; ++k) {
    const std::optional<std::string> index = formatFrameIndex(pattern, first + k);
    if (!index) {
      extLogError("addAnimationCache - pattern \"" + pattern + "\" takes no frame index");
      return nullptr;
    }
    const std::string frameName = name + *index + ".png";
    auto frame = director.spriteFrameCache().getSpriteFrameByName(frameName);
    if (!frame) {
      extLogError("addAnimationCache - no frame " + frameName + " for animation " + name);
      return nullptr;
    }
    frames.push_back(std::move(frame));
  }
  if (reversed) std::reverse(frames.begin(), frames.end());
  auto animation = eng::Animation::create(std::move(frames), secondsPerFrame);
  director.animationCache().addAnimation(animation, name);
  return animation;
}

// ---- shapes

std::vector<eng::Vec2> circlePoints(float radius) {
  std::vector<eng::Vec2> points;
  if (!(radius > 0.0f)) return points;
  constexpr double kPi = 3.1415926;
  const int count = static_cast<int>(std::floor(radius * 2.0f));
  const double step = kPi / radius;
  points.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double angle = step * i;
    points.push_back({static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))});
  }
  return points;
}

std::vector<eng::Vec2> roundRectPoints(const eng::Rect& rect, float radius) {
  const float r = radius > 0.0f ? radius : 0.0f;
  const int n = static_cast<int>(std::floor(r));
  // offset i: (r sin a, r cos a) with a running from pi/2 down to 0, so offset 0 is (r, 0)
  // and offset n is (0, r). A radius below 1 has no arc: each corner is one point.
  std::vector<eng::Vec2> offsets(static_cast<std::size_t>(n) + 1);
  for (int i = 0; n > 0 && i <= n; ++i) {
    const double angle = (n - i) * (std::numbers::pi / 2.0 / n);
    offsets[static_cast<std::size_t>(i)] = {static_cast<float>(r * std::sin(angle)),
                                            static_cast<float>(r * std::cos(angle))};
  }
  const float minX = rect.getMinX(), maxX = rect.getMaxX(), minY = rect.getMinY(), maxY = rect.getMaxY();
  const eng::Vec2 topLeft{minX + r, maxY - r}, topRight{maxX - r, maxY - r};
  const eng::Vec2 bottomRight{maxX - r, minY + r}, bottomLeft{minX + r, minY + r};
  std::vector<eng::Vec2> points;
  points.reserve(4 * offsets.size());
  const auto at = [&offsets](int i) { return offsets[static_cast<std::size_t>(i)]; };
  for (int i = 0; i <= n; ++i) points.push_back(topLeft + eng::Vec2{-at(i).x, at(i).y});
  for (int i = 0; i <= n; ++i) points.push_back(topRight + at(n - i));
  for (int i = 0; i <= n; ++i) points.push_back(bottomRight + eng::Vec2{at(i).x, -at(i).y});
  for (int i = 0; i <= n; ++i) points.push_back(bottomLeft - at(n - i));
  return points;
}

std::vector<eng::Vec2> cutCornerRectPoints(const eng::Rect& rect, const RectCorners& c) {
  const float minX = rect.getMinX(), maxX = rect.getMaxX(), minY = rect.getMinY(), maxY = rect.getMaxY();
  return {{minX, maxY - c.width8}, {minX + c.width1, maxY}, {maxX - c.width2, maxY}, {maxX, maxY - c.width3},
          {maxX, minY + c.width4}, {maxX - c.width5, minY}, {minX + c.width6, minY}, {minX, minY + c.width7}};
}

std::shared_ptr<eng::DrawNode> newCircleNode(float radius, const DrawStyle& style) {
  auto node = eng::DrawNode::create();
  drawPolygon(*node, circlePoints(radius), style);
  return node;
}

std::shared_ptr<eng::DrawNode> newRoundRectNode(const eng::Rect& rect, float radius, const DrawStyle& style) {
  auto node = eng::DrawNode::create();
  drawPolygon(*node, roundRectPoints(rect, radius), style);
  node->setContentSize(rect.size);
  return node;
}

std::shared_ptr<eng::DrawNode> newRectNode(const eng::Rect& rect, const RectNodeParams& params) {
  auto node = eng::DrawNode::create();
  drawPolygon(*node, cutCornerRectPoints(rect, params.corners), params.style);
  node->setContentSize(rect.size);
  return node;
}

// ---- containers

std::shared_ptr<eng::LayerColor> newColorLayer(eng::Color4B color) { return eng::LayerColor::create(color); }

std::shared_ptr<eng::ClippingRectangleNode> newClippingRectangleNode(std::optional<eng::Rect> rect) {
  return eng::ClippingRectangleNode::create(rect);
}

std::shared_ptr<eng::Node> newWebView() { return nullptr; }

// ---- scenes

const std::vector<std::string>& transitionNames() {
  static const std::vector<std::string> names{"FADE"};
  return names;
}

WrappedScene wrapSceneWithTransition(std::shared_ptr<eng::Scene> scene, std::string_view transition,
                                     std::optional<double> seconds) {
  std::string name(transition);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  const auto& names = transitionNames();
  if (name == "RANDOM") {
    std::uniform_int_distribution<std::size_t> pick(0, names.size() - 1);
    name = names[pick(globalRandom())];
  }
  if (std::find(names.begin(), names.end(), name) == names.end()) {
    extLogError("wrapSceneWithTransition - invalid transition name \"" + std::string(transition) + "\"");
    return {std::move(scene), {}, 0.0};
  }
  return {std::move(scene), name, seconds.value_or(kDefaultTransitionSeconds)};
}

void replaceScene(std::shared_ptr<eng::Scene> scene, std::string_view transition, std::optional<double> seconds) {
  if (!scene) return;
  eng::Director& director = eng::Director::instance();
  if (!director.getRunningScene()) {
    director.runWithScene(std::move(scene));
    return;
  }
  if (transition.empty()) {
    director.replaceScene(std::move(scene));
    return;
  }
  WrappedScene wrapped = wrapSceneWithTransition(std::move(scene), transition, seconds);
  director.replaceScene(std::move(wrapped.scene), wrapped.transition.empty() ? 0.0 : wrapped.seconds);
}

eng::Scene* getRunningScene() { return eng::Director::instance().getRunningScene(); }

void pause() { eng::Director::instance().pause(); }
void resume() { eng::Director::instance().resume(); }

}  // namespace mj
