// The label's italics, underline, strikethrough and glow, read from the drawn pixels: each style
// shows only while it is on, where it belongs (under the baseline, through the middle, around
// the glyphs, slanting their tops right), follows line breaks and alignment, and takes room only
// where it needs it.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "EngineFixture.h"
#include "engine/nodes/Label.h"
#include "engine/text/FontLibrary.h"

namespace engtest {
namespace {

using namespace eng;

constexpr float kAt = 100.0f;
constexpr int kSize = 40;
const Color4B kInk{255, 60, 0, 255};

// The pixels of a label's box, row 0 at the top.
struct Picture {
  int w = 0;
  int h = 0;
  std::vector<Color4B> px;
  Color4B at(int x, int y) const { return px[static_cast<std::size_t>(y * w + x)]; }
  bool inked(int x, int y) const { return at(x, y).r > 128; }
  // Rows with any inked pixel in columns [x0, x1).
  std::vector<int> inkedRows(int x0, int x1) const {
    std::vector<int> rows;
    for (int y = 0; y < h; ++y) {
      for (int x = std::max(0, x0); x < std::min(w, x1); ++x) {
        if (inked(x, y)) {
          rows.push_back(y);
          break;
        }
      }
    }
    return rows;
  }
  // Columns with any inked pixel in rows [y0, y1).
  std::vector<int> inkedColumns(int y0, int y1) const {
    std::vector<int> cols;
    for (int x = 0; x < w; ++x) {
      for (int y = std::max(0, y0); y < std::min(h, y1); ++y) {
        if (inked(x, y)) {
          cols.push_back(x);
          break;
        }
      }
    }
    return cols;
  }
  int count(const std::function<bool(Color4B)>& pred) const {
    return static_cast<int>(std::count_if(px.begin(), px.end(), pred));
  }
};

class LabelStyleTest : public EngineTest {
 protected:
  std::shared_ptr<Label> make(const std::string& text, Size dimensions = {},
                              TextHAlignment align = TextHAlignment::Left) {
    auto label = Label::createWithTTF(text, "fonts/font_use.ttf", kSize, dimensions, align);
    label->setTextColor(kInk);
    label->setAnchorPoint({0, 0});
    label->setPosition(kAt, kAt);
    return label;
  }
  // Draws the label alone on the black frame and reads its box.
  Picture draw(const std::shared_ptr<Label>& label) {
    scene().removeAllChildren();
    scene().addChild(label);
    headless().renderFrame();
    return read(label->getContentSize());
  }
  // The frame's pixels of the `box` whose bottom-left corner is at the labels' place.
  Picture read(Size box) {
    Picture p;
    p.w = static_cast<int>(std::ceil(box.width));
    p.h = static_cast<int>(std::ceil(box.height));
    for (int y = 0; y < p.h; ++y) {
      for (int x = 0; x < p.w; ++x) {
        p.px.push_back(headless().readDesignPixel({kAt + x + 0.5f, kAt + p.h - y - 0.5f}));
      }
    }
    return p;
  }
  int ascent(const Label& label) {
    TTF_Font* font = FontLibrary::instance().font(label.getFontPath(), kSize);
    return font ? TTF_FontAscent(font) : 0;
  }
  // Columns inside the text that no glyph touches (the gaps between characters).
  static std::vector<int> gapColumns(const Picture& plain) {
    const auto cols = plain.inkedColumns(0, plain.h);
    std::vector<int> gaps;
    if (cols.empty()) return gaps;
    for (int x = cols.front(); x <= cols.back(); ++x) {
      if (!std::binary_search(cols.begin(), cols.end(), x)) gaps.push_back(x);
    }
    return gaps;
  }
};

TEST_F(LabelStyleTest, UnderlineRunsUnderTheBaselineAndStrikethroughThroughTheMiddle) {
  auto plainLabel = make("口口口");
  const Picture plain = draw(plainLabel);
  const int baseline = ascent(*plainLabel);
  ASSERT_GT(baseline, 0);
  const std::vector<int> gaps = gapColumns(plain);
  ASSERT_FALSE(gaps.empty()) << "the characters stand apart";
  const auto glyphRows = plain.inkedRows(0, plain.w);
  ASSERT_FALSE(glyphRows.empty());
  const int inkTop = glyphRows.front(), inkBottom = glyphRows.back();

  struct Case {
    const char* name;
    bool underline;
    bool strike;
    float lineHeight;  // 0: the font's
  };
  // A line height below the font's cuts the line's picture short of its descent; the
  // underline still shows inside it.
  const Case cases[] = {{"plain", false, false, 0},
                        {"underline", true, false, 0},
                        {"strikethrough", false, true, 0},
                        {"underline in a tight line", true, false, kSize},
                        {"strikethrough in a tight line", false, true, kSize}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto label = make("口口口");
    auto unstyled = make("口口口");
    if (c.lineHeight > 0) {
      label->setLineHeight(c.lineHeight);
      unstyled->setLineHeight(c.lineHeight);
    }
    label->setUnderline(c.underline);
    label->setStrikethrough(c.strike);
    EXPECT_EQ(label->hasUnderline(), c.underline);
    EXPECT_EQ(label->hasStrikethrough(), c.strike);
    EXPECT_EQ(label->getContentSize(), unstyled->getContentSize()) << "a line takes no room";
    const Picture p = draw(label);
    // Only the lines cross the gaps between the characters.
    std::vector<int> under, through;
    for (int x : gaps) {
      for (int y : p.inkedRows(x, x + 1)) {
        (y >= baseline ? under : through).push_back(y);
        const Color4B px = p.at(x, y);
        EXPECT_TRUE(px.r > 200 && px.g < 120 && px.b < 60) << "a line in the text colour at " << x << "," << y;
      }
    }
    EXPECT_EQ(!under.empty(), c.underline) << "underline pixels below the baseline";
    EXPECT_EQ(!through.empty(), c.strike) << "strikethrough pixels above the baseline";
    if (c.strike && !through.empty()) {
      const float middle = (inkTop + inkBottom) / 2.0f;
      const float line = (through.front() + through.back()) / 2.0f;
      EXPECT_NEAR(line, middle, kSize * 0.15f) << "through the middle of the glyphs";
    }
    if (c.underline && !under.empty()) {
      // Under the glyphs (where the line's height leaves room) and across every column of the
      // text, gaps included.
      if (c.lineHeight == 0) { EXPECT_GE(under.front(), inkBottom - 1); }
      const auto cols = p.inkedColumns(under.front(), under.back() + 1);
      EXPECT_GE(static_cast<int>(cols.size()), p.w - 2) << "the underline spans the line";
    }
  }
}

TEST_F(LabelStyleTest, LinesFollowEachLineOfTextAndItsAlignment) {
  struct Case {
    TextHAlignment align;
    const char* name;
  };
  const Case cases[] = {
      {TextHAlignment::Left, "left"}, {TextHAlignment::Center, "centre"}, {TextHAlignment::Right, "right"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto plainLabel = make("口口口\n口", {300, 0}, c.align);
    const Picture plain = draw(plainLabel);
    auto label = make("口口口\n口", {300, 0}, c.align);
    label->setUnderline(true);
    const Picture p = draw(label);
    const int baseline = ascent(*label);
    const int step = static_cast<int>(std::lround(label->getLineHeight()));
    for (int line = 0; line < 2; ++line) {
      // The band under this line's baseline, which its glyphs leave empty.
      const int y0 = line * step + baseline + 1, y1 = (line + 1) * step;
      const auto glyphs = plain.inkedColumns(line * step, y0);
      const auto lined = p.inkedColumns(y0, y1);
      ASSERT_FALSE(glyphs.empty());
      ASSERT_FALSE(lined.empty()) << "line " << line << " is underlined";
      EXPECT_NEAR(lined.front(), glyphs.front(), kSize * 0.2) << "line " << line << " starts with its text";
      EXPECT_NEAR(lined.back(), glyphs.back(), kSize * 0.2) << "line " << line << " ends with its text";
    }
  }
  // Switched off again, the lines are gone.
  auto label = make("口口口\n口");
  label->setUnderline(true);
  draw(label);
  label->setUnderline(false);
  const Picture off = draw(label);
  const Picture plain = draw(make("口口口\n口"));
  EXPECT_EQ(off.count([](Color4B c) { return c.r > 128; }), plain.count([](Color4B c) { return c.r > 128; }));
}

TEST_F(LabelStyleTest, GlowHaloesTheGlyphsInItsColour) {
  auto plainLabel = make("口口");
  const Picture plain = draw(plainLabel);
  auto green = [](Color4B c) { return c.g > 60 && c.r < 60; };
  EXPECT_EQ(plain.count(green), 0);

  auto label = make("口口");
  label->enableGlow({0, 255, 0, 255});
  EXPECT_TRUE(label->hasGlow());
  const int r = label->getGlowRadius();
  ASSERT_GT(r, 0);
  EXPECT_EQ(label->getContentSize(),
            (Size{plainLabel->getContentSize().width + 2 * r, plainLabel->getContentSize().height + 2 * r}))
      << "the halo's reach on every side";
  const Picture p = draw(label);
  // Every glyph pixel of the plain label, moved by the halo's room, is still the text's.
  int kept = 0, glyph = 0;
  for (int y = 0; y < plain.h; ++y) {
    for (int x = 0; x < plain.w; ++x) {
      if (plain.at(x, y).r < 250) continue;
      ++glyph;
      kept += p.at(x + r, y + r).r > 200 ? 1 : 0;
    }
  }
  ASSERT_GT(glyph, 50);
  EXPECT_GE(kept, glyph * 9 / 10);
  // Green just outside the glyphs; nothing far from them.
  EXPECT_GT(p.count(green), glyph / 2) << "a halo around the glyphs";
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{p.w - 1, 0}, std::pair{0, p.h - 1}}) {
    EXPECT_LT(p.at(x, y).g, 40) << "the corner " << x << "," << y << " lies beyond the halo";
  }
  // A new colour redraws the halo in place; off takes it and its room away.
  label->enableGlow({0, 0, 255, 255});
  const Size glowing = label->getContentSize();
  const Picture blue = draw(label);
  EXPECT_EQ(blue.count(green), 0);
  EXPECT_GT(blue.count([](Color4B c) { return c.b > 60 && c.r < 60 && c.g < 60; }), glyph / 2);
  EXPECT_EQ(glowing, label->getContentSize());
  label->disableGlow();
  EXPECT_FALSE(label->hasGlow());
  EXPECT_EQ(label->getGlowRadius(), 0);
  EXPECT_EQ(label->getContentSize(), plainLabel->getContentSize());
  EXPECT_EQ(draw(label).count([](Color4B c) { return c.b > 60 && c.r < 60; }), 0);
}

TEST_F(LabelStyleTest, ItalicsSlantTheTopOfAGlyphRight) {
  // The mean column of the ink in the top and in the bottom quarter of the glyph's rows.
  auto slant = [](const Picture& p) {
    const auto rows = p.inkedRows(0, p.w);
    const int top = rows.front(), bottom = rows.back(), quarter = std::max(1, (bottom - top) / 4);
    auto meanX = [&](int y0, int y1) {
      double sum = 0;
      int n = 0;
      for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < p.w; ++x) {
          if (p.inked(x, y)) {
            sum += x;
            ++n;
          }
        }
      }
      return n ? sum / n : 0.0;
    };
    return meanX(top, top + quarter) - meanX(bottom - quarter + 1, bottom + 1);
  };
  for (const char* text : {"I", "丨", "H"}) {
    SCOPED_TRACE(text);
    auto upright = make(text);
    const Picture plain = draw(upright);
    ASSERT_FALSE(plain.inkedRows(0, plain.w).empty());
    EXPECT_NEAR(slant(plain), 0.0, 1.0) << "an upright glyph";
    auto label = make(text);
    label->setItalics(true);
    EXPECT_TRUE(label->isItalics());
    const Picture italic = draw(label);
    EXPECT_GT(slant(italic), kSize * 0.06) << "the top leans right";
    EXPECT_GE(label->getContentSize().width, upright->getContentSize().width) << "room for the overhang";
    EXPECT_EQ(label->getContentSize().height, upright->getContentSize().height);
    // Nothing of the slanted glyph is cut at the box's right edge.
    const auto cols = italic.inkedColumns(0, italic.h);
    EXPECT_LT(cols.back(), italic.w - 1);
    label->setItalics(false);
    EXPECT_EQ(label->getContentSize(), upright->getContentSize());
    EXPECT_NEAR(slant(draw(label)), 0.0, 1.0);
  }
}

