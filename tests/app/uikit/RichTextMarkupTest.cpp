/*
 * Checks how rich-text markup becomes a flat list of runs, and the helpers that type attribute
 * values, read colours and cut strings. read() parses a text and turns each element into one line
 * through describe(), so whole results compare as plain string lists. Text that is not already
 * enclosed in tags gets an enclosing one first, and many expected results depend on that step.
 */
#include <gtest/gtest.h>

#include "app/uikit/RichTextMarkup.h"

namespace mj::richtext {
namespace {

// One element as text: tag, attributes in name order, content (or "/" for none).
std::string describe(const Element& e) {
  std::string out = e.tag + "{";
  bool first = true;
  for (const auto& [name, value] : e.attrs) {
    // Quotes mark string values only, so the expected text tells the number scale=0.5 from the
    // string '0.5'.
    out += (first ? "" : " ") + name + "=" + (value.isString() ? "'" + value.str() + "'" : value.toString());
    first = false;
  }
  out += "}";
  out += e.content ? "[" + *e.content + "]" : "/";
  return out;
}

std::vector<std::string> read(std::string_view text, int type = 1) {
  Parsed p = parse(text, type);
  // Records a failure but goes on, so the caller's comparison still shows which elements were
  // read. The message checks for an empty error list before it takes the first entry.
  EXPECT_TRUE(p.ok()) << text << ": " << (p.errors.empty() ? "" : p.errors.front());
  std::vector<std::string> out;
  for (const auto& e : p.elements) out.push_back(describe(e));
  return out;
}

using Texts = std::vector<std::string>;

TEST(RichTextMarkup, TheAppsOwnMarkupReadsIntoItsRuns) {
  struct Case {
    const char* text;
    // Chooses the tag put round text that is not enclosed: 1 gives div and 2 gives div1. Text with
    // outer tags of its own keeps them, as the "成就奖励" case shows with type 1.
    int type;
    // An enclosing tag yields a run only for text it holds: the picture followed by " 100" gives
    // the picture and then the text with its blank, and no empty div before them.
    Texts expected;
  };
  const Case cases[] = {
      {"纯文本", 1, {"div{}[纯文本]"}},
      {"纯文本", 2, {"div1{}[纯文本]"}},
      {"<div1 fontcolor=#ff0000>成就奖励</div1>", 1, {"div1{fontcolor='#ff0000'}[成就奖励]"}},
      // Begins with a tag but ends with text: enclosed, so the number after the picture shows.
      {"<img src='icon_item_middle_b_201.png' scale=0.5 /> 100",
       1,
       {"img{scale=0.5 src='icon_item_middle_b_201.png'}/", "div{}[ 100]"}},
      {"<div1>本局桌费</div1><div1 fontcolor=#ffff00>500</div1><div1>金豆</div1>",
       2,
       {"div1{}[本局桌费]", "div1{fontcolor='#ffff00'}[500]", "div1{}[金豆]"}},
      {"<div shadow=1,-1,1,#000000>阴影</div>", 1, {"div{shadow='1,-1,1,#000000'}[阴影]"}},
      // An opening tag where the closing one belongs ends the run.
      {"<div1 outline=3,#6E1D16>金币<div1>", 2, {"div1{outline='3,#6E1D16'}[金币]"}},
      {"<div1 outline=3,#6E1D16>金币<div1>x100<div1>", 2, {"div1{outline='3,#6E1D16'}[金币]", "div1{}[x100]"}},
      // Text between two top-level elements is not shown.
      {"<div1>a</div1>丢失<div1>b</div1>", 2, {"div1{}[a]", "div1{}[b]"}},
      // A nested run has its own tag's attributes only.
      {"<div fontcolor=#ff0000>红<div1>白</div1>红</div>",
       1,
       {"div{fontcolor='#ff0000'}[红]", "div1{}[白]", "div{fontcolor='#ff0000'}[红]"}},
      {"<div1>前<img src=#a.png />后</div1>", 2, {"div1{}[前]", "img{src='#a.png'}/", "div1{}[后]"}},
      // Names and attribute names in any case; a lone picture is enclosed and still read.
      {"<DIV1 FontColor=#00FF00 fontSize=30>绿</DIV1>", 2, {"div1{fontcolor='#00FF00' fontsize=30}[绿]"}},
      {"<img src='a.png'/>", 1, {"img{src='a.png'}/"}},
      // An unquoted value runs to the next blank or ">", so it keeps a slash written against it.
      {"<img src=a.png/>", 1, {"img{src='a.png/'}/"}},
      {"<img src=a.png visible=FALSE />", 1, {"img{src='a.png' visible=false}/"}},
      // A "<" without its ">" is plain text.
      {"3 < 5", 1, {"div{}[3 < 5]"}},
      {"", 1, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text, c.type), c.expected) << c.text;
}

// The two cases with a surplus </div1> differ in their ends. The one ending in "tail" is enclosed
// in a div first, so the surplus tag meets that open div; the other begins and ends with tags, is
// read as it is, and the surplus tag finds nothing open.
TEST(RichTextMarkup, MarkupThatCannotBeReadIsReportedAndReadingStops) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"<b>粗</b>", "not support label b"},
      {"<font color=red>x</font>", "not support label font"},
      {"<div>x</div1>", "</div1> does not close <div>"},
      {"<div1>x</div1></div1>tail", "</div1> does not close <div>"},
      {"<div1>a</div1></div1><div1>b</div1>", "</div1> closes no tag"},
      {"< >x</div>", "a tag without a name"},
  };
  for (const auto& c : cases) {
    Parsed p = parse(c.text, 1);
    // Has to stop the test here, because front() on an empty error list is undefined.
    ASSERT_FALSE(p.ok()) << c.text;
    EXPECT_NE(p.errors.front().find(c.error), std::string::npos) << c.text << " gave " << p.errors.front();
  }
}

