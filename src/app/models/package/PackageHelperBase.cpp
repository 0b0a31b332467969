/*
 * Connects a package helper to the state the package manager holds under its number, and supplies
 * the defaults for helpers that override nothing. The accessors look the state up again on each
 * call through the stored package id, so a helper must be given its id before they are used. A
 * server answer is stored first, then turned into dialog data, then announced on the package bus.
 * The factory picks the class for a number, and the packageutil functions give the helpers one way
 * to reach goods, switches and time.
 */
#include "app/models/package/PackageHelperBase.h"

#include "app/GlobalMgr.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/package/PackageHelpersLooped.h"
#include "app/models/package/PackageHelpersRecharge.h"
#include "app/models/package/PackageHelpersSeat.h"
#include "app/models/package/PackageHelpersSpecialGold.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageServices.h"
#include "app/models/package/PackageStorageHelper.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/UmengConfig.h"

namespace mj {

// Starts from a copy of the fields, so the goods tables replace fields of the same name. With no
// goods in the array the key is left out, and receivers must expect it to be absent rather than an
// empty list.
Value PackageAlertData::toValue() const {
  Value out = fields;
  if (goodsData) out.set("goodsData", goodsData->toTable());
  if (!goodsDataArr.empty()) {
    Value list = Value::list();
    for (const GoodsDataPtr& goods : goodsDataArr) list.push(goods->toTable());
    out.set("goodsDataArr", std::move(list));
  }
  return out;
}

// Hands out a reference into the manager's record, so writes through it change the shared state
// even though the method is const. The lookup uses 0 as the number until setPackageId has run.
PackageParams& PackageHelperBase::getParams() const { return gMgr().getPackageManager().getPackageParams(packageId_); }

const Value& PackageHelperBase::getInfo() const { return getParams().info; }

void PackageHelperBase::setInfo(Value info) { getParams().info = std::move(info); }

// The info has to be stored before getAlertData is called, because the overrides build their
// dialog from the stored info. An answer that is no map leaves the old info in place but still
// sends the event, so listeners hear of it.
void PackageHelperBase::storeInfoAndAnnounce(const Value& info, std::string_view event) {
  if (!isOpen()) return;
  Value data;
  if (info.isMap()) {
    setInfo(info);
    if (const auto alert = getAlertData()) data = alert->toValue();
  }
  gMgr().getPackageManager().bus().sendMsg(event, Value::map({{"data", data}}));
}

Value& PackageHelperBase::getBuyItem() const { return gMgr().getPackageManager().getPackageBuyItem(packageId_); }

Value& PackageHelperBase::getShowData() const { return getParams().showData; }

void PackageHelperBase::addBuyTimes() { gMgr().getPackageManager().addPackageBuyTimes(packageId_); }

std::int64_t PackageHelperBase::getLaunchTriggerTimes() const {
  return gMgr().getPackageManager().getPackageLaunchTriggerTimes(packageId_);
}

void PackageHelperBase::addLaunchTriggerTimes() { gMgr().getPackageManager().addPackageLaunchTriggerTimes(packageId_); }

const excel::TriggerPackageRow* PackageHelperBase::getPackageConfig() const {
  return packageStorageHelper().getTriggerPackageIdConfig(packageId_);
}

std::string PackageHelperBase::getPackageTitle() const {
  const excel::TriggerPackageRow* row = getPackageConfig();
  return row ? row->title : std::string();
}

bool PackageHelperBase::isOpen() { return packageutil::baseOpen(); }

// A helper that doesn't override this never passes its trigger check.
PackageTriggerCheck PackageHelperBase::checkTriggerConditions() { return {false, {"基类返回", "结果: false"}}; }

// Numbers without a case, such as 21 or 32, get the default helper, so the result is never null.
// The package id is not set here: the new helper still holds 0 until setPackageId is called.
PackageHelperPtr makePackageHelper(std::int64_t pid) {
  switch (pid) {
    case 7: return std::make_shared<PackageHelper07>();
    case 18: return std::make_shared<PackageHelper18>();
    case 19: return std::make_shared<PackageHelper19>();
    case 20: return std::make_shared<PackageHelper20>();
    case 22: return std::make_shared<PackageHelper22>();
    case 23: return std::make_shared<PackageHelper23>();
    case 24: return std::make_shared<PackageHelper24>();
    case 25: return std::make_shared<PackageHelper25>();
    case 26: return std::make_shared<PackageHelper26>();
    case 27: return std::make_shared<PackageHelper27>();
    case 28: return std::make_shared<PackageHelper28>();
    case 29: return std::make_shared<PackageHelper29>();
    case 30: return std::make_shared<PackageHelper30>();
    case 31: return std::make_shared<PackageHelper31>();
    case 33: return std::make_shared<PackageHelper33>();
    case 34: return std::make_shared<PackageHelper34>();
    case 35: return std::make_shared<PackageHelper35>();
    case 36: return std::make_shared<PackageHelper36>();
    case 37: return std::make_shared<PackageHelper37>();
    case 38: return std::make_shared<PackageHelper38>();
    case 39: return std::make_shared<PackageHelper39>();
    default: return std::make_shared<PackageHelperBase>();
  }
}

namespace packageutil {

// An id of 0 means no goods and is answered without asking the catalogue.
GoodsDataPtr goods(std::int64_t gid) {
  if (gid == 0) return nullptr;
  return gMgr().getGoodsManager().getGoodsWithId(gid);
}

// A value that is not a number counts as absent, which lets callers pass a missing field straight
// in.
GoodsDataPtr goods(const Value& gid) { return gid.isNumber() ? goods(gid.asInt()) : nullptr; }

bool goodsKnown(const Value& gid) { return goods(gid) != nullptr; }

// The sense is inverted: this switch being on closes the packages, while the switches that helpers
// read through paramOn open them.
bool baseOpen() { return !packageServices().paramSwitch(kConfigShenHeOpen); }

bool paramOn(std::string_view key) { return packageServices().paramSwitch(key); }

std::int64_t now() { return RZTime::GetCurrentTime(); }

}  // namespace packageutil

}  // namespace mj
