// `mahjong --headless --check-wiring`, run as the build leaves it in bin/: the real start-up with
// no server, then one JSON line per unbound seam; only seams with an allowed reason may remain.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/startup/StartupStepsWiring.h"
#include "platform/value/Value.h"

namespace mj {
namespace {

namespace fs = std::filesystem;

// The defaults describe a run that gave nothing back: status stays -1 unless the child exits by
// itself. The output keeps the whole text for failure messages, while lines holds just what parsed
// as JSON.
struct ClientRun {
  int status = -1;
  std::vector<Value> lines;
  std::string output;
};

ClientRun runClient(const std::string& flags) {
  // The process id keeps test programs running side by side apart. Runs within one process share
  // the directory, so it is emptied first and a leftover out.txt can't be read as a new result.
  const fs::path dir = fs::temp_directory_path() / ("mj-wiring-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The client is looked up beside the test program itself, so the working directory doesn't
  // matter, but both must be built into the same directory.
  const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path() / "mahjong";
  const fs::path out = dir / "out.txt";
  // Paths are quoted for the shell, while the flags stay bare so that they split into separate
  // arguments. Errors go to their own file and can't mix with the JSON lines.
  const std::string line = "MJ_WRITABLE_PATH='" + (dir / "writable").string() + "' '" + exe.string() + "' " + flags +
                           " >'" + out.string() + "' 2>'" + (dir / "err.txt").string() + "'";
  ClientRun run;
  const int status = std::system(line.c_str());
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(out);
  for (std::string text; std::getline(in, text);) {
    run.output += text + "\n";
    if (auto v = Value::parseJson(text)) run.lines.push_back(*v);
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  return run;
}

TEST(WiringCheckRunTest, TheRealStartUpLeavesOnlySeamsWithAnAllowedReasonUnbound) {
  const ClientRun run = runClient("--headless --check-wiring");
  EXPECT_EQ(run.status, 0) << run.output;
  for (const Value& line : run.lines) {
    SCOPED_TRACE(line.toJson());
    ASSERT_TRUE(line["seam"].isString());
    ASSERT_TRUE(line["owner"].isString());
    EXPECT_FALSE(line["owner"].str().empty());
    EXPECT_TRUE(isAllowedUnboundReason(line["why"].asString()));
  }
}

TEST(WiringCheckRunTest, TheCheckNeedsTheHeadlessBackend) {
  const ClientRun run = runClient("--check-wiring");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.lines.empty());
}

TEST(WiringCheckTest, ASeamWithoutAnAllowedReasonFailsTheCheckAndEveryLineIsPrinted) {
  const std::string path = (fs::temp_directory_path() / ("mj-wiring-lines-" + std::to_string(::getpid()))).string();
  std::FILE* out = std::fopen(path.c_str(), "w");
  ASSERT_NE(out, nullptr);
  const std::vector<UnboundSeam> allowed = {{"A.host", "device bridge", "phone host"},
                                            {"B.view", "views", "view not built yet: 商城"}};
  std::vector<UnboundSeam> failing = allowed;
  failing.push_back({"C.forgotten", "account", ""});
  EXPECT_EQ(printWiringCheck(allowed, out), 0);
  EXPECT_EQ(printWiringCheck(failing, out), 1);
  EXPECT_EQ(printWiringCheck({}, out), 0);
  // Closing flushes the buffered lines, which must reach the file before it is read back.
  std::fclose(out);
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string text; std::getline(in, text);) lines.push_back(text);
  fs::remove(path);
  // Two lines from the allowed list, three from the failing one and none from the empty one make
  // five, so index 4 is the forgotten seam.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[4], R"({"seam":"C.forgotten","owner":"account","why":""})");
}

}  // namespace
}  // namespace mj
