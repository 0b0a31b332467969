#include "app/utils/UserDefaultManager.h"

#include "app/GlobalMgr.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"
#include "app/utils/UserDataPath.h"

namespace mj {
namespace {

// Saved endpoints that replace the build configuration's values when the store loads.
constexpr std::string_view kEndpointKeys[] = {
    kLoginHttpIp,    kLoginHttpPort, kLogHttpIp,   kLogHttpPort, kUploadHttpIp,
    kUploadHttpPort, kParamHttpUrl,  kUserHeadUrl, kPayBaseUrl,
};

bool isTable(const Value& v) { return v.isMap() || v.isList(); }

}  // namespace

void UserDefaultManager::warnKeyNotText(std::string_view typeName) {
  printInfo("Warning: key is not string. json.encode will be error! type(key):%s", typeName);
}

void UserDefaultManager::initGameState() {
  if (userDataSavePath().empty()) printError("UserDefaultManager - no user-data folder: the player store is not kept");
  state_ = createUserDataState(store::kUserDefaultFileName);
  std::optional<Value> loaded = state_->load();
  if (!loaded || loaded->empty()) {
    state_->keepDamagedFileAside();
    initLocalData();
    delaySave();
    return;
  }
  *data_ = std::move(*loaded);
  applyStoredSettings();
}

void UserDefaultManager::applyStoredSettings() {
  Value& data = *data_;
  if (hooks_.applyEndpoint) {
    for (std::string_view key : kEndpointKeys) {
      if (const Value& v = data[key]; !v.isAbsent()) hooks_.applyEndpoint(key, v);
    }
  }
  // In memory only: the file follows with the next save.
  if (hooks_.loginHttpIp) data.set(kLoginHttpIp, hooks_.loginHttpIp());
  if (hooks_.muteStatus) {
    const int mute = hooks_.muteStatus();
    if (mute == 1 || mute == 2) {
      data.set(kBgMusicState, mute == 2);
      data.set(kSoundState, mute == 2);
    }
  }
  if (!hooks_.releaseBuild && hooks_.showFps) hooks_.showFps(data[kIsShowFPS].truthy());
  for (std::string_view key : {kTutorialIds, kGuideProgress}) {
    if (!isTable(data[key])) data.set(key, Value::map());
  }
}

void UserDefaultManager::initLocalData() {
  const bool debugBuild = !hooks_.releaseBuild;
  Value first = Value::map();
  first.set(kIp, "");
  first.set(kPort, 0);
  first.set(kUid, 0);
  first.set(kPassword, "");
  first.set(kToken, "");
  // Debug builds start silent: developers run the client all day.
  first.set(kSoundState, !debugBuild);
  first.set(kClickDiscard, false);
  first.set(kChatState, true);
  first.set(kBgMusicState, !debugBuild);
  first.set(kIsShowFPS, false);
  first.set(kAutoPay, true);
  first.set(kLoginHttpIp, hooks_.loginHttpIp ? hooks_.loginHttpIp() : std::string());
  first.set(kNickname, hooks_.deviceName ? hooks_.deviceName() : std::string());
  first.set(kSex, 0);
  first.set(kTutorialIds, Value::map());
  first.set(kIsGuideFinish, false);
  first.set(kGuideProgress, Value::map());
  first.set(kUserProperty, "");
  // In place: a pending save holds this very table.
  *data_ = std::move(first);
}

const Value& UserDefaultManager::valueForKey(std::string_view key) const {
  const Value& stored = (*data_)[key];
  return stored.isAbsent() ? DefaultValueMap()[key] : stored;
}

Value UserDefaultManager::getValueForKey(std::string_view key, const Value& def) const {
  if (def.isAbsent()) return valueForKey(key);
  const Value& stored = (*data_)[key];
  return stored.isAbsent() ? def : stored;
}

Value* UserDefaultManager::storedEntry(std::string_view key) {
  if (!data_->isMap()) return nullptr;
  Value::Map& entries = data_->mutableEntries();
  const auto it = entries.find(key);
  return it == entries.end() ? nullptr : &it->second;
}

void UserDefaultManager::store(Value* stored, std::string_view key, Value value) {
  if (!isTable(value) && (stored ? *stored == value : value.isAbsent())) return;
  if (value.isAbsent()) {
    data_->erase(key);
  } else if (stored) {
    *stored = std::move(value);
  } else {
    data_->set(key, std::move(value));
  }
  delaySave();
}

void UserDefaultManager::setValueForKey(std::string_view key, Value value) {
  store(storedEntry(key), key, std::move(value));
}

void UserDefaultManager::setValueIfChanged(std::string_view key, Value value) {
  Value* stored = storedEntry(key);
  if ((stored && !stored->isAbsent() ? *stored : DefaultValueMap()[key]) == value) return;
  store(stored, key, std::move(value));
}

void UserDefaultManager::delaySave(double delay) {
  if (state_) state_->delaySave(data_, delay);
}

MJ_DEFINE_MANAGER(UserDefaultManager)

}  // namespace mj
