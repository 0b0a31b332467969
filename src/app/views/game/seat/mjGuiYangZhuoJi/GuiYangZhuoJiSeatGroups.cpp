/*
 * Builds the GuiYang seat group for a table direction and keeps its chicken marks in step with
 * each refresh. The factory overrides put GuiYang hand, meld and discard nodes inside the generic
 * groups, and the helpers below find those nodes again by their concrete class. A refresh tells
 * the discards whether the table has ended, runs the generic reset, then marks the melds again.
 * The end-of-hand marks are a separate pass over the same nodes, driven by the player's ready and
 * counting flags.
 */
#include "app/views/game/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatGroups.h"

#include "app/configs/IdConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/views/seat/TileViewServices.h"

namespace mj {
namespace {

// The discard and meld kinds of a seat group as their GuiYang classes.
template <class F>
void withDiscards(OutCardsNodeBase* node, F&& f) {
  // The casts try the concrete classes in turn because they share only the generic base. A null
  // node or one of another class matches none, so f is silently not run. A generic lambda passed
  // as f is compiled for all four classes, so each must offer the methods it calls.
  if (auto* a = dynamic_cast<GuiYangZhuoJiBottomOutCardsNode*>(node)) return f(*a);
  if (auto* a = dynamic_cast<GuiYangZhuoJiLeftOutCardsNode*>(node)) return f(*a);
  if (auto* a = dynamic_cast<GuiYangZhuoJiRightOutCardsNode*>(node)) return f(*a);
  if (auto* a = dynamic_cast<GuiYangZhuoJiTopOutCardsNode*>(node)) return f(*a);
}
template <class F>
void withMelds(PairListNode* node, F&& f) {
  if (auto* a = dynamic_cast<GuiYangZhuoJiBottomPairListNode*>(node)) return f(*a);
  if (auto* a = dynamic_cast<GuiYangZhuoJiLeftPairListNode*>(node)) return f(*a);
  if (auto* a = dynamic_cast<GuiYangZhuoJiRightPairListNode*>(node)) return f(*a);
  if (auto* a = dynamic_cast<GuiYangZhuoJiTopPairListNode*>(node)) return f(*a);
}
template <class F>
void withHand(HandCardsNodeBase* node, F&& f) {
  if (auto* a = dynamic_cast<GuiYangZhuoJiBottomHandCardsNode*>(node)) return f(*a);
  if (auto* a = dynamic_cast<GuiYangZhuoJiLeftHandCardsNode*>(node)) return f(*a);
  if (auto* a = dynamic_cast<GuiYangZhuoJiRightHandCardsNode*>(node)) return f(*a);
  if (auto* a = dynamic_cast<GuiYangZhuoJiTopHandCardsNode*>(node)) return f(*a);
}

// Reads the status of the current seat, not of the seat being refreshed. With no provider set, or
// no current seat, the table counts as not ended.
bool tableHasEnded() {
  const auto& current = tileViewServices().currentSeat;
  auto seat = current ? current() : nullptr;
  return seat && seat->getStatus() == kSeatEnd;
}

}  // namespace

void GuiYangZhuoJiBottomHandCardsNode::resetData(const HandResetParams& params) {
  // The parameters arrive const and belong to the caller, so the overrides go into a copy.
  HandResetParams own = params;
  own.lack.reset();
  own.enableDiscard = false;
  GuiYangZhuoJiHandCards<BottomHandCardsNode>::resetData(own);
}

void GuiYangSeatMarks::beforeReset(OutCardsNodeBase* discards) {
  const bool ended = tableHasEnded();
  // Set on every refresh, false as well as true, so a flag left from an ended hand does not carry
  // into the next one.
  withDiscards(discards, [ended](auto& d) { d.setIsEnd(ended); });
}

void GuiYangSeatMarks::afterReset(PairListNode* melds) {
  // Needs the melds already filled by the generic reset. It does not ask whether the table has
  // ended, so a refresh replaces the meld mode set by setGuiYangEndCardStatus, which therefore has
  // to run after the refresh.
  withMelds(melds, [](auto& m) {
    m.refreshJianTou();
    m.setGamePaifCardStatus(1, 0);
  });
}

// ---- the own seat

void GuiYangZhuoJiBottomPlayerCardsNode::resetData(const std::shared_ptr<SeatPlayerCardsData>& data) {
  GuiYangSeatMarks::beforeReset(getOutCardsNode().get());
  BottomPlayerCardsNode::resetData(data);
  // Null data still goes through the two steps above; only the meld marks are skipped.
  if (data) GuiYangSeatMarks::afterReset(getPairListNode().get());
}
std::shared_ptr<BottomHandCardsNode> GuiYangZhuoJiBottomPlayerCardsNode::newBottomHandCardsNode() {
  // Has to be a class withHand knows, otherwise the end marks would pass this hand by without an
  // error.
  return makeView<GuiYangZhuoJiBottomHandCardsNode>();
}
std::shared_ptr<PairListNode> GuiYangZhuoJiBottomPlayerCardsNode::newBottomPairListNode() {
  return makeView<GuiYangZhuoJiBottomPairListNode>();
}
std::shared_ptr<OutCardsNodeBase> GuiYangZhuoJiBottomPlayerCardsNode::newBottomOutCardsNode() {
  return makeView<GuiYangZhuoJiBottomOutCardsNode>();
}

// ---- the opponents

void GuiYangZhuoJiLeftPlayerCardsNode::resetData(const std::shared_ptr<SeatPlayerCardsData>& data) {
  GuiYangSeatMarks::beforeReset(getOutCardsNode().get());
  LeftPlayerCardsNode::resetData(data);
  if (data) GuiYangSeatMarks::afterReset(getPairListNode().get());
}
std::shared_ptr<HandCardsNodeBase> GuiYangZhuoJiLeftPlayerCardsNode::newHandCardsNode() {
  return makeView<GuiYangZhuoJiLeftHandCardsNode>();
}
std::shared_ptr<PairListNode> GuiYangZhuoJiLeftPlayerCardsNode::newPairListNode() {
  return makeView<GuiYangZhuoJiLeftPairListNode>();
}
std::shared_ptr<OutCardsNodeBase> GuiYangZhuoJiLeftPlayerCardsNode::newOutCardsNode() {
  return makeView<GuiYangZhuoJiLeftOutCardsNode>();
}

void GuiYangZhuoJiRightPlayerCardsNode::resetData(const std::shared_ptr<SeatPlayerCardsData>& data) {
  GuiYangSeatMarks::beforeReset(getOutCardsNode().get());
  RightPlayerCardsNode::resetData(data);
  if (data) GuiYangSeatMarks::afterReset(getPairListNode().get());
}
std::shared_ptr<HandCardsNodeBase> GuiYangZhuoJiRightPlayerCardsNode::newHandCardsNode() {
  return makeView<GuiYangZhuoJiRightHandCardsNode>();
}
std::shared_ptr<PairListNode> GuiYangZhuoJiRightPlayerCardsNode::newPairListNode() {
  return makeView<GuiYangZhuoJiRightPairListNode>();
}
std::shared_ptr<OutCardsNodeBase> GuiYangZhuoJiRightPlayerCardsNode::newOutCardsNode() {
  return makeView<GuiYangZhuoJiRightOutCardsNode>();
}

void GuiYangZhuoJiTopPlayerCardsNode::resetData(const std::shared_ptr<SeatPlayerCardsData>& data) {
  GuiYangSeatMarks::beforeReset(getOutCardsNode().get());
  TopPlayerCardsNode::resetData(data);
  if (data) GuiYangSeatMarks::afterReset(getPairListNode().get());
}
std::shared_ptr<HandCardsNodeBase> GuiYangZhuoJiTopPlayerCardsNode::newHandCardsNode() {
  return makeView<GuiYangZhuoJiTopHandCardsNode>();
}
std::shared_ptr<PairListNode> GuiYangZhuoJiTopPlayerCardsNode::newPairListNode() {
  return makeView<GuiYangZhuoJiTopPairListNode>();
}
std::shared_ptr<OutCardsNodeBase> GuiYangZhuoJiTopPlayerCardsNode::newOutCardsNode() {
  return makeView<GuiYangZhuoJiTopOutCardsNode>();
}

std::shared_ptr<PlayerCardsNodeBase> newGuiYangZhuoJiPlayerCardsNode(int direction) {
  switch (direction) {
    case kBottomIndex: return GuiYangZhuoJiBottomPlayerCardsNode::create();
    case kRightIndex: return GuiYangZhuoJiRightPlayerCardsNode::create();
    case kTopIndex: return GuiYangZhuoJiTopPlayerCardsNode::create();
    case kLeftIndex: return GuiYangZhuoJiLeftPlayerCardsNode::create();
    // An unknown direction gives null, which the caller has to handle.
    default: return nullptr;
  }
}

void setGuiYangEndCardStatus(PlayerCardsNodeBase& group, bool ready, bool counts, int chickenId) {
  // The hand is touched only for a ready player whose chickens count; otherwise its marks stay as
  // they were.
  if (ready && counts)
    withHand(group.getHandCardsNode().get(), [chickenId](auto& h) { h.setEndCardStatus(chickenId); });
  // Ready and counting gives 1, ready but not counting 0, and not ready -1 whatever counts says.
  // With ready true and counts false, the hand is skipped while melds and discards both get 0.
  const int mode = ready ? (counts ? 1 : 0) : -1;
  withMelds(group.getPairListNode().get(), [mode, chickenId](auto& m) { m.setGamePaifCardStatus(mode, chickenId); });
  withDiscards(group.getOutCardsNode().get(), [mode, chickenId](auto& d) { d.setEndCardStatus(mode, chickenId); });
}

}  // namespace mj
