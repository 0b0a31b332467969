/*
 * Runs the cycle of an offer that comes back again and again. Server answers are kept as the
 * package's info, and a delayed timer later checks the conditions, picks a ladder row and asks the
 * manager for a trigger. The row follows from the last offer's outcome when that is known, and
 * otherwise from the player's average payment. `member_` selects the tables, event names and
 * branches, while the package id addresses the state in the manager. No row is chosen before
 * didGetAllInfo has been called.
 */
#include "app/models/package/PackageHelpersLooped.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/ItemIdConfig.h"
#include "app/models/package/PackageConditionHelper.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageServices.h"
#include "app/models/package/PackageStorageHelper.h"
#include "app/utils/Log.h"

namespace mj {

namespace {

std::string yesNo(bool v) { return v ? "true" : "false"; }

}  // namespace

// Loaded on first use and then kept as long as the helper lives, so references and row pointers
// taken from it stay valid.
const excel::TemplateLadder& PackageHelperLooped::getClientConfig() {
  if (!clientConfig_) clientConfig_.emplace(excel::TemplateLadder::load(member_));
  return *clientConfig_;
}

const excel::TriggerConditions& PackageHelperLooped::getTriggerConditions() {
  if (!triggerConditions_) triggerConditions_.emplace(excel::TriggerConditions::load(member_));
  return *triggerConditions_;
}

// A non-map answer changes nothing. The storage record is added only when none exists for the pid,
// so a later answer updates the info but leaves the recorded end time and goods alone.
void PackageHelperLooped::updatePackageData(const Value& info) {
  if (!info.isMap()) return;
  setInfo(info);
  const std::int64_t pid = info["pid"].isInt() ? info["pid"].asInt() : getPackageId();
  if (info["endTimestamp"].isNumber() && info["gid"].isNumber() && !packageStorageHelper().isExistStorageInfo(pid)) {
    packageStorageHelper().addStorageInfo(getPackageId(), info["endTimestamp"].asInt(), info["gid"].asInt(), true);
  }
}

// The data is stored first because getAlertData reads it back. Only 29 to 31 announce the update,
// for example as "package29UpdateSuccessful"; the event goes out with absent data when there is no
// dialog to show.
void PackageHelperLooped::updateSuccessful(const Value& info) {
  updatePackageData(info);
  if (!isGoldBag()) return;
  const auto data = getAlertData();
  gMgr().getPackageManager().bus().sendMsg("package" + std::to_string(member_) + "UpdateSuccessful",
                                           Value::map({{"data", data ? data->toValue() : Value()}}));
}

void PackageHelperLooped::updateFailed(int, const Value&) {
  if (isGoldBag()) gMgr().getPackageManager().bus().sendMsg("package" + std::to_string(member_) + "UpdateFailed");
}

// This count is what checkTriggerConditions compares with the limit per launch, so it must rise on
// each successful trigger.
void PackageHelperLooped::triggerSuccessful(const Value& info) {
  addLaunchTriggerTimes();
  updatePackageData(info);
}

// ---- grades

const std::vector<PackageHelperLooped::Grade>* PackageHelperLooped::getGroupGradeConfig() {
  // Without a numeric group there is no list at all, which callers must keep apart from a list
  // that is empty because no ladder row belongs to the group.
  const Value group = packageServices().userGroupId();
  if (!group.isNumber()) {
    print_manager("pacakge %d getGroupGradeConfig groupId == nil", member_);
    return nullptr;
  }
  // The list is rebuilt only when the group changes, and prices are read at that moment. The
  // separate flag is needed because an empty list is also a valid cached result.
  if (!hasGroupConfigs_ || !(group == userGroupId_)) {
    userGroupId_ = group;
    groupConfigs_.clear();
    for (const excel::LadderRow& row : getClientConfig().rows()) {
      if (row.groupId != group.asInt()) continue;
      const GoodsDataPtr goods = packageutil::goods(row.gid);
      groupConfigs_.push_back({goods ? goods->getRmb() : 0.0, row});
    }
    // Both grade choices rely on ascending prices: front() is the cheapest and back() the dearest.
    // Rows of equal price keep their table order, and unknown goods come first with price 0.
    std::stable_sort(groupConfigs_.begin(), groupConfigs_.end(),
                     [](const Grade& a, const Grade& b) { return a.rmb < b.rmb; });
    hasGroupConfigs_ = true;
  }
  return &groupConfigs_;
}

std::optional<excel::LadderRow> PackageHelperLooped::getStatusGradeInfo() {
  const std::vector<Grade>* grades = getGroupGradeConfig();
  if (!grades) {
    print_manager("pacakge %d getStatusGradeInfo groupConfigs == nil", member_);
    return std::nullopt;
  }
  const Value& info = getInfo();
  if (!info.isMap()) {
    print_manager("pacakge %d getStatusGradeInfo info = nil", member_);
    return std::nullopt;
  }
  if (!info["status"].isNumber() || !info["level"].isNumber()) {
    print_manager("pacakge %d getStatusGradeInfo status = %s, level = %s", member_, info["status"].toString(),
                  info["level"].toString());
    return std::nullopt;
  }
  if (grades->empty()) return std::nullopt;
  const std::int64_t status = info["status"].asInt();
  const std::int64_t level = info["level"].asInt();
  if (status >= 0) {
    // A positive status moves one grade up and 0 repeats the grade: status 1 with level 3 looks
    // for grade 4. If the list has no such grade, the dearest row is taken.
    const std::int64_t wanted = status > 0 ? level + 1 : level;
    for (const Grade& g : *grades) {
      if (g.config.gradeId == wanted) return g.config;
    }
    return grades->back().config;
  }
  PackageConditionHelper& conditions = packageConditionHelper();
  const double total = static_cast<double>(conditions.getTotalPay());
  const double count = static_cast<double>(conditions.getCountPayTimes());
  // A third of the average payment, divided by 100 to match the unit of `rmb`: a total of 9000
  // over 3 payments gives 9000 / 3 / 3 / 100 = 10. Without payments the floor is 0 and holds
  // nothing back.
  const double floor = total > 0 && count > 0 ? total / count / 3.0 / 100.0 : 0.0;
  std::optional<excel::LadderRow> remembered;
  // Walks from dear to cheap, remembering the current grade on the way to the one below it. With
  // grades 1, 2, 3 at 6, 12, 30 and level 3, a floor of 10 gives grade 2, while a floor of 15
  // keeps grade 3. This expects grade numbers to rise with price. The cheapest row ends the walk,
  // and if the level was never met and the floor is too high the result is empty, which sends
  // getTriggerInfo to the default.
  for (std::size_t i = grades->size(); i-- > 0;) {
    const Grade& g = (*grades)[i];
    if (g.config.gradeId == level) remembered = g.config;
    if (g.config.gradeId == level - 1 || i == 0) {
      if (floor <= g.rmb) return g.config;
      return remembered;
    }
  }
  return remembered;
}

std::optional<excel::LadderRow> PackageHelperLooped::getDefaultGradeInfo() {
  const std::vector<Grade>* grades = getGroupGradeConfig();
  if (!grades) {
    print_manager("pacakge %d getDefaultGradeInfo groupConfigs == nil", member_);
    return std::nullopt;
  }
  if (grades->empty()) return std::nullopt;
  PackageConditionHelper& conditions = packageConditionHelper();
  const double total = static_cast<double>(conditions.getTotalPay());
  const double count = static_cast<double>(conditions.getCountPayTimes());
  // Way 1 takes the cheapest price not below this average, way 2 the dearest not above it, and any
  // other way the dearest row. With prices 6, 12, 30 and an average of 10 they give 12, 6 and 30.
  // When no price fits, way 1 ends at the dearest and way 2 at the cheapest.
  const double average = total > 0 && count > 0 ? total / count / 100.0 : 0.0;
  const Value& way = gMgr().getPackageManager().getLoopPackageGradeWay();
  const std::int64_t w = way.isNumber() ? way.asInt() : 0;
  if (w == 1) {
    for (const Grade& g : *grades) {
      if (g.rmb >= average) return g.config;
    }
    return grades->back().config;
  }
  if (w == 2) {
    for (std::size_t i = grades->size(); i-- > 0;) {
      if ((*grades)[i].rmb <= average) return (*grades)[i].config;
    }
    return grades->front().config;
  }
  return grades->back().config;
}

std::optional<excel::LadderRow> PackageHelperLooped::getTriggerInfo() {
  // Before the info has arrived, an earlier offer would look like no offer at all and the default
  // grade would be chosen by mistake.
  if (!didGetAllInfo_) {
    print_manager("package %d didGetAllInfo == false", member_);
    return std::nullopt;
  }
  if (auto row = getStatusGradeInfo()) return row;
  return getDefaultGradeInfo();
}

// ---- trigger check and timer

PackageTriggerCheck PackageHelperLooped::checkTriggerConditions() {
  // The conditions are tested in order and the first failure ends the check, so the lines stop at
  // the reason. A limit of 0 or less switches its condition off.
  PackageTriggerCheck check;
  check.lines.push_back("开始：检查礼包（" + std::to_string(member_) + "）" +
                        std::string(excel::TemplateLadder::logName(member_)));
  const excel::TriggerConditions& c = getTriggerConditions();
  auto fail = [&](std::string line) {
    check.lines.push_back(std::move(line));
    check.passed = false;
    return check;
  };
  if (c.launchTriggerCount > 0) {
    const std::int64_t times = getLaunchTriggerTimes();
    check.lines.push_back("1、每次启动触发的次数上限：" + std::to_string(c.launchTriggerCount) +
                          "。当前启动触发的次数：" + std::to_string(times));
    // The count holds triggers already made, so a limit of 2 lets the check pass at 0 and 1 and
    // fail at 2.
    if (times >= c.launchTriggerCount) return fail("条件不符合：当前启动触发的次数 超配置上限");
  }
  if (c.maxTriggerCount > 0) {
    const std::int64_t today = getBuyItem()["dayTriggeTimes"].asInt(0);
    check.lines.push_back("2、每天最大触发的次数：" + std::to_string(c.maxTriggerCount) + "。今天触发的次数：" +
                          std::to_string(today));
    if (today >= c.maxTriggerCount) return fail("条件不符合：今天触发的次数 超配置上限");
  }
  if (c.isNeedReliefOver) {
    const bool reliefOver = !packageServices().checkNetRelief();
    check.lines.push_back("3、是否需要领完救济：" + yesNo(c.isNeedReliefOver) + "。是否已领完救济：" +
                          yesNo(reliefOver));
    if (!reliefOver) return fail("条件不符合：未领完救济");
  }
  // Both bounds belong to the range. A range with fewer than two entries switches the condition
  // off.
  if (c.remainGoldRange.size() >= 2) {
    const auto gold = packageServices().gold();
    check.lines.push_back("4、触发时金币量范围：[" + std::to_string(c.remainGoldRange[0]) + ", " +
                          std::to_string(c.remainGoldRange[1]) + "]。当前金币量：" +
                          (gold ? std::to_string(*gold) : std::string("nil")));
    // While the gold is not known the package is not offered.
    if (!gold || *gold < c.remainGoldRange[0] || *gold > c.remainGoldRange[1])
      return fail("条件不符合：金币量不在配置范围");
  }
  check.lines.push_back("条件符合");
  check.passed = true;
  return check;
}

void PackageHelperLooped::startHomeDelayTriggerTimer() {
  // One timer at most is pending; a second start keeps the first one and its delay.
  if (timer_ != kNoCommerceTimer) return;
  const double delay = getTriggerConditions().delayCheckTime;
  timer_ = commerceLater(delay, alive_, [this] {
    // Cleared before firing, since otherwise the next start would take the finished timer for a
    // pending one and return.
    timer_ = kNoCommerceTimer;
    fire();
  });
}

void PackageHelperLooped::stopHomeDelayTriggerTimer() { commerceCancel(timer_); }

// The conditions are read when the timer fires, not when it starts, so gold or counts that changed
// during the delay are respected. A row whose goods the catalogue doesn't know is dropped without
// a request.
void PackageHelperLooped::fire() {
  if (!checkTriggerConditions().passed) return;
  const auto row = getTriggerInfo();
  if (!row) {
    print_manager("package %d startHomeDelayTriggerTimer triggerInfo == nil", member_);
    return;
  }
  if (!packageutil::goods(row->gid)) return;
  gMgr().getPackageManager().requestPackageTrigger(packageServices().uid(), triggerParams(*row));
}

Value PackageHelperLooped::triggerParams(const excel::LadderRow& row) {
  Value params = Value::map({{"pid", getPackageId()}, {"level", row.gradeId}, {"gids", Value::list({Value(row.gid)})}});
  if (sendsPrice()) {
    if (const GoodsDataPtr goods = packageutil::goods(row.gid)) params.set("price", goods->getRmb());
  }
  return params;
}

// ---- dialog and debug data

std::optional<PackageAlertData> PackageHelperLooped::getAlertData(const Value& params) {
  const Value& info = getInfo();
  if (!info.isMap() || !info["gid"].isNumber()) return std::nullopt;
  const GoodsDataPtr goods = packageutil::goods(info["gid"]);
  if (!goods) return std::nullopt;
  // The goods record is shared with the catalogue, so the package id stays on it after this call.
  // It is set here before the record is turned into a table.
  goods->setPackageId(getPackageId());
  PackageAlertData data;
  data.goodsData = goods;
  Value& f = data.fields;
  f.set("external", params);
  f.set("name", getPackageTitle());
  f.set("pid", info["pid"]);
  f.set("endTimestamp", info["endTimestamp"]);
  const excel::LadderRow* row = getClientConfig().rowOfGoods(goods->getId());
  if (!isGoldBag()) {
    f.set("gold", goods->getGainGoldCount(false));
    if (row) {
      f.set("currPrice", row->currPrice);
      f.set("orginPrice", row->orginPrice);
    } else if (member_ >= 26) {
      f.set("currPrice", goods->getRmb());
    }
    if (member_ >= 26) {
      const ItemDataList gifts = goods->getGiftItemDataArr();
      Value items = Value::list();
      // Starts at 1, so the first gift is left out: three gifts list two, and one or none gives an
      // empty list.
      for (std::size_t i = 1; i < gifts.size(); ++i) items.push(gifts[i]->toTable());
      f.set("itemDataArr", std::move(items));
    }
  } else {
    // Adds up each gold entry of the info, so counts of 100 and 50 show as 150; other items are
    // ignored.
    double gold = 0;
    for (const Value& item : info["items"].items()) {
      if (item["id"].asInt(0) == ItemId::kGold) gold += item["count"].asDouble(0);
    }
    f.set("gold", gold);
    f.set("level", info["level"]);
    f.set("diamond", info["diamond"]);
    f.set("price", goods->getRmb());
    // Without a ladder row the highest gold is 0, but `wid` is missing altogether.
    f.set("highestGold", row ? row->highestGold : 0);
    if (row) f.set("wid", row->id);
  }
  return data;
}

std::optional<Value> PackageHelperLooped::getTestPickerDataSource() {
  Value list = Value::list();
  // Covers the rows of all groups, not just the player's. The price is multiplied by 100, so 6
  // becomes 600, and rows with unknown goods are skipped.
  for (const excel::LadderRow& row : getClientConfig().rows()) {
    const GoodsDataPtr goods = packageutil::goods(row.gid);
    if (!goods) continue;
    list.push(Value::map(
        {{"gids", Value::list({Value(row.gid)})}, {"price", goods->getRmb() * 100}, {"level", row.gradeId}}));
  }
  return list;
}

}  // namespace mj
