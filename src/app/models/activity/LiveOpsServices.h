#pragma once
// What the live-operations managers (activity centre, advertising, relief, mail, marquee, red
// packets, notice, notifications, alert texts) read of the other subsystems: one function per
// question. The login, user, commerce, gift-package, sign-in and table subsystems bind their own
// answers at start-up (`liveOpsServices().x = ...`); until then each member has a default that
// reads the player store, the shipped tables or gives the "not known" answer named beside it.
//
// Tests replace members for one test and call `resetLiveOpsServices()` afterwards.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/utils/Seam.h"
#include "platform/value/Value.h"

namespace mj {

struct LiveOpsServices {
  // ---- the player (login and user managers)
  // The logged-in player's uid: kUid of the player store; absent when none or 0.
  Seam<Value()> uid{"LiveOpsServices.uid", SeamOwner::kStores};
  // The own nickname: kNickname of the player store.
  Seam<std::string()> nickname{"LiveOpsServices.nickname", SeamOwner::kStores};
  // LoginManager getIsLogin. Default: the game socket is connected and a uid is stored.
  Seam<bool()> isLogin{"LiveOpsServices.isLogin", SeamOwner::kAccount};
  // LoginManager getRegisterTime (server seconds). Default: not known.
  Seam<std::optional<std::int64_t>()> registerTime{"LiveOpsServices.registerTime", SeamOwner::kAccount};
  // LoginManager getDaysOfRegisterAfter. Default: worked out from `registerTime` (1 without it).
  Seam<std::int64_t()> daysOfRegisterAfter{"LiveOpsServices.daysOfRegisterAfter", SeamOwner::kAccount};
  // UserManager getGold / getDiamond. Default: absent (not known).
  Seam<Value()> gold{"LiveOpsServices.gold", SeamOwner::kAccount};
  Seam<Value()> diamond{"LiveOpsServices.diamond", SeamOwner::kAccount};
  // UserManager addBean(delta, uid). Default: nothing (logged).
  Seam<void(std::int64_t delta, std::int64_t uid)> addBean{"LiveOpsServices.addBean", SeamOwner::kAccount};

  // ---- parameters
  // gParamsManager getBoolValueWithVersionCode / getNormalValue; getParamValue (static game
  // parameters, "companyName", "defaultMarquee").
  Seam<bool(std::string_view key)> paramSwitch{"LiveOpsServices.paramSwitch", SeamOwner::kParams};
  Seam<Value(std::string_view key)> paramText{"LiveOpsServices.paramText", SeamOwner::kParams};
  Seam<Value(std::string_view key)> gameParam{"LiveOpsServices.gameParam", SeamOwner::kTables};

  // ---- commerce
  // PayManager getOtherPayTypeIdList. Default: an empty list (payment off).
  Seam<Value()> payTypeIds{"LiveOpsServices.payTypeIds", SeamOwner::kCommerce};
  // PayManager getDidConfirmedOrderByGoodsId / getPayCount. Default: false / 0.
  Seam<bool(std::int64_t goodsId)> didConfirmedOrder{"LiveOpsServices.didConfirmedOrder", SeamOwner::kCommerce};
  Seam<std::int64_t(std::int64_t goodsId)> payCount{"LiveOpsServices.payCount", SeamOwner::kCommerce};
  // GoodsManager getGoodsWithId: the goods row, absent when not sold here. Default: the shipped
  // goods table's row of the id.
  Seam<Value(std::int64_t goodsId)> goodsWithId{"LiveOpsServices.goodsWithId", SeamOwner::kCommerce};
  // GoodsManager getGoodsConfig: the rows of the goods table. Default: the shipped rows.
  Seam<Value()> goodsConfig{"LiveOpsServices.goodsConfig", SeamOwner::kCommerce};
  // ItemManager getItemConfigDataWithId: {id, name, quality, type, enableComposite}, absent when
  // unknown. Default: the shipped item table.
  Seam<Value(std::int64_t itemId)> itemConfig{"LiveOpsServices.itemConfig", SeamOwner::kCommerce};
  // BagManager getItemCount. Default: 0.
  Seam<std::int64_t(std::int64_t itemId)> itemCount{"LiveOpsServices.itemCount", SeamOwner::kCommerce};
  // BagManager getMergeDataWithId: {mergeId, count}, absent when the item merges into nothing.
  // Default: the shipped merge table.
  Seam<Value(std::int64_t fragmentId)> mergeData{"LiveOpsServices.mergeData", SeamOwner::kCommerce};
  // StoreManager setRebateValue / requestShopRebateGetInfo. Default: nothing.
  Seam<void(const Value& buffTimes)> setRebateValue{"LiveOpsServices.setRebateValue", SeamOwner::kCommerce};
  Seam<void(const Value& uid)> requestShopRebateGetInfo{"LiveOpsServices.requestShopRebateGetInfo",
                                                        SeamOwner::kCommerce};

  // ---- gift packages (PackageManager)
  // getPackageAlertData; absent
  Seam<Value(std::int64_t pid)> packageAlertData{"LiveOpsServices.packageAlertData", SeamOwner::kPackages};
  // getCurrentPackageData; absent
  Seam<Value()> currentPackageData{"LiveOpsServices.currentPackageData", SeamOwner::kPackages};
  // getPackageBuyItem; an empty map
  Seam<Value(std::int64_t pid)> packageBuyItem{"LiveOpsServices.packageBuyItem", SeamOwner::kPackages};
  // getPackageInfo; absent
  Seam<Value(std::int64_t pid)> packageInfo{"LiveOpsServices.packageInfo", SeamOwner::kPackages};
  Seam<bool()> p18IsEffecting{"LiveOpsServices.p18IsEffecting", SeamOwner::kPackages};  // p18IsEffecting; false

  // ---- sign-in wheel (SignManager getSign02022UnreadNum). Default: 0.
  Seam<std::int64_t()> sign02022UnreadNum{"LiveOpsServices.sign02022UnreadNum", SeamOwner::kLiveOps};

  // ---- the table: adds `amount` to the gold of the own offline player (uid kSelfRobotId) at the
  // open table; false when no table is open or it has no such player. Default: false.
  Seam<bool(std::int64_t amount)> addSelfSeatGold{"LiveOpsServices.addSelfSeatGold", SeamOwner::kTable};

  // ---- the dealing engine: manager_k did_relief; the log lines it wrote. Default: the engine.
  Seam<std::vector<std::string>()> didRelief{"LiveOpsServices.didRelief", SeamOwner::kSmartEngine};
};

// The services in force; members never empty.
LiveOpsServices& liveOpsServices();
// Replaces the services; empty members take their defaults.
void setLiveOpsServices(LiveOpsServices services);
// Back to the defaults (tests).
void resetLiveOpsServices();
LiveOpsServices defaultLiveOpsServices();

// Reading helpers over the services.
namespace liveops {

// The uid, absent when none.
inline Value uid() { return liveOpsServices().uid(); }
inline bool paramOn(std::string_view key) { return liveOpsServices().paramSwitch(key); }
// Store-review mode: the online switch "shenHeOpen".
bool isStoreReview();

}  // namespace liveops

}  // namespace mj
