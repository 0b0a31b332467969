#include "engine/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>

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
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  fonts_.clear();
  if (started_) TTF_Quit();
  started_ = false;
  // fontconfig keeps its configuration and match caches for the process; release them with
  // the fonts so each run of the engine ends clean.
  systemFonts_.clear();
  FcFini();
}

std::string FontLibrary::resolveFontFile(const std::string& fontFile) {
  if (!fontFile.empty()) {
    const std::string full = FileUtils::instance().fullPathForFilename(fontFile);
    if (!full.empty()) return full;
  }
  return systemFontPath(fontFile);
}

std::string FontLibrary::systemFontPath(const std::string& name) {
  if (auto it = systemFonts_.find(name); it != systemFonts_.end()) return it->second;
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
      const bool covers = FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch &&
                          FcCharSetHasChar(charset, 0x4E2D);
      if (covers && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        path = reinterpret_cast<const char*>(file);
      }
      FcPatternDestroy(match);
    }
    FcCharSetDestroy(cjk);
    FcPatternDestroy(pattern);
  }
  if (path.empty()) logErrorOnce("font:" + name, "no system font can draw Chinese text (asked for '" + name + "')");
  systemFonts_.emplace(name, path);
  return path;
}

TTF_Font* FontLibrary::font(const std::string& path, int size, int style, int outline) {
  if (!started_ || path.empty() || size <= 0) return nullptr;
  const auto key = std::make_tuple(path, size, style, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(path.c_str(), size);
  if (!f) {
    logErrorOnce("ttf:" + path, "font cannot be opened: " + path + " (" + TTF_GetError() + ")");
    return nullptr;
  }
  TTF_SetFontStyle(f, (style & kFontBold) ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  if (outline > 0) TTF_SetFontOutline(f, outline);
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  fonts_.emplace(key, f);
  return f;
}

}  // namespace eng
