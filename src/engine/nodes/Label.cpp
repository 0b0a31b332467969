#include "engine/nodes/Label.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/TextRuns.h"

namespace eng {
namespace {

// Text pictures beyond this size are cut (a runaway text must not exhaust memory).
constexpr int kMaxTextPixels = 4096;

std::size_t utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// Byte length of the first `count` characters of `s`.
std::size_t utf8Bytes(const std::string& s, int count) {
  std::size_t i = 0;
  for (int n = 0; n < count && i < s.size(); ++n) i += utf8Length(static_cast<unsigned char>(s[i]));
  return std::min(i, s.size());
}

bool isWordByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x80 && (std::isalnum(u) || c == '\'' || c == '-' || c == '_');
}

void trimSpaces(std::string& s, bool front) {
  if (front) {
    const auto n = s.find_first_not_of(' ');
    s.erase(0, n == std::string::npos ? s.size() : n);
  } else {
    const auto n = s.find_last_not_of(' ');
    s.erase(n == std::string::npos ? 0 : n + 1);
  }
}

// Straight-alpha "over" of `src` onto `dst` at (x, y); both RGBA32.
void composite(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
  for (int sy = 0; sy < src->h; ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= dst->h) continue;
    const auto* srow = static_cast<const std::uint8_t*>(src->pixels) + sy * src->pitch;
    auto* drow = static_cast<std::uint8_t*>(dst->pixels) + dy * dst->pitch;
    for (int sx = 0; sx < src->w; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= dst->w) continue;
      const std::uint8_t* s = srow + sx * 4;
      std::uint8_t* d = drow + dx * 4;
      const unsigned sa = s[3];
      if (sa == 0) continue;
      const unsigned da = d[3];
      const unsigned outA = sa + da * (255 - sa) / 255;
      if (outA == 0) continue;
      for (int c = 0; c < 3; ++c) {
        d[c] = static_cast<std::uint8_t>((s[c] * sa + d[c] * da * (255 - sa) / 255) / outA);
      }
      d[3] = static_cast<std::uint8_t>(outA);
    }
  }
}

SDL_Color sdlColor(Color4B c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

// Where underline and strikethrough run, in rows of a line's picture (its top is row 0).
struct LineMarks {
  int underlineTop = 0;
  int strikeTop = 0;
  int thickness = 1;
};

LineMarks lineMarks(int pixelSize, int ascent, int lineStep) {
  LineMarks m;
  m.thickness = std::max(1, static_cast<int>(std::lround(pixelSize / 16.0)));
  // Just under the baseline, clear of the glyphs' feet, but inside the line's own height: a
  // line height below the font's cuts the last line's picture there.
  const int clear = ascent + std::max(1, static_cast<int>(std::lround(pixelSize * 0.1)));
  m.underlineTop = std::max(ascent, std::min(clear, lineStep - m.thickness));
  // The strike through the middle of a CJK character (a little above the middle of the ascent).
  m.strikeTop = ascent - static_cast<int>(std::lround(ascent * 0.4)) - m.thickness / 2;
  return m;
}

// Paints the rows [top, top + height) of a line's picture across its whole width in `color`,
// uniting with the glyphs already there (the line and the glyphs are one shape of one colour).
void markRows(SDL_Surface* s, int top, int height, Color4B color) {
  for (int y = std::max(0, top); y < std::min(s->h, top + height); ++y) {
    auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      std::uint8_t* p = row + x * 4;
      p[0] = color.r;
      p[1] = color.g;
      p[2] = color.b;
      p[3] = std::max(p[3], color.a);
    }
  }
}

// One pass of a box blur of radius `r` along rows (`stride` 1) or columns (`stride` = width).
void boxBlur(std::vector<int>& v, int w, int h, int r, bool alongRows) {
  std::vector<int> out(v.size(), 0);
  const int n = alongRows ? w : h;
  const int lines = alongRows ? h : w;
  const int step = alongRows ? 1 : w;
  const int span = 2 * r + 1;
  for (int line = 0; line < lines; ++line) {
    const int base = alongRows ? line * w : line;
    int sum = 0;
    for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < n) ? v[base + i * step] : 0;
    for (int i = 0; i < n; ++i) {
      out[base + i * step] = sum / span;
      const int leaving = i - r, entering = i + r + 1;
      if (leaving >= 0) sum -= v[base + leaving * step];
      if (entering < n) sum += v[base + entering * step];
    }
  }
  v.swap(out);
}

