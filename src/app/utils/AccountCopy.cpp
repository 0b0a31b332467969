#include "app/utils/AccountCopy.h"

#include "app/configs/SettingKeyConfig.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"
#include "launch/AppToLaunch.h"

namespace mj::accountcopy {
namespace {

std::string textOf(const Value& v) { return v.isString() ? v.str() : std::string(); }

}  // namespace

Account inPlayerStore() {
  return Account{getValue(kUid).asInt(0), textOf(getValue(kPassword)), textOf(getValue(kUuid))};
}

Account inLauncherStore() {
  const Value uid = AppToLaunch::getValueForKey(kLuanchUid);
  return Account{uid.isNumber() ? uid.asInt() : 0, textOf(AppToLaunch::getValueForKey(kLuanchPassword)),
                 textOf(AppToLaunch::getValueForKey(kLuanchUuid))};
}

bool reconcile() {
  const Account player = inPlayerStore();
  const Account launcher = inLauncherStore();
  if (player.uid <= 0 && launcher.uid > 0 && !launcher.password.empty()) {
    log::addSecret(launcher.password);
    setValue(kUid, launcher.uid);
    setValue(kPassword, launcher.password);
    if (!launcher.uuid.empty()) setValue(kUuid, launcher.uuid);
    print_app("accountcopy: the player store had no account; account %d taken from the launcher's store",
              launcher.uid);
    return true;
  }
  if (player.uid > 0 && player != launcher) keep();
  return false;
}

void keep() {
  const Account player = inPlayerStore();
  if (player.uid <= 0) return;
  AppToLaunch::setValueForKey(kLuanchUid, Value(player.uid));
  AppToLaunch::setValueForKey(kLuanchUuid, Value(player.uuid));
  AppToLaunch::setValueForKey(kLuanchPassword, Value(player.password));
}

}  // namespace mj::accountcopy
