// The robot and trustee driver at a server-run online table (its requests go to the recording
// sender, so every move, its number and its moment are seen): operate times and the time a
// decision took, one decision per step, pending moves dropped by a new action, trusteeship,
// the device that drives the robots, failures inside a cycle, the void-suit choice, the
// turn time-out, the debug delay and the catch-up's immediate moves; and the quick discard rule.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "app/configs/BuildConfig.h"
#include "app/configs/CardIdConfig.h"
#include "app/configs/ChargeStatusConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/models/seat/ai/ComputerPlayersTestSupport.h"
#include "app/utils/MsgBus.h"

namespace mj::ai_manager_test {
namespace {

using test::json;

constexpr std::int64_t kSelf = 1000007;
constexpr std::int64_t kRobotA = 12;
constexpr std::int64_t kRobotB = 345;

// ---- the quick discard -------------------------------------------------------------------------

TEST(AiManagerQuickPop, ALoneTileWithoutNeighboursOrAVoidSuitTileIsQuick) {
  struct Case {
    const char* name;
    const char* hand;
    int discard;
    std::optional<int> lack;
    bool quick;
  };
  const Case cases[] = {
      {"a lone 5 with a 7 of its suit", "[5,7,11,12,13,20,21,22,28,28,31,33,34,19]", 5, std::nullopt, false},
      {"a lone 5 with only an 8 of its suit", "[5,8,11,12,13,20,21,22,28,28,31,33,34,19]", 5, std::nullopt, true},
      {"a lone 5 with a 4", "[4,5,11,12,13,20,21,22,28,28,31,33,34,19]", 5, std::nullopt, false},
      {"a lone 1 with a 3 (no 0 or -1 to look at)", "[1,3,11,12,13,20,21,22,28,28,31,33,34,19]", 1, std::nullopt,
       false},
      {"a lone 9 with a 7", "[7,9,11,12,13,20,21,22,28,28,31,33,34,19]", 9, std::nullopt, false},
      {"a lone 9 next to the 1 of the next suit", "[9,10,12,13,14,20,21,22,28,28,31,33,34,19]", 9, std::nullopt, true},
      {"a lone honour", "[5,7,11,12,13,20,21,22,28,28,31,33,34,19]", 31, std::nullopt, true},
      {"an honour held twice", "[5,7,11,12,13,20,21,22,28,28,31,33,34,19]", 28, std::nullopt, false},
      {"a suited tile held twice", "[5,5,11,12,13,20,21,22,28,28,31,33,34,19]", 5, std::nullopt, false},
      {"a tile of the void suit, even in a run", "[4,5,6,11,12,13,20,21,22,23,24,25,26,19]", 23,
       CardIdConfig::kTongType, true},
  };
  for (const Case& c : cases) {
    auto player = SeatPlayerCardsData::create(json(std::string("{\"uid\":12,\"handList\":") + c.hand + "}"));
    ASSERT_TRUE(player) << c.name;
    player->setLack(c.lack);
    auto discard =
        SeatActionData::create(json("{\"uid\":12,\"action\":4,\"cards\":[" + std::to_string(c.discard) + "]}"));
    ASSERT_TRUE(discard) << c.name;
    EXPECT_EQ(AiManager::isQuickPop(*player, *discard), c.quick) << c.name;
  }
  auto player = SeatPlayerCardsData::create(json(R"({"uid":12,"handList":[31,5,7]})"));
  auto pung = SeatActionData::create(json(R"({"uid":12,"action":3,"cards":[31]})"));
  ASSERT_TRUE(player && pung);
  EXPECT_FALSE(AiManager::isQuickPop(*player, *pung)) << "only a discard is quick";
}

// ---- who reads the applied actions ----------------------------------------------------------------

// The table builds the record of every applied action only when somebody besides the latest
// driver listens. The answer is kept between actions, so each change of the listeners must
// reach it at once.
TEST(AiManagerAppliedActionReaders, TheLatestDriverAloneReadsNothingWhateverCameAndWentBefore) {
  MsgBus& bus = appMsgBus();
  ASSERT_EQ(bus.registrationCount(EVENT_PUBLISH_LAST_ACTION), 0u) << "the test starts with no listener";
  EXPECT_FALSE(appliedActionHasReaders(bus)) << "nobody listens";
  auto first = std::make_shared<AiManager>();
  first->init();
  EXPECT_FALSE(appliedActionHasReaders(bus)) << "the driver alone";
  {
    struct Reader : MsgListener {
    } reader;
    regMsg(
        reader, [](const MsgEvent&) {}, EVENT_PUBLISH_LAST_ACTION);
    EXPECT_TRUE(appliedActionHasReaders(bus)) << "a reader beside the driver";
    unregMsg(reader, EVENT_PUBLISH_LAST_ACTION);
    EXPECT_FALSE(appliedActionHasReaders(bus)) << "the reader left";
    regMsg(
        reader, [](const MsgEvent&) {}, EVENT_PUBLISH_LAST_ACTION);
    EXPECT_TRUE(appliedActionHasReaders(bus)) << "the reader back";
  }
  EXPECT_FALSE(appliedActionHasReaders(bus)) << "the reader gone with its object";
  auto second = std::make_shared<AiManager>();
  second->init();
  EXPECT_TRUE(appliedActionHasReaders(bus)) << "an earlier driver beside the latest may read";
  second.reset();
  EXPECT_TRUE(appliedActionHasReaders(bus)) << "the earlier driver alone is not the latest one";
  first.reset();
  EXPECT_FALSE(appliedActionHasReaders(bus)) << "nobody listens again";
}

// ---- at a server table -------------------------------------------------------------------------

class AiManagerServerTableTest : public test::ComputerPlayersFixture {
 protected:
  void SetUp() override {
    ComputerPlayersFixture::SetUp();
    room_ = test::room(kGameOnlineMode, 2);
    room_.actionTime = 15;
  }

