// The GuiYang catch-chicken reveal: its six-second sequence, the chicken tile after the flipped
// one, the rows of chicken tiles by seat, no early closing, and finishing without an answer.

#include <gtest/gtest.h>

#include <filesystem>

#include "../settle/SettleTestSupport.h"
#include "app/configs/IdConfig.h"
#include "app/views/game/seat/mjGuiYangZhuoJi/ZhuoJiAlertLayer.h"
#include "support/ScreenshotFolder.h"

namespace mj::zhuo_ji_alert_layer_test {
namespace {

using settletest::frameOf;

// Drives the reveal on the headless engine with simulated waits and checks its state at chosen
// moments. The fixture's open() puts the layer in the scene, with or without this probe as its
// target, and runs one frame. The waits in a test add up, so each check depends on all the waits
// before it. The probe counts finish calls, which tells a single end from a repeated one.
struct SeatLayerProbe : ViewTarget, ZhuoJiAnimateDidFinished {
  void zhuoJiAnimateDidFinished(ZhuoJiAlertLayer&) override { ++finished; }
  int finished = 0;
};

class ZhuoJiAlertLayerTest : public settletest::SettleViewFixture {
 protected:
  // Passing false for withTarget leaves the reveal with nobody to notify, the case in which it has
  // to take itself off the scene.
  std::shared_ptr<ZhuoJiAlertLayer> open(int flipped, std::map<int, int> counts, bool withTarget = true) {
    auto reveal = makeView<ZhuoJiAlertLayer>(flipped, std::move(counts));
    if (withTarget) reveal->setTarget(probe_);
    scene().addChild(reveal, 100);
    frames(1);
    return reveal;
  }
  std::shared_ptr<SeatLayerProbe> probe_ = std::make_shared<SeatLayerProbe>();
};

TEST(ZhuoJiChicken, TheChickenIsTheTileAfterTheFlippedOneInItsSuit) {
  // Suits are runs of nine, 1-9, 10-18 and 19-27. The last tile wraps to the first of its own run,
  // so 18 gives 10 and not 19, while 5 simply gives 6.
  for (auto [flipped, chicken] :
       {std::pair{9, 1}, std::pair{18, 10}, std::pair{27, 19}, std::pair{5, 6}, std::pair{10, 11}}) {
    EXPECT_EQ(ZhuoJiAlertLayer::chickenOf(flipped), chicken) << flipped;
  }
}

TEST_F(ZhuoJiAlertLayerTest, TheRevealShowsTheFlipAtTwoSecondsTheChickensAtFourAndAHalfAndEndsAtSix) {
  auto reveal = open(18, {{kBottomIndex, 3}, {kRightIndex, 2}, {kTopIndex, 0}});
  screenProbe().wait(1.9);
  EXPECT_FALSE(reveal->getAnimNode());
  EXPECT_FALSE(reveal->getBlockLayer()) << "the table stays visible for two seconds";
  screenProbe().wait(0.15);
  // Asserted, not expected, because the lines below dereference both nodes. The clock is now just
  // past 2.05 s.
  ASSERT_TRUE(reveal->getAnimNode());
  ASSERT_TRUE(reveal->getBlockLayer());
  auto face = reveal->getAnimNode()->getChildByName("Sprite_2")->getChildByName("flipped_face");
  EXPECT_EQ(frameOf(face.get()), "majiang_1_18.png");
  ASSERT_TRUE(reveal->getTilesNode());
  EXPECT_FALSE(reveal->getTilesNode()->isVisible());
  // Glow and tile per chicken: 3 at the bottom, 2 on the right, none at the top.
  const auto& parts = reveal->getTilesNode()->getChildren();
  // (3 + 2 + 0) chickens at two parts each make 10, so the zero entry for the top seat adds
  // nothing.
  ASSERT_EQ(parts.size(), 10u);
  std::vector<eng::Vec2> bottom, right;
  for (const auto& part : parts) {
    // A glow has no chicken_face child, so it is skipped and one position per tile remains.
    if (!part->getChildByName("chicken_face")) continue;
    const std::string f = frameOf(part->getChildByName("chicken_face").get());
    if (f == "majiang_1_10.png") bottom.push_back(part->getPosition());
    if (f == "majiang_5_10.png") right.push_back(part->getPosition());
  }
  EXPECT_EQ(bottom, (std::vector<eng::Vec2>{{504, 92}, {566, 92}, {628, 92}}))
      << "the chicken of 18 is the 1 of bamboo";
  // The vectors compare in child order, so the drawing order down the right side is checked as
  // well as the places.
  EXPECT_EQ(right, (std::vector<eng::Vec2>{{1138 - 264, 320 + 50}, {1138 - 256, 320 + 6}}));
  screenProbe().wait(2.40);  // 4.47 s
  EXPECT_FALSE(reveal->getTilesNode()->isVisible());
  screenProbe().wait(0.1);
  EXPECT_TRUE(reveal->getTilesNode()->isVisible());
  headless().renderFrame();
  // The first bottom chicken: its glow and face drawn over the dimmed table.
  const auto pixel = headless().readDesignPixel({504.0f, 92.0f - 40.0f});
  EXPECT_FALSE(settletest::near(pixel, 0, 0, 0, 10)) << "a chicken tile stands there";
  const auto dir = testing::screenshotFolder(tempDir_);
  EXPECT_TRUE(headless().saveScreenshot((dir / "zhuoji.png").string()));
  // Brings the clock to about 5.97 s, just short of the end; the next 0.1 s crosses it.
  screenProbe().wait(1.4);
  EXPECT_EQ(probe_->finished, 0);
  screenProbe().wait(0.1);
  EXPECT_EQ(probe_->finished, 1);
  // A further second shows that the finish call is not repeated.
  screenProbe().wait(1.0);
  EXPECT_EQ(probe_->finished, 1);
}

TEST_F(ZhuoJiAlertLayerTest, NothingClosesTheRevealEarlyAndWithoutAnAnswerItRemovesItself) {
  auto reveal = open(5, {}, false);
  EXPECT_FALSE(reveal->backKeyOnClicked());
  reveal->close();
  // Past two seconds the block layer exists and can be handed to the click handler.
  screenProbe().wait(2.5);
  ASSERT_TRUE(reveal->getBlockLayer());
  reveal->blockLayerDidClicked(*reveal->getBlockLayer());
  EXPECT_FALSE(reveal->backKeyOnClicked());
  EXPECT_TRUE(reveal->getParent());
  EXPECT_TRUE(reveal->getTilesNode()->getChildren().empty()) << "no chickens: only the flip";
  screenProbe().wait(3.6);
  // The local shared_ptr keeps the layer alive after its removal, so its state can still be read.
  EXPECT_TRUE(reveal->getIsFinished());
  EXPECT_EQ(reveal->getParent(), nullptr);
}

}  // namespace
}  // namespace mj::zhuo_ji_alert_layer_test
