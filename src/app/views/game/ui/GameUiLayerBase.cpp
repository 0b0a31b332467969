/*
 * Builds the table's interface layer, keeps it in step with the running table and turns taps into
 * game requests. Table data comes in through reloadData, which ends in immediateReloadData and
 * there in the resets of heads, menus and fee label, each reading the current state through
 * gameManager_. A start or change request runs the other way: money check, loading mask, call to
 * the manager, then requestAccepted or the start menu shown again. Other taps go to the target
 * when it implements the matching interface. Three flags tie this together: isNeedReload_ merges
 * reloads, isExited_ stops them once the layer leaves, and the start menu's didClicked_ keeps a
 * reload from changing that menu while a request is pending.
 */
#include "app/views/game/ui/GameUiLayerBase.h"

#include <functional>

#include "app/DisplayTable.h"
#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/GameModeConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/MjGameTypeConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/game/GameManagerBase.h"
#include "app/models/relief/ReliefManager.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/LoadingRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/views/game/heads/GameManagerPlayerLayer.h"
#include "app/views/game/ui/GameMoreMenu.h"
#include "app/views/game/ui/GameStartMenuNode.h"
#include "app/views/game/ui/GameTableMenu.h"
#include "app/views/game/ui/GameTimeNode.h"
#include "app/views/game/ui/GameToastEventNode.h"
#include "app/views/game/ui/GameUiRoot.h"
#include "app/views/game/ui/GameUiZorderConfig.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace mj {

namespace {

std::shared_ptr<eng::Node> newPlainLayer() {
  auto layer = eng::Node::create();
  layer->setContentSize({static_cast<float>(displayTable.width), static_cast<float>(displayTable.height)});
  return layer;
}

void toast(const std::string& text) {
  if (auto controller = ControllerBase::current()) {
    if (const auto& toasts = controller->getToastRootLayer()) toasts->addToast(text);
  }
}

// begin and changeGameNow take this mask down themselves only when the manager refuses the
// request; after an accepted one they leave it up.
void showNetworkLoading(double textDelay) {
  if (auto controller = ControllerBase::current()) {
    if (const auto& loading = controller->getLoadingRootLayer()) {
      loading->showNetworkLoading(GameUiLayerBase::kRequestingText, textDelay);
    }
  }
}

void hideNetworkLoading() {
  if (auto controller = ControllerBase::current()) {
    if (const auto& loading = controller->getLoadingRootLayer()) loading->hideLoading();
  }
}

// The pointer is borrowed: the local controller reference is gone on return, so callers use it at
// once and don't store it. It is null when there is no controller.
AlertRootLayer* alertStack() {
  auto controller = ControllerBase::current();
  return controller ? controller->getAlertRootLayer().get() : nullptr;
}

bool isAlertOpen(int id) {
  auto* stack = alertStack();
  return stack && stack->getAlertLayerWithId(id) != nullptr;
}

}  // namespace

// The root is held weakly and the manager as a plain pointer that may be null, which is why the
// reads below check it each time.
GameUiLayerBase::GameUiLayerBase(GameUiLayerParams params)
    : rootLayer_(std::move(params.rootLayer)), gameManager_(params.gameManager), autoStart_(params.autoStart) {}

GameUiLayerBase::~GameUiLayerBase() = default;

void GameUiLayerBase::init() {
  LayerBase::init();
  addPlist(kGuidePlist);
  initLayout();
}

// How far controls at the right edge move out from the table's design area: half of the extra
// screen width, less kWideScreenShift on screens wider than 2:1. If the table were 1000 wide, a
// 1200 by 640 screen (ratio 1.875) would give 100, and a 1400 by 640 screen (about 2.19) would
// give 200 less kWideScreenShift. The height test avoids a division by zero.
float GameUiLayerBase::rightEdgeShift() {
  const eng::Size screen = screenSize();
  float shift = (screen.width - static_cast<float>(displayTable.width)) / 2.0f;
  if (screen.height > 0 && screen.width / screen.height > 2.0f) shift -= kWideScreenShift;
  return shift;
}

