// The player's package condition data and the tests asked of it.
#include "app/models/package/PackageTestSupport.h"

namespace mj {
namespace {

using packagetest::PackageTest;

class PackageConditionsTest : public PackageTest {
 protected:
  static constexpr std::int64_t kDay = RZTime::kSecondsPerDay;
};

TEST_F(PackageConditionsTest, MissingDataReadsAsZero) {
  EXPECT_FALSE(conditions().isPayed());
  EXPECT_EQ(conditions().getTotalPay(), 0);
  EXPECT_EQ(conditions().getDayStatementList(), nullptr);
  EXPECT_FALSE(conditions().getPayDayArrCount(5));
  EXPECT_EQ(conditions().getPackageTriggeTimes(23), 0);
  EXPECT_FALSE(conditions().activeDaysIsPayed(0));
}

TEST_F(PackageConditionsTest, AveragePaymentByParams) {
  conditions().setPackageConditions(
      Value::map({{"totalPay", 3000}, {"countPayTimes", 3}, {"countPayDays", 2}, {"lastPay", 10}}));
  struct Case {
    double a, b, c, expected;
  };
  for (const Case& c : {Case{1, 0, 0, 10}, Case{1, 1, 0, 15}, Case{0, 0, 1, 10}, Case{1, 0, 1, 20}}) {
    EXPECT_DOUBLE_EQ(conditions().getPayAverageByParams(c.a, c.b, c.c), c.expected) << c.a << " " << c.b << " " << c.c;
  }
  conditions().setPackageConditions(Value::map({{"totalPay", 3000}, {"countPayTimes", 3}, {"countPayDays", 2}}));
  EXPECT_EQ(conditions().getPayAverageByParams(1, 0, 0), 0) << "no last payment";
}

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
  conditions().setPackageConditions(Value::map({{"dateLastPay", now()}}));
  EXPECT_TRUE(conditions().todayIsPayed());
  conditions().setPackageConditions(Value::map({{"dateLastPay", now() - kDay}}));
  EXPECT_FALSE(conditions().todayIsPayed());
}

TEST_F(PackageConditionsTest, DayFlagCountsAreCachedUntilNewData) {
  // Most recent day first: bits 31, 30 and 28 set.
  const std::int64_t bits = (1LL << 31) | (1LL << 30) | (1LL << 28);
  conditions().setPackageConditions(Value::map({{"payDayArr", bits}, {"activeDayArr", bits}}));
  EXPECT_EQ(conditions().getPayDayArrCount(3), 2);
  EXPECT_EQ(conditions().getPayDayArrCount(5), 2) << "the count of the first call stays";
  EXPECT_EQ(conditions().getActiveDayArrCount(5), 3);
  conditions().setPackageConditions(Value::map({{"payDayArr", bits}}));
  EXPECT_EQ(conditions().getPayDayArrCount(5), 3);
}

TEST_F(PackageConditionsTest, ActiveDayByRank) {
  conditions().setPackageConditions(Value::map(
      {{"dayStatementList", Value::list({Value::map({{"date", 100}}), Value::map({{"date", 300}}), Value::map({{"date", 200}})})}}));
  EXPECT_EQ(conditions().getActivedTimeByDay(1), 300);
  EXPECT_EQ(conditions().getActivedTimeByDay(3), 100);
  EXPECT_EQ(conditions().getActivedTimeByDay(4), 0);
  EXPECT_EQ(conditions().getActivedTimeByDay(0), 0);
  EXPECT_EQ(conditions().getActivedTimeByDay(std::nullopt), 0);
}

TEST_F(PackageConditionsTest, BuyRowsAreSharedWithThePackageParams) {
  conditions().setPackageConditions(Value::map(
      {{"packageBuyTimes", Value::list({Value::map({{"id", 22}, {"dayTriggeTimes", 1}}), Value::map({{"id", 20}, {"totalTimes", 0}})})}}));
  conditions().addPackageTriggerTimes(22);
  EXPECT_EQ(conditions().getPackageTriggeTimes(22), 2);
  EXPECT_EQ(manager().getPackageBuyItem(22)["dayTriggeTimes"].asInt(), 2) << "one row seen through both";
  manager().addPackageBuyTimes(20);
  EXPECT_EQ((*conditions().getTriggerPackageBuyTimesById(20))["totalTimes"].asInt(), 1);
  conditions().addPackageTriggerTimes(99);
  EXPECT_EQ(conditions().getPackageTriggeTimes(99), 0) << "no row, nothing counted";
}

TEST_F(PackageConditionsTest, RefusalAndReliefRowCheck) {
  struct Case {
    bool askBroke, askDown, askRelief;
    bool brokeRefused, downRefused, relief;
    bool expected;
  };
  const Case cases[] = {
      {true, true, false, false, true, false, true},   // only the go-down recharge was refused
      {false, false, false, true, true, false, false},  // asks for no refusal: never passes
      {true, false, true, true, false, true, false},    // relief still to claim
      {true, false, true, true, false, false, true},
      {true, false, false, false, true, false, false},
  };
  for (const Case& c : cases) {
    conditions().setIsDidAtSeatRefusedBrokeRecharge(c.brokeRefused);
    conditions().setIsDidAtSeatRefusedDownRecharge(c.downRefused);
    reliefLeft = c.relief;
    const Value row = Value::map(
        {{"isNeedRefusedBrokeRecharge", c.askBroke}, {"isNeedRefusedDownRecharge", c.askDown}, {"isNeedReliefOver", c.askRelief}});
    EXPECT_EQ(conditions().checkIsRefusedRechargeAndReliefOver(row), c.expected)
        << c.askBroke << c.askDown << c.askRelief << c.brokeRefused << c.downRefused << c.relief;
  }
}

TEST_F(PackageConditionsTest, TheSeatRechargeFlagLastsOneDay) {
  conditions().setIsTodayDidShowSeatRecharge(true);
  EXPECT_TRUE(conditions().getIsTodayDidShowSeatRecharge());
  passSeconds(static_cast<double>(kDay));
  EXPECT_FALSE(conditions().getIsTodayDidShowSeatRecharge());
}

TEST_F(PackageConditionsTest, TriggerRateComesFromThePackageTable) {
  EXPECT_EQ(conditions().getPackageTriggeRate(10), 50);
  EXPECT_FALSE(conditions().getPackageTriggeRate(23));
  EXPECT_FALSE(conditions().getPackageTriggeRate(9999));
}

}  // namespace
}  // namespace mj
