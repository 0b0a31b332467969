// Whole offline hands driven by the computer players alone: robots in three seats, the user's
// seat in trusteeship, every move taken by the driver on the manual step timer with the robot
// operate times, from the start push to the end of the hand; one seed gives the same hand.

#include <gtest/gtest.h>

#include "app/configs/EventConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/models/seat/ai/ComputerPlayersTestSupport.h"

namespace mj {
namespace {

using test::BusRecorder;

struct DrivenHand {
  std::vector<Value> actions;
  Value end;
  double seconds = 0;
  int status = 0;
};

class AiManagerHandTest : public test::ComputerPlayersFixture {
 protected:
  SeatData::Ptr startOffline(std::uint32_t seed) {
    usePayingTables(2);
    rng_.seed(seed);
    auto r = test::room(kGameSingleMode, 2);
    if (rooms_.empty()) rooms_.push_back(r);
    manager_->setRoomData(r);
    const Value t = manager_->createSingleGame(-1000, joining(r));
    sendMsg(ON_SEAT_START, Value::map({{"data", t}}));
    return manager_->getSeatData();
  }

  DrivenHand drive(std::uint32_t seed) {
    DrivenHand run;
    BusRecorder events({EVENT_PUBLISH_LAST_ACTION});
    auto seat = startOffline(seed);
    EXPECT_TRUE(seat);
    if (!seat) return run;
    // The user leaves the table to the trustee; the table screen starts the driver once the
    // deal has been shown.
    manager_->requestHost(-1000);
    sendMsg(EVENT_START_GAMEAI);
    run.seconds = runToEnd();
    for (const Value& e : events.of(EVENT_PUBLISH_LAST_ACTION)) run.actions.push_back(e["actionData"]);
    Value end = seat->toTable();
    end.erase("lastTime");
    run.end = end;
    run.status = seat->getStatus();
    return run;
  }

  // A fresh manager and driver, the robots' memory forgotten: as at the next start of the app.
  void restart() {
    ai_->clear();
    newManager();
    SeatData::resetRobotMemory();
    ai_ = std::make_shared<AiManager>();
    ai_->init();
  }
};

TEST_F(AiManagerHandTest, RobotsAndTheTrusteePlayAnOfflineHandToItsEnd) {
  const DrivenHand run = drive(11);
  auto seat = manager_->getSeatData();
  ASSERT_TRUE(seat);
  EXPECT_EQ(run.status, kSeatEnd) << "the hand ended after " << run.actions.size() << " actions";
  ASSERT_GT(run.actions.size(), 8u);
  // Every action was numbered one above the last, so none was refused or sent twice.
  for (std::size_t i = 0; i < run.actions.size(); ++i)
    EXPECT_EQ(run.actions[i]["number"], Value(static_cast<std::int64_t>(i) + 2));
  // The user's own seat was played too.
  bool userActed = false;
  for (const Value& a : run.actions) userActed = userActed || a["uid"] == Value(-1000);
  EXPECT_TRUE(userActed);
  // The moves waited human-looking times: at least a short pause for every one of them.
  EXPECT_GT(run.seconds, 0.3 * static_cast<double>(run.actions.size()));
  EXPECT_TRUE(sent_.empty()) << "an offline hand never reaches the server";
  EXPECT_TRUE(failures_.empty());
  EXPECT_EQ(seat->getShowCardCount(), 136);
  // Nothing is left waiting once the hand is over.
  runFor(30);
  EXPECT_TRUE(ai_->getWillActionMap().empty());
  EXPECT_FALSE(ai_->isDeciding());
}

TEST_F(AiManagerHandTest, OneSeedGivesTheSameActionsAndOtherSeedsOthers) {
  const DrivenHand a = drive(23);
  restart();
  const DrivenHand b = drive(23);
  restart();
  const DrivenHand c = drive(24);
  ASSERT_EQ(a.status, kSeatEnd);
  ASSERT_FALSE(a.actions.empty());
  EXPECT_EQ(a.actions, b.actions);
  EXPECT_EQ(a.end, b.end);
  EXPECT_DOUBLE_EQ(a.seconds, b.seconds) << "the same waits";
  EXPECT_NE(a.actions, c.actions);
}

TEST_F(AiManagerHandTest, AStoppedDriverLeavesTheTableAsItIs) {
  auto seat = startOffline(11);
  ASSERT_TRUE(seat);
  manager_->requestHost(-1000);
  sendMsg(EVENT_START_GAMEAI);
  runFor(20);
  const std::int64_t reached = manager_->getNumber();
  EXPECT_GT(reached, 3);
  sendMsg(EVENT_STOP_GAMEAI);
  runFor(60);
  EXPECT_EQ(manager_->getNumber(), reached) << "no move after the stop";
  EXPECT_FALSE(ai_->getEnableGameAi());
  // Started again, the hand goes on from where it stood.
  sendMsg(EVENT_START_GAMEAI);
  runToEnd();
  EXPECT_EQ(seat->getStatus(), kSeatEnd);
}

TEST_F(AiManagerHandTest, ADriverWhoseTableHasGoneNeverActs) {
  auto seat = startOffline(11);
  ASSERT_TRUE(seat);
  manager_->requestHost(-1000);
  sendMsg(EVENT_START_GAMEAI);
  // Run until a move is waiting for its operate time.
  steps_.until([&] { return !ai_->getWillActionMap().empty(); }, 400);
  ASSERT_FALSE(ai_->getWillActionMap().empty());
  const std::int64_t number = manager_->getNumber();
  // The table goes (the user left it) while the move waits: the move is dropped.
  manager_->setSeatData(nullptr);
  runFor(10);
  EXPECT_TRUE(ai_->getWillActionMap().empty());
  EXPECT_EQ(seat->getLastActionData()->getNumber(), number);
  // And a driver that has gone leaves its timers harmless.
  manager_->setSeatData(seat);
  sendMsg(EVENT_START_GAMEAI);
  steps_.until([&] { return !ai_->getWillActionMap().empty(); }, 400);
  ASSERT_FALSE(ai_->getWillActionMap().empty());
  ai_.reset();
  runFor(10);
  EXPECT_EQ(seat->getLastActionData()->getNumber(), manager_->getNumber());
  EXPECT_EQ(manager_->getNumber(), number) << "a move of a driver that has gone is never sent";
}

}  // namespace
}  // namespace mj
