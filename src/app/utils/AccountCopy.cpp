#include "app/utils/AccountCopy.h"

#include "app/configs/SettingKeyConfig.h"
#include "app/utils/Log.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"
#include "launch/AppToLaunch.h"

namespace mj::accountcopy {
namespace {

std::string textOf(const Value& v) { return v.isString() ? v.str() : std::string(); }

bool giftMarkInPlayerStore() { return getValue(kTutorialIds)[kOfflineGiftMark].truthy(); }
bool giftMarkInLauncherStore() { return AppToLaunch::getValueForKey(storekey::kLuanchSingleReward).truthy(); }

void setGiftMarkInPlayerStore() {
  Value marks = getValue(kTutorialIds);
  if (!marks.isMap()) marks = Value::map();
  marks.set(kOfflineGiftMark, true);
  setValue(kTutorialIds, std::move(marks));
}

}  // namespace

bool offlineGiftTaken() { return giftMarkInPlayerStore() || giftMarkInLauncherStore(); }

void markOfflineGiftTaken() {
  setGiftMarkInPlayerStore();
  AppToLaunch::setValueForKey(storekey::kLuanchSingleReward, Value(true));
}

Account inPlayerStore() {
  return Account{getValue(kUid).asInt(0), textOf(getValue(kPassword)), textOf(getValue(kUuid))};
}

Account inLauncherStore() {
  const Value uid = AppToLaunch::getValueForKey(kLuanchUid);
  return Account{uid.isNumber() ? uid.asInt() : 0, textOf(AppToLaunch::getValueForKey(kLuanchPassword)),
                 textOf(AppToLaunch::getValueForKey(kLuanchUuid))};
}

bool reconcile() {
  if (giftMarkInLauncherStore() && !giftMarkInPlayerStore()) {
    print_app("accountcopy: the offline gift's mark taken from the launcher's store");
    setGiftMarkInPlayerStore();
  } else if (giftMarkInPlayerStore() && !giftMarkInLauncherStore()) {
    AppToLaunch::setValueForKey(storekey::kLuanchSingleReward, Value(true));
  }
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
