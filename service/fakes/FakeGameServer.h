#pragma once
// A loopback game server for tests of the socket client: a real listening socket on 127.0.0.1
// and an ephemeral port, served on its own thread. It speaks the game socket's framing and the
// sproto RPC form with the "package" header, records every message it receives, answers requests
// through responders set per message name, and sends pushes, raw bytes and closes on request.
//
// Many clients may be connected at once; each connection is a peer (numbered 1 up in the order
// they were accepted) with its own sproto host, so sessions and pushes never mix between them.
// A responder or notice handler set with the Peer forms learns which peer sent the message;
// `pushTo` and `closePeer` reach one peer; `push`, `sendRaw` and `closeClient` reach every peer
// connected at that moment (with one client, as most tests have, that is the client).
//
// Delays (`pushAfter`, `runAfter`, the latency) run on the process's service clock
// (ServiceClock.h): real time, or a driven client's clock while one is followed; then each move
// of that clock waits for the server to send what fell due.
//
// Network conditions (`setConditions`): every answer and push leaves `latency` after it was
// made, and each is lost with the chance `dropRate` (drawn from a generator seeded with `seed`,
// so a run loses the same frames again). Raw bytes and closes are never delayed or lost.
//
// The test thread drives the client (the engine's frames); the server thread does everything
// else. Every accessor is thread-safe; responders and handlers run on the server thread.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "fakes/ServiceClock.h"
#include "platform/socket/LoopbackLedger.h"
#include "platform/sproto/SprotoSchema.h"
#include "platform/value/Value.h"

namespace mj::fakes {

class FakeGameServer {
 public:
  // One connection, 1 up in accept order; 0 is no peer.
  using PeerId = int;

  struct Received {
    std::string name;
    std::optional<std::int64_t> session;
    Value body;
    PeerId peer = 0;
  };
  // The answer to a request, or nothing to leave it unanswered (answer later with reply()).
  using Responder = std::function<std::optional<Value>(const Value& request)>;
  using PeerResponder = std::function<std::optional<Value>(PeerId peer, const Value& request)>;
  // What the server does with a message that expects no answer ("keepalive").
  using NoticeHandler = std::function<void(const Value& message)>;
  using PeerNoticeHandler = std::function<void(PeerId peer, const Value& message)>;
  // The answer to a request whose name has no responder of its own.
  using FallbackResponder = std::function<std::optional<Value>(const std::string& name, const Value& request)>;
  using PeerFallbackResponder =
      std::function<std::optional<Value>(PeerId peer, const std::string& name, const Value& request)>;
  // Told on the server thread when a peer's connection ends, whoever ended it.
  using ClosedHandler = std::function<void(PeerId peer)>;

  struct Conditions {
    std::chrono::milliseconds latency{0};
    double dropRate = 0.0;  // 0 to 1
    std::uint64_t seed = 1;
  };

  // Listens on 127.0.0.1 at `port`, or an ephemeral port when 0.
  explicit FakeGameServer(std::shared_ptr<const sproto::Schema> schema, std::uint16_t port = 0);
  ~FakeGameServer();
  FakeGameServer(const FakeGameServer&) = delete;
  FakeGameServer& operator=(const FakeGameServer&) = delete;

  bool ok() const { return listenFd_ >= 0; }
  std::uint16_t port() const { return port_; }
  // Ends the server thread (the destructor does too): no responder or handler runs after it, so
  // an owner whose handlers use its own members stops the server before they go.
  void stop();

  void respond(const std::string& name, Responder responder);
  void respondPeer(const std::string& name, PeerResponder responder);
  void onNotice(const std::string& name, NoticeHandler handler);
  void onNoticePeer(const std::string& name, PeerNoticeHandler handler);
  void respondToOthers(FallbackResponder responder);
  void respondToOthersPeer(PeerFallbackResponder responder);
  void onClosed(ClosedHandler handler);
  void setConditions(Conditions conditions);

  // Answers the request received under `session` now (on the peer that sent it).
  void reply(const std::string& name, std::int64_t session, const Value& body);
  void push(const std::string& name, const Value& body);
  void pushTo(PeerId peer, const std::string& name, const Value& body);
  // A push sent once `delay` has passed (a table found after a while). The peers' other answers
  // and pushes go on meanwhile: a server that is still finding a table answers the heartbeat, and
  // a client that hears nothing for a while takes the connection for lost.
  void pushAfter(std::chrono::milliseconds delay, const std::string& name, const Value& body);
  void pushToAfter(PeerId peer, std::chrono::milliseconds delay, const std::string& name, const Value& body);
  // Runs `work` on the server thread once `delay` has passed (a table found after a while, whose
  // start the service may still call off meanwhile). Until then the peer counts as owed
  // something, as for a delayed push; it holds back nothing else.
  void runAfter(PeerId peer, std::chrono::milliseconds delay, std::function<void()> work);
  // Bytes written as they are (frames the client must refuse).
  void sendRaw(std::string bytes);
  // Closes every connection (an orderly end), or one.
  void closeClient();
  void closePeer(PeerId peer);