// Must run before any reload, because the resets use moreMenu_, managerLayer_ and reloadNode_
// without a null check. The three sub-layers come first since everything else is hung on them or
// receives them.
void GameUiLayerBase::initLayout() {
  bottomLayer_ = newPlainLayer();
  middleLayer_ = newPlainLayer();
  topLayer_ = newPlainLayer();
  bottomLayer_->setName("uiBottomLayer");
  middleLayer_->setName("uiMiddleLayer");
  topLayer_->setName("uiTopLayer");
  if (auto root = getRootLayer()) {
    root->addChild(bottomLayer_, kGameUiZorderBottom);
    root->addChild(middleLayer_, kGameUiZorderMiddle);
    root->addChild(topLayer_, kGameUiZorderTop);
  } else {
    // A UI layer without a table root (a test, a preview) keeps its sub-layers itself.
    addChild(bottomLayer_, kGameUiZorderBottom);
    addChild(middleLayer_, kGameUiZorderMiddle);
    addChild(topLayer_, kGameUiZorderTop);
  }

  const float d = rightEdgeShift();
  const auto self = selfAs<GameUiLayerBase>();
  moreMenu_ = newMoreMenu();
  moreMenu_->setPosition(static_cast<float>(displayTable.right) - 36.0f + d,
                         static_cast<float>(displayTable.top) - 35.0f);
  moreMenu_->setTarget(self);
  topLayer_->addChild(moreMenu_, 2);

  tableMenu_ = newTableMenu();
  tableMenu_->setPosition(static_cast<float>(displayTable.right) - 35.0f + d,
                          static_cast<float>(displayTable.top) - 75.0f);
  tableMenu_->setTarget(self);
  topLayer_->addChild(tableMenu_, 1);
  tableMenu_->addItemButton(kBiaoQianBtn);
  const auto gameType = getGameType();
  // The game type is optional, and an empty one equals none of these, so a table whose type is
  // unknown gets no such button.
  if (gameType == kRaVaravXueLiuGame || gameType == kRaVaravFengKuangGame || gameType == kRaVaravXueZhanGame) {
    tableMenu_->addItemButton(kJieShuanBtn);
  }

  startMenu_ = newStartMenuNode();
  // The start menu may be null; code that uses startMenu_ elsewhere in this class has to keep
  // checking for it.
  if (startMenu_) {
    startMenu_->setPosition(static_cast<float>(displayTable.cx),
                            static_cast<float>(displayTable.bottom) + kStartMenuBottom);
    startMenu_->setTarget(self);
    middleLayer_->addChild(startMenu_, 2);
    // With autoStart_ the layer sends the start request itself in onEnterTransitionFinish, so the
    // buttons must not be tappable before that.
    if (autoStart_) startMenu_->hideItem();
  }

  // Has to follow the creation of the sub-layers, which the factory copies into the heads'
  // parameters.
  managerLayer_ = newManagerPlayerLayer();
  managerLayer_->setTarget(self);
  bottomLayer_->addChild(managerLayer_, 100);

  // The delayed reload runs on a node of its own, so that immediateReloadData can cancel it with
  // stopAllActions without also killing actions on this layer, such as the delayed table change.
  reloadNode_ = eng::Node::create();
  reloadNode_->setName("reloadTimer");
  addChild(reloadNode_);

  toastEventNode_ = newGameToastEventNode();
  if (toastEventNode_) topLayer_->addChild(toastEventNode_, 101);
}

// ---- pass-through reads

