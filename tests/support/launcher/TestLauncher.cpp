// The command ctest runs for each test case (see support/ForkedTests.h):
//   mahjong_test_launcher TESTBINARY ARGS...
// runs the case in a child forked from one serving process of TESTBINARY per ctest run, or runs
// TESTBINARY ARGS itself when that cannot be had. And
//   mahjong_test_launcher --reaping COMMAND ARGS...
// runs COMMAND and waits, before it ends with COMMAND's status, for every process COMMAND left
// behind (the serving process outlives the last case by a fraction of a second), so the processor time
// a shell's `time` reports for it holds that of every case.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/ForkedTests.h"
#include "support/ForkedTestsWire.h"
#include "support/SharedRunFolder.h"

extern char** environ;

namespace mj::testing {
namespace {

[[noreturn]] void runDirectly(char** argv) {
  ::execv(argv[0], argv);
  std::fprintf(stderr, "mahjong_test_launcher: cannot run %s: %s\n", argv[0], std::strerror(errno));
  std::_Exit(127);
}

// Ends as a process that ended with `status` did.
[[noreturn]] void endAs(int status) {
  if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
  }
  std::_Exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}

int reaping(char** command) {
  ::prctl(PR_SET_CHILD_SUBREAPER, 1);
  const pid_t child = ::fork();
  if (child == 0) {
    ::execvp(command[0], command);
    std::fprintf(stderr, "mahjong_test_launcher: cannot run %s: %s\n", command[0], std::strerror(errno));
    std::_Exit(127);
  }
  if (child < 0) return 127;
  int status = 0;
  int commandStatus = 0;
  pid_t ended = 0;
  while ((ended = ::wait(&status)) > 0 || errno == EINTR) {
    if (ended == child) commandStatus = status;
  }
  endAs(commandStatus);
}

int connectTo(const std::string& name) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_un at{};
  const socklen_t size = wire::abstractAddress(name, at);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&at), size) == 0) return fd;
  ::close(fd);
  return -1;
}

// Starts a serving process of `binary`, detached from this launcher (in a session of its own,
// its streams on /dev/null: ctest waits for the end of a test's output). Returns whether one
// serves now.
bool startServer(const std::string& binary, const std::string& name, const std::string& runKey) {
  int ready[2] = {-1, -1};
  if (::pipe(ready) != 0) return false;
  const pid_t middle = ::fork();
  if (middle == 0) {
    ::setsid();
    if (::fork() == 0) {
      const int null = ::open("/dev/null", O_RDWR);
      for (int fd = 0; fd < 3; ++fd) ::dup2(null, fd);
      ::dup2(ready[1], 3);
      ::close_range(4, ~0U, 0);
      const std::string binaryCopy = binary;
      ::execl(binaryCopy.c_str(), binaryCopy.c_str(), kServeForkedTests, name.c_str(), runKey.c_str(), "3",
              static_cast<char*>(nullptr));
    }
    std::_Exit(0);
  }
  ::close(ready[1]);
  if (middle > 0) ::waitpid(middle, nullptr, 0);
  char byte = 0;
  const bool serving = middle > 0 && wire::readAll(ready[0], &byte, 1) && byte == '1';
  ::close(ready[0]);
  return serving;
}

bool forkable(int argc, char** argv) {
  const char* choice = std::getenv("MJ_FORKED_TESTS");
  if (choice && std::string_view(choice) == "0") return false;
  bool filtered = false;
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // The listing of the cases (ctest's discovery) and anything but running them is run as asked.
    if (arg.starts_with("--gtest_list_tests") || arg == kServeForkedTests) return false;
    // Flags gtest acts on only when it starts, which it did in the serving process already.
    for (const std::string_view startFlag : {"--gtest_output", "--gtest_brief", "--gtest_stream_result_to",
                                             "--gtest_internal_run_death_test", "--gtest_flagfile"}) {
      if (arg.starts_with(startFlag)) return false;
    }
    if (arg.starts_with("--gtest_filter=")) filtered = true;
  }
  return filtered;
}

}  // namespace
}  // namespace mj::testing

int main(int argc, char** argv) {
  using namespace mj::testing;
  if (argc >= 3 && std::string_view(argv[1]) == "--reaping") return reaping(argv + 2);
  if (argc < 2) {
    std::fprintf(stderr, "usage: mahjong_test_launcher TESTBINARY ARGS... | --reaping COMMAND ARGS...\n");
    return 2;
  }
  char** binaryArgv = argv + 1;
  if (!forkable(argc, argv)) runDirectly(binaryArgv);
  const auto runKey = ctestRunKeyOf(::getppid());
  if (!runKey) runDirectly(binaryArgv);
  std::error_code error;
  const std::string binary = std::filesystem::canonical(argv[1], error).string();
  struct stat file {};
  if (error || ::stat(binary.c_str(), &file) != 0) runDirectly(binaryArgv);
  // One serving process per ctest run and build of the binary.
  const std::string name = "mj-forked-tests-" + *runKey + "-" + std::to_string(file.st_ino) + "-" +
                           std::to_string(file.st_mtim.tv_sec) + "." + std::to_string(file.st_mtim.tv_nsec);
  int server = connectTo(name);
  if (server < 0) {
    if (!startServer(binary, name, *runKey)) runDirectly(binaryArgv);
    // The winner of two servers started at once may be between its bind and its listen.
    for (int attempt = 0; attempt < 200 && server < 0; ++attempt) {
      server = connectTo(name);
      if (server < 0) ::usleep(5000);
    }
    if (server < 0) runDirectly(binaryArgv);
  }
  wire::Request request;
  request.fds[0] = 0;
  request.fds[1] = 1;
  request.fds[2] = 2;
  char cwd[4096];
  if (!::getcwd(cwd, sizeof cwd)) runDirectly(binaryArgv);
  request.cwd = cwd;
  request.args.assign(binaryArgv, argv + argc);
  const std::string runPrefix = std::string(kCtestRunVariable) + "=";
  for (char** e = environ; *e; ++e) {
    if (std::string_view(*e).starts_with(runPrefix)) continue;
    request.env.emplace_back(*e);
  }
  request.env.push_back(runPrefix + *runKey);
  if (!wire::sendRequest(server, request)) runDirectly(binaryArgv);
  std::int32_t status = 0;
  if (!wire::readAll(server, &status, sizeof status)) {
    std::fprintf(stderr, "mahjong_test_launcher: the process serving the test cases ended before the case did\n");
    return 1;
  }
  endAs(status);
}