  // A fresh deal at the server's table: robot A deals (fourteen tiles) and discards first; the
  // user and another person sit with robot B.
  SeatData::Ptr serverTable(std::int64_t otherHuman = 1000003, std::int64_t banker = kRobotA,
                            int status = kSeatPlaying) {
    const std::string bankerHand = R"("handList":[1,2,3,5,6,7,11,12,13,20,21,22,28,29])";
    auto hand = [&](std::int64_t uid, const char* thirteen) {
      std::string h = uid == banker ? bankerHand : std::string(thirteen);
      if (uid < 1000000) h += R"(,"isRobot":true)";
      return h;
    };
    Value t = test::seatTable(roomJson(room_), banker,
                              {{kSelf, 0, hand(kSelf, R"("handList":[1,2,3,5,6,7,11,12,13,20,21,22,30])")},
                               {kRobotA, 0, hand(kRobotA, R"("handList":[1,2,3,5,6,7,11,12,13,20,21,22,31])")},
                               {otherHuman, 0, hand(otherHuman, R"("handList":[1,2,3,4,6,7,11,12,13,20,21,22,32])")},
                               {kRobotB, 0, hand(kRobotB, R"("handList":[2,3,4,6,7,8,14,15,16,23,24,25,33])")}},
                              "{\"action\":1,\"number\":1,\"nextUids\":[" + std::to_string(banker) + "]}");
    t.set("status", status);
    auto seat = SeatData::create(t);
    EXPECT_TRUE(seat);
    manager_->setRoomData(room_);
    manager_->setSeatData(seat);
    return seat;
  }

  // The requests of one name the device sent, in order.
  std::vector<Value> sentModels(std::string_view name) const {
    std::vector<Value> out;
    for (const auto& r : sent_) {
      if (r->getName() == name) out.push_back(r->getRequestModel());
    }
    return out;
  }

