// Every size of a font file is opened from the file's bytes read once: sizes opened after the
// file is gone still draw, and a file that cannot be read or is no font opens nothing, also
// after a good font was opened from another file.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "EngineFixture.h"
#include "engine/text/FontLibrary.h"

namespace engtest {
namespace {

using namespace eng;

class FontLibraryTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (!FontLibrary::instance().isStarted()) GTEST_SKIP() << "text rendering is not available";
    system_ = FontLibrary::instance().systemFontPath("");
    // scripts/setup installs the CJK font; a machine without it cannot show what this tests.
    if (system_.empty()) GTEST_SKIP() << "no CJK system font";
  }
  // A copy of the system font under a name no other test opens, so its sizes are opened here first.
  std::string copyOfSystemFont(const std::string& name) {
    const auto copy = tempDir_ / name;
    std::filesystem::copy_file(system_, copy, std::filesystem::copy_options::overwrite_existing);
    return copy.string();
  }
  static bool draws(TTF_Font* font, const char* utf8) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8, SDL_Color{255, 255, 255, 255});
    const bool inked = s && s->w > 0 && s->h > 0;
    if (s) SDL_FreeSurface(s);
    return inked;
  }
  std::string system_;
};

// The system font found once is remembered in the named folder and taken again, without
// fontconfig, while the file is there with the size and time of change it had; a file changed,
// grown or gone is looked up again, and the new answer remembered. A copy of the system font
// stands for the remembered file: fontconfig never answers a file in the case's folder.
TEST_F(FontLibraryTest, ARememberedSystemFontIsTakenWhileItIsTheSameFile) {
  FontLibrary& fonts = FontLibrary::instance();
  const std::filesystem::path remembered = tempDir_ / FontLibrary::kRememberedFonts;
  const auto readRemembered = [&] {
    std::ifstream in(remembered, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // As a new start of the program: nothing found in this run yet.
  const auto restart = [&] {
    fonts.stop();
    ASSERT_TRUE(fonts.start());
    fonts.rememberSystemFontsIn(tempDir_.string());
  };
  restart();
  ASSERT_EQ(fonts.systemFontPath("Family A"), system_);
  const std::string written = readRemembered();
  ASSERT_EQ(written.rfind("Family A\t" + system_ + "\t", 0), 0u) << written;

  struct Case {
    const char* name;
    void (*edit)(const std::filesystem::path& copy);
    bool taken;
  };
  for (const Case& c : {
           Case{"Unchanged", [](const std::filesystem::path&) {}, true},
           Case{"ChangedSince",
                [](const std::filesystem::path& copy) {
                  std::filesystem::last_write_time(copy,
                                                   std::filesystem::last_write_time(copy) + std::chrono::seconds(5));
                },
                false},
           Case{"GrownAtTheSameTime",
                [](const std::filesystem::path& copy) {
                  const auto time = std::filesystem::last_write_time(copy);
                  std::ofstream(copy, std::ios::binary | std::ios::app) << '\0';
                  std::filesystem::last_write_time(copy, time);
                },
                false},
           Case{"Gone", [](const std::filesystem::path& copy) { std::filesystem::remove(copy); }, false},
       }) {
    SCOPED_TRACE(c.name);
    // The remembered line pointing at a copy with the system font's size and time of change.
    const std::filesystem::path copy = copyOfSystemFont(std::string(c.name) + ".ttc");
    std::filesystem::last_write_time(copy, std::filesystem::last_write_time(system_));
    std::string text = written;
    text.replace(text.find(system_), system_.size(), copy.string());
    std::ofstream(remembered, std::ios::binary | std::ios::trunc) << text;
    c.edit(copy);
    restart();
    EXPECT_EQ(fonts.systemFontPath("Family A"), c.taken ? copy.string() : system_);
    EXPECT_EQ(readRemembered(), c.taken ? text : written);
  }
  // Without a folder nothing is read or written.
  fonts.stop();
  ASSERT_TRUE(fonts.start());
  std::filesystem::remove(remembered);
  EXPECT_EQ(fonts.systemFontPath("Family B"), system_);
  EXPECT_FALSE(std::filesystem::exists(remembered));
}

TEST_F(FontLibraryTest, SizesOpenedAfterTheFileIsGoneComeFromTheBytesReadOnce) {
  FontLibrary& fonts = FontLibrary::instance();
  const std::string path = copyOfSystemFont("shared.ttc");
  TTF_Font* first = fonts.font(path, 16);
  ASSERT_NE(first, nullptr);
  std::filesystem::remove(path);
  ASSERT_FALSE(std::filesystem::exists(path));

  struct Case {
    int size, style, outline;
  };
  for (const Case& c :
       {Case{24, kFontNormal, 0}, Case{24, kFontBold, 0}, Case{30, kFontItalic, 2}, Case{12, kFontNormal, 1}}) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << " style " << c.style << " outline " << c.outline);
    TTF_Font* f = fonts.font(path, c.size, c.style, c.outline);
    ASSERT_NE(f, nullptr);
    EXPECT_NE(f, first);
    EXPECT_EQ(fonts.font(path, c.size, c.style, c.outline), f);
    EXPECT_TRUE(TTF_GlyphIsProvided32(f, 0x4E2D));
    EXPECT_GT(TTF_FontHeight(f), 0);
    EXPECT_TRUE(draws(f, "\xE4\xB8\xAD\xE5\x8F\x91 East"));  // 中发
  }
  // The same face as the file opened by name: the bytes are face 0 of the collection.
  TTF_Font* byName = TTF_OpenFont(system_.c_str(), 24);
  ASSERT_NE(byName, nullptr);
  TTF_SetFontHinting(byName, TTF_HINTING_LIGHT);
  TTF_Font* fromBytes = fonts.font(path, 24);
  EXPECT_STREQ(TTF_FontFaceFamilyName(fromBytes), TTF_FontFaceFamilyName(byName));
  EXPECT_EQ(TTF_FontHeight(fromBytes), TTF_FontHeight(byName));
  int wBytes = 0, wName = 0;
  EXPECT_EQ(TTF_SizeUTF8(fromBytes, "\xE4\xB8\xAD 9m", &wBytes, nullptr), 0);
  EXPECT_EQ(TTF_SizeUTF8(byName, "\xE4\xB8\xAD 9m", &wName, nullptr), 0);
  EXPECT_EQ(wBytes, wName);
  TTF_CloseFont(byName);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(FontLibraryTest, AFileThatCannotBeReadOrIsNoFontOpensNothingAndIsTriedAgain) {
  FontLibrary& fonts = FontLibrary::instance();
  const std::string missing = (tempDir_ / "missing.ttf").string();
  const std::string notFont = (tempDir_ / "not-a-font.ttf").string();
  std::ofstream(notFont, std::ios::binary) << "this is no font file";
  const std::string folder = tempDir_.string();
  for (const std::string& path : {missing, notFont, folder}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(fonts.font(path, 16), nullptr);
    EXPECT_EQ(fonts.font(path, 20, kFontBold), nullptr);
    EXPECT_EQ(errorsMentioning("font cannot be opened: " + path + " ("), 1u);
  }
  // A failure keeps nothing: the font put there later opens.
  std::filesystem::copy_file(system_, missing);
  std::filesystem::copy_file(system_, notFont, std::filesystem::copy_options::overwrite_existing);
  EXPECT_NE(fonts.font(missing, 16), nullptr);
  EXPECT_NE(fonts.font(notFont, 16), nullptr);
}

}  // namespace
}  // namespace engtest
