/*
 * Carries one TCP client connection from name lookup to close as a state machine that poll()
 * advances. connect() either parses a numeric address and starts attempting at once, or hands the
 * name to a detached thread whose answer poll() collects; tryNextAddress() then walks the address
 * list until a connect gets under way. Once connected, poll() flushes the send buffer, reads into
 * the receive buffer, and reports data before any ending. Both buffers keep a start offset so that
 * used bytes need not be erased each time. generation_ lets poll() notice that a callback closed
 * or reconnected the socket.
 */
#include "platform/socket/TcpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/log/PlatformLog.h"
#include "platform/socket/LoopbackLedger.h"

namespace mj {

// The lookup's result, shared between the socket and its lookup thread. A socket that moves on
// (closed, reconnected, destroyed) just drops its share; the thread finishes into the void.
struct TcpResolveJob {
  std::mutex mutex;
  bool done = false;
  // Raw sockaddr bytes with the port already filled in; addresses[i] belongs with families[i].
  std::vector<std::vector<unsigned char>> addresses;
  std::vector<int> families;
  std::string error;
};

namespace {

std::string errnoText(int err) {
  char buf[256] = {};
  // GNU strerror_r returns the text, which may or may not be in buf.
  const char* text = strerror_r(err, buf, sizeof buf);
  return text ? std::string(text) : std::string("error ") + std::to_string(err);
}

// Fills the job from getaddrinfo; `numericOnly` makes it a pure parse that never waits.
bool lookUp(const std::string& host, std::uint16_t port, bool numericOnly, TcpResolveJob& job) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  hints.ai_flags = AI_NUMERICSERV | (numericOnly ? AI_NUMERICHOST : 0);
  addrinfo* list = nullptr;
  // Passing the port as the service makes getaddrinfo write it into the returned addresses, so
  // their bytes can go straight to connect() later.
  const std::string service = std::to_string(port);
  const int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &list);
  std::vector<std::vector<unsigned char>> addresses;
  std::vector<int> families;
  std::string error;
  if (rc != 0) {
    error = std::string("cannot resolve ") + host + ": " + gai_strerror(rc);
  } else {
    for (addrinfo* ai = list; ai; ai = ai->ai_next) {
      if (ai->ai_family != AF_INET && ai->ai_family != AF_INET6) continue;
      const auto* p = reinterpret_cast<const unsigned char*>(ai->ai_addr);
      addresses.emplace_back(p, p + ai->ai_addrlen);
      families.push_back(ai->ai_family);
    }
    freeaddrinfo(list);
    if (addresses.empty()) error = "no IPv4 or IPv6 address for " + host;
  }
  // The lock is taken only after the slow lookup, because poll() takes the same mutex on its
  // caller's thread and would otherwise stall for as long as getaddrinfo waits.
  std::lock_guard lock(job.mutex);
  job.addresses = std::move(addresses);
  job.families = std::move(families);
  job.error = std::move(error);
  job.done = true;
  return rc == 0;
}

}  // namespace

const char* TcpSocket::stateName(State state) {
  switch (state) {
    case State::Idle: return "idle";
    case State::Resolving: return "resolving";
    case State::Connecting: return "connecting";
    case State::Connected: return "connected";
    case State::Closed: return "closed";
    case State::Failed: return "failed";
  }
  return "unknown";
}

TcpSocket::TcpSocket() : TcpSocket(Clock{}) {}

TcpSocket::TcpSocket(Clock clock) : clock_(std::move(clock)) {
  if (!clock_) clock_ = [] { return std::chrono::steady_clock::now(); };
}

TcpSocket::~TcpSocket() { closeFd(); }

// Also resets what is counted per connection. endConnection() and failConnect() call this before
// their callbacks, so a listener reads bytesSent() and bytesReceived() as 0 there.
void TcpSocket::closeFd() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  bytesSent_ = 0;
  bytesReceived_ = 0;
  ledger_.reset();
  ledgerLooked_ = false;
  localPort_ = 0;
}

bool TcpSocket::peerCaughtUp() {
  if (state_ != State::Connected || fd_ < 0 || pendingSendBytes() > 0) return false;
  if (!ledgerLooked_) {
    // Set before the attempt, so a missing folder or ledger is not looked for again until
    // closeFd() clears the flag.
    ledgerLooked_ = true;
    const std::filesystem::path folder = LoopbackLedgerReader::folderFromEnvironment();
    sockaddr_storage local{};
    socklen_t size = sizeof local;
    if (folder.empty() || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &size) != 0) return false;
    if (local.ss_family == AF_INET) localPort_ = ntohs(reinterpret_cast<const sockaddr_in&>(local).sin_port);
    if (local.ss_family == AF_INET6) localPort_ = ntohs(reinterpret_cast<const sockaddr_in6&>(local).sin6_port);
    auto reader = std::make_unique<LoopbackLedgerReader>(folder, port_);
    if (reader->ok()) ledger_ = std::move(reader);
  }
  if (!ledger_) return false;
  // Our own port selects the entry. With 40 bytes sent and 100 read, an entry with handled 40 and
  // written 100 that holds nothing gives true; written 130 means 30 bytes are still to be read
  // here, so the answer is false.
  const auto entry = ledger_->read(localPort_);
  return entry && !entry->holding && entry->handled == bytesSent_ && entry->written == bytesReceived_;
}