// The halo of the shapes in `mask` (alpha, w × h, with `radius` rows and columns of room on
// every side): the mask blurred to reach `radius` beyond the shapes, strongest at their edges,
// as a picture in `color`. The caller frees it.
SDL_Surface* haloOf(std::vector<int> mask, int w, int h, int radius, Color4B color) {
  const int r = std::max(1, radius / 2);
  for (int pass = 0; pass < 2; ++pass) {
    boxBlur(mask, w, h, r, true);
    boxBlur(mask, w, h, r, false);
  }
  SDL_Surface* halo = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!halo) return nullptr;
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<std::uint8_t*>(halo->pixels) + y * halo->pitch;
    for (int x = 0; x < w; ++x) {
      // Doubled, so the halo stays bright where it meets the glyphs and fades outwards.
      const int a = std::min(255, 2 * mask[static_cast<std::size_t>(y * w + x)]) * color.a / 255;
      std::uint8_t* p = row + x * 4;
      p[0] = color.r;
      p[1] = color.g;
      p[2] = color.b;
      p[3] = static_cast<std::uint8_t>(a);
    }
  }
  return halo;
}

// Adds the alpha of `src` into `mask` (w wide) at (x, y), keeping the larger.
void addToMask(std::vector<int>& mask, int w, int h, SDL_Surface* src, int x, int y) {
  for (int sy = 0; sy < src->h; ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= h) continue;
    const auto* row = static_cast<const std::uint8_t*>(src->pixels) + sy * src->pitch;
    for (int sx = 0; sx < src->w; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= w) continue;
      int& m = mask[static_cast<std::size_t>(dy * w + dx)];
      m = std::max(m, static_cast<int>(row[sx * 4 + 3]));
    }
  }
}

// How far a glow reaches beyond glyphs of `pixelSize`.
int glowRadiusAt(int pixelSize) {
  return std::max(2, static_cast<int>(std::lround(static_cast<float>(pixelSize) * 0.15f)));
}

// Pixels per point a node is shown at: its world transform's larger axis times the frame's
// scale. The larger, so a picture squeezed one way is only ever shrunk (filtered), never
// stretched blurry.
float shownScale(const Renderer& renderer, const AffineTransform& world) {
  const float sx = std::hypot(world.a, world.b), sy = std::hypot(world.c, world.d);
  return std::max(sx, sy) * renderer.targetScale();
}

// Scales that draw the same pixels (a transform's rounding errors).
bool sameScale(float a, float b) { return std::abs(a - b) <= 1e-4f * std::max(a, b); }

}  // namespace

std::shared_ptr<Label> Label::createWithFont(const std::string& text, const std::string& font, bool asSystemFont,
                                             float fontSize, Size dimensions, TextHAlignment hAlign,
                                             TextVAlignment vAlign) {
  auto label = std::make_shared<Label>();
  label->fontSize_ = fontSize > 0.0f ? fontSize : kDefaultFontSize;
  label->dimensions_ = dimensions;
  label->hAlign_ = hAlign;
  label->vAlign_ = vAlign;
  label->text_ = text;
  label->chooseFont(font, asSystemFont);
  label->layout();
  return label;
}

std::shared_ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                            Size dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
  return createWithFont(text, fontFile, false, fontSize, dimensions, hAlign, vAlign);
}

std::shared_ptr<Label> Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                                   Size dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
  return createWithFont(text, fontName, true, fontSize, dimensions, hAlign, vAlign);
}

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

void Label::chooseFont(const std::string& font, bool asSystemFont) {
  fontName_ = font;
  FontLibrary& fonts = FontLibrary::instance();
  const std::string file = asSystemFont ? std::string() : FileUtils::instance().fullPathForFilename(font);
  if (!file.empty()) {
    fontPath_ = file;
    systemFont_ = false;
  } else {
    fontPath_ = fonts.systemFontPath(font);
    systemFont_ = true;
  }
}

FontFace Label::face() const {
  return FontFace{fontPath_, pixelSize(), fontStyle(), static_cast<int>(std::lround(kerning_))};
}

