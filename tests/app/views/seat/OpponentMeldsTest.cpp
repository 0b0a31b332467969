/*
 * Compares the layout of the three opponents' melds with fixed numbers, both for the tiles inside
 * one meld and for the melds inside a list. The side seats' melds slant and shrink with distance,
 * while the top seat's lie in a straight row at one scale. One helper does the position checks,
 * matching nodes and expected places by index.
 */
#include <gtest/gtest.h>

#include "TileViewsTestSupport.h"
#include "app/configs/MjConfig.h"
#include "app/views/seat/LeftPairListNode.h"
#include "app/views/seat/LeftPairNode.h"
#include "app/views/seat/RightPairListNode.h"
#include "app/views/seat/RightPairNode.h"
#include "app/views/seat/TopPairListNode.h"
#include "app/views/seat/TopPairNode.h"

namespace mj {
namespace {

using namespace MjConfig;

class OpponentMeldsTest : public tvtest::TileViewTest {};

struct Place {
  float x, y, scale;
};

// Checks only as many nodes as places are given, so a longer list is compared in part. The index
// is not bounds checked, so there must be at least as many nodes as places. The tolerances absorb
// the rounding of the expected values to three decimals.
template <class Nodes>
void expectPlaces(const Nodes& nodes, std::initializer_list<Place> places) {
  std::size_t i = 0;
  for (const auto& p : places) {
    SCOPED_TRACE(i + 1);
    EXPECT_NEAR(nodes[i]->getPositionX(), p.x, 2e-3);
    EXPECT_NEAR(nodes[i]->getPositionY(), p.y, 2e-3);
    EXPECT_NEAR(nodes[i]->getScale(), p.scale, 1e-3);
    ++i;
  }
}

TEST_F(OpponentMeldsTest, SideMeldsFollowTheirHandsPath) {
  auto left = LeftPairNode::create();
  // The first three tiles run from the far end to the near one, the scale growing from 0.946 to 1.
  // The fourth lies on the middle tile, moved by (-7, 18): 10.868 - 7 = 3.868 and 32.542 + 18 =
  // 50.542.
  expectPlaces(left->getCardNodeArr(),
               {{21.438f, 64.192f, 0.946f}, {10.868f, 32.542f, 0.973f}, {0, 0, 1}, {3.868f, 50.542f, 0.960f}});
  EXPECT_NEAR(left->getContentSize().width, 31.719, 2e-3);
  EXPECT_NEAR(left->getContentSize().height, 94.975, 2e-3);
  auto right = RightPairNode::create();
  // Mirrors the left meld across its width, for example 31.719 - 10.868 = 20.851, but counts from
  // the near end, so index 0 is the full-size tile.
  expectPlaces(right->getCardNodeArr(),
               {{31.719f, 0, 1}, {20.851f, 32.542f, 0.973f}, {10.281f, 64.192f, 0.946f}, {27.851f, 50.542f, 0.960f}});
  EXPECT_EQ(right->getCardNodeArr()[3]->getLocalZOrder(), 4);
  EXPECT_EQ(right->getCardNodeArr()[0]->getLocalZOrder(), -1);

  auto leftList = LeftPairListNode::create();
  expectPlaces(leftList->getPairNodeArr(), {{129.655f, 388.219f, 0.688f},
                                            {106.445f, 318.724f, 0.748f},
                                            {81.219f, 243.191f, 0.813f},
                                            {53.801f, 161.095f, 0.883f}});
  EXPECT_FLOAT_EQ(leftList->getAnimRotation(), 110);
  auto rightList = RightPairListNode::create();
  // The right list starts at the near end with its largest meld, whereas the left list starts at
  // the far end with its smallest.
  expectPlaces(rightList->getPairNodeArr(), {{129.655f, 0, 0.94f},
                                             {97.936f, 94.975f, 0.865f},
                                             {68.752f, 243.191f - 60.833f, 0.796f},
                                             {41.902f, 262.754f, 0.732f}});
  EXPECT_FLOAT_EQ(rightList->getAnimRotation(), -110);
}

TEST_F(OpponentMeldsTest, TopMeldsLieInARowAndAConcealedKongShowsItsFaceOnTop) {
  auto list = TopPairListNode::create();
  // The melds are 1079.2 - 851.2 = 228 apart, three tile widths of 76.
  expectPlaces(list->getPairNodeArr(), {{1079.2f, 0, 0.94f}, {851.2f, 0, 0.94f}});
  EXPECT_FLOAT_EQ(list->getAnimRotation(), 180);
  list->setPairCardDataArr({*PairData::createAnGang(7)});
  const auto& tiles = list->getPairNodeArr()[0]->getCardNodeArr();
  EXPECT_EQ(tiles[0]->getCardState(), kTopHandFallHideState);
  EXPECT_EQ(tiles[2]->getCardState(), kTopHandFallHideState);
  EXPECT_EQ(tiles[3]->getCardState(), kTopHandFallShowState);
  // The raised tile sits over the middle one, at 2 * 76 = 152 and 18 higher.
  EXPECT_FLOAT_EQ(tiles[3]->getPositionX(), 152);
  EXPECT_FLOAT_EQ(tiles[3]->getPositionY(), 18);
  EXPECT_FLOAT_EQ(tiles[0]->getPositionX(), 228);
}

}  // namespace
}  // namespace mj
