/*
 * Works out who pays whom in gold for kongs, wins, refunds, transferred kongs and the checks at
 * the end of a hand, and keeps each payment as rows of uid, status and signed gold. A builder
 * finds what is owed, caps it for each payer through payOf, and gives the receivers only what was
 * really paid, split by shareOutFromPayer where there is something to split. Its last step is
 * initSettlePlayerData, since the display rows are made from the finished settle rows. Later
 * payments build on earlier ones: refunds and transfers read the rows of the kongs they follow.
 */
#include "app/models/seat/mjRaVarav/RaVaravRealTimeSettleData.h"

#include <algorithm>
#include <cstdio>

#include "app/configs/ChargeStatusConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatTableReader.h"
#include "app/models/seat/SettleShare.h"
#include "app/models/seat/mjGuoBiao/SettleMath.h"
#include "app/utils/Log.h"

namespace mj {

namespace {

// getPointName splits on this id: ids from here up give the opening word or count as roots, lower
// ones name the pattern.
constexpr int kFirstExtraPointId = 1100;
constexpr int kRootPointId = 1105;

bool isSelfDrawn(int code) { return code == toInt(MjAction::kDrawWin) || code == toInt(MjAction::kGangDrawWin); }

// What one payer pays of `owed`, and whether he is short; nothing for a player without a record.
struct Payment {
  // isShort compares the gold held with the gold owed, not with paid. A player holding 300 who
  // owes 400 is short whatever the cap lets him pay; one holding exactly 400 is not.
  std::int64_t paid = 0;
  bool isShort = false;
};
// An empty result means the player has no record. The builders with several payers then leave him
// out, while those with a single payer keep his row with 0 paid.
std::optional<Payment> payOf(SeatData& seat, std::int64_t uid, std::int64_t owed) {
  auto player = seat.getPlayerDataWithUid(uid);
  if (!player) return std::nullopt;
  const std::int64_t gold = player->getGold();
  return Payment{RaVaravRealTimeSettleData::enableLoseGold(seat, gold, owed), gold < owed};
}

// Returns null so that a builder can log and give up in one return statement;
// createWinWithSeatData, which returns a list, ignores the value.
RaVaravRealTimeSettleData::Ptr warn(const char* builder, const char* why) {
  print_manager("Warning: RaVaravRealTimeSettleData:%s %s", builder, why);
  return nullptr;
}

// Adds `delta` to the uid's row of `rows`, appending the row the first time.
void addRow(std::vector<RaVaravSettleRow>& rows, std::int64_t uid, int status, std::int64_t delta) {
  // The key is uid and status together. Refunds of 200 and 100 to one player end as a single row
  // of 300.
  for (RaVaravSettleRow& r : rows) {
    if (r.uid == uid && r.status == status) {
      r.deltaGold += delta;
      return;
    }
  }
  rows.push_back({uid, status, delta});
}

bool contains(const std::vector<std::int64_t>& list, std::int64_t uid) {
  return std::find(list.begin(), list.end(), uid) != list.end();
}

}  // namespace

// ---- display rows ----------------------------------------------------------------------------

RaVaravRealTimeSettlePlayerData::Ptr RaVaravRealTimeSettlePlayerData::createWithSeatData(
    const SeatData* seat, const RaVaravRealTimeSettleData* payment, std::optional<std::int64_t> uid) {
  // A null result is not an error for initSettlePlayerData, which then keeps no display row for
  // that uid.
  if (!seat || !payment || !uid) {
    print_manager("Warning: RaVaravRealTimeSettlePlayerData:createWithSeatData seatData, settleData or uid == nil");
    return nullptr;
  }
  auto row = std::make_shared<RaVaravRealTimeSettlePlayerData>();
  row->uid_ = *uid;
  // Empty when the uid has no row or is neither payer nor receiver. The name lookup gets the
  // optional as it is, while the stored list turns that case into an empty one.
  const auto from = payment->getFromUids(*uid);
  row->fromUids_ = from.value_or(std::vector<std::int64_t>{});
  row->fromName_ = seat->getFromListName(from);
  row->action_ = payment->getAction();
  row->isWinAction_ = payment->getIsWinAction();
  row->allPoint_ = payment->getAllPoint();
  row->status_ = payment->getStatusWithUid(*uid).value_or(0);
  row->deltaGold_ = payment->getDeltaGoldWithUid(*uid);
  if (const auto& points = payment->getPoints()) row->pointIds_ = *points;
  return row;
}

// Made on the first call and kept, so later calls return the same list. Ids without a record are
// dropped, and the list can be shorter than pointIds_.
const std::vector<RaVaravPointDataBase>& RaVaravRealTimeSettlePlayerData::getPointDataArr() const {
  if (!pointDataArr_) {
    pointDataArr_.emplace();
    pointDataArr_->reserve(pointIds_.size());
    for (int id : pointIds_) {
      if (auto record = RaVaravPointDataBase::create(id)) pointDataArr_->push_back(std::move(*record));
    }
  }
  return *pointDataArr_;
}

const std::vector<int>& RaVaravRealTimeSettlePlayerData::getPointList() const {
  if (!pointList_) {
    pointList_.emplace();
    // The ids that have a record, found without making the records: the end settlement sums
    // them for every row of every payment.
    for (int id : pointIds_) {
      if (RaVaravPointDataBase::exists(id)) pointList_->push_back(id);
    }
  }
  return *pointList_;
}

// Builds the label once and keeps it. The last extra id that is not a root gives the opening word,
// the last lower id gives the pattern, and root ids are counted. With a pattern P, two roots and
// no opening word, the receiver reads "胡(P 2根)" and the payer "点炮(P 2根)".
const std::string& RaVaravRealTimeSettlePlayerData::getPointName() const {
  if (pointName_) return *pointName_;
  const bool receiver = status_ == kWinStatus;
  std::string head;
  std::optional<std::string> pattern;
  int roots = 0;
  // The test is on the records found, not on the ids, so a payment whose ids are all unknown is
  // named by its action like one without ids.
  if (const auto& records = getPointDataArr(); !records.empty()) {
    for (const auto& p : records) {
      if (p.id >= kFirstExtraPointId) {
        if (p.id == kRootPointId) ++roots;
        else head = p.name;
      } else {
        pattern = p.name;
      }
    }
    // The default words already differ for the two sides; only a name taken from a record needs
    // the passive prefix for the payer.
    if (head.empty()) head = receiver ? "胡" : "点炮";
    else if (!receiver) head = "被" + head;
  } else {
    switch (static_cast<MjAction>(action_)) {
      case MjAction::kChowGang:
      case MjAction::kMingGang: head = receiver ? "刮风" : "被刮风"; break;
      case MjAction::kAnGang: head = receiver ? "下雨" : "被下雨"; break;
      // In a refund or a transfer the payer is the one who acts, so here the passive form goes to
      // the receiver, the reverse of the kongs and the end checks.
      case MjAction::kTuiShui: head = receiver ? "被退税" : "退税"; break;
      case MjAction::kHuJiaoZhuanYi: head = receiver ? "被呼叫转移" : "呼叫转移"; break;
      case MjAction::kChaHuaZhu: head = receiver ? "查花猪" : "被查花猪"; break;
      case MjAction::kChaDaJiao: head = receiver ? "查大叫" : "被查大叫"; break;
      // A pushed payment of a kind this client does not name: shown by its gold alone.
      default: break;
    }
  }
  if (pattern) {
    char roots_[16];
    std::snprintf(roots_, sizeof roots_, "%d", roots);
    pointName_ = roots > 0 ? head + "(" + *pattern + " " + roots_ + "根)" : head + "(" + *pattern + ")";
  } else {
    pointName_ = head;
  }
  return *pointName_;
}

// A payment without points (allPoint_ of 0) is shown as 1倍. Two 64-bit numbers of at most 20
// characters and the UTF-8 text around them need 54 bytes with the terminator, so 64 are enough.
std::string RaVaravRealTimeSettlePlayerData::tostring() const {
  char figures[64];
  std::snprintf(figures, sizeof figures, " %lld倍  %lld金币 ", static_cast<long long>(allPoint_ != 0 ? allPoint_ : 1),
                static_cast<long long>(deltaGold_));
  return getPointName() + figures + fromName_;
}

// ---- the record ------------------------------------------------------------------------------

RaVaravRealTimeSettleData::Ptr RaVaravRealTimeSettleData::create(const Value& record) {
  SeatTableReader r(record, "RaVaravRealTimeSettleData");
  auto p = std::make_shared<RaVaravRealTimeSettleData>();
  p->uid_ = r.integer("uid", 0);
  p->action_ = r.integerIn("action", 0, 0, 255);
  if (auto points = r.integerList("points")) {
    // Set as soon as a list is present, even an empty one, so that "no points given" and "an empty
    // list" stay different; toTable writes the field back only when it is set.
    p->points_.emplace();
    for (std::int64_t id : *points) {
      // The range is checked on the 64-bit value, before the cast to int could cut it down to an
      // id that looks valid.
      if (id <= 0 || id > 100000) {
        r.refuse("points", "holds an entry that is not a point id");
        break;
      }
      p->points_->push_back(static_cast<int>(id));
    }
  }
  p->allPoint_ = r.integer("allPoint", 0);
  if (auto uids = r.integerList("beClearUids")) {
    for (std::int64_t uid : *uids) p->beClear_[uid] = true;
  }
  const Value& settles = record["settles"];
  // A missing value or an empty map passes as no rows; anything else that is not a list refuses
  // the record.
  if (!settles.isAbsent() && !settles.isList() && !(settles.isMap() && settles.empty()))
    r.refuse("settles", "is not a list");
  for (const Value& entry : settles.items()) {
    SeatTableReader er(entry, "RaVaravRealTimeSettleData settle");
    RaVaravSettleRow row;
    row.uid = er.integer("uid", 0);
    row.status = er.integerIn("status", 0, -1, 1);
    row.deltaGold = er.integer("deltaGold", 0);
    // The reader would quietly give 0 for a missing uid, so its presence is asked for separately.
    if (!entry.has("uid")) er.refuse("uid", "is missing");
    if (!er.ok()) {
      // The fault sits in the entry's own reader and has to be carried over to the record's, or
      // the final check would not see it.
      r.refuse("settles", "holds an entry that is not a settle row");
      break;
    }
    p->settles_.push_back(row);
  }
  p->isWinAction_ = r.boolean("isWinAction", false);
  if (!r.ok()) return nullptr;
  return p;
}

// Writes the fields that create reads, under the same keys, so the two have to change together.
// The display rows are left out, as they can be made again from the settle rows.
Value RaVaravRealTimeSettleData::toTable() const {
  Value settles = Value::list();
  for (const RaVaravSettleRow& row : settles_) {
    settles.push(Value::map({{"uid", row.uid}, {"status", row.status}, {"deltaGold", row.deltaGold}}));
  }
  // Lists go in by set: Value::map copies what stands in its braces.
  Value t = Value::map({{"uid", uid_}, {"action", action_}, {"allPoint", allPoint_}, {"isWinAction", isWinAction_}});
  t.set("beClearUids", intListValue(getBeClearUids()));
  t.set("settles", std::move(settles));
  if (points_) t.set("points", intListValue(*points_));
  return t;
}

RaVaravRealTimeSettleData::UidList RaVaravRealTimeSettleData::getBeClearUids() const {
  UidList out;
  for (const auto& [uid, on] : beClear_) {
    if (on) out.push_back(uid);
  }
  return out;
}

// Must run after settles_ is complete, because each display row asks this payment for its status,
// gold and opposite side. Both maps are cleared first, so it can be called again after a change.
void RaVaravRealTimeSettleData::initSettlePlayerData(const SeatData& seat) {
  settleMap_.clear();
  for (const RaVaravSettleRow& row : settles_) settleMap_[row.uid] = row;
  rows_.clear();
  for (const RaVaravSettleRow& row : settles_) {
    if (auto display = RaVaravRealTimeSettlePlayerData::createWithSeatData(&seat, this, row.uid))
      rows_[row.uid] = display;
  }
}

RaVaravRealTimeSettlePlayerData::Ptr RaVaravRealTimeSettleData::getSettlePlayerDataWithUid(std::int64_t uid) const {
  auto it = rows_.find(uid);
  return it == rows_.end() ? nullptr : it->second;
}

// The uid's first row answers. A result of 0 can mean no row or a row that moved no gold;
// getStatusWithUid tells the two apart.
std::int64_t RaVaravRealTimeSettleData::getDeltaGoldWithUid(std::int64_t uid) const {
  for (const RaVaravSettleRow& row : settles_) {
    if (row.uid == uid) return row.deltaGold;
  }
  return 0;
}

std::optional<int> RaVaravRealTimeSettleData::getStatusWithUid(std::int64_t uid) const {
  for (const RaVaravSettleRow& row : settles_) {
    if (row.uid == uid) return row.status;
  }
  return std::nullopt;
}

RaVaravRealTimeSettleData::UidList RaVaravRealTimeSettleData::getUidsWithStatus(int status) const {
  UidList out;
  for (const RaVaravSettleRow& row : settles_) {
    if (row.status == status) out.push_back(row.uid);
  }
  return out;
}

// Gives the opposite side: the payers for a receiver, the receivers for a payer. A missing status
// compares unequal to both constants and so falls through to the empty result.
std::optional<RaVaravRealTimeSettleData::UidList> RaVaravRealTimeSettleData::getFromUids(std::int64_t uid) const {
  const auto status = getStatusWithUid(uid);
  if (status == kWinStatus) return getUidsWithStatus(kLoseStatus);
  if (status == kLoseStatus) return getUidsWithStatus(kWinStatus);
  return std::nullopt;
}

bool RaVaravRealTimeSettleData::isGangAction() const { return mj::isGangAction(static_cast<MjAction>(action_)); }

bool RaVaravRealTimeSettleData::isWinAction(int code) { return mj::isWinAction(static_cast<MjAction>(code)); }

std::int64_t RaVaravRealTimeSettleData::enableLoseGold(const SeatData& seat, std::int64_t gold, std::int64_t owed) {
  return cappedPayment(seat.getEnableSettleNegative(), gold, owed);
}

// ---- support ---------------------------------------------------------------------------------

RaVaravRealTimeSettleData::UidList RaVaravRealTimeSettleData::getWinUidList(const SeatActionData& win) {
  UidList out;
  for (const SeatWinData& w : win.getWinDataArr()) out.push_back(w.getUid());
  return out;
}

// The winner comes first. A self-drawn win adds the other players still in the hand; any other win
// adds only the player it came from, and nobody if that uid is 0 or the winner's own.
RaVaravRealTimeSettleData::UidList RaVaravRealTimeSettleData::getAllUidWithWinData(SeatData& seat,
                                                                                   const SeatWinData& win) {
  UidList out{win.getUid()};
  if (isSelfDrawn(win.getAction())) {
    for (std::int64_t uid : seat.getOtherPlayUids(win.getUid())) out.push_back(uid);
  } else if (win.getFromUid() != 0 && win.getFromUid() != win.getUid()) {
    out.push_back(win.getFromUid());
  }
  return out;
}

// Sums points, not gold, over all wins of the action, and each point added to a winner is taken
// from a payer, so the balances add up to 0. A discard that gives one winner 4 points and another
// 2 leaves the discarder at -6; a self-drawn win of 3 points against two players gives +6, -3 and
// -3.
std::map<std::int64_t, std::int64_t> RaVaravRealTimeSettleData::getWinPointMap(SeatData& seat,
                                                                               const SeatActionData& win) {
  std::map<std::int64_t, std::int64_t> balance;
  for (const auto& c : seat.getPlayerCardsDataArr()) balance[c->getUid()] = 0;
  for (const SeatWinData& w : win.getWinDataArr()) {
    const std::int64_t winner = w.getUid();
    const std::int64_t p = w.getAllPoint();
    // A win without an action of its own takes the one of the whole event.
    const int code = w.getAction() != 0 ? w.getAction() : win.getActionCode();
    balance.try_emplace(winner, 0);
    if (isSelfDrawn(code)) {
      for (const auto& c : seat.getPlayerCardsDataArr()) {
        // Players no longer in the hand do not pay for a self-drawn win.
        if (c->getUid() == winner || !seat.getIsPlayingWithUid(c->getUid())) continue;
        balance[c->getUid()] -= p;
        balance[winner] += p;
      }
    } else if (w.getFromUid() != 0 && w.getFromUid() != winner) {
      balance[w.getFromUid()] -= p;
      balance[winner] += p;
    }
  }
  return balance;
}

// ---- builders --------------------------------------------------------------------------------

RaVaravRealTimeSettleData::Ptr RaVaravRealTimeSettleData::createGangWithSeatData(SeatData& seat,
                                                                                 const SeatActionData& kong) {
  const excel::RoomRow* room = seat.getRoomData();
  if (!room) return warn("createGangWithSeatData", "roomData == nil");
  if (!kong.getFirstCard()) return warn("createGangWithSeatData", "cardData == nil");
  const std::int64_t maker = kong.getUid();
  int multiplier = 0;
  UidList payers;
  switch (kong.getAction()) {
    case MjAction::kChowGang:
      multiplier = 2;
      payers = {kong.getFromUid()};
      break;
    case MjAction::kMingGang:
      multiplier = 1;
      payers = seat.getOtherPlayUids(maker);
      break;
    case MjAction::kAnGang:
      multiplier = 2;
      payers = seat.getOtherPlayUids(maker);
      break;
    default:
      print_manager("Error: RaVaravRealTimeSettleData:createGangWithSeatData action %d is not a kong",
                    kong.getActionCode());
      return nullptr;
  }
  auto p = std::make_shared<RaVaravRealTimeSettleData>();
  p->uid_ = maker;
  p->action_ = kong.getActionCode();
  p->allPoint_ = multiplier;
  std::int64_t total = 0;
  std::vector<RaVaravSettleRow> rows;
  for (std::int64_t uid : payers) {
    auto paid = payOf(seat, uid, multiplier * room->base);
    if (!paid) continue;
    // The maker receives the sum of what was paid, not of what was owed, so the rows always add up
    // to 0.
    total += paid->paid;
    rows.push_back({uid, kLoseStatus, -paid->paid});
  }
  rows.push_back({maker, kWinStatus, total});
  p->settles_ = std::move(rows);
  p->initSettlePlayerData(seat);
  return p;
}

// Settles the action as a whole before splitting it into one payment per win. Each payer is
// charged once for his net points, so his gold is capped against the full debt and not anew for
// each winner. At a base of 100, a balance of -6 is one debt of 600, and whatever is paid of it is
// shared with the winners' points as their claims.
std::vector<RaVaravRealTimeSettleData::Ptr> RaVaravRealTimeSettleData::createWinWithSeatData(
    SeatData& seat, const SeatActionData& win) {
  const excel::RoomRow* room = seat.getRoomData();
  if (!room) {
    warn("createWinWithSeatData", "roomData == nil");
    return {};
  }
  const auto& wins = win.getWinDataArr();
  if (wins.empty()) {
    warn("createWinWithSeatData", "the action has no win");
    return {};
  }
  const auto balance = getWinPointMap(seat, win);
  std::map<std::int64_t, std::int64_t> amounts;
  std::map<std::int64_t, bool> shortPayers;
  std::int64_t paidGold = 0;
  UidList payers;
  std::map<std::int64_t, std::int64_t> wonPoints;
  for (const auto& [uid, points] : balance) {
    if (points > 0) wonPoints[uid] = points;
    if (points >= 0) continue;
    // points is negative here, so the sign is turned to get a positive debt.
    auto paid = payOf(seat, uid, -points * room->base);
    if (!paid) continue;
    if (paid->isShort) shortPayers[uid] = true;
    amounts[uid] = -paid->paid;
    paidGold += paid->paid;
    payers.push_back(uid);
  }
  // Writes the winners' gold beside the payers' negative amounts. The two groups cannot overlap,
  // since a balance is either above or below 0.
  for (const auto& [uid, share] : shareOutFromPayer(seat, payers, paidGold, wonPoints)) amounts[uid] = share;
  // A player whose balance was 0, or who has no record, has no entry and counts as 0.
  auto amountOf = [&](std::int64_t uid) {
    auto it = amounts.find(uid);
    return it == amounts.end() ? std::int64_t{0} : it->second;
  };
  std::vector<Ptr> out;
  for (const SeatWinData& w : wins) {
    auto p = std::make_shared<RaVaravRealTimeSettleData>();
    p->uid_ = w.getUid();
    p->action_ = win.getActionCode();
    p->points_ = w.getPoints().value_or(std::vector<int>{});
    p->allPoint_ = w.getAllPoint();
    // The short payers of the whole action go on every win's payment, not just on the first.
    p->beClear_ = shortPayers;
    p->isWinAction_ = true;
    const std::int64_t mine = amountOf(w.getUid());
    // A single win lists each payer with his own amount. With several wins, each payment holds
    // only the winner and the player he won from, with the winner's share negated; every payment
    // then adds up to 0, and the discarder's rows add up to what he paid in all.
    if (wins.size() == 1) {
      for (std::int64_t uid : getAllUidWithWinData(seat, w)) {
        if (uid == w.getUid()) p->settles_.push_back({uid, kWinStatus, mine});
        else p->settles_.push_back({uid, kLoseStatus, amountOf(uid)});
      }
    } else {
      p->settles_.push_back({w.getUid(), kWinStatus, mine});
      p->settles_.push_back({w.getFromUid(), kLoseStatus, -mine});
    }
    p->initSettlePlayerData(seat);
    out.push_back(std::move(p));
  }
  return out;
}

// Takes back one kong: the maker pays its payers what they gave. Players who have given up get
// nothing, and the maker keeps their part: of three payments of 200 with one such player, 400 is
// refunded.
RaVaravRealTimeSettleData::Ptr RaVaravRealTimeSettleData::createTuiShui(SeatData& seat,
                                                                        const RaVaravRealTimeSettleData& kong) {
  const std::int64_t maker = kong.getUid();
  std::vector<RaVaravSettleRow> refunds;
  std::int64_t total = 0;
  for (const RaVaravSettleRow& row : kong.getSettles()) {
    if (row.uid == maker || seat.getIsGiveUpWithUid(row.uid)) continue;
    // The kong's payer rows are negative, so negating gives the refund. They hold what was really
    // paid, so a payer who was capped gets back no more than that.
    addRow(refunds, row.uid, kWinStatus, -row.deltaGold);
    total += -row.deltaGold;
  }
  if (refunds.empty()) return warn("createTuiShui", "the kong has nobody to refund");
  auto p = std::make_shared<RaVaravRealTimeSettleData>();
  p->action_ = toInt(MjAction::kTuiShui);
  std::int64_t paid = 0;
  if (auto pay = payOf(seat, maker, total)) {
    paid = pay->paid;
    if (pay->isShort) p->beClear_[maker] = true;
  }
  p->settles_.push_back({maker, kLoseStatus, -paid});
  std::map<std::int64_t, std::int64_t> owed;
  for (const RaVaravSettleRow& row : refunds) owed[row.uid] = row.deltaGold;
  // The span presents the single maker as a payer list without building a vector. The refunds are
  // the claims, which matters when he cannot pay them all.
  const auto shares = shareOutFromPayer(seat, std::span(&maker, 1), paid, owed);
  for (RaVaravSettleRow& row : refunds) {
    // at() throws if a uid is missing, so this relies on shareOutFromPayer giving an entry for
    // every claim, even when nothing was paid.
    row.deltaGold = shares.at(row.uid);
    p->settles_.push_back(row);
  }
  p->initSettlePlayerData(seat);
  return p;
}

// Passes the gold a kong brought its maker on to the players who then won. The debt is the maker's
// own row in the kong's payment, and each winner has an equal claim: 600 with two winners is
// claimed half and half, however many points each win has.
RaVaravRealTimeSettleData::Ptr RaVaravRealTimeSettleData::createHuJiaoZhuanYiWithSeatData(
    SeatData& seat, const RaVaravRealTimeSettleData& kong, const SeatActionData& win) {
  const UidList winners = getWinUidList(win);
  if (winners.empty()) return warn("createHuJiaoZhuanYiWithSeatData", "the action has no winner");
  const std::int64_t maker = kong.getUid();
  const std::int64_t owed = kong.getDeltaGoldWithUid(maker);
  auto p = std::make_shared<RaVaravRealTimeSettleData>();
  p->action_ = toInt(MjAction::kHuJiaoZhuanYi);
  std::int64_t paid = 0;
  if (auto pay = payOf(seat, maker, owed)) {
    paid = pay->paid;
    if (pay->isShort) p->beClear_[maker] = true;
  }
  p->settles_.push_back({maker, kLoseStatus, -paid});
  std::map<std::int64_t, std::int64_t> equalParts;
  for (std::int64_t uid : winners) equalParts[uid] = 1;
  const auto shares = shareOutFromPayer(seat, std::span(&maker, 1), paid, equalParts);
  for (std::int64_t uid : winners) p->settles_.push_back({uid, kWinStatus, shares.at(uid)});
  p->initSettlePlayerData(seat);
  return p;
}

// Common to both end checks: every payer owes every receiver the multiplier times the base. With a
// multiplier of 16, two receivers and a base of 100, each payer owes 3200.
RaVaravRealTimeSettleData::Ptr RaVaravRealTimeSettleData::createEndCheck(SeatData& seat, const UidList& payers,
                                                                         const UidList& receivers, int multiplier,
                                                                         MjAction code, const char* builder) {
  const excel::RoomRow* room = seat.getRoomData();
  if (!room) return warn(builder, "roomData == nil");
  if (payers.empty() || receivers.empty()) return warn(builder, "an empty group");
  auto p = std::make_shared<RaVaravRealTimeSettleData>();
  p->action_ = toInt(code);
  p->allPoint_ = multiplier;
  // The count is widened to 64 bits before the multiplication, so the product is not held to the
  // range of int.
  const std::int64_t owedPoints = multiplier * static_cast<std::int64_t>(receivers.size());
  std::int64_t paidGold = 0;
  for (std::int64_t uid : payers) {
    auto pay = payOf(seat, uid, owedPoints * room->base);
    if (!pay) continue;
    if (pay->isShort) p->beClear_[uid] = true;
    paidGold += pay->paid;
    p->settles_.push_back({uid, kLoseStatus, -pay->paid});
  }
  // Every receiver is owed the same by every payer.
  std::map<std::int64_t, std::int64_t> equalParts;
  for (std::int64_t uid : receivers) equalParts[uid] = 1;
  // The payments go into one pot that is split by equal claims, so a payer who falls short lowers
  // every receiver's share and not just one player's.
  const auto shares = shareOutFromPayer(seat, payers, paidGold, equalParts);
  for (std::int64_t uid : receivers) p->settles_.push_back({uid, kWinStatus, shares.at(uid)});
  p->initSettlePlayerData(seat);
  return p;
}

RaVaravRealTimeSettleData::Ptr RaVaravRealTimeSettleData::createHuaZhuWithSeatData(SeatData& seat, const UidList& pigs,
                                                                                   const UidList& others) {
  return createEndCheck(seat, pigs, others, 16, MjAction::kChaHuaZhu, "createHuaZhuWithSeatData");
}

RaVaravRealTimeSettleData::Ptr RaVaravRealTimeSettleData::createDaJiaoWithSeatData(SeatData& seat,
                                                                                   const UidList& notReady,
                                                                                   const UidList& ready) {
  return createEndCheck(seat, notReady, ready, 8, MjAction::kChaDaJiao, "createDaJiaoWithSeatData");
}

// Refunds at the end of the hand the kongs that still stand, for several makers in one payment.
// The payments are walked in the order the seat holds them to find those kongs; then each
// refunder's debts are added up, capped and shared out separately.
RaVaravRealTimeSettleData::Ptr RaVaravRealTimeSettleData::createTuiShuiWithSeatData(SeatData& seat,
                                                                                    const UidList& refunders,
                                                                                    const UidList& others) {
  if (refunders.empty() || others.empty()) return warn("createTuiShuiWithSeatData", "an empty group");
  // The kongs still standing: a refund made during the hand took back the added kong it
  // followed (the robbed one); the other kongs it followed are refunded again here.
  std::vector<const RaVaravRealTimeSettleData*> kongs;
  for (const auto& s : seat.getRealTimeSettleDataArr()) {
    // Payments of another type give null and are passed over. The pointers kept below still belong
    // to the seat's list, which must not change while they are in use.
    const auto* payment = dynamic_cast<const RaVaravRealTimeSettleData*>(s.get());
    if (!payment) continue;
    if (payment->isGangAction()) {
      kongs.push_back(payment);
    } else if (payment->getAction() == toInt(MjAction::kTuiShui) && !kongs.empty() &&
               kongs.back()->getAction() == toInt(MjAction::kMingGang)) {
      kongs.pop_back();
    }
  }
  if (kongs.empty()) return warn("createTuiShuiWithSeatData", "no kong to refund");
  auto p = std::make_shared<RaVaravRealTimeSettleData>();
  p->action_ = toInt(MjAction::kTuiShui);
  std::vector<RaVaravSettleRow> receivers;
  for (std::int64_t r : refunders) {
    std::vector<RaVaravSettleRow> refunds;
    std::int64_t total = 0;
    for (const auto* kong : kongs) {
      if (kong->getUid() != r) continue;
      for (const RaVaravSettleRow& row : kong->getSettles()) {
        // Only players in others are refunded; what the rest paid for the kong stays with its
        // maker.
        if (!contains(others, row.uid)) continue;
        // Merged over all of this refunder's kongs: 200 for one and 100 for another become one
        // debt of 300 to that player, so the cap is applied once to the total.
        addRow(refunds, row.uid, kWinStatus, -row.deltaGold);
        total += -row.deltaGold;
      }
    }
    // A refunder without a kong to give back gets no row at all, not a row of 0.
    if (refunds.empty()) continue;
    std::int64_t paid = 0;
    if (auto pay = payOf(seat, r, total)) {
      paid = pay->paid;
      if (pay->isShort) p->beClear_[r] = true;
    }
    p->settles_.push_back({r, kLoseStatus, -paid});
    std::map<std::int64_t, std::int64_t> owed;
    for (const RaVaravSettleRow& row : refunds) owed[row.uid] = row.deltaGold;
    const auto shares = shareOutFromPayer(seat, std::span(&r, 1), paid, owed);
    // Collected apart from settles_ and merged across refunders, so a player refunded by two
    // makers appears in one row, after all the payers.
    for (const RaVaravSettleRow& row : refunds) addRow(receivers, row.uid, kWinStatus, shares.at(row.uid));
  }
  if (p->settles_.empty()) return warn("createTuiShuiWithSeatData", "no refunder made a kong paid by the others");
  for (const RaVaravSettleRow& row : receivers) p->settles_.push_back(row);
  p->initSettlePlayerData(seat);
  return p;
}

}  // namespace mj
