// The rankings' player detail against a loopback game server: the message with the row's player
// is encoded by the shipped schema, and the decoded answer's profile lands on the row.

#include <gtest/gtest.h>

#include "app/models/rank/RankManager.h"
#include "app/modes/ModesSocketTest.h"

namespace mj::modestest {
namespace {

class RankServerTest : public ModesSocketTest {
 protected:
  void SetUp() override {
    ModesSocketTest::SetUp();
    gMgr().clearManager(ManagerPath::kRankManager);
  }
  void TearDown() override {
    gMgr().clearManager(ManagerPath::kRankManager);
    ModesSocketTest::TearDown();
  }
};

TEST_F(RankServerTest, ThePlayerDetailTravelsThroughTheSchema) {
  server().respond(std::string(REQUEST_RANK_GET_PLAYER_DETAIL), [](const Value& request) -> std::optional<Value> {
    Value user = json(R"({"nickname":"高手","lv":12,"vipLevel":2})");
    user.set("uid", request["friendUid"]);
    return Value::map({{"code", 200}, {"user", user}});
  });
  BusRecorder events({EVENT_RESPONSE_RANK_GET_PLAYER_DETAIL});
  auto row = RankmatchRankData::create(json(R"({"rank":3,"uid":5151})"));
  ASSERT_TRUE(gMgr().getRankManager().requestGetPlayerDetail(row).sent);
  ASSERT_TRUE(peer_.until([&] { return !events.of(EVENT_RESPONSE_RANK_GET_PLAYER_DETAIL).empty(); }));
  const auto received = server().received();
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
