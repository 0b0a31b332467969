// A device that refuses a store's writes, under the running client: the fault is made while the
// player stands before the offline new player's gift, then the player takes it (3000 beans, a
// change of the beans' file and of the player store). A directory in the stores' places is moved
// aside and the stores written there, so the next start finds the beans; a read-only folder or
// a full disk cannot be mended by the client, and the player is told, once, that progress is not
// being saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/stores/StoreDriveSteps.h"
#include "app/utils/StoreLossNotice.h"
#include "app/utils/StoreSettings.h"
#include "support/DiskFaults.h"

namespace mj::store_write_fault_drive_test {
namespace {

namespace fs = std::filesystem;
using testing::DiskFaults;
using testing::DriverSession;

const std::vector<std::string> kOffline{};  // the whole start-up, the launch stage's store included

const std::string kRobot(store::kRobotDataFileName);
const std::string kUserDefault(store::kUserDefaultFileName);

struct Fault {
  const char* name;
  // The writable folder lies on a small disk of its own from the start (to be filled later).
  bool ownDisk;
  // Made under the running client; false when it could not be made here.
  std::function<bool(DiskFaults&, const fs::path& writable)> make;
  // The client mends the fault, and the change reaches the stores.
  bool mended;
};

// Directories stand where the beans' file and the player store were, each holding a file.
bool directoriesInTheStoresPlaces(DiskFaults&, const fs::path& writable) {
  for (const std::string& name : {kRobot, kUserDefault}) {
    fs::remove(writable / name);
    fs::create_directory(writable / name);
    std::ofstream(writable / name / "kept.txt") << "a person's file";
  }
  return fs::is_directory(writable / kRobot) && fs::is_directory(writable / kUserDefault);
}

// Another change of the player store, which cannot be written either: the first switch of the
// settings dialog, from the home screen; the client's log shows the write failing again.
void changeASettingThatCannotBeSaved(DriverSession& client) {
  ASSERT_TRUE(client.key("back"));
  ASSERT_TRUE(client.untilScene("HomeScene", 5)) << client.scene();
  client.wait(1);
  auto settings = testing::untilImage(client, "public_topbar_setting.png", 3);
  ASSERT_TRUE(settings) << testing::shownTexts(client);
  client.log();  // what came before
  ASSERT_TRUE(client.tap(*settings));
  ASSERT_TRUE(client.untilType("SettingAlertLayer", 3));
  client.wait(1);  // the scale-in
  const auto toggle = client.findByType("RZSwitchButton");
  ASSERT_TRUE(toggle);
  ASSERT_TRUE(client.tap(*toggle));
  client.wait(1);
  bool failedAgain = false;
  for (const std::string& line : client.log()) {
    failedAgain = failedAgain || line.find("GameState.save() - write failed") != std::string::npos;
  }
  EXPECT_TRUE(failedAgain) << "the setting's write failed too";
}

TEST(StoreWriteFaultDriveTest, ADirectoryInAStoresPlaceIsMovedAsideAndAFolderThatRefusesWritesIsToldOnce) {
  const Fault faults[] = {
      {"directories in the places of the beans' file and the player store", false, directoriesInTheStoresPlaces, true},
      {"a read-only folder", false, [](DiskFaults& f, const fs::path& writable) { return f.makeReadOnly(writable); },
       false},
      {"a full disk", true, [](DiskFaults& f, const fs::path& writable) { return f.fillDisk(writable); }, false},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    DiskFaults disk;  // before the client starts, which is to share its mounts
    if (fault.ownDisk && !disk.canMount()) {
      ADD_FAILURE() << "a full disk cannot be made here: " << disk.whyNot();
      continue;
    }
    DriverSession client(kOffline, [&](const fs::path& writable) {
      if (fault.ownDisk) { ASSERT_TRUE(disk.smallDisk(writable, 16 << 20)) << disk.whyNot(); }
    });
    const fs::path writable = client.writableFolder();
    ASSERT_NO_FATAL_FAILURE(testing::openOfflineHalls(client));
    ASSERT_TRUE(client.untilShows("新手礼包", 5)) << testing::shownTexts(client);

    ASSERT_TRUE(fault.make(disk, writable)) << disk.whyNot();
    if (!fault.mended) { ASSERT_FALSE(testing::canWriteIn(writable)) << "the fault refuses writes"; }
    ASSERT_TRUE(client.tapText("领   取")) << testing::shownTexts(client.tree());
    ASSERT_TRUE(client.until([&] { return testing::counterText(client, "BeanButtonNode") == "3000"; }, 5));
    EXPECT_EQ(client.untilShows(StoreLossNotice::kUnsavedText, 4), !fault.mended) << testing::shownTexts(client);

    if (!fault.mended) {
      // Once a run: the toast goes, and later writes that fail as well bring it back no more.
      ASSERT_TRUE(client.until([&] { return !testing::showsText(client, StoreLossNotice::kUnsavedText); },
                               StoreLossNotice::kToastSeconds + 2));
      ASSERT_NO_FATAL_FAILURE(changeASettingThatCannotBeSaved(client));
      EXPECT_FALSE(client.untilShows(StoreLossNotice::kUnsavedText, 5)) << "told twice";
    }
    ASSERT_EQ(client.quit(), 0);
    disk.release();
    if (!fault.mended) continue;

    // What stood in the stores' places is kept aside, and the next start finds the beans and
    // does not offer the gift again.
    for (const std::string& name : {kRobot, kUserDefault}) {
      EXPECT_TRUE(fs::exists(writable / (name + std::string(store::kMovedAsideSuffix)) / "kept.txt")) << name;
      EXPECT_TRUE(fs::is_regular_file(writable / name)) << name;
    }
    DriverSession next(kOffline, writable);
    ASSERT_TRUE(next.untilScene("HomeScene", 60)) << next.stderrText();
    EXPECT_FALSE(next.untilShows(StoreLossNotice::kText, 3)) << "nothing was lost";
    ASSERT_NO_FATAL_FAILURE(testing::openOfflineHalls(next));
    EXPECT_EQ(testing::counterText(next, "BeanButtonNode"), "3000");
    EXPECT_FALSE(testing::showsText(next, "新手礼包")) << testing::shownTexts(next);
    ASSERT_EQ(next.quit(), 0);
  }
}

}  // namespace
}  // namespace mj::store_write_fault_drive_test
