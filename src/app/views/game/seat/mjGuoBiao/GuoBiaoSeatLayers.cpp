/*
 * Fits the generic seat layer to a four-player and a two-player table, giving each its game type
 * and settlement screen. The two-player layer adds a task panel, and through newManagerPlayerLayer
 * a player layer with a double count at each head. These extra nodes are built once in init,
 * hidden, and refreshed from resetSeatData after the base class has handled the same seat data. A
 * null seat clears the panel and hides the counts.
 */
#include "app/views/game/seat/mjGuoBiao/GuoBiaoSeatLayers.h"

#include "app/configs/IdConfig.h"
#include "app/configs/MjGameTypeConfig.h"
#include "app/views/game/heads/GameHeadNode.h"
#include "app/views/game/seat/SeatStatusFlags.h"
#include "app/views/game/seat/mjErRen/ErRenSeatTaskNode.h"
#include "app/views/game/seat/settlenew/VariantSeatLayers.h"

namespace mj {

// ---- four players

std::optional<int> DaZhongSeatLayer::getGameType() const { return kGuoBiaoDaZhongGame; }

std::shared_ptr<AlertLayerBase> DaZhongSeatLayer::newSettleLayer(const Value& params) {
  return showVariantSettleLayer(*this, params);
}

// ---- the double counts of the two-player table

ERSeatManagerPlayerLayer::DoublePlace ERSeatManagerPlayerLayer::getDoubleNodeCenter(int direction) {
  const Rect head = getHeadNodeRect(direction);
  // The anchor decides which way a count grows: the opponent's hangs from its upper edge, the own
  // one stands on its lower edge. With the own head centred at y 100 and a side of 80, the count's
  // foot is at 100 + 40 - 18 = 122. Any direction but the top gets the own place.
  const float half = head.side / 2.0f;
  if (direction == kTopIndex) {
    // Under the opponent's head, hanging from 2 points below the gold strip under its box: from
    // the box's own edge the count would lie over the opponent's gold, which the player reads.
    const float stripFoot = head.centre.y - half + GameHeadNode::kGoldStripFoot * head.scale;
    return {{{head.centre.x, stripFoot - 2.0f}, 0.85f}, {0.5f, 1.0f}};
  }
  // Over the own head's lower part: standing 18 points below its top edge.
  return {{{head.centre.x, head.centre.y + half - 18.0f}, 1.0f}, {0.5f, 0.0f}};
}

std::shared_ptr<SeatDoubleNode> ERSeatManagerPlayerLayer::newDoubleNode() { return SeatDoubleNode::create(); }

void ERSeatManagerPlayerLayer::init() {
  SeatManagerPlayerLayer::init();
  const auto directions = getDirectionList();
  // With any other number of seats doubleNodes_ stays empty, so resetDoubleNode has nothing to
  // update and getDoubleNode gives null.
  if (directions.size() != 2) return;
  auto container = eng::Node::create();
  container->setName("doubleNodes");
  addChild(container, 1);
  for (int direction : directions) {
    const DoublePlace at = getDoubleNodeCenter(direction);
    auto count = newDoubleNode();
    count->setAnchorPoint(at.anchor);
    count->setAnchor(at.anchor);
    count->setPosition(at.place.point);
    count->setScale(at.place.scale);
    // Stays hidden until resetDoubleNode finds a double of at least 1 for this direction.
    count->setVisible(false);
    container->addChild(count, 4);
    doubleNodes_[direction] = count;
  }
}

std::shared_ptr<SeatDoubleNode> ERSeatManagerPlayerLayer::getDoubleNode(int direction) const {
  auto it = doubleNodes_.find(direction);
  return it == doubleNodes_.end() ? nullptr : it->second;
}

void ERSeatManagerPlayerLayer::resetSeatData(const SeatData::Ptr& seat, bool isDeal) {
  // During a deal the whole refresh is dropped, the base class's part included, so the counts keep
  // what they last showed.
  if (getIsDealing()) return;
  SeatManagerPlayerLayer::resetSeatData(seat, isDeal);
  resetDoubleNode(seat);
}

void ERSeatManagerPlayerLayer::resetDoubleNode(const SeatData::Ptr& seat) {
  // Goes through the nodes and not the players, so a direction whose card data is gone has its
  // count hidden instead of left with an old number.
  for (auto& [direction, count] : doubleNodes_) {
    auto cards = seat ? seat->getPlayerCardsDataWithDirection(direction) : nullptr;
    if (cards && cards->getDouble() >= 1) {
      count->setCountTxt(cards->getDouble());
      count->setVisible(true);
    } else {
      count->setVisible(false);
    }
  }
}

// ---- two players

std::optional<int> ErRenSeatLayer::getGameType() const { return kGuoBiaoErRenGame; }

std::shared_ptr<ErRenSeatTaskNode> ErRenSeatLayer::newTaskNode() { return ErRenSeatTaskNode::create(); }

void ErRenSeatLayer::init() {
  GameSeatLayerBase::init();
  taskNode_ = newTaskNode();
  taskNode_->setName("taskNode");
  taskNode_->setPosition(kTaskX, kTaskY);
  taskNode_->setVisible(false);
  getBottomLayer()->addChild(taskNode_, 2);
}

std::shared_ptr<SeatManagerPlayerLayer> ErRenSeatLayer::newManagerPlayerLayer(
    const SeatManagerPlayerLayerParams& params) {
  return makeView<ERSeatManagerPlayerLayer>(params);
}

std::shared_ptr<AlertLayerBase> ErRenSeatLayer::newSettleLayer(const Value& params) {
  return showVariantSettleLayer(*this, params);
}

void ErRenSeatLayer::resetSeatData(const SeatData::Ptr& seat, bool isDeal) {
  GameSeatLayerBase::resetSeatData(seat, isDeal);
  resetTaskData(seat);
}

void ErRenSeatLayer::resetTaskData(const SeatData::Ptr& seat) {
  // The panel is made after the base init, so a refresh that came during that init would find none
  // and is let pass.
  if (!taskNode_) return;
  if (!seat) {
    taskNode_->clear();
    return;
  }
  // The task goes in before the flags, which are then raised on it for each player who has done
  // it; both may be raised.
  taskNode_->resetData(seat->getTaskData());
  for (const auto& cards : seat->getPlayerCardsDataArr()) {
    if (!cards || !cards->getDoneTask()) continue;
    // With two players one test is enough: whoever does not sit at the bottom is the opponent.
    if (cards->getDirection() == kBottomIndex) {
      taskNode_->showBDoneFlag();
    } else {
      taskNode_->showADoneFlag();
    }
  }
}

}  // namespace mj
