#pragma once
// ClippingRectangleNode: draws its children only inside a rectangle of its own space. The clip
// is the axis-aligned box of that rectangle on screen (a turned node clips to the box around
// the turned rectangle).

#include <optional>

#include "engine/nodes/Node.h"

namespace eng {

class ClippingRectangleNode : public Node {
 public:
  // Without a rectangle the node does not clip until one is set.
  static std::shared_ptr<ClippingRectangleNode> create(std::optional<Rect> clip = std::nullopt);
  const char* getDescription() const override { return "ClippingRectangleNode"; }

  void setClippingRegion(const Rect& clip) { clip_ = clip; }
  const std::optional<Rect>& getClippingRegion() const { return clip_; }
  void setClippingEnabled(bool on) { enabled_ = on; }
  bool isClippingEnabled() const { return enabled_; }

  void visit(Renderer& renderer, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
             Color3B parentColor) override;

 private:
  std::optional<Rect> clip_;
  bool enabled_ = true;
};

}  // namespace eng
