// The cadence file: loaded once, written 0.1 s after a save request, kept aside when damaged.
#include <gtest/gtest.h>

#include <filesystem>

#include "ZnTestSupport.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/cadence/manager_k.h"
#include "app/mahjong-zn/zn_adapter.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"
#include "app/utils/UtilsTestSupport.h"

namespace mj::zn {
namespace {

// Exercises saving and loading of the player's data through a file in the environment's own
// directory, on a scheduler the test advances by hand. Tests change the data through engine events
// or straight through the adapter, then advance the scheduler so that the pending write takes
// place. A second engine built in the same environment stands for the next run of the app, since
// it has to get its data from the file.
class ZnStorageTest : public ::testing::Test {
 protected:
  std::string cadenceFile() const { return env.dir.file(std::string(store::kCadenceFileName)); }
  bool fileExists() const { return std::filesystem::exists(cadenceFile()); }
  std::unique_ptr<ZnEngine> newEngine() { return std::make_unique<ZnEngine>(std::make_shared<zn_adapter>(), 1); }

  mj::testing::StoreEnvironment env;
  // Copied before the test body runs, so a test that overwrites the shared switches can put the
  // old values back.
  AiModeSwitches saved = aiModeSwitches();
};

TEST_F(ZnStorageTest, EventsAreWrittenAfterTheDelayAndReadBackByTheNextRun) {
  aiModeSwitches() = {1, 1, 0};
  auto engine = newEngine();
  engine->k().didLogin(Value::map({{"registerTime", env.deviceNow - 100}, {"loginTime", env.deviceNow}}));
  engine->k().willStartGame(
      Value::map({{"gold", 5000}, {"base", 100}, {"hallId", 102}, {"roomId", 10201}, {"wfId", 2}}));
  EXPECT_FALSE(fileExists());
  env.scheduler->advance(0.05);
  EXPECT_FALSE(fileExists());
  // The total is now 0.11 s, just past the delay; at 0.05 s nothing may be written yet.
  env.scheduler->advance(0.06);
  ASSERT_TRUE(fileExists());
  EXPECT_EQ(env.scheduler->pending(), 0u);  // one write carried both events

  const Value written = engine->adapter().getUserdata();
  auto next = newEngine();
  EXPECT_EQ(next->adapter().getUserdata(), written);
  EXPECT_EQ(next->adapter().getUserdata()["registerTime"], Value(env.deviceNow - 100));
  EXPECT_EQ(next->k().getGameCount(), 1);
  aiModeSwitches() = saved;
}

TEST_F(ZnStorageTest, NewDataGoesIntoTheMapThePendingSaveHolds) {
  auto engine = newEngine();
  zn_adapter& adapter = engine->adapter();
  Value& live = adapter.getUserdata();
  EXPECT_TRUE(live.isMap());
  EXPECT_TRUE(live.empty());  // no file yet
  live.set("k", 2);
  adapter.setUserdata(live);
  adapter.setUserdata(Value::map({{"k", 3}}));  // another map, within the delay
  // The contents are replaced but the map object stays, so the save already waiting writes k = 3
  // and not 2.
  EXPECT_EQ(&adapter.getUserdata(), &live);
  env.scheduler->advance(0.2);
  EXPECT_EQ(newEngine()->adapter().getUserdata(), Value::map({{"k", 3}}));
}

TEST_F(ZnStorageTest, ADamagedFileIsKeptAsideAndTheDataStartsAfresh) {
  mj::testing::writeFile(cadenceFile(), "not a state file");
  auto engine = newEngine();
  EXPECT_TRUE(engine->adapter().getUserdata().empty());
  EXPECT_TRUE(std::filesystem::exists(cadenceFile() + std::string(store::kDamagedSuffix)));
  // The damaged file was moved, not copied: nothing is left under the normal name until the next
  // save.
  EXPECT_FALSE(fileExists());
}

}  // namespace
}  // namespace mj::zn
