/*
 * Lays text out as one quad per visible glyph and draws those quads from the font's pages.
 * Changing the text, font, alignment or line width rebuilds all quads, the line count and the
 * content size through layout; draw only replays the stored quads. Without a loaded font the label
 * stays empty with zero size.
 */
#include "engine/nodes/BitmapLabel.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/BitmapFont.h"

namespace eng {

std::shared_ptr<BitmapLabel> BitmapLabel::create(const std::string& text, const std::string& fntFile,
                                                 TextHAlignment alignment, float maxLineWidth, Vec2 imageOffset) {
  auto label = std::make_shared<BitmapLabel>();
  label->text_ = text;
  label->alignment_ = alignment;
  label->maxLineWidth_ = std::max(0.0f, maxLineWidth);
  label->imageOffset_ = imageOffset;
  // Set last because it runs the first layout, which reads the fields above. The label is returned
  // even if the font fails to load.
  label->setFntFile(fntFile);
  return label;
}

BitmapLabel::BitmapLabel() { setAnchorPoint({0.5f, 0.5f}); }

bool BitmapLabel::setFntFile(const std::string& fntFile) {
  fntFile_ = fntFile;
  font_ = BitmapFont::load(fntFile);
  layout();
  return font_ != nullptr;
}

void BitmapLabel::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  layout();
}

void BitmapLabel::setAlignment(TextHAlignment alignment) {
  alignment_ = alignment;
  layout();
}

void BitmapLabel::setMaxLineWidth(float width) {
  // Zero turns wrapping off, and negative widths are treated as zero.
  maxLineWidth_ = std::max(0.0f, width);
  layout();
}

void BitmapLabel::layout() {
  quads_.clear();
  lineCount_ = 0;
  if (!font_ || text_.empty()) {
    setContentSize({0.0f, 0.0f});
    return;
  }
  const std::u32string chars = decodeUtf8(text_);
  // Lines as ranges of glyph code points.
  std::vector<std::u32string> lines;
  std::u32string current;
  float pen = 0.0f;
  char32_t previous = 0;
  // Kerning depends on the glyph before, so 0 marks the start of a line, where none is added.
  auto advanceOf = [&](char32_t c, char32_t before) {
    const BitmapGlyph* g = font_->glyph(c);
    return g ? g->xAdvance + (before ? font_->kerning(before, c) : 0.0f) : 0.0f;
  };
  for (char32_t c : chars) {
    if (c == U'\n') {
      lines.push_back(std::move(current));
      current.clear();
      pen = 0.0f;
      previous = 0;
      continue;
    }
    // A character without a glyph takes no space and leaves previous alone, so its neighbours are
    // kerned as if adjacent.
    if (!font_->glyph(c)) {
      logErrorOnce("fnt-char:" + fntFile_ + ":" + std::to_string(static_cast<unsigned>(c)),
                   "bitmap font " + fntFile_ + " has no glyph " + std::to_string(static_cast<unsigned>(c)));
      continue;
    }
    const float step = advanceOf(c, previous);
    // An empty line accepts any glyph, so one wider than the limit still gets placed instead of
    // breaking forever.
    if (maxLineWidth_ > 0.0f && !current.empty() && pen + step > maxLineWidth_) {
      const std::size_t space = current.rfind(U' ');
      std::u32string rest;
      // Breaks at the last space and moves the unfinished word down. With advances of 10 and a
      // limit of 40, "ab cd" overflows at "d": "ab" becomes a line, "c" moves on and "d" joins it.
      // Without a usable space the line breaks right before the new glyph; a space at index 0
      // doesn't count, as it would leave an empty line.
      if (space != std::u32string::npos && space > 0) {
        rest = current.substr(space + 1);
        current.erase(space);
      }
      lines.push_back(std::move(current));
      current = std::move(rest);
      pen = 0.0f;
      previous = 0;
      // The moved part is measured again because its first glyph no longer has kerning from the
      // line above.
      for (char32_t r : current) {
        pen += advanceOf(r, previous);
        previous = r;
      }
      if (c == U' ') continue;  // a break eats the space it happens at
      current.push_back(c);
      pen += advanceOf(c, previous);
      previous = c;
      continue;
    }
    current.push_back(c);
    pen += step;
    previous = c;
  }
  // Added even when empty, so text ending in a newline gets a blank last line that counts in the
  // height.
  lines.push_back(std::move(current));

  struct Placed {
    char32_t c;
    float x;
  };
  std::vector<std::vector<Placed>> placed(lines.size());
  std::vector<float> widths(lines.size(), 0.0f);
  float widest = 0.0f;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    float x = 0.0f, reach = 0.0f;
    char32_t before = 0;
    for (char32_t c : lines[l]) {
      const BitmapGlyph* g = font_->glyph(c);
      if (!g) continue;
      if (before) x += font_->kerning(before, c);
      placed[l].push_back({c, x});
      // A glyph's picture can stick out past its advance. At x = 20 with offset 1, width 12 and
      // advance 10 it reaches 33 while the pen stops at 30; the line's width takes the larger.
      reach = std::max(reach, x + g->xOffset + g->rect.size.width);
      x += g->xAdvance;
      before = c;
    }
    widths[l] = std::max(x, reach);
    widest = std::max(widest, widths[l]);
  }
  // With a limit set, the box keeps that width even for shorter text, and lines align inside it: a
  // line of 60 in a box of 100 starts at 20 when centred and at 40 when right aligned.
  const float boxWidth = maxLineWidth_ > 0.0f ? maxLineWidth_ : widest;
  const float lineHeight = font_->getLineHeight();
  const float height = lineHeight * static_cast<float>(lines.size());
  for (std::size_t l = 0; l < lines.size(); ++l) {
    float lineX = 0.0f;
    if (alignment_ == TextHAlignment::Center) lineX = (boxWidth - widths[l]) * 0.5f;
    if (alignment_ == TextHAlignment::Right) lineX = boxWidth - widths[l];
    for (const Placed& p : placed[l]) {
      const BitmapGlyph* g = font_->glyph(p.c);
      // Glyphs with no picture area have already moved the pen and need no quad.
      if (g->rect.size.width <= 0.0f || g->rect.size.height <= 0.0f) continue;
      const float top = static_cast<float>(l) * lineHeight + g->yOffset;
      Quad q;
      // Offsets in the font run down from the line's top, while node coordinates run up from the
      // bottom. With two lines of height 20, a glyph of offset 4 and height 12 gets its lower edge
      // at 24 on the first line and at 4 on the second.
      q.dest = {lineX + p.x + g->xOffset, height - top - g->rect.size.height, g->rect.size.width, g->rect.size.height};
      q.source = g->rect;
      q.page = g->page;
      quads_.push_back(q);
    }
  }
  lineCount_ = lines.size();
  setContentSize({boxWidth, height});
}

void BitmapLabel::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color) {
  if (!font_) return;
  const Color4B tint{color, opacity};
  for (const Quad& q : quads_) {
    Rect dest = q.dest;
    // The offset moves only the drawn picture; content size and line layout ignore it.
    dest.origin += imageOffset_;
    renderer.drawTexture(font_->page(q.page),
                         SDL_FRect{q.source.origin.x, q.source.origin.y, q.source.size.width, q.source.size.height},
                         dest, world, tint, BlendMode::Normal, false, false);
  }
}

}  // namespace eng
