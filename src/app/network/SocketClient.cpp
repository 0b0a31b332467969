/*
 * Runs one framed TCP connection to the game server on scheduler callbacks: a frame poll drives
 * the socket, and a slower tick does the keepalive and heartbeat accounting. An outgoing request
 * is encoded, framed, sent and then parked in `pending_` under its session number, and the answer
 * with that session takes it out again and completes it. Other messages go to the bus under their
 * own names. Connections that end, whatever the cause, pass through `dropConnection`, which raises
 * `connection_` so that callbacks tied to the earlier number do nothing. Events and connect
 * callbacks run after the state is settled, so their handlers may close or reconnect.
 */
#include "app/network/SocketClient.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "app/configs/BuildConfig.h"
#include "app/configs/EventConfig.h"
#include "app/utils/Log.h"

namespace mj {
namespace {

// Slack for summed tick lengths: an accumulated 4.99999999 s still counts as 5 s instead of
// slipping a whole tick.
constexpr double kTimeEpsilon = 1e-7;

// Host errors that concern one message only: a push type this client does not know (a newer
// server) and a late answer nobody waits for. Everything else means the stream is broken.
bool isSkippableError(const std::string& error) {
  // `rfind(text, 0) == 0` is a prefix test. The match rests on the host's error wording, so a
  // changed text there would turn a skipped message into a lost connection.
  return error.rfind("unknown protocol tag", 0) == 0 || error.rfind("response to unknown session", 0) == 0;
}

}  // namespace

std::shared_ptr<SocketClient> SocketClient::create(std::shared_ptr<MessageSchemas> schemas, eng::Scheduler& scheduler,
                                                   Options options, MsgBus& bus) {
  return std::make_shared<SocketClient>(MadeByCreate{}, std::move(schemas), scheduler, options, bus);
}

// Shared ownership is required: the timers and socket callbacks hold `weak_from_this()`, and
// `onReceived` calls `shared_from_this()`, which throws when no shared_ptr owns the object.
SocketClient::SocketClient(MadeByCreate, std::shared_ptr<MessageSchemas> schemas, eng::Scheduler& scheduler,
                           Options options, MsgBus& bus)
    : schemas_(std::move(schemas)), scheduler_(&scheduler), bus_(&bus), options_(options) {
  // A null `schemas` is replaced by an empty set, so the rest of the class dereferences `schemas_`
  // without checking.
  if (!schemas_) schemas_ = std::make_shared<MessageSchemas>(std::string());
  schemaVersion_ = schemas_->version();
  host_ = std::make_unique<sproto::Host>(schemas_->schema());
  if (!host_->valid()) print_socket("game socket: message schemas unusable: %s", host_->error());
}

SocketClient::~SocketClient() {
  stopTimers();
  if (socket_) socket_->close();
}

bool SocketClient::isConnected() const { return socket_ && socket_->isConnected(); }

bool SocketClient::isConnecting() const {
  return socket_ &&
         (socket_->state() == TcpSocket::State::Resolving || socket_->state() == TcpSocket::State::Connecting);
}

// Runs before each encode and decode, so a schema change during a connection applies from the next
// message on. The version comparison keeps the usual case cheap.
void SocketClient::refreshSchema() {
  if (schemas_->version() == schemaVersion_) return;
  schemaVersion_ = schemas_->version();
  host_->setLocalSchema(schemas_->schema());
}

// A false return means `done` was dropped without being called; it is stored only once the socket
// has started connecting.
bool SocketClient::connect(const std::string& host, int port, ConnectCallback done) {
  close();
  // The range check must come before the cast to 16 bits below, where 65537 would wrap to port 1.
  if (host.empty() || port < 1 || port > 65535) {
    print_socket("game socket: no address to connect to (%s:%d)", host, port);
    return false;
  }
  // The listeners capture this number and act only while it is current. Reconnecting over an open
  // socket raises it twice, for example from 1 to 2 in `close()` and to 3 here.
  const std::uint64_t connection = ++connection_;
  socket_ = std::make_shared<TcpSocket>();
  const std::weak_ptr<SocketClient> weak = weak_from_this();
  TcpSocket::Listener listener;
  listener.onConnected = [weak, connection] {
    if (auto self = weak.lock()) self->onConnected(connection);
  };
  listener.onReceived = [weak, connection] {
    if (auto self = weak.lock()) self->onReceived(connection);
  };
  listener.onClosed = [weak, connection](const std::string& reason) {
    const auto self = weak.lock();
    // The number is checked here because `connectionLost` takes none and would otherwise tear down
    // whichever connection is current.
    if (self && self->connection_ == connection) self->connectionLost("closed: " + reason);
  };
  listener.onConnectFailed = [weak, connection](const std::string& reason) {
    if (auto self = weak.lock()) self->onConnectFailed(connection, reason);
  };
  socket_->setListener(std::move(listener));
  if (!socket_->connect(host, static_cast<std::uint16_t>(port), options_.connectTimeout)) {
    print_socket("game socket: connect refused: %s", socket_->failReason());
    socket_.reset();
    return false;
  }
  connectDone_ = std::move(done);
  print_socket("game socket: connecting to %s:%d", host, port);
  startFramePoll();
  return true;
}

void SocketClient::close() {
  if (!socket_) return;
  print_socket("game socket: closed by the client");
  dropConnection();
}

// Shared teardown for deliberate and unexpected ends. It posts nothing and completes nothing;
// callers do their own reporting.
void SocketClient::dropConnection() {
  // Raised before the socket closes, so an `onClosed` triggered by that close is already stale and
  // is not reported as a loss.
  ++connection_;
  stopTimers();
  if (socket_) socket_->close();
  socket_.reset();
  // Drops the waiting requests without running their callbacks. `lastSession_` is not reset, so
  // session numbers stay unique across connections and `settledSession_` remains comparable.
  pending_.clear();
  connectDone_ = nullptr;
  netDelay_.reset();
  // A fresh header host forgets the sessions of the old connection.
  host_ = std::make_unique<sproto::Host>(schemas_->schema());
  schemaVersion_ = schemas_->version();
}

void SocketClient::startFramePoll() {
  if (frameTimer_ != eng::kInvalidTimer && scheduler_->isScheduled(frameTimer_)) return;
  const std::weak_ptr<SocketClient> weak = weak_from_this();
  frameTimer_ = scheduler_->schedule(
      [weak](float) {
        if (auto self = weak.lock()) self->pollFrame();
      },
      0.0);
}

void SocketClient::stopTimers() {
  if (frameTimer_ != eng::kInvalidTimer) scheduler_->unschedule(frameTimer_);
  if (tickTimer_ != eng::kInvalidTimer) scheduler_->unschedule(tickTimer_);
  frameTimer_ = eng::kInvalidTimer;
  tickTimer_ = eng::kInvalidTimer;
}

void SocketClient::settle(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  auto waiting = [this] {
    if (!socket_) return false;
    const TcpSocket::State state = socket_->state();
    const bool connecting = state == TcpSocket::State::Resolving || state == TcpSocket::State::Connecting;
    if (connecting) return settledConnection_ != connection_;
    if (!socket_->isConnected()) return false;
    // Only sessions newer than the last settle count: with `settledSession_` 5 and sessions 4, 6
    // and 7 pending, it waits for 6 and 7.
    return std::any_of(pending_.begin(), pending_.end(), [this](const auto& p) { return p.first > settledSession_; });
  };
  while (waiting()) {
    pollFrame();
    // Checked again after the poll, so the last answer ends the loop without another sleep.
    if (!waiting() || std::chrono::steady_clock::now() >= deadline) break;
    // A loopback server that shows it has handled everything sent and holds nothing back leaves
    // the rest unanswered for now: waiting out the limit would change nothing but the time.
    if (socket_ && socket_->peerCaughtUp()) break;
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  // Marks everything sent so far as waited for, including what is still missing, so a silent
  // server costs the full limit once and not on each call.
  settledSession_ = lastSession_;
  settledConnection_ = connection_;
}

void SocketClient::pollFrame() {
  // Callbacks inside poll() may close or replace the socket; this one stays alive meanwhile.
  const std::shared_ptr<TcpSocket> socket = socket_;
  if (socket) socket->poll();
}

void SocketClient::onConnected(std::uint64_t connection) {
  if (connection != connection_) return;
  print_socket("game socket: connected");
  sinceKeepalive_ = 0.0;
  silence_ = 0.0;
  missedHeartbeats_ = 0;
  netDelay_.reset();
  const std::weak_ptr<SocketClient> weak = weak_from_this();
  tickTimer_ = scheduler_->schedule(
      [weak](float seconds) {
        if (auto self = weak.lock()) self->tick(seconds);
      },
      options_.tickSeconds);
  // Moved out before the call because `done` may close or reconnect, which overwrites
  // `connectDone_`.
  ConnectCallback done = std::move(connectDone_);
  connectDone_ = nullptr;
  if (done) done(true, {});
}

void SocketClient::onConnectFailed(std::uint64_t connection, const std::string& reason) {
  if (connection != connection_) return;
  print_socket("game socket: connect failed: %s", reason);
  // Taken before `dropConnection`, which clears `connectDone_`. The event goes out first and
  // `done` runs last, even if an event handler has already begun another connect.
  ConnectCallback done = std::move(connectDone_);
  dropConnection();
  bus_->sendMsg(EVENT_SOCKET_CONNECT_FAIL, loginPayload());
  if (done) done(false, reason);
}

void SocketClient::connectionLost(const std::string& reason) {
  // Counted before `dropConnection` empties the map. The event is posted after the drop, so its
  // handlers see a disconnected client and can call `connect` at once.
  const std::size_t dropped = pending_.size();
  print_socket("game socket: connection lost (%s); %d requests unanswered", reason, static_cast<int>(dropped));
  printError("game socket: connection lost: %s", reason);
  dropConnection();
  bus_->sendMsg(EVENT_SOCKET_CLOSE, loginPayload());
}

Value SocketClient::loginPayload() const { return Value::map({{"isLogin", loginProbe_ ? loginProbe_() : false}}); }

void SocketClient::onReceived(std::uint64_t connection) {
  // Handlers may close, reconnect, or drop the last owner of this client.
  const std::shared_ptr<SocketClient> keep = shared_from_this();
  // Rechecked for each frame: a handler that closed or replaced the connection stops the loop, and
  // frames left from the old one are not handled.
  while (socket_ && connection == connection_) {
    const net::Frame frame = net::nextFrame(socket_->received(), options_.maxMessageBytes);
    if (frame.status == net::FrameStatus::NeedMore) return;
    if (frame.status == net::FrameStatus::TooLong) {
      connectionLost("a frame of " + std::to_string(frame.announced) + " bytes exceeds the limit of " +
                     std::to_string(options_.maxMessageBytes));
      return;
    }
    refreshSchema();
    sproto::Message message = host_->dispatch(frame.body);
    // Consumed after decoding, since the frame was cut from the received bytes, and before
    // handling, so a handler that polls again does not meet the same frame twice.
    socket_->consume(frame.used);
    const double delay = answerDelay_ ? answerDelay_() : 0.0;
    if (delay > 0.0) {
      // Handled as a slow network would deliver it; nothing of a connection that ended meanwhile.
      const std::weak_ptr<SocketClient> weak = weak_from_this();
      scheduler_->scheduleOnce(
          [weak, connection, message = std::move(message)] {
            auto self = weak.lock();
            if (self && self->socket_ && self->connection_ == connection) self->handleMessage(message);
          },
          delay);
      continue;
    }
    handleMessage(std::move(message));
  }
}

void SocketClient::handleMessage(sproto::Message message) {
  switch (message.kind) {
    case sproto::Message::Kind::Error: {
      if (isSkippableError(message.error)) {
        print_socket("game socket: message skipped: %s", message.error);
        return;
      }
      connectionLost("undecodable message: " + message.error);
      return;
    }
    case sproto::Message::Kind::Response: {
      const auto it = message.session ? pending_.find(*message.session) : pending_.end();
      if (it == pending_.end()) {
        print_socket("game socket: answer %s to session nobody waits for", message.name);
        return;
      }
      // Removed from the map before completion, because the callback may send new requests or
      // close the client, both of which change `pending_`. The local copy keeps the request alive
      // meanwhile.
      const Waiting waiting = std::move(it->second);
      pending_.erase(it);
      if constexpr (!kIsRelease) {
        const auto took = std::chrono::steady_clock::now() - waiting.sentAt;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(took);
        print_socket("game socket: answer %s session %d after %d ms", message.name, static_cast<int>(*message.session),
                     static_cast<int>(ms.count()));
        if (answerTimer_) answerTimer_(waiting.request->getName(), std::chrono::duration<double>(took).count());
      }
      dump_socket(message.body, message.name);
      waiting.request->complete(message.body);
      return;
    }
    case sproto::Message::Kind::Request: {
      if (message.name == kHeartbeatName) handleHeartbeat();
      else dump_socket(message.body, message.name);
      if (message.session)
        print_socket("game socket: the server asked %s; the client answers no requests", message.name);
      // The body is moved away here, so the dump has to come earlier. Heartbeats are posted on the
      // bus too, after their bookkeeping.
      const Value payload = Value::map({{"data", std::move(message.body)}});
      bus_->sendMsg(message.name, payload);
      return;
    }
  }
}

void SocketClient::handleHeartbeat() {
  silence_ = 0.0;
  missedHeartbeats_ = 0;
  netDelay_ = true;
}

void SocketClient::tick(double seconds) {
  if (!isConnected()) return;
  sinceKeepalive_ += seconds;
  if (sinceKeepalive_ + kTimeEpsilon >= options_.keepaliveSeconds) {
    sinceKeepalive_ -= options_.keepaliveSeconds;
    // Carries a small remainder but never a backlog: 5.3 s leaves 0.3 s, while a 12 s tick leaves
    // 7 s, which is reset to 0 so that one keepalive goes out, not two. A slightly negative rest
    // from the epsilon also becomes 0.
    if (sinceKeepalive_ < 0.0 || sinceKeepalive_ + kTimeEpsilon >= options_.keepaliveSeconds) sinceKeepalive_ = 0.0;
    sendKeepalive();
  }
  silence_ += seconds;
  if (silence_ + kTimeEpsilon >= options_.heartbeatSeconds) {
    silence_ = 0.0;
    ++missedHeartbeats_;
    // Tests whether a value is present, not whether it is true: before the first heartbeat the
    // status stays empty even when intervals are missed.
    if (netDelay_) netDelay_ = false;
    print_socket("game socket: no heartbeat for %d s (%d missed)",
                 static_cast<int>(options_.heartbeatSeconds * missedHeartbeats_), missedHeartbeats_);
    // With the default options, silence from the start gives the first miss at 12 s and the
    // second, which ends the connection, at 24 s.
    if (missedHeartbeats_ >= options_.missedHeartbeatsToClose) connectionLost("heartbeat missed");
  }
}

void SocketClient::sendKeepalive() {
  refreshSchema();
  packed_.clear();
  // Without a session number the message is not entered in `pending_`, and a failed encode is only
  // logged, leaving the connection open.
  if (const sproto::Status s = host_->request(kKeepaliveName, Value::map(), std::nullopt, packed_); !s) {
    print_socket("game socket: keepalive not sent: %s", s.error);
    return;
  }
  framed_.clear();
  if (net::appendFrame(packed_, framed_)) socket_->send(framed_);
}

// Accepts a null request, since the connection check in `sendGameServer` runs before the null
// check.
bool SocketClient::refuse(std::string_view reason, const RequestBase* request) {
  lastRefusal_ = std::string(reason);
  print_socket("%s (%s)", reason, request ? request->getName() : std::string("no request"));
  return false;
}

bool SocketClient::sendGameServer(const std::shared_ptr<RequestBase>& request) {
  lastRefusal_.clear();
  if (!isConnected()) return refuse(kNotConnected, request.get());
  if (!request || request->getRequestData().isAbsent()) return refuse(kNoData, request.get());
  refreshSchema();
  // A number is used up even when the send is refused later, so gaps in the sequence are normal.
  const std::int64_t session = ++lastSession_;
  packed_.clear();
  if (const sproto::Status s = host_->request(request->getName(), request->getRequestData(), session, packed_); !s) {
    print_socket("game socket: %s cannot be encoded: %s", request->getName(), s.error);
    return refuse(kNoPackage, request.get());
  }
  framed_.clear();
  if (packed_.empty() || packed_.size() > options_.maxMessageBytes || !net::appendFrame(packed_, framed_)) {
    // Encoding succeeded with this session, so the host must be told to forget it when the message
    // does not go out; the failed send below does the same.
    host_->forgetSession(session);
    print_socket("game socket: %s is %d bytes packed, above the message limit", request->getName(),
                 static_cast<int>(packed_.size()));
    return refuse(kNoPackage, request.get());
  }
  if (!socket_->send(framed_)) {
    host_->forgetSession(session);
    return refuse(kNotConnected, request.get());
  }
  // Entered only after a successful send, so a refused request is not held here or counted by
  // `pendingRequests`.
  pending_[session] = Waiting{request, std::chrono::steady_clock::now()};
  print_socket("game socket: sent %s session %d", request->getName(), static_cast<int>(session));
  dump_socket(request->getRequestData(), request->getName());
  return true;
}

}  // namespace mj
