// What a damaged store file costs the player, through the real client: a first run claims the
// new player's beans and keeps its settings and nickname (and, online, its guest account); the
// device then loses one file (or a file and its last good copy), and the next run is started
// on what is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/configs/SettingKeyConfig.h"
#include "app/network/MessageSchemas.h"
#include "app/stores/StoreDriveSteps.h"
#include "app/utils/StoreLossNotice.h"
#include "fakes/LoopbackGame.h"
#include "launch/LaunchConfig.h"
#include "support/PlayerStoreFile.h"

namespace mj {
namespace {

using testing::DriverSession;

constexpr std::string_view kNickname0 = "阿明";

struct Damage {
  const char* name;
  std::vector<std::string> files;  // garbled before the second run
  bool lost;                       // no good copy is left: the player is told
};

const std::string kUserDefault(store::kUserDefaultFileName);
const std::string kRobot(store::kRobotDataFileName);
const std::string kLauncher(kLaunchUserDefaultFileName);
const std::string kBackup(store::kBackupSuffix);

TEST(StoreSurvivalDriveTest, OfflineTheBeansTheGiftTheSettingsAndTheNicknameSurviveADamagedFile) {
  // The whole launch stage runs: it keeps its own store, which a run without it never writes.
  const std::vector<std::string> offline{};
  DriverSession first(offline, [](const std::filesystem::path& writable) {
    testing::writePlayerStore(writable, [] {
      setValue(kNickname, std::string(kNickname0));
      setValue(kClickDiscard, true);  // settings a player changed from their defaults
      setValue(kChatState, false);
    });
  });
  ASSERT_NO_FATAL_FAILURE(testing::openOfflineHalls(first));
  ASSERT_TRUE(first.untilShows("新手礼包", 5)) << testing::shownTexts(first);
  ASSERT_TRUE(first.tapText("领   取")) << testing::shownTexts(first.tree());
  ASSERT_TRUE(first.until([&] { return testing::counterText(first, "BeanButtonNode") == "3000"; }, 5));
  ASSERT_EQ(first.quit(), 0);

  const Damage cases[] = {
      {"the robot file", {kRobot}, false},
      {"the player store", {kUserDefault}, false},
      {"the launcher store", {kLauncher}, false},
      {"the robot file and its copy", {kRobot, kRobot + kBackup}, true},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.name);
    DriverSession next(offline, [&](const std::filesystem::path& writable) {
      std::filesystem::copy(
          first.writableFolder(), writable,
          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
      for (const std::string& f : d.files) testing::garble(writable / f);
    });
    ASSERT_TRUE(next.untilScene("HomeScene", 60)) << next.stderrText();
    EXPECT_EQ(testing::lossToldWithin(next, 3), d.lost) << testing::shownTexts(next);
    EXPECT_TRUE(testing::showsText(next, kNickname0)) << testing::shownTexts(next);
    ASSERT_NO_FATAL_FAILURE(testing::openOfflineHalls(next));
    if (d.lost) {
      // The beans are gone with both copies of their file; the gift, kept in the player store,
      // is not offered again.
      EXPECT_EQ(testing::counterText(next, "BeanButtonNode"), "0");
    } else {
      EXPECT_EQ(testing::counterText(next, "BeanButtonNode"), "3000");
    }
    EXPECT_FALSE(testing::showsText(next, "新手礼包")) << testing::shownTexts(next);
    ASSERT_EQ(next.quit(), 0);
    const auto kept = testing::playerStoreIn(next.writableFolder());
    ASSERT_TRUE(kept);
    EXPECT_EQ((*kept)[kClickDiscard], Value(true));
    EXPECT_EQ((*kept)[kChatState], Value(false));
    EXPECT_EQ((*kept)[kNickname], Value(std::string(kNickname0)));
    for (const std::string& f : d.files) {
      if (!f.ends_with(kBackup)) {
        EXPECT_TRUE(std::filesystem::exists(next.writableFolder() / (f + ".damaged"))) << f;
      }
    }
  }
}

// Online the guest account is the device's: the loopback service registers a new account for
// every registration, so a run that lost the account would log in under a new uid.
TEST(StoreSurvivalDriveTest, OnlineTheGuestAccountSurvivesTheLossOfAnyOneStore) {
  auto schemas = MessageSchemas::loadShipped();
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  fakes::LoopbackGame server(schemas->schema());
  ASSERT_TRUE(server.ok());
  const std::vector<std::string> online{"--skip-launch", "--server", server.address()};

  DriverSession first(online);
  ASSERT_TRUE(first.untilScene("HomeScene", 30)) << first.stderrText();
  ASSERT_TRUE(first.until([&] { return server.lastUid() != 0; }, 10));
  first.wait(2.0);
  const std::int64_t guest = server.lastUid();
  ASSERT_EQ(first.quit(), 0);

  const Damage cases[] = {
      {"the player store", {kUserDefault}, false},
      {"the launcher store", {kLauncher}, false},
      {"the robot file", {kRobot}, false},
      // The player store gone with its copy: the launcher's copy of the account logs in.
      {"the player store and its copy", {kUserDefault, kUserDefault + kBackup}, true},
      {"the launcher store and its copy", {kLauncher, kLauncher + kBackup}, true},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.name);
    DriverSession next(online, [&](const std::filesystem::path& writable) {
      std::filesystem::copy(
          first.writableFolder(), writable,
          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
      for (const std::string& f : d.files) testing::garble(writable / f);
    });
    ASSERT_TRUE(next.untilScene("HomeScene", 30)) << next.stderrText();
    EXPECT_EQ(testing::lossToldWithin(next, 4), d.lost) << testing::shownTexts(next);
    next.wait(2.0);
    EXPECT_EQ(server.lastUid(), guest) << "logged in as the same guest, no new registration";
    ASSERT_EQ(next.quit(), 0);
    const auto kept = testing::playerStoreIn(next.writableFolder());
    ASSERT_TRUE(kept);
    EXPECT_EQ((*kept)[kUid], Value(guest));
  }
}

// A nickname the server accepted ("设置成功") is the player's name at the next start.
TEST(StoreSurvivalDriveTest, ANicknameSetOnlineIsTheNameAfterARestart) {
  auto schemas = MessageSchemas::loadShipped();
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  fakes::LoopbackGame server(schemas->schema());
  ASSERT_TRUE(server.ok());
  const std::vector<std::string> online{"--skip-launch", "--server", server.address()};

  DriverSession first(online);
  ASSERT_TRUE(first.untilScene("HomeScene", 30)) << first.stderrText();
  testing::clearHomeDialogs(first);
  auto head = first.findByType("SceneHeadNode");
  ASSERT_TRUE(head);
  ASSERT_TRUE(first.tap(*head));
  ASSERT_TRUE(first.until([&] { return first.findByName("nickname").has_value(); }, 3));
  ASSERT_TRUE(first.tap(*first.findByName("nickname")));
  for (int i = 0; i < 24; ++i) first.key("backspace");
  ASSERT_TRUE(first.text(kNickname0));
  first.key("enter");
  auto save = first.findByName("saveInfo");
  ASSERT_TRUE(save && save->touchable) << testing::shownTexts(first);
  ASSERT_TRUE(first.tap(*save));
  ASSERT_TRUE(first.untilShows("设置成功", 3)) << testing::shownTexts(first);
  EXPECT_EQ(server.nicknameOf(server.lastUid()), kNickname0);
  ASSERT_EQ(first.quit(), 0);

  for (const bool serverUp : {true, false}) {
    SCOPED_TRACE(serverUp ? "online" : "offline");
    DriverSession next(serverUp ? online : std::vector<std::string>{"--skip-launch"}, first.writableFolder());
    ASSERT_TRUE(next.untilScene("HomeScene", 30)) << next.stderrText();
    next.wait(3.0);
    EXPECT_TRUE(testing::showsText(next, kNickname0)) << testing::shownTexts(next);
    ASSERT_EQ(next.quit(), 0);
  }
}

}  // namespace
}  // namespace mj