  // Replaces the table's engine: `answer` is asked for every player the driver asks.
  void useEngine(std::function<SeatActionData::Ptr(SeatData&, std::int64_t)> answer) {
    SeatServices s = seatServices();
    s.aiActionWithUid = [this, answer = std::move(answer)](SeatData& seat, std::int64_t uid) {
      asked_.push_back({uid, ticks_});
      return answer(seat, uid);
    };
    setSeatServices(std::move(s));
  }

  static SeatActionData::Ptr pass(std::int64_t uid) {
    return SeatActionData::create(Value::map({{"uid", uid}, {"action", toInt(MjAction::kPass)}}));
  }

  // One step of the timer, counted.
  void step() {
    tick();
    ++ticks_;
  }
  // Steps until `done` holds; the seconds it took, or -1 after `maxSeconds`.
  double stepUntil(const std::function<bool()>& done, double maxSeconds = 30) {
    for (int i = 0; i * SeatData::kStepInterval < maxSeconds; ++i) {
      if (done()) return i * SeatData::kStepInterval;
      step();
    }
    return -1;
  }

  // The operate times the next cycle will draw (the generator is put back as it was).
  SeatRobotOperateTime nextOperateTimes(SeatData& seat) {
    const excel::Random before = rng_;
    const SeatRobotOperateTime t = seat.getAiRobotOperateTime();
    rng_ = before;
    return t;
  }