int Label::fontStyle() const { return (bold_ ? kFontBold : kFontNormal) | (italics_ ? kFontItalic : kFontNormal); }

int Label::getGlowRadius() const { return glow_ ? glowRadiusAt(pixelSize()) : 0; }

int Label::pixelSize() const { return std::max(1, static_cast<int>(std::lround(fontSize_))); }

float Label::getLineHeight() const { return lineHeight_ > 0.0f ? lineHeight_ : static_cast<float>(fontLineSkip_); }

void Label::layout() {
  lines_.clear();
  lineWidths_.clear();
  textWidth_ = 0;
  textHeight_ = 0;
  textureDirty_ = true;
  TTF_Font* font = FontLibrary::instance().font(fontPath_, pixelSize(), fontStyle());
  fontLineSkip_ = font ? TTF_FontLineSkip(font) : pixelSize();
  if (!font) {
    if (!text_.empty()) logErrorOnce("label-font:" + fontName_, "label has no usable font (" + fontName_ + ")");
  } else if (!text_.empty()) {
    const int wrap =
        dimensions_.width > 0.0f ? static_cast<int>(dimensions_.width) - 2 * (outlineWidth_ + getGlowRadius()) : 0;
    std::size_t start = 0;
    while (start <= text_.size()) {
      const std::size_t nl = text_.find('\n', start);
      std::string rest = text_.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
      start = nl == std::string::npos ? text_.size() + 1 : nl + 1;
      if (wrap <= 0 || rest.empty()) {
        lines_.push_back(rest);
        continue;
      }
      while (!rest.empty()) {
        const int count = fitText(face(), rest, wrap);
        std::size_t bytes = utf8Bytes(rest, count);
        if (bytes >= rest.size()) {
          lines_.push_back(rest);
          break;
        }
        if (bytes == 0) {
          // Not even one character fits: it gets a line of its own.
          bytes = utf8Length(static_cast<unsigned char>(rest[0]));
        } else if (isWordByte(rest[bytes - 1]) && isWordByte(rest[bytes])) {
          const auto space = rest.rfind(' ', bytes - 1);
          if (space != std::string::npos && space > 0) bytes = space;
        } else {
          bytes = breakBeforeClosingPunctuation(rest, bytes);
        }
        std::string line = rest.substr(0, bytes);
        trimSpaces(line, false);
        lines_.push_back(line);
        rest.erase(0, bytes);
        trimSpaces(rest, true);
      }
    }
    for (const auto& line : lines_) {
      const int w = line.empty() ? 0 : measureText(face(), line);
      lineWidths_.push_back(w);
      textWidth_ = std::max(textWidth_, w);
    }
    textHeight_ = static_cast<int>(std::lround(getLineHeight() * static_cast<float>(lines_.size())));
  }
  const int padX = 2 * (outlineWidth_ + getGlowRadius()) +
                   (shadow_ ? static_cast<int>(std::lround(std::abs(shadowOffset_.width))) : 0);
  const int padY = 2 * (outlineWidth_ + getGlowRadius()) +
                   (shadow_ ? static_cast<int>(std::lround(std::abs(shadowOffset_.height))) : 0);
  const bool empty = lines_.empty();
  const float w = dimensions_.width > 0.0f ? dimensions_.width : static_cast<float>(empty ? 0 : textWidth_ + padX);
  const float h = dimensions_.height > 0.0f ? dimensions_.height : static_cast<float>(empty ? 0 : textHeight_ + padY);
  Node::setContentSize({w, h});
}

