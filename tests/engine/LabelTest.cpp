/*
 * Checks how Label picks its font, measures its text, wraps it and draws it, mostly by comparing
 * the label's answers with SDL_ttf's own measurements of the same text. Each test makes labels
 * through the create calls, then reads their size or lines back. The two fixture helpers look the
 * font up again by the label's path and size, so expected widths follow whatever font the machine
 * supplies instead of fixed numbers. One test also puts a label in the scene and counts its drawn
 * pixels.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/nodes/Label.h"
#include "engine/text/FontLibrary.h"

namespace engtest {
namespace {

using namespace eng;

class LabelTest : public EngineTest {
 protected:
  // The lookup uses the path and size the label reports, so a label that fell back to another font
  // is measured with that fallback. The size is cut to a whole number, as the tests use whole
  // sizes.
  TTF_Font* fontOf(const Label& label) {
    return FontLibrary::instance().font(label.getFontPath(), static_cast<int>(label.getFontSize()));
  }
  // Gives the width in pixels of one unwrapped line. The height is fetched but dropped, and the
  // width stays 0 if SDL_ttf cannot measure the text.
  int measure(const Label& label, const std::string& text) {
    int w = 0, h = 0;
    TTF_SizeUTF8(fontOf(label), text.c_str(), &w, &h);
    return w;
  }
};

TEST_F(LabelTest, MissingFontFileFallsBackToASystemFontThatDrawsChinese) {
  // No font file ships with the resources, so the system CJK font stands in.
  auto label = Label::createWithTTF("中文标签", "fonts/font_use.ttf", 24);
  ASSERT_FALSE(label->getFontPath().empty());
  EXPECT_TRUE(label->isSystemFont());
  TTF_Font* font = fontOf(*label);
  ASSERT_NE(font, nullptr);
  // A font can open and still lack Chinese glyphs, so single characters are asked for. The failure
  // text prints the code point as a number.
  for (char32_t c : {U'中', U'文', U'万', U'筒'}) EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << int(c);
  auto system = Label::createWithSystemFont("东南西北", "Arial", 24);
  EXPECT_TRUE(TTF_GlyphIsProvided32(fontOf(*system), U'东')) << "a Latin family name still gets a CJK font";
}

TEST_F(LabelTest, FontFileInTheSearchPathsIsUsedWhenPresent) {
  // Stand a copy of the system font in for the app's own font file.
  const std::string system = FontLibrary::instance().systemFontPath("");
  // Without a system font there is nothing to copy, and copy_file would throw on an empty path, so
  // the test stops here.
  ASSERT_FALSE(system.empty());
  std::filesystem::create_directories(tempDir_ / "fonts");
  std::filesystem::copy_file(system, tempDir_ / "fonts/font_use.ttf");
  FileUtils::instance().addSearchPath(tempDir_.string(), true);
  auto label = Label::createWithTTF("字体", "fonts/font_use.ttf", 24);
  EXPECT_FALSE(label->isSystemFont());
  // The label reports the full path of the file that was found, not the relative name it was asked
  // for.
  EXPECT_EQ(label->getFontPath(), (tempDir_ / "fonts/font_use.ttf").string());
  EXPECT_GT(label->getContentSize().width, 0.0f);
  auto named = Label::createWithSystemFont("字体", "fonts/font_use.ttf", 24);
  EXPECT_TRUE(named->isSystemFont()) << "a system font is asked for by name, never by file";
}

TEST_F(LabelTest, ContentSizeIsTheMeasuredText) {
  const char* texts[] = {"中文标签", "Score 12345", "混合 mixed 文字"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    auto label = Label::createWithTTF(text, "fonts/font_use.ttf", 20);
    TTF_Font* font = fontOf(*label);
    EXPECT_EQ(label->getContentSize().width, static_cast<float>(measure(*label, text)));
    // The height is the font's line skip, not the height of the inked glyphs, so it is the same
    // for all three texts.
    EXPECT_EQ(label->getContentSize().height, static_cast<float>(TTF_FontLineSkip(font)));
    EXPECT_EQ(label->getStringNumLines(), 1u);
  }
  auto empty = Label::createWithTTF("", "fonts/font_use.ttf", 20);
  // Empty text gives no height either, although a line of text would take a full line skip.
  EXPECT_EQ(empty->getContentSize(), (Size{0, 0}));
}

TEST_F(LabelTest, WrapsChineseByCharacterAndLatinByWord) {
  auto label = Label::createWithTTF("一二三四五六七八", "fonts/font_use.ttf", 20, {70, 0});
  const int perChar = measure(*label, "一");
  // Whole characters per line, rounded down. If a character is 20 wide, 70 / 20 gives 3, and the
  // eight characters need (8 + 3 - 1) / 3 = 3 lines.
  const std::size_t perLine = static_cast<std::size_t>(70 / perChar);
  // Guards the division by perLine in the next check.
  ASSERT_GT(perLine, 0u);
  EXPECT_EQ(label->getStringNumLines(), (8 + perLine - 1) / perLine);
  // A label with a set width reports that width, even though its lines may be narrower.
  EXPECT_EQ(label->getContentSize().width, 70.0f);
  EXPECT_EQ(label->getContentSize().height, label->getLineHeight() * static_cast<float>(label->getStringNumLines()));
  for (const auto& line : label->getLines()) EXPECT_LE(measure(*label, line), 70);

  // The box fits the wider of the two expected lines plus 2 units of slack, so each pair of words
  // fits and a third word does not.
  auto words =
      Label::createWithTTF("alpha beta gamma delta", "fonts/font_use.ttf", 20,
                           {std::max(measure(*label, "alpha beta"), measure(*label, "gamma delta")) + 2.0f, 0});
  EXPECT_EQ(words->getLines(), (std::vector<std::string>{"alpha beta", "gamma delta"}));

  auto breaks = Label::createWithTTF("上\n\n下", "fonts/font_use.ttf", 20);
  EXPECT_EQ(breaks->getLines(), (std::vector<std::string>{"上", "", "下"}));
  breaks->setLineHeight(30);
  // The empty middle line counts as a full line: 3 lines of 30 make 90.
  EXPECT_EQ(breaks->getContentSize().height, 90.0f);
}

// A closing punctuation mark never starts a wrapped line: the character before it goes down
// with it; a mark alone on a line that cannot hold more keeps its break.
TEST_F(LabelTest, AClosingPunctuationMarkNeverStartsAWrappedLine) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  // With room for three characters, a mark in fourth place pulls the third character down with it.
  // In the row with two marks both follow that character, since neither may start a line. The last
  // row has no mark and breaks plainly after three.
  const Case cases[] = {
      {"一二三。", {"一二", "三。"}},
      {"一二三，四", {"一二", "三，四"}},
      {"一二三」。", {"一二", "三」。"}},
      {"一二三四", {"一二三", "四"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto probe = Label::createWithTTF("一", "fonts/font_use.ttf", 20);
    // Three full characters plus 2 units of slack, so rounding cannot push the third one out while
    // a fourth still does not fit.
    const float width = 3.0f * static_cast<float>(measure(*probe, "一")) + 2.0f;
    auto label = Label::createWithTTF(c.text, "fonts/font_use.ttf", 20, {width, 0});
    EXPECT_EQ(label->getLines(), c.lines);
  }
  auto probe = Label::createWithTTF("。", "fonts/font_use.ttf", 20);
  auto marks =
      Label::createWithTTF("。。", "fonts/font_use.ttf", 20, {static_cast<float>(measure(*probe, "。")) + 2.0f, 0});
  // Moving the first mark down would leave its line empty and gain nothing, so here the second
  // mark does start a line.
  EXPECT_EQ(marks->getLines(), (std::vector<std::string>{"。", "。"}));
}

TEST_F(LabelTest, EffectsGrowTheBoxAndBoxesAlignTheText) {
  auto plain = Label::createWithTTF("描边", "fonts/font_use.ttf", 30);
  auto outlined = Label::createWithTTF("描边", "fonts/font_use.ttf", 30);
  outlined->enableOutline({0, 0, 0, 255}, 3);
  EXPECT_TRUE(outlined->hasOutline());
  // The outline adds its width on both sides: 2 x 3 = 6 in each direction.
  EXPECT_EQ(outlined->getContentSize().width, plain->getContentSize().width + 6);
  EXPECT_EQ(outlined->getContentSize().height, plain->getContentSize().height + 6);
  auto shadowed = Label::createWithTTF("阴影", "fonts/font_use.ttf", 30);
  shadowed->enableShadow({0, 0, 0, 255}, {2, -3});
  // A shadow adds the size of its offset once per axis, whatever the sign: 2 across and 3 down.
  // The comparison with a label of other text holds because both have two full-width characters in
  // the same font and size.
  EXPECT_EQ(shadowed->getContentSize().width, plain->getContentSize().width + 2);
  EXPECT_EQ(shadowed->getContentSize().height, plain->getContentSize().height + 3);
  auto bold = Label::createWithTTF("粗体", "fonts/font_use.ttf", 30);
  const float before = bold->getContentSize().width;
  bold->enableBold();
  // Bold may leave the width as it was, so equality is accepted too.
  EXPECT_GE(bold->getContentSize().width, before);
  bold->disableEffects();
  EXPECT_EQ(bold->getContentSize().width, before);

  // A right-aligned, bottom-aligned text in a box draws in the box's bottom-right corner.
  auto boxed =
      Label::createWithTTF("右下", "fonts/font_use.ttf", 20, {300, 200}, TextHAlignment::Right, TextVAlignment::Bottom);
  boxed->setTextColor({255, 255, 255, 255});
  boxed->setAnchorPoint({0, 0});
  boxed->setPosition(100, 100);
  EXPECT_EQ(boxed->getContentSize(), (Size{300, 200}));
  scene().addChild(boxed);
  headless().renderFrame();
  // Counts the sampled points in a rectangle whose red is above 128. The text is white, so these
  // are the points its glyphs cover.
  auto litIn = [&](float x0, float y0, float x1, float y1) {
    int lit = 0;
    for (float y = y0; y < y1; y += 1.0f) {
      for (float x = x0; x < x1; x += 1.0f) lit += headless().readDesignPixel({x, y}).r > 128 ? 1 : 0;
    }
    return lit;
  };
  // The box covers (100, 100) to (400, 300) with y going up, so this area is its bottom-right
  // corner and the next one its top-left, which must stay dark.
  EXPECT_GT(litIn(340, 100, 400, 130), 20);
  EXPECT_EQ(litIn(100, 250, 250, 300), 0);
}

TEST_F(LabelTest, ChangingTheTextRelaysTheLabel) {
  auto label = Label::createWithTTF("一", "fonts/font_use.ttf", 20);
  const float one = label->getContentSize().width;
  label->setString("一一一");
  // The tolerance covers measured widths being rounded to whole pixels.
  EXPECT_NEAR(label->getContentSize().width, one * 3, 2.0f);
  label->setFontSize(40);
  // Three characters at twice the size come to six times the first width.
  EXPECT_NEAR(label->getContentSize().width, one * 6, 4.0f);
  label->setDimensions(50, 0);
  // A full-width character at size 40 takes about 40 units, so a box 50 wide cannot hold two on a
  // line.
  EXPECT_GT(label->getStringNumLines(), 1u);
}

}  // namespace
}  // namespace engtest
