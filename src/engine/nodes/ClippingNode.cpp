/*
 * Cuts a node's children to a stencil in two separate ways: `visit` does it for drawing by
 * comparing pixels, while the world-point queries do it for touches by geometry alone, without any
 * surface. In `visit` the stencil becomes a mask, the target is read before and after the children
 * draw, and a merge of the two readings is written back. Both ways treat disabled clipping, a
 * missing stencil and inversion alike, so a change to one needs the same change in the other. The
 * stencil is entered and exited together with its node. The free functions at the end walk
 * ancestors or build outlines that suit `createWithPolygon`.
 */
#include "engine/nodes/ClippingNode.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {

// Twice the signed area of triangle o, a, b: positive when the turn is counter-clockwise with y
// up. For (0,0), (1,0), (0,1) it is 1; with a and b swapped it is -1.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The point is inside when it does not lie left of one edge and right of another, so either
// winding works. A point on an edge gives a zero, which counts as neither sign, and is inside.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
  const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

// Whether a drawing node covers `local` (a point in its own space) with what it draws.
bool drawnShapeContains(const Node& node, Vec2 local) {
  if (const auto* shape = dynamic_cast<const DrawNode*>(&node)) {
    const auto& pts = shape->getTrianglePoints();
    for (std::size_t i = 0; i + 2 < pts.size(); i += 3) {
      if (inTriangle(local, pts[i], pts[i + 1], pts[i + 2])) return true;
    }
    return false;
  }
  // These types count with their whole content box, transparent parts included. A plain container
  // covers nothing by itself; its children are tested by `subtreeContains`.
  const bool boxed = dynamic_cast<const Sprite*>(&node) || dynamic_cast<const Scale9Sprite*>(&node) ||
                     dynamic_cast<const LayerColor*>(&node) || dynamic_cast<const Label*>(&node) ||
                     dynamic_cast<const BitmapLabel*>(&node);
  if (!boxed) return false;
  const Size& s = node.getContentSize();
  return Rect{0.0f, 0.0f, s.width, s.height}.containsPoint(local);
}

// Searches depth first and stops at the first node that covers the point. The transforms are
// accumulated on the way down, and the inverse brings the world point into each node's own space.
// An invisible node hides its whole subtree.
bool subtreeContains(Node& node, const AffineTransform& parentWorld, Vec2 worldPoint) {
  if (!node.isVisible()) return false;
  const AffineTransform world = parentWorld * node.getNodeToParentTransform();
  if (drawnShapeContains(node, world.inverse().apply(worldPoint))) return true;
  for (const auto& child : node.getChildren()) {
    if (subtreeContains(*child, world, worldPoint)) return true;
  }
  return false;
}

}  // namespace

void ClippingNode::SurfaceDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

SDL_Surface* ClippingNode::ensure(SurfacePtr& surface, int w, int h) {
  // Surfaces grow and never shrink: with 100x50 held and 80x60 asked for, a 100x60 one is made.
  // The result can therefore be larger than requested, so callers must loop over their own region
  // and step rows by the pitch. Growing discards the old pixels. After a failed allocation the
  // pointer is null and the next call tries again.
  if (!surface || surface->w < w || surface->h < h) {
    const int nw = std::max(w, surface ? surface->w : 0);
    const int nh = std::max(h, surface ? surface->h : 0);
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, nw, nh, 32, SDL_PIXELFORMAT_RGBA32));
  }
  return surface.get();
}

std::shared_ptr<ClippingNode> ClippingNode::create(std::shared_ptr<Node> stencil) {
  auto node = std::make_shared<ClippingNode>();
  node->setStencil(std::move(stencil));
  return node;
}

std::shared_ptr<ClippingNode> ClippingNode::createWithPolygon(const std::vector<Vec2>& polygon) {
  auto shape = DrawNode::create();
  // The fill must not be transparent, because `drawPolygon` adds no fill triangles for an alpha of
  // 0. Being opaque, it also counts at alpha thresholds below 1.
  shape->drawPolygon(polygon, {1.0f, 1.0f, 1.0f, 1.0f}, 0.0f, {});
  return create(shape);
}

ClippingNode::~ClippingNode() = default;

void ClippingNode::setStencil(std::shared_ptr<Node> stencil) {
  // Setting the same stencil again must not send it through an exit and an enter.
  if (stencil == stencil_) return;
  if (stencil_ && isRunning()) {
    stencil_->onExitTransitionStart();
    stencil_->onExit();
  }
  stencil_ = std::move(stencil);
  // A stencil set on a running node has missed the node's own enter calls, so it gets both here.
  // On a node that is not running, `onEnter` passes them on later.
  if (stencil_ && isRunning()) {
    stencil_->onEnter();
    stencil_->onEnterTransitionFinish();
  }
}

