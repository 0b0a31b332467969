/*
 * Checks file lookup, writing and removal against real files in the test's own temporary folder.
 * Search path tests create their files with put, which goes around FileUtils, and then read them
 * by bare name. Writing tests pass relative names, which land under the writable path, and read
 * back through the full path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "engine/files/FileUtils.h"

namespace engtest {
namespace {

using eng::FileUtils;
namespace fs = std::filesystem;

class FilesTest : public EngineTest {
 protected:
  // The stream is a temporary, so the file is flushed and closed before put returns and can be
  // read at once.
  void put(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
};

TEST_F(FilesTest, SearchPathsAreTriedInOrderAndHotUpdateGoesFirst) {
  FileUtils& files = FileUtils::instance();
  const fs::path shipped = tempDir_ / "shipped", update = tempDir_ / "update";
  put(shipped / "a.txt", "shipped a");
  put(shipped / "b.txt", "shipped b");
  put(update / "a.txt", "updated a");
  files.setSearchPaths({shipped.string()});
  EXPECT_EQ(files.getStringFromFile("a.txt"), "shipped a");
  files.addSearchPath(update.string(), true);
  // Passing true puts the folder first, and paths are stored with a trailing slash even when given
  // without one.
  EXPECT_EQ(files.getSearchPaths().front(), update.string() + "/");
  EXPECT_EQ(files.getStringFromFile("a.txt"), "updated a");
  // The update folder has no b.txt, so the lookup falls through to the next path.
  EXPECT_EQ(files.getStringFromFile("b.txt"), "shipped b");
  EXPECT_EQ(files.fullPathForFilename("a.txt"), (update / "a.txt").string());
  // Adding a folder again moves it rather than listing it twice.
  files.addSearchPath(shipped.string(), true);
  EXPECT_EQ(files.getSearchPaths().size(), 2u);
  EXPECT_EQ(files.getStringFromFile("a.txt"), "shipped a");
  EXPECT_FALSE(files.isFileExist("c.txt"));
  // A missing file gives no value at all, which keeps it distinct from an empty file.
  EXPECT_FALSE(files.getDataFromFile("c.txt").has_value());
}

TEST_F(FilesTest, ResourcesAreFoundNextToTheExecutable) {
  FileUtils& files = FileUtils::instance();
  EXPECT_TRUE(files.getDefaultResourceRoot().ends_with("/res/"));
  EXPECT_TRUE(files.isFileExist("texture/majiang.plist"));
}

TEST_F(FilesTest, BinaryWriteAndReadKeepEveryByte) {
  FileUtils& files = FileUtils::instance();
  std::string bytes;
  // 512 bytes run through all 256 values twice, so zero bytes and line endings are included.
  // Text-mode translation or stopping at a zero would change the result.
  for (int i = 0; i < 512; ++i) bytes.push_back(static_cast<char>(i % 256));
  // The state folder does not exist yet, so the write has to create it.
  ASSERT_TRUE(files.writeDataToFile(bytes, "state/blob.bin"));
  const std::string full = files.getWritablePath() + "state/blob.bin";
  EXPECT_EQ(files.getDataFromFile(full), bytes);
  // Overwriting replaces the whole file and leaves no temporary beside it.
  ASSERT_TRUE(files.writeDataToFile("short", "state/blob.bin"));
  EXPECT_EQ(files.getDataFromFile(full), "short");
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(files.getWritablePath() + "state")) ++entries;
  // Only blob.bin may remain, so a leftover temporary would make this 2.
  EXPECT_EQ(entries, 1u);
  EXPECT_TRUE(files.removeFile("state/blob.bin"));
  EXPECT_FALSE(files.isFileExist(full));
}

TEST_F(FilesTest, AppendDirectoriesAndWritablePath) {
  FileUtils& files = FileUtils::instance();
  EXPECT_EQ(files.getWritablePath(), tempDir_.string() + "/");
  // The first append creates both folder and file, and the second must add to the end instead of
  // replacing.
  ASSERT_TRUE(files.appendStringToFile("line 1\n", "logs/app_1.txt"));
  ASSERT_TRUE(files.appendStringToFile("line 2\n", "logs/app_1.txt"));
  EXPECT_EQ(files.getStringFromFile(files.getWritablePath() + "logs/app_1.txt"), "line 1\nline 2\n");
  EXPECT_TRUE(files.createDirectory("a/b/c"));
  EXPECT_TRUE(files.isDirectoryExist("a/b/c"));
  // The folder still holds b/c, so removal has to be recursive.
  EXPECT_TRUE(files.removeDirectory("a"));
  EXPECT_FALSE(files.isDirectoryExist("a"));
  // A file where a folder should be: refused, nothing thrown.
  put(tempDir_ / "plain", "x");
  EXPECT_FALSE(files.writeDataToFile("y", "plain/inside.bin"));
}

}  // namespace
}  // namespace engtest