  excel::RoomRow room_;
  std::vector<std::pair<std::int64_t, int>> asked_;
  int ticks_ = 0;
};

TEST_F(AiManagerServerTableTest, EachRobotsMoveGoesOutAfterItsOperateTimeWithTheNextNumber) {
  auto seat = serverTable();
  ASSERT_TRUE(seat);
  useEngine([](SeatData&, std::int64_t uid) { return uid == kRobotA || uid == kRobotB ? pass(uid) : nullptr; });
  const SeatRobotOperateTime times = nextOperateTimes(*seat);
  ASSERT_GT(times.otherTime, 0.3);
  ASSERT_GT(times.autoTime, 0.0);
  sendMsg(EVENT_START_GAMEAI);
  EXPECT_TRUE(ai_->getEnableGameAi());
  // Robot A has its discard to think about (the other time); robot B has nothing to decide (the
  // auto time).
  const double a = stepUntil([&] {
    for (const Value& m : sentModels(REQUEST_SEAT_ACTION)) {
      if (m["uid"] == Value(kRobotA)) return true;
    }
    return false;
  });
  ASSERT_GE(a, 0);
  EXPECT_NEAR(a, times.otherTime, 0.3);
  const auto models = sentModels(REQUEST_SEAT_ACTION);
  ASSERT_EQ(models.size(), 2u) << "both robots, once each";
  for (const Value& m : models) EXPECT_EQ(m["number"], Value(2)) << "one cycle, one number: the claims decide";
  // Each player was asked once, in seat order; the second decision came one 0.05 s step after
  // the first.
  ASSERT_EQ(asked_.size(), 4u);
  const std::int64_t order[] = {kSelf, kRobotA, 1000003, kRobotB};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(asked_[i].first, order[i]);
  EXPECT_EQ(asked_[3].second - asked_[1].second, 1);
  EXPECT_TRUE(ai_->getWillActionMap().empty());
}

TEST_F(AiManagerServerTableTest, TheTimeADecisionTookComesOffItsWaitAndNeverBelowZero) {
  double thinking = 0;
  useEngine([&](SeatData&, std::int64_t uid) -> SeatActionData::Ptr {
    if (uid != kRobotA) return nullptr;
    processorSeconds_ += thinking;
    return pass(uid);
  });
  // The moment robot A's move goes out at a fresh table, and the other time its cycle drew.
  auto sentAt = [&](double& otherTime) {
    sent_.clear();
    auto seat = serverTable();
    otherTime = nextOperateTimes(*seat).otherTime;
    sendMsg(EVENT_START_GAMEAI);
    const double t = stepUntil([&] { return !sentModels(REQUEST_SEAT_ACTION).empty(); });
    sendMsg(EVENT_STOP_GAMEAI);
    return t;
  };
  double plainTime = 0, slowerTime = 0, lateTime = 0;
  const double plain = sentAt(plainTime);
  ASSERT_GE(plain, 0);
  thinking = 0.5;
  const double slower = sentAt(slowerTime);
  ASSERT_GE(slower, 0);
  ASSERT_GT(slowerTime, 0.6);
  // The same overhead of steps either way: only the operate times and the thinking differ.
  EXPECT_NEAR(slower - plain, (slowerTime - 0.5) - plainTime, 0.11);
  // Longer than any operate time: sent at the next tick after the cycle's last step.
  thinking = 1000;
  const double late = sentAt(lateTime);
  ASSERT_GE(late, 0);
  EXPECT_LE(late, 6 * SeatData::kStepInterval + 1e-9);
}

TEST_F(AiManagerServerTableTest, ACycleWithNothingToDecideSchedulesNothing) {
  auto seat = serverTable();
  ASSERT_TRUE(seat);
  useEngine([](SeatData&, std::int64_t) { return nullptr; });
  sendMsg(EVENT_START_GAMEAI);
  for (int i = 0; i < 3; ++i) step();
  EXPECT_EQ(asked_.size(), 4u) << "every player asked within the cycle's first step";
  EXPECT_FALSE(ai_->isDeciding());
  EXPECT_TRUE(ai_->getWillActionMap().empty());
  runFor(10);
  EXPECT_TRUE(sentModels(REQUEST_SEAT_ACTION).empty());
}

TEST_F(AiManagerServerTableTest, ANewActionDropsTheMovesWorkedOutBefore) {
  auto seat = serverTable();
  ASSERT_TRUE(seat);
  std::vector<SeatActionData::Ptr> answers;
  useEngine([&](SeatData&, std::int64_t uid) -> SeatActionData::Ptr {
    if (uid != kRobotA) return nullptr;
    answers.push_back(pass(uid));
    answers.back()->setCards(std::vector<int>{static_cast<int>(answers.size())});
    return answers.back();
  });
  sendMsg(EVENT_START_GAMEAI);
  ASSERT_GE(stepUntil([&] { return !ai_->getWillActionMap().empty(); }), 0);
  // Trusteeship while a move waits starts no second cycle.
  sendMsg(EVENT_PUBLISH_HOST, Value::map({{"uid", kSelf}}));
  EXPECT_FALSE(ai_->hasDelayedDecision());
  EXPECT_EQ(answers.size(), 1u);
  // A new action at the table: the waiting move is dropped, a new one worked out.
  sendMsg(EVENT_PUBLISH_LAST_ACTION, Value::map({{"actionData", seat->getLastActionData()->toTable()}}));
  EXPECT_TRUE(ai_->getWillActionMap().empty());
  runFor(15);
  const auto models = sentModels(REQUEST_SEAT_ACTION);
  ASSERT_EQ(answers.size(), 2u);
  ASSERT_EQ(models.size(), 1u) << "only the move worked out for the table as it stands";
  EXPECT_EQ(models[0]["cards"], Value::list({2}));
  // With nothing waiting, trusteeship starts a new decision.
  sendMsg(EVENT_PUBLISH_HOST, Value::map({{"uid", kSelf}}));
  EXPECT_TRUE(ai_->hasDelayedDecision());
}

TEST_F(AiManagerServerTableTest, AnActionDuringACycleEndsItAndNoneOfItsDecisionsIsSent) {
  auto seat = serverTable();
  ASSERT_TRUE(seat);
  int calls = 0;
  useEngine([&](SeatData&, std::int64_t uid) -> SeatActionData::Ptr {
    if (uid != kRobotA && uid != kRobotB) return nullptr;
    auto a = pass(uid);
    a->setCards(std::vector<int>{++calls});
    return a;
  });
  sendMsg(EVENT_START_GAMEAI);
  // Both robots have decided; the cycle's last step (which schedules the moves) is still to come.
  ASSERT_GE(stepUntil([&] { return calls == 2; }), 0);
  ASSERT_TRUE(ai_->isDeciding());
  sendMsg(EVENT_PUBLISH_LAST_ACTION, Value::map({{"actionData", seat->getLastActionData()->toTable()}}));
  EXPECT_FALSE(ai_->isDeciding());
  runFor(15);
  const auto models = sentModels(REQUEST_SEAT_ACTION);
  ASSERT_EQ(models.size(), 2u);
  for (const Value& m : models) EXPECT_GE(m["cards"][0].asInt(), 3) << "only the new cycle's decisions";
}

TEST_F(AiManagerServerTableTest, OnlyTheDeviceOfTheHighestOnlineHumanMovesTheRobots) {
  // The plain engine behind the seam: the banker robot discards.
  {
    auto seat = serverTable();
    ASSERT_TRUE(seat);
    sendMsg(EVENT_START_GAMEAI);
    runFor(10);
    const auto models = sentModels(REQUEST_SEAT_ACTION);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0]["uid"], Value(kRobotA));
    EXPECT_EQ(models[0]["action"], Value(toInt(MjAction::kDiscard)));
    sendMsg(EVENT_STOP_GAMEAI);
  }
  sent_.clear();
  {
    // Another person with a higher uid: his device drives the robots.
    auto seat = serverTable(1000009);
    ASSERT_TRUE(seat);
    sendMsg(EVENT_START_GAMEAI);
    runFor(10);
    EXPECT_TRUE(sentModels(REQUEST_SEAT_ACTION).empty());
    sendMsg(EVENT_STOP_GAMEAI);
  }
  {
    // Logged out at an online table: the driver does not start.
    auto seat = serverTable();
    loggedIn_ = false;
    sendMsg(EVENT_START_GAMEAI);
    EXPECT_FALSE(ai_->getEnableGameAi());
    runFor(10);
    EXPECT_TRUE(sentModels(REQUEST_SEAT_ACTION).empty());
  }
}

