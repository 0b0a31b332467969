// The activity centre's questionnaire and diamonds-for-gold tabs as a new guest meets them, in the
// real client (`mahjong --headless --drive`) against the loopback game service: the questionnaire
// shows its questions and its reward, a submission pays the reward once and the tab is gone after
// a restart; the exchange shows its dates, rate and daily count and turns the diamonds into gold.
// Every tab the service offers reads: the centre's content area is the dark frame, and the tabs
// that write in browns stand on light backings.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "support/ShippedSchema.h"

namespace mj::activity_tabs_service_test {
namespace {

using testing::DriverSession;
using namespace testing::service;

fakes::LoopbackGameOptions activitiesOn() {
  fakes::LoopbackGameOptions options = pastTheTutorial();
  options.onlineParams["guideOpen"] = "-1";
  return options;
}

// The activity centre opened from the home screen on the tab `id`.
void openTab(DriverSession& client, int id) {
  clearDialogs(client);
  ASSERT_TRUE(client.until([&] { return client.findByName("kActivityButton").has_value(); }, 5)) << texts(client);
  ASSERT_TRUE(client.tapNamed("kActivityButton"));
  const std::string tab = "activityTab_" + std::to_string(id);
  ASSERT_TRUE(client.until([&] { return client.findByName(tab).has_value(); }, 5)) << texts(client);
  client.wait(1.0);
  ASSERT_TRUE(client.tapNamed(tab));
  client.wait(1.0);
}

TEST(ActivityTabsDrive, TheQuestionnaireAsksItsQuestionsPaysItsRewardOnceAndIsGoneAfterARestart) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), activitiesOn());
  ASSERT_TRUE(service.ok());
  std::unique_ptr<DriverSession> first =
      std::make_unique<DriverSession>(std::vector<std::string>{"--skip-launch", "--server", service.address()});
  DriverSession& client = *first;
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  const std::int64_t uid = service.lastUid();
  ASSERT_NO_FATAL_FAILURE(openTab(client, 1000021));

  // The questions, their answers and the reward of the header line are on screen.
  EXPECT_TRUE(client.shows("1.您玩麻将多久了？")) << texts(client);
  EXPECT_TRUE(client.shows("3.您每天玩多长时间？")) << texts(client);
  EXPECT_TRUE(client.shows("一到三年")) << texts(client);
  EXPECT_TRUE(client.shows(" 5000 ")) << texts(client);

  // Two of three answered: refused on the client, nothing recorded.
  const std::int64_t gold = service.goldOf(uid);
  ASSERT_TRUE(client.tapNamed("qaChoice_1_2"));
  ASSERT_TRUE(client.tapNamed("qaChoice_2_1"));
  ASSERT_TRUE(client.tapNamed("qaCommit"));
  EXPECT_TRUE(client.untilShows("还没完成问卷", 3)) << texts(client);
  EXPECT_EQ(service.account(uid)->questionnaireAnswered, 0);
  // The question left open says so: its title in red with "（请作答）" after it, the others as
  // they were.
  {
    const auto mark = client.findByName("qaMissing_3");
    ASSERT_TRUE(mark) << texts(client);
    EXPECT_EQ(mark->text, "（请作答）");
    EXPECT_FALSE(client.findByName("qaMissing_1")) << "an answered question is not marked";
    EXPECT_FALSE(client.findByName("qaMissing_2"));
    const auto title = client.findByName("qaTitle_3");
    const auto answered = client.findByName("qaTitle_2");
    ASSERT_TRUE(title && answered);
    EXPECT_LT(mark->x - (title->x + title->width), 20.0f) << "the mark follows its question's title";
    auto shot = client.screenshot(client.folder() / "questionnaire_missing.png")
                    ? testing::PngImage::load(client.folder() / "questionnaire_missing.png")
                    : std::nullopt;
    ASSERT_TRUE(shot);
    // Red words against the light backing; the answered question's title stays brown.
    auto reddest = [&](const testing::DriveNode& n) {
      int best = -1000;
      for (float x = n.x + 2; x < n.x + n.width - 2; x += 2) {
        for (float y = n.y + 2; y < n.y + n.height - 2; y += 2) {
          const SDL_Color c = shot->at(x, y);
          best = std::max(best, int(c.r) - int(c.g) - int(c.b) / 2);
        }
      }
      return best;
    };
    EXPECT_GT(reddest(*title), 120) << "the open question's title is red";
    EXPECT_GT(reddest(*mark), 120) << "its mark is red";
    EXPECT_LT(reddest(*answered), 80) << "an answered question's title keeps its brown";
  }

  // All answered: the mark goes, the service books it and pays the reward, the button reads
  // "已完成".
  ASSERT_TRUE(client.tapNamed("qaChoice_3_3"));
  client.wait(2.0);
  EXPECT_FALSE(client.findByName("qaMissing_3")) << "answering the question clears its mark";
  ASSERT_TRUE(client.tapNamed("qaCommit"));
  ASSERT_TRUE(client.until([&] { return service.goldOf(uid) == gold + 5000; }, 5)) << texts(client);
  EXPECT_NE(service.account(uid)->questionnaireAnswered, 0);
  EXPECT_TRUE(client.untilShows("已完成", 5)) << texts(client);
  EXPECT_EQ(client.quit(), 0);

  // The same device again: the questionnaire is not offered any more and paid only once.
  DriverSession again({"--skip-launch", "--server", service.address()}, first->writableFolder());
  ASSERT_TRUE(untilHome(again)) << again.stderrText();
  EXPECT_EQ(service.lastUid(), uid);
  ASSERT_NO_FATAL_FAILURE(openTab(again, 1000014));
  EXPECT_FALSE(again.findByName("activityTab_1000021").has_value()) << texts(again);
  EXPECT_EQ(service.goldOf(uid), gold + 5000);
  again.quit();
}

