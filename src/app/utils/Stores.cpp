/*
 * Holds the bound player store and day store in one process-wide pair and routes the free read and
 * write functions to them. bindStores fills the pair; until then each accessor takes its own null
 * branch. createUserDataState does not touch the pair, so it does not depend on binding.
 */
#include "app/utils/Stores.h"

#include "app/utils/Log.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/UserDataPath.h"

namespace mj {
namespace {

struct Bound {
  std::shared_ptr<UserDefaultManager> userDefault;
  std::shared_ptr<TodayManager> today;
};

// The pair is constructed on the first call, so its readiness does not depend on the order in
// which source files initialise their statics.
Bound& bound() {
  static Bound b;
  return b;
}

// RZData and RZDataState return references, so their unbound case needs null pointers that outlive
// the call.
const std::shared_ptr<Value> kNoData;
const std::shared_ptr<GameState> kNoState;

}  // namespace

void bindStores(std::shared_ptr<UserDefaultManager> userDefault, std::shared_ptr<TodayManager> today) {
  bound().userDefault = std::move(userDefault);
  bound().today = std::move(today);
}

const std::shared_ptr<UserDefaultManager>& gUserDefaultMgr() { return bound().userDefault; }
const std::shared_ptr<TodayManager>& gTodayMgr() { return bound().today; }

const std::shared_ptr<Value>& RZData() {
  const auto& mgr = bound().userDefault;
  return mgr ? mgr->data() : kNoData;
}

const std::shared_ptr<GameState>& RZDataState() {
  const auto& mgr = bound().userDefault;
  return mgr ? mgr->gameState() : kNoState;
}

std::shared_ptr<GameState> createUserDataState(std::string_view fileName) {
  return GameState::create(store::kDataXXTEAKey, userDataFilePath(fileName), std::string(store::kDataSecretKey));
}

Value getValue(std::string_view key, const Value& def) {
  const auto& mgr = bound().userDefault;
  return mgr ? mgr->getValueForKey(key, def) : def;
}

void setValue(std::string_view key, Value value) {
  if (const auto& mgr = bound().userDefault) {
    mgr->setValueForKey(key, std::move(value));
  } else {
    printError("setValue before the player store exists: dropped");
  }
}

Value getTodayValue(std::string_view key, const Value& def) {
  const auto& mgr = bound().today;
  return mgr ? mgr->getValueForKey(key, def) : def;
}

void setTodayValue(std::string_view key, Value value) {
  if (const auto& mgr = bound().today) {
    mgr->setValueForKey(key, std::move(value));
  } else {
    printError("setTodayValue before the day store exists: dropped");
  }
}

}  // namespace mj
