// The online features as a player uses them, in the real client (`mahjong --headless --drive`)
// against the loopback game service: a full account made, logged into, switched away from and
// back (a guest asked to log in finds the account login); purchases that succeed, are cancelled
// and fail; the sign-in wheel's prize, a mail attachment, titles that follow the account and a
// task that a hand completes and that is then claimed; the tutorial offered to a new guest; two
// clients at one table seeing each other's discards; and a client that finds its account and
// gold after the service restarted with its data file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "../road/RoadSteps.h"
#include "ServiceDrive.h"
#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"
#include "support/HandByTaps.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using namespace testing::service;
namespace fs = std::filesystem;

// The account-switch form filled and confirmed.
void switchTo(DriverSession& client, std::int64_t uid, const std::string& password) {
  ASSERT_TRUE(client.until([&] { return client.findByType("SwitchAccountLayer").has_value(); }, 5)) << texts(client);
  ASSERT_TRUE(typeInto(client, "请输入账号", std::to_string(uid)));
  ASSERT_TRUE(typeInto(client, "请输入密码", password));
  ASSERT_TRUE(client.tapText("确  定"));
}

TEST(AccountsDrive, AFullAccountIsMadeLoggedIntoSwitchedAwayFromAndBack) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheTutorial());
  ASSERT_TRUE(service.ok());
  const std::int64_t other = service.makeAccount("阿强", "pw_other_1", 345678);

  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);
  const std::int64_t guest = service.lastUid();
  ASSERT_NE(guest, other);
  ASSERT_TRUE(service.account(guest)->guest);

  // The guest gives the account a password of its own: from then on it is a full account.
  ASSERT_NO_FATAL_FAILURE(setPasswordFromTheProfile(client, "pw_mine_1"));
  EXPECT_FALSE(service.account(guest)->guest);
  clearDialogs(client);

  // A full account now, a purchase goes on to the real-name form instead of asking to log in.
  ASSERT_NO_FATAL_FAILURE(tapGoldPlus(client));
  ASSERT_TRUE(client.tapText("立即购买")) << texts(client);
  ASSERT_TRUE(client.untilShows("实名认证", 5)) << texts(client);
  EXPECT_FALSE(client.shows("游客账号不能"));
  ASSERT_EQ(client.quit(), 0);

  // A guest of another device asked to log in when he tries to pay: "立即登录" leads to the
  // game's own account login, where the other account logs in.
  DriverSession client2({"--skip-launch", "--server", service.address()});
  ASSERT_TRUE(untilHome(client2)) << client2.stderrText();
  clearDialogs(client2);
  ASSERT_NE(service.lastUid(), guest);
  ASSERT_NO_FATAL_FAILURE(tapGoldPlus(client2));
  ASSERT_TRUE(client2.tapText("立即购买")) << texts(client2);
  ASSERT_TRUE(client2.untilShows("游客账号不能", 5)) << texts(client2);
  ASSERT_TRUE(client2.tapText("立即登录"));
  ASSERT_TRUE(client2.until([&] { return client2.scene() == "AuthorizeScene"; }, 5)) << client2.scene();
  ASSERT_TRUE(client2.until([&] { return client2.findByName("accountLogin").has_value(); }, 3)) << texts(client2);
  ASSERT_TRUE(client2.tapNamed("accountLogin"));
  ASSERT_NO_FATAL_FAILURE(switchTo(client2, other, "pw_other_1"));
  ASSERT_TRUE(untilHome(client2, 10)) << client2.scene() << " " << texts(client2) << client2.stderrText();
  EXPECT_TRUE(client2.until([&] { return profileBarShows(client2, 345678); }, 10)) << texts(client2);
  EXPECT_EQ(service.lastUid(), other);
  clearDialogs(client2);

  // Back to the first account: a wrong password is refused in the form, the right one logs in.
  ASSERT_NO_FATAL_FAILURE(openProfile(client2));
  ASSERT_TRUE(client2.tapNamed("changeAccount"));
  ASSERT_NO_FATAL_FAILURE(switchTo(client2, guest, "pw_wrong_1"));
  EXPECT_TRUE(client2.untilShows("账号或密码错误", 5)) << texts(client2);
  EXPECT_TRUE(profileBarShows(client2, 345678)) << "the other account stays logged in";
  ASSERT_TRUE(client2.tapText("取  消"));
  client2.wait(1.0);
  ASSERT_TRUE(client2.tapNamed("changeAccount")) << texts(client2);
  ASSERT_NO_FATAL_FAILURE(switchTo(client2, guest, "pw_mine_1"));
  EXPECT_TRUE(client2.untilShows("登录成功", 5)) << texts(client2);
  EXPECT_TRUE(client2.until([&] { return profileBarShows(client2, 200000); }, 10)) << texts(client2);
  EXPECT_EQ(service.lastUid(), guest);
  client2.quit();
}

