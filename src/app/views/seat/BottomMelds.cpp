/*
 * Lays out the own seat's melds on two levels: one class places the four tiles inside a meld, the
 * other places the melds in a row, each shifted by one meld width of 228. Both fill the infoList_
 * slots and set the content size.
 */
#include "app/configs/MjConfig.h"
#include "app/views/seat/BottomPairListNode.h"
#include "app/views/seat/BottomPairNode.h"

namespace mj {

namespace {
constexpr float kStep = 76.0f;  // the lying own tile's width less the 4-point overlap
constexpr float kMeldWidth = 3 * kStep;
}  // namespace

BottomPairNode::BottomPairNode()
    : PairNode(0, MjConfig::kBottomHandFallShowState, MjConfig::kBottomHandFallHideState) {}

std::shared_ptr<BottomPairNode> BottomPairNode::create() { return makeView<BottomPairNode>(); }

void BottomPairNode::initPosInfo() {
  for (int i = 0; i < 3; ++i) infoList_[static_cast<std::size_t>(i)].x = static_cast<float>(i) * kStep;
  // Tile 4 shares x = 76 with tile 2, so a kong is no wider than a triplet.
  infoList_[3].x = kStep;
  infoList_[3].y = 18;
  setContentSize({kMeldWidth, 106});
}

BottomPairListNode::BottomPairListNode()
    : PairListNode(0, [] { return std::static_pointer_cast<PairNode>(BottomPairNode::create()); }) {}

std::shared_ptr<BottomPairListNode> BottomPairListNode::create() { return makeView<BottomPairListNode>(); }

void BottomPairListNode::initPosInfo() {
  for (int k = 0; k < kSlotCount; ++k) infoList_[static_cast<std::size_t>(k)].x = static_cast<float>(k) * kMeldWidth;
  // 14.2 steps of 76 give a width of 1079.2.
  setContentSize({14 * kStep + 0.2f * kStep, 106});
}

void BottomPairListNode::initScaleInfo() {
  for (auto& slot : infoList_) slot.scale = 0.94f;
}

void BottomPairListNode::initZorderInfo() {
  for (auto& slot : infoList_) slot.zorder = 1;
}

}  // namespace mj
