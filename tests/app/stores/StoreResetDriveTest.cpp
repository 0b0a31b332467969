// A store lost with its last good copy, between two runs of the real client: a first run takes
// the offline new player's gift (3000 beans) with settings of its own; then files are removed (or
// garbled) and the client started again on what is left. The player is told when the beans or
// the settings were reset, however they went, but not on a new device (no store at all), nor for
// the catalogues and caches whose loss takes nothing the player has; and the gift, whose mark is
// kept with the account's copies, is not offered again while any copy remains.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/configs/SettingKeyConfig.h"
#include "app/stores/StoreDriveSteps.h"
#include "app/utils/StoreLossNotice.h"
#include "app/utils/StoreSettings.h"
#include "support/PlayerStoreFile.h"

namespace mj::store_reset_drive_test {
namespace {

namespace fs = std::filesystem;
using testing::DriverSession;

const std::vector<std::string> kOffline{};  // the whole start-up, the launch stage's store included

const std::string kBackup(store::kBackupSuffix);
const std::string kUserDefault(store::kUserDefaultFileName);
const std::string kRobot(store::kRobotDataFileName);
const std::string kItems(store::kItemConfigFileName);
const std::string kParams(store::kOnlineConfigFileName);
const std::string kBag(store::kBagDataFileName);

struct Loss {
  const char* name;
  std::vector<std::string> removed;  // removed before the next run ("*": every file)
  std::vector<std::string> garbled;  // garbled before the next run
  bool told;
  const char* beans;  // the offline halls' bean counter at the next run
  bool giftOffered;
};

TEST(StoreResetDriveTest, ABeansOrSettingsStoreGoneWithItsCopyIsToldAndTheGiftStaysTaken) {
  DriverSession first(kOffline, [](const fs::path& writable) {
    testing::writePlayerStore(writable, [] { setValue(kClickDiscard, true); });
  });
  ASSERT_NO_FATAL_FAILURE(testing::openOfflineHalls(first));
  ASSERT_TRUE(first.untilShows("新手礼包", 5)) << testing::shownTexts(first);
  ASSERT_TRUE(first.tapText("领   取")) << testing::shownTexts(first.tree());
  ASSERT_TRUE(first.until([&] { return testing::counterText(first, "BeanButtonNode") == "3000"; }, 5));
  ASSERT_EQ(first.quit(), 0);

  const Loss cases[] = {
      {"the player store and its copy", {kUserDefault, kUserDefault + kBackup}, {}, true, "3000", false},
      {"the beans' file and its copy", {kRobot, kRobot + kBackup}, {}, true, "0", false},
      {"both, with their copies",
       {kUserDefault, kUserDefault + kBackup, kRobot, kRobot + kBackup},
       {},
       true,
       "0",
       false},
      {"the catalogues and caches, each with its copy",
       {},
       {kItems, kItems + kBackup, kParams, kParams + kBackup, kBag, kBag + kBackup},
       false,
       "3000",
       false},
      {"every file: a new device", {"*"}, {}, false, "0", true},
  };
  for (const Loss& loss : cases) {
    SCOPED_TRACE(loss.name);
    DriverSession next(kOffline, [&](const fs::path& writable) {
      fs::copy(first.writableFolder(), writable, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
      for (const std::string& f : loss.removed) {
        if (f == "*") {
          for (const auto& entry : fs::directory_iterator(writable)) fs::remove_all(entry.path());
        } else {
          ASSERT_TRUE(fs::remove(writable / f)) << f;
        }
      }
      for (const std::string& f : loss.garbled) testing::garble(writable / f);
    });
    ASSERT_TRUE(next.untilScene("HomeScene", 60)) << next.stderrText();
    EXPECT_EQ(testing::lossToldWithin(next, 3), loss.told) << testing::shownTexts(next);
    ASSERT_NO_FATAL_FAILURE(testing::openOfflineHalls(next));
    EXPECT_EQ(testing::counterText(next, "BeanButtonNode"), loss.beans);
    EXPECT_EQ(next.untilShows("新手礼包", 2), loss.giftOffered) << testing::shownTexts(next);
    ASSERT_EQ(next.quit(), 0);
    const auto kept = testing::playerStoreIn(next.writableFolder());
    ASSERT_TRUE(kept);
    const bool settingsKept = std::find(loss.removed.begin(), loss.removed.end(), kUserDefault) == loss.removed.end() &&
                              loss.removed != std::vector<std::string>{"*"};
    EXPECT_EQ((*kept)[kClickDiscard], Value(settingsKept));
    if (!loss.told) continue;

    // Told once: the run after the one that told it finds the stores written again.
    DriverSession after(kOffline, next.writableFolder());
    ASSERT_TRUE(after.untilScene("HomeScene", 60)) << after.stderrText();
    EXPECT_FALSE(testing::lossToldWithin(after, 3)) << testing::shownTexts(after);
    ASSERT_EQ(after.quit(), 0);
  }
}

}  // namespace
}  // namespace mj::store_reset_drive_test
