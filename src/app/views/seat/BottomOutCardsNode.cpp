/*
 * Computes the slot layout of the own discard area and the order in which its slots are filled.
 * Slot indexes 0-20 are the three rows of seven, 21-29 the extension columns, and rowColumn()
 * turns an index into its place. Scale, position, state and z-order are derived from that place,
 * while rowsOfSevenFillOrder() alone decides which index is used next.
 */
#include "app/views/seat/BottomOutCardsNode.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/configs/MjConfig.h"
#include "app/views/seat/HandNodeBase.h"

namespace mj {

namespace {

constexpr float kDesignWidth = 1138.0f;
constexpr double kDepth = 0.9638888888888889;
constexpr float kS3 = 0.95f;
constexpr float kS2 = static_cast<float>(0.95 * kDepth);
constexpr float kS1 = static_cast<float>(0.95 * kDepth * kDepth);
constexpr std::array<float, 3> kRowScale{kS1, kS2, kS3};
// Row 0 is the highest and smallest: y is 44.65 + 43.04 = 87.69 at scale 0.883, while row 2 lies
// at y 0 at scale 0.95.
constexpr std::array<float, 3> kRowY{47 * kS3 + 47 * kS2, 47 * kS3, 0};
constexpr float kCentreX = 48.5f * 7 * 0.95f / 2;  // 161.2625
constexpr std::array<float, 10> kColumnOffset{-143.5f, -97, -48.5f, 0, 48.5f, 97, 143.5f, 190, 236.5f, 283};

// Row (0-2) and column (0-9) of a 0-based slot index.
std::pair<int, int> rowColumn(int i) {
  if (i < 21) return {i / 7, i % 7};
  // Index 23 gives row 0, column 9; index 24 starts row 1 at column 7.
  return {(i - 21) / 3, (i - 21) % 3 + 7};
}

}  // namespace

void rowsOfSevenFillOrder(int discards, std::optional<int> breakpoint, std::vector<int>& order) {
  // A missing or non-positive breakpoint falls back to the number of discards; the cap of 21 keeps
  // b inside the main rows.
  int b = (breakpoint && *breakpoint > 0) ? *breakpoint : discards;
  b = std::min(b, 21);
  order.clear();
  if (b == 21) {
    for (int i = 0; i < 30; ++i) order.push_back(i);
    return;
  }
  // With b = 10 the order is 0-9, 21-26, 10-20, 27-29, so each of the 30 slots still appears once.
  for (int i = 0; i < b; ++i) order.push_back(i);
  for (int i = 21; i < 27; ++i) order.push_back(i);
  for (int i = b; i < 21; ++i) order.push_back(i);
  for (int i = 27; i < 30; ++i) order.push_back(i);
}

BottomOutCardsNode::BottomOutCardsNode() : OutCardsNodeBase(0) {}

std::shared_ptr<BottomOutCardsNode> BottomOutCardsNode::create() { return makeView<BottomOutCardsNode>(); }

void BottomOutCardsNode::init() {
  // The base goes first: the code below uses handNodeCardAnim_ directly, without
  // getHandNodeCardAnim().
  OutCardsNodeBase::init();
  setAnchorPoint({0.5f, 0.0f});
  setPosition(kDesignWidth / 2, 136);
  // Rest just under the screen's bottom edge, in the area's space.
  const auto& node = handNodeCardAnim_;
  const eng::Vec2 origin{getPositionX() - getContentSize().width / 2, getPositionY()};
  node->setPosition(kDesignWidth / 2 - origin.x, -node->getContentSize().height / 2 - origin.y);
  node->setVisible(false);
}

std::shared_ptr<HandNodeBase> BottomOutCardsNode::getHandNodeCardAnim() {
  if (!handNodeCardAnim_) {
    HandNodeOptions options;
    options.id = 1;
    options.isHideHand = true;
    handNodeCardAnim_ = makeView<BottomHandNode>(options);
    addChild(handNodeCardAnim_, 999);
  }
  return handNodeCardAnim_;
}

void BottomOutCardsNode::initState() {
  for (int i = 0; i < kSlots; ++i) {
    const int column = rowColumn(i).second;
    // Adding the column needs the C1 to C7 state constants to be consecutive; extension columns
    // reuse the C7 look.
    infoList_[static_cast<std::size_t>(i)].state =
        column < 7 ? MjConfig::kBottomOutFallShowC1State + column : MjConfig::kBottomOutFallShowC7State;
  }
}

void BottomOutCardsNode::initPosInfo() {
  for (int i = 0; i < kSlots; ++i) {
    const auto [row, column] = rowColumn(i);
    auto& slot = infoList_[static_cast<std::size_t>(i)];
    const float scale = kRowScale[static_cast<std::size_t>(row)];
    slot.scale = scale;
    // Offsets shrink with the row's scale around column 3, whose offset is 0, so that column stays
    // at x 161.2625 in all rows.
    slot.x = kCentreX + kColumnOffset[static_cast<std::size_t>(column)] * scale;
    slot.y = kRowY[static_cast<std::size_t>(row)];
    const int r = row + 1, c = column + 1;
    // Order peaks at the fourth column: row 1 runs 11, 12, 13, 14, 13, down to 8. Row 2 starts no
    // lower than 18, so a nearer row covers the one behind it.
    slot.zorder = c <= 4 ? 10 * r + c : 10 * r + 8 - c;
    slot.tag = i + 1;
  }
  const float height = 47 * (kS1 + kS2 + kS3) + 10;
  setContentSize({48.5f * 7 * 0.95f, height});
}

std::vector<OutSlotInfo>& BottomOutCardsNode::getResetInfoList(int discards, int wins, std::optional<int> breakpoint) {
  rowsOfSevenFillOrder(discards, breakpoint, order_);
  assignAlongOrder(order_, discards, wins);
  return infoList_;
}

void BottomOutCardsNode::resetData(const std::vector<CardData>& discards, const std::vector<CardData>& wins,
                                   std::optional<int> breakpoint, bool lastDiscardWasWon) {
  OutCardsNodeBase::resetData(discards, wins, breakpoint, lastDiscardWasWon);
  setEnableBothHandMode(discards.size() <= 14 && wins.size() <= 3);
}

}  // namespace mj
