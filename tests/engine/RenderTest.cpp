/*
 * Builds small node trees, renders them headlessly and compares single pixels with colours worked
 * out by hand. Pictures and atlas descriptions are written into the fixture's temporary folder,
 * which must be added as a search path before they can be loaded by name. From there a description
 * fills the director's sprite frame cache, sprites take their frames from it, and a rendered frame
 * shows the result. Points are in design coordinates with y running upwards. The atlas tests also
 * follow what the cache still knows after a sheet is unloaded or refused.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace engtest {
namespace {

using namespace eng;

// Shared helpers for the drawing tests. Files go to the fixture's temporary folder, so a name
// written here can be loaded once that folder is a search path.
class RenderTest : public EngineTest {
 protected:
  // Writes a PNG whose left and right halves have the given colours.
  std::string writeImage(const std::string& name, int w, int h, Color4B left, Color4B right) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // The right half takes the remainder, so an odd width leaves no unpainted column: w = 5 gives
    // halves of 2 and 3.
    SDL_Rect l{0, 0, w / 2, h}, r{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
    const std::string path = (tempDir_ / name).string();
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
  }
  void writeText(const std::string& name, const std::string& text) {
    // Binary mode keeps the bytes as given on every platform. The stream is a temporary, so the
    // file is flushed and closed when the statement ends and can be loaded straight after.
    std::ofstream(tempDir_ / name, std::ios::binary) << text;
  }
  // Renders a fresh frame on each call, so node changes made since the last reading are in the
  // pixel returned.
  Color4B at(float x, float y) {
    headless().renderFrame();
    return headless().readDesignPixel({x, y});
  }
};

// Alpha is not compared. The tolerance is in steps of 0 to 255 and absorbs rounding in blending.
void expectColor(Color4B got, Color4B want, int tolerance = 3) {
  EXPECT_NEAR(got.r, want.r, tolerance);
  EXPECT_NEAR(got.g, want.g, tolerance);
  EXPECT_NEAR(got.b, want.b, tolerance);
}

TEST_F(RenderTest, ColourLayersAndBlendModes) {
  scene().addChild(LayerColor::create({100, 0, 0, 255}, 200, 200));
  auto add = LayerColor::create({0, 100, 0, 255}, 100, 100);
  add->setBlendMode(BlendMode::Additive);
  scene().addChild(add);
  auto half = LayerColor::create({0, 0, 200, 128}, 50, 50);
  half->setPosition(150, 150);
  scene().addChild(half);
  // The additive square adds its green to the red below it; normal blending would have replaced
  // the red with {0, 100, 0}.
  expectColor(at(10, 10), {100, 100, 0, 255});
  expectColor(at(120, 120), {100, 0, 0, 255});
  // Alpha 128 is about half: red keeps 100 * 127 / 255 = 50 and blue gains 200 * 128 / 255 = 100.
  expectColor(at(160, 160), {50, 0, 100, 255});
  expectColor(at(500, 500), {0, 0, 0, 255});
}

TEST_F(RenderTest, SpriteFromFileWithFlipGreyAndRotation) {
  const std::string file = writeImage("halves.png", 40, 20, {255, 0, 0, 255}, {0, 0, 255, 255});
  // The folder has to be searchable before the sprite is created, because the sprite is asked for
  // by bare file name.
  FileUtils::instance().addSearchPath(tempDir_.string(), true);
  auto sprite = Sprite::create("halves.png");
  ASSERT_FALSE(sprite->isPlaceholder());
  EXPECT_EQ(sprite->getContentSize(), (Size{40, 20}));
  sprite->setPosition(100, 100);
  scene().addChild(sprite);
  // The 40 x 20 sprite is centred on (100, 100), so it spans x 80 to 120 and changes colour at x =
  // 100. The probes sit 15 to either side of that.
  expectColor(at(85, 100), {255, 0, 0, 255});
  expectColor(at(115, 100), {0, 0, 255, 255});
  sprite->setFlippedX(true);
  expectColor(at(85, 100), {0, 0, 255, 255});
  sprite->setFlippedX(false);
  sprite->setGrey(true);
  const Color4B grey = at(85, 100);
  EXPECT_EQ(grey.r, grey.g);
  // Grey is a weighted brightness, not an average: pure red gives 0.299 * 255 = 76, where an
  // average would give 85.
  EXPECT_NEAR(grey.r, 76, 3);
  sprite->setGrey(false);
  // Turned a quarter clockwise, the left (red) half points up.
  sprite->setRotation(90);
  expectColor(at(100, 115), {255, 0, 0, 255});
  expectColor(at(100, 85), {0, 0, 255, 255});
  // Upright, the sprite spans x 90 to 110, so this point, blue before the turn, is now background.
  expectColor(at(115, 100), {0, 0, 0, 255});
  // Opacity and colour tint the picture.
  sprite->setRotation(0);
  // The tint multiplies each channel: 255 * 128 / 255 = 128 for red, while green and blue stay 0.
  sprite->setColor({128, 128, 128});
  expectColor(at(85, 100), {128, 0, 0, 255});
}

// Follows one sheet from loading to unloading, with a sprite using its frames all the while.
TEST_F(RenderTest, AtlasFramesLoadAndUnloadByDescription) {
  writeImage("sheet.png", 64, 32, {255, 0, 0, 255}, {0, 255, 0, 255});
  writeText(
      "sheet.plist",
      R"({"format":"mj-atlas","version":1,"texture":"sheet.png","frames":{"red.png":{"rect":[0,0,32,32]},"green.png":{"rect":[32,0,32,16]}}})");
  FileUtils::instance().addSearchPath(tempDir_.string(), true);
  auto& frames = director().spriteFrameCache();
  ASSERT_TRUE(frames.addSpriteFramesWithFile("sheet.plist"));
  EXPECT_TRUE(frames.isAtlasLoaded("sheet.plist"));
  // The leading # asks for a frame by name from the cache; without it the name is a picture file.
  auto green = Sprite::create("#green.png");
  ASSERT_FALSE(green->isPlaceholder());
  EXPECT_EQ(green->getContentSize(), (Size{32, 16}));
  green->setPosition(50, 50);
  scene().addChild(green);
  expectColor(at(50, 50), {0, 255, 0, 255});
  // Swapping to a frame that is not loaded keeps the picture.
  EXPECT_FALSE(green->setSpriteFrame("nothing.png"));
  EXPECT_EQ(green->getSpriteFrame()->getName(), "green.png");
  EXPECT_TRUE(green->setSpriteFrame("red.png"));
  // The content size follows the new frame, from 32 x 16 to 32 x 32.
  EXPECT_EQ(green->getContentSize(), (Size{32, 32}));

  // The sprite in the scene still uses red.png, yet the cache must forget both the frame and the
  // sheet's texture.
  frames.removeSpriteFramesFromFile("sheet.plist", "sheet.png");
  EXPECT_EQ(frames.getSpriteFrameByName("red.png"), nullptr);
  EXPECT_EQ(director().textureCache().getTextureForKey("sheet.png"), nullptr);
  // Its frames' sizes stay known for placeholders.
  auto missing = Sprite::create("#green.png");
  EXPECT_TRUE(missing->isPlaceholder());
  EXPECT_EQ(missing->getContentSize(), (Size{32, 16}));
}

// Two sheets that both carry "shared.png" (red in the first, green in the second): unloading
// one leaves the name drawn from the other while it is loaded, whichever order they go in.
TEST_F(RenderTest, AFrameNameTwoSheetsCarryOutlivesTheUnloadOfEither) {
  // Both halves get the same colour, so any pixel of a frame tells which sheet it came from.
  writeImage("first.png", 32, 32, {255, 0, 0, 255}, {255, 0, 0, 255});
  writeImage("second.png", 32, 32, {0, 255, 0, 255}, {0, 255, 0, 255});
  writeText("first.plist",
            R"({"texture":"first.png","frames":{"shared.png":{"rect":[0,0,32,32]},"own1.png":{"rect":[0,0,8,8]}}})");
  writeText("second.plist",
            R"({"texture":"second.png","frames":{"shared.png":{"rect":[0,0,16,16]},"own2.png":{"rect":[0,0,8,8]}}})");
  FileUtils::instance().addSearchPath(tempDir_.string(), true);
  struct Case {
    const char* name;
    std::vector<std::string> unload;  // in this order, after loading first then second
    Color4B drawn;                    // the colour "#shared.png" then draws
    bool placeholder;
  };
  // An empty unload list leaves both sheets in. In the last case nothing is drawn, so its colour
  // is not looked at.
  const Case cases[] = {
      {"both loaded: the newer sheet wins", {}, {0, 255, 0, 255}, false},
      {"the newer unloaded: the older draws it again", {"second.plist"}, {255, 0, 0, 255}, false},
      {"the older unloaded: the newer keeps it", {"first.plist"}, {0, 255, 0, 255}, false},
      {"both unloaded", {"second.plist", "first.plist"}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& frames = director().spriteFrameCache();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("first.plist"));
    ASSERT_TRUE(frames.addSpriteFramesWithFile("second.plist"));
    for (const auto& sheet : c.unload) frames.removeSpriteFramesFromFile(sheet);
    auto sprite = Sprite::create("#shared.png");
    ASSERT_EQ(sprite->isPlaceholder(), c.placeholder);
    if (!c.placeholder) {
      // The second sheet's shared.png is just 16 x 16, but centred here it still covers the probe,
      // spanning 92 to 108.
      sprite->setPosition(100, 100);
      scene().addChild(sprite);
      expectColor(at(100, 100), c.drawn);
      // Taken out again so that a later case cannot read this sprite's pixels.
      sprite->removeFromParent();
    }
    // A sheet's own frames go with it and with nothing else.
    EXPECT_EQ(frames.getSpriteFrameByName("own1.png") != nullptr, frames.isAtlasLoaded("first.plist"));
    EXPECT_EQ(frames.getSpriteFrameByName("own2.png") != nullptr, frames.isAtlasLoaded("second.plist"));
    // The cases share one cache, so each ends by emptying it. Some sheets are already unloaded by
    // then, so removing a sheet twice has to be harmless.
    frames.removeSpriteFramesFromFile("first.plist");
    frames.removeSpriteFramesFromFile("second.plist");
    EXPECT_EQ(frames.getSpriteFrameByName("shared.png"), nullptr);
  }
}

// A description is taken whole or not at all. In the last two texts a.png is valid and b.png is
// not, and a.png must still be missing afterwards. The last b.png starts at 10 and is 8 long, so
// it ends at 18 on a 16 pixel side.
TEST_F(RenderTest, MalformedAtlasDescriptionsAddNothing) {
  writeImage("small.png", 16, 16, {1, 2, 3, 255}, {1, 2, 3, 255});
  FileUtils::instance().addSearchPath(tempDir_.string(), true);
  const char* bad[] = {
      "not json",
      R"({"frames": []})",
      R"({"frames": {"a.png": {"rect": [0, 0, 8]}}})",
      R"({"frames": {"a.png": {"rect": [0, 0, 8, 8]}, "b.png": {"rect": [0, 0, -1, 8]}}})",
      // inside the JSON but outside the 16 x 16 texture
      R"({"texture": "small.png", "frames": {"a.png": {"rect": [0, 0, 8, 8]}, "b.png": {"rect": [10, 10, 8, 8]}}})",
  };
  int i = 0;
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    // Each text gets its own file, bad0.plist to bad4.plist, so no answer can come from an earlier
    // description.
    const std::string name = "bad" + std::to_string(i++) + ".plist";
    writeText(name, text);
    // The picture is named in the call because the first four texts name none; a missing texture
    // must not be the reason they are refused.
    EXPECT_FALSE(director().spriteFrameCache().addSpriteFramesWithFile(name, "small.png"));
    EXPECT_EQ(director().spriteFrameCache().getSpriteFrameByName("a.png"), nullptr);
  }
  EXPECT_FALSE(director().spriteFrameCache().addSpriteFramesWithFile("absent.plist"));
  // Counts over the whole test, so it also catches frames under names not asked for above.
  EXPECT_EQ(director().spriteFrameCache().frameCount(), 0u);
}

TEST_F(RenderTest, MissingPictureDrawsAPlaceholderLoggedOnce) {
  auto a = Sprite::create("#no_such_frame.png");
  auto b = Sprite::create("#no_such_frame.png");
  auto file = Sprite::create("image/none.png");
  for (const auto& s : {a, b, file}) {
    EXPECT_TRUE(s->isPlaceholder());
    EXPECT_EQ(s->getContentSize(), kPlaceholderSize);
  }
  EXPECT_EQ(a->getMissingName(), "#no_such_frame.png");
  // Two sprites asked for the same missing frame, but the error is logged once per name, not once
  // per sprite.
  EXPECT_EQ(errorsMentioning("no_such_frame"), 1u);
  a->setPosition(100, 100);
  scene().addChild(a);
  // The probe is 12 right of and 8 below the centre. The bounds are loose on purpose: strong red
  // and blue with little green.
  const Color4B p = at(112, 92);
  EXPECT_GT(p.r, 100);
  EXPECT_LT(p.g, 60);
  EXPECT_GT(p.b, 100);
  // A registered size is used for a frame no atlas has held.
  director().spriteFrameCache().registerKnownSize("later.png", {80, 106});
  // Without the registered size this sprite would have kPlaceholderSize, like those above.
  EXPECT_EQ(Sprite::create("#later.png")->getContentSize(), (Size{80, 106}));
  // An empty sprite is not a placeholder and draws nothing.
  auto empty = Sprite::create();
  EXPECT_FALSE(empty->isPlaceholder());
  EXPECT_EQ(empty->getContentSize(), (Size{0, 0}));
}

// Checks the real tile atlas instead of one written by the test, so a frame renamed, dropped or
// resized there fails here by name.
TEST_F(RenderTest, GeneratedTileAtlasHasTheSizesTheSeatViewsNeed) {
  auto& frames = director().spriteFrameCache();
  ASSERT_TRUE(frames.addSpriteFramesWithFile("texture/majiang.plist"));
  struct Back {
    int number;
    Size size;
  };
  const Back backs[] = {{1, {80, 106}}, {2, {80, 106}}, {3, {80, 106}}, {4, {56, 66}},  {5, {56, 66}},  {6, {56, 66}},
                        {7, {56, 66}},  {8, {80, 106}}, {9, {52, 80}},  {10, {72, 52}}, {11, {72, 52}}, {12, {60, 48}}};
  for (const auto& b : backs) {
    char name[64];
    // Numbers are padded to two digits: 4 gives majiang_bg_04_0.png.
    std::snprintf(name, sizeof name, "majiang_bg_%02d_0.png", b.number);
    auto frame = frames.getSpriteFrameByName(name);
    ASSERT_NE(frame, nullptr) << name;
    EXPECT_EQ(frame->getOriginalSize(), b.size) << name;
  }
  // Seven sets of 42 tiles, 294 names from majiang_1_01.png to majiang_7_42.png. EXPECT lets the
  // loop run on, so one run lists every name that is missing.
  for (int set = 1; set <= 7; ++set) {
    for (int id = 1; id <= 42; ++id) {
      char name[64];
      std::snprintf(name, sizeof name, "majiang_%d_%02d.png", set, id);
      EXPECT_NE(frames.getSpriteFrameByName(name), nullptr) << name;
    }
  }
  EXPECT_NE(frames.getSpriteFrameByName("majiang_icon_ting.png"), nullptr);
  EXPECT_NE(frames.getSpriteFrameByName("majiang_icon_hu.png"), nullptr);
}

TEST_F(RenderTest, PolygonFillBorderDotAndConcaveShapes) {
  auto draw = DrawNode::create();
  // DrawNode colours run from 0 to 1, while the pixels read back run from 0 to 255.
  draw->drawPolygon({{100, 100}, {300, 100}, {300, 300}, {100, 300}}, {1, 0, 0, 1}, 10.0f, {0, 0, 1, 1});
  // An L shape: its notch stays empty.
  draw->drawPolygon({{400, 100}, {600, 100}, {600, 150}, {450, 150}, {450, 300}, {400, 300}}, {0, 1, 0, 1}, 0.0f, {});
  draw->drawDot({700, 200}, 20.0f, {1, 1, 0, 1});
  scene().addChild(draw);
  expectColor(at(200, 200), {255, 0, 0, 255});
  expectColor(at(100, 200), {0, 0, 255, 255});
  // The square's edge is at x = 100. Its border still covers 104, inside the edge, and has ended
  // by 90, outside it.
  expectColor(at(104, 200), {0, 0, 255, 255});
  expectColor(at(90, 200), {0, 0, 0, 255});
  expectColor(at(420, 250), {0, 255, 0, 255});
  expectColor(at(550, 120), {0, 255, 0, 255});
  // Inside the L's bounding box but beyond both arms, which cover x 400 to 450 and y 100 to 150. A
  // fill that treated the outline as convex could spill in here.
  expectColor(at(550, 250), {0, 0, 0, 255});
  expectColor(at(700, 200), {255, 255, 0, 255});
  // 25 from the centre of a dot of radius 20.
  expectColor(at(700, 225), {0, 0, 0, 255});
  // The result is a flat list of corners, three per triangle: four corners make two triangles, so
  // 6 points.
  EXPECT_EQ(triangulatePolygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).size(), 6u);
  EXPECT_TRUE(triangulatePolygon({{0, 0}, {1, 1}, {2, 2}}).empty()) << "collinear points enclose nothing";
  draw->clear();
  EXPECT_EQ(draw->getTriangleCount(), 0u);
}

TEST_F(RenderTest, ScreenshotIsAFullFramePng) {
  scene().addChild(LayerColor::create({10, 200, 30, 255}));
  const std::string path = (tempDir_ / "shot.png").string();
  ASSERT_TRUE(headless().saveScreenshot(path));
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 1138);
  EXPECT_EQ(png->h, 640);
  SDL_FreeSurface(png);
  // A missing folder makes the save fail; it is not created on the way.
  EXPECT_FALSE(headless().saveScreenshot((tempDir_ / "no/such/folder/x.png").string()));
}

}  // namespace
}  // namespace engtest

namespace engtest {
namespace {

// Gives the clipping tests a suite name of their own while keeping at() and the fixture's scene.
class ClippingTest : public RenderTest {};

// The outer clip covers 50 to 150 on both axes. The inner rectangle is in the outer node's space,
// so it covers 130 to 230 on screen. Nested clips intersect, which leaves red only from 130 to
// 150.
TEST_F(ClippingTest, ChildrenDrawOnlyInsideTheRectangleAndClipsNest) {
  auto clip = eng::ClippingRectangleNode::create(eng::Rect{0, 0, 100, 100});
  clip->setPosition(50, 50);
  clip->addChild(eng::LayerColor::create({255, 255, 255, 255}, 400, 400));
  auto inner = eng::ClippingRectangleNode::create(eng::Rect{80, 80, 100, 100});
  inner->addChild(eng::LayerColor::create({255, 0, 0, 255}, 400, 400));
  clip->addChild(inner);
  scene().addChild(clip);
  expectColor(at(60, 60), {255, 255, 255, 255});
  expectColor(at(140, 140), {255, 0, 0, 255});
  expectColor(at(160, 100), {0, 0, 0, 255});
  // Inside the inner rectangle but outside the outer one, so the inner clip must not replace its
  // parent's.
  expectColor(at(200, 200), {0, 0, 0, 255});
  // Nothing outside the clip after it: a sibling drawn later is not clipped.
  auto after = eng::LayerColor::create({0, 255, 0, 255}, 20, 20);
  after->setPosition(300, 300);
  scene().addChild(after);
  expectColor(at(310, 310), {0, 255, 0, 255});
  clip->setClippingEnabled(false);
  // The inner clip still holds its own rectangle.
  expectColor(at(200, 200), {255, 0, 0, 255});
  // White spans 50 to 450 once the outer clip is off. The inner clip starts at x = 130, so no red
  // reaches this point.
  expectColor(at(60, 200), {255, 255, 255, 255});
}

}  // namespace
}  // namespace engtest