// True needs a tag at the start, a different tag at the end and something in between. Anything
// else gets enclosed, which does no harm to a lone picture, since the added div holds no text and
// gives no run.
TEST(RichTextMarkup, WhetherATextIsReadAsItIs) {
  EXPECT_TRUE(isEnclosedInTags("<div1>a</div1>"));
  EXPECT_FALSE(isEnclosedInTags("<div1></div1>")) << "nothing between the two tags";
  EXPECT_FALSE(isEnclosedInTags("<img src=a.png />")) << "one tag is both first and last";
  EXPECT_FALSE(isEnclosedInTags("a<div1>b</div1>"));
  EXPECT_FALSE(isEnclosedInTags("<div1>b</div1>c"));
  EXPECT_FALSE(isEnclosedInTags("<a"));
}

TEST(RichTextMarkup, AttributeValuesAreTyped) {
  EXPECT_EQ(attributeValue("'a.png'"), Value("a.png"));
  EXPECT_EQ(attributeValue("\"a.png\"/"), Value("a.png")) << "between the first and the last quote";
  // The single quote is both the first and the last one, so nothing lies between them.
  EXPECT_EQ(attributeValue("'"), Value(""));
  EXPECT_EQ(attributeValue("True"), Value(true));
  EXPECT_EQ(attributeValue("false"), Value(false));
  EXPECT_EQ(attributeValue("0.5"), Value(0.5));
  EXPECT_EQ(attributeValue("-12"), Value(-12));
  EXPECT_EQ(attributeValue("#ff0000"), Value("#ff0000"));
  // Only a value that is a number as a whole becomes one; here the letters keep it text, and its
  // leading zeros with it.
  EXPECT_EQ(attributeValue("00FF00"), Value("00FF00"));
  // Number parsers such as strtod accept "inf", so it has to be kept as text on purpose.
  EXPECT_EQ(attributeValue("inf"), Value("inf"));
  EXPECT_EQ(attributeValue("1,-1,1,#000"), Value("1,-1,1,#000"));
}

// The number 012345 becomes 12345, whose pieces 12, 34 and 5 give {0x12, 0x34, 0x05}. 001234
// becomes 1234, which leaves nothing for blue, so there is no colour. A value already held as a
// string keeps its zeros, so "000000" is black.
TEST(RichTextMarkup, ColoursReadTheLastSixCharacters) {
  struct Case {
    Value value;
    std::optional<eng::Color3B> expected;
  };
  const Case cases[] = {
      {Value("#ff0000"), eng::Color3B{255, 0, 0}},
      {Value("00FF00"), eng::Color3B{0, 255, 0}},
      {Value("0x#1a2b3c"), eng::Color3B{0x1a, 0x2b, 0x3c}},
      {Value("000000"), eng::Color3B{0, 0, 0}},
      // Digits only, unquoted: read as a number first, so leading zeros go.
      {attributeValue("123456"), eng::Color3B{0x12, 0x34, 0x56}},
      {attributeValue("012345"), eng::Color3B{0x12, 0x34, 0x05}},
      {attributeValue("001234"), std::nullopt},
      {attributeValue("000000"), std::nullopt},
      {Value("#fff"), std::nullopt},
      {Value("red"), std::nullopt},
      {Value("#gg0000"), std::nullopt},
      {Value(), std::nullopt},
      {Value(true), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(convertColor(c.value), c.expected) << c.value.toString();
}

TEST(RichTextMarkup, CharactersByTheirFirstByteAndSplitting) {
  std::size_t bytes = 0;
  const auto chars = stringToChars("a中\xF0\x9F\x80\x84\x80z", &bytes);
  EXPECT_EQ(chars, (Texts{"a", "中", "\xF0\x9F\x80\x84", "\x80", "z"}));
  // 1 for "a", 3 for "中", 4 for the next character, 1 for the stray byte and 1 for "z". A byte
  // that cannot begin a character still counts as a piece of its own.
  EXPECT_EQ(bytes, 10u);
  EXPECT_EQ(stringToChars("\xE4\xB8"), (Texts{"\xE4\xB8"})) << "a cut sequence stays one piece";
  EXPECT_EQ(split("a,b,,c", ","), (Texts{"a", "b", "", "c"}));
  // The separator is matched as a whole and literally, neither dot by dot nor as a pattern.
  EXPECT_EQ(split("a..b", ".."), (Texts{"a", "b"}));
  EXPECT_EQ(split("abc", ","), (Texts{"abc"}));
  // An empty separator has no place to cut, so the answer is no list, unlike a separator that is
  // merely absent, which gives the whole text.
  EXPECT_EQ(split("abc", ""), std::nullopt);
}

}  // namespace
}  // namespace mj::richtext
