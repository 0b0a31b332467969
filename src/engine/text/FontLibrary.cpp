#include "engine/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace eng {

FontLibrary& FontLibrary::instance() {
  static FontLibrary library;
  return library;
}

bool FontLibrary::start() {
  if (started_) return true;
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    logError("text rendering unavailable: %s", TTF_GetError());
    return false;
  }
  started_ = true;
  return true;
}

void FontLibrary::stop() {
  fonts_.clear();
  files_.clear();
  if (started_) TTF_Quit();
  started_ = false;
  // fontconfig keeps its configuration and match caches for the process; release them with
  // the fonts so each run of the engine ends clean.
  systemFonts_.clear();
  // The folder belongs to this run of the engine: a later run names its own.
  remembered_.reset();
  rememberedFile_.clear();
  fallbackFonts_.clear();
  FcFini();
}

std::string FontLibrary::resolveFontFile(const std::string& fontFile) {
  if (!fontFile.empty()) {
    const std::string full = FileUtils::instance().fullPathForFilename(fontFile);
    if (!full.empty()) return full;
  }
  return systemFontPath(fontFile);
}

namespace {

// A file's size and time of change as the remembered line writes them; empty when it is not a
// regular file.
std::string stampOf(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return {};
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return {};
  const auto changed = std::filesystem::last_write_time(path, ec);
  if (ec) return {};
  return std::to_string(size) + '\t' + std::to_string(changed.time_since_epoch().count());
}

bool fitsALine(const std::string& text) { return text.find_first_of("\t\n") == std::string::npos; }

}  // namespace

std::string FontLibrary::systemFontPath(const std::string& name) {
  if (auto it = systemFonts_.find(name); it != systemFonts_.end()) return it->second;
  std::string path = rememberedSystemFont(name);
  if (path.empty()) {
    path = askedSystemFontPath(name);
    if (!path.empty()) rememberSystemFont(name, path);
  }
  if (path.empty()) logErrorOnce("font:" + name, "no system font can draw Chinese text (asked for '" + name + "')");
  systemFonts_.emplace(name, path);
  return path;
}

void FontLibrary::rememberSystemFontsIn(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  rememberedFile_ = folder.empty() ? std::string() : folder + kRememberedFonts;
  remembered_.reset();
}

std::string FontLibrary::rememberedSystemFont(const std::string& name) {
  if (rememberedFile_.empty()) return {};
  if (!remembered_) {
    remembered_.emplace();
    const std::string text = FileUtils::instance().getStringFromFile(rememberedFile_);
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(start, end - start);
      start = end + 1;
      if (const std::size_t tab = line.find('\t'); tab != std::string::npos) (*remembered_)[line.substr(0, tab)] = line;
    }
  }
  const auto it = remembered_->find(name);
  if (it == remembered_->end()) return {};
  // name, path, size, time: the path and the stamp it had when remembered.
  const std::string& line = it->second;
  const std::size_t pathStart = name.size() + 1;
  const std::size_t pathEnd = line.find('\t', pathStart);
  if (pathEnd == std::string::npos) return {};
  std::string path = line.substr(pathStart, pathEnd - pathStart);
  const std::string stamp = stampOf(path);
  if (path.empty() || stamp.empty() || line.compare(pathEnd + 1, std::string::npos, stamp) != 0) return {};
  return path;
}

void FontLibrary::rememberSystemFont(const std::string& name, const std::string& path) {
  const std::string stamp = stampOf(path);
  if (rememberedFile_.empty() || stamp.empty() || !fitsALine(name) || !fitsALine(path)) return;
  if (!remembered_) remembered_.emplace();
  (*remembered_)[name] = name + '\t' + path + '\t' + stamp;
  std::string text;
  for (const auto& [key, line] : *remembered_) text += line + '\n';
  // Only a saving of work: a file that cannot be written means fontconfig is asked next time.
  FileUtils::instance().writeDataToFile(text, rememberedFile_);
}

std::string FontLibrary::askedSystemFontPath(const std::string& name) {
  std::string path;
  FcPattern* pattern = FcPatternCreate();
  if (pattern) {
    // Family names of font files ("fonts/x.ttf") mean nothing to fontconfig; only plain
    // names are passed on.
    if (!name.empty() && name.find('/') == std::string::npos && name.find('.') == std::string::npos) {
      FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    }
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    // Coverage outranks the family in fontconfig's matching: a font that cannot draw 中
    // is never chosen over one that can.
    FcCharSet* cjk = FcCharSetCreate();
    FcCharSetAddChar(cjk, 0x4E2D);
    FcCharSetAddChar(cjk, 0x4E07);
    FcPatternAddCharSet(pattern, FC_CHARSET, cjk);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match) {
      FcChar8* file = nullptr;
      FcCharSet* charset = nullptr;
      const bool covers =
          FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch && FcCharSetHasChar(charset, 0x4E2D);
      if (covers && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        path = reinterpret_cast<const char*>(file);
      }
      FcPatternDestroy(match);
    }
    FcCharSetDestroy(cjk);
    FcPatternDestroy(pattern);
  }
  return path;
}

