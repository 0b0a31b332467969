/*
 * Builds the common table screen from a background, a seat layer and a UI layer, and passes game
 * events, taps and reload requests between them. reloadData is the gate for redraws: the locks
 * isDealing_ and isSettling_ hold requests back while tiles are dealt or a settlement is shown,
 * and the remaining ones are merged into one redraw per interval. immediateReloadData does the
 * drawing and swaps the seat layer when the game type changes. The seat layer's reports open the
 * locks, with timers on helper nodes as a fallback; init creates these nodes, so it must run
 * before the first reload. After the exit transition starts, isExited_ turns both reload methods
 * into no-ops.
 */
#include "app/views/game/GameRootLayerBase.h"

#include <algorithm>
#include <map>

#include "app/DisplayTable.h"
#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/GameModeConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/game/GameRoomData.h"
#include "app/models/gameRules/RuleManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZSwitchButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/utils/MsgBus.h"
#include "app/utils/Stores.h"
#include "app/views/game/GameBackgroundLayer.h"
#include "app/views/game/TableDebugViews.h"
#include "app/views/game/TableScreen.h"
#include "app/views/game/heads/GameHeadNode.h"
#include "app/views/game/heads/GameManagerPlayerLayer.h"
#include "app/views/game/online/GameOnlineUiLayer.h"
#include "app/views/game/seat/GameSeatLayerBase.h"
#include "app/views/game/seat/SeatActionMenuNode.h"
#include "app/views/game/seat/SeatPairGroupNode.h"
#include "app/views/game/seat/SeatRecommendDiscardNode.h"
#include "app/views/game/ui/GameTableMenu.h"
#include "app/views/game/ui/GameToastEventNode.h"
#include "app/views/game/ui/GameUiLayerBase.h"
#include "app/views/game/ui/GameUiZorderConfig.h"
#include "app/views/public/equip/EquipInfoOpener.h"
#include "app/views/public/player/PlayerInfoAlertLayerBase.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// The table's sprite sheets, registered with the controller.
constexpr const char* kTablePlists[] = {
    "texture/menu_icon.plist",           "texture/majiang.plist",        "texture/title.plist",
    "texture/table_public.plist",        "texture/font_num_renwu.plist", "texture/font_num_table.plist",
    "texture/font_num_table_word.plist", "texture/public.plist",         "texture/tableui_public.plist"};

// A static inside a function is built on first use, so factories can register during static
// initialisation of other source files, whatever the order of those files.
std::map<std::string, TableRootFactory, std::less<>>& tableRoots() {
  static std::map<std::string, TableRootFactory, std::less<>> roots;
  return roots;
}

// The computer players' step debugger (builds that are not release builds): how long the
// centre is held to open it, the tag of that wait, its name and depth on the table.
constexpr double kStepDebuggerHoldSeconds = 1.0;
constexpr int kStepDebuggerHoldTag = 0x5D0B;
constexpr const char* kStepDebuggerName = "stepDebugger";
constexpr int kStepDebuggerDepth = 10;
// Its centre: left of the table's centre, between the left seat's hand and the discards, so the
// moves it steps through (the discards, the wall's count at the centre) stay in sight and the
// tiles flying to and from the centre are not under its buttons.
constexpr float kStepDebuggerLeftOfCentre = 290.0f;
constexpr float kStepDebuggerAboveCentre = 30.0f;

}  // namespace

// A second registration under the same path replaces the first.
void registerTableRootLayer(std::string path, TableRootFactory factory) {
  tableRoots()[std::move(path)] = std::move(factory);
}

// Answers null for an unknown path and for an empty factory, so the caller has to test the result.
std::shared_ptr<GameRootLayerBase> createRegisteredTableRootLayer(const std::string& path, GameRootLayerParams params) {
  auto it = tableRoots().find(path);
  if (it == tableRoots().end() || !it->second) return nullptr;
  return it->second(std::move(params));
}

// Only stores what it is given. The layers are made in init because their factories are virtual,
// and a constructor would not reach the overrides of a derived table.
GameRootLayerBase::GameRootLayerBase(GameRootLayerParams params)
    : SceneRootLayer(params.root), gameManager_(params.gameManager), autoStart_(params.autoStart) {}

