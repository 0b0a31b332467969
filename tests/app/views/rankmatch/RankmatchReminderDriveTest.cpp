// The ranked-match reminder of the home screen in the real client (`mahjong --headless --drive`)
// against the loopback game service, whose event runs a round today: a player who has not signed
// up is reminded once; coming back home from the shop does not remind again that day.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../../fakeserver/ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "support/ShippedSchema.h"

namespace mj::rankmatch_reminder_drive_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using namespace testing::service;
// The service drive's own steps, ahead of the like-named ones its neighbours bring.
using testing::service::texts;

// For `seconds` on the home screen: every reminder that opens is counted and closed, every other
// dialog closed; the number of reminders seen.
int remindersWhileAtHome(DriverSession& client, double seconds) {
  int reminders = 0;
  for (double waited = 0; waited < seconds; waited += 0.5) {
    client.wait(0.5);
    const DriveTree tree = client.tree();
    if (tree.byType("RankmatchNoticeAlertLayer")) {
      ++reminders;
      if (auto close = tree.byName("rankNoticeClose")) client.tap(*close);
      client.wait(0.5);
      continue;
    }
    std::optional<DriveNode> close;
    for (const auto& n : tree.nodes()) {
      const bool named = n.touchable && (n.name == "closeButton" || n.name == "btnClose");
      if (named || n.text == "关闭引导" || n.text == "确  定") close = n;
    }
    if (close) client.tap(*close);
  }
  return reminders;
}

TEST(RankmatchReminderDrive, ThePlayerIsRemindedOnceADayNotAtEveryReturnHome) {
  OnlineDrive drive(pastTheTutorial(), {.nickname = "阿赛", .password = "pw_remind_1", .gold = 50000});
  DriverSession& client = drive.client;
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  EXPECT_EQ(remindersWhileAtHome(client, 20), 1) << "the first visit home reminds of today's round";

  ASSERT_TRUE(client.tapNamed("storeOnClicked")) << texts(client);
  ASSERT_TRUE(client.until([&] { return client.scene() == "StoreScene"; }, 5)) << client.scene();
  client.wait(1.5);
  // The profile bar's return button at the top left corner.
  ASSERT_TRUE(client.tapAt(44, 612));
  ASSERT_TRUE(untilHome(client, 10)) << client.scene();
  EXPECT_EQ(remindersWhileAtHome(client, 20), 0) << "the return home reminded again";
  client.quit();
}

}  // namespace
}  // namespace mj::rankmatch_reminder_drive_test
