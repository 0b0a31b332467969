// The service's clock: real time alone, a driven client's clock while one is followed (the
// furthest any client reached, never going back), and the game server's delays kept by it: a
// push due after N seconds of the followed clock goes out once the clock passes N and not
// before, however long the machine pauses in between, and the ledger owes the client nothing
// the clock still holds back.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "fakes/FakeGameServer.h"
#include "fakes/ServiceClock.h"
#include "platform/socket/LoopbackLedger.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using fakes::FakeGameServer;
using fakes::ServiceClock;
using namespace std::chrono_literals;

TEST(ServiceClock, StandsStillWhileFollowedAndMovesOnlyWithTheClient) {
  ServiceClock clock;
  const auto before = clock.now();
  std::this_thread::sleep_for(5ms);
  EXPECT_GT(clock.now(), before) << "alone, the clock is real time";
  EXPECT_FALSE(clock.followed());

  auto client = clock.follow();
  EXPECT_TRUE(clock.followed());
  const auto start = clock.now();
  EXPECT_GE(start, before);
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(clock.now(), start) << "real time moved a followed clock";
  client->reached(1500ms);
  EXPECT_EQ(clock.now(), start + 1500ms);
}

// Two clients waited together (a step of one, then of the other) move the time as far as the
// furthest of them, each counted from the time it began at: never the sum of both, never back.
struct TwoClientsCase {
  const char* name = "";
  // Each step: which client (0 or 1) reached how far since it began.
  std::vector<std::pair<int, std::chrono::milliseconds>> steps{};
  // The step before which the second client begins (0: both begin together).
  std::size_t secondBegins = 0;
  std::chrono::milliseconds expected{};  // since the first client began
};

void PrintTo(const TwoClientsCase& c, std::ostream* os) { *os << c.name; }

class ServiceClockTwoClients : public ::testing::TestWithParam<TwoClientsCase> {};

TEST_P(ServiceClockTwoClients, TheTimeIsTheFurthestAClientReached) {
  ServiceClock clock;
  std::unique_ptr<ServiceClock::Follower> clients[2];
  clients[0] = clock.follow();
  const auto start = clock.now();
  for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
    const auto [which, elapsed] = GetParam().steps[i];
    if (i == GetParam().secondBegins) clients[1] = clock.follow();
    ASSERT_TRUE(clients[which]);
    const auto before = clock.now();
    clients[which]->reached(elapsed);
    EXPECT_GE(clock.now(), before) << "the time went back";
  }
  EXPECT_EQ(clock.now(), start + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ServiceClockTwoClients,
    ::testing::Values(
        TwoClientsCase{"in turn, a quarter second each", {{0, 250ms}, {1, 250ms}, {0, 500ms}, {1, 500ms}}, 0, 500ms},
        TwoClientsCase{"the second behind the first", {{0, 2000ms}, {1, 500ms}}, 0, 2000ms},
        TwoClientsCase{"the second begins later, where the first stands", {{0, 3000ms}, {1, 1000ms}}, 1, 4000ms},
        TwoClientsCase{
            "the first behind after the second passed it", {{0, 1000ms}, {1, 2000ms}, {0, 1250ms}}, 1, 3000ms}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A client that ends (or is killed) and a new one started, and the last client gone: the time
// goes on from where the clients left it, at real speed once nobody is followed.
TEST(ServiceClock, NeverGoesBackWhenClientsEndOrANewOneStarts) {
  ServiceClock clock;
  auto first = clock.follow();
  const auto start = clock.now();
  first->reached(3600s);  // far ahead of real time, as a long drive runs
  first.reset();
  EXPECT_FALSE(clock.followed());
  const auto alone = clock.now();
  EXPECT_GE(alone, start + 3600s) << "the steady clock took over behind the followed time";
  std::this_thread::sleep_for(5ms);
  EXPECT_GT(clock.now(), alone) << "alone again, the clock runs in real time";

  auto second = clock.follow();
  const auto restarted = clock.now();
  EXPECT_GE(restarted, alone);
  second->reached(250ms);
  EXPECT_EQ(clock.now(), restarted + 250ms);
  second.reset();
  auto third = clock.follow();
  EXPECT_GE(clock.now(), restarted + 250ms);
}

TEST(ServiceClock, AMoveReturnsAfterEveryServerCaughtUpAndAServerGoneIsNotCalled) {
  ServiceClock clock;
  std::vector<ServiceClock::Time> seen;
  auto server = clock.run([&](ServiceClock::Time time) { seen.push_back(time); });
  auto client = clock.follow();
  const auto start = clock.now();
  client->reached(1s);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen.back(), start + 1s);
  server.reset();
  client->reached(2s);
  EXPECT_EQ(seen.size(), 1u) << "a server that left the clock was still called";
}

// ---- the game server on a followed clock

// A plain connection to the server; counts the bytes that came.
class RawPeer {
 public:
  explicit RawPeer(std::uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    at.sin_port = htons(port);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) return;
    socklen_t size = sizeof at;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &size);
    localPort_ = ntohs(at.sin_port);
  }
  ~RawPeer() {
    if (fd_ >= 0) ::close(fd_);
  }
  RawPeer(const RawPeer&) = delete;
  RawPeer& operator=(const RawPeer&) = delete;
  std::uint16_t localPort() const { return localPort_; }
  // Bytes that came within `wait` of real time.
  std::size_t bytesWithin(std::chrono::milliseconds wait) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(wait.count())) <= 0) return 0;
    char buffer[4096];
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
    return n > 0 ? static_cast<std::size_t>(n) : 0;
  }

 private:
  int fd_ = -1;
  std::uint16_t localPort_ = 0;
};