// The sprite sheets are registered first, before the layers that follow are built. The seat layer
// is missing from this method on purpose: its kind depends on the game type, so the first
// immediateReloadData creates it.
void GameRootLayerBase::init() {
  SceneRootLayer::init();
  if (auto controller = getController()) {
    for (const char* plist : kTablePlists) controller->addPlist(plist);
  }
  isShowedUpRoomHintAlert_ = false;
  // The design area, scaled to fit the screen and centred on it.
  const eng::Size screen = tableScreenSize();
  // The smaller ratio wins, so that the whole design area stays on the screen. With ratios of 1.5
  // across and 1.2 down the scale is 1.2, and the width left over is split evenly between the two
  // sides.
  const float scale =
      std::min(screen.width / static_cast<float>(DESIGN_WIDTH), screen.height / static_cast<float>(DESIGN_HEIGHT));
  setContentSize({static_cast<float>(DESIGN_WIDTH), static_cast<float>(DESIGN_HEIGHT)});
  setScale(scale);
  setPosition((screen.width - static_cast<float>(DESIGN_WIDTH) * scale) / 2,
              (screen.height - static_cast<float>(DESIGN_HEIGHT) * scale) / 2);

  // The notice bar runs along the top of the cloth, between the heads that reach into its strip
  // (the top player's and the left player's stand at its ends while a hand runs): a message
  // passing would hide their names and gold.
  MarqueeParams marquee;
  const float barY = static_cast<float>(displayTable.top) - 94;
  // The full bar runs from x 115 to 975; the loop below can only narrow it.
  float barLeft = 115;
  float barRight = 115 + 860;
  constexpr float kBarHeight = 30;
  constexpr float kBarHeadGap = 6;
  for (int direction : {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex}) {
    const eng::Rect head = GameManagerPlayerLayer::getHeadNodeRect(direction);
    // A head wholly below or above the strip puts no limit on the bar.
    if (head.getMaxY() <= barY || head.origin.y >= barY + kBarHeight) continue;
    // Compared with the ends as already narrowed by earlier heads, so a head outside what is left
    // of the bar changes nothing.
    if (head.getMaxX() <= barLeft || head.origin.x >= barRight) continue;
    // The half of the table in which the head's middle lies decides which end gives way. A head
    // from x 100 to 180 moves the left end from 115 to 186; one that begins at 900 moves the right
    // end from 975 to 894.
    if (head.getMidX() < static_cast<float>(DESIGN_WIDTH) / 2) {
      barLeft = std::max(barLeft, head.getMaxX() + kBarHeadGap);
    } else {
      barRight = std::min(barRight, head.origin.x - kBarHeadGap);
    }
  }
  // Wide heads could make the two ends cross; the width then becomes 0 instead of negative.
  marquee.size = eng::Size{std::max(0.0f, barRight - barLeft), kBarHeight};
  addMarqueeBox(barLeft, barY, kGameUiZorderBottom, marquee);

  const auto self = selfAs<GameRootLayerBase>();
  auto background = newBackgroundLayer();
  // A derived table may have no background; the code that uses it tests for null.
  if (background) {
    background->setTarget(self);
    addChild(background, kBackgroundDepth);
    setBackgroundLayer(background);
  }
  uiLayer_ = newUiLayer();
  if (uiLayer_) {
    uiLayer_->setTarget(self);
    addChild(uiLayer_, kUiLayerDepth);
  }
  buildBorders();
  // These nodes draw nothing. Each carries the timed actions of one purpose, so that
  // stopAllActions on one node cancels that wait and leaves the others running.
  dealingTimerNode_ = eng::Node::create();
  dealingTimerNode_->setName("dealingTimer");
  settlingTimerNode_ = eng::Node::create();
  settlingTimerNode_->setName("settlingTimer");
  reloadTimerNode_ = eng::Node::create();
  reloadTimerNode_->setName("reloadTimer");
  claimWaitNode_ = eng::Node::create();
  claimWaitNode_->setName("claimWait");
  for (auto* node : {&dealingTimerNode_, &settlingTimerNode_, &reloadTimerNode_, &claimWaitNode_}) addChild(*node);
  if (!kIsRelease) buildDebugButton();
}

// One picture serves both edges: as it is at 382 above the centre, and turned half round at 382
// below it.
void GameRootLayerBase::buildBorders() {
  const float cx = static_cast<float>(displayTable.cx);
  const float cy = static_cast<float>(displayTable.cy);
  auto below = newSprite(kBorderImage, cx, cy - 382);
  below->setName("borderBelow");
  below->setRotation(180);
  addChild(below, kGameBorderZorder);
  auto above = newSprite(kBorderImage, cx, cy + 382);
  above->setName("borderAbove");
  addChild(above, kGameBorderZorder);
}

