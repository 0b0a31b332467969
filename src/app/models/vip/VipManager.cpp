/*
 * Joins the level, box and crown tables into one record per level on first use, and keeps the
 * player's level, points and package list beside them. State enters by the profile
 * (updateVipInfo), by the points push and by the answers to the two package requests. The push
 * handler saves the old values before overwriting them, then marks packages of gained levels
 * claimable and announces the change. Package changes from answers and pushes end in setUnreadNum,
 * which also sends the unread event.
 */
#include "app/models/vip/VipManager.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/account/AccountNames.h"
#include "app/models/login/LoginManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/NetCode.h"
#include "app/network/Publishes.h"
#include "app/network/Requests.h"
#include "app/network/SocketClient.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"

namespace mj {

MJ_DEFINE_MANAGER(VipManager)

namespace {

// Falls back only when the table is absent: an empty list that was given stays in use. The result
// is a reference, so `given` must outlive it.
const Value& tableOr(const Value& given, std::string_view name) {
  return given.isAbsent() ? excel::table(name) : given;
}

// Gives the first match, so later duplicates of an id are ignored. The pointer leads into `rows`
// and holds only while that list is unchanged.
const Value* firstRowWith(const Value& rows, std::string_view key, const Value& id) {
  if (!rows.isList() || !id.isNumber()) return nullptr;
  for (const Value& row : rows.items()) {
    if (row[key].isNumber() && row[key].asInt() == id.asInt()) return &row;
  }
  return nullptr;
}

// On a shared key the value from `over` wins.
void layOver(Value& row, const Value& over) {
  for (const auto& [key, value] : over.entries()) row.set(key, value);
}

}  // namespace

void VipManager::initPublishListener() {
  publisherArr_.push_back(std::make_shared<PublishVipPoint>(
      [this](PublishBase& push) { onPublishVipPointChange(push.getResponseModel()); }));
}

void VipManager::buildRecords() {
  if (built_) return;
  // Set before the tables are checked, so a missing level table leaves the records empty for good
  // and is logged once.
  built_ = true;
  const Value& levels = tableOr(tables_.levels, "PlayerVipLevelConfig");
  const Value& boxes = tableOr(tables_.boxes, "PlayerVipLevelBoxConfig");
  const Value& crowns = tableOr(tables_.crowns, "PlayerVipCrownType");
  if (!levels.isList()) {
    print_manager("vip: no level table");
    return;
  }
  for (const Value& level : levels.items()) {
    if (!level.isMap() || !level["level"].isNumber()) {
      print_manager("vip: a level row without level skipped");
      continue;
    }
    // A copy, because the overlays below must not write into the table.
    Value row = level;
    // The order decides conflicts: box columns replace level columns, and crown columns replace
    // both. A level without a box row also gets no crown, since the crown id is taken from the
    // box.
    if (const Value* box = firstRowWith(boxes, "level", level["level"]); box && box->isMap()) {
      layOver(row, *box);
      if (const Value* crown = firstRowWith(crowns, "id", (*box)["vipCrownTypeId"]); crown && crown->isMap()) {
        layOver(row, *crown);
      }
    }
    // Set after the overlays and read from the original level row, so neither box nor crown can
    // change it.
    row.set("maxIntegral", level["point"]);
    records_.push_back(VipData::make(row));
  }
}

const std::vector<std::shared_ptr<VipData>>& VipManager::getAllVipData() {
  buildRecords();
  return records_;
}

std::shared_ptr<VipData> VipManager::getVipDataByLevel(std::int64_t level) {
  for (const auto& record : getAllVipData()) {
    if (record->getLevel() == level) return record;
  }
  return nullptr;
}

// Takes the first match in table order, so the table has to be sorted by level. With bonuses 0, 5
// and 10, a percent of 5 gives the record with 10, as an equal bonus does not count.
std::shared_ptr<VipData> VipManager::getAddGoldBeginLevelVipData(std::int64_t percent) {
  for (const auto& record : getAllVipData()) {
    if (record->getShopGoldAddPer() > percent) return record;
  }
  return VipData::make(Value::map({{"level", 0}, {"shopGoldAddPer", 0}}));
}

void VipManager::updateVipInfo(std::int64_t level, std::int64_t points) {
  level = std::clamp<std::int64_t>(level, 0, kMaxVipLevel);
  // The old level only moves down here: with 3 stored, a new level 5 keeps 3 and a new level 2
  // stores 2. A gain thus stays visible until setOldLevel changes it.
  if (!oldLevel_ || level < *oldLevel_) oldLevel_ = level;
  level_ = level;
  points_ = points;
}

std::shared_ptr<VipData> VipManager::getCurrentVipData() {
  if (!level_) return nullptr;
  // Players at level 0 are shown the record of level 1, so the raw level has to be read from
  // getCurrentVipLevel.
  auto record = getVipDataByLevel(std::max<std::int64_t>(*level_, 1));
  if (!record) return nullptr;
  // A copy: the shared level record never carries one player's points.
  auto current = VipData::make(record->getProperties());
  current->setIntegral(points_.value_or(0));
  return current;
}

// The level records stay, as they come from the tables and not from an account. No unread event is
// sent here.
void VipManager::clearLocalData() {
  level_.reset();
  points_.reset();
  oldLevel_.reset();
  oldIntegral_.reset();
  oldMaxIntegral_.reset();
  addIntegral_.reset();
  canLevelUp_ = false;
  packages_ = Value::list();
  unreadNum_ = 0;
}

bool VipManager::isOpenVipLevelPackage() const {
  return askLink(accountLinks().paramSwitch, true, kConfigVipLevelPackageOpen);
}

bool VipManager::requestVipLevelPackageInfo() {
  if (!isOpenVipLevelPackage()) return false;
  // The weak pointer lets an answer that arrives after the manager is gone be dropped.
  auto request = std::make_shared<NamedRequest<REQUEST_VIP_LEVEL_PACKAGE_GET_INFO>>(
      Value::map({{"uid", getValue(kUid).asInt(0)}}), [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock()) self->responseVipLevelPackageInfo(done);
      });
  return accountLinks().socket().sendGameServer(request);
}

