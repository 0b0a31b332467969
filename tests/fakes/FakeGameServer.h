#pragma once
// A loopback game server for tests of the socket client: a real listening socket on 127.0.0.1
// and an ephemeral port, served on its own thread. It speaks the game socket's framing and the
// sproto RPC form with the "package" header, records every message it receives, answers requests
// through responders set per message name, and sends pushes, raw bytes and closes on request.
//
// The test thread drives the client (the engine's frames); the server thread does everything
// else. Every accessor is thread-safe.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sproto/SprotoSchema.h"
#include "platform/value/Value.h"

namespace mj::fakes {

class FakeGameServer {
 public:
  struct Received {
    std::string name;
    std::optional<std::int64_t> session;
    Value body;
  };
  // The answer to a request, or nothing to leave it unanswered (answer later with reply()).
  using Responder = std::function<std::optional<Value>(const Value& request)>;
  // What the server does with a message that expects no answer ("keepalive").
  using NoticeHandler = std::function<void(const Value& message)>;
  // The answer to a request whose name has no responder of its own.
  using FallbackResponder = std::function<std::optional<Value>(const std::string& name, const Value& request)>;

  // Listens on 127.0.0.1 at `port`, or an ephemeral port when 0.
  explicit FakeGameServer(std::shared_ptr<const sproto::Schema> schema, std::uint16_t port = 0);
  ~FakeGameServer();
  FakeGameServer(const FakeGameServer&) = delete;
  FakeGameServer& operator=(const FakeGameServer&) = delete;

  bool ok() const { return listenFd_ >= 0; }
  std::uint16_t port() const { return port_; }

  void respond(const std::string& name, Responder responder);
  void onNotice(const std::string& name, NoticeHandler handler);
  void respondToOthers(FallbackResponder responder);
  // Answers the request received under `session` now.
  void reply(const std::string& name, std::int64_t session, const Value& body);
  void push(const std::string& name, const Value& body);
  // A push sent once `delay` has passed (a table found after a while).
  void pushAfter(std::chrono::milliseconds delay, const std::string& name, const Value& body);
  // Bytes written as they are (frames the client must refuse).
  void sendRaw(std::string bytes);
  // Closes the current connection (an orderly end).
  void closeClient();

  std::vector<Received> received() const;
  std::size_t count(const std::string& name) const;
  // Connections accepted so far, and whether the current one was closed by the client.
  int connections() const { return connections_.load(); }
  bool clientClosed() const { return clientClosed_.load(); }
  // Commands (push, reply, raw, close) not yet carried out by the server thread.
  std::size_t queued() const;
  // Frames from the client the server could not read.
  std::vector<std::string> errors() const;

 private:
  struct Command {
    enum class Kind { Push, Reply, Raw, Close } kind = Kind::Raw;
    std::string name;
    std::int64_t session = 0;
    Value body;
    std::string bytes;
    std::chrono::steady_clock::time_point due{};
  };

  void run();
  void acceptClient();
  void readClient();
  void handleFrame(std::string_view packed);
  void carryOut(Command command);
  void writeFrame(const std::string& packed);
  void flush();
  void dropClient();

  std::shared_ptr<const sproto::Schema> schema_;
  int listenFd_ = -1;
  int clientFd_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::atomic<bool> clientClosed_{false};
  std::thread thread_;

  mutable std::mutex mutex_;
  std::map<std::string, Responder> responders_;
  std::map<std::string, NoticeHandler> notices_;
  FallbackResponder fallback_;
  std::deque<Command> commands_;
  std::vector<Received> received_;
  std::vector<std::string> errors_;

  // Server thread only.
  struct HostBox;
  std::unique_ptr<HostBox> host_;
  std::string in_;
  std::string out_;
};

}  // namespace mj::fakes
