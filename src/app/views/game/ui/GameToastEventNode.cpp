/*
 * Shows hints in a bubble on the table and lets the player fold and reopen it. Seat events enter
 * through the event node, which asks the toast manager whether the shown hint should end and
 * whether another should appear, then drives the bubble node. The bubble node runs the show times
 * as actions on itself and the resizing as actions on its panel, so either can be stopped without
 * the other. It reports back through its target, and the event node passes those reports on to the
 * manager. The event node also keeps the bubble clear of other table elements, moving it or
 * folding it.
 */
#include "app/views/game/ui/GameToastEventNode.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/game/GameManagerBase.h"
#include "app/models/gameToast/GameToastConditionUtil.h"
#include "app/models/gameToast/GameToastManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/RZTime.h"
#include "app/views/seat/CardNode.h"
#include "app/views/seat/OpponentPlayerCardsNode.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"

namespace mj {

namespace {

// The stretchable part is a single point of the picture, so the bubble's corners and tail keep
// their shape at whatever size the panel has.
const eng::Rect kBubbleInsets{56, 48, 1, 1};

// Linear from t = 0 (from) to t = 1 (to): a width going from 100 to 300 is 180 at t = 0.4.
eng::Size lerp(eng::Size from, eng::Size to, float t) {
  return {from.width + (to.width - from.width) * t, from.height + (to.height - from.height) * t};
}

}  // namespace

// ---- GameToastNode

void GameToastNode::init() {
  // The bubble and close pictures live in the table UI's sheet, which the table root does not load.
  addPlist(kSheet);
  setContentSize(kMinSize);
  std::weak_ptr<GameToastNode> weak = weakSelfAs<GameToastNode>();

  auto tipImage = newScale9Sprite(kBubbleFrame, std::nullopt, std::nullopt, kMinSize, kBubbleInsets);
  tipNode_ = ButtonHelper::createScaleButton(tipImage, 1.06f, kMinSize);
  tipNode_->setName("tipNode");
  tipNode_->setAnchorPoint({0.0f, 0.0f});
  tipNode_->setPosition(0, 0);
  LabelParams tipParams;
  tipParams.text = kTipText;
  tipParams.size = 24;
  tipParams.align = eng::TextHAlignment::Center;
  // The folded bubble is the same cream picture as the open one: its word is written in the
  // open bubble's dark brown, not in the kit's white.
  tipParams.color = eng::Color4B{kTextColour.r, kTextColour.g, kTextColour.b, 255};
  tipLabel_ = newRZLable(tipParams);
  tipLabel_->setAnchorPoint({0.5f, 0.5f});
  tipLabel_->setPosition(kMinSize.width / 2.0f, kMinSize.height / 2.0f);
  tipNode_->addChild(tipLabel_, 5);
  tipNode_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->tipNodeOnClicked();
  });
  addChild(tipNode_, 0);

  tostNode_ = newScale9Sprite(kBubbleFrame, std::nullopt, std::nullopt, kMinSize, kBubbleInsets);
  tostNode_->setName("toastPanel");
  tostNode_->setAnchorPoint({0.0f, 0.0f});
  tostNode_->setPosition(0, 0);
  tostNode_->setVisible(false);
  addChild(tostNode_, 1);

  RichLabelParams labelParams;
  labelParams.fontSize = 24;
  // Dark brown on the cream bubble (white text would not stand out from it).
  labelParams.fontColor = kTextColour;
  labelParams.maxWidth = kTextWidth;
  labelParams.align = "左对齐";
  toastLabel_ = UiRichLabel::create(labelParams);
  toastLabel_->setAnchorPoint(0.5f, 0.5f);
  toastLabel_->setVisible(false);
  tostNode_->addChild(toastLabel_, 1);

  auto closeImage = eng::Node::create();
  closeImage->setContentSize({60, 60});
  closeImage->addChild(newSprite(kCloseFrame, 30, 30));
  closeBtn_ = ButtonHelper::createScaleButton(closeImage, 1.06f, eng::Size{60, 60});
  closeBtn_->setName("closeBtn");
  closeBtn_->setAnchorPoint({0.5f, 0.5f});
  closeBtn_->setVisible(false);
  closeBtn_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->closeOnClicked();
  });
  addChild(closeBtn_, 2, kCloseTag);
}

// The open bubble keeps a strip at its right for the close button, so the button never lies
// over the text.
eng::Size GameToastNode::getMaxSize() const {
  // Measured from the label, not from the panel, so the open size is known even while the bubble
  // is folded. It changes with the text: a text 200 wide gives 240 plus kCloseRoom, and a low text
  // still gets kMaxHeight.
  const eng::Size text = toastLabel_->getSize();
  return {text.width + 40.0f + kCloseRoom, std::max(kMaxHeight, text.height + kTextPadding)};
}

