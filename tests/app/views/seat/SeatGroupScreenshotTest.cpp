#include <gtest/gtest.h>

#include <filesystem>

#include "TileViewsTestSupport.h"
#include "app/views/seat/BottomPlayerCardsNode.h"

namespace mj {
namespace {

using tvtest::tiles;

class SeatGroupScreenshotTest : public tvtest::TileViewTest {};

bool near(eng::Color4B c, int r, int g, int b) {
  return std::abs(c.r - r) <= 12 && std::abs(c.g - g) <= 12 && std::abs(c.b - b) <= 12;
}

TEST_F(SeatGroupScreenshotTest, TheOwnSeatGroupDrawsItsHandMeldsAndDiscards) {
  auto group = BottomPlayerCardsNode::create();
  scene().addChild(group, 10);
  group->setSelfInSeat(true);
  settle();
  HandResetParams p;
  p.handCardDataArr = tiles({5, 6, 7, 11, 12, 13, 20, 21, 22, 28, 4});
  group->getOwnHand()->resetData(p);
  group->getPairListNode()->setPairCardDataArr({*PairData::createAnGang(33)});
  group->getOutCardsNode()->resetData(tiles({9, 18, 27}), {}, std::nullopt, false);
  screenProbe().wait(0.5);  // the drop-in of the drawn tile has ended

  headless().renderFrame();
  const auto world = [](const eng::Node& n, float x, float y) { return n.convertToWorldSpace({x, y}); };
  // The standing own tile: the cream front beside its face.
  const auto& handTile = group->getOwnHand()->getCardNodeArr()[5];
  ASSERT_TRUE(handTile->getCardData());
  const auto front = headless().readDesignPixel(world(*handTile, 5, 50));
  EXPECT_TRUE(near(front, 0xF7, 0xF1, 0xDF)) << int(front.r) << "," << int(front.g) << "," << int(front.b);
  // The concealed kong's first tile lies face down: the green back.
  const auto& back = group->getPairListNode()->getPairNodeArr()[0]->getCardNodeArr()[0];
  const auto backPixel = headless().readDesignPixel(world(*back, 40, 60));
  EXPECT_TRUE(near(backPixel, 0x2F, 0x7D, 0x4A))
      << int(backPixel.r) << "," << int(backPixel.g) << "," << int(backPixel.b);
  // A discard: cream front at its edge.
  const auto& discard = group->getOutCardsNode()->getCardNodeArr()[0];
  const auto discardPixel = headless().readDesignPixel(world(*discard, 28, 13));
  EXPECT_TRUE(near(discardPixel, 0xF7, 0xF1, 0xDF));
  // An empty discard slot and the space above the hand draw nothing of a tile.
  const auto empty = headless().readDesignPixel(world(*group->getOutCardsNode()->getCardNodeArr()[10], 0, 20));
  EXPECT_FALSE(near(empty, 0xF7, 0xF1, 0xDF));
  const auto path = (std::filesystem::temp_directory_path() / "mj-tileviews-seat.png").string();
  EXPECT_TRUE(headless().saveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace mj
