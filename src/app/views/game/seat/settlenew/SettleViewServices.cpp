/*
 * Gives the settlement views one shared set of callable services and fills the empty ones with
 * calls to the real managers. The getter, the setter and the reset all work on one function-local
 * object. Setting replaces the whole set and never merges with the previous one, so a member left
 * empty goes back to its default.
 */
#include "app/views/game/seat/settlenew/SettleViewServices.h"

#include "app/GlobalMgr.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/st/STManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/Stores.h"

namespace mj {
namespace {

// Takes the set by value and touches only empty members. The default lambdas capture nothing and
// look their manager up on each call, so building the set asks no manager for anything.
SettleViewServices withDefaults(SettleViewServices s) {
  if (!s.seatData) s.seatData = [] { return gMgr().getSeatManager().getSeatData(); };
  if (!s.isSingleHall) s.isSingleHall = [] { return gMgr().getSeatManager().getIsSingle(); };
  if (!s.accountUid) {
    s.accountUid = []() -> std::optional<std::int64_t> {
      const auto& data = RZData();
      if (!data) return std::nullopt;
      // A uid stored as anything but a number, such as the text "12", counts as no uid.
      const Value& uid = (*data)[kUid];
      if (!uid.isNumber()) return std::nullopt;
      return uid.asInt();
    };
  }
  if (!s.adAllowed) {
    s.adAllowed = [](std::int64_t position, const Value& value) {
      return gMgr().getAdvertisementManager().checkAdAllowShowByPositionId(position, value);
    };
  }
  if (!s.adInfo) {
    s.adInfo = [](std::int64_t position) {
      const Value* ad = gMgr().getAdvertisementManager().getAdInfoByPositionId(position);
      // The record is copied out, so the caller holds no pointer into the ad manager; a null
      // pointer becomes an empty Value.
      return ad ? *ad : Value();
    };
  }
  if (!s.paramSwitch)
    s.paramSwitch = [](std::string_view key) { return gParamsManager().getBoolValueWithVersionCode(key); };
  if (!s.autoPlayDebug) {
    s.autoPlayDebug = [] {
      // The flag is itself a callable that may be unset, so it is tested before the call; unset
      // reads as false.
      const auto& flag = seatServices().debugZnAuto;
      return flag && flag();
    };
  }
  if (!s.reportVideoButtonShowed)
    s.reportVideoButtonShowed = [](const Value& ad) { gRZSTMgr().stLEAdVideoBtnShowed(ad); };
  if (!s.reportVideoButtonClicked) {
    s.reportVideoButtonClicked = [](const Value& ad, const Value& title) {
      gRZSTMgr().stLEAdVideoBtnClicked(ad, title);
    };
  }
  if (!s.reportShareClicked) s.reportShareClicked = [] { gRZSTMgr().stLESeatSettleShareClicked(); };
  if (!s.reportButtonClicked)
    s.reportButtonClicked = [](const Value& title) { gRZSTMgr().stLESettleAlertButtonClicked(title); };
  if (!s.reportPlayerClicked) {
    s.reportPlayerClicked = [](std::int64_t uid, std::int64_t delta) {
      gRZSTMgr().stLESeatSettlePlayerClicked(uid, delta);
    };
  }
  return s;
}

SettleViewServices& slot() {
  // Built on the first call and already filled, so the getter works without any setter having run.
  static SettleViewServices services = withDefaults({});
  return services;
}

}  // namespace

const SettleViewServices& settleViewServices() { return slot(); }
// Assigns into the same object, so a reference obtained earlier from the getter sees the new
// members.
void setSettleViewServices(SettleViewServices services) { slot() = withDefaults(std::move(services)); }
void resetSettleViewServices() { slot() = withDefaults({}); }

}  // namespace mj