void TcpSocket::close() {
  // Tells a poll() further up the stack that its connection is gone, so it returns instead of
  // working on the new state.
  ++generation_;
  closeFd();
  resolve_.reset();
  addresses_.clear();
  out_.clear();
  outStart_ = 0;
  in_.clear();
  inStart_ = 0;
  writeError_.clear();
  justConnected_ = false;
  if (state_ != State::Idle) {
    state_ = State::Closed;
    reason_ = "closed";
  }
}

bool TcpSocket::connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout) {
  close();
  family_ = 0;
  reason_.clear();
  lastAttemptError_.clear();
  if (host.empty() || port == 0) {
    state_ = State::Failed;
    reason_ = host.empty() ? "no host given" : "no port given";
    return false;
  }
  port_ = port;
  deadline_ = clock_() + timeout;

  // A numeric address needs no lookup: parse it here and start at once.
  TcpResolveJob numeric;
  if (lookUp(host, port, true, numeric)) {
    std::vector<Address> list;
    for (std::size_t i = 0; i < numeric.addresses.size(); ++i)
      list.push_back(Address{std::move(numeric.addresses[i]), numeric.families[i]});
    startAttempts(std::move(list));
    return true;
  }

  state_ = State::Resolving;
  resolve_ = std::make_shared<TcpResolveJob>();
  // The thread has its own copies of host and port and a share of the job, and does not touch the
  // socket, so the socket may be destroyed while the lookup still waits.
  std::thread([job = resolve_, host, port] { lookUp(host, port, false, *job); }).detach();
  return true;
}

void TcpSocket::startAttempts(std::vector<Address> addresses) {
  addresses_ = std::move(addresses);
  nextAddress_ = 0;
  state_ = State::Connecting;
  tryNextAddress();
}

// Starts the next address that does not fail at once; the index moves first, so no address is
// tried twice. Running out leaves the state at Connecting with fd_ at -1, which checkConnecting()
// takes as total failure.
void TcpSocket::tryNextAddress() {
  closeFd();
  while (nextAddress_ < addresses_.size()) {
    const Address& a = addresses_[nextAddress_++];
    const int fd = ::socket(a.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0) {
      lastAttemptError_ = errnoText(errno);
      continue;
    }
    // Game messages are small and answered at once; do not hold them back to batch.
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    const int rc =
        ::connect(fd, reinterpret_cast<const sockaddr*>(a.bytes.data()), static_cast<socklen_t>(a.bytes.size()));
    if (rc == 0 || errno == EINPROGRESS) {
      fd_ = fd;
      // Copied before becomeConnected(), which clears addresses_ and leaves `a` dangling.
      family_ = a.family;
      if (rc == 0) becomeConnected();
      return;
    }
    lastAttemptError_ = errnoText(errno);
    ::close(fd);
  }
  // Every address failed; the failure is reported from poll().
  state_ = State::Connecting;
}

void TcpSocket::becomeConnected() {
  state_ = State::Connected;
  addresses_.clear();
  // The callback waits for poll(), since this can run inside connect() when the kernel completes
  // at once.
  justConnected_ = true;
}

void TcpSocket::failConnect(std::string reason) {
  closeFd();
  resolve_.reset();
  addresses_.clear();
  family_ = 0;
  state_ = State::Failed;
  reason_ = std::move(reason);
  platformLog(PlatformLogArea::Socket, "connect failed: " + reason_);
  if (listener_.onConnectFailed) listener_.onConnectFailed(reason_);
}

void TcpSocket::consume(std::size_t count) {
  inStart_ += std::min(count, in_.size() - inStart_);
  if (inStart_ == in_.size()) {
    in_.clear();
    inStart_ = 0;
  }
}

std::string TcpSocket::takeReceived() {
  std::string data = in_.substr(inStart_);
  in_.clear();
  inStart_ = 0;
  return data;
}

bool TcpSocket::send(std::string_view bytes) {
  if (state_ != State::Connected || !writeError_.empty()) return false;
  // Sent bytes are dropped only once they fill at least half the buffer, which limits the copying:
  // with 600 of 1000 sent, 400 are moved, while with 300 of 1000 nothing is.
  if (outStart_ > 0 && outStart_ * 2 >= out_.size()) {
    out_.erase(0, outStart_);
    outStart_ = 0;
  }
  out_.append(bytes);
  flush();
  return true;
}

