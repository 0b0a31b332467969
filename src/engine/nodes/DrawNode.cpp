/*
 * Turns each shape into coloured triangles at the moment it is added, so drawing a frame only
 * tints the stored colours and submits everything in one call. Points and colours are parallel
 * arrays with three entries per triangle; `addTriangle` is the one place that appends to them, and
 * they are emptied together. Shapes are drawn in the order they were added. The stored points also
 * serve as the geometry for stencil hit tests.
 */
#include "engine/nodes/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Accepts either winding and counts the border as inside, so a vertex lying on the edge of a
// candidate ear blocks that ear.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
  const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

// A zero vector stays zero instead of dividing by zero; callers compare with `Vec2{}` to detect
// it.
Vec2 normalized(Vec2 v) {
  const float len = v.length();
  return len > 0.0f ? v * (1.0f / len) : Vec2{};
}

}  // namespace

// Repeatedly cuts off an ear, a convex corner whose triangle holds no other remaining vertex,
// until three corners are left. A simple polygon of n points yields n - 2 triangles: a square with
// corners 0 to 3 gives (3,0,1) and (1,2,3).
std::vector<std::size_t> triangulatePolygon(const std::vector<Vec2>& points) {
  std::vector<std::size_t> out;
  const std::size_t n = points.size();
  if (n < 3) return out;
  float area = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2& p = points[i];
    const Vec2& q = points[(i + 1) % n];
    // Sums to twice the signed area; its sign is the winding. The counter-clockwise unit square
    // gives 2.
    area += p.x * q.y - q.x * p.y;
  }
  if (area == 0.0f) return out;
  const bool ccw = area > 0.0f;
  std::vector<std::size_t> idx(n);
  for (std::size_t i = 0; i < n; ++i) idx[i] = i;
  std::size_t guard = 0;
  while (idx.size() > 3 && guard < n * n) {
    ++guard;
    bool clipped = false;
    for (std::size_t i = 0; i < idx.size(); ++i) {
      const std::size_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
      const float turn = cross(points[ia], points[ib], points[ic]);
      // Skips corners that are flat or turn against the winding, as they cannot be ears.
      if (ccw ? turn <= 0.0f : turn >= 0.0f) continue;
      bool contains = false;
      for (std::size_t j : idx) {
        if (j == ia || j == ib || j == ic) continue;
        if (insideTriangle(points[j], points[ia], points[ib], points[ic])) {
          contains = true;
          break;
        }
      }
      if (contains) continue;
      out.insert(out.end(), {ia, ib, ic});
      // Only the ear's tip leaves the outline; its neighbours are now joined directly. The scan
      // then restarts, because the indices have shifted.
      idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) {
      // Not simple (self-touching or collinear run): fan the rest so something is drawn.
      for (std::size_t i = 1; i + 1 < idx.size(); ++i) out.insert(out.end(), {idx[0], idx[i], idx[i + 1]});
      return out;
    }
  }
  if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
  return out;
}

std::shared_ptr<DrawNode> DrawNode::create() { return std::make_shared<DrawNode>(); }

void DrawNode::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4B color) {
  points_.insert(points_.end(), {a, b, c});
  colors_.insert(colors_.end(), {color, color, color});
}