SeatData::Ptr GameUiLayerBase::getSeatData() const { return gameManager_ ? gameManager_->getSeatData() : nullptr; }
// Without a manager these reads give null, zero, false or an empty optional, so callers see the
// same as with no table. getIsShowHeadVip is the exception and answers true.
std::shared_ptr<GameRoomData> GameUiLayerBase::getGameRoomData() const {
  return gameManager_ ? gameManager_->getGameRoomData() : nullptr;
}
std::optional<int> GameUiLayerBase::getModeType() const {
  return gameManager_ ? gameManager_->getModeType() : std::nullopt;
}
bool GameUiLayerBase::getIsSingle() const { return gameManager_ && gameManager_->getIsSingle(); }
std::int64_t GameUiLayerBase::getSelfUid() const { return gameManager_ ? gameManager_->getSelfUid() : 0; }
std::int64_t GameUiLayerBase::getSelfGold() const { return gameManager_ ? gameManager_->getSelfGold() : 0; }
std::shared_ptr<const RoomData> GameUiLayerBase::getRoomData() const {
  return gameManager_ ? gameManager_->getRoomData() : nullptr;
}
std::optional<std::int64_t> GameUiLayerBase::getGameType() const {
  return gameManager_ ? gameManager_->getGameType() : std::nullopt;
}
std::optional<std::int64_t> GameUiLayerBase::getPlayerCount() const {
  return gameManager_ ? gameManager_->getPlayerCount() : std::nullopt;
}
std::optional<std::int64_t> GameUiLayerBase::getShowUid() const {
  return gameManager_ ? gameManager_->getShowUid() : std::nullopt;
}
std::optional<bool> GameUiLayerBase::getIsPause() const {
  return gameManager_ ? gameManager_->getIsPause() : std::nullopt;
}
bool GameUiLayerBase::getIsShowHeadVip() const { return !gameManager_ || gameManager_->getIsShowHeadVip(); }
// An empty mode differs from kGameOnlineMode, so an unknown mode counts as offline.
bool GameUiLayerBase::isOnlineTable() const { return getModeType() == kGameOnlineMode; }

// Null when the root is gone or is not a GameUiRoot. The lock is released before the return, so
// the pointer is for immediate use while the scene still holds the root.
GameUiRoot* GameUiLayerBase::root() const { return dynamic_cast<GameUiRoot*>(rootLayer_.lock().get()); }

// ---- factories

std::shared_ptr<GameManagerPlayerLayer> GameUiLayerBase::newManagerPlayerLayer() {
  GameManagerPlayerLayerParams params;
  params.playerCount = getPlayerCount();
  params.isSingle = getIsSingle();
  params.bottomLayer = bottomLayer_;
  params.middleLayer = middleLayer_;
  params.topLayer = topLayer_;
  params.isShowHeadVip = getIsShowHeadVip();
  // The callback is handed to a layer that this one owns through managerLayer_; a strong reference
  // would form a cycle and neither would be freed. Once this layer is gone the answer is an empty
  // list.
  std::weak_ptr<GameUiLayerBase> weak = weakSelfAs<GameUiLayerBase>();
  params.controlsShown = [weak] {
    auto self = weak.lock();
    return self ? self->controlsShown() : std::vector<eng::Rect>{};
  };
  return GameManagerPlayerLayer::create(std::move(params));
}

std::vector<eng::Rect> GameUiLayerBase::controlsShown() const {
  // Every button of the table shown and taking taps: the seat layer's claim row and choices,
  // this layer's menus and start buttons; not the heads the bubbles stand beside.
  std::vector<eng::Rect> boxes;
  auto root = getRootLayer();
  if (!root) return boxes;
  // A std::function lets the walk call itself. Returning early skips the whole subtree, so a
  // button under a hidden or touch-disabled parent is not reported even if its own flags are fine.
  // A disabled button is left out too, but its children are still visited.
  std::function<void(const eng::Node&)> walk = [&](const eng::Node& node) {
    if (!node.isVisible() || node.isTouchDisabled() || &node == managerLayer_.get()) return;
    if (const auto* button = dynamic_cast<const RZButton*>(&node); button && button->getEnabled()) {
      // The box is the button's content area, from its own corner (0, 0), carried into world
      // space, so boxes from differently nested parents can be compared.
      boxes.push_back(node.getNodeToWorldTransform().applyToRect({{0, 0}, node.getContentSize()}));
    }
    for (const auto& child : node.getChildren()) walk(*child);
  };
  walk(*root);
  return boxes;
}

std::shared_ptr<GameMoreMenu> GameUiLayerBase::newMoreMenu() { return GameMoreMenu::create(); }
std::shared_ptr<GameTableMenu> GameUiLayerBase::newTableMenu() { return GameTableMenu::create(); }
std::shared_ptr<GameStartMenuNode> GameUiLayerBase::newStartMenuNode() { return GameStartMenuNode::create(); }