void Label::render(Renderer& renderer, float scale) {
  textureDirty_ = false;
  texture_.reset();
  textureScale_ = scale;
  const Size& size = getContentSize();
  const int w = std::min(kMaxTextPixels, static_cast<int>(std::ceil(size.width * scale)));
  const int h = std::min(kMaxTextPixels, static_cast<int>(std::ceil(size.height * scale)));
  if (w <= 0 || h <= 0 || lines_.empty()) return;
  // Everything the layout measured in points, at `scale` pixels per point: the font at its
  // pixel size there, the effects scaled alike (an outline stays at least a pixel wide).
  const int px = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
  const FontFace drawnFace{fontPath_, px, fontStyle(), static_cast<int>(std::lround(kerning_ * scale))};
  TTF_Font* font = FontLibrary::instance().font(fontPath_, px, fontStyle());
  if (!font) return;
  const int ow = outlineWidth_ > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth_ * scale))) : 0;
  const bool outlined = ow > 0;
  const int glow = glow_ ? glowRadiusAt(px) : 0;
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!canvas) return;
  SDL_FillRect(canvas, nullptr, 0);
  const int sdx = shadow_ ? static_cast<int>(std::lround(shadowOffset_.width * scale)) : 0;
  const int sdy = shadow_ ? static_cast<int>(std::lround(shadowOffset_.height * scale)) : 0;
  const int lineStep = static_cast<int>(std::lround(getLineHeight() * scale));
  const int textHeight =
      scale == 1.0f ? textHeight_
                    : static_cast<int>(std::lround(getLineHeight() * scale * static_cast<float>(lines_.size())));
  std::vector<int> lineWidths = lineWidths_;
  if (scale != 1.0f) {
    for (std::size_t i = 0; i < lines_.size(); ++i)
      lineWidths[i] = lines_[i].empty() ? 0 : measureText(drawnFace, lines_[i]);
  }
  const int blockH = textHeight + 2 * (ow + glow) + std::abs(sdy);
  int blockY = 0;
  if (vAlign_ == TextVAlignment::Center) blockY = (h - blockH) / 2;
  if (vAlign_ == TextVAlignment::Bottom) blockY = h - blockH;
  const LineMarks marks = lineMarks(px, TTF_FontAscent(font), lineStep);
  // A line's picture with its underline or strikethrough; `grow` widens the line by an
  // outline's width on every side (the outline's picture is that much larger).
  auto drawLine = [&](const std::string& line, Color4B color, int grow) -> SDL_Surface* {
    SDL_Surface* s = renderText(drawnFace, line, sdlColor(color), grow);
    if (!s) return nullptr;
    if (underline_) markRows(s, marks.underlineTop, marks.thickness + 2 * grow, color);
    if (strikethrough_) markRows(s, marks.strikeTop, marks.thickness + 2 * grow, color);
    return s;
  };
  // Where the glyphs of line i start: the line aligned in the box, inside the room of its effects.
  // Shadow offsets are in design space (y up); the picture's y runs down.
  auto glyphsAt = [&](std::size_t i) {
    const int blockW = lineWidths[i] + 2 * (ow + glow) + std::abs(sdx);
    int blockX = 0;
    if (hAlign_ == TextHAlignment::Center) blockX = (w - blockW) / 2;
    if (hAlign_ == TextHAlignment::Right) blockX = w - blockW;
    return SDL_Point{blockX + ow + glow + (sdx < 0 ? -sdx : 0),
                     blockY + ow + glow + (sdy > 0 ? sdy : 0) + static_cast<int>(i) * lineStep};
  };
  // The halo first, under every line's glyphs.
  for (std::size_t i = 0; glow > 0 && i < lines_.size(); ++i) {
    if (lines_[i].empty()) continue;
    SDL_Surface* shape = drawLine(lines_[i], {255, 255, 255, 255}, 0);
    SDL_Surface* ring = outlined ? drawLine(lines_[i], {255, 255, 255, 255}, ow) : nullptr;
    if (shape) {
      const int room = ow + glow;
      const int mw = shape->w + 2 * room, mh = shape->h + 2 * room;
      std::vector<int> mask(static_cast<std::size_t>(mw * mh), 0);
      addToMask(mask, mw, mh, shape, room, room);
      if (ring) addToMask(mask, mw, mh, ring, glow, glow);
      if (SDL_Surface* halo = haloOf(std::move(mask), mw, mh, glow, glowColor_)) {
        const SDL_Point at = glyphsAt(i);
        composite(canvas, halo, at.x - room, at.y - room);
        SDL_FreeSurface(halo);
      }
    }
    if (ring) SDL_FreeSurface(ring);
    if (shape) SDL_FreeSurface(shape);
  }
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].empty()) continue;
    const SDL_Point at = glyphsAt(i);
    if (shadow_) {
      if (SDL_Surface* s = drawLine(lines_[i], shadowColor_, outlined ? ow : 0)) {
        composite(canvas, s, at.x + sdx - (outlined ? ow : 0), at.y - sdy - (outlined ? ow : 0));
        SDL_FreeSurface(s);
      }
    }
    if (outlined) {
      if (SDL_Surface* s = drawLine(lines_[i], outlineColor_, ow)) {
        composite(canvas, s, at.x - ow, at.y - ow);
        SDL_FreeSurface(s);
      }
    }
    if (SDL_Surface* s = drawLine(lines_[i], textColor_, 0)) {
      composite(canvas, s, at.x, at.y);
      SDL_FreeSurface(s);
    }
  }
  texture_ = Texture::fromSurface(renderer, canvas, "<label>");
  SDL_FreeSurface(canvas);
}

