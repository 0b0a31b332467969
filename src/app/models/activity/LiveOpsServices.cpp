#include "app/models/activity/LiveOpsServices.h"

#include <map>

#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/EquipTables.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/GameParams.h"
#include "app/configs/fromExcel/ItemTables.h"
#include "app/mahjong-zn/lib_zn.h"
#include "app/network/Network.h"
#include "app/utils/Log.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"

namespace mj {
namespace {

Value storedUid() {
  const Value v = getValue(kUid);
  if (!v.isNumber() || v.asInt() == 0) return Value();
  return Value(v.asInt());
}

// The shipped item catalogue, read once.
const excel::ItemCatalogue& shippedItems() {
  static const excel::ItemCatalogue items = excel::ItemCatalogue::load();
  return items;
}

const excel::MergeTable& shippedMerges() {
  static const excel::MergeTable merges(excel::table(excel::MergeTable::kModule));
  return merges;
}

Value shippedGoodsRow(std::int64_t goodsId) {
  for (const Value& row : excel::table("GoodsClientConfig").items()) {
    if (row["id"].asInt() == goodsId && row["id"].isNumber()) return row;
  }
  return Value();
}

LiveOpsServices& current() {
  static LiveOpsServices services = defaultLiveOpsServices();
  return services;
}

template <class F>
void fill(F& member, const F& fallback) {
  if (!member) member = fallback;
}

}  // namespace

LiveOpsServices defaultLiveOpsServices() {
  LiveOpsServices s;
  s.uid = [] { return storedUid(); };
  s.nickname = [] { return getValue(kNickname).asString(); };
  s.isLogin = [] { return !storedUid().isAbsent() && gSocketClient().isConnected(); };
  s.registerTime = []() -> std::optional<std::int64_t> { return std::nullopt; };
  s.daysOfRegisterAfter = [] {
    const auto registered = liveOpsServices().registerTime();
    if (!registered) return std::int64_t{1};
    return RZTime::getDeltaDay(RZTime::GetCurrentTime(), *registered) + 1;
  };
  s.gold = [] { return Value(); };
  s.diamond = [] { return Value(); };
  s.addBean = [](std::int64_t delta, std::int64_t uid) {
    print_manager("addBean %d for %d: no bean account bound", delta, uid);
  };
  s.paramSwitch = [](std::string_view key) { return gParamsManager().getBoolValueWithVersionCode(key); };
  s.paramText = [](std::string_view key) { return gParamsManager().getNormalValue(key); };
  s.gameParam = [](std::string_view key) { return getParamValue(key); };
  s.payTypeIds = [] { return Value::list(); };
  s.didConfirmedOrder = [](std::int64_t) { return false; };
  s.payCount = [](std::int64_t) { return std::int64_t{0}; };
  s.goodsWithId = [](std::int64_t id) { return shippedGoodsRow(id); };
  s.goodsConfig = [] { return excel::table("GoodsClientConfig"); };
  s.itemConfig = [](std::int64_t id) -> Value {
    const excel::ItemRow* row = shippedItems().getItemConfigDataWithId(id);
    if (!row) return Value();
    return Value::map({{"id", row->id},
                       {"name", row->name},
                       {"quality", row->qa},
                       {"type", row->type},
                       {"enableComposite", row->enableComposite}});
  };
  s.itemCount = [](std::int64_t) { return std::int64_t{0}; };
  s.mergeData = [](std::int64_t fragmentId) -> Value {
    const excel::MergeRecipe* r = shippedMerges().find(fragmentId);
    if (!r) return Value();
    return Value::map({{"mergeId", r->mergeId}, {"count", r->count}});
  };
  s.setRebateValue = [](const Value&) {};
  s.requestShopRebateGetInfo = [](const Value&) {};
  s.packageAlertData = [](std::int64_t) { return Value(); };
  s.currentPackageData = [] { return Value(); };
  s.packageBuyItem = [](std::int64_t) { return Value::map(); };
  s.packageInfo = [](std::int64_t) { return Value(); };
  s.p18IsEffecting = [] { return false; };
  s.sign02022UnreadNum = [] { return std::int64_t{0}; };
  s.addSelfSeatGold = [](std::int64_t) { return false; };
  s.didRelief = [] { return zn::lib_zn::cadenceDidRelief(Value::map()); };
  return s;
}

LiveOpsServices& liveOpsServices() { return current(); }

void setLiveOpsServices(LiveOpsServices services) {
  const LiveOpsServices d = defaultLiveOpsServices();
  fill(services.uid, d.uid);
  fill(services.nickname, d.nickname);
  fill(services.isLogin, d.isLogin);
  fill(services.registerTime, d.registerTime);
  fill(services.daysOfRegisterAfter, d.daysOfRegisterAfter);
  fill(services.gold, d.gold);
  fill(services.diamond, d.diamond);
  fill(services.addBean, d.addBean);
  fill(services.paramSwitch, d.paramSwitch);
  fill(services.paramText, d.paramText);
  fill(services.gameParam, d.gameParam);
  fill(services.payTypeIds, d.payTypeIds);
  fill(services.didConfirmedOrder, d.didConfirmedOrder);
  fill(services.payCount, d.payCount);
  fill(services.goodsWithId, d.goodsWithId);
  fill(services.goodsConfig, d.goodsConfig);
  fill(services.itemConfig, d.itemConfig);
  fill(services.itemCount, d.itemCount);
  fill(services.mergeData, d.mergeData);
  fill(services.setRebateValue, d.setRebateValue);
  fill(services.requestShopRebateGetInfo, d.requestShopRebateGetInfo);
  fill(services.packageAlertData, d.packageAlertData);
  fill(services.currentPackageData, d.currentPackageData);
  fill(services.packageBuyItem, d.packageBuyItem);
  fill(services.packageInfo, d.packageInfo);
  fill(services.p18IsEffecting, d.p18IsEffecting);
  fill(services.sign02022UnreadNum, d.sign02022UnreadNum);
  fill(services.addSelfSeatGold, d.addSelfSeatGold);
  fill(services.didRelief, d.didRelief);
  current() = std::move(services);
}

void resetLiveOpsServices() { current() = defaultLiveOpsServices(); }

namespace liveops {

bool isStoreReview() { return paramOn(kConfigShenHeOpen); }

}  // namespace liveops

}  // namespace mj