std::shared_ptr<GameToastEventNode> GameUiLayerBase::newGameToastEventNode() {
  // When the hint switch is off there is no hint node at all, and initLayout adds nothing.
  if (!gParamsManager().getBoolValueWithVersionCode(kConfigGameToastOpen)) return nullptr;
  return GameToastEventNode::create(gameManager_);
}

std::shared_ptr<GameTimeNode> GameUiLayerBase::newTimeNode() { return GameTimeNode::create(); }

// ---- reloads

void GameUiLayerBase::reloadData(bool needDeal) {
  if (isExited_) return;
  // A deal, or a table without seat data, is shown at once; waiting would leave the old state on
  // screen.
  if (needDeal || !getSeatData()) {
    immediateReloadData(needDeal);
    return;
  }
  // Other reloads are merged: the first call starts the timer and later ones are dropped until it
  // fires. Nothing is lost, since the data is read when the timer fires. Three calls within one
  // kReloadInterval thus give one reload with the newest state.
  if (isNeedReload_) return;
  isNeedReload_ = true;
  std::weak_ptr<GameUiLayerBase> weak = weakSelfAs<GameUiLayerBase>();
  performWithDelay(
      *reloadNode_,
      [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->isNeedReload_ = false;
        self->immediateReloadData(false);
      },
      kReloadInterval);
}

void GameUiLayerBase::immediateReloadData(bool needDeal) {
  if (isExited_) return;
  // This reload covers a waiting one as well, so both the flag and the timer are dropped. A flag
  // left set with its timer stopped would block later merged reloads.
  isNeedReload_ = false;
  reloadNode_->stopAllActions();
  // A new hand is being dealt: whatever request locked the start menu is over.
  if (needDeal && startMenu_) unlockStartMenu();
  // The dealing flag goes in before the data, so the resets that follow already run with it; room
  // data is then set before seat data.
  managerLayer_->setIsDealing(needDeal);
  resetGameRoomData(getGameRoomData());
  resetSeatData(getSeatData());
}

void GameUiLayerBase::resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData) {
  if (isExited_) return;
  managerLayer_->setIsPause(getIsPause());
  managerLayer_->resetGameRoomData(gameRoomData);
}

void GameUiLayerBase::resetSeatData(const SeatData::Ptr& seatData) {
  if (isExited_) return;
  managerLayer_->resetSeatData(seatData);
  // Order matters here: resetFeeInfo reads whether the start button is visible, which
  // resetStartMenu has just decided.
  resetStartMenu();
  resetMoreMenu();
  resetFeeInfo();
  if (!seatData) clear();
}

RoomDataPtr GameUiLayerBase::getCanUpRoomData() const {
  // A player on registration day 1 is offered no higher room unless kAiMode2 is 1. The start menu
  // receives null then, as it does without a manager.
  if (aiModeSwitches().kAiMode2 != 1 && gMgr().getAiKParamsManager().getRegisterDay() == 1) return nullptr;
  return gameManager_ ? gameManager_->getCanUpRoomData() : nullptr;
}

void GameUiLayerBase::resetStartMenu() {
  // While a request is pending the menu stays as the request left it; a reload arriving in between
  // would otherwise bring the buttons back and allow a second request.
  if (!startMenu_ || startMenu_->didClicked_) return;
  if (const auto seat = getSeatData()) {
    const int status = seat->getStatus();
    // With a seat on the table the menu is hidden, with one exception: in the lack or playing
    // stage, a player whose own hand has already ended with a win may change table while the
    // others play on.
    if (status != kSeatLack && status != kSeatPlaying) {
      startMenu_->hideItem();
    } else if (seat->getIsWinEndWithUid(getSelfUid())) {
      startMenu_->showOnlyChangeItem();
    } else {
      startMenu_->hideItem();
    }
    return;
  }
  const RoomDataPtr up = getCanUpRoomData();
  if (gameManager_ && gameManager_->getIsWaitReady()) {
    startMenu_->showAllItem(up);
  } else {
    startMenu_->showOnlyStartItem(up);
  }
}