TEST(ActivityTabsDrive, TheDiamondExchangeShowsItsTermsAndTurnsTheDiamondsIntoGoldOnceADay) {
  fakes::LoopbackGameOptions options = activitiesOn();
  options.startDiamonds = 7;
  fakes::LoopbackGame service(mj::testing::shippedSchema(), options);
  ASSERT_TRUE(service.ok());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  const std::int64_t uid = service.lastUid();
  ASSERT_NO_FATAL_FAILURE(openTab(client, 1000014));

  EXPECT_TRUE(client.untilShows("兑换比例1:1000", 3)) << texts(client);
  EXPECT_FALSE(client.shows("1970")) << texts(client);
  EXPECT_TRUE(client.shows("活动期间内每日可以兑换1次金币")) << texts(client);
  EXPECT_TRUE(client.shows("7000")) << texts(client);
  EXPECT_FALSE(client.shows("已兑换")) << texts(client);
  const auto tree = client.tree();
  for (const auto& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");

  const std::int64_t gold = service.goldOf(uid);
  ASSERT_TRUE(client.tapNamed("diamondChange"));
  ASSERT_TRUE(client.until([&] { return service.goldOf(uid) == gold + 7000; }, 5)) << texts(client);
  EXPECT_EQ(service.itemCount(uid, 201), 0);
  EXPECT_TRUE(client.untilShows("已兑换", 5)) << texts(client);
  client.quit();
}

TEST(ActivityTabsDrive, TheLoginWelfareListsTheWeeksDaysAndPaysTodaysAwardOnce) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), activitiesOn());
  ASSERT_TRUE(service.ok());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  const std::int64_t uid = service.lastUid();
  ASSERT_NO_FATAL_FAILURE(openTab(client, 1000020));

  // The days with their awards; today (the first) can be received, the later ones not yet.
  EXPECT_TRUE(client.untilShows("第1天", 3)) << texts(client);
  EXPECT_TRUE(client.shows("金币x1000")) << texts(client);
  EXPECT_TRUE(client.shows("第2天")) << texts(client);
  EXPECT_TRUE(client.shows("后可领取")) << texts(client);
  EXPECT_TRUE(client.shows("后过期")) << texts(client);

  const std::int64_t gold = service.goldOf(uid);
  ASSERT_TRUE(client.tapNamed("welfareReceive_1")) << texts(client);
  ASSERT_TRUE(client.until([&] { return service.goldOf(uid) == gold + 1000; }, 5)) << texts(client);
  client.wait(2.0);
  EXPECT_EQ(service.game().count("activity_tcp_player_welfare_award"), 1);
  EXPECT_EQ(service.account(uid)->welfareDaysReceived, (std::set<std::int64_t>{1}));
  client.quit();
}

