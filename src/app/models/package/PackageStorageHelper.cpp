/*
 * Keeps the box rows in memory, and the red points, tips and guide data in one map that goes to
 * the store file. initGameState() opens that file; before it has run, changes stay in memory. Rows
 * arrive through setStorageInfo() and addStorageInfo(), and leave by removal, by a new server list
 * or by expiry, which is checked when the rows are read. A change of rows carries on to the red
 * points, and each write of a point marks the cached total as stale. Removing a row can also make
 * the package manager ask the server for fresh data.
 */
#include "app/models/package/PackageStorageHelper.h"

#include <algorithm>
#include <set>

#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageServices.h"
#include "app/utils/GameState.h"
#include "app/utils/Log.h"
#include "app/utils/MsgBus.h"
#include "app/utils/RZTime.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"

namespace mj {

namespace {

std::string kindKey(int kind) { return std::to_string(kind); }
std::string pidKey(std::int64_t pid) { return std::to_string(pid); }

// Zero is refused before the lookup because it is what a missing or malformed goods id reads as.
bool goodsKnown(std::int64_t gid) { return gid != 0 && gMgr().getGoodsManager().getGoodsWithId(gid) != nullptr; }

// A row without an end reads as 0, so packages that last forever sort first: ends 500, none, 300
// become none, 300, 500.
std::int64_t endOf(const Value& row) { return row["endTimestamp"].asInt(0); }

}  // namespace

PackageStorageHelper& packageStorageHelper() {
  static PackageStorageHelper helper;
  return helper;
}

// ---- life cycle

void PackageStorageHelper::initGameState() {
  getTriggerPackageConfig();
  dirtyData_ = true;
  state_ = createUserDataState(store::kPackageDataFileName);
  std::optional<Value> loaded = state_ ? state_->load() : std::nullopt;
  // A missing file, or one whose content is not a map, starts as an empty map, so later code can
  // index it freely.
  file_ = std::make_shared<Value>(loaded && loaded->isMap() ? std::move(*loaded) : Value::map());
  const std::int64_t now = RZTime::GetCurrentTime();
  bool isNew = false;
  // A new file gets the current time, which would pass the "today" test below; isNew keeps the
  // reload pending all the same.
  if (!(*file_)[kCurrentTime].isNumber()) {
    file_->set(kCurrentTime, now);
    isNew = true;
  }
  const Value& points = (*file_)[kRedPointData];
  const bool complete = points.isMap() && points.size() == configuredKeys().size();
  // Must be worked out before the time is overwritten below. The reload is skipped only if the
  // file was last opened today and has as many points as there are configured packages: with 12
  // configured and 11 stored, it stays pending.
  needReloadPackageData_ = !(RZTime::IsToday((*file_)[kCurrentTime].asInt(0)) && complete && !isNew);
  firstReloadPackageData_ = true;
  file_->set(kCurrentTime, now);
}

// The points are erased, not zeroed; the next getStorageRedPointData() finds no map and rebuilds
// it with all points out.
void PackageStorageHelper::clearLocalData() {
  file_->erase(kRedPointData);
  dirtyData_ = true;
  totalRedPoint_.reset();
  delaySave();
}

void PackageStorageHelper::didChangeDay() {
  const std::vector<Value>* rows = getStorageInfo();
  const std::size_t n = rows ? rows->size() : 0;
  // The walk may ask the server for the returning player's info; the rows are copied first.
  std::vector<std::int64_t> pids;
  for (std::size_t i = 0; i < n; ++i) pids.push_back((*rows)[i]["pid"].asInt(0));
  for (std::size_t i = 0; i < pids.size(); ++i) updateStorageChangeDay(pids[i], i + 1 == pids.size());
  if (!pids.empty()) sendMsg(EVENT_UPDATE_STORAGE_INFO);
  // While this is set, the next server list may light goods points again.
  needReloadPackageData_ = true;
}

// The returning player's points depend on data the server holds, so that package asks for it; the
// others just light their goods point.
void PackageStorageHelper::updateStorageChangeDay(std::int64_t pid, bool save) {
  if (pid == PackageIdConfig::kHuiGui) {
    gMgr().getPackageManager().requestHuiGuiInfo();
    return;
  }
  updateStorageRedPointData(true, pid, Goods, save);
}

void PackageStorageHelper::save() {
  if (state_ && !state_->save(*file_)) print_manager("package box: the store file was not written");
}

void PackageStorageHelper::delaySave() {
  if (state_) state_->delaySave(file_, kDelaySave);
}

// ---- configuration

const excel::TriggerPackageTable& PackageStorageHelper::getTriggerPackageConfig() {
  if (!config_) config_.emplace(excel::TriggerPackageTable::load());
  return *config_;
}

const excel::TriggerPackageRow* PackageStorageHelper::getTriggerPackageIdConfig(std::int64_t pid) {
  return getTriggerPackageConfig().find(pid);
}

bool PackageStorageHelper::isStoragePackage(std::int64_t pid) {
  const excel::TriggerPackageRow* row = getTriggerPackageIdConfig(pid);
  return row && row->isIntoBox;
}

// A repeated id gives one key, in table order: ids 22, 22, 23 give "22", "23". initGameState()
// compares this count with the stored points, so duplicates would otherwise keep the reload
// pending at every start.
std::vector<std::string> PackageStorageHelper::configuredKeys() {
  std::vector<std::string> keys;
  std::set<std::int64_t> seen;
  for (const excel::TriggerPackageRow& row : getTriggerPackageConfig().rows()) {
    if (seen.insert(row.id).second) keys.push_back(pidKey(row.id));
  }
  return keys;
}

// ---- rows

std::size_t PackageStorageHelper::rowIndex(std::int64_t pid) const {
  if (!box_) return static_cast<std::size_t>(-1);
  for (std::size_t i = 0; i < box_->size(); ++i) {
    if ((*box_)[i]["pid"].asInt(0) == pid) return i;
  }
  return static_cast<std::size_t>(-1);
}

// The pointer leads into the live box: it is null before the first list or add, and any change of
// the rows can invalidate its elements.
const std::vector<Value>* PackageStorageHelper::getStorageInfo() {
  updateStorageInfo();
  return box_ ? &*box_ : nullptr;
}

bool PackageStorageHelper::isExistStorageInfo(std::int64_t pid) const {
  return rowIndex(pid) != static_cast<std::size_t>(-1);
}

// Derives isForever from the lack of an end time, so it has to run again whenever that field is
// set or erased. A package without configuration keeps the icon it had.
void PackageStorageHelper::decorate(Value& row) {
  if (const excel::TriggerPackageRow* config = getTriggerPackageIdConfig(row["pid"].asInt(0)))
    row.set("iconUrl", config->iconUrl);
  row.set("isForever", !row["endTimestamp"].isNumber());
}

void PackageStorageHelper::sortBox() {
  std::stable_sort(box_->begin(), box_->end(), [](const Value& a, const Value& b) { return endOf(a) < endOf(b); });
}

// A null list means the request failed: the rows stay as they are, and only the points map is made
// sure to exist. Otherwise the list replaces all rows except those marked needKeep.
void PackageStorageHelper::setStorageInfo(const Value* list) {
  if (!list) {
    getStorageRedPointData();
    return;
  }
  // Only well-formed entries of the server's list are considered: a map with a package number.
  std::vector<Value> entries;
  for (const Value& entry : list->items()) {
    if (entry.isMap() && entry["pid"].isInt()) entries.push_back(entry);
    else print_manager("package box: a server entry without a package number is dropped");
  }
  if (box_) {
    box_->erase(std::remove_if(box_->begin(), box_->end(), [](const Value& row) { return !row["needKeep"].truthy(); }),
                box_->end());
    if (!entries.empty()) {
      entries.erase(std::remove_if(entries.begin(), entries.end(),
                                   [this](const Value& e) { return !isStoragePackage(e["pid"].asInt(0)); }),
                    entries.end());
      for (Value& entry : entries) {
        const std::size_t at = rowIndex(entry["pid"].asInt(0));
        if (at == static_cast<std::size_t>(-1)) {
          box_->push_back(std::move(entry));
          continue;
        }
        Value& row = (*box_)[at];
        // A field missing from the server's entry is erased from the kept row too; a leftover end
        // time would let a package that now lasts forever expire.
        if (entry.has("endTimestamp")) row.set("endTimestamp", entry["endTimestamp"]);
        else row.erase("endTimestamp");
        if (entry.has("gids")) row.set("gids", entry["gids"]);
        else row.erase("gids");
      }
    }
  } else {
    // The first list is taken over unfiltered, as the pass below checks its rows.
    box_ = std::move(entries);
  }
  PackageManager& manager = gMgr().getPackageManager();
  // Walks backwards so that erasing a row does not shift the ones still to be visited.
  for (std::size_t i = box_->size(); i-- > 0;) {
    Value& row = (*box_)[i];
    const std::int64_t pid = row["pid"].asInt(0);
    // Kept rows skip the checks and are only decorated.
    if (!row["needKeep"].truthy()) {
      if (!isStoragePackage(pid) || !manager.isPackageOpen(pid)) {
        box_->erase(box_->begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      // One known goods id is enough: with 5 unknown and 9 known, the row stays.
      bool anyKnown = false;
      for (const Value& g : row["gids"].items()) anyKnown = anyKnown || goodsKnown(g["gid"].asInt(0));
      if (!anyKnown) {
        box_->erase(box_->begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
    }
    decorate(row);
  }
  // Passing the rows recomputes every point, which also puts out those of packages no longer in
  // the box.
  getStorageRedPointData(&*box_);
}

void PackageStorageHelper::addStorageInfo(std::int64_t pid, std::optional<std::int64_t> endTimestamp,
                                          std::optional<std::int64_t> gid, bool force) {
  // The force flag skips the open check and allows a missing goods id, but a goods id that is
  // given must be known even then.
  if (pid == 0 || !isStoragePackage(pid)) return;
  if (!force && !gMgr().getPackageManager().isPackageOpen(pid)) return;
  if (gid && !goodsKnown(*gid)) return;
  if (!gid && !force) return;
  if (!box_) box_.emplace();
  std::size_t at = rowIndex(pid);
  if (at != static_cast<std::size_t>(-1)) {
    Value& row = (*box_)[at];
    // Adding again without an end time turns a timed row into one that lasts forever.
    if (endTimestamp) row.set("endTimestamp", *endTimestamp);
    else row.erase("endTimestamp");
    if (gid) row.set("gid", *gid);
    else row.erase("gid");
    row.set("needKeep", false);
  } else {
    Value goods = Value::map();
    if (gid) goods.set("gid", *gid);
    Value row = Value::map({{"pid", pid}, {"gids", Value::list({goods})}, {"needKeep", false}});
    if (endTimestamp) row.set("endTimestamp", *endTimestamp);
    box_->push_back(std::move(row));
    at = box_->size() - 1;
  }
  addStorageRedPointDataByPid(pid);
  at = rowIndex(pid);  // the rule may ask the manager, which never changes the rows
  if (at != static_cast<std::size_t>(-1)) decorate((*box_)[at]);
  // Sorting moves rows, so the index found above is stale from here on; decorating has to come
  // first.
  sortBox();
  sendMsg(EVENT_UPDATE_STORAGE_INFO);
}

// Only the second call saves, so both points go out in one write.
void PackageStorageHelper::clearPoints(std::int64_t pid) {
  updateStorageRedPointData(false, pid, Goods, false);
  updateStorageRedPointData(false, pid, Award, true);
}

void PackageStorageHelper::removeStorageInfo(std::int64_t pid) {
  if (pid == 0 || !isStoragePackage(pid) || !box_) return;
  const std::size_t at = rowIndex(pid);
  if (at == static_cast<std::size_t>(-1)) return;
  box_->erase(box_->begin() + static_cast<std::ptrdiff_t>(at));
  clearPoints(pid);
  removePackageInfo(pid, false);
  sendMsg(EVENT_UPDATE_STORAGE_INFO);
}

// An end equal to the current time still counts as running: at 1000, a row ending at 999 goes and
// one ending at 1000 stays. No event is posted for rows dropped here.
void PackageStorageHelper::updateStorageInfo() {
  if (!box_) return;
  const std::int64_t now = RZTime::GetCurrentTime();
  for (std::size_t i = box_->size(); i-- > 0;) {
    const Value& row = (*box_)[i];
    if (row["isForever"].truthy() || !row["endTimestamp"].isNumber() || row["endTimestamp"].asInt(0) >= now) continue;
    // Copied before the erase, which invalidates the reference to the row.
    const std::int64_t pid = row["pid"].asInt(0);
    box_->erase(box_->begin() + static_cast<std::ptrdiff_t>(i));
    clearPoints(pid);
    removePackageInfo(pid, true);
  }
}

void PackageStorageHelper::removePackageInfo(std::int64_t pid, bool expired) {
  PackageManager& manager = gMgr().getPackageManager();
  const std::int64_t uid = packageServices().uid();
  if (pid == PackageIdConfig::kPackage22) {
    // Package 22 counts a refusal only when it ran out, not when it was removed; a missing counter
    // becomes 1.
    if (!expired) return;
    Value& info = manager.getPackageParams(pid).info;
    if (info.isMap()) info.set("refuseTimes", info["refuseTimes"].asInt(0) + 1);
  } else if (pid >= PackageIdConfig::kPackage23 && pid <= PackageIdConfig::kPackage31) {
    // The bounds are inclusive: 23 to 31 each refresh their own info.
    manager.requestPackageGetOneInfo(uid, pid);
  } else if (pid == PackageIdConfig::kPackage33 || pid == PackageIdConfig::kPackage36) {
    // Packages 33 and 36 are refreshed together, whichever of the two left the box.
    manager.requestPackageGetAllowTriggerList(uid);
    manager.requestPackageGetOneInfo(uid, PackageIdConfig::kPackage36);
    manager.requestPackageGetOneInfo(uid, PackageIdConfig::kPackage33);
  } else if (pid == PackageIdConfig::kPackage37) {
    manager.requestPackageGetOneInfo(uid, PackageIdConfig::kPackage37);
  }
}

// ---- red points

const Value& PackageStorageHelper::getStorageRedPointData(const std::vector<Value>* rows) {
  bool changed = false;
  // Rebuilds with all points out if there is no map, or once per start while a reload is pending.
  // The second flag stops later calls from wiping points lit since.
  if (!(*file_)[kRedPointData].isMap() || (needReloadPackageData_ && firstReloadPackageData_)) {
    Value map = Value::map();
    for (const std::string& key : configuredKeys())
      map.set(key, Value::map({{kindKey(Goods), 0}, {kindKey(Award), 0}}));
    file_->set(kRedPointData, std::move(map));
    firstReloadPackageData_ = false;
    changed = true;
  }
  if (rows) {
    std::vector<std::string> keys;
    // The keys are copied because the loop below writes to the map they come from.
    for (const auto& [key, point] : (*file_)[kRedPointData].entries()) keys.push_back(key);
    for (const std::string& key : keys) {
      bool goods = false;
      bool award = false;
      for (const Value& row : *rows) {
        if (pidKey(row["pid"].asInt(0)) != key) continue;
        // Only computes here: writing would save the file for every row, while one save at the end
        // covers them all.
        const auto rule = addStorageRedPointDataByPid(row["pid"].asInt(0), true);
        // Goods points light only while a reload is pending, so a second start on the same day
        // leaves them out. The award point follows the rule each time.
        goods = rule.first && needReloadPackageData_;
        award = rule.second;
        break;
      }
      file_->slot(kRedPointData)
          .set(key, Value::map({{kindKey(Goods), goods ? 1 : 0}, {kindKey(Award), award ? 1 : 0}}));
    }
    changed = true;
  }
  if (changed) {
    dirtyData_ = true;
    save();
  }
  return (*file_)[kRedPointData];
}

bool PackageStorageHelper::getRedPoint(std::int64_t pid, int kind) {
  return getStorageRedPointData()[pidKey(pid)][kindKey(kind)].asInt(0) == 1;
}

void PackageStorageHelper::updateStorageRedPointData(bool lit, std::int64_t pid, int kind, bool save) {
  // Makes sure the map exists, and lets a due rebuild happen before the write so that it cannot
  // wipe the new value.
  getStorageRedPointData();
  Value& map = file_->slot(kRedPointData);
  // Packages without an entry are refused, so no keys beyond the configured ones are added here.
  if (!map.isMap() || !map[pidKey(pid)].isMap()) {
    print_manager("root:updateStorageRedPointData 数据不存在");
    return;
  }
  map.slot(pidKey(pid)).set(kindKey(kind), lit ? 1 : 0);
  dirtyData_ = true;
  if (save) this->save();
}

// By default there is something to buy and nothing to collect; the branches below override this
// once the package's data is there.
std::pair<bool, bool> PackageStorageHelper::addStorageRedPointDataByPid(std::int64_t pid, bool computeOnly) {
  bool goods = true;
  bool award = false;
  PackageManager& manager = gMgr().getPackageManager();
  const Value& info = manager.getPackageInfo(pid);
  if (pid == PackageIdConfig::kHuiGui && manager.getHuiGuiInfo()) {
    const Value& huiGui = *manager.getHuiGuiInfo();
    goods = huiGui["didBuy"].asInt(0) != 1;
    award = !huiGui["didSign"].truthy();
  } else if (pid == PackageIdConfig::kPackage36 && info.isMap()) {
    goods = false;
    // The goods point stays lit as long as at least one step is unpaid.
    for (const auto& step : manager.getPackage36CurGoldArr()) goods = goods || !step.isPay;
    award = info["status"].asInt(0) == 1;
  } else if (pid == PackageIdConfig::kPackage37 && info.isMap() && info["gid"].isInt()) {
    goods = false;
    const auto minGold = manager.getPackage37MinGold(info["gid"].asInt());
    const auto gold = packageServices().gold();
    // Strictly below: with a threshold of 5000, gold of 4999 lights the award and 5000 does not.
    // If either value is unknown, it stays out.
    award = minGold && gold && *gold < *minGold;
  }
  if (!computeOnly) {
    updateStorageRedPointData(award, pid, Award, true);
    updateStorageRedPointData(goods, pid, Goods, true);
  }
  return {goods, award};
}

void PackageStorageHelper::clearRedPointOnOpen(std::int64_t pid, const Value& info) {
  if (pid == PackageIdConfig::kPackage37 && info["gid"].isNumber()) {
    const auto minGold = gMgr().getPackageManager().getPackage37MinGold(info["gid"].asInt());
    const auto gold = packageServices().gold();
    // Gold equal to the threshold, or an unknown value, leaves the point unchanged.
    if (minGold && gold && *gold > *minGold) updateStorageRedPointData(false, pid, Award, true);
    return;
  }
  updateStorageRedPointData(false, pid, Goods, true);
}

std::int64_t PackageStorageHelper::getTotalRedPoint() {
  // Fetched before the stale check, since this call may itself rebuild the map and mark the total
  // as stale.
  const Value& map = getStorageRedPointData();
  if (dirtyData_ || !totalRedPoint_) {
    std::int64_t total = 0;
    for (const auto& [key, point] : map.entries()) {
      // Counts packages, not points: one with both points lit adds 1.
      if (point[kindKey(Goods)].asInt(0) + point[kindKey(Award)].asInt(0) >= 1) ++total;
    }
    totalRedPoint_ = total;
    dirtyData_ = false;
  }
  return *totalRedPoint_;
}

// ---- tip and guide

const Value& PackageStorageHelper::getPackageStorageTipData() {
  if (!(*file_)[kTipData].isMap()) {
    Value tips = Value::map();
    for (const std::string& key : configuredKeys()) tips.set(key, false);
    file_->set(kTipData, std::move(tips));
    save();
  }
  return (*file_)[kTipData];
}

// Goes by table order, so the result does not depend on how the stored map is ordered.
std::optional<std::int64_t> PackageStorageHelper::getShowPackageStorageTipPid() {
  const Value& tips = getPackageStorageTipData();
  for (const excel::TriggerPackageRow& row : getTriggerPackageConfig().rows()) {
    if (tips[pidKey(row.id)].truthy()) return row.id;
  }
  return std::nullopt;
}

void PackageStorageHelper::resetPackageStorageTipByPid(std::int64_t pid, bool flag) {
  getPackageStorageTipData();
  Value& tips = file_->slot(kTipData);
  // Clears every configured flag first, so at most one configured package has a tip; passing false
  // leaves none.
  for (const std::string& key : configuredKeys()) tips.set(key, false);
  tips.set(pidKey(pid), flag);
  save();
}

const Value& PackageStorageHelper::getPackageStorageGuideData() {
  if (!(*file_)[kGuideData].isMap()) {
    Value guide = Value::map();
    for (const std::string& key : configuredKeys()) guide.set(key, true);
    guide.set(kGuideTable, Value::list());
    file_->set(kGuideData, std::move(guide));
    save();
  }
  return (*file_)[kGuideData];
}

// Reading consumes the entry. Entries whose package is not in the box are passed over and kept:
// with the list 24, 31 and only 31 in the box, 31 is returned and 24 remains.
std::optional<std::pair<std::string, Value>> PackageStorageHelper::getStorageGuideId() {
  const Value& guide = getPackageStorageGuideData();
  if (!box_) return std::nullopt;
  const Value& list = guide[kGuideTable];
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Compared as text, so the entry matches whether it was stored as a number or a string.
    const std::string id = list[i].toString();
    for (const Value& row : *box_) {
      if (pidKey(row["pid"].asInt(0)) != id) continue;
      Value found = row;
      auto& items = file_->slot(kGuideData).slot(kGuideTable).mutableItems();
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
      save();
      return std::make_pair(id, std::move(found));
    }
  }
  return std::nullopt;
}

// Does nothing without an id or when the package is not in the box; otherwise the first matching
// entry goes, and the file is written only if there was one.
void PackageStorageHelper::removeStorageGuideId(std::optional<std::int64_t> pid) {
  if (!pid || !isExistStorageInfo(*pid)) return;
  getPackageStorageGuideData();
  auto& items = file_->slot(kGuideData).slot(kGuideTable).mutableItems();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].toString() != pidKey(*pid)) continue;
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    save();
    return;
  }
}

const Value& PackageStorageHelper::getStorageGuideConifg() { return excel::table("PackageStorageGuideConifg"); }

}  // namespace mj