struct PurchaseCase {
  const char* answer;  // MJ_DESKTOP_PAY
  bool paid;
  const char* shown;
};

void PrintTo(const PurchaseCase& c, std::ostream* os) { *os << c.answer; }

class PurchaseOfAFullAccount : public ::testing::TestWithParam<PurchaseCase> {
 protected:
  void TearDown() override { unsetenv("MJ_DESKTOP_PAY"); }
};

TEST_P(PurchaseOfAFullAccount, EndsAsTheHostAnswersAndPaysOnlyWhenPaid) {
  const PurchaseCase& k = GetParam();
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheTutorial());
  const std::int64_t uid = service.makeAccount("阿明", "pw_buyer_1", 5000);
  setenv("MJ_DESKTOP_PAY", k.answer, 1);
  DriverSession client({"--skip-launch", "--server", service.address()}, deviceOf(uid, "pw_buyer_1"));
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);
  ASSERT_TRUE(client.until([&] { return profileBarShows(client, 5000); }, 10)) << texts(client);
  EXPECT_EQ(service.lastUid(), uid) << "logged in with the stored account";

  // The gold offer, the real-name form passed by, the confirmation with Alipay.
  ASSERT_NO_FATAL_FAILURE(tapGoldPlus(client));
  ASSERT_TRUE(client.tapText("立即购买")) << texts(client);
  ASSERT_TRUE(client.untilShows("实名认证", 5)) << texts(client);
  ASSERT_TRUE(client.tapText("取  消"));
  EXPECT_TRUE(client.untilShows(k.shown, 15)) << texts(client);
  // A paid order's goods are delivered by the service, once; nothing else pays.
  const std::int64_t after = service.goldOf(uid);
  if (k.paid) {
    EXPECT_GT(after, 5000);
  } else {
    EXPECT_EQ(after, 5000);
  }
  EXPECT_TRUE(client.until([&] { return profileBarShows(client, after); }, 5)) << texts(client);
  client.wait(12);
  EXPECT_EQ(service.goldOf(uid), after) << "nothing paid twice or late";
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Desktop, PurchaseOfAFullAccount,
                         ::testing::Values(PurchaseCase{"success", true, "支付成功"},
                                           PurchaseCase{"cancel", false, "用户取消支付"},
                                           PurchaseCase{"fail", false, "支付失败"}),
                         [](const ::testing::TestParamInfo<PurchaseCase>& info) {
                           return std::string(info.param.answer);
                         });

// The task dialog's row of a task: its progress ("3/3") and whether it offers "领  取".
std::optional<DriveNode> claimOfTask(const DriveTree& tree, const std::string& content) {
  std::optional<DriveNode> row;
  for (const auto& n : tree.nodes()) {
    if (n.text && n.text->find(content) != std::string::npos) row = tree.ancestorOfType(n, "TaskCell");
    if (row) break;
  }
  if (!row) return std::nullopt;
  for (const auto& n : tree.subtree(row->id)) {
    if (n.text == "领  取") return tree.ancestorOfType(n, "RZButton");
  }
  return std::nullopt;
}

