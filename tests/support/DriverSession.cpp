#include "support/DriverSession.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "app/driver/Driver.h"
#include "app/uikit/NodeTree.h"
#include "platform/socket/LoopbackLedger.h"

extern char** environ;

namespace mj::testing {
namespace fs = std::filesystem;

namespace {

fs::path clientExecutable() { return fs::read_symlink("/proc/self/exe").parent_path() / "mahjong"; }

fs::path freshFolder() {
  static std::atomic<int> serial{0};
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : std::string("drive");
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  fs::path dir = fs::temp_directory_path() /
                 ("mj-drive-" + std::to_string(::getpid()) + "-" + std::to_string(serial++) + "-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir / "writable");
  return dir;
}

bool isOk(const Value& answer) { return answer["ok"].asBool(false); }

// "127.0.0.1:PORT" of a port this test process holds bound and never listens on, so a connect
// there is refused at once. A session that names no server of its own plays against it: the
// client's default hosts would send every login and statistics post through the machine's name
// service, whose answer time (seconds when the resolver is busy) would decide what the screen
// shows, such as the blocking "logging in" overlay of a login still running at the home.
std::string refusingServerAddress() {
  static const std::string address = [] {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof at;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &size) != 0) {
      ADD_FAILURE() << "DriverSession: no port to refuse connections on";
      return std::string("127.0.0.1:1");
    }
    // The socket stays open (and bound) for the life of the process.
    return "127.0.0.1:" + std::to_string(ntohs(at.sin_port));
  }();
  return address;
}

}  // namespace

SilentServer::SilentServer() {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof at;
  // Connections complete in the kernel's backlog; nobody accepts or reads them.
  if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || ::listen(fd_, 64) != 0 ||
      ::getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &size) != 0) {
    ADD_FAILURE() << "SilentServer: cannot listen";
    return;
  }
  port_ = ntohs(at.sin_port);
}

SilentServer::~SilentServer() { release(); }

void SilentServer::release() {
  // Closing a listening socket resets the connections still in its backlog; the port stays
  // bound by nobody, so a later connect is refused.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

DriverSession::DriverSession(std::vector<std::string> args) : folder_(freshFolder()) { launch(args); }

DriverSession::DriverSession(const Executable& client, std::vector<std::string> args)
    : folder_(freshFolder()), executable_(client.path) {
  launch(args);
}

DriverSession::DriverSession(std::vector<std::string> args, const Prepare& prepare) : folder_(freshFolder()) {
  if (prepare) prepare(folder_ / "writable");
  launch(args);
}

DriverSession::DriverSession(std::vector<std::string> args, const std::filesystem::path& writableFrom)
    : folder_(freshFolder()) {
  std::error_code ec;
  fs::copy(writableFrom, folder_ / "writable", fs::copy_options::recursive, ec);
  if (ec) ADD_FAILURE() << "DriverSession: cannot copy " << writableFrom << ": " << ec.message();
  launch(args);
}

void DriverSession::launch(const std::vector<std::string>& args) {
  // Close-on-exec: the client gets its ends as its standard streams only, and a client started
  // later by the same test does not hold this one's pipes open.
  int in[2] = {-1, -1};
  int out[2] = {-1, -1};
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "DriverSession: no pipes";
    return;
  }
  const fs::path exe = executable_.empty() ? clientExecutable() : executable_;
  const std::string writable = (folder_ / "writable").string();
  const std::string errors = (folder_ / "stderr.txt").string();
  // The loopback servers this test runs publish what they did with the client's bytes there, so
  // the client does not wait out its network limit for answers a server is not sending.
  const std::string ledger = LoopbackLedgerWriter::folderOf(static_cast<long>(::getpid())).string();
  std::vector<std::string> argv{exe.string(), "--headless", "--drive"};
  argv.insert(argv.end(), args.begin(), args.end());
  if (std::find(args.begin(), args.end(), "--server") == args.end()) {
    argv.push_back("--server");
    argv.push_back(refusingServerAddress());
  }
  // A drive is played as the player's build shows the client, without the debug entry, unless
  // the drive is about the debug menu and asks for it.
  if (executable_.empty() && std::find(args.begin(), args.end(), "--debug-entry") == args.end()) {
    argv.push_back("--no-debug-entry");
  }
  // This process's environment, with the client's folders in it.
  std::vector<std::string> environment{"MJ_WRITABLE_PATH=" + writable, "MJ_LOOPBACK_LEDGER=" + ledger};
  for (char** e = environ; *e; ++e) {
    const std::string_view variable = *e;
    if (variable.starts_with("MJ_WRITABLE_PATH=") || variable.starts_with("MJ_LOOPBACK_LEDGER=")) continue;
    environment.emplace_back(variable);
  }
  std::vector<char*> rawArgs;
  for (auto& a : argv) rawArgs.push_back(a.data());
  rawArgs.push_back(nullptr);
  std::vector<char*> rawEnvironment;
  for (auto& v : environment) rawEnvironment.push_back(v.data());
  rawEnvironment.push_back(nullptr);
  // Spawned, not forked: a test process is large, and a fork would copy its page tables (and
  // take copy-on-write faults in this process afterwards) for a child that only runs exec.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, rawArgs[0], &actions, nullptr, rawArgs.data(), rawEnvironment.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(in[1]);
    ::close(out[0]);
    ADD_FAILURE() << "DriverSession: cannot start " << exe << ": " << std::strerror(spawned);
    return;
  }
  // A client that died must not kill the test with SIGPIPE.
  ::signal(SIGPIPE, SIG_IGN);
  pid_ = pid;
  toClient_ = in[1];
  fromClient_ = out[0];
  clock_ = fakes::ServiceClock::process().follow();
  framesRun_ = 0;
}

