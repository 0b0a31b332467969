/*
 * Saves values through the file helpers and reads the bytes back from disk, then compares lists
 * and maps with equal(). The file tests work in a temporary folder with a "writable" folder inside
 * it, which is set as the engine's writable path, so a path that climbs out would land in a place
 * the test can look at. The comparison tests need no files and do without the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/engineExt/FileHelpers.h"
#include "engine/files/FileUtils.h"

namespace mj {
namespace {

class FileHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    dir_ = std::filesystem::temp_directory_path() / ("mj-filehelpers-" + std::to_string(::getpid()));
    // A crashed run with the same id may have left files behind, and one of them could make an
    // existence check pass or fail wrongly.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "writable");
    eng::FileUtils::instance().setWritablePath((dir_ / "writable").string() + "/");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  static std::string read(const std::filesystem::path& p) {
    // Binary mode keeps the bytes as they are, without any translation of line ends.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path dir_;
};

TEST_F(FileHelpersTest, FilePathIsInsideTheWritableFolder) {
  EXPECT_EQ(getFilePath("a.txt"), (dir_ / "writable").string() + "/a.txt");
  // A writable path that ends in a backslash still has to give a path with a single forward slash
  // before the name.
  eng::FileUtils::instance().setWritablePath((dir_ / "writable").string() + "\\");
  EXPECT_EQ(getFilePath("a.txt"), (dir_ / "writable").string() + "/a.txt");
}

TEST_F(FileHelpersTest, SavedDataTakesItsTextForm) {
  struct Case {
    const char* name;
    Value data;
    std::string bytes;
  };
  // Text is written as it is, lists and maps as JSON. A whole number loses its fraction, so 3.0
  // becomes "3" while 2.5 stays "2.5". The last case needs folders that do not exist yet.
  const Case cases[] = {
      {"text.txt", "plain 文本", "plain 文本"},
      {"map.json", Value::map({{"a", 1}}), R"({"a":1})"},
      {"list.json", Value::list({1, "x"}), R"([1,"x"])"},
      {"number.txt", 2.5, "2.5"},
      {"whole.txt", 3.0, "3"},
      {"flag.txt", true, "true"},
      {"deep/er/file.txt", "made folders", "made folders"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(saveFile(c.name, c.data)) << c.name;
    EXPECT_EQ(read(dir_ / "writable" / c.name), c.bytes) << c.name;
  }
  EXPECT_TRUE(saveConfigFile("config.json", Value::map({{"k", "v"}})));
  EXPECT_EQ(read(dir_ / "writable/config.json"), R"({"k":"v"})");
  // An absent value has no text form: the call fails and must not leave an empty file behind.
  EXPECT_FALSE(saveFile("nothing.txt", Value()));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "writable/nothing.txt"));
}

TEST_F(FileHelpersTest, PathsOutsideTheWritableFolderAreRefusedThere) {
  // The second path goes down one folder and up two, so looking at its start is not enough. The
  // last does the same with backslashes, which therefore count as separators too.
  for (const char* path : {"../escape.txt", "a/../../escape.txt", "/tmp/abs.txt", "..", "a\\..\\..\\x"}) {
    EXPECT_FALSE(saveFile(path, "x")) << path;
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "escape.txt"));
  // A name that merely contains dots is fine.
  EXPECT_TRUE(saveFile("a..b.txt", "x"));
  // Outside the folder rule the path is taken as it is.
  const auto outside = dir_ / "image.bin";
  // The length is given because the data contains a zero byte; without it the string would end
  // after the first 4 bytes.
  const std::string bytes("\x89PNG\0\x01", 6);
  // The false switches the folder rule off, so the caller answers for where the path leads.
  EXPECT_TRUE(saveFile(outside.string(), Value(bytes), false));
  EXPECT_EQ(read(outside), bytes);
}

TEST(TableHelpers, EqualComparesTheValuesOnly) {
  struct Case {
    const char* name;
    Value a;
    Value b;
    bool equal;
  };
  // The lengths must agree and the values must be found, whatever their keys or order. So {1, 2}
  // equals {1, 1}: both hold two values and both 1s occur in the first list. An absent value
  // counts as an empty list.
  const Case cases[] = {
      {"same list", Value::list({1, 2}), Value::list({1, 2}), true},
      {"order does not count", Value::list({1, 2}), Value::list({2, 1}), true},
      {"repetitions do not count", Value::list({1, 2}), Value::list({1, 1}), true},
      {"sizes differ", Value::list({1, 2}), Value::list({1}), false},
      {"a value missing", Value::list({1, 2}), Value::list({1, 3}), false},
      {"keys do not count", Value::map({{"x", 1}}), Value::map({{"y", 1}}), true},
      {"list and map", Value::list({5}), Value::map({{"k", 5}}), true},
      {"both absent", Value(), Value(), true},
      {"absent and empty", Value(), Value::list(), true},
      {"absent and one", Value(), Value::list({1}), false},
      {"nested values", Value::list({Value::list({1})}), Value::list({Value::list({1})}), true},
  };
  for (const Case& c : cases) EXPECT_EQ(equal(c.a, c.b), c.equal) << c.name;
}

}  // namespace
}  // namespace mj