// The ink of a picture from its first inked row and column: rows, columns and the inked pixels
// of each row.
struct Ink {
  std::vector<int> rows;
  std::vector<int> columns;
  std::vector<int> perRow;
  int total = 0;
};

Ink inkOf(const Picture& p) {
  Ink ink;
  const auto rows = p.inkedRows(0, p.w);
  const auto cols = p.inkedColumns(0, p.h);
  if (rows.empty() || cols.empty()) return ink;
  for (int y : rows) ink.rows.push_back(y - rows.front());
  for (int x : cols) ink.columns.push_back(x - cols.front());
  for (int y = rows.front(); y <= rows.back(); ++y) {
    int n = 0;
    for (int x = 0; x < p.w; ++x) n += p.inked(x, y) ? 1 : 0;
    ink.perRow.push_back(n);
    ink.total += n;
  }
  return ink;
}

// A scaled text is drawn at the size it is shown at: its strokes keep every row and column an
// unscaled text of that size has (a text shrunk from its own picture loses whole rows of
// strokes, the tops of some of them), whether the label or a parent is scaled, the scale is
// set before the first frame or after, or the effects scale with it.
TEST_F(LabelStyleTest, AScaledTextReadsAsAnUnscaledTextOfItsShownSize) {
  struct Case {
    const char* name;
    float scale;
    bool parentScaled;
    bool scaledAfterAFrame;
    int outline;
  };
  const Case cases[] = {{"the ranked banner's 0.83", 0.83f, false, false, 0},
                        {"a half", 0.5f, false, false, 0},
                        {"a parent's 0.7", 0.7f, true, false, 0},
                        {"0.83 set after the label was shown", 0.83f, false, true, 0},
                        {"0.6 with an outline", 0.6f, false, false, 2},
                        {"enlarged 1.5", 1.5f, false, false, 0}};
  const std::string text = "三雀神争霸";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float shownSize = kSize * c.scale;
    auto reference = Label::createWithTTF(text, "fonts/font_use.ttf", shownSize);
    reference->setTextColor(kInk);
    if (c.outline > 0) reference->enableOutline({0, 0, 255, 255}, static_cast<int>(std::lround(c.outline * c.scale)));
    reference->setAnchorPoint({0, 0});
    reference->setPosition(kAt, kAt);
    const Picture wanted = draw(reference);
    const Size box{wanted.w + 8.0f, wanted.h + 8.0f};

    auto label = make(text);
    if (c.outline > 0) label->enableOutline({0, 0, 255, 255}, c.outline);
    std::shared_ptr<Node> shown = label;
    if (c.parentScaled) {
      auto parent = Node::create();
      parent->setPosition(kAt, kAt);
      label->setPosition(0, 0);
      parent->addChild(label);
      parent->setScale(c.scale);
      shown = parent;
    } else if (!c.scaledAfterAFrame) {
      label->setScale(c.scale);
    }
    scene().removeAllChildren();
    scene().addChild(shown);
    headless().renderFrame();
    if (c.scaledAfterAFrame) {
      label->setScale(c.scale);
      headless().renderFrame();
      headless().renderFrame();
    }
    const Picture got = read(box);
    const Ink want = inkOf(wanted), have = inkOf(got);
    ASSERT_GT(want.total, 100);
    EXPECT_EQ(have.rows, want.rows) << "the same inked rows";
    EXPECT_EQ(have.columns, want.columns) << "the same inked columns";
    EXPECT_EQ(have.perRow, want.perRow) << "each row's strokes whole";
  }
}

TEST_F(LabelStyleTest, StylesStartOffAndEffectsOffClearsThemAll) {
  auto label = make("样式");
  const Size plain = label->getContentSize();
  EXPECT_FALSE(label->isItalics());
  EXPECT_FALSE(label->hasUnderline());
  EXPECT_FALSE(label->hasStrikethrough());
  EXPECT_FALSE(label->hasGlow());
  EXPECT_EQ(label->getGlowRadius(), 0);
  label->setItalics(true);
  label->setUnderline(true);
  label->setStrikethrough(true);
  label->enableGlow({255, 255, 255, 255});
  label->enableOutline({0, 0, 0, 255}, 2);
  EXPECT_NE(label->getContentSize(), plain);
  label->disableEffects();
  EXPECT_FALSE(label->isItalics() || label->hasUnderline() || label->hasStrikethrough() || label->hasGlow() ||
               label->hasOutline());
  EXPECT_EQ(label->getContentSize(), plain);
}

}  // namespace
}  // namespace engtest
