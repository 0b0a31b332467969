#include "support/DriverSession.h"

#include <SDL_image.h>
#include <arpa/inet.h>
#include <fcntl.h>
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

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/driver/NodeTree.h"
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

bool DriveNode::sharesAreaWith(const DriveNode& other, float slack) const {
  const float w = std::min(x + width, other.x + other.width) - std::max(x, other.x);
  const float h = std::min(y + height, other.y + other.height) - std::max(y, other.y);
  return w > slack && h > slack;
}

std::string DriveNode::describe() const {
  return type + " '" + name + "' " + image.value_or("") + text.value_or("") + " (" + std::to_string(int(x)) + ", " +
         std::to_string(int(y)) + ", " + std::to_string(int(width)) + " x " + std::to_string(int(height)) + ")";
}

DriveNode DriveNode::fromValue(const Value& v) {
  DriveNode n;
  n.id = v["id"].asInt();
  n.parent = v["parent"].asInt(0);
  n.type = v["type"].asString();
  n.name = v["name"].asString();
  if (v["text"].isString()) n.text = v["text"].str();
  if (v["image"].isString()) n.image = v["image"].str();
  n.missing = v["missing"].asBool(false);
  const Value& r = v["rect"];
  n.x = static_cast<float>(r[0].asDouble());
  n.y = static_cast<float>(r[1].asDouble());
  n.width = static_cast<float>(r[2].asDouble());
  n.height = static_cast<float>(r[3].asDouble());
  n.touchable = v["touchable"].asBool(false);
  return n;
}

std::optional<DriveNode> DriveTree::byName(std::string_view name) const {
  for (const auto& n : nodes_)
    if (n.name == name) return n;
  return std::nullopt;
}
std::optional<DriveNode> DriveTree::byText(std::string_view text) const {
  for (const auto& n : nodes_)
    if (n.text && *n.text == text) return n;
  return std::nullopt;
}
std::optional<DriveNode> DriveTree::byType(std::string_view type) const {
  for (const auto& n : nodes_)
    if (n.type == type) return n;
  return std::nullopt;
}
std::vector<DriveNode> DriveTree::allOfType(std::string_view type) const {
  std::vector<DriveNode> out;
  for (const auto& n : nodes_)
    if (n.type == type) out.push_back(n);
  return out;
}
std::vector<DriveNode> DriveTree::allNamed(std::string_view name) const {
  std::vector<DriveNode> out;
  for (const auto& n : nodes_)
    if (n.name == name) out.push_back(n);
  return out;
}
DriveTree::DriveTree(std::vector<DriveNode> nodes) : nodes_(std::move(nodes)) {
  byId_.reserve(nodes_.size());
  for (std::size_t i = 0; i < nodes_.size(); ++i) byId_.emplace_back(nodes_[i].id, i);
  std::sort(byId_.begin(), byId_.end());
}

const DriveNode* DriveTree::nodeWithId(std::int64_t id) const {
  const auto at = std::lower_bound(byId_.begin(), byId_.end(), std::pair<std::int64_t, std::size_t>{id, 0});
  return at != byId_.end() && at->first == id ? &nodes_[at->second] : nullptr;
}

std::optional<DriveNode> DriveTree::byId(std::int64_t id) const {
  if (const DriveNode* n = nodeWithId(id)) return *n;
  return std::nullopt;
}
std::vector<DriveNode> DriveTree::subtree(std::int64_t id) const {
  // Parents come before their children, so one pass collects the whole subtree.
  std::vector<DriveNode> out;
  std::vector<std::int64_t> inside;
  for (const auto& n : nodes_) {
    const bool in = n.id == id || std::binary_search(inside.begin(), inside.end(), n.parent);
    if (!in) continue;
    inside.insert(std::upper_bound(inside.begin(), inside.end(), n.id), n.id);
    out.push_back(n);
  }
  return out;
}
const DriveNode* DriveTree::nearestAbove(const DriveNode& node,
                                         const std::function<bool(const DriveNode&)>& wanted) const {
  for (const DriveNode* up = node.parent == 0 ? nullptr : nodeWithId(node.parent); up;
       up = up->parent == 0 ? nullptr : nodeWithId(up->parent)) {
    if (wanted(*up)) return up;
  }
  return nullptr;
}
std::optional<DriveNode> DriveTree::ancestorOfType(const DriveNode& node, std::string_view type) const {
  if (const DriveNode* up = nearestAbove(node, [&](const DriveNode& n) { return n.type == type; })) return *up;
  return std::nullopt;
}

