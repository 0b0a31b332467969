// The player's package condition data and the tests asked of it.
#include <functional>

#include "app/models/package/PackageDebugOverrides.h"
#include "app/models/package/PackageTestSupport.h"
#include "app/utils/Stores.h"

namespace mj {
namespace {

using packagetest::PackageTest;

// The fixture adds only a day length, so a case can write a payment time as a number of days
// before now().
class PackageConditionsTest : public PackageTest {
 protected:
  static constexpr std::int64_t kDay = RZTime::kSecondsPerDay;
};

// No record has been set before these reads, so they fix what callers get until the server's data
// arrives: totals and counts read as 0, yes-or-no questions as false, and the statement list as a
// null pointer that must be checked before use.
TEST_F(PackageConditionsTest, MissingDataReadsAsZero) {
  EXPECT_FALSE(conditions().isPayed());
  EXPECT_EQ(conditions().getTotalPay(), 0);
  EXPECT_EQ(conditions().getDayStatementList(), nullptr);
  EXPECT_FALSE(conditions().getPayDayArrCount(5));
  EXPECT_EQ(conditions().getPackageTriggeTimes(23), 0);
  EXPECT_FALSE(conditions().activeDaysIsPayed(0));
}

// The three arguments act as weights whose shares add up. With this record the first alone gives
// 10 and the third alone gives 10, so both together give 20, while the second adds 5 to the first
// and makes 15.
TEST_F(PackageConditionsTest, AveragePaymentByParams) {
  conditions().setPackageConditions(
      Value::map({{"totalPay", 3000}, {"countPayTimes", 3}, {"countPayDays", 2}, {"lastPay", 10}}));
  struct Case {
    double a, b, c, expected;
  };
  for (const Case& c : {Case{1, 0, 0, 10}, Case{1, 1, 0, 15}, Case{0, 0, 1, 10}, Case{1, 0, 1, 20}}) {
    EXPECT_DOUBLE_EQ(conditions().getPayAverageByParams(c.a, c.b, c.c), c.expected) << c.a << " " << c.b << " " << c.c;
  }
  // The totals stay in the record and only lastPay is left out, so the 0 comes from the missing
  // last payment and not from an empty record.
  conditions().setPackageConditions(Value::map({{"totalPay", 3000}, {"countPayTimes", 3}, {"countPayDays", 2}}));
  EXPECT_EQ(conditions().getPayAverageByParams(1, 0, 0), 0) << "no last payment";
}

// The answer is true when the last payment lies outside the window. For 3 to 7 days, a payment 5
// days back gives false, while 2 and 8 days back give true. With a start of 0 and no end, both 0
// and 40 days back are inside, so both give false.
TEST_F(PackageConditionsTest, PaidWithinDays) {
  struct Case {
    std::int64_t daysBack;
    std::int64_t from;
    std::optional<std::int64_t> to;
    bool expected;
  };
  const Case cases[] = {
      {0, 0, std::nullopt, false}, {40, 0, std::nullopt, false}, {2, 3, 7, true}, {5, 3, 7, false}, {8, 3, 7, true},
  };
  for (const Case& c : cases) {
    conditions().setPackageConditions(Value::map({{"dateLastPay", now() - c.daysBack * kDay}}));
    EXPECT_EQ(conditions().activeDaysIsPayed(c.from, c.to), c.expected) << c.daysBack << " days back";
  }
  // A payment made now counts as today's, and one exactly a day older does not.
  conditions().setPackageConditions(Value::map({{"dateLastPay", now()}}));
  EXPECT_TRUE(conditions().todayIsPayed());
  conditions().setPackageConditions(Value::map({{"dateLastPay", now() - kDay}}));
  EXPECT_FALSE(conditions().todayIsPayed());
}

TEST_F(PackageConditionsTest, DayFlagCountsAreCachedUntilNewData) {
  // Most recent day first: bits 31, 30 and 28 set.
  const std::int64_t bits = (1LL << 31) | (1LL << 30) | (1LL << 28);
  // Both fields get the same bits, so differing counts below can only come from the calls. The LL
  // suffix matters: in a 32-bit int, bit 31 is the sign bit, and widening it would give a negative
  // number.
  conditions().setPackageConditions(Value::map({{"payDayArr", bits}, {"activeDayArr", bits}}));
  // Three days cover bits 31, 30 and 29, of which two are set. Five days would also reach bit 28
  // and give 3, but the first result is kept whatever number of days is asked for next.
  EXPECT_EQ(conditions().getPayDayArrCount(3), 2);
  EXPECT_EQ(conditions().getPayDayArrCount(5), 2) << "the count of the first call stays";
  // The active days are counted apart from the paid days, so this first call really looks at five
  // days and finds 3.
  EXPECT_EQ(conditions().getActiveDayArrCount(5), 3);
  // Setting a new record drops the kept count, which lets the same question about five days now
  // give 3.
  conditions().setPackageConditions(Value::map({{"payDayArr", bits}}));
  EXPECT_EQ(conditions().getPayDayArrCount(5), 3);
}

// Ranks start at 1 for the latest date and follow the dates, not the places in the list: 300
// stands second here but has rank 1. Rank 0, a rank past the end and a missing rank all give 0, so
// callers can't tell them apart.
TEST_F(PackageConditionsTest, ActiveDayByRank) {
  conditions().setPackageConditions(Value::map(
      {{"dayStatementList",
        Value::list({Value::map({{"date", 100}}), Value::map({{"date", 300}}), Value::map({{"date", 200}})})}}));
  EXPECT_EQ(conditions().getActivedTimeByDay(1), 300);
  EXPECT_EQ(conditions().getActivedTimeByDay(3), 100);
  EXPECT_EQ(conditions().getActivedTimeByDay(4), 0);
  EXPECT_EQ(conditions().getActivedTimeByDay(0), 0);
  EXPECT_EQ(conditions().getActivedTimeByDay(std::nullopt), 0);
}

// The conditions and the manager work on the same buy rows. A count raised through one must be
// visible through the other, so replacing a row by a copy on either side would break this test.
TEST_F(PackageConditionsTest, BuyRowsAreSharedWithThePackageParams) {
  conditions().setPackageConditions(Value::map(
      {{"packageBuyTimes",
        Value::list({Value::map({{"id", 22}, {"dayTriggeTimes", 1}}), Value::map({{"id", 20}, {"totalTimes", 0}})})}}));
  // The row starts with dayTriggeTimes 1, so one more trigger makes 2, read first through the
  // conditions and then through the manager.
  conditions().addPackageTriggerTimes(22);
  EXPECT_EQ(conditions().getPackageTriggeTimes(22), 2);
  EXPECT_EQ(manager().getPackageBuyItem(22)["dayTriggeTimes"].asInt(), 2) << "one row seen through both";
  // The opposite direction: the manager raises totalTimes from 0 to 1 and the conditions see it.
  manager().addPackageBuyTimes(20);
  EXPECT_EQ((*conditions().getTriggerPackageBuyTimesById(20))["totalTimes"].asInt(), 1);
  conditions().addPackageTriggerTimes(99);
  EXPECT_EQ(conditions().getPackageTriggeTimes(99), 0) << "no row, nothing counted";
}

// One refusal among those a row asks for is enough, but a refusal it does not ask for does not
// help: the last case asks for the broke recharge, and only the other one was refused. If the row
// also asks for relief to be over, none may be left to claim.
TEST_F(PackageConditionsTest, RefusalAndReliefRowCheck) {
  struct Case {
    bool askBroke, askDown, askRelief;
    bool brokeRefused, downRefused, relief;
    bool expected;
  };
  const Case cases[] = {
      {true, true, false, false, true, false, true},    // only the go-down recharge was refused
      {false, false, false, true, true, false, false},  // asks for no refusal: never passes
      {true, false, true, true, false, true, false},    // relief still to claim
      {true, false, true, true, false, false, true},   {true, false, false, false, true, false, false},
  };
  for (const Case& c : cases) {
    // Each pass sets both refusal flags and the relief state again, so no case depends on the one
    // before it.
    conditions().setIsDidAtSeatRefusedBrokeRecharge(c.brokeRefused);
    conditions().setIsDidAtSeatRefusedDownRecharge(c.downRefused);
    reliefLeft = c.relief;
    const Value row = Value::map({{"isNeedRefusedBrokeRecharge", c.askBroke},
                                  {"isNeedRefusedDownRecharge", c.askDown},
                                  {"isNeedReliefOver", c.askRelief}});
    EXPECT_EQ(conditions().checkIsRefusedRechargeAndReliefOver(row), c.expected)
        << c.askBroke << c.askDown << c.askRelief << c.brokeRefused << c.downRefused << c.relief;
  }
}

// The flag belongs to the day on which it was set. Nothing clears it here; moving the clock on by
// one day is enough for it to read false.
TEST_F(PackageConditionsTest, TheSeatRechargeFlagLastsOneDay) {
  conditions().setIsTodayDidShowSeatRecharge(true);
  EXPECT_TRUE(conditions().getIsTodayDidShowSeatRecharge());
  passSeconds(static_cast<double>(kDay));
  EXPECT_FALSE(conditions().getIsTodayDidShowSeatRecharge());
}

// Packages 23 and 9999 both give an empty rate, so a caller has to test the result before using it
// as a number.
TEST_F(PackageConditionsTest, TriggerRateComesFromThePackageTable) {
  EXPECT_EQ(conditions().getPackageTriggeRate(10), 50);
  EXPECT_FALSE(conditions().getPackageTriggeRate(23));
  EXPECT_FALSE(conditions().getPackageTriggeRate(9999));
}

// ---- the tester's stored test values over the server's data

TEST(PackageDebugOverrides, TheStoredMapsAreLaidOverTheServersRecord) {
  // Statements run from oldest to newest, so the last row stands for today. The rows differ in
  // their fields, which shows later whether a row was replaced, moved or left alone.
  const Value server =
      Value::map({{"totalPay", 500},
                  {"minPay", 100},
                  {"dayStatementList", Value::list({Value::map({{"date", 10}, {"payTimes", 1}}),
                                                    Value::map({{"date", 20}, {"payTimes", 2}, {"gameTimes", 9}})})},
                  {"packageBuyTimes", Value::list({Value::map({{"id", 5}, {"dayTimes", 1}, {"totalTimes", 4}})})}});
  auto statements = [](const Value& data) { return data["dayStatementList"]; };
  // An absent Value comes back when no row has the id, so a missing row shows up as a failed
  // comparison. The default of -1 keeps a row without an id from matching a real package.
  auto buyRow = [](const Value& data, std::int64_t pid) {
    for (const Value& row : data["packageBuyTimes"].items()) {
      if (row["id"].asInt(-1) == pid) return row;
    }
    return Value();
  };
  struct Case {
    const char* what;
    PackageDebugOverrides overrides;
    std::function<void(const Value&)> check;
  };
  // Statement keys count backwards from today: key 0 is the last row, key 1 the one before. A row
  // needs five entries and a key that is a usable number, so four entries, 30, x and -1 are passed
  // over without touching the list.
  const Case cases[] = {
      {"no test values: the server's record as it came", {}, [&](const Value& d) { EXPECT_EQ(d, server); }},
      {"a field of the record",
       {.serverParams = Value::map({{"totalPay", 9900}, {"countPayDays", 3}})},
       [](const Value& d) {
         EXPECT_EQ(d["totalPay"], Value(9900));
         EXPECT_EQ(d["countPayDays"], Value(3));
         EXPECT_EQ(d["minPay"], Value(100)) << "the other fields stay";
       }},
      {"the local values come last",
       {.serverParams = Value::map({{"totalPay", 1}}), .localParams = Value::map({{"totalPay", 2}})},
       [](const Value& d) { EXPECT_EQ(d["totalPay"], Value(2)); }},
      {"tables among the field values are not taken",
       {.serverParams = Value::map({{"dayStatementList", Value::list()}})},
       [&](const Value& d) { EXPECT_EQ(statements(d).size(), 2u); }},
      {"today replaces the last statement, row 1 the one before",
       {.anyoneActive = Value::map({{"0", Value::list({99, 7, 8, 9, 10})}, {"1", Value::list({88, 1, 1, 1, 1})}})},
       [&](const Value& d) {
         ASSERT_EQ(statements(d).size(), 2u);
         // The five entries fill date, payTimes, payCount, gameTimes and settleTimes in that
         // order, and the row is replaced whole.
         EXPECT_EQ(statements(d)[1],
                   Value::map({{"date", 99}, {"payTimes", 7}, {"payCount", 8}, {"gameTimes", 9}, {"settleTimes", 10}}));
         EXPECT_EQ(statements(d)[0]["date"], Value(88));
       }},
      {"a row beyond the list lengthens it at its old end",
       {.anyoneActive = Value::map({{"3", Value::list({77, 1, 2, 3, 4})}})},
       [&](const Value& d) {
         // Key 3 needs four rows, so two are added in front of the server's two. The new row goes
         // to index 4 - 1 - 3 = 0, index 1 is filled with zeros, and the server's rows move to 2
         // and 3.
         ASSERT_EQ(statements(d).size(), 4u);
         EXPECT_EQ(statements(d)[0]["date"], Value(77));
         EXPECT_EQ(statements(d)[1]["date"], Value(0));
         EXPECT_EQ(statements(d)[1]["payTimes"], Value(0));
         EXPECT_EQ(statements(d)[2]["date"], Value(10)) << "the server's statements keep their places from the end";
         EXPECT_EQ(statements(d)[3]["gameTimes"], Value(9));
       }},
      {"statement rows of the wrong shape or key are skipped",
       {.anyoneActive = Value::map({{"0", Value::list({1, 2, 3, 4})},
                                    {"30", Value::list({1, 2, 3, 4, 5})},
                                    {"x", Value::list({1, 2, 3, 4, 5})},
                                    {"-1", Value::list({1, 2, 3, 4, 5})}})},
       [&](const Value& d) { EXPECT_EQ(statements(d), server["dayStatementList"]); }},
      {"a statement entry that is no number reads as 0",
       {.anyoneActive = Value::map({{"0", Value::list({5, "x", 2, 3, 4})}})},
       [&](const Value& d) { EXPECT_EQ(statements(d)[1]["payTimes"], Value(0)); }},
      {"a package's counts replace its buy record",
       {.anyoneParams = Value::map({{"5", Value::list({5, 6, 0, 0, 0, 0})}})},
       [&](const Value& d) {
         // The six counts replace the whole row, so the server's totalTimes of 4 becomes 6, and
         // the list still has a single row for this package.
         EXPECT_EQ(buyRow(d, 5), Value::map({{"id", 5},
                                             {"dayTimes", 5},
                                             {"totalTimes", 6},
                                             {"refuseDayTimes", 0},
                                             {"refuseTotalTimes", 0},
                                             {"dayTriggeTimes", 0},
                                             {"totalTriggeTimes", 0}}));
         EXPECT_EQ(d["packageBuyTimes"].size(), 1u);
       }},
      {"a package without a record gets one",
       {.anyoneParams = Value::map({{"23", Value::list({1, 2, 3, 4, 5, 6})}, {"abc", Value::list({1})}})},
       [&](const Value& d) {
         // Package 23 is appended, while the key abc is no package id and adds nothing. That makes
         // two rows, with the server's row for package 5 unchanged.
         EXPECT_EQ(d["packageBuyTimes"].size(), 2u);
         EXPECT_EQ(buyRow(d, 23)["totalTriggeTimes"], Value(6));
         EXPECT_EQ(buyRow(d, 5)["totalTimes"], Value(4));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.check(applyPackageDebugOverrides(server, c.overrides));
  }
  // No record from the server at all: the test values make one.
  const Value made = applyPackageDebugOverrides(Value(), {.serverParams = Value::map({{"totalPay", 3}})});
  // The result holds the test value and nothing else; no empty statement or buy lists are added.
  EXPECT_EQ(made, Value::map({{"totalPay", 3}}));
}

TEST_F(PackageConditionsTest, TheEngineReadsTheStoredTestValuesOverTheServersData) {
  // The test values are stored before the record is set, because setPackageConditions lays them
  // over the server's data as it takes it in.
  setValue(kDebugPackageServerParams, Value::map({{"totalPay", 4200}, {"dateLastPay", now()}}));
  setValue(kDebugPackageAnyoneParams, Value::map({{"23", Value::list({1, 2, 3, 4, 5, 6})}}));
  setValue(kDebugPackageAnyoneActive, Value::map({{"0", Value::list({now(), 1, 600, 3, 2})}}));
  conditions().setPackageConditions(Value::map({{"totalPay", 0}}));
  EXPECT_TRUE(conditions().isPayed());
  EXPECT_EQ(conditions().getTotalPay(), 4200);
  EXPECT_TRUE(conditions().todayIsPayed());
  // The fifth of the six stored counts is the day's trigger count, hence 5; the sixth, read
  // through the manager below, is the total.
  EXPECT_EQ(conditions().getPackageTriggeTimes(23), 5);
  EXPECT_EQ(gMgr().getPackageManager().getPackageBuyItem(23)["totalTriggeTimes"], Value(6))
      << "the manager's buy record of the package is the overridden one";
  ASSERT_NE(conditions().getDayStatementList(), nullptr);
  EXPECT_EQ(conditions().getActivedTimeByDay(1), now());

  // An edit takes effect at once over the same server data.
  setValue(kDebugPackageServerParams, Value::map());
  // Only the field values were emptied, so totalPay falls back to the server's 0 while package 23
  // keeps its stored counts. This works only if the server's record is kept apart from the merged
  // one.
  conditions().reapplyDebugOverrides();
  EXPECT_FALSE(conditions().isPayed()) << "the server's own total again";
  EXPECT_EQ(conditions().getPackageTriggeTimes(23), 5);

  // A release build never takes them.
  packageServices().releaseBuild = true;
  // The stored maps for package 23 and for today's statement are still there, so their absence
  // after this call is due to releaseBuild alone. The record has to be set again for the switch to
  // show.
  conditions().setPackageConditions(Value::map({{"totalPay", 0}}));
  EXPECT_EQ(conditions().getPackageTriggeTimes(23), 0);
  EXPECT_EQ(conditions().getDayStatementList(), nullptr);
  packageServices().releaseBuild = false;
}

// applyPackageDebugOverrides makes a record out of nothing, but reapplying must not do so before
// the server has answered. Otherwise the player would seem to have data that never arrived.
TEST_F(PackageConditionsTest, BeforeTheFirstDataTheTestValuesChangeNothing) {
  setValue(kDebugPackageServerParams, Value::map({{"totalPay", 4200}}));
  conditions().reapplyDebugOverrides();
  EXPECT_EQ(conditions().getPackageConditions(), nullptr);
  EXPECT_EQ(conditions().getTotalPay(), 0);
}

}  // namespace
}  // namespace mj
