// The left, right and top seats' melds and meld lists, laid along their hands' perspective.
#include <cmath>

#include "app/configs/MjConfig.h"
#include "app/views/seat/LeftPairListNode.h"
#include "app/views/seat/LeftPairNode.h"
#include "app/views/seat/RightPairListNode.h"
#include "app/views/seat/RightPairNode.h"
#include "app/views/seat/TopPairListNode.h"
#include "app/views/seat/TopPairNode.h"

namespace mj {

namespace {

using namespace MjConfig;

// The side hands' step, depth factor, shrink rate and draw-slot gap (as the hands use them).
constexpr double kDx = 11.0 * (1138.0 - 94.0) / 1042.0;
// Both steps are full-size ones; Walk shrinks them as the column recedes.
constexpr double kDy = 80.0 / 2.0 - 7.0;
constexpr double kDepth = 0.9722222222222222;
// Makes the scale fall in a straight line with distance from the first slot: one full step, about
// 34.8 points, takes off 1/36, so a point that far out has scale kDepth.
const double kShrink = (1.0 - kDepth) / std::sqrt(kDx * kDx + kDy * kDy);
// The gap keeps the ratio of kDx to kDy, about 2.67 across for 8 up, so the slots beyond it stay
// on the same straight line.
constexpr double kGapX = 8.0 * kDx / kDy;
constexpr double kGapY = 8.0;

struct Walk {
  double x = 0, y = 0, s = 1;
  // Moves by the step times the mean of s and s * kDepth, then derives the new scale from the
  // distance to the origin, so x and y must change before s. From the start, a plain step with
  // sign 1 gives x 10.9, y 32.5 and s 0.973. The gap joins the step before scaling, so it shrinks
  // with depth too.
  void advance(double sign, bool gap) {
    double sx = sign * kDx, sy = kDy;
    if (gap) {
      sx += sign * kGapX;
      sy += kGapY;
    }
    const double f = s * (1.0 + kDepth) / 2.0;
    x += sx * f;
    y += sy * f;
    s = 1.0 - kShrink * std::sqrt(x * x + y * y);
  }
};

// Stores the scale along with the position, which is why the side classes leave initScaleInfo
// empty.
void place(CardSlotInfo& slot, double x, double y, float ax, float ay, double scale) {
  slot.x = static_cast<float>(x);
  slot.y = static_cast<float>(y);
  slot.anchorX = ax;
  slot.anchorY = ay;
  slot.scale = static_cast<float>(scale);
}

constexpr float kTopPitch = 76.0f;
constexpr float kMeldStep = 3 * kTopPitch;

}  // namespace

// ---- melds ---------------------------------------------------------------------------------

LeftPairNode::LeftPairNode() : PairNode(3, kLeftHandFallShowState, kLeftHandFallHideState) {}
std::shared_ptr<LeftPairNode> LeftPairNode::create() { return makeView<LeftPairNode>(); }
void LeftPairNode::initPosInfo() {
  Walk w;
  // Tile 3 is the nearest, so it starts the walk at full size; the walk ends beyond tile 1, at
  // about (31.7, 95.0), and that point becomes the meld's size.
  for (int tile = 3; tile >= 1; --tile) {
    place(infoList_[static_cast<std::size_t>(tile - 1)], w.x, w.y, 0.5f, 0, w.s);
    if (tile == 2) {
      // The fourth tile lies on the middle one, raised by 18, and takes its scale from its own
      // distance: at about (3.9, 50.5) that is 0.960.
      const double x4 = w.x - 7, y4 = w.y + 18;
      place(infoList_[3], x4, y4, 0.5f, 0, 1.0 - kShrink * std::sqrt(x4 * x4 + y4 * y4));
    }
    w.advance(1, false);
  }
  setContentSize({static_cast<float>(w.x), static_cast<float>(w.y)});
}
void LeftPairNode::initScaleInfo() {}
void LeftPairNode::initZorderInfo() {
  // Higher numbers are nearer here, so each tile covers the one behind it, and the fourth lies
  // over all three.
  for (int n = 1; n <= kSlotCount; ++n) infoList_[static_cast<std::size_t>(n - 1)].zorder = n;
}

RightPairNode::RightPairNode() : PairNode(1, kRightHandFallShowState, kRightHandFallHideState) {}
std::shared_ptr<RightPairNode> RightPairNode::create() { return makeView<RightPairNode>(); }
void RightPairNode::initPosInfo() {
  Walk w;
  for (int tile = 1; tile <= 3; ++tile) {
    place(infoList_[static_cast<std::size_t>(tile - 1)], w.x, w.y, 0.5f, 0, w.s);
    if (tile == 2) {
      const double x4 = w.x + 7, y4 = w.y + 18;
      place(infoList_[3], x4, y4, 0.5f, 0, 1.0 - kShrink * std::sqrt(x4 * x4 + y4 * y4));
    }
    w.advance(-1, false);
  }
  // The mirrored walk runs into negative x; shifting by its end point puts tile 1 at about 31.7
  // and the far end at 0. The fourth tile has to shift too, hence the loop over the whole list.
  for (auto& slot : infoList_) slot.x -= static_cast<float>(w.x);
  setContentSize({static_cast<float>(-w.x), static_cast<float>(w.y)});
}
void RightPairNode::initScaleInfo() {}
void RightPairNode::initZorderInfo() {
  // Tile 1 is the nearest on this side, so the order is negated; the fourth needs its own positive
  // value to stay on top.
  for (int n = 1; n <= 3; ++n) infoList_[static_cast<std::size_t>(n - 1)].zorder = -n;
  infoList_[3].zorder = 4;
}

TopPairNode::TopPairNode() : PairNode(2, kTopHandFallShowState, kTopHandFallHideState) {}
std::shared_ptr<TopPairNode> TopPairNode::create() { return makeView<TopPairNode>(); }
void TopPairNode::initPosInfo() {
  // These are right edges, since the anchor is 1: tiles 1 to 3 run leftward from 228 to 76, and
  // the fourth shares the middle tile's 152.
  const float xs[4] = {kMeldStep, 2 * kTopPitch, kTopPitch, 2 * kTopPitch};
  for (int i = 0; i < 4; ++i) {
    auto& slot = infoList_[static_cast<std::size_t>(i)];
    slot.x = xs[i];
    slot.y = i == 3 ? 18.0f : 0.0f;
    slot.anchorX = 1;
    slot.anchorY = 0;
  }
  setContentSize({kMeldStep, 106});
}
void TopPairNode::initScaleInfo() { PairNode::initScaleInfo(); }
void TopPairNode::initZorderInfo() { PairNode::initZorderInfo(); }

// ---- meld lists ------------------------------------------------------------------------------

LeftPairListNode::LeftPairListNode()
    : PairListNode(3, [] { return std::static_pointer_cast<PairNode>(LeftPairNode::create()); }) {
  setAnimRotation(110);
}
std::shared_ptr<LeftPairListNode> LeftPairListNode::create() { return makeView<LeftPairListNode>(); }
void LeftPairListNode::initPosInfo() {
  // Built just to learn a full-size meld's extent, and dropped on return.
  const auto measure = LeftPairNode::create();
  const double mw = measure->getContentSize().width, mh = measure->getContentSize().height;
  Walk w;
  for (int j = 14; j >= 1; --j) {
    if (j % 3 == 0) {
      auto& slot = infoList_[static_cast<std::size_t>(j / 3 - 1)];
      // Melds 4 to 1 start at hand slots 12, 9, 6 and 3. The top right corner is pinned three
      // slots further on, so the extra 0.94 pulls the meld in from its near end. Meld 4 starts at
      // about (24.0, 71.9) with s 0.940: its corner goes to (53.8, 161.1), its scale to 0.883.
      place(slot, w.x + mw * w.s, w.y + mh * w.s, 1, 1, 0.94 * w.s);
    }
    w.advance(1, j == 14);
  }
  setContentSize({static_cast<float>(w.x), static_cast<float>(w.y)});
}
void LeftPairListNode::initScaleInfo() {}
void LeftPairListNode::initZorderInfo() {
  for (int n = 1; n <= kSlotCount; ++n) infoList_[static_cast<std::size_t>(n - 1)].zorder = n;
}

RightPairListNode::RightPairListNode()
    : PairListNode(1, [] { return std::static_pointer_cast<PairNode>(RightPairNode::create()); }) {
  setAnimRotation(-110);
}
std::shared_ptr<RightPairListNode> RightPairListNode::create() { return makeView<RightPairListNode>(); }
void RightPairListNode::initPosInfo() {
  Walk w;
  for (int i = 1; i <= 14; ++i) {
    // Slots 1, 4, 7 and 10 start the melds; slot 13 also passes the modulo test and would index a
    // fifth one, so it is excluded.
    if (i % 3 == 1 && i < 13) { place(infoList_[static_cast<std::size_t>((i - 1) / 3)], w.x, w.y, 1, 0, 0.94 * w.s); }
    w.advance(-1, i == 13);
  }
  for (auto& slot : infoList_) slot.x -= static_cast<float>(w.x);
  setContentSize({static_cast<float>(-w.x), static_cast<float>(w.y)});
}
void RightPairListNode::initScaleInfo() {}
void RightPairListNode::initZorderInfo() {
  for (int n = 1; n <= kSlotCount; ++n) infoList_[static_cast<std::size_t>(n - 1)].zorder = -n;
}

TopPairListNode::TopPairListNode()
    : PairListNode(2, [] { return std::static_pointer_cast<PairNode>(TopPairNode::create()); }) {
  setAnimRotation(180);
}
std::shared_ptr<TopPairListNode> TopPairListNode::create() { return makeView<TopPairListNode>(); }
void TopPairListNode::initPosInfo() {
  const float width = 14 * kTopPitch + 0.2f * kTopPitch;
  for (int m = 1; m <= kSlotCount; ++m) {
    auto& slot = infoList_[static_cast<std::size_t>(m - 1)];
    // Right edges again, three tiles apart: 1079.2, 851.2, 623.2 and 395.2.
    slot.x = width - kMeldStep * static_cast<float>(m - 1);
    slot.y = 0;
    slot.anchorX = 1;
    slot.anchorY = 0;
  }
  setContentSize({width, 106});
}
void TopPairListNode::initScaleInfo() {
  for (auto& slot : infoList_) slot.scale = 0.94f;
}
void TopPairListNode::initZorderInfo() {
  // One order is enough: at 0.94 a meld is about 214 wide in its 228 step, so neighbours don't
  // overlap.
  for (auto& slot : infoList_) slot.zorder = 1;
}

}  // namespace mj
