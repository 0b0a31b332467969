// The mini-game's messages cross the wire of the game socket intact, as the manager and the
// model build them and as the server answers them.

#include <gtest/gtest.h>

#include <string>

#include "app/minigame/MiniGameTestSupport.h"
#include "app/models/minigame/game202/GameManager.h"
#include "app/models/minigame/game202/util202_cadence.h"
#include "app/network/NetworkTestSupport.h"
#include "platform/sproto/SprotoHost.h"

namespace mj {
namespace {

using minigametest::MiniGameFixture;
using minigametest::parse;

// The request as the server reads it, and the answer as the client reads it.
struct RoundTrip {
  Value asked;
  Value answered;
};

// Both ends are built from one schema and no socket is opened: the packed bytes pass straight from
// one host to the other. The checks are EXPECT because gtest's ASSERT macros need a void function,
// so a failed step is reported and the remaining steps still run.
RoundTrip roundTrip(const std::string& name, const Value& request, const Value& answer) {
  const auto schemas = nettest::shippedSchemas();
  EXPECT_TRUE(schemas->schema()) << schemas->error();
  sproto::Host client(schemas->schema());
  sproto::Host server(schemas->schema());
  RoundTrip out;
  std::string packed;
  // The response below has to carry the same session, 11: a sproto response holds no message name,
  // and the client finds the type to decode by the session of its pending request.
  const sproto::Status sent = client.request(name, request, 11, packed);
  EXPECT_TRUE(sent) << name << ": " << sent.error;
  const sproto::Message asked = server.dispatch(packed);
  EXPECT_EQ(asked.kind, sproto::Message::Kind::Request) << asked.error;
  EXPECT_EQ(asked.name, name);
  out.asked = asked.body;
  // The same buffer carries the answer, so the request's bytes are dropped first.
  packed.clear();
  const sproto::Status replied = server.response(name, 11, answer, packed);
  EXPECT_TRUE(replied) << name << ": " << replied.error;
  const sproto::Message answered = client.dispatch(packed);
  EXPECT_EQ(answered.kind, sproto::Message::Kind::Response) << answered.error;
  out.answered = answered.body;
  return out;
}

TEST(MiniGameMessages, TheListAndTheSettlementCrossTheWire) {
  MiniGameFixture f;
  f.manager->requestMiniGameList();
  const Value games = parse(R"({"code": 200, "sysTime": 1700000000, "games": [
      {"id": 202, "seq": 17, "settleCount": 3, "newPlayerCount": 5, "playdesc": "打落金币"}]})");
  RoundTrip list = roundTrip("minigame_get_gamelist", f.sent.back()->getRequestModel(), games);
  EXPECT_EQ(list.answered, games);
  // The manager gets the decoded answer rather than the literal, so it works on what came off the
  // wire.
  f.sent.back()->complete(list.answered);

  f.manager->add202OperateRecord(200, 0, 0, false);
  // This record, flagged true, follows one flagged false, and the settlement taken below carries
  // both.
  f.manager->add202OperateRecord(5000, 15000, 6, true);
  const Value request = f.sentNamed(MiniGamesManager::kRequestGame202Settle).back()->getRequestModel();
  const Value answer = parse(R"({"code": 200, "seq": 19})");
  RoundTrip settle = roundTrip("minigame_game202_settle", request, answer);
  EXPECT_EQ(settle.asked, request);
  // Entries count from 1, so index 2 is the second record: 15000 won less 5000 spent gives 10000.
  EXPECT_EQ(settle.asked["settles"][2]["deltaGold"], Value(10000));
  EXPECT_EQ(settle.answered, answer);
}

TEST(MiniGameMessages, ThePrizesAndTheDropRulesCrossTheWire) {
  MiniGameFixture f;
  f.answerList(MiniGameFixture::game202(0));
  game202::GameManager model(*f.manager, 3);
  // The prize request has to be the last one sent after this call, since sent.back() picks it up
  // below.
  model.init();
  const Value awards = parse(R"({"code": 200, "awards": [
      {"id": 1, "normalWeight": 150, "newPlayerWeight": 150, "normalOdds": 5000, "newPlayerOdds": 5000, "rate": 2,
       "lianziId": 1, "message": "恭喜您打落了2倍金币，获得%s金币奖励。"}]})");
  RoundTrip prizes = roundTrip("minigame_game202_get_config", f.sent.back()->getRequestModel(), awards);
  EXPECT_EQ(prizes.answered, awards);
  f.sent.back()->complete(prizes.answered);
  EXPECT_EQ(model.getAwardList().size(), 1u);

  model.requestDropConfig();
  // The first condition has no max and the second has -1, so the comparison also covers an absent
  // field and a negative number. The action's value is JSON text inside a string and must come
  // back unchanged, quotes included.
  const Value rules = parse(R"({"code": 200, "thythmList": [
      {"id": 7, "eventId": 2, "seq": 1, "conditionList": [{"id": 201, "min": 1}, {"id": 504, "min": 1, "max": -1}],
       "actionList": [{"id": 901, "action": "weightNum", "value": "{\"0.8\": 70, \"1.3\": 30}"}]}]})");
  RoundTrip drop = roundTrip("minigame_game202_drop_config", f.sent.back()->getRequestModel(), rules);
  EXPECT_EQ(drop.asked, parse(R"({"uid": 1000001})"));
  EXPECT_EQ(drop.answered, rules);
  f.sent.back()->complete(drop.answered);
  // The one rule sent has reached the engine's cadence through the model's handling of the decoded
  // answer.
  EXPECT_EQ(f.engine->cadence().getCadenceConfig().rules().size(), 1u);
}

}  // namespace
}  // namespace mj
