#pragma once
// Fonts for labels: the TTF files of the resources, the system's CJK font found through
// fontconfig when a font file is missing or a system font is asked for by name, and, character
// by character, the fonts that draw what a text's own font lacks (TextRuns.h draws with them).

#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace eng {

// Bits of a font style.
enum FontStyle : int { kFontNormal = 0, kFontBold = 1, kFontItalic = 2 };

class FontLibrary {
 public:
  static FontLibrary& instance();

  // The file to draw `fontFile` with: the file itself when the search paths hold it, else the
  // system font. Empty when neither exists.
  std::string resolveFontFile(const std::string& fontFile);
  // A system font of the family `name` that can draw Chinese text (fontconfig is asked for
  // a font covering CJK ideographs, preferring that family); empty when none is installed.
  std::string systemFontPath(const std::string& name);
  // The font file that draws the character `cp` when a text's own font lacks it: the system CJK
  // font when it has it, else the font fontconfig finds covering that character; empty when no
  // installed font has it. Looked up once per character.
  std::string fallbackFontPath(char32_t cp);
  // An open font of that file, pixel size, style and outline width; null (logged once) when the
  // file cannot be opened or text rendering is not started.
  TTF_Font* font(const std::string& path, int size, int style = kFontNormal, int outline = 0);

  // Called by the director: opens text rendering / closes every font.
  bool start();
  void stop();
  bool isStarted() const { return started_; }

 private:
  FontLibrary() = default;
  std::map<std::tuple<std::string, int, int, int>, TTF_Font*> fonts_;
  std::map<std::string, std::string> systemFonts_;
  std::map<char32_t, std::string> fallbackFonts_;
  bool started_ = false;
};

}  // namespace eng