void Label::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color) {
  const float shown = shownScale(renderer, world);
  if (shown <= 0.0f) return;
  // A new scale is drawn anew once it holds for a second frame; a scale that animates stretches
  // the picture at hand meanwhile.
  if (textureDirty_ || (!sameScale(shown, textureScale_) && sameScale(shown, lastShownScale_))) {
    render(renderer, shown);
    // What stretching is left (a scale on its way, a squeeze one way) is filtered, not a pick of
    // rows and columns.
    if (texture_ && texture_->sdl()) SDL_SetTextureScaleMode(texture_->sdl(), SDL_ScaleModeLinear);
  }
  lastShownScale_ = shown;
  if (!texture_) return;
  const Size& size = getContentSize();
  const float tw = static_cast<float>(texture_->getPixelsWide());
  const float th = static_cast<float>(texture_->getPixelsHigh());
  // The picture is whole pixels at its scale; it covers the top-left of the box.
  const float w = tw / textureScale_, h = th / textureScale_;
  const Rect dest{0.0f, size.height - h, w, h};
  renderer.drawTexture(texture_, SDL_FRect{0, 0, tw, th}, dest, world, Color4B{color, opacity}, BlendMode::Normal,
                       false, false);
}

void Label::setString(const std::string& text) { changeMeasured(text_, text); }

void Label::setTextColor(Color4B color) { changePainted(textColor_, color); }

void Label::setFontSize(float size) {
  if (size > 0.0f) changeMeasured(fontSize_, size);
}

void Label::setDimensions(float width, float height) {
  dimensions_ = {std::max(0.0f, width), std::max(0.0f, height)};
  layout();
}

void Label::setHorizontalAlignment(TextHAlignment a) {
  hAlign_ = a;
  textureDirty_ = true;
}

void Label::setVerticalAlignment(TextVAlignment a) {
  vAlign_ = a;
  textureDirty_ = true;
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
  hAlign_ = h;
  vAlign_ = v;
  textureDirty_ = true;
}

void Label::setLineHeight(float height) {
  lineHeight_ = std::max(0.0f, height);
  layout();
}

void Label::setAdditionalKerning(float points) {
  if (points == kerning_) return;
  kerning_ = points;
  layout();
}

void Label::enableShadow(Color4B color, Size offset) {
  shadow_ = true;
  shadowColor_ = color;
  shadowOffset_ = offset;
  layout();
}

void Label::enableOutline(Color4B color, int width) {
  outlineColor_ = color;
  outlineWidth_ = std::clamp(width, 0, 32);
  layout();
}

void Label::enableBold() {
  bold_ = true;
  layout();
}

// The slanted face measures wider (its overhang) and may wrap differently.
void Label::setItalics(bool on) { changeMeasured(italics_, on); }

void Label::setUnderline(bool on) { changePainted(underline_, on); }

void Label::setStrikethrough(bool on) { changePainted(strikethrough_, on); }

void Label::enableGlow(Color4B color) {
  if (glow_ && color == glowColor_) return;
  const bool grows = !glow_;
  glow_ = true;
  glowColor_ = color;
  if (grows) {
    layout();
  } else {
    textureDirty_ = true;
  }
}

void Label::disableGlow() {
  if (!glow_) return;
  glow_ = false;
  layout();
}

void Label::disableEffects() {
  shadow_ = false;
  outlineWidth_ = 0;
  bold_ = false;
  italics_ = false;
  underline_ = false;
  strikethrough_ = false;
  glow_ = false;
  layout();
}

}  // namespace eng