DriverSession::~DriverSession() {
  if (pid_ > 0) quit();
  if (toClient_ >= 0) ::close(toClient_);
  if (fromClient_ >= 0) ::close(fromClient_);
  if (!::testing::Test::HasFailure()) {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
}

std::string DriverSession::stderrText() const {
  std::ifstream in(folder_ / "stderr.txt");
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

std::optional<std::string> DriverSession::readLine() {
  const auto deadline = std::chrono::steady_clock::now() + answerTimeout;
  for (;;) {
    // A large answer comes in many reads: each is searched once for the line's end.
    const auto at = pending_.find('\n', pendingScanned_);
    if (at != std::string::npos) {
      std::string line = pending_.substr(0, at);
      pending_.erase(0, at + 1);
      pendingScanned_ = 0;
      return line;
    }
    pendingScanned_ = pending_.size();
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd p{fromClient_, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    char buffer[65536];
    const ssize_t n = ::read(fromClient_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    pending_.append(buffer, static_cast<std::size_t>(n));
  }
}

std::optional<std::string> DriverSession::exchange(std::string_view line) {
  if (pid_ <= 0) return std::nullopt;
  std::string text(line);
  text += '\n';
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(toClient_, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return R"({"error":"the client does not read its input"})";
    written += static_cast<std::size_t>(n);
  }
  auto answer = readLine();
  if (!answer) kill();
  return answer;
}

Value DriverSession::sendLine(std::string_view line) {
  if (pid_ <= 0) return Value::map({{"error", "the client is not running"}});
  auto answer = exchange(line);
  if (!answer) return Value::map({{"error", "no answer from the client"}});
  std::string reason;
  auto parsed = Value::parseJson(*answer, &reason);
  if (!parsed) return Value::map({{"error", "the answer is not JSON: " + *answer}});
  if (parsed->has("waited")) ran((*parsed)["waited"]);
  return *parsed;
}

Value DriverSession::send(const Value& command) {
  const std::string cmd = command["cmd"].asString();
  if (cmd == "wait" || cmd == "until") return runInSteps(command);
  return sendLine(command.toJson());
}

Value DriverSession::runInSteps(const Value& command) {
  const bool isWait = command["cmd"].asString() == "wait";
  const std::string_view field = isWait ? "seconds" : "timeout";
  // The driver's own default and limits: what it refuses, it answers itself.
  const Value asked = command.has(field) ? command[field] : Value(10.0);
  const double seconds = asked.asDouble(-1.0);
  if (!asked.isNumber() || !(seconds >= 0.0) || seconds > DriveSession::kMaxSeconds) return sendLine(command.toJson());
  const std::int64_t frames = std::llround(seconds * 60.0);
  // What the test queued at the service before this goes out before the first frame.
  fakes::ServiceClock::process().catchUp();
  std::int64_t stepped = 0;
  double waited = 0.0;
  Value answer;
  do {
    const std::int64_t step = std::min(kFramesPerStep, frames - stepped);
    Value part = command;
    part.set(field, static_cast<double>(step) / 60.0);
    answer = sendLine(part.toJson());
    if (!answer.has("waited")) return answer;
    const double ranNow = answer["waited"].asDouble();
    waited += ranNow;
    stepped += step;
    if (!isWait && answer["ok"].asBool(false)) break;
    // Fewer frames than asked: the client is ending.
    if (std::llround(ranNow * 60.0) < step) break;
  } while (stepped < frames);
  answer.set("waited", std::round(waited * 1000.0) / 1000.0);
  return answer;
}

void DriverSession::ran(const Value& waited) {
  const std::int64_t frames = std::llround(waited.asDouble() * 60.0);
  if (frames <= 0) return;
  framesRun_ += frames;
  if (clock_) clock_->reached(std::chrono::nanoseconds(framesRun_ * 1'000'000'000 / 60));
}

void DriverSession::clientEnded() { clock_.reset(); }

std::string DriverSession::scene() { return send(Value::map({{"cmd", "scene"}}))["scene"].asString(); }

DriveTree DriverSession::tree() {
  const auto answer = exchange(R"({"cmd":"tree"})");
  return DriveTree(answer ? DriveTree::nodesOfAnswer(*answer) : std::vector<DriveNode>{});
}

std::vector<DriveNode> DriverSession::find(std::string_view field, std::string_view value, bool all) {
  Value command = Value::map({{"cmd", "find"}, {"all", all}});
  command.set(field, value);
  const auto answer = exchange(command.toJson());
  return answer ? DriveTree::nodesOfAnswer(*answer) : std::vector<DriveNode>{};
}

namespace {
std::optional<DriveNode> firstOf(std::vector<DriveNode> nodes) {
  if (nodes.empty()) return std::nullopt;
  return std::move(nodes.front());
}
}  // namespace

// An empty criterion is no criterion to the client: the tree's own lookup, which takes an empty
// name or text as it stands, answers those.
std::optional<DriveNode> DriverSession::findByName(std::string_view name) {
  return name.empty() ? tree().byName(name) : firstOf(find("name", name, false));
}
std::optional<DriveNode> DriverSession::findByText(std::string_view text) {
  return text.empty() ? tree().byText(text) : firstOf(find("text", text, false));
}
std::optional<DriveNode> DriverSession::findByType(std::string_view type) {
  return type.empty() ? tree().byType(type) : firstOf(find("type", type, false));
}
std::optional<DriveNode> DriverSession::findByKind(std::string_view kind) {
  return kind.empty() ? tree().byKind(kind) : firstOf(find("kind", kind, false));
}
std::optional<DriveNode> DriverSession::findHolding(std::string_view part) {
  if (part.empty()) {
    const DriveTree whole = tree();  // held: a loop over a temporary's nodes reads freed memory
    for (const auto& n : whole.nodes())
      if (n.text) return n;
    return std::nullopt;
  }
  return firstOf(find("holds", part, false));
}
std::optional<DriveNode> DriverSession::findByImage(std::string_view image) {
  if (image.empty()) {
    const DriveTree whole = tree();  // held: a loop over a temporary's nodes reads freed memory
    for (const auto& n : whole.nodes())
      if (n.image && n.image->empty()) return n;
    return std::nullopt;
  }
  return firstOf(find("image", image, false));
}
std::vector<DriveNode> DriverSession::findAllNamed(std::string_view name) {
  return name.empty() ? tree().allNamed(name) : find("name", name, true);
}
std::vector<DriveNode> DriverSession::findAllOfType(std::string_view type) {
  return type.empty() ? tree().allOfType(type) : find("type", type, true);
}

bool DriverSession::tap(const DriveNode& node) { return isOk(send(Value::map({{"cmd", "tap"}, {"id", node.id}}))); }

bool DriverSession::tapAt(float x, float y) {
  return isOk(send(Value::map({{"cmd", "tap"}, {"x", static_cast<double>(x)}, {"y", static_cast<double>(y)}})));
}

bool DriverSession::drag(float fromX, float fromY, float toX, float toY, double seconds) {
  return isOk(send(Value::map({{"cmd", "drag"},
                               {"from", Value::list({static_cast<double>(fromX), static_cast<double>(fromY)})},
                               {"to", Value::list({static_cast<double>(toX), static_cast<double>(toY)})},
                               {"seconds", seconds}})));
}

bool DriverSession::key(std::string_view name) { return isOk(send(Value::map({{"cmd", "key"}, {"name", name}}))); }

bool DriverSession::text(std::string_view value) { return isOk(send(Value::map({{"cmd", "text"}, {"value", value}}))); }

bool DriverSession::wait(double seconds) { return isOk(send(Value::map({{"cmd", "wait"}, {"seconds", seconds}}))); }

bool DriverSession::untilScene(std::string_view scene, double timeout) {
  return isOk(send(Value::map({{"cmd", "until"}, {"scene", scene}, {"timeout", timeout}})));
}
bool DriverSession::untilKind(std::string_view kind, double timeout) {
  return until([&] { return findByKind(kind).has_value(); }, timeout, 0.25);
}

bool DriverSession::untilType(std::string_view type, double timeout) {
  return isOk(send(Value::map({{"cmd", "until"}, {"type", type}, {"timeout", timeout}})));
}
bool DriverSession::untilName(std::string_view name, double timeout) {
  return isOk(send(Value::map({{"cmd", "until"}, {"name", name}, {"timeout", timeout}})));
}
bool DriverSession::untilText(std::string_view text, double timeout) {
  return isOk(send(Value::map({{"cmd", "until"}, {"text", text}, {"timeout", timeout}})));
}
bool DriverSession::untilHolding(std::string_view part, double timeout) {
  return isOk(send(Value::map({{"cmd", "until"}, {"holds", part}, {"timeout", timeout}})));
}

bool DriverSession::screenshot(const fs::path& path) {
  return isOk(send(Value::map({{"cmd", "screenshot"}, {"path", path.string()}})));
}

std::vector<std::string> DriverSession::log() {
  std::vector<std::string> lines;
  // The answer is kept while its lines are read (a reference into a temporary would dangle).
  const Value answer = send(Value::map({{"cmd", "log"}}));
  for (const Value& line : answer["lines"].items()) lines.push_back(line.asString());
  return lines;
}

int DriverSession::waitForExit() {
  if (pid_ <= 0) return -1;
  const auto deadline = std::chrono::steady_clock::now() + answerTimeout;
  const int ended = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
  struct CloseAtEnd {
    int fd = -1;
    ~CloseAtEnd() {
      if (fd >= 0) ::close(fd);
    }
  } const closeEnded{ended};
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      pid_ = -1;
      clientEnded();
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() < 0) {
      kill();
      return -1;
    }
    // The client's pid descriptor turns readable when it ends: no polling while it finishes.
    if (ended >= 0) {
      pollfd p{ended, POLLIN, 0};
      ::poll(&p, 1, static_cast<int>(std::min<std::int64_t>(left.count(), 1000)));
    } else {
      ::usleep(10000);
    }
  }
}

int DriverSession::quit() {
  if (pid_ <= 0) return -1;
  sendLine(R"({"cmd":"quit"})");
  return waitForExit();
}

int DriverSession::closeInput() {
  if (toClient_ >= 0) {
    ::close(toClient_);
    toClient_ = -1;
  }
  return waitForExit();
}

void DriverSession::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
  clientEnded();
}

}  // namespace mj::testing