std::string FontLibrary::fallbackFontPath(char32_t cp) {
  if (auto it = fallbackFonts_.find(cp); it != fallbackFonts_.end()) return it->second;
  std::string path;
  // The CJK font first: it is the one the texts' own font falls back to as a whole.
  const std::string cjk = systemFontPath("");
  if (TTF_Font* f = cjk.empty() ? nullptr : font(cjk, 16); f && TTF_GlyphIsProvided32(f, cp)) path = cjk;
  // Emoji are drawn in colour where a colour font has them: a monochrome outline font that
  // happens to cover them (DejaVu Sans has the faces) would otherwise come first.
  const bool emoji = cp >= 0x1F000 || (cp >= 0x2600 && cp <= 0x27BF) || (cp >= 0x2B00 && cp <= 0x2BFF);
  for (int pass = emoji ? 0 : 1; pass < 2 && path.empty(); ++pass) {
    const bool colourOnly = pass == 0;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    if (pattern && wanted) {
      FcCharSetAddChar(wanted, cp);
      FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
      if (colourOnly) FcPatternAddBool(pattern, FC_COLOR, FcTrue);
      FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
      FcDefaultSubstitute(pattern);
      FcResult result = FcResultNoMatch;
      // Sorted by closeness, coverage first; the first font that really has the character wins.
      if (FcFontSet* fonts = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result)) {
        for (int i = 0; i < fonts->nfont && path.empty(); ++i) {
          FcCharSet* charset = nullptr;
          FcChar8* file = nullptr;
          FcBool colour = FcFalse;
          if (colourOnly && (FcPatternGetBool(fonts->fonts[i], FC_COLOR, 0, &colour) != FcResultMatch || !colour))
            continue;
          if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &charset) == FcResultMatch &&
              FcCharSetHasChar(charset, cp) &&
              FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch && file) {
            path = reinterpret_cast<const char*>(file);
          }
        }
        FcFontSetDestroy(fonts);
      }
    }
    if (wanted) FcCharSetDestroy(wanted);
    if (pattern) FcPatternDestroy(pattern);
  }
  fallbackFonts_.emplace(cp, path);
  return path;
}

std::shared_ptr<const FontLibrary::FileBytes> FontLibrary::fileBytes(const std::string& path, std::string& why) {
  if (auto it = files_.find(path); it != files_.end()) {
    if (auto shared = it->second.lock()) return shared;
  }
  // SDL's whole-file read runs off the end of its buffer on a folder: only files are read.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    why = std::filesystem::exists(path, ec) ? "not a file" : "no such file";
    return nullptr;
  }
  auto bytes = std::make_shared<FileBytes>();
  bytes->data.reset(SDL_LoadFile(path.c_str(), &bytes->size));
  if (!bytes->data) {
    why = SDL_GetError();
    return nullptr;
  }
  files_[path] = bytes;
  return bytes;
}

TTF_Font* FontLibrary::font(const std::string& path, int size, int style, int outline) {
  if (!started_ || path.empty() || size <= 0) return nullptr;
  const auto key = std::make_tuple(path, size, style, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.font.get();
  std::string why;
  OpenFont open;
  open.file = fileBytes(path, why);
  if (open.file) {
    // Face 0 of the file, as opening it by name gives; SDL_ttf frees the memory stream with
    // the font, the bytes under it stay with `open.file`.
    SDL_RWops* stream = SDL_RWFromConstMem(open.file->data.get(), static_cast<int>(open.file->size));
    open.font.reset(stream ? TTF_OpenFontIndexRW(stream, 1, size, 0) : nullptr);
    if (!open.font) why = TTF_GetError();
  }
  if (!open.font) {
    logErrorOnce("ttf:" + path, "font cannot be opened: " + path + " (" + why + ")");
    return nullptr;
  }
  TTF_Font* f = open.font.get();
  // SDL_ttf slants the glyphs of a face that has no italics of its own.
  TTF_SetFontStyle(f, ((style & kFontBold) ? TTF_STYLE_BOLD : 0) | ((style & kFontItalic) ? TTF_STYLE_ITALIC : 0));
  if (outline > 0) TTF_SetFontOutline(f, outline);
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  fonts_.emplace(key, std::move(open));
  return f;
}

}  // namespace eng
