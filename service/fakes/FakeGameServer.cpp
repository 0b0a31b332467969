#include "fakes/FakeGameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "app/network/Framing.h"
#include "platform/sproto/SprotoHost.h"

namespace mj::fakes {

struct FakeGameServer::Peer {
  Peer(PeerId peerId, int socket, std::shared_ptr<const sproto::Schema> schema)
      : id(peerId), fd(socket), host(std::move(schema)) {}
  PeerId id = 0;
  int fd = -1;
  sproto::Host host;
  std::string in;
  std::string out;
  std::uint16_t clientPort = 0;  // the client's end, which names the connection in the ledger
  std::uint64_t read = 0;        // bytes read from the client
  std::uint64_t written = 0;     // bytes written to it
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
  // A backlog that takes a crowd of clients connecting in the same moment.
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(listenFd_, 64) != 0) {
    ::close(listenFd_);
    listenFd_ = -1;
    return;
  }
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&a), &len);
  port_ = ntohs(a.sin_port);
  ledger_ = std::make_unique<LoopbackLedgerWriter>(port_);
  wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  thread_ = std::thread([this] { run(); });
  clockRunner_ = ServiceClock::process().run([this](ServiceClock::Time time) { catchUpTo(time); });
}

FakeGameServer::~FakeGameServer() {
  stop();
  for (auto& [id, peer] : peers_) ::close(peer->fd);
  peers_.clear();
  if (listenFd_ >= 0) ::close(listenFd_);
  if (wakeFd_ >= 0) ::close(wakeFd_);
}

void FakeGameServer::stop() {
  {
    std::lock_guard lock(roundMutex_);
    stop_ = true;
  }
  roundEnded_.notify_all();
  wake();
  if (thread_.joinable()) thread_.join();
  // After the stop, so that a catch-up waiting for this server has ended and none starts.
  clockRunner_.reset();
}

void FakeGameServer::catchUpTo(ServiceClock::Time) {
  // Any round that begins after now reads the clock at or past the time it was moved to.
  std::unique_lock lock(roundMutex_);
  if (stop_ || wakeFd_ < 0) return;
  const std::uint64_t after = roundsBegun_;
  wake();
  // Bounded, so a server stuck in a responder fails the drive instead of hanging it.
  roundEnded_.wait_for(lock, std::chrono::seconds(10), [&] { return stop_ || roundsEnded_ > after; });
}

void FakeGameServer::wake() {
  if (wakeFd_ < 0) return;
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = ::write(wakeFd_, &one, sizeof one);
}

void FakeGameServer::respond(const std::string& name, Responder responder) {
  respondPeer(name, [responder = std::move(responder)](PeerId, const Value& request) { return responder(request); });
}

void FakeGameServer::respondPeer(const std::string& name, PeerResponder responder) {
  std::lock_guard lock(mutex_);
  responders_[name] = std::move(responder);
}

void FakeGameServer::onNotice(const std::string& name, NoticeHandler handler) {
  onNoticePeer(name, [handler = std::move(handler)](PeerId, const Value& message) { handler(message); });
}

void FakeGameServer::onNoticePeer(const std::string& name, PeerNoticeHandler handler) {
  std::lock_guard lock(mutex_);
  notices_[name] = std::move(handler);
}

void FakeGameServer::respondToOthers(FallbackResponder responder) {
  respondToOthersPeer([responder = std::move(responder)](PeerId, const std::string& name, const Value& request) {
    return responder(name, request);
  });
}

void FakeGameServer::respondToOthersPeer(PeerFallbackResponder responder) {
  std::lock_guard lock(mutex_);
  fallback_ = std::move(responder);
}

void FakeGameServer::onClosed(ClosedHandler handler) {
  std::lock_guard lock(mutex_);
  closed_ = std::move(handler);
}

void FakeGameServer::setConditions(Conditions conditions) {
  std::lock_guard lock(mutex_);
  conditions_ = conditions;
  drops_.seed(conditions.seed);
}

void FakeGameServer::enqueue(Command command, std::chrono::milliseconds extraDelay) {
  std::lock_guard lock(mutex_);
  const bool frame = command.kind == Command::Kind::Push || command.kind == Command::Kind::Reply;
  if (frame && conditions_.dropRate > 0) {
    if (std::uniform_real_distribution<double>(0.0, 1.0)(drops_) < conditions_.dropRate) {
      ++dropped_;
      return;
    }
  }
  const auto delay = extraDelay + (frame ? conditions_.latency : std::chrono::milliseconds(0));
  command.due = ServiceClock::process().now() + delay;
  command.ownTime = extraDelay.count() > 0;
  commands_.push_back(std::move(command));
  wake();
}

