// A hand of every offline hall played through the real client as a person plays it: by looking
// at the screen and tapping it (select and discard a tile, claim through the action menu, pick
// the lack suit where the variant asks), until the hand's result shows. A mid-hand screenshot is
// checked by pixels where the seat layout puts the tiles.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "support/DriverSession.h"
#include "support/HandPlayer.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;

using testing::handEnded;
using testing::ownHand;
using testing::PlayedHand;
using testing::playHand;
using testing::tileFaces;

bool near(SDL_Color c, int r, int g, int b, int tolerance = 24) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

std::string rgb(SDL_Color c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

class TablePlayTest : public ::testing::TestWithParam<int> {};

TEST_P(TablePlayTest, TheOwnSeatIsPlayedByTapsToTheEndOfTheHand) {
  const int hall = GetParam();
  DriverSession client({"--skip-launch", "--enter-table", std::to_string(hall)});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 5)) << client.stderrText();
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 5));
  const PlayedHand played = playHand(client);
  EXPECT_TRUE(played.ended) << "hall " << hall;
  EXPECT_GE(played.discards, 3) << "hall " << hall;
  EXPECT_GE(played.claims, 1) << "the action menu was used";
  const bool lackHall = hall == 103 || hall == 106;
  EXPECT_EQ(played.pickedLack, lackHall) << "only the RaVarav hands ask for the lack suit";

  ASSERT_FALSE(played.midHand.empty());
  auto image = PngImage::load(played.midHand);
  ASSERT_TRUE(image);
  const DriveTree& tree = played.midTree;
  // The own standing tiles along the bottom edge: their cream front just above the bottom.
  const auto hand = ownHand(tree);
  ASSERT_GE(hand.size(), 4u);
  for (const auto& tile : {hand.front(), hand.back()}) {
    const SDL_Color front = image->at(tile.x + 4, tile.y + 6);
    EXPECT_TRUE(near(front, 0xF7, 0xF1, 0xDF)) << "hall " << hall << " own tile at " << tile.x << ": " << rgb(front);
    EXPECT_LT(tile.y, 10.0f);
  }
  // A tile of the own discard area, above the hand, lies where the area put it.
  std::optional<DriveNode> discard;
  for (const auto& node : tree.nodes()) {
    if (node.type != "CardNode" || !tileFaces(tree).count(node.id)) continue;
    if (tree.ancestorOfType(node, "BottomOutCardsNode")) discard = node;
  }
  ASSERT_TRUE(discard) << "hall " << hall;
  EXPECT_GT(discard->y, 120.0f);
  // Mostly the cream front (the face's strokes and the green edge take the rest).
  const SDL_Color lying = image->mean(discard->x + 2, discard->y + 2, discard->width - 4, discard->height - 4);
  EXPECT_GT(lying.r + lying.g + lying.b, 3 * 170) << "hall " << hall << ": " << rgb(lying);
  // The centre panel in the middle of the table, raised by 60 points.
  auto centre = tree.byType("SeatCenterNode");
  ASSERT_TRUE(centre);
  EXPECT_NEAR(centre->centreX(), 569, 1);
  EXPECT_NEAR(centre->centreY(), 380, 1);
  const SDL_Color panel = image->at(centre->x + 40, centre->y + 115);
  EXPECT_TRUE(near(panel, 0x16, 0x32, 0x4A, 30)) << rgb(panel);
  // The table cloth around it.
  EXPECT_TRUE(near(image->at(300, 300), 0x1F, 0x6B, 0x45)) << rgb(image->at(300, 300));
}

INSTANTIATE_TEST_SUITE_P(OfflineHalls, TablePlayTest, ::testing::Values(101, 102, 103, 105, 106),
                         [](const ::testing::TestParamInfo<int>& info) { return "Hall" + std::to_string(info.param); });

}  // namespace
}  // namespace mj
