#pragma once
// What the gift-package engine needs of the rest of the client, one function each. The defaults
// reach the managers that exist in this build (the player store, the account managers, the
// online parameters, the goods and pay managers, the bag); relief, the current online room and
// the debug toast default to "nothing" until their owners bind them. Tests replace any member
// through `packageServices()` and call `resetPackageServices()` afterwards.
//
// Messages go out through the commerce transport (`sendCommerceRequest`), so binding
// `commerceServices().sendGameServer` reroutes them too.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/models/item/CommerceServices.h"
#include "platform/value/Value.h"

namespace mj {

struct PackageServices {
  // ---- the player (account subsystem)
  std::function<std::int64_t()> uid;                              // default: the player store's kUid
  std::function<bool()> isLogin;                                  // default: LoginManager::getIsLogin
  std::function<std::int64_t()> daysOfRegisterAfter;              // default: LoginManager
  std::function<std::optional<std::string>()> registerVersion;    // default: UserManager
  std::function<std::optional<std::int64_t>()> gold;              // default: UserManager::getGold
  std::function<std::int64_t()> maxGold;                          // default: UserManager::getMaxGold
  std::function<Value()> userGroupId;                             // default: UserManager::getUserGroupId

  // ---- live operations (relief) and the table
  std::function<bool()> checkNetRelief;                           // default: false (no relief manager)
  std::function<void(std::int64_t uid)> requestReliefInfo;        // default: nothing
  std::function<std::optional<CommerceRoom>()> onlineRoom;        // default: nothing (no online room)
  std::function<bool()> seatPropsOpen;                            // default: SeatPropsManager
  std::function<bool()> couponOpen;                               // default: BagManager::isCouponOpen

  // ---- parameters and build
  std::function<bool(std::string_view key)> paramSwitch;          // default: getBoolValueWithVersionCode
  std::function<Value(std::string_view key, const Value& def)> gameParam;  // default: getParamValue
  bool releaseBuild = false;                                      // default: kIsRelease

  // ---- views: a toast of `seconds` on the current controller's toast layer
  std::function<void(std::string_view text, double seconds)> showToast;  // default: logged only
};

PackageServices& packageServices();
void resetPackageServices();
PackageServices defaultPackageServices();

}  // namespace mj