void GameUiLayerBase::resetMoreMenu() {
  bool enabled = false;
  if (const auto seat = getSeatData()) {
    const std::int64_t uid = getSelfUid();
    // Trusteeship can be switched on only at a table that isn't single-player, while the player is
    // still playing and not already on it. An unknown single flag counts as not single, and
    // without a seat the item is disabled.
    enabled = !seat->getIsSingle().value_or(false) && seat->getIsPlayingWithUid(uid) && !seat->getIsHostWithUid(uid);
  }
  moreMenu_->enabledTuoguan(enabled);
}

void GameUiLayerBase::resetFeeInfo() {
  auto* answers = root();
  if (!startMenu_ || !answers) return;
  // The fee label follows the start button, so both the menu and the button in it must be visible.
  // A menu that is hidden as a whole hides the label even if its button is still marked visible.
  answers->setFeeLabelVisible(startMenu_->isVisible() && startMenu_->getBeginBtn()->isVisible());
}

void GameUiLayerBase::clear() { managerLayer_->clear(); }

void GameUiLayerBase::clearLayer() {
  // The sub-layers may be children of the root rather than of this layer, so removing this layer
  // would leave them on the table; they are detached one by one.
  for (const auto* layer : {&bottomLayer_, &middleLayer_, &topLayer_}) {
    if (*layer) (*layer)->removeFromParent();
  }
}

void GameUiLayerBase::showChatWithData(std::int64_t uid, const ChatData& chat) {
  managerLayer_->showChatWithData(uid, chat);
}

void GameUiLayerBase::showReady(std::int64_t uid) { managerLayer_->showReady(uid); }

// ---- the start menu's requests

void GameUiLayerBase::lockStartMenu() {
  if (!startMenu_) return;
  startMenu_->didClicked_ = true;
  // An earlier release timer is stopped first, otherwise it would end the renewed lock before its
  // full kClickedLockSeconds. The tag set on the new timer is what makes it findable here and in
  // unlockStartMenu.
  startMenu_->stopActionByTag(kClickedLockTag);
  std::weak_ptr<GameStartMenuNode> weak = startMenu_;
  auto release = performWithDelay(
      *startMenu_,
      [weak] {
        if (auto menu = weak.lock()) menu->didClicked_ = false;
      },
      kClickedLockSeconds);
  release->setTag(kClickedLockTag);
}

void GameUiLayerBase::unlockStartMenu() {
  if (!startMenu_) return;
  startMenu_->didClicked_ = false;
  startMenu_->stopActionByTag(kClickedLockTag);
}

void GameUiLayerBase::requestAccepted() {
  managerLayer_->resetGameRoomData(getGameRoomData());
  // An offline table deals inside startGame/changeGame, so the deal's reload has already hidden
  // the marks and released the lock: a mark shown now would stand over the whole deal, and a
  // lock would hold the start menu through the first 10 s of the hand.
  const auto seat = getSeatData();
  if (seat && (seat->getNeedDeal() || seat->getIsPlaying())) return;
  showReady(getSelfUid());
  lockStartMenu();
}

