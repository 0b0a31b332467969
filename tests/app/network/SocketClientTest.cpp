/*
 * Drives a SocketClient against a fake game server over the loopback and checks both ends: what
 * the client's callbacks and bus events report, and what the server received. The fixture builds
 * both sides from one schema set, and tests that need the two to differ swap the server before
 * connecting. A test usually connects, lets the server answer, push or send raw bytes, then runs
 * frames until the effect shows. Two clocks are in play: the client's timers move only with the
 * headless frames, while bytes cross the socket in real time, so tests wait for the peer before
 * they judge a count.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ostream>

#include "app/configs/EventConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/network/Framing.h"
#include "app/network/NetCode.h"
#include "app/network/NetworkTestSupport.h"
#include "app/network/PublishBase.h"
#include "app/network/Requests.h"
#include "app/network/SocketClient.h"
#include "engine/EngineFixture.h"
#include "fakes/FakeGameServer.h"
#include "platform/socket/LoopbackLedger.h"
#include "platform/sproto/SprotoPack.h"
#include "support/PeerWait.h"

namespace mj::socket_client_test {
namespace {

using nettest::advanceSeconds;
using nettest::EventRecorder;

// What a request's callback saw.
struct Outcome {
  // A count and not a flag, so that a request completed twice shows up as 2.
  int calls = 0;
  // Stays -1 until the callback runs, which keeps "never completed" apart from any code the tests
  // answer with.
  int code = -1;
  Value answer;
  Value extra;
};

// The callback holds a reference, so the outcome must live as long as a request that may still
// complete. Several requests may share one outcome; their calls then add up, which suits tests
// expecting zero in all.
RequestBase::Callback recordInto(Outcome& out) {
  return [&out](RequestBase& done) {
    ++out.calls;
    out.code = done.getCode();
    out.answer = done.getResponseModel();
    out.extra = done.extra();
  };
}

// A port nothing listens on.
int closedPort() {
  // The probe needs no schema because it never serves a message. Its port is read before it is
  // destroyed on return, so the number handed back belongs to a listener that is gone.
  fakes::FakeGameServer probe(nullptr);
  return probe.port();
}

// Holds one server and one default client per test. The client is made but not connected, so a
// test can still change the login answer, replace the server or check what happens offline.
class SocketClientTest : public engtest::EngineTest {
 protected:
  // The base comes first because the client is created on the director's scheduler. The assertions
  // stop the setup before a server or client is built on schemas that failed to load.
  void SetUp() override {
    EngineTest::SetUp();
    schemas_ = nettest::shippedSchemas();
    ASSERT_TRUE(schemas_->schema()) << schemas_->error();
    server_ = std::make_unique<fakes::FakeGameServer>(schemas_->schema());
    ASSERT_TRUE(server_->ok());
    client_ = makeClient({});
  }

  void TearDown() override {
    // Reverse order of the setup: the client goes while its server and the engine's scheduler
    // still exist.
    client_.reset();
    server_.reset();
    EngineTest::TearDown();
  }

  // The probe reads loggedIn_ when it is asked, not when the client is made, so a test can flip
  // the field later and see the new value in the next event's isLogin.
  std::shared_ptr<SocketClient> makeClient(SocketClient::Options options) {
    auto client = SocketClient::create(schemas_, director().scheduler(), options);
    client->setLoginProbe([this] { return loggedIn_; });
    return client;
  }

  // expectedConnections is the running total the server has counted, not the number open now: a
  // second connect to the same server passes 2, even if the first connection is closed.
  void connect(SocketClient& client, int expectedConnections = 1) {
    bool connected = false;
    // The return value says only that the attempt was started; the result comes through the
    // callback during later frames.
    ASSERT_TRUE(client.connect("127.0.0.1", server_->port(), [&](bool ok, const std::string&) { connected = ok; }));
    // The client's callback and the server's accept are separate events, so both are awaited
    // before a test sends or pushes anything.
    ASSERT_TRUE(peer_.until([&] { return connected && server_->connections() == expectedConnections; }));
  }

  // Sends what the fake has queued and gives the bytes a moment to cross the loopback.
  void deliver() {
    // An empty queue means the server has sent its bytes, not that the client has read them; that
    // takes frames afterwards.
    ASSERT_TRUE(testing::untilPeer([&] { return server_->queued() == 0; }, {}));
  }

  std::shared_ptr<MessageSchemas> schemas_;
  std::unique_ptr<fakes::FakeGameServer> server_;
  std::shared_ptr<SocketClient> client_;
  // Frames of no time: the socket is polled, no timer moves.
  testing::PeerLoop peer_{[this] { headless().advance(0.0); }};
  // Frames of 1/60 s of the client's clock.
  testing::PeerLoop framesPeer_{[this] { headless().advance(engtest::kFrame); }};
  // What the login probe answers, and so the isLogin value carried by the close and connect-fail
  // events.
  bool loggedIn_ = true;
};

TEST_F(SocketClientTest, AnswersReachTheirRequestsBySessionWhateverTheirOrder) {
  // The first request is held back and answered after the second one.
  server_->respond("user_info", [](const Value& req) -> std::optional<Value> {
    // No value means no answer is sent, which leaves uid 1 waiting until the test replies by hand.
    if (req["uid"].asInt() == 1) return std::nullopt;
    return Value::map({{"code", NetCode::SEAT::SEAT_NUMBER_ERROR}, {"user", Value::map({{"uid", req["uid"]}})}});
  });
  connect(*client_);
  Outcome first, second;
  auto r1 = std::make_shared<RequestUserInfo>(Value::map({{"uid", 1}}), recordInto(first));
  auto r2 = std::make_shared<RequestUserInfo>(Value::map({{"uid", 2}}), recordInto(second));
  // The extra data belongs to the caller's side: the server's answers carry no position, yet each
  // callback must find its own, 3 or 4.
  r1->extra().set("position", 3);
  r2->extra().set("position", 4);
  ASSERT_TRUE(client_->sendGameServer(r1));
  ASSERT_TRUE(client_->sendGameServer(r2));
  r1.reset();  // the client keeps the request alive until its answer
  EXPECT_EQ(client_->pendingRequests(), 2u);

  ASSERT_TRUE(peer_.until([&] { return second.calls == 1; }));
  EXPECT_EQ(first.calls, 0);
  const auto seen = server_->received();
  // Exactly the two requests: the frames run so far moved no time, so no keepalive has joined
  // them.
  ASSERT_EQ(seen.size(), 2u);
  ASSERT_TRUE(seen[0].session && seen[1].session);
  // Both requests have the same message name, so the session is the one thing that can tell their
  // answers apart.
  EXPECT_NE(*seen[0].session, *seen[1].session);
  // Answers the older request last, under the session it was sent with. A client matching answers
  // in sending order would already have given uid 2's answer to the first callback.
  server_->reply("user_info", *seen[0].session, Value::map({{"code", 200}, {"user", Value::map({{"uid", 1}})}}));
  ASSERT_TRUE(peer_.until([&] { return first.calls == 1; }));

  EXPECT_EQ(first.code, 200);
  EXPECT_EQ(first.answer["user"]["uid"].asInt(), 1);
  EXPECT_EQ(first.extra["position"].asInt(), 3);
  EXPECT_EQ(second.code, NetCode::SEAT::SEAT_NUMBER_ERROR);
  EXPECT_EQ(second.answer["user"]["uid"].asInt(), 2);
  EXPECT_EQ(second.extra["position"].asInt(), 4);
  EXPECT_EQ(r2->getRequestModel()["uid"].asInt(), 2);
  EXPECT_EQ(client_->pendingRequests(), 0u);
  // Neither callback ran a second time after the other request's answer came in.
  EXPECT_EQ(first.calls + second.calls, 2);
}

TEST_F(SocketClientTest, PushesArePostedOnTheBusUnderTheirNamesWithTheMessageAsData) {
  connect(*client_);
  EventRecorder recorder{ON_SEAT_HOST};
  // The listener has to exist before the push arrives. Its callback is empty because the test
  // reads the count and the message from the object itself.
  auto lack = std::make_shared<PublishBase>([](PublishBase&) {}, std::string(ON_SEAT_LACK));
  server_->push("on_seat_lack", Value::map({{"uid", 7}, {"lack", 2}}));
  server_->push("on_seat_host", Value::map({{"uid", 9}}));
  ASSERT_TRUE(peer_.until([&] { return lack->getPushCount() == 1 && recorder.count("on_seat_host") == 1; }));
  EXPECT_EQ(lack->getResponseModel()["uid"].asInt(), 7);
  EXPECT_EQ(lack->getResponseModel()["lack"].asInt(), 2);
  // The recorder sees the raw bus event, where the pushed message sits under "data"; the
  // PublishBase above has already unwrapped it.
  EXPECT_EQ(recorder.events[0].msg["data"]["uid"].asInt(), 9);
}

TEST_F(SocketClientTest, ABurstOfPushesIsHandledWellWithinASecond) {
  connect(*client_);
  std::vector<std::int64_t> numbers;
  auto actions =
      std::make_shared<PublishBase>([&](PublishBase& p) { numbers.push_back(p.getResponseModel()["number"].asInt()); },
                                    std::string(ON_SEAT_LAST_ACTION));
  for (int i = 1; i <= 40; ++i)
    server_->push("on_seat_last_action", Value::map({{"uid", 5}, {"action", 4}, {"number", i}}));
  // All 40 pushes are sent before the frames are counted, so sending time does not eat into the 50
  // frames allowed.
  deliver();
  const double from = headless().now();
  // 50 frames of 1/60 s are about 0.83 s of client time: enough for one message per frame, too
  // short for a poll that comes once a second.
  framesPeer_.untilSteps([&] { return numbers.size() >= 40; }, 50);
  // Polling the socket once a second would need at least 60 frames of 1/60 s.
  ASSERT_EQ(numbers.size(), 40u) << "after " << (headless().now() - from) * 60 << " frames";
  // Numbers 1 to 40 must come in the order they were pushed, with none doubled or left out. The
  // size check above makes the indexing valid.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(numbers[static_cast<std::size_t>(i)], i + 1);
}

TEST_F(SocketClientTest, KeepaliveGoesOutEveryFiveSeconds) {
  connect(*client_);
  const auto keepalives = [&] { return server_->count("keepalive"); };
  // The steps straddle the deadlines at 5 s and 10 s: 4.8 s expects none, 5.2 s one, 9.8 s still
  // one, and 10.2 s the second.
  advanceSeconds(headless(), 4.8);
  // Time for a keepalive sent too early to reach the server.
  testing::untilPeer([&] { return keepalives() > 0; }, {}, std::chrono::milliseconds(30));
  EXPECT_EQ(keepalives(), 0u);
  advanceSeconds(headless(), 0.4);
  ASSERT_TRUE(testing::untilPeer([&] { return keepalives() == 1; }, {}));
  advanceSeconds(headless(), 4.6);
  // Running into the 30 ms limit is the expected end here, so the result is ignored and the count
  // is checked instead.
  testing::untilPeer([&] { return keepalives() > 1; }, {}, std::chrono::milliseconds(30));
  EXPECT_EQ(keepalives(), 1u);
  advanceSeconds(headless(), 0.4);
  ASSERT_TRUE(testing::untilPeer([&] { return keepalives() == 2; }, {}));
  for (const auto& r : server_->received()) {
    EXPECT_EQ(r.name, "keepalive");
    EXPECT_FALSE(r.session) << "a keepalive expects no answer";
  }
}

TEST_F(SocketClientTest, TwoMissedHeartbeatsCloseTheSocket) {
  EventRecorder recorder{EVENT_SOCKET_CLOSE};
  connect(*client_);
  // Before the first heartbeat there is no verdict at all, which is different from a slow
  // connection (false).
  EXPECT_FALSE(client_->getNetDelayStatus().has_value());
  server_->push("heartbeat", Value::map());
  ASSERT_TRUE(peer_.until([&] { return client_->getNetDelayStatus().has_value(); }));
  EXPECT_EQ(client_->getNetDelayStatus(), std::optional<bool>(true));

  advanceSeconds(headless(), 12.5);  // one miss: slow, still open
  EXPECT_EQ(client_->getNetDelayStatus(), std::optional<bool>(false));
  EXPECT_TRUE(client_->isConnected());
  EXPECT_EQ(recorder.count(EVENT_SOCKET_CLOSE), 0u);

  // 24.5 s after the only heartbeat. The first miss was already counted at 12.5 s, so this stretch
  // brings the second.
  advanceSeconds(headless(), 12.0);  // the second miss closes
  EXPECT_FALSE(client_->isConnected());
  ASSERT_EQ(recorder.count(EVENT_SOCKET_CLOSE), 1u);
  EXPECT_TRUE(recorder.events[0].msg["isLogin"].asBool());
  EXPECT_TRUE(testing::untilPeer([&] { return server_->clientClosed(); }, {}));
  // A closed client must stop counting misses, or a further 30 s would post the close event again.
  advanceSeconds(headless(), 30.0);
  EXPECT_EQ(recorder.count(EVENT_SOCKET_CLOSE), 1u);
}

TEST_F(SocketClientTest, RegularHeartbeatsKeepTheSocketOpen) {
  EventRecorder recorder{EVENT_SOCKET_CLOSE};
  connect(*client_);
  // Four rounds of 10 s make 40 s of client time, well past the 24.5 s by which a client without
  // heartbeats has closed.
  for (int i = 0; i < 4; ++i) {
    const std::size_t before = server_->count("keepalive");
    server_->push("heartbeat", Value::map());
    deliver();
    // Real time for the heartbeat to cross the loopback. The ten simulated seconds pass far faster
    // than ten real ones, and the heartbeat has to be readable during them.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    advanceSeconds(headless(), 10.0);
    EXPECT_EQ(client_->getNetDelayStatus(), std::optional<bool>(true)) << "round " << i;
    // At one keepalive every five seconds, a round of ten adds at least two, so heartbeats
    // received do not hold back those sent.
    EXPECT_TRUE(testing::untilPeer([&] { return server_->count("keepalive") >= before + 2; }, {}));
  }
  EXPECT_TRUE(client_->isConnected());
  EXPECT_EQ(recorder.count(EVENT_SOCKET_CLOSE), 0u);
}

// Builds a frame as the wire carries it: a two-byte length, high byte first, then the body. A body
// of 300 bytes (0x012C) gets the header 0x01 0x2C. Two bytes hold at most 65535, so the body must
// not be longer.
std::string frameOf(std::string_view body) {
  std::string out;
  out.push_back(static_cast<char>(body.size() >> 8));
  out.push_back(static_cast<char>(body.size() & 0xFF));
  out.append(body);
  return out;
}

TEST_F(SocketClientTest, AnOversizedOrUndecodableFrameClosesTheConnection) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Each case fails at a later stage. 0x07D0 announces 2000 bytes, over the limit of 1024. In the
  // second, sproto's 0xFF 0x05 promises 6 * 8 = 48 raw bytes and one follows. The third unpacks
  // but does not decode as a header. The explicit lengths keep the zero bytes, at which a plain C
  // string would end.
  const Case cases[] = {
      {"a frame longer than the message limit", std::string("\x07\xD0", 2) + std::string(2000, '\x01')},
      {"a frame that does not unpack", frameOf(std::string("\xFF\x05\x01", 3))},
      {"a header of the wrong shape", frameOf(sproto::pack(std::string("\x01\x00\x00\x00\x02\x00\x00\x00", 8)))},
  };
  SocketClient::Options options;
  options.maxMessageBytes = 1024;
  // The server outlives the cases and keeps counting, so the third client is its connection number
  // 3, and its request the third seat_host.
  int connections = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto client = makeClient(options);
    EventRecorder recorder{EVENT_SOCKET_CLOSE};
    connect(*client, ++connections);
    Outcome outcome;
    // No responder is set for seat_host, so this request is still waiting when the bad frame
    // arrives.
    ASSERT_TRUE(client->sendGameServer(std::make_shared<RequestHost>(Value::map({{"uid", 1}}), recordInto(outcome))));
    ASSERT_TRUE(
        testing::untilPeer([&] { return server_->count("seat_host") == static_cast<std::size_t>(connections); }, {}));
    server_->sendRaw(c.bytes);
    server_->push("on_seat_host", Value::map({{"uid", 1}}));  // behind the bad frame: never read
    deliver();
    ASSERT_TRUE(peer_.until([&] { return !client->isConnected(); }));
    EXPECT_EQ(recorder.count(EVENT_SOCKET_CLOSE), 1u);
    EXPECT_EQ(outcome.calls, 0) << "the waiting request never completes";
    EXPECT_EQ(client->pendingRequests(), 0u);
  }
}

TEST_F(SocketClientTest, APushOfAnUnknownTypeIsSkippedAndTheConnectionStays) {
  // A separate schema set made from the same text. Adding the type to the shared one would teach
  // it to the client as well.
  auto serverSchemas = std::make_shared<MessageSchemas>(schemas_->text());
  ASSERT_TRUE(serverSchemas->addProtoText("on_future_feature 999 { request { x 0 : integer } }"));
  server_ = std::make_unique<fakes::FakeGameServer>(serverSchemas->schema());
  EventRecorder recorder{EVENT_SOCKET_CLOSE, ON_SEAT_HOST};
  connect(*client_);
  server_->push("on_future_feature", Value::map({{"x", 1}}));
  server_->push("on_seat_host", Value::map({{"uid", 4}}));
  // Both pushes travel on one stream in order, so the second one's arrival proves the first was
  // passed over.
  ASSERT_TRUE(peer_.until([&] { return recorder.count(ON_SEAT_HOST) == 1; }));
  EXPECT_TRUE(client_->isConnected());
  EXPECT_EQ(recorder.count(EVENT_SOCKET_CLOSE), 0u);
}

TEST_F(SocketClientTest, AServerClosingMidFrameIsALostConnectionAndTheClientCanReconnect) {
  EventRecorder recorder{EVENT_SOCKET_CLOSE};
  // Set before the connection is lost, so the close event has to report isLogin as false.
  loggedIn_ = false;
  connect(*client_);
  Outcome held;
  ASSERT_TRUE(client_->sendGameServer(std::make_shared<RequestHost>(Value::map({{"uid", 1}}), recordInto(held))));
  ASSERT_TRUE(testing::untilPeer([&] { return server_->count("seat_host") == 1; }, {}));
  server_->sendRaw(std::string("\x00\x64", 2) + std::string(10, '\x11'));  // 100 bytes announced, 10 sent
  server_->closeClient();
  ASSERT_TRUE(peer_.until([&] { return recorder.count(EVENT_SOCKET_CLOSE) == 1; }));
  EXPECT_FALSE(recorder.events[0].msg["isLogin"].asBool());
  EXPECT_FALSE(client_->isConnected());
  EXPECT_EQ(held.calls, 0);

  // Set only now: had the server answered seat_host from the start, the held request would have
  // completed before the break.
  server_->respond("seat_host", [](const Value&) -> std::optional<Value> { return Value::map({{"code", 200}}); });
  connect(*client_, 2);
  Outcome answered;
  ASSERT_TRUE(client_->sendGameServer(std::make_shared<RequestHost>(Value::map({{"uid", 1}}), recordInto(answered))));
  ASSERT_TRUE(peer_.until([&] { return answered.calls == 1; }));
  EXPECT_EQ(answered.code, 200);
  // The reconnected client neither resends the lost request nor gives it the new request's answer.
  EXPECT_EQ(held.calls, 0);
  EXPECT_EQ(recorder.count(EVENT_SOCKET_CLOSE), 1u);
}

TEST_F(SocketClientTest, SendGameServerRefusesWithItsThreeReasons) {
  Outcome outcome;
  // Before any connect, the missing connection is the reason given even though the request itself
  // is valid.
  EXPECT_FALSE(client_->sendGameServer(std::make_shared<RequestHost>(Value::map({{"uid", 1}}), recordInto(outcome))));
  EXPECT_EQ(client_->lastRefusal(), "网络未连接无法请求");

  server_->respond("seat_host", [](const Value&) -> std::optional<Value> { return Value::map({{"code", 200}}); });
  connect(*client_);
  struct Case {
    const char* what;
    std::shared_ptr<RequestBase> request;
    std::string_view reason;
  };
  // Two reasons cover five cases: missing data or a missing request gives the first, and whatever
  // cannot be packed gives the second. The chat text of 70000 bytes passes the schema but exceeds
  // the 65535 that a two-byte length can announce.
  const Case cases[] = {
      {"no request data", std::make_shared<RequestHost>(Value(), recordInto(outcome)), "请求的数据是nil类型"},
      {"no request at all", nullptr, "请求的数据是nil类型"},
      {"a message no schema has",
       std::make_shared<RequestBase>(Value::map({{"uid", 1}}), recordInto(outcome), "no_such_message"), "package为空"},
      {"a field the schema refuses", std::make_shared<RequestHost>(Value::map({{"uid", "abc"}}), recordInto(outcome)),
       "package为空"},
      {"longer than a frame holds",
       std::make_shared<RequestChat>(Value::map({{"uid", 1}, {"content", std::string(70000, 'x')}}),
                                     recordInto(outcome)),
       "package为空"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(client_->sendGameServer(c.request));
    EXPECT_EQ(client_->lastRefusal(), c.reason);
  }
  // A refused request must not be left registered, since no answer would ever remove it.
  EXPECT_EQ(client_->pendingRequests(), 0u);
  // The connection still works, and nothing refused reached the server.
  Outcome ok;
  ASSERT_TRUE(client_->sendGameServer(std::make_shared<RequestHost>(Value::map({{"uid", 1}}), recordInto(ok))));
  // A send that is accepted clears the reason left by the refusal before it.
  EXPECT_TRUE(client_->lastRefusal().empty());
  ASSERT_TRUE(peer_.until([&] { return ok.calls == 1; }));
  EXPECT_EQ(outcome.calls, 0);
  EXPECT_EQ(server_->received().size(), 1u);
}

TEST_F(SocketClientTest, DeliberateCloseIsSilentAndAFailedConnectIsReported) {
  EventRecorder recorder{EVENT_SOCKET_CLOSE, EVENT_SOCKET_CONNECT_FAIL};
  connect(*client_);
  client_->close();
  EXPECT_FALSE(client_->isConnected());
  ASSERT_TRUE(testing::untilPeer([&] { return server_->clientClosed(); }, {}));
  // Gives a wrongly posted event a second of frames in which to appear.
  advanceSeconds(headless(), 1.0);
  EXPECT_TRUE(recorder.events.empty());

  loggedIn_ = false;
  // Empty until the callback runs, so the wait below can tell "no result yet" from a reported
  // failure.
  std::optional<bool> outcome;
  ASSERT_TRUE(client_->connect("127.0.0.1", closedPort(), [&](bool ok, const std::string&) { outcome = ok; }));
  ASSERT_TRUE(peer_.until([&] { return outcome.has_value(); }));
  EXPECT_FALSE(*outcome);
  ASSERT_EQ(recorder.events.size(), 1u);
  EXPECT_EQ(recorder.events[0].name, EVENT_SOCKET_CONNECT_FAIL);
  EXPECT_FALSE(recorder.events[0].msg["isLogin"].asBool());

  // An empty host or port 0 is turned down at once by the return value. No attempt starts, so the
  // event count below stays at 1.
  EXPECT_FALSE(client_->connect("", 8000));
  EXPECT_FALSE(client_->connect("127.0.0.1", 0));
  advanceSeconds(headless(), 1.0);
  EXPECT_EQ(recorder.events.size(), 1u);
}

TEST_F(SocketClientTest, AddedMessageSchemasAreUsedByTheNextRequest) {
  const std::string echo = "test_echo 990 { request { n 0 : integer } response { code 0 : integer n 1 : integer } }";
  auto serverSchemas = std::make_shared<MessageSchemas>(schemas_->text());
  ASSERT_TRUE(serverSchemas->addProtoText(echo));
  server_ = std::make_unique<fakes::FakeGameServer>(serverSchemas->schema());
  server_->respond("test_echo", [](const Value& req) -> std::optional<Value> {
    // Doubles n, so 21 has to come back as 42 and the request's own value cannot pass for the
    // answer.
    return Value::map({{"code", 200}, {"n", req["n"].asInt() * 2}});
  });
  connect(*client_);
  Outcome outcome;
  EXPECT_FALSE(client_->sendGameServer(
      std::make_shared<RequestBase>(Value::map({{"n", 21}}), recordInto(outcome), "test_echo")));

  // The whole text is compared to show that a definition that does not parse leaves nothing
  // behind.
  const std::string before = client_->schemas()->text();
  EXPECT_FALSE(client_->addProto({{"test_broken", "test_broken 991 { request { n 0 : nosuchtype } }"}}));
  EXPECT_EQ(client_->schemas()->text(), before);
  // One new message and one already known. The call succeeds, test_echo is added, and seat_host
  // keeps its tag 51 instead of taking 5000.
  EXPECT_TRUE(client_->addProto({{"test_echo", echo}, {"seat_host", "seat_host 5000 { }"}}));
  EXPECT_TRUE(client_->schemas()->hasMessage("test_echo"));
  EXPECT_EQ(client_->schemas()->schema()->findProtocol("seat_host")->tag, 51) << "known messages are not replaced";

  ASSERT_TRUE(client_->sendGameServer(
      std::make_shared<RequestBase>(Value::map({{"n", 21}}), recordInto(outcome), "test_echo")));
  ASSERT_TRUE(peer_.until([&] { return outcome.calls == 1; }));
  EXPECT_EQ(outcome.answer["n"].asInt(), 42);
}

// The client reads the loopback servers' ledger from the folder the environment names, as a
// driven client started by a test does.
class LedgerFolderInEnvironment {
 public:
  // The folder is named after this process's id because the fake server runs in the test process.
  // The other branch clears a value inherited from the shell, so "without the ledger" holds
  // wherever the tests are started.
  explicit LedgerFolderInEnvironment(bool named) {
    if (named) ::setenv("MJ_LOOPBACK_LEDGER", LoopbackLedgerWriter::folderOf(static_cast<long>(::getpid())).c_str(), 1);
    else ::unsetenv("MJ_LOOPBACK_LEDGER");
  }
  ~LedgerFolderInEnvironment() { ::unsetenv("MJ_LOOPBACK_LEDGER"); }
};

// One row of the settle table. The limit works in two ways: a short one is meant to run out, a
// very long one must never be reached.
struct SettleCase {
  const char* name;
  bool ledger;         // the client is told where the servers' ledger is
  bool answered;       // the server answers the request
  int latencyMs;       // the answer leaves this long after the request came
  int limitMs;         // the settle's limit
  bool waitsOutLimit;  // the settle runs to its limit
};

// A failing case names itself, not a dump of its bytes.
void PrintTo(const SettleCase& k, std::ostream* os) { *os << k.name; }

class SocketClientSettleTest : public SocketClientTest, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(SocketClientSettleTest, WaitsForAnswersOnTheirWayAndNotForRequestsTheServerLeavesUnanswered) {
  const SettleCase& k = GetParam();
  LedgerFolderInEnvironment environment(k.ledger);
  server_->setConditions({std::chrono::milliseconds(k.latencyMs), 0.0, 1});
  // Copied out so that the responder captures a plain bool.
  const bool answered = k.answered;
  server_->respond("user_info", [answered](const Value& req) -> std::optional<Value> {
    if (!answered) return std::nullopt;
    return Value::map({{"code", 200}, {"user", Value::map({{"uid", req["uid"]}})}});
  });
  connect(*client_);
  Outcome outcome;
  // The server holds its answer from the request's arrival, which may come before the send
  // returns: the time is taken from before the send.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(
      client_->sendGameServer(std::make_shared<RequestUserInfo>(Value::map({{"uid", 8}}), recordInto(outcome))));
  // Blocks in real time and runs no frames, which is why the steady clock measures it and not the
  // headless one.
  client_->settle(std::chrono::milliseconds(k.limitMs));
  const auto took = std::chrono::steady_clock::now() - start;

  // An answer on its way is taken in by the settle itself, before any frame.
  EXPECT_EQ(outcome.calls, k.answered ? 1 : 0);
  // Settling gives up waiting, not the request: an unanswered one is still pending afterwards.
  EXPECT_EQ(client_->pendingRequests(), k.answered ? 0u : 1u);
  EXPECT_EQ(server_->count("user_info"), 1u);
  if (k.waitsOutLimit) {
    EXPECT_GE(took, std::chrono::milliseconds(k.limitMs));
  } else {
    EXPECT_LT(took, std::chrono::milliseconds(k.limitMs));
  }
  // With a latency of 300 ms, returning sooner would mean the answer was not really held back and
  // the case proved nothing.
  if (k.answered) { EXPECT_GE(took, std::chrono::milliseconds(k.latencyMs)); }
}

// The one case meant to run out has a limit of 400 ms to keep the suite quick. The others get 60
// s, so waiting by mistake cannot be confused with a slow machine.
INSTANTIATE_TEST_SUITE_P(Cases, SocketClientSettleTest,
                         ::testing::Values(
                             // A server keeping a ledger shows it left the request unanswered: no wait for the limit.
                             SettleCase{"UnansweredWithTheLedger", true, false, 0, 60000, false},
                             // Even with its answers late, a server holding nothing back has nothing on its way.
                             SettleCase{"UnansweredLateServerWithTheLedger", true, false, 300, 60000, false},
                             // An answer held back for later is waited for.
                             SettleCase{"LateAnswerWithTheLedger", true, true, 300, 60000, false},
                             SettleCase{"AnswerWithTheLedger", true, true, 0, 60000, false},
                             // Without the ledger the client cannot tell and waits out its limit.
                             SettleCase{"UnansweredWithoutTheLedger", false, false, 0, 400, true},
                             SettleCase{"LateAnswerWithoutTheLedger", false, true, 300, 60000, false}),
                         [](const ::testing::TestParamInfo<SettleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj::socket_client_test