void TcpSocket::flush() {
  while (fd_ >= 0 && outStart_ < out_.size() && writeError_.empty()) {
    // MSG_NOSIGNAL turns a write to a broken connection into an error code instead of a SIGPIPE,
    // which by default ends the process.
    const ssize_t n = ::send(fd_, out_.data() + outStart_, out_.size() - outStart_, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      outStart_ += static_cast<std::size_t>(n);
      bytesSent_ += static_cast<std::uint64_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    writeError_ = n < 0 ? errnoText(errno) : std::string("send failed");
  }
  if (outStart_ == out_.size()) {
    out_.clear();
    outStart_ = 0;
  }
}

// Stops at an empty kernel buffer, the end of the stream, an error or the read limit. After the
// limit the rest waits for the next poll(), and so does the notice of a close behind it.
void TcpSocket::readAvailable(bool& peerClosed, std::string& error) {
  std::size_t total = 0;
  char chunk[16384];
  while (fd_ >= 0 && total < kMaxReadPerPoll) {
    const ssize_t n = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
    if (n > 0) {
      if (inStart_ > 0 && inStart_ * 2 >= in_.size()) {
        in_.erase(0, inStart_);
        inStart_ = 0;
      }
      // Appending may move the buffer, so a view from received() must not be kept across poll().
      in_.append(chunk, static_cast<std::size_t>(n));
      total += static_cast<std::size_t>(n);
      bytesReceived_ += static_cast<std::uint64_t>(n);
      continue;
    }
    if (n == 0) {
      peerClosed = true;
      return;
    }
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return;
    error = errnoText(errno);
    return;
  }
}

// Leaves in_ alone, so bytes received but not consumed can still be read in onClosed and after it,
// until close() or connect().
void TcpSocket::endConnection(State state, std::string reason) {
  closeFd();
  out_.clear();
  outStart_ = 0;
  state_ = state;
  reason_ = std::move(reason);
  platformLog(PlatformLogArea::Socket, "connection ended: " + reason_);
  if (listener_.onClosed) listener_.onClosed(reason_);
}

void TcpSocket::checkConnecting() {
  if (fd_ < 0) {
    failConnect(lastAttemptError_.empty() ? "connect failed" : lastAttemptError_);
    return;
  }
  pollfd p{fd_, POLLOUT, 0};
  if (::poll(&p, 1, 0) <= 0) return;  // still in progress
  int err = 0;
  socklen_t len = sizeof err;
  // Being writable does not mean success: SO_ERROR holds the result of the attempt.
  if (getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
  if (err == 0 && (p.revents & (POLLERR | POLLHUP)) == 0) {
    becomeConnected();
    return;
  }
  lastAttemptError_ = errnoText(err != 0 ? err : ECONNREFUSED);
  tryNextAddress();
  if (state_ == State::Connecting && fd_ < 0) failConnect(lastAttemptError_);
}

void TcpSocket::poll() {
  // Keep ourselves alive through the callbacks when a shared owner exists.
  const std::shared_ptr<TcpSocket> self = weak_from_this().lock();
  const std::uint64_t gen = generation_;

  if (state_ == State::Resolving || state_ == State::Connecting) {
    if (clock_() >= deadline_) {
      failConnect("connect timed out");
      return;
    }
  }

  if (state_ == State::Resolving) {
    std::vector<Address> list;
    std::string error;
    {
      std::lock_guard lock(resolve_->mutex);
      if (!resolve_->done) return;
      for (std::size_t i = 0; i < resolve_->addresses.size(); ++i)
        list.push_back(Address{std::move(resolve_->addresses[i]), resolve_->families[i]});
      error = resolve_->error;
    }
    // Done after the lock is released: this may be the last share, and freeing the job would
    // destroy a mutex still held.
    resolve_.reset();
    if (list.empty()) {
      failConnect(error.empty() ? "name lookup failed" : error);
      return;
    }
    startAttempts(std::move(list));
  }

  if (state_ == State::Connecting) checkConnecting();
  if (gen != generation_) return;

  if (justConnected_) {
    justConnected_ = false;
    if (listener_.onConnected) listener_.onConnected();
    if (gen != generation_ || state_ != State::Connected) return;
  }

  if (state_ != State::Connected) return;

  flush();
  bool peerClosed = false;
  std::string readError;
  // Counts unread bytes rather than using in_.size(), which readAvailable() may shrink by dropping
  // consumed bytes.
  const std::size_t before = in_.size() - inStart_;
  readAvailable(peerClosed, readError);
  if (in_.size() - inStart_ != before && listener_.onReceived) {
    listener_.onReceived();
    if (gen != generation_ || state_ != State::Connected) return;
  }
  // Checked after onReceived, so data that came before the break or the close reaches the listener
  // first.
  if (!writeError_.empty()) {
    endConnection(State::Failed, "send failed: " + writeError_);
  } else if (!readError.empty()) {
    endConnection(State::Failed, "receive failed: " + readError);
  } else if (peerClosed) {
    endConnection(State::Closed, "connection closed by peer");
  }
}

}  // namespace mj