// Returns true when the request may be sent; false means it must not go out, usually because an
// offer or notice was shown instead. Both callers check getRoomData first, since the room is used
// here without a null test.
bool GameUiLayerBase::checkMoneyBeforeRequest(bool offerAdvertisement) {
  const auto room = getRoomData();
  const std::int64_t money = getSelfGold();
  const RoomDataPtr fit = gMgr().getRoomManager().getRoomWithHallIdAndGold(room->hallId, money);
  const bool online = isOnlineTable();
  // No room of this hall fits the player's gold, so relief is tried first. If the relief layer is
  // already open the request just stops, without a second one; if relief can't be shown, control
  // falls through to the checks below.
  if (!fit) {
    auto& relief = gMgr().getReliefManager();
    if (!online) {
      if (relief.checkSingleRelief()) {
        if (isAlertOpen(AlertId::kBeanRelief)) return false;
        if (auto* stack = alertStack(); stack && stack->showSingleRelief()) return false;
      }
    } else {
      if (relief.checkNetRelief()) {
        if (isAlertOpen(AlertId::kGoldRelief)) return false;
        if (relief.getRequestingReliefAward()) {
          toast(kRequestingReliefToast);
          return false;
        }
        if (auto* stack = alertStack(); stack && stack->showNetRelief()) return false;
      }
      // Reached only online, when relief did not stop the request. begin allows this
      // advertisement, while a table change passes false and goes straight to the limits.
      if (offerAdvertisement && room->roomLevel == 1 &&
          gMgr().getAdvertisementManager().checkAdAllowShowByPositionId(2)) {
        if (auto controller = ControllerBase::current()) controller->showAdvertisement(2);
        return false;
      }
    }
  }
  auto* answers = root();
  // A limit of 0 means no limit, and gold equal to a limit passes. With a max of 50000 and 60000
  // gold the request stops only if the root takes up the move to a higher room; if it declines,
  // the request continues.
  if (room->max > 0 && money > room->max && answers && answers->showForceUpRoom(room)) return false;
  if (room->min > 0 && money < room->min) {
    // The hall's lowest room has no cheaper room below it: its shortfall is the broke offer (as
    // after a hand there), not a move down that would leave the player in the hall list.
    const auto lowest = gMgr().getRoomManager().getMinRoomWithHallId(room->hallId);
    if (lowest && lowest->roomId == room->roomId) {
      if (answers) answers->showBrokeCharge(lowest);
      return false;
    }
    // Every way through this branch returns false: too little gold never starts a game here. The
    // charge offer comes first, and the move to the fitting room follows only when that offer was
    // not shown and such a room exists.
    if (answers && answers->showDownRoomCharge(room)) return false;
    if (answers && fit) answers->downRoom(fit);
    return false;
  }
  return true;
}

void GameUiLayerBase::begin() {
  if (isOnlineTable()) {
    auto controller = ControllerBase::current();
    if (controller && !controller->checkNetword()) return;
    // Reset ahead of the money check, which may itself show an advertisement.
    gMgr().getAdvertisementManager().setIsRefuseAdInTable(false);
  }
  if (!getRoomData()) {
    toast(kUnknownRoomToast);
    return;
  }
  if (!checkMoneyBeforeRequest(true)) return;
  // The menu is hidden and the mask raised before the call, because an offline table deals inside
  // startGame and its reload must find the request's screen state already in place.
  if (startMenu_) startMenu_->hideItem();
  showNetworkLoading(kBeginLoadingTextDelay);
  if (gameManager_ && gameManager_->startGame()) {
    requestAccepted();
  } else {
    hideNetworkLoading();
    if (startMenu_) startMenu_->setVisible(true);
    toast(kRequestFailedToast);
  }
}

void GameUiLayerBase::startMenuNodeDidClickedBegin(GameStartMenuNode&) { begin(); }

void GameUiLayerBase::startMenuNodeDidClickedChange(GameStartMenuNode&) {
  if (isOnlineTable()) {
    auto controller = ControllerBase::current();
    if (controller && !controller->checkNetword()) return;
  }
  if (!getRoomData()) {
    toast(kUnknownRoomToast);
    return;
  }
  // The manager's exit call and the root's reload come before the money check, so even if the
  // check stops the change, the screen shows the state after that exit.
  if (gameManager_) gameManager_->didExitScene(true);
  if (auto* answers = root()) answers->immediateReloadData(false);
  if (!checkMoneyBeforeRequest(false)) return;
  if (startMenu_) {
    // Set by hand, without the release timer, to keep the menu hidden through kChangeDelay. It
    // must come after the reload above, which would otherwise skip the menu. Afterwards
    // requestAccepted starts the timed lock, a deal releases it, or a refusal unlocks it.
    startMenu_->didClicked_ = true;
    startMenu_->hideItem();
  }
  showNetworkLoading(kChangeLoadingTextDelay);
  std::weak_ptr<GameUiLayerBase> weak = weakSelfAs<GameUiLayerBase>();
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->changeGameNow();
      },
      kChangeDelay);
}

void GameUiLayerBase::changeGameNow() {
  if (gameManager_ && gameManager_->changeGame()) {
    requestAccepted();
  } else {
    hideNetworkLoading();
    // No timer is running for the lock set before the delay, so without this call resetStartMenu
    // would go on skipping the menu after a refusal.
    unlockStartMenu();
    if (startMenu_) startMenu_->setVisible(true);
    toast(kRequestFailedToast);
  }
}

