/*
 * Runs a RaVarav hand at the table: it turns each applied win or kong into payments, holds play
 * while a player out of gold decides, passes the turn on after a win and closes the hand. In local
 * games payments are built from the last action and move the players' gold; in server games they
 * arrive as records. Both paths append to one payment list, which also rebuilds the running totals
 * of a restored hand. A payment has to be added before charge states are updated, and those before
 * the next player is chosen, because each step reads what the previous one left.
 */
#include "app/models/seat/mjRaVarav/RaVaravSeatData.h"

#include "app/configs/BuildConfig.h"
#include "app/configs/CardIdConfig.h"
#include "app/configs/ChargeStatusConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/GameModeConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/UserData.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/SeatTableReader.h"
#include "app/models/seat/mjFengKuangXueZhan/FengKuangXueZhanSeatData.h"
#include "app/models/seat/mjGuoBiao/VariantServices.h"
#include "app/models/seat/mjRaVarav/RaVaravSeatLocalSettleData.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravMjData.h"
#include "app/models/seat/mjXueLiuChengHe/XueLiuChengHeSeatData.h"
#include "app/models/seat/mjXueZhanDaoDi/XueZhanDaoDiSeatData.h"
#include "app/utils/Log.h"
#include "app/utils/MsgBus.h"

