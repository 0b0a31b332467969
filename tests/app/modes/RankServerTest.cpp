// The rankings' player detail against a loopback game server: the message with the row's player
// is encoded by the shipped schema, and the decoded answer's profile lands on the row.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/models/rank/RankManager.h"
#include "app/modes/ModesTestSupport.h"
#include "app/network/NetworkTestSupport.h"
#include "app/network/SocketClient.h"
#include "fakes/FakeGameServer.h"

namespace mj::modestest {
namespace {

class RankServerTest : public ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    gMgr().clearManager(ManagerPath::kRankManager);
    schemas_ = nettest::shippedSchemas();
    ASSERT_TRUE(schemas_->schema()) << schemas_->error();
    server_ = std::make_unique<fakes::FakeGameServer>(schemas_->schema());
    ASSERT_TRUE(server_->ok());
    client_ = SocketClient::create(schemas_, netScheduler_);
    bool connected = false;
    ASSERT_TRUE(client_->connect("127.0.0.1", server_->port(), [&](bool ok, const std::string&) { connected = ok; }));
    ASSERT_TRUE(pump([&] { return connected && server_->connections() == 1; }));
    GameModeLinks l;
    l.sendGameServer = [this](const std::shared_ptr<RequestBase>& r) {
      RequestSent sent{client_->sendGameServer(r), {}};
      if (!sent.sent) sent.reason = client_->lastRefusal();
      return sent;
    };
    setGameModeLinks(std::move(l));
  }
  void TearDown() override {
    gMgr().clearManager(ManagerPath::kRankManager);
    client_.reset();
    server_.reset();
    ModesTest::TearDown();
  }
  bool pump(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      client_->pollFrame();
      tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  std::shared_ptr<MessageSchemas> schemas_;
  std::unique_ptr<fakes::FakeGameServer> server_;
  eng::Scheduler netScheduler_;
  std::shared_ptr<SocketClient> client_;
};

TEST_F(RankServerTest, ThePlayerDetailTravelsThroughTheSchema) {
  server_->respond(std::string(REQUEST_RANK_GET_PLAYER_DETAIL), [](const Value& request) -> std::optional<Value> {
    Value user = json(R"({"nickname":"高手","lv":12,"vipLevel":2})");
    user.set("uid", request["friendUid"]);
    return Value::map({{"code", 200}, {"user", user}});
  });
  BusRecorder events({EVENT_RESPONSE_RANK_GET_PLAYER_DETAIL});
  auto row = RankmatchRankData::create(json(R"({"rank":3,"uid":5151})"));
  ASSERT_TRUE(gMgr().getRankManager().requestGetPlayerDetail(row).sent);
  ASSERT_TRUE(pump([&] { return !events.of(EVENT_RESPONSE_RANK_GET_PLAYER_DETAIL).empty(); }));
  const auto received = server_->received();
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back().name, REQUEST_RANK_GET_PLAYER_DETAIL);
  EXPECT_EQ(received.back().body["uid"], Value(5151));
  ASSERT_TRUE(row->getUserData());
  EXPECT_EQ(row->getUserData()->getUid(), 5151);
  EXPECT_EQ(row->getUserData()->getLevel(), 12);
  EXPECT_EQ(events.of(EVENT_RESPONSE_RANK_GET_PLAYER_DETAIL)[0]["data"]["nickname"], Value("高手"));
}

}  // namespace
}  // namespace mj::modestest