void GameRootLayerBase::buildDebugButton() {
  // An invisible button at the centre: held down for a second in a running hand, it opens the
  // computer players' step debugger. A single tap does nothing: tiles fly from and to the
  // centre (a drawn tile comes into the hand from there, a discard goes there), so a tap meant
  // for such a tile lands on this button. Opened by one, the panel sat at the centre with its
  // pause button under the next such tap, and the hand stood still. Nobody holds the table's
  // centre by chance. One debugger at a time: holding again while it is open does nothing.
  auto area = eng::Node::create();
  area->setContentSize({100, 100});
  auto button = ButtonHelper::createScaleButton(area, 1.0f, eng::Size{100, 100});
  button->setAnchorPoint({0.5f, 0.5f});
  button->setName(kStepDebuggerButtonName);
  button->setPosition(static_cast<float>(displayTable.cx), static_cast<float>(displayTable.cy));
  // The button belongs to this layer and keeps its listener, so a strong pointer in there would be
  // a cycle that keeps the table alive after it is left.
  std::weak_ptr<GameRootLayerBase> weak = weakSelfAs<GameRootLayerBase>();
  button->setPressedListener([weak](RZButton& pressed) {
    auto hold = performWithDelay(
        pressed,
        [weak] {
          auto self = weak.lock();
          auto seat = self ? self->getSeatData() : nullptr;
          // Tested when the hold is complete, not when it begins, because the hand can end during
          // that second.
          if (!seat || !seat->getIsPlaying() || self->getChildByName(kStepDebuggerName)) return;
          auto debugger = tableDebugViews().newZnGameDebugNode(seat);
          if (!debugger) return;
          debugger->setName(kStepDebuggerName);
          debugger->setPosition(static_cast<float>(displayTable.cx) - kStepDebuggerLeftOfCentre,
                                static_cast<float>(displayTable.cy) + kStepDebuggerAboveCentre);
          self->addChild(debugger, kStepDebuggerDepth);
        },
        kStepDebuggerHoldSeconds);
    // The tag lets the release handler stop this wait alone, without touching other actions on the
    // button.
    if (hold) hold->setTag(kStepDebuggerHoldTag);
  });
  // Letting go before the second is over cancels the opening; after that there is no such action
  // left to stop.
  button->setPressedEndedListener([](RZButton& released) { released.stopActionByTag(kStepDebuggerHoldTag); });
  addChild(button, kStepDebuggerDepth);
}

// ---- factories

std::shared_ptr<GameBackgroundLayer> GameRootLayerBase::newBackgroundLayer() { return GameBackgroundLayer::create(); }

// An empty gameType is passed on as it is. The settlement row's name comes from a virtual method,
// so a derived table picks its own row without replacing this factory.
std::shared_ptr<GameSeatLayerBase> GameRootLayerBase::newSeatLayer(std::optional<int> gameType) {
  GameSeatLayerParams params;
  params.rootLayer = weakSelfAs<GameRootLayerBase>();
  params.gameManager = gameManager_;
  params.settleCellName = getSettleCellName();
  return createSeatLayer(gameType, std::move(params));
}

std::shared_ptr<GameUiLayerBase> GameRootLayerBase::newUiLayer() { return GameUiLayerBase::create(uiLayerParams()); }

std::shared_ptr<AlertLayerBase> GameRootLayerBase::newPlayerInfoAlertLayer(const Value& params) {
  auto alerts = getAlertRootLayer();
  // The card shows at once and is never given the dialogs' show: that would fade its clear
  // dimmer in to 204 and pale the whole table, which is to stay in sight beside the card.
  return alerts ? alerts->showRegisteredView("SeatPlayerInfoAlertLayer", params, false) : nullptr;
}

std::shared_ptr<AlertLayerBase> GameRootLayerBase::newSettingLayer() {
  auto alerts = getAlertRootLayer();
  // The table's settings open at full size at once: no scale-in.
  return alerts ? alerts->showRegisteredView("GameSettingLayer", Value::map(), false) : nullptr;
}

// Null when there is no background or it is of another class, which is why the callers check the
// result.
std::shared_ptr<GameBackgroundLayer> GameRootLayerBase::getGameBackgroundLayer() const {
  return std::dynamic_pointer_cast<GameBackgroundLayer>(getBackgroundLayer());
}

// ---- reads

GameUiLayerParams GameRootLayerBase::uiLayerParams() {
  // The UI layer is a child of this table, so it gets the table weakly; otherwise the two would
  // own each other.
  GameUiLayerParams params;
  params.rootLayer = weakSelfAs<eng::Node>();
  params.gameManager = gameManager_;
  params.autoStart = autoStart_;
  return params;
}

