#pragma once
// Writes the player store a driven client finds in its writable folder at start-up, for a
// DriverSession's `prepare`: `fill` sets the values (setValue) while the store is bound.
//
//   DriverSession client(args, [](const std::filesystem::path& writable) {
//     testing::writePlayerStore(writable, [] { setValue(kDebugAutoGame, true); });
//   });

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/configs/SettingKeyConfig.h"
#include "app/utils/DelayScheduler.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDataPath.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/UtilsTestSupport.h"

namespace mj::testing {

// Inside `fill`: every HTTP service the store names (login, log, upload, parameters, head
// pictures) at one server on this machine's loopback, at `port`.
inline void setLoopbackEndpoints(int port) {
  const std::string hostPort = "127.0.0.1:" + std::to_string(port);
  setValue(kLoginHttpIp, "127.0.0.1");
  setValue(kLoginHttpPort, port);
  setValue(kLogHttpIp, "127.0.0.1");
  setValue(kLogHttpPort, port);
  setValue(kUploadHttpIp, "127.0.0.1");
  setValue(kUploadHttpPort, port);
  setValue(kParamHttpUrl, hostPort);
  setValue(kUserHeadUrl, hostPort);
}

inline void writePlayerStore(const std::filesystem::path& writable, const std::function<void()>& fill) {
  auto scheduler = std::make_shared<ManualScheduler>();
  setUserDataSavePath(writable.string() + "/");
  setDelayScheduler(scheduler);
  {
    auto store = std::make_shared<UserDefaultManager>();
    store->init();
    auto today = std::make_shared<TodayManager>();
    today->init();
    bindStores(store, today);
    fill();
    // The store writes its file on its scheduler.
    scheduler->advance(5.0);
    bindStores(nullptr, nullptr);
  }
  setDelayScheduler(nullptr);
  setUserDataSavePath("");
}

// A player who has taken the offline gift and holds `beans` at the offline tables: his record in
// the offline balances' file, with no streaks.
inline void writeOfflinePlayer(const std::filesystem::path& writable, std::int64_t beans) {
  writePlayerStore(writable, [] { setValue(kTutorialIds, Value::map({{"singlereward", true}})); });
  setUserDataSavePath(writable.string() + "/");
  const Value self = Value::map(
      {{"uid", std::int64_t{-1000}}, {"gold", beans}, {"wins", std::int64_t{0}}, {"curWins", std::int64_t{0}}});
  EXPECT_TRUE(
      createUserDataState(store::kRobotDataFileName)->save(Value::map({{"playerArr", Value::map({{"-1000", self}})}})));
  setUserDataSavePath("");
}

}  // namespace mj::testing
