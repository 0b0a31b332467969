// Cases run through the test launcher under a ctest run: forked from one serving process of the
// test binary, each from that process's untouched state, and ending as the case did (passed,
// failed with its name in the output, or killed by its signal), so ctest reports what it would
// have for a process of its own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/socket/LoopbackLedger.h"
#include "support/ForkedTests.h"
#include "support/ScopedTempFolder.h"

namespace mj::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProbeVariable = "MJ_FORKED_CASE_PROBE";

// The probes below act only when the launcher test runs them (ctest's listing leaves them out).
bool probing() { return std::getenv(kProbeVariable) != nullptr; }

int probeTouches = 0;  // what an earlier case in the same process would have left behind

std::string readText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST(ForkedCaseProbe, ChangesAStatic) {
  if (!probing()) GTEST_SKIP() << "run by ForkedTestsTest";
  EXPECT_EQ(probeTouches, 0) << "a case saw another case's state";
  ++probeTouches;
  std::string parent = readText("/proc/" + std::to_string(::getppid()) + "/cmdline");
  for (char& c : parent) {
    if (c == '\0') c = ' ';
  }
  std::printf("probe parent %d: %s\n", static_cast<int>(::getppid()), parent.c_str());
}

TEST(ForkedCaseProbe, Fails) {
  if (!probing()) GTEST_SKIP() << "run by ForkedTestsTest";
  ADD_FAILURE() << "the probe fails as asked";
}

TEST(ForkedCaseProbe, Aborts) {
  if (!probing()) GTEST_SKIP() << "run by ForkedTestsTest";
  std::abort();
}

// A case whose loopback server publishes its ledger, ended before the server could remove it.
TEST(ForkedCaseProbe, AbortsWithALedgerPublished) {
  if (!probing()) GTEST_SKIP() << "run by ForkedTestsTest";
  LoopbackLedgerWriter ledger(1);
  ASSERT_TRUE(ledger.ok());
  std::printf("probe ledger %s\n", LoopbackLedgerWriter::folderOf(static_cast<long>(::getpid())).c_str());
  std::fflush(stdout);
  std::abort();
}

struct Outcome {
  int status = 0;
  std::string output;
  long ctest = 0;  // the process named ctest the case was run from
};

// Runs each case through the launcher, one after another, from a process named ctest (the run
// they belong to), as ctest would.
// `extraFlag`, when given, follows the case's usual flags.
std::vector<Outcome> runUnderACtest(const std::vector<std::string>& cases, const fs::path& folder,
                                    const std::string& extraFlag = {}) {
  const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path launcher = bin / "mahjong_test_launcher";
  const fs::path binary = bin / "mahjong_tests";
  const pid_t ctest = ::fork();
  if (ctest == 0) {
    ::prctl(PR_SET_NAME, "ctest");
    ::setenv(kProbeVariable, "1", 1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const std::string output = (folder / ("output-" + std::to_string(i))).string();
      const pid_t test = ::fork();
      if (test == 0) {
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, 1);
        ::dup2(out, 2);
        std::string filter = "--gtest_filter=" + cases[i];
        std::string alsoDisabled = "--gtest_also_run_disabled_tests";
        std::string launcherPath = launcher.string(), binaryPath = binary.string(), extra = extraFlag;
        std::vector<char*> argv{launcherPath.data(), binaryPath.data(), filter.data(), alsoDisabled.data()};
        if (!extra.empty()) argv.push_back(extra.data());
        argv.push_back(nullptr);
        ::execv(launcherPath.c_str(), argv.data());
        ::_exit(127);
      }
      int status = 0;
      ::waitpid(test, &status, 0);
      std::ofstream(folder / ("status-" + std::to_string(i))) << status;
    }
    ::_exit(0);
  }
  std::vector<Outcome> outcomes;
  int status = 0;
  if (ctest < 0 || ::waitpid(ctest, &status, 0) != ctest) return outcomes;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Outcome outcome;
    outcome.status = std::stoi("0" + readText(folder / ("status-" + std::to_string(i))));
    outcome.output = readText(folder / ("output-" + std::to_string(i)));
    outcome.ctest = static_cast<long>(ctest);
    outcomes.push_back(outcome);
  }
  return outcomes;
}

std::string parentLine(const std::string& output) {
  const auto at = output.find("probe parent ");
  return at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at);
}

// Whether the probe's parent was the process named ctest itself: the launcher ran the binary
// (a fork of this test's process has its command line, so the line alone does not tell).
bool ranFromCtestItself(const Outcome& outcome) {
  const std::string line = parentLine(outcome.output);
  return !line.empty() && std::atol(line.c_str() + 13) == outcome.ctest;
}