// From here on the reads go through the game manager and fall back to null, an empty value, false
// or 0 when the table has none.
SeatData::Ptr GameRootLayerBase::getSeatData() const { return gameManager_ ? gameManager_->getSeatData() : nullptr; }
std::shared_ptr<GameRoomData> GameRootLayerBase::getGameRoomData() const {
  return gameManager_ ? gameManager_->getGameRoomData() : nullptr;
}
std::optional<int> GameRootLayerBase::getModeType() const {
  return gameManager_ ? gameManager_->getModeType() : std::nullopt;
}
bool GameRootLayerBase::getIsSingle() const { return gameManager_ && gameManager_->getIsSingle(); }
std::int64_t GameRootLayerBase::getSelfUid() const { return gameManager_ ? gameManager_->getSelfUid() : 0; }
std::int64_t GameRootLayerBase::getSelfGold() const { return gameManager_ ? gameManager_->getSelfGold() : 0; }
std::shared_ptr<const RoomData> GameRootLayerBase::getRoomData() const {
  return gameManager_ ? gameManager_->getRoomData() : nullptr;
}
// Turned into a plain int, so that it can be compared with the seat layer's own game type.
std::optional<int> GameRootLayerBase::getGameType() const {
  if (!gameManager_) return std::nullopt;
  const auto type = gameManager_->getGameType();
  return type ? std::optional<int>(static_cast<int>(*type)) : std::nullopt;
}
std::optional<int> GameRootLayerBase::getPlayerCount() const {
  if (!gameManager_) return std::nullopt;
  const auto count = gameManager_->getPlayerCount();
  return count ? std::optional<int>(static_cast<int>(*count)) : std::nullopt;
}
std::optional<std::int64_t> GameRootLayerBase::getShowUid() const {
  return gameManager_ ? gameManager_->getShowUid() : std::nullopt;
}
// A pause state that the manager does not know counts as not paused.
bool GameRootLayerBase::getIsPause() const { return gameManager_ && gameManager_->getIsPause().value_or(false); }

// ---- reloads

void GameRootLayerBase::scheduleLock(const std::shared_ptr<eng::Node>& node, bool GameRootLayerBase::*lock) {
  // Sets the lock that the member pointer names and gives it a time limit. Normally a report of
  // the seat layer opens it sooner; the timer makes sure that the table does not stay frozen when
  // no report comes.
  this->*lock = true;
  // The old timer has to go first, or it would open the new lock too early: a lock set again
  // halfway through lasts its full time from now.
  node->stopAllActions();
  std::weak_ptr<GameRootLayerBase> weak = weakSelfAs<GameRootLayerBase>();
  node->runAction(eng::Sequence::create({eng::DelayTime::create(kLockSeconds), eng::CallFunc::create([weak, lock] {
                                           if (auto self = weak.lock()) (*self).*lock = false;
                                         })}));
}

// Meant for requests that can come in bursts. A deal is drawn at once and overrides a settlement;
// other requests are dropped while a lock is set. What was dropped during a deal is made up for by
// the redraw in seatLayerDidFinishedDealAction.
void GameRootLayerBase::reloadData() {
  if (isExited_ || isDealing_) return;
  SeatData::Ptr seat = getSeatData();
  const bool needDeal = seat && seat->getNeedDeal();
  // A new deal outranks the settlement still on the table. Its lock and its timer are removed
  // here, before the isSettling_ test that would otherwise turn the deal away.
  if (needDeal) {
    isSettling_ = false;
    handEndShowing_ = false;
    settlingTimerNode_->stopAllActions();
  }
  if (isSettling_) return;
  if (needDeal) {
    // The lock comes before the drawing, so a reloadData call that arrives while the tiles are
    // being dealt returns at once instead of redrawing over them.
    scheduleLock(dealingTimerNode_, &GameRootLayerBase::isDealing_);
    immediateReloadData(true);
    return;
  }
  // Without a seat no hand has to be spared, so the table is drawn without the interval.
  if (!seat) {
    immediateReloadData(false);
    return;
  }
  // Requests within one interval share the first one's timer: three calls give one redraw. It
  // reads the state when it fires, so the later changes are in it too.
  if (isDelayReload_) return;
  isDelayReload_ = true;
  std::weak_ptr<GameRootLayerBase> weak = weakSelfAs<GameRootLayerBase>();
  reloadTimerNode_->runAction(
      eng::Sequence::create({eng::DelayTime::create(kReloadInterval), eng::CallFunc::create([weak] {
                               auto self = weak.lock();
                               if (!self) return;
                               self->isDelayReload_ = false;
                               self->immediateReloadData(false);
                             })}));
}

