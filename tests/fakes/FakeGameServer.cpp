/*
 * Serves one client at a time from a single thread that owns the client socket, both byte buffers
 * and the RPC host. Each turn of its loop accepts, reads, carries out the commands that are due
 * and sends. Other threads never write to the socket: they queue commands or set handlers under
 * mutex_, and the loop picks them up. Incoming bytes gather in in_ until they make whole frames,
 * and outgoing ones wait in out_ until the socket takes them.
 */
#include "fakes/FakeGameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "app/network/Framing.h"
#include "platform/sproto/SprotoHost.h"

namespace mj::fakes {

// Defined here so that the class's header needs only a forward declaration. Each accepted
// connection gets a new one.
struct FakeGameServer::HostBox {
  explicit HostBox(std::shared_ptr<const sproto::Schema> schema) : host(std::move(schema)) {}
  sproto::Host host;
};

FakeGameServer::FakeGameServer(std::shared_ptr<const sproto::Schema> schema, std::uint16_t port)
    : schema_(std::move(schema)) {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (listenFd_ < 0) return;
  const int one = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(port);
  socklen_t len = sizeof a;
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(listenFd_, 8) != 0) {
    ::close(listenFd_);
    // With -1 here ok() reports false, and no thread is started.
    listenFd_ = -1;
    return;
  }
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&a), &len);
  // For port 0 the system has chosen the port, so the number is read back from the socket.
  port_ = ntohs(a.sin_port);
  // Started last, since run() uses the fields set above.
  thread_ = std::thread([this] { run(); });
}

FakeGameServer::~FakeGameServer() {
  // The thread must have ended before the sockets are closed here, because it uses them without a
  // lock. It sees stop_ soon, as its poll waits at most 2 ms.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  dropClient();
  if (listenFd_ >= 0) ::close(listenFd_);
}

void FakeGameServer::respond(const std::string& name, Responder responder) {
  std::lock_guard lock(mutex_);
  responders_[name] = std::move(responder);
}

void FakeGameServer::onNotice(const std::string& name, NoticeHandler handler) {
  std::lock_guard lock(mutex_);
  notices_[name] = std::move(handler);
}

void FakeGameServer::respondToOthers(FallbackResponder responder) {
  std::lock_guard lock(mutex_);
  fallback_ = std::move(responder);
}

void FakeGameServer::reply(const std::string& name, std::int64_t session, const Value& body) {
  std::lock_guard lock(mutex_);
  commands_.push_back(Command{Command::Kind::Reply, name, session, body, {}});
}

void FakeGameServer::push(const std::string& name, const Value& body) {
  std::lock_guard lock(mutex_);
  commands_.push_back(Command{Command::Kind::Push, name, 0, body, {}});
}

void FakeGameServer::pushAfter(std::chrono::milliseconds delay, const std::string& name, const Value& body) {
  std::lock_guard lock(mutex_);
  // The delay counts from this call. A reply queued right after a push delayed by 500 ms also
  // waits those 500 ms, because the queue keeps its order.
  commands_.push_back(Command{Command::Kind::Push, name, 0, body, {}, std::chrono::steady_clock::now() + delay});
}

void FakeGameServer::sendRaw(std::string bytes) {
  std::lock_guard lock(mutex_);
  commands_.push_back(Command{Command::Kind::Raw, {}, 0, Value(), std::move(bytes)});
}

void FakeGameServer::closeClient() {
  std::lock_guard lock(mutex_);
  commands_.push_back(Command{Command::Kind::Close, {}, 0, Value(), {}});
}

std::vector<FakeGameServer::Received> FakeGameServer::received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

std::size_t FakeGameServer::count(const std::string& name) const {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (const Received& r : received_) n += r.name == name ? 1 : 0;
  return n;
}

std::size_t FakeGameServer::queued() const {
  std::lock_guard lock(mutex_);
  return commands_.size();
}

std::vector<std::string> FakeGameServer::errors() const {
  std::lock_guard lock(mutex_);
  return errors_;
}

void FakeGameServer::run() {
  while (!stop_) {
    // POLLOUT is asked for only while bytes wait; an idle socket is nearly always writable and
    // would make the loop spin. Queued commands do not wake the poll, so its short timeout bounds
    // their delay.
    pollfd fds[2] = {{listenFd_, POLLIN, 0}, {clientFd_, static_cast<short>(POLLIN | (out_.empty() ? 0 : POLLOUT)), 0}};
    ::poll(fds, clientFd_ >= 0 ? 2 : 1, 2);
    if (fds[0].revents & POLLIN) acceptClient();
    if (clientFd_ >= 0) readClient();
    std::deque<Command> commands;
    {
      // Commands keep their order; the first one not due yet holds back those after it.
      std::lock_guard lock(mutex_);
      const auto now = std::chrono::steady_clock::now();
      while (!commands_.empty() && commands_.front().due <= now) {
        commands.push_back(std::move(commands_.front()));
        commands_.pop_front();
      }
    }
    // Runs on a local copy of the queue, after the lock is released, so sending does not block the
    // test thread.
    for (Command& c : commands) carryOut(std::move(c));
    flush();
  }
}