// Keeps the panel, the label and the node's own size in step. The label is centred in the width
// left of the close button's strip, not in the whole panel.
void GameToastNode::setPanelSize(eng::Size size) {
  tostNode_->setContentSize(size);
  toastLabel_->setPosition((size.width - kCloseRoom) / 2.0f, size.height / 2.0f);
  setContentSize(size);
}

void GameToastNode::updateToastLabel(const std::string& text) {
  toastLabel_->setString(text);
  toastLabel_->setAnchorPoint(0.5f, 0.5f);
}

// The timer runs on the node itself, so stopAllActions on the node cancels a pending end while the
// panel's animation goes on. The config is checked again when the time is up, because the hint may
// have ended by then.
void GameToastNode::scheduleEnd(double seconds) {
  std::weak_ptr<GameToastNode> weak = weakSelfAs<GameToastNode>();
  performWithDelay(
      *this,
      [weak] {
        auto self = weak.lock();
        if (self && self->toastConfig_) self->toastEventDone(*self->toastConfig_);
      },
      seconds);
}

void GameToastNode::update(const excel::HintRow& hint, bool needMin) {
  setVisible(true);
  // The text comes first because doScaleMaxAmin takes the open size from the label when it starts.
  updateToastLabel(hint.content);
  if (!needMin) {
    doScaleMaxAmin();
  } else {
    // A resize still running from an earlier hint would go on changing the size of the folded
    // bubble.
    tostNode_->stopAllActions();
    tostNode_->setVisible(false);
    closeBtn_->setVisible(false);
    tipNode_->setVisible(true);
    setPanelSize(kMinSize);
  }
  // Cancels the end of a hint shown before; the animations run on the panel and go on.
  stopAllActions();
  toastConfig_ = hint;
  startTime_ = RZTime::GetCurrentTime();
  // This is the latest end; updateHideEvent or endNow can bring it forward.
  scheduleEnd(hint.maxShowTime);
}

void GameToastNode::updateHideEvent(const excel::HintRow& hint) {
  // A hide meant for another hint must not end the one now shown.
  if (!toastConfig_ || toastConfig_->id != hint.id) return;
  stopAllActions();
  // With a minShowTime of 3, a hide at elapsed 1 schedules the end 3 seconds from now, while a
  // hide at elapsed 5 schedules it with no delay.
  const std::int64_t elapsed = RZTime::GetCurrentTime() - startTime_;
  // An early hide still leaves the hint its whole minimum show time, counted from now.
  scheduleEnd(static_cast<double>(elapsed) < toastConfig_->minShowTime ? toastConfig_->minShowTime : 0.0);
}

void GameToastNode::endNow() {
  if (!toastConfig_) return;
  stopAllActions();
  // The copy is needed because toastEventDone resets toastConfig_ before it passes the hint on.
  const excel::HintRow hint = *toastConfig_;
  toastEventDone(hint);
}

void GameToastNode::toastEventDone(const excel::HintRow& hint) {
  setVisible(false);
  // Without this the remaining steps of a resize would still run on the hidden bubble and undo the
  // folded size set next.
  tostNode_->stopAllActions();
  setPanelSize(kMinSize);
  // Cleared before the report, so the node already counts as free if the target puts up another
  // hint from inside it.
  toastConfig_.reset();
  auto holder = getTarget();
  if (auto* report = targetAs<ToastEventDone>()) report->toastEventDone(hint);
}

// Grows the panel in eleven steps, one per kStepSeconds. Both sizes are fixed at the start: k = 0
// sets the folded size, k = 4 is 40 percent of the way, and k = 10 sets the exact open size. Text
// and close button appear with the last step, since they would not fit a smaller panel.
void GameToastNode::doScaleMaxAmin() {
  const eng::Size from = getMinSize();
  const eng::Size to = getMaxSize();
  tostNode_->stopAllActions();
  tostNode_->setVisible(true);
  tipNode_->setVisible(false);
  toastLabel_->setVisible(false);
  closeBtn_->setVisible(false);
  std::weak_ptr<GameToastNode> weak = weakSelfAs<GameToastNode>();
  std::vector<eng::FiniteActionPtr> steps;
  for (int k = 0; k <= 10; ++k) {
    steps.push_back(eng::DelayTime::create(kStepSeconds));
    steps.push_back(eng::CallFunc::create([weak, k, from, to] {
      auto self = weak.lock();
      if (!self) return;
      if (k < 10) {
        self->setPanelSize(lerp(from, to, static_cast<float>(k) / 10.0f));
        return;
      }
      self->setPanelSize(to);
      self->toastLabel_->setVisible(true);
      const eng::Size button = self->closeBtn_->getContentSize();
      // Relative to the open size, not the current one. A 60 x 60 button has its centre 38 points
      // from the right edge and 57 below the top.
      self->closeBtn_->setPosition(to.width - button.width / 2.0f - 8.0f, to.height - button.height + 3.0f);
      self->closeBtn_->setVisible(true);
      // Undoes the lock that closeOnClicked sets.
      self->closeBtn_->setEnabled(true);
    }));
  }
  tostNode_->runAction(eng::Sequence::create(std::move(steps)));
}

