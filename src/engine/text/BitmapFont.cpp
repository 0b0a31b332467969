/*
 * Turns the text of a .fnt file into a checked description and then into a font that holds its
 * page textures. BitmapFont::load reads the file, passes the text to parseBitmapFont, gets the
 * pages from the director's texture cache and then compares the glyph rects with the real picture
 * sizes, which the parser cannot know. A font that passes is kept in one process-wide map tied to
 * the renderer's life token. A refused one is not kept, so asking again reads it again.
 */
#include "engine/text/BitmapFont.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

struct FontCache {
  // Keyed by the file name as the caller wrote it, so two spellings of one path give two fonts.
  std::map<std::string, std::shared_ptr<BitmapFont>, std::less<>> fonts;
  // The renderer the pages were made on; a new run of the engine starts an empty cache.
  std::weak_ptr<bool> renderer;
};

FontCache& cache() {
  static FontCache c;
  return c;
}

// key=value pairs of one line after its tag; values may be quoted.
std::map<std::string, std::string, std::less<>> fields(const std::string& line, std::string* tag) {
  // One cursor runs through the line: page id=0 file="a b.png" gives the tag page, id as 0 and
  // file as a b.png. A repeated key keeps its last value.
  std::map<std::string, std::string, std::less<>> out;
  std::size_t i = 0;
  while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  const std::size_t tagStart = i;
  while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  *tag = line.substr(tagStart, i - tagStart);
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    const std::size_t keyStart = i;
    while (i < line.size() && line[i] != '=' && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    std::string key = line.substr(keyStart, i - keyStart);
    // The '=' must touch the key: "id = 5" stores id with an empty value, which number() reports
    // as missing. An empty key here only means trailing spaces.
    if (i >= line.size() || line[i] != '=') {
      if (!key.empty()) out[key] = "";
      continue;
    }
    ++i;
    std::string value;
    if (i < line.size() && line[i] == '"') {
      // A value without its closing quote runs to the end of the line.
      const std::size_t end = line.find('"', i + 1);
      value = line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
      i = end == std::string::npos ? line.size() : end + 1;
    } else {
      const std::size_t start = i;
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
      value = line.substr(start, i - start);
    }
    out[key] = value;
  }
  return out;
}

// Takes whole decimal integers only: "-2" is read, while "12px", "1.5" or a value too big for long
// counts as absent, just like a missing key.
std::optional<long> number(const std::map<std::string, std::string, std::less<>>& f, std::string_view key) {
  auto it = f.find(key);
  if (it == f.end() || it->second.empty()) return std::nullopt;
  long v = 0;
  const char* b = it->second.data();
  const char* e = b + it->second.size();
  auto [p, ec] = std::from_chars(b, e, v);
  if (ec != std::errc() || p != e) return std::nullopt;
  return v;
}

}  // namespace

std::optional<BitmapFontDescription> parseBitmapFont(const std::string& text, std::string* error) {
  auto fail = [error](const std::string& why) -> std::optional<BitmapFontDescription> {
    if (error) *error = why;
    return std::nullopt;
  };
  BitmapFontDescription d;
  bool common = false;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string tag;
    const auto f = fields(line, &tag);
    const std::string where = " (line " + std::to_string(lineNo) + ")";
    if (tag == "common") {
      const auto lh = number(f, "lineHeight");
      const auto base = number(f, "base");
      if (!lh || *lh <= 0) return fail("common line without a positive lineHeight" + where);
      d.lineHeight = static_cast<float>(*lh);
      d.base = static_cast<float>(base.value_or(*lh));
      common = true;
    } else if (tag == "page") {
      const auto id = number(f, "id");
      auto file = f.find("file");
      // The limit on the id also bounds the resize below to 256 slots.
      if (!id || *id < 0 || *id > 255 || file == f.end() || file->second.empty()) return fail("bad page line" + where);
      // The name is later appended to the font's folder; any ".." refuses it, even inside a name
      // such as a..b.png.
      if (file->second.find("..") != std::string::npos || file->second.front() == '/') {
        return fail("page file outside the font's folder" + where);
      }
      // Pages may come in any order: id 2 first makes three slots, and slots 0 and 1 must be
      // filled by later lines or the check after the loop fails.
      if (d.pages.size() <= static_cast<std::size_t>(*id)) d.pages.resize(static_cast<std::size_t>(*id) + 1);
      d.pages[static_cast<std::size_t>(*id)] = file->second;
    } else if (tag == "char") {
      const auto id = number(f, "id");
      const auto x = number(f, "x"), y = number(f, "y"), w = number(f, "width"), h = number(f, "height");
      if (!id || !x || !y || !w || !h || *id < 0 || *id > 0x10FFFF) return fail("bad char line" + where);
      if (*x < 0 || *y < 0 || *w < 0 || *h < 0) return fail("negative glyph size" + where);
      // Tested before the insertion, so the map never exceeds the limit; below it, a repeated id
      // replaces the earlier glyph.
      if (d.glyphs.size() >= kMaxBitmapGlyphs) return fail("too many glyphs");
      BitmapGlyph g;
      g.rect = {static_cast<float>(*x), static_cast<float>(*y), static_cast<float>(*w), static_cast<float>(*h)};
      g.xOffset = static_cast<float>(number(f, "xoffset").value_or(0));
      g.yOffset = static_cast<float>(number(f, "yoffset").value_or(0));
      // Without a readable xadvance the pen moves by the glyph's width.
      g.xAdvance = static_cast<float>(number(f, "xadvance").value_or(*w));
      g.page = static_cast<int>(number(f, "page").value_or(0));
      d.glyphs[static_cast<char32_t>(*id)] = g;
    } else if (tag == "kerning") {
      const auto a = number(f, "first"), b = number(f, "second"), amount = number(f, "amount");
      if (!a || !b || !amount) return fail("bad kerning line" + where);
      d.kernings[{static_cast<char32_t>(*a), static_cast<char32_t>(*b)}] = static_cast<float>(*amount);
    }
    // info, chars, kernings count lines and unknown tags carry nothing the labels need.
  }
  if (!common) return fail("no common line");
  if (d.pages.empty()) return fail("no page");
  for (std::size_t i = 0; i < d.pages.size(); ++i) {
    if (d.pages[i].empty()) return fail("page " + std::to_string(i) + " missing");
  }
  // Checked only now because a char line may precede its page line. BitmapFont::load indexes the
  // pages by this number without testing it again.
  for (const auto& [id, g] : d.glyphs) {
    if (g.page < 0 || static_cast<std::size_t>(g.page) >= d.pages.size()) {
      return fail("glyph " + std::to_string(static_cast<unsigned>(id)) + " names a missing page");
    }
  }
  return d;
}

