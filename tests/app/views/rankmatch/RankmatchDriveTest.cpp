// The ranked-match dialogs in the real client (`mahjong --headless --drive --open-dialog`), after
// the real start-up and without a ranked-match event (offline): the dialog shows its title band,
// the empty model strip and its close button; the notice shows its controls. Both are looked at
// by pixels and their buttons tapped.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../vip/LoopbackHomeDrive.h"

namespace mj::testing {
namespace {

class RankmatchDriveTest : public LoopbackHomeDrive {
 protected:
  static bool until(DriverSession& client, double seconds, const char* type, bool present) {
    return client.until([&] { return client.findByType(type).has_value() == present; }, seconds);
  }
};

TEST_F(RankmatchDriveTest, TheDialogOpensWithItsTitleBandAndTheCloseButtonTakesItAway) {
  DriverSession client({"--skip-launch", "--open-dialog", "dialog:1041"});
  ASSERT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
  ASSERT_TRUE(until(client, 10, "RankmatchAlertLayer", true)) << texts(client);
  client.wait(1.0);
  const auto tree = client.tree();
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");
  EXPECT_FALSE(tree.byType("RankmatchContentNode")) << "no event offline: no page";
  auto shot = client.shot("drive_rankmatch_empty.png");
  ASSERT_TRUE(shot);
  // The red title band across the top, the darker red body below it, both inside the dialog's
  // 1032 points around the middle; the dimmed home screen at the far left.
  const SDL_Color band = shot->mean(569 - 100, 640 - 100, 40, 10);
  EXPECT_GT(band.r, 140) << int(band.r) << "," << int(band.g) << "," << int(band.b);
  EXPECT_LT(band.g, 80);
  const SDL_Color body = shot->mean(569, 240, 40, 40);
  EXPECT_GT(body.r, body.g + 50) << int(body.r) << "," << int(body.g) << "," << int(body.b);
  EXPECT_LT(body.r, band.r) << "the body is darker than the band";
  auto close = tree.byName("rankmatchClose");
  ASSERT_TRUE(close);
  // The close button's red circle with its white cross stands inside the top right corner.
  EXPECT_GT(close->x + close->width, 1000.0f);
  EXPECT_LE(close->y + close->height, 640.0f);
  ASSERT_TRUE(client.tap(*close));
  EXPECT_TRUE(until(client, 3, "RankmatchAlertLayer", false)) << texts(client);
  expectEveryDialogRegistered(client);
  client.quit();
}

TEST_F(RankmatchDriveTest, TheNoticeTicksItsBoxAndGoesWithItsDetailsLink) {
  DriverSession client({"--skip-launch", "--open-dialog", "dialog:1056"});
  ASSERT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
  ASSERT_TRUE(until(client, 10, "RankmatchNoticeAlertLayer", true)) << texts(client);
  client.wait(1.0);
  EXPECT_TRUE(client.shows("免费报名")) << texts(client);
  EXPECT_TRUE(client.shows("今天不再提醒"));
  auto box = client.findByName("rankNoticeCheckBox");
  ASSERT_TRUE(box);
  auto before = client.shot("drive_rankmatch_notice.png");
  ASSERT_TRUE(before);
  const SDL_Color off = before->mean(box->centreX() - 6, box->y + box->height / 2 - 6, 12, 12);
  EXPECT_GT(off.r + off.g + off.b, 600) << "the cleared box is white";
  ASSERT_TRUE(client.tap(*box));
  client.wait(0.5);
  auto after = client.shot("drive_rankmatch_notice_ticked.png");
  ASSERT_TRUE(after);
  const SDL_Color on = after->mean(box->centreX() - 14, box->y + 4, 6, 6);
  EXPECT_GT(on.g, on.r + 40) << "the ticked box is green: " << int(on.r) << "," << int(on.g) << "," << int(on.b);
  auto info = client.findByName("rankNoticeInfo");
  ASSERT_TRUE(info);
  ASSERT_TRUE(client.tap(*info));
  EXPECT_TRUE(until(client, 3, "RankmatchNoticeAlertLayer", false)) << texts(client);
  expectEveryDialogRegistered(client);
  client.quit();
}

}  // namespace
}  // namespace mj::testing
