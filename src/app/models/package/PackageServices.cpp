/*
 * Holds the one shared set of service functions, created with its defaults on first use.
 */
#include "app/models/package/PackageServices.h"

#include "app/GlobalMgr.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/GameParams.h"
#include "app/models/bag/BagManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/seatProps/SeatPropsManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/Log.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/Stores.h"

namespace mj {

PackageServices defaultPackageServices() {
  PackageServices s;
  // Looks the id up at each call instead of capturing it, so a change of player is seen at once.
  s.uid = [] { return getValue(kUid, Value(0)).asInt(); };

  s.paramSwitch = [](std::string_view key) { return gParamsManager().getBoolValueWithVersionCode(key); };
  s.gameParam = [](std::string_view key, const Value& def) { return getParamValue(key, def); };
  s.releaseBuild = kIsRelease;
  return s;
}

PackageServices& packageServices() {
  static PackageServices services = defaultPackageServices();
  return services;
}

// Assigns into the same object, so references obtained earlier from packageServices() stay valid
// and see the defaults.
void resetPackageServices() { packageServices() = defaultPackageServices(); }

}  // namespace mj