TEST_F(AiManagerServerTableTest, AFailureInsideACycleIsReportedAndTheNextEventStartsAgain) {
  auto seat = serverTable();
  ASSERT_TRUE(seat);
  bool fail = true;
  useEngine([&](SeatData&, std::int64_t uid) -> SeatActionData::Ptr {
    if (fail) throw std::runtime_error("engine fault");
    return uid == kRobotA ? pass(uid) : nullptr;
  });
  sendMsg(EVENT_START_GAMEAI);
  runFor(1);
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_EQ(failures_[0], "AiManager engine fault");
  EXPECT_FALSE(ai_->isDeciding());
  EXPECT_TRUE(ai_->getEnableGameAi());
  fail = false;
  sendMsg(EVENT_PUBLISH_READY);
  runFor(10);
  EXPECT_EQ(sentModels(REQUEST_SEAT_ACTION).size(), 1u);
}

TEST_F(AiManagerServerTableTest, RobotsChooseTheirVoidSuitTogetherAfterOneToThreeSeconds) {
  auto seat = serverTable(1000003, kRobotA, kSeatLack);
  ASSERT_TRUE(seat);
  sendMsg(EVENT_START_GAMEAI);
  const double t = stepUntil([&] { return !sentModels(REQUEST_SEAT_LACK).empty(); });
  EXPECT_GE(t, 1.0);
  EXPECT_LE(t, 3.2);
  const auto lacks = sentModels(REQUEST_SEAT_LACK);
  ASSERT_EQ(lacks.size(), 2u) << "both robots in the same moment, the people choose for themselves";
  EXPECT_EQ(lacks[0]["uid"], Value(kRobotA));
  EXPECT_EQ(lacks[1]["uid"], Value(kRobotB));
  EXPECT_TRUE(ai_->getWillLackMap().empty());
}

