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
  s.paramSwitch = [](std::string_view key) { return gParamsManager().getBoolValueWithVersionCode(key); };
  s.paramText = [](std::string_view key) { return gParamsManager().getNormalValue(key); };
  s.gameParam = [](std::string_view key) { return getParamValue(key); };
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