void FakeGameServer::acceptClient() {
  const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (fd < 0) return;
  // A new connection replaces the current one, and its host and buffers start fresh.
  dropClient();
  clientFd_ = fd;
  host_ = std::make_unique<HostBox>(schema_);
  in_.clear();
  out_.clear();
  clientClosed_ = false;
  ++connections_;
}

void FakeGameServer::dropClient() {
  if (clientFd_ >= 0) ::close(clientFd_);
  clientFd_ = -1;
  in_.clear();
  out_.clear();
}

void FakeGameServer::readClient() {
  char buf[65536];
  while (clientFd_ >= 0) {
    const ssize_t n = ::recv(clientFd_, buf, sizeof buf, 0);
    if (n > 0) {
      in_.append(buf, static_cast<std::size_t>(n));
      continue;
    }
    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
      clientClosed_ = true;
      dropClient();
    }
    break;
  }
  for (;;) {
    const net::Frame frame = net::nextFrame(in_);
    if (frame.status != net::FrameStatus::Complete) break;
    // The body is copied before the erase below changes the buffer it came from. Several frames
    // may arrive in one read; an incomplete tail stays in in_ for a later turn.
    const std::string packed(frame.body);
    in_.erase(0, frame.used);
    handleFrame(packed);
  }
}

void FakeGameServer::handleFrame(std::string_view packed) {
  sproto::Message m = host_->host.dispatch(packed);
  // Pushes go out without a session, so no answer is expected from the client; anything but a
  // request is recorded as an error.
  if (m.kind != sproto::Message::Kind::Request) {
    std::lock_guard lock(mutex_);
    errors_.push_back(m.error.empty() ? "unexpected answer from the client" : m.error);
    return;
  }
  // Handlers are copied under the lock but called after it is released: one that calls push() or
  // reply() would otherwise lock mutex_ a second time and deadlock.
  Responder responder;
  NoticeHandler notice;
  {
    std::lock_guard lock(mutex_);
    received_.push_back(Received{m.name, m.session, m.body});
    if (auto it = responders_.find(m.name); it != responders_.end()) {
      responder = it->second;
    } else if (fallback_) {
      responder = [fallback = fallback_, name = m.name](const Value& request) { return fallback(name, request); };
    }
    if (auto it = notices_.find(m.name); it != notices_.end()) notice = it->second;
  }
  // A message without a session goes to its notice handler and is never answered; one with a
  // session goes to the responder instead.
  if (!m.session && notice) notice(m.body);
  if (!m.session || !responder) return;
  // An empty result sends nothing; the session kept in received_ lets a test reply() later.
  if (std::optional<Value> answer = responder(m.body)) {
    std::string packedAnswer;
    if (host_->host.response(m.name, *m.session, *answer, packedAnswer)) writeFrame(packedAnswer);
  }
}

void FakeGameServer::carryOut(Command command) {
  // Without a client the command is discarded, not kept for the next connection.
  if (clientFd_ < 0) return;
  switch (command.kind) {
    case Command::Kind::Push: {
      std::string packed;
      if (host_->host.request(command.name, command.body, std::nullopt, packed)) writeFrame(packed);
      break;
    }
    case Command::Kind::Reply: {
      std::string packed;
      if (host_->host.response(command.name, command.session, command.body, packed)) writeFrame(packed);
      break;
    }
    case Command::Kind::Raw:
      out_ += command.bytes;
      break;
    case Command::Kind::Close:
      // Commands carried out just before may still have their bytes in out_, which dropClient()
      // clears, so they are sent first.
      flush();
      dropClient();
      break;
  }
}

void FakeGameServer::writeFrame(const std::string& packed) { net::appendFrame(packed, out_); }

void FakeGameServer::flush() {
  while (clientFd_ >= 0 && !out_.empty()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the test process. After a partial send the rest stays in out_ for another try.
    const ssize_t n = ::send(clientFd_, out_.data(), out_.size(), MSG_NOSIGNAL);
    if (n <= 0) break;
    out_.erase(0, static_cast<std::size_t>(n));
  }
}

}  // namespace mj::fakes