TEST_F(AiManagerServerTableTest, TheUserIsPutIntoTrusteeshipWhenHisTurnRunsOut) {
  auto seat = serverTable(1000003, kSelf);
  ASSERT_TRUE(seat);
  useEngine([](SeatData&, std::int64_t) { return nullptr; });
  sendMsg(EVENT_START_GAMEAI);
  runFor(room_.actionTime + 1.9);
  EXPECT_TRUE(sentModels(REQUEST_SEAT_HOST).empty());
  runFor(0.2);
  const auto hosts = sentModels(REQUEST_SEAT_HOST);
  ASSERT_EQ(hosts.size(), 1u) << "the turn time plus 2 s";
  EXPECT_EQ(hosts[0]["uid"], Value(kSelf));
  // The table screen's time-out does the same, with the driver off too.
  sendMsg(EVENT_STOP_GAMEAI);
  sendMsg(EVENT_UI_TICKOVER);
  EXPECT_EQ(sentModels(REQUEST_SEAT_HOST).size(), 2u);
  // In the void-suit phase it chooses his suit instead.
  seat->setStatus(kSeatLack);
  sendMsg(EVENT_UI_TICKOVER);
  const auto lacks = sentModels(REQUEST_SEAT_LACK);
  ASSERT_EQ(lacks.size(), 1u);
  EXPECT_EQ(lacks[0]["uid"], Value(kSelf));
}

// Offline the computer plays the user's turns: his turn's time is not kept, and running out
// puts nobody into trusteeship, while a server table keeps it after every applied action.
TEST_F(AiManagerServerTableTest, OnlyAServerTableKeepsTheTimeOfTheUsersTurn) {
  useEngine([](SeatData&, std::int64_t) { return nullptr; });
  ASSERT_TRUE(serverTable(1000003, kSelf));
  sendMsg(EVENT_START_GAMEAI);
  EXPECT_NE(ai_->getTimeHandle(), eng::kInvalidTimer);
  sendMsg(EVENT_STOP_GAMEAI);

  excel::RoomRow offline = test::room(kGameSingleMode, 2);
  offline.actionTime = 15;
  auto seat = freshDeal(offline, {kSelfRobotId, kRobotA, 1000003, kRobotB}, kSelfRobotId);
  ASSERT_TRUE(seat);
  test::BusRecorder hosts({ON_SEAT_HOST});
  sendMsg(EVENT_START_GAMEAI);
  EXPECT_EQ(ai_->getTimeHandle(), eng::kInvalidTimer);
  sendMsg(EVENT_PUBLISH_LAST_ACTION);
  EXPECT_EQ(ai_->getTimeHandle(), eng::kInvalidTimer) << "nor after an applied action";
  runFor(offline.actionTime + 3);
  EXPECT_TRUE(sentModels(REQUEST_SEAT_HOST).empty());
  EXPECT_TRUE(hosts.events.empty());
  EXPECT_FALSE(seat->getPlayerCardsDataWithUid(kSelfRobotId)->getHost());
}

TEST_F(AiManagerServerTableTest, TheDebugDelayReplacesTheOtherTime) {
  setAiServices([this] {
    AiServices a = aiServices();
    a.debugZnStep = [] { return true; };
    a.debugDelayTime = [] { return std::optional<double>(0.5); };
    return a;
  }());
  auto seat = serverTable();
  ASSERT_TRUE(seat);
  useEngine([](SeatData&, std::int64_t uid) { return uid == kRobotA ? pass(uid) : nullptr; });
  sendMsg(EVENT_START_GAMEAI);
  const double t = stepUntil([&] { return !sentModels(REQUEST_SEAT_ACTION).empty(); });
  if constexpr (kIsRelease) {
    EXPECT_GT(t, 0.7);
  } else {
    EXPECT_NEAR(t, 0.5 + 4 * SeatData::kStepInterval, 0.16);
  }
}