void FakeGameServer::reply(const std::string& name, std::int64_t session, const Value& body) {
  PeerId peer = 0;
  {
    std::lock_guard lock(mutex_);
    for (auto it = received_.rbegin(); it != received_.rend(); ++it) {
      if (it->name == name && it->session == session) {
        peer = it->peer;
        break;
      }
    }
  }
  Command c{Command::Kind::Reply, peer, name, session, body, {}, {}};
  enqueue(std::move(c));
}

void FakeGameServer::push(const std::string& name, const Value& body) {
  enqueue(Command{Command::Kind::Push, 0, name, 0, body, {}, {}});
}

void FakeGameServer::pushTo(PeerId peer, const std::string& name, const Value& body) {
  if (peer <= 0) return;
  enqueue(Command{Command::Kind::Push, peer, name, 0, body, {}, {}});
}

void FakeGameServer::pushAfter(std::chrono::milliseconds delay, const std::string& name, const Value& body) {
  enqueue(Command{Command::Kind::Push, 0, name, 0, body, {}, {}}, delay);
}

void FakeGameServer::pushToAfter(PeerId peer, std::chrono::milliseconds delay, const std::string& name,
                                 const Value& body) {
  if (peer <= 0) return;
  enqueue(Command{Command::Kind::Push, peer, name, 0, body, {}, {}}, delay);
}

void FakeGameServer::runAfter(PeerId peer, std::chrono::milliseconds delay, std::function<void()> work) {
  if (!work) return;
  Command c{Command::Kind::Run, peer, {}, 0, Value(), {}, {}};
  c.work = std::move(work);
  // At least a millisecond, so that it counts as waiting for its own time and holds back nothing.
  enqueue(std::move(c), std::max(delay, std::chrono::milliseconds(1)));
}

void FakeGameServer::sendRaw(std::string bytes) {
  enqueue(Command{Command::Kind::Raw, 0, {}, 0, Value(), std::move(bytes), {}});
}

void FakeGameServer::closeClient() { enqueue(Command{Command::Kind::Close, 0, {}, 0, Value(), {}, {}}); }