TEST(ForkedTestsTest, CasesUnderOneRunAreForkedFreshFromOneProcessAndEndAsTheyWould) {
  const fs::path folder = fs::temp_directory_path() / ("mj-forked-tests-test-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const auto outcomes = runUnderACtest({"ForkedCaseProbe.ChangesAStatic", "ForkedCaseProbe.ChangesAStatic",
                                        "ForkedCaseProbe.Fails", "ForkedCaseProbe.Aborts"},
                                       folder);
  ASSERT_EQ(outcomes.size(), 4u);
  for (int i : {0, 1}) {
    const Outcome& passed = outcomes[i];
    EXPECT_TRUE(WIFEXITED(passed.status) && WEXITSTATUS(passed.status) == 0) << passed.output;
    EXPECT_NE(passed.output.find("[  PASSED  ] 1 test."), std::string::npos) << passed.output;
    EXPECT_NE(parentLine(passed.output).find(kServeForkedTests), std::string::npos) << passed.output;
  }
  EXPECT_EQ(parentLine(outcomes[0].output), parentLine(outcomes[1].output)) << "one serving process for the run";
  const Outcome& failed = outcomes[2];
  EXPECT_TRUE(WIFEXITED(failed.status) && WEXITSTATUS(failed.status) == 1) << failed.output;
  EXPECT_NE(failed.output.find("[  FAILED  ] ForkedCaseProbe.Fails"), std::string::npos) << failed.output;
  const Outcome& aborted = outcomes[3];
  EXPECT_TRUE(WIFSIGNALED(aborted.status) && WTERMSIG(aborted.status) == SIGABRT) << aborted.output;
  EXPECT_NE(aborted.output.find("[ RUN      ] ForkedCaseProbe.Aborts"), std::string::npos) << aborted.output;
  if (!HasFailure()) fs::remove_all(folder);
}

// The ledger folder of a case's loopback servers is removed by the servers as they go; for a case
// that ended without them (killed by its time limit, crashed) the serving process removes it.
TEST(ForkedTestsTest, ACaseThatEndsWithoutItsServersLeavesNoLedgerFolder) {
  ScopedTempFolder folder("mj-forked-ledger", caseTag());
  const auto outcomes = runUnderACtest({"ForkedCaseProbe.AbortsWithALedgerPublished"}, folder.path());
  ASSERT_EQ(outcomes.size(), 1u);
  const std::string& output = outcomes[0].output;
  EXPECT_TRUE(WIFSIGNALED(outcomes[0].status) && WTERMSIG(outcomes[0].status) == SIGABRT) << output;
  const auto at = output.find("probe ledger ");
  ASSERT_NE(at, std::string::npos) << output;
  const fs::path ledgerFolder = output.substr(at + 13, output.find('\n', at) - at - 13);
  EXPECT_NE(ledgerFolder.filename().string().find("mj-loopback-"), std::string::npos) << ledgerFolder;
  EXPECT_FALSE(fs::exists(ledgerFolder)) << ledgerFolder << " is left behind";
}

// gtest is started once in the serving process and a forked case reads only its filters and
// such: a flag gtest acts on only when it starts has the case run as a process of its own, where
// it takes effect (brief output leaves out the lines of a passing case).
TEST(ForkedTestsTest, ACaseWithAFlagGtestReadsWhenItStartsIsRunAsAProcessOfItsOwn) {
  ScopedTempFolder folder("mj-forked-start-flag", caseTag());
  const auto outcomes = runUnderACtest({"ForkedCaseProbe.ChangesAStatic", "ForkedCaseProbe.ChangesAStatic"},
                                       folder.path(), "--gtest_brief=1");
  ASSERT_EQ(outcomes.size(), 2u);
  for (const Outcome& outcome : outcomes) {
    EXPECT_TRUE(WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == 0) << outcome.output;
    EXPECT_TRUE(ranFromCtestItself(outcome)) << outcome.ctest << ": " << outcome.output;
    EXPECT_EQ(outcome.output.find("[ RUN      ] ForkedCaseProbe.ChangesAStatic"), std::string::npos) << outcome.output;
  }
  // Without it the same case is forked, and shows its lines.
  const auto forked = runUnderACtest({"ForkedCaseProbe.ChangesAStatic"}, folder.path());
  ASSERT_EQ(forked.size(), 1u);
  EXPECT_FALSE(ranFromCtestItself(forked[0])) << forked[0].output;
  EXPECT_NE(parentLine(forked[0].output).find(kServeForkedTests), std::string::npos) << forked[0].output;
  EXPECT_NE(forked[0].output.find("[ RUN      ] ForkedCaseProbe.ChangesAStatic"), std::string::npos)
      << forked[0].output;
}

// Run by hand (no ctest above it) the launcher runs the binary itself: the case's parent is the
// launcher's own parent, not a serving process.
TEST(ForkedTestsTest, WithoutACtestRunTheLauncherRunsTheBinaryItself) {
  const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
  const std::string command = "MJ_FORKED_CASE_PROBE=1 " + (bin / "mahjong_test_launcher").string() + " " +
                              (bin / "mahjong_tests").string() + " --gtest_filter=ForkedCaseProbe.ChangesAStatic 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int status = ::pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
  EXPECT_EQ(parentLine(output).find(kServeForkedTests), std::string::npos) << output;
  EXPECT_NE(parentLine(output).find("sh"), std::string::npos) << output;
}

}  // namespace
}  // namespace mj::testing