TEST(DailyDrive, TheWheelMailTitlesAndATaskAHandCompletesGrantThroughTheirDialogs) {
  fakes::LoopbackGameOptions options = pastTheTutorial();
  options.startGold = 60000;
  // A hand lost here may leave the player broke: no gold relief comes between the dialogs.
  options.reliefsPerDay = 0;
  fakes::LoopbackGame service(mj::testing::shippedSchema(), options);
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  const std::int64_t uid = service.lastUid();

  // The sign-in wheel opens by itself on a new day; its spin grants the slot the service drew.
  ASSERT_TRUE(client.until([&] { return client.findByName("signZhuan").has_value(); }, 10)) << texts(client);
  const auto before = *service.account(uid);
  ASSERT_TRUE(client.tapNamed("signZhuan"));
  ASSERT_TRUE(client.until([&] { return service.account(uid)->spins == 1; }, 20));
  std::int64_t changed = 0;
  const auto after = *service.account(uid);
  for (const auto& [item, count] : after.items) {
    const auto was = before.items.count(item) ? before.items.at(item) : 0;
    if (count != was) changed = item;
  }
  EXPECT_NE(changed, 0) << "the prize is in the account";
  // The pointer turns, then the prize shows as gained.
  ASSERT_TRUE(client.until([&] { return client.findByType("GainAwardAlertLayer").has_value(); }, 15)) << texts(client);
  ASSERT_TRUE(client.until([&] { return client.tapText("确  定"); }, 3)) << testing::touchables(client.tree());
  client.wait(1.0);
  clearDialogs(client);

  // The welcome mail's attachment.
  ASSERT_TRUE(client.tapNamed("newsOnClicked"));
  ASSERT_TRUE(client.untilShows("欢迎加入", 5)) << texts(client);
  const std::int64_t goldBeforeMail = service.goldOf(uid);
  EXPECT_TRUE(client.shows(" 后自动领取")) << texts(client);
  ASSERT_TRUE(client.tapText("领  取")) << texts(client);
  EXPECT_TRUE(client.until([&] { return service.goldOf(uid) == goldBeforeMail + 5000; }, 5));
  EXPECT_TRUE(service.account(uid)->mail.front().taken);
  // A taken reward is not claimed again: the header counts down to the mail's deletion.
  EXPECT_TRUE(client.until([&] { return client.shows(" 后自动删除") && !client.shows(" 后自动领取"); }, 3))
      << texts(client);
  clearDialogs(client);

  // Titles follow the account: level 1 gains 雀坛新丁 and 60000 gold 第一桶金 and 小有积蓄 is
  // not reached; 第一桶金's achievement is claimed from its row.
  ASSERT_TRUE(client.tapNamed("titleOnClicked"));
  ASSERT_TRUE(client.until([&] { return client.findByType("TitleAlertLayer").has_value(); }, 5))
      << testing::touchables(client.tree());
  client.wait(1.0);
  auto titleState = [&](const std::string& name) {
    const DriveTree tree = client.tree();
    for (const auto& n : tree.nodes()) {
      if (n.text != name) continue;
      if (auto tab = tree.ancestorOfType(n, "TitleTabCell")) client.tap(*tab);
      break;
    }
    client.wait(0.5);
    for (const char* state : {"未获得", "装备称号", "卸下称号"}) {
      if (client.shows(state)) return std::string(state);
    }
    return std::string();
  };
  EXPECT_EQ(titleState("雀坛新丁"), "装备称号");
  EXPECT_EQ(titleState("小有积蓄"), "未获得");
  EXPECT_EQ(titleState("第一桶金"), "装备称号");
  ASSERT_TRUE(client.tapText("领  取")) << texts(client);
  EXPECT_TRUE(client.until([&] { return service.account(uid)->achievementsClaimed.count(201) == 1; }, 5));
  EXPECT_TRUE(client.until([&] { return client.shows("(已达成)") && !client.shows("领  取"); }, 3)) << texts(client);
  clearDialogs(client);

  // Two hands played before today: the third completes task 1, which is then claimed the next
  // time the player opens the game.
  service.setTaskProgress(uid, 1, 2);
  ASSERT_NO_FATAL_FAILURE(testing::quickStartOnlineTable(client, "hall_203"));
  ASSERT_TRUE(client.until([&] { return client.tree().byKind("BottomPlayerCardsNode").has_value(); }, 10));
  const auto played = testing::playHandByTaps(client);
  ASSERT_TRUE(played.ended) << texts(client);
  ASSERT_TRUE(client.until([&] { return service.handsSettled() == 1; }, 10));
  EXPECT_EQ(service.account(uid)->taskProgress.at(1), 3);
  ASSERT_TRUE(client.until([&] { return client.tree().byKind("SettleCell").has_value(); }, 10));
  EXPECT_EQ(client.quit(), 0);

  DriverSession again({"--skip-launch", "--server", service.address()}, client.writableFolder());
  ASSERT_TRUE(untilHome(again)) << again.stderrText();
  EXPECT_EQ(service.lastUid(), uid);
  clearDialogs(again);
  ASSERT_TRUE(again.tapNamed("taskOnClicked"));
  ASSERT_TRUE(again.untilShows("3/3", 5)) << texts(again);
  auto claim = claimOfTask(again.tree(), "在联机场完成");
  ASSERT_TRUE(claim) << texts(again);
  const std::int64_t goldBeforeTask = service.goldOf(uid);
  ASSERT_TRUE(again.tap(*claim));
  EXPECT_TRUE(again.until([&] { return service.account(uid)->tasksClaimed.count(1) == 1; }, 5));
  EXPECT_EQ(service.goldOf(uid), goldBeforeTask + 1000);
  again.quit();
}

