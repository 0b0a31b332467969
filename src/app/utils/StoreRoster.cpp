#include "app/utils/StoreRoster.h"

#include <algorithm>

#include "app/utils/AppToLaunch.h"
#include "app/utils/Log.h"
#include "app/utils/StateFileIo.h"
#include "app/utils/StoreLossNotice.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"
#include "app/utils/UserDataPath.h"

namespace mj {
namespace {

std::string_view nameOf(std::string_view path) {
  if (const auto slash = path.rfind('/'); slash != std::string_view::npos) path.remove_prefix(slash + 1);
  return path;
}

// A name a roster may hold: lasting player data only, so a roster read from a store can name
// nothing else in the folder.
bool onRosterByKind(std::string_view name) {
  return !name.empty() && nameOf(name) == name && storeKindOf(name) == StoreKind::kLastingPlayerData;
}

// A state file there: a regular file, as a load reads it (a directory in its place is none).
bool isFileAt(const std::string& path) { return StateFileIo::system()->exists(path); }

Value listOf(const std::vector<std::string>& names) {
  Value list = Value::list();
  for (const std::string& name : names) list.push(name);
  return list;
}

}  // namespace

StoreRoster& StoreRoster::instance() {
  static StoreRoster roster;
  return roster;
}

void StoreRoster::open() {
  if (userDataSavePath().empty()) return;
  std::vector<std::string> named;
  for (const Value& copy :
       {getValue(storekey::kStoreRoster), AppToLaunch::getValueForKey(storekey::kLuanchStoreRoster)}) {
    for (const Value& name : copy.items()) {
      if (name.isString() && onRosterByKind(name.str()) &&
          std::find(named.begin(), named.end(), name.str()) == named.end()) {
        named.push_back(name.str());
      }
    }
  }
  std::vector<std::string> kept;
  for (const std::string& name : named) {
    const std::string path = userDataFilePath(name);
    if (isFileAt(path) || isFileAt(path + std::string(store::kBackupSuffix))) {
      kept.push_back(name);
    } else {
      print_app("StoreRoster - \"%s\" was written on this device and is gone with its copy", name);
      StoreLossNotice::instance().noteLoss(path);
    }
  }
  // Files written before the roster opened, and those an earlier version wrote without one.
  for (const std::string& name : files_) {
    if (std::find(kept.begin(), kept.end(), name) == kept.end()) kept.push_back(name);
  }
  for (std::string_view name : store::kLastingPlayerDataFileNames) {
    if (isFileAt(userDataFilePath(name)) && std::find(kept.begin(), kept.end(), name) == kept.end()) {
      kept.emplace_back(name);
    }
  }
  files_ = std::move(kept);
  open_ = true;
  const Value list = listOf(files_);
  if (getValue(storekey::kStoreRoster) != list || AppToLaunch::getValueForKey(storekey::kLuanchStoreRoster) != list) {
    keep();
  }
}

void StoreRoster::noteWritten(std::string_view path) {
  const std::string_view name = nameOf(path);
  if (!onRosterByKind(name)) return;
  if (std::find(files_.begin(), files_.end(), name) != files_.end()) return;
  files_.emplace_back(name);
  if (open_) keep();
}

void StoreRoster::keep() const {
  const Value list = listOf(files_);
  setValue(storekey::kStoreRoster, list);
  AppToLaunch::setValueForKey(storekey::kLuanchStoreRoster, list);
}

void StoreRoster::reset() {
  files_.clear();
  open_ = false;
}

}  // namespace mj
