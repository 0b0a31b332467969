// The star balance while shots fly and settlements come back: a shot paid and not yet recorded
// is never given back by a recomputed balance, a booked settlement is counted once whichever of
// its answer and the bag's new gold comes first, and a settlement refused for its seq asks for
// the list that tells the server's.
#include <gtest/gtest.h>

#include "MiniGameTestSupport.h"

namespace mj {
namespace {

using minigametest::EventRecorder;
using minigametest::MiniGameFixture;

TEST(MiniGameBalance, AShotInFlightStaysPaidWhenTheBalanceIsRecomputed) {
  struct Case {
    const char* what;
    std::vector<std::int64_t> held;
    std::vector<std::int64_t> released;
    std::int64_t balance;
  };
  const Case cases[] = {
      {"nothing flying", {}, {}, 1000},
      {"one shot flying", {200}, {}, 800},
      {"two shots flying, one landed", {200, 1000}, {200}, 0},
      {"every shot landed", {200, 1000}, {200, 1000}, 1000},
      {"a release beyond what is held", {200}, {200, 200}, 1000},
  };
  for (const auto& c : cases) {
    MiniGameFixture f;
    f.bagGold = 1000;
    f.answerList(MiniGameFixture::game202(0));
    for (std::int64_t cost : c.held) f.manager->holdShot(cost);
    for (std::int64_t cost : c.released) f.manager->releaseShot(cost);
    f.manager->reloadGameStar();
    EXPECT_EQ(f.manager->getGameStar(), c.balance) << c.what;
  }
}

TEST(MiniGameBalance, AnotherAccountHoldsNoShotOfThePrevious) {
  MiniGameFixture f;
  f.bagGold = 500;
  f.answerList(MiniGameFixture::game202(0));
  f.manager->holdShot(200);
  f.manager->clearLocalData();
  f.answerList(MiniGameFixture::game202(0));
  EXPECT_EQ(f.manager->getHeldShots(), 0);
  EXPECT_EQ(f.manager->getGameStar(), 500);
}

TEST(MiniGameBalance, ABookedSettlementCountsOnceWhicheverAnswerComesFirst) {
  for (const bool goldFirst : {true, false}) {
    SCOPED_TRACE(goldFirst ? "the bag's gold first" : "the settlement's answer first");
    MiniGameFixture f;
    f.bagGold = 1000;
    f.answerList(MiniGameFixture::game202(0));
    EventRecorder events(f.bus, {MiniGamesManager::kEventReloadGameStar});
    // Paid at once, as the play layer does: a miss, then a catch of 400 at 200.
    f.manager->useGameStar(200);
    f.manager->add202OperateRecord(200, 0, 0, false);
    f.manager->useGameStar(200);
    f.manager->awardGameStar(400);
    f.manager->add202OperateRecord(200, 400, 1, true);
    ASSERT_EQ(f.manager->getGameStar(), 1000);
    auto settle = f.sentNamed(MiniGamesManager::kRequestGame202Settle).back();
    // The server booked both shots: its gold is 1000 + 0.
    const auto bagChanges = [&] {
      f.bagGold = 1000;
      f.manager->reloadGameStar();
    };
    if (goldFirst) bagChanges();
    settle->complete(Value::map({{"code", 200}, {"seq", 2}}));
    if (!goldFirst) bagChanges();
    EXPECT_EQ(f.manager->getGameStar(), 1000);
    EXPECT_TRUE(f.manager->getOperateRecord202().empty());
    ASSERT_FALSE(events.events.empty());
    EXPECT_EQ(events.events.back().msg["data"], Value(1000));
  }
}

TEST(MiniGameBalance, OnlyASettlementRefusedForItsSeqAsksForTheList) {
  struct Case {
    std::int64_t code;
    bool asksList;
  };
  const Case cases[] = {{12003, true}, {12001, false}, {12002, false}, {0, false}, {200, false}};
  for (const auto& c : cases) {
    MiniGameFixture f;
    f.answerList(MiniGameFixture::game202(0));
    const std::size_t lists = f.sentNamed(MiniGamesManager::kRequestGameList).size();
    f.manager->add202OperateRecord(200, 400, 1, true);
    f.sentNamed(MiniGamesManager::kRequestGame202Settle).back()->complete(Value::map({{"code", c.code}, {"seq", 1}}));
    // Not at once: after the first of the waits.
    EXPECT_EQ(f.sentNamed(MiniGamesManager::kRequestGameList).size(), lists) << c.code;
    f.env.scheduler->advance(MiniGamesManager::kWrongSeqRetryDelays[0]);
    EXPECT_EQ(f.sentNamed(MiniGamesManager::kRequestGameList).size(), lists + (c.asksList ? 1 : 0)) << c.code;
    if (c.asksList) {
      // The server had booked the shot already: the list says so and nothing is sent again.
      f.answerList(MiniGameFixture::game202(1));
      EXPECT_TRUE(f.manager->getOperateRecord202().empty());
      EXPECT_EQ(f.sentNamed(MiniGamesManager::kRequestGame202Settle).size(), 1u);
    }
  }
}

}  // namespace
}  // namespace mj