bool DriveTree::isKind(std::string_view type, std::string_view kind) { return drive::isKindOf(type, kind); }
std::optional<DriveNode> DriveTree::byKind(std::string_view kind) const {
  for (const auto& n : nodes_)
    if (isKind(n.type, kind)) return n;
  return std::nullopt;
}
std::vector<DriveNode> DriveTree::allOfKind(std::string_view kind) const {
  std::vector<DriveNode> out;
  for (const auto& n : nodes_)
    if (isKind(n.type, kind)) out.push_back(n);
  return out;
}
std::optional<DriveNode> DriveTree::ancestorOfKind(const DriveNode& node, std::string_view kind) const {
  if (const DriveNode* up = nearestAbove(node, [&](const DriveNode& n) { return isKind(n.type, kind); })) return *up;
  return std::nullopt;
}

namespace {

// The nodes of a `tree` or `find` answer read straight into DriveNodes as the parser meets
// them, without a document in between: the tree is the largest answer, read after most steps.
// Any other answer (an error) gives no nodes.
class NodesReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::vector<DriveNode> nodes;

  bool null() override { return scalar(0.0); }
  bool boolean(bool v) override {
    if (atMember() && field_ == Field::Missing) node().missing = v;
    if (atMember() && field_ == Field::Touchable) node().touchable = v;
    return true;
  }
  bool number_integer(number_integer_t v) override { return integer(v); }
  bool number_unsigned(number_unsigned_t v) override { return integer(static_cast<std::int64_t>(v)); }
  bool number_float(number_float_t v, const string_t&) override { return scalar(v); }
  bool string(string_t& v) override {
    if (!atMember()) return true;
    switch (field_) {
      case Field::Type: node().type = std::move(v); break;
      case Field::Name: node().name = std::move(v); break;
      case Field::Text: node().text = std::move(v); break;
      case Field::Image: node().image = std::move(v); break;
      default: break;
    }
    return true;
  }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override {
    ++depth_;
    if (depth_ == 3 && inNodes_) {
      nodes.emplace_back();
      field_ = Field::Other;
    }
    return true;
  }
  bool key(string_t& k) override {
    if (depth_ == 1) {
      inNodes_ = k == "nodes";
    } else if (atMember()) {
      // Keys deeper down belong to members the reader does not know, and change nothing.
      field_ = fieldNamed(k);
      rectAt_ = 0;
    }
    return true;
  }
  bool end_object() override {
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override {
    ++depth_;
    return true;
  }
  bool end_array() override {
    --depth_;
    if (depth_ == 1) inNodes_ = false;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    nodes.clear();
    return false;
  }

 private:
  enum class Field { Other, Id, Parent, Type, Name, Text, Image, Missing, Rect, Touchable };
  static Field fieldNamed(std::string_view k) {
    static constexpr std::pair<std::string_view, Field> kFields[] = {
        {"id", Field::Id},       {"parent", Field::Parent},   {"type", Field::Type}, {"name", Field::Name},
        {"text", Field::Text},   {"image", Field::Image},     {"missing", Field::Missing},
        {"rect", Field::Rect},   {"touchable", Field::Touchable}};
    for (const auto& [name, field] : kFields) {
      if (name == k) return field;
    }
    return Field::Other;
  }
  // A node's own members are one level inside its object; its rect's numbers one further.
  bool inNode() const { return inNodes_ && !nodes.empty(); }
  bool atMember() const { return inNode() && depth_ == 3; }
  DriveNode& node() { return nodes.back(); }
  bool integer(std::int64_t v) {
    if (atMember() && field_ == Field::Id) node().id = v;
    if (atMember() && field_ == Field::Parent) node().parent = v;
    return scalar(static_cast<double>(v));
  }
  bool scalar(double v) {
    if (!inNode() || depth_ != 4 || field_ != Field::Rect) return true;
    float* const rect[] = {&node().x, &node().y, &node().width, &node().height};
    if (rectAt_ < 4) *rect[rectAt_] = static_cast<float>(v);
    ++rectAt_;
    return true;
  }

  int depth_ = 0;
  bool inNodes_ = false;
  Field field_ = Field::Other;
  std::size_t rectAt_ = 0;
};

}  // namespace

