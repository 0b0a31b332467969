/*
 * Turns a picture name, texture or frame into one sprite frame and draws it stretched over the
 * content size. Every successful change of picture ends in the setSpriteFrame overload that takes
 * a pointer; a texture is first wrapped in a frame covering all its pixels. A sprite is empty,
 * shows a frame or shows the placeholder, and frame_ and placeholder_ are never set together.
 * Creation falls back to the placeholder, while the later setters by name return false and keep
 * the current picture.
 */
#include "engine/nodes/Sprite.h"

#include <optional>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace eng {

std::shared_ptr<Sprite> Sprite::create() { return std::make_shared<Sprite>(); }

std::shared_ptr<Sprite> Sprite::create(const std::string& source) {
  auto sprite = std::make_shared<Sprite>();
  sprite->initWithSource(source);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& frameName) {
  // The name comes without the sign: "coin" becomes "#coin", and initWithSource strips that one
  // '#' again.
  return create("#" + frameName);
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame) {
  auto sprite = std::make_shared<Sprite>();
  if (frame) {
    sprite->setSpriteFrame(std::move(frame));
  } else {
    sprite->showPlaceholder("<null frame>", std::nullopt);
  }
  return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture> texture) {
  auto sprite = std::make_shared<Sprite>();
  if (texture) {
    sprite->setTexture(std::move(texture));
  } else {
    sprite->showPlaceholder("<null texture>", std::nullopt);
  }
  return sprite;
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

bool Sprite::initWithSource(const std::string& source) {
  // An empty name does not count as a missing picture: no placeholder and no log entry.
  if (source.empty()) return false;
  Director& director = Director::instance();
  if (!director.isStarted()) {
    showPlaceholder(source, std::nullopt);
    return false;
  }
  if (source.front() == '#') {
    const std::string name = source.substr(1);
    if (auto frame = director.spriteFrameCache().getSpriteFrameByName(name)) {
      setSpriteFrame(std::move(frame));
      return true;
    }
    // If the cache knows the size of the missing frame, the placeholder takes it, so the layout
    // around the sprite holds.
    showPlaceholder(source, director.spriteFrameCache().knownSize(name));
    return false;
  }
  if (setTexture(source)) return true;
  showPlaceholder(source, std::nullopt);
  return false;
}

void Sprite::showPlaceholder(const std::string& name, std::optional<Size> knownSize) {
  logErrorOnce("sprite:" + name, "missing picture " + name + ": drawing a placeholder");
  // draw tests frame_ first, so an old frame left here would hide the placeholder.
  frame_ = nullptr;
  placeholder_ = true;
  missing_ = name;
  setContentSize(knownSize.value_or(kPlaceholderSize));
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
  Director& director = Director::instance();
  if (!director.isStarted()) return false;
  const std::string name = !frameName.empty() && frameName.front() == '#' ? frameName.substr(1) : frameName;
  auto frame = director.spriteFrameCache().getSpriteFrameByName(name);
  if (!frame) {
    // The key equals the one showPlaceholder builds from "#name", so a frame missing in both
    // places is logged once.
    logErrorOnce("sprite:#" + name, "missing frame #" + name + ": the picture stays");
    return false;
  }
  setSpriteFrame(std::move(frame));
  return true;
}

void Sprite::setSpriteFrame(std::shared_ptr<SpriteFrame> frame) {
  if (!frame) return;
  frame_ = std::move(frame);
  placeholder_ = false;
  missing_.clear();
  // Each new frame resets the content size; a stretch has to be set again after a swap.
  setContentSize(frame_->getOriginalSize());
}

bool Sprite::setTexture(const std::string& file) {
  Director& director = Director::instance();
  if (!director.isStarted()) return false;
  auto texture = director.textureCache().addImage(file);
  if (!texture) return false;
  setTexture(std::move(texture));
  return true;
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
  if (!texture) return;
  const Rect whole{0.0f, 0.0f, static_cast<float>(texture->getPixelsWide()),
                   static_cast<float>(texture->getPixelsHigh())};
  setSpriteFrame(SpriteFrame::create(std::move(texture), whole));
}

std::shared_ptr<Texture> Sprite::getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }

void Sprite::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color) {
  const Size& size = getContentSize();
  const Rect dest{0.0f, 0.0f, size.width, size.height};
  const Color4B tint{color, opacity};
  if (frame_) {
    const Rect& r = frame_->getRect();
    renderer.drawTexture(frame_->getTexture(), SDL_FRect{r.origin.x, r.origin.y, r.size.width, r.size.height}, dest,
                         world, tint, blend_, flipX_, flipY_, grey_);
  } else if (placeholder_) {
    // The placeholder follows the node's size, transform and tint but ignores its flips, blend
    // mode and greyscale.
    const auto& texture = renderer.placeholderTexture();
    if (texture) {
      renderer.drawTexture(
          texture,
          SDL_FRect{0, 0, static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh())},
          dest, world, tint, BlendMode::Normal, false, false);
    }
  }
}

}  // namespace eng