// Draws without asking for the dealing or settling lock; callers that must respect the locks go
// through reloadData.
void GameRootLayerBase::immediateReloadData(bool needDeal) {
  if (isExited_) return;
  // This redraw covers the one that may still be waiting, so the flag and the timer go together.
  // If only the timer stopped, the flag would block later delayed reloads.
  isDelayReload_ = false;
  reloadTimerNode_->stopAllActions();
  if (auto background = getGameBackgroundLayer()) background->resetGameRoomData(getGameRoomData(), false);
  const auto gameType = getGameType();
  // A seat layer made for another variant gives way. The variants' layers answer their game
  // type; the shared layer answers none, so the type it was made for decides.
  if (seatLayer_ && (seatLayer_->getGameType() ? seatLayer_->getGameType() : seatLayerGameType_) != gameType) {
    // A shared layer made for type 3 answers no type, so the remembered 3 is compared; a table now
    // at type 5 comes here. The pointer is emptied last, which makes the next block build the new
    // layer.
    seatLayer_->clearLayer();
    seatLayer_->removeFromParent();
    seatLayer_.reset();
  }
  // Reached on the first reload as well as after a change of type. If the factory gives nothing,
  // the next reload tries again.
  if (!seatLayer_) {
    seatLayer_ = newSeatLayer(gameType);
    seatLayerGameType_ = gameType;
    if (seatLayer_) {
      seatLayer_->setTarget(selfAs<GameRootLayerBase>());
      addChild(seatLayer_, kSeatLayerDepth);
      // The menu is in the seat layer and the hints are in the UI layer, so the table links the
      // two: it hands on the area of the menu's row, or its absence, and the hints keep clear of
      // it. The listener is set here because a new seat layer brings a new menu.
      if (const auto& menu = seatLayer_->getActionMenuNode()) {
        std::weak_ptr<GameRootLayerBase> weak = weakSelfAs<GameRootLayerBase>();
        menu->setRowListener([weak](std::optional<eng::Rect> row) {
          auto self = weak.lock();
          if (!self || !self->uiLayer_) return;
          if (const auto& hints = self->uiLayer_->getGameToastEventNode()) hints->keepClearOf(row);
        });
      }
      // The same link for the list of meld choices, which the hints take through a call of its
      // own.
      if (const auto& choice = seatLayer_->getPairGroupNode()) {
        std::weak_ptr<GameRootLayerBase> weak = weakSelfAs<GameRootLayerBase>();
        choice->setListListener([weak](std::optional<eng::Rect> list) {
          auto self = weak.lock();
          if (!self || !self->uiLayer_) return;
          if (const auto& hints = self->uiLayer_->getGameToastEventNode()) hints->keepClearOfMeldChoice(list);
        });
      }
    }
  }
  if (seatLayer_) seatLayer_->reloadData(needDeal);
  if (uiLayer_) uiLayer_->reloadData(needDeal);
}

// Works during a deal or a settlement too, since it touches the cloth and not the tiles or heads.
void GameRootLayerBase::reloadRoomData() {
  auto background = getGameBackgroundLayer();
  auto room = getGameRoomData();
  if (background && room) background->resetGameRoomData(room, true);
}

// Left out while a lock is set; after a deal the UI layer is reloaded anyway.
void GameRootLayerBase::reloadProfile() {
  if (isDealing_ || isSettling_) return;
  if (uiLayer_) uiLayer_->reloadData();
}

// Ignores the locks and follows the installed items in three places: the cloth, the seat layer and
// an equipment dialog that is open.
void GameRootLayerBase::reloadEquip() {
  if (auto background = getGameBackgroundLayer()) background->resetDeskImage();
  if (seatLayer_) seatLayer_->reloadEquip();
  if (auto controller = getController(); controller && controller->getAlertRootLayer())
    reloadOpenEquipInfo(*controller->getAlertRootLayer());
}

// Only the online UI layer has seat props; with another UI layer the call has no effect.
void GameRootLayerBase::reloadSeatProps() {
  if (auto* online = dynamic_cast<GameOnlineUiLayer*>(uiLayer_.get())) online->reloadSeatProps();
}

void GameRootLayerBase::updateActionMenu() {
  if (seatLayer_) seatLayer_->updateActionMenu();
}

// The drag guide is taken away here and handleOnNoHost does not bring it back; the next
// applyDraftDiscardGuide decides about it afresh.
void GameRootLayerBase::handleOnHost(std::int64_t uid) {
  if (seatLayer_) seatLayer_->handleOnHost(uid);
  if (uiLayer_) uiLayer_->hideDraftDiscardAnim();
}

void GameRootLayerBase::handleOnNoHost(std::int64_t uid) {
  if (seatLayer_) seatLayer_->handleOnNoHost(uid);
}

void GameRootLayerBase::handleOnReady(std::int64_t uid) {
  if (uiLayer_) uiLayer_->showReady(uid);
}

void GameRootLayerBase::handleOnLastAction() {
  if (seatLayer_) seatLayer_->handleOnLastAction();
  applyDraftDiscardGuide(true);
}

// Chat counts as switched on when the setting was never stored. Data from which no ChatData can be
// made is dropped silently.
void GameRootLayerBase::showChatWithData(std::int64_t uid, const Value& chatData) {
  if (!getValue(kChatState, true).truthy() || !uiLayer_) return;
  auto chat = ChatData::create(chatData);
  if (!chat) return;
  uiLayer_->showChatWithData(uid, *chat);
}

// The order of the steps matters, because the lock set here turns away later calls of reloadData.
void GameRootLayerBase::handleSeatEnd() {
  handEndShowing_ = true;
  // A second report of the same end must not start the settlement again while the first is under
  // way.
  if (isSettling_) return;
  // Asked for before the lock is set, since reloadData would refuse afterwards. A redraw that it
  // delays still comes through, because the timer calls immediateReloadData, which does not test
  // the lock.
  reloadData();
  scheduleLock(settlingTimerNode_, &GameRootLayerBase::isSettling_);
  sendMsg(EVENT_STOP_AICHAT_MODE);
  sendMsg(EVENT_STOP_GAMEAI);
  if (seatLayer_) seatLayer_->handleSeatEnd();
  if (uiLayer_) {
    uiLayer_->hideDraftDiscardAnim();
    if (auto* online = dynamic_cast<GameOnlineUiLayer*>(uiLayer_.get())) online->handleSeatEnd();
  }
}

