#pragma once
// LaunchUserDefaultManager: the launch stage's own key-value store, one signed and enciphered
// state file (the launcher's own cipher key and secret) in the writable folder, with the same
// rules as the player store: a read gives the stored value, else the caller's default, else the
// key's entry of LaunchDefaultValueMap; a write of a value that is not a table and equals the
// stored one changes nothing, anything else is stored and saved 0.1 s later.

#include <memory>
#include <string>
#include <string_view>

#include "app/utils/GameState.h"
#include "platform/value/Value.h"

namespace mj {

// Defaults of the launcher's keys. The debug failure points default to -1: no count of files
// still to load ever equals it.
const Value& LaunchDefaultValueMap();

class LaunchUserDefaultManager {
 public:
  static constexpr double kSaveDelay = 0.1;

  // Opens and loads the store file in `folder` (ending in "/"); a missing or damaged file gives
  // an empty store (a damaged one is kept aside first). An empty folder keeps nothing.
  void init(const std::string& folder);

  Value getValueForKey(std::string_view key, const Value& def = Value()) const;
  void setValueForKey(std::string_view key, Value value);

  const std::shared_ptr<Value>& data() const { return data_; }
  const std::shared_ptr<GameState>& gameState() const { return state_; }
  const std::string& path() const { return path_; }

 private:
  std::shared_ptr<Value> data_ = std::make_shared<Value>(Value::map());
  std::shared_ptr<GameState> state_;
  std::string path_;
};

}  // namespace mj
