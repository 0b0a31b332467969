/*
 * Checks the display factories against a running engine: labels, sprites, atlases, animations,
 * shapes and scene changes. The fixture sets up the font registry after the engine and offers a
 * search folder in which tests plant their own fonts and atlases. Tests that use named frames load
 * the demo atlas first, then look for results in the director's caches and in the error lines the
 * fixture collects. Work that finishes later, such as background loads, transitions and timers, is
 * driven by stepping frames by hand. The point and pattern functions need no engine and are tested
 * without the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/engineExt/DisplayFactories.h"
#include "engine/EngineFixture.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"

namespace mj {
namespace {

// The tests rely on its frames by name and size: compat_demo_red.png is 60 x 60,
// compat_demo_blue.png is 90 x 40, and compat_demo_glow_01.png to compat_demo_glow_04.png form an
// animation.
constexpr const char* kDemoAtlas = "texture/compat_demo.plist";

class DisplayFactoriesTest : public engtest::EngineTest {
 protected:
  // The engine comes up first, because the registry looks for the default font through the
  // engine's file search.
  void SetUp() override {
    EngineTest::SetUp();
    initFontRegistry();
  }
  // Runs in the reverse order of SetUp: the registry is set up again while the engine is still
  // there, and the base class takes the engine down last.
  void TearDown() override {
    initFontRegistry();
    EngineTest::TearDown();
  }

  // A folder in front of the search paths, for files the test makes.
  std::filesystem::path searchFolder() {
    // Being in front, a file made here is found before a shipped one of the same relative path.
    // The folder lies under the test's temporary directory, and a repeated call returns it without
    // adding the path twice.
    const auto folder = tempDir_ / "search";
    std::filesystem::create_directories(folder);
    if (!added_) eng::FileUtils::instance().addSearchPath(folder.string() + "/", true);
    added_ = true;
    return folder;
  }
  void copyInto(const std::string& from, const std::filesystem::path& to) {
    // copy_file does not create folders, so the target's parent has to exist before the copy.
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
  }
  // GoogleTest builds a new fixture object for each test, so this starts false every time.
  bool added_ = false;
};

// ---- fonts and labels

TEST_F(DisplayFactoriesTest, WithoutTheDefaultFontFileLabelsUseTheSystemFont) {
  // A precondition rather than a result: with a default font in the resources, the system font
  // expectations below would not hold.
  ASSERT_FALSE(eng::FileUtils::instance().isFileExist(DEFAULT_TTF_FONT)) << "this test assumes no font ships";
  EXPECT_FALSE(useTTF());
  auto label = newRZLable({.text = "中文"});
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->isSystemFont());
  EXPECT_EQ(label->getString(), "中文");
  EXPECT_GT(label->getContentSize().width, 0.0f);
  EXPECT_FALSE(setUseTTF(DEFAULT_TTF_FONT, true)) << "a missing file cannot be switched on";
  EXPECT_FALSE(useTTF());
}

// Plants a system font under the default font's name, so the font file path can be tested without
// shipping a font.
TEST_F(DisplayFactoriesTest, AShippedDefaultFontIsMarkedAtStartAndDrawnAsAFontFile) {
  const std::string system = eng::FontLibrary::instance().systemFontPath("");
  // A machine without fonts has nothing to copy, so the test is skipped there instead of failing.
  if (system.empty()) GTEST_SKIP() << "no system font installed";
  copyInto(system, searchFolder() / DEFAULT_TTF_FONT);
  EXPECT_FALSE(useTTF()) << "marked only when the registry is set up";
  // The file is noticed here and not when it is copied; a font that appears later needs another
  // call before labels use it.
  initFontRegistry();
  EXPECT_TRUE(useTTF());
  auto label = newTTFLabel({.text = "abc", .size = 30});
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->isSystemFont());
  EXPECT_NE(label->getFontPath().find("font_use.ttf"), std::string::npos);
  EXPECT_EQ(label->getFontSize(), 30.0f);
  // The font panel switches it off and on again.
  EXPECT_FALSE(setUseTTF(DEFAULT_TTF_FONT, false));
  // The choice is made when a label is created, so this new label follows the switch just made
  // although the font file is still in place.
  EXPECT_TRUE(newTTFLabel({.text = "abc"})->isSystemFont());
  EXPECT_TRUE(setUseTTF(DEFAULT_TTF_FONT, true));
  // Marks are kept per font path: switching the default font on says nothing about another one.
  EXPECT_FALSE(useTTF("fonts/other.ttf"));
}

TEST_F(DisplayFactoriesTest, LabelParametersAndDefaults) {
  auto plain = newTTFLabel({.text = "x"});
  EXPECT_EQ(plain->getFontSize(), eng::kDefaultFontSize);
  EXPECT_EQ(plain->getTextColor(), (eng::Color4B{255, 255, 255, 255}));
  EXPECT_EQ(plain->getHorizontalAlignment(), eng::TextHAlignment::Left);
  EXPECT_EQ(plain->getVerticalAlignment(), eng::TextVAlignment::Top);
  EXPECT_EQ(plain->getDimensions(), (eng::Size{0, 0}));
  // newTTFLabel leaves the label type at 0, while newRZLable marks its labels with
  // kUILabelTypeTTF, as checked further down.
  EXPECT_EQ(getUILabelType(*plain), 0);

  auto opaque = newTTFLabel({.text = "x", .color = eng::Color3B{10, 20, 30}});
  EXPECT_EQ(opaque->getTextColor(), (eng::Color4B{10, 20, 30, 255})) << "a colour without alpha is opaque";
  auto translucent = newTTFLabel({.text = "x", .color = eng::Color4B{10, 20, 30, 40}});
  EXPECT_EQ(translucent->getTextColor(), (eng::Color4B{10, 20, 30, 40}));

  // A position is applied only when both coordinates are given; a lone x is dropped, not paired
  // with y 0.
  auto onlyX = newTTFLabel({.text = "x", .x = 50});
  EXPECT_EQ(onlyX->getPosition(), (eng::Vec2{0, 0})) << "x without y leaves the origin";
  auto both = newTTFLabel({.text = "x", .x = 50, .y = 60});
  EXPECT_EQ(both->getPosition(), (eng::Vec2{50, 60}));

  // Ten full-width characters at size 20 need roughly 200 points, so a box 45 wide must break them
  // into several lines. Height 0 sets no limit on how many.
  auto boxed = newRZLable({.text = "一二三四五六七八九十",
                           .size = 20,
                           .align = eng::TextHAlignment::Center,
                           .valign = eng::TextVAlignment::Bottom,
                           .dimensions = {45, 0}});
  EXPECT_EQ(getUILabelType(*boxed), kUILabelTypeTTF);
  EXPECT_EQ(boxed->getHorizontalAlignment(), eng::TextHAlignment::Center);
  EXPECT_EQ(boxed->getVerticalAlignment(), eng::TextVAlignment::Bottom);
  EXPECT_GT(boxed->getStringNumLines(), 1u) << "a width with height 0 wraps there";
  EXPECT_EQ(getUILabelType(*newRZLable()), kUILabelTypeTTF) << "an absent set counts as empty";
}

// ---- sprites

TEST_F(DisplayFactoriesTest, SpritesFromEverySourceKind) {
  ASSERT_TRUE(addPVRSpriteFrames(kDemoAtlas));
  // No source is a valid request: the sprite has neither frame nor size, and unlike a missing
  // picture it is not a placeholder.
  auto empty = newSprite();
  EXPECT_EQ(empty->getSpriteFrame(), nullptr);
  EXPECT_EQ(empty->getContentSize(), (eng::Size{0, 0}));
  EXPECT_FALSE(empty->isPlaceholder());

  // The leading "#" selects a frame from the loaded atlas and is not part of the frame's name.
  // Without it the string is taken as an image file path.
  auto frame = newSprite("#compat_demo_red.png", 10, 20);
  ASSERT_NE(frame->getSpriteFrame(), nullptr);
  EXPECT_EQ(frame->getSpriteFrame()->getName(), "compat_demo_red.png");
  EXPECT_EQ(frame->getPosition(), (eng::Vec2{10, 20}));
  EXPECT_EQ(frame->getContentSize(), (eng::Size{60, 60}));

  // The size option replaces the frame's own 90 x 40, and absent coordinates leave the sprite at
  // the origin.
  auto sized = newSprite(std::string("#compat_demo_blue.png"), std::nullopt, std::nullopt, {.size = eng::Size{7, 8}});
  EXPECT_EQ(sized->getContentSize(), (eng::Size{7, 8}));
  EXPECT_EQ(sized->getPosition(), (eng::Vec2{0, 0}));

  // A plain file becomes a sprite as large as its whole texture, here the complete atlas picture.
  auto file = newSprite("texture/compat_demo.png");
  EXPECT_FALSE(file->isPlaceholder());
  EXPECT_EQ(file->getContentSize().width, static_cast<float>(file->getTexture()->getPixelsWide()));

  auto fromFrame = newSprite(director().spriteFrameCache().getSpriteFrameByName("compat_demo_blue.png"));
  EXPECT_EQ(fromFrame->getContentSize(), (eng::Size{90, 40}));
  auto fromTexture = newSprite(file->getTexture(), 3, 4);
  EXPECT_EQ(fromTexture->getTexture(), file->getTexture());
  EXPECT_EQ(fromTexture->getPosition(), (eng::Vec2{3, 4}));

  // A string held in a Value follows the same "#" rule as a plain string.
  auto fromValue = newSprite(Value("#compat_demo_red.png"));
  EXPECT_EQ(fromValue->getContentSize(), (eng::Size{60, 60}));
  EXPECT_TRUE(errors_.empty());
}

// Callers always get a sprite back here, so they can position and add it without a null check;
// isPlaceholder tells it apart from a deliberately empty one.
TEST_F(DisplayFactoriesTest, AMissingPictureGivesASpriteAndALogLineNamingIt) {
  auto missing = newSprite("#no_such_frame.png", 5, 6);
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(missing->isPlaceholder());
  EXPECT_EQ(missing->getSpriteFrame(), nullptr);
  EXPECT_EQ(errorsMentioning("#no_such_frame.png"), 2u) << "the factory's line and the engine's";
  auto missingFile = newSprite("image/none.png");
  EXPECT_TRUE(missingFile->isPlaceholder());
  // Only a minimum is asked for, so the test does not depend on how many lines a missing file
  // produces.
  EXPECT_GE(errorsMentioning("image/none.png"), 1u);
}

TEST_F(DisplayFactoriesTest, ASourceOfAnInvalidTypeGivesAnEmptySpriteWithoutPosition) {
  for (const Value& bad : {Value(42), Value(true), Value::list({"#a.png"})}) {
    // Each value starts with an empty log, so the single expected line belongs to it and not to
    // the value before.
    errors_.clear();
    // Position and size are passed on purpose: for a bad type both are ignored, whereas an absent
    // value still takes its position, as the end of the test shows.
    auto sprite = newSprite(bad, 10, 10, {.size = eng::Size{5, 5}});
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->isPlaceholder());
    EXPECT_EQ(sprite->getPosition(), (eng::Vec2{0, 0}));
    EXPECT_EQ(sprite->getContentSize(), (eng::Size{0, 0}));
    EXPECT_EQ(errorsMentioning("invalid type"), 1u) << bad.toJson();
  }
  // An absent value is no source at all: an empty sprite, no error.
  errors_.clear();
  EXPECT_EQ(newSprite(Value(), 1, 2)->getPosition(), (eng::Vec2{1, 2}));
  EXPECT_TRUE(errors_.empty());
}

namespace {
// A sprite subclass with a field of its own. Reading 7 back proves that the factory built this
// type and ran its initialiser, not a plain Sprite.
struct TileSprite : eng::Sprite {
  int tileId = 7;
};
}  // namespace

TEST_F(DisplayFactoriesTest, SpritesOfAnotherKind) {
  ASSERT_TRUE(addPVRSpriteFrames(kDemoAtlas));
  std::shared_ptr<TileSprite> tile = newSpriteOf<TileSprite>("#compat_demo_red.png", 1, 2);
  EXPECT_EQ(tile->tileId, 7);
  EXPECT_EQ(tile->getContentSize(), (eng::Size{60, 60}));
  // An invalid source still yields an object of the requested kind, only without a frame.
  std::shared_ptr<TileSprite> bad = newSpriteOf<TileSprite>(Value(3));
  EXPECT_EQ(bad->getSpriteFrame(), nullptr);
}

// ---- atlases

TEST_F(DisplayFactoriesTest, AtlasTextureIsThePackedFileWhenItExistsElseThePng) {
  // The decision rests on whether the packed file exists, not on its content: the files written
  // here hold no picture at all. The .png name is returned even though no such file is made.
  const auto folder = searchFolder();
  std::filesystem::create_directories(folder / "texture");
  std::ofstream(folder / "texture/home.plist") << "{}";
  EXPECT_EQ(atlasTextureFile("texture/home.plist"), "texture/home.png");
  std::ofstream(folder / "texture/home.rz") << "packed";
  EXPECT_EQ(atlasTextureFile("texture/home.plist"), "texture/home.rz");
  // The replacement covers the whole path, so "plist" inside a file or folder name changes too,
  // not just the extension.
  EXPECT_EQ(atlasTextureFile("anims/plist_anim.plist"), "anims/png_anim.png") << "every occurrence is replaced";
}

TEST_F(DisplayFactoriesTest, AddPvrSpriteFramesLoadsThePackedTextureWhenThereIsOne) {
  // A copy of the demo atlas whose "rz" file holds another picture (here a PNG, which the
  // image loader reads by its content).
  const auto folder = searchFolder();
  const std::string res = eng::FileUtils::instance().getDefaultResourceRoot();
  // The frame names come from inside the plist, so the copy still provides compat_demo_red.png.
  // Only the texture's key tells which picture was loaded.
  copyInto(res + "texture/compat_demo.plist", folder / "texture/packed_demo.plist");
  copyInto(res + "texture/compat_demo.png", folder / "texture/packed_demo.png");
  ASSERT_TRUE(addPVRSpriteFrames("texture/packed_demo.plist"));
  auto frame = director().spriteFrameCache().getSpriteFrameByName("compat_demo_red.png");
  ASSERT_NE(frame, nullptr);
  EXPECT_NE(frame->getTexture()->getKey().find("packed_demo.png"), std::string::npos);

  // The first load has to be undone before the .rz file is tried. The null check after it ensures
  // that the frame found later comes from the second load.
  removePVRSpriteFrames("texture/packed_demo.plist");
  EXPECT_EQ(director().spriteFrameCache().getSpriteFrameByName("compat_demo_red.png"), nullptr);
  copyInto(res + "texture/compat_demo.png", folder / "texture/packed_demo.rz");
  ASSERT_TRUE(addPVRSpriteFrames("texture/packed_demo.plist"));
  frame = director().spriteFrameCache().getSpriteFrameByName("compat_demo_red.png");
  ASSERT_NE(frame, nullptr);
  EXPECT_NE(frame->getTexture()->getKey().find("packed_demo.rz"), std::string::npos);
}

TEST_F(DisplayFactoriesTest, RemovingAnAtlasDropsItsFramesAndTexture) {
  ASSERT_TRUE(addPVRSpriteFrames(kDemoAtlas));
  // Checked before the removal, since otherwise the null result afterwards could also mean that
  // the texture was never cached under this key.
  EXPECT_NE(director().textureCache().getTextureForKey("texture/compat_demo.png"), nullptr);
  removePVRSpriteFrames(kDemoAtlas);
  EXPECT_EQ(director().spriteFrameCache().getSpriteFrameByName("compat_demo_blue.png"), nullptr);
  EXPECT_EQ(director().textureCache().getTextureForKey("texture/compat_demo.png"), nullptr);
  // The atlas must also lose its loaded mark, not only its frames and texture.
  EXPECT_FALSE(director().spriteFrameCache().isAtlasLoaded(kDemoAtlas));
}

TEST_F(DisplayFactoriesTest, ABackgroundLoadCallsBackFromTheFrameLoop) {
  std::vector<std::string> calls;
  // With a callback, true means only that the load was accepted; the frames are not usable until
  // the callback has run. The lambda holds calls by reference, so the vector must outlive the
  // pending load.
  ASSERT_TRUE(addPVRSpriteFrames(
      kDemoAtlas, [&calls](const std::string& d, const std::string& i) { calls.push_back(d + "|" + i); }));
  EXPECT_TRUE(calls.empty()) << "not during the call";
  EXPECT_EQ(director().spriteFrameCache().getSpriteFrameByName("compat_demo_red.png"), nullptr);
  frames(1);
  // The callback receives the plist first and the image second, both as the relative names and not
  // as resolved paths.
  EXPECT_EQ(calls, (std::vector<std::string>{"texture/compat_demo.plist|texture/compat_demo.png"}));
  EXPECT_NE(director().spriteFrameCache().getSpriteFrameByName("compat_demo_red.png"), nullptr);

  // A load that fails is logged with both names and calls nothing.
  addSpriteFrames("texture/none.plist", "texture/none.png",
                  [&calls](const std::string&, const std::string&) { calls.push_back("failed load"); });
  // Stepping frames gives the failed load its chance to call back; the count staying at 1 shows
  // that it did not.
  frames(2);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_GE(errorsMentioning("texture/none.plist with texture/none.png"), 1u);
}

TEST_F(DisplayFactoriesTest, RemoveSpriteFrameByImageNameDropsTheFrameAndTexture) {
  auto sprite = newSprite("texture/compat_demo.png");
  // Registers by hand a frame that bears the image file's own name, because the removal uses that
  // one name for both the frame cache and the texture cache.
  director().spriteFrameCache().addSpriteFrame(
      eng::SpriteFrame::create(sprite->getTexture(), {0, 0, 4, 4}, "texture/compat_demo.png"),
      "texture/compat_demo.png");
  removeSpriteFrameByImageName("texture/compat_demo.png");
  EXPECT_EQ(director().spriteFrameCache().getSpriteFrameByName("texture/compat_demo.png"), nullptr);
  // The sprite still holds the texture at this point, so this checks that the cache entry is gone,
  // not that the texture was destroyed.
  EXPECT_EQ(director().textureCache().getTextureForKey("texture/compat_demo.png"), nullptr);
}

// ---- animations

TEST_F(DisplayFactoriesTest, AnimationsAreBuiltFromNumberedFramesAndCachedByName) {
  ASSERT_TRUE(addPVRSpriteFrames(kDemoAtlas));
  // Frame names are the prefix, the formatted number and ".png". Starting at 1 with a count of 4
  // gives _01 to _04; the fourth argument is a count, not the last number.
  auto glow = addAnimationCache("compat_demo_glow", "_%02d", 1, 4, 0.125);
  ASSERT_NE(glow, nullptr);
  ASSERT_EQ(glow->getFrames().size(), 4u);
  EXPECT_EQ(glow->getFrames().front()->getName(), "compat_demo_glow_01.png");
  EXPECT_EQ(glow->getFrames().back()->getName(), "compat_demo_glow_04.png");
  EXPECT_DOUBLE_EQ(glow->getDelayPerUnit(), 0.125);
  // The name alone decides a cache hit: start 2, count 2 and delay 1.0 are ignored and the
  // four-frame animation comes back.
  EXPECT_EQ(addAnimationCache("compat_demo_glow", "_%02d", 2, 2, 1.0), glow) << "the first one, whatever the rest";

  // The prefix serves as cache name and frame name alike, so a new name cannot be used to get a
  // reversed variant of existing frames.
  auto reversed = addAnimationCache("compat_demo_glow_back", "_%02d", 2, 3, 0.1, true);
  EXPECT_EQ(reversed, nullptr) << "frames compat_demo_glow_back_02.png do not exist";
  // Without this removal the next call would return the cached forward animation and never look at
  // the reversed flag.
  director().animationCache().removeAnimation("compat_demo_glow");
  // Start 2 with count 3 selects 02, 03 and 04; reversing changes only their order, so 04 comes
  // first and 02 last.
  auto back = addAnimationCache("compat_demo_glow", "_%02d", 2, 3, 0.1, true);
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->getFrames().size(), 3u);
  EXPECT_EQ(back->getFrames().front()->getName(), "compat_demo_glow_04.png");
  EXPECT_EQ(back->getFrames().back()->getName(), "compat_demo_glow_02.png");
}

TEST_F(DisplayFactoriesTest, TwoStretchesOfOneFrameSequenceAreCachedApart) {
  ASSERT_TRUE(addPVRSpriteFrames(kDemoAtlas));
  // Here the cache key is separate from the frame prefix. Start 1 with count 2 takes frames 01 and
  // 02, start 3 with count 2 takes 03 and 04, and neither overwrites the other.
  auto opening = addAnimationCacheAs("compat_demo_glow_open", "compat_demo_glow", "_%02d", 1, 2, 0.125);
  auto looping = addAnimationCacheAs("compat_demo_glow_loop", "compat_demo_glow", "_%02d", 3, 2, 0.25);
  ASSERT_TRUE(opening && looping);
  EXPECT_NE(opening, looping);
  EXPECT_EQ(opening->getFrames().front()->getName(), "compat_demo_glow_01.png");
  EXPECT_EQ(looping->getFrames().front()->getName(), "compat_demo_glow_03.png");
  EXPECT_EQ(director().animationCache().getAnimation("compat_demo_glow_loop"), looping);
  EXPECT_EQ(director().animationCache().getAnimation("compat_demo_glow"), nullptr) << "cached under its key only";
}

TEST_F(DisplayFactoriesTest, AnAnimationWithAMissingFrameIsNotCached) {
  // The fixture does not load the atlas, so the very first frame is already missing. One missing
  // frame is enough to give null instead of a shorter animation.
  auto early = addAnimationCache("compat_demo_glow", "_%02d", 1, 4, 0.1);
  EXPECT_EQ(early, nullptr) << "the atlas is not loaded yet";
  EXPECT_GE(errorsMentioning("compat_demo_glow_01.png"), 1u);
  ASSERT_TRUE(addPVRSpriteFrames(kDemoAtlas));
  // The same call succeeds once the frames exist, which it could not if the earlier failure had
  // been remembered under the name.
  auto later = addAnimationCache("compat_demo_glow", "_%02d", 1, 4, 0.1);
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->getFrames().size(), 4u);
}

TEST(FrameIndexPattern, FillsOneNumber) {
  // An expected nullopt means that the pattern is refused.
  struct Case {
    const char* pattern;
    int number;
    std::optional<std::string> expected;
  };
  // A pattern needs exactly one integer conversion, and "%%" is a literal percent sign that does
  // not count as one. The width is a minimum: 123 keeps its three digits under %02d, and -3
  // already fills two places, so no zero is added.
  const Case cases[] = {
      {"_%02d", 1, "_01"},      {"_%02d", 12, "_12"},        {"_%02d", 123, "_123"},      {"_%d", 7, "_7"},
      {"%03d_x", 5, "005_x"},   {"_%3d", 5, "_  5"},         {"100%%_%d", 2, "100%_2"},   {"_%02d", -3, "_-3"},
      {"_%s", 1, std::nullopt}, {"_%d_%d", 1, std::nullopt}, {"_plain", 1, std::nullopt}, {"_%", 1, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(formatFrameIndex(c.pattern, c.number), c.expected) << c.pattern;
}

// ---- shapes

TEST(ShapePoints, CircleHasTwiceTheRadiusOfVerticesCounterClockwiseFromTheRight) {
  for (float radius : {21.0f, 42.0f, 5.0f}) {
    SCOPED_TRACE(radius);
    const auto points = circlePoints(radius);
    // Radius 21 gives 42 vertices and radius 5 gives 10, so larger circles get more segments and
    // stay smooth.
    ASSERT_EQ(points.size(), static_cast<std::size_t>(2 * radius));
    EXPECT_FLOAT_EQ(points[0].x, radius);
    EXPECT_FLOAT_EQ(points[0].y, 0.0f);
    // The second vertex turns counter-clockwise (up); every vertex lies on the circle.
    EXPECT_GT(points[1].y, 0.0f);
    // A full turn divided by 2 * radius vertices is pi / radius per step, for example about 0.628
    // radians (36 degrees) for radius 5.
    EXPECT_NEAR(std::atan2(points[1].y, points[1].x), 3.1415926 / radius, 1e-4);
    for (const auto& p : points) EXPECT_NEAR(p.length(), radius, 1e-3f);
  }
  // 84 vertices for radius 42: vertex 21 is a quarter of the way round, straight up.
  const auto big = circlePoints(42);
  EXPECT_NEAR(big[21].x, 0.0f, 1e-3f);
  EXPECT_NEAR(big[21].y, 42.0f, 1e-3f);
  // Zero and negative radii give no points, so no vertex count is ever derived from a negative
  // number.
  EXPECT_TRUE(circlePoints(0).empty());
  EXPECT_TRUE(circlePoints(-3).empty());
}

TEST(ShapePoints, RoundRectHasRadiusPlusOnePointsPerCornerClockwise) {
  const eng::Rect rect{10, 20, 100, 50};
  // Four corners of radius + 1 points each: (4 + 1) * 4 = 20 and (6 + 1) * 4 = 28. The rectangle
  // spans x 10 to 110 and y 20 to 70, which is where the expected 110 and 70 come from.
  for (const auto& [radius, count] : {std::pair{4.0f, 20u}, std::pair{6.0f, 28u}}) {
    const auto points = roundRectPoints(rect, radius);
    ASSERT_EQ(points.size(), count);
    // Points per corner. Corner k, counted clockwise from the top left, fills the indices from k *
    // arc to (k + 1) * arc - 1, so the checks look at the first or last point of each run.
    const std::size_t arc = static_cast<std::size_t>(radius) + 1;
    // Top-left arc: from the left edge up to the top edge.
    EXPECT_NEAR(points[0].x, 10.0f, 1e-4f);
    EXPECT_NEAR(points[0].y, 70.0f - radius, 1e-4f);
    EXPECT_NEAR(points[arc - 1].x, 10.0f + radius, 1e-4f);
    EXPECT_NEAR(points[arc - 1].y, 70.0f, 1e-4f);
    // Top-right: from the top edge to the right edge; bottom-right: down to the bottom edge.
    EXPECT_NEAR(points[arc].x, 110.0f - radius, 1e-4f);
    EXPECT_NEAR(points[arc].y, 70.0f, 1e-4f);
    EXPECT_NEAR(points[2 * arc - 1].x, 110.0f, 1e-4f);
    EXPECT_NEAR(points[2 * arc].y, 20.0f + radius, 1e-4f);
    EXPECT_NEAR(points[3 * arc - 1].y, 20.0f, 1e-4f);
    // Bottom-left ends on the left edge.
    EXPECT_NEAR(points.back().x, 10.0f, 1e-4f);
    EXPECT_NEAR(points.back().y, 20.0f + radius, 1e-4f);
    for (const auto& p : points) EXPECT_TRUE(rect.containsPoint(p));
  }
  // The same formula holds at zero: one point for each of the four corners.
  EXPECT_EQ(roundRectPoints(rect, 0).size(), 4u) << "no radius: the four corners";
  EXPECT_EQ(roundRectPoints(rect, 0)[0], (eng::Vec2{10, 70}));
}

TEST(ShapePoints, CutCornersRunClockwiseFromTheTopLeft) {
  const eng::Rect rect{0, 0, 100, 50};
  const auto plain = cutCornerRectPoints(rect, {});
  // Cuts of size zero keep both of their points, so there are eight even when each corner appears
  // twice.
  EXPECT_EQ(plain,
            (std::vector<eng::Vec2>{{0, 50}, {0, 50}, {100, 50}, {100, 50}, {100, 0}, {100, 0}, {0, 0}, {0, 0}}));
  // The different sizes show which edge each one shortens. They go clockwise from the top-left
  // corner's width (1, giving x 1) through the top right's width and height (98 = 100 - 2, 47 = 50
  // - 3) to the top left's height (42 = 50 - 8).
  const auto cut = cutCornerRectPoints(rect, {1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_EQ(cut, (std::vector<eng::Vec2>{{0, 42}, {1, 50}, {98, 50}, {100, 47}, {100, 4}, {95, 0}, {6, 0}, {0, 7}}));
}

TEST_F(DisplayFactoriesTest, ShapeNodesAndContainers) {
  auto circle = newCircleNode(21);
  // A circle is drawn around its own origin and reports no size, unlike the rectangles below,
  // which report their width and height without the offset.
  EXPECT_EQ(circle->getContentSize(), (eng::Size{0, 0}));
  EXPECT_GT(circle->getTriangleCount(), 0u);
  auto round = newRoundRectNode({0, 0, 80, 30}, 6);
  EXPECT_EQ(round->getContentSize(), (eng::Size{80, 30}));
  auto rect = newRectNode({5, 5, 40, 20}, {.corners = {.width1 = 4}});
  EXPECT_EQ(rect->getContentSize(), (eng::Size{40, 20}));
  EXPECT_GT(rect->getTriangleCount(), 0u);
  auto layer = newColorLayer(eng::Color3B{1, 2, 3});
  EXPECT_EQ(layer->getColor(), (eng::Color3B{1, 2, 3}));
  EXPECT_EQ(layer->getOpacity(), 255);
  EXPECT_EQ(newColorLayer({1, 2, 3, 128})->getOpacity(), 128);
  // No region at all differs from an empty rectangle: the node is created with clipping unset.
  auto unclipped = newClippingRectangleNode();
  EXPECT_FALSE(unclipped->getClippingRegion().has_value());
  EXPECT_EQ(newClippingRectangleNode(eng::Rect{1, 2, 3, 4})->getClippingRegion(), (eng::Rect{1, 2, 3, 4}));
  EXPECT_EQ(newWebView(), nullptr) << "the desktop build has no web view";
}

// ---- scenes

TEST_F(DisplayFactoriesTest, TransitionNamesInAnyCaseAndUnknownNamesUnwrapped) {
  auto scene = eng::Scene::create();
  for (const char* name : {"FADE", "fade", "Fade", "fAdE"}) {
    // Wrapping only describes the change: it returns the scene with a transition name in upper
    // case and a duration, and does not touch the running scene.
    const WrappedScene w = wrapSceneWithTransition(scene, name);
    EXPECT_EQ(w.transition, "FADE") << name;
    EXPECT_EQ(w.scene, scene);
    EXPECT_DOUBLE_EQ(w.seconds, kDefaultTransitionSeconds);
  }
  EXPECT_DOUBLE_EQ(wrapSceneWithTransition(scene, "fade", 0.5).seconds, 0.5);
  EXPECT_EQ(wrapSceneWithTransition(scene, "random").transition, "FADE");
  // An unknown name still hands the scene back, so the caller can show it without a transition.
  // The empty transition name is the signal for that, next to one error line.
  const WrappedScene unknown = wrapSceneWithTransition(scene, "pageTurn");
  EXPECT_EQ(unknown.scene, scene);
  EXPECT_TRUE(unknown.transition.empty());
  EXPECT_EQ(errorsMentioning("pageTurn"), 1u);
}

TEST_F(DisplayFactoriesTest, ReplaceSceneFadesWhenATransitionIsNamed) {
  EXPECT_EQ(getRunningScene(), scene_.get());
  auto next = eng::Scene::create();
  replaceScene(next, "fade", 0.5);
  // The change takes effect in the frame loop, so frames must be stepped before the new scene is
  // the running one. During the fade both scenes run.
  frames(2);
  EXPECT_EQ(getRunningScene(), next.get());
  EXPECT_TRUE(director().isInTransition());
  EXPECT_TRUE(scene_->isRunning()) << "the old scene fades out meanwhile";
  // Enough frames to outlast the half-second fade; a longer duration above needs a higher count
  // here.
  frames(40);
  EXPECT_FALSE(director().isInTransition());
  EXPECT_FALSE(scene_->isRunning());

  auto plain = eng::Scene::create();
  replaceScene(plain);
  frames(1);
  EXPECT_EQ(getRunningScene(), plain.get());
  EXPECT_FALSE(director().isInTransition()) << "no name, no transition";
  EXPECT_FALSE(next->isRunning());
  auto unknown = eng::Scene::create();
  replaceScene(unknown, "nope");
  frames(1);
  EXPECT_EQ(getRunningScene(), unknown.get());
  EXPECT_FALSE(director().isInTransition()) << "an unknown transition replaces without one";
  EXPECT_EQ(errorsMentioning("nope"), 1u);
}

TEST_F(DisplayFactoriesTest, PauseStopsTimersUntilResumed) {
  auto node = eng::Node::create();
  scene().addChild(node);
  int calls = 0;
  // An interval of 0 fires once per frame, so the final check can expect exactly three more calls
  // after three frames.
  schedule(
      *node, [&calls] { ++calls; }, 0.0);
  frames(2);
  // The count is taken from the run itself, so the test does not depend on whether the timer
  // already fires in the first frame.
  const int before = calls;
  pause();
  frames(5);
  EXPECT_EQ(calls, before);
  resume();
  frames(3);
  EXPECT_EQ(calls, before + 3);
}

// Does without the fixture, because that already has a running scene and this case needs a
// director with none.
TEST(DisplayFactoriesWithoutEngine, ReplaceSceneStartsTheEngineWithTheFirstScene) {
  auto& d = eng::Director::instance();
  d.startHeadless();
  ASSERT_EQ(getRunningScene(), nullptr);
  auto first = eng::Scene::create();
  // There is no old scene to fade from, so the named transition is skipped, and the scene is
  // running at once without a frame being stepped.
  replaceScene(first, "fade");
  EXPECT_EQ(getRunningScene(), first.get()) << "no transition for the first scene";
  EXPECT_FALSE(d.isInTransition());
  // The director is a single shared instance, so it is shut down here for the tests that follow;
  // no fixture does it in this case.
  d.shutdown();
}

}  // namespace
}  // namespace mj