void GameRootLayerBase::handleRealTimeSettle(const Value& data) {
  if (seatLayer_) seatLayer_->handleRealTimeSettle(data);
}

// The arguments are not needed: the reload takes the new state from the seat data.
void GameRootLayerBase::handleConfirmLose(std::int64_t, bool) { reloadData(); }

// The guide may appear after this step but is not hidden by it, hence the false.
void GameRootLayerBase::handleOnLack(std::int64_t uid, int lack) {
  reloadData();
  if (seatLayer_) seatLayer_->handleOnLack(uid, lack);
  applyDraftDiscardGuide(false);
  reloadSeatProps();
}

void GameRootLayerBase::handleZhuoJi(const Value& data) {
  if (seatLayer_) seatLayer_->handleZhuoJi(data);
}

// ---- the drag-to-discard guide

bool GameRootLayerBase::draftGuideConditions() const {
  // Every condition has to hold. The counter lets the guide through at 0 and 1 and stops it at 2.
  // The defaults matter too: kRecommendDiscardState counts as on when nothing is stored, so the
  // guide needs that setting to have been switched off.
  return getModeType() != kGameTutorialMode && getValue(kFirstDraftDiscard, true).truthy() &&
         getValue(kShowedDraftDiscardGuideNum, 0).asInt(0) < 2 &&
         !getValue(kDidShowDraftDiscardGuide, false).truthy() && !getValue(kRecommendDiscardState, true).truthy();
}

// Free means that no action is waiting for the player's choice and that a tile may be clicked
// away. Without a seat or cards of the player the answer is false.
bool GameRootLayerBase::ownFreeToDiscard() const {
  auto seat = getSeatData();
  auto cards = seat ? seat->getPlayerCardsDataWithUid(getSelfUid()) : nullptr;
  if (!cards) return false;
  return cards->getEnableActionArr().empty() && cards->getEnableClickDiscard();
}

// Shows the guide when the settings and the hand both allow it. mayHide tells whether a no also
// removes a guide in sight: handleOnLastAction passes true, while the end of the deal and
// handleOnLack can only bring it up.
void GameRootLayerBase::applyDraftDiscardGuide(bool mayHide) {
  if (!uiLayer_) return;
  const bool conditions = draftGuideConditions();
  auto seat = getSeatData();
  const bool own = seat && seat->getPlayerCardsDataWithUid(getSelfUid());
  if (conditions && own && ownFreeToDiscard()) {
    uiLayer_->doDraftDiscardAnim();
  } else if (mayHide) {
    uiLayer_->hideDraftDiscardAnim();
  }
}

// ---- reports of the seat layer

void GameRootLayerBase::seatLayerDidFinishedDealAction(GameSeatLayerBase&) {
  // The lock and its timer go together; a timer left running could open the lock of a later deal
  // too early.
  isDealing_ = false;
  dealingTimerNode_->stopAllActions();
  if (auto seat = getSeatData()) {
    // Must be cleared before the next reloadData, which would otherwise find the deal still due
    // and start it again.
    seat->setNeedDeal(false);
    applyDraftDiscardGuide(false);
  }
  // Called directly, so that what changed during the deal shows now and not an interval later.
  immediateReloadData(false);
  // Sent last, so that listeners find the lock open and the layers up to date.
  sendMsg(EVENT_SEAT_DEAL_FINISHED);
}

void GameRootLayerBase::seatLayerDidSelectedDiscard(GameSeatLayerBase&) {
  if (uiLayer_) uiLayer_->hideDraftDiscardAnim();
}

// Closes the old hand completely before the next step: the lock, the waits and the held dialogs
// all go first.
void GameRootLayerBase::seatLayerDidShowedSettle(GameSeatLayerBase&, bool autoStart) {
  isSettling_ = false;
  settlingTimerNode_->stopAllActions();
  // The rescue offers of the hand just ended that waited for the settlement go with it.
  handEndShowing_ = false;
  chargeingShowRelief_ = false;
  claimWaitNode_->stopAllActions();
  heldDialogs_.clear();
  if (gameManager_) gameManager_->setIsCloseSettledLayer(true);
  // Comes last, so that the clean-up above cannot sweep away what resetGame opens or schedules. It
  // is virtual, and the online table puts its own flow here.
  resetGame(autoStart);
}

