// Characters a label's font lacks are drawn with a font that has them, chosen glyph by glyph:
// Latin text in a Latin-only font takes its Chinese from the CJK font and its emoji from the
// emoji font, and the label drawn shows the emoji's colours where a missing glyph would have
// drawn an empty box in the text's colour.

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextRuns.h"

namespace engtest {
namespace {

using namespace eng;

constexpr const char* kGrin = "\xF0\x9F\x98\x80";                       // U+1F600
constexpr const char* kThumbTone = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";  // U+1F44D U+1F3FD

// The file fontconfig gives for a family, when that family is installed.
std::string familyFile(const char* family) {
  std::string path;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcChar8* file = nullptr;
    FcChar8* name = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch &&
        std::string(reinterpret_cast<const char*>(name)) == family) {
      path = reinterpret_cast<const char*>(file);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return path;
}

class TextFallbackTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    cjk_ = FontLibrary::instance().systemFontPath("");
    latin_ = familyFile("DejaVu Sans");
    emoji_ = FontLibrary::instance().fallbackFontPath(0x1F600);
    // scripts/setup installs all three; a machine without them cannot show what this tests.
    if (cjk_.empty() || latin_.empty() || emoji_.empty()) GTEST_SKIP() << "the CJK, Latin or emoji font is missing";
  }
  std::string cjk_, latin_, emoji_;
};

TEST_F(TextFallbackTest, EachCharacterIsDrawnByTheFirstFontThatHasIt) {
  EXPECT_NE(emoji_, cjk_);
  EXPECT_NE(emoji_, latin_);
  struct Case {
    std::string face;
    std::string text;
    std::vector<std::pair<std::string, std::string>> runs;  // text, font file
  };
  const std::vector<Case> cases = {
      {latin_, "Score 12", {{"Score 12", latin_}}},
      {latin_, "A中文B", {{"A", latin_}, {"中文", cjk_}, {"B", latin_}}},
      // A font that has a character draws it itself (DejaVu Sans has a plain smiley of its own).
      {latin_, std::string("hi") + kGrin, {{std::string("hi") + kGrin, latin_}}},
      {cjk_, std::string("麻将A") + kGrin + "好", {{"麻将A", cjk_}, {kGrin, emoji_}, {"好", cjk_}}},
      // The skin tone stays with the hand it colours.
      {cjk_, std::string("赞") + kThumbTone, {{"赞", cjk_}, {kThumbTone, emoji_}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto runs = splitTextRuns({c.face, 24}, c.text);
    ASSERT_EQ(runs.size(), c.runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].first) << i;
      EXPECT_EQ(runs[i].fontPath, c.runs[i].second) << i;
    }
  }
}

TEST_F(TextFallbackTest, AnEmojiIsScaledToTheLineAndMeasuredWithIt) {
  const FontFace face{cjk_, 24};
  const auto runs = splitTextRuns(face, std::string("中") + kGrin);
  ASSERT_EQ(runs.size(), 2u);
  // The colour emoji font has fixed glyphs far taller than a 24-pixel line.
  EXPECT_LT(runs[1].scale, 0.5f);
  EXPECT_FLOAT_EQ(runs[0].scale, 1.0f);
  const int han = measureText(face, "中"), grin = measureText(face, kGrin);
  EXPECT_GT(grin, 10);
  EXPECT_LT(grin, 40) << "the emoji is about as wide as the line is high";
  EXPECT_EQ(measureText(face, std::string("中") + kGrin), han + grin);
  // Wrapping counts the emoji as one character of its scaled width.
  EXPECT_EQ(fitText(face, std::string("中") + kGrin + "中", han + grin), 2);
  EXPECT_EQ(fitText(face, std::string("中") + kGrin + "中", han + grin - 1), 1);

  SDL_Surface* line = renderText(face, std::string("中") + kGrin, SDL_Color{255, 255, 255, 255});
  ASSERT_NE(line, nullptr);
  TTF_Font* own = FontLibrary::instance().font(cjk_, 24);
  EXPECT_EQ(line->h, TTF_FontHeight(own));
  EXPECT_EQ(line->w, han + grin);
  SDL_FreeSurface(line);
}

TEST_F(TextFallbackTest, ALabelOfChineseLatinAndAnEmojiDrawsTheEmojiNotAnEmptyBox) {
  // White text over black: a missing glyph would be a white box outline; the emoji is yellow.
  auto background = LayerColor::create({0, 0, 0, 255});
  scene().addChild(background);
  auto label = Label::createWithTTF(std::string("雀神 Ace ") + kGrin, "fonts/font_use.ttf", 32);
  label->setTextColor({255, 255, 255, 255});
  label->setAnchorPoint({0.0f, 0.0f});
  label->setPosition(100.0f, 300.0f);
  scene().addChild(label);
  headless().renderFrame();
  const Size size = label->getContentSize();
  const float emojiWidth = static_cast<float>(measureText({label->getFontPath(), 32}, kGrin));
  int yellow = 0, white = 0;
  for (float y = 300.0f; y < 300.0f + size.height; y += 1.0f) {
    for (float x = 100.0f; x < 100.0f + size.width; x += 1.0f) {
      const Color4B p = headless().readDesignPixel({x, y});
      const bool inEmoji = x >= 100.0f + size.width - emojiWidth;
      if (inEmoji && p.r > 200 && p.g > 150 && p.b < 90) ++yellow;
      if (!inEmoji && p.r > 200 && p.g > 200 && p.b > 200) ++white;
    }
  }
  EXPECT_GT(white, 80) << "the Chinese and Latin text is drawn";
  EXPECT_GT(yellow, 60) << "the emoji is drawn in its own colours";
}

}  // namespace
}  // namespace engtest