// Every way the server delays what it sends: a delayed push to everybody or to one peer, the
// network's latency, and work done later that pushes.
struct DelayCase {
  const char* name = "";
  std::function<void(FakeGameServer& server, std::chrono::milliseconds delay)> schedule{};
};

void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }

class FollowedServerDelays : public ::testing::TestWithParam<DelayCase> {};

TEST_P(FollowedServerDelays, GoOutWhenTheClientsClockPassesThemNotWithRealTime) {
  constexpr auto kDelay = 2000ms;
  FakeGameServer server(testing::shippedSchema());
  ASSERT_TRUE(server.ok());
  auto client = ServiceClock::process().follow();
  RawPeer peer(server.port());
  ASSERT_GT(peer.localPort(), 0);
  for (int i = 0; i < 500 && server.openPeers().empty(); ++i) std::this_thread::sleep_for(2ms);
  ASSERT_EQ(server.openPeers().size(), 1u);
  LoopbackLedgerReader ledger(LoopbackLedgerWriter::folderOf(static_cast<long>(::getpid())), server.port());
  ASSERT_TRUE(ledger.ok());

  GetParam().schedule(server, kDelay);
  ServiceClock::process().catchUp();
  // Longer than the delay in real time: nothing comes, and nothing is owed the client's frame.
  std::this_thread::sleep_for(kDelay + 300ms);
  EXPECT_EQ(peer.bytesWithin(50ms), 0u) << "sent by real time";
  auto entry = ledger.read(peer.localPort());
  ASSERT_TRUE(entry);
  EXPECT_FALSE(entry->holding) << "a push the clock holds back made the client's frame wait for it";
  EXPECT_EQ(entry->written, 0u);

  client->reached(kDelay - 250ms);
  EXPECT_EQ(peer.bytesWithin(50ms), 0u) << "sent before its time on the client's clock";
  client->reached(kDelay);
  // Sent (and the ledger told) before the move returned.
  entry = ledger.read(peer.localPort());
  ASSERT_TRUE(entry);
  EXPECT_GT(entry->written, 0u) << "the push did not go out in the step it fell due in";
  EXPECT_FALSE(entry->holding);
  EXPECT_GT(peer.bytesWithin(1000ms), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, FollowedServerDelays,
                         ::testing::Values(DelayCase{"pushAfter",
                                                     [](FakeGameServer& s, std::chrono::milliseconds d) {
                                                       s.pushAfter(d, "heartbeat", Value::map());
                                                     }},
                                           DelayCase{"pushToAfter",
                                                     [](FakeGameServer& s, std::chrono::milliseconds d) {
                                                       s.pushToAfter(s.openPeers().front(), d, "heartbeat",
                                                                     Value::map());
                                                     }},
                                           DelayCase{"latency",
                                                     [](FakeGameServer& s, std::chrono::milliseconds d) {
                                                       s.setConditions(FakeGameServer::Conditions{d, 0.0, 1});
                                                       s.push("heartbeat", Value::map());
                                                     }},
                                           DelayCase{"runAfter",
                                                     [](FakeGameServer& s, std::chrono::milliseconds d) {
                                                       const FakeGameServer::PeerId peer = s.openPeers().front();
                                                       s.runAfter(peer, d, [&s, peer] {
                                                         s.pushTo(peer, "heartbeat", Value::map());
                                                       });
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

// On real time (no client followed) a delayed push falls due by itself, so the client is owed it
// meanwhile and its frames wait for it.
TEST(FollowedServerDelays, OnRealTimeADelayedPushIsOwedAndComesByItself) {
  FakeGameServer server(testing::shippedSchema());
  ASSERT_TRUE(server.ok());
  ASSERT_FALSE(ServiceClock::process().followed());
  RawPeer peer(server.port());
  for (int i = 0; i < 500 && server.openPeers().empty(); ++i) std::this_thread::sleep_for(2ms);
  ASSERT_EQ(server.openPeers().size(), 1u);
  LoopbackLedgerReader ledger(LoopbackLedgerWriter::folderOf(static_cast<long>(::getpid())), server.port());
  server.pushAfter(300ms, "heartbeat", Value::map());
  ServiceClock::process().catchUp();
  const auto entry = ledger.read(peer.localPort());
  ASSERT_TRUE(entry);
  EXPECT_TRUE(entry->holding);
  EXPECT_GT(peer.bytesWithin(3000ms), 0u);
}

}  // namespace
}  // namespace mj
