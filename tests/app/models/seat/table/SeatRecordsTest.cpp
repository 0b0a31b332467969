// The small table records (discards, task, waiting tiles, wins) and the seated player with his
// gold rule and streaks.

#include <gtest/gtest.h>

#include "app/configs/IdConfig.h"
#include "app/configs/MjDiscardStatusConfig.h"
#include "app/configs/PointIdConfig.h"
#include "app/models/seat/SeatPlayerData.h"
#include "app/models/seat/SeatSmallRecords.h"
#include "app/models/seat/table/SeatTableTestSupport.h"

namespace mj {
namespace {

using test::json;

// A status is a set of bits, and a query holds when every asked bit is present. Asking for 0 is
// the exception: it matches an empty status and nothing else, so status 8 answers no to 0.
TEST(SeatOutDataTest, StatusQueries) {
  struct Case {
    int status;
    int asked;
    bool expected;
  };
  // Status 3 is bits 1 and 2, so it answers yes to 1, 2 and 3 but no to 4. Status 40 is 32 + 8: it
  // holds 32 and 40, but not 48, because bit 16 is missing.
  for (const Case& c : {Case{0, 0, true}, Case{8, 0, false}, Case{3, 1, true}, Case{3, 2, true}, Case{3, 3, true},
                        Case{3, 4, false}, Case{40, 32, true}, Case{40, 40, true}, Case{40, 48, false}}) {
    EXPECT_EQ(SeatOutData(5, c.status).isHasStatus(c.asked), c.expected) << c.status << " asked " << c.asked;
  }
  SeatOutData out(5, MjDiscardStatus::kBePeng);
  // The same bit is added a second time. Plain addition would turn it into a different status;
  // merging bits leaves it as it was.
  out.addStatus(MjDiscardStatus::kBePeng);
  EXPECT_EQ(out.getStatus(), MjDiscardStatus::kBePeng) << "a bit is not counted twice";
  EXPECT_EQ(SeatOutData::fromTable(json(R"({"card":9,"status":33})"))->toTable(), json(R"({"card":9,"status":33})"));
  // Reading returns an empty result for a status or tile id it does not accept, so a caller has to
  // test the result before using it.
  EXPECT_FALSE(SeatOutData::fromTable(json(R"({"card":9,"status":200})")));
  EXPECT_FALSE(SeatOutData::fromTable(json(R"({"card":50})")));
}

// The id decides whether there is a task. A value and a double without an id give nothing, and so
// does a null input, while a missing double is filled in as 0.
TEST(SeatTaskDataTest, ATaskExistsOnlyWithAnId) {
  EXPECT_FALSE(SeatTaskData::create(json(R"({"value":5,"double":2})")));
  EXPECT_FALSE(SeatTaskData::create(Value()));
  auto task = SeatTaskData::create(json(R"({"id":5,"value":51})"));
  ASSERT_TRUE(task);
  EXPECT_EQ(task->toTable(), json(R"({"id":5,"value":51,"double":0})"));
  EXPECT_EQ(task->tostring(), "<SeatTaskData>");
}

// The raw pattern ids and the pattern list built from them are separate. The list drops 9999 and
// keeps 51 and 73, while the table written back still carries the three ids as received.
TEST(SeatWinDataTest, ThePatternListIsMadeOnceWhicheverFamilyAsksFirst) {
  EXPECT_FALSE(SeatWinData::create(Value()));
  auto win = SeatWinData::create(json(R"({"action":11,"uid":3,"fromUid":4,"points":[51,9999,73],"allPoint":9})"));
  ASSERT_TRUE(win);
  const auto& guoBiao = win->getGuoBiaoPointDataArr();
  ASSERT_EQ(guoBiao.size(), 2u) << "an id without a pattern is dropped";
  EXPECT_EQ(guoBiao[0].id, PointIdConfig::CHICKEN_HAND);
  // Comparing addresses proves that the second family gets the very list the first one built, not
  // an equal copy.
  EXPECT_EQ(&win->getRavaravPointDataArr(), &guoBiao);
  EXPECT_EQ(win->getRavaravPointDataArr().size(), 2u);
  EXPECT_EQ(win->toTable(), json(R"({"action":11,"uid":3,"fromUid":4,"points":[51,9999,73],"allPoint":9})"));
  // The constructor takes id, point and count in that order, while the text lists its keys
  // alphabetically.
  EXPECT_EQ(SeatWaitWinData(5, 8, 3).tostring(), R"({"count":3,"id":5,"point":8})");
}

// The copy made without a table is the record its table reads back as, at the reader's bounds
// and past them.
TEST(SeatWinDataTest, AReadBackIsWhatItsTableReadsBackAs) {
  struct Case {
    const char* what;
    int action;
    // An absent list and an empty list are different inputs here, and both have to survive the
    // trip.
    std::optional<std::vector<int>> points;
    bool readsBack;
  };
  // The cases sit on both sides of the reader's limits: action codes 0 to 255 and pattern ids 0 to
  // 100000 are accepted. One bad pattern id refuses the whole record, as with 3 followed by
  // 100001.
  const Case cases[] = {
      {"a win without patterns", 12, std::nullopt, true},
      {"an empty pattern list", 12, std::vector<int>{}, true},
      {"the highest code and pattern id", 255, std::vector<int>{0, 100000}, true},
      {"a code past a byte", 256, std::vector<int>{3}, false},
      {"a negative code", -1, std::nullopt, false},
      {"a pattern id past the highest", 11, std::vector<int>{3, 100001}, false},
      {"a negative pattern id", 11, std::vector<int>{-1}, false},
  };
  for (const Case& c : cases) {
    SeatWinData win;
    win.setAction(c.action);
    win.setUid(-1002);
    win.setFromUid(7);
    win.setPoints(c.points);
    win.setAllPoint(88);
    // Two routes from the same record: through its table and the reader, and directly. They have
    // to agree on refusal as well as on content, so a limit changed in one has to change in the
    // other.
    const auto viaTable = SeatWinData::create(win.toTable());
    const auto copy = win.readBack();
    // These are assertions rather than expectations because both results are dereferenced below.
    ASSERT_EQ(static_cast<bool>(viaTable), c.readsBack) << c.what;
    ASSERT_EQ(static_cast<bool>(copy), c.readsBack) << c.what;
    if (!copy) continue;
    EXPECT_EQ(copy->toTable(), viaTable->toTable()) << c.what;
    EXPECT_EQ(copy->getPoints(), viaTable->getPoints()) << c.what;
  }
}

class SeatPlayerDataTest : public test::SeatServicesFixture {
 protected:
  void extend(SeatServices& s) override {
    s.singleGamePlayerTable = [this](std::int64_t uid) -> std::optional<Value> {
      if (uid == -1001) return json("{\"uid\":-1001,\"gold\":" + std::to_string(storedGold_) + "}");
      return std::nullopt;
    };
  }
  std::int64_t storedGold_ = 0;
};

// Without a flag the uid decides: 999999 and -5 are robots, while 1000000 is the first id on the
// human side and -1000 is human despite being negative. An explicit isRobot of true overrides both
// exceptions.
TEST_F(SeatPlayerDataTest, RobotFlagByUid) {
  struct Case {
    const char* entry;
    bool robot;
  };
  for (const Case& c : {Case{R"({"uid":999999})", true}, Case{R"({"uid":1000000})", false},
                        Case{R"({"uid":-1000})", false}, Case{R"({"uid":-1000,"isRobot":true})", true},
                        Case{R"({"uid":-5})", true}, Case{R"({"uid":3000000,"isRobot":true})", true}}) {
    EXPECT_EQ(SeatPlayerData::make(json(c.entry))->getRobot(), c.robot) << c.entry;
  }
}

// The gold handed in replaces the player's 1000, and at an open local table the hand's settle gold
// is then applied with a floor of 0: 500 - 300 = 200, but 500 - 600 gives 0. A server-settled
// table takes the 500 unchanged.
TEST_F(SeatPlayerDataTest, ConfirmLoseFollowsTheGoldRule) {
  struct Case {
    const char* name;
    bool local;
    bool settled;
    std::int64_t settleGold;
    bool lose;
    std::optional<std::int64_t> gold;
    // An empty answer means the call was refused because the player is already settled; his gold
    // then stays at 1000. A missing gold is different: the answer is true, but the gold does not
    // move.
    std::optional<bool> answer;
    std::int64_t after;
  };
  const Case cases[] = {
      {"pay in at a local table", true, false, -300, false, 500, true, 200},
      {"pay in that does not cover the hand", true, false, -600, false, 500, true, 0},
      {"give up with a negative gold", true, false, -300, true, -50, true, 0},
      {"already settled", true, true, -300, false, 500, std::nullopt, 1000},
      {"no gold given", true, false, -300, false, std::nullopt, true, 1000},
      {"server-settled table", false, false, -300, false, 500, true, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = SeatPlayerData::make(json(R"({"uid":1000001,"gold":1000})"));
    p->setIsLocalSettle(c.local);
    if (c.settled) p->setIsDidSettle(true);
    p->setSettleGold(c.settleGold);
    EXPECT_EQ(p->confirmLose(c.lose, c.gold), c.answer);
    EXPECT_EQ(p->getGold(), c.after);
  }
  // The store says 77 and the call says 900; the store wins for this uid.
  storedGold_ = 77;
  auto offline = SeatPlayerData::make(json(R"({"uid":-1001,"gold":5})"));
  EXPECT_EQ(offline->confirmLose(false, 900), std::optional<bool>(true));
  EXPECT_EQ(offline->getGold(), 77) << "an offline player's gold is the offline store's";
}

// While a hand is open, a new profile gold is the amount before the hand, so the settle gold is
// put on top: 800 - 300 = 500. The confirm gold goes the other way and takes the settle gold out
// again: 500 + 300 = 800.
TEST_F(SeatPlayerDataTest, ProfileGoldAndConfirmGoldKeepTheHandsChanges) {
  auto p = SeatPlayerData::make(json(R"({"uid":1000001,"gold":1000})"));
  p->setIsLocalSettle(true);
  p->addSettleGold(-300);
  p->updateProfileGold(800);
  EXPECT_EQ(p->getGold(), 500);
  EXPECT_EQ(p->getConfirmGold(), 800);
  // With gold 0 the reverse sum would give 300, so zero has to be handled before the settle gold
  // is taken out.
  p->setGold(0);
  EXPECT_EQ(p->getConfirmGold(), 0) << "nothing left whatever the settle gold";
  // Settling sets the final gold and clears the settle gold, after which later profile updates are
  // no longer adjusted.
  p->didSettle(650);
  EXPECT_EQ(p->getGold(), 650);
  EXPECT_EQ(p->getSettleGold(), 0);
  p->updateProfileGold(900);
  EXPECT_EQ(p->getGold(), 900) << "settled: the profile gold as it is";
  p->updateProfileGold(std::nullopt);
  EXPECT_EQ(p->getGold(), 900);
}

// A payment that moves the same amount whichever uid is asked about, so the test controls the
// change through delta alone.
struct FixedPayment : SeatRealTimeSettle {
  std::int64_t delta = 0;
  std::int64_t getDeltaGoldWithUid(std::int64_t) const override { return delta; }
  Value toTable() const override { return Value::map(); }
};

TEST_F(SeatPlayerDataTest, RealTimePaymentsMoveGoldOnlyAtOpenLocalTables) {
  FixedPayment pay;
  pay.delta = -120;
  auto p = SeatPlayerData::make(json(R"({"uid":1000001,"gold":1000})"));
  p->realTimeSettle(pay);
  EXPECT_EQ(p->getGold(), 1000) << "not a local table";
  p->setIsLocalSettle(true);
  p->realTimeSettle(pay);
  EXPECT_EQ(p->getGold(), 880);
  // The value is -120 and not -240, which shows that the payment refused before the table became
  // local left no trace in the settle gold either.
  EXPECT_EQ(p->getSettleGold(), -120);
  // Restoring a payment adds to the settle gold alone. Taking it from the gold as well would
  // charge the player twice.
  p->initRealTimeSettle(pay);
  EXPECT_EQ(p->getGold(), 880) << "a restored payment is already in the gold";
  EXPECT_EQ(p->getSettleGold(), -240);
}

// curWins is the running streak and wins the best one, so wins stays at 5 while the streak climbs
// from 3 to 5 and moves to 6 together with it. A tie ends the streak but leaves the best.
TEST_F(SeatPlayerDataTest, StreaksAndSeatNames) {
  auto p = SeatPlayerData::make(json(R"({"uid":1000001,"curWins":3,"wins":5,"direction":2})"));
  p->didWin();
  EXPECT_EQ(p->getCurWins(), 4);
  EXPECT_EQ(p->getWins(), 5);
  p->didWin();
  EXPECT_EQ(p->getCurWins(), 5);
  EXPECT_EQ(p->getWins(), 5);
  p->didWin();
  EXPECT_EQ(p->getCurWins(), 6);
  EXPECT_EQ(p->getWins(), 6);
  p->didTie();
  EXPECT_EQ(p->getCurWins(), 0);
  EXPECT_EQ(p->getFromName(), std::optional<std::string>("对家"));
  const Value t = p->toTable();
  for (const char* key : {"uid", "gold", "wins", "curWins", "ready", "host", "isRobot", "direction", "position"}) {
    EXPECT_TRUE(t.has(key)) << key;
  }
  // A table that has straight instead of curWins still supplies the running streak.
  EXPECT_EQ(SeatPlayerData::make(json(R"({"uid":1,"straight":4})"))->getCurWins(), 4) << "older servers' streak";
}

}  // namespace
}  // namespace mj
