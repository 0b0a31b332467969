// The left, right and top seats' hands and discard areas: slot geometry in perspective.
#include <array>
#include <cmath>

#include "app/configs/MjConfig.h"
#include "app/views/seat/BottomOutCardsNode.h"
#include "app/views/seat/HandNodeBase.h"
#include "app/views/seat/LeftHandCardsNode.h"
#include "app/views/seat/LeftOutCardsNode.h"
#include "app/views/seat/RightHandCardsNode.h"
#include "app/views/seat/RightOutCardsNode.h"
#include "app/views/seat/TopHandCardsNode.h"
#include "app/views/seat/TopOutCardsNode.h"

namespace mj {

namespace {

using namespace MjConfig;

constexpr float kDesignWidth = 1138.0f;
constexpr float kCentreX = kDesignWidth / 2;

// The side hands climb the screen: step, depth factor and shrink rate.
constexpr double kSideDx = 11.0 * (1138.0 - 94.0) / 1042.0;
// The melds walk with the same step, depth and gap values in OpponentMelds.cpp. Change them
// together, or the melds leave the hand slots they lie over.
constexpr double kSideDy = 80.0 / 2.0 - 7.0;
constexpr double kSideDepth = 0.9722222222222222;
// One full step of about 34.8 points costs 1/36 of the scale.
const double kSideShrink = (1.0 - kSideDepth) / std::sqrt(kSideDx * kSideDx + kSideDy * kSideDy);
constexpr double kSideGapX = 8.0 * kSideDx / kSideDy;
constexpr double kSideGapY = 8.0;

// Walks a side hand: calls place(slot, x, y, s) for each slot in `order`, the gap after
// `gapAfter`; mirror negates the x steps. Returns the end point.
template <class Place>
std::pair<double, double> walkSideHand(const std::array<int, 14>& order, int gapAfter, bool mirror, Place place) {
  // The first slot in the order stands at the origin with scale 1, the nearest point of the
  // column.
  double x = 0, y = 0, s = 1;
  const double sign = mirror ? -1.0 : 1.0;
  for (int slot : order) {
    place(slot, x, y, s);
    double sx = sign * kSideDx, sy = kSideDy;
    // Compares the slot number, not the position in the order, so the same test serves both
    // directions. The gap has the slope of the step and keeps the column straight.
    if (slot == gapAfter) {
      sx += sign * kSideGapX;
      sy += kSideGapY;
    }
    // The step shrinks by the mean of this scale and the next depth. Left hand: leaving slot 14
    // with the gap puts slot 13 at about (13.5, 40.4) with scale 0.966.
    const double f = s * (1.0 + kSideDepth) / 2.0;
    x += sx * f;
    y += sy * f;
    s = 1.0 - kSideShrink * std::sqrt(x * x + y * y);
  }
  return {x, y};
}

// The left column starts with slot 14 and the right one with slot 1. With the gap after 14 or
// after 13, slot 14 stands apart from the other thirteen in both.
constexpr std::array<int, 14> kDescending{14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
constexpr std::array<int, 14> kAscending{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

constexpr double kSideOutDepth = 0.972972972972973;
constexpr float kLeftOutAreaY = 262.0f;
constexpr double kTopOutDepth = 0.9638888888888889;

}  // namespace

// ---- hands ---------------------------------------------------------------------------------

LeftHandCardsNode::LeftHandCardsNode()
    : HandCardsNodeBase(3, HandStates{kLeftHandStandHideState, kLeftHandStandHideState, kLeftHandFallShowState,
                                      kLeftHandFallHideState, kLeftHandStandHideState, kLeftHandStandHideState,
                                      kLeftHandFallShowState, kLeftHandFallHideState}) {}
std::shared_ptr<LeftHandCardsNode> LeftHandCardsNode::create() { return makeView<LeftHandCardsNode>(); }

void LeftHandCardsNode::initPosInfo() {
  // The walk yields position and scale together, so initScaleInfo has nothing left to do. The end
  // point, about (129.7, 388.2), becomes the size, the same as the left meld list's.
  const auto end = walkSideHand(kDescending, 14, false, [this](int slot, double x, double y, double s) {
    auto& info = infoList_[static_cast<std::size_t>(slot - 1)];
    info.x = static_cast<float>(x);
    info.y = static_cast<float>(y);
    info.anchorX = 0.5f;
    info.anchorY = 0;
    info.scale = static_cast<float>(s);
  });
  setContentSize({static_cast<float>(end.first), static_cast<float>(end.second)});
}
void LeftHandCardsNode::initScaleInfo() {}
void LeftHandCardsNode::initZorderInfo() {
  // Slot 14 is the nearest, so rising numbers let each tile cover the one behind it.
  for (int n = 1; n <= kSlotCount; ++n) infoList_[static_cast<std::size_t>(n - 1)].zorder = n;
}

RightHandCardsNode::RightHandCardsNode()
    : HandCardsNodeBase(1, HandStates{kRightHandStandHideState, kRightHandStandHideState, kRightHandFallShowState,
                                      kRightHandFallHideState, kRightHandStandHideState, kRightHandStandHideState,
                                      kRightHandFallShowState, kRightHandFallHideState}) {}
std::shared_ptr<RightHandCardsNode> RightHandCardsNode::create() { return makeView<RightHandCardsNode>(); }

void RightHandCardsNode::initPosInfo() {
  const auto end = walkSideHand(kAscending, 13, true, [this](int slot, double x, double y, double s) {
    auto& info = infoList_[static_cast<std::size_t>(slot - 1)];
    info.x = static_cast<float>(x);
    info.y = static_cast<float>(y);
    info.anchorX = 0.5f;
    info.anchorY = 0;
    info.scale = static_cast<float>(s);
  });
  // The mirrored walk goes left from 0 to about -129.7. Adding that width back puts slot 1 at the
  // right edge and slot 14 at about 7.5, all inside the node's box.
  for (auto& info : infoList_) info.x -= static_cast<float>(end.first);
  setContentSize({static_cast<float>(-end.first), static_cast<float>(end.second)});
}
void RightHandCardsNode::initScaleInfo() {}
void RightHandCardsNode::initZorderInfo() {
  // Slot 1 is the nearest here, so the order is reversed by negating it.
  for (int n = 1; n <= kSlotCount; ++n) infoList_[static_cast<std::size_t>(n - 1)].zorder = -n;
}

TopHandCardsNode::TopHandCardsNode()
    : HandCardsNodeBase(2, HandStates{kTopHandStandHideState, kTopHandStandHideState, kTopHandFallShowState,
                                      kTopHandFallHideState, kTopHandStandHideState, kTopHandStandHideState,
                                      kTopHandFallShowState, kTopHandFallHideState}) {}
std::shared_ptr<TopHandCardsNode> TopHandCardsNode::create() { return makeView<TopHandCardsNode>(); }

void TopHandCardsNode::initPosInfo() {
  // The width comes from the fallen tile's configuration; the row must exist, as it is read
  // unchecked.
  const auto* row = CardNode::getCardConfigWithState(kTopHandFallShowState);
  // Neighbours overlap by 4 points.
  const float pitch = row->bgw - 4;
  const float gap = 0.2f * pitch;
  const float width = kSlotCount * pitch + gap;
  for (int n = 1; n <= kSlotCount; ++n) {
    auto& info = infoList_[static_cast<std::size_t>(n - 1)];
    // Positions are right edges, counted leftward. The last slot ignores the count and stands one
    // pitch from the left, which leaves the gap beside it. With 14 slots and a pitch of 50 the
    // width is 710, slot 13 is at 110 and slot 14 at 50.
    info.x = n < kSlotCount ? width - static_cast<float>(n - 1) * pitch : pitch;
    info.y = 0;
    info.anchorX = 1;
    info.anchorY = 0;
  }
  setContentSize({width, row->bgh});
}
void TopHandCardsNode::initScaleInfo() {
  for (auto& info : infoList_) info.scale = 1;
}
void TopHandCardsNode::initZorderInfo() {
  for (auto& info : infoList_) info.zorder = 1;
}

// ---- discard areas ----------------------------------------------------------------------------

namespace {

// Makes the hidden node that carries a thrown tile. The area owns it as a child, and its order of
// 999 keeps it above the discards and the arrow at 100.
template <class Node>
std::shared_ptr<HandNodeBase> makeCarriedNode(OutCardsNodeBase& area) {
  HandNodeOptions options;
  options.id = 1;
  options.isHideHand = true;
  auto node = makeView<Node>(options);
  node->setVisible(false);
  area.addChild(node, 999);
  return node;
}

// The side areas: 4 columns of 7 places; `far` tells whether place 1 is the far (small) end.
void sideOutSlots(std::vector<OutSlotInfo>& info, bool leftSide) {
  // The bases are 10 apart and a place adds or takes at most 7, so columns never interleave: on
  // the left column 1 gets 41 to 47, column 2 gets 31 to 37.
  static constexpr std::array<int, 4> kBaseZ{40, 30, 20, 10};
  for (int n = 1; n <= 28; ++n) {
    // Slot 9, for example, is column 2, place 2. The list must already hold 28 slots.
    const int c = (n - 1) / 7 + 1;
    const int q = (n - 1) % 7 + 1;
    // The near end has scale 1: place 7 on the left, place 1 on the right. Six places further the
    // scale is about 0.848.
    const double s = leftSide ? std::pow(kSideOutDepth, 7 - q) : std::pow(kSideOutDepth, q - 1);
    // Adds up the shrunken 30-point rows between the near end and this place, so the rows draw
    // closer with depth; the farthest place lies at about 168.3.
    double y = 0;
    if (leftSide) {
      for (int p = q + 1; p <= 7; ++p) y += 30 * std::pow(kSideOutDepth, 7 - p);
    } else {
      for (int p = 1; p <= q - 1; ++p) y += 30 * std::pow(kSideOutDepth, p - 1);
    }
    const double d = leftSide ? -(140 + 54 * (c - 1)) : (140 + 54 * (c - 1));
    // The x toward which the columns converge as the scale falls. Left slot 7 is at 329 - 140 =
    // 189 and slot 1, at the far end, at about 210.2. With the positions set in init, these lines
    // fall at 542 and 596 on the table, each 27 from the centre.
    const double base = leftSide ? 329 : -113;
    auto& slot = info[static_cast<std::size_t>(n - 1)];
    slot.x = static_cast<float>(base + d * s);
    slot.y = static_cast<float>(y);
    slot.scale = static_cast<float>(s);
    // The near end must cover the far one, so the place counts up on the left and down on the
    // right.
    slot.zorder = kBaseZ[static_cast<std::size_t>(c - 1)] + (leftSide ? q : -q);
    slot.tag = n;
  }
}

// Seven shrinking rows plus 10 points, about 203.7 in all; the sum is the same whichever end is
// near.
float sideOutHeight() {
  double sum = 0;
  for (int p = 1; p <= 7; ++p) sum += 30 * std::pow(kSideOutDepth, p - 1);
  return static_cast<float>(sum + 10);
}

}  // namespace

LeftOutCardsNode::LeftOutCardsNode() : OutCardsNodeBase(3) {}
std::shared_ptr<LeftOutCardsNode> LeftOutCardsNode::create() { return makeView<LeftOutCardsNode>(); }
// The base reads the states when it creates the tile nodes, so they have to be in the list by
// then.
void LeftOutCardsNode::initState() {
  for (auto& slot : infoList_) slot.state = kLeftOutFallShowState;
}
void LeftOutCardsNode::initPosInfo() {
  sideOutSlots(infoList_, true);
  setContentSize({216, sideOutHeight()});
}
void LeftOutCardsNode::init() {
  // Has to come first: the base fills the slots, sets the size through initPosInfo and creates the
  // carried-tile node, which the last line here uses unchecked.
  OutCardsNodeBase::init();
  setAnchorPoint({1, 0});
  // Six points below the right seat's area (268): the far end of the last column stands with its
  // face (2.5 points above the tile) under the left head's gold plate there, which hides the top
  // of that discard; the head's corner of the table leaves it no room to move up.
  setPosition(kCentreX - 140, kLeftOutAreaY);
  // Half a screen left of the area's own corner, at mid-height.
  handNodeCardAnim_->setPosition(-kCentreX, getContentSize().height / 2);
}
std::shared_ptr<HandNodeBase> LeftOutCardsNode::getHandNodeCardAnim() {
  // Created on first request and then reused; the base's init makes that first request.
  if (!handNodeCardAnim_) handNodeCardAnim_ = makeCarriedNode<LeftHandNode>(*this);
  return handNodeCardAnim_;
}

RightOutCardsNode::RightOutCardsNode() : OutCardsNodeBase(1) {}
std::shared_ptr<RightOutCardsNode> RightOutCardsNode::create() { return makeView<RightOutCardsNode>(); }
void RightOutCardsNode::initState() {
  for (auto& slot : infoList_) slot.state = kRightOutFallShowState;
}
void RightOutCardsNode::initPosInfo() {
  sideOutSlots(infoList_, false);
  setContentSize({216, sideOutHeight()});
}
void RightOutCardsNode::init() {
  OutCardsNodeBase::init();
  setAnchorPoint({0, 0});
  // The mirror of the left area: its left edge is 140 to the right of the centre.
  setPosition(kCentreX + 140, 268);
  handNodeCardAnim_->setPosition(kCentreX, getContentSize().height / 2);
}
std::shared_ptr<HandNodeBase> RightOutCardsNode::getHandNodeCardAnim() {
  if (!handNodeCardAnim_) handNodeCardAnim_ = makeCarriedNode<RightHandNode>(*this);
  return handNodeCardAnim_;
}

TopOutCardsNode::TopOutCardsNode() : OutCardsNodeBase(2) {}
std::shared_ptr<TopOutCardsNode> TopOutCardsNode::create() { return makeView<TopOutCardsNode>(); }
void TopOutCardsNode::initState() {
  for (int n = 1; n <= 30; ++n) {
    // Columns 1 to 7 count down from the C7 state, so the seven state values must be consecutive.
    // The extra slots from 22 on all take the C1 state.
    const int c = (n - 1) % 7 + 1;
    infoList_[static_cast<std::size_t>(n - 1)].state =
        n <= 21 ? kTopOutFallShowC7State - (c - 1) : kTopOutFallShowC1State;
  }
}
void TopOutCardsNode::initPosInfo() {
  // Offsets from the middle of the seven-column block before scaling. Column 1 is the rightmost,
  // column 4 the middle, and columns 8 to 10 continue to the left.
  static constexpr std::array<float, 10> kOffset{143.5f, 97, 48.5f, 0, -48.5f, -97, -143.5f, -190, -236.5f, -283};
  static constexpr std::array<int, 3> kBaseZ{30, 20, 10};
  std::array<double, 3> scale{};
  for (int r = 0; r < 3; ++r) scale[static_cast<std::size_t>(r)] = 0.7 * std::pow(kTopOutDepth, r);
  // Each row starts above the scaled height of those before it: 0, 32.9 and about 64.6.
  const std::array<double, 3> rowY{0, 47 * scale[0], 47 * scale[0] + 47 * scale[1]};
  const double middle = 48.5 * 7 * 0.7 / 2;
  for (int n = 1; n <= 30; ++n) {
    // Slots 1 to 21 fill three rows of seven; 22 to 30 add three columns to each row. Slot 25 is
    // therefore row 2, column 8.
    const int r = n <= 21 ? (n - 1) / 7 + 1 : (n - 22) / 3 + 1;
    const int c = n <= 21 ? (n - 1) % 7 + 1 : (n - 22) % 3 + 8;
    const double s = scale[static_cast<std::size_t>(r - 1)];
    auto& slot = infoList_[static_cast<std::size_t>(n - 1)];
    // Slot 1 lands at about 219.3, and slot 22 at about -14.2, to the left of the node's box.
    slot.x = static_cast<float>(middle + kOffset[static_cast<std::size_t>(c - 1)] * s);
    slot.y = static_cast<float>(rowY[static_cast<std::size_t>(r - 1)]);
    slot.scale = static_cast<float>(s);
    // The middle column is on top and the order falls off to both sides, down to -2 at column 10.
    // Row 1 spans 28 to 34 and row 2 spans 18 to 24, so a nearer row stays above the next.
    slot.zorder = kBaseZ[static_cast<std::size_t>(r - 1)] + (c <= 4 ? c : 8 - c);
    slot.tag = n;
  }
  // The width counts seven columns, which keeps the block centred on the table whether or not the
  // extra columns are in use.
  setContentSize({static_cast<float>(48.5 * 7 * 0.7), static_cast<float>(rowY[2] + 47 * scale[2] + 10)});
}
void TopOutCardsNode::init() {
  OutCardsNodeBase::init();
  setAnchorPoint({0.5f, 0});
  setPosition(kCentreX, 463);
  // In the parent's space this is y 700, 60 above the 640 line.
  handNodeCardAnim_->setPosition(getContentSize().width / 2, 640 - 463 + 60);
}
std::shared_ptr<HandNodeBase> TopOutCardsNode::getHandNodeCardAnim() {
  if (!handNodeCardAnim_) handNodeCardAnim_ = makeCarriedNode<TopHandNode>(*this);
  return handNodeCardAnim_;
}
std::vector<OutSlotInfo>& TopOutCardsNode::getResetInfoList(int discards, int wins, std::optional<int> breakpoint) {
  // The order must be built first. Discards are numbered from its start and wins from its end
  // backward; a slot claimed by both goes to the discard.
  rowsOfSevenFillOrder(discards, breakpoint, order_);
  assignAlongOrder(order_, discards, wins);
  return infoList_;
}
void TopOutCardsNode::resetData(const std::vector<CardData>& discards, const std::vector<CardData>& wins,
                                std::optional<int> breakpoint, bool lastDiscardWasWon) {
  // The base switches the mode on at its end, so the limit has to be applied afterwards. Up to 14
  // discards, two rows' worth, and 3 wins keep it on; a fifteenth discard turns it off.
  OutCardsNodeBase::resetData(discards, wins, breakpoint, lastDiscardWasWon);
  setEnableBothHandMode(discards.size() <= 14 && wins.size() <= 3);
}

}  // namespace mj
