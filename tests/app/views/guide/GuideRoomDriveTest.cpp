// The new-player guide's first game and the way back from it, through the real client against
// the loopback game service: a new guest (200000 gold) taps a hall through the guide's hole. The
// hall's usual choice is the highest room the balance admits (大众麻将's 大师场: entry 150000,
// base 20000), where one lost hand left the guest below the entry, so the settlement's "返回"
// opened "金币不足" at once. The guide now seats the guest in the lowest room the balance
// admits; the hand is played out (the seat left to the computer), "返回" leads back to the table
// with its start button and the back key home, without a shortfall offer. The same holds when the
// hall first offers its tutorial and the guest taps "直接打牌".
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../../fakeserver/ServiceDrive.h"
#include "app/network/MessageSchemas.h"
#include "app/road/RoadSteps.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"

namespace mj::guide_room_drive_test {
namespace {

using testing::DriverSession;
using testing::DriveTree;
using namespace testing::service;
// The service drive's own steps, ahead of the like-named ones its neighbours bring.
using testing::service::texts;

struct GuideHall {
  const char* button;   // the hall button's picture on the home screen
  const char* seed;     // a deal whose hand the player loses at the hall's usual room
  std::int64_t roomId;  // the lowest room of the hall that admits 200000 gold
  const char* title;
  bool viaTutorial = false;  // the hall offers its tutorial first, and the guest taps "直接打牌"
};

void PrintTo(const GuideHall& c, std::ostream* os) {
  *os << c.title << (c.viaTutorial ? " after the tutorial offer" : "");
}

class GuideRoomDrive : public ::testing::TestWithParam<GuideHall> {};

TEST_P(GuideRoomDrive, TheGuidesHallSeatsANewGuestInARoomItAffordsAndTheWayBackOffersNoShortfall) {
  const GuideHall& c = GetParam();
  auto schemas = MessageSchemas::loadShipped();
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  fakes::LoopbackGameOptions options;
  options.restoreWeakTables = false;
  fakes::LoopbackGame service(schemas->schema(), options);
  ASSERT_TRUE(service.ok());
  std::vector<std::string> args = {"--skip-launch", "--server", service.address(), "--online-param", "activityOpen=0",
                                   "--seed",        c.seed};
  if (c.viaTutorial) {
    args.push_back("--online-param");
    args.push_back("tutorialOpen=1");
  }
  DriverSession client(args);
  ASSERT_TRUE(client.untilScene("HomeScene", 30)) << client.stderrText();
  for (int tries = 0; tries < 4 && !client.findByType("HomeGuideLayer"); ++tries) {
    if (!client.until([&] { return client.findByType("HomeGuideLayer").has_value(); }, 5))
      testing::clearHomeDialogs(client);
  }
  ASSERT_TRUE(client.findByType("HomeGuideLayer")) << texts(client);
  client.wait(1.5);
  const std::int64_t uid = service.lastUid();
  const std::int64_t startGold = service.goldOf(uid);
  ASSERT_EQ(startGold, 200000);

  // The hall through the hole.
  const DriveTree home = client.tree();
  std::optional<testing::DriveNode> hall;
  for (const auto& h : home.allOfType("HomeMjHallNode")) {
    for (const auto& n : home.subtree(h.id)) {
      if (n.image == c.button) hall = h;
    }
  }
  ASSERT_TRUE(hall) << testing::touchables(home);
  ASSERT_TRUE(client.tap(*hall));
  if (c.viaTutorial) {
    ASSERT_TRUE(client.until([&] { return client.findByName("tutorialPlayGame").has_value(); }, 15)) << texts(client);
    ASSERT_TRUE(client.tap(*client.findByName("tutorialPlayGame")));
  }
  ASSERT_TRUE(client.until([&] { return client.scene() == "GameOnlineScene"; }, 15)) << client.scene();
  ASSERT_TRUE(client.until(
      [&] {
        const auto a = service.account(uid);
        return a && a->table;
      },
      10));
  EXPECT_EQ(service.account(uid)->table->roomId, c.roomId) << "the room the guide seated the guest in";
  EXPECT_TRUE(client.untilShows(c.title, 5)) << texts(client);

  // The hand, played to its settlement by the computer for the waiting seat.
  ASSERT_TRUE(client.until([&] { return client.tree().byKind("SettleLayer").has_value(); }, 900, 1.0)) << texts(client);
  client.wait(5);
  const std::int64_t after = service.goldOf(uid);
  EXPECT_LT(after, startGold) << "the deal meant to lose the hand was won";
  const DriveTree settlement = client.tree();
  auto arrow = testing::byImage(settlement, "public_topbar_return.png");
  ASSERT_TRUE(arrow) << texts(client);
  auto button = settlement.ancestorOfType(*arrow, "RZButton");
  ASSERT_TRUE(client.tap(button ? *button : *arrow));
  client.wait(5);
  EXPECT_FALSE(client.tree().byKind("SettleLayer")) << "返回 closed the settlement";
  EXPECT_FALSE(client.shows("金币不足")) << "a shortfall offer after one hand, with " << after << " gold";
  EXPECT_EQ(client.scene(), "GameOnlineScene") << "the table waits for the next hand";
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Halls, GuideRoomDrive,
                         ::testing::Values(GuideHall{"btn_online_wf_2.png", "5", 20211, "大众麻将(初级场)"},
                                           GuideHall{"btn_online_wf_3.png", "1", 20313, "血流成河(高级场)"},
                                           GuideHall{"btn_online_wf_3.png", "1", 20313, "血流成河(高级场)", true}),
                         [](const ::testing::TestParamInfo<GuideHall>& info) {
                           return "Room" + std::to_string(info.param.roomId) +
                                  (info.param.viaTutorial ? "AfterTheTutorialOffer" : "");
                         });

}  // namespace
}  // namespace mj::guide_room_drive_test
