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
#include "app/utils/Seam.h"
#include "platform/value/Value.h"

namespace mj {

struct PackageServices {
  // ---- the player (account subsystem)
  Seam<std::int64_t()> uid{"PackageServices.uid", SeamOwner::kStores};   // default: the player store's kUid
  Seam<bool()> isLogin{"PackageServices.isLogin", SeamOwner::kAccount};  // default: LoginManager::getIsLogin
  // default: LoginManager
  Seam<std::int64_t()> daysOfRegisterAfter{"PackageServices.daysOfRegisterAfter", SeamOwner::kAccount};
  // default: UserManager
  Seam<std::optional<std::string>()> registerVersion{"PackageServices.registerVersion", SeamOwner::kAccount};
  // default: UserManager::getGold
  Seam<std::optional<std::int64_t>()> gold{"PackageServices.gold", SeamOwner::kAccount};
  Seam<std::int64_t()> maxGold{"PackageServices.maxGold", SeamOwner::kAccount};  // default: UserManager::getMaxGold
  // default: UserManager::getUserGroupId
  Seam<Value()> userGroupId{"PackageServices.userGroupId", SeamOwner::kAccount};

  // ---- live operations (relief) and the table
  // default: false (no relief manager)
  Seam<bool()> checkNetRelief{"PackageServices.checkNetRelief", SeamOwner::kLiveOps};
  // default: nothing
  Seam<void(std::int64_t uid)> requestReliefInfo{"PackageServices.requestReliefInfo", SeamOwner::kLiveOps};
  // default: nothing (no online room)
  Seam<std::optional<CommerceRoom>()> onlineRoom{"PackageServices.onlineRoom", SeamOwner::kGameModes};
  Seam<bool()> seatPropsOpen{"PackageServices.seatPropsOpen", SeamOwner::kCommerce};  // default: SeatPropsManager
  Seam<bool()> couponOpen{"PackageServices.couponOpen", SeamOwner::kCommerce};  // default: BagManager::isCouponOpen

  // ---- parameters and build
  // default: getBoolValueWithVersionCode
  Seam<bool(std::string_view key)> paramSwitch{"PackageServices.paramSwitch", SeamOwner::kParams};
  // default: getParamValue
  Seam<Value(std::string_view key, const Value& def)> gameParam{"PackageServices.gameParam", SeamOwner::kTables};
  bool releaseBuild = false;  // default: kIsRelease

  // ---- views: a toast of `seconds` on the current controller's toast layer
  // default: logged only
  Seam<void(std::string_view text, double seconds)> showToast{"PackageServices.showToast", SeamOwner::kScenes};
};

PackageServices& packageServices();
void resetPackageServices();
PackageServices defaultPackageServices();

}  // namespace mj
