// What the home screen and the profile say of the account, in the real client (`mahjong
// --headless --drive`) against the loopback game service: a guest who sets a password loses the
// guest mark at once; a paid purchase brings the noble points and level it promised; the
// profile's best gold is the most ever held and its title line shows the worn title; its best
// streak is the longest run of online wins the service counted.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "../road/RoadSteps.h"
#include "ServiceClient.h"
#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using namespace testing::service;

void closeProfile(DriverSession& client) {
  clearDialogs(client);
  ASSERT_FALSE(client.findByType("DetailedInfoAlertLayer")) << texts(client);
}

TEST(AccountFiguresDrive, AGuestWhoSetsAPasswordLosesTheGuestMarkAtOnce) {
  OnlineDrive drive;
  auto& [service, client] = drive;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  const std::int64_t uid = service.lastUid();
  ASSERT_TRUE(client.until([&] { return guestMarkShows(client); }, 5)) << "a new device logs in as a guest";

  ASSERT_NO_FATAL_FAILURE(setPasswordFromTheProfile(client, "pw_mine_2"));
  ASSERT_FALSE(service.account(uid)->guest);
  clearDialogs(client);
  EXPECT_EQ(client.scene(), "HomeScene");
  EXPECT_FALSE(guestMarkShows(client)) << "the account is a full account now, before any new login";

  // The next opening of the game logs into the same full account, still without the mark.
  ASSERT_EQ(client.quit(), 0);
  DriverSession again(argsFor(service), client.writableFolder());
  ASSERT_NO_FATAL_FAILURE(atHome(again));
  EXPECT_EQ(service.lastUid(), uid);
  again.wait(2.0);
  EXPECT_FALSE(guestMarkShows(again));
  again.quit();
}

// The worn title's row of the title dialog chosen and worn by its state button.
void wearTitle(DriverSession& client, const std::string& name) {
  ASSERT_TRUE(client.tapNamed("titleOnClicked"));
  ASSERT_TRUE(client.until([&] { return client.findByType("TitleAlertLayer").has_value(); }, 5)) << texts(client);
  client.wait(1.0);
  const DriveTree tree = client.tree();
  std::optional<DriveNode> tab;
  for (const auto& n : tree.nodes()) {
    if (n.text == name) tab = tree.ancestorOfType(n, "TitleTabCell");
    if (tab) break;
  }
  ASSERT_TRUE(tab) << texts(client);
  ASSERT_TRUE(client.tap(*tab));
  client.wait(0.5);
  ASSERT_TRUE(client.tapText("装备称号")) << texts(client);
  ASSERT_TRUE(client.untilShows("卸下称号", 5)) << texts(client);
  clearDialogs(client);
}

TEST(AccountFiguresDrive, TheProfileShowsTheWornTitlesIconAndTheMostGoldEverHeld) {
  OnlineDrive drive;
  auto& [service, client] = drive;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  const std::int64_t uid = service.lastUid();
  const std::int64_t start = service.goldOf(uid);

  // Before a title is worn the line reads "无".
  ASSERT_NO_FATAL_FAILURE(openProfile(client));
  EXPECT_EQ(profileValue(client, "称    号:"), "无");
  ASSERT_NO_FATAL_FAILURE(closeProfile(client));

  ASSERT_NO_FATAL_FAILURE(wearTitle(client, "雀坛新丁"));
  EXPECT_EQ(service.account(uid)->newtitle, 101);
  ASSERT_NO_FATAL_FAILURE(openProfile(client));
  // The icon server's picture of the title, downloaded (neither a spinner nor a stand-in), on
  // the title line right of the row's name.
  const auto label = client.findByText("称    号:");
  ASSERT_TRUE(label);
  std::optional<DriveNode> picture;
  ASSERT_TRUE(client.until(
      [&] {
        picture.reset();
        const DriveTree tree = client.tree();
        for (const auto& n : tree.nodes()) {
          if (n.type != "Sprite" || !n.image || n.missing || n.image->find("icon_default") != std::string::npos ||
              n.image->find("loading") != std::string::npos)
            continue;
          if (std::abs(n.centreY() - label->centreY()) < 6.0f && n.x > label->x + label->width) picture = n;
        }
        return picture.has_value();
      },
      5))
      << texts(client);
  EXPECT_FALSE(profileValue(client, "称    号:") == std::optional<std::string>("无"));
  // The badge at the size its name can be read in: its 345 x 164 picture at 0.3.
  EXPECT_NEAR(picture->width, 103.5f, 3.0f) << "the title's picture is drawn at its own scale, not shrunk twice";
  EXPECT_NEAR(picture->height, 49.2f, 3.0f);
  EXPECT_LT(picture->x + picture->width, 1000.0f) << "inside the profile panel";
  const auto shot = testing::keepShot(client, "profile_title.png");
  ASSERT_FALSE(shot.empty());
  const auto image = testing::PngImage::load(shot);
  ASSERT_TRUE(image);
  // The badge's purple fill left of its name (the loopback icon art: fill #7D3C98, gold rim).
  const SDL_Color fill = image->at(picture->x + picture->width * 0.045f, picture->centreY());
  EXPECT_NEAR(fill.r, 0x7D, 24);
  EXPECT_NEAR(fill.g, 0x3C, 24);
  EXPECT_NEAR(fill.b, 0x98, 24);
  ASSERT_NO_FATAL_FAILURE(closeProfile(client));
  ASSERT_EQ(client.quit(), 0);

  // Gold lost while away: the next login's profile keeps the best at the most ever held.
  ASSERT_TRUE(service.spend(uid, 101, 50000));
  DriverSession again(argsFor(service), client.writableFolder());
  ASSERT_NO_FATAL_FAILURE(atHome(again));
  ASSERT_TRUE(again.until([&] { return profileBarShows(again, start - 50000); }, 10)) << texts(again);
  ASSERT_NO_FATAL_FAILURE(openProfile(again));
  EXPECT_EQ(profileValue(again, "最高金币:"), std::to_string(start)) << texts(again);
  again.quit();
}

