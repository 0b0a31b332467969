#pragma once
// HeadFraming: how a picture stands under the square frame of the head picture upload, and how
// the player's fingers move, scale and turn it.
//
// The picture stands with its anchor point at the middle of a square of side 484 (the part
// that is sent); moving the anchor point while the position stays moves the picture under the
// square. The scale never lets the square show anything beside the picture: it is at least
// 484 / (the picture's shorter side), and the anchor point stays 242 / (side x scale) away
// from each edge. Rotation is a quarter turn at a time (0, 90, 180, 270 degrees, clockwise);
// the picture's axes then point another way on the screen, so a finger's move is turned into
// an anchor change through the axis vectors of the rotation:
//
//   rotation   X        Y
//   0          (1, 0)   (0, 1)
//   90         (0, -1)  (1, 0)
//   180        (-1, 0)  (0, -1)
//   270        (0, 1)   (-1, 0)
//
// A move of the finger by (dx, dy) on the screen (dy positive upwards) changes the anchor by
// -(X.x dx + X.y dy) / (w s) across the picture and -(Y.x dx + Y.y dy) / (h s) up it, so the
// picture follows the finger at every rotation. Gestures take every touch of the screen at
// once: one touch moves, two or more scale by the ratio of the first two touches' distances.

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"

namespace mj {

class HeadFraming {
 public:
  static constexpr float kSide = 484.0f;
  static constexpr float kHalfSide = 242.0f;

  // A picture of `size` (points) at scale 1, centred, unturned, then made to cover the square.
  explicit HeadFraming(eng::Size size);

  eng::Size pictureSize() const { return size_; }
  float scale() const { return scale_; }
  eng::Vec2 anchor() const { return anchor_; }
  int rotation() const { return rotation_; }
  eng::Vec2 axisX() const;
  eng::Vec2 axisY() const;

  // The scale becomes at least the covering scale, then the anchor is clamped.
  void setScale(float scale);
  // The anchor point, clamped so the square stays on the picture.
  void setAnchor(eng::Vec2 anchor);
  // The smallest scale that covers the square.
  float coveringScale() const;
  // Quarter turns: right 0 -> 90 -> 180 -> 270 -> 0, left the other way.
  void rotateRight();
  void rotateLeft();

  // Gestures, in scene points (y up). Ending a touch changes nothing.
  void touchesBegan(const std::vector<eng::Vec2>& touches);
  void touchesMoved(const std::vector<eng::Vec2>& touches);
  bool moving() const { return move_.has_value(); }
  bool scaling() const { return pinch_.has_value(); }

 private:
  void startMove(eng::Vec2 touch);
  void startPinch(eng::Vec2 a, eng::Vec2 b);
  void clampAnchor();

  struct Move {
    eng::Vec2 start;
    eng::Vec2 anchor;
  };
  struct Pinch {
    eng::Vec2 a;
    eng::Vec2 b;
    float scale = 1.0f;
  };

  eng::Size size_;
  float scale_ = 1.0f;
  eng::Vec2 anchor_{0.5f, 0.5f};
  int rotation_ = 0;
  std::optional<Move> move_;
  std::optional<Pinch> pinch_;
};

}  // namespace mj