std::shared_ptr<BitmapFont> BitmapFont::load(const std::string& file) {
  Director& director = Director::instance();
  if (!director.isStarted()) return nullptr;
  FontCache& c = cache();
  // Also true on the very first load, when no token has been stored yet. Kept fonts hold textures
  // of the renderer that is gone, so they are dropped before the lookup.
  if (c.renderer.expired()) {
    c.fonts.clear();
    c.renderer = director.renderer().lifeToken();
  }
  if (auto it = c.fonts.find(file); it != c.fonts.end()) return it->second;
  const std::optional<std::string> text = FileUtils::instance().getDataFromFile(file);
  if (!text) {
    logErrorOnce("fnt:" + file, "bitmap font not found: " + file);
    return nullptr;
  }
  std::string why;
  auto description = parseBitmapFont(*text, &why);
  if (!description) {
    logErrorOnce("fnt:" + file, "bitmap font " + file + " refused: " + why);
    return nullptr;
  }
  auto font = std::make_shared<BitmapFont>();
  font->file_ = file;
  const auto slash = file.rfind('/');
  // Keeps the slash: "fonts/a.fnt" gives "fonts/", and a name without a slash gives an empty
  // folder.
  const std::string folder = slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
  for (const auto& page : description->pages) {
    auto texture = director.textureCache().addImage(folder + page);
    if (!texture) {
      logErrorOnce("fnt:" + file, "bitmap font " + file + " refused: page " + page + " cannot be loaded");
      return nullptr;
    }
    // Pushed in page id order, so a position in pages_ is the page id.
    font->pages_.push_back(std::move(texture));
  }
  for (const auto& [id, g] : description->glyphs) {
    const auto& t = font->pages_[static_cast<std::size_t>(g.page)];
    // Touching the edge is allowed: on a page 256 wide, x 250 with width 6 passes and x 251 is
    // refused.
    if (g.rect.getMaxX() > static_cast<float>(t->getPixelsWide()) ||
        g.rect.getMaxY() > static_cast<float>(t->getPixelsHigh())) {
      logErrorOnce("fnt:" + file, "bitmap font " + file + " refused: glyph " +
                                      std::to_string(static_cast<unsigned>(id)) + " lies outside its page");
      return nullptr;
    }
  }
  font->description_ = std::move(*description);
  c.fonts.emplace(file, font);
  return font;
}

// Fonts that callers still hold stay alive with their textures.
void BitmapFont::purgeCache() { cache().fonts.clear(); }

// The pointer leads into the font's own map, so it must not outlive the font; null means the font
// lacks the character.
const BitmapGlyph* BitmapFont::glyph(char32_t c) const {
  auto it = description_.glyphs.find(c);
  return it == description_.glyphs.end() ? nullptr : &it->second;
}

// The order of the pair matters: an amount for A then V says nothing about V then A, which gives 0
// unless listed too.
float BitmapFont::kerning(char32_t first, char32_t second) const {
  if (description_.kernings.empty()) return 0.0f;
  auto it = description_.kernings.find({first, second});
  return it == description_.kernings.end() ? 0.0f : it->second;
}

// The id must be below the page count, as the page of every glyph in a loaded font is.
const std::shared_ptr<Texture>& BitmapFont::page(int id) const { return pages_[static_cast<std::size_t>(id)]; }

}  // namespace eng
