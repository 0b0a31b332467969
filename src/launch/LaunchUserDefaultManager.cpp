/*
 * Holds the launcher's settings in one shared map that lives in memory and is written back through
 * a GameState. init must run before anything can be saved: it empties the map, opens the file and
 * takes over its content. After that, reads look only at the map, and writes change it first and
 * then ask for a delayed save.
 */
#include "launch/LaunchUserDefaultManager.h"

#include "app/configs/SettingKeyConfig.h"
#include "launch/LaunchConfig.h"
#include "launch/LaunchLog.h"

namespace mj {

const Value& LaunchDefaultValueMap() {
  static const Value kDefaults = Value::map({
      {std::string(kDebugChannelId), 0},
      {std::string(kDebugDownloadFailIndex1), -1},
      {std::string(kDebugDownloadFailIndex2), -1},
      {std::string(kDebugGetVersionDuration), 0},
      {std::string(kDebugMinDownloadDuration), 0},
      {std::string(kDebugIsShowRegengDebugInfo), false},
      {std::string(kLuanchClientActivateTime), 0},
      {std::string(kLuanchStnumber), 0},
      {std::string(kLuanchUid), 0},
      {std::string(kLuanchUuid), ""},
      {std::string(kLuanchOnlineTime), 0},
  });
  return kDefaults;
}

void LaunchUserDefaultManager::init(const std::string& folder) {
  *data_ = Value::map();
  state_.reset();
  path_.clear();
  if (folder.empty()) {
    print_launch("LaunchUserDefaultManager: no folder, the launcher store keeps nothing");
    return;
  }
  path_ = folder + std::string(kLaunchUserDefaultFileName);
  state_ = GameState::create(kLaunchXXTEAKey, path_, std::string(kLaunchSecretKey));
  std::optional<Value> loaded = state_->load();
  if (!loaded) {
    // The map stays empty here, but state_ is kept, so later writes are still saved.
    state_->keepDamagedFileAside();
    return;
  }
  *data_ = std::move(*loaded);
}

Value LaunchUserDefaultManager::getValueForKey(std::string_view key, const Value& def) const {
  const Value& stored = (*data_)[key];
  // Only an absent value falls through: a stored 0, false or "" wins over both defaults.
  if (!stored.isAbsent()) return stored;
  if (!def.isAbsent()) return def;
  return LaunchDefaultValueMap()[key];
}

void LaunchUserDefaultManager::setValueForKey(std::string_view key, Value value) {
  Value& data = *data_;
  const bool table = value.isMap() || value.isList();
  if (!table && data[key] == value) return;
  if (value.isAbsent()) {
    data.erase(key);
  } else {
    data.set(key, std::move(value));
  }
  // Without a folder state_ is null, and the change lasts only as long as this object.
  if (state_) state_->delaySave(data_, kSaveDelay);
}

}  // namespace mj