namespace mj {

// ---- hooks -----------------------------------------------------------------------------------

std::span<const int> RaVaravSeatData::getAllCardId() const { return RaVaravCardIdConfig; }

// Gives nothing when no scoring frame can be built from the context, so a caller can tell an
// unscorable hand from one worth zero.
std::optional<SeatScoredWin> RaVaravSeatData::scoreWin(const SeatWinContext& ctx) {
  auto frame = RaVaravMjData::createWithSeatData(ctx);
  if (!frame) return std::nullopt;
  return SeatScoredWin{frame->getPointDataArr(), frame->getAllPoint()};
}

SeatPlayerCardsData::Ptr RaVaravSeatData::newPlayerCardsData(const Value& entry) const {
  return RaVaravSeatPlayerCardsData::create(entry);
}

SeatLocalSettleData::Ptr RaVaravSeatData::newLocalSettleData() const {
  // The settlement only reads the table; the table's lookups fill the room record on first use.
  return RaVaravSeatLocalSettleData::createWithSeatData(const_cast<RaVaravSeatData*>(this));
}

std::unique_ptr<DealCardManager> RaVaravSeatData::newDealCardManager(std::optional<int>) const {
  return std::make_unique<RaVaravDealCardManager>();
}

// The action is applied before the payments are built, since realTimeSettle works from the table's
// last action. The playing count comes next, so a finished hand reports kEnded even if a player is
// still held; only then can the step report kHeld.
SeatAcceptOutcome RaVaravSeatData::acceptActionStep(const SeatActionData::Ptr& action, bool immediate) {
  acceptAppliedAction(action);
  if (action->isWinAction() || action->isGangAction() || action->isGangDrawAction()) realTimeSettle();
  if (action->isWinAction() && !getEnableWinMore()) {
    initPlayerCardsDataLeftUid();
    // Only a stepped win sends the signed-in winner's early settle; a batch applied at once
    // (SeatManager catching up) does not.
    if (!immediate) selfSettleAfterWin(*action);
  }
  // The hand ends when at most one player still plays.
  if (getPlayingCount() <= 1) {
    // The status test keeps a hand that has already ended from being settled a second time, while
    // the outcome is still reported as ended.
    if (getStatus() != kSeatEnd) endSettle(std::nullopt);
    return SeatAcceptOutcome::kEnded;
  }
  // While somebody decides to recharge or give up the players are held; a win passes the turn
  // on only once nobody is.
  if (!getIsAllConfirmLose()) return SeatAcceptOutcome::kHeld;
  // Set after the hold check because getWinNextUids gives an empty list while anyone is deciding.
  // For a held win, confirmLose sets the next player later.
  if (action->isWinAction()) action->setNextUids(getWinNextUids(*action));
  return SeatAcceptOutcome::kReevaluate;
}

// ---- building --------------------------------------------------------------------------------

bool RaVaravSeatData::validate() {
  // Parsed payments wait in storedPayments_ until initRealTimeSettle takes them over. The list is
  // cleared first so that validating twice doesn't double it. An absent value means no payments
  // yet, and one bad record rejects the whole table and leaves no partial list behind.
  if (!SeatData::validate()) return false;
  storedPayments_.clear();
  const Value& stored = getRealTimeSettles();
  if (stored.isAbsent()) return true;
  // An empty map is accepted as an empty list; a map with entries, or a scalar, is refused.
  if (!stored.isList() && !(stored.isMap() && stored.empty())) {
    print_manager("Warning: RaVaravSeatData:validate realTimeSettles is not a list");
    return false;
  }
  for (const Value& record : stored.items()) {
    auto payment = RaVaravRealTimeSettleData::create(record);
    if (!payment) {
      print_manager("Warning: RaVaravSeatData:validate realTimeSettles holds an entry that is not a payment");
      storedPayments_.clear();
      return false;
    }
    storedPayments_.push_back(std::move(payment));
  }
  return true;
}

// Payments are restored last because their display rows and the players' totals need the player
// data in place. If somebody was still deciding when the hand was stored, the next player is not
// set here but when confirmLose releases the hold.
void RaVaravSeatData::initData() {
  SeatData::initData();
  const auto& last = getLastActionData();
  if (last && last->isWinAction() && getIsAllConfirmLose()) {
    // A restored hand resumes with the player after the win.
    last->setNextUids(getWinNextUids(*last));
    for (const auto& c : getPlayerCardsDataArr()) c->didAction(last.get(), false);
  }
  initRealTimeSettle();
}

// Needs a validate before each call: the stored payments are moved out, so calling it twice in a
// row would leave the table with an empty list.
void RaVaravSeatData::initRealTimeSettle() {
  payments_ = std::move(storedPayments_);
  storedPayments_.clear();
  // The base class gets the same shared objects as payments_, so display rows built in the loop
  // below are visible through both lists.
  std::vector<std::shared_ptr<SeatRealTimeSettle>> list(payments_.begin(), payments_.end());
  setRealTimeSettleDataArr(std::move(list));
  if (payments_.empty() || getPlayerDataArr().empty()) return;
  for (const auto& payment : payments_) {
    payment->initSettlePlayerData(*this);
    // The stored gold already holds the payment; only the hand's running total is rebuilt.
    for (const auto& p : getPlayerDataArr()) p->initRealTimeSettle(*payment);
  }
}

// ---- states ----------------------------------------------------------------------------------

int RaVaravSeatData::getPlayingCount() const {
  int n = 0;
  for (const auto& c : getPlayerCardsDataArr()) n += c->getIsPlaying() ? 1 : 0;
  return n;
}

// An undeclared suit, a zero and a negative value all count as not declared. The result is also
// true for a table without cards, which is why lack tests for an empty table itself.
bool RaVaravSeatData::getIsAllLack() const {
  for (const auto& c : getPlayerCardsDataArr()) {
    if (c->getLack().value_or(0) <= 0) return false;
  }
  return true;
}

// Only kCharge holds the table; a player who has already given up does not. A table without cards
// counts as confirmed.
bool RaVaravSeatData::getIsAllConfirmLose() const {
  for (const auto& c : getPlayerCardsDataArr()) {
    if (c->getChargeStatus() == ChargeStatus::kCharge) return false;
  }
  return true;
}

// Nothing means the uid has no cards here, false means the suit or the declaration was refused.
// The last declaration to arrive starts play and lets every player evaluate the last action anew.
std::optional<bool> RaVaravSeatData::lack(std::int64_t uid, int suit) {
  auto cards = getPlayerCardsDataWithUid(uid);
  if (!cards) return std::nullopt;
  if (suit < CardIdConfig::kWanType || suit > CardIdConfig::kTongType) {
    print_manager("Warning: RaVaravSeatData:lack refused suit %d of uid %d", suit, uid);
    return false;
  }
  const bool ok = cards->lack(suit);
  // A late declaration (a repeated push) never brings an ended hand back into play.
  if (ok && getStatus() != kSeatEnd && !getPlayerCardsDataArr().empty() && getIsAllLack()) {
    setStatus(kSeatPlaying);
    for (const auto& c : getPlayerCardsDataArr()) c->didAction(getLastActionData().get(), false);
  }
  return ok;
}

std::optional<bool> RaVaravSeatData::confirmLose(std::int64_t uid, bool lose, std::optional<std::int64_t> gold) {
  const int statusBefore = getStatus();
  bool ok = true;
  // The tutorial's balances are its script's, not the offline store's: giving up there (how its
  // script ends the hand) leaves the player's gold as it stands.
  const excel::RoomRow* room = getRoomData();
  const bool scripted = room && room->modeType == kGameTutorialMode;
  if (auto player = scripted ? nullptr : getPlayerDataWithUid(uid))
    ok = player->confirmLose(lose, gold).value_or(false);
  // The cards change only once the player data has accepted the answer, so a refused answer leaves
  // the charge state alone. Without player data, or in the tutorial, ok is still true and the
  // cards alone decide.
  if (ok) {
    if (auto cards = getPlayerCardsDataWithUid(uid)) ok = cards->confirmLose(lose);
  }
  bool ended = false;
  // Play resumes with the last answer: if two players are held, the first one's answer stops here
  // because the other is still in kCharge.
  if (ok && getIsAllConfirmLose() && getStatus() == kSeatPlaying) {
    initPlayerCardsDataLeftUid();
    if (getPlayingCount() <= 1) {
      endSettle(false);
      ended = true;
    } else if (const auto& last = getLastActionData()) {
      // Only a win gets its next player recomputed; after another action, such as a kong, the next
      // uids it already carries stay valid.
      if (last->isWinAction()) last->setNextUids(getWinNextUids(*last));
      for (const auto& c : getPlayerCardsDataArr()) c->didAction(last.get(), false);
    }
  }
  // The signed-in player who gives up sends his own settle early while the others play on. It is
  // skipped when his answer has just ended the hand, since endSettle has then run. The uid 0 test
  // keeps a signed-out client, whose own uid is 0, from matching.
  if (statusBefore == kSeatPlaying && lose && !ended && uid != 0 && uid == UserData::services().loggedInUid())
    userSettle(uid);
  return ok;
}

// Finds the first player still playing, going round the table by 1-based position. After a single
// win the search starts behind the winner and reaches him last; after several wins on one discard
// it starts at the discarder himself. The list is empty while anyone is deciding or when nobody
// plays.
SeatData::UidList RaVaravSeatData::getWinNextUids(const SeatActionData& action) const {
  if (!getIsAllConfirmLose()) return {};
  const UidList winners = RaVaravRealTimeSettleData::getWinUidList(action);
  if (winners.empty()) {
    print_manager("Warning: RaVaravSeatData:getWinNextUids a win without winners");
    return {};
  }
  const int count = getPlayerCount();
  int start = 1;
  if (winners.size() == 1) {
    start = getPositionWithUid(winners.front()).value_or(1) + 1;
  } else {
    start = getPositionWithUid(action.getFromUid()).value_or(1);
  }
  for (int i = 0; i < count; ++i) {
    // Wraps past the last seat: with 4 players and a winner at position 4, start is 5, and i = 0
    // gives (4 % 4 + 4) % 4 + 1 = 1. The added count keeps the result in range should start be
    // below 1.
    const int position = ((start - 1 + i) % count + count) % count + 1;
    auto cards = getPlayerCardsDataWithPosition(position);
    if (cards && cards->getIsPlaying()) return {cards->getUid()};
  }
  return {};
}

std::vector<int> RaVaravSeatData::ai_beChowWinCardIdList(const SeatPlayerCardsData::Ptr& asker) {
  if (!getEnableWinMore()) return {};
  return SeatData::ai_beChowWinCardIdList(asker);
}

// ---- payments --------------------------------------------------------------------------------

bool RaVaravSeatData::isRestoring() const { return variantServices().isRestoringForWeakGame(); }

// The typed list and the base class's list must hold the same payments in the same order, so
// additions during play go through here.
void RaVaravSeatData::appendPayment(const RaVaravRealTimeSettleData::Ptr& payment) {
  payments_.push_back(payment);
  auto list = getRealTimeSettleDataArr();
  list.push_back(payment);
  setRealTimeSettleDataArr(std::move(list));
}

// Tests a record without changing the table. It must parse, have at least one row, and name only
// uids known here through player data or cards; one stranger refuses the whole record.
bool RaVaravSeatData::checkRealTimeSettle(const Value& record) const {
  auto payment = RaVaravRealTimeSettleData::create(record);
  if (!payment || payment->getSettles().empty()) return false;
  for (const RaVaravSettleRow& row : payment->getSettles()) {
    if (!getPlayerDataWithUid(row.uid) && !getPlayerCardsDataWithUid(row.uid)) return false;
  }
  return true;
}

// A record that cannot be parsed is passed on as null, and the overload below logs it.
void RaVaravSeatData::addWeakGameRealTimeSettle(const Value& record) {
  auto payment = RaVaravRealTimeSettleData::create(record);
  if (payment) payment->initSettlePlayerData(*this);
  addWeakGameRealTimeSettle(std::move(payment));
}

// The local path: besides storing the payment it has every player take it, which moves gold. It
// does not update charge states, so callers follow it with didAddRealTimeSettle, after the last
// payment where one action makes several.
void RaVaravSeatData::addWeakGameRealTimeSettle(RaVaravRealTimeSettleData::Ptr payment) {
  if (!payment) {
    print_manager("Warning: RaVaravSeatData:addWeakGameRealTimeSettle realTimeSettleData == nil");
    return;
  }
  appendPayment(payment);
  const std::optional<int> own = payment->getStatusWithUid(getSelfUid());
  for (const auto& p : getPlayerDataArr()) {
    p->realTimeSettle(*payment);
    // Read after the player has taken the payment, so this is the balance it left. Players are
    // listed only when the table's own player is a receiver of this payment.
    if (own == kWinStatus && p->getGold() <= 0) addBeClearUid(p->getUid());
  }
  variantServices().reportRealTimeSettle(*this, *payment);
  // The payment's record is for the table screen; a table played with nobody listening (headless
  // autoplay) would make and wrap it for nothing several times a hand.
  if (appMsgBus().registrationCount(EVENT_ON_REAL_TIME_SETTLE) > 0 && !isRestoring()) {
    sendMsg(EVENT_ON_REAL_TIME_SETTLE, Value::map({{"data", payment->toTable()}}));
  }
}

void RaVaravSeatData::addRealTimeSettle(const Value& record) {
  addRealTimeSettle(RaVaravRealTimeSettleData::create(record));
}

// The path for payments given as finished records: unlike the local one it doesn't call the
// players' realTimeSettle, it builds the display rows itself, and it updates the charge states
// before returning.
void RaVaravSeatData::addRealTimeSettle(RaVaravRealTimeSettleData::Ptr payment) {
  if (!payment) {
    print_manager("Warning: RaVaravSeatData:addRealTimeSettle realTimeSettleData == nil");
    return;
  }
  payment->initSettlePlayerData(*this);
  appendPayment(payment);
  variantServices().reportRealTimeSettle(*this, *payment);
  sendMsg(EVENT_ON_REAL_TIME_SETTLE, Value::map({{"data", payment->toTable()}}));
  didAddRealTimeSettle();
}

// Applies the rule that gold stops at zero, so it does nothing on tables that allow negative gold.
// During play, a player left with nothing is put into kCharge, which holds the table until
// confirmLose.
void RaVaravSeatData::didAddRealTimeSettle() {
  if (getEnableSettleNegative()) return;
  const std::int64_t self = getSelfUid();
  bool charged = false;
  for (const auto& p : getPlayerDataArr()) {
    const std::int64_t gold = p->getGold();
    if (gold < 0) p->setGold(0);
    // The own player's loss so far becomes a positive minimum: a settle gold of -500 sets 500.
    if (p->getUid() == self && p->getSettleGold() < 0) setMinGold(-p->getSettleGold());
    // Uses the gold read before the clamp, but the outcome is the same: -30 and 0 both go on to
    // the charge check.
    if (getStatus() != kSeatPlaying || gold > 0) continue;
    auto cards = std::dynamic_pointer_cast<RaVaravSeatPlayerCardsData>(getPlayerCardsDataWithUid(p->getUid()));
    if (!cards) continue;
    const int status = cards->getChargeStatus();
    // A player who gave up or left the hand after winning is out of it and stays out.
    if (status != ChargeStatus::kInit) continue;
    // Players caught by an end-of-wall check are not asked to recharge.
    if (cards->getIsHuaZhu().value_or(false) || cards->getIsDaJiao().value_or(false)) continue;
    cards->setChargeStatus(ChargeStatus::kCharge);
    charged = true;
  }
  if (charged && !isRestoring()) sendMsg(EVENT_CHANGE_CHARGE_STATUS, Value::map());
}

std::int64_t RaVaravSeatData::getRealTimeSettleTotalWithUid(std::int64_t uid) const {
  std::int64_t total = 0;
  for (const auto& payment : payments_) total += payment->getDeltaGoldWithUid(uid);
  return total;
}

std::vector<std::shared_ptr<SeatRealTimeSettle>> RaVaravSeatData::getRealTimeSettleListWithUid(std::int64_t uid) const {
  std::vector<std::shared_ptr<SeatRealTimeSettle>> out;
  for (const auto& payment : payments_) {
    if (payment->getStatusWithUid(uid)) out.push_back(payment);
  }
  return out;
}

// Can be shorter than the payment list for the same uid, because a display row that could not be
// built is left out.
std::vector<RaVaravRealTimeSettlePlayerData::Ptr> RaVaravSeatData::getRealTimeSettlePlayerDataListWithUid(
    std::int64_t uid) const {
  std::vector<RaVaravRealTimeSettlePlayerData::Ptr> out;
  for (const auto& payment : payments_) {
    if (auto row = payment->getSettlePlayerDataWithUid(uid)) out.push_back(row);
  }
  return out;
}

// Turns the last action into payments, in local games only. All payments of a multiple win are
// added before charge states are updated, so a player isn't held halfway through the batch.
void RaVaravSeatData::realTimeSettle() {
  if (!getIsLocalSettle()) return;
  const auto last = getLastActionData();
  if (!last) return;
  if (last->isWinAction() && !last->getWinDataArr().empty()) {
    for (auto& payment : RaVaravRealTimeSettleData::createWinWithSeatData(*this, *last))
      addWeakGameRealTimeSettle(payment);
    didAddRealTimeSettle();
    if (last->getAction() == MjAction::kQiangGangWin || last->getAction() == MjAction::kDiscardGangWin) {
      // Searches from the newest payment back, so only the latest kong is refunded. The search
      // ends there even if no refund could be built.
      for (auto it = payments_.rbegin(); it != payments_.rend(); ++it) {
        if (!(*it)->isGangAction()) continue;
        // Holds its own reference because adding the refund grows payments_, which can invalidate
        // the iterator; the break below makes sure it isn't used again.
        const RaVaravRealTimeSettleData::Ptr kong = *it;
        if (auto refund = RaVaravRealTimeSettleData::createTuiShui(*this, *kong)) {
          addWeakGameRealTimeSettle(refund);
          didAddRealTimeSettle();
        }
        break;
      }
    }
    savePlayer();
  } else if (last->isGangAction()) {
    if (auto payment = RaVaravRealTimeSettleData::createGangWithSeatData(*this, *last)) {
      addWeakGameRealTimeSettle(payment);
      didAddRealTimeSettle();
      savePlayer();
    }
  }
}

// ---- the empty wall --------------------------------------------------------------------------

void RaVaravSeatData::didFlow() {
  // The order matters: chaDaJiao leaves out players already flagged as pigs, and tuiShui reads the
  // flags of both checks. Server games go straight to the end settle.
  if (getIsLocalSettle()) {
    chaHuaZhu();
    chaDaJiao();
    tuiShui();
  }
  endSettle(std::nullopt);
}

namespace {
std::shared_ptr<RaVaravSeatPlayerCardsData> asRaVarav(const SeatPlayerCardsData::Ptr& c) {
  return std::dynamic_pointer_cast<RaVaravSeatPlayerCardsData>(c);
}
}  // namespace

// Sorts the players still playing into pigs and the rest; those who have left the hand neither pay
// nor receive. One pig among three players gives lists of 1 and 2. If either list is empty there
// is nobody to pay or to be paid, so no payment is made.
void RaVaravSeatData::chaHuaZhu() {
  UidList pigs, rest;
  for (const auto& c : getPlayerCardsDataArr()) {
    auto cards = asRaVarav(c);
    if (!cards || !cards->getIsPlaying()) continue;
    (cards->chaHuaZhu() ? pigs : rest).push_back(cards->getUid());
  }
  if (pigs.empty() || rest.empty()) return;
  if (auto payment = RaVaravRealTimeSettleData::createHuaZhuWithSeatData(*this, pigs, rest)) {
    addWeakGameRealTimeSettle(payment);
    didAddRealTimeSettle();
  }
}

void RaVaravSeatData::chaDaJiao() {
  UidList notReady, ready;
  for (const auto& c : getPlayerCardsDataArr()) {
    auto cards = asRaVarav(c);
    // Pigs go into neither list here, so they don't pay twice and don't receive as ready players.
    if (!cards || !cards->getIsPlaying() || cards->getIsHuaZhu().value_or(false)) continue;
    (cards->chaDaJiao() ? notReady : ready).push_back(cards->getUid());
  }
  if (notReady.empty() || ready.empty()) return;
  if (auto payment = RaVaravRealTimeSettleData::createDaJiaoWithSeatData(*this, notReady, ready)) {
    addWeakGameRealTimeSettle(payment);
    didAddRealTimeSettle();
  }
}

// Players caught by either of the two checks before are the refunders, and everyone else still
// playing is on the other side.
void RaVaravSeatData::tuiShui() {
  UidList caught, others;
  for (const auto& c : getPlayerCardsDataArr()) {
    auto cards = asRaVarav(c);
    if (!cards || !cards->getIsPlaying()) continue;
    const bool isCaught = cards->getIsHuaZhu().value_or(false) || cards->getIsDaJiao().value_or(false);
    (isCaught ? caught : others).push_back(cards->getUid());
  }
  if (caught.empty() || others.empty()) return;
  if (auto payment = RaVaravRealTimeSettleData::createTuiShuiWithSeatData(*this, caught, others)) {
    addWeakGameRealTimeSettle(payment);
    didAddRealTimeSettle();
  }
}

// ---- settles ---------------------------------------------------------------------------------

const excel::RoomRow* RaVaravSeatData::settledRoom() {
  // Null stands for a missing room as well as a tutorial, so getSettleGameInfo and
  // makeSettleSummary handle both with one test.
  const excel::RoomRow* room = getRoomData();
  // A tutorial hand settles nothing.
  return room && room->modeType != kGameTutorialMode ? room : nullptr;
}

std::optional<Value> RaVaravSeatData::getSettleGameInfo() {
  const excel::RoomRow* room = settledRoom();
  if (!room) return std::nullopt;
  return Value::map({{"gameId", getGameId()}, {"roomId", room->roomId}});
}

// The first line made for a uid is kept and returned from then on, whatever settle is passed
// later. A winner who settled early therefore shows the same figures in the final summary, even if
// payments followed.
std::optional<SeatSettleLine> RaVaravSeatData::getSettleLineByUid(const SeatLocalSettleData* settle, std::int64_t uid) {
  if (auto it = userSettles_.find(uid); it != userSettles_.end()) return it->second;
  SeatLocalSettleData::Ptr built;
  // Without a settle from the caller one is built on the spot; built keeps it alive while the raw
  // pointer is in use.
  if (!settle) {
    built = newLocalSettleData();
    if (!built) return std::nullopt;
    applyDebugDeltaGold(*built);
    settle = built.get();
  }
  const auto player = getPlayerDataWithUid(uid);
  return userSettles_[uid] = SeatSettleLine::of(*settle, uid, player ? std::optional(player->getGold()) : std::nullopt);
}

void RaVaravSeatData::userSettle(std::int64_t uid) {
  auto info = getSettleGameInfo();
  // The line is asked for only when there is game info, so a tutorial hand neither computes nor
  // caches one.
  auto line = info ? getSettleLineByUid(nullptr, uid) : std::nullopt;
  if (!info || !line) return;
  variantServices().requestUserSettle(
      Value::map({{"gameId", (*info)["gameId"]}, {"roomId", (*info)["roomId"]}, {"settle", line->toValue()}}));
}

// Returns at the first match, so one win action sends at most one request even if the player
// appears in it several times. Uid 0 means nobody is signed in.
void RaVaravSeatData::selfSettleAfterWin(const SeatActionData& win) {
  const std::int64_t own = UserData::services().loggedInUid();
  if (own == 0) return;
  for (const SeatWinData& w : win.getWinDataArr()) {
    if (w.getUid() == own) {
      userSettle(own);
      return;
    }
  }
}

bool RaVaravSeatData::getUserSettleFlagByUid(std::int64_t uid) const {
  auto it = userSettleFlags_.find(uid);
  return it != userSettleFlags_.end() && it->second;
}

void RaVaravSeatData::setUserSettleFlagByUid(std::int64_t uid, bool settled) { userSettleFlags_[uid] = settled; }

// The flag is set even when the uid has no player data, so getUserSettleFlagByUid answers true
// either way.
void RaVaravSeatData::didUserSettle(std::int64_t uid) {
  if (auto player = getPlayerDataWithUid(uid)) {
    player->setSettleGold(0);
    player->setIsDidSettle(true);
  }
  setUserSettleFlagByUid(uid, true);
}

std::optional<SeatSettleSummary> RaVaravSeatData::makeSettleSummary() {
  auto settle = getLocalSettleData();
  const excel::RoomRow* room = settledRoom();
  if (!settle || !room) return std::nullopt;
  std::optional<SeatSettleSummary> summary(std::in_place);
  summary->gameId = getGameId();
  summary->roomId = room->roomId;
  for (const auto& p : getPlayerDataArr()) {
    // One settle serves all players, except for those whose line was cached by an earlier
    // userSettle. A player without a line is left out of the summary.
    if (auto line = getSettleLineByUid(settle.get(), p->getUid())) summary->lines.push_back(std::move(*line));
  }
  summary->clearUids = getBeClearUids();
  return summary;
}

// ---- factories -------------------------------------------------------------------------------

void registerRaVaravSeatDataFactories() {
  registerSeatDataClass(kRaVaravXueLiuGame, [] { return std::make_shared<XueLiuChengHeSeatData>(); });
  registerSeatDataClass(kRaVaravFengKuangGame, [] { return std::make_shared<FengKuangXueZhanSeatData>(); });
  registerSeatDataClass(kRaVaravXueZhanGame, [] { return std::make_shared<XueZhanDaoDiSeatData>(); });
}

}  // namespace mj
