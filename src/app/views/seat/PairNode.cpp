/*
 * Shows one meld in four tile views that are built once and then reused. The init hooks fill the
 * slot entries, and the layout step makes a tile view from each. Setting a meld turns its ids into
 * tiles and hands them to the slots, where each slot's state depends on the meld's action as well
 * as its position.
 */
#include "app/views/seat/PairNode.h"

#include "app/views/seat/TileViewServices.h"

namespace mj {

PairNode::PairNode(int direction, int showState, int hideState)
    : direction_(direction), showState_(showState), hideState_(hideState) {}

void PairNode::init() {
  infoList_.assign(kSlotCount, CardSlotInfo{});
  initPosInfo();
  initScaleInfo();
  initZorderInfo();
  initStateInfo();
  initLayout();
}

void PairNode::initScaleInfo() {
  for (auto& slot : infoList_) slot.scale = 1;
}

void PairNode::initZorderInfo() {
  // Slot index 3 gets z-order 4, so the fourth tile is drawn over the other three.
  for (std::size_t i = 0; i < infoList_.size(); ++i) infoList_[i].zorder = static_cast<int>(i) + 1;
}

void PairNode::initStateInfo() {
  for (auto& slot : infoList_) slot.state = showState_;
}

std::shared_ptr<CardNode> PairNode::newCardNode() { return CardNode::create(); }

void PairNode::initLayout() {
  cardNodeArr_.clear();
  for (const auto& slot : infoList_) {
    auto node = newCardNode();
    node->setCardState(slot.state);
    node->setAnchorPoint({slot.anchorX, slot.anchorY});
    node->setPosition(slot.x, slot.y);
    node->setScale(slot.scale);
    addChild(node, slot.zorder);
    cardNodeArr_.push_back(std::move(node));
  }
}

void PairNode::setPairData(const std::optional<PairData>& pair) {
  // An equal meld leaves the tile views untouched.
  if (pair == pairData_) return;
  // Must be stored before setCardDataArr runs, since getStateWithIndex reads the action from it.
  pairData_ = pair;
  std::vector<CardData> tiles;
  if (pair) {
    const PairTiles all = pair->getAllCardData();
    for (auto id : all.view()) {
      if (auto tile = CardData::create(id)) tiles.push_back(*tile);
    }
  }
  setCardDataArr(tiles);
}

// Slots count from 1 here. For a kAnGang meld, slots 1 to 3 get hideState_ and slot 4 showState_;
// with no meld, each slot gets showState_.
int PairNode::getStateWithIndex(int slot) const {
  if (slot >= 1 && slot <= 3 && pairData_ && pairData_->getAction() == MjPairType::kAnGang) return hideState_;
  return showState_;
}

void PairNode::setCardDataArr(const std::vector<CardData>& tiles) {
  for (std::size_t i = 0; i < cardNodeArr_.size(); ++i) {
    // The state is set again on every fill, so slots hidden by an earlier concealed kong turn
    // back. Slots without a tile are emptied.
    cardNodeArr_[i]->setCardState(getStateWithIndex(static_cast<int>(i) + 1));
    cardNodeArr_[i]->setCardData(i < tiles.size() ? std::optional<CardData>(tiles[i]) : std::nullopt);
  }
}

void PairNode::setCardBackground(std::shared_ptr<CardBackgroundData> skin) {
  // The lookup is done once, so the four tiles share one skin. Only nodes already built by
  // initLayout receive it.
  if (!skin) skin = tileViewServices().currentCardBackground();
  for (auto& node : cardNodeArr_) node->setCardBgData(skin);
}

}  // namespace mj
