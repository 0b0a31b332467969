/*
 * Exercises a label that turns marked-up text into child nodes and lays them out in lines. A test
 * sets parameters, calls setString and then looks elements up by index or by row and column, both
 * counted from 1, to check text, style and position. Expected sizes come from separately made
 * labels of the same font size, so they do not depend on one font's metrics. Later tests cover
 * faulty markup, rebuilding, walks, the fade-in and the parameter table, and a randomised run
 * checks that elements stay inside the measured size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "UiKitTestSupport.h"
#include "app/uikit/UiRichLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

class UiRichLabelTest : public uitest::UiKitTest {
 protected:
  // The width of one character drawn in the label's default style.
  static float widthOf(const std::string& text, float size = 24.0f) {
    // Measures a throwaway label, so the expectation follows whatever font is in use.
    return newTTFLabel({.text = text, .size = size})->getContentSize().width;
  }
  static float heightOf(const std::string& text, float size = 24.0f) {
    return newTTFLabel({.text = text, .size = size})->getContentSize().height;
  }
  // A reference cast throws std::bad_cast if the element is not a text label, so a wrong node type
  // fails the test. The index must exist, and the reference does not keep the element alive once
  // the label rebuilds.
  static const eng::Label& labelAt(const UiRichLabel& label, int n) {
    return dynamic_cast<const eng::Label&>(*label.getElementWithIndex(n));
  }
};

// The text carries no tag, so the default label type alone decides how it is split; the type must
// be set before setString for it to take effect on that text.
TEST_F(UiRichLabelTest, TypeOneMakesANodePerCharacterTypeTwoOnePerRun) {
  auto one = UiRichLabel::create();
  one->setString("一二三");
  EXPECT_EQ(one->getElementCount(), 3u);
  EXPECT_EQ(labelAt(*one, 2).getString(), "二");

  auto two = UiRichLabel::create();
  two->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
  two->setString("一二三");
  ASSERT_EQ(two->getElementCount(), 1u);
  EXPECT_EQ(labelAt(*two, 1).getString(), "一二三");
  EXPECT_EQ(two->getAnchorPoint(), (eng::Vec2{0, 1})) << "anchored at its top-left corner";
}

TEST_F(UiRichLabelTest, AOneLineTextIsExactlyItsCharactersWideAndTwoLineSpacesTaller) {
  RichLabelParams params;
  params.charSpace = 3;
  params.lineSpace = 5;
  auto label = UiRichLabel::create(params);
  label->setString("ab中");
  // The character space falls between characters only, so three characters add two spaces of 3 and
  // none follows the last.
  const float w = widthOf("a") + widthOf("b") + widthOf("中") + 2 * 3;
  const float h = std::max({heightOf("a"), heightOf("b"), heightOf("中")});
  EXPECT_FLOAT_EQ(label->getSize().width, w);
  EXPECT_FLOAT_EQ(label->getSize().height, h + 10) << "two empty lines with their line spaces";
  EXPECT_EQ(label->getContentSize(), label->getSize());
  EXPECT_EQ(label->getLinesCount(), 1);
  EXPECT_FLOAT_EQ(label->getLineHeight(1), h);
  // A line that holds nothing has height 0, and so does a number far beyond the last line, so
  // callers need not check the range first.
  EXPECT_FLOAT_EQ(label->getLineHeight(2), 0);
  EXPECT_FLOAT_EQ(label->getLineHeight(9), 0);
  // Characters follow each other, the character space between them; the line's top is the
  // label's top and, aligned in the middle, each sits on the middle of the line.
  const auto& b = labelAt(*label, 2);
  // Elements are anchored at their centre, so x is the left edge plus half the width: with a and b
  // each 12 wide, b stands at 12 + 3 + 6 = 21.
  EXPECT_FLOAT_EQ(b.getPositionX(), widthOf("a") + 3 + widthOf("b") / 2);
  EXPECT_FLOAT_EQ(b.getPositionY(), label->getSize().height - h + 0.5f * h);
  EXPECT_EQ(b.getAnchorPoint(), (eng::Vec2{0.5f, 0.5f}));
}

TEST_F(UiRichLabelTest, LinesWrapAtTheMaximumWidthAndAlignAgainstTheWidestLine) {
  const float c = widthOf("中");
  RichLabelParams params;
  // Three characters fit and a fourth does not; the spare half keeps the break from hanging on
  // rounding.
  params.maxWidth = 3.5f * c;
  params.align = "居中";
  params.lineSpace = 4;
  auto label = UiRichLabel::create(params);
  label->setString("一二三四五");
  ASSERT_EQ(label->getLinesCount(), 2);
  EXPECT_EQ(dynamic_cast<eng::Label&>(*label->getElementWithRowCol(2, 1)).getString(), "四");
  EXPECT_EQ(label->getElementWithRowCol(2, 3), nullptr);
  const float h = heightOf("中");
  EXPECT_FLOAT_EQ(label->getSize().width, widthOf("一") + widthOf("二") + widthOf("三"));
  EXPECT_FLOAT_EQ(label->getSize().height, 2 * h + 2 * 4);
  // The short second line is centred against the first: it starts half the difference in.
  const auto& four = *label->getElementWithRowCol(2, 1);
  const float lineTwo = widthOf("四") + widthOf("五");
  // With every character 24 wide the lines measure 72 and 48, so the second starts 12 in and its
  // first character's centre lies at 12 + 12 = 24.
  EXPECT_FLOAT_EQ(four.getPositionX(), (label->getSize().width - lineTwo) / 2 + widthOf("四") / 2);
  // Counted down from the top: with h = 30 the label is 68 high, and 68 - 30 - 4 - 30 + 15 = 19 is
  // the middle of line two, which leaves its line space of 4 below it.
  EXPECT_FLOAT_EQ(four.getPositionY(), label->getSize().height - h - 4 - h + 0.5f * h);

  // A new maximum lays the same nodes out again.
  const auto* first = label->getElementWithIndex(1).get();
  // A maximum of 0 means no limit. Comparing the node's address shows that the change moves the
  // existing nodes instead of building new ones.
  label->setMaxWidth(0);
  EXPECT_EQ(label->getLinesCount(), 1);
  EXPECT_EQ(label->getElementWithIndex(1).get(), first);
}

// A closing punctuation mark never starts a line: the character before it comes down with it,
// and marks in a row come down together; a line of marks alone keeps its break.
TEST_F(UiRichLabelTest, AClosingPunctuationMarkNeverStartsALine) {
  struct Case {
    const char* text;
    std::vector<std::string> secondLine;  // the second line's characters
  };
  // Each line holds three characters. In the first case the full stop would open line two, so the
  // third character joins it and line one keeps two. In the third case two marks pull down the
  // same character. The last case has no mark and shows the plain break.
  const Case cases[] = {
      {"一二三。", {"三", "。"}},
      {"一二三，四", {"三", "，", "四"}},
      {"一二三」。", {"三", "」", "。"}},
      {"一二三四", {"四"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    RichLabelParams params;
    params.maxWidth = 3.5f * widthOf("中");
    auto label = UiRichLabel::create(params);
    label->setString(c.text);
    ASSERT_GE(label->getLinesCount(), 2);
    std::vector<std::string> second;
    // Ends at the first column without an element, where the lookup returns null.
    for (int col = 1; auto node = label->getElementWithRowCol(2, col); ++col) {
      second.push_back(dynamic_cast<eng::Label&>(*node).getString());
    }
    EXPECT_EQ(second, c.secondLine);
  }
  RichLabelParams narrow;
  // Only one mark fits on a line and there is no ordinary character to bring down, so the rule has
  // to give way; otherwise these marks could not wrap.
  narrow.maxWidth = 1.5f * widthOf("中");
  auto marks = UiRichLabel::create(narrow);
  marks->setString("。。");
  EXPECT_EQ(marks->getLinesCount(), 2) << "marks alone still wrap";
}

TEST_F(UiRichLabelTest, AnElementWiderThanTheMaximumStandsAloneAndMayLeaveAnEmptyLine) {
  RichLabelParams params;
  params.maxWidth = 30;
  auto label = UiRichLabel::create(params);
  label->setString("<img src='#alert_title_big.png' /><div>a</div>");
  ASSERT_EQ(label->getElementCount(), 2u);
  // The picture, 120 wide against a maximum of 30, is moved to a new line even though nothing
  // stands before it. It therefore sits in row 2, and the text after it goes to row 3.
  EXPECT_EQ(label->getElementWithRowCol(1, 1), nullptr) << "the first line stays empty";
  EXPECT_NE(dynamic_cast<eng::Sprite*>(label->getElementWithRowCol(2, 1).get()), nullptr);
  EXPECT_EQ(dynamic_cast<eng::Label&>(*label->getElementWithRowCol(3, 1)).getString(), "a");
  // The maximum only decides where lines break; it does not cap the measured width.
  EXPECT_FLOAT_EQ(label->getSize().width, 120) << "the picture's own width";
}

TEST_F(UiRichLabelTest, ItemsOfALineSitOnItsBottomMiddleOrTop) {
  struct Case {
    RichAlign valign;
    float factor;
  };
  // The alignment is accepted both as a name and as the engine's enum value, and both forms must
  // give the same factor.
  for (const Case& c : {Case{"底部对齐", 0.0f}, Case{"居中", 0.5f}, Case{"顶部对齐", 1.0f},
                        Case{eng::TextVAlignment::Bottom, 0.0f}, Case{eng::TextVAlignment::Top, 1.0f}}) {
    RichLabelParams params;
    params.valign = c.valign;
    auto label = UiRichLabel::create(params);
    label->setString("<img src='#public_head_frame_3.png' /><div>x</div>");
    const auto& text = *label->getElementWithIndex(2);
    // The factor shares out the free height above and below the text: for text 30 high, 60 points
    // are free, so its bottom edge lies at 0, 30 or 60.
    const float h = 90;  // the frame picture is the tallest item
    const float textH = text.getContentSize().height;
    // The text's bottom edge: on the line's bottom, centred, or its top on the line's top.
    EXPECT_FLOAT_EQ(text.getBoundingBox().getMinY(), c.factor * (h - textH)) << c.factor;
    EXPECT_FLOAT_EQ(label->getVAlignFactor(), c.factor);
  }
}

TEST_F(UiRichLabelTest, RunsTakeTheirStyleAndMissingOnesTheDefault) {
  RichLabelParams params;
  params.fontSize = 20;
  params.fontColor = {1, 2, 3};
  auto label = UiRichLabel::create(params);
  label->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
  // The second run names a colour that cannot be read and gives no size or outline, so it falls
  // back to the label's own 1, 2, 3 and 20. The first run's values must not carry over to it.
  label->setString("<div1 fontcolor=#ff0000 fontsize=30 outline=2,#000000>红</div1><div1 fontcolor=nope>默</div1>");
  ASSERT_EQ(label->getElementCount(), 2u);
  const auto& red = labelAt(*label, 1);
  EXPECT_EQ(red.getTextColor(), (eng::Color4B{255, 0, 0, 255}));
  EXPECT_EQ(red.getFontSize(), 30.0f);
  EXPECT_TRUE(red.hasOutline());
  const auto& plain = labelAt(*label, 2);
  EXPECT_EQ(plain.getTextColor(), (eng::Color4B{1, 2, 3, 255})) << "no colour: the default";
  EXPECT_EQ(plain.getFontSize(), 20.0f);
  EXPECT_FALSE(plain.hasOutline());
}

TEST_F(UiRichLabelTest, PicturesTakeScaleRotationAndVisibility) {
  auto label = UiRichLabel::create();
  label->setString("<img src='#public_red_point.png' scale=0.5 rotate=90 visible=false />");
  ASSERT_EQ(label->getElementCount(), 1u);
  const auto& img = *label->getElementWithIndex(1);
  EXPECT_FLOAT_EQ(img.getScale(), 0.5f);
  EXPECT_FLOAT_EQ(img.getRotation(), 90.0f);
  EXPECT_FALSE(img.isVisible());
  // A missing frame still draws a placeholder; a picture without src makes nothing.
  label->setString("<img src='#no_such.png' /><img scale=2 />");
  // Only the first tag counts: a missing picture still takes an element, while a tag with no
  // source is dropped without turning the text into plain characters.
  ASSERT_EQ(label->getElementCount(), 1u);
  EXPECT_TRUE(dynamic_cast<eng::Sprite&>(*label->getElementWithIndex(1)).isPlaceholder());
}

TEST_F(UiRichLabelTest, TypeTwoBreaksLinesAtALineBreakRunAndInsideARun) {
  auto label = UiRichLabel::create();
  label->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
  // A run that is nothing but a line break ends the line, so the next run opens row 2. A break
  // inside a longer run, as in the second text, does not add to the line count.
  label->setString("<div1>上</div1><div1>\n</div1><div1>下</div1>");
  EXPECT_EQ(dynamic_cast<eng::Label&>(*label->getElementWithRowCol(2, 1)).getString(), "下");
  EXPECT_EQ(label->getLinesCount(), 2);

  // A run written over two rows: the next run starts again at the left edge, one row lower.
  label->setString("<div1>甲\n乙</div1><div1>丙</div1>");
  ASSERT_EQ(label->getLinesCount(), 1);
  const auto& two = *label->getElementWithIndex(1);
  const auto& next = *label->getElementWithIndex(2);
  EXPECT_FLOAT_EQ(next.getBoundingBox().getMinX(), 0.0f);
  const float lineH = two.getContentSize().height;
  // The next run drops by its own height from the middle of the line: if the two-row run is 60
  // high and the next 30, its centre lies 60 below the label's top.
  EXPECT_FLOAT_EQ(next.getPositionY(), label->getSize().height - lineH + 0.5f * lineH - next.getContentSize().height);
  // The next run goes back to the left edge, so the width is the larger of the two and not their
  // sum.
  EXPECT_FLOAT_EQ(label->getSize().width, std::max(two.getContentSize().width, next.getContentSize().width));
}

TEST_F(UiRichLabelTest, TypeOneEndsALineAtANewlineCharacter) {
  auto label = UiRichLabel::create();
  label->setString("上\n下");
  ASSERT_EQ(label->getElementCount(), 3u) << "the newline is a node of its own";
  EXPECT_EQ(labelAt(*label, 2).getString(), "\n");
  // Zero height keeps the break from making its line taller, yet it still takes an index, so the
  // character after it is element 3.
  EXPECT_FLOAT_EQ(labelAt(*label, 2).getBoundingBox().size.height, 0.0f) << "it takes no height";
  EXPECT_EQ(dynamic_cast<eng::Label&>(*label->getElementWithRowCol(2, 1)).getString(), "下");
}

TEST_F(UiRichLabelTest, MalformedMarkupIsShownAsPlainTextAndLogged) {
  struct Case {
    const char* text;
    const char* logged;
  };
  for (const Case& c : {Case{"<b>粗</b>", "not support label b"}, Case{"<div>x</div1>", "does not close"},
                        Case{"<div shadow=1,2>影</div>", "parser <div> property shadow error"},
                        Case{"<div1 outline=3>描</div1>", "parser <div1> property outline error"}}) {
    // Errors pile up over the whole test, so they are cleared for each case to make the count of
    // exactly one meaningful.
    errors_.clear();
    auto label = UiRichLabel::create();
    label->setString(c.text);
    EXPECT_EQ(errorsMentioning(c.logged), 1u) << c.text;
    std::string shown;
    label->walkElements([&shown](eng::Node& node, int) {
      shown += dynamic_cast<eng::Label&>(node).getString();
      // Returning false keeps the walk going; true would end it after the first element.
      return false;
    });
    EXPECT_EQ(shown, c.text) << "every character of the text is shown as it is";
    // One fault turns the whole text plain, tags included: the first case gives eight nodes, three
    // for the opening tag, one for the character and four for the closing tag.
    EXPECT_EQ(label->getElementCount(), richtext::stringToChars(c.text).size()) << "one node per character (type 1)";
  }
}

TEST_F(UiRichLabelTest, TheSameTextTwiceDoesNotRebuildAndAnEmptyTextIsNothing) {
  auto label = UiRichLabel::create();
  label->setString("同");
  // A weak pointer does not keep the old element alive, so it can show later that the label has
  // let it go.
  std::weak_ptr<eng::Node> node = label->getElementWithIndex(1);
  label->setFontColor({255, 0, 0});
  // Setting an equal text returns without building, so the new colour, which is only read when
  // elements are made, does not show yet. Passing an empty text in between makes the next call
  // count as a change.
  label->setString("同");
  EXPECT_EQ(label->getElementWithIndex(1), node.lock()) << "a style change needs the text cleared first";
  EXPECT_EQ(labelAt(*label, 1).getTextColor(), (eng::Color4B{255, 255, 255, 255}));
  label->setString("");
  label->setString("同");
  EXPECT_TRUE(node.expired()) << "built anew";
  EXPECT_EQ(labelAt(*label, 1).getTextColor(), (eng::Color4B{255, 0, 0, 255}));
  label->setString("");
  EXPECT_EQ(label->getElementCount(), 0u);
  EXPECT_EQ(label->getSize(), (eng::Size{0, 0}));
}

TEST_F(UiRichLabelTest, LookupsByLetterGroupAndWalks) {
  auto label = UiRichLabel::create();
  label->setString("<div>ab</div><div1>ab</div1><div>a</div>");
  // The letter lookup compares an element's whole text, so the run holding both letters does not
  // match a search for one. Groups number the tagged pieces from 1: the first gives two character
  // elements, the second one run, the third one character.
  EXPECT_EQ(label->getElementsWithLetter("a").size(), 2u);
  EXPECT_EQ(label->getElementsWithLetter("ab").size(), 1u);
  EXPECT_EQ(label->getElementsWithGroup(1).size(), 2u);
  EXPECT_EQ(label->getElementsWithGroup(3).size(), 1u);
  EXPECT_TRUE(label->getElementsWithGroup(4).empty());
  int visited = 0;
  label->walkElements([&visited](eng::Node&, int index) {
    ++visited;
    return index == 2;  // stops the walk
  });
  // The callback returned true at index 2, so the remaining two of the four elements are not
  // visited.
  EXPECT_EQ(visited, 2);
  std::vector<int> columns;
  label->walkLineElements([&columns](eng::Node&, int line, int column) {
    EXPECT_EQ(line, 1);
    columns.push_back(column);
    return false;
  });
  EXPECT_EQ(columns, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(UiRichLabelTest, TheFadeInRevealsElementsInLineOrder) {
  auto label = UiRichLabel::create();
  label->setString("一二三");
  scene().addChild(label);
  std::vector<int> columns;
  // The speed is in elements per second: at 10 they start 0.1 s apart, at 0.1, 0.2 and 0.3 s. The
  // callback runs as each one begins.
  label->playAnimation(10, [&columns](eng::Node&, int, int column) { columns.push_back(column); });
  EXPECT_TRUE(label->isAnimationPlaying());
  label->playAnimation(10, [&columns](eng::Node&, int, int) { columns.push_back(99); });  // ignored while running
  frames(1);
  EXPECT_EQ(label->getElementWithIndex(1)->getOpacity(), 0);
  frames(9);  // 0.166 s: the first has begun (after 0.1 s), the second not yet (0.2 s)
  EXPECT_EQ(columns, (std::vector<int>{1}));
  frames(40);
  // No 99 appears, so the second call neither replaced the running animation's callback nor
  // started another one.
  EXPECT_EQ(columns, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(label->isAnimationPlaying());
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(label->getElementWithIndex(i)->getOpacity(), 255);

  label->playAnimation(1);
  frames(2);
  // At speed 1 the first element would begin only after a second, so all are still hidden here.
  // Stopping must bring them back to full opacity, and the 200 frames that follow (about 3.3 s)
  // outlast the third element's start, so a leftover step would show.
  label->stopAnimation();
  EXPECT_FALSE(label->isAnimationPlaying());
  frames(200);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(label->getElementWithIndex(i)->getOpacity(), 255);
}

TEST_F(UiRichLabelTest, OpacityAndColourReachEveryElement) {
  auto label = UiRichLabel::create();
  label->setString("色");
  label->setOpacity(100);
  label->setColor({10, 20, 30});
  scene().addChild(label);
  // The displayed values are read because they include what the element takes over from the label.
  EXPECT_EQ(label->getElementWithIndex(1)->getDisplayedOpacity(), 100);
  EXPECT_EQ(label->getElementWithIndex(1)->getDisplayedColor(), (eng::Color3B{10, 20, 30}));
}

TEST_F(UiRichLabelTest, TheFactoryReadsAParameterTable) {
  auto label = newRichLable(Value::map({{"fontSize", 30},
                                        {"fontColor", "#00ff00"},
                                        {"maxWidth", 200},
                                        {"lineSpace", 6},
                                        {"align", "右对齐"},
                                        {"valign", static_cast<int>(eng::TextVAlignment::Top)},
                                        {"shadow", "1,-1,0,#000000"}}));
  EXPECT_EQ(label->getFontSize(), 30.0f);
  EXPECT_EQ(label->getFontColor(), (eng::Color3B{0, 255, 0}));
  EXPECT_EQ(label->getMaxWidth(), 200.0f);
  EXPECT_EQ(label->getLineSpace(), 6.0f);
  EXPECT_EQ(label->getAlignFactor(), 1.0f);
  EXPECT_EQ(label->getVAlignFactor(), 1.0f);
  ASSERT_TRUE(label->getShadow().has_value());
  EXPECT_EQ(*label->getShadow(), (RichShadow{1, -1, 0, {0, 0, 0}}));

  // Unknown values do not fail the call: the horizontal one falls back to left (0) and the
  // vertical one to the middle (0.5). Each is logged once, and neither search text matches the
  // other's message.
  auto invalid = newRichLable(Value::map({{"align", "中间"}, {"valign", 7}}));
  EXPECT_EQ(invalid->getAlignFactor(), 0.0f);
  EXPECT_EQ(invalid->getVAlignFactor(), 0.5f);
  EXPECT_EQ(errorsMentioning("invalid alignment of align"), 1u);
  EXPECT_EQ(errorsMentioning("invalid alignment of valign"), 1u);
}

// Markup comes from tables and servers: any mix of tags, broken tags, attributes, pictures, line
// breaks and cut-off characters builds a label whose elements all lie inside its measured size.
// (Type 2 runs written over several rows are lowered below their line by design, so the bounds
// are checked there only for texts without line breaks.)
TEST_F(UiRichLabelTest, AnyMixOfMarkupFragmentsLaysOutInsideItsSize) {
  // Fragments are joined without separators, so neighbours can complete each other: an unclosed
  // tag start followed by a bracket forms a valid tag.
  static constexpr const char* kFragments[] = {"<div1 fontcolor=#ff0000>",
                                               "</div1>",
                                               "<div fontsize=40 outline=2,#000000>",
                                               "</div>",
                                               "<div1",
                                               ">",
                                               "<",
                                               "</",
                                               "=",
                                               "'",
                                               "\"",
                                               "<img src=#missing.png scale=2 />",
                                               "<img src='a.png' rotate=90/>",
                                               "<div shadow=1,-1,1,#00ff00>",
                                               "<div1 outline=>",
                                               "金币",
                                               "x100",
                                               " ",
                                               "\n",
                                               "<br>",
                                               "\xE9\x87",
                                               "\xFF",
                                               "<img src=",
                                               "fontcolor=#12",
                                               "<div1 fontsize=-5>",
                                               "<div1 fontsize=1e30>",
                                               "<DIV1>"};
  // The fixed seed lets a failing text come up again on the next run with the same standard
  // library.
  std::mt19937 random(20261226u);
  // Both bounds are inclusive, so the upper one is the last index. The length may be 0, which
  // tests an empty text as well.
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kFragments) - 1);
  std::uniform_int_distribution<int> length(0, 14);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += kFragments[pick(random)];
    // Every third round has no maximum width and every second one uses type two, so any six rounds
    // in a row cover all four combinations.
    auto label = UiRichLabel::create({.maxWidth = round % 3 == 0 ? 0.0f : 120.0f});
    if (round % 2 == 1) label->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
    label->setString(text);
    const eng::Size size = label->getSize();
    const bool bounded = round % 2 == 0 || text.find('\n') == std::string::npos;
    // Finiteness is asserted first, since an infinite size would pass the checks for not being
    // negative and make the bounds below meaningless.
    ASSERT_TRUE(std::isfinite(size.width) && std::isfinite(size.height)) << text;
    ASSERT_GE(size.width, 0.0f) << text;
    ASSERT_GE(size.height, 0.0f) << text;
    if (!bounded) continue;
    // Half a point of tolerance absorbs rounding in the positions.
    label->walkElements([&](eng::Node& node, int index) {
      const eng::Rect box = node.getBoundingBox();
      EXPECT_GE(box.getMinX(), -0.5f) << text << " element " << index;
      EXPECT_LE(box.getMaxX(), size.width + 0.5f) << text << " element " << index;
      EXPECT_GE(box.getMinY(), -0.5f) << text << " element " << index;
      EXPECT_LE(box.getMaxY(), size.height + 0.5f) << text << " element " << index;
      return false;
    });
  }
}

// The form is three numbers and a colour, given as one text. An unreadable colour still yields a
// shadow, but a missing part, a plain number or an empty value yields none.
TEST(RichShadowForm, FourPartsOrNothing) {
  EXPECT_EQ(parseRichShadow(Value("2,-3,1,#ff0000")), (RichShadow{2, -3, 1, {255, 0, 0}}));
  EXPECT_EQ(parseRichShadow(Value("2,-3,1,red")), (RichShadow{2, -3, 1, {255, 255, 255}})) << "no colour: white";
  EXPECT_EQ(parseRichShadow(Value("2,-3,1")), std::nullopt);
  EXPECT_EQ(parseRichShadow(Value(2)), std::nullopt);
  EXPECT_EQ(parseRichShadow(Value()), std::nullopt);
}

}  // namespace
}  // namespace mj
