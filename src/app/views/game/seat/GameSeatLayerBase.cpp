// The seat layer's structure, its refresh and its handling of table events. The player's actions
// and claims are in GameSeatLayerActions.cpp; the deal, the lack choice and the end of the hand
// in GameSeatLayerDeal.cpp.
#include "app/views/game/seat/GameSeatLayerBase.h"

#include <algorithm>
#include <map>

#include "app/DisplayTable.h"
#include "app/GlobalMgr.h"
#include "app/configs/GameModeConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/bag/BagManager.h"
#include "app/models/game/GameManagerBase.h"
#include "app/utils/Log.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/views/game/GameRootLayerBase.h"
#include "app/views/game/TableScreen.h"
#include "app/views/game/heads/GameManagerPlayerLayer.h"
#include "app/views/game/seat/SeatManagerPlayerLayer.h"
#include "app/views/game/seat/SeatPairGroupNode.h"
#include "app/views/game/seat/SeatTingGroupNode.h"
#include "app/views/game/ui/GameUiZorderConfig.h"
#include "app/views/seat/BottomPlayerCardsNode.h"
#include "app/views/seat/HandNodeBase.h"
#include "app/views/seat/OpponentPlayerCardsNode.h"
#include "engine/actions/Actions.h"

namespace mj {
namespace {

std::map<int, SeatLayerFactory>& seatLayerClasses() {
  static std::map<int, SeatLayerFactory> classes;
  return classes;
}

// The tile views' depths on the bottom layer: the own seat over the right, the right over the
// left, the left over the top.
int cardsDepth(int direction) {
  switch (direction) {
    case kRightIndex: return 9;
    case kTopIndex: return 7;
    case kLeftIndex: return 8;
    default: return 10;
  }
}

constexpr int kHandNodeDepth = 15;

}  // namespace

void registerSeatLayerClass(int gameType, SeatLayerFactory factory) {
  seatLayerClasses()[gameType] = std::move(factory);
}

std::shared_ptr<GameSeatLayerBase> createSeatLayer(std::optional<int> gameType, GameSeatLayerParams params) {
  if (gameType) {
    auto it = seatLayerClasses().find(*gameType);
    if (it != seatLayerClasses().end() && it->second) {
      if (auto layer = it->second(params)) return layer;
    }
  }
  return GameSeatLayerBase::create(std::move(params));
}

GameSeatLayerBase::GameSeatLayerBase(GameSeatLayerParams params)
    : rootLayer_(std::move(params.rootLayer)),
      gameManager_(params.gameManager),
      settleCellName_(std::move(params.settleCellName)) {}

void GameSeatLayerBase::init() {
  LayerBase::init();
  setName("GameSeatLayer");
  auto root = rootLayer_.lock();
  bottomLayer_ = eng::Node::create();
  bottomLayer_->setName("seatBottomLayer");
  middleLayer_ = eng::Node::create();
  middleLayer_->setName("seatMiddleLayer");
  topLayer_ = eng::Node::create();
  topLayer_->setName("seatTopLayer");
  if (root) {
    root->addChild(bottomLayer_, kGameSeatZorderBottom);
    root->addChild(middleLayer_, kGameSeatZorderMiddle);
    root->addChild(topLayer_, kGameSeatZorderTop);
  }
  reloadTimerNode_ = eng::Node::create();
  reloadTimerNode_->setName("seatReloadTimer");
  addChild(reloadTimerNode_);

  const auto self = selfAs<GameSeatLayerBase>();
  const std::optional<int> count = getPlayerCount();
  centerNode_ = newCenterNode(count, getIsSingle());
  centerNode_->setTarget(self);
  centerNode_->setPosition(static_cast<float>(displayTable.cx), static_cast<float>(displayTable.cy) + 60);
  bottomLayer_->addChild(centerNode_, 2);

  actionMenuNode_ = newActionMenuNode(getGameType());
  actionMenuNode_->setTarget(self);
  // With a right-hand player the row stops left of his head, so his head, hand and melds stay
  // in sight while the player decides.
  if (!count || *count != 2) {
    const eng::Rect rightHead = GameManagerPlayerLayer::getHeadNodeRect(kRightIndex);
    actionMenuNode_->setRightKeepFree(std::max(0.0f, static_cast<float>(displayTable.right) - rightHead.origin.x));
  }
  // Above the waits list and the bubbles of the seat: an offered claim is never covered.
  topLayer_->addChild(actionMenuNode_, 25);

  tingGroupNode_ = newTingGroupNode();
  topLayer_->addChild(tingGroupNode_, 20);
  // The waits list moves off an offered claim row: the row's buttons stay in sight and the
  // list's tiles are not hidden under them.
  {
    std::weak_ptr<SeatTingGroupNode> list = tingGroupNode_;
    actionMenuNode_->addRowListener([list](std::optional<eng::Rect> row) {
      if (auto shown = list.lock()) shown->keepClearOf(row);
    });
  }
  pairGroupNode_ = newPairGroupNode();
  // The meld choice follows the claim row it replaces: its back button, alone while a ting
  // tile is picked, would otherwise stand over the right-hand player's melds.
  pairGroupNode_->setRightKeepFree(actionMenuNode_->getRightKeepFree());
  topLayer_->addChild(pairGroupNode_, 20);

  hostNode_ = newHostNode();
  hostNode_->setTarget(self);
  if (root) root->addChild(hostNode_, kGameSeatZorderTop);

  if (gParamsManager().getBoolValueWithVersionCode(kConfigRecommendDiscardOpen)) {
    recommendDiscardNode_ = newRecommendDiscardNode();
    if (recommendDiscardNode_) {
      recommendDiscardNode_->setTarget(self);
      topLayer_->addChild(recommendDiscardNode_, 20);
    }
  }

  SeatManagerPlayerLayerParams player;
  player.playerCount = count;
  player.isSingle = getIsSingle();
  player.modeType = getModeType();
  player.bottomLayer = bottomLayer_;
  player.middleLayer = middleLayer_;
  player.topLayer = topLayer_;
  managerPlayerLayer_ = newManagerPlayerLayer(player);
  managerPlayerLayer_->setTarget(self);
  managerPlayerLayer_->setGameType(getGameType());
  middleLayer_->addChild(managerPlayerLayer_, 1);
}

// ---- factories

std::shared_ptr<SeatCenterNode> GameSeatLayerBase::newCenterNode(std::optional<int> playerCount, bool isSingle) {
  return SeatCenterNode::create(playerCount, isSingle);
}
std::shared_ptr<SeatActionMenuNode> GameSeatLayerBase::newActionMenuNode(std::optional<int> gameType) {
  return SeatActionMenuNode::create(gameType);
}
std::shared_ptr<SeatTingGroupNode> GameSeatLayerBase::newTingGroupNode() { return SeatTingGroupNode::create(); }
std::shared_ptr<SeatPairGroupNode> GameSeatLayerBase::newPairGroupNode() { return SeatPairGroupNode::create(); }
std::shared_ptr<SeatHostNode> GameSeatLayerBase::newHostNode() { return SeatHostNode::create(); }
std::shared_ptr<SeatRecommendDiscardNode> GameSeatLayerBase::newRecommendDiscardNode() {
  return SeatRecommendDiscardNode::create();
}
std::shared_ptr<SeatManagerPlayerLayer> GameSeatLayerBase::newManagerPlayerLayer(
    const SeatManagerPlayerLayerParams& params) {
  return SeatManagerPlayerLayer::create(params);
}

std::shared_ptr<PlayerCardsNodeBase> GameSeatLayerBase::newPlayerCardsNode(int direction) {
  switch (direction) {
    case kRightIndex: return RightPlayerCardsNode::create();
    case kTopIndex: return TopPlayerCardsNode::create();
    case kLeftIndex: return LeftPlayerCardsNode::create();
    default: return BottomPlayerCardsNode::create();
  }
}

std::shared_ptr<HandNodeBase> GameSeatLayerBase::newHandNode(int direction) {
  HandNodeOptions options;
  options.id = 1;
  switch (direction) {
    case kRightIndex: return makeView<RightHandNode>(options);
    case kTopIndex: return makeView<TopHandNode>(options);
    case kLeftIndex: return makeView<LeftHandNode>(options);
    default: return makeView<BottomHandNode>(options);
  }
}

// ---- reads

SeatData::Ptr GameSeatLayerBase::getSeatData() const { return gameManager_ ? gameManager_->getSeatData() : nullptr; }
std::shared_ptr<GameRoomData> GameSeatLayerBase::getGameRoomData() const {
  return gameManager_ ? gameManager_->getGameRoomData() : nullptr;
}
std::optional<int> GameSeatLayerBase::getModeType() const {
  return gameManager_ ? gameManager_->getModeType() : std::nullopt;
}
bool GameSeatLayerBase::getIsSingle() const { return gameManager_ && gameManager_->getIsSingle(); }
std::int64_t GameSeatLayerBase::getSelfUid() const { return gameManager_ ? gameManager_->getSelfUid() : 0; }
std::int64_t GameSeatLayerBase::getSelfGold() const { return gameManager_ ? gameManager_->getSelfGold() : 0; }
std::shared_ptr<const RoomData> GameSeatLayerBase::getRoomData() const {
  return gameManager_ ? gameManager_->getRoomData() : nullptr;
}
std::optional<int> GameSeatLayerBase::getPlayerCount() const {
  if (!gameManager_) return std::nullopt;
  const auto count = gameManager_->getPlayerCount();
  return count ? std::optional<int>(static_cast<int>(*count)) : std::nullopt;
}
std::optional<std::int64_t> GameSeatLayerBase::getShowUid() const {
  return gameManager_ ? gameManager_->getShowUid() : std::nullopt;
}
bool GameSeatLayerBase::getIsPause() const { return gameManager_ && gameManager_->getIsPause().value_or(false); }

SeatPlayerCardsData::Ptr GameSeatLayerBase::ownCards(const SeatData::Ptr& seat) const {
  return seat ? seat->getPlayerCardsDataWithUid(getSelfUid()) : nullptr;
}

std::int64_t GameSeatLayerBase::nextActionNumber(const SeatData::Ptr& seat) const {
  const auto& last = seat ? seat->getLastActionData() : nullptr;
  return (last ? last->getNumber() : 0) + 1;
}

// ---- tile views

std::shared_ptr<PlayerCardsNodeBase> GameSeatLayerBase::getPlayerCardsNode(int direction) {
  auto it = playerCardsNodes_.find(direction);
  if (it != playerCardsNodes_.end()) return it->second;
  auto view = newPlayerCardsNode(direction);
  if (!view) return nullptr;
  view->setTarget(selfAs<GameSeatLayerBase>());
  bottomLayer_->addChild(view, cardsDepth(direction));
  initPlayerHandNode(*view, direction);
  playerCardsNodes_[direction] = view;
  return view;
}

std::shared_ptr<BottomPlayerCardsNode> GameSeatLayerBase::getOwnCardsNode() {
  return std::dynamic_pointer_cast<BottomPlayerCardsNode>(getPlayerCardsNode(kBottomIndex));
}

void GameSeatLayerBase::initPlayerHandNode(PlayerCardsNodeBase& view, int direction) {
  auto hand = newHandNode(direction);
  if (!hand) return;
  const eng::Size size = hand->getContentSize();
  const eng::Size screen = tableScreenSize();
  const float side = tableSideMargin();
  const float top = tableTopMargin();
  switch (direction) {
    case kRightIndex:
      hand->setPosition(static_cast<float>(displayTable.right) + side + size.width / 2,
                        static_cast<float>(displayTable.cy));
      break;
    case kTopIndex:
      hand->setPosition(static_cast<float>(displayTable.cx),
                        static_cast<float>(displayTable.top) + top + size.height / 2);
      break;
    case kLeftIndex:
      hand->setPosition(static_cast<float>(displayTable.left) - side - size.width / 2,
                        static_cast<float>(displayTable.cy));
      break;
    default:
      hand->setPosition(static_cast<float>(displayTable.cx),
                        static_cast<float>(displayTable.bottom) - top - size.height / 2);
      break;
  }
  (void)screen;
  bottomLayer_->addChild(hand, kHandNodeDepth);
  view.setHandNode(hand);
}

// ---- refresh

void GameSeatLayerBase::reloadData(bool isDeal) {
  if (isExited_) return;
  if (isDeal || !getSeatData()) {
    immediateReloadData(isDeal);
    return;
  }
  if (isDelayReload_) return;
  isDelayReload_ = true;
  std::weak_ptr<GameSeatLayerBase> weak = weakSelfAs<GameSeatLayerBase>();
  reloadTimerNode_->runAction(
      eng::Sequence::create({eng::DelayTime::create(kReloadInterval), eng::CallFunc::create([weak] {
                               auto self = weak.lock();
                               if (!self) return;
                               self->isDelayReload_ = false;
                               self->immediateReloadData(false);
                             })}));
}

void GameSeatLayerBase::immediateReloadData(bool isDeal) {
  if (isExited_ || isPlayingDiscardAnim_) return;
  isDelayReload_ = false;
  reloadTimerNode_->stopAllActions();
  managerPlayerLayer_->setIsDealing(isDeal);
  resetGameRoomData(getGameRoomData(), isDeal);
  const SeatData::Ptr seat = getSeatData();
  resetSeatData(seat, isDeal);
  if (!isDeal) updateSeatPlayerCards(seat);
  if (seat && seat->getIsHostWithUid(getSelfUid())) {
    showHostNode();
  } else {
    hideHostNode();
  }
}

void GameSeatLayerBase::resetGameRoomData(const std::shared_ptr<GameRoomData>& room, bool isDeal) {
  if (isExited_) return;
  managerPlayerLayer_->setIsPause(getIsPause());
  managerPlayerLayer_->resetGameRoomData(room, isDeal);
  centerNode_->resetGameRoomData(room, isDeal);
}

void GameSeatLayerBase::resetSeatData(const SeatData::Ptr& seat, bool isDeal) {
  if (isExited_) return;
  managerPlayerLayer_->resetSeatData(seat, isDeal);
  centerNode_->resetSeatData(seat, isDeal);
  if (!isDeal) resetRecommendDiscard(seat, false);
  if (!seat) clear();
}

void GameSeatLayerBase::updateSeatPlayerCards(const SeatData::Ptr& seat) {
  if (!seat) {
    clear();
    return;
  }
  const std::int64_t selfUid = getSelfUid();
  const bool selfInSeat = ownCards(seat) != nullptr;
  const bool selfTinged = seat->getTingWithUid(selfUid);
  const auto showUid = getShowUid();
  const bool pause = getIsPause();
  for (const auto& cards : seat->getPlayerCardsDataArr()) {
    if (!cards) continue;
    auto view = getPlayerCardsNode(cards->getDirection());
    if (!view) continue;
    view->setSelfInSeat(selfInSeat);
    view->setShowUid(showUid.value_or(0));
    view->setIsPause(pause);
    view->setSelfTinged(selfTinged);
    view->resetData(cards);
    const auto marked = lastDiscard_ ? lastDiscard_->getFirstCard() : std::nullopt;
    if (lastDiscard_ && marked && lastDiscard_->getUid() == cards->getUid()) {
      view->showOutFlag(*marked);
    } else {
      view->hideOutFlag();
    }
  }
  if (seat->getIsHostWithUid(selfUid)) {
    showHostNode();
  } else {
    hideHostNode();
  }
  const auto actions = seat->getEnableActionArrWithUid(selfUid);
  if (!pause && actions && !actions->empty()) {
    showActionMenu(*actions);
  } else {
    actionMenuNode_->hide();
  }
}

void GameSeatLayerBase::handleOnLastAction() {
  const SeatData::Ptr seat = getSeatData();
  const SeatActionData::Ptr action = seat ? seat->getLastActionData() : nullptr;
  if (seat && action) {
    managerPlayerLayer_->showAction(seat, action);
    managerPlayerLayer_->speakAction(seat, action);
    resetActionTick(seat, action);
    resetOutFlag(seat, action);
    resetGroupNode(seat, action);
    refreshOwnWaitsGroup(seat);
    resetRemainCardCount(seat, action);
    resetHandOutCardAnimate(seat, action);
  }
  tingTable_.reset();
}

void GameSeatLayerBase::resetActionTick(const SeatData::Ptr& seat, const SeatActionData::Ptr& action) {
  if (!seat || !action) return;
  if (action->isWinAction()) {
    stopActionTick();
    return;
  }
  if (auto direction = seat->getCurrentActionDirection()) {
    startActionTick(direction);
    return;
  }
  const auto actions = seat->getEnableActionArrWithUid(getSelfUid());
  if (actions && !actions->empty()) {
    startActionTick(kBottomIndex);
  } else {
    stopActionTick();
  }
}

void GameSeatLayerBase::resetOutFlag(const SeatData::Ptr&, const SeatActionData::Ptr& action) {
  if (!action) return;
  switch (action->getAction()) {
    case MjAction::kDiscard:
    case MjAction::kTing: lastDiscard_ = action; break;
    case MjAction::kChow:
    case MjAction::kPeng:
    case MjAction::kChowGang:
    case MjAction::kMingGang:
    case MjAction::kAnGang:
    case MjAction::kChowWin:
    case MjAction::kQiangGangWin: lastDiscard_.reset(); break;
    default: break;
  }
}

void GameSeatLayerBase::resetGroupNode(const SeatData::Ptr&, const SeatActionData::Ptr& action) {
  if (action && action->getAction() == MjAction::kTing && action->getUid() == getSelfUid()) hideGroupNode();
}

void GameSeatLayerBase::resetRemainCardCount(const SeatData::Ptr& seat, const SeatActionData::Ptr& action) {
  if (seat && action && action->isDrawAction()) centerNode_->setRemainCardCount(seat->getRemainCount());
}

void GameSeatLayerBase::resetHandOutCardAnimate(const SeatData::Ptr& seat, const SeatActionData::Ptr& action) {
  if (!seat || !action || action->getAction() != MjAction::kDiscard || isPlayingDiscardAnim_) return;
  const auto tile = action->getFirstCard();
  if (!tile) return;
  const auto direction = seat->getDirectionWithUid(action->getUid());
  if (!direction) return;
  auto view = getPlayerCardsNode(*direction);
  if (!view) return;
  isPlayingDiscardAnim_ = true;
  managerPlayerLayer_->speakCard(action->getUid(), tile->getId());
  std::weak_ptr<GameSeatLayerBase> weak = weakSelfAs<GameSeatLayerBase>();
  auto done = [weak, action] {
    auto self = weak.lock();
    if (!self) return;
    self->isPlayingDiscardAnim_ = false;
    self->handOutCardAnimateDidFinish(action);
    self->immediateReloadData(false);
  };
  if (auto own = std::dynamic_pointer_cast<BottomPlayerCardsNode>(view)) {
    own->playHandOutCardAnim(tile, done, false);
  } else if (auto other = std::dynamic_pointer_cast<OpponentPlayerCardsNode>(view)) {
    other->playHandOutCardAnim(tile, done);
  } else {
    done();
  }
}

void GameSeatLayerBase::startActionTick(std::optional<int> direction) {
  const SeatData::Ptr seat = getSeatData();
  if (!seat) return;
  print_app("GameSeatLayerBase:startActionTick direction %d", direction.value_or(-1));
  centerNode_->startTick(seat->getTickTime(), seat->getLastTime().value_or(RZTime::GetCurrentTime()));
}

void GameSeatLayerBase::stopActionTick() { centerNode_->stopTick(); }

void GameSeatLayerBase::updateActionMenu() {
  const SeatData::Ptr seat = getSeatData();
  const auto actions = seat ? seat->getEnableActionArrWithUid(getSelfUid()) : std::nullopt;
  if (!getIsPause() && actions && !actions->empty()) {
    showActionMenu(*actions);
  } else {
    actionMenuNode_->hide();
  }
}

// ---- trusteeship

void GameSeatLayerBase::showHostNode() {
  hostNode_->show();
  actionMenuNode_->hide();
  if (auto own = getOwnCardsNode()) own->setSelectedCardNode(nullptr);
}

void GameSeatLayerBase::hideHostNode() { hostNode_->hide(); }

void GameSeatLayerBase::handleOnHost(std::int64_t uid) {
  if (uid == getSelfUid()) showHostNode();
  resetRecommendDiscard(nullptr);
}

void GameSeatLayerBase::handleOnNoHost(std::int64_t uid) {
  if (uid != getSelfUid()) return;
  hideHostNode();
  resetRecommendDiscard(getSeatData());
}

// ---- recommendation

void GameSeatLayerBase::resetRecommendDiscard(const SeatData::Ptr& seat, bool animated) {
  if (!recommendDiscardNode_ || getModeType() == kGameTutorialMode) return;
  auto hide = [this, animated] {
    recommendDiscardNode_->hideNode(animated);
    recommendDiscardNode_->resetData(std::nullopt);
  };
  if (!seat || seat->getStatus() != kSeatPlaying || !getValue(kRecommendDiscardState, true).truthy() ||
      !getValue(kRecommendDiscardSelected, true).truthy()) {
    hide();
    return;
  }
  const std::int64_t selfUid = getSelfUid();
  if (!ownCards(seat)) return;
  if (seat->getIsHostWithUid(selfUid)) {
    hide();
    return;
  }
  const auto tile = seat->getTipPopActionWithUid(selfUid);
  if (!tile) {
    hide();
    return;
  }
  recommendDiscardNode_->resetData(tile);
  recommendDiscardNode_->showNode(animated);
}

// ---- equipment

void GameSeatLayerBase::reloadEquip() {
  auto cardBack = gMgr().getBagManager().getCurrentCardBackgroundData();
  reloadCardBackground(cardBack);
  if (auto own = getOwnCardsNode()) own->updateHandAdorns();
}

void GameSeatLayerBase::reloadCardBackground(const std::shared_ptr<CardBackgroundData>& cardBack) {
  for (int direction : {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex}) {
    if (auto view = getPlayerCardsNode(direction)) view->setCardBackground(cardBack);
  }
}

// ---- lists and clearing

void GameSeatLayerBase::playerCardsNodeDidOutCardAnim(PlayerCardsNodeBase& view, HandCardsNodeBase&, CardNode&) {
  for (auto& [direction, other] : playerCardsNodes_) {
    if (other.get() != &view) other->hideOutFlag();
  }
}

void GameSeatLayerBase::hideActionMenu() { actionMenuNode_->hide(); }

void GameSeatLayerBase::hideGroupNode() {
  if (pairGroupNode_->isShown()) pairGroupNode_->hideGroup();
  if (tingGroupNode_->isVisible()) tingGroupNode_->hideGroup();
}

void GameSeatLayerBase::showTingGroup(const std::vector<SeatWaitWinData>& list, bool showPoints, bool toggle,
                                      bool isSingle, bool hideMark, bool ownWaits) {
  tingGroupNode_->setMarkVisible(!hideMark);
  if (toggle && tingGroupNode_->isVisible()) {
    tingGroupNode_->hideGroup();
    return;
  }
  if (list.empty()) return;
  tingGroupNode_->showGroup(list, showPoints, isSingle);
  if (ownWaits) {
    ownWaitsShown_ = OwnWaitsShown{showPoints, isSingle};
  } else {
    ownWaitsShown_.reset();
  }
}

void GameSeatLayerBase::refreshOwnWaitsGroup(const SeatData::Ptr& seat) {
  if (!ownWaitsShown_ || !tingGroupNode_->isVisible() || !seat) return;
  const auto waits = seat->getPlayerCardsWaitWinArrWithUid(getSelfUid());
  if (!waits || waits->empty()) {
    tingGroupNode_->hideGroup();
    return;
  }
  tingGroupNode_->showGroup(*waits, ownWaitsShown_->showPoints, ownWaitsShown_->isSingle);
}

bool GameSeatLayerBase::isVisibleTingGroup() const { return tingGroupNode_->isVisible(); }

void GameSeatLayerBase::clearLayer() {
  for (auto* layer : {&bottomLayer_, &middleLayer_, &topLayer_}) {
    if (*layer) (*layer)->removeFromParent();
  }
  if (hostNode_) hostNode_->removeFromParent();
}

void GameSeatLayerBase::clear() {
  for (int direction : {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex}) {
    if (auto view = getPlayerCardsNode(direction)) view->clear();
  }
  actionMenuNode_->hide();
  stopActionTick();
  hideGroupNode();
}

void GameSeatLayerBase::onExitTransitionStart() {
  isExited_ = true;
  LayerBase::onExitTransitionStart();
}

}  // namespace mj
