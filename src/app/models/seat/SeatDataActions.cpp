// The moving half of SeatData: the stepped application of one action to every player, the
// settlement of the claims on a discard, and the end and settlement of the hand.

#include <algorithm>
#include <array>
#include <exception>

#include "app/configs/BuildConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/GameModeConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/SeatTableReader.h"
#include "app/models/seat/mjGuoBiao/VariantServices.h"
#include "app/utils/Log.h"
#include "app/utils/MsgBus.h"

namespace mj {

namespace {
// The most players a claim can compete with: a table seats at most four, so a longer list of
// next players is no table's.
constexpr std::size_t kMaxClaimants = 8;
}  // namespace

// The one step function of every table; the variants differ only in their accept phase
// (acceptActionStep). Made while immediateActionData runs, it tells that phase so.
class SeatTableActionStep final : public SeatActionStep {
 public:
  SeatTableActionStep(SeatData& seat, SeatActionData::Ptr action)
      : seat_(seat), action_(std::move(action)), immediate_(seat.immediate_) {}

  Result resume() override {
    switch (phase_) {
      case Phase::kApply:
        if (!action_ || !seat_.isContainActionData(*action_)) {
          print_manager("Warning: SeatData:coroutineAction refused an action of a player who is not seated");
          return Result::kFailed;
        }
        seat_.swapDrawnTile(*action_);
        if (!seat_.applyToPlayers(*action_)) return Result::kFailed;
        phase_ = Phase::kAccept;
        return Result::kContinue;
      case Phase::kAccept:
        switch (seat_.acceptActionStep(action_, immediate_)) {
          case SeatAcceptOutcome::kEnded: return Result::kDone;
          case SeatAcceptOutcome::kReevaluate: hold_ = false; break;
          case SeatAcceptOutcome::kHeld: hold_ = true; break;
        }
        phase_ = Phase::kReevaluate;
        [[fallthrough]];
      case Phase::kReevaluate: {
        const auto& cards = seat_.getPlayerCardsDataArr();
        if (next_ < cards.size()) {
          cards[next_++]->didAction(action_.get(), hold_);
          return Result::kContinue;
        }
        if (action_->isDrawAction() && action_->getFirstCardId() == 0) seat_.didFlow();
        return Result::kDone;
      }
    }
    return Result::kFailed;
  }