// True during both resizes as well, since the panel stays visible until the last step of the
// shrinking.
bool GameToastNode::isPanelShown() const { return isVisible() && tostNode_->isVisible(); }

// The reverse of doScaleMaxAmin, ending with the folded bubble in place of the panel. The hint
// itself goes on: toastConfig_ and the end timer are left alone, so the player can open it again
// until its time is up. With counted false the target is not told, so the fold does not add to the
// manager's count.
void GameToastNode::doScaleMinAmin(bool counted) {
  const eng::Size from = getMaxSize();
  const eng::Size to = getMinSize();
  tostNode_->stopAllActions();
  tostNode_->setVisible(true);
  tipNode_->setVisible(false);
  closeBtn_->setVisible(false);
  toastLabel_->setVisible(false);
  std::weak_ptr<GameToastNode> weak = weakSelfAs<GameToastNode>();
  std::vector<eng::FiniteActionPtr> steps;
  for (int k = 0; k <= 10; ++k) {
    steps.push_back(eng::DelayTime::create(kStepSeconds));
    steps.push_back(eng::CallFunc::create([weak, k, from, to, counted] {
      auto self = weak.lock();
      if (!self) return;
      if (k < 10) {
        self->setPanelSize(lerp(from, to, static_cast<float>(k) / 10.0f));
        return;
      }
      self->tostNode_->setVisible(false);
      self->tipNode_->setVisible(true);
      self->setPanelSize(to);
      if (!counted) return;
      auto holder = self->getTarget();
      if (auto* report = self->targetAs<CountToastMinTimes>()) report->countToastMinTimes();
    }));
  }
  tostNode_->runAction(eng::Sequence::create(std::move(steps)));
}

void GameToastNode::closeOnClicked() {
  // Disabled until the bubble is open again, so a quick second tap cannot restart the shrinking or
  // report twice.
  closeBtn_->setEnabled(false);
  doScaleMinAmin();
  auto holder = getTarget();
  // Tells the manager that the player wants hints folded; opening the bubble by a tap in
  // tipNodeOnClicked takes that back.
  if (auto* report = targetAs<SaveToastStatus>()) report->saveToastStatus(true);
}

void GameToastNode::tipNodeOnClicked() {
  closeBtn_->setEnabled(true);
  doScaleMaxAmin();
  auto holder = getTarget();
  if (auto* report = targetAs<SaveToastStatus>()) report->saveToastStatus(false);
}

// ---- GameToastEventNode

SeatData::Ptr GameToastEventNode::getSeatData() const { return gameManager_ ? gameManager_->getSeatData() : nullptr; }

std::shared_ptr<GameToastNode> GameToastEventNode::newGameToastNode() { return GameToastNode::create(); }

// Creates the bubble on first use. toastNode_ has to be assigned before placeToastNode, which
// returns at once while it is null, and the target has to be set for the bubble's reports to reach
// this node.
std::shared_ptr<GameToastNode> GameToastEventNode::getGameToastNode() {
  if (toastNode_) return toastNode_;
  toastNode_ = newGameToastNode();
  placeToastNode();
  toastNode_->setTarget(selfAs<GameToastEventNode>());
  toastNode_->setVisible(false);
  addChild(toastNode_, 5, kToastNodeTag);
  return toastNode_;
}

// The rectangle is in world coordinates, as placeToastNode converts it into this node's space.
// Passing nothing frees the place again, and the bubble moves back.
void GameToastEventNode::keepClearOf(std::optional<eng::Rect> claimRow) {
  claimRow_ = claimRow;
  placeToastNode();
}

