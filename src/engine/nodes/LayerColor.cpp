/*
 * Keeps the fill as ordinary node state (colour, opacity, content size), so drawing needs only the
 * size and the colour and opacity that Node::visit passes in.
 */
#include "engine/nodes/LayerColor.h"

#include "engine/Director.h"

namespace eng {

std::shared_ptr<LayerColor> LayerColor::create(Color4B color) {
  const Size win = Director::instance().getWinSize();
  return create(color, win.width, win.height);
}

std::shared_ptr<LayerColor> LayerColor::create(Color4B color, float width, float height) {
  auto layer = std::make_shared<LayerColor>();
  layer->setColor({color.r, color.g, color.b});
  // Alpha 128 becomes opacity 128, which parents that cascade their opacity scale further.
  layer->setOpacity(color.a);
  layer->setContentSize({width, height});
  return layer;
}

LayerColor::LayerColor() = default;

void LayerColor::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color) {
  const Size& s = getContentSize();
  renderer.drawSolidRect({0.0f, 0.0f, s.width, s.height}, world, Color4B{color, opacity}, blend_);
}

}  // namespace eng
