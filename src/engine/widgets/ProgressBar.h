#pragma once
// ProgressBar: a picture shown from one end up to a percentage of its width (the loading bar
// of layout files). 0 shows nothing, 100 the whole picture; the picture is stretched to the
// bar's content size and cut, not squeezed.

#include <memory>
#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"

namespace eng {

class SpriteFrame;

enum class ProgressDirection { LeftToRight, RightToLeft };

class ProgressBar : public Node {
 public:
  static std::shared_ptr<ProgressBar> create(const std::string& source, float percent = 100.0f);
  ProgressBar();
  const char* getDescription() const override { return "ProgressBar"; }

  bool loadTexture(const std::string& source);
  void setPercent(float percent);
  float getPercent() const { return percent_; }
  void setDirection(ProgressDirection direction) { direction_ = direction; }
  ProgressDirection getDirection() const { return direction_; }
  bool isPlaceholder() const { return !frame_; }

 protected:
  void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color) override;

 private:
  std::shared_ptr<SpriteFrame> frame_;
  float percent_ = 100.0f;
  ProgressDirection direction_ = ProgressDirection::LeftToRight;
};

}  // namespace eng
