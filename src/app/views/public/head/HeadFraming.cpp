/*
 * Keeps scale, anchor and rotation of a picture consistent with a fixed square and turns finger
 * positions into changes of them. Every scale or anchor change ends in clampAnchor(), because the
 * allowed anchor range depends on the current scale. A gesture is measured from a snapshot taken
 * at its start, and starting one kind drops the other's snapshot.
 */
#include "app/views/public/head/HeadFraming.h"

#include <algorithm>
#include <cmath>

namespace mj {
namespace {

float distance(eng::Vec2 a, eng::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The allowed range of an anchor coordinate on a side of `length` points at `scale`; the middle
// when the side is not longer than the square (which the covering scale prevents).
float clampCoordinate(float value, float length, float scale) {
  const float extent = length * scale;
  if (extent <= 0.0f) return 0.5f;
  // A side of 968 at scale 1 gives 242 / 968 = 0.25, so the anchor may run from 0.25 to 0.75; a
  // side of 484 gives 0.5 and pins it to the middle.
  const float margin = HeadFraming::kHalfSide / extent;
  if (margin >= 0.5f) return 0.5f;
  return std::clamp(value, margin, 1.0f - margin);
}

}  // namespace

HeadFraming::HeadFraming(eng::Size size) : size_(size) { setScale(1.0f); }

eng::Vec2 HeadFraming::axisX() const {
  switch (rotation_) {
    case 90: return {0.0f, -1.0f};
    case 180: return {-1.0f, 0.0f};
    case 270: return {0.0f, 1.0f};
    default: return {1.0f, 0.0f};
  }
}

eng::Vec2 HeadFraming::axisY() const {
  switch (rotation_) {
    case 90: return {1.0f, 0.0f};
    case 180: return {0.0f, -1.0f};
    case 270: return {-1.0f, 0.0f};
    default: return {0.0f, 1.0f};
  }
}

float HeadFraming::coveringScale() const {
  const float shorter = std::min(size_.width, size_.height);
  return shorter > 0.0f ? kSide / shorter : 1.0f;
}

void HeadFraming::setScale(float scale) {
  scale_ = std::max(scale, coveringScale());
  clampAnchor();
}

void HeadFraming::setAnchor(eng::Vec2 anchor) {
  anchor_ = anchor;
  clampAnchor();
}

void HeadFraming::clampAnchor() {
  anchor_.x = clampCoordinate(anchor_.x, size_.width, scale_);
  anchor_.y = clampCoordinate(anchor_.y, size_.height, scale_);
}

void HeadFraming::rotateRight() { rotation_ = (rotation_ + 90) % 360; }

// Adds 270 instead of subtracting 90, because -90 % 360 stays negative in C++ and would match no
// case in axisX() and axisY().
void HeadFraming::rotateLeft() { rotation_ = (rotation_ + 270) % 360; }

void HeadFraming::startMove(eng::Vec2 touch) {
  move_ = Move{touch, anchor_};
  pinch_.reset();
}

void HeadFraming::startPinch(eng::Vec2 a, eng::Vec2 b) {
  pinch_ = Pinch{a, b, scale_};
  move_.reset();
}

void HeadFraming::touchesBegan(const std::vector<eng::Vec2>& touches) {
  if (touches.size() == 1) {
    startMove(touches[0]);
  } else if (touches.size() >= 2) {
    startPinch(touches[0], touches[1]);
  }
}

void HeadFraming::touchesMoved(const std::vector<eng::Vec2>& touches) {
  if (touches.empty()) return;
  if (touches.size() == 1) {
    // Reached when a pinch goes down to one finger: the move restarts from the current anchor, so
    // the picture does not jump.
    if (!move_) {
      startMove(touches[0]);
      return;
    }
    const float dx = touches[0].x - move_->start.x;
    const float dy = touches[0].y - move_->start.y;
    const eng::Vec2 x = axisX();
    const eng::Vec2 y = axisY();
    const float across = size_.width * scale_;
    const float up = size_.height * scale_;
    if (across <= 0.0f || up <= 0.0f) return;
    // At 90 degrees a finger going 10 right leaves anchor.x alone and changes anchor.y by -10 /
    // up.
    setAnchor({move_->anchor.x - (x.x * dx + x.y * dy) / across, move_->anchor.y - (y.x * dx + y.y * dy) / up});
    return;
  }
  if (!pinch_) {
    startPinch(touches[0], touches[1]);
    return;
  }
  const float before = distance(pinch_->a, pinch_->b);
  if (before <= 0.0f) return;
  // Relative to the pinch's start, not the last event: fingers going from 100 to 150 apart at a
  // starting scale of 2 give 3.
  setScale(distance(touches[0], touches[1]) / before * pinch_->scale);
}

}  // namespace mj