// The stencil is not a child, so it follows the node's life cycle by hand (its actions, such
// as moving bars, run only while it is running).
void ClippingNode::onEnter() {
  Node::onEnter();
  if (stencil_) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionFinish() {
  Node::onEnterTransitionFinish();
  if (stencil_) stencil_->onEnterTransitionFinish();
}

void ClippingNode::onExitTransitionStart() {
  // Exiting runs in the reverse order of entering, stencil first. The running check keeps exit
  // calls from a stencil that is not running.
  if (stencil_ && stencil_->isRunning()) stencil_->onExitTransitionStart();
  Node::onExitTransitionStart();
}

void ClippingNode::onExit() {
  if (stencil_ && stencil_->isRunning()) stencil_->onExit();
  Node::onExit();
}

void ClippingNode::cleanup() {
  if (stencil_) stencil_->cleanup();
  Node::cleanup();
}

bool ClippingNode::stencilContainsWorldPoint(Vec2 worldPoint) const {
  if (!stencil_) return false;
  // The stencil lives in this node's space, so this node's world transform is its parent
  // transform. Inversion and the enabled flag play no part here; `showsWorldPoint` adds them.
  return subtreeContains(*stencil_, getNodeToWorldTransform(), worldPoint);
}

bool ClippingNode::showsWorldPoint(Vec2 worldPoint) const {
  if (!enabled_) return true;
  if (!stencil_ || !stencil_->isVisible()) return inverted_;
  // The comparison flips the answer when inverted: a covered point gives true != false, shown, on
  // a normal node and true != true, hidden, on an inverted one.
  return stencilContainsWorldPoint(worldPoint) != inverted_;
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
                         Color3B parentColor) {
  if (!isVisible()) return;
  if (!enabled_) {
    Node::visit(renderer, parentWorld, parentOpacity, parentColor);
    return;
  }
  if (!stencil_ || !stencil_->isVisible()) {
    if (inverted_) Node::visit(renderer, parentWorld, parentOpacity, parentColor);
    return;
  }
  const AffineTransform world = parentWorld * getNodeToParentTransform();
  const int tw = renderer.targetPixelWidth(), th = renderer.targetPixelHeight();
  // Taken before the mask target is pushed, since it has to describe the target the children will
  // draw into.
  const SDL_Rect outerClip = renderer.currentClipPixels();

  // 1. The mask: the stencil drawn alone into a cleared target of the same pixel mapping.
  SDL_Texture* maskTarget = renderer.acquireScratchTarget(tw, th);
  if (!maskTarget || !renderer.pushTarget(maskTarget, tw, th, renderer.targetScale())) {
    if (maskTarget) renderer.releaseScratchTarget(maskTarget);
    // Without off-screen drawing the stencil cannot be made; drawing the children unclipped is
    // the visible failure (logged once by the renderer).
    Node::visit(renderer, parentWorld, parentOpacity, parentColor);
    return;
  }
  const bool coverage = alphaThreshold_ >= 1.0f;
  // The old mode is put back afterwards instead of being switched off, so a clipping node inside
  // another one's stencil leaves the outer mask's mode intact.
  const bool previousCoverage = renderer.isCoverageMode();
  renderer.setCoverageMode(coverage);
  renderer.beginBounds();
  // Full opacity and white replace the parent's values, so fading or tinting the node does not
  // change which pixels pass the threshold.
  stencil_->visit(renderer, world, 255, Color3B::white());
  SDL_Rect box = renderer.endBounds();
  renderer.setCoverageMode(previousCoverage);
  SDL_Rect region{0, 0, 0, 0};
  // Keeps only the part of the stencil's box that the outer clip shows. A box at x 100, 200 wide,
  // under a clip from 0 to 200 leaves a region at x 100, 100 wide.
  if (box.w > 0 && box.h > 0 && !SDL_IntersectRect(&box, &outerClip, &region)) region = {0, 0, 0, 0};
  SDL_Surface* mask = region.w > 0 ? ensure(mask_, region.w, region.h) : nullptr;
  // Must come before `popTarget`, while the mask is still the current target.
  const bool maskRead = mask && renderer.readPixels(region, mask);
  renderer.popTarget();
  renderer.releaseScratchTarget(maskTarget);

  if (!maskRead) {
    // Nothing of the stencil lies in view.
    if (inverted_) Node::visit(renderer, parentWorld, parentOpacity, parentColor);
    return;
  }

  // 2. The pixels under the mask's box before the children draw.
  SDL_Surface* before = ensure(before_, region.w, region.h);
  SDL_Surface* after = ensure(after_, region.w, region.h);
  // Both surfaces are obtained before the children draw, while falling back to a plain visit is
  // still possible. This reading has to precede the children, as it is what gets restored.
  if (!before || !after || !renderer.readPixels(region, before)) {
    Node::visit(renderer, parentWorld, parentOpacity, parentColor);
    return;
  }

  // 3. The children, in place. A normal clip cannot show anything outside the mask's box.
  if (!inverted_) renderer.pushClipPixels(region);
  Node::visit(renderer, parentWorld, parentOpacity, parentColor);
  if (!inverted_) renderer.popClip();

  // 4. Put back what the mask hides.
  if (!renderer.readPixels(region, after)) return;
  // The threshold becomes a byte value that alpha must exceed: 0.1 gives 25, so 26 and up count.
  // In coverage mode any non-zero alpha counts.
  const unsigned cut = coverage ? 0u : static_cast<unsigned>(std::clamp(alphaThreshold_, 0.0f, 1.0f) * 255.0f);
  for (int y = 0; y < region.h; ++y) {
    // Rows are found by pitch because each surface may be wider than the region. RGBA32 is laid
    // out byte by byte as R, G, B, A on every platform, so byte 3 is alpha.
    const auto* m = static_cast<const std::uint8_t*>(mask->pixels) + y * mask->pitch;
    const auto* b = static_cast<const std::uint32_t*>(before->pixels) + y * before->pitch / 4;
    auto* a = static_cast<std::uint32_t*>(after->pixels) + y * after->pitch / 4;
    for (int x = 0; x < region.w; ++x) {
      const bool inside = m[x * 4 + 3] > cut;
      // A normal node restores the pixels outside the mask, an inverted one those inside. Whole
      // pixels are copied without blending, which keeps the edge hard.
      if (inside == inverted_) a[x] = b[x];
    }
  }
  renderer.writePixels(region, after);
}

// ---------------------------------------------------------------- hit tests

bool isVisibleInTree(const Node& node) {
  for (const Node* n = &node; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

bool isWorldPointVisible(const Node& node, Vec2 worldPoint) {
  // Starts at the parent, so a clipping node's own clip does not apply to itself. Every clipping
  // ancestor must show the point; the first that does not ends the walk.
  for (const Node* a = node.getParent(); a; a = a->getParent()) {
    if (const auto* rect = dynamic_cast<const ClippingRectangleNode*>(a)) {
      if (!rect->isClippingEnabled() || !rect->getClippingRegion()) continue;
      // The drawn clip is the box of the region on screen; the hit test follows it.
      const Rect box = a->getNodeToWorldTransform().applyToRect(*rect->getClippingRegion());
      if (!box.containsPoint(worldPoint)) return false;
    } else if (const auto* stencil = dynamic_cast<const ClippingNode*>(a)) {
      if (!stencil->showsWorldPoint(worldPoint)) return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------- polygons

std::vector<Vec2> roundedRectPolygon(const Rect& rect, float radius, int segments) {
  // Limits the radius to half the shorter side so that corner arcs cannot overlap: a 100x40
  // rectangle asked for 30 gets 20.
  const float r = std::clamp(radius, 0.0f, std::min(rect.size.width, rect.size.height) * 0.5f);
  if (r <= 0.0f) {
    return {{rect.getMinX(), rect.getMaxY()},
            {rect.getMaxX(), rect.getMaxY()},
            {rect.getMaxX(), rect.getMinY()},
            {rect.getMinX(), rect.getMinY()}};
  }
  const int n = segments > 0 ? segments : std::max(1, static_cast<int>(std::ceil(r)));
  struct Corner {
    Vec2 centre;
    double startDegrees;  // counter-clockwise from +x
  };
  // Clockwise: top-left (from the left edge up), top-right, bottom-right, bottom-left.
  const Corner corners[4] = {{{rect.getMinX() + r, rect.getMaxY() - r}, 180.0},
                             {{rect.getMaxX() - r, rect.getMaxY() - r}, 90.0},
                             {{rect.getMaxX() - r, rect.getMinY() + r}, 0.0},
                             {{rect.getMinX() + r, rect.getMinY() + r}, 270.0}};
  std::vector<Vec2> points;
  // Each arc includes both its ends, hence n + 1 points per corner: 8 steps give 36 points.
  points.reserve(static_cast<std::size_t>(4 * (n + 1)));
  for (const Corner& c : corners) {
    for (int i = 0; i <= n; ++i) {
      // Subtracting the angle sweeps clockwise. The top-left arc runs from 180 to 90 degrees, from
      // the left edge to the top edge, and the straight sides arise between one arc's end and the
      // next one's start.
      const double a = (c.startDegrees - 90.0 * i / n) * std::numbers::pi / 180.0;
      points.push_back(
          {c.centre.x + r * static_cast<float>(std::cos(a)), c.centre.y + r * static_cast<float>(std::sin(a))});
    }
  }
  return points;
}

// Cuts are used as given, so the two on one edge should not add up to more than its length, or the
// outline crosses itself. A 100x50 rectangle at the origin with cuts of 10 starts (0,40), (10,50),
// (90,50), (100,40).
std::vector<Vec2> cutCornerRectPolygon(const Rect& rect, const std::array<float, 8>& w) {
  const float x0 = rect.getMinX(), x1 = rect.getMaxX(), y0 = rect.getMinY(), y1 = rect.getMaxY();
  return {{x0, y1 - w[7]}, {x0 + w[0], y1}, {x1 - w[1], y1}, {x1, y1 - w[2]},
          {x1, y0 + w[3]}, {x1 - w[4], y0}, {x0 + w[5], y0}, {x0, y0 + w[6]}};
}

}  // namespace eng
