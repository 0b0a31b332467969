// The file steps every verified download into the writable area takes: the folder's record
// written and read back, the files beside it that no manifest lists removed, the size check and
// the digest check of a file against its entry, and a folder removed whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/utils/RegengFiles.h"
#include "platform/crypto/Md5.h"

namespace mj {
namespace {

namespace fs = std::filesystem;

// Each test works in its own folder under the system's temporary one, named after the process id
// and the running test, so that test programs running side by side do not touch each other's
// files.
class RegengStepsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("regeng_steps_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process id can come round again, so a folder left by a killed run is cleared first; its
    // old record would make the "no record yet" check fail.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  void put(const std::string& name, const std::string& bytes) const {
    fs::create_directories((root_ / name).parent_path());
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before the next call reads them. Binary mode keeps the size equal to bytes.size().
    std::ofstream(root_ / name, std::ios::binary) << bytes;
  }
  // Digest and size come from the bytes passed in, not from the disk, so an entry can describe a
  // file that is absent or differs.
  static RegengFileEntry entryOf(const std::string& name, const std::string& bytes) {
    return {name, md5Hex(bytes), static_cast<std::int64_t>(bytes.size())};
  }

  fs::path root_;
};

TEST_F(RegengStepsTest, TheRecordOfAManifestReadsBackAsItWasWrittenAndABadOneReadsAsNone) {
  EXPECT_FALSE(regeng::readRecord(root_)) << "no record yet";
  RegengManifest manifest;
  manifest.appVersion = "2.0.0";
  manifest.resVersion = 9;
  manifest.files = {entryOf("res/a.json", "aaa"), entryOf("b.png", "bb")};
  ASSERT_TRUE(regeng::writeRecord(root_, manifest));
  const auto record = regeng::readRecord(root_);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->appVersion, "2.0.0");
  EXPECT_EQ(record->resVersion, 9);
  EXPECT_EQ(record->files, manifest.files);
  // After a successful write nothing may remain under the record's name with the part suffix.
  EXPECT_FALSE(fs::exists(root_ / (std::string(kRegengInfoFileName) + std::string(kRegengPartSuffix))));

  // This replaces the good record, so the empty answer below comes from the new content and not
  // from an absent file.
  put(std::string(kRegengInfoFileName), R"({"appVersion":"2.0.0","resVersion":9,"files":[{"name":"../x"}]})");
  EXPECT_FALSE(regeng::readRecord(root_)) << "a record naming an unsafe file is no record";
}

TEST_F(RegengStepsTest, OnlyTheManifestsFilesAndTheNamedOnesStayBesideTheRecord) {
  put("res/a.json", "aaa");
  put("b.png", "bb");
  put("keep.me", "k");
  put("stray.txt", "s");
  put("res/old.json", "o");
  put("deep/er/left.bin", "l");
  regeng::removeStrayFiles(root_, {entryOf("res/a.json", "aaa"), entryOf("b.png", "bb")}, {"keep.me"});
  struct Case {
    const char* name;
    bool stays;
  };
  for (const Case& c : {Case{"res/a.json", true}, Case{"b.png", true}, Case{"keep.me", true}, Case{"stray.txt", false},
                        Case{"res/old.json", false}, Case{"deep/er/left.bin", false}}) {
    EXPECT_EQ(fs::exists(root_ / c.name), c.stays) << c.name;
  }
}

TEST_F(RegengStepsTest, AFileMatchesItsEntryOnlyAsARegularFileOfItsSizeAndDigest) {
  put("good.bin", "12345");
  put("short.bin", "1234");
  put("same size other bytes.bin", "54321");
  fs::create_directories(root_ / "folder.bin");
  fs::create_symlink(root_ / "good.bin", root_ / "link.bin");
  // The entry's name "x" is none of the files below: both checks go by the path they are given and
  // take just size and digest from the entry.
  const RegengFileEntry entry = entryOf("x", "12345");
  struct Case {
    const char* name;
    bool sized;
    bool matching;
  };
  // "54321" has the five bytes of "12345", so it passes the size check and fails on the digest.
  // The link leads to good.bin, whose bytes would match, so its two false answers show that a link
  // is refused for being one.
  const Case cases[] = {
      {"good.bin", true, true},      {"short.bin", false, false},  {"same size other bytes.bin", true, false},
      {"missing.bin", false, false}, {"folder.bin", false, false}, {"link.bin", false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(regeng::hasEntrySize(root_ / c.name, entry), c.sized) << c.name;
    EXPECT_EQ(regeng::matches(root_ / c.name, entry), c.matching) << c.name;
  }
}

TEST_F(RegengStepsTest, AFolderIsRemovedWholeAndAMissingOneIsNoError) {
  put("a/b/c.txt", "c");
  put("a/d.txt", "d");
  // The result is false on success, as with an error code, and stays false for a folder that was
  // not there.
  EXPECT_FALSE(regeng::removeFolder(root_ / "a"));
  EXPECT_FALSE(fs::exists(root_ / "a"));
  EXPECT_FALSE(regeng::removeFolder(root_ / "never"));
  EXPECT_TRUE(fs::exists(root_));
}

}  // namespace
}  // namespace mj
