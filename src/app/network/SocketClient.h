#pragma once
// The client of the game server: one TCP connection carrying framed sproto messages (Framing.h)
// in the RPC form with the "package" header.
//
// Requests go out with a new session number each (`sendGameServer`); the answer that comes back
// under that session completes the request object and runs its callback. Pushes (messages with
// a type and no session) are posted on the app's bus under their message names with
// {data = the decoded message}; push objects (PublishBase) pick them up there.
//
// What runs when, all on the engine's scheduler (the frame thread):
// - every frame while a socket exists: the socket is polled (connect progress, writes, reads)
//   and every complete frame that arrived is handled, so a burst of pushes is handled in the
//   frame it arrives in rather than up to a second later;
// - every second while connected: the keepalive and heartbeat bookkeeping. "keepalive" (no
//   session, no answer expected) goes out every 5 seconds; the server's "heartbeat" push resets
//   the watchdog; each 12 seconds without one is a miss and the second miss in a row closes the
//   socket.
//
// A connection that ends without a deliberate close() posts EVENT_SOCKET_CLOSE {isLogin}; a
// failed connect posts EVENT_SOCKET_CONNECT_FAIL {isLogin}. isLogin is what the login probe
// answers at that moment (false without one). Requests still waiting when the connection ends
// never complete: the managers learn of the loss from EVENT_SOCKET_CLOSE. A frame announcing more
// than the message limit, or a message that does not decode, closes the connection with a
// logged error. A push of a type the schema does not know and an answer to a session nobody
// waits for are logged and skipped.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "app/network/Framing.h"
#include "app/network/MessageSchemas.h"
#include "app/network/RequestBase.h"
#include "app/utils/MsgBus.h"
#include "engine/base/Scheduler.h"
#include "platform/socket/TcpSocket.h"
#include "platform/sproto/SprotoHost.h"

namespace mj {

class SocketClient : public std::enable_shared_from_this<SocketClient> {
  struct MadeByCreate {};

 public:
  struct Options {
    double tickSeconds = 1.0;  // cadence of the keepalive and heartbeat bookkeeping
    double keepaliveSeconds = 5.0;
    double heartbeatSeconds = 12.0;  // silence counted as one missed heartbeat
    int missedHeartbeatsToClose = 2;
    std::size_t maxMessageBytes = net::kMaxFrameBody;  // the longest packed message accepted or sent
    std::chrono::milliseconds connectTimeout = TcpSocket::kDefaultConnectTimeout;
  };
  using ConnectCallback = std::function<void(bool connected, const std::string& reason)>;
  using LoginProbe = std::function<bool()>;
  // Told of every answered request in debug builds: its message name and the seconds from
  // sending to answer.
  using AnswerTimer = std::function<void(const std::string& name, double seconds)>;
  // Seconds by which every answer and push that arrives is handled late (debug builds: the
  // stored network delay); 0 or less: at once.
  using AnswerDelay = std::function<double()>;

  // Log texts of the refusals of sendGameServer.
  static constexpr std::string_view kNotConnected = "网络未连接无法请求";
  static constexpr std::string_view kNoData = "请求的数据是nil类型";
  static constexpr std::string_view kNoPackage = "package为空";
  static constexpr std::string_view kKeepaliveName = "keepalive";
  static constexpr std::string_view kHeartbeatName = "heartbeat";

  static std::shared_ptr<SocketClient> create(std::shared_ptr<MessageSchemas> schemas, eng::Scheduler& scheduler,
                                              Options options, MsgBus& bus = appMsgBus());
  static std::shared_ptr<SocketClient> create(std::shared_ptr<MessageSchemas> schemas, eng::Scheduler& scheduler) {
    return create(std::move(schemas), scheduler, Options{});
  }
  SocketClient(MadeByCreate, std::shared_ptr<MessageSchemas> schemas, eng::Scheduler& scheduler, Options options,
               MsgBus& bus);
  ~SocketClient();
  SocketClient(const SocketClient&) = delete;
  SocketClient& operator=(const SocketClient&) = delete;