void FakeGameServer::closePeer(PeerId peer) {
  if (peer <= 0) return;
  enqueue(Command{Command::Kind::Close, peer, {}, 0, Value(), {}, {}});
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

std::vector<FakeGameServer::PeerId> FakeGameServer::openPeers() const {
  std::lock_guard lock(mutex_);
  return open_;
}

std::size_t FakeGameServer::queued() const {
  std::lock_guard lock(mutex_);
  return commands_.size();
}

std::vector<std::string> FakeGameServer::errors() const {
  std::lock_guard lock(mutex_);
  return errors_;
}

namespace {

// Milliseconds the server thread may sleep: sockets and the wake-up descriptor end the wait for
// everything but a command due later; the cap only bounds how long a missed wake-up could last.
int millisecondsUntil(std::optional<ServiceClock::Time> due) {
  constexpr std::chrono::milliseconds kLongest{100};
  if (!due) return static_cast<int>(kLongest.count());
  // A followed clock moves only with a catch-up, which wakes the thread.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*due - ServiceClock::process().now());
  return static_cast<int>(std::clamp(left, std::chrono::milliseconds(0), kLongest).count());
}

}  // namespace

void FakeGameServer::run() {
  std::vector<pollfd> fds;
  // The earliest moment a command held back only by its own time falls due (the ones behind it
  // wait for it, and go in the same round).
  std::optional<ServiceClock::Time> nextDue;
  while (!stop_) {
    fds.clear();
    fds.push_back({listenFd_, POLLIN, 0});
    fds.push_back({wakeFd_, POLLIN, 0});
    for (auto& [id, peer] : peers_) {
      fds.push_back({peer->fd, static_cast<short>(POLLIN | (peer->out.empty() ? 0 : POLLOUT)), 0});
    }
    ::poll(fds.data(), fds.size(), wakeFd_ >= 0 ? millisecondsUntil(nextDue) : 2);
    if (fds[1].revents & POLLIN) {
      std::uint64_t count = 0;
      [[maybe_unused]] const ssize_t got = ::read(wakeFd_, &count, sizeof count);
    }
    if (fds[0].revents & POLLIN) acceptClients();
    std::vector<PeerId> ids;
    for (auto& [id, peer] : peers_) ids.push_back(id);
    for (PeerId id : ids) {
      auto it = peers_.find(id);
      if (it != peers_.end()) readPeer(*it->second);
    }
    {
      std::lock_guard lock(roundMutex_);
      ++roundsBegun_;
    }
    // What the round's commands queue for now (work done later that pushes) goes out in the
    // same round, so a catch-up ends with everything due sent.
    for (int pass = 0; pass < kPassesPerRound; ++pass) {
      const std::deque<Command> due = takeDue(nextDue);
      if (due.empty()) break;
      for (const Command& c : due) carryOut(c);
    }
    for (auto& [id, peer] : peers_) flush(*peer);
    publishLedger();
    {
      std::lock_guard lock(roundMutex_);
      ++roundsEnded_;
    }
    roundEnded_.notify_all();
  }
}

std::deque<FakeGameServer::Command> FakeGameServer::takeDue(std::optional<ServiceClock::Time>& nextDue) {
  std::lock_guard lock(mutex_);
  const auto now = ServiceClock::process().now();
  Order order;
  std::deque<Command> due;
  std::deque<Command> waiting;
  nextDue.reset();
  for (Command& c : commands_) {
    const bool blocked = order.blocked(c);
    if (!blocked && c.due <= now) {
      due.push_back(std::move(c));
      continue;
    }
    if (!blocked) nextDue = nextDue ? std::min(*nextDue, c.due) : c.due;
    if (blocked || !c.ownTime) order.holdBehind(c);
    waiting.push_back(std::move(c));
  }
  commands_ = std::move(waiting);
  return due;
}

void FakeGameServer::acceptClients() {
  for (;;) {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    const PeerId id = ++connections_;
    peers_[id] = std::make_unique<Peer>(id, fd, schema_);
    sockaddr_in from{};
    socklen_t size = sizeof from;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&from), &size) == 0)
      peers_[id]->clientPort = ntohs(from.sin_port);
    latest_ = id;
    clientClosed_ = false;
    std::lock_guard lock(mutex_);
    open_.push_back(id);
  }
}

void FakeGameServer::dropPeer(PeerId id, bool byClient) {
  auto it = peers_.find(id);
  if (it == peers_.end()) return;
  ::close(it->second->fd);
  if (ledger_) ledger_->forget(it->second->clientPort);
  peers_.erase(it);
  if (byClient && id == latest_) clientClosed_ = true;
  ClosedHandler closed;
  {
    std::lock_guard lock(mutex_);
    open_.erase(std::remove(open_.begin(), open_.end(), id), open_.end());
    closed = closed_;
  }
  if (closed) closed(id);
}

void FakeGameServer::readPeer(Peer& peer) {
  char buf[65536];
  const PeerId id = peer.id;
  for (;;) {
    const ssize_t n = ::recv(peer.fd, buf, sizeof buf, 0);
    if (n > 0) {
      peer.in.append(buf, static_cast<std::size_t>(n));
      peer.read += static_cast<std::uint64_t>(n);
      continue;
    }
    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
      // What came before the end is still read: a client may send and close at once.
      std::string rest = std::move(peer.in);
      for (;;) {
        const net::Frame frame = net::nextFrame(rest);
        if (frame.status != net::FrameStatus::Complete) break;
        const std::string packed(frame.body);
        rest.erase(0, frame.used);
        handleFrame(peer, packed);
      }
      dropPeer(id, true);
      return;
    }
    break;
  }
  for (;;) {
    const net::Frame frame = net::nextFrame(peer.in);
    if (frame.status != net::FrameStatus::Complete) break;
    const std::string packed(frame.body);
    peer.in.erase(0, frame.used);
    handleFrame(peer, packed);
  }
}