// Types `code` into the exchange centre's box and taps "立即兑换" once.
void redeem(DriverSession& client, std::string_view code) {
  ASSERT_TRUE(client.tapNamed("exchangeCodeInput"));
  ASSERT_TRUE(client.text(code));
  client.wait(0.3);
  ASSERT_TRUE(client.tapNamed("exchangeCodeRedeem"));
}

TEST(ActivityTabsDrive, TheExchangeCentreRefusesAWrongCodeWithItsTipAndPaysAKnownCodeOnce) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), activitiesOn());
  ASSERT_TRUE(service.ok());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  const std::int64_t uid = service.lastUid();
  ASSERT_NO_FATAL_FAILURE(openTab(client, 1000002));
  const std::int64_t gold = service.goldOf(uid);

  // A code the service does not know: one tap sends it once, and the tip says it is wrong.
  ASSERT_NO_FATAL_FAILURE(redeem(client, "ABC123"));
  EXPECT_TRUE(client.untilShows("您输入的兑换码有误，请重新输入", 3)) << texts(client);
  client.wait(1.0);
  EXPECT_EQ(service.game().count("user_exchange_code"), 1) << "one tap, one request";
  EXPECT_EQ(service.goldOf(uid), gold);

  // The service's code: its gold is booked and the reward dialog shows it.
  ASSERT_NO_FATAL_FAILURE(redeem(client, fakes::LoopbackGame::kGiftCode));
  ASSERT_TRUE(client.until([&] { return service.goldOf(uid) == gold + 8888; }, 5)) << texts(client);
  EXPECT_TRUE(client.untilShows("8888", 3)) << texts(client);
  EXPECT_EQ(service.game().count("user_exchange_code"), 2);
  client.quit();

  // Used again (the centre opened afresh): refused with the already-used tip, nothing paid.
  DriverSession again({"--skip-launch", "--server", service.address()}, client.writableFolder());
  ASSERT_TRUE(untilHome(again)) << again.stderrText();
  ASSERT_NO_FATAL_FAILURE(openTab(again, 1000002));
  ASSERT_NO_FATAL_FAILURE(redeem(again, fakes::LoopbackGame::kGiftCode));
  EXPECT_TRUE(again.untilShows("您已经使用过此类兑换码，请勿重复使用", 3)) << texts(again);
  again.wait(1.0);
  EXPECT_EQ(service.goldOf(uid), gold + 8888);
  again.quit();
}

TEST(ActivityTabsDrive, EveryTabTheServiceOffersReadsInTheCentre) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), activitiesOn());
  ASSERT_TRUE(service.ok());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  struct Tab {
    int id;
    const char* shows;  // a text of the tab's page
  };
  const Tab tabs[] = {
      {1000023, "打开转盘"},     {1000001, "畅玩大礼包"}, {1000020, "记得每天都要来"},
      {1000014, "兑换获得金币"}, {1000002, "立即兑换"},   {1000021, "提交问卷"},
  };
  ASSERT_NO_FATAL_FAILURE(openTab(client, tabs[0].id));
  for (const Tab& tab : tabs) {
    SCOPED_TRACE(tab.id);
    ASSERT_TRUE(client.tapNamed("activityTab_" + std::to_string(tab.id))) << "the service offers the tab\n"
                                                                          << texts(client);
    client.wait(1.5);
    EXPECT_TRUE(client.shows(tab.shows)) << texts(client);
    const Value layout = client.send(Value::map({{"cmd", "layout"}}));
    ASSERT_TRUE(layout["findings"].isList()) << layout.toJson();
    for (const Value& f : layout["findings"].items()) ADD_FAILURE() << f.toJson();
  }
  client.quit();
}

}  // namespace
}  // namespace mj::activity_tabs_service_test
