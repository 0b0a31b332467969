// The table manager's state, its action queue, its requests with their answers and its error
// handling. The pushes, the creation of tables and the restore are in SeatManagerPushes.cpp.

#include "app/models/seat/SeatManager.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/GameModeConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/UserData.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/SeatWeakGameFile.h"
#include "app/models/seat/ai/AiManager.h"
#include "app/network/NetCode.h"
#include "app/network/Network.h"
#include "app/network/Publishes.h"
#include "app/network/Requests.h"
#include "app/utils/Log.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"

namespace mj {

MJ_DEFINE_MANAGER(SeatManager)

namespace {

constexpr std::string_view kRestoreOnItsWay = "正在恢复牌局";
constexpr std::string_view kUnknownUid = "未知UID";
constexpr std::string_view kResponseEquipInfo = "responseEquipInfo";

// A seat action request that carries its action, so a refused answer can clear the player's
// request in flight.
class SeatActionRequest : public RequestAction {
 public:
  SeatActionRequest(SeatActionData::Ptr action, Callback callback)
      : RequestAction(action->toTable(), std::move(callback)), action_(std::move(action)) {}
  const SeatActionData::Ptr& action() const { return action_; }

 private:
  SeatActionData::Ptr action_;
};

// The shipped halls and rooms of both A/B sets, until the hall and room managers bind theirs.
std::optional<bool> shippedHallIsSingle(std::int64_t hallId) {
  static const excel::HallTable halls(excel::table(excel::HallTable::kModule));
  const excel::HallRow* hall = halls.find(hallId);
  if (!hall) return std::nullopt;
  return hall->isSingle;
}

std::optional<excel::RoomRow> shippedRoomWithId(std::int64_t roomId) {
  static const excel::RoomCatalogue sets[] = {excel::RoomCatalogue::load(0), excel::RoomCatalogue::load(1)};
  for (const auto& set : sets) {
    if (const excel::RoomRow* row = set.find(roomId)) return *row;
  }
  return std::nullopt;
}

// Offers every player's computer move to the immediate road until one is applied.
void offerComputerMoves(SeatManager& manager) {
  auto seat = manager.getSeatData();
  if (!seat) return;
  const auto& last = seat->getLastActionData();
  const std::int64_t number = (last ? last->getNumber() : 0) + 1;
  for (const auto& cards : seat->getPlayerCardsDataArr()) {
    auto action = seat->getAiActionWithUid(cards->getUid());
    if (action && manager.immediateAction(action, number)) return;
  }
}

// Every player whose out-of-gold decision the device makes gives up with his current gold.
void giveUpForTheDevice(SeatManager& manager) {
  auto seat = manager.getSeatData();
  if (!seat) return;
  for (const auto& cards : seat->getPlayerCardsDataArr()) {
    if (cards->isNeedConfirmLose()) seat->confirmLose(cards->getUid(), true, seat->getGoldWithUid(cards->getUid()));
  }
}

SeatManagerServices defaultServices() {
  SeatManagerServices s;
  s.sendGameServer = [](const std::shared_ptr<RequestBase>& request, std::string& refusal) {
    const bool sent = gSocketClient().sendGameServer(request);
    if (!sent) refusal = gSocketClient().lastRefusal();
    return sent;
  };
  s.hallIsSingle = shippedHallIsSingle;
  s.roomWithRoomId = shippedRoomWithId;
  s.saveWeakGame = saveWeakGameToSeatFile;
  s.recommendDiscardOpen = [] { return gParamsManager().getBoolValueWithVersionCode(kConfigRecommendDiscardOpen); };
  s.aiImmediateAction = offerComputerMoves;
  s.aiImmediateConfirmLose = giveUpForTheDevice;
  s.storeValue = [](std::string_view key, const Value& def) { return getValue(key, def); };
  s.setStoreValue = [](std::string_view key, Value value) { setValue(key, std::move(value)); };
  return s;
}

SeatManagerServices& installed() {
  static SeatManagerServices s = defaultServices();
  return s;
}

// Counts the installations of services, so an answer remembered from one set of services is
// never given under another.
std::uint64_t gServicesInstalled = 0;

template <class... Members>
void mergeGiven(SeatManagerServices& into, SeatManagerServices& given, Members... members) {
  // An empty member keeps the default.
  ((given.*members ? void(into.*members = std::move(given.*members)) : void()), ...);
}

}  // namespace

void setSeatManagerServices(SeatManagerServices given) {
  SeatManagerServices s = defaultServices();
  using S = SeatManagerServices;
  mergeGiven(s, given, &S::sendGameServer, &S::hallIsSingle, &S::roomWithRoomId, &S::updateCatalogueRoom,
             &S::gameManagerSetSeatData, &S::saveWeakGame, &S::saveWillStartGame, &S::keepOfflineHand,
             &S::restoreSeatData, &S::getBean, &S::requestUserInfo, &S::daysOfRegisterAfter, &S::recommendDiscardOpen,
             &S::setSurpassGameInfo, &S::clearSeatPropsInfo, &S::resetRefuseAdInTable, &S::isTableScreen,
             &S::enterOnlineTable, &S::showRestoreLoading, &S::hideLoading, &S::createComputerPlayers, &S::stopGameAi,
             &S::aiImmediateAction, &S::aiImmediateConfirmLose, &S::aiWillStartGame, &S::reportSeatStart,
             &S::reportSeatRestore, &S::reportSeatBeAuto, &S::storeValue, &S::setStoreValue);
  installed() = std::move(s);
  ++gServicesInstalled;
}

void resetSeatManagerServices() {
  installed() = defaultServices();
  ++gServicesInstalled;
}

const SeatManagerServices& seatManagerServices() { return installed(); }

// ---- life cycle --------------------------------------------------------------------------------

SeatManager::~SeatManager() {
  if (restoreTimer_ != eng::kInvalidTimer && restoreScheduler_) restoreScheduler_->unschedule(restoreTimer_);
}

void SeatManager::init() {
  ManagerBase::init();
  const SeatManagerServices& s = seatManagerServices();
  hallId_.reset();
  seatData_.reset();
  number_.reset();
  if constexpr (kIsRelease) {
    // Other players' hands are never shown face up in a release build.
    if (s.storeValue(kMingGard, Value()).truthy()) s.setStoreValue(kMingGard, Value(false));
  }
  s.createComputerPlayers();
}

namespace {
std::uint64_t gReleasedManagers = 0;
}  // namespace

std::uint64_t SeatManager::releasedCount() { return gReleasedManagers; }

void SeatManager::clear() {
  ++gReleasedManagers;
  stopRestoreSeatData();
  ManagerBase::clear();
}

void SeatManager::initPublishListener() {
  clearPublishListener();
  MsgBus& b = bus();
  // Every handler reads its push while it runs, so none is copied to be kept (a whole table at
  // the start, then each action of the hand).
  auto add = [this](std::shared_ptr<PublishBase> push) {
    push->setKeepsLatestPush(false);
    publisherArr_.push_back(std::move(push));
  };
  auto startPush = std::make_shared<PublishStart>([this](PublishBase& p) { onPublishStart(p.getResponseModel()); }, b);
  startPush_ = startPush;
  add(std::move(startPush));
  auto actionPush = std::make_shared<PublishLastAction>(
      [this](PublishBase& p) { onPublishLastAction(static_cast<PublishLastAction&>(p).getResponseModel()); }, b);
  actionPush_ = actionPush;
  add(std::move(actionPush));
  add(std::make_shared<PublishHost>([this](PublishBase& p) { onPublishHost(p.getResponseModel()); }, b));
  add(std::make_shared<PublishNohost>([this](PublishBase& p) { onPublishNohost(p.getResponseModel()); }, b));
  add(std::make_shared<PublishLack>([this](PublishBase& p) { onPublishLack(p.getResponseModel()); }, b));
  add(std::make_shared<PublishConfirmLose>([this](PublishBase& p) { onPublishConfirmLose(p.getResponseModel()); }, b));
  add(std::make_shared<PublishSeatRealTimeSettle>(
      [this](PublishBase& p) { onPublishSeatRealTimeSettle(p.getResponseModel()); }, b));
  add(std::make_shared<PublishFlow>([this](PublishBase& p) { onPublishFlow(p.getResponseModel()); }, b));
  add(std::make_shared<PublishUserGold>([this](PublishBase& p) { onPublishUserGold(p.getResponseModel()); }, b));
}

void SeatManager::didDisconnectedSocket() {
  print_manager("SeatManager:didDisconnectedSocket");
  // No answer will come to a restore on its way; a later restore must not be refused for it.
  restoring_ = false;
  if (!getIsSingle()) {
    bus().sendMsg(EVENT_STOP_AICHAT_MODE);
    bus().sendMsg(EVENT_STOP_GAMEAI);
  }
}

void SeatManager::didDisconnectedHttp() { print_manager("SeatManager:didDisconnectedHttp"); }

std::weak_ptr<SeatManager> SeatManager::weakSelf() { return weak_from_this(); }

// ---- state -------------------------------------------------------------------------------------

void SeatManager::setRoomData(std::optional<excel::RoomRow> room) {
  if (room) hallId_ = room->hallId;
  roomData_ = std::move(room);
}

void SeatManager::setSeatData(SeatData::Ptr seat) {
  if (seat != seatData_) {
    clearTmpAction();
    stopRestoreSeatData();
    ++tableGeneration_;
  }
  seatData_ = std::move(seat);
  if (seatData_) {
    const excel::RoomRow* room = seatData_->getRoomData();
    setRoomData(room ? std::optional<excel::RoomRow>(*room) : std::nullopt);
    if (const auto& last = seatData_->getLastActionData()) number_ = last->getNumber();
    isWeakGame_ = seatData_->getIsWeakGame();
    if (auto mode = getGameManager()) seatManagerServices().gameManagerSetSeatData(*mode, seatData_);
  } else {
    roomData_.reset();
    number_ = 0;
    isWeakGame_ = false;
  }
}

const excel::GiveUpRechargeTable& SeatManager::getGiveUpRechargeConfig() {
  if (!giveUpRechargeConfig_) giveUpRechargeConfig_.emplace(excel::GiveUpRechargeTable::load());
  return *giveUpRechargeConfig_;
}

std::int64_t SeatManager::getGiveUpRechargeGoodsId(std::int64_t roomId) {
  return getGiveUpRechargeConfig().goodsForRoom(roomId);
}

bool SeatManager::getIsSingle() const {
  if (!hallId_) return false;
  // Asked several times for every action, while the catalogue's answer for a hall stays the
  // same as long as the same services answer.
  if (singleAnswer_.services != gServicesInstalled || singleAnswer_.hallId != hallId_) {
    singleAnswer_ =
        SingleAnswer{hallId_, gServicesInstalled, seatManagerServices().hallIsSingle(*hallId_).value_or(false)};
  }
  return singleAnswer_.isSingle;
}

std::int64_t SeatManager::getUid() const { return seatManagerServices().storeValue(kUid, Value(0)).asInt(0); }

std::int64_t SeatManager::getSelfUid() const { return getIsSingle() ? UserData::kSelfRobotId : getUid(); }

std::optional<int> SeatManager::getGameManager() const {
  if (!roomData_) return std::nullopt;
  const int mode = static_cast<int>(roomData_->modeType);
  if (mode == kGameSingleMode || mode == kGameOnlineMode || mode == kGameTutorialMode) return mode;
  print_manager("Error: SeatManager:getGameManager 新增了模式，没有加上对应代码");
  return std::nullopt;
}

// ---- the queue ---------------------------------------------------------------------------------

void SeatManager::clearTmpAction() {
  queue_.clear();
  isActioning_ = false;
  isRestoringForWeakGame_ = false;
}

void SeatManager::addActionData(SeatActionData::Ptr action) {
  if (!action) return;
  queue_.push_back(std::move(action));
  if (!isActioning_) doAction();
}

void SeatManager::doAction() {
  for (;;) {
    isActioning_ = true;
    if (queue_.empty()) {
      isActioning_ = false;
      return;
    }
    SeatActionData::Ptr action = std::move(queue_.front());
    queue_.pop_front();
    if (!seatData_) {
      print_manager("Warning: SeatManager:doAction no table for %s", action->tostring());
      continue;
    }
    if (!seatData_->isContainActionData(*action)) {
      print_manager("Warning: SeatManager:doAction the table does not seat %s", action->tostring());
      continue;
    }
    if (action->getNumber() != getNumber() + 1) {
      print_manager("Warning:SeatManager:doAction 顺序号错误 number=%d, lastNumber=%d", action->getNumber(),
                    getNumber());
      continue;
    }
    number_ = action->getNumber();
    // The generation alone names the table: every other table made current counts one more.
    const std::uint64_t generation = tableGeneration_;
    SeatData::Completion done = [weak = weakSelf(), generation, action](bool ok) {
      if (auto self = weak.lock()) self->didApplyAction(generation, action, ok);
    };
    const bool started = seatData_->action(std::move(action), std::move(done));
    if (!started) {
      print_manager("ERROR: SeatManager:doAction not ok");
      continue;
    }
    // The end of the application resumes the worker.
    return;
  }
}

void SeatManager::didApplyAction(std::uint64_t generation, const SeatActionData::Ptr& action, bool ok) {
  // Held for the length of the call: a listener of the push may make another table current.
  const SeatData::Ptr seat = seatData_;
  if (!seat || generation != tableGeneration_) {
    // The table was replaced or dropped meanwhile: its queue is gone, and a worker of the new
    // table may be under way, so this end resumes nothing.
    print_manager("SeatManager:doAction the table of %s is no longer current", action->tostring());
    return;
  }
  if (ok) {
    if (appliedActionHasReaders(bus())) {
      Value applied = Value::map();
      applied.set("actionData", action->toTable());
      bus().sendMsg(appliedActionChannel_, applied);
    } else {
      // Nobody reads the record: the one empty payload serves every action.
      static const Value kNoRecord = Value::map();
      bus().sendMsg(appliedActionChannel_, kNoRecord);
    }
    if (isWeakGame_ && seat == seatData_ && seat->getIsPlaying()) {
      seatManagerServices().saveWeakGame(seat->toTable());
    } else if (seat == seatData_ && getIsSingle()) {
      seatManagerServices().keepOfflineHand(*seat);
    }
  }
  if (seat != seatData_ || generation != tableGeneration_) return;
  doAction();
}

void SeatManager::addImmediateActionData(SeatActionData::Ptr action) {
  if (!action) return;
  queue_.push_back(std::move(action));
  if (!isActioning_) doImmediateAction();
}

void SeatManager::doImmediateAction() {
  std::vector<SeatActionData::Ptr> applied;
  for (;;) {
    isActioning_ = true;
    if (queue_.empty()) {
      isActioning_ = false;
      break;
    }
    SeatActionData::Ptr action = std::move(queue_.front());
    queue_.pop_front();
    if (!seatData_ || !seatData_->isContainActionData(*action)) continue;
    if (action->getNumber() != getNumber() + 1) {
      print_manager("Warning:顺序号错误 number=%d, lastNumber=%d", action->getNumber(), getNumber());
      continue;
    }
    number_ = action->getNumber();
    seatData_->immediateActionData(action);
    applied.push_back(std::move(action));
  }
  if (seatServices().debugZnStep()) {
    for (const auto& a : applied) bus().sendMsg(EVENT_PUBLISH_LAST_ACTION, Value::map({{"actionData", a->toTable()}}));
  }
}

// ---- requests ----------------------------------------------------------------------------------

SeatManager::SendResult SeatManager::send(const std::shared_ptr<RequestBase>& request) {
  SendResult r;
  r.sent = seatManagerServices().sendGameServer(request, r.message);
  if (!r.sent) print_manager("SeatManager: %s was not sent: %s", request->getName(), r.message);
  return r;
}

void SeatManager::postLocal(std::string_view pushName, Value data) {
  // Moved in, not listed: a list of entries would copy the push's data once more.
  Value push = Value::map();
  push.set("data", std::move(data));
  bus().sendMsg(pushName, push);
}

void SeatManager::postLocalAction(SeatActionData::Ptr winner) {
  // Offline, every action of a hand comes this way. When the manager's own push object is the
  // one listener of the push, its handler is given the record it would have read from the push,
  // and the action's table is neither written nor read. A record that reads back as it is goes
  // on itself: the claim it was is settled and its requester has let it go, and the table gives
  // each player still holding it as his choice a record of his own before it changes it (see
  // SeatData::keepClaimsApart), so the pushed record is the listener's own as a copy would be.
  MsgBus& b = bus();
  if (const auto push = actionPush_.lock()) {
    // A listener that goes away drops its registrations, which moves the revision on: an answer
    // kept for the same object at the same revision is the one the registrations would give.
    LonePushAnswer& known = lonePushAnswer_;
    if (known.bus != &b || known.revision != b.revision() || known.push != push.get()) {
      known = LonePushAnswer{&b, b.revision(), push.get(),
                             b.registrationCount(ON_SEAT_LAST_ACTION) == 1 && push->holdsMsg(b, ON_SEAT_LAST_ACTION)};
    }
    if (known.lone) {
      if (winner->readsBackAsItIs()) {
        onPublishLastAction(std::move(winner));
        return;
      }
      if (auto pushed = winner->pushedCopy()) {
        onPublishLastAction(std::move(pushed));
        return;
      }
    }
  }
  postLocal(ON_SEAT_LAST_ACTION, winner->toTable());
}

std::optional<bool> SeatManager::checkActionData(const SeatActionData::Ptr& action,
                                                 std::optional<std::int64_t> number) {
  if (!action) return false;
  if (number && *number != getNumber() + 1) {
    print_manager("Waring: SeatManager:checkActionData 序号错误 %d; last:%d", *number, getNumber());
    return false;
  }
  const std::int64_t n = getNumber() + 1;
  if (!seatData_) return false;
  auto cards = seatData_->findPlayerCardsWithUid(action->getUid());
  if (!cards) return false;
  if (cards->getWillActionNumber().value_or(0) > 0 && *cards->getWillActionNumber() == n) return false;
  if (!roomData_) return std::nullopt;
  action->setNumber(n);
  const MjAction code = action->getAction();
  if (code == MjAction::kDraw || code == MjAction::kGangDraw) {
    // The id alone: it is 0 exactly when the action holds no tile, and the tile built to ask
    // would be dropped with the tiles replaced below.
    int wanted = action->getFirstCardId();
    if constexpr (!kIsRelease) {
      const Value forced = seatServices().debugValue("debugDrawCard" + std::to_string(cards->getDirection()));
      if (forced.isNumber() && forced.asInt() > 0) wanted = static_cast<int>(forced.asInt());
    }
    action->setFirstCardId(seatData_->getOneRemainCardId(wanted > 0 ? std::optional<int>(wanted) : std::nullopt));
  } else if (code == MjAction::kDiscard) {
    if constexpr (!kIsRelease) {
      const Value forcedSetting = seatServices().debugValue("debugDiscardCard" + std::to_string(cards->getDirection()));
      int forced = forcedSetting.isNumber() ? static_cast<int>(forcedSetting.asInt()) : 0;
      bool automatic = seatServices().debugValue("debugDiscardDraw").truthy();
      if (cards->getDirection() == 0 && !cards->getHost()) automatic = false;
      if (automatic) {
        if (!seatData_->getLastActionData()) {
          const auto& hand = cards->getHandCardDataArr();
          if (hand && !hand->empty()) forced = hand->back().getId();
        } else if (cards->getDrawCardData()) {
          forced = cards->getDrawCardData()->getId();
        }
      }
      if (forced > 0 && !cards->getOnlyEnableDiscardDrawCard() && cards->isHasHandCardWithId(forced)) {
        const auto& last = seatData_->getLastActionData();
        const auto tile = CardData::create(forced);
        action->setCards(std::vector<int>{forced});
        action->setNextUids(
            seatData_->getOtherEnableShangUids(action->getUid(), last ? last->getAction() : MjAction::kUnkown, tile));
        action->setIsWaitWin(cards->getIsWaitWinForDiscard(tile));
      }
    }
  }
  return true;
}

std::optional<bool> SeatManager::requestAction(SeatActionData::Ptr action, std::optional<std::int64_t> number) {
  if (!roomData_) {
    print_manager("Waring: SeatManager:requestAction roomData 为空,不可操作");
    return std::nullopt;
  }
  const auto checked = checkActionData(action, number);
  if (!checked || !*checked) {
    print_manager("Waring: SeatManager:requestAction checkActionData not ok");
    return std::nullopt;
  }
  SeatData::Ptr seat = seatData_;
  if (!seat) return false;
  seat->willRequestAction(action.get(), action->getNumber());
  if (isLocalPublish()) {
    // Settled here, the request is not read again.
    if (auto winner = seat->competeAction(std::move(action))) {
      postLocalAction(std::move(winner));
    } else {
      // The same answer to every claim still waiting for the others': made once.
      static const Value kTaken = Value::map({{"code", NetCode::OK}});
      bus().sendMsg(EVENT_RESPONSE_ACTION, kTaken);
    }
    return true;
  }
  std::weak_ptr<SeatManager> weak = weakSelf();
  auto request = std::make_shared<SeatActionRequest>(action, [weak](RequestBase& done) {
    if (auto self = weak.lock()) self->responseAction(done, static_cast<SeatActionRequest&>(done).action());
  });
  const SendResult r = send(request);
  if (!r.sent) seat->requestActionFailed(action.get());
  return r.sent;
}

SeatManager::SendResult SeatManager::requestHost(std::int64_t uid) {
  if (isLocalPublish()) {
    postLocal(ON_SEAT_HOST, Value::map({{"uid", uid}}));
    return {true, {}};
  }
  std::weak_ptr<SeatManager> weak = weakSelf();
  return send(std::make_shared<RequestHost>(Value::map({{"uid", uid}}), [weak](RequestBase& done) {
    if (auto self = weak.lock()) self->responseHost(done);
  }));
}

SeatManager::SendResult SeatManager::requestNohost(std::int64_t uid) {
  if (isLocalPublish()) {
    postLocal(ON_SEAT_NOHOST, Value::map({{"uid", uid}}));
    return {true, {}};
  }
  std::weak_ptr<SeatManager> weak = weakSelf();
  return send(std::make_shared<RequestNohost>(Value::map({{"uid", uid}}), [weak](RequestBase& done) {
    if (auto self = weak.lock()) self->responseNohost(done);
  }));
}

SeatManager::SendResult SeatManager::requestLack(std::int64_t uid, int lack) {
  const Value data = Value::map({{"uid", uid}, {"lack", lack}});
  if (isLocalPublish()) {
    postLocal(ON_SEAT_LACK, data);
    return {true, {}};
  }
  std::weak_ptr<SeatManager> weak = weakSelf();
  return send(std::make_shared<RequestLack>(data, [weak](RequestBase& done) {
    if (auto self = weak.lock()) self->responseLack(done);
  }));
}

SeatManager::SendResult SeatManager::requestConfirmLose(std::optional<std::int64_t> uid, bool lose, std::int64_t gold) {
  if (!uid && seatData_) uid = seatData_->getSelfUid();
  Value data = Value::map({{"lose", lose}, {"gold", gold}});
  if (uid) data.set("uid", *uid);
  if (isLocalPublish()) {
    postLocal(ON_SEAT_CONFIRM_LOSE, data);
    return {true, {}};
  }
  std::weak_ptr<SeatManager> weak = weakSelf();
  return send(std::make_shared<RequestConfirmLose>(data, [weak](RequestBase& done) {
    if (auto self = weak.lock()) self->responseConfirmLose(done);
  }));
}

std::optional<SeatManager::SendResult> SeatManager::requestRestore(std::int64_t uid) {
  if (isLocalPublish()) {
    print_manager("不恢复伪联网牌局");
    return std::nullopt;
  }
  if (restoring_) return SendResult{true, std::string(kRestoreOnItsWay)};
  restoring_ = true;
  seatManagerServices().reportSeatRestore("真联网", "");
  std::weak_ptr<SeatManager> weak = weakSelf();
  const SendResult r = send(std::make_shared<RequestRestore>(Value::map({{"uid", uid}}), [weak](RequestBase& done) {
    if (auto self = weak.lock()) self->responseRestore(done);
  }));
  // No answer comes to a request that was not sent.
  if (!r.sent) restoring_ = false;
  return r;
}

SeatManager::SendResult SeatManager::requestEquipInfo(std::optional<std::int64_t> uid) {
  if (!uid || *uid <= 0) return {false, std::string(kUnknownUid)};
  std::weak_ptr<SeatManager> weak = weakSelf();
  const std::int64_t asked = *uid;
  auto request = std::make_shared<RequestEquipInfo>(Value::map({{"uid", asked}}), [weak, asked](RequestBase& done) {
    if (auto self = weak.lock()) self->responseEquipInfo(done, asked);
  });
  request->extra().set("uid", asked);
  return send(request);
}

// ---- answers -----------------------------------------------------------------------------------

void SeatManager::responseAction(RequestBase& request, const SeatActionData::Ptr& action) {
  const int code = request.getCode();
  if (code != NetCode::OK) {
    // The player may request again with the same number.
    if (seatData_ && action) seatData_->requestActionFailed(action.get());
    handleError(code);
  }
  bus().sendMsg(EVENT_RESPONSE_ACTION, Value::map({{"code", code}, {"data", request.getResponseModel()}}));
}

void SeatManager::responseHost(RequestBase& request) {
  if (request.getCode() != NetCode::OK) handleError(request.getCode());
  bus().sendMsg(EVENT_RESPONSE_HOST, Value::map({{"code", request.getCode()}, {"data", request.getResponseModel()}}));
}

void SeatManager::responseNohost(RequestBase& request) {
  if (request.getCode() != NetCode::OK) handleError(request.getCode());
  bus().sendMsg(EVENT_RESPONSE_NOHOST, Value::map({{"code", request.getCode()}, {"data", request.getResponseModel()}}));
}

void SeatManager::responseLack(RequestBase& request) {
  if (request.getCode() != NetCode::OK) handleError(request.getCode());
  bus().sendMsg(EVENT_RESPONSE_LACK, Value::map({{"code", request.getCode()}, {"data", request.getResponseModel()}}));
}

void SeatManager::responseConfirmLose(RequestBase& request) {
  if (request.getCode() != NetCode::OK) handleError(request.getCode());
  bus().sendMsg(EVENT_RESPONSE_CONFIRM_LOSE,
                Value::map({{"code", request.getCode()}, {"data", request.getResponseModel()}}));
}

void SeatManager::responseRestore(RequestBase& request) {
  restoring_ = false;
  seatManagerServices().hideLoading();
  const int code = request.getCode();
  SeatData::Ptr seat;
  if (code == NetCode::OK) {
    const Value& table = request.getResponseModel()["seat"];
    const Value& roomId = table["room"]["room"];
    if (table.isMap() && roomId.isInt()) {
      if (auto cls = getSeatDataClassWithRoomId(roomId.asInt())) {
        Value restored = table;
        restored.set("needDeal", false);
        seat = cls->create(restored);
        if (!seat) print_manager("Warning: SeatManager:responseRestore refused the restored table");
      }
    }
    startRestoreSeatData(seat);
  } else {
    handleError(code);
  }
  Value payload = Value::map({{"code", code}});
  if (seat) payload.set("data", seat->toTable());
  bus().sendMsg(EVENT_RESPONSE_RESTORE, payload);
}

void SeatManager::responseEquipInfo(RequestBase& request, std::int64_t uid) {
  const int code = request.getCode();
  const Value& equips = request.getResponseModel()["equips"];
  std::vector<std::shared_ptr<ModelBase>> records;
  Value list = Value::list();
  const auto& make = UserData::services().makeEquipRecord;
  for (const Value& entry : equips.items()) {
    if (!entry.isMap()) continue;
    list.push(entry);
    if (make) {
      if (auto record = make(entry)) records.push_back(std::move(record));
    }
  }
  if (code == NetCode::OK && seatData_) {
    if (auto cards = seatData_->getPlayerCardsDataWithUid(uid)) cards->setEquipDataArr(records);
    if (auto player = seatData_->getPlayerDataWithUid(uid)) player->setEquipDataArr(records);
  }
  bus().sendMsg(kResponseEquipInfo, Value::map({{"data", std::move(list)}, {"uid", uid}, {"code", code}}));
}

void SeatManager::handleError(int code, const Value& data) {
  namespace seat = NetCode::SEAT;
  if (code == seat::DRAW_CARD_FLOW) return;
  switch (code) {
    case seat::ALREADY_ENTER:
    case seat::SEAT_START:
    case seat::SEAT_NUMBER_ERROR:
    case seat::ACTION_FAILURE:
    case seat::POP_CARD_NOT_EXIST: requestRestore(getUid()); break;
    case seat::LACK_OF_GOLD:
    case seat::TOO_MUCH_GOLD:
    case seat::GOLD_MISMATCHING: seatManagerServices().requestUserInfo(getUid()); break;
    default: break;
  }
  bus().sendMsg(EVENT_SEAT_ERROR, Value::map({{"code", code}, {"data", data.isAbsent() ? Value::map() : data}}));
}

}  // namespace mj
