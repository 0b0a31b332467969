#pragma once
// Fonts for labels: the TTF files of the resources, the system's CJK font found through
// fontconfig when a font file is missing or a system font is asked for by name, and, character
// by character, the fonts that draw what a text's own font lacks (TextRuns.h draws with them).

#include <SDL_ttf.h>

#include <cstddef>
#include <map>
#include <memory>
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
  // Once rememberSystemFontsIn named a folder, the answer is remembered there (kRememberedFonts)
  // with the file's size and time of change: a later start whose remembered file is still there
  // and unchanged takes it without asking fontconfig, whose first question loads its whole
  // configuration; any other start asks again.
  std::string systemFontPath(const std::string& name);
  // The folder of the remembered answers (the app's writable folder); empty: none remembered.
  void rememberSystemFontsIn(std::string folder);
  static constexpr const char* kRememberedFonts = "system_fonts.txt";
  // The font file that draws the character `cp` when a text's own font lacks it: the system CJK
  // font when it has it, else the font fontconfig finds covering that character; empty when no
  // installed font has it. Looked up once per character.
  std::string fallbackFontPath(char32_t cp);
  // An open font of that file, pixel size, style and outline width; null (logged once) when the
  // file cannot be opened or text rendering is not started. A file is read into memory once and
  // every size, style and outline of it is opened from those bytes, which stay while any of
  // them is open: a CJK collection of several megabytes is not re-read for each size.
  TTF_Font* font(const std::string& path, int size, int style = kFontNormal, int outline = 0);

  // Called by the director: opens text rendering / closes every font.
  bool start();
  void stop();
  bool isStarted() const { return started_; }

 private:
  FontLibrary() = default;

  // The bytes of one font file as SDL read them.
  struct FileBytes {
    std::unique_ptr<void, decltype(&SDL_free)> data{nullptr, &SDL_free};
    std::size_t size = 0;
  };
  // Closes a font while text rendering is still open; one left at process exit is let go
  // with the process (closing it after TTF_Quit would touch the freed FreeType library).
  struct FontCloser {
    void operator()(TTF_Font* font) const {
      if (TTF_WasInit() > 0) TTF_CloseFont(font);
    }
  };
  // An open size of a file and the bytes it reads its glyphs from; the font is declared last
  // so that it closes before its bytes go.
  struct OpenFont {
    std::shared_ptr<const FileBytes> file;
    std::unique_ptr<TTF_Font, FontCloser> font;
  };
  // The bytes of `path`, shared with the sizes of it already open; null (with the reason in
  // `why`) when the file cannot be read.
  std::shared_ptr<const FileBytes> fileBytes(const std::string& path, std::string& why);
  // fontconfig's answer for systemFontPath.
  static std::string askedSystemFontPath(const std::string& name);
  // The remembered answer for `name` when its file is still the same; empty otherwise.
  std::string rememberedSystemFont(const std::string& name);
  void rememberSystemFont(const std::string& name, const std::string& path);

  std::map<std::tuple<std::string, int, int, int>, OpenFont> fonts_;
  // Weak: a file's bytes live exactly as long as some open size holds them.
  std::map<std::string, std::weak_ptr<const FileBytes>> files_;
  std::map<std::string, std::string> systemFonts_;
  // The remembered answers as read from the writable folder's file (once a run), by name: the
  // line written for it, "name<TAB>path<TAB>size<TAB>time of change".
  std::optional<std::map<std::string, std::string>> remembered_;
  std::string rememberedFile_;
  std::map<char32_t, std::string> fallbackFonts_;
  bool started_ = false;
};

}  // namespace eng
