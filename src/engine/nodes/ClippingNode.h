#pragma once
// ClippingNode: draws its children only where its stencil is drawn (or, inverted, everywhere
// but there).
//
// The stencil is a node tree of its own (not a child): a sprite, a colour layer, a shape of a
// DrawNode, or a container of several that may move by actions; it is placed in the clipping
// node's space and is never drawn itself. Its shape is where it draws:
// - alpha threshold 1 (the default): every pixel the stencil covers counts, whatever its colour
//   or transparency, so a fully transparent colour layer still cuts a rectangle;
// - alpha threshold below 1: only pixels whose drawn alpha is above the threshold count (a
//   sprite's picture cuts its own outline; 0.1 is the usual value).
// The mask is binary, as a stencil buffer is.
//
// How it draws (the same on every backend): the stencil is drawn into an off-screen target to
// make the mask, the pixels under the mask's box are kept, the children are drawn in place with
// their own blend modes, and where the mask says "outside" the kept pixels are put back. Only
// the mask's box is read and written.
//
// Without a stencil (or with an invisible one) a normal clipping node shows nothing and an
// inverted one shows everything.
//
// Touches: `showsWorldPoint` answers whether the node shows its children at a point, by the
// stencil's geometry (sprites and layers by their boxes, DrawNode shapes by their triangles;
// the alpha threshold is not applied to pictures here). `isWorldPointVisible` walks the clipping
// ancestors of any node, so a child clipped away is not hit.

#include <array>
#include <memory>
#include <vector>

#include "engine/nodes/Node.h"

struct SDL_Surface;

namespace eng {

class DrawNode;

class ClippingNode : public Node {
 public:
  static std::shared_ptr<ClippingNode> create(std::shared_ptr<Node> stencil = nullptr);
  // A stencil that is the filled polygon (in the clipping node's space).
  static std::shared_ptr<ClippingNode> createWithPolygon(const std::vector<Vec2>& polygon);
  ~ClippingNode() override;
  const char* getDescription() const override { return "ClippingNode"; }

  void setStencil(std::shared_ptr<Node> stencil);
  const std::shared_ptr<Node>& getStencil() const { return stencil_; }
  // 1 (default): the stencil's covered pixels; below 1: pixels whose alpha is above it.
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
  float getAlphaThreshold() const { return alphaThreshold_; }
  void setInverted(bool inverted) { inverted_ = inverted; }
  bool isInverted() const { return inverted_; }
  void setClippingEnabled(bool on) { enabled_ = on; }
  bool isClippingEnabled() const { return enabled_; }

  // Whether the stencil's shape covers a world point (see the header comment).
  bool stencilContainsWorldPoint(Vec2 worldPoint) const;
  // Whether the node shows its children at a world point (the stencil's shape, or its
  // complement when inverted).
  bool showsWorldPoint(Vec2 worldPoint) const;

  void onEnter() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void onExit() override;
  void cleanup() override;
  void visit(Renderer& renderer, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
             Color3B parentColor) override;

 private:
  struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const;
  };
  using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
  static SDL_Surface* ensure(SurfacePtr& surface, int w, int h);

  std::shared_ptr<Node> stencil_;
  float alphaThreshold_ = 1.0f;
  bool inverted_ = false;
  bool enabled_ = true;
  // Scratch pixels reused frame after frame.
  SurfacePtr mask_;
  SurfacePtr before_;
  SurfacePtr after_;
};

// Whether `worldPoint` can be seen through every clipping ancestor of `node` (clipping
// rectangles, scroll views, stencil clipping nodes). Touch handlers of widgets ask it so that a
// part scrolled or clipped out of view is not hit.
bool isWorldPointVisible(const Node& node, Vec2 worldPoint);
// Whether the node and all its ancestors are visible.
bool isVisibleInTree(const Node& node);

// Stencil polygons.
// A rectangle with rounded corners: `segments` steps per quarter circle (0: one per point of
// radius, at least 1), clockwise from the left edge's top.
std::vector<Vec2> roundedRectPolygon(const Rect& rect, float radius, int segments = 0);
// A rectangle with its corners cut: cuts[0], cuts[1] shorten the top edge at its left and
// right ends, cuts[2], cuts[3] the right edge at its top and bottom, cuts[4], cuts[5] the
// bottom edge at its right and left, cuts[6], cuts[7] the left edge at its bottom and top.
std::vector<Vec2> cutCornerRectPolygon(const Rect& rect, const std::array<float, 8>& cuts);

}  // namespace eng