  std::vector<Received> received() const;
  std::size_t count(const std::string& name) const;
  // Connections accepted so far, those open now, and whether the latest one was closed by the
  // client.
  int connections() const { return connections_.load(); }
  std::vector<PeerId> openPeers() const;
  bool clientClosed() const { return clientClosed_.load(); }
  // Commands (push, reply, raw, close) not yet carried out by the server thread.
  std::size_t queued() const;
  // Answers and pushes lost to the drop rate.
  int dropped() const { return dropped_.load(); }
  // Frames from the client the server could not read.
  std::vector<std::string> errors() const;

 private:
  struct Command {
    enum class Kind { Push, Reply, Raw, Close, Run } kind = Kind::Raw;
    PeerId peer = 0;  // 0: every peer connected when it is carried out
    std::string name;
    std::int64_t session = 0;
    Value body;
    std::string bytes;
    ServiceClock::Time due{};
    // Held back only by its own time (a delayed push): later commands do not wait for it.
    bool ownTime = false;
    std::function<void()> work{};  // Kind::Run
  };
  struct Peer;
  // Which of the queued commands may go out in a round: commands keep their order per peer, so
  // the first one not due yet holds back the later ones of its peer (a broadcast not due yet
  // holds back everything after it); one waiting only for its own time holds back nothing.
  struct Order {
    std::set<PeerId> held;
    bool allHeld = false;
    bool blocked(const Command& c) const { return allHeld || (c.peer == 0 ? !held.empty() : held.count(c.peer) > 0); }
    void holdBehind(const Command& c) {
      if (c.peer == 0) allHeld = true;
      else held.insert(c.peer);
    }
  };

  void run();
  // Takes the commands due now out of the queue, in order; `nextDue` is when the next one held
  // back only by its own time falls due.
  std::deque<Command> takeDue(std::optional<ServiceClock::Time>& nextDue);
  // Rounds of carrying out in one turn of the loop, for commands queued by those carried out.
  static constexpr int kPassesPerRound = 4;
  // Runs the server thread's loop past `time` (ServiceClock::Runner), waiting for a round that
  // began after the call.
  void catchUpTo(ServiceClock::Time time);
  void acceptClients();
  void readPeer(Peer& peer);
  void handleFrame(Peer& peer, std::string_view packed);
  void carryOut(const Command& command);
  void carryOutOn(Peer& peer, const Command& command);
  void flush(Peer& peer);
  // Tells a client on this machine what the server did with its bytes (LoopbackLedger.h), so a
  // driven client does not wait for answers that are not coming.
  void publishLedger();
  // Ends the server thread's wait at once.
  void wake();
  void dropPeer(PeerId id, bool byClient);
  // Queues under mutex_; answers and pushes take the latency and may be lost.
  void enqueue(Command command, std::chrono::milliseconds extraDelay = std::chrono::milliseconds(0));

  std::shared_ptr<const sproto::Schema> schema_;
  int listenFd_ = -1;
  // Written when a command is queued or the server stops, so the server thread sleeps until
  // something is to be done instead of waking every few milliseconds to look.
  int wakeFd_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::atomic<bool> clientClosed_{false};
  std::atomic<int> dropped_{0};
  std::unique_ptr<LoopbackLedgerWriter> ledger_;
  std::thread thread_;

  // The rounds of the server thread's loop, for catch-ups waiting on them.
  std::mutex roundMutex_;
  std::condition_variable roundEnded_;
  std::uint64_t roundsBegun_ = 0;
  std::uint64_t roundsEnded_ = 0;
  std::unique_ptr<ServiceClock::Runner> clockRunner_;

  mutable std::mutex mutex_;
  std::map<std::string, PeerResponder> responders_;
  std::map<std::string, PeerNoticeHandler> notices_;
  PeerFallbackResponder fallback_;
  ClosedHandler closed_;
  Conditions conditions_;
  std::mt19937_64 drops_{1};
  std::deque<Command> commands_;
  std::vector<Received> received_;
  std::vector<std::string> errors_;
  std::vector<PeerId> open_;  // mirrors peers_ for other threads

  // Server thread only.
  std::map<PeerId, std::unique_ptr<Peer>> peers_;
  PeerId latest_ = 0;
};

}  // namespace mj::fakes