TEST_F(AiManagerServerTableTest, AStartWhileOnStartsOverOneSecondLaterAndThePauseMarkKeepsItStill) {
  auto seat = serverTable();
  ASSERT_TRUE(seat);
  useEngine([](SeatData&, std::int64_t) { return nullptr; });
  sendMsg(EVENT_START_GAMEAI);
  runFor(0.5);
  const std::size_t asked = asked_.size();
  EXPECT_EQ(asked, 4u);
  sendMsg(EVENT_START_GAMEAI);
  EXPECT_TRUE(ai_->hasPendingRestart());
  sendMsg(EVENT_START_GAMEAI);
  runFor(0.9);
  EXPECT_EQ(asked_.size(), asked) << "nothing before the second";
  runFor(0.3);
  EXPECT_EQ(asked_.size(), 2 * asked) << "one restart for both starts";
  // The step debugger's pause mark: a start stops the driver.
  bool paused = true;
  setAiServices([&] {
    AiServices a = aiServices();
    a.isAiPaused = [&paused](const SeatData&) { return paused; };
    return a;
  }());
  sendMsg(EVENT_START_GAMEAI);
  EXPECT_FALSE(ai_->getEnableGameAi());
  EXPECT_FALSE(ai_->hasPendingRestart());
  runFor(3);
  EXPECT_EQ(asked_.size(), 2 * asked);
  paused = false;
  sendMsg(EVENT_START_GAMEAI);
  EXPECT_TRUE(ai_->getEnableGameAi());
}

// ---- the catch-up's immediate road -------------------------------------------------------------

TEST_F(AiManagerServerTableTest, TheCatchUpAppliesTheFirstMoveTheTableTakes) {
  // An offline table: the manager settles the moves on the device.
  usePayingTables(2);
  auto r = test::room(kGameSingleMode, 2);
  rooms_.push_back(r);
  manager_->setRoomData(r);
  const Value t = manager_->createSingleGame(-1000, joining(r));
  sendMsg(ON_SEAT_START, Value::map({{"data", t}}));
  auto seat = manager_->getSeatData();
  ASSERT_TRUE(seat);
  const std::int64_t banker = seat->getLastActionData()->getNextUids().at(0);
  // Every player offers a move; only the banker's is one the table takes.
  useEngine([&](SeatData& table, std::int64_t uid) -> SeatActionData::Ptr {
    if (uid == banker) return SeatPlainPlayer::nextAction(table, uid);
    return pass(uid);
  });
  EXPECT_TRUE(ai_->immediateAction(*manager_));
  settle();
  EXPECT_EQ(manager_->getNumber(), 2);
  EXPECT_EQ(seat->getLastActionData()->getUid(), banker);
  EXPECT_EQ(seat->getLastActionData()->getAction(), MjAction::kDiscard);
  useEngine([](SeatData&, std::int64_t) { return nullptr; });
  EXPECT_FALSE(ai_->immediateAction(*manager_)) << "nothing to apply";
}

// ---- running out of gold -----------------------------------------------------------------------

// Players who wait for an answer while out of gold: the robots and the hosted user.
class ChargingCards : public SeatPlayerCardsData {
 public:
  bool isNeedConfirmLose() const override {
    return chargeStatus_ == ChargeStatus::kCharge && (getRobot() || getHost());
  }
};

class ChargingSeat : public SeatData {
 public:
  SeatPlayerCardsData::Ptr newPlayerCardsData(const Value& entry) const override {
    auto c = std::make_shared<ChargingCards>();
    if (!c->construct(entry)) return nullptr;
    return c;
  }
  bool getIsAllConfirmLose() const override {
    for (const auto& c : getPlayerCardsDataArr()) {
      if (c->getChargeStatus() == ChargeStatus::kCharge) return false;
    }
    return true;
  }
};

