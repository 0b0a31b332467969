/*
 * Runs tables of inputs through the text helpers and compares the exact results: splitting,
 * measuring and cutting UTF-8 text, reading and printing values, filling templates, checking phone
 * numbers and colours, and building markup. A new edge case is usually one more row. Unusable
 * input has a defined outcome in place of an error, such as single bytes, unchanged text or an
 * empty optional.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/engineExt/TextHelpers.h"

namespace mj {
namespace {

using Chars = std::vector<std::string>;

TEST(TextHelpers, CharactersAreWholeUtf8CodePoints) {
  struct Case {
    const char* name;
    std::string text;
    Chars chars;
  };
  // A byte that is not part of a whole sequence becomes a character of its own and swallows
  // nothing after it, so a cut-off three-byte character after "ab" gives four entries. The
  // literals are split because a hex escape takes in all hex digits that follow, and "b" is one.
  const Case cases[] = {
      {"empty", "", {}},
      {"ascii", "ab1", {"a", "b", "1"}},
      {"chinese", "麻将", {"麻", "将"}},
      {"two-byte letters are single characters", "café", {"c", "a", "f", "é"}},
      {"four-byte emoji", "a😀b", {"a", "😀", "b"}},
      {"mixed", "王a🀄é", {"王", "a", "🀄", "é"}},
      {"a stray continuation byte",
       "a\x80"
       "b",
       {"a", "\x80", "b"}},
      {"a lead byte cut short at the end", "ab\xe4\xb8", {"a", "b", "\xe4", "\xb8"}},
      {"a lead byte followed by ascii",
       "\xe4"
       "ab",
       {"\xe4", "a", "b"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(workListWithString(c.text), c.chars) << c.name;
    // The count has to agree with the list for malformed text as well.
    EXPECT_EQ(getCharCount(c.text), c.chars.size()) << c.name;
  }
}

TEST(TextHelpers, NicknameWidthCountsWideCharactersTwiceAndNeverSplitsOne) {
  struct Case {
    std::string text;
    std::size_t limit;
    std::size_t width;
    std::string fitting;
  };
  // Chinese characters and emoji are 2 wide, while "é" is 1 although it takes two bytes. The width
  // is that of the whole text whatever the limit; only the fitting part is cut. For "a麻b" with
  // limit 2, "a" uses 1 and "麻" would reach 3, so the cut comes there and the later "b" is not
  // pulled forward.
  const Case cases[] = {
      {"abcdef", 4, 6, "abcd"}, {"麻将牌", 3, 6, "麻"}, {"麻将牌", 12, 6, "麻将牌"},
      {"a麻b", 2, 4, "a"},      {"a麻b", 3, 4, "a麻"},  {"😀😀", 3, 4, "😀"},
      {"éé", 1, 2, "é"},        {"", 12, 0, ""},        {"abc", 0, 3, ""},
  };
  for (const Case& c : cases) {
    const NicknameCharCount got = getNicknameCharCount(c.text, c.limit);
    EXPECT_EQ(got.width, c.width) << c.text << " limit " << c.limit;
    EXPECT_EQ(got.fitting, c.fitting) << c.text << " limit " << c.limit;
  }
}

TEST(TextHelpers, SubStringCutsWholeCharacters) {
  struct Case {
    std::string text;
    std::size_t n;
    std::string expected;
  };
  // The length counts characters, not bytes or widths: 2 keeps "麻将", which is six bytes. A length
  // beyond the end returns the whole text.
  const Case cases[] = {
      {"abcdef", 3, "abc"}, {"abc", 3, "abc"}, {"麻将牌九", 2, "麻将"}, {"麻将", 6, "麻将"}, {"麻将牌", 7, "麻将牌"},
      {"a😀b", 2, "a😀"},     {"", 3, ""},       {"abc", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SubStringWithLength(c.text, c.n), c.expected) << c.text << " " << c.n;
}

TEST(TextHelpers, CharLenCountsHalfForOneByteCharacters) {
  EXPECT_DOUBLE_EQ(getCharLen("ab", 20), 20.0);
  // One full character of 20 plus half of that for the one-byte letter makes 30.
  EXPECT_DOUBLE_EQ(getCharLen("麻a", 20), 30.0);
  // Here "é" counts in full, since it takes two bytes, unlike in the nickname width where it is
  // narrow.
  EXPECT_DOUBLE_EQ(getCharLen("é😀", 10), 20.0);
  EXPECT_DOUBLE_EQ(getCharLen("", 10), 0.0);
}

TEST(TextHelpers, PrintCharNamesSpaces) {
  EXPECT_EQ(print_char("a 麻"), (Chars{"a", "empty", "麻"}));
  EXPECT_TRUE(print_char("").empty());
}

TEST(TextHelpers, DiscountTexts) {
  // A multiple of ten drops its zero, so 80 reads as 8; other numbers such as 85 and 5 stay as
  // they are.
  EXPECT_EQ(DicountString(80), "8折");
  EXPECT_EQ(DicountString(85), "85折");
  EXPECT_EQ(DicountString(90), "9折");
  EXPECT_EQ(DicountString(5), "5折");
}

TEST(TextHelpers, BoolWithStringKnownTextsAndTheTruthOfTheDefault) {
  struct Case {
    Value value;
    Value def;
    bool expected;
  };
  // Only the listed spellings and real booleans decide by themselves; anything else takes the
  // truth of the default, where just an absent value and false count as false. So an absent value
  // with default 0 is true, the number 1 is not the text "1" and falls to its default, and "tRUE"
  // is an unknown spelling.
  const Case cases[] = {
      {"true", Value(), true},   {"True", false, true},  {"TRUE", false, true},   {"1", false, true},
      {true, false, true},       {"false", true, false}, {"False", true, false},  {"FALSE", true, false},
      {"0", true, false},        {false, true, false},   {"yes", Value(), false}, {"yes", true, true},
      {Value(), Value(), false}, {Value(), 0, true},     {1, false, false},       {"tRUE", "x", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoolWithString(c.value, c.def), c.expected) << c.value.toJson() << " / " << c.def.toJson();
  }
}

TEST(TextHelpers, NumbersAsPlayersReadThem) {
  EXPECT_EQ(numberText(100), "100");
  EXPECT_EQ(numberText(0.8), "0.8");
  EXPECT_EQ(numberText(-3), "-3");
  EXPECT_EQ(numberText(1.25), "1.25");
  // A whole number held as a floating-point value prints without a fraction.
  EXPECT_EQ(valueText(Value(2.0)), "2");
  EXPECT_EQ(valueText(Value(12)), "12");
  EXPECT_EQ(valueText(Value(true)), "true");
  EXPECT_EQ(valueText(Value("x")), "x");
}

TEST(TextHelpers, TemplatesFillNamesLiterally) {
  // One value contains a percent sequence and another looks like a name; both must come out
  // exactly as they are here.
  const Value values =
      Value::map({{"price", 6}, {"oldPrice", 12.5}, {"companyName", "某某%s公司"}, {"loop", "#price#"}});
  struct Case {
    const char* text;
    const char* expected;
  };
  // In "a#b#price#" the name "b" is unknown, and the mark that ends it must still be able to open
  // "#price#", giving "a#b6". Filled-in text is not searched again, so "#loop#" stops at
  // "#price#".
  const Case cases[] = {
      {"仅需#price#元", "仅需6元"},
      {"#price#/#oldPrice#", "6/12.5"},
      {"#price##price#", "66"},
      {"版权 #companyName#", "版权 某某%s公司"},
      {"#unknown# #price#", "#unknown# 6"},
      {"a#b#price#", "a#b6"},
      {"#loop#", "#price#"},
      {"no names", "no names"},
      {"#", "#"},
      {"##", "##"},
  };
  for (const Case& c : cases) EXPECT_EQ(convertFormatTxt(c.text, values), c.expected) << c.text;
  EXPECT_EQ(convertFormatTxt("#price#", Value()), "#price#");
}

TEST(TextHelpers, ReplaceStrWithAbsentPieces) {
  EXPECT_EQ(replaceStr(std::string("价格#price#"), Value::map({{"price", 30}})), "价格30");
  EXPECT_EQ(replaceStr(std::string("价格#price#")), "价格#price#") << "no values: unchanged";
  // An absent text stays absent and does not turn into an empty string.
  EXPECT_EQ(replaceStr(std::nullopt, Value::map({{"price", 30}})), std::nullopt);
  // The text's own percent sign is followed directly by the value "%d%%", which is inserted
  // unchanged.
  EXPECT_EQ(replaceStr(std::string("100%#x#"), Value::map({{"x", "%d%%"}})), "100%%d%%");
}

TEST(TextHelpers, MobileNumbers) {
  struct Case {
    const char* text;
    bool ok;
  };
  // Several refused rows also have eleven characters, such as "+8613812345" and "138 1234567", so
  // length alone does not decide: all must be digits and the prefix must be an accepted one.
  const Case cases[] = {
      {"13812345678", true},   {"18912345678", true},  {"15000000000", true},  {"1381234567", false},
      {"138123456789", false}, {"12812345678", false}, {"19812345678", false}, {"23812345678", false},
      {"1381234567a", false},  {"138 1234567", false}, {"+8613812345", false}, {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckIsMobile(c.text), c.ok) << c.text;
}

TEST(TextHelpers, ColoursFromTheLastSixHexDigits) {
  const eng::Color4B brown{0x71, 0x38, 0x15, 255};
  EXPECT_EQ(convertColor("#713815"), brown);
  EXPECT_EQ(convertColor("713815"), brown);
  EXPECT_EQ(convertColor("0x713815"), brown);
  // Whatever stands before the last six characters is ignored.
  EXPECT_EQ(convertColor("color:#713815"), brown);
  EXPECT_EQ(convertColor("#aBcDeF"), (eng::Color4B{0xab, 0xcd, 0xef, 255}));
  // Short forms are not expanded: fewer than six digits give no colour.
  EXPECT_EQ(convertColor("#FFF"), std::nullopt);
  EXPECT_EQ(convertColor("#71381G"), std::nullopt);
  EXPECT_EQ(convertColor(""), std::nullopt);
}

TEST(TextHelpers, MarkupSnippets) {
  // The comparison is exact, down to the two blanks before the closing slash.
  EXPECT_EQ(getImageText("#a.png"), "<img src=#a.png scale=1 rotate=0  />");
  EXPECT_EQ(getImageText("b.png", 0.5, 90), "<img src=b.png scale=0.5 rotate=90  />");
  EXPECT_EQ(getColorText(), "<div fontcolor=#ff0000></div>");
  EXPECT_EQ(getColorText("#00ff00", "好"), "<div fontcolor=#00ff00>好</div>");
  EXPECT_EQ(getTextWithFontFromat("字"), "<font size='24' face='' color='#111111'>字</font>");
  // The arguments come as colour, size, face, while the markup writes size, face, colour.
  EXPECT_EQ(getTextWithFontFromat("字", "#222222", 30, "x"), "<font size='30' face='x' color='#222222'>字</font>");
}

}  // namespace
}  // namespace mj
