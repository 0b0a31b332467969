// The start-up binding of the computer players (installComputerPlayers) and the plain moves
// behind the engine seam: whose step the device takes, the engine asked first, the table
// manager's seams reaching the registry's driver, and a whole offline hand through them.

#include <gtest/gtest.h>

#include "app/configs/ChargeStatusConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/models/seat/ai/AiManager.h"
#include "app/models/seat/ai/ComputerMoves.h"
#include "app/models/seat/ai/ComputerPlayers.h"
#include "app/models/seat/ai/ComputerPlayersTestSupport.h"

namespace mj {
namespace {

// The size of the uids matters: freshDeal marks a uid below 1000000 as a robot, so 12 and 345 get
// isRobot and 1000007 stays a person.
constexpr std::int64_t kSelf = 1000007;
constexpr std::int64_t kRobotA = 12;
constexpr std::int64_t kRobotB = 345;

// Keeps the fixture's own driver and calls the move functions directly, so what is tested here is
// the decision alone, with no driver timing in between.
class ComputerMovesTest : public test::ComputerPlayersFixture {
 protected:
  excel::RoomRow online_ = test::room(kGameOnlineMode, 2);
};

// Each row deals a fresh table and asks the question twice: through isComputerStep, and through
// plainComputerMove, which must return a move exactly when the step is the device's to take.
TEST_F(ComputerMovesTest, WhoseStepTheDeviceTakes) {
  struct Case {
    const char* name;
    // Decides whose device drives the robots. Beside the user 1000007, the rows with 1000003 leave
    // the robots to this device and the row with 1000009 leaves them to the other person's, so in
    // these rows the higher human uid drives.
    std::int64_t otherHuman;
    std::int64_t banker;
    // The banker holds fourteen tiles and is the one to discard. Asking about someone else, as in
    // the row with banker 12 and asked 345, tests a player with nothing to do.
    std::int64_t asked;
    std::string extra;  // fields of the asked player's tiles entry
    bool debugStep;
    bool takes;
  };
  const Case cases[] = {
      {"a robot's discard, this device drives the robots", 1000003, kRobotA, kRobotA, "", false, true},
      {"a robot's discard, another person's device drives them", 1000009, kRobotA, kRobotA, "", false, false},
      {"a robot with nothing to do", 1000003, kRobotA, kRobotB, "", false, false},
      {"the user's own discard is his choice", 1000003, kSelf, kSelf, "", false, false},
      {"the user's discard under trusteeship", 1000003, kSelf, kSelf, R"("host":true)", false, true},
      {"the user's discard while the step debugger drives", 1000003, kSelf, kSelf, "", true, true},
      {"the user out of gold, even hosted", 1000003, kSelf, kSelf, R"("host":true,"chargeStatus":1)", false, false},
      {"another person's discard", 1000003, 1000003, 1000003, "", false, false},
      {"a robot out of gold", 1000003, kRobotA, kRobotA, R"("chargeStatus":1)", false, false},
  };
  for (const Case& c : cases) {
    std::map<std::int64_t, std::string> extra;
    // An empty extra must stay out of the map: freshDeal puts a comma before whatever it finds
    // there, and a comma with no field after it would break the JSON of the tiles entry.
    if (!c.extra.empty()) extra[c.asked] = c.extra;
    auto seat = freshDeal(online_, {kSelf, kRobotA, c.otherHuman, kRobotB}, c.banker, kSeatPlaying, extra);
    ASSERT_TRUE(seat) << c.name;
    auto player = seat->getPlayerCardsDataWithUid(c.asked);
    ASSERT_TRUE(player) << c.name;
    EXPECT_EQ(isComputerStep(*seat, *player, c.debugStep), c.takes) << c.name;
    // plainComputerMove has no parameter for the step debugger and reads the switch from the seat
    // services, so the row that sets debugStep can be checked through isComputerStep only.
    auto move = c.debugStep ? nullptr : plainComputerMove(*seat, c.asked);
    if (!c.debugStep) { EXPECT_EQ(static_cast<bool>(move), c.takes) << c.name; }
    if (move) {
      EXPECT_EQ(move->getUid(), c.asked);
      EXPECT_EQ(move->getAction(), MjAction::kDiscard) << c.name;
    }
  }
}

// The step debugger's switch is asked only where it decides the plain move (the user's own
// choices outside trusteeship), and then it decides it.
TEST_F(ComputerMovesTest, ThePlainMoveAsksTheStepDebuggerOnlyWhereItDecides) {
  struct Case {
    const char* name;
    std::int64_t otherHuman;
    std::int64_t banker;
    std::string extra;  // fields of the banker's tiles entry
    bool debugging;
    bool takes;
    // How often one plain move may ask the switch. The out-of-gold row shows the order: the switch
    // would say yes, yet it is asked 0 times and no move comes.
    int asked;
  };
  const Case cases[] = {
      {"a robot's discard, this device drives the robots", 1000003, kRobotA, "", true, true, 0},
      {"a robot's discard, another person's device drives them", 1000009, kRobotA, "", true, false, 0},
      {"the user's own discard", 1000003, kSelf, "", false, false, 1},
      {"the user's own discard while the step debugger drives", 1000003, kSelf, "", true, true, 1},
      {"the user's discard under trusteeship", 1000003, kSelf, R"("host":true)", false, true, 0},
      {"the user out of gold", 1000003, kSelf, R"("chargeStatus":1)", true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int asked = 0;
    // Starts from a copy of the current services, so replacing one function leaves the fixture's
    // other ones in place.
    SeatServices s = seatServices();
    // Installed before the deal, so a call made while dealing would be counted too. The rows that
    // expect 0 therefore also show that freshDeal never asks.
    s.debugZnStep = [&asked, debugging = c.debugging] {
      ++asked;
      return debugging;
    };
    setSeatServices(std::move(s));
    std::map<std::int64_t, std::string> extra;
    if (!c.extra.empty()) extra[c.banker] = c.extra;
    auto seat = freshDeal(online_, {kSelf, kRobotA, c.otherHuman, kRobotB}, c.banker, kSeatPlaying, extra);
    ASSERT_TRUE(seat);
    auto move = plainComputerMove(*seat, c.banker);
    EXPECT_EQ(static_cast<bool>(move), c.takes);
    EXPECT_EQ(asked, c.asked);
    if (move) { EXPECT_EQ(move->getAction(), MjAction::kDiscard); }
  }
}

// Puts a scripted engine in the table's seam and the installed binding around it, so a test can
// see both whom the engine was asked about and what the binding did with its answer.
class ComputerPlayersTest : public test::ComputerPlayersFixture {
 protected:
  // The order matters. The base builds the services, then the scripted engine goes into the seam,
  // and installComputerPlayers comes last because it puts the plain moves behind whatever engine
  // is there. Setting the engine afterwards would replace the binding itself.
  void SetUp() override {
    ComputerPlayersFixture::SetUp();
    // The registry's driver is the one that plays here.
    ai_->clear();
    // ai_ stays null for the rest of each test. The fixture's TearDown checks for that before it
    // clears the driver.
    ai_.reset();
    SeatServices s = seatServices();
    // The uid is noted before the answer is looked up, so a call that yields nothing still counts.
    // With no engineAnswer_ set the engine returns null, which is the case where the plain moves
    // step in.
    s.aiActionWithUid = [this](SeatData&, std::int64_t uid) -> SeatActionData::Ptr {
      engineAsked_.push_back(uid);
      return engineAnswer_ ? engineAnswer_(uid) : nullptr;
    };
    setSeatServices(std::move(s));
    ComputerPlayersOptions options;
    options.willStartGame = [this](std::int64_t gold, const excel::RoomRow& room) {
      starts_.push_back({gold, room.roomId});
      return std::vector<std::string>{"started"};
    };
    installComputerPlayers(std::move(options));
  }

  // Uids in the order of the calls, with repeats kept, so comparing the whole list also proves
  // that nobody else was asked.
  std::vector<std::int64_t> engineAsked_;
  std::function<SeatActionData::Ptr(std::int64_t)> engineAnswer_;
  // Pairs of gold and room id, one for each start notice.
  std::vector<std::pair<std::int64_t, std::int64_t>> starts_;
};

TEST_F(ComputerPlayersTest, TheInstalledEngineAnswersFirstAndThePlainMovesStandBehindIt) {
  auto seat = freshDeal(test::room(kGameOnlineMode, 2), {kSelf, kRobotA, 1000003, kRobotB}, kRobotA);
  ASSERT_TRUE(seat);
  // The engine gives nothing: the plain move for the robot whose step the device takes.
  auto move = seat->getAiActionWithUid(kRobotA);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->getAction(), MjAction::kDiscard);
  // Exactly one entry: the engine was asked once, gave null, and the plain discard followed
  // without a second question.
  EXPECT_EQ(engineAsked_, std::vector<std::int64_t>{kRobotA});
  EXPECT_FALSE(seat->getAiActionWithUid(kSelf)) << "never the user's own choice";
  // The engine's answer wins.
  auto pass = SeatActionData::create(Value::map({{"uid", kRobotA}, {"action", toInt(MjAction::kPass)}}));
  engineAnswer_ = [&](std::int64_t) { return pass; };
  // Compares the pointers, so the engine's own object has to come back, not an equal one or the
  // plain discard.
  EXPECT_EQ(seat->getAiActionWithUid(kRobotA), pass);
}

// The engine would answer anybody; only the banker has a move open (his discard), so only he is
// asked: a move for anybody else would be refused by the table.
TEST_F(ComputerPlayersTest, APlayerWithNoMoveOpenIsNotAskedOfTheEngine) {
  auto seat = freshDeal(test::room(kGameOnlineMode, 2), {kSelf, kRobotA, 1000003, kRobotB}, kRobotA);
  ASSERT_TRUE(seat);
  // An engine that would pass for any uid. A null result below can then only come from the
  // binding, not from the engine.
  engineAnswer_ = [](std::int64_t uid) {
    return SeatActionData::create(Value::map({{"uid", uid}, {"action", toInt(MjAction::kPass)}}));
  };
  // The L suffix matters where std::int64_t is long: a braced list in a range for must have a
  // single element type, and a plain int literal among the constants would not compile.
  for (std::int64_t uid : {kSelf, 1000003L, kRobotB}) {
    auto player = seat->getPlayerCardsDataWithUid(uid);
    ASSERT_TRUE(player);
    EXPECT_FALSE(hasMoveOpen(*player)) << uid;
    EXPECT_FALSE(seat->getAiActionWithUid(uid)) << uid;
  }
  auto banker = seat->getPlayerCardsDataWithUid(kRobotA);
  ASSERT_TRUE(banker);
  EXPECT_TRUE(hasMoveOpen(*banker));
  auto move = seat->getAiActionWithUid(kRobotA);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->getAction(), MjAction::kPass) << "the engine's answer";
  // Four players were asked for a move but the engine saw one. The other three were turned away
  // before the call.
  EXPECT_EQ(engineAsked_, std::vector<std::int64_t>{kRobotA});
}

TEST_F(ComputerPlayersTest, TheTableManagersSeamsReachTheRegistrysDriver) {
  // Installing the binding in SetUp does not make the registry's driver yet; newManager does.
  EXPECT_FALSE(gMgr().hasManager(AiManager::kModulePath));
  newManager();
  EXPECT_TRUE(gMgr().hasManager(AiManager::kModulePath)) << "made with the table manager";
  EXPECT_TRUE(gMgr().hasManager(AiChatManager::kModulePath));
  AiManager& driver = AiManager::getInstance();

  auto seat = freshDeal(test::room(kGameOnlineMode, 2), {kSelf, kRobotA, 1000003, kRobotB}, kRobotA);
  sendMsg(EVENT_START_GAMEAI);
  EXPECT_TRUE(driver.getEnableGameAi());
  seatManagerServices().stopGameAi();
  EXPECT_FALSE(driver.getEnableGameAi());

  // The engines hear of a start through the installed notice.
  const auto r = test::room(kGameSingleMode, 2);
  // The gold 4321 and the room must arrive unchanged in the willStartGame notice, and just once.
  manager_->ai_willStartGameForSingle(4321, r);
  ASSERT_EQ(starts_.size(), 1u);
  EXPECT_EQ(starts_[0], std::make_pair(std::int64_t{4321}, r.roomId));
}

TEST_F(ComputerPlayersTest, TheCatchUpsMovesComeFromTheDriver) {
  newManager();
  usePayingTables(2);
  auto r = test::room(kGameSingleMode, 2);
  rooms_.push_back(r);
  manager_->setRoomData(r);
  const Value t = manager_->createSingleGame(-1000, joining(r));
  sendMsg(ON_SEAT_START, Value::map({{"data", t}}));
  auto seat = manager_->getSeatData();
  ASSERT_TRUE(seat);
  // The user's turns must be playable too. A plain move for the user comes only under trusteeship
  // or with the step debugger, so without this the ticks could stop at the user's first choice.
  manager_->requestHost(-1000);
  settle();
  // Every catch-up tick applies the next move at once, whoever's it is.
  for (int i = 0; i < 6; ++i) {
    // Read anew on each pass, so the check is that one tick adds exactly one action, never none
    // and never two.
    const std::int64_t before = manager_->getNumber();
    seatManagerServices().aiImmediateAction(*manager_);
    settle();
    EXPECT_EQ(manager_->getNumber(), before + 1) << i;
  }
  EXPECT_TRUE(ai_ == nullptr);
}

TEST_F(ComputerPlayersTest, AWholeOfflineHandRunsThroughTheInstalledBinding) {
  newManager();
  usePayingTables(2);
  auto r = test::room(kGameSingleMode, 2);
  rooms_.push_back(r);
  manager_->setRoomData(r);
  const Value t = manager_->createSingleGame(-1000, joining(r));
  // Made before the table starts so that no action is missed. Listening to
  // EVENT_PUBLISH_LAST_ACTION also makes this recorder the reader for whom the action records are
  // built.
  test::BusRecorder events({EVENT_PUBLISH_LAST_ACTION, EVENT_SEAT_END});
  sendMsg(ON_SEAT_START, Value::map({{"data", t}}));
  auto seat = manager_->getSeatData();
  ASSERT_TRUE(seat);
  manager_->requestHost(-1000);
  sendMsg(EVENT_START_GAMEAI);
  runToEnd();
  // runToEnd also returns when its time limit passes, so the status is what proves that the hand
  // finished.
  EXPECT_EQ(seat->getStatus(), kSeatEnd);
  EXPECT_GT(events.of(EVENT_PUBLISH_LAST_ACTION).size(), 8u);
  for (const Value& applied : events.of(EVENT_PUBLISH_LAST_ACTION)) {
    EXPECT_TRUE(applied["actionData"]["number"].isInt()) << "a listener besides the driver reads every record";
  }
  EXPECT_EQ(events.of(EVENT_SEAT_END).size(), 1u);
  // The engine had no answer set and returned null each time, so the hand was played to its end by
  // the plain moves.
  EXPECT_FALSE(engineAsked_.empty()) << "the installed engine was asked first";
}

TEST_F(ComputerPlayersTest, TheRecordOfAnAppliedActionIsBuiltOnlyForAListenerBesidesTheDriver) {
  MsgBus& bus = appMsgBus();
  EXPECT_FALSE(appliedActionHasReaders(bus)) << "nobody listens but the driver, if it is made";
  AiManager& driver = AiManager::getInstance();
  EXPECT_FALSE(appliedActionHasReaders(bus)) << "the driver reads nothing of the record";
  {
    // Registered only within this block. Leaving it must bring the answer back to false, which the
    // next check relies on.
    test::BusRecorder view({EVENT_PUBLISH_LAST_ACTION});
    EXPECT_TRUE(appliedActionHasReaders(bus)) << "a table view beside the driver";
  }
  EXPECT_FALSE(appliedActionHasReaders(bus));
  driver.clear();
  EXPECT_FALSE(appliedActionHasReaders(bus)) << "the driver stopped listening";
  test::BusRecorder alone({EVENT_PUBLISH_LAST_ACTION});
  EXPECT_TRUE(appliedActionHasReaders(bus)) << "one listener that is not the driver";
}

TEST_F(ComputerPlayersTest, TheAnswerForOneBusIsNeverAnotherBussOrAnEarlierOne) {
  // The answer is kept from one applied action to the next: it must follow each bus's own
  // registrations, asked alternately, and every change of them.
  MsgBus& app = appMsgBus();
  AiManager::getInstance();
  MsgBus other;
  // Needs no members: it serves only as the identity under which a handler is registered and
  // removed.
  struct Listener : MsgListener {};
  Listener reader;
  EXPECT_FALSE(appliedActionHasReaders(app));
  EXPECT_FALSE(appliedActionHasReaders(other));
  other.regMsg(
      reader, [](const MsgEvent&) {}, EVENT_PUBLISH_LAST_ACTION);
  // The three checks switch between the buses with no registration in between, so an answer
  // remembered without its bus would show up here.
  EXPECT_FALSE(appliedActionHasReaders(app)) << "the reader is on the other bus";
  EXPECT_TRUE(appliedActionHasReaders(other));
  EXPECT_FALSE(appliedActionHasReaders(app));
  other.unregMsg(reader, EVENT_PUBLISH_LAST_ACTION);
  EXPECT_FALSE(appliedActionHasReaders(other)) << "the reader left";
  other.regMsg(
      reader, [](const MsgEvent&) {}, EVENT_PUBLISH_LAST_ACTION);
  EXPECT_TRUE(appliedActionHasReaders(other)) << "and came back";
  // reader is declared after the bus and so destroyed before it. Its registration is taken off
  // while both still exist.
  other.unregAllMsg(reader);
}

TEST_F(ComputerPlayersTest, AWholeOfflineHandNeedsNoActionRecordsWhenTheDriverListensAlone) {
  newManager();
  usePayingTables(2);
  auto r = test::room(kGameSingleMode, 2);
  rooms_.push_back(r);
  manager_->setRoomData(r);
  const Value t = manager_->createSingleGame(-1000, joining(r));
  // Records the end of the table only. Adding EVENT_PUBLISH_LAST_ACTION would make this recorder a
  // reader and defeat the test.
  test::BusRecorder events({EVENT_SEAT_END});
  sendMsg(ON_SEAT_START, Value::map({{"data", t}}));
  auto seat = manager_->getSeatData();
  ASSERT_TRUE(seat);
  manager_->requestHost(-1000);
  sendMsg(EVENT_START_GAMEAI);
  // The precondition of the test, checked after the driver has started and before the first tick.
  ASSERT_FALSE(appliedActionHasReaders(appMsgBus()));
  runToEnd();
  EXPECT_EQ(seat->getStatus(), kSeatEnd);
  // With no records to count, the table's own action number shows that the hand was really played.
  EXPECT_GT(manager_->getNumber(), 8);
  EXPECT_EQ(events.of(EVENT_SEAT_END).size(), 1u);
}

}  // namespace
}  // namespace mj
