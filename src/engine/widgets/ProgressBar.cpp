/*
 * Shows a leading slice of a picture, cut at a percentage, along the bar's width. The picture is
 * resolved once into a sprite frame and kept; the percentage is stored apart from it, so either
 * can change without the other. Drawing combines the two with the content size and emits nothing
 * while the frame is absent or the percentage is zero.
 */
#include "engine/widgets/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace eng {

std::shared_ptr<ProgressBar> ProgressBar::create(const std::string& source, float percent) {
  auto bar = std::make_shared<ProgressBar>();
  bar->loadTexture(source);
  bar->setPercent(percent);
  return bar;
}

ProgressBar::ProgressBar() { setAnchorPoint({0.5f, 0.5f}); }

// The old frame is dropped first, so a failed load leaves the bar without a picture and returns
// false.
bool ProgressBar::loadTexture(const std::string& source) {
  Director& director = Director::instance();
  frame_.reset();
  if (director.isStarted() && !source.empty()) {
    if (source.front() == '#') {
      frame_ = director.spriteFrameCache().getSpriteFrameByName(source.substr(1));
    } else if (auto t = director.textureCache().addImage(source)) {
      frame_ = SpriteFrame::create(
          t, {0.0f, 0.0f, static_cast<float>(t->getPixelsWide()), static_cast<float>(t->getPixelsHigh())});
    }
  }
  if (!frame_) {
    logErrorOnce("progress:" + source, "missing progress bar picture " + source);
    if (getContentSize().width <= 0.0f) setContentSize(kPlaceholderSize);
    return false;
  }
  // A size set before loading is kept; the picture's own size is taken only while width or height
  // is unset.
  if (getContentSize().width <= 0.0f || getContentSize().height <= 0.0f) setContentSize(frame_->getOriginalSize());
  return true;
}

// NaN and infinities become 0, because clamp would let NaN through.
void ProgressBar::setPercent(float percent) {
  percent_ = std::isfinite(percent) ? std::clamp(percent, 0.0f, 100.0f) : 0.0f;
}

void ProgressBar::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color) {
  if (!frame_ || percent_ <= 0.0f) return;
  const Size s = getContentSize();
  const Rect& r = frame_->getRect();
  const float f = percent_ / 100.0f;
  const float shownWidth = s.width * f;
  // The same fraction cuts source and destination, so the scale stays constant. With a 200 pixel
  // frame, a 100 point bar and 25 percent, 50 source pixels fill 25 points; right to left they
  // start at source x 150 and bar x 75.
  const float sourceWidth = r.size.width * f;
  const bool fromLeft = direction_ == ProgressDirection::LeftToRight;
  const Rect dest{fromLeft ? 0.0f : s.width - shownWidth, 0.0f, shownWidth, s.height};
  const SDL_FRect src{fromLeft ? r.origin.x : r.origin.x + r.size.width - sourceWidth, r.origin.y, sourceWidth,
                      r.size.height};
  renderer.drawTexture(frame_->getTexture(), src, dest, world, Color4B{color, opacity}, BlendMode::Normal, false,
                       false);
}

}  // namespace eng
