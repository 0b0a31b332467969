// `mjtool fake-server` as a person runs it: started by hand on a port, the client pointed at it
// with `--server`, stopped with SIGTERM; and what both refuse.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../fakeserver/ServiceClient.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/item/ItemManager.h"
#include "support/DriverSession.h"
#include "support/ShippedSchema.h"

extern char** environ;

namespace mj {
namespace {

namespace fs = std::filesystem;
using testing::DriverSession;

fs::path binary(const char* name) { return fs::read_symlink("/proc/self/exe").parent_path() / name; }

int exitStatusOf(const std::string& command) {
  const int rc = std::system((command + " >/dev/null 2>&1").c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// A port the system just handed out whose next port is free too (the game socket's).
int freePortPair() {
  for (int attempt = 0; attempt < 20; ++attempt) {
    const int a = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(a, reinterpret_cast<sockaddr*>(&addr), len);
    ::getsockname(a, reinterpret_cast<sockaddr*>(&addr), &len);
    const int port = ntohs(addr.sin_port);
    const int b = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in next = addr;
    next.sin_port = htons(static_cast<std::uint16_t>(port + 1));
    const bool nextFree = port < 65534 && ::bind(b, reinterpret_cast<sockaddr*>(&next), sizeof next) == 0;
    ::close(b);
    ::close(a);
    if (nextFree) return port;
  }
  return 0;
}

TEST(FakeServerTool, RefusesWhatIsNotAPortOrAnOption) {
  const std::string tool = binary("mjtool").string();
  ASSERT_TRUE(fs::exists(tool));
  for (const char* args : {"", "--port", "--port 0", "--port 65535", "--port 9x", "--port -3", "--port 9100 --what",
                           "--port 9100 --start-delay -1", "--port 9100 --gold many", "--port 9100 --humans 0",
                           "--port 9100 --humans 5", "--port 9100 --latency -5", "--port 9100 --drop-rate 1.5",
                           "--port 9100 --drop-rate half", "--port 9100 --data", "--port 9100 --seed x"}) {
    EXPECT_EQ(exitStatusOf(tool + " fake-server " + args), 2) << args;
  }
}

// A person who does not know the options asks for them: every option the tool takes is named
// on standard output and the tool ends without starting a server.
TEST(FakeServerTool, HelpNamesEveryOptionAndStartsNoServer) {
  const std::string command = binary("mjtool").string() + " fake-server --help 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  const int rc = ::pclose(pipe);
  ASSERT_TRUE(WIFEXITED(rc));
  EXPECT_EQ(WEXITSTATUS(rc), 0);
  for (const char* option : {"--port N", "--start-delay", "--gold", "--humans", "--data", "--latency", "--drop-rate",
                             "--seed", "--proto", "--param KEY=VALUE", "--server 127.0.0.1:N", "--no-table-props",
                             "--no-coupons", "--no-free-package", "--no-item-update"}) {
    EXPECT_NE(out.find(option), std::string::npos) << option << " missing from:\n" << out;
  }
}

TEST(FakeServerTool, ADataFileItDidNotWriteStopsItAndIsLeftAsItIs) {
  const int port = freePortPair();
  ASSERT_GT(port, 0);
  const fs::path data = fs::temp_directory_path() / ("fake-server-foreign-" + std::to_string(::getpid()) + ".json");
  {
    std::ofstream out(data);
    out << "[1, 2, 3]";
  }
  EXPECT_EQ(exitStatusOf(binary("mjtool").string() + " fake-server --port " + std::to_string(port) + " --data " +
                         data.string()),
            1);
  std::ifstream in(data);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "[1, 2, 3]");
  fs::remove(data);
}

TEST(FakeServerTool, TheClientRefusesAMalformedServerAddress) {
  const std::string client = binary("mahjong").string();
  for (const char* address : {"127.0.0.1", "host/x:9100", "127.0.0.1:0"}) {
    EXPECT_EQ(exitStatusOf(client + " --headless --frames 1 --server '" + address + "'"), 2) << address;
  }
}

// `mjtool fake-server` with `extra` after its port, started as a person starts it, its output in
// a file; stopped with SIGTERM when it goes out of scope (`stop` says how it ended).
class RunningTool {
 public:
  explicit RunningTool(std::vector<std::string> extra) : port_(freePortPair()) {
    if (port_ <= 0) return;
    out_ = fs::temp_directory_path() /
           ("fake-server-" + std::to_string(::getpid()) + "-" + std::to_string(port_) + ".txt");
    const std::string tool = binary("mjtool").string();
    std::vector<std::string> args{tool, "fake-server", "--port", std::to_string(port_)};
    for (auto& e : extra) args.push_back(std::move(e));
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawn(&pid_, tool.c_str(), &files, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&files);
  }
  ~RunningTool() {
    stop();
    if (!out_.empty()) fs::remove(out_);
  }
  RunningTool(const RunningTool&) = delete;
  RunningTool& operator=(const RunningTool&) = delete;

  int port() const { return port_; }
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
  std::string output() const {
    std::ifstream in(out_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Until it prints how to start the client at it (5 s at most).
  bool ready() const {
    for (int i = 0; i < 500 && pid_ > 0; ++i) {
      if (output().find("mahjong --server " + address()) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  // SIGTERM and its exit status (-1 when it did not exit by itself, or was not running).
  int stop() {
    if (pid_ <= 0) return -1;
    ::kill(pid_, SIGTERM);
    int status = 0;
    const pid_t waited = ::waitpid(pid_, &status, 0);
    pid_ = 0;
    return waited > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  int port_ = 0;
  pid_t pid_ = 0;
  fs::path out_;
};

TEST(FakeServerTool, AClientStartedAgainstItLogsInAsAGuestAndTheServerStopsOnSigterm) {
  RunningTool server({"--gold", "123456"});
  ASSERT_GT(server.port(), 0);
  const bool ready = server.ready();
  EXPECT_TRUE(ready) << server.output();

  if (ready) {
    DriverSession client({"--skip-launch", "--server", server.address()});
    bool home = false;
    bool gold = false;
    for (int i = 0; i < 300 && !gold; ++i) {
      client.wait(0.1);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      home = home || client.scene() == "HomeScene";
      gold = home && client.findByText("123456").has_value();
    }
    EXPECT_TRUE(home) << client.stderrText();
    EXPECT_TRUE(gold) << "the home shows the guest account's gold from the server";
  }

  EXPECT_EQ(server.stop(), 0);
  EXPECT_NE(server.output().find("fake server: stopped"), std::string::npos) << server.output();
}

// The switches of the login's system information, as a guest's login brings them: all on, or
// each turned off by its option (the item version then is the shipped catalogue's).
TEST(FakeServerTool, TheSwitchOptionsTurnTheSystemInformationsSwitchesOff) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    bool on;
  };
  const Case cases[] = {
      {"default", {}, true},
      {"each off", {"--no-table-props", "--no-coupons", "--no-free-package", "--no-item-update"}, false}};
  const std::int64_t shipped = ItemManager::getMaxVer(excel::tableCopy("ItemConfig"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunningTool server(c.options);
    ASSERT_GT(server.port(), 0);
    ASSERT_TRUE(server.ready()) << server.output();
    fakes::testing::ServiceClient guest(testing::shippedSchema(), server.port(),
                                        static_cast<std::uint16_t>(server.port() + 1));
    guest.loginAsGuest("tool-switches");
    const auto info = guest.takePush("on_user_system_info");
    ASSERT_TRUE(info);
    EXPECT_EQ((*info)["isOpenGameProp"].truthy(), c.on);
    EXPECT_EQ((*info)["couponEnabled"].truthy(), c.on);
    EXPECT_EQ((*info)["isShoppingFreePackage"].truthy(), c.on);
    EXPECT_EQ((*info)["maxItemVersion"].asInt(), c.on ? shipped + 1 : shipped);
  }
}

}  // namespace
}  // namespace mj
