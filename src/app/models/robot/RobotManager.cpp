#include "app/models/robot/RobotManager.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "app/GlobalMgr.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/gameSingle/GameSingleManager.h"
#include "app/utils/GameState.h"
#include "app/utils/Log.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"

namespace mj {

MJ_DEFINE_MANAGER(RobotManager)

namespace {

constexpr std::string_view kPlayerArr = "playerArr";

std::int64_t fieldOr0(const Value& data, std::string_view key) {
  const Value& field = data[key];
  const auto n = field.isBool() ? std::nullopt : field.toNumber();
  return n ? static_cast<std::int64_t>(*n) : 0;
}

// A seat record holds the worn title's id; 0, the seat's own default, shows none. The title's
// name is looked up from the id where it is shown.
std::int64_t titleIdOr0(const Value& stored) {
  return stored.isNumber() ? static_cast<std::int64_t>(stored.toNumber().value_or(0)) : 0;
}

// The offline players with a stored balance: the player's own seat and the robots below it.
bool holdsRecord(std::optional<std::int64_t> uid) { return uid && *uid <= RobotManager::kSelfRobotId; }

// A record's member is matched to its field by the first letter before the whole name is
// compared: most members differ from most names there.
const RobotBalanceField* fieldNamed(std::string_view key) {
  for (const RobotBalanceField& f : kRobotBalanceFields) {
    if (!key.empty() && key.front() == f.key.front() && key == f.key) return &f;
  }
  return nullptr;
}

// A record is read after every stored payment: in one walk of its members rather than one
// search of the record per field.
RobotBalance balanceOf(const Value& record) {
  RobotBalance b;
  for (const auto& [key, field] : record.entries()) {
    if (const RobotBalanceField* f = fieldNamed(key)) b.*(f->member) = field.asInt(0);
  }
  return b;
}

// Writes the four fields over the record's own in the same kind of walk, then adds any it
// lacks; any other member stays as it is.
void writeBalance(Value& record, const RobotBalance& b) {
  std::size_t written = 0;
  for (auto& [key, field] : record.mutableEntries()) {
    if (const RobotBalanceField* f = fieldNamed(key)) {
      field = Value(b.*(f->member));
      ++written;
    }
  }
  if (written == std::size(kRobotBalanceFields)) return;
  for (const RobotBalanceField& f : kRobotBalanceFields) {
    if (!record.has(f.key)) record.set(f.key, b.*(f.member));
  }
}

}  // namespace

void RobotManager::init() {
  ManagerBase::init();
  state_ = createUserDataState(store::kRobotDataFileName);
  auto loaded = state_->load();
  if (!loaded || !loaded->isMap() || !(*loaded)[kPlayerArr].isMap()) {
    if (state_->lastLoadError() != 0) state_->keepDamagedFileAside();
    *file_ = Value::map({{std::string(kPlayerArr), Value::map()}});
    recordPlaces_.clear();
    save();
    return;
  }
  *file_ = std::move(*loaded);
  recordPlaces_.clear();
}

Value& RobotManager::records() {
  Value& arr = file_->slot(kPlayerArr);
  if (!arr.isMap()) {
    arr = Value::map();
    recordPlaces_.clear();
  }
  return arr;
}

Value& RobotManager::recordOf(std::int64_t uid) {
  auto place = recordPlaces_.find(uid);
  if (place == recordPlaces_.end()) place = recordPlaces_.emplace(uid, &records().slot(std::to_string(uid))).first;
  return *place->second;
}

void RobotManager::save() {
  if (state_) state_->delaySave(file_, kSaveDelay);
}

// ---- the player's beans ------------------------------------------------------------------------

std::int64_t RobotManager::getBean() {
  if (!bean_) bean_ = getRobotData(kSelfRobotId).value_or(RobotBalance{}).gold;
  return *bean_;
}

void RobotManager::setBean(std::int64_t beans) {
  bean_ = beans;
  gMgr().getGameSingleManager().updateProfileGold(beans);
}

// ---- records -----------------------------------------------------------------------------------

std::optional<RobotBalance> RobotManager::getRobotData(std::optional<std::int64_t> uid) {
  if (!holdsRecord(uid)) return std::nullopt;
  Value& record = recordOf(*uid);
  if (record.isMap()) return balanceOf(record);
  RobotBalance fresh;
  fresh.uid = *uid;
  record = fresh.toTable();
  save();
  return fresh;
}

bool RobotManager::setRobotData(std::optional<std::int64_t> uid, const Value& data) {
  if (!data.isMap() || !holdsRecord(uid)) return false;
  const RobotBalance balance{*uid, fieldOr0(data, "gold"), fieldOr0(data, "wins"), fieldOr0(data, "curWins")};
  return storeBalance(balance, data.has("gold"));
}

bool RobotManager::storeBalance(const RobotBalance& balance, bool showGold) {
  if (!holdsRecord(balance.uid)) return false;
  // Every settled payment stores each player's balance: the record is found once, and only a
  // player without one yet goes the long way that makes (and saves) it.
  Value& record = recordOf(balance.uid);
  if (!record.isMap()) getRobotData(balance.uid);
  writeBalance(record, balance);
  if (showGold && balance.uid == kSelfRobotId) setBean(balance.gold);
  return true;
}

bool RobotManager::saveRobotData(std::optional<std::int64_t> uid, const Value& data) {
  const bool changed = setRobotData(uid, data);
  if (changed) save();
  return changed;
}

void RobotManager::addBean(std::optional<std::int64_t> delta, std::int64_t uid) {
  if (!delta || *delta == 0) return;
  auto record = getRobotData(uid);
  if (!record) return;
  record->gold = std::max<std::int64_t>(0, record->gold + *delta);
  saveRobotData(uid, record->toTable());
}

void RobotManager::setRobotBean(std::int64_t uid, std::int64_t beans) {
  auto record = getRobotData(uid);
  if (!record) return;
  record->gold = std::max<std::int64_t>(0, beans);
  saveRobotData(uid, record->toTable());
}

void RobotManager::setBeanWithDict(const Value& dict) {
  if (!dict.isMap() || dict.empty()) return;
  bool stored = false;
  for (const auto& [key, data] : dict.entries()) {
    const auto uid = Value(key).toNumber();
    if (!uid) {
      print_manager("Warning: RobotManager:setBeanWithDict the key %s is not a uid", key);
      continue;
    }
    stored = setRobotData(static_cast<std::int64_t>(*uid), data) || stored;
  }
  if (stored) save();
}

void RobotManager::setBalances(std::span<const RobotBalance> balances) {
  bool stored = false;
  for (const RobotBalance& balance : balances) stored = storeBalance(balance, true) || stored;
  if (stored) save();
}

const excel::RobotProfile* RobotManager::profileOf(std::int64_t uid) {
  if (!profiles_) profiles_.emplace(excel::SingleRobotInfoTable::load());
  return profiles_->find(uid);
}

Value RobotManager::getSingleGamePlayerTable(std::int64_t uid) {
  const auto record = getRobotData(uid);
  if (!record) return Value();
  using Info = excel::SingleRobotInfoTable;
  // The seat asks for this table after every stored payment to read the gold back: it is made in
  // one go rather than grown field by field, each field put at the map's end in key order (no
  // search, no copy of a list of entries).
  auto table = [&record](Value nickname, Value sex, std::int64_t title, Value lv, Value city) {
    Value::Map fields;
    fields.emplace_hint(fields.end(), "city", std::move(city));
    fields.emplace_hint(fields.end(), "curWins", record->curWins);
    fields.emplace_hint(fields.end(), "gold", record->gold);
    fields.emplace_hint(fields.end(), "lv", std::move(lv));
    fields.emplace_hint(fields.end(), "nickname", std::move(nickname));
    fields.emplace_hint(fields.end(), "sex", std::move(sex));
    fields.emplace_hint(fields.end(), "title", title);
    fields.emplace_hint(fields.end(), "uid", record->uid);
    fields.emplace_hint(fields.end(), "wins", record->wins);
    return Value(std::move(fields));
  };
  if (uid == kSelfRobotId) {
    return table(getValue(kNickname, Value(Info::kSelfNickname)), getValue(kSex, Value(0)),
                 titleIdOr0(getValue(kTitleId, Value(0))), getValue(kLv, Value(1)),
                 getValue(kCity, Value(Info::kUnknownCity)));
  }
  const excel::RobotProfile* row = profileOf(uid);
  return table(row && !row->nickname.empty() ? Value(row->nickname) : Value(Info::kUnknownNickname),
               Value(row ? row->sex : 0), row ? row->title : 0, Value(row ? row->lv : 1),
               row && !row->city.empty() ? Value(row->city) : Value(Info::kUnknownCity));
}

}  // namespace mj
