#pragma once
// Scale9Sprite: a stretchable picture. Its centre rectangle (the cap insets) cuts the picture into
// nine parts; drawn at the preferred size the four corners keep their size, the top and bottom
// edges stretch across, the left and right edges stretch up, and the centre stretches both ways.
//
// Cap insets are the centre rectangle (x, y, width, height) in the picture's own points, origin
// at its top-left corner (so x and y are the left and top caps). An empty rectangle takes the
// middle third of each side. When the preferred size is smaller than the two caps of a side,
// both caps shrink in proportion and the centre of that side vanishes.
//
// The picture is "#frame" of a loaded atlas or an image file, as for sprites; a missing one
// draws the placeholder box stretched to the preferred size and is logged once. The node's
// content size is the preferred size. Rotation is the node's own (90 or 270 degrees turn the
// stretched picture; callers give the size with width and height swapped).

#include <array>
#include <memory>
#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"

namespace eng {

class SpriteFrame;

// One of the nine parts: where it comes from in the picture (points, origin top left) and where
// it is drawn in the node (origin bottom left).
struct NineSlice {
  Rect source;
  Rect dest;
};

// The nine parts for a picture of `original` size, cut by `capInsets`, drawn at `target` size;
// in the order top-left, top, top-right, left, centre, right, bottom-left, bottom, bottom-right.
// Parts of no width or height stay in the list with an empty destination.
std::array<NineSlice, 9> computeNineSlices(Size original, Rect capInsets, Size target);

// The centre rectangle actually used: `capInsets` clamped into the picture, or the middle third
// when it is empty.
Rect effectiveCapInsets(Size original, Rect capInsets);

class Scale9Sprite : public Node {
 public:
  // Without a picture: draws nothing until one is set.
  static std::shared_ptr<Scale9Sprite> create();
  static std::shared_ptr<Scale9Sprite> create(const std::string& source, Rect capInsets = {});
  static std::shared_ptr<Scale9Sprite> createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame, Rect capInsets = {});

  Scale9Sprite();
  const char* getDescription() const override { return "Scale9Sprite"; }

  // Shows `source` ("#name" or a file) at its own size unless a preferred size was set; false
  // (and the placeholder) when it is missing.
  bool initWithSource(const std::string& source, Rect capInsets = {});
  void setSpriteFrame(std::shared_ptr<SpriteFrame> frame);
  const std::shared_ptr<SpriteFrame>& getSpriteFrame() const { return frame_; }

  void setCapInsets(const Rect& insets);
  const Rect& getCapInsets() const { return capInsets_; }
  // The size the picture is stretched to (the content size).
  void setPreferredSize(Size size) { setContentSize(size); }
  Size getPreferredSize() const { return getContentSize(); }
  void setContentSize(Size size) override;
  // The picture's own size.
  Size getOriginalSize() const { return originalSize_; }
  // Off: the whole picture is stretched as one part (a plain stretched sprite).
  void setScale9Enabled(bool on) { scale9_ = on; }
  bool isScale9Enabled() const { return scale9_; }

  void setFlippedX(bool flipped) { flipX_ = flipped; }
  bool isFlippedX() const { return flipX_; }
  void setFlippedY(bool flipped) { flipY_ = flipped; }
  bool isFlippedY() const { return flipY_; }
  void setBlendMode(BlendMode mode) { blend_ = mode; }
  BlendMode getBlendMode() const { return blend_; }
  void setGrey(bool grey) { grey_ = grey; }
  bool isGrey() const { return grey_; }

  bool isPlaceholder() const { return placeholder_; }
  // The nine parts as they are drawn now, before flipping.
  std::array<NineSlice, 9> getSlices() const;

 protected:
  void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color) override;

 private:
  std::shared_ptr<SpriteFrame> frame_;
  Rect capInsets_;
  Size originalSize_;
  bool sizeSet_ = false;
  bool scale9_ = true;
  bool flipX_ = false;
  bool flipY_ = false;
  bool grey_ = false;
  bool placeholder_ = false;
  BlendMode blend_ = BlendMode::Normal;
};

}  // namespace eng
