#pragma once
// UserDefaultManager: the player store. One live table (RZData) of the player's settings and
// profile on this device, written through one state file (RZDataState) in the user-data folder.
//
// Code reads and writes it through getValueForKey / setValueForKey (or the global getValue /
// setValue of Stores.h). Code that changes the live table directly asks for the save itself:
// `delaySave()` (0.1 s), which writes the table as it stands when the save fires.

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/ManagerPaths.h"
#include "app/RegisteredManager.h"
#include "app/utils/GameState.h"
#include "app/utils/Log.h"
#include "app/utils/Seam.h"
#include "platform/value/Value.h"

namespace mj {

class UserDefaultManager : public RegisteredManager {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kUserDefaultManager;

  // What the store asks of the device bridge and the build configuration while it opens. Every
  // hook may be left empty: the store then keeps its own value.
  struct Hooks {
    // the first-run nickname
    Seam<std::string()> deviceName{"UserDefaultManager::Hooks.deviceName", SeamOwner::kDevice};
    // 1 turns music and sound off, 2 on
    Seam<int()> muteStatus{"UserDefaultManager::Hooks.muteStatus", SeamOwner::kDevice};
    // the login address in force after the endpoints
    Seam<std::string()> loginHttpIp{"UserDefaultManager::Hooks.loginHttpIp", SeamOwner::kNetwork};
    // A saved endpoint replaces the build's global of the same role for the run.
    Seam<void(std::string_view key, const Value& value)> applyEndpoint{"UserDefaultManager::Hooks.applyEndpoint",
                                                                       SeamOwner::kNetwork};
    // debug builds: the engine's frame statistics
    Seam<void(bool shown)> showFps{"UserDefaultManager::Hooks.showFps", SeamOwner::kEngine};
    bool releaseBuild = log::kIsReleaseBuild;  // first-run sound and music, the FPS switch
  };

  static constexpr double kSaveDelay = 0.1;

  UserDefaultManager() = default;
  explicit UserDefaultManager(Hooks hooks) : hooks_(std::move(hooks)) {}

  void init() override { initGameState(); }
  // Opens and loads the store file; a missing, damaged or empty file gives the first-run
  // values (a damaged one is kept aside first), saved 0.1 s later.
  void initGameState();
  // Replaces the live table's contents with the first-run values.
  void initLocalData();

  // The stored value, else `def`, else the key's DefaultValueMap entry. A stored false is a value.
  Value getValueForKey(std::string_view key, const Value& def = Value()) const;
  // getValueForKey without a `def`, read in place: valid until the store is next written.
  const Value& valueForKey(std::string_view key) const;
  template <std::integral K>
  Value getValueForKey(K key, const Value& def = Value()) const {
    warnKeyNotText("number");
    return getValueForKey(std::string_view(std::to_string(key)), def);
  }
  // Stores and asks for a save, unless a value other than a table equals the stored one. An
  // absent value removes the key. A table is always stored and saved.
  void setValueForKey(std::string_view key, Value value);
  template <std::integral K>
  void setValueForKey(K key, Value value) {
    warnKeyNotText("number");
    setValueForKey(std::string_view(std::to_string(key)), std::move(value));
  }
  // As setValueForKey, but also leaves the store alone (tables included) when
  // getValueForKey(key) already gives the value, its default included.
  void setValueIfChanged(std::string_view key, Value value);

  // RZData: the live table. RZDataState: its state file (nullptr before initGameState).
  const std::shared_ptr<Value>& data() const { return data_; }
  const std::shared_ptr<GameState>& gameState() const { return state_; }
  // A delayed save of the live table, for code that changed it directly.
  void delaySave(double delay = kSaveDelay);

 private:
  static void warnKeyNotText(std::string_view typeName);
  void applyStoredSettings();
  // The live table's entry of key, or nullptr: one descent of the tree for a compare and a write.
  Value* storedEntry(std::string_view key);
  // setValueForKey once `stored` (storedEntry(key)) is known.
  void store(Value* stored, std::string_view key, Value value);

  Hooks hooks_;
  std::shared_ptr<Value> data_ = std::make_shared<Value>(Value::map());
  std::shared_ptr<GameState> state_;
};

}  // namespace mj
