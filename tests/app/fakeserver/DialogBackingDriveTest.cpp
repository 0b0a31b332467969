// Dialogs over the home screen that stand on backings of their own, in the real client against
// the loopback game service: the sign-in wheel's period note under the wheel is written on a
// plate, so the bottom bar under the dimmer does not show through it, and the award pop-up of a
// spin lays its items on a band of its own over the wheel (checked by the tree and by pixels).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;
using namespace testing::service;

bool covers(const DriveNode& outer, const DriveNode& inner, float margin) {
  return outer.x <= inner.x - margin && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width + margin &&
         outer.y + outer.height >= inner.y + inner.height;
}

// The largest difference of one colour channel between the pixels of a design rectangle.
int spread(const PngImage& image, float x, float y, float w, float h) {
  int lo[3] = {255, 255, 255};
  int hi[3] = {0, 0, 0};
  for (float yy = y; yy < y + h; yy += 1.0f) {
    for (float xx = x; xx < x + w; xx += 1.0f) {
      const SDL_Color c = image.at(xx, yy);
      const int v[3] = {c.r, c.g, c.b};
      for (int i = 0; i < 3; ++i) {
        lo[i] = std::min(lo[i], v[i]);
        hi[i] = std::max(hi[i], v[i]);
      }
    }
  }
  return std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
}

TEST(DialogBackingDrive, TheWheelsNoteAndTheAwardOfASpinStandOnBackingsOfTheirOwn) {
  fakes::LoopbackGame service(testing::shippedSchema(), pastTheTutorial());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  // The wheel opens by itself on a player's first day.
  ASSERT_TRUE(client.until([&] { return client.findByName("signZhuan").has_value(); }, 10)) << texts(client);
  client.wait(1.0);

  DriveTree tree = client.tree();
  std::optional<DriveNode> note;
  for (const auto& n : tree.nodes()) {
    if (n.text && n.text->find("天后更换转盘奖品") != std::string::npos) note = n;
  }
  ASSERT_TRUE(note) << texts(client);
  const auto plate = tree.byName("notePlate");
  ASSERT_TRUE(plate) << "the note's plate";
  EXPECT_TRUE(covers(*plate, *note, 8.0f)) << "the plate lies under the whole note";
  ASSERT_TRUE(client.screenshot(client.folder() / "wheel.png"));
  {
    auto image = PngImage::load(client.folder() / "wheel.png");
    ASSERT_TRUE(image);
    // The plate's margins left and right of the words: one even colour, nothing of the bar.
    EXPECT_LE(spread(*image, plate->x + 2, plate->y + 3, 8, plate->height - 6), 12);
    EXPECT_LE(spread(*image, plate->x + plate->width - 10, plate->y + 3, 8, plate->height - 6), 12);
  }

  ASSERT_TRUE(client.tapNamed("signZhuan"));
  ASSERT_TRUE(client.until([&] { return client.findByType("GainAwardAlertLayer").has_value(); }, 20)) << texts(client);
  client.wait(2.0);  // the reveal ends with the confirmation
  tree = client.tree();
  const auto band = tree.byName("awardBacking");
  ASSERT_TRUE(band) << "the award's own band";
  const auto dialog = tree.byType("GainAwardAlertLayer");
  ASSERT_TRUE(dialog);
  int itemsOnBand = 0;
  std::optional<DriveNode> leftmost;
  for (const auto& n : tree.subtree(dialog->id)) {
    if (n.type != "ItemIconNode" && n.type != "ItemNode") continue;
    EXPECT_TRUE(covers(*band, n, 0.0f)) << n.type << " lies off the band";
    ++itemsOnBand;
    if (!leftmost || n.x < leftmost->x) leftmost = n;
  }
  ASSERT_GT(itemsOnBand, 0) << testing::service::texts(client);
  ASSERT_TRUE(client.screenshot(client.folder() / "award.png"));
  auto image = PngImage::load(client.folder() / "award.png");
  ASSERT_TRUE(image);
  // Left of the prize the band is even: the wheel's coins and numbers under it do not show.
  const float from = band->x + 6;
  const float to = std::min(leftmost->x - 6, band->x + 160);
  ASSERT_GT(to - from, 40.0f);
  EXPECT_LE(spread(*image, from, band->y + 20, to - from, band->height - 40), 14);
  client.quit();
}

}  // namespace
}  // namespace mj
