/*
 * Lays out text with bitmap fonts and checks the measured size, the wrapping, the drawn pixels and
 * the refusal of bad font files. Most tests use a small font written to the temporary directory,
 * whose numbers are simple enough to add up by hand, and one uses a generated font from the
 * resources. The label finds its font, and the font its picture, through the file search path, so
 * the fixture sets both up before a label is created.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "WidgetTestSupport.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/text/BitmapFont.h"

namespace engtest {
namespace {

using namespace eng;

// Glyphs: '1' 10 wide advancing 12, '2' 14 wide advancing 14 (with xoffset 2 it reaches 16),
// 'A' and 'V' kerned by -3, ' ' (no picture) advancing 6. Line height 20.
constexpr const char* kFont =
    "info face=\"test\" size=16\n"
    "common lineHeight=20 base=16 scaleW=64 scaleH=32 pages=1\n"
    "page id=0 file=\"digits.png\"\n"
    "chars count=5\n"
    "char id=49 x=0 y=0 width=10 height=16 xoffset=0 yoffset=2 xadvance=12 page=0\n"
    "char id=50 x=10 y=0 width=14 height=16 xoffset=2 yoffset=2 xadvance=14 page=0\n"
    "char id=65 x=24 y=0 width=12 height=16 xoffset=0 yoffset=2 xadvance=12 page=0\n"
    "char id=86 x=36 y=0 width=12 height=16 xoffset=0 yoffset=2 xadvance=12 page=0\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=6 page=0\n"
    "kernings count=1\n"
    "kerning first=65 second=86 amount=-3\n";

class BitmapLabelTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    FileUtils::instance().addSearchPath(tempDir_.string(), true);
    // The picture has the size the font text declares. Its first 10 columns, the glyph '1', are
    // red and the rest green, so a glyph cut from the wrong place shows in the colour.
    writePicture(tempDir_, "digits.png", 64, 32, [](int x, int) {
      return x < 10 ? Color4B{255, 0, 0, 255} : Color4B{0, 255, 0, 255};
    });
    writeTextFile(tempDir_ / "test.fnt", kFont);
  }
};

TEST_F(BitmapLabelTest, MeasuredWidthsFollowAdvancesKerningAndPictures) {
  struct Case {
    const char* text;
    float width;
    float height;
  };
  // A line is as wide as its advances or as the far edge of its last picture, whichever is more.
  // So '2' alone is 16 wide, but in "21" it counts with its advance: 14 + 12 = 26. Empty text has
  // no height, not even one line.
  const Case cases[] = {
      {"1", 12, 20},                    // the advance is wider than the picture
      {"11", 24, 20},  {"2", 16, 20},   // the picture (offset 2 + width 14) reaches past the advance
      {"12", 28, 20},                   // 12 + 2 + 14
      {"21", 26, 20},  {"AV", 21, 20},  // 12 - 3 kerning + 12
      {"1 1", 30, 20}, {"11\n2", 24, 40}, {"", 0, 0},
  };
  // One label goes through all the cases, so each new text must also clear the size left by the
  // one before.
  auto label = BitmapLabel::create("", "test.fnt");
  ASSERT_TRUE(label->hasFont());
  for (const Case& c : cases) {
    label->setString(c.text);
    EXPECT_FLOAT_EQ(label->getContentSize().width, c.width) << c.text;
    EXPECT_FLOAT_EQ(label->getContentSize().height, c.height) << c.text;
  }
}

TEST_F(BitmapLabelTest, WrapsAlignsAndSkipsMissingGlyphs) {
  auto label = BitmapLabel::create("11 11 11", "test.fnt", TextHAlignment::Left, 60);
  EXPECT_EQ(label->getStringNumLines(), 2u);  // "11 11" is 54 wide; the third word goes down
  // A label with a line limit reports the limit, 60, as its width and not the 54 of its widest
  // line.
  EXPECT_FLOAT_EQ(label->getContentSize().width, 60);
  EXPECT_FLOAT_EQ(label->getContentSize().height, 40);
  // Zero switches wrapping off.
  label->setMaxLineWidth(0);
  // The font has no 'z', so it is logged and takes no room: 12 + 12 = 24.
  label->setString("1z1");
  EXPECT_FLOAT_EQ(label->getContentSize().width, 24);
  EXPECT_EQ(errorsMentioning("no glyph"), 1u);
  // Drawn: the red '1' picture stands where the layout puts it, tinted by the node's colour.
  label->setString("1");
  // With the anchor in the corner, the label box starts exactly at 100,100 and the picture of '1'
  // covers x 100 to 110.
  label->setAnchorPoint({0, 0});
  label->setPosition(100, 100);
  label->setColor({255, 255, 255});
  scene().addChild(label);
  headless().renderFrame();
  // yoffset 2 from the top of a 20-high line: the picture covers y 102..118.
  EXPECT_TRUE(colorNear(headless().readDesignPixel({105, 110}), {255, 0, 0}));
  EXPECT_TRUE(colorNear(headless().readDesignPixel({105, 119.5f}), {0, 0, 0}));
  label->setColor({0, 0, 0});
  headless().renderFrame();
  EXPECT_TRUE(colorNear(headless().readDesignPixel({105, 110}), {0, 0, 0}));
}

TEST_F(BitmapLabelTest, MalformedFontsAreRefused) {
  // Each text breaks a single rule. The last two name page 3 where only page 0 is declared, and
  // give an id that is not a plain number.
  const std::string bad[] = {
      "page id=0 file=\"a.png\"\nchar id=49 x=0 y=0 width=1 height=1\n",                         // no common
      "common lineHeight=0\npage id=0 file=\"a.png\"\n",                                         // no height
      "common lineHeight=20\n",                                                                  // no page
      "common lineHeight=20\npage id=0 file=\"../../etc/x.png\"\n",                              // outside
      "common lineHeight=20\npage id=0 file=\"a.png\"\nchar id=49 x=0 y=0 width=-4 height=1\n",  // negative
      "common lineHeight=20\npage id=0 file=\"a.png\"\nchar id=49 x=0 y=0 width=4 height=1 page=3\n",
      "common lineHeight=20\npage id=0 file=\"a.png\"\nchar id=4x9 x=0 y=0 width=4 height=1\n",
  };
  for (const std::string& text : bad) {
    std::string why;
    EXPECT_FALSE(parseBitmapFont(text, &why)) << text;
    EXPECT_FALSE(why.empty());
  }
  // A glyph outside its page picture refuses the whole font; the label stays empty.
  writeTextFile(tempDir_ / "outside.fnt",
                "common lineHeight=20\npage id=0 file=\"digits.png\"\nchar id=49 x=60 y=0 width=10 height=16\n");
  // The glyph starts at x = 60 and is 10 wide, so it would end at 70 in a picture 64 wide.
  auto label = BitmapLabel::create("1", "outside.fnt");
  EXPECT_FALSE(label->hasFont());
  EXPECT_EQ(label->getContentSize(), (Size{0, 0}));
  EXPECT_EQ(errorsMentioning("outside.fnt"), 1u);
  auto missing = BitmapLabel::create("1", "fonts/none.fnt");
  EXPECT_FALSE(missing->hasFont());
}

TEST_F(BitmapLabelTest, GeneratedDigitFontMeasuresBySumOfAdvances) {
  auto font = BitmapFont::load("fonts/white_num_s.fnt");
  ASSERT_TRUE(font);
  for (char32_t c : std::u32string(U"0123456789+-x.,:/% ")) EXPECT_TRUE(font->glyph(c)) << static_cast<int>(c);
  float sum = 0.0f, lastReach = 0.0f;
  for (char32_t c : std::u32string(U"1280")) {
    // The reach is taken before the advance is added, so after the loop it holds the right edge of
    // the last picture, while sum holds the end of the last advance. Kerning is left out, so the
    // test holds only while the font kerns no pair in "1280".
    lastReach = sum + font->glyph(c)->xOffset + font->glyph(c)->rect.size.width;
    sum += font->glyph(c)->xAdvance;
  }
  auto label = BitmapLabel::create("1280", "fonts/white_num_s.fnt");
  EXPECT_FLOAT_EQ(label->getContentSize().width, std::max(sum, lastReach));
  EXPECT_GT(label->getContentSize().width, 40.0f);
  EXPECT_FLOAT_EQ(label->getContentSize().height, font->getLineHeight());
}

}  // namespace
}  // namespace engtest