void VipManager::responseVipLevelPackageInfo(RequestBase& request) {
  const Value& answer = request.getResponseModel();
  if (request.getCode() == NetCode::OK) {
    // Anything but a list becomes an empty one, so packages_ can still be iterated. After a failed
    // request the previous list stays, and the event goes out either way.
    packages_ = answer["packages"].isList() ? answer["packages"] : Value::list();
    recountUnread();
  }
  bus().sendMsg(kEventDidResponseVipLevelPackageInfo, Value::map({{"code", request.getCode()}, {"data", answer}}));
}

bool VipManager::requestGetVipLevelPackage(std::int64_t uid, std::int64_t level) {
  // The level travels with the callback because the handler marks the claimed row by it.
  auto request = std::make_shared<NamedRequest<REQUEST_VIP_LEVEL_PACKAGE_AWARD>>(
      Value::map({{"uid", uid}, {"level", level}}), [weak = weak_from_this(), level](RequestBase& done) {
        if (auto self = weak.lock()) self->responseGetVipLevelPackage(done, level);
      });
  return accountLinks().socket().sendGameServer(request);
}

void VipManager::responseGetVipLevelPackage(RequestBase& request, std::int64_t level) {
  const Value& answer = request.getResponseModel();
  const int code = request.getCode();
  Value award;
  if (code == NetCode::OK) {
    for (Value& row : packages_.mutableItems()) {
      // A row without a level reads as -1 and so matches no real level.
      if (row["level"].asInt(-1) == level) row.set("status", 2);
    }
    // Lowers the count by one instead of recounting the list, and stops at 0.
    setUnreadNum(std::max(0, unreadNum_ - 1));
    if (answer["items"].isList() && !answer["items"].empty()) {
      award = Value::map({{"items", answer["items"]}});
      if (answer["vipItems"].isList()) award.set("vipItems", answer["vipItems"]);
      if (answer["firstItems"].isList()) award.set("firstItems", answer["firstItems"]);
    }
  }
  Value event = Value::map({{"code", code}});
  // A claim that failed or brought no items sends the code alone, so listeners must expect "data"
  // to be missing.
  if (!award.isAbsent()) event.set("data", award);
  bus().sendMsg(kEventDidResponseGetVipLevelPackage, event);
}

