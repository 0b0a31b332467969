// The automatic offline game of debug builds, through the real client: with the debug setting
// kDebugAutoGame in the player store, the offline table plays the player's seat by itself and the
// settlement closes by itself; without the setting the seat waits for the player.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/configs/BuildConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/utils/Stores.h"
#include "support/DriverSession.h"
#include "support/PlayerStoreFile.h"

namespace mj {
namespace {

using testing::DriverSession;

// The player store the client reads at its start, with one value set.
DriverSession::Prepare storeWith(std::string_view key, Value value) {
  return [key = std::string(key), value](const std::filesystem::path& writable) {
    testing::writePlayerStore(writable, [&] { setValue(key, value); });
  };
}

TEST(AutoGameDrive, TheOfflineTablePlaysTheHandAndClosesItsSettlementByItself) {
  if (kIsRelease) GTEST_SKIP() << "the automatic game is a debug build's";
  DriverSession client({"--skip-launch", "--enter-table", "102"}, storeWith(kDebugAutoGame, Value(true)));
  ASSERT_TRUE(client.untilScene("GameSingleScene", 10)) << client.stderrText();
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << client.stderrText();

  // Nobody taps: the hand is played by the computer to its settlement, which closes by itself,
  // and the table's begin is pressed for the next hand.
  ASSERT_TRUE(client.untilKind("SettleLayer", 600)) << "the hand played to its settlement without a tap\n"
                                                    << client.stderrText();
  bool closed = false;
  for (double t = 0; t < 20 && !closed; t += 0.5) {
    ASSERT_TRUE(client.wait(0.5));
    closed = !client.tree().byKind("SettleLayer").has_value();
  }
  EXPECT_TRUE(closed) << "the settlement closed by itself";
  EXPECT_EQ(client.scene(), "GameSingleScene");
}

TEST(AutoGameDrive, WithoutTheSettingTheSettlementWaitsForThePlayer) {
  DriverSession client({"--skip-launch", "--enter-table", "102"});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 10)) << client.stderrText();
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << client.stderrText();
  // The player's seat waits for taps: after a while the hand is still under way, no settlement.
  ASSERT_TRUE(client.wait(120));
  EXPECT_FALSE(client.tree().byKind("SettleLayer")) << "nobody played the player's seat";
}

}  // namespace
}  // namespace mj
