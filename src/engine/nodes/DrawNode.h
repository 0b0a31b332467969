#pragma once
// DrawNode: shapes in the node's own space, kept until clear(): polygons with a fill and a
// border, dots, rectangles and lines. Polygons may be concave (simple polygons are filled by
// ear clipping).

#include <vector>

#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"

namespace eng {

class DrawNode : public Node {
 public:
  static std::shared_ptr<DrawNode> create();
  const char* getDescription() const override { return "DrawNode"; }

  // The closed polygon through `points`; a border of `borderWidth` (0: none) is centred on
  // its edges.
  void drawPolygon(const std::vector<Vec2>& points, Color4F fill, float borderWidth, Color4F border);
  void drawDot(Vec2 center, float radius, Color4F color);
  // Outline of the rectangle between two corners (1 point wide).
  void drawRect(Vec2 origin, Vec2 destination, Color4F color);
  void drawSolidRect(Vec2 origin, Vec2 destination, Color4F color);
  // A line of the given width (1 point by default).
  void drawLine(Vec2 from, Vec2 to, Color4F color, float width = 1.0f);
  void clear();

  void setBlendMode(BlendMode mode) { blend_ = mode; }
  BlendMode getBlendMode() const { return blend_; }
  // Number of triangles drawn (fill and borders).
  std::size_t getTriangleCount() const { return points_.size() / 3; }
  // The corners of the drawn triangles, three per triangle, in the node's space.
  const std::vector<Vec2>& getTrianglePoints() const { return points_; }

 protected:
  void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color) override;

 private:
  void addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4B color);
  void addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color4B color);

  std::vector<Vec2> points_;
  std::vector<Color4B> colors_;
  // Scratch for drawing with the node's tint.
  std::vector<Color4B> tinted_;
  BlendMode blend_ = BlendMode::Normal;
};

// Triangulates a simple polygon (either winding) into index triples; empty when degenerate.
std::vector<std::size_t> triangulatePolygon(const std::vector<Vec2>& points);

}  // namespace eng