  // --- connection
  // Starts connecting (an open connection is closed first, deliberately). `done` runs once, from
  // the frame poll, with the outcome. False, with nothing started, for an empty host or a port
  // outside 1..65535.
  bool connect(const std::string& host, int port, ConnectCallback done = {});
  // A deliberate close: no event follows, waiting requests are dropped.
  void close();
  bool isConnected() const;
  bool isConnecting() const;
  // The login manager's logged-in flag, read when a close or failure is posted.
  void setLoginProbe(LoginProbe probe) { loginProbe_ = std::move(probe); }
  // Debug builds only: release builds never call them.
  void setAnswerTimer(AnswerTimer timer) { answerTimer_ = std::move(timer); }
  void setAnswerDelay(AnswerDelay delay) { answerDelay_ = std::move(delay); }

  // --- requests
  // Encodes, frames and sends the request under a new session; true when sent. False, with the
  // reason logged and kept in lastRefusal(), when not connected (kNotConnected), without request
  // data (kNoData) or when no package can be made of it (kNoPackage: unknown message, fields the
  // schema refuses, or longer than the message limit). A refused request never completes.
  bool sendGameServer(const std::shared_ptr<RequestBase>& request);
  const std::string& lastRefusal() const { return lastRefusal_; }
  std::size_t pendingRequests() const { return pending_.size(); }

  // --- schemas
  bool addProto(const std::map<std::string, std::string>& protos) { return schemas_->addProto(protos); }
  const std::shared_ptr<MessageSchemas>& schemas() const { return schemas_; }

  // --- heartbeat
  // True after a heartbeat came, false once a heartbeat interval passed without the next one,
  // nothing before the first heartbeat of the connection.
  std::optional<bool> getNetDelayStatus() const { return netDelay_; }

  // --- a simulated clock
  // Waits up to `limit` of real time for the connect under way and for the answers to the
  // requests that no earlier settle waited for, handling what arrives as the frame poll does.
  // What is still missing when the time is up is not waited for again; a loopback server whose
  // ledger shows it handled everything and holds nothing back is not waited for (TcpSocket::
  // peerCaughtUp). Called between the
  // frames of a simulated clock, it makes a server that answers at once (one on this machine, a
  // refused connect) answer at the same frame in every run.
  void settle(std::chrono::milliseconds limit);

  // --- the scheduler's calls (public for tools that drive the client without a frame loop)
  void pollFrame();
  void tick(double seconds);

 private:
  struct Waiting {
    std::shared_ptr<RequestBase> request;
    std::chrono::steady_clock::time_point sentAt;
  };

  bool refuse(std::string_view reason, const RequestBase* request);
  void refreshSchema();
  void startFramePoll();
  void stopTimers();
  void onConnected(std::uint64_t connection);
  void onConnectFailed(std::uint64_t connection, const std::string& reason);
  void onReceived(std::uint64_t connection);
  void connectionLost(const std::string& reason);
  void dropConnection();
  void handleMessage(sproto::Message message);
  void handleHeartbeat();
  void sendKeepalive();
  Value loginPayload() const;

  std::shared_ptr<MessageSchemas> schemas_;
  std::uint64_t schemaVersion_ = 0;
  std::unique_ptr<sproto::Host> host_;
  eng::Scheduler* scheduler_ = nullptr;
  MsgBus* bus_ = nullptr;
  Options options_;

  std::shared_ptr<TcpSocket> socket_;
  std::uint64_t connection_ = 0;  // bumped by connect() and every end, so stale callbacks do nothing
  ConnectCallback connectDone_;
  LoginProbe loginProbe_;
  AnswerTimer answerTimer_;
  AnswerDelay answerDelay_;
  eng::TimerId frameTimer_ = eng::kInvalidTimer;
  eng::TimerId tickTimer_ = eng::kInvalidTimer;

  std::unordered_map<std::int64_t, Waiting> pending_;
  std::int64_t lastSession_ = 0;
  // Sessions up to this one, and the connect of this connection, were waited for by settle().
  std::int64_t settledSession_ = 0;
  std::uint64_t settledConnection_ = 0;
  double sinceKeepalive_ = 0.0;
  double silence_ = 0.0;
  int missedHeartbeats_ = 0;
  std::optional<bool> netDelay_;
  std::string lastRefusal_;
  std::string packed_;  // reused buffers of one outgoing message
  std::string framed_;
};

}  // namespace mj
