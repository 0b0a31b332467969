// The package manager's part after payment: routing a paid order back to its package, the
// refusal counters and the broke package, the first-recharge test, the bean packages and the
// recharge package records.
#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/PriceLadderTables.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/package/PackageConditionHelper.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageServices.h"
#include "app/models/package/PackageStorageHelper.h"
#include "app/models/pay/PayManager.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"

namespace mj {

namespace {

// Both %d stay unfilled in this file: getBeanPackageDataArr puts the text into a record's info as
// it is, while the row's maxBuyCount and the derived buyCount travel as fields of the same record.
constexpr std::string_view kLimitText =
    "每天限购<div fontcolor=#d40000> %d </div>次，今天剩余<div fontcolor=#d40000> %d </div>次";

}  // namespace

// ---- paid orders

void PackageManager::handleDidUpdateOrderResult(const MsgEvent& event) {
  // A missing status reads as -1, so an order goes on only when it states success itself.
  // Everything below therefore runs for paid orders alone.
  const Value& order = event.msg["data"];
  if (!order.isMap() || order["status"].asInt(-1) != OrderStatus::kPaySucceeded) return;
  dealPackageDataByOrderData(order);
  requestGetPackageConditions();
  const std::int64_t goodsId = order["goodsId"].asInt(0);
  const auto& beans = getBeanPackageDataArr();
  // The loop stops at the first record with the paid goods, so one order adds one to one counter.
  // The posted idx is 1-based and counts the records of getBeanPackageDataArr, which leaves out
  // config rows without goods; it is not the row number of the table.
  for (std::size_t i = 0; i < beans.size(); ++i) {
    if (beans[i]->getGid() != goodsId) continue;
    const std::string key = beanBuyCountKey(packageServices().uid(), goodsId);
    const std::int64_t count = getTodayValue(key, Value(0)).asInt(0) + 1;
    setTodayValue(key, count);
    bus().sendMsg(
        "kUpdateBeanPackageBuyCount",
        Value::map({{"data",
                     Value::map({{"idx", static_cast<std::int64_t>(i + 1)}, {"gid", goodsId}, {"buyCount", count}})}}));
    break;
  }
}

// Finds the package through the goods of the order. Unknown goods, or goods with package id 0, end
// the call before any request, box change or red point update. Otherwise the switch does the work
// special to the package and sets two flags, which the common steps after it carry out.
void PackageManager::dealPackageDataByOrderData(const Value& order) {
  const GoodsDataPtr goods = gMgr().getGoodsManager().getGoodsWithId(order["goodsId"].asInt(0));
  const std::int64_t pid = goods ? goods->getPackageId() : 0;
  if (pid == 0) return;
  // By default all infos are asked again and the package stays in the box; a case changes a flag
  // only where its package needs something else.
  bool askAllInfo = true;
  bool outOfBox = false;
  const Value event = Value::map({{"data", order}});
  switch (pid) {
    case PackageIdConfig::kHuiGui:
      // Only the first charge entry is compared with the paid goods. If the info is absent or the
      // ids differ, the stored info stays as it is and no event goes out, but the common steps at
      // the end still run.
      if (huiGuiInfo_ && (*huiGuiInfo_)["chargeInfo"][0]["gid"].asInt(-1) == goods->getId()) {
        // Both marks are set before getIsHuiGuiAwardDone is asked and before the event is built,
        // so the answer and the listeners' data come after the purchase is recorded.
        huiGuiInfo_->slot("chargeInfo").mutableItems()[0].set("didBuy", 1);
        huiGuiInfo_->set("didBuy", 1);
        outOfBox = getIsHuiGuiAwardDone();
        bus().sendMsg(EVENT_UPDATE_HUIGUI, Value::map({{"status", order["status"]}, {"data", *huiGuiInfo_}}));
      }
      break;
    case PackageIdConfig::kPackage07:
      bus().sendMsg(EVENT_ZHUAN_YUN_PACKAGE_PAY_RESULT, event);
      params_[pid].info = Value();
      break;
    case PackageIdConfig::kPoChan:
      outOfBox = true;
      bus().sendMsg(EVENT_GENERAL_PACKAGE_PAY_RESULT, Value::map({{"status", order["status"]}, {"data", order}}));
      break;
    case PackageIdConfig::kPackage20:
      addPackageBuyTimes(pid);
      bus().sendMsg("reset_first_recharge_info");
      break;
    // The one case that does not ask for all infos again: the stored info is kept and only its
    // refusal count goes back to 0, provided there is a table to write to.
    case PackageIdConfig::kPackage22: {
      askAllInfo = false;
      outOfBox = true;
      Value& info = params_[pid].info;
      if (info.isMap()) info.set("refuseTimes", 0);
      bus().sendMsg("peakness_package_pay_result", event);
      break;
    }
    case PackageIdConfig::kPackage33:
    case PackageIdConfig::kPackage36:
      // The helper decides whether the package leaves the box; an empty answer counts as no. For
      // package 39 below, the helper's answer is not used.
      outOfBox = getPackageHelper(pid).dealPackageDataByOrderData(order).value_or(false);
      break;
    case PackageIdConfig::kPackage34:
    case PackageIdConfig::kPackage35:
    case PackageIdConfig::kPackage38: bus().sendMsg("package" + std::to_string(pid) + "PayResult", event); break;
    case PackageIdConfig::kPackage39: getPackageHelper(pid).dealPackageDataByOrderData(order); break;
    default:
      // Both ends of the range belong to it. Package 25, for example, posts "package25PayResult"
      // and leaves the box; a number outside the range that has no case of its own gets just the
      // common steps.
      if (pid >= PackageIdConfig::kPackage23 && pid <= PackageIdConfig::kPackage31) {
        outOfBox = true;
        bus().sendMsg("package" + std::to_string(pid) + "PayResult", event);
      }
      break;
  }
  if (askAllInfo) requestPackageGetAllInfo(packageServices().uid());
  if (outOfBox) packageStorageHelper().removeStorageInfo(pid);
  packageStorageHelper().updateStorageRedPointData(false, pid, Goods, true);
}

// ---- broke package and refusals

std::int64_t PackageManager::getDidShowNormalBrokeChargeTimes() const {
  return getValue(kShowNormalBrokeChargeTimes, Value(0)).asInt(0);
}

void PackageManager::setDidShowNormalBrokeChargeTimes(std::int64_t n) { setValue(kShowNormalBrokeChargeTimes, n); }

// Shows the broke package only if every test passes. The random roll comes last, so a player
// stopped by an earlier test uses up no random number. Apart from the roll and its toast nothing
// is changed here; the shown counter is reset by didShowBrokePackage.
bool PackageManager::isNeedShowBrokePackage() {
  if (!isOpenPoChan()) return false;
  if (packageStorageHelper().isExistStorageInfo(PackageIdConfig::kPoChan)) return false;
  if (packageConditionHelper().isPayed()) return false;
  if (getDidShowNormalBrokeChargeTimes() < kMinNormalBrokeCharges) return false;
  if (getDidRefusedBrokePackageTimes() > kMaxBrokePackageRefusals) return false;
  const auto rate = packageConditionHelper().getPackageTriggeRate(PackageIdConfig::kPoChan);
  // The rate is a percentage against a roll from 1 to 100. With a rate of 30, rolls 1 to 30 pass
  // and 31 to 100 fail; 0 fails every time and 100 passes every time. An absent or negative rate
  // skips the roll, and the package is shown.
  if (rate && *rate >= 0) {
    const std::int64_t roll = std::uniform_int_distribution<std::int64_t>(1, 100)(random_);
    if (roll > *rate) {
      toastPrint("破产礼包：礼包出现机率不满足");
      return false;
    }
  }
  return true;
}

// The count comes from the condition row once and is then kept in the member, where
// addDidRefusedBrokePackageTimes raises it. While the row or its number is missing, 0 is returned
// without being stored, so the next call looks again.
std::int64_t PackageManager::getDidRefusedBrokePackageTimes() {
  if (!refusedBrokePackage_) {
    const auto row = packageConditionHelper().getTriggerPackageBuyTimesById(PackageIdConfig::kPoChan);
    if (!row || !(*row)["refuseDayTimes"].isNumber()) return 0;
    refusedBrokePackage_ = (*row)["refuseDayTimes"].asInt(0);
  }
  return *refusedBrokePackage_;
}

// Works like getDidRefusedBrokePackageTimes, but with the row and the member of the broke quick
// charge, so the two kinds of refusal are counted apart.
std::int64_t PackageManager::getDidRefusedBrokeRechargeTimes() {
  if (!refusedBrokeRecharge_) {
    const auto row = packageConditionHelper().getTriggerPackageBuyTimesById(PackageIdConfig::kPoChanKuaiChong);
    if (!row || !(*row)["refuseDayTimes"].isNumber()) return 0;
    refusedBrokeRecharge_ = (*row)["refuseDayTimes"].asInt(0);
  }
  return *refusedBrokeRecharge_;
}

bool PackageManager::isRefusedBrokeRecharge() {
  return getDidRefusedBrokePackageTimes() > 0 || getDidRefusedBrokeRechargeTimes() > 0;
}

// Runs on a refusal and also when the timer of tickPoChanEndTimer ends, so an offer that runs out
// counts as refused.
void PackageManager::didRefusedBrokePackage() {
  addDidRefusedBrokePackageTimes();
  requestGetPackageConditions();
  // checkRechargePackage reads this mark when its condition table asks for an earlier refusal;
  // without it the first-recharge offer would stay closed to such a player.
  packageConditionHelper().setIsDidAtSeatRefusedBrokeRecharge(true);
  updatePackageShowData(PackageIdConfig::kPackage20, false);
  requestRefuseBuyPackage(PackageIdConfig::kPoChan);
}

void PackageManager::didRefusedBrokeRecharge() {
  addDidRefusedBrokeRechargeTimes();
  requestGetPackageConditions();
  packageConditionHelper().setIsDidAtSeatRefusedBrokeRecharge(true);
  updatePackageShowData(PackageIdConfig::kPackage20, false);
  requestRefuseBuyPackage(PackageIdConfig::kPoChanKuaiChong);
  // Refusing the quick charge also updates the show data of packages 36 and 33, which refusing the
  // broke package does not.
  updatePackageShowData(PackageIdConfig::kPackage36, false);
  updatePackageShowData(PackageIdConfig::kPackage33, false);
}

void PackageManager::tickPoChanEndTimer(std::int64_t endTime) {
  // The earlier timer is cancelled first, so a repeated call moves the end instead of leaving two
  // timers that would each count a refusal.
  commerceCancel(poChanTimer_);
  // An end time already past gives a delay of 0 rather than a negative one. With an end of 1000
  // and a current time of 940 the delay is 60; at 1010 it is 0.
  const double delay = static_cast<double>(std::max<std::int64_t>(endTime - RZTime::GetCurrentTime(), 0));
  poChanTimer_ = commerceLater(delay, alive_, [this] {
    // The id is cleared before the refusal is handled, so hasPoChanEndTimer already answers false
    // during that work.
    poChanTimer_ = kNoCommerceTimer;
    didRefusedBrokePackage();
  });
}

// Sends no request itself: a row of the broke package restarts its end timer, and a row with
// another pid, or none, is ignored.
void PackageManager::requestPackageInfo(const Value& row) {
  if (row["pid"].asInt(0) == PackageIdConfig::kPoChan) tickPoChanEndTimer(row["endTimestamp"].asInt(0));
}

const excel::BrokePackageAlert& PackageManager::getBrokePackageAlertConfig() {
  // Loaded on first use and then kept; callers get a reference into the member, so it must not
  // outlive a reset of brokeAlert_.
  if (!brokeAlert_) brokeAlert_.emplace(excel::BrokePackageAlert::load());
  return *brokeAlert_;
}

// ---- first recharge

const Value& PackageManager::getRechargePackageCondition() { return excel::table("RechargePackageCondition"); }

// The tests run in a fixed order and the first that fails ends the call with its own toast, so the
// toast names one reason even where several apply.
bool PackageManager::checkRechargePackage() {
  const Value& condition = getRechargePackageCondition();
  PackageServices& s = packageServices();
  if (!s.isLogin()) {
    toastPrint("首充礼包：玩家未登录");
    return false;
  }
  if (condition["isNeedRefusedBrokeRecharge"].truthy() &&
      !packageConditionHelper().getIsDidAtSeatRefusedBrokeRecharge()) {
    toastPrint("首充礼包：玩家没有在牌局拒绝过破产快充和破产礼包");
    return false;
  }
  // A missing or zero registerDays turns this test off. With 3, a player at 2 days is refused and
  // one at 3 days passes.
  const std::int64_t days = condition["registerDays"].asInt(0);
  if (days > 0 && s.daysOfRegisterAfter() < days) {
    toastPrint("首充礼包：注册时间不够");
    return false;
  }
  if (condition["isNeedReliefOver"].truthy() && s.checkNetRelief()) {
    toastPrint("首充礼包：玩家还有救济");
    return false;
  }
  // The first-recharge package is package 20's offer for this player.
  if (!getPackageAlertData(PackageIdConfig::kPackage20)) {
    toastPrint("首充礼包：没找到礼包");
    return false;
  }
  return true;
}

// ---- bean packages

std::string PackageManager::beanBuyCountKey(std::int64_t uid, std::int64_t gid) {
  // User 7 and goods 120 give "7_120_beanPackageBuyCount". The paid-order handler writes under
  // this key and getBeanPackageDataArr reads it, so a change of form must reach both through this
  // method.
  return std::to_string(uid) + "_" + std::to_string(gid) + "_" + std::string(kBeanPackageBuyCount);
}

const excel::BeanPackageTables& PackageManager::getBeanPackageConfig() {
  if (!beanTables_) beanTables_.emplace(excel::BeanPackageTables::load());
  return *beanTables_;
}

const Value& PackageManager::getBeanPackageAlertConfig() {
  return excel::table(excel::BeanPackageTables::kAlertModule);
}

// Builds the records once and returns the same list afterwards. Later calls only refresh the
// bought count of records with a positive limit, so a purchase shows at the next call, while
// texts, prices and the choice of rows stay as first built.
const std::vector<std::shared_ptr<BeanPackageData>>& PackageManager::getBeanPackageDataArr() {
  const std::int64_t uid = packageServices().uid();
  if (beanPackages_) {
    for (const auto& record : *beanPackages_) {
      if (record->getMaxBuyCount() > 0) {
        record->setBuyCount(getTodayValue(beanBuyCountKey(uid, record->getGid()), Value(0)).asInt(0));
      }
    }
    return *beanPackages_;
  }
  beanPackages_.emplace();
  PayManager& pay = gMgr().getPayManager();
  std::string payTypes;
  // The pay type text exists only if SMS pay is supported and at least one listed type has data.
  // Otherwise it stays empty and the info text goes without it.
  if (pay.getIsSupportSmsPay()) {
    std::string images;
    for (std::int64_t type : pay.getOtherPayTypeIdList()) {
      if (const auto data = pay.getPayTypeDataWithId(type))
        images += "<img src='" + data->getSmallIcon() + "' scale=0.6 />";
    }
    if (!images.empty()) payTypes = "仅限" + images + "购买";
  }
  const Value& rows = excel::table(excel::BeanPackageTables::kModule);
  for (const Value& row : rows.items()) {
    const GoodsDataPtr goods = packageutil::goods(row["gid"]);
    if (!goods) continue;
    const bool hasLimit = row["maxBuyCount"].isNumber();
    std::int64_t today = 0;
    std::string info;
    // Besides returning the text, this sets today, which later becomes the record's buyCount; it
    // must run before the fields are filled.
    auto limit = [&] {
      today = getTodayValue(beanBuyCountKey(uid, goods->getId()), Value(0)).asInt(0);
      return std::string(kLimitText);
    };
    const Value& model = row["infoModel"];
    // Absent or 3 joins the pay types and the limit, with a comma only if both are there; 1 gives
    // the limit alone, 2 the pay types alone, and another number leaves the text empty.
    if (model.isAbsent() || model.asInt(0) == 3) {
      info = payTypes;
      if (hasLimit) info += (info.empty() ? "" : "，") + limit();
    } else if (model.asInt(0) == 1) {
      if (hasLimit) info = limit();
    } else if (model.asInt(0) == 2) {
      info = payTypes;
    }
    double bean = 0;
    double giftBean = 0;
    // Gift items are summed apart from the paid ones: items of 100 and 50 plus a gift of 20 give
    // bean 150 and giftBean 20.
    for (const ItemDataPtr& item : goods->getItemDataArr()) {
      (item->getIsGift() ? giftBean : bean) += item->getCount();
    }
    Value fields = row;
    fields.set("info", info);
    fields.set("bean", bean);
    fields.set("giftBean", giftBean);
    fields.set("price", goods->getRmb());
    fields.set("buyCount", today);
    beanPackages_->push_back(BeanPackageData::create(fields));
  }
  return *beanPackages_;
}

// ---- recharge package records

bool PackageManager::needFilterGoods(const GoodsData& record) {
  PayManager& pay = gMgr().getPayManager();
  const double rmb = record.getRmb();
  if (rmb <= 0) return false;
  const double maxRmb = pay.getMaxRmb();
  const double minRmb = pay.getMinRmb();
  return (maxRmb != -1 && rmb > maxRmb) || (minRmb != -1 && rmb < minRmb);
}

// The price filter runs only while the list is built, so a later change of the pay limits does not
// touch a list already held. The order of the config rows is kept, and getCurrentPackageData
// relies on it.
const std::vector<std::shared_ptr<PackageData>>& PackageManager::getPackageDataArr() {
  if (!packageDataArr_) {
    packageDataArr_.emplace();
    for (const Value& row : excel::table("PackageConfig").items()) {
      auto record = PackageData::create(row);
      if (record && !needFilterGoods(*record)) packageDataArr_->push_back(std::move(record));
    }
  }
  return *packageDataArr_;
}

// Searches the filtered list, so null can also mean that the package exists in the config but its
// price is out of bounds.
std::shared_ptr<PackageData> PackageManager::getPackageDataWithId(std::int64_t id) {
  for (const auto& record : getPackageDataArr()) {
    if (record->getId() == id) return record;
  }
  return nullptr;
}

const std::map<std::int64_t, std::shared_ptr<SpecialPackageData>>& PackageManager::getSpecialPackageDataDict() {
  if (!specialDict_) {
    specialDict_.emplace();
    const double minRmb = gMgr().getPayManager().getMinRmb();
    // getIsShowTwoYuanPackage is fixed to false in the header, so the lowest price decides: 0.1 or
    // less, including -1 for no bound, takes kModule, and a minimum of 1 takes kTwoModule.
    const std::string_view module = getIsShowTwoYuanPackage() ? excel::SpecialPackageTable::kTwoModule
                                    : minRmb <= 0.1           ? excel::SpecialPackageTable::kModule
                                                              : excel::SpecialPackageTable::kTwoModule;
    for (const Value& row : excel::table(module).items()) {
      // Rows that give no record are skipped; if two rows share an id, the later one replaces the
      // earlier.
      if (auto record = SpecialPackageData::create(row)) (*specialDict_)[record->getId()] = std::move(record);
    }
  }
  return *specialDict_;
}

std::shared_ptr<SpecialPackageData> PackageManager::getSpecialPackageDataWithId(std::optional<std::int64_t> id) {
  if (!id) return nullptr;
  const auto& dict = getSpecialPackageDataDict();
  auto it = dict.find(*id);
  return it == dict.end() ? nullptr : it->second;
}

// Returns the first record in config order that can still be bought, or null if the player has not
// paid yet or every record is used up.
std::shared_ptr<PackageData> PackageManager::getCurrentPackageData() {
  if (!packageConditionHelper().isPayed()) return nullptr;
  for (const auto& record : getPackageDataArr()) {
    if (!packageutil::goods(record->getId())) continue;
    // A negative number of times means no limit, so such a record is returned without looking at
    // purchase counts, and the records after it are not reached.
    if (record->getTimes() < 0) return record;
    if (packageConditionHelper().getPackageTimes(record->getId()) >= record->getTimes()) continue;
    // Purchases of the special goods are held against the same limit but not added to the ordinary
    // ones. With a limit of 2, one purchase of each leaves the record available, while two of
    // either kind skip it.
    if (const auto special = getSpecialPackageDataWithId(record->getId());
        special && packageConditionHelper().getPackageTimes(special->getSpecialGoodsId()) >= record->getTimes()) {
      continue;
    }
    return record;
  }
  return nullptr;
}

}  // namespace mj