void FakeGameServer::handleFrame(Peer& peer, std::string_view packed) {
  sproto::Message m = peer.host.dispatch(packed);
  if (m.kind != sproto::Message::Kind::Request) {
    std::lock_guard lock(mutex_);
    errors_.push_back(m.error.empty() ? "unexpected answer from the client" : m.error);
    return;
  }
  PeerResponder responder;
  PeerNoticeHandler notice;
  {
    std::lock_guard lock(mutex_);
    received_.push_back(Received{m.name, m.session, m.body, peer.id});
    if (auto it = responders_.find(m.name); it != responders_.end()) {
      responder = it->second;
    } else if (fallback_) {
      responder = [fallback = fallback_, name = m.name](PeerId who, const Value& request) {
        return fallback(who, name, request);
      };
    }
    if (auto it = notices_.find(m.name); it != notices_.end()) notice = it->second;
  }
  if (!m.session && notice) notice(peer.id, m.body);
  if (!m.session || !responder) return;
  // What the responder pushes goes out after its answer, as from a server that answers first
  // and then pushes what the answer started.
  const std::size_t before = queued();
  std::optional<Value> answer = responder(peer.id, m.body);
  if (!answer) return;
  Command c{Command::Kind::Reply, peer.id, m.name, *m.session, std::move(*answer), {}, {}};
  {
    std::lock_guard lock(mutex_);
    const bool drop =
        conditions_.dropRate > 0 && std::uniform_real_distribution<double>(0.0, 1.0)(drops_) < conditions_.dropRate;
    if (drop) {
      ++dropped_;
      return;
    }
    c.due = ServiceClock::process().now() + conditions_.latency;
    // Commands queued by the responder itself sit at the end of the queue; the answer goes in
    // front of them.
    const std::size_t added = commands_.size() > before ? commands_.size() - before : 0;
    commands_.insert(commands_.end() - static_cast<std::ptrdiff_t>(added), std::move(c));
  }
}

void FakeGameServer::carryOut(const Command& command) {
  // Work is done once, whether or not its peer is still connected.
  if (command.kind == Command::Kind::Run) {
    command.work();
    return;
  }
  if (command.peer != 0) {
    auto it = peers_.find(command.peer);
    if (it != peers_.end()) carryOutOn(*it->second, command);
    return;
  }
  std::vector<PeerId> ids;
  for (auto& [id, peer] : peers_) ids.push_back(id);
  for (PeerId id : ids) {
    auto it = peers_.find(id);
    if (it != peers_.end()) carryOutOn(*it->second, command);
  }
}

void FakeGameServer::carryOutOn(Peer& peer, const Command& command) {
  switch (command.kind) {
    case Command::Kind::Push: {
      std::string packed;
      if (peer.host.request(command.name, command.body, std::nullopt, packed)) net::appendFrame(packed, peer.out);
      break;
    }
    case Command::Kind::Reply: {
      std::string packed;
      if (peer.host.response(command.name, command.session, command.body, packed)) net::appendFrame(packed, peer.out);
      break;
    }
    case Command::Kind::Raw: peer.out += command.bytes; break;
    case Command::Kind::Close:
      flush(peer);
      dropPeer(peer.id, false);
      break;
    case Command::Kind::Run: break;  // carried out by carryOut
  }
}

void FakeGameServer::flush(Peer& peer) {
  while (!peer.out.empty()) {
    const ssize_t n = ::send(peer.fd, peer.out.data(), peer.out.size(), MSG_NOSIGNAL);
    if (n <= 0) break;
    peer.out.erase(0, static_cast<std::size_t>(n));
    peer.written += static_cast<std::uint64_t>(n);
  }
}

void FakeGameServer::publishLedger() {
  if (!ledger_ || !ledger_->ok()) return;
  // On real time every queued command is owed: it falls due while the client waits. On a
  // followed clock the time stands still while the client runs its frame, so a command held
  // back by its time (or behind one that is) cannot reach it before the clock moves again;
  // counting it would make every frame's settle wait out its limit. What is due now is owed.
  const bool followed = ServiceClock::process().followed();
  const auto now = ServiceClock::process().now();
  Order owed;
  {
    std::lock_guard lock(mutex_);
    Order order;
    for (const Command& c : commands_) {
      const bool blocked = order.blocked(c);
      const bool ready = !blocked && c.due <= now;
      if (!followed || ready) owed.holdBehind(c);
      if (blocked || (!ready && !c.ownTime)) order.holdBehind(c);
    }
  }
  for (auto& [id, peer] : peers_) {
    // A frame read only in part is not handled yet; bytes the kernel did not take are held back.
    const bool holding = owed.allHeld || owed.held.count(id) > 0 || !peer->out.empty();
    ledger_->publish(peer->clientPort, {peer->read - peer->in.size(), peer->written, holding});
  }
}

}  // namespace mj::fakes