 private:
  enum class Phase { kApply, kAccept, kReevaluate };
  SeatData& seat_;
  SeatActionData::Ptr action_;
  bool immediate_ = false;
  Phase phase_ = Phase::kApply;
  bool hold_ = false;
  std::size_t next_ = 0;
};

std::unique_ptr<SeatActionStep> SeatData::coroutineAction(SeatActionData::Ptr action) {
  return std::make_unique<SeatTableActionStep>(*this, std::move(action));
}

SeatAcceptOutcome SeatData::acceptActionStep(const SeatActionData::Ptr& action, bool) {
  acceptAppliedAction(action);
  if (!action->isWinAction()) return SeatAcceptOutcome::kReevaluate;
  guoBiaoSettle();
  return SeatAcceptOutcome::kEnded;
}

void SeatData::swapDrawnTile(SeatActionData& action) {
  ensureWall();
  if (!action.isDrawAction()) return;
  // Read by its id alone: the drawn tile is replaced just below, so building it first would be
  // for nothing.
  const int wanted = action.getFirstCardId();
  if (wanted == 0) return;
  const std::optional<int> id = getOneRemainCardId(wanted);
  if (!id || *id != wanted) {
    print_manager("找到摸的牌：%s，改为摸：%s", CardData::create(wanted)->getName(),
                  id ? CardData::create(*id)->getName() : std::string("nil"));
    keepClaimsApart(action);
    action.setFirstCardId(id);
  }
}

void SeatData::keepClaimsApart(const SeatActionData& action) {
  for (const auto& c : playerCards_) {
    if (c->getTmpChangeActionData().get() == &action) {
      c->setTmpChangeActionData(std::make_shared<SeatActionData>(action));
    }
  }
}

bool SeatData::applyToPlayers(const SeatActionData& action) {
  const SeatActionData* previous = lastAction_.get();
  // Every player is asked before anybody changes, so a refused action leaves no player half
  // moved.
  bool all = true;
  for (const auto& c : playerCards_) {
    if (!c->canApplyAction(action, previous)) {
      print_manager("Warning: SeatData:action uid %d refused %s", c->getUid(), action.tostring());
      all = false;
    }
  }
  if (!all) return false;
  for (const auto& c : playerCards_) {
    if (!c->action(&action, previous)) {
      print_manager("Warning: SeatData:action uid %d failed %s after accepting it", c->getUid(), action.tostring());
      all = false;
    }
  }
  return all;
}

void SeatData::acceptAppliedAction(const SeatActionData::Ptr& action) {
  // Applied, the choices are cleared; a player out of play keeps his, which from now on is not
  // the table's last action.
  keepClaimsApart(*action);
  if (action->isDrawAction()) {
    if (const int drawn = action->getFirstCardId(); drawn != 0) removeRemainCard(drawn);
  }
  exLastAction_ = std::move(lastAction_);
  setLastActionData(action);
}

bool SeatData::action(SeatActionData::Ptr action, Completion completion) {
  if (stepTimer_ != eng::kInvalidTimer) return false;
  step_ = coroutineAction(std::move(action));
  completion_ = std::move(completion);
  stepScheduler_ = &seatServices().stepScheduler();
  stepTimer_ = stepScheduler_->schedule(
      [weak = weak_from_this()](float) {
        if (auto seat = weak.lock()) seat->onStepTick();
      },
      kStepInterval);
  return true;
}

void SeatData::stopStepping() {
  if (stepTimer_ != eng::kInvalidTimer && stepScheduler_) stepScheduler_->unschedule(stepTimer_);
  stepTimer_ = eng::kInvalidTimer;
}

void SeatData::finishStep(bool applied) {
  stopStepping();
  step_.reset();
  Completion done = std::move(completion_);
  completion_ = nullptr;
  if (done) done(applied);
}

void SeatData::onStepTick() {
  if (!step_) {
    finishStep(false);
    return;
  }
  SeatActionStep::Result result = SeatActionStep::Result::kFailed;
  try {
    result = step_->resume();
  } catch (const std::exception& e) {
    const std::string text = log::formatMessage("SeatData %s", std::initializer_list<log::Arg>{e.what()});
    sendMsg("on.debug", Value::map({{"msg", text}}));
    seatServices().reportClientError(text + "\n" + tostring());
    finishStep(false);
    return;
  }
  switch (result) {
    case SeatActionStep::Result::kContinue: return;
    case SeatActionStep::Result::kDone: finishStep(true); return;
    case SeatActionStep::Result::kFailed: finishStep(false); return;
  }
}

bool SeatData::immediateActionData(SeatActionData::Ptr action) {
  if (stepTimer_ != eng::kInvalidTimer) {
    // The abandoned step's completion is never called.
    stopStepping();
    step_.reset();
    completion_ = nullptr;
  }
  immediate_ = true;
  auto step = coroutineAction(std::move(action));
  immediate_ = false;
  for (;;) {
    switch (step->resume()) {
      case SeatActionStep::Result::kContinue: continue;
      case SeatActionStep::Result::kDone: return true;
      case SeatActionStep::Result::kFailed: return false;
    }
  }
}

// ---- claims ----------------------------------------------------------------------------------

SeatActionData::Ptr SeatData::competeAction(SeatActionData::Ptr claim) {
  if (!lastAction_ || !claim) return nullptr;
  const UidList& next = lastAction_->getNextUids();
  const std::int64_t claimant = claim->getUid();
  if (std::find(next.begin(), next.end(), claimant) == next.end()) return nullptr;
  auto claimantCards = findPlayerCardsWithUid(claimant);
  if (!claimantCards) return nullptr;
  claimantCards->setTmpChangeActionData(claim);

  // Every action of a hand is settled here, so nothing is copied or looked up twice: the
  // candidates are the places in `next` still in, one bit each, in `next`'s order, and each
  // place keeps the seated player of its uid, found in the one pass over the table.
  const std::size_t places = next.size();
  if (places > kMaxClaimants) return nullptr;
  unsigned candidates = (1u << places) - 1;
  std::array<const SeatPlayerCardsData*, kMaxClaimants> holders{};
  auto isIn = [&](std::size_t i) { return (candidates >> i & 1u) != 0; };
  auto dropIf = [&](auto&& drop) {
    for (std::size_t i = 0; i < places; ++i) {
      if (isIn(i) && drop(next[i])) candidates &= ~(1u << i);
    }
  };
  if (places == 1) {
    // The last action names the claimant alone (his own draw before his discard, about every
    // other action): he is its one candidate, with the choice just given, and no walk of the
    // table is needed to see it.
    holders[0] = claimantCards;
    if (claim->getAction() == MjAction::kPass) return nullptr;
  } else {
    // Once one candidate is left, later choices change nothing but his own pass, which leaves
    // nobody: every claimant passed.
    for (const auto& c : playerCards_) {
      const std::int64_t uid = c->getUid();
      bool candidate = false;
      for (std::size_t i = 0; i < places; ++i) {
        if (next[i] != uid) continue;
        if (!holders[i]) holders[i] = c.get();
        candidate = candidate || isIn(i);
      }
      if (candidates == 0) break;
      const auto& choice = c->getTmpChangeActionData();
      if (!candidate || !choice) continue;
      if (choice->getAction() == MjAction::kPass) {
        dropIf([uid](std::int64_t other) { return other == uid; });
        continue;
      }
      // A claim that names nobody it competes with leaves its claimant alone.
      const auto& compete = choice->getCompeteUids();
      dropIf([&](std::int64_t other) {
        return other != uid && (!compete || std::find(compete->begin(), compete->end(), other) == compete->end());
      });
    }
  }
  if (candidates == 0) return nullptr;
  auto choiceAt = [&](std::size_t i) -> const SeatActionData::Ptr& { return holders[i]->getTmpChangeActionData(); };
  int best = 0;
  for (std::size_t i = 0; i < places; ++i) {
    if (!isIn(i)) continue;
    if (!holders[i] || !choiceAt(i)) return nullptr;
    best = std::max(best, choiceAt(i)->getActionCode());
  }
  // The first choice of the best code answers; every choice of that code brings its win.
  std::size_t first = 0;
  while (first < places && (!isIn(first) || choiceAt(first)->getActionCode() != best)) ++first;
  if (first == places) return nullptr;
  SeatActionData::Ptr answer = choiceAt(first);
  answer->setCompeteUids(std::nullopt);
  if (answer->isWinAction()) {
    std::vector<SeatWinData> wins;
    for (std::size_t i = first; i < places; ++i) {
      if (!isIn(i)) continue;
      const SeatActionData& choice = *choiceAt(i);
      if (choice.getActionCode() == best && choice.getHu()) wins.push_back(*choice.getHu());
    }
    answer->setHuList(wins);
    answer->setWinDataArr(std::move(wins));
    answer->setHu(std::nullopt);
    answer->setUid(std::nullopt);
  }
  return answer;
}

// ---- players' table state --------------------------------------------------------------------

std::optional<bool> SeatData::ready(std::int64_t uid) {
  auto player = getPlayerDataWithUid(uid);
  if (!player) return std::nullopt;
  bool answer = player->ready();
  if (auto cards = getPlayerCardsDataWithUid(uid); answer && cards) answer = cards->ready();
  return answer;
}

std::optional<bool> SeatData::host(std::int64_t uid) {
  auto player = getPlayerDataWithUid(uid);
  if (!player) return std::nullopt;
  bool answer = player->host();
  if (auto cards = getPlayerCardsDataWithUid(uid); answer && cards) answer = cards->host();
  return answer;
}

std::optional<bool> SeatData::nohost(std::int64_t uid) {
  auto player = getPlayerDataWithUid(uid);
  if (!player) return std::nullopt;
  bool answer = player->nohost();
  if (auto cards = getPlayerCardsDataWithUid(uid); answer && cards) answer = cards->nohost();
  return answer;
}

void SeatData::willRequestAction(const SeatActionData* action, std::int64_t number) {
  auto cards = action ? findPlayerCardsWithUid(action->getUid()) : nullptr;
  if (!cards) {
    printInfo("Warning: SeatData:willRequestAction playerCardsData == nil");
    return;
  }
  cards->willAction(*action, number);
}

void SeatData::requestActionFailed(const SeatActionData* action) {
  auto cards = action ? findPlayerCardsWithUid(action->getUid()) : nullptr;
  if (!cards) {
    printInfo("Warning: SeatData:requestActionFailed playerCardsData == nil");
    return;
  }
  cards->actionFailed(action);
}

std::optional<bool> SeatData::confirmLose(std::int64_t, bool, std::optional<std::int64_t>) { return std::nullopt; }

void SeatData::addRealTimeSettle(const Value&) { printInfo("SeatData:addRealTimeSettle is not played at this table"); }

void SeatData::addWeakGameRealTimeSettle(const Value&) {
  printInfo("SeatData:addWeakGameRealTimeSettle is not played at this table");
}

void SeatData::didAddRealTimeSettle() { printInfo("SeatData:didAddRealTimeSettle is not played at this table"); }

// ---- end of the hand -------------------------------------------------------------------------

void SeatData::addBeClearUid(std::optional<std::int64_t> uid) {
  if (!uid || *uid == 0) return;
  if (!beClearUids_) beClearUids_.emplace();
  // A player leaves the table once, however often his gold ran out.
  if (std::find(beClearUids_->begin(), beClearUids_->end(), *uid) == beClearUids_->end()) beClearUids_->push_back(*uid);
}

bool SeatData::checkKeepalive() {
  const excel::RoomRow* room = getRoomData();
  if (!room) return true;
  return std::all_of(players_.begin(), players_.end(), [&](const auto& p) {
    return p->getGold() >= room->min && (room->max <= 0 || p->getGold() <= room->max);
  });
}

void SeatData::guoBiaoSettle() {
  if (getIsLocalSettle()) {
    if (auto settle = getLocalSettleData()) {
      const std::int64_t self = getSelfUid();
      const int selfStatus = settle->getWinStatusWithUid(self);
      for (const auto& p : players_) {
        const std::int64_t delta = settle->getDeltaGoldWithUid(p->getUid());
        if (delta != 0) p->setGold(p->getGold() + delta);
      }
      if (selfStatus == kWinStatus) {
        for (const auto& p : players_) {
          if (p->getUid() != self && p->getGold() <= 0) addBeClearUid(p->getUid());
        }
      }
    }
  }
  endSettle(std::nullopt);
}

void SeatData::endSettle(std::optional<bool> keepalive) {
  setStatus(kSeatEnd);
  for (const auto& p : players_) p->setIsDidSettle(true);
  if (getIsSingle().value_or(false)) {
    didSettle();
    return;
  }
  if (getIsWeakGame()) {
    auto weak = getWeakSettle();
    if (!weak) {
      print_manager("Warning: SeatData:endSettle a weak-network hand without its settle table");
      return;
    }
    const bool alive = keepalive ? *keepalive : checkKeepalive();
    const excel::RoomRow* room = getRoomData();
    seatServices().reportDidDraftedCard(gameId_, room ? room->roomId : 0, seatServices().didDraftedCard());
    seatServices().requestWeakSettle(*weak, alive);
    return;
  }
  didSettle();
}

SeatLocalSettleData::Ptr SeatData::getLocalSettleData() {
  if (localSettle_) return localSettle_;
  const excel::RoomRow* room = getRoomData();
  if (!room) return nullptr;
  if (!getIsLocalSettle()) {
    if (status_ != kSeatEnd) return nullptr;
    if (room->modeType == kGameOnlineMode && !onlineSettle_) return nullptr;
  }
  if (room->modeType == kGameTutorialMode) return nullptr;
  localSettle_ = newLocalSettleData();
  if (!localSettle_) return nullptr;
  applyDebugDeltaGold(*localSettle_);
  return localSettle_;
}

void SeatData::applyDebugDeltaGold(SeatLocalSettleData& settle) {
  if constexpr (!kIsRelease) {
    if (auto delta = seatServices().debugDeltaGold()) {
      if (auto row = settle.getSettlePlayerDataWithUid(getSelfUid())) {
        row->setDeltaGold(*delta);
        row->setWinStatus(winStatusOfDelta(*delta));
      }
    }
  }
}

std::optional<SeatSettleSummary> SeatData::makeSettleSummary() {
  auto settle = getLocalSettleData();
  if (!settle) return std::nullopt;
  const excel::RoomRow* room = getRoomData();
  std::optional<SeatSettleSummary> summary(std::in_place);
  summary->gameId = gameId_;
  summary->roomId = room ? room->roomId : 0;
  summary->lines.reserve(players_.size());
  for (const auto& p : players_) summary->lines.push_back(SeatSettleLine::of(*settle, p->getUid(), p->getGold()));
  summary->clearUids = beClearUids_;
  return summary;
}

const std::optional<SeatSettleSummary>& SeatData::getSettleSummary() {
  if (settleSummary_) return settleSummary_;
  settleSummary_ = makeSettleSummary();
  if (!settleSummary_) return settleSummary_;
  seatServices().reportSeatSettle(*settleSummary_, *this);
  variantServices().reportLocalSettle(*this);
  return settleSummary_;
}

const std::optional<Value>& SeatData::getWeakSettle() {
  if (weakSettle_) return weakSettle_;
  if (const auto& summary = getSettleSummary()) weakSettle_ = summary->toValue();
  return weakSettle_;
}

void SeatData::didSettle() {
  auto settle = getLocalSettleData();
  const excel::RoomRow* room = getRoomData();
  if (!settle || !room) return;
  SeatOnlineSettleData::Ptr used;
  if (room->modeType == kGameSingleMode) {
    savePlayer();
  } else if (room->modeType == kGameOnlineMode) {
    if (!onlineSettle_) return;
    settle->setOnlineSettleData(onlineSettle_.get());
    used = std::move(onlineSettle_);
    onlineSettle_.reset();
    seatServices().addMarqueeWithSettleData(*settle);
  }
  if (used) {
    for (const auto& row : used->getSettleDataArr()) {
      if (auto p = getPlayerDataWithUid(row->getUid())) p->didSettle(row->getGold());
    }
  }
  for (const auto& p : players_) {
    switch (settle->getWinStatusWithUid(p->getUid())) {
      case kWinStatus: p->didWin(); break;
      case kLoseStatus: p->didLose(); break;
      default: p->didTie(); break;
    }
  }
  getSettleSummary();
  isNeedShowSettleLayer_ = true;
  seatServices().resetToastData();
  // The whole table is written out for the table screen; a table played with nobody listening
  // (headless autoplay) would write it for nothing at the end of every hand.
  if (appMsgBus().registrationCount(EVENT_SEAT_END) > 0) sendMsg(EVENT_SEAT_END, Value::map({{"data", toTable()}}));
}

bool SeatData::onlineSettle(SeatOnlineSettleData::Ptr settle) {
  if (settle) {
    onlineSettle_ = std::move(settle);
    didSettle();
  }
  return true;
}

}  // namespace mj
