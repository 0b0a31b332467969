// The mini-game manager: the game list, the star balance, the shots of game 202 and their
// settlement, the state file and the change of account.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/configs/EventConfig.h"
#include "app/minigame/MiniGameTestSupport.h"
#include "app/utils/GameState.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"

namespace mj {
namespace {

using minigametest::EventRecorder;
using minigametest::kStartTime;
using minigametest::MiniGameFixture;
using minigametest::parse;

// The fields go in the order seq, award id, cost, win and time. The award id is 0 throughout, and
// toValue() gives the form in which the manager stores its list.
Value recordValue(std::int64_t seq, std::int64_t base, std::int64_t getStar) {
  return MiniGameOperateRecord{seq, 0, base, getStar, kStartTime}.toValue();
}

std::vector<std::int64_t> seqs(const MiniGameOperateRecords& records) {
  std::vector<std::int64_t> out;
  for (const auto& r : records) out.push_back(r.seq);
  return out;
}

// The shots are summed by power. For 200, two shots cost 400 and win 400, so deltaGold is 0; for
// 5000, one lost shot gives -5000. Powers without shots still get an entry of zeros, and the shot
// at 300, which is no cannon power, is left out.
TEST(MiniGameRecords, SettlementEntriesGoOnePerCannonPower) {
  const MiniGameOperateRecords records = {
      {1, 0, 200, 0, 0}, {2, 3, 200, 400, 0}, {3, 0, 5000, 0, 0}, {4, 0, 300, 900, 0}};
  const Value entries = buildSettleEntries(records, MiniGamesManager::kGame202Weili);
  EXPECT_EQ(entries, parse(R"([
      {"baseGold": 200, "shotCount": 2, "gold": 400, "deltaGold": 0},
      {"baseGold": 1000, "shotCount": 0, "gold": 0, "deltaGold": 0},
      {"baseGold": 5000, "shotCount": 1, "gold": 0, "deltaGold": -5000},
      {"baseGold": 20000, "shotCount": 0, "gold": 0, "deltaGold": 0}])"));
}

// An absent list counts as an empty one. Otherwise seq, base and getStar must be numbers, awardId
// and time may be missing, and seq must rise from record to record, so an equal or smaller one
// refuses the list.
TEST(MiniGameRecords, StoredListsAreRefusedWholeWhenAnyRecordIsWrong) {
  struct Case {
    const char* json;
    bool accepted;
  };
  const Case cases[] = {
      {"null", true},
      {"[]", true},
      {R"([{"seq": 3, "base": 200, "getStar": 0}, {"seq": 4, "base": 200, "getStar": 400, "awardId": 2, "time": 5}])",
       true},
      {R"({"seq": 3})", false},
      {R"([{"seq": 3, "base": 200}])", false},
      {R"([{"seq": "3", "base": 200, "getStar": 0}])", false},
      {R"([{"seq": 3, "base": 200, "getStar": 0, "awardId": "x"}])", false},
      {R"([{"seq": 4, "base": 200, "getStar": 0}, {"seq": 4, "base": 200, "getStar": 0}])", false},
      {R"([{"seq": 5, "base": 200, "getStar": 0}, {"seq": 4, "base": 200, "getStar": 0}])", false},
      {R"([{"seq": 3, "base": 200, "getStar": 0}, 7])", false},
  };
  for (const auto& c : cases) {
    std::string reason;
    const auto records = parseOperateRecords(parse(c.json), &reason);
    EXPECT_EQ(records.has_value(), c.accepted) << c.json;
    // The reason is filled in exactly when the list is refused.
    EXPECT_EQ(reason.empty(), c.accepted) << c.json;
  }
}

TEST(MiniGamesManager, TheBalanceIsBagGoldPlusTheUnsettledShots) {
  MiniGameFixture f;
  f.bagGold = 300;
  // The first shot lost 200 and the second won 2000 for 1000, so they add -200 + 1000 = 800 to the
  // 300 in the bag, which makes 1100.
  f.manager->setValueForKey(MiniGamesManager::kOperateRecords202Key,
                            Value::list({recordValue(1, 200, 0), recordValue(2, 1000, 2000)}));
  EventRecorder events(f.bus, {MiniGamesManager::kEventReloadGameStar});
  f.answerList(MiniGameFixture::game202(0));
  EXPECT_EQ(f.manager->getGameStar(), 1100);
  EXPECT_EQ(f.manager->getUnDealStar(), 800);
  ASSERT_FALSE(events.named("reloadGameStar").empty());
  EXPECT_EQ(events.named("reloadGameStar").front().msg["data"], Value(1100));

  f.manager->useGameStar(200);
  EXPECT_EQ(f.manager->getGameStar(), 900);
  EXPECT_EQ(events.named("reloadGameStar").back().msg["data"], Value(900));
  // The count is taken after the broadcast for the used gold, so the award alone could raise it.
  const std::size_t broadcasts = events.named("reloadGameStar").size();
  f.manager->awardGameStar(400);
  EXPECT_EQ(f.manager->getGameStar(), 1300);
  EXPECT_EQ(events.named("reloadGameStar").size(), broadcasts) << "an award is not broadcast";
}

TEST(MiniGamesManager, ABalanceCountsOnlyTheRecordsOfListedGames) {
  MiniGameFixture f;
  f.bagGold = 1000;
  // Had this shot of game 305 been counted, the balance would be 800.
  f.manager->setValueForKey("305_operateRecords", Value::list({recordValue(1, 200, 0)}));
  f.manager->setValueForKey(MiniGamesManager::kOperateRecords202Key, Value("damaged"));
  f.answerList(MiniGameFixture::game202(0));
  EXPECT_EQ(f.manager->getGameStar(), 1000) << "game 305 is not listed; the damaged list counts as none";
}

// The arguments are cost, win, award id and whether the shot hit. The second shot hits but wins
// nothing and still counts as a hit, so the totals are 1000 won, 2 hits, 3 shots and 200 + 1000 +
// 200 = 1400 spent.
TEST(MiniGamesManager, ShotsAreNumberedRecordedAndCountedInTheVisit) {
  MiniGameFixture f;
  f.answerList(MiniGameFixture::game202(0));
  f.manager->setCurGameId(202);
  f.now = kStartTime + 5;
  f.manager->add202OperateRecord(200, 0, 0, false);
  f.manager->add202OperateRecord(1000, 0, 4, true);
  f.manager->add202OperateRecord(200, 1000, 5, true);
  const auto& records = f.manager->getOperateRecord202();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(seqs(records), (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_EQ(records[1].awardId, 4);
  EXPECT_EQ(records[1].base, 1000);
  EXPECT_EQ(records[2].getStar, 1000);
  EXPECT_EQ(records[2].time, kStartTime + 5);
  // The list in memory and the one under the state key are kept equal after each shot.
  EXPECT_EQ(f.manager->getValueForKey(MiniGamesManager::kOperateRecords202Key), operateRecordsToValue(records));
  EXPECT_EQ(f.manager->getTotalData(), (MiniGameTotals{1000, 2, 3, 1400}));
  // Choosing the game again starts a new visit: the totals return to zero, although the shots have
  // not been settled.
  f.manager->setCurGameId(202);
  EXPECT_EQ(f.manager->getTotalData(), MiniGameTotals{});
}

TEST(MiniGamesManager, OnlyAWinningShotAsksForASettlementOfEveryRecord) {
  MiniGameFixture f;
  f.answerList(MiniGameFixture::game202(0));
  // The rules engine is entered and told of one shot, so that the settlement has a player record
  // to carry, with one round in all and one today.
  f.engine->lib().cadenceDidEnter();
  f.engine->lib().cadenceDidShot(Value::map({{"curBase", 200}, {"gold", 5000}}));
  // The clock moves on after the engine's shot, and the date expected below is this later time.
  f.now = kStartTime + 60;
  f.manager->add202OperateRecord(200, 0, 0, false);
  f.manager->add202OperateRecord(5000, 0, 0, false);
  EXPECT_TRUE(f.sentNamed(MiniGamesManager::kRequestGame202Settle).empty()) << "losing shots stay local";
  f.manager->add202OperateRecord(200, 400, 2, true);
  const auto settles = f.sentNamed(MiniGamesManager::kRequestGame202Settle);
  ASSERT_EQ(settles.size(), 1u);
  const Value& data = settles[0]->getRequestModel();
  // The settlement carries the seq of the newest shot, and its entries take in the two losing
  // shots recorded before the win.
  EXPECT_EQ(data["seq"], Value(3));
  EXPECT_EQ(data["settles"], buildSettleEntries(f.manager->getOperateRecord202(), MiniGamesManager::kGame202Weili));
  EXPECT_EQ(data["settles"][0], parse(R"({"baseGold": 200, "shotCount": 2, "gold": 400, "deltaGold": 0})"));
  EXPECT_EQ(data["settles"][2], parse(R"({"baseGold": 5000, "shotCount": 1, "gold": 0, "deltaGold": -5000})"));
  EXPECT_EQ(data["minigame202Info"], parse(R"({"date": 1700000060, "roundTimes": 1, "dayRoundTimes": 1})"));
  EXPECT_TRUE(f.manager->isRequestingGameSettle());
}

// Only one settlement may be in flight. The second win is recorded as usual but sends nothing, and
// the first answer, with seq 1, must not remove it, because it was not part of what was sent.
TEST(MiniGamesManager, AWinWhileASettlementIsInFlightWaitsForTheNextOne) {
  MiniGameFixture f;
  f.answerList(MiniGameFixture::game202(0));
  EventRecorder events(f.bus, {MiniGamesManager::kEventResponseGame202Settle});
  f.manager->add202OperateRecord(200, 400, 1, true);
  f.manager->add202OperateRecord(200, 600, 1, true);
  auto settles = f.sentNamed(MiniGamesManager::kRequestGame202Settle);
  ASSERT_EQ(settles.size(), 1u);
  EXPECT_EQ(seqs(f.manager->getOperateRecord202()), (std::vector<std::int64_t>{1, 2}));

  settles[0]->complete(Value::map({{"code", 200}, {"seq", 1}}));
  EXPECT_FALSE(f.manager->isRequestingGameSettle());
  EXPECT_EQ(seqs(f.manager->getOperateRecord202()), (std::vector<std::int64_t>{2}));
  ASSERT_EQ(events.named("responseGame202Settle").size(), 1u);
  EXPECT_EQ(events.events[0].msg["code"], Value(200));
  EXPECT_EQ(events.events[0].msg["data"]["seq"], Value(1));

  // The remaining win goes out when a settlement is next asked for, here by hand, and its entry
  // holds only the 600 that was not yet booked.
  ASSERT_TRUE(f.manager->requestGame202Settle());
  settles = f.sentNamed(MiniGamesManager::kRequestGame202Settle);
  ASSERT_EQ(settles.size(), 2u);
  EXPECT_EQ(settles[1]->getRequestModel()["seq"], Value(2));
  EXPECT_EQ(settles[1]->getRequestModel()["settles"][0]["gold"], Value(600));
}

// Records up to the answered seq are dropped. From shots 3 to 6, an answer of 5 leaves 6, and an
// answer of 2 drops nothing. An answer of 9 leaves none and moves the last number up to 9, so the
// next shot is 10; a lower answer never moves the number back.
TEST(MiniGamesManager, BookedRecordsAreDroppedAndNumberingFollowsTheServer) {
  struct Case {
    std::int64_t answerSeq;
    std::vector<std::int64_t> left;
    std::int64_t lastSeq;
  };
  const Case cases[] = {
      {5, {6}, 6},
      {9, {}, 9},
      {2, {3, 4, 5, 6}, 6},
      {3, {4, 5, 6}, 6},
  };
  for (const auto& c : cases) {
    MiniGameFixture f;
    f.answerList(MiniGameFixture::game202(2));
    // Losing shots send no settlement of their own, so all four are still there when one is asked
    // for below.
    for (int i = 0; i < 4; ++i) f.manager->add202OperateRecord(200, 0, 0, false);
    ASSERT_EQ(seqs(f.manager->getOperateRecord202()), (std::vector<std::int64_t>{3, 4, 5, 6}));
    ASSERT_TRUE(f.manager->requestGame202Settle());
    f.sentNamed(MiniGamesManager::kRequestGame202Settle)
        .back()
        ->complete(Value::map({{"code", 200}, {"seq", c.answerSeq}}));
    EXPECT_EQ(seqs(f.manager->getOperateRecord202()), c.left) << c.answerSeq;
    EXPECT_EQ(f.manager->getLastSeq202(), c.lastSeq) << c.answerSeq;
    f.manager->add202OperateRecord(200, 0, 0, false);
    EXPECT_EQ(f.manager->getOperateRecord202().back().seq, c.lastSeq + 1) << c.answerSeq;
  }
}

// Records are dropped only for code 200 with a numeric seq. The refusal does name seq 2, which
// would cover both shots, but its code keeps them. The listeners still get the answer's code, and
// the settlement no longer counts as in flight.
TEST(MiniGamesManager, ASettlementThatBooksNothingKeepsEveryRecord) {
  struct Case {
    const char* what;
    Value answer;
  };
  const Case cases[] = {
      {"a refusal", Value::map({{"code", 12003}, {"seq", 2}})},
      {"no answer", Value::map({{"code", 0}})},
      {"success without a seq", Value::map({{"code", 200}})},
      {"success with a text seq", Value::map({{"code", 200}, {"seq", "2"}})},
  };
  for (const auto& c : cases) {
    MiniGameFixture f;
    f.answerList(MiniGameFixture::game202(0));
    EventRecorder events(f.bus, {MiniGamesManager::kEventResponseGame202Settle});
    f.manager->add202OperateRecord(200, 0, 0, false);
    f.manager->add202OperateRecord(200, 400, 1, true);
    f.sentNamed(MiniGamesManager::kRequestGame202Settle).back()->complete(c.answer);
    EXPECT_EQ(seqs(f.manager->getOperateRecord202()), (std::vector<std::int64_t>{1, 2})) << c.what;
    EXPECT_FALSE(f.manager->isRequestingGameSettle()) << c.what;
    ASSERT_EQ(events.events.size(), 1u) << c.what;
    EXPECT_EQ(events.events[0].msg["code"], c.answer["code"]) << c.what;
    EXPECT_TRUE(f.manager->requestGame202Settle()) << c.what << ": the records go with the next settlement";
  }
}

// Once the connection is gone the answer may never come, and a settlement left in flight would
// block the next. The three events release it but keep the shot, since nothing says the server
// booked it.
TEST(MiniGamesManager, ALostConnectionReleasesTheSettlementInFlight) {
  for (std::string_view event : {EVENT_SOCKET_CLOSE, EVENT_SOCKET_CONNECT_FAIL, EVENT_HTTP_REQUEST_FAIL}) {
    MiniGameFixture f;
    f.answerList(MiniGameFixture::game202(0));
    f.manager->add202OperateRecord(200, 400, 1, true);
    ASSERT_TRUE(f.manager->isRequestingGameSettle());
    EXPECT_FALSE(f.manager->requestGame202Settle());
    f.bus.sendMsg(event, Value::map({{"needDisconnect", true}}));
    EXPECT_FALSE(f.manager->isRequestingGameSettle()) << event;
    EXPECT_TRUE(f.manager->requestGame202Settle()) << event;
    EXPECT_EQ(f.manager->getOperateRecord202().size(), 1u) << event;
  }
  MiniGameFixture f;
  f.answerList(MiniGameFixture::game202(0));
  f.manager->add202OperateRecord(200, 400, 1, true);
  // The same event with needDisconnect false leaves the connection standing, so the answer is
  // still waited for.
  f.bus.sendMsg(EVENT_HTTP_REQUEST_FAIL, Value::map({{"needDisconnect", false}}));
  EXPECT_TRUE(f.manager->isRequestingGameSettle()) << "a failure that asks for no disconnect";
}

TEST(MiniGamesManager, ASettlementThatCannotBeSentIsNotInFlight) {
  MiniGameFixture f;
  f.answerList(MiniGameFixture::game202(0));
  EXPECT_FALSE(f.manager->requestGame202Settle()) << "nothing recorded";
  // The fixture's socket now turns requests down. The winning shot tries to settle, fails, and
  // must not leave the manager waiting for an answer to something never sent.
  f.connected = false;
  f.manager->add202OperateRecord(200, 400, 1, true);
  EXPECT_FALSE(f.manager->isRequestingGameSettle());
  f.connected = true;
  EXPECT_TRUE(f.manager->requestGame202Settle());
}

TEST(MiniGamesManager, TheListAnswerBooksAndSettlesTheRest) {
  MiniGameFixture f;
  f.manager->setValueForKey(MiniGamesManager::kOperateRecords202Key,
                            Value::list({recordValue(3, 200, 0), recordValue(4, 200, 0), recordValue(5, 200, 0)}));
  // The state file is written after a delay. Running the scheduler before the restart puts the
  // three shots on disk, where the new manager reads them.
  f.env.scheduler->advance(0.1);
  f.restart();
  // The recorder is set up after the restart, ahead of the list answer whose event it has to
  // catch.
  EventRecorder again(f.bus, {MiniGamesManager::kEventResponseMiniGameList});
  EXPECT_EQ(f.manager->getLastSeq202(), 0);
  ASSERT_EQ(f.manager->getOperateRecord202().size(), 3u);
  f.bagGold = 10000;
  // The server has booked up to seq 4, so shots 3 and 4 go and shot 5 is settled. The balance
  // still shows all three costs, 10000 - 3 * 200, because it is worked out before the booked shots
  // are dropped.
  f.answerList(MiniGameFixture::game202(4, 2, 5));
  EXPECT_EQ(f.manager->getGameStar(), 10000 - 600) << "the balance counts the records before booking";
  EXPECT_EQ(seqs(f.manager->getOperateRecord202()), (std::vector<std::int64_t>{5}));
  EXPECT_EQ(f.manager->getLastSeq202(), 5);
  const auto settles = f.sentNamed(MiniGamesManager::kRequestGame202Settle);
  ASSERT_EQ(settles.size(), 1u);
  EXPECT_EQ(settles[0]->getRequestModel()["seq"], Value(5));
  ASSERT_EQ(again.events.size(), 1u);
  EXPECT_EQ(again.events[0].msg, parse(R"({"code": 200})"));
  ASSERT_NE(f.manager->getGameInfo(202), nullptr);
  EXPECT_EQ((*f.manager->getGameInfo(202))["settleCount"], Value(2));
}

// The list tells the seq the server has booked up to; shots it does not follow (the server lost
// its books) are numbered after it, so the settlement that follows is one the server takes.
TEST(MiniGamesManager, AListWhoseSeqTheShotsDoNotFollowRenumbersThemAfterIt) {
  // The stored shots are 3, 4 and 5. They follow on only if the first is no higher than the
  // server's seq plus one; with a server at 1 the first has to be 2, so they become 2, 3 and 4.
  struct Case {
    std::int64_t serverSeq;
    std::vector<std::int64_t> left;
  };
  const Case cases[] = {
      {0, {1, 2, 3}},  // a server that starts from nothing
      {1, {2, 3, 4}},  // one that lost some of its books
      {2, {3, 4, 5}},  // the shots follow: nothing to do
      {4, {5}},        // the server booked some: those go
      {9, {}},         // it booked them all
  };
  for (const Case& c : cases) {
    MiniGameFixture f;
    // Only the last shot has a win, which makes it possible to check that its contents stay with
    // it under the new number.
    f.manager->setValueForKey(
        MiniGamesManager::kOperateRecords202Key,
        Value::list({recordValue(3, 200, 0), recordValue(4, 200, 0), recordValue(5, 1000, 2000)}));
    f.env.scheduler->advance(0.1);
    f.restart();
    f.answerList(MiniGameFixture::game202(c.serverSeq));
    EXPECT_EQ(seqs(f.manager->getOperateRecord202()), c.left) << c.serverSeq;
    const auto settles = f.sentNamed(MiniGamesManager::kRequestGame202Settle);
    // With every shot booked there is nothing to settle, and numbering goes on from the server's
    // seq.
    if (c.left.empty()) {
      EXPECT_TRUE(settles.empty()) << c.serverSeq;
      EXPECT_EQ(f.manager->getLastSeq202(), c.serverSeq);
      continue;
    }
    ASSERT_EQ(settles.size(), 1u) << c.serverSeq;
    EXPECT_EQ(settles[0]->getRequestModel()["seq"], Value(c.left.back())) << c.serverSeq;
    EXPECT_EQ(f.manager->getLastSeq202(), c.left.back());
    // What a shot costs and wins goes with it, and the file holds the new numbers.
    EXPECT_EQ(f.manager->getOperateRecord202().back().getStar, 2000) << c.serverSeq;
    // A second save and restart show that the new numbers reached the file and not just the list
    // in memory.
    f.env.scheduler->advance(0.1);
    f.restart();
    EXPECT_EQ(seqs(f.manager->getOperateRecord202()), c.left) << c.serverSeq;
  }
}

// While a settlement is in flight its answer tells first: the shots keep their numbers.
TEST(MiniGamesManager, NothingIsRenumberedWhileASettlementIsInFlight) {
  MiniGameFixture f;
  f.manager->setValueForKey(MiniGamesManager::kOperateRecords202Key,
                            Value::list({recordValue(3, 200, 0), recordValue(4, 200, 400)}));
  f.env.scheduler->advance(0.1);
  f.restart();
  // Shots 3 and 4 follow seq 2, so they keep their numbers and a settlement goes out. It stays
  // unanswered while the next list claims seq 0, which would otherwise turn them into 1 and 2.
  f.answerList(MiniGameFixture::game202(2));
  ASSERT_TRUE(f.manager->isRequestingGameSettle());
  f.answerList(MiniGameFixture::game202(0));
  EXPECT_EQ(seqs(f.manager->getOperateRecord202()), (std::vector<std::int64_t>{3, 4}));
  // A direct call is refused for the same reason: renumbering now would make the coming answer
  // refer to the wrong shots.
  EXPECT_FALSE(f.manager->rebase202OperateRecords(0));
  // Refused for its seq: the list again after a wait, and then the shots follow the server.
  f.sentNamed(MiniGamesManager::kRequestGame202Settle).back()->complete(Value::map({{"code", 12003}, {"seq", 0}}));
  EXPECT_TRUE(f.manager->isListRetryPending());
  f.env.scheduler->advance(MiniGamesManager::kWrongSeqRetryDelays[0]);
  f.answerList(MiniGameFixture::game202(0));
  EXPECT_EQ(seqs(f.manager->getOperateRecord202()), (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(f.sentNamed(MiniGamesManager::kRequestGame202Settle).back()->getRequestModel()["seq"], Value(2));
}

// Settlements refused for their seq in a row ask for the list after waits that double, a bounded
// number of times; a booked settlement or a lost connection starts the count again.
TEST(MiniGamesManager, RefusalsForTheSeqAskForTheListAfterGrowingWaitsAndThenStop) {
  MiniGameFixture f;
  f.answerList(MiniGameFixture::game202(0));
  // The list requests already made are taken off later, so listsAsked() counts only the ones that
  // follow the refusals.
  const std::size_t lists = f.sentNamed(MiniGamesManager::kRequestGameList).size();
  f.manager->add202OperateRecord(200, 400, 1, true);
  // Answers the newest settlement with code 12003. This works again and again only because
  // something has sent a new settlement in between, be it a list answer or a direct call.
  auto refuse = [&] {
    f.sentNamed(MiniGamesManager::kRequestGame202Settle).back()->complete(Value::map({{"code", 12003}, {"seq", 0}}));
  };
  auto listsAsked = [&] { return f.sentNamed(MiniGamesManager::kRequestGameList).size() - lists; };
  for (std::size_t i = 0; i < MiniGamesManager::kWrongSeqRetryDelays.size(); ++i) {
    refuse();
    const double wait = MiniGamesManager::kWrongSeqRetryDelays[i];
    EXPECT_EQ(wait, i == 0 ? 1.0 : 2.0 * MiniGamesManager::kWrongSeqRetryDelays[i - 1]);
    // The clock stops 0.05 s short of the wait and then goes 0.05 s past it, which pins the retry
    // to its time: i lists before, i + 1 after.
    f.env.scheduler->advance(wait - 0.05);
    EXPECT_EQ(listsAsked(), i) << "not before the wait of " << wait << " s";
    f.env.scheduler->advance(0.1);
    ASSERT_EQ(listsAsked(), i + 1);
    // The list answer settles again.
    f.sentNamed(MiniGamesManager::kRequestGameList)
        .back()
        ->complete(Value::map({{"code", 200}, {"games", MiniGameFixture::game202(0)}}));
  }
  // One refusal more than there are waits: no further retry is planned, and even 600 s later no
  // list has been asked for.
  refuse();
  EXPECT_FALSE(f.manager->isListRetryPending());
  f.env.scheduler->advance(600);
  EXPECT_EQ(listsAsked(), MiniGamesManager::kWrongSeqRetryDelays.size()) << "no more once the waits are used up";
  EXPECT_EQ(seqs(f.manager->getOperateRecord202()), (std::vector<std::int64_t>{1})) << "the shot stays";

  // A lost connection starts again with the shortest wait.
  f.bus.sendMsg(EVENT_SOCKET_CLOSE, Value::map({{"needDisconnect", true}}));
  // No list answer sends this settlement, so it is asked for directly. The shot is still recorded
  // and can be sent again.
  ASSERT_TRUE(f.manager->requestGame202Settle());
  refuse();
  f.env.scheduler->advance(MiniGamesManager::kWrongSeqRetryDelays[0]);
  EXPECT_EQ(listsAsked(), MiniGamesManager::kWrongSeqRetryDelays.size() + 1);
  // A booked settlement does too, and drops a retry still waiting.
  f.sentNamed(MiniGamesManager::kRequestGameList)
      .back()
      ->complete(Value::map({{"code", 200}, {"games", MiniGameFixture::game202(0)}}));
  refuse();
  EXPECT_TRUE(f.manager->isListRetryPending());
  // This is the second refusal since the connection was lost, so the count had started again from
  // zero.
  EXPECT_EQ(f.manager->getWrongSeqRefusals(), 2u);
  // Either a settlement goes out now or one is already in flight; both ways there is one left to
  // answer on the next line.
  ASSERT_TRUE(f.manager->requestGame202Settle() || f.manager->isRequestingGameSettle());
  f.sentNamed(MiniGamesManager::kRequestGame202Settle).back()->complete(Value::map({{"code", 200}, {"seq", 1}}));
  EXPECT_FALSE(f.manager->isListRetryPending());
  EXPECT_EQ(f.manager->getWrongSeqRefusals(), 0u);
  EXPECT_TRUE(f.manager->getOperateRecord202().empty());
}

// One wrong entry refuses the whole list, as with stored shots. The answers carry code 200, yet
// the event reports 0, so listeners do not take the old list for a new one.
TEST(MiniGamesManager, AListAnswerThatIsNotWellFormedChangesNothing) {
  struct Case {
    const char* what;
    Value games;
  };
  const Case cases[] = {
      {"not a list", parse(R"({"id": 202})")},
      {"an entry without an id", parse(R"([{"id": 202}, {"seq": 1}])")},
      {"a text id", parse(R"([{"id": "202"}])")},
      {"a text seq", parse(R"([{"id": 202, "seq": "5"}])")},
      {"a game listed twice", parse(R"([{"id": 202}, {"id": 202, "seq": 9}])")},
      {"a numeric rules text", parse(R"([{"id": 202, "playdesc": 5}])")},
  };
  for (const auto& c : cases) {
    MiniGameFixture f;
    f.answerList(MiniGameFixture::game202(0));
    // The shot gives a wrongly accepted list something to damage: seq 9 from the game listed twice
    // would book shot 1 and drop it.
    f.manager->add202OperateRecord(200, 0, 0, false);
    const MiniGamesManager::GameRecord before = f.manager->getGameInfo(202);
    EventRecorder events(f.bus, {MiniGamesManager::kEventResponseMiniGameList});
    f.answerList(c.games);
    EXPECT_EQ(f.manager->getGameInfo(202), before) << c.what;
    EXPECT_EQ(f.manager->getGamesList().size(), 1u) << c.what;
    EXPECT_EQ(f.manager->getOperateRecord202().size(), 1u) << c.what;
    ASSERT_EQ(events.events.size(), 1u) << c.what;
    EXPECT_EQ(events.events[0].msg["code"], Value(0)) << c.what << ": not reported as success";
  }
}

// An empty list means different things by its code: with 12001 the old list stays, with 200 it
// replaces the old one and game 202 is gone.
TEST(MiniGamesManager, AFailedListAnswerChangesNothingButIsReported) {
  MiniGameFixture f;
  f.answerList(MiniGameFixture::game202(0));
  EventRecorder events(f.bus, {MiniGamesManager::kEventResponseMiniGameList});
  f.answerList(Value::list(), 12001);
  EXPECT_NE(f.manager->getGameInfo(202), nullptr);
  ASSERT_EQ(events.events.size(), 1u);
  EXPECT_EQ(events.events[0].msg["code"], Value(12001));
  f.answerList(Value::list());
  EXPECT_EQ(f.manager->getGameInfo(202), nullptr) << "a successful empty list";
}

TEST(MiniGamesManager, IsOpenNeedsTheSwitchAndGame202Listed) {
  struct Case {
    bool switchOn;
    bool listed;
    bool open;
  };
  const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  for (const auto& c : cases) {
    MiniGameFixture f;
    f.switchOn = c.switchOn;
    // Before the first list answer the games are closed, even with the switch on.
    EXPECT_FALSE(f.manager->isOpen());
    // The unlisted case still has a game in its list, 305, so it is game 202 itself that is needed
    // and not just some entry.
    f.answerList(c.listed ? MiniGameFixture::game202(0) : parse(R"([{"id": 305}])"));
    EXPECT_EQ(f.manager->isOpen(), c.open) << c.switchOn << c.listed;
  }
}

TEST(MiniGamesManager, SelectingAListedGameAddsItsSoundFoldersOnce) {
  MiniGameFixture f;
  // Choosing the game before the list is known finds no entry, so no sound folder is added yet.
  // Choosing it again after the answer makes up for that.
  f.manager->setCurGameId(202);
  EXPECT_TRUE(f.frontFolders.empty()) << "game 202 is not listed yet";
  EXPECT_EQ(f.manager->getCurGameInfo(), nullptr);
  f.answerList(MiniGameFixture::game202(0));
  f.manager->add202OperateRecord(200, 0, 0, false);
  f.manager->setCurGameId(202);
  EXPECT_EQ(f.manager->getTotalData(), MiniGameTotals{});
  f.manager->add202OperateRecord(200, 0, 0, false);
  // The second choice of the listed game clears the totals again but leaves the folders as they
  // are, so the list below holds each of them once.
  f.manager->setCurGameId(202);
  EXPECT_EQ(f.manager->getTotalData(), MiniGameTotals{});
  EXPECT_EQ(f.frontFolders, (std::vector<std::string>{"res/audio/minigame_202/ogg/", "res/audio/minigame_202/mp3/"}));
  EXPECT_EQ(f.manager->getCurGameId(), 202);
  EXPECT_EQ(f.manager->getCurGameInfo(), f.manager->getGameInfo(202));
}

// Everything tied to the account has to go: shots, numbering, the settlement in flight, the catch
// records, the versions and the rules engine's player record.
TEST(MiniGamesManager, AnotherAccountStartsFromNothing) {
  MiniGameFixture f;
  f.answerList(MiniGameFixture::game202(10));
  f.manager->add202OperateRecord(200, 0, 0, false);
  f.manager->add202OperateRecord(200, 400, 1, true);
  // Shots 11 and 12 went out with this request. It is kept so that it can be answered after the
  // change of account.
  const auto oldSettle = f.sentNamed(MiniGamesManager::kRequestGame202Settle).back();
  f.manager->setValueForKey(MiniGamesManager::kMyRecordKey, Value::list({Value::map({{"time", 1}})}));
  f.manager->saveGameVersion(202, "1.0.3");

  f.manager->clearLocalData();
  EXPECT_TRUE(f.manager->getOperateRecord202().empty());
  EXPECT_EQ(f.manager->getLastSeq202(), 0);
  EXPECT_FALSE(f.manager->isRequestingGameSettle());
  EXPECT_EQ(f.manager->getGamesVerInfo(), Value::list());
  EXPECT_EQ(f.manager->getValueForKey(MiniGamesManager::kMyRecordKey), Value());
  EXPECT_EQ(f.manager->getGame202Info(), Value());

  // The previous account's answer arrives late: it books nothing of the new account's.
  f.answerList(MiniGameFixture::game202(40));
  // The late answer comes while the new account stands at 40. The next shot must be 41, and its
  // settlement must go out even though an older request was never answered before the change.
  oldSettle->complete(Value::map({{"code", 200}, {"seq", 12}}));
  EXPECT_EQ(f.manager->getLastSeq202(), 40);
  f.manager->add202OperateRecord(1000, 3000, 2, true);
  EXPECT_EQ(seqs(f.manager->getOperateRecord202()), (std::vector<std::int64_t>{41}));
  const auto settles = f.sentNamed(MiniGamesManager::kRequestGame202Settle);
  ASSERT_EQ(settles.size(), 2u);
  EXPECT_EQ(settles.back()->getRequestModel()["seq"], Value(41));
  EXPECT_EQ(settles.back()->getRequestModel()["settles"][0]["shotCount"], Value(0))
      << "no 200-power shot of the old account";

  f.env.scheduler->advance(0.2);
  // The restart checks the file as well: only the new account's shot was saved, and the old catch
  // records do not come back.
  f.restart();
  EXPECT_EQ(seqs(f.manager->getOperateRecord202()), (std::vector<std::int64_t>{41}));
  EXPECT_EQ(f.manager->getValueForKey(MiniGamesManager::kMyRecordKey), Value());
}

TEST(MiniGamesManager, TheFileKeepsRecordsAndVersionsAcrossRuns) {
  MiniGameFixture f;
  f.answerList(MiniGameFixture::game202(0));
  f.manager->add202OperateRecord(200, 0, 0, false);
  f.manager->add202OperateRecord(1000, 0, 3, true);
  f.manager->saveGameVersion(202, "1.0.3");
  // Saving a version again replaces the game's entry, so the stored list holds one entry with the
  // later version. The listed game's record shows it too, as localVersion.
  f.manager->saveGameVersion(202, "1.0.4");
  EXPECT_EQ((*f.manager->getGameInfo(202))["localVersion"], Value("1.0.4"));
  // Changes are not written at once: the save stays pending until the scheduler has run.
  EXPECT_TRUE(f.manager->gameState()->hasPendingSave());
  f.env.scheduler->advance(0.1);
  EXPECT_FALSE(f.manager->gameState()->hasPendingSave());

  f.restart();
  EXPECT_EQ(seqs(f.manager->getOperateRecord202()), (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(f.manager->getOperateRecord202()[1].awardId, 3);
  EXPECT_EQ(f.manager->getGamesVerInfo(), parse(R"([{"gameId": 202, "version": "1.0.4"}])"));
  EXPECT_EQ(f.manager->getLastSeq202(), 0) << "numbering waits for the server's seq";
}

TEST(MiniGamesManager, ADamagedFileIsKeptAsideAndStartsEmpty) {
  MiniGameFixture f;
  const std::string path = f.manager->gameState()->getGameStatePath();
  // A save still waiting from the start is run first, as it could otherwise overwrite the damaged
  // text written below.
  f.env.scheduler->advance(0.2);
  mj::testing::writeFile(path, "not a state file");
  f.restart();
  EXPECT_TRUE(f.manager->getOperateRecord202().empty());
  // The unreadable file is not thrown away: its contents are kept next to the old path under the
  // damaged suffix.
  EXPECT_TRUE(mj::testing::readFile(path + std::string(store::kDamagedSuffix)).has_value());
  f.env.scheduler->advance(0.2);
  // A second state object on the same file name reads what is on disk, apart from what the manager
  // holds in memory.
  auto reopened = createUserDataState(store::kMiniGamesFileName);
  EXPECT_EQ(reopened->load(), Value::map()) << "an empty table was written back";
}

TEST(MiniGamesManager, StoredRecordsThatAreNotWellFormedAreRefusedAtStart) {
  MiniGameFixture f;
  // The file as a whole is readable here and only the shot list is wrong, since its record lacks
  // getStar. The list is dropped, which leaves nothing to settle.
  f.manager->setValueForKey(MiniGamesManager::kOperateRecords202Key, parse(R"([{"seq": 1, "base": 200}])"));
  f.env.scheduler->advance(0.2);
  f.restart();
  EXPECT_TRUE(f.manager->getOperateRecord202().empty());
  EXPECT_FALSE(f.manager->requestGame202Settle());
}

TEST(MiniGamesManager, TheFileStoresAChangedValueAndEveryTable) {
  MiniGameFixture f;
  // Saves left over from the start are run first, so that a pending save seen later comes from the
  // calls made here.
  f.env.scheduler->advance(0.2);
  const auto& state = f.manager->gameState();
  EXPECT_EQ(f.manager->getValueForKey(MiniGamesManager::kCurPaotLevelKey, 1), Value(1));
  EXPECT_EQ(f.manager->getValueForKey("nothing here"), Value());
  f.manager->setValueForKey(MiniGamesManager::kCurPaotLevelKey, 3);
  EXPECT_TRUE(state->hasPendingSave());
  f.env.scheduler->advance(0.2);
  // Storing 3 over 3 plans no save, while the empty list stored twice further down does, although
  // it is equal as well.
  f.manager->setValueForKey(MiniGamesManager::kCurPaotLevelKey, 3);
  EXPECT_FALSE(state->hasPendingSave()) << "an equal value is not stored again";
  f.manager->setValueForKey(MiniGamesManager::kMyRecordKey, Value::list());
  f.env.scheduler->advance(0.2);
  f.manager->setValueForKey(MiniGamesManager::kMyRecordKey, Value::list());
  EXPECT_TRUE(state->hasPendingSave()) << "a table is always stored";
  // A number used as a key is stored under its text, so 202 and "202" name the same value.
  f.manager->setValueForKey(202, "by number");
  EXPECT_EQ(f.manager->getValueForKey("202"), Value("by number"));
  f.manager->setValueForKey(MiniGamesManager::kCurPaotLevelKey, Value());
  EXPECT_EQ(f.manager->getValueForKey(MiniGamesManager::kCurPaotLevelKey, 1), Value(1))
      << "an absent value removes the key";
}

TEST(MiniGamesManager, PaymentsAndMahjongSettlementsReachTheRulesEngine) {
  MiniGameFixture f;
  // A loss of 4000 shows as -4000 in parameter 501, and the payment that follows sets it back to
  // 0. The payment call also returns text lines telling what was done.
  f.engine->lib().cadenceDidSettle(Value::map({{"curBase", 200}, {"deltaGold", -4000}}));
  EXPECT_EQ(f.param(501), Value(-4000));
  const auto lines = f.manager->cadenceDidCharge(Value::map({{"goodsId", 3}, {"rmb", 600}}));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "充值后处理数据");
  EXPECT_EQ(f.param(501), Value(0));
  // Parameter 305 counts these settlements one by one, so two calls give 2.
  f.manager->cadenceDidMJSettle();
  f.manager->cadenceDidMJSettle();
  EXPECT_EQ(f.param(305), Value(2));
}

TEST(MiniGamesManager, TheExitNoticeIsBuiltButNotSent) {
  MiniGameFixture f;
  EXPECT_EQ(f.manager->requestExitGame(202), parse(R"({"gameId": 202})"));
  // Nothing at all has been handed to the socket, which also shows that making and starting a
  // manager sends no request by itself.
  EXPECT_TRUE(f.sent.empty());
}

}  // namespace
}  // namespace mj
