#include "app/models/seat/ai/AiManager.h"

#include <algorithm>
#include <exception>

#include "app/GlobalMgr.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/CardIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/utils/Log.h"

namespace mj {

namespace {

// The driver that started last, while it lives: the one whose registration the check of
// readers of applied actions looks for, without a lookup in the registry for every action.
const AiManager* gLatestDriver = nullptr;

// Whether the end of a player's time for his turn asks anything of the table: offline, the
// computer plays the user's turns and nobody is put into trusteeship.
bool tickOverActsAt(const SeatManager& manager) { return !manager.getIsSingle(); }

}  // namespace

AiManager& AiManager::getInstance() { return gMgr().get<AiManager>(); }

AiTimer& AiManager::PendingMap::operator[](std::int64_t uid) {
  const auto at = static_cast<std::size_t>(find(uid) - entries_.cbegin());
  if (at < entries_.size()) return entries_[at].second;
  return entries_.emplace_back(uid, AiTimer{}).second;
}

void AiManager::PendingMap::erase(std::int64_t uid) {
  const auto at = static_cast<std::size_t>(find(uid) - entries_.cbegin());
  if (at >= entries_.size()) return;
  // Swapped with the last and dropped: moving a timer onto one that holds a timer would cancel
  // it, and an erased timer is only forgotten, as a map's erase forgets it.
  if (at + 1 < entries_.size()) std::swap(entries_[at], entries_.back());
  entries_.pop_back();
}

void AiManager::PendingMap::cancelAll() {
  for (auto& [uid, timer] : entries_) timer.cancel();
  entries_.clear();
}

bool appliedActionHasReaders(MsgBus& bus) {
  // Asked for every applied action, while the answer rests on the bus's registrations alone (a
  // driver that starts or goes away registers or drops its own names, which moves the bus's
  // revision): it is kept for the bus, its revision and the driver it was drawn for.
  struct Known {
    const MsgBus* bus = nullptr;
    std::uint64_t revision = 0;
    const AiManager* driver = nullptr;
    bool readers = false;
  };
  static Known known;
  if (known.bus == &bus && known.revision == bus.revision() && known.driver == gLatestDriver) return known.readers;
  const std::size_t listeners = bus.registrationCount(EVENT_PUBLISH_LAST_ACTION);
  // A lone listener that is not known to be a driver may read the record.
  const bool readers =
      listeners != 1 ? listeners > 1 : !(gLatestDriver && gLatestDriver->holdsMsg(bus, EVENT_PUBLISH_LAST_ACTION));
  known = Known{&bus, bus.revision(), gLatestDriver, readers};
  return readers;
}

AiManager::~AiManager() {
  if (gLatestDriver == this) gLatestDriver = nullptr;
}

void AiManager::init() {
  ManagerBase::init();
  gLatestDriver = this;
  MsgBus& b = bus();
  // First of the driver's names: for every action it applies, the table asks whether the driver
  // holds this one, and a listener's names are searched in the order they were registered.
  b.regMsg(
      *this, [this](const MsgEvent& e) { handleLastAction(e); }, EVENT_PUBLISH_LAST_ACTION);
  b.regMsg(
      *this, [this](const MsgEvent& e) { handleRestore(e); }, EVENT_RESPONSE_RESTORE);
  b.regMsg(
      *this, [this](const MsgEvent& e) { handleHost(e); }, EVENT_PUBLISH_HOST);
  b.regMsg(
      *this, [this](const MsgEvent& e) { handleNohost(e); }, EVENT_PUBLISH_NOHOST);
  b.regMsg(
      *this, [this](const MsgEvent& e) { handleReady(e); }, EVENT_PUBLISH_READY);
  b.regMsg(
      *this, [this](const MsgEvent& e) { handleLack(e); }, EVENT_PUBLISH_LACK);
  b.regMsg(
      *this, [this](const MsgEvent& e) { handleConfirmLose(e); }, EVENT_PUBLISH_CONFIRM_LOSE);
  b.regMsg(
      *this, [this](const MsgEvent& e) { handleStartGameAI(e); }, EVENT_START_GAMEAI);
  b.regMsg(
      *this, [this](const MsgEvent& e) { handleStopGameAI(e); }, EVENT_STOP_GAMEAI);
  b.regMsg(
      *this, [this](const MsgEvent& e) { handleDidTickOver(e); }, EVENT_UI_TICKOVER);
}

void AiManager::clear() {
  stopGameAi();
  ManagerBase::clear();
}

// ---- neighbours --------------------------------------------------------------------------------

std::shared_ptr<SeatManager> AiManager::seatManager() const { return aiServices().seatManager(); }

SeatData::Ptr AiManager::currentSeat() const {
  auto manager = seatManager();
  return manager ? manager->getSeatData() : nullptr;
}

std::optional<double> AiManager::debugDelay() const {
  if constexpr (kIsRelease) {
    return std::nullopt;
  } else {
    if (!aiServices().debugZnStep()) return std::nullopt;
    return aiServices().debugDelayTime();
  }
}

// ---- switching ---------------------------------------------------------------------------------

void AiManager::startGameAi(const Value&) {
  auto manager = seatManager();
  if (manager && !manager->getIsSingle() && !aiServices().isLogin()) {
    stopGameAi();
    print_ai("Warning: AiManager:startGameAi 没网络，不能startGameAi");
    return;
  }
  if (auto seat = manager ? manager->getSeatData() : nullptr; seat && aiServices().isAiPaused(*seat)) {
    // The step debugger paused the table: a start keeps the computer players still.
    stopGameAi();
    return;
  }
  if (!enableGameAi_) {
    restart_.cancel();
    enableGameAi_ = true;
    didAction();
    return;
  }
  // Already on: start over a moment later, once whatever started it again has settled.
  auto weak = weakSelf();
  restart_.once(kRestartDelay, [weak] {
    if (auto self = weak.lock()) {
      self->enableGameAi_ = true;
      self->didAction();
    }
  });
}

void AiManager::stopGameAi(const Value&) {
  enableGameAi_ = false;
  endCycle();
  timeHandle_.cancel();
  delayedDecision_.cancel();
  restart_.cancel();
  // A stopped driver never acts: answers already waiting are dropped too.
  willLackMap_.cancelAll();
  willConfirmLoseMap_.cancelAll();
  willActionMap_.cancelAll();
}

bool AiManager::isEnableAction() { return isEnableActionWith(seatManager().get()); }

bool AiManager::isEnableActionWith(const SeatManager* manager) const {
  if (!manager) return false;
  if (!manager->getIsSingle() && !aiServices().isLogin()) {
    print_ai("没网络，不能startGameAi");
    return false;
  }
  return enableGameAi_;
}

// ---- reactions ---------------------------------------------------------------------------------

void AiManager::didAction(const Value&) {
  if (!enableGameAi_) return;
  auto manager = seatManager();
  auto weak = weakSelf();
  if (manager && !tickOverActsAt(*manager)) {
    // Its end would do nothing: the turn's timer is not set again for every action.
    timeHandle_.cancel();
  } else {
    auto seat = manager ? manager->getSeatData() : nullptr;
    const double turn = seat ? seat->getTickTime() : kTickTimeWithoutTable;
    timeHandle_.once(turn + kTickOverExtra, [weak] {
      if (auto self = weak.lock()) {
        self->timeHandle_.cancel();
        self->didTickOver();
      }
    });
  }
  // Its last use: the handle moves into the timer (one per applied action).
  delayedDecision_.once(kDelayedDecision, [weak = std::move(weak)] {
    if (auto self = weak.lock()) {
      self->delayedDecision_.cancel();
      self->delayAction();
    }
  });
}

void AiManager::delayAction() {
  endCycle();
  auto manager = seatManager();
  if (!isEnableActionWith(manager.get())) return;
  auto seat = manager ? manager->getSeatData() : nullptr;
  if (!seat) return;
  switch (seat->getStatus()) {
    case kSeatLack: lack(); break;
    case kSeatPlaying: {
      // Actions still to be applied make the table's state a passing one; the next applied
      // action re-arms the driver.
      if (!manager->getTmpActionDataArr().empty() || manager->getIsActioning()) {
        print_ai("AiManager:delayAction 有未处理完的动作，等待下一个动作");
        return;
      }
      if (!seat->getIsAllConfirmLose()) {
        confirmLose();
        return;
      }
      cycle_ = DecisionCycle{};
      cycle_->seat = seat;
      cycle_->decisions = std::move(spareDecisions_);
      stepper_.every(kDecisionStep, [weak = weakSelf()] {
        if (auto self = weak.lock()) self->stepCycle();
      });
      break;
    }
    default: break;
  }
}

void AiManager::stepCycle() {
  try {
    if (!action()) endCycle();
  } catch (const std::exception& e) {
    endCycle();
    const std::string text = std::string("AiManager ") + e.what();
    print_ai("%s", text);
    aiServices().reportFailure(text);
  }
}

void AiManager::endCycle() {
  stepper_.cancel();
  if (cycle_) {
    spareDecisions_ = std::move(cycle_->decisions);
    spareDecisions_.clear();
  }
  cycle_.reset();
}

bool AiManager::action() {
  if (!cycle_) return false;
  auto manager = seatManager();
  if (!isEnableActionWith(manager.get())) return false;
  auto seat = cycle_->seat.lock();
  if (!seat || !manager || manager->getSeatData() != seat) return false;
  DecisionCycle& cycle = *cycle_;
  const auto& last = seat->getLastActionData();
  const std::int64_t next = last ? last->getNumber() + 1 : 1;
  // The table moved on since the cycle began: its decisions are for a state that is gone.
  if (cycle.begun && next != cycle.number) return false;
  if (!cycle.begun) {
    cycle.begun = true;
    cycle.number = next;
    cycle.times = seat->getAiRobotOperateTime();
    cycle.startedAt = aiServices().processorSeconds();
  }
  const auto& players = seat->getPlayerCardsDataArr();
  while (cycle.nextPlayer < players.size()) {
    const std::int64_t uid = players[cycle.nextPlayer++]->getUid();
    if (willActionMap_.count(uid)) continue;
    if (auto decision = seat->getAiActionWithUid(uid)) {
      cycle.decisions.emplace_back(uid, std::move(decision));
      // One decision per step: the next player is asked at the next step.
      return true;
    }
  }
  finishCycle(*seat);
  return false;
}

void AiManager::finishCycle(SeatData& seat) {
  DecisionCycle& cycle = *cycle_;
  const double deciding = std::max(0.0, aiServices().processorSeconds() - cycle.startedAt);
  const auto debug = debugDelay();
  const auto weak = weakSelf();
  // The cycle ends here: each decision moves into the timer that sends it.
  for (auto& [uid, decision] : cycle.decisions) {
    const SeatPlayerCardsData* player = seat.findPlayerCardsWithUid(uid);
    if (!player) continue;
    DelayKind kind = DelayKind::kOther;
    double time = cycle.times.otherTime;
    if (player->ai_isImmediateAction()) {
      kind = decision->isDrawAction() ? DelayKind::kDraw : DelayKind::kAuto;
      time = decision->isDrawAction() ? cycle.times.drawTime : cycle.times.autoTime;
    } else if (isQuickPop(*player, *decision)) {
      kind = DelayKind::kQuickPop;
      time = cycle.times.quickPopTime;
    }
    if (debug) time = kind == DelayKind::kOther ? *debug : std::min(time, *debug);
    const double delay = std::max(0.0, time - deciding);
    print_ai("【顺序号:%s | uid:%s | %s】延迟操作时间：%s - %s = %s", cycle.number, uid, delayKindName(kind), time,
             deciding, delay);
    willActionMap_[uid].once(
        delay, [weak, who = uid, seatRef = cycle.seat, move = std::move(decision), number = cycle.number] {
          if (auto self = weak.lock()) self->sendAction(who, seatRef, move, number);
        });
  }
}

void AiManager::sendAction(std::int64_t uid, const std::weak_ptr<SeatData>& seat, const SeatActionData::Ptr& decision,
                           std::int64_t number) {
  willActionMap_.erase(uid);
  auto manager = seatManager();
  auto table = seat.lock();
  if (!manager || !table || manager->getSeatData() != table) {
    print_ai("AiManager: the table of uid %s's move is gone; the move is dropped", uid);
    return;
  }
  manager->requestAction(decision, number);
}

void AiManager::cancelPendingActions() { willActionMap_.cancelAll(); }

void AiManager::lack() {
  auto manager = seatManager();
  if (!isEnableActionWith(manager.get())) return;
  auto seat = manager ? manager->getSeatData() : nullptr;
  if (!seat) return;
  std::vector<std::pair<std::int64_t, int>> answers;
  for (const auto& player : seat->getPlayerCardsDataArr()) {
    const std::int64_t uid = player->getUid();
    if (willLackMap_.count(uid)) continue;
    if (auto suit = seat->getAiLackWithUid(uid)) answers.emplace_back(uid, *suit);
  }
  // One delay for the whole choice: every robot declares at the same moment.
  double delay = static_cast<double>(excel::uniformInt(10, 30, aiServices().random())) / 10.0;
  if (const auto debug = debugDelay()) delay = *debug;
  const std::weak_ptr<SeatData> seatRef = seat;
  auto weak = weakSelf();
  for (const auto& [uid, suit] : answers) {
    const std::int64_t who = uid;
    const int type = suit;
    willLackMap_[uid].once(delay, [weak, who, type, seatRef] {
      auto self = weak.lock();
      if (!self) return;
      self->willLackMap_.erase(who);
      auto m = self->seatManager();
      auto table = seatRef.lock();
      if (!m || !table || m->getSeatData() != table) return;
      m->requestLack(who, type);
    });
  }
}

void AiManager::confirmLose() {
  auto manager = seatManager();
  if (!isEnableActionWith(manager.get())) return;
  auto seat = manager ? manager->getSeatData() : nullptr;
  if (!seat) return;
  const bool single = manager->getIsSingle();
  const bool local = single || manager->getIsWeakGame();
  const std::int64_t self = seat->getSelfUid();
  const auto debug = debugDelay();
  const std::weak_ptr<SeatData> seatRef = seat;
  auto weak = weakSelf();
  for (const auto& player : seat->getPlayerCardsDataArr()) {
    const std::int64_t uid = player->getUid();
    if (!player->isNeedConfirmLose() || willConfirmLoseMap_.count(uid)) continue;
    if (!player->getRobot()) {
      // The device answers only for its own user: the hosted user gives up.
      if (uid != self) continue;
      willConfirmLoseMap_[uid].once(debug.value_or(kHostedGiveUpDelay), [weak, uid, seatRef] {
        auto me = weak.lock();
        if (!me) return;
        me->willConfirmLoseMap_.erase(uid);
        auto m = me->seatManager();
        auto table = seatRef.lock();
        if (!m || !table || m->getSeatData() != table) return;
        m->requestConfirmLose(uid, true, 0);
      });
      continue;
    }
    // At a server table only the device that drives the robots answers for them (and draws
    // their answers, which count reliefs and are reported).
    if (!local && seat->getHelpRobotUid() != self) continue;
    const std::int64_t gold = seat->getGoldWithUid(uid);
    const SeatRobotConfirmLose answer = seat->getAiRobotConfirmLoseGold(uid);
    const bool giveUp = answer.gold <= 0;
    const std::int64_t amount = answer.gold;
    willConfirmLoseMap_[uid].once(debug.value_or(answer.delay),
                                  [weak, uid, seatRef, gold, amount, giveUp, single, local] {
                                    auto me = weak.lock();
                                    if (!me) return;
                                    me->willConfirmLoseMap_.erase(uid);
                                    auto m = me->seatManager();
                                    auto table = seatRef.lock();
                                    if (!m || !table || m->getSeatData() != table) return;
                                    std::int64_t sent = gold;
                                    if (!giveUp) {
                                      if (local) {
                                        // The table's gold already holds this hand's payments; the answer names the
                                        // balance the robot goes on with.
                                        sent = gold - table->getSettleGoldWithUid(uid) + amount;
                                        if (single) aiServices().addBean(amount, uid);
                                      } else {
                                        sent = gold + amount;
                                      }
                                    }
                                    m->requestConfirmLose(uid, giveUp, sent);
                                  });
  }
}

void AiManager::didHost(const Value&) {
  if (willActionMap_.empty()) didAction();
}

void AiManager::didNohost(const Value& data) { print_ai("AiManager:didNohost %s", data.toJson()); }

void AiManager::didConfirmLose(const Value&) {
  if (!enableGameAi_) return;
  auto seat = currentSeat();
  if (!seat || !seat->getIsAllConfirmLose()) return;
  auto weak = weakSelf();
  delayedDecision_.once(kDelayedDecision, [weak] {
    if (auto self = weak.lock()) {
      self->delayedDecision_.cancel();
      self->delayAction();
    }
  });
}

void AiManager::didTickOver(const Value&) {
  auto manager = seatManager();
  auto seat = manager ? manager->getSeatData() : nullptr;
  if (!seat || !tickOverActsAt(*manager)) return;
  const std::int64_t self = seat->getSelfUid();
  auto me = seat->getPlayerCardsDataWithUid(self);
  if (!me) return;
  if (seat->getStatus() == kSeatLack) {
    if (me->getLack().value_or(0) == 0) {
      manager->requestLack(self, me->getBestLackCardType(*seat).value_or(CardIdConfig::kWanType));
    }
  } else if (seat->getStatus() == kSeatPlaying) {
    const auto& last = seat->getLastActionData();
    if (!last) return;
    const auto& next = last->getNextUids();
    if (std::find(next.begin(), next.end(), self) != next.end() && !me->getTmpChangeActionData())
      manager->requestHost(self);
  }
}

// ---- catch-up ----------------------------------------------------------------------------------

bool AiManager::immediateAction() {
  auto manager = seatManager();
  return manager && immediateAction(*manager);
}

bool AiManager::immediateAction(SeatManager& manager) {
  auto seat = manager.getSeatData();
  if (!seat) return false;
  const auto& last = seat->getLastActionData();
  const std::int64_t number = last ? last->getNumber() + 1 : 1;
  std::vector<SeatActionData::Ptr> decisions;
  for (const auto& player : seat->getPlayerCardsDataArr()) {
    if (auto decision = seat->getAiActionWithUid(player->getUid())) decisions.push_back(std::move(decision));
  }
  for (const auto& decision : decisions) {
    if (manager.immediateAction(decision, number)) return true;
  }
  return false;
}

void AiManager::immediateConfirmLose() {
  if (auto manager = seatManager()) immediateConfirmLose(*manager);
}

void AiManager::immediateConfirmLose(SeatManager& manager) {
  auto seat = manager.getSeatData();
  if (!seat) return;
  for (const auto& player : seat->getPlayerCardsDataArr()) {
    if (player->isNeedConfirmLose()) seat->confirmLose(player->getUid(), true, seat->getGoldWithUid(player->getUid()));
  }
}

void AiManager::immediateLack() {
  auto seat = currentSeat();
  if (!seat) return;
  for (const auto& player : seat->getPlayerCardsDataArr()) {
    if (auto suit = seat->getAiLackWithUid(player->getUid())) seat->lack(player->getUid(), *suit);
  }
}

// ---- rules -------------------------------------------------------------------------------------

bool AiManager::isQuickPop(const SeatPlayerCardsData& player, const SeatActionData& decision) {
  if (decision.getAction() != MjAction::kDiscard) return false;
  const auto tile = decision.getFirstCard();
  if (!tile) return false;
  if (player.getLack() && tile->getType() == *player.getLack()) return true;
  const int id = tile->getId();
  if (player.getCardCountWithId(id) != 1) return false;
  if (!tile->isOrdinalCard()) return true;
  const int n = tile->getNum();
  auto holds = [&player](int other) { return player.getCardCountWithId(other) > 0; };
  if (n > 2 && holds(id - 2)) return false;
  if (n > 1 && holds(id - 1)) return false;
  if (n < 8 && holds(id + 2)) return false;
  if (n < 9 && holds(id + 1)) return false;
  return true;
}

std::string_view AiManager::delayKindName(DelayKind kind) {
  switch (kind) {
    case DelayKind::kDraw: return "摸牌";
    case DelayKind::kAuto: return "自动";
    case DelayKind::kQuickPop: return "快出";
    case DelayKind::kOther: return "其它";
  }
  return "其它";
}

// ---- bus handlers ------------------------------------------------------------------------------

void AiManager::handleRestore(const MsgEvent& e) { startGameAi(e.msg); }

void AiManager::handleHost(const MsgEvent& e) { didHost(e.msg); }

void AiManager::handleNohost(const MsgEvent& e) { didNohost(e.msg); }

void AiManager::handleReady(const MsgEvent& e) { didAction(e.msg); }

void AiManager::handleLastAction(const MsgEvent& e) {
  // A move worked out for the state before this action must never be sent: neither the waiting
  // ones nor those of a cycle still under way (whose moves would otherwise be scheduled with a
  // stale number, refused, and leave their players waiting for an event that never comes).
  cancelPendingActions();
  endCycle();
  didAction(e.msg);
}

void AiManager::handleLack(const MsgEvent& e) { didAction(e.msg); }

void AiManager::handleConfirmLose(const MsgEvent& e) { didConfirmLose(e.msg); }

void AiManager::handleStartGameAI(const MsgEvent& e) { startGameAi(e.msg); }

void AiManager::handleStopGameAI(const MsgEvent& e) { stopGameAi(e.msg); }

void AiManager::handleDidTickOver(const MsgEvent& e) { didTickOver(e.msg); }

}  // namespace mj
