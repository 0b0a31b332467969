// The executable's launch stage: with no server reachable a headless run passes the logo and
// the version check and reaches the app stage's first scene within a few seconds of frames.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace mj::launchtest {
namespace {

namespace fs = std::filesystem;

std::string appLog(const fs::path& folder) {
  std::string log;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind("app_", 0) != 0) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    log += s.str();
  }
  return log;
}

TEST(LaunchBinary, AHeadlessRunWithoutServersReachesTheAppStageAfterTheLogo) {
  const fs::path dir = fs::temp_directory_path() / ("mj-launch-bin-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path() / "mahjong";
  // 300 frames: five seconds of the frame clock, the logo and the whole version wait included.
  const std::string line = "MJ_WRITABLE_PATH='" + dir.string() + "' '" + exe.string() + "' --headless --frames 300 >'" +
                           (dir / "out.txt").string() + "' 2>&1";
  const int status = std::system(line.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string log = appLog(dir);
  const auto launcher = log.find("[launch] launcher ready");
  const auto starting = log.find("[launch] starting the app stage");
  const auto login = log.find("LoginScene");
  ASSERT_NE(launcher, std::string::npos) << log;
  ASSERT_NE(starting, std::string::npos) << log;
  ASSERT_NE(login, std::string::npos) << log;
  EXPECT_LT(launcher, starting);
  EXPECT_LT(starting, login);
  EXPECT_TRUE(fs::exists(dir / "launchdefault.data"));
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace mj::launchtest
