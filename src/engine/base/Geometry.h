/*
 * Supplies the arithmetic that places, hit-tests and colours things. A Rect stores origin and size
 * and derives its edges, so its tests assume sizes that are not negative. Transforms chain with
 * operator*, map points with apply() and rectangles with applyToRect(), and inverse() leads back,
 * for instance from a parent's space to a child's. Colours convert between bytes and fractions
 * through Color4F.
 */
#pragma once
// Plain value types of the 2D engine: points, sizes, rectangles, colours and the 2D affine
// transform. Coordinates are design points with the origin at the bottom left and y up.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float px, float py) : x(px), y(py) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  // Compares floats exactly, without a tolerance, so two results computed by different routes can
  // differ in the last bit.
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
  float width = 0.0f;
  float height = 0.0f;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

  constexpr float getMinX() const { return origin.x; }
  constexpr float getMaxX() const { return origin.x + size.width; }
  constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
  constexpr float getMinY() const { return origin.y; }
  constexpr float getMaxY() const { return origin.y + size.height; }
  constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
  // Edges count as inside, as hit tests of tiles and buttons expect.
  constexpr bool containsPoint(Vec2 p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  constexpr bool intersectsRect(const Rect& r) const {
    // True unless one rectangle lies wholly beyond the other on some axis. The comparisons are
    // strict, so touching edges count: spans 0..10 and 10..20 intersect.
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() || r.getMaxY() < getMinY());
  }
  // The smallest rectangle holding both.
  constexpr Rect unionWithRect(const Rect& r) const {
    // An empty rectangle still counts as a point here: joining a default Rect with {5, 5, 2, 2}
    // gives {0, 0, 7, 7}, so start a running union from a real rectangle.
    const float minX = getMinX() < r.getMinX() ? getMinX() : r.getMinX();
    const float minY = getMinY() < r.getMinY() ? getMinY() : r.getMinY();
    const float maxX = getMaxX() > r.getMaxX() ? getMaxX() : r.getMaxX();
    const float maxY = getMaxY() > r.getMaxY() ? getMaxY() : r.getMaxY();
    return Rect{minX, minY, maxX - minX, maxY - minY};
  }
  constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  constexpr bool operator==(const Color3B&) const = default;

  static constexpr Color3B white() { return {255, 255, 255}; }
  static constexpr Color3B black() { return {0, 0, 0}; }
};

struct Color4B {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
  constexpr Color4B() = default;
  constexpr Color4B(std::uint8_t pr, std::uint8_t pg, std::uint8_t pb, std::uint8_t pa = 255)
      : r(pr), g(pg), b(pb), a(pa) {}
  // Not explicit, so a Color3B can be passed where a Color4B is expected and becomes opaque.
  constexpr Color4B(Color3B c, std::uint8_t pa = 255) : r(c.r), g(c.g), b(c.b), a(pa) {}
  constexpr bool operator==(const Color4B&) const = default;
};

// Colour with fractional components 0..1, as drawing styles give them.
struct Color4F {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
  constexpr bool operator==(const Color4F&) const = default;

  static std::uint8_t toByte(float v) {
    // Clamping comes first because a value outside 0..255 would wrap in the byte. Rounding to
    // nearest makes 0.5 (127.5) become 128, and lets bytes survive fromBytes() and back.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  }
  Color4B toColor4B() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }
  static constexpr Color4F fromBytes(Color4B c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
  // The defaults form the identity. (a, b) is where the x axis goes, (c, d) where the y axis goes,
  // and (tx, ty) where the origin goes.
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  static constexpr AffineTransform identity() { return {}; }
  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // (this * other): applies `other` first, then this.
  constexpr AffineTransform operator*(const AffineTransform& o) const {
    // The other transform's offset passes through this one's axes before tx and ty are added.
    // Scaling by 2 times a move by (3, 0) gives a = 2, tx = 6: x = 1 maps to 8, the same as (1 +
    // 3) * 2. Swapping the operands gives 5.
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  AffineTransform inverse() const {
    const float det = a * d - b * c;
    // A transform that flattens the plane, such as a scale of 0, has no inverse; the identity
    // avoids a division by zero, and points then come back unchanged.
    if (det == 0.0f) return identity();
    const float inv = 1.0f / det;
    // For a = d = 2, tx = 6 the determinant is 4, giving a = 0.5 and tx = -3, so 8 maps back to 1.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
  }
  // The axis-aligned box around the transformed rectangle.
  Rect applyToRect(const Rect& r) const {
    // All four corners are needed, since rotation or a negative scale can make any of them the
    // extreme. A quarter turn anticlockwise takes {0, 0, 2, 1} to {-1, 0, 1, 2}.
    const Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                       apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
      minX = std::min(minX, q.x);
      maxX = std::max(maxX, q.x);
      minY = std::min(minY, q.y);
      maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
  }
};

}  // namespace eng
