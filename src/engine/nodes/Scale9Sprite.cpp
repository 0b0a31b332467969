/*
 * Cuts a picture into a three by three grid and draws the parts so that the corners keep their
 * size while the rest stretches to the node's content size. Loading a picture stores a frame and
 * its original size, or sets the placeholder state when there is none. Drawing derives the slices
 * afresh from the original size, the cap insets and the content size, so setters only store values
 * and may be called in any order. The sizeSet_ flag decides whether a newly loaded picture may
 * still set the content size.
 */
#include "engine/nodes/Scale9Sprite.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace eng {

Rect effectiveCapInsets(Size original, Rect capInsets) {
  // All three tests must hold to get the middle third: a zero-sized rectangle at (10, 10) is kept
  // as a cut at that point.
  if (capInsets.size.width <= 0.0f && capInsets.size.height <= 0.0f && capInsets.origin == Vec2{}) {
    return {original.width / 3.0f, original.height / 3.0f, original.width / 3.0f, original.height / 3.0f};
  }
  Rect r = capInsets;
  r.origin.x = std::clamp(r.origin.x, 0.0f, original.width);
  r.origin.y = std::clamp(r.origin.y, 0.0f, original.height);
  // The origin is clamped first because the room left depends on it: in a picture 30 wide, x 20
  // and width 25 give width 10.
  r.size.width = std::clamp(r.size.width, 0.0f, original.width - r.origin.x);
  r.size.height = std::clamp(r.size.height, 0.0f, original.height - r.origin.y);
  return r;
}

std::array<NineSlice, 9> computeNineSlices(Size original, Rect capInsets, Size target) {
  const Rect c = effectiveCapInsets(original, capInsets);
  // Source columns and rows (picture space, y down).
  const float sx[4] = {0.0f, c.getMinX(), c.getMaxX(), original.width};
  const float sy[4] = {0.0f, c.getMinY(), c.getMaxY(), original.height};
  // Destination caps, shrunk in proportion when the target is smaller than both caps.
  float left = sx[1], right = original.width - sx[2];
  float top = sy[1], bottom = original.height - sy[2];
  const float tw = std::max(0.0f, target.width), th = std::max(0.0f, target.height);
  // With caps of 10 and 10 and a target 15 wide, the factor is 0.75, both caps become 7.5 and the
  // centre column gets width 0. The sum is tested against zero to avoid dividing by it.
  if (left + right > tw && left + right > 0.0f) {
    const float f = tw / (left + right);
    left *= f;
    right *= f;
  }
  if (top + bottom > th && top + bottom > 0.0f) {
    const float f = th / (top + bottom);
    top *= f;
    bottom *= f;
  }
  // Destination columns (left to right) and rows (top to bottom, in node space y up).
  const float dx[4] = {0.0f, left, tw - right, tw};
  // Rows run downwards while y runs up, so these edges descend and a row's lower edge is the next
  // entry.
  const float dyTop[4] = {th, th - top, bottom, 0.0f};
  std::array<NineSlice, 9> out{};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      NineSlice& s = out[static_cast<std::size_t>(row * 3 + col)];
      s.source = {sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      // Rounding after the shrink can put the right cap's edge slightly before the left one's,
      // hence the floor at zero.
      const float w = std::max(0.0f, dx[col + 1] - dx[col]);
      const float h = std::max(0.0f, dyTop[row] - dyTop[row + 1]);
      s.dest = {dx[col], dyTop[row + 1], w, h};
    }
  }
  return out;
}

std::shared_ptr<Scale9Sprite> Scale9Sprite::create() { return std::make_shared<Scale9Sprite>(); }

std::shared_ptr<Scale9Sprite> Scale9Sprite::create(const std::string& source, Rect capInsets) {
  auto s = std::make_shared<Scale9Sprite>();
  s->initWithSource(source, capInsets);
  return s;
}

std::shared_ptr<Scale9Sprite> Scale9Sprite::createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame, Rect capInsets) {
  auto s = std::make_shared<Scale9Sprite>();
  s->capInsets_ = capInsets;
  if (frame) {
    s->setSpriteFrame(std::move(frame));
  } else {
    logErrorOnce("scale9:<null frame>", "stretchable picture without a frame: drawing a placeholder");
    s->placeholder_ = true;
    s->originalSize_ = kPlaceholderSize;
    // The qualified call bypasses the override, so sizeSet_ stays false and a frame set later can
    // still bring its own size.
    s->Node::setContentSize(kPlaceholderSize);
  }
  return s;
}

