#include <gtest/gtest.h>

#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/LabelFitting.h"
#include "app/engineExt/TextHelpers.h"
#include "engine/EngineFixture.h"

namespace mj {
namespace {

// A measure that makes every character 10 points wide (a dot 4) and counts its calls.
class LabelFittingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setNicknameWidthMeasure([this](std::string_view text, float) {
      ++measured_;
      float width = 0.0f;
      for (const std::string& c : workListWithString(text)) width += c == "." ? 4.0f : 10.0f;
      return width;
    });
  }
  void TearDown() override { setNicknameWidthMeasure(nullptr); }
  int measured_ = 0;
};

TEST_F(LabelFittingTest, TextsThatFitAreKept) {
  EXPECT_EQ(getNicknameLabelString(100, "麻将高手"), "麻将高手");
  EXPECT_EQ(getNicknameLabelString(40, "abcd"), "abcd") << "exactly the width";
  EXPECT_EQ(getNicknameLabelString(100, ""), "");
}

TEST_F(LabelFittingTest, LongTextsAreCutByWholeCharacters) {
  struct Case {
    int maxWidth;
    const char* text;
    bool ellipsis;
    const char* expected;
  };
  const Case cases[] = {
      // 10 characters of 100 into 62: n = 6, A = 6 chars + "..." = 72 > 62, B = 5 + "..." = 62.
      {62, "一二三四五六七八九十", true, "一二三四五..."},
      // Into 61: B (62) does not fit either, so A stands.
      {61, "一二三四五六七八九十", true, "一二三四五六..."},
      // Without the ellipsis: n = 6 gives 60 < 62, B = 7 chars = 70 does not fit: A.
      {62, "一二三四五六七八九十", false, "一二三四五六"},
      // A exactly the width.
      {60, "一二三四五六七八九十", false, "一二三四五六"},
      // Narrower A with n + 1 the whole text: A.
      {95, "一二三四五六七八九十", false, "一二三四五六七八九"},
      // Emoji and accents are never split.
      {35, "😀😀😀😀😀", false, "😀😀😀"},
      {30, "ééééé", false, "ééé"},
  };
  for (const Case& c : cases) {
    clearNicknameCache();
    const std::string got = getNicknameLabelString(c.maxWidth, c.text, 24, c.ellipsis);
    EXPECT_EQ(got, c.expected) << c.maxWidth << " " << c.text;
    // Whatever the cut, the result is whole characters of the text.
    const std::string stem = c.ellipsis && got.size() >= 3 ? got.substr(0, got.size() - 3) : got;
    EXPECT_EQ(std::string(c.text).rfind(stem, 0), 0u);
    EXPECT_EQ(workListWithString(stem).size(), getCharCount(stem));
  }
}

TEST_F(LabelFittingTest, RepeatedRequestsComeFromTheCacheWithoutMeasuring) {
  const std::string first = getNicknameLabelString(62, "一二三四五六七八九十", 24);
  const int afterFirst = measured_;
  EXPECT_GT(afterFirst, 0);
  EXPECT_EQ(getNicknameLabelString(62, "一二三四五六七八九十", 24), first);
  EXPECT_EQ(measured_, afterFirst);
  // The ellipsis flag is not part of the key: the cached text comes back.
  EXPECT_EQ(getNicknameLabelString(62, "一二三四五六七八九十", 24, false), first);
  EXPECT_EQ(measured_, afterFirst);
  // Another size or width is measured anew.
  getNicknameLabelString(62, "一二三四五六七八九十", 20);
  EXPECT_GT(measured_, afterFirst);
}

class NicknameWidthTest : public engtest::EngineTest {};

TEST_F(NicknameWidthTest, TheRealMeasureIsTheStandardLabelsWidth) {
  initFontRegistry();
  const float narrow = getNicknameWidth("ab");
  const float wide = getNicknameWidth("abab");
  EXPECT_GT(narrow, 0.0f);
  EXPECT_GT(wide, narrow * 1.5f);
  EXPECT_GT(getNicknameWidth("ab", 48), narrow * 1.5f) << "the size counts";
  LabelParams params;
  params.text = "麻将";
  EXPECT_FLOAT_EQ(getNicknameWidth("麻将"), newRZLable(params)->getContentSize().width);
  clearNicknameCache();
  const std::string fitted =
      getNicknameLabelString(static_cast<int>(getNicknameWidth("麻将高手")), "麻将高手大师赛冠军");
  EXPECT_LE(getNicknameWidth(fitted), getNicknameWidth("麻将高手"));
  EXPECT_EQ(fitted.substr(fitted.size() - 3), "...");
}

}  // namespace
}  // namespace mj