TEST(TutorialDrive, ANewGuestIsOfferedTheTutorialOnEnteringAHall) {
  fakes::LoopbackGame service(mj::testing::shippedSchema());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);
  ASSERT_TRUE(client.tapNamed("hall_203"));
  ASSERT_TRUE(client.until([&] { return client.scene() == "ChooseMjModeScene"; }, 5)) << client.scene();
  client.wait(1.0);
  ASSERT_TRUE(client.tapNamed("quickStart"));
  EXPECT_TRUE(client.until([&] { return client.scene() == "GameTutorialScene"; }, 10)) << client.scene();
  EXPECT_EQ(service.handsStarted(), 0) << "no online table for the tutorial";
  client.quit();
}

// The own turn's rightmost tile let go by two taps (a first raises it), tried again while the
// deal still runs; whether the hand shrank. The other client's clock moves along.
bool discardOne(DriverSession& client, DriverSession& other) {
  for (int attempt = 0; attempt < 6; ++attempt) {
    const auto hand = testing::ownHand(client.tree());
    if (hand.size() % 3 != 2) return false;
    client.tap(hand.back());
    client.wait(0.2);
    client.tap(hand.back());
    if (untilTogether(
            client, other, [&] { return testing::ownHand(client.tree()).size() + 1 == hand.size(); }, 1.5)) {
      return true;
    }
  }
  return false;
}