Scale9Sprite::Scale9Sprite() { setAnchorPoint({0.5f, 0.5f}); }

bool Scale9Sprite::initWithSource(const std::string& source, Rect capInsets) {
  capInsets_ = capInsets;
  Director& director = Director::instance();
  std::shared_ptr<SpriteFrame> frame;
  std::optional<Size> known;
  if (director.isStarted() && !source.empty()) {
    if (source.front() == '#') {
      frame = director.spriteFrameCache().getSpriteFrameByName(source.substr(1));
      // An atlas frame that is not available may still have a known size, which lets the
      // placeholder take up the same room.
      if (!frame) known = director.spriteFrameCache().knownSize(source.substr(1));
    } else if (auto texture = director.textureCache().addImage(source)) {
      frame = SpriteFrame::create(texture, {0.0f, 0.0f, static_cast<float>(texture->getPixelsWide()),
                                            static_cast<float>(texture->getPixelsHigh())});
    }
  }
  if (frame) {
    setSpriteFrame(std::move(frame));
    return true;
  }
  logErrorOnce("scale9:" + source, "missing stretchable picture " + source + ": drawing a placeholder");
  // Dropping any earlier frame matters, since draw only reaches the placeholder when frame_ is
  // null.
  frame_ = nullptr;
  placeholder_ = true;
  originalSize_ = known.value_or(kPlaceholderSize);
  if (!sizeSet_) Node::setContentSize(originalSize_);
  return false;
}

void Scale9Sprite::setSpriteFrame(std::shared_ptr<SpriteFrame> frame) {
  // Null leaves the current picture or placeholder as it was.
  if (!frame) return;
  frame_ = std::move(frame);
  placeholder_ = false;
  originalSize_ = frame_->getOriginalSize();
  if (!sizeSet_) Node::setContentSize(originalSize_);
}

void Scale9Sprite::setCapInsets(const Rect& insets) { capInsets_ = insets; }

void Scale9Sprite::setContentSize(Size size) {
  // Nothing clears this flag, so after one explicit size, later pictures are stretched to it.
  sizeSet_ = true;
  Node::setContentSize({std::max(0.0f, size.width), std::max(0.0f, size.height)});
}

std::array<NineSlice, 9> Scale9Sprite::getSlices() const {
  if (!scale9_) {
    std::array<NineSlice, 9> one{};
    // Only the centre entry is filled; the other eight stay empty and draw skips them.
    one[4] = {{0.0f, 0.0f, originalSize_.width, originalSize_.height},
              {0.0f, 0.0f, getContentSize().width, getContentSize().height}};
    return one;
  }
  return computeNineSlices(originalSize_, capInsets_, getContentSize());
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color) {
  const Color4B tint{color, opacity};
  const Size size = getContentSize();
  if (!frame_) {
    if (!placeholder_) return;
    const auto& texture = renderer.placeholderTexture();
    if (!texture) return;
    // The placeholder ignores the node's blend mode, flips and grey setting.
    renderer.drawTexture(
        texture,
        SDL_FRect{0, 0, static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh())},
        {0.0f, 0.0f, size.width, size.height}, world, tint, BlendMode::Normal, false, false);
    return;
  }
  const Rect& frameRect = frame_->getRect();
  for (const NineSlice& s : getSlices()) {
    if (s.dest.size.width <= 0.0f || s.dest.size.height <= 0.0f) continue;
    if (s.source.size.width <= 0.0f || s.source.size.height <= 0.0f) continue;
    // Works on a copy: in a node 100 wide, a left cap spanning 0 to 10 moves to 90 when flipped
    // across.
    Rect dest = s.dest;
    // A flipped picture mirrors the layout of the parts and each part's picture.
    if (flipX_) dest.origin.x = size.width - dest.getMaxX();
    if (flipY_) dest.origin.y = size.height - dest.getMaxY();
    // Slice sources are relative to the picture, so the frame's origin is added to reach its place
    // in the texture.
    const SDL_FRect src{frameRect.origin.x + s.source.origin.x, frameRect.origin.y + s.source.origin.y,
                        s.source.size.width, s.source.size.height};
    renderer.drawTexture(frame_->getTexture(), src, dest, world, tint, blend_, flipX_, flipY_, grey_);
  }
}

}  // namespace eng
