#pragma once
// LayerColor: a rectangle of one colour covering the node's content size (the window's size
// unless set otherwise).

#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"

namespace eng {

class LayerColor : public Node {
 public:
  static std::shared_ptr<LayerColor> create(Color4B color);
  static std::shared_ptr<LayerColor> create(Color4B color, float width, float height);
  LayerColor();
  const char* getDescription() const override { return "LayerColor"; }
  void setBlendMode(BlendMode mode) { blend_ = mode; }
  BlendMode getBlendMode() const { return blend_; }

 protected:
  void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color) override;

 private:
  BlendMode blend_ = BlendMode::Normal;
};

}  // namespace eng
