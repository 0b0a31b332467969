#include "app/utils/AccountCopy.h"

#include "app/configs/SettingKeyConfig.h"
#include "app/utils/AppToLaunch.h"
#include "app/utils/Log.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"

namespace mj::accountcopy {
namespace {

std::string textOf(const Value& v) { return v.isString() ? v.str() : std::string(); }

// An empty text is kept as no value, so a store never holds an empty credential.
Value storedText(const std::string& text) { return text.empty() ? Value() : Value(text); }

void keepSecrets(const Account& a) {
  if (!a.token.empty()) log::addSecret(a.token);
  if (!a.legacyPassword.empty()) log::addSecret(a.legacyPassword);
}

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
  Account a{getValue(kUid).asInt(0), textOf(getValue(kToken)), textOf(getValue(kUuid)), textOf(getValue(kPassword))};
  keepSecrets(a);
  return a;
}

Account inLauncherStore() {
  const Value uid = AppToLaunch::getValueForKey(kLuanchUid);
  Account a{uid.isNumber() ? uid.asInt() : 0, textOf(AppToLaunch::getValueForKey(kLuanchToken)),
            textOf(AppToLaunch::getValueForKey(kLuanchUuid)), textOf(AppToLaunch::getValueForKey(kLuanchPassword))};
  keepSecrets(a);
  return a;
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
  if (player.uid <= 0 && launcher.uid > 0 && launcher.hasCredential()) {
    setValue(kUid, launcher.uid);
    setValue(kToken, storedText(launcher.token));
    setValue(kPassword, storedText(launcher.legacyPassword));
    if (!launcher.uuid.empty()) setValue(kUuid, launcher.uuid);
    print_app("accountcopy: the player store had no account; account %d taken from the launcher's store", launcher.uid);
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
  AppToLaunch::setValueForKey(kLuanchToken, storedText(player.token));
  AppToLaunch::setValueForKey(kLuanchPassword, storedText(player.legacyPassword));
}

}  // namespace mj::accountcopy
