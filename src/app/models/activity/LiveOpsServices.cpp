/*
 * Holds the one process-wide LiveOpsServices object and builds its store, parameter and table
 * answers. Managers reach it through liveOpsServices() and call its members, while subsystems
 * either assign single members on that reference or swap the whole set with setLiveOpsServices().
 * Both replacing functions assign into the same object, so a reference taken earlier stays valid
 * and sees the new answers.
 */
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
#include "app/utils/SeamFill.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"

namespace mj {
namespace {

// A stored value that is not a number, or is 0, comes back as an absent Value, so callers need
// only test isAbsent() before they send a request.
Value storedUid() {
  const Value v = getValue(kUid);
  if (!v.isNumber() || v.asInt() == 0) return Value();
  return Value(v.asInt());
}

// The function-local static is built on first use, so the services can be asked for during static
// initialisation of another source file.
LiveOpsServices& current() {
  static LiveOpsServices services = defaultLiveOpsServices();
  return services;
}

}  // namespace

// The lambdas capture nothing and read their source at call time, so a changed uid or nickname
// shows on the next call.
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

// Takes the set by value, fills its gaps and then moves it in, so the live object is replaced only
// once the new set is complete. A member added to the struct needs its own line here.
void setLiveOpsServices(LiveOpsServices services) {
  const LiveOpsServices d = defaultLiveOpsServices();
  fillUnbound(services.uid, d.uid);
  fillUnbound(services.nickname, d.nickname);
  fillUnbound(services.isLogin, d.isLogin);
  fillUnbound(services.registerTime, d.registerTime);
  fillUnbound(services.daysOfRegisterAfter, d.daysOfRegisterAfter);
  fillUnbound(services.gold, d.gold);
  fillUnbound(services.diamond, d.diamond);
  fillUnbound(services.addBean, d.addBean);
  fillUnbound(services.paramSwitch, d.paramSwitch);
  fillUnbound(services.paramText, d.paramText);
  fillUnbound(services.gameParam, d.gameParam);
  fillUnbound(services.payTypeIds, d.payTypeIds);
  fillUnbound(services.didConfirmedOrder, d.didConfirmedOrder);
  fillUnbound(services.payCount, d.payCount);
  fillUnbound(services.goodsWithId, d.goodsWithId);
  fillUnbound(services.goodsConfig, d.goodsConfig);
  fillUnbound(services.itemConfig, d.itemConfig);
  fillUnbound(services.itemCount, d.itemCount);
  fillUnbound(services.mergeData, d.mergeData);
  fillUnbound(services.setRebateValue, d.setRebateValue);
  fillUnbound(services.requestShopRebateGetInfo, d.requestShopRebateGetInfo);
  fillUnbound(services.packageAlertData, d.packageAlertData);
  fillUnbound(services.currentPackageData, d.currentPackageData);
  fillUnbound(services.packageBuyItem, d.packageBuyItem);
  fillUnbound(services.packageInfo, d.packageInfo);
  fillUnbound(services.p18IsEffecting, d.p18IsEffecting);
  fillUnbound(services.sign02022UnreadNum, d.sign02022UnreadNum);
  fillUnbound(services.addSelfSeatGold, d.addSelfSeatGold);
  fillUnbound(services.didRelief, d.didRelief);
  current() = std::move(services);
}

void resetLiveOpsServices() { current() = defaultLiveOpsServices(); }

namespace liveops {

bool isStoreReview() { return paramOn(kConfigShenHeOpen); }

}  // namespace liveops

}  // namespace mj