class AiManagerConfirmLoseTest : public test::ComputerPlayersFixture {
 protected:
  // The user (hosted) and both robots are out of gold; the other person is not.
  SeatData::Ptr chargingTable(bool online) {
    const std::int64_t self = online ? kSelf : kSelfRobotId;
    const std::map<std::int64_t, std::string> charging = {
        {self, R"("chargeStatus":1,"host":true)"}, {kRobotA, R"("chargeStatus":1)"}, {kRobotB, R"("chargeStatus":1)"}};
    return freshDeal<ChargingSeat>(test::room(online ? kGameOnlineMode : kGameSingleMode, 2),
                                   {self, kRobotA, 1000003, kRobotB}, 1000003, kSeatPlaying, charging);
  }
  std::vector<Value> sentModels(std::string_view name) const {
    std::vector<Value> out;
    for (const auto& r : sent_) {
      if (r->getName() == name) out.push_back(r->getRequestModel());
    }
    return out;
  }
};

TEST_F(AiManagerConfirmLoseTest, AtAServerTableTheHostedUserGivesUpAndTheRobotsAnswerWithTheirNewGold) {
  auto seat = chargingTable(true);
  ASSERT_TRUE(seat);
  sendMsg(EVENT_START_GAMEAI);
  runFor(0.1);
  EXPECT_EQ(ai_->getWillConfirmLoseMap().size(), 3u);
  EXPECT_FALSE(ai_->isDeciding()) << "no moves while answers are awaited";
  runFor(1.9);
  EXPECT_TRUE(sentModels(REQUEST_SEAT_CONFIRM_LOSE).empty() ||
              sentModels(REQUEST_SEAT_CONFIRM_LOSE)[0]["uid"] != Value(kSelf));
  runFor(30);
  const auto answers = sentModels(REQUEST_SEAT_CONFIRM_LOSE);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_TRUE(ai_->getWillConfirmLoseMap().empty());
  for (const Value& a : answers) {
    const std::int64_t uid = a["uid"].asInt();
    if (uid == kSelf) {
      EXPECT_EQ(a["lose"], Value(true));
      EXPECT_EQ(a["gold"], Value(0));
    } else if (a["lose"].truthy()) {
      EXPECT_EQ(a["gold"], Value(seat->getGoldWithUid(uid))) << "giving up keeps the gold";
    } else {
      EXPECT_GT(a["gold"].asInt(), seat->getGoldWithUid(uid)) << "relief or recharge on top of the gold";
    }
  }
  // Once every answer is in, the next decision comes.
  for (const auto& c : seat->getPlayerCardsDataArr()) c->setChargeStatus(ChargeStatus::kInit);
  sendMsg(EVENT_PUBLISH_CONFIRM_LOSE, Value::map({{"uid", kRobotA}, {"lose", false}}));
  EXPECT_TRUE(ai_->hasDelayedDecision());
}

TEST_F(AiManagerConfirmLoseTest, OfflineARobotsReliefIsStoredAsItsBeans) {
  int reliefs = 0;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    rng_.seed(seed);
    SeatData::resetRobotMemory();
    beans_.clear();
    auto seat = chargingTable(false);
    ASSERT_TRUE(seat);
    test::BusRecorder answers({ON_SEAT_CONFIRM_LOSE});
    sendMsg(EVENT_START_GAMEAI);
    runFor(30);
    sendMsg(EVENT_STOP_GAMEAI);
    ASSERT_EQ(answers.events.size(), 3u) << seed;
    for (const auto& e : answers.events) {
      const Value& a = e.msg["data"];
      const std::int64_t uid = a["uid"].asInt();
      if (uid == kSelfRobotId) {
        EXPECT_EQ(a["lose"], Value(true)) << "the hosted user gives up";
        continue;
      }
      if (a["lose"].truthy()) continue;
      ++reliefs;
      auto bean = std::find_if(beans_.begin(), beans_.end(), [&](const auto& b) { return b.first == uid; });
      ASSERT_NE(bean, beans_.end()) << "a single game stores the robot's new beans";
      EXPECT_EQ(a["gold"].asInt(), 1000 - seat->getSettleGoldWithUid(uid) + bean->second);
    }
  }
  EXPECT_GT(reliefs, 0) << "some robot took relief or recharged";
}

}  // namespace
}  // namespace mj::ai_manager_test
