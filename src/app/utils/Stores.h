#pragma once
// The process's player store and day store, as start-up binds them once the registry created
// them (gUserDefaultMgr, gTodayMgr), and the accessors nearly every feature uses.
//
// Before start-up bound the stores, reads give the default and writes are dropped with a line
// on the console: code that runs that early cannot keep settings.

#include <memory>
#include <string_view>

#include "app/utils/GameState.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "platform/value/Value.h"

namespace mj {

void bindStores(std::shared_ptr<UserDefaultManager> userDefault, std::shared_ptr<TodayManager> today);
const std::shared_ptr<UserDefaultManager>& gUserDefaultMgr();
const std::shared_ptr<TodayManager>& gTodayMgr();

// The player store's live table and its state file; nullptr before start-up bound the store.
const std::shared_ptr<Value>& RZData();
const std::shared_ptr<GameState>& RZDataState();

// A feature's own state file: `fileName` (one of the file-name settings of StoreSettings.h) in
// the user-data folder, enciphered and signed with the store key material like every store.
std::shared_ptr<GameState> createUserDataState(std::string_view fileName);

Value getValue(std::string_view key, const Value& def = Value());
void setValue(std::string_view key, Value value);
Value getTodayValue(std::string_view key, const Value& def = Value());
void setTodayValue(std::string_view key, Value value);

}  // namespace mj