namespace {

// The point the recommended-discard bubble flies from and to: the table-menu switch.
std::optional<eng::Vec2> switchPoint(const GameTableMenu& menu, const RZButton& button) {
  // The x is the menu's own; the y is the button's lower edge if the button is anchored at its
  // middle. A menu at (1200, 300) with a button at y -60 and a height of 80 gives (1200, 200).
  return eng::Vec2{menu.getPositionX(),
                   menu.getPositionY() + button.getPositionY() - button.getContentSize().height / 2};
}

void toastText(const std::shared_ptr<ToastRootLayer>& toasts, const char* text) {
  if (toasts) toasts->addToast(std::string(text));
}

}  // namespace

void GameRootLayerBase::handleDidCloseRecommendDiscard(SeatRecommendDiscardNode& bubble) {
  if (!uiLayer_ || !uiLayer_->getTableMenu()) return;
  const auto& menu = uiLayer_->getTableMenu();
  // The switch can be missing, since the settings can remove it. The bubble then does not fly, but
  // the choice is still stored below.
  if (auto button = menu->getItemByBtnType(GameUiLayerBase::kRecommendDiscardBtn)) {
    button->setSelected(!button->getSelected());
    // The target has to be set before hideNode, which starts the flight towards it.
    bubble.setStartPos(switchPoint(*menu, *button));
    bubble.hideNode(true);
  }
  // Counts how often the player turned the hint off; recommendDiscardOnClicked adds to the same
  // number.
  setValue(kRecommendDiscardCloseNum, getValue(kRecommendDiscardCloseNum, 0).asInt(0) + 1);
  setValue(kRecommendDiscardSelected, false);
  toastText(getToastRootLayer(), kRecommendOffToast);
}

// The button already shows its new state when this is called: selected means that the player has
// just turned the hint on.
void GameRootLayerBase::recommendDiscardOnClicked(GameTableMenu& menu, RZButton& button) {
  if (button.getSelected()) {
    toastText(getToastRootLayer(), kRecommendOnToast);
    setValue(kRecommendDiscardSelected, true);
  } else {
    toastText(getToastRootLayer(), kRecommendOffToast);
    setValue(kRecommendDiscardCloseNum, getValue(kRecommendDiscardCloseNum, 0).asInt(0) + 1);
    setValue(kRecommendDiscardSelected, false);
  }
  if (!seatLayer_) return;
  // Set before the reset, so that a bubble which opens or closes because of it uses the switch
  // just tapped.
  if (auto bubble = seatLayer_->getRecommendDiscardNode()) bubble->setStartPos(switchPoint(menu, button));
  seatLayer_->resetRecommendDiscard(getSeatData(), true);
}

void GameRootLayerBase::handleSettingLayerRecommendDiscardChange(RZSwitchButton& button) {
  SeatData::Ptr seat = getSeatData();
  if (!seat) return;
  const bool waiting = seat->getIsXiaJiaoWithUid(getSelfUid());
  const bool on = button.getOn();
  const bool selected = getValue(kRecommendDiscardSelected, true).truthy();
  if (uiLayer_ && uiLayer_->getTableMenu()) {
    const auto& menu = uiLayer_->getTableMenu();
    // The switch stands in the menu only while the setting is on and waiting is false. It comes
    // back in the state last stored, which the setting itself does not change.
    if (on && !waiting) {
      menu->addItemButton(GameUiLayerBase::kRecommendDiscardBtn, selected);
    } else {
      menu->removeItemButton(GameUiLayerBase::kRecommendDiscardBtn);
    }
  }
  // The bubble needs both the setting and the switch. With the setting on but the switch last left
  // off, the button appears unselected and the seat layer gets null.
  if (seatLayer_) seatLayer_->resetRecommendDiscard(on && selected ? seat : nullptr);
}

// ---- reports of the UI layer

void GameRootLayerBase::headNodeDidClicked(GameHeadNode& head) {
  const auto& player = head.getData();
  if (!player) {
    toastText(getToastRootLayer(), kNoPlayerToast);
    return;
  }
  // The head's rectangle in world coordinates is its anchor point less the anchor's share of the
  // scaled size. A head of 80 by 100, anchored at its middle and at (400, 300), has its origin at
  // (360, 250).
  const eng::Vec2 anchor = head.convertToWorldSpaceAR({0, 0});
  const eng::Size size = head.getContentSize();
  const eng::Vec2 a = head.getAnchorPoint();
  const float sx = head.getScaleX();
  const float sy = head.getScaleY();
  const eng::Rect rect{anchor.x - a.x * size.width * sx, anchor.y - a.y * size.height * sy, size.width * sx,
                       size.height * sy};
  if constexpr (!kIsRelease) {
    // A player with tiles at the table opens the AI debugger; the player card is one tap on.
    auto seat = getSeatData();
    auto tiles = seat ? seat->getPlayerCardsDataWithUid(player->getUid()) : nullptr;
    auto alerts = getAlertRootLayer();
    // The debug view is a hook that may be unset or may return nothing; in both cases the ordinary
    // player card follows.
    if (tiles && alerts && tableDebugViews().newZnPlayerDebugLayer) {
      if (auto menu = tableDebugViews().newZnPlayerDebugLayer(seat, tiles, player, rect)) {
        alerts->pushAlertLayer(menu);
        return;
      }
    }
  }
  auto dialog =
      newPlayerInfoAlertLayer(Value::map({{"isNeedCloseBtn", true},
                                          {"isNeedEnableBackKeyToClose", false},
                                          {"blockColor", Value::map({{"r", 255}, {"g", 255}, {"b", 255}, {"a", 0}})},
                                          {"isSingle", getIsSingle()}}));
  auto card = std::dynamic_pointer_cast<PlayerInfoAlertLayerBase>(dialog);
  // The view is looked up by name and can be absent or of another class; a tap then leaves just a
  // log line.
  if (!card) {
    print_app("GameRootLayerBase: no player card for uid %lld", static_cast<long long>(player->getUid()));
    return;
  }
  card->resetData(player);
  card->setHeadCellRect(rect);
}

