// The one-time gifts tab in the real client (`mahjong --headless --drive`): logged in at a
// loopback login and game server, the player opens the activity centre from the home screen,
// picks the tab, sees the five gifts cheapest first and taps a gift's buy button.

#include <gtest/gtest.h>

#include "../vip/LoopbackHomeDrive.h"

namespace mj::testing {
namespace {

class OneTimeGiftsDriveTest : public LoopbackHomeDrive {
 protected:
  // A player with 6000 gold on a day without activities of the server's own.
  void startWithoutActivities() {
    ASSERT_NO_FATAL_FAILURE(startServers(Value::map({{"uid", kUid}, {"nickname", "阿惠"}, {"lv", 5}, {"gold", 6000}})));
    game_->respond("user_get_activity_list", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"activitys", Value::list()}});
    });
  }

  // The activity centre opened from the home screen, on the tab of the gifts bought once each.
  void openTheGiftsTab(DriverSession& client) {
    ASSERT_NO_FATAL_FAILURE(openFromHome(client, "6000", "kActivityButton", "特惠大礼包"));
    auto tab = client.tree().byName("activityTab_1000001");
    ASSERT_TRUE(tab) << texts(client);
    ASSERT_TRUE(client.tap(*tab));
  }
};

TEST_F(OneTimeGiftsDriveTest, TheTabShowsTheGiftsCheapestFirstAndABuyStartsThePurchase) {
  ASSERT_NO_FATAL_FAILURE(startWithoutActivities());
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openTheGiftsTab(client));
  ASSERT_TRUE(client.until([&] { return client.shows("畅玩大礼包"); }, 5)) << texts(client);
  EXPECT_TRUE(client.shows("只能购买一次")) << texts(client);
  const auto tree = client.tree();
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");
  const auto first = tree.byName("specialOfferBuy_406");
  const auto second = tree.byName("specialOfferBuy_407");
  ASSERT_TRUE(first && second) << texts(client);
  EXPECT_LT(first->x, second->x);

  auto shot = client.shot("drive_activity_one_time_gifts.png");
  ASSERT_TRUE(shot);
  // The yellow buy plate of the first gift, the red band of its information picture above it.
  const SDL_Color b = shot->mean(first->x + 12, first->y + first->height / 2, 10, 6);
  EXPECT_GT(b.r, 200) << int(b.r) << "," << int(b.g) << "," << int(b.b);
  EXPECT_GT(b.g, 150);
  EXPECT_LT(b.b, 120);
  const SDL_Color band = shot->mean(first->x + first->width / 2 - 10, first->y + first->height + 20, 20, 8);
  EXPECT_GT(band.r, 180) << int(band.r) << "," << int(band.g) << "," << int(band.b);
  EXPECT_LT(band.g, 90);

  // A tap starts the purchase, which first asks for the real-name registration.
  ASSERT_TRUE(client.tap(*first));
  EXPECT_TRUE(client.until([&] { return client.shows("实名认证"); }, 3)) << texts(client);
  client.quit();
}

// The header's "只能购买一次" is written in its red on a light band, not on the dialog's blue.
TEST_F(OneTimeGiftsDriveTest, TheHeadersRedWordsStandOnALightBand) {
  ASSERT_NO_FATAL_FAILURE(startWithoutActivities());
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openTheGiftsTab(client));
  ASSERT_TRUE(client.until([&] { return client.shows("只能购买一次"); }, 5)) << texts(client);
  client.wait(0.5);
  const auto tree = client.tree();
  const auto header = tree.byName("offerHeader");
  const auto band = tree.byName("offerHeaderBand");
  ASSERT_TRUE(header && band);
  auto shot = client.shot("drive_activity_offer_header.png");
  ASSERT_TRUE(shot);
  // The band at both ends of the header's line, beside the words.
  for (const float x : {band->x + 10.0f, band->x + band->width - 20.0f}) {
    const SDL_Color c = shot->mean(x, header->centreY() - 3.0f, 10, 6);
    EXPECT_GT(c.r, 200) << x << ": " << int(c.r) << "," << int(c.g) << "," << int(c.b);
    EXPECT_GT(c.g, 200) << x;
    EXPECT_GT(c.b, 170) << x;
  }
  client.quit();
}

}  // namespace
}  // namespace mj::testing
