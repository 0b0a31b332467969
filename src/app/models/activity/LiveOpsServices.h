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

#include "platform/value/Value.h"

namespace mj {

struct LiveOpsServices {
  // ---- the player (login and user managers)
  // The logged-in player's uid: kUid of the player store; absent when none or 0.
  std::function<Value()> uid;
  // The own nickname: kNickname of the player store.
  std::function<std::string()> nickname;
  // LoginManager getIsLogin. Default: the game socket is connected and a uid is stored.
  std::function<bool()> isLogin;
  // LoginManager getRegisterTime (server seconds). Default: not known.
  std::function<std::optional<std::int64_t>()> registerTime;
  // LoginManager getDaysOfRegisterAfter. Default: worked out from `registerTime` (1 without it).
  std::function<std::int64_t()> daysOfRegisterAfter;
  // UserManager getGold / getDiamond. Default: absent (not known).
  std::function<Value()> gold;
  std::function<Value()> diamond;
  // UserManager addBean(delta, uid). Default: nothing (logged).
  std::function<void(std::int64_t delta, std::int64_t uid)> addBean;

  // ---- parameters
  // gParamsManager getBoolValueWithVersionCode / getNormalValue; getParamValue (static game
  // parameters, "companyName", "defaultMarquee").
  std::function<bool(std::string_view key)> paramSwitch;
  std::function<Value(std::string_view key)> paramText;
  std::function<Value(std::string_view key)> gameParam;

  // ---- commerce
  // PayManager getOtherPayTypeIdList. Default: an empty list (payment off).
  std::function<Value()> payTypeIds;
  // PayManager getDidConfirmedOrderByGoodsId / getPayCount. Default: false / 0.
  std::function<bool(std::int64_t goodsId)> didConfirmedOrder;
  std::function<std::int64_t(std::int64_t goodsId)> payCount;
  // GoodsManager getGoodsWithId: the goods row, absent when not sold here. Default: the shipped
  // goods table's row of the id.
  std::function<Value(std::int64_t goodsId)> goodsWithId;
  // GoodsManager getGoodsConfig: the rows of the goods table. Default: the shipped rows.
  std::function<Value()> goodsConfig;
  // ItemManager getItemConfigDataWithId: {id, name, quality, type, enableComposite}, absent when
  // unknown. Default: the shipped item table.
  std::function<Value(std::int64_t itemId)> itemConfig;
  // BagManager getItemCount. Default: 0.
  std::function<std::int64_t(std::int64_t itemId)> itemCount;
  // BagManager getMergeDataWithId: {mergeId, count}, absent when the item merges into nothing.
  // Default: the shipped merge table.
  std::function<Value(std::int64_t fragmentId)> mergeData;
  // StoreManager setRebateValue / requestShopRebateGetInfo. Default: nothing.
  std::function<void(const Value& buffTimes)> setRebateValue;
  std::function<void(const Value& uid)> requestShopRebateGetInfo;

  // ---- gift packages (PackageManager)
  std::function<Value(std::int64_t pid)> packageAlertData;  // getPackageAlertData; absent
  std::function<Value()> currentPackageData;                // getCurrentPackageData; absent
  std::function<Value(std::int64_t pid)> packageBuyItem;    // getPackageBuyItem; an empty map
  std::function<Value(std::int64_t pid)> packageInfo;       // getPackageInfo; absent
  std::function<bool()> p18IsEffecting;                     // p18IsEffecting; false

  // ---- sign-in wheel (SignManager getSign02022UnreadNum). Default: 0.
  std::function<std::int64_t()> sign02022UnreadNum;

  // ---- the table: adds `amount` to the gold of the own offline player (uid kSelfRobotId) at the
  // open table; false when no table is open or it has no such player. Default: false.
  std::function<bool(std::int64_t amount)> addSelfSeatGold;

  // ---- the dealing engine: manager_k did_relief; the log lines it wrote. Default: the engine.
  std::function<std::vector<std::string>()> didRelief;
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
