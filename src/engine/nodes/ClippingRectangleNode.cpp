/*
 * Wraps the ordinary visit in a renderer clip computed from the node's current transform.
 */
#include "engine/nodes/ClippingRectangleNode.h"

#include "engine/render/Renderer.h"

namespace eng {

std::shared_ptr<ClippingRectangleNode> ClippingRectangleNode::create(std::optional<Rect> clip) {
  auto node = std::make_shared<ClippingRectangleNode>();
  node->clip_ = clip;
  return node;
}

void ClippingRectangleNode::visit(Renderer& renderer, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
                                  Color3B parentColor) {
  // Decided once and reused after the visit, so each push has its pop even if the flag or
  // rectangle changes while the children are visited.
  const bool clipping = isVisible() && enabled_ && clip_.has_value();
  if (clipping) renderer.pushClip((parentWorld * getNodeToParentTransform()).applyToRect(*clip_));
  Node::visit(renderer, parentWorld, parentOpacity, parentColor);
  if (clipping) renderer.popClip();
}

}  // namespace eng