void GameUiLayerBase::startMenuNodeDidClickedUpRoom(GameStartMenuNode&, RZButton& button) {
  // The target room is stored on the button, so it is read before the last line clears it. After
  // that clearing, another tap finds no room and does not call upRoom again.
  const RoomDataPtr up = GameStartMenuNode::upRoomDataOf(button);
  const auto room = getRoomData();
  gRZSTMgr().stLEClickedHintUpRoomBtn(room ? Value(room->roomId) : Value(), up ? Value(up->roomId) : Value(),
                                      GameStartMenuNode::kUpRoomTitle);
  if (auto* answers = root(); answers && up) answers->upRoom(up, true);
  GameStartMenuNode::setUpRoomData(button, nullptr);
}

// ---- the table menu and the more menu

void GameUiLayerBase::tableMenuItemButtonOnClicked(GameTableMenu& menu, RZButton& button) {
  const std::string type = GameTableMenu::btnTypeOf(button);
  // Keeps the target alive while the plain pointer from targetAs is in use, as a report may lead
  // to the table being closed. The reports below do the same; a target without the matching
  // interface simply doesn't hear of the tap.
  auto holder = getTarget();
  if (type == kBiaoQianBtn) {
    if (auto* report = targetAs<BiaoqingOnClicked>()) report->biaoqingOnClicked(*this);
  } else if (type == kJieShuanBtn) {
    if (auto* report = targetAs<JiesuanOnClicked>()) report->jiesuanOnClicked(*this);
  } else if (type == kRecommendDiscardBtn) {
    // Flipped before the report, so the receiver reads the new state from the button.
    button.setSelected(!button.getSelected());
    if (auto* report = targetAs<RecommendDiscardOnClicked>()) report->recommendDiscardOnClicked(menu, button);
  }
  // kKeHuPaiBtn (and the table package) are the online and offline UI layers' own.
}

void GameUiLayerBase::moreMenuDidClickedExit(GameMoreMenu& menu) {
  auto holder = getTarget();
  if (auto* report = targetAs<MoreMenuDidClickedExit>()) report->moreMenuDidClickedExit(menu);
}

void GameUiLayerBase::moreMenuDidClickedQuestion(GameMoreMenu& menu) {
  auto holder = getTarget();
  if (auto* report = targetAs<MoreMenuDidClickedQuestion>()) report->moreMenuDidClickedQuestion(menu);
}

void GameUiLayerBase::moreMenuDidClickedHost(GameMoreMenu& menu) {
  auto holder = getTarget();
  if (auto* report = targetAs<MoreMenuDidClickedHost>()) report->moreMenuDidClickedHost(menu);
}

void GameUiLayerBase::moreMenuDidClickedSetting(GameMoreMenu& menu) {
  auto holder = getTarget();
  if (auto* report = targetAs<MoreMenuDidClickedSetting>()) report->moreMenuDidClickedSetting(menu);
}

void GameUiLayerBase::headNodeDidClicked(GameHeadNode& head) {
  auto holder = getTarget();
  if (auto* report = targetAs<HeadNodeDidClicked>()) report->headNodeDidClicked(head);
}

void GameUiLayerBase::resetTableMenuItems(bool needDeal) {
  auto& menu = *tableMenu_;
  const auto seat = getSeatData();
  // The two items exclude each other: recommend requires that ready is false. During a deal ready
  // is forced to false, so the waiting-tiles button is removed whatever the seat data says.
  const bool ready = !needDeal && seat && seat->getIsXiaJiaoWithUid(getSelfUid());
  if (ready) {
    menu.addItemButton(kKeHuPaiBtn);
  } else {
    menu.removeItemButton(kKeHuPaiBtn);
  }
  // The player's stored setting counts as on when it was never saved, but the online switch and a
  // seat in the playing stage are needed too.
  const bool recommend = getValue(kRecommendDiscardState, Value(true)).truthy() &&
                         gParamsManager().getBoolValueWithVersionCode(kConfigRecommendDiscardOpen) && seat &&
                         seat->getStatus() == kSeatPlaying && !ready;
  if (recommend) {
    menu.addItemButton(kRecommendDiscardBtn, getValue(kRecommendDiscardSelected, Value(true)).truthy());
  } else {
    menu.removeItemButton(kRecommendDiscardBtn);
  }
}