TEST(TableDrive, TwoClientsSitAtOneOnlineTableAndSeeEachOthersDiscards) {
  fakes::LoopbackGameOptions options = pastTheTutorial();
  options.humansPerTable = 2;
  fakes::LoopbackGame service(mj::testing::shippedSchema(), options);
  DriverSession first({"--skip-launch", "--server", service.address(), "--seed", "3"});
  DriverSession second({"--skip-launch", "--server", service.address(), "--seed", "4"});
  for (DriverSession* c : {&first, &second}) {
    ASSERT_TRUE(untilHome(*c)) << c->stderrText();
    clearDialogs(*c);
  }
  // Both take the GuoBiao hall's quick start: the service seats them together with two computer
  // players once the second has come.
  for (DriverSession* c : {&first, &second}) {
    ASSERT_TRUE(c->tapNamed("hall_202"));
    ASSERT_TRUE(c->until([&] { return c->scene() == "ChooseMjModeScene"; }, 5));
    c->wait(1.0);
    ASSERT_TRUE(c->tapNamed("quickStart"));
  }
  ASSERT_TRUE(untilTogether(
      first, second, [&] { return first.scene() == "GameOnlineScene" && second.scene() == "GameOnlineScene"; }, 15))
      << first.scene() << " " << second.scene();
  EXPECT_EQ(service.handsStarted(), 2) << "one table for both";
  const auto table = service.serverTable(service.lastUid());
  ASSERT_TRUE(table);
  EXPECT_EQ(table->humans().size(), 2u);
  // The first to come is the banker: he lets a tile go, and the second sees it at his left.
  ASSERT_TRUE(untilTogether(
      first, second,
      [&] { return testing::ownHand(first.tree()).size() == 14 && testing::ownHand(second.tree()).size() == 13; }, 10))
      << texts(first);
  ASSERT_TRUE(discardOne(first, second)) << texts(first);
  EXPECT_TRUE(untilTogether(
      first, second, [&] { return discardsShown(second, "LeftOutCardsNode") == 1; }, 5))
      << texts(second);
  EXPECT_EQ(discardsShown(first, "BottomOutCardsNode"), 1u);
  // The second draws and lets a tile go in his turn (his client draws by itself); the first sees
  // it at his right.
  ASSERT_TRUE(untilTogether(
      first, second, [&] { return testing::ownHand(second.tree()).size() == 14; }, 15))
      << texts(second);
  ASSERT_TRUE(discardOne(second, first)) << texts(second);
  EXPECT_TRUE(untilTogether(
      first, second, [&] { return discardsShown(first, "RightOutCardsNode") == 1; }, 5))
      << texts(first);
  // The start, the first's discard, the second's draw and discard at least.
  EXPECT_GE(service.serverTable(service.lastUid())->lastNumber(), 4);
  first.quit();
  second.quit();
}

TEST(RestartDrive, AfterARestartWithItsDataTheServiceKnowsTheClientsAccountAndGold) {
  const fs::path data = fs::temp_directory_path() / ("loopback-restart-" + std::to_string(::getpid()) + ".json");
  fs::remove(data);
  fakes::LoopbackGameOptions options = pastTheTutorial();
  options.dataFile = data.string();
  std::int64_t uid = 0;
  std::int64_t gold = 0;
  std::unique_ptr<DriverSession> before;
  {
    fakes::LoopbackGame service(mj::testing::shippedSchema(), options);
    before = std::make_unique<DriverSession>(std::vector<std::string>{"--skip-launch", "--server", service.address()});
    DriverSession& client = *before;
    ASSERT_TRUE(untilHome(client)) << client.stderrText();
    uid = service.lastUid();
    // Some gold from the welcome mail.
    clearDialogs(client);
    ASSERT_TRUE(client.tapNamed("newsOnClicked"));
    ASSERT_TRUE(client.untilShows("欢迎加入", 5)) << texts(client);
    ASSERT_TRUE(client.tapText("领  取"));
    ASSERT_TRUE(client.until([&] { return service.goldOf(uid) == options.startGold + 5000; }, 5));
    gold = service.goldOf(uid);
    EXPECT_EQ(client.quit(), 0);
  }
  // The service starts again on its data; the device starts again with its own store.
  fakes::LoopbackGame service(mj::testing::shippedSchema(), options);
  ASSERT_TRUE(service.dataLoaded());
  DriverSession client({"--skip-launch", "--server", service.address()}, before->writableFolder());
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  ASSERT_TRUE(client.until([&] { return profileBarShows(client, gold); }, 10)) << texts(client);
  EXPECT_EQ(service.lastUid(), uid);
  EXPECT_FALSE(service.http().seen().empty());
  for (const auto& seen : service.http().seen()) EXPECT_NE(seen.name, "usr_register") << "logged in, not registered";
  client.quit();
  fs::remove(data);
}

}  // namespace
}  // namespace mj
