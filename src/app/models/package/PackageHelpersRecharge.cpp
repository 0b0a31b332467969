/*
 * Decides what the recharge offers 07, 18, 19, 20 and 22 show, by joining server answers held in
 * the manager with rows of the offer tables. Update answers are reduced to the known fields and
 * stored, and getAlertData later reads that info, tests the player's state and returns either
 * dialog data or nothing. Where a table holds several candidate rules, its row order is the
 * priority. For most of these packages a closed switch also means no dialog, and an update that
 * arrives while 07, 18 or 22 is closed clears the stored info.
 */
#include "app/models/package/PackageHelpersRecharge.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RechargeOfferTables.h"
#include "app/models/package/PackageConditionHelper.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageServices.h"
#include "app/models/package/PackageStorageHelper.h"
#include "app/utils/RZTime.h"
#include "app/utils/UmengConfig.h"

namespace mj {

namespace {

// Copies `keys` that `from` holds into `to`.
void copyPresent(Value& to, const Value& from, std::initializer_list<std::string_view> keys) {
  // Keys missing in `from` leave `to` untouched, so a partial answer keeps the older values when
  // `to` starts from the stored info.
  for (std::string_view key : keys) {
    if (from.has(key)) to.set(key, from[key]);
  }
}

}  // namespace

// ---- 07 luck change

bool PackageHelper07::isOpen() { return packageutil::baseOpen() && packageutil::paramOn(kConfigPackage07Open); }

void PackageHelper07::updateSuccessful(const Value& data) {
  // Anything but a map from an open package clears the info. The new info starts empty rather than
  // from the old one, so a field missing in this answer is gone afterwards.
  if (!isOpen() || !data.isMap()) {
    setInfo(Value());
    return;
  }
  Value info = Value::map();
  copyPresent(info, data, {"gold", "gid"});
  setInfo(std::move(info));
}

std::optional<PackageAlertData> PackageHelper07::getAlertData(const Value&) {
  if (!isOpen()) return std::nullopt;
  const Value& info = getInfo();
  if (!info["gold"].isNumber() || !info["gid"].isNumber()) return std::nullopt;
  const GoodsDataPtr goods = packageutil::goods(info["gid"]);
  const Value& prices = excel::table(excel::ZhuanYunTables::kModule);
  const Value& skins = excel::table(excel::ZhuanYunTables::kSkinModule);
  // Both tables must hold rows: the skin count is used as a divisor below, so an empty skin list
  // has to stop here.
  if (!goods || prices.empty() || skins.empty() || !prices.isList() || !skins.isList()) return std::nullopt;
  Value alertInfo = Value::map();
  for (const Value& row : prices.items()) {
    if (row["gid"].asInt(0) == goods->getId()) alertInfo = row;  // the last such row
  }
  // With no matching price row the dialog still opens, carrying only the skin's fields.
  if (!alertInfo.isMap()) alertInfo = Value::map();
  const std::int64_t day = packageServices().daysOfRegisterAfter();
  std::int64_t cycle = packageServices().gameParam("zhuanYunSkinReplacementCycle", Value()).asInt(0);
  if (cycle <= 0) cycle = excel::ZhuanYunTables::kDefaultSkinCycle;
  const auto n = static_cast<std::int64_t>(skins.size());
  // The skin changes every `cycle` days and wraps around: day 10 with a cycle of 3 and 2 skins
  // gives 10 / 3 = 3, then index 1. Adding `n` keeps a negative day in range: day -7 with 3 skins
  // gives -2, then index 1.
  const std::int64_t index = ((day / cycle) % n + n) % n;
  // Skin fields are written last and replace price fields of the same name.
  for (const auto& [key, value] : skins[static_cast<std::size_t>(index)].entries()) alertInfo.set(key, value);
  PackageAlertData data;
  data.fields = Value::map({{"alertInfo", std::move(alertInfo)}, {"addGold", info["gold"]}});
  data.goodsData = goods;
  return data;
}

// The id comes from the first price row, whatever goods the current info names.
std::optional<std::int64_t> PackageHelper07::getId() {
  const Value& prices = excel::table(excel::ZhuanYunTables::kModule);
  if (prices.empty()) return std::nullopt;
  const Value& id = prices[0]["id"];
  return id.isNumber() ? std::optional(id.asInt()) : std::nullopt;
}

// ---- 18 unlimited gold

bool PackageHelper18::isOpen() { return packageutil::baseOpen() && packageutil::paramOn(kConfigPackage18Open); }

std::optional<std::int64_t> PackageHelper18::getGidByPlan(const Value& plan) {
  if (!plan.isNumber()) return std::nullopt;
  for (const Value& row : excel::table(excel::PlanGoodsTable::kUnlimitGoldModule).items()) {
    // A row without a plan reads as -1, so it can't pass for plan 0. The first matching row ends
    // the search, even when its gid is not a number.
    if (row["plan"].asInt(-1) == plan.asInt())
      return row["gid"].isNumber() ? std::optional(row["gid"].asInt()) : std::nullopt;
  }
  return std::nullopt;
}

void PackageHelper18::getInfoSuccessful(const Value& data) {
  if (!data.isMap()) return;
  Value info = data;
  // The plan decides the goods and overrides a gid in the answer. An unknown plan removes the gid,
  // so no dialog is offered for the wrong goods; without a plan the answer's own gid stays.
  if (info.has("plan")) {
    if (const auto gid = getGidByPlan(info["plan"])) info.set("gid", *gid);
    else info.erase("gid");
  }
  updatePackageData(std::move(info));
}

void PackageHelper18::getInfoFailed(int, const Value&) { setInfo(Value()); }

void PackageHelper18::updateSuccessful(const Value& data) {
  if (!isOpen()) {
    setInfo(Value());
    return;
  }
  // Merges into the stored info, so an answer that brings only new end times keeps the plan and
  // goods. The gid is worked out again whenever a plan arrives, to keep the two in step.
  Value info = getInfo().isMap() ? getInfo() : Value::map();
  if (data.has("plan")) {
    info.set("plan", data["plan"]);
    if (const auto gid = getGidByPlan(data["plan"])) info.set("gid", *gid);
    else info.erase("gid");
  }
  copyPresent(info, data, {"showEndTimestamp", "endTimestamp"});
  updatePackageData(std::move(info));
}

void PackageHelper18::updatePackageData(Value info) {
  setInfo(info);
  const std::int64_t pid = info["pid"].isInt() ? info["pid"].asInt() : getPackageId();
  // The offer's own end is preferred, and the end of showing serves until there is one. The
  // storage record is written only if none exists yet, so the first usable end time is the one
  // recorded.
  const Value& end = info["endTimestamp"].isNumber() ? info["endTimestamp"] : info["showEndTimestamp"];
  if (!packageStorageHelper().isExistStorageInfo(pid) && info["gid"].isNumber() && end.isNumber()) {
    packageStorageHelper().addStorageInfo(getPackageId(), end.asInt(), info["gid"].asInt(), true);
  }
}

std::optional<PackageAlertData> PackageHelper18::getAlertData(const Value&) {
  if (!isOpen()) return std::nullopt;
  const Value& info = getInfo();
  const GoodsDataPtr goods = packageutil::goods(info["gid"]);
  if (!info.isMap() || !goods) return std::nullopt;
  PackageAlertData data;
  data.fields = info;
  data.fields.set("name", getPackageTitle());
  data.goodsData = goods;
  return data;
}

void PackageHelper18::updateShowData(bool isOpened) { getParams().showData = Value::map({{"isOpened", isOpened}}); }

bool PackageHelper18::isAlertLayerShowed() { return getParams().showData["isOpened"].truthy(); }

bool PackageHelper18::isEffecting() {
  // The end second itself still counts as effective. Without a numeric end the answer is false.
  const Value& end = getInfo()["endTimestamp"];
  return end.isNumber() && packageutil::now() <= end.asInt();
}

// ---- 19 daily first recharge

bool PackageHelper19::isOpen() { return packageutil::baseOpen() && packageutil::paramOn(kConfigPackage19Open); }

std::optional<PackageAlertData> PackageHelper19::getAlertData(const Value&) {
  if (!isOpen()) return std::nullopt;
  const Value& rows = excel::table(excel::DailyFirstRecharge::kModule);
  if (rows.empty()) return std::nullopt;
  // Only the first row of the table is used.
  const Value& row = rows[0];
  const GoodsDataPtr goods = packageutil::goods(row["gid"]);
  if (!goods) return std::nullopt;
  // A row marked `isPayed` is held back until the player has paid; an unmarked row is open to
  // everyone.
  if (row["isPayed"].truthy() && !packageConditionHelper().isPayed()) return std::nullopt;
  PackageAlertData data;
  data.fields = row;
  data.goodsData = goods;
  return data;
}

// ---- show marks of 20 and 22

void UserShowMark::set(Value& showData, bool isOpened) {
  // The user id is stored with the mark so that get() can recognise a mark left by another user.
  showData = Value::map({{"isOpened", isOpened}, {"uid", packageServices().uid()}});
}

bool UserShowMark::get(Value& showData) {
  if (!showData.isMap()) return false;
  const std::int64_t uid = packageServices().uid();
  // Reading can also write: a mark of another user is replaced by an unopened one for the current
  // user, so the previous user's state is not carried over.
  if (showData["uid"].asInt(0) == uid) return showData["isOpened"].truthy();
  showData = Value::map({{"isOpened", false}, {"uid", uid}});
  return false;
}

// ---- 20 first recharge

bool PackageHelper20::isOpen() {
  return packageutil::baseOpen() && packageutil::paramOn(kConfigPackageOpenFirstRecharege);
}

bool PackageHelper20::checkRegisterVersion(const std::optional<std::string>& showVersion,
                                           const std::optional<std::string>& registerVersion) {
  // If either version is missing there is no match, so a table row without `showVersion` is never
  // offered.
  if (!showVersion || !registerVersion) return false;
  return excel::FirstRechargeTable::versionMatches(*registerVersion, *showVersion);
}

std::optional<PackageAlertData> PackageHelper20::getAlertData(const Value&) {
  if (!isOpen()) return std::nullopt;
  const Value& buy = getBuyItem();
  // The purchase count must be known and 0; while it is unknown the offer stays hidden.
  if (!buy["totalTimes"].isNumber() || buy["totalTimes"].asInt() != 0) return std::nullopt;
  const std::int64_t d = packageServices().daysOfRegisterAfter();
  const bool paid = packageConditionHelper().isPayed();
  const auto registerVersion = packageServices().registerVersion();
  for (const Value& row : excel::table(excel::FirstRechargeTable::kModule).items()) {
    if (row["startDays"].asInt(0) > d) continue;
    const std::int64_t endDays = row["endDays"].asInt(-1);
    // The end day is excluded and -1, also the value of a missing field, means no end: start 0 and
    // end 3 cover days 0, 1 and 2.
    if (endDays != -1 && d >= endDays) continue;
    if (row["isPayDismiss"].truthy() && paid) continue;
    const Value& show = row["showVersion"];
    if (!checkRegisterVersion(show.isAbsent() ? std::nullopt : std::optional(show.toString()), registerVersion))
      continue;
    if (row["isShowCouponPackage"].truthy() && !packageServices().couponOpen()) continue;
    const GoodsDataPtr goods = packageutil::goods(row["gid"]);
    // Unknown goods only rule out this row; a later one may still fit.
    if (!goods) continue;
    PackageAlertData data;
    data.fields = row;
    data.fields.set("name", getPackageTitle());
    data.fields.set("pid", getPackageId());
    data.goodsData = goods;
    return data;
  }
  return std::nullopt;
}

// ---- 22 back to peak

bool PackageHelper22::isOpen() { return packageutil::baseOpen() && packageutil::paramOn(kConfigPackage22Open); }

void PackageHelper22::getInfoFailed(int, const Value&) { setInfo(Value()); }

void PackageHelper22::updateSuccessful(const Value& data) {
  if (!isOpen()) {
    setInfo(Value());
    return;
  }
  // Fields absent from the answer keep their stored values, since refusals and trigger times are
  // needed again by getAlertData.
  Value info = getInfo().isMap() ? getInfo() : Value::map();
  copyPresent(info, data, {"refuseTimes", "triggerTimestamp", "endTimestamp", "maxGold"});
  setInfo(std::move(info));
}

std::optional<PackageAlertData> PackageHelper22::getAlertData(const Value&) {
  const Value& info = getInfo();
  if (!info.isMap()) return std::nullopt;
  const auto gold = packageServices().gold();
  // Offered only when the gold is known to be exactly 0; unknown gold is not taken for none.
  if (!gold || *gold != 0) return std::nullopt;
  const std::int64_t refused = info["refuseTimes"].asInt(0);
  const std::int64_t d = packageServices().daysOfRegisterAfter();
  PackageConditionHelper& conditions = packageConditionHelper();
  const std::int64_t triggersToday = getBuyItem()["dayTriggeTimes"].asInt(0);
  const std::int64_t lastTrigger = info["triggerTimestamp"].asInt(0);
  for (const Value& row : excel::table(excel::PeakTables::kRuleModule).items()) {
    if (!conditions.checkIsRefusedRechargeAndReliefOver(row)) continue;
    const Value& range = row["registerDays"];
    const std::int64_t lo = range[0].asInt(0);
    const std::int64_t hi = range[1].asInt(-1);
    // The upper day is excluded and -1 leaves the range open: [3, 7] covers days 3 to 6.
    if (!(lo <= d && (hi == -1 || d < hi))) continue;
    if (row["isPayed"].truthy() && !conditions.isPayed()) continue;
    const std::int64_t after = row["afterDaysTrigger"].asInt(0);
    const std::int64_t activeDay = conditions.getActivedTimeByDay(after + 1);
    // A player with no earlier trigger passes at once. Otherwise the last trigger must fall no
    // later than the day of the active time looked up: `afterDaysTrigger` 2 asks for entry 3, and
    // a result of 0 or less fails.
    const bool spaced = lastTrigger == 0 || (activeDay > 0 && RZTime::GetDay(lastTrigger) <= RZTime::GetDay(activeDay));
    if (!spaced) continue;
    const std::int64_t noTrigger = row["refusedTimesNoTrigger"].asInt(-1);
    // -1 sets no limit; a limit of 3 allows up to two refusals and blocks from the third.
    if (noTrigger != -1 && refused >= noTrigger) continue;
    // A row without `triggerTimesOfDay` reads as 0 and is therefore never offered.
    if (triggersToday >= row["triggerTimesOfDay"].asInt(0)) continue;
    PackageAlertData data;
    data.fields = row;
    return data;
  }
  return std::nullopt;
}

std::optional<std::int64_t> PackageHelper22::getFitGidByMaxGold(const Value& maxGold) {
  // Missing gold counts as 0. Both bounds are included, so where two brackets share a bound the
  // earlier row wins; a fitting row without a numeric gid is passed over in favour of later ones.
  const std::int64_t gold = maxGold.asInt(0);
  for (const Value& row : excel::table(excel::PeakTables::kLevelModule).items()) {
    if (row["minLose"].asInt(0) <= gold && gold <= row["maxLose"].asInt(0) && row["gid"].isNumber())
      return row["gid"].asInt();
  }
  return std::nullopt;
}

}  // namespace mj