void GameUiLayerBase::showOwnWaitingTiles(bool showPoints, bool hideMark) {
  const auto seat = getSeatData();
  if (!seat) return;
  const auto waits = seat->getPlayerCardsWaitWinArrWithUid(getSelfUid());
  // Nothing is shown when the player has no waiting tiles, whether the list is absent or empty.
  if (!waits || waits->empty()) return;
  if (auto* answers = root()) answers->showTingGroup(*waits, showPoints, false, hideMark);
}

// ---- the drag-to-discard guide hand

void GameUiLayerBase::doDraftDiscardAnim() {
  const eng::Vec2 start{static_cast<float>(displayTable.width) - 20.0f, 30.0f};
  if (!draftDiscardAnim_) {
    draftDiscardAnim_ = newSprite(std::string("#") + kGuideFrame1);
    draftDiscardAnim_->setName("draftDiscardAnim");
    draftDiscardAnim_->setScale(0.8f);
    draftDiscardAnim_->setPosition(start);
    middleLayer_->addChild(draftDiscardAnim_);
  } else {
    draftDiscardAnim_->stopAllActions();
  }
  // The sprite owns the running action and the action owns these callbacks, so a strong reference
  // would keep the sprite alive forever.
  std::weak_ptr<eng::Sprite> weak = draftDiscardAnim_;
  const auto frame = [weak](const char* name) {
    return eng::CallFunc::create([weak, name] {
      if (auto sprite = weak.lock()) sprite->setSpriteFrame(name);
    });
  };
  const eng::Vec2 end{static_cast<float>(displayTable.width) - 300.0f, 250.0f};
  // One round lasts 2.3 s: 0.2 s of waiting, 2 s for the spawn and 0.1 s at the end. The spawn
  // lasts as long as its longer part, so the hand travels 280 left and 220 up in the first second
  // and fades out in place during the next. It is put back at the start while fully transparent
  // and only then made opaque, so the jump isn't seen.
  draftDiscardAnim_->runAction(eng::RepeatForever::create(
      eng::Sequence::create({eng::DelayTime::create(0.2), frame(kGuideFrame2),
                             eng::Spawn::create({eng::MoveTo::create(1.0, end), eng::FadeTo::create(2.0, 0)}),
                             eng::Place::create(start), eng::CallFunc::create([weak] {
                               if (auto sprite = weak.lock()) sprite->setOpacity(255);
                             }),
                             frame(kGuideFrame1), eng::DelayTime::create(0.1)})));

  // A missing counter reads as 0, so the first showing stores 1. A call that restarts a running
  // guide counts as well.
  const Value shown = getValue(kShowedDraftDiscardGuideNum, Value(0));
  setValue(kShowedDraftDiscardGuideNum, Value(shown.asInt(0) + 1));
  setValue(kDidShowDraftDiscardGuide, Value(true));
  if (const auto& store = gUserDefaultMgr()) store->delaySave(0.1);
}

void GameUiLayerBase::hideDraftDiscardAnim() {
  if (!draftDiscardAnim_) return;
  draftDiscardAnim_->stopAllActions();
  draftDiscardAnim_->removeFromParent();
  // Dropping the reference makes the next doDraftDiscardAnim build a new sprite instead of
  // animating one that is no longer in the scene.
  draftDiscardAnim_.reset();
}

// ---- life cycle

void GameUiLayerBase::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  if (autoStart_) {
    // Cleared before begin, so entering the scene again does not send another start request.
    autoStart_ = false;
    begin();
  }
}

void GameUiLayerBase::onExitTransitionStart() {
  // From here on the reload methods return at once, so a delayed or late one can't touch views
  // that are on their way out.
  isExited_ = true;
  isNeedReload_ = false;
  unregAllMsg(*this);
  LayerBase::onExitTransitionStart();
}

}  // namespace mj
