// A folder made once for the test processes of one ctest run: one maker among processes that ask
// at the same time, an unfinished making made afresh, and ctest runs told apart by their process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/SharedRunFolder.h"

namespace mj::testing {
namespace {

namespace fs = std::filesystem;

// Each case works in an emptied folder named by this process's pid, so test processes running at
// once keep apart, while forked children inherit base_ and share it.
class SharedRunFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = fs::temp_directory_path() / ("mj-shared-folder-test-" + std::to_string(::getpid()));
    fs::remove_all(base_);
    fs::create_directories(base_);
  }
  void TearDown() override { fs::remove_all(base_); }

  // A file that cannot be opened counts 0 lines, so a missing one fails a comparison with 1.
  static int lineCount(const fs::path& file) {
    std::ifstream in(file);
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
  }

  fs::path base_;
};

TEST_F(SharedRunFolderTest, ProcessesAskingAtOnceHaveItMadeOnce) {
  const fs::path folder = base_ / "made";
  const fs::path makings = base_ / "makings.txt";
  std::vector<pid_t> children;
  for (int i = 0; i < 4; ++i) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child leaves by _exit, so neither TearDown nor the rest of gtest runs in it, and its
    // status tells its role: 10 made the folder, 20 found it made.
    if (pid == 0) {
      const bool made = makeFolderOnce(folder, [&](const fs::path& into) {
        // Kept outside the folder being made, which makeFolderOnce empties before each making; a
        // second making would show here as a second line.
        std::ofstream(makings, std::ios::app) << ::getpid() << "\n";
        // Long enough for the other processes to reach the lock while this one makes.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        std::ofstream(into / "result.txt") << "whole\n";
      });
      ::_exit(made ? 10 : 20);
    }
    children.push_back(pid);
  }
  int makers = 0;
  int readers = 0;
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    makers += WEXITSTATUS(status) == 10 ? 1 : 0;
    readers += WEXITSTATUS(status) == 20 ? 1 : 0;
  }
  EXPECT_EQ(makers, 1);
  EXPECT_EQ(readers, 3);
  EXPECT_EQ(lineCount(makings), 1);
  EXPECT_EQ(lineCount(folder / "result.txt"), 1);
}

TEST_F(SharedRunFolderTest, AnUnfinishedMakingIsMadeAfreshAndAFinishedOneIsKept) {
  const fs::path folder = base_ / "half";
  fs::create_directories(folder);
  // The folder holds a file but no done mark, as a making cut off halfway leaves it.
  std::ofstream(folder / "partial.txt") << "cut off\n";
  int calls = 0;
  const auto make = [&](const fs::path& into) {
    ++calls;
    EXPECT_TRUE(fs::is_empty(into)) << "a making starts from an empty folder";
    std::ofstream(into / "result.txt") << "whole\n";
  };
  EXPECT_TRUE(makeFolderOnce(folder, make));
  EXPECT_FALSE(fs::exists(folder / "partial.txt"));
  // The mark of the first call is found now, so make is not called again and calls stays 1.
  EXPECT_FALSE(makeFolderOnce(folder, make));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(fs::exists(folder / "result.txt"));
}

TEST_F(SharedRunFolderTest, ACtestProcessHasARunKeyWhileItLives) {
  // The child writes a byte once it has taken the name "ctest". The parent waits for it, since
  // ctestRunKeyOf asked any sooner could still read the test binary's name.
  int ready[2] = {-1, -1};
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::prctl(PR_SET_NAME, "ctest");
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(ready[1], &byte, 1);
    ::pause();
    ::_exit(0);
  }
  ::close(ready[1]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);

  const auto key = ctestRunKeyOf(pid);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->rfind(std::to_string(pid) + "-", 0), 0u) << *key;
  EXPECT_TRUE(ctestRunIsLive(*key));
  // The same pid with another start time is an earlier run.
  EXPECT_FALSE(ctestRunIsLive(std::to_string(pid) + "-1"));
  // This test process is no ctest.
  EXPECT_FALSE(ctestRunKeyOf(::getpid()));

  ::kill(pid, SIGKILL);
  int status = 0;
  // A killed child stays in /proc with its name and start time until it is waited for, so its key
  // could still count as live before this call.
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_FALSE(ctestRunIsLive(*key));
  EXPECT_FALSE(ctestRunKeyOf(pid));
}

TEST_F(SharedRunFolderTest, AMalformedRunKeyIsNoLiveRun) {
  const std::string self = std::to_string(::getpid());
  // The empty key and the bare pid have no dash, "-5" has nothing before it, and the other two
  // hold a letter where only digits may stand.
  for (const std::string& key : {std::string(""), std::string("-5"), std::string("abc-1"), self, self + "x-1"}) {
    EXPECT_FALSE(ctestRunIsLive(key)) << "'" << key << "'";
  }
}

}  // namespace
}  // namespace mj::testing
