/*
 * Exercises the pixel shape parser, the region choice of ImageEffect, the spark bursts and the
 * gold rain. The fixture writes shapes as JSON into a temporary folder on the search path, so
 * effects load them by bare file name. Pure functions and lookups are checked directly, while most
 * animated nodes join the scene and are stepped with frames(n), sixty to the second. Loaded shapes
 * are shared through a static cache, hence the clearing around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UiKitTestSupport.h"
#include "app/uikit/Effects.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace mj {
namespace {

class EffectsTest : public uitest::UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    // Without this, a shape cached under the same file name by an earlier test could be used
    // instead of the file written now.
    ImageEffect::clearShapeCache();
    folder = tempDir_ / "shapes";
    std::filesystem::create_directories(folder);
    eng::FileUtils::instance().addSearchPath(folder.string() + "/", true);
  }
  void TearDown() override {
    ImageEffect::clearShapeCache();
    UiKitTest::TearDown();
  }
  void writeShape(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
  // Splits the 20 by 10 square into two equally likely halves. Rectangle ends are inclusive: x 0
  // with width 9 covers columns 0 to 9, x 10 covers 10 to 19, and height 9 covers all ten rows.
  static EffectRegionTable halves() {
    EffectRegionTable t;
    t.weightCount = 100;
    t.regions = {{50, {eng::Rect{0, 0, 9, 9}}}, {50, {eng::Rect{10, 0, 9, 9}}}};
    return t;
  }
  std::filesystem::path folder;
  // Rows 0 to 9, each the run [0, 19].
  const std::string square =
      R"({"width": 20, "height": 10, "lineList": [)"
      R"({"line": 0, "pixelList": [[0, 19]]}, {"line": 1, "pixelList": [[0, 19]]}, {"line": 2, "pixelList": [[0, 19]]},)"
      R"({"line": 3, "pixelList": [[0, 19]]}, {"line": 4, "pixelList": [[0, 19]]}, {"line": 5, "pixelList": [[0, 19]]},)"
      R"({"line": 6, "pixelList": [[0, 19]]}, {"line": 7, "pixelList": [[0, 19]]}, {"line": 8, "pixelList": [[0, 19]]},)"
      R"({"line": 9, "pixelList": [[0, 19]]}]})";
};

// Runs are inclusive, so [5, 5] is one pixel. It is accepted although the width is 4: runs are not
// checked against the width.
TEST(PixelShapes, GoodShapesAndTheRest) {
  auto shape =
      parsePixelShape(R"({"width": 4, "height": 2, "lineList": [{"line": 1, "pixelList": [[0, 3], [5, 5]]}]})");
  ASSERT_TRUE(shape.has_value());
  EXPECT_EQ(shape->width, std::optional<float>(4));
  ASSERT_EQ(shape->rows.size(), 1u);
  EXPECT_EQ(shape->rows[0].runs, (std::vector<std::pair<int, int>>{{0, 3}, {5, 5}}));
  // These break the rules in turn: JSON with an object at the top, a list of rows, a numeric row
  // number, two ends per run, and a first end not after the second.
  for (const char* bad :
       {"", "not json", "[]", R"({"lineList": 3})", R"({"lineList": [{"line": "a", "pixelList": []}]})",
        R"({"lineList": [{"line": 1, "pixelList": [[3]]}]})",
        R"({"lineList": [{"line": 1, "pixelList": [[5, 2]]}]})"}) {
    EXPECT_FALSE(parsePixelShape(bad).has_value()) << bad;
  }
}

TEST_F(EffectsTest, RegionsAreChosenByWeightAndCutTheirRuns) {
  writeShape("cut.pxdata",
             R"({"lineList": [{"line": 5, "pixelList": [[10, 20]]}, {"line": 40, "pixelList": [[0, 9]]}]})");
  EffectRegionTable table;
  table.regions = {{50, {eng::Rect{15, 0, 10, 10}}}, {50, {eng::Rect{0, 0, 100, 100}}}, {0, {eng::Rect{0, 60, 5, 5}}}};
  auto effect = ImageEffect::create({.fileName = "cut.pxdata", .rectList = table});
  ASSERT_TRUE(effect->hasShape());
  // A draw is matched against running sums of the weights, here 50, 100 and 100, each sum still
  // belonging to its region. So 50 gives region 0, 51 gives region 1, and the region of weight 0
  // is never drawn.
  for (int r = 0; r <= 50; r += 10) EXPECT_EQ(effect->regionForDraw(r), std::optional<std::size_t>(0)) << r;
  EXPECT_EQ(effect->regionForDraw(50), std::optional<std::size_t>(0));
  EXPECT_EQ(effect->regionForDraw(51), std::optional<std::size_t>(1));
  EXPECT_EQ(effect->regionForDraw(100), std::optional<std::size_t>(1));
  EXPECT_EQ(effect->regionForDraw(101), std::nullopt);
  // [10, 20] cut by x 15 width 10 keeps 15 to 20; the other row lies outside the rectangle.
  EXPECT_EQ(effect->regionPixelCount(0), 6u);
  EXPECT_EQ(effect->regionPixel(0, 1), (eng::Vec2{15, 5}));
  EXPECT_EQ(effect->regionPixel(0, 6), (eng::Vec2{20, 5}));
  EXPECT_EQ(effect->regionPixel(0, 7), std::nullopt);
  EXPECT_EQ(effect->regionPixelCount(1), 11u + 10u);
  // Pixel numbers start at 1 and run row by row: row 5 supplies 1 to 11, so 12 opens row 40.
  EXPECT_EQ(effect->regionPixel(1, 12), (eng::Vec2{0, 40}));
  EXPECT_EQ(effect->regionPixelCount(2), 0u) << "a region without pixels";
}

// Pixels are added up per rectangle without merging: x 0 to 5 gives 6, x 3 to 9 gives 7, and
// pixels 3 to 5 count in both.
TEST_F(EffectsTest, OverlappingRectanglesCountTheirCommonPixelsTwice) {
  writeShape("row.pxdata", R"({"lineList": [{"line": 0, "pixelList": [[0, 9]]}]})");
  EffectRegionTable table;
  table.regions = {{100, {eng::Rect{0, 0, 5, 0}, eng::Rect{3, 0, 6, 0}}}};
  auto effect = ImageEffect::create({.fileName = "row.pxdata", .rectList = table});
  EXPECT_EQ(effect->regionPixelCount(0), 6u + 7u);
}

TEST_F(EffectsTest, StartSparklesComeFiveATimeThenTheUpdateCountAndFinishedOnesAreReused) {
  writeShape("square.pxdata", square);
  auto effect = ImageEffect::create(
      {.fileName = "square.pxdata", .rectList = halves(), .startParticleCount = 12, .updateCount = 2});
  EXPECT_EQ(effect->getContentSize(), (eng::Size{20, 10}));
  scene().addChild(effect);
  // The 12 starting sparkles arrive as 5, 5 and 2, so the third frame ends at 12, not 15. Only
  // then does updateCount add 2 a frame.
  const std::size_t counts[] = {5, 10, 12, 14, 16};
  for (std::size_t expected : counts) {
    frames(1);
    EXPECT_EQ(effect->sparkleCount(), expected);
  }
  // Sparkles live at most 4.5 s; from then on the number of sprites stops growing.
  frames(60 * 5);
  const std::size_t steady = effect->sparkleCount();
  frames(60 * 5);
  // At 2 a frame, these 300 frames start 600 more sparkles, far beyond the slack of 10 if finished
  // ones stayed in the count.
  EXPECT_LE(effect->sparkleCount(), steady + 10);
  EXPECT_GT(effect->idleCount() + effect->sparkleCount(), 0u);
  for (const auto& child : effect->getChildren()) {
    const eng::Vec2 p = child->getPosition();
    EXPECT_TRUE(p.x >= 0 && p.x <= 19 && p.y >= 0 && p.y <= 9) << "on a pixel of the shape";
  }
}

// A failed load must not be remembered. The second effect uses the same name and succeeds once the
// file exists; a cached failure would keep its count at 0.
TEST_F(EffectsTest, AMissingOrBrokenShapeAddsNothingAndIsReadAgainLater) {
  auto missing = ImageEffect::create({.fileName = "later.pxdata", .rectList = halves(), .startParticleCount = 5});
  scene().addChild(missing);
  frames(3);
  EXPECT_EQ(missing->sparkleCount(), 0u);
  EXPECT_GE(errorsMentioning("later.pxdata"), 1u);
  writeShape("later.pxdata", square);
  auto later = ImageEffect::create({.fileName = "later.pxdata", .rectList = halves(), .startParticleCount = 5});
  scene().addChild(later);
  frames(1);
  EXPECT_EQ(later->sparkleCount(), 5u);
  // Without a region table there are no particles.
  auto noRegions = ImageEffect::create({.fileName = "later.pxdata", .startParticleCount = 5});
  scene().addChild(noRegions);
  frames(2);
  EXPECT_EQ(noRegions->sparkleCount(), 0u);
}

TEST_F(EffectsTest, SparksBurstForTheirLifeTimeAndDie) {
  int made = 0;
  auto sparks = SparkEffect::create({.setParticleFunction = [&made](eng::Sprite& s) {
    ++made;
    s.setScale(0.75f, 1.5f);
  }});
  scene().addChild(sparks);
  frames(1);
  EXPECT_FALSE(sparks->hasEnded());
  frames(6);
  EXPECT_TRUE(sparks->hasEnded()) << "emits for 0.1 s";
  const std::size_t total = sparks->sparksMade();
  EXPECT_GT(total, 0u);
  EXPECT_EQ(static_cast<std::size_t>(made), total);
  frames(30);
  EXPECT_EQ(sparks->sparksMade(), total) << "no burst after the end";
  EXPECT_EQ(sparks->liveSparks(), 0u) << "each spark lives 0.4 s";
  EXPECT_EQ(sparks->getParent(), &scene()) << "the owner removes the node";
}

TEST_F(EffectsTest, ASparkFliesAlongItsDirectionTurnedAlongItsMove) {
  // A lifeTime of -1 means no end. With emitRadius, gracityY and flotage at 0, a spark flies
  // straight from the origin. The node is not in the scene, so only the update calls below move
  // it.
  auto sparks = SparkEffect::create({.lifeTime = -1, .emitRadius = 0, .emitTime = 10, .gracityY = 0, .flotage = 0});
  // A burst may make no spark (the count is drawn from 0 to the maximum); the next comes 10 s on.
  for (int i = 0; i < 50 && sparks->liveSparks() == 0; ++i) sparks->update(10.0);
  ASSERT_GT(sparks->liveSparks(), 0u);
  const auto holder = sparks->getChildren().back();
  EXPECT_EQ(holder->getPosition(), (eng::Vec2{0, 0}));
  sparks->update(0.01);
  const eng::Vec2 moved = holder->getPosition();
  EXPECT_NEAR(moved.length(), 1000.0f * 0.01f, 0.01f) << "speed times the frame time";
  // The angle is counted from straight up towards the right: a move along (0, 10) gives 90 - 90 =
  // 0, one along (10, 0) gives 90 - 0 = 90.
  const float expected = 90.0f - std::atan2(moved.y, moved.x) * SparkEffect::kRadiansToDegrees;
  EXPECT_NEAR(holder->getRotation(), expected, 0.01f);
}

TEST_F(EffectsTest, AnEndlessSparkEffectEmitsUntilItLeavesTheScreen) {
  auto sparks = SparkEffect::create({.lifeTime = -1, .emitTime = 0.1});
  scene().addChild(sparks);
  frames(120);
  EXPECT_FALSE(sparks->hasEnded());
  const std::size_t made = sparks->sparksMade();
  EXPECT_GT(made, 0u);
  sparks->onExitTransitionStart();
  frames(60);
  EXPECT_EQ(sparks->sparksMade(), made);
}

TEST(GoldFallTimes, TheReferenceValuesOfThePaymentDialog) {
  const GoldFall fall = computeGoldFall(640, 0.2, 1.5);
  EXPECT_NEAR(fall.acceleration, 3409, 1);
  EXPECT_NEAR(fall.longestFlight, 1.90, 0.005);
  // This is stricter than the tolerance above: a flight of 1.904 s would pass there, but here
  // gives floor(59.6) = 59.
  EXPECT_EQ(static_cast<int>(std::floor((2.5 - fall.longestFlight) * 100)), 60);
}

TEST_F(EffectsTest, GoldRainsInFiveColumnsAndCallsBackAfterTheMaximumTime) {
  int called = 0;
  auto rain = GoldDropAnimateNode::create(
      {.size = eng::Size{1138, 640}, .count = 100, .callback = [&called](eng::Node&) { ++called; }});
  scene().addChild(rain);
  EXPECT_EQ(sounds_, std::vector<std::string>{"sound/get_drowgold.mp3"});
  EXPECT_TRUE(director().spriteFrameCache().isAtlasLoaded(GoldDropAnimateNode::kSheet));
  EXPECT_EQ(rain->coinCount(), 100u);
  frames(60 * 2);
  EXPECT_EQ(called, 0);
  frames(35);
  EXPECT_EQ(called, 1);
  frames(60);
  EXPECT_EQ(rain->coinCount(), 0u) << "every coin is removed at the end of its flight";
  EXPECT_EQ(rain->getParent(), &scene());

  // A count of 4 yields no coin, yet the sound still plays and the callback still comes. The total
  // of 2 also shows that the first rain called back only once.
  auto few = GoldDropAnimateNode::create({.count = 4, .callback = [&called](eng::Node&) { ++called; }});
  scene().addChild(few);
  EXPECT_EQ(few->coinCount(), 0u);
  frames(60 * 3);
  EXPECT_EQ(called, 2);
  EXPECT_EQ(sounds_.size(), 2u);
}

}  // namespace
}  // namespace mj
