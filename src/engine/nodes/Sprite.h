#pragma once
// Sprite: a picture from an image file or from a frame of a loaded atlas ("#name").
//
// A picture that cannot be found never fails the caller: the sprite shows a visible placeholder
// (a checked magenta box) of the frame's known size, or kPlaceholderSize, and the name is logged
// once. The content size is the picture's size; setting another content size stretches it.

#include <memory>
#include <optional>
#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"

namespace eng {

class SpriteFrame;
class Texture;

inline constexpr Size kPlaceholderSize{40.0f, 40.0f};

class Sprite : public Node {
 public:
  // An empty sprite: no picture, size 0.
  static std::shared_ptr<Sprite> create();
  // "#name" is a frame of a loaded atlas; anything else an image file in the search paths.
  static std::shared_ptr<Sprite> create(const std::string& source);
  static std::shared_ptr<Sprite> createWithSpriteFrameName(const std::string& frameName);
  static std::shared_ptr<Sprite> createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame);
  static std::shared_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> texture);

  Sprite();
  const char* getDescription() const override { return "Sprite"; }

  // Shows `source` ("#name" or a file); a missing one gives the placeholder (false).
  bool initWithSource(const std::string& source);
  // Swaps to a loaded frame; false and the picture unchanged when no frame has that name.
  bool setSpriteFrame(const std::string& frameName);
  void setSpriteFrame(std::shared_ptr<SpriteFrame> frame);
  const std::shared_ptr<SpriteFrame>& getSpriteFrame() const { return frame_; }
  // Shows a whole image file; false and the picture unchanged when it cannot be loaded.
  bool setTexture(const std::string& file);
  void setTexture(std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> getTexture() const;

  void setFlippedX(bool flipped) { flipX_ = flipped; }
  bool isFlippedX() const { return flipX_; }
  void setFlippedY(bool flipped) { flipY_ = flipped; }
  bool isFlippedY() const { return flipY_; }
  void setBlendMode(BlendMode mode) { blend_ = mode; }
  BlendMode getBlendMode() const { return blend_; }
  // Draws the picture in greyscale.
  void setGrey(bool grey) { grey_ = grey; }
  bool isGrey() const { return grey_; }

  // Whether the sprite shows the placeholder of a missing picture, and its name.
  bool isPlaceholder() const { return placeholder_; }
  const std::string& getMissingName() const { return missing_; }

 protected:
  void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color) override;
  void showPlaceholder(const std::string& name, std::optional<Size> knownSize);

 private:
  std::shared_ptr<SpriteFrame> frame_;
  bool flipX_ = false;
  bool flipY_ = false;
  bool grey_ = false;
  BlendMode blend_ = BlendMode::Normal;
  bool placeholder_ = false;
  std::string missing_;
};

}  // namespace eng
