#pragma once
// A non-blocking TCP client connection driven by poll() from the frame loop.
//
// connect() takes a host name or a numeric IPv4/IPv6 address. Numeric addresses are used at
// once; a name is looked up on a short-lived background thread (getaddrinfo may wait on the
// network for seconds) and poll() collects its answer. Every address of the answer is tried
// in order until one connects. The time-out covers the lookup and all attempts.
//
// send() queues bytes and writes what the kernel takes; poll() writes the rest, reads what has
// arrived into the receive buffer and reports connection, data and close through the listener,
// always from inside poll() on the calling thread. No thread ever calls back.
//
// If the socket is owned by a std::shared_ptr, a listener may drop the last owner from inside a
// callback; otherwise it must not destroy the socket there (close() is always fine).

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

struct TcpResolveJob;
class LoopbackLedgerReader;

class TcpSocket : public std::enable_shared_from_this<TcpSocket> {
 public:
  enum class State : std::uint8_t {
    Idle,        // never connected
    Resolving,   // waiting for the name lookup
    Connecting,  // a connect attempt is in progress
    Connected,
    Closed,  // closed by us or by the peer
    Failed   // the connect failed, or the connection broke; see failReason()
  };

  struct Listener {
    std::function<void()> onConnected;
    // New bytes are at the end of received(); consume() what was used.
    std::function<void()> onReceived;
    // A connected socket ended: the peer closed it (state Closed) or it broke (state Failed).
    std::function<void(const std::string& reason)> onClosed;
    // A connect attempt failed (state Failed).
    std::function<void(const std::string& reason)> onConnectFailed;
  };

  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  static constexpr std::chrono::milliseconds kDefaultConnectTimeout{10000};
  // At most this much is read in one poll(), so a flood cannot hold up a frame.
  static constexpr std::size_t kMaxReadPerPoll = 1u << 20;

  TcpSocket();
  explicit TcpSocket(Clock clock);
  ~TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  void setListener(Listener listener) { listener_ = std::move(listener); }

  // Starts connecting; an open connection is closed first. False (state Failed, reason set, no
  // callback) for an empty host or port 0.
  bool connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout = kDefaultConnectTimeout);

  // Queues the bytes and writes what the kernel takes now. False when not connected.
  bool send(std::string_view bytes);

  void poll();

  // Closes at once, dropping unsent and unread bytes; no callback follows.
  void close();

  State state() const { return state_; }
  bool isConnected() const { return state_ == State::Connected; }
  const std::string& failReason() const { return reason_; }
  // AF_INET or AF_INET6 of the connected address, 0 before.
  int addressFamily() const { return family_; }

  std::string_view received() const { return std::string_view(in_).substr(inStart_); }
  void consume(std::size_t count);
  std::string takeReceived();
  std::size_t pendingSendBytes() const { return out_.size() - outStart_; }
  // Bytes the kernel took from us and bytes read from it on the current connection.
  std::uint64_t bytesSent() const { return bytesSent_; }
  std::uint64_t bytesReceived() const { return bytesReceived_; }
  // Whether the peer is a loopback server keeping a ledger (LoopbackLedger.h) that has handled
  // every byte sent here, written nothing not read here yet and holds nothing back: no answer is
  // on its way. False when it cannot tell.
  bool peerCaughtUp();

  static const char* stateName(State state);

 private:
  struct Address {
    std::vector<unsigned char> bytes;  // a sockaddr_in or sockaddr_in6
    int family = 0;
  };

  void startAttempts(std::vector<Address> addresses);
  void tryNextAddress();
  void checkConnecting();
  void becomeConnected();
  void failConnect(std::string reason);
  void flush();
  void readAvailable(bool& peerClosed, std::string& error);
  void endConnection(State state, std::string reason);
  void closeFd();

  Clock clock_;
  Listener listener_;
  State state_ = State::Idle;
  std::string reason_;
  int fd_ = -1;
  int family_ = 0;
  std::uint16_t port_ = 0;
  std::chrono::steady_clock::time_point deadline_{};
  std::shared_ptr<TcpResolveJob> resolve_;
  std::vector<Address> addresses_;
  std::size_t nextAddress_ = 0;
  std::string lastAttemptError_;
  std::string out_;
  std::size_t outStart_ = 0;
  std::string in_;
  std::size_t inStart_ = 0;
  bool justConnected_ = false;    // onConnected is still due from poll()
  std::string writeError_;        // a write failed outside poll(); poll() reports it
  std::uint64_t generation_ = 0;  // bumped by connect() and close(), so poll() sees a callback's reset
  std::uint64_t bytesSent_ = 0;
  std::uint64_t bytesReceived_ = 0;
  // The peer's ledger, looked for once per connection.
  std::unique_ptr<LoopbackLedgerReader> ledger_;
  bool ledgerLooked_ = false;
  std::uint16_t localPort_ = 0;
};

}  // namespace mj
