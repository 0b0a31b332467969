#include "app/utils/TodayManager.h"

#include "app/GlobalMgr.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"
#include "app/utils/UserDataPath.h"

namespace mj {

void TodayManager::warnKeyNotText() {
  printInfo("Warning: key is not string. json.encode will be error! type(key):number");
}

void TodayManager::initGameState() {
  if (userDataSavePath().empty()) printError("TodayManager - no user-data folder: the day store is not kept");
  state_ = createUserDataState(store::kTodayDataFileName);
  std::optional<Value> loaded = state_->load();
  if (!loaded || loaded->empty()) {
    state_->keepDamagedFileAside();
    initLocalData();
    delaySave();
    return;
  }
  *data_ = std::move(*loaded);
}

void TodayManager::initLocalData() { *data_ = Value::map(); }

bool TodayManager::writtenOn(std::int64_t day) const {
  return RZTime::GetDay((*data_)[storekey::kLastTime].asInt(0)) == day;
}

bool TodayManager::writtenToday() const { return writtenOn(RZTime::GetToday()); }

Value TodayManager::getValueForKey(std::string_view key, const Value& def) const {
  if (!writtenToday()) return def;
  const Value& stored = (*data_)[key];
  if (!stored.isAbsent()) return stored;
  if (!def.isAbsent()) return def;
  return DefaultValueMap()[key];
}

void TodayManager::setValueForKey(std::string_view key, Value value) {
  Value& data = *data_;
  // One clock read: the day of the write and the time it records are the same moment.
  const std::int64_t now = RZTime::GetCurrentTime();
  // A new day starts from nothing; emptied in place, as a pending save holds this very table.
  if (!writtenOn(RZTime::GetDay(now))) data = Value::map();
  // The entry found once serves the compare and the write.
  Value* stored = nullptr;
  if (data.isMap()) {
    Value::Map& entries = data.mutableEntries();
    if (const auto it = entries.find(key); it != entries.end()) stored = &it->second;
  }
  if (!value.isMap() && !value.isList() && (stored ? *stored == value : value.isAbsent())) return;
  data.set(storekey::kLastTime, now);
  if (value.isAbsent()) {
    data.erase(key);
  } else if (stored) {
    *stored = std::move(value);
  } else {
    data.set(key, std::move(value));
  }
  delaySave();
}

void TodayManager::testClear() {
  data_->set(storekey::kLastTime, RZTime::GetCurrentTime() - RZTime::kSecondsPerDay);
  delaySave();
}

void TodayManager::delaySave() {
  if (state_) state_->delaySave(data_, kSaveDelay);
}

MJ_DEFINE_MANAGER(TodayManager)

}  // namespace mj
