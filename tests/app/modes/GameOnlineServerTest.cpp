// The online mode against a loopback game server: the enter request with its fields, the
// version check of its answer, the ready and chat pushes, the leave push handled three seconds
// after it arrives, and the settlement push with no table.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/modes/ModesTestSupport.h"
#include "app/network/NetworkTestSupport.h"
#include "app/network/SocketClient.h"
#include "fakes/FakeGameServer.h"
#include "support/PeerWait.h"

namespace mj::modestest {
namespace {

// Runs the online mode over a real loopback connection instead of recorded requests. The server
// and the client share the shipped message schemas, and the mode's sender is linked to the client.
// A test sets a reply or pushes a message on the server, then waits in the peer loop, whose rounds
// poll the socket and step the table, so that network traffic and delayed work advance together.
// The setup order matters: schemas first, then server, client and connection, and the link last.
class GameOnlineServerTest : public ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    schemas_ = nettest::shippedSchemas();
    ASSERT_TRUE(schemas_->schema()) << schemas_->error();
    server_ = std::make_unique<fakes::FakeGameServer>(schemas_->schema());
    ASSERT_TRUE(server_->ok());
    client_ = SocketClient::create(schemas_, netScheduler_);
    bool connected = false;
    ASSERT_TRUE(client_->connect("127.0.0.1", server_->port(), [&](bool ok, const std::string&) { connected = ok; }));
    // Waits for both ends, since the client's callback and the server's count need not change in
    // the same round.
    ASSERT_TRUE(peer_.until([&] { return connected && server_->connections() == 1; }));
    GameModeLinks l;
    l.sendGameServer = [this](const std::shared_ptr<RequestBase>& r) {
      RequestSent sent{client_->sendGameServer(r), {}};
      // The reason is filled in only for a refused send; a sent request leaves it empty.
      if (!sent.sent) sent.reason = client_->lastRefusal();
      return sent;
    };
    setGameModeLinks(std::move(l));
  }
  void TearDown() override {
    // The client goes before the server it is connected to, and the base fixture last.
    client_.reset();
    server_.reset();
    ModesTest::TearDown();
  }
  std::shared_ptr<MessageSchemas> schemas_;
  std::unique_ptr<fakes::FakeGameServer> server_;
  eng::Scheduler netScheduler_;
  std::shared_ptr<SocketClient> client_;
  // A poll of the socket and a step of the table.
  testing::PeerLoop peer_{[this] {
    client_->pollFrame();
    tick();
  }};
};

TEST_F(GameOnlineServerTest, AnEnterReachesTheServerAndItsAnswerUpdatesTheRoom) {
  server_->respond(std::string(REQUEST_SEAT_ENTER), [](const Value&) -> std::optional<Value> {
    return json(R"({"code":200,"min":1500,"max":60000,"fee":250,"minPoint":0,"base":120,"ver":999,"maxVer":0})");
  });
  BusRecorder events({EVENT_RESPONSE_ENTER, EVENT_RESPONSE_CURROOM_CONFIG_CHANGE});
  auto room = rooms().getRoomWithRoomId(20301);
  ASSERT_TRUE(online().enterRoomWithData(room, true));
  ASSERT_TRUE(online().startGame());
  // The event follows the server's answer, so by then the server has recorded the request and
  // needs no wait of its own.
  ASSERT_TRUE(peer_.until([&] { return !events.of(EVENT_RESPONSE_ENTER).empty(); }));
  const auto received = server_->received();
  ASSERT_FALSE(received.empty());
  const auto& enter = received.back();
  EXPECT_EQ(enter.name, REQUEST_SEAT_ENTER);
  EXPECT_EQ(enter.body["uid"], Value(kOwnUid));
  EXPECT_EQ(enter.body["hall"], Value(203));
  EXPECT_EQ(enter.body["room"], Value(20301));
  EXPECT_EQ(events.of(EVENT_RESPONSE_ENTER)[0]["code"], Value(200));
  EXPECT_EQ(events.of(EVENT_RESPONSE_CURROOM_CONFIG_CHANGE).size(), 1u);
  EXPECT_EQ(room->base, 120) << "the newer settings are in the shared room record";
  EXPECT_EQ(online().getLateHallId(), 203);
}

TEST_F(GameOnlineServerTest, PushesFromTheServer) {
  online().enterRoomWithData(rooms().getRoomWithRoomId(20301), false);
  BusRecorder events({EVENT_PUBLISH_READY, EVENT_PUBLISH_CHAT, EVENT_PUBLISH_LEAVE, EVENT_PUBLISH_SETTLE});
  server_->push(std::string(ON_SEAT_READY), Value::map({{"uid", kOwnUid}}));
  server_->push(std::string(ON_SEAT_CHAT),
                Value::map({{"uid", 12}, {"content", R"({"type":1,"tagId":4,"content":0})"}}));
  // Pushed last on purpose: messages of one connection keep their order, so once this one is
  // posted the ready and the chat have been handled too.
  server_->push(std::string(ON_SEAT_SETTLE),
                json(R"({"gameId":0,"roomId":20301,"settles":[{"uid":1000007,"gold":9000}]})"));
  ASSERT_TRUE(peer_.until([&] { return events.of(EVENT_PUBLISH_SETTLE).size() == 1; }));
  EXPECT_TRUE(online().getPlayerDataArr()[0]->getReady());
  ASSERT_EQ(events.of(EVENT_PUBLISH_CHAT).size(), 1u);
  EXPECT_EQ(events.of(EVENT_PUBLISH_CHAT)[0]["chatData"]["tagId"], Value(4));
  ASSERT_EQ(miniGameSettles_.size(), 1u);
  EXPECT_EQ(miniGameSettles_[0], nullptr) << "told with no table";

  server_->push(std::string(ON_SEAT_LEAVE), Value::map({{"uid", 12}}));
  // The leave is posted only after its delay, which passes because every round of the wait also
  // steps the table.
  ASSERT_TRUE(peer_.until([&] { return !events.of(EVENT_PUBLISH_LEAVE).empty(); }));
  EXPECT_EQ(events.of(EVENT_PUBLISH_LEAVE)[0]["uid"], Value(12));
}

}  // namespace
}  // namespace mj::modestest