void GameRootLayerBase::moreMenuDidClickedExit(GameMoreMenu&) {
  if (auto controller = getController()) controller->backOnClicked();
}

void GameRootLayerBase::moreMenuDidClickedQuestion(GameMoreMenu&) {
  const std::int64_t gameType = getGameType().value_or(0);
  const auto tabs = gMgr().getRuleManager().getRuleContentTabDataArrById(gameType);
  // Rules with four tabs open on tab 3, others on tab 1.
  const int subId = tabs.size() == 4 ? 3 : 1;
  auto room = getRoomData();
  const std::int64_t hallId = room ? room->hallId : 0;
  // Needed for the statistics call at the end, which is made with 0 when there is no room.
  const std::int64_t roomId = room ? room->roomId : 0;
  if (auto alerts = getAlertRootLayer())
    alerts->showRulesAlertLayer(Value::map({{"markTabId", gameType}, {"subId", subId}, {"hallId", hallId}}));
  gRZSTMgr().stLEGameRuleClicked(roomId);
}

void GameRootLayerBase::moreMenuDidClickedHost(GameMoreMenu&) {
  SeatData::Ptr seat = getSeatData();
  if (!seat || getIsSingle()) return;
  const std::int64_t uid = getSelfUid();
  if (seat->getIsPlayingWithUid(uid)) {
    if (seatLayer_) {
      // Open choices are closed before the request goes out, so that the player does not answer
      // them while it is under way.
      seatLayer_->hideGroupNode();
      seatLayer_->hideActionMenu();
    }
    gMgr().getSeatManager().requestHost(uid);
  } else {
    toastText(getToastRootLayer(), kHostOnlyPlayingToast);
  }
  // Counts the tap itself, and so also one that was answered with a toast.
  gRZSTMgr().stLESeatAutoClicked();
}

void GameRootLayerBase::moreMenuDidClickedSetting(GameMoreMenu&) { newSettingLayer(); }

void GameRootLayerBase::biaoqingOnClicked(GameUiLayerBase&) {
  // Outside release builds a debug setting turns this button into a way to end the settlement; the
  // chat then does not open.
  if (!kIsRelease && getValue(kDebugDeltaGold).truthy()) {
    if (auto seat = getSeatData()) seat->endSettle(false);
    return;
  }
  if (auto alerts = getAlertRootLayer())
    alerts->showRegisteredView("ChatAlertLayer", Value::map({{"uid", getSelfUid()}}));
}

void GameRootLayerBase::jiesuanOnClicked(GameUiLayerBase&) {
  // Without a seat there is no settlement to list, so a toast takes the place of the dialog.
  if (!getSeatData()) {
    toastText(getToastRootLayer(), kNoSettleToast);
    return;
  }
  if (auto alerts = getAlertRootLayer())
    alerts->showRegisteredView("game.seat.RealTimeSettleLayer", Value::map({{"modeType", getModeType().value_or(0)}}));
}

void GameRootLayerBase::setFeeLabelVisible(bool visible) {
  if (auto background = getGameBackgroundLayer()) background->setFeeLabelVisible(visible);
}

void GameRootLayerBase::showTingGroup(const std::vector<SeatWaitWinData>& waits, bool showPoints, bool toggle,
                                      bool hideMark) {
  if (seatLayer_) seatLayer_->showTingGroup(waits, showPoints, toggle, getIsSingle(), hideMark, true);
}

// ---- life cycle

void GameRootLayerBase::onEnterTransitionFinish() { SceneRootLayer::onEnterTransitionFinish(); }

void GameRootLayerBase::onExitTransitionStart() {
  // Set first, so that a delayed reload still pending, or one asked for during the rest of the
  // exit, finds the table closed and does nothing.
  isExited_ = true;
  // The room offered for a move up belongs to this table and is not left behind in the manager.
  if (gameManager_) gameManager_->setCanUpRoomData(nullptr);
  SceneRootLayer::onExitTransitionStart();
}

}  // namespace mj