void DrawNode::addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color4B color) {
  addTriangle(a, b, c, color);
  addTriangle(a, c, d, color);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, Color4F fill, float borderWidth, Color4F border) {
  const std::size_t n = points.size();
  if (n < 2) return;
  const Color4B fillColor = fill.toColor4B();
  // Two points have no area but can still carry a border, so only the fill needs three.
  if (fillColor.a > 0 && n >= 3) {
    const std::vector<std::size_t> tris = triangulatePolygon(points);
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
      addTriangle(points[tris[i]], points[tris[i + 1]], points[tris[i + 2]], fillColor);
    }
  }
  const Color4B borderColor = border.toColor4B();
  if (borderWidth > 0.0f && borderColor.a > 0) {
    const float half = borderWidth * 0.5f;
    // One quad per edge, joined at the corners by mitred points (mitres are limited so a
    // sharp corner does not spike).
    std::vector<Vec2> outer(n), inner(n);
    for (std::size_t i = 0; i < n; ++i) {
      const Vec2 prev = points[(i + n - 1) % n], cur = points[i], next = points[(i + 1) % n];
      const Vec2 e1 = normalized(cur - prev), e2 = normalized(next - cur);
      const Vec2 n1{-e1.y, e1.x}, n2{-e2.y, e2.x};
      Vec2 miter = normalized(n1 + n2);
      float dot = miter.x * n2.x + miter.y * n2.y;
      // Dividing by `dot` keeps the border's width through a corner: at a right angle dot is about
      // 0.71, so a half width of 1 reaches 1.41. Below 0.25, which would exceed four times the
      // half width, or when the edges double back and the normals cancel, the next edge's normal
      // is used.
      if (miter == Vec2{} || std::abs(dot) < 0.25f) {
        miter = n2;
        dot = 1.0f;
      }
      const Vec2 offset = miter * (half / dot);
      // The offset points left of the direction of travel, so `outer` is really outside only for
      // clockwise points. The band drawn is the same either way.
      outer[i] = cur + offset;
      inner[i] = cur - offset;
    }
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t j = (i + 1) % n;
      addQuad(outer[i], outer[j], inner[j], inner[i], borderColor);
    }
  }
}

void DrawNode::drawDot(Vec2 center, float radius, Color4F color) {
  if (radius <= 0.0f) return;
  // Two sides per point of radius within limits: radius 3 gets 12, radius 20 gets 40, radius 60
  // gets 96.
  const int segments = std::clamp(static_cast<int>(radius * 2.0f), 12, 96);
  std::vector<Vec2> circle;
  circle.reserve(static_cast<std::size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    const double a = 2.0 * std::numbers::pi * i / segments;
    circle.push_back(
        {center.x + radius * static_cast<float>(std::cos(a)), center.y + radius * static_cast<float>(std::sin(a))});
  }
  drawPolygon(circle, color, 0.0f, {});
}

void DrawNode::drawRect(Vec2 origin, Vec2 destination, Color4F color) {
  const Vec2 a = origin, b{destination.x, origin.y}, c = destination, d{origin.x, destination.y};
  drawLine(a, b, color);
  drawLine(b, c, color);
  drawLine(c, d, color);
  drawLine(d, a, color);
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, Color4F color) {
  addQuad(origin, {destination.x, origin.y}, destination, {origin.x, destination.y}, color.toColor4B());
}

void DrawNode::drawLine(Vec2 from, Vec2 to, Color4F color, float width) {
  const Vec2 dir = normalized(to - from);
  if (dir == Vec2{}) return;
  // Lines are at least 1 point wide, whatever smaller width is asked for. The quad ends exactly at
  // the two points, without caps.
  const float half = std::max(0.5f, width * 0.5f);
  const Vec2 n = Vec2{-dir.y, dir.x} * half;
  addQuad(from + n, to + n, to - n, from - n, color.toColor4B());
}

void DrawNode::clear() {
  points_.clear();
  colors_.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color) {
  if (points_.empty()) return;
  tinted_.resize(colors_.size());
  // Tints into a separate array so the stored colours stay unchanged from frame to frame. A red of
  // 200 under a tint of 128 becomes 100, as the division rounds down.
  for (std::size_t i = 0; i < colors_.size(); ++i) {
    const Color4B& c = colors_[i];
    tinted_[i] = {static_cast<std::uint8_t>(c.r * color.r / 255), static_cast<std::uint8_t>(c.g * color.g / 255),
                  static_cast<std::uint8_t>(c.b * color.b / 255), static_cast<std::uint8_t>(c.a * opacity / 255)};
  }
  renderer.drawTriangles(points_.data(), tinted_.data(), points_.size(), world, blend_);
}

}  // namespace eng
