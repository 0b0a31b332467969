/*
 * Drives a TcpSocket over real loopback connections, with a listener at the far end that is worked
 * from the same thread. A test installs the callbacks of an Events object, calls connect, then
 * lets pollUntil call poll() until a condition on state, bytes or callback counts holds. Some
 * conditions also move the peer's side, reading or writing a little per round, so that a large
 * transfer cannot stall on full kernel buffers. connectPair does the shared opening steps, and
 * tests about connecting itself write them out.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "fakes/LoopbackTcpListener.h"
#include "platform/socket/TcpSocket.h"

namespace mj {
namespace {

using namespace std::chrono_literals;
using State = TcpSocket::State;

// Polls the socket like the frame loop until `done` holds (bounded, no timing asserted).
template <typename Done>
bool pollUntil(TcpSocket& socket, Done done, std::chrono::seconds limit = 20s) {
  // Real time even for a socket that was given its own clock, so a fake clock standing still
  // cannot make the wait endless.
  const auto end = std::chrono::steady_clock::now() + limit;
  // The condition is asked before the first poll and then once per round: one that already holds
  // costs no poll, and one with side effects moves a step further each time.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    socket.poll();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// Counts callbacks, so that a test can tell one report from a repeated one. The lambdas point at
// this object, so it must stay in place while the socket may still poll. A close and a failed
// connect share `reason`, where the later one overwrites the earlier.
struct Events {
  int connected = 0;
  int received = 0;
  int closed = 0;
  int failed = 0;
  std::string reason;

  TcpSocket::Listener listener() {
    TcpSocket::Listener l;
    l.onConnected = [this] { ++connected; };
    l.onReceived = [this] { ++received; };
    l.onClosed = [this](const std::string& r) {
      ++closed;
      reason = r;
    };
    l.onConnectFailed = [this](const std::string& r) {
      ++failed;
      reason = r;
    };
    return l;
  }
};

// Each byte depends on its position, so lost or swapped pieces show up in a comparison. With seed
// 1 the values start 0, 16, 32, 49 (3 * 131 + 1 = 394, and 394 >> 3 = 49). The sequence repeats
// after 2048 bytes.
std::string pattern(std::size_t n, unsigned seed) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131 + seed) >> 3);
  return s;
}

// Connects `socket` to the listener and accepts the peer end.
void connectPair(TcpSocket& socket, fakes::LoopbackTcpListener& peer, Events& events,
                 const std::string& host = "127.0.0.1") {
  socket.setListener(events.listener());
  ASSERT_TRUE(socket.connect(host, peer.port()));
  // Works before the first poll because the kernel finishes the handshake on its own.
  ASSERT_TRUE(peer.accept());
  // Waits for the callback as well as the state. The count must be exactly 1, so this helper needs
  // an Events that has seen no connect yet.
  ASSERT_TRUE(pollUntil(socket, [&] { return socket.isConnected() && events.connected == 1; })) << socket.failReason();
}

TEST(TcpSocket, ConnectsAndMovesDataBothWaysAcrossPartialWrites) {
  fakes::LoopbackTcpListener peer;
  ASSERT_TRUE(peer.ok());
  TcpSocket socket;
  Events events;
  EXPECT_EQ(socket.state(), State::Idle);
  connectPair(socket, peer, events);
  EXPECT_EQ(socket.addressFamily(), AF_INET);

  // More than the kernel takes at once: the rest waits in our buffer for later polls.
  const std::string upload = pattern(16u << 20, 1);
  ASSERT_TRUE(socket.send(upload));
  EXPECT_GT(socket.pendingSendBytes(), 0u) << "the kernel took everything; the test proves nothing";
  std::string atPeer;
  ASSERT_TRUE(pollUntil(socket, [&] {
    // The peer has to read between polls: the kernel takes more of the upload only as this side
    // drains it.
    peer.readSome(atPeer);
    return atPeer.size() == upload.size();
  }));
  EXPECT_TRUE(atPeer == upload) << "bytes arrived changed or out of order";
  EXPECT_EQ(socket.pendingSendBytes(), 0u);

  // Downloads arrive in pieces; the receive buffer keeps them in order until consumed.
  const std::string download = pattern(3u << 20, 7);
  std::size_t written = 0;
  std::string got;
  ASSERT_TRUE(pollUntil(socket, [&] {
    // writeSome may take only part of what it is offered, so `written` marks where the next round
    // goes on.
    written += peer.writeSome(std::string_view(download).substr(written));
    got += socket.received();
    // No poll runs between the copy above and this call, so the size consumed is the size copied.
    socket.consume(socket.received().size());
    return got.size() == download.size();
  }));
  EXPECT_TRUE(got == download);
  EXPECT_GT(events.received, 0);
  EXPECT_EQ(events.closed, 0);
  EXPECT_TRUE(socket.received().empty());
}

TEST(TcpSocket, ConnectsByNameThroughTheLookupThread) {
  fakes::LoopbackTcpListener peer;
  ASSERT_TRUE(peer.ok());
  TcpSocket socket;
  Events events;
  socket.setListener(events.listener());
  ASSERT_TRUE(socket.connect("localhost", peer.port()));
  EXPECT_EQ(socket.state(), State::Resolving);
  // Waiting to leave both states, not for Connected, lets a failure end the wait at once and show
  // its reason below.
  ASSERT_TRUE(
      pollUntil(socket, [&] { return socket.state() != State::Resolving && socket.state() != State::Connecting; }));
  ASSERT_EQ(socket.state(), State::Connected) << socket.failReason();
  EXPECT_EQ(events.connected, 1);
  ASSERT_TRUE(peer.accept());
  ASSERT_TRUE(socket.send("ping"));
  std::string atPeer;
  ASSERT_TRUE(pollUntil(socket, [&] { return peer.readSome(atPeer) && atPeer == "ping"; }));
}

TEST(TcpSocket, ConnectsOverIpv6Loopback) {
  fakes::LoopbackTcpListener peer(AF_INET6);
  if (!peer.ok()) GTEST_SKIP() << "no IPv6 loopback on this machine";
  TcpSocket socket;
  Events events;
  connectPair(socket, peer, events, "::1");
  EXPECT_EQ(socket.addressFamily(), AF_INET6);
  peer.writeSome("v6");
  ASSERT_TRUE(pollUntil(socket, [&] { return socket.received() == "v6"; }));
}

TEST(TcpSocket, ThePeerClosingMidStreamIsReportedAfterItsLastBytes) {
  fakes::LoopbackTcpListener peer;
  TcpSocket socket;
  Events events;
  connectPair(socket, peer, events);
  ASSERT_EQ(peer.writeSome("half a fra"), 10u);
  peer.closePeer();
  // An orderly close by the peer ends in Closed, while the reset in the next test ends in Failed.
  // Both arrive through onClosed, since the connection had been up.
  ASSERT_TRUE(pollUntil(socket, [&] { return events.closed == 1; }));
  EXPECT_EQ(socket.state(), State::Closed);
  EXPECT_EQ(events.reason, "connection closed by peer");
  EXPECT_EQ(socket.received(), "half a fra") << "bytes sent before the close are kept";
  EXPECT_GT(events.received, 0);
  EXPECT_FALSE(socket.send("more"));
  for (int i = 0; i < 5; ++i) socket.poll();
  EXPECT_EQ(events.closed, 1) << "reported once";
}

TEST(TcpSocket, AResetConnectionFails) {
  fakes::LoopbackTcpListener peer;
  TcpSocket socket;
  Events events;
  connectPair(socket, peer, events);
  peer.resetPeer();
  ASSERT_TRUE(pollUntil(socket, [&] {
    socket.send("x");  // a write also meets the reset
    return events.closed == 1;
  }));
  EXPECT_EQ(socket.state(), State::Failed);
  EXPECT_NE(socket.failReason().find("failed"), std::string::npos) << socket.failReason();
}

TEST(TcpSocket, ConnectFailuresAreReportedOnce) {
  // Takes a port that was just in use and closes its listener, so that a connect to it meets
  // nobody and is refused.
  fakes::LoopbackTcpListener gone;
  const std::uint16_t closedPort = gone.port();
  gone.closeListener();
  // Both rows pass connect() and fail later, from poll(): the first in the attempt, the second in
  // the lookup. Names under .invalid are reserved and never resolve, so port 80 is not reached.
  const struct {
    std::string host;
    std::uint16_t port;
    const char* expected;
  } cases[] = {
      {"127.0.0.1", closedPort, "refused"},
      {"no-such-host.invalid", 80, "cannot resolve no-such-host.invalid"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host);
    TcpSocket socket;
    Events events;
    socket.setListener(events.listener());
    ASSERT_TRUE(socket.connect(c.host, c.port));
    ASSERT_TRUE(pollUntil(socket, [&] { return events.failed > 0; }));
    EXPECT_EQ(socket.state(), State::Failed);
    EXPECT_NE(events.reason.find(c.expected), std::string::npos) << events.reason;
    EXPECT_EQ(socket.failReason(), events.reason);
    EXPECT_EQ(events.connected, 0);
    for (int i = 0; i < 5; ++i) socket.poll();
    EXPECT_EQ(events.failed, 1);
    EXPECT_FALSE(socket.send("x"));
  }
}

TEST(TcpSocket, BadArgumentsFailAtOnceWithoutCallbacks) {
  TcpSocket socket;
  Events events;
  socket.setListener(events.listener());
  EXPECT_FALSE(socket.connect("", 80));
  EXPECT_EQ(socket.state(), State::Failed);
  // The host is good here, so the port alone is at fault. The call also shows that a failed socket
  // takes another connect, whose reason replaces the old one.
  EXPECT_FALSE(socket.connect("127.0.0.1", 0));
  EXPECT_EQ(socket.failReason(), "no port given");
  socket.poll();
  EXPECT_EQ(events.failed, 0);
}

TEST(TcpSocket, TheTimeOutCoversTheLookupAndTheAttempts) {
  fakes::LoopbackTcpListener peer;
  auto now = std::chrono::steady_clock::time_point{} + 1h;
  // The socket reads `now` by reference, so moving the variable moves its clock without any
  // waiting.
  TcpSocket socket([&] { return now; });
  Events events;
  socket.setListener(events.listener());

  // Before the deadline the connection goes ahead.
  ASSERT_TRUE(socket.connect("localhost", peer.port(), 3s));
  // The deadline lies 3 s after the connect and the clock stops at 2 s, so the remaining polls all
  // happen in time.
  now += 2s;
  ASSERT_TRUE(
      pollUntil(socket, [&] { return socket.state() != State::Resolving && socket.state() != State::Connecting; }));
  EXPECT_EQ(socket.state(), State::Connected) << socket.failReason();

  // Past it, a connect still under way fails, whether or not its lookup has answered.
  ASSERT_TRUE(socket.connect("localhost", peer.port(), 3s));
  now += 4s;
  socket.poll();
  EXPECT_EQ(socket.state(), State::Failed);
  EXPECT_EQ(events.reason, "connect timed out");
  EXPECT_EQ(events.failed, 1);
  EXPECT_EQ(events.connected, 1);
}

TEST(TcpSocket, CallbacksComeOnlyFromPoll) {
  fakes::LoopbackTcpListener peer;
  TcpSocket socket;
  Events events;
  socket.setListener(events.listener());
  ASSERT_TRUE(socket.connect("127.0.0.1", peer.port()));
  ASSERT_TRUE(peer.accept());
  // Gives the kernel time to have the event ready, so a count of 0 shows that the socket waits for
  // poll() and not that nothing has happened yet.
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(events.connected, 0);
  peer.writeSome("data");
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(events.received, 0);
  ASSERT_TRUE(pollUntil(socket, [&] { return events.received > 0; }));
  // The data was waiting before the socket had noticed its connection, yet the connect is still
  // reported, and once.
  EXPECT_EQ(events.connected, 1);
}

TEST(TcpSocket, CloseInsideACallbackStopsThatPollAndAllowsAReconnect) {
  fakes::LoopbackTcpListener peer;
  TcpSocket socket;
  Events events;
  connectPair(socket, peer, events);
  TcpSocket::Listener l = events.listener();
  // Replaces one callback and keeps the others, so a close reported by mistake would still be
  // counted in `events`.
  l.onReceived = [&] {
    ++events.received;
    socket.close();
  };
  socket.setListener(l);
  peer.writeSome("bye");
  peer.closePeer();  // the close is not reported: we closed first
  ASSERT_TRUE(pollUntil(socket, [&] { return events.received == 1; }));
  EXPECT_EQ(socket.state(), State::Closed);
  // Closing on our side drops unread bytes, whereas a close by the peer keeps them.
  EXPECT_TRUE(socket.received().empty());
  for (int i = 0; i < 5; ++i) socket.poll();
  EXPECT_EQ(events.closed, 0);

  // The callback in place would close the new connection at its first data. The steps are written
  // out because connectPair wants a count of 1, and this connect makes it 2.
  socket.setListener(events.listener());
  ASSERT_TRUE(socket.connect("127.0.0.1", peer.port()));
  ASSERT_TRUE(peer.accept());
  ASSERT_TRUE(pollUntil(socket, [&] { return socket.isConnected(); }));
  EXPECT_EQ(events.connected, 2);
}

TEST(TcpSocket, ASharedOwnerMayDropTheSocketFromItsCallback) {
  fakes::LoopbackTcpListener peer;
  auto socket = std::make_shared<TcpSocket>();
  std::weak_ptr<TcpSocket> watch = socket;
  TcpSocket::Listener l;
  bool closed = false;
  l.onClosed = [&](const std::string&) {
    closed = true;
    socket.reset();  // the last owner goes away inside poll()
  };
  socket->setListener(l);
  ASSERT_TRUE(socket->connect("127.0.0.1", peer.port()));
  ASSERT_TRUE(peer.accept());
  peer.closePeer();
  const auto end = std::chrono::steady_clock::now() + 20s;
  while (!closed && std::chrono::steady_clock::now() < end) {
    // The temporary owner is released before the poll. If it lived on, the reset in the callback
    // would not be the last one, and the object would outlive the case under test.
    if (auto s = watch.lock()) {
      TcpSocket& raw = *s;
      s.reset();
      raw.poll();  // no shared_ptr held by the caller during the call
    }
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_TRUE(closed);
  // Shows that the socket is really gone, with no owner left behind by poll().
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace mj
