// The player card opens towards the larger free side of the clicked head and stays on screen.

#include <gtest/gtest.h>

#include "app/views/game/heads/GameManagerPlayerLayer.h"
#include "app/views/game/heads/SeatPlayerCardPlacement.h"

namespace mj {
namespace {

TEST(SeatPlayerCardPlacementTest, TheCardOpensTowardsTheLargerFreeSide) {
  const eng::Size screen{1138, 640};
  const eng::Size card{512, 300};
  struct Case {
    const char* what;
    eng::Rect head;
    eng::Vec2 anchor;
    eng::Vec2 position;
  };
  const Case cases[] = {
      // The own head at the lower left: to its right, rising from its foot.
      {"own head", GameManagerPlayerLayer::getHeadNodeRect(0), {0, 0}, {270, 135}},
      // The top player near the right and the top: to its left, hanging from its top.
      {"top head", GameManagerPlayerLayer::getHeadNodeRect(2), {1, 1}, {784.75f, 578.25f}},
      // Clamped: a head at the very right edge low on the screen.
      {"right edge", {1100, 10, 38, 38}, {1, 0}, {1100, 10}},
      // Right of the middle, above the middle: to the left, hanging, held on screen by its height.
      {"middle", {600, 320, 80, 80}, {1, 1}, {600, 400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PlayerCardPlace place = placePlayerCard(c.head, card, screen);
    EXPECT_EQ(place.anchor, c.anchor);
    EXPECT_NEAR(place.position.x, c.position.x, 0.01);
    EXPECT_NEAR(place.position.y, c.position.y, 0.01);
  }
}

TEST(SeatPlayerCardPlacementTest, ACardRisingFromALowHeadKeeps44PointsFreeAtTheTop) {
  // Room below 200 is smaller than above (360): rising; the card of 420 would reach 620 > 596.
  const PlayerCardPlace place = placePlayerCard({100, 200, 80, 80}, {300, 420}, {1138, 640});
  EXPECT_EQ(place.anchor, (eng::Vec2{0, 0}));
  EXPECT_FLOAT_EQ(place.position.y, 640 - 420 - 44);
}

}  // namespace
}  // namespace mj