std::vector<DriveNode> DriveTree::nodesOfAnswer(std::string_view answer) {
  NodesReader reader;
  if (!nlohmann::json::sax_parse(answer.begin(), answer.end(), &reader)) return {};
  return std::move(reader.nodes);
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
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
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
  return *parsed;
}

Value DriverSession::send(const Value& command) { return sendLine(command.toJson()); }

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

bool DriverSession::text(std::string_view value) {
  return isOk(send(Value::map({{"cmd", "text"}, {"value", value}})));
}

bool DriverSession::wait(double seconds) { return isOk(send(Value::map({{"cmd", "wait"}, {"seconds", seconds}}))); }

bool DriverSession::untilScene(std::string_view scene, double timeout) {
  return isOk(send(Value::map({{"cmd", "until"}, {"scene", scene}, {"timeout", timeout}})));
}
bool DriverSession::untilKind(std::string_view kind, double timeout) {
  for (double waited = 0; waited <= timeout; waited += 0.25) {
    if (findByKind(kind)) return true;
    wait(0.25);
  }
  return false;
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
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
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
}

// ---- PngImage

std::optional<PngImage> PngImage::load(const fs::path& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  return PngImage(rgba);
}

PngImage::PngImage(PngImage&& other) noexcept : surface_(other.surface_) { other.surface_ = nullptr; }

PngImage& PngImage::operator=(PngImage&& other) noexcept {
  if (this != &other) {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = other.surface_;
    other.surface_ = nullptr;
  }
  return *this;
}

PngImage::~PngImage() {
  if (surface_) SDL_FreeSurface(surface_);
}

int PngImage::width() const { return surface_ ? surface_->w : 0; }
int PngImage::height() const { return surface_ ? surface_->h : 0; }

SDL_Color PngImage::at(float x, float y) const {
  if (!surface_) return {0, 0, 0, 0};
  // Design points to pixels: the headless frame is the design size, or scaled to it.
  const float scale = static_cast<float>(surface_->w) / 1138.0f;
  const int px = static_cast<int>(std::floor(x * scale));
  const int py = surface_->h - 1 - static_cast<int>(std::floor(y * scale));
  if (px < 0 || py < 0 || px >= surface_->w || py >= surface_->h) return {0, 0, 0, 0};
  const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + py * surface_->pitch + px * 4;
  return {p[0], p[1], p[2], p[3]};
}

SDL_Color PngImage::mean(float x, float y, float w, float h) const {
  long r = 0, g = 0, b = 0, a = 0, n = 0;
  for (float yy = y; yy < y + h; yy += 1.0f) {
    for (float xx = x; xx < x + w; xx += 1.0f) {
      const SDL_Color c = at(xx, yy);
      r += c.r;
      g += c.g;
      b += c.b;
      a += c.a;
      ++n;
    }
  }
  if (n == 0) return {0, 0, 0, 0};
  return {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n), static_cast<std::uint8_t>(b / n),
          static_cast<std::uint8_t>(a / n)};
}

}  // namespace mj::testing