// Two online hands won in a row, then one lost: the profile's "最高连胜:" reads 2 on the next
// login, the run the service kept, not a figure of the device.
TEST(AccountFiguresDrive, TheProfilesBestStreakIsTheLongestRunOfOnlineWins) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheTutorial());
  ASSERT_TRUE(service.ok());
  const std::string password = "pw_streak_1";
  const std::int64_t uid = service.makeAccount("连胜者", password, 200000);
  {
    fakes::testing::ServiceClient other(mj::testing::shippedSchema(), service.httpPort(), service.gamePort());
    const Value login = other.post("usr_login", Value::map({{"uid", uid}, {"password", password}}));
    ASSERT_EQ(login["code"].asInt(), 200);
    other.enter(login);
    ASSERT_EQ(other.uid(), uid);
    ASSERT_TRUE(other.playWeakHand(201, 20101, 3000, 1));
    ASSERT_TRUE(other.playWeakHand(201, 20101, 2500, 1));
    ASSERT_TRUE(other.playWeakHand(201, 20101, -1200, -1));
  }
  DriverSession client(argsFor(service), deviceOf(uid, password));
  ASSERT_NO_FATAL_FAILURE(atHome(client));
  ASSERT_EQ(service.lastUid(), uid);
  ASSERT_NO_FATAL_FAILURE(openProfile(client));
  EXPECT_EQ(profileValue(client, "最高连胜:"), "2") << texts(client);
  client.quit();
}

class NoblePointsOfAPurchase : public ::testing::Test {
 protected:
  void TearDown() override { unsetenv("MJ_DESKTOP_PAY"); }
};

TEST_F(NoblePointsOfAPurchase, ArriveWithTheGoldAndShowInTheProfile) {
  setenv("MJ_DESKTOP_PAY", "success", 1);
  OnlineDrive drive(pastTheTutorial(), {.nickname = "阿贵", .password = "pw_noble_1", .gold = 5000});
  auto& [service, client] = drive;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  const std::int64_t uid = service.lastUid();  // the returning player's
  ASSERT_TRUE(client.until([&] { return profileBarShows(client, 5000); }, 10)) << texts(client);
  ASSERT_NO_FATAL_FAILURE(openProfile(client));
  EXPECT_EQ(profileValue(client, "贵族等级:"), "0");
  ASSERT_NO_FATAL_FAILURE(closeProfile(client));

  ASSERT_NO_FATAL_FAILURE(tapGoldPlus(client));
  ASSERT_TRUE(client.tapText("立即购买")) << texts(client);
  ASSERT_TRUE(client.untilShows("实名认证", 5)) << texts(client);
  ASSERT_TRUE(client.tapText("取  消"));
  ASSERT_TRUE(client.untilShows("支付成功", 15)) << texts(client);
  const auto account = service.account(uid);
  ASSERT_TRUE(account);
  ASSERT_GE(account->vipPoint, 30) << "the cheapest quick purchase is worth 3 yuan";
  EXPECT_EQ(account->vipPoint % 10, 0) << "ten points a yuan";
  client.wait(3.0);
  clearDialogs(client);
  // Everything the level-up brings (its celebration included) is closed; the profile tells the
  // level the points reached.
  clearDialogs(client);
  ASSERT_NO_FATAL_FAILURE(openProfile(client));
  const auto level = profileValue(client, "贵族等级:");
  ASSERT_TRUE(level) << texts(client);
  EXPECT_NE(*level, "0") << texts(client);
  client.quit();
}

}  // namespace
}  // namespace mj