Value VipManager::getVipLevelPackageInfo(std::int64_t level) const {
  for (const Value& row : packages_.items()) {
    if (row["level"].asInt(-1) == level) return row;
  }
  return Value();
}

void VipManager::recountUnread() {
  int n = 0;
  for (const Value& row : packages_.items()) n += row["status"].asInt() == 1 ? 1 : 0;
  setUnreadNum(n);
}

void VipManager::setUnreadNum(int count) {
  unreadNum_ = count;
  bus().sendMsg(kEventDidVipIsHasUnread);
}

// The count alone is not enough: without a login manager or a login the answer is false, whatever
// unreadNum_ holds.
bool VipManager::getIsHasUnread() const {
  GlobalMgr& registry = gMgr();
  if (!registry.hasManager(LoginManager::kModulePath) || !registry.getLoginManager().getIsLogin()) return false;
  return unreadNum_ > 0;
}

void VipManager::onPublishVipPointChange(const Value& push) {
  const std::int64_t level = push["vipLevel"].asInt(0);
  // An out-of-range level drops the whole push, points included, whereas updateVipInfo clamps it.
  if (level > kMaxVipLevel || level < 0) {
    print_manager("vip: a points push of level %d ignored", level);
    return;
  }
  const std::int64_t points = push["vipPoint"].asInt(0);
  // The previous level, points and maximum must be taken before level_ and points_ are overwritten
  // below.
  const std::optional<std::int64_t> previous = level_;
  oldIntegral_ = points_;
  if (auto record = getVipDataByLevel(std::max<std::int64_t>(previous.value_or(0), 1))) {
    oldMaxIntegral_ = record->getMaxIntegral();
  }
  // Going from 120 to 150 points gives 30; with no points known yet, the full total counts as
  // added.
  addIntegral_ = points - points_.value_or(0);
  // Without a previous level nothing counts as gained, so a first push raises no level-up.
  const std::int64_t gained = previous ? level - *previous : 0;
  // Has to be read before the next line, which fills oldLevel_ when it was empty.
  const bool oldLevelKnown = oldLevel_.has_value();
  if (!oldLevel_ || level < *oldLevel_) oldLevel_ = level;
  level_ = level;
  points_ = points;
  if (gained > 0) {
    canLevelUp_ = true;
    if (isOpenVipLevelPackage()) {
      // Walks down over the levels gained: reaching 5 with 2 gained marks 5 and then 4.
      for (std::int64_t l = level; l > level - gained; --l) {
        bool found = false;
        for (Value& row : packages_.mutableItems()) {
          if (row["level"].asInt(-1) == l) {
            row.set("status", 1);
            found = true;
          }
        }
        // A level missing from the list gets a bare row, so it is counted even before the package
        // list has been fetched.
        if (!found) packages_.push(Value::map({{"level", l}, {"status", 1}}));
      }
      recountUnread();
    }
    callLink(accountLinks().requestReliefInfo);
  }
  gMgr().getUserManager().requestSelfInfo();
  bus().sendMsg(kEventOnPublishVipPointChange);
  if (gained > 0 && oldLevelKnown) bus().sendMsg(kEventDidResponseVipAddLevel, Value::map({{"addlevel", gained}}));
}

}  // namespace mj
