/*
 * Holds the settlement of a hand in two forms, the rows the server sends and the rows the device
 * shows, and writes the request that reports a local result. Server data is checked while it is
 * read, and one bad row refuses the whole settlement. setOnlineSettleData then matches server rows
 * to local rows by uid and overwrites the local gold, experience and bonus lists with the server's
 * figures. Totals such as double times, sum times and added experience are worked out on first use
 * and kept in the row.
 */
#include "app/models/seat/SeatSettleData.h"

#include <algorithm>

#include "app/configs/IdConfig.h"
#include "app/configs/ItemIdConfig.h"
#include "app/models/UserData.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/SeatTableReader.h"

namespace mj {

namespace {

// Status 1 alone counts as in effect; a buff without a status reads as 0 and does not.
bool inEffect(const Value& buff) { return buff["status"].asInt(0) == 1; }
bool vipEntry(const Value& e) { return e["id"].asInt(0) == ItemId::kVip; }
// The exact opposite of vipEntry, so each entry of a bonus list counts either as equipment or as
// VIP and none counts twice.
bool equipEntry(const Value& e) { return e["id"].asInt(0) != ItemId::kVip; }

// An empty map passes as an empty list, since it has no entries to lose; a map with content is
// refused.
bool isBonusList(const Value& v) { return v.isAbsent() || v.isList() || (v.isMap() && v.empty()); }

}  // namespace

// Puts buffs in effect first and, within each group, the lower priority number first. A buff in
// effect with priority 5 therefore stands before an inactive one with priority 1. Anything but a
// filled list comes back unchanged.
Value sortedBuffList(Value list) {
  if (!list.isList() || list.empty()) return list;
  auto& items = list.mutableItems();
  const auto& priority = seatServices().buffShowPriority;
  // The stable sort keeps the incoming order of buffs that tie on both status and priority. The
  // priority service is asked during the comparisons, so its answer for an id must not change
  // while the sort runs.
  std::stable_sort(items.begin(), items.end(), [&](const Value& a, const Value& b) {
    const bool ea = inEffect(a), eb = inEffect(b);
    if (ea != eb) return ea;
    return priority(a["id"].asInt(0)) < priority(b["id"].asInt(0));
  });
  return list;
}

// Adds up the counts of one item over the entries that pick accepts. An accepted entry that adds
// 100 and 50 of the item and 30 of another contributes 150; a missing count adds 0.
std::int64_t sumAddItems(const Value& list, std::int64_t itemId, bool (*pick)(const Value& entry)) {
  std::int64_t sum = 0;
  for (const Value& entry : list.items()) {
    if (!pick(entry)) continue;
    for (const Value& item : entry["addItems"].items()) {
      if (item["id"].asInt(0) == itemId) sum += item["count"].asInt(0);
    }
  }
  return sum;
}

// ---- the settle request's form -----------------------------------------------------------------

SeatSettleLine SeatSettleLine::of(const SeatLocalSettleData& settle, std::int64_t uid,
                                  std::optional<std::int64_t> gold) {
  // A uid without a row gives a delta of 0 and an empty points list, so a line is made for it all
  // the same.
  const std::int64_t delta = settle.getDeltaGoldWithUid(uid);
  return SeatSettleLine{uid, gold, delta, winStatusOfDelta(delta), settle.getPointsWithUid(uid)};
}

Value SeatSettleLine::toValue() const {
  // Each field goes in at the map's end in key order: no search, no list of entries copied.
  Value::Map fields;
  // The end hint fits only while the keys go in alphabetically, so a new field belongs at its
  // sorted place among these calls.
  fields.emplace_hint(fields.end(), "deltaGold", deltaGold);
  // Without a known gold the key is left out, which keeps an unknown balance apart from a balance
  // of 0.
  if (gold) fields.emplace_hint(fields.end(), "gold", *gold);
  fields.emplace_hint(fields.end(), "points", intListValue(points));
  fields.emplace_hint(fields.end(), "uid", uid);
  fields.emplace_hint(fields.end(), "winStatus", winStatus);
  return Value(std::move(fields));
}

Value SeatSettleSummary::toValue() const {
  Value rows = Value::list();
  for (const SeatSettleLine& line : lines) rows.push(line.toValue());
  // The rows go in by set: Value::map copies what stands in its braces.
  Value t = Value::map({{"gameId", gameId}, {"roomId", roomId}});
  t.set("settles", std::move(rows));
  // A list that is present but empty is still written; only an unset one leaves the key out.
  if (clearUids) t.set("clearUids", intListValue(*clearUids));
  return t;
}

// ---- server rows -----------------------------------------------------------------------------

SeatOnlineSettlePlayerData::Ptr SeatOnlineSettlePlayerData::create(const Value& entry) {
  // Reads one server row, answering null if any field was refused. The checks run on to the end
  // before r.ok() is asked, so several problems of one row can be noted in a single pass.
  SeatTableReader r(entry, "SeatOnlineSettlePlayerData");
  auto row = std::make_shared<SeatOnlineSettlePlayerData>();
  row->uid_ = r.integer("uid", 0);
  row->gold_ = r.integer("gold", 0);
  row->deltaGold_ = r.integer("deltaGold", 0);
  const Value& items = entry["items"];
  if (!items.isAbsent()) {
    if (!isBonusList(items)) r.refuse("items", "is not a list");
    // From here on the row has an item list, even an empty one, whereas a row without the key
    // keeps items_ unset. sumOf answers 0 in both cases.
    row->items_.emplace();
    for (const Value& item : items.items()) {
      auto id = wholeNumber(item["id"]);
      auto count = wholeNumber(item["count"]);
      if (!id || !count) {
        r.refuse("items", "holds an entry without a whole id and count");
        break;
      }
      row->items_->push_back({*id, *count});
    }
  }
  row->equipAddGold_ = r.integer("equipAddGold", 0);
  row->equipAddExp_ = r.integer("equipAddExp", 0);
  row->vipAddExp_ = r.integer("vipAddExp", 0);
  for (std::string_view key : {"buffList", "equipAddGoldList", "equipAddExpList"}) {
    if (!isBonusList(entry[key])) r.refuse(key, "is not a list");
  }
  if (!r.ok()) return nullptr;
  // The lists are taken over in the server's order; sorting happens only when a list passes
  // through setBuffList.
  row->buffList_ = entry["buffList"];
  row->equipAddGoldList_ = entry["equipAddGoldList"];
  row->equipAddExpList_ = entry["equipAddExpList"];
  return row;
}

void SeatOnlineSettlePlayerData::setBuffList(Value list) { buffList_ = sortedBuffList(std::move(list)); }

std::int64_t SeatOnlineSettlePlayerData::sumOf(std::int64_t itemId) const {
  std::int64_t sum = 0;
  if (items_) {
    for (const SeatSettleItem& item : *items_) {
      if (item.id == itemId) sum += item.count;
    }
  }
  return sum;
}

std::int64_t SeatOnlineSettlePlayerData::getAllAddExp() const {
  // Summed on the first call and kept, so the items have to be complete before anyone asks.
  if (!allAddExp_) allAddExp_ = sumOf(ItemId::kExp);
  return *allAddExp_;
}

std::int64_t SeatOnlineSettlePlayerData::getAllAddHeart() const {
  if (!allAddHeart_) allAddHeart_ = sumOf(ItemId::kHeart);
  return *allAddHeart_;
}

SeatOnlineSettleData::Ptr SeatOnlineSettleData::create(const Value& data) {
  SeatTableReader r(data, "SeatOnlineSettleData");
  auto settle = std::make_shared<SeatOnlineSettleData>();
  settle->gameId_ = r.integer("gameId", 0);
  settle->roomId_ = r.integer("roomId", 0);
  const Value& rows = data["settles"];
  if (!rows.isAbsent() && !isBonusList(rows)) r.refuse("settles", "is not a list");
  for (const Value& entry : rows.items()) {
    auto row = SeatOnlineSettlePlayerData::create(entry);
    // A settlement lacking one player's row would be misleading, so a single unreadable row drops
    // the whole of it.
    if (!row) {
      r.refuse("settles", "holds an entry that is not a settlement row");
      break;
    }
    settle->settleDataArr_.push_back(std::move(row));
  }
  if (!r.ok()) return nullptr;
  return settle;
}

SeatOnlineSettlePlayerData::Ptr SeatOnlineSettleData::getSettleDataWithUid(std::int64_t uid) const {
  // The first match wins if a uid stands in several rows.
  for (const auto& row : settleDataArr_) {
    if (row->getUid() == uid) return row;
  }
  return nullptr;
}

std::optional<std::vector<SeatSettleItem>> SeatOnlineSettleData::getItemDataArrWithUid(std::int64_t uid) const {
  if (auto row = getSettleDataWithUid(uid)) return row->getItemDataArr();
  return std::nullopt;
}

// ---- local rows ------------------------------------------------------------------------------

bool SeatLocalSettlePlayerData::createWithTable(const Value&) { return false; }

// Replaces the local figures with the server's; a null row leaves them untouched.
void SeatLocalSettlePlayerData::setOnlineSettlePlayerData(const SeatOnlineSettlePlayerData* server) {
  if (!server) return;
  const std::int64_t bonusExp = server->getEquipAddExp() + server->getVipAddExp();
  const std::int64_t allExp = server->getAllAddExp();
  // The server's total experience includes the bonuses, so they are taken out to get the plain
  // gain. A total of 120 with 20 from equipment and 10 from VIP gives deltaExp_ 90 and addExp_ 30.
  // Bonuses at or above the total give 0 instead of a negative gain.
  deltaExp_ = bonusExp < allExp ? allExp - bonusExp : 0;
  addExp_ = bonusExp;
  deltaGold_ = server->getDeltaGold();
  addGold_ = server->getEquipAddGold();
  beClear_ = server->getGold() == 0;
  deltaHeart_.reset();
  // Has to follow the assignment of deltaGold_, or the status would describe the earlier local
  // result.
  winStatus_ = winStatusOfDelta(deltaGold_);
  setBuffList(server->getBuffList());
  equipAddGoldList_ = server->getEquipAddGoldList();
  equipAddExpList_ = server->getEquipAddExpList();
}

void SeatLocalSettlePlayerData::setBuffList(Value list) {
  if (!list.isList() || list.empty()) {
    buffList_ = std::move(list);
    return;
  }
  buffList_ = sortedBuffList(std::move(list));
  // Counts only buffs in effect: of two buffs adding 200 and 300 gold, with only the first at
  // status 1, the sum is 200.
  buffAddGold_ = sumAddItems(buffList_, ItemId::kGold, inEffect);
}

bool SeatLocalSettlePlayerData::isOwnRow() const {
  if (uid_ == kSelfRobotId) return true;
  const std::int64_t own = UserData::services().loggedInUid();
  // The test for 0 keeps a row with uid 0 from passing as the own row while nobody is logged in.
  return own != 0 && uid_ == own;
}

std::string SeatLocalSettlePlayerData::getNickname() const {
  if (isOwnRow()) {
    // The platform is asked once and an empty answer is kept too, so later calls go straight to
    // the row's nickname.
    if (!channelNickname_) channelNickname_ = UserData::services().platformNickname();
    if (!channelNickname_->empty()) return *channelNickname_;
  }
  return nickname_.value_or(std::string());
}

std::string SeatLocalSettlePlayerData::getIconUrl() const {
  if (isOwnRow()) {
    if (!headUrl_) headUrl_ = UserData::services().platformHeadUrl();
    if (!headUrl_->empty()) return *headUrl_;
  }
  // Reached for other players and for an own row whose platform picture is empty. The address is
  // built once from the icon, with an empty text standing in for a missing one.
  if (!iconUrl_) iconUrl_ = UserData::headPictureUrl(icon_.value_or(std::string()));
  return *iconUrl_;
}

std::string SeatLocalSettlePlayerData::getDefaultIconImage() const {
  return sex_ == kMale ? "image/icon_default/icon_default_head_1.jpg" : "image/icon_default/icon_default_head_0.jpg";
}

std::int64_t SeatLocalSettlePlayerData::getDoubleTimes() const {
  if (!doubleTimes_) {
    // 62 is the largest shift that keeps the power of two positive in a signed 64-bit number. A
    // count of 3 gives 8; a missing or negative count gives 1.
    const int n = std::clamp(doubleCount_.value_or(0), 0, 62);
    doubleTimes_ = std::int64_t{1} << n;
  }
  return *doubleTimes_;
}

std::int64_t SeatLocalSettlePlayerData::getSumTimes() const {
  // Points times doubles times task times, with the task factor at least 1 so that a missing or
  // zero one does not wipe out the product. 6 points with a double count of 2 and no task give 24.
  if (!sumTimes_) sumTimes_ = getAllPoint() * getDoubleTimes() * std::max<std::int64_t>(taskTimes_.value_or(1), 1);
  return *sumTimes_;
}

std::int64_t SeatLocalSettlePlayerData::getDeltaGoldWithBuffList() const {
  // Sums the list afresh instead of using buffAddGold_; a delta of -500 with an active buff adding
  // 200 gives -300.
  return deltaGold_ + sumAddItems(buffList_, ItemId::kGold, inEffect);
}

std::int64_t SeatLocalSettlePlayerData::getEquipAddGold() const {
  // Shares equipAddGoldList_ with getVipAddGold; together the two cover all the gold in the list.
  return sumAddItems(equipAddGoldList_, ItemId::kGold, equipEntry);
}

std::int64_t SeatLocalSettlePlayerData::getVipAddGold() const {
  return sumAddItems(equipAddGoldList_, ItemId::kGold, vipEntry);
}

Value SeatLocalSettlePlayerData::toTable() const {
  Value t = Value::map({{"uid", uid_},
                        {"winStatus", winStatus_},
                        {"nickname", getNickname()},
                        {"sex", sex_},
                        {"deltaGold", deltaGold_},
                        {"addGold", addGold_},
                        {"deltaExp", deltaExp_},
                        {"addExp", addExp_},
                        {"currentWins", currentWins_},
                        {"beClear", beClear_},
                        {"allPoint", getAllPoint()},
                        {"direction", direction_}});
  // Unset optional fields stay out of the table, so a reader can tell a missing value from a zero
  // or an empty text.
  if (icon_) t.set("icon", *icon_);
  if (newtitle_) t.set("newtitle", *newtitle_);
  if (doubleCount_) t.set("doubleCount", *doubleCount_);
  if (taskTimes_) t.set("taskTimes", *taskTimes_);
  if (fromName_) t.set("fromName", *fromName_);
  if (bestPointNameInTable_) t.set("bestPointNameInTable", *bestPointNameInTable_);
  Value hand = Value::list();
  for (const CardData& c : handCardDataArr_) hand.push(c.toTable());
  t.set("handCards", std::move(hand));
  Value pairs = Value::list();
  for (const PairData& p : pairDataArr_) pairs.push(p.toTable());
  t.set("pairDatas", std::move(pairs));
  Value points = Value::list();
  for (const PointDataBase& p : pointDataArr_) points.push(p.toTable());
  t.set("points", std::move(points));
  return t;
}

// ---- the settlement --------------------------------------------------------------------------

SeatLocalSettleData::Ptr SeatLocalSettleData::createWithSeatData(const SeatData&) { return nullptr; }

void SeatLocalSettleData::setOnlineSettleData(const SeatOnlineSettleData* server) {
  if (!server) return;
  for (const auto& serverRow : server->getSettleDataArr()) {
    // Server rows without a local row are skipped, and local rows the server does not mention keep
    // their own figures.
    if (auto row = getSettlePlayerDataWithUid(serverRow->getUid())) row->setOnlineSettlePlayerData(serverRow.get());
  }
}

SeatLocalSettlePlayerData::Ptr SeatLocalSettleData::getSettlePlayerDataWithUid(std::int64_t uid) const {
  for (const auto& row : rows_) {
    if (row && row->getUid() == uid) return row;
  }
  return nullptr;
}

SeatLocalSettlePlayerData::Ptr SeatLocalSettleData::getSettlePlayerDataWithDirection(int direction) const {
  for (const auto& row : rows_) {
    if (row && row->getDirection() == direction) return row;
  }
  return nullptr;
}

std::int64_t SeatLocalSettleData::getDeltaGoldWithUid(std::int64_t uid) const {
  auto row = getSettlePlayerDataWithUid(uid);
  // A missing row answers 0, the same as a player whose gold did not change; callers who must tell
  // them apart need the row itself.
  return row ? row->getDeltaGold() : 0;
}

int SeatLocalSettleData::getWinStatusWithUid(std::int64_t uid) const {
  auto row = getSettlePlayerDataWithUid(uid);
  return row ? row->getWinStatus() : 0;
}

int SeatLocalSettleData::getWinStatusWithDirection(int direction) const {
  auto row = getSettlePlayerDataWithDirection(direction);
  return row ? row->getWinStatus() : 0;
}

std::vector<int> SeatLocalSettleData::getPointsWithUid(std::int64_t uid) const {
  auto row = getSettlePlayerDataWithUid(uid);
  return row ? row->getPoints() : std::vector<int>{};
}

Value SeatLocalSettleData::toTable() const {
  Value rows = Value::list();
  for (const auto& row : rows_) rows.push(row->toTable());
  // By set, not in Value::map's braces, which would copy the rows.
  Value t = Value::map();
  t.set("settlePlayers", std::move(rows));
  return t;
}

}  // namespace mj
