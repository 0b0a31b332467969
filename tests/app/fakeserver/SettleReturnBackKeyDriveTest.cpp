// After a settlement at the online table the player taps "返回": with less gold than the room
// asks for, the table offers gold at once (the quick-recharge dialog). The back key goes to the
// newest dialog before the screen: the first press closes the offer and the player stays at the
// table; the next one leaves for home. No press is lost.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../road/RoadSteps.h"
#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "support/HandByTaps.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::byImage;
using testing::DriveNode;
using testing::DriverSession;
using testing::touchables;

std::string backKeyLines(DriverSession& client) {
  std::string out;
  for (const std::string& line : client.log())
    if (line.find("back key") != std::string::npos) out += line + "\n";
  return out;
}

TEST(SettleReturnBackKey, TheFirstPressClosesTheGoldOfferAndTheSecondGoesHome) {
  testing::service::OnlineDrive drive;
  auto& client = drive.client;
  ASSERT_NO_FATAL_FAILURE(drive.toTable("hall_203"));
  const auto played = testing::playHandByTaps(client);
  ASSERT_TRUE(played.ended) << played.discards << " discards\n" << touchables(client.tree());
  ASSERT_TRUE(client.until([&] { return client.tree().byKind("SettleCell").has_value(); }, 15, 0.1))
      << touchables(client.tree());
  std::optional<DriveNode> back;
  ASSERT_TRUE(
      client.until([&] { return (back = byImage(client.tree(), "public_topbar_return.png")).has_value(); }, 10, 0.1))
      << touchables(client.tree());
  client.tap(*back);
  ASSERT_TRUE(client.until([&] { return client.findByType("QuickRechargeAlertLayer").has_value(); }, 5, 0.1))
      << "the gold offer after the hand\n"
      << touchables(client.tree());
  client.wait(1.0);
  ASSERT_FALSE(client.tree().byKind("SettleLayer")) << "the settlement closed";
  ASSERT_EQ(client.scene(), "GameOnlineScene");
  const auto frame = client.findByType("AlertFrameNode");
  ASSERT_TRUE(frame);
  ASSERT_TRUE(client.screenshot(client.folder() / "offer.png"));
  client.log();  // what came before the press

  // The first press closes the offer, which was on the screen.
  ASSERT_TRUE(client.key("back"));
  EXPECT_TRUE(client.until([&] { return !client.findByType("QuickRechargeAlertLayer"); }, 2, 0.1))
      << backKeyLines(client);
  EXPECT_EQ(client.scene(), "GameOnlineScene");
  ASSERT_TRUE(client.screenshot(client.folder() / "closed.png"));
  const auto offer = testing::PngImage::load(client.folder() / "offer.png");
  const auto closed = testing::PngImage::load(client.folder() / "closed.png");
  ASSERT_TRUE(offer && closed);
  const SDL_Color a = offer->mean(frame->centreX() - 20, frame->centreY() - 20, 40, 40);
  const SDL_Color b = closed->mean(frame->centreX() - 20, frame->centreY() - 20, 40, 40);
  EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 60) << "the offer was drawn, then gone";

  // The second leaves the table.
  ASSERT_TRUE(client.key("back"));
  EXPECT_TRUE(client.until([&] { return client.scene() == "HomeScene"; }, 5, 0.1))
      << client.scene() << "\n"
      << backKeyLines(client) << touchables(client.tree());
  client.quit();
}

}  // namespace
}  // namespace mj
