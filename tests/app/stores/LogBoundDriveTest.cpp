// The debug log files of a device that plays for months stay bounded: each start of the client
// writes its own files, opening one removes the oldest of its kind beyond the number kept, and a
// file rolls over at its byte bound. The bounds are set small through the environment
// (MJ_LOG_FILES_KEPT, MJ_LOG_FILE_BYTES) so a few starts show them at work.
#include <gtest/gtest.h>
#include <utime.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/road/RoadSteps.h"
#include "support/DriverSession.h"

namespace mj::log_bound_drive_test {
namespace {

namespace fs = std::filesystem;
using testing::DriverSession;

// The names of the log files of one kind ("app_", "zn_") in the folder, sorted.
std::vector<std::string> logFiles(const fs::path& folder, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && name.ends_with(".txt")) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A log file of an earlier run, last written `daysAgo` days ago.
void writeOldLog(const fs::path& folder, const std::string& name, int daysAgo) {
  std::ofstream(folder / name) << "[00:00:00 APP] an old line\n";
  const struct utimbuf times { 0, ::time(nullptr) - daysAgo * 86400 };
  ASSERT_EQ(::utime((folder / name).c_str(), &times), 0);
}

// The lines of a file.
std::size_t linesIn(const fs::path& file) {
  std::ifstream in(file);
  return static_cast<std::size_t>(
      std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
}

constexpr std::size_t kFilesKept = 3;
constexpr std::uintmax_t kFileBytes = 1024;

class LogBoundDriveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("MJ_LOG_FILES_KEPT", std::to_string(kFilesKept).c_str(), 1);
    ::setenv("MJ_LOG_FILE_BYTES", std::to_string(kFileBytes).c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("MJ_LOG_FILES_KEPT");
    ::unsetenv("MJ_LOG_FILE_BYTES");
  }
  // Old files of both kinds from earlier runs, and two files of other names.
  static void seedOldFiles(const fs::path& writable) {
    for (int day = 1; day <= 4; ++day) {
      writeOldLog(writable, "app_2020010" + std::to_string(day) + "_0000_01.txt", 40 - day);
      writeOldLog(writable, "zn_2020010" + std::to_string(day) + "_0000_01.txt", 40 - day);
    }
    // Files of other names are the player's or a person's, whatever they look like.
    writeOldLog(writable, "app_notes.txt", 60);
    writeOldLog(writable, "zn_20200101.log", 60);
  }
};

TEST_F(LogBoundDriveTest, AStartKeepsTheNewestFilesOfEachKindEachWithinItsByteBound) {
  DriverSession client({}, seedOldFiles);  // the whole start-up: the launch stage reports an event
  ASSERT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
  client.wait(3);
  ASSERT_EQ(client.quit(), 0);
  const fs::path writable = client.writableFolder();

  // The run wrote several files at the bound of 1024 bytes, the newest of which are kept: every
  // old file went.
  std::vector<std::string> app = logFiles(writable, "app_");
  ASSERT_EQ(std::count(app.begin(), app.end(), "app_notes.txt"), 1) << "a file of another name stays";
  std::erase(app, "app_notes.txt");
  EXPECT_EQ(app.size(), kFilesKept) << ::testing::PrintToString(app);
  for (const std::string& name : app) {
    EXPECT_FALSE(name.starts_with("app_2020")) << name;
    const auto bytes = fs::file_size(writable / name);
    // A line longer than the bound has a file of its own.
    EXPECT_TRUE(bytes <= kFileBytes || linesIn(writable / name) == 1) << name << ": " << bytes;
  }
  // The events' file of the run and the two newest old ones.
  const std::vector<std::string> zn = logFiles(writable, "zn_");
  ASSERT_EQ(zn.size(), kFilesKept) << ::testing::PrintToString(zn);
  EXPECT_EQ(zn[0], "zn_20200103_0000_01.txt");
  EXPECT_EQ(zn[1], "zn_20200104_0000_01.txt");
  EXPECT_FALSE(zn[2].starts_with("zn_2020")) << zn[2];
  EXPECT_TRUE(fs::exists(writable / "zn_20200101.log"));
}

TEST_F(LogBoundDriveTest, StartAfterStartTheFolderHoldsNoMoreFilesThanTheBound) {
  ::setenv("MJ_LOG_FILE_BYTES", "100000000", 1);  // one file a run
  std::unique_ptr<DriverSession> previous;
  for (int run = 0; run < 4; ++run) {
    SCOPED_TRACE(run);
    const std::vector<std::string> args{"--skip-launch"};
    auto client = previous ? std::make_unique<DriverSession>(args, previous->writableFolder())
                           : std::make_unique<DriverSession>(args, seedOldFiles);
    ASSERT_TRUE(client->untilScene("HomeScene", 30)) << client->stderrText();
    ASSERT_EQ(client->quit(), 0);
    std::vector<std::string> app = logFiles(client->writableFolder(), "app_");
    std::erase(app, "app_notes.txt");
    EXPECT_EQ(app.size(), kFilesKept) << ::testing::PrintToString(app);
    // The oldest files go first: the run's own is kept, and so is the newest old one after the
    // first run.
    EXPECT_FALSE(app.back().starts_with("app_2020")) << app.back();
    EXPECT_EQ(std::count(app.begin(), app.end(), "app_20200101_0000_01.txt"), 0);
    previous = std::move(client);
  }
}

}  // namespace
}  // namespace mj::log_bound_drive_test