void GameToastEventNode::placeToastNode() {
  if (!toastNode_) return;
  // The bubble grows rightwards from its lower left corner: placed by its open size, it ends
  // left of the centre panel however wide its text is.
  const eng::Size open = toastNode_->getMaxSize();
  // A bubble too wide to end at kToastNodeRight starts at x 0 rather than off to the left.
  eng::Vec2 place{std::max(0.0f, kToastNodeRight - open.width), kToastNodeBottom};
  for (const auto& row : {claimRow_, meldChoice_}) {
    if (!row) continue;
    // Against the open bubble, as it grows and shrinks in place.
    const eng::Vec2 low = convertToNodeSpace(row->origin);
    const eng::Vec2 high = convertToNodeSpace({row->getMaxX(), row->getMaxY()});
    const float right = place.x + open.width;
    const float top = place.y + open.height;
    // Lifts the bubble above a row it overlaps in both directions; edges that merely touch do not
    // count. A bubble from y 100 to 180 and a row from 150 to 220 put it at 220 plus kRowGap. The
    // second rectangle is tested against the place the first one left.
    if (low.x < right && high.x > place.x && low.y < top && high.y > place.y) place.y = high.y + kRowGap;
  }
  toastNode_->setPosition(place);
}

void GameToastEventNode::keepClearOfMeldChoice(std::optional<eng::Rect> choices) {
  meldChoice_ = choices;
  placeToastNode();
}

// Handles ending before showing, so one event can end a hint and bring up the next. Nothing
// happens without a seat, without hints configured for the game, or when getIsHostWithUid holds
// for the own player.
void GameToastEventNode::doToastEvent(std::int64_t eventId, SeatActionData::Ptr actionData) {
  const auto seat = getSeatData();
  if (!seat) return;
  auto& manager = gMgr().getGameToastManager();
  manager.setGameId(seat->getGameId());
  if (!manager.getCurGameAllToastConfig()) return;
  if (seat->getIsHostWithUid(seat->getSelfUid())) return;
  // An event that carries no action is judged by the seat's last one.
  GameToastContext context{seat, actionData ? std::move(actionData) : seat->getLastActionData()};

  const GameToastEntry* shown = manager.getCurToastConfig();
  if (shown && eventId == kAfterAction && GameToastConditionUtil::shared().offeredMoveMade(shown->row, context)) {
    // The player has just made the move the hint offers ("点击吃即可吃牌" and a chow): the hint
    // goes at once, without the minimum time a hint ended by another move keeps.
    getGameToastNode()->endNow();
  } else if (shown && shown->row.hideEventId == eventId && manager.handleHideEvent(*shown, context)) {
    // Here the end is only scheduled; if a new hint is shown below, update cancels it.
    getGameToastNode()->updateHideEvent(shown->row);
  }
  if (const GameToastEntry* hint = manager.handleEvent(eventId, context)) {
    const excel::HintRow row = hint->row;
    const auto answer = manager.checkToastEvent(*hint);
    if (answer.shown) {
      // Allows the fold over the left player's tiles once more, even if the same hint comes up
      // again.
      foldedHint_.reset();
      getGameToastNode()->update(row, answer.small);
      // The bubble's place follows its open size, which the new text sets.
      placeToastNode();
    }
  }
}

void GameToastEventNode::handleOnLack(const Value&) {
  const auto seat = getSeatData();
  if (seat && seat->getStatus() == kSeatPlaying) doToastEvent(kAfterAction);
}

void GameToastEventNode::handleDidDealFinished(const Value&) {
  const auto seat = getSeatData();
  if (seat && seat->getStatus() == kSeatPlaying) doToastEvent(kAfterAction);
}

void GameToastEventNode::handleOnLastAction(const Value& msg) {
  const Value& table = msg["actionData"];
  // A message without an action table passes null, and doToastEvent then falls back to the seat's
  // last action.
  doToastEvent(kAfterAction, table.isMap() ? SeatActionData::create(table) : nullptr);
}

