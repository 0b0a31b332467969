#pragma once
// TodayManager: the day store. Values valid only on the UTC+8 day (by RZTime) on which the store
// was last written: from the next midnight on they read as absent, and the first write of the
// new day empties the table. "lastTime" in the table is the clock time of the last write.

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/ManagerPaths.h"
#include "app/RegisteredManager.h"
#include "app/utils/GameState.h"
#include "platform/value/Value.h"

namespace mj {

class TodayManager : public RegisteredManager {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kTodayManager;
  static constexpr double kSaveDelay = 0.1;

  void init() override { initGameState(); }
  // Opens and loads the day file; a missing, damaged or empty file gives an empty table (a
  // damaged one is kept aside first), saved 0.1 s later.
  void initGameState();
  void initLocalData();

  // `def` unchanged when the day of the last write is over; otherwise the stored value, else
  // `def`, else the key's DefaultValueMap entry.
  Value getValueForKey(std::string_view key, const Value& def = Value()) const;
  template <std::integral K>
  Value getValueForKey(K key, const Value& def = Value()) const {
    warnKeyNotText();
    return getValueForKey(std::string_view(std::to_string(key)), def);
  }
  void setValueForKey(std::string_view key, Value value);
  template <std::integral K>
  void setValueForKey(K key, Value value) {
    warnKeyNotText();
    setValueForKey(std::string_view(std::to_string(key)), std::move(value));
  }
  // Makes every value of the day read as expired and asks for a save (debug panels).
  void testClear();

  const std::shared_ptr<Value>& data() const { return data_; }
  const std::shared_ptr<GameState>& gameState() const { return state_; }

 private:
  static void warnKeyNotText();
  // Whether the last write fell on the given RZTime day.
  bool writtenOn(std::int64_t day) const;
  bool writtenToday() const;
  void delaySave();

  std::shared_ptr<Value> data_ = std::make_shared<Value>(Value::map());
  std::shared_ptr<GameState> state_;
};

}  // namespace mj
