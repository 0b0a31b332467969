// An achievement reached stays reached, in the real client (`mahjong --headless --drive`) against
// the loopback game service: a new guest holds more than 50000 gold, so "第一桶金" is reached,
// then loses most of it; its title row still reads as done and its reward is still paid.
#include <gtest/gtest.h>

#include <string>

#include "../road/RoadSteps.h"
#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "support/ShippedSchema.h"

namespace mj::achievement_kept_test {
namespace {

using testing::DriverSession;
using testing::DriveTree;
using namespace testing::service;

constexpr std::int64_t kFirstPot = 201;  // "持有金币数达到5万以上", goal 5 (tens of thousands)

TEST(AchievementKeptDrive, TheFirstPotReachedWithTheStartingGoldStaysReachedAfterTheGoldIsLost) {
  fakes::LoopbackGameOptions options = pastTheTutorial();
  options.startGold = 200000;
  fakes::LoopbackGame service(mj::testing::shippedSchema(), options);
  ASSERT_TRUE(service.ok());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  const std::int64_t uid = service.lastUid();
  ASSERT_EQ(service.account(uid)->achievementsReached.count(kFirstPot), 1u);

  // A losing streak leaves 20000 gold: two tens of thousands of the goal's five.
  ASSERT_TRUE(service.spend(uid, 101, 180000));
  ASSERT_TRUE(client.until([&] { return profileBarShows(client, 20000); }, 10, 0.1)) << texts(client);
  clearDialogs(client);

  ASSERT_TRUE(client.tapNamed("titleOnClicked"));
  ASSERT_TRUE(client.until([&] { return client.findByType("TitleAlertLayer").has_value(); }, 5, 0.1)) << texts(client);
  client.wait(1.0);
  {
    const DriveTree tree = client.tree();
    const auto name = tree.byText("第一桶金");
    ASSERT_TRUE(name) << texts(client);
    const auto tab = tree.ancestorOfType(*name, "TitleTabCell");
    ASSERT_TRUE(tab) << texts(client);
    ASSERT_TRUE(client.tap(*tab));
  }
  client.wait(1.0);
  EXPECT_TRUE(client.shows("持有金币数达到5万以上(已达成)")) << texts(client);
  EXPECT_FALSE(client.shows("(2/5)")) << texts(client);
  EXPECT_TRUE(client.shows("5/5")) << texts(client);

  // Its reward is still there to claim: ten diamonds.
  const std::int64_t diamonds = service.itemCount(uid, 201);
  ASSERT_TRUE(client.tapText("领  取")) << texts(client);
  EXPECT_TRUE(client.until([&] { return service.account(uid)->achievementsClaimed.count(kFirstPot) == 1; }, 5, 0.1));
  EXPECT_EQ(service.itemCount(uid, 201), diamonds + 10);
  client.quit();
}

// An achievement stays its account's: a guest reaches "持有金币数达到5万以上" in the middle of a
// hand (the table announces nothing while a hand runs) and leaves the table; after "切换账号" to
// another account, that account's own achievement is announced, and the guest's never is.
TEST(AchievementKeptDrive, AnotherAccountIsNeverToldOfTheGuestsAchievement) {
  fakes::LoopbackGameOptions options = pastTheTutorial();
  options.startGold = 40000;
  fakes::LoopbackGame service(mj::testing::shippedSchema(), options);
  ASSERT_TRUE(service.ok());
  const std::string password = "abc123456";
  const std::int64_t other = service.makeAccount("乙", password, 150000);
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_NO_FATAL_FAILURE(testing::quickStartOnlineTable(client, "hall_202"));
  ASSERT_TRUE(client.until([&] { return client.findByType("BottomPlayerCardsNode").has_value(); }, 10, 0.1));
  client.wait(2.5);
  const std::int64_t guest = service.lastUid();
  ASSERT_NE(guest, other);
  service.grant(guest, Value::list({Value::map({{"id", 101}, {"count", 60000}})}));
  ASSERT_TRUE(client.until([&] { return service.account(guest)->achievementsReached.count(kFirstPot) == 1; }, 5, 0.1));
  client.wait(1.0);

  ASSERT_TRUE(client.key("back"));
  ASSERT_TRUE(client.until([&] { return client.findByText("确定退出").has_value(); }, 3, 0.1));
  client.wait(1.0);
  ASSERT_TRUE(client.tapText("确定退出"));
  ASSERT_TRUE(client.until([&] { return client.scene() == "HomeScene"; }, 5, 0.1)) << client.scene();
  clearDialogs(client);

  ASSERT_NO_FATAL_FAILURE(openProfile(client));
  ASSERT_TRUE(client.tapNamed("changeAccount"));
  ASSERT_TRUE(client.untilShows("请输入账号", 3)) << texts(client);
  ASSERT_TRUE(typeInto(client, "请输入账号", std::to_string(other)));
  ASSERT_TRUE(typeInto(client, "请输入密码", password));
  ASSERT_TRUE(client.tapText("确  定"));
  ASSERT_TRUE(client.until([&] { return profileBarShows(client, 150000); }, 15, 0.1)) << texts(client);
  clearDialogs(client);

  // The account's own achievement: its gold reaches 200000.
  service.grant(other, Value::list({Value::map({{"id", 101}, {"count", 60000}})}));
  bool ownShown = false;
  bool guestsShown = false;
  (void)client.until(
      [&] {
        ownShown = ownShown || client.shows("恭喜您完成成就：持有金币数达到20万以上");
        guestsShown = guestsShown || client.shows("恭喜您完成成就：持有金币数达到5万以上");
        return false;
      },
      6, 0.1);
  EXPECT_TRUE(ownShown) << texts(client);
  EXPECT_FALSE(guestsShown) << "the guest's achievement, told to another account";
  client.quit();
}

}  // namespace
}  // namespace mj::achievement_kept_test