void GameToastEventNode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  std::weak_ptr<GameToastEventNode> weak = weakSelfAs<GameToastEventNode>();
  // Registers a handler under this node, which is what lets unregAllMsg drop them together when
  // the exit transition starts. The weak pointer keeps a registration from holding the node alive.
  const auto on = [this, weak](std::string_view name, auto handler) {
    regMsg(
        *this,
        [weak, handler](const MsgEvent& e) {
          if (auto self = weak.lock()) handler(*self, e.msg);
        },
        name);
  };
  on(EVENT_PUBLISH_LACK, [](GameToastEventNode& n, const Value& m) { n.handleOnLack(m); });
  on(EVENT_SEAT_DEAL_FINISHED, [](GameToastEventNode& n, const Value& m) { n.handleDidDealFinished(m); });
  on(EVENT_PUBLISH_LAST_ACTION, [](GameToastEventNode& n, const Value& m) { n.handleOnLastAction(m); });
  on(EVENT_SEAT_ENTER_TING, [](GameToastEventNode& n, const Value&) { n.doToastEvent(kEnterTing); });
  on(EVENT_SEAT_EXIT_TING, [](GameToastEventNode& n, const Value&) { n.doToastEvent(kExitTing); });
  on(EVENT_SEAT_SELECT_CARD_LONG_TIME, [](GameToastEventNode& n, const Value&) { n.doToastEvent(kSelectLongTime); });
  on(EVENT_SEAT_CLICK_CARD, [](GameToastEventNode& n, const Value&) { n.doToastEvent(kClickCard); });
  // The left player's tiles turn face up by his own moves and the hand's end, not by an event
  // of the hints: the open bubble looks every frame.
  schedule(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->foldOffLeftTiles();
      },
      0.0);
}

// Returns the rectangles of the left player's face-up tiles in this node's space. The seat node is
// searched for once and remembered weakly; a new search through the running scene happens when it
// is gone or no longer has a parent.
std::vector<eng::Rect> GameToastEventNode::leftOpenTiles() {
  auto seat = leftSeat_.lock();
  if (!seat || !seat->getParent()) {
    seat.reset();
    // The seat layer is rebuilt for another variant: find its left seat again.
    std::vector<std::shared_ptr<eng::Node>> open;
    if (auto scene = eng::Director::instance().runningScene()) open.push_back(scene);
    while (!open.empty() && !seat) {
      auto node = std::move(open.back());
      open.pop_back();
      if (std::dynamic_pointer_cast<LeftPlayerCardsNode>(node)) seat = node;
      for (const auto& child : node->getChildren()) open.push_back(child);
    }
    leftSeat_ = seat;
  }
  std::vector<eng::Rect> faces;
  if (!seat || !isRealVisible(*seat)) return faces;
  std::vector<std::shared_ptr<eng::Node>> open{seat};
  while (!open.empty()) {
    auto node = std::move(open.back());
    open.pop_back();
    // Skips the whole subtree, since children of a hidden node are not seen either.
    if (!node->isVisible()) continue;
    if (const auto tile = std::dynamic_pointer_cast<CardNode>(node)) {
      const CardGeometryRow* row = tile->getConfigInfo();
      // Counts a tile when its geometry row is marked as shown and it carries card data.
      if (row && row->show && tile->getCardData()) {
        const eng::Size size = tile->getContentSize();
        const eng::Vec2 a = convertToNodeSpace(tile->convertToWorldSpace({0.0f, 0.0f}));
        const eng::Vec2 b = convertToNodeSpace(tile->convertToWorldSpace({size.width, size.height}));
        // The conversion can swap the corners of a turned tile, so the smaller coordinates are
        // taken as origin: (300, 200) and (260, 240) give a 40 x 40 rectangle at (260, 200).
        faces.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
      }
      continue;
    }
    for (const auto& child : node->getChildren()) open.push_back(child);
  }
  return faces;
}

// Runs every frame, so the cheap checks come before the walk over the tiles.
void GameToastEventNode::foldOffLeftTiles() {
  if (!toastNode_ || !toastNode_->isPanelShown()) return;
  const auto& hint = toastNode_->getToastConfig();
  // A hint is folded this way once. The remembered id keeps the next frames from restarting the
  // shrinking while the panel is still visible, and leaves the bubble open if the player taps it
  // open again.
  if (!hint || foldedHint_ == hint->id) return;
  // Against the open bubble, wherever its growth has reached.
  const eng::Size open = toastNode_->getMaxSize();
  const eng::Rect bubble{toastNode_->getPosition(), open};
  for (const eng::Rect& tile : leftOpenTiles()) {
    if (!tile.intersectsRect(bubble)) continue;
    foldedHint_ = hint->id;
    // Neither counted nor saved as the player's choice, because the player did not ask for it.
    toastNode_->doScaleMinAmin(false);
    return;
  }
}

void GameToastEventNode::onExitTransitionStart() {
  // Stops hint events from reaching a node that is leaving; entering again registers them afresh.
  unregAllMsg(*this);
  NodeBase::onExitTransitionStart();
}

void GameToastEventNode::toastEventDone(const excel::HintRow&) { gMgr().getGameToastManager().toastEventDone(); }
void GameToastEventNode::countToastMinTimes() { gMgr().getGameToastManager().countToastMinTimes(); }
void GameToastEventNode::saveToastStatus(bool isMin) { gMgr().getGameToastManager().setToastNeedMin(isMin); }

}  // namespace mj
