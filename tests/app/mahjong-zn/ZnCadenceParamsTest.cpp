// The cadence params: where each kind lives, bounds and defaults, actions with their log lines,
// conditions and the live params.
#include <gtest/gtest.h>

#include "ZnTestSupport.h"
#include "app/mahjong-zn/cadence/util_cadence_params.h"
#include "app/mahjong-zn/configs/CadenceConfig.h"

namespace mj::zn {
namespace {

using testing::parse;
using testing::ZnFixture;
namespace KK = CadenceConfig::K_KEY;
namespace KT = CadenceConfig::K_TODAY_KEY;
namespace KW = CadenceConfig::K_WF_KEY;

// A small param table of the shapes the engine knows, beside the shipped one.
constexpr std::string_view kParams = R"({
  "1": {"id": 1, "name": "K值", "key": "k", "keyType": "终生数据", "valueType": "number", "default": 0, "min": -11, "max": 11},
  "50": {"id": 50, "name": "交错", "key": "crossed", "keyType": "终生数据", "valueType": "number", "min": 5, "max": 3},
  "51": {"id": 51, "name": "无默认", "key": "noDefault", "keyType": "终生数据", "valueType": "number"},
  "52": {"id": 52, "name": "今日局数", "key": "games", "keyType": "当天数据", "valueType": "number", "default": 0},
  "53": {"id": 53, "name": "奇怪", "key": "odd", "keyType": "别的数据"},
  "201": {"id": 201, "name": "玩法系数A", "key": "kA", "keyType": "玩法数据", "valueType": "number", "default": 1, "min": 0, "max": 5},
  "306": {"id": 306, "name": "当前金币", "key": "gold", "keyType": "实时数据"},
  "399": {"id": 399, "name": "未知实时", "key": "nothingLikeThis", "keyType": "实时数据"}
})";
// Rows by game type and then by key. Only game type 3 has one, and its default 2 and bounds 1 to 4
// differ from the main row's 1 and 0 to 5, so each result shows which row was used.
constexpr std::string_view kWfParams = R"({"3": {"kA": {"default": 2, "min": 1, "max": 4}}})";

// Tests that call useSmallTable work on the small rows above; the others run on the shipped table.
class ZnParamsTest : public ::testing::Test {
 protected:
  void useSmallTable() {
    // Both modules are replaced together, because a param of the game type kind is looked up in
    // both.
    z.setModule("zn_params_config", parse(kParams));
    z.setModule("zn_params_wf_config", parse(kWfParams));
  }
  util_cadence_params& params() { return z.engine->params(); }
  // Fetched from the engine at each call, so lines written after a clearLog are seen as well.
  const ZnLogLines& log() { return *z.engine->utils().getLog(); }

  ZnFixture z;
  // The player's stored params, which the tests change; event beside it holds the values of the
  // moment that live params read.
  Value data = Value::map();
  Value event = Value::map();
};

TEST_F(ZnParamsTest, BoundsAndDefaults) {
  // The order is default, minimum, maximum. The default 7 lies above the maximum 3 and still comes
  // back as 7 for a missing value, so a default is not bounded. Numbers within the bounds keep
  // their fraction, and text passes unchanged.
  const ParamBounds b{Value(7), Value(-2), Value(3)};
  EXPECT_EQ(util_cadence_params::exchangeValue(Value(9), &b), Value(3));
  EXPECT_EQ(util_cadence_params::exchangeValue(Value(-9.5), &b), Value(-2));
  EXPECT_EQ(util_cadence_params::exchangeValue(Value(1.5), &b), Value(1.5));
  EXPECT_EQ(util_cadence_params::exchangeValue(Value(), &b), Value(7));
  EXPECT_EQ(util_cadence_params::exchangeValue(Value("text"), &b), Value("text"));
  EXPECT_EQ(util_cadence_params::exchangeValue(Value(99), nullptr), Value(99));
  // With the minimum above the maximum the minimum wins for any number: 100 is first lowered to 3
  // and then raised to 5. The reverse order would give 3.
  const ParamBounds crossed{Value(), Value(5), Value(3)};
  for (int v : {-100, 0, 4, 5, 100}) EXPECT_EQ(util_cadence_params::exchangeValue(Value(v), &crossed), Value(5));
}

TEST_F(ZnParamsTest, EachKindLivesInItsPlace) {
  useSmallTable();
  // The return value is the one stored after bounding, here 14 cut to 11.
  EXPECT_EQ(params().setParams(1, 14, data, event), Value(11));
  EXPECT_EQ(data["k"], Value(11));
  EXPECT_EQ(params().setParams(52, 3, data, event), Value(3));
  EXPECT_EQ(data["today"]["games"], Value(3));
  EXPECT_EQ(params().setParams(201, 9, data, event, 3), Value(5));  // the main row bounds writes
  EXPECT_EQ(data["wf"]["3"]["kA"], Value(5));
  // The store still holds the 5 written above; only the value read is cut to 4.
  EXPECT_EQ(params().getParams(201, data, event, 3), Value(4));  // the game type's row bounds reads
  EXPECT_EQ(params().getParams(201, data, event, 2), Value());   // no row for game type 2
  // Nothing is stored, so the default 2 of the game type's row is read and not the 1 of the main
  // row.
  EXPECT_EQ(params().getParams(201, Value::map(), event, 3), Value(2));
  EXPECT_EQ(params().getParams(50, data, event), Value());  // crossed bounds, nothing stored
  // The same row that reads as missing accepts a write, and the crossed bounds turn the 1 into 5.
  EXPECT_EQ(params().setParams(50, 1, data, event), Value(5));
  EXPECT_EQ(params().getParams(999, data, event), Value());
  EXPECT_EQ(params().setParams(999, 1, data, event), Value());

  event.set("gold", 1234);
  EXPECT_EQ(params().getParams(306, data, event), Value(1234));
  // A live param belongs to the event and cannot be written; the missing return value says so.
  EXPECT_EQ(params().setParams(306, 5, data, event), Value());
  EXPECT_EQ(params().getParams(399, data, event), Value());
  // The kind of this row is none the engine knows, so reading and writing both give nothing.
  EXPECT_EQ(params().getParams(53, data, event), Value());
  EXPECT_EQ(params().setParams(53, 1, data, event), Value());
  // The refused writes must not leave a member behind.
  EXPECT_FALSE(data.has("gold") || data.has("odd"));
}

TEST_F(ZnParamsTest, ActionsLogOneLinePerChangedValue) {
  useSmallTable();
  params().setParams(1, 1, data, event);
  // The fields are param id, operation, operand and game type, where 0 names no single one.
  params().doAction({1, "+", Value(2), 0}, data, event);
  EXPECT_EQ(data["k"], Value(3));
  ASSERT_EQ(log().size(), 1u);
  // The line shows the name with the row's default and bounds, then the old value, the operation
  // with its operand, and the new value.
  EXPECT_EQ(log()[0], "        K值(0, [-11, 11])：1  +2 => 3");

  params().setParams(51, 8, data, event);
  params().doAction({51, "=", Value(), 0}, data, event);
  EXPECT_FALSE(data.has("noDefault"));  // no default: the field goes
  params().doAction({1, "=", Value(), 0}, data, event);
  EXPECT_EQ(data["k"], Value(0));  // back to the default
  // A map is neither a number to bound nor refused: "=" stores it as it is, and the log writes it
  // in table form.
  params().doAction({1, "=", Value::map({{"0", 5}}), 0}, data, event);
  EXPECT_EQ(log().back(), "        K值(0, [-11, 11])：0  ={[\"0\"]=5,} => {[\"0\"]=5,}");
}

TEST_F(ZnParamsTest, PerGameTypeActionsTouchOneOrAllSixGameTypes) {
  useSmallTable();
  params().doAction({201, "+", Value(1), 3}, data, event);
  EXPECT_EQ(data["wf"].size(), 1u);
  // Nothing is stored yet, so the read gives the default 2 of game type 3, and 2 + 1 = 3. The log
  // line still shows the default and bounds of the main row.
  EXPECT_EQ(data["wf"]["3"]["kA"], Value(3));
  EXPECT_EQ(log().size(), 1u);
  EXPECT_EQ(log()[0], "        玩法系数A【玩法3】(1, [0, 5])：2  +1 => 3");
  // The line of the first action would otherwise be counted among the six expected next.
  z.engine->utils().clearLog();
  // Game type 0 means each of the six. Five of them have no row of their own, yet all are written,
  // because the main row bounds the write.
  params().doAction({201, "=", Value(4), 0}, data, event);
  EXPECT_EQ(log().size(), 6u);
  for (int wf = 1; wf <= 6; ++wf) EXPECT_EQ(data["wf"][std::to_string(wf)]["kA"], Value(4)) << wf;
}

// An action reads the member a read finds and writes the one a write makes: the day's and the
// game type's maps are made when missing or not maps, a read on a game type takes that game
// type's bounds and the write the row's own, a value with no default removes the member, and a
// live param stores nothing.
TEST_F(ZnParamsTest, ActionsReadAndWriteTheMemberOfTheirKind) {
  useSmallTable();
  struct Case {
    const char* name;
    CadenceAction action;
    const char* before;
    const char* after;
  };
  // For game type 3 a stored 0 is read as 1, so adding 1 gives 2. A stored 4 plus 3 is 7 and is
  // written as 5, the main row's maximum. A stored 9 is read as 4, so taking 1 off gives 3. Game
  // type 2 has no row: the read finds nothing, which counts as 0, and the result is 1.
  const Case cases[] = {
      {"today, no day map yet", {52, "+", Value(2), 0}, R"({"k": 1})", R"({"k": 1, "today": {"games": 2}})"},
      {"today, day not a map", {52, "+", Value(1), 0}, R"({"today": 7})", R"({"today": {"games": 1}})"},
      {"today, back to default",
       {52, "=", Value(), 0},
       R"({"today": {"games": 5, "x": 1}})",
       R"({"today": {"games": 0, "x": 1}})"},
      {"game type read bounds", {201, "+", Value(1), 3}, R"({"wf": {"3": {"kA": 0}}})", R"({"wf": {"3": {"kA": 2}}})"},
      {"game type write bounds", {201, "+", Value(3), 3}, R"({"wf": {"3": {"kA": 4}}})", R"({"wf": {"3": {"kA": 5}}})"},
      {"game type without a row", {201, "+", Value(1), 2}, R"({"wf": "x"})", R"({"wf": {"2": {"kA": 1}}})"},
      {"no default removes", {51, "=", Value(), 0}, R"({"noDefault": 8, "k": 1})", R"({"k": 1})"},
      {"no default, nothing there", {51, "=", Value(), 0}, R"({"k": 1})", R"({"k": 1})"},
      {"live stores nothing", {306, "=", Value(5), 0}, R"({"k": 1})", R"({"k": 1})"},
      // The operations on numbers read the current value as a number: text that is one counts,
      // other text and flags count 0, a missing one is the read's default; the result is bounded
      // by the row.
      {"numeric text current", {1, "+", Value(1), 0}, R"({"k": "4"})", R"({"k": 5})"},
      {"other text current counts 0", {1, "-", Value(2), 0}, R"({"k": "abc"})", R"({"k": -2})"},
      {"flag current counts 0", {1, "max", Value(-3), 0}, R"({"k": true})", R"({"k": 0})"},
      {"missing current takes the read default", {201, "min", Value(3), 3}, R"({})", R"({"wf": {"3": {"kA": 2}}})"},
      {"stored number bounded before the operation",
       {201, "-", Value(1), 3},
       R"({"wf": {"3": {"kA": 9}}})",
       R"({"wf": {"3": {"kA": 3}}})"},
      {"result bounded by the row", {1, "+", Value("20"), 0}, R"({"k": 5})", R"({"k": 11})"},
      {"numeric text operand of min", {1, "min", Value("-4"), 0}, R"({"k": 5})", R"({"k": -4})"},
      {"an op the table lacks gives the default", {1, "*", Value(2), 0}, R"({"k": 5})", R"({"k": 0})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case parses its own data, so no case sees what another one stored.
    Value d = parse(c.before);
    params().doAction(c.action, d, event);
    EXPECT_EQ(d, parse(c.after));
    // The text is compared as well, so a difference that equality lets pass but the JSON shows
    // still fails.
    EXPECT_EQ(d.toJson(), parse(c.after).toJson());
  }
}

TEST_F(ZnParamsTest, ConditionsRoundNumbersAndCompareFlagsExactly) {
  struct Case {
    double k;
    bool holds;
  };
  // The value is rounded before it is compared with the range 2 to 2: 1.5 and 2.49 become 2 and
  // hold, 2.5 becomes 3 and 1.49 becomes 1.
  for (const Case c : {Case{1.5, true}, Case{2.0, true}, Case{2.49, true}, Case{2.5, false}, Case{1.49, false}}) {
    data.set("k", c.k);
    EXPECT_EQ(params().checkCondition({KK::k, Value(2), Value(2), Value()}, data, event), c.holds) << c.k;
  }
  data.set("k", 4);
  // Both ends belong to the range, so a 4 meets -1 to 4.
  EXPECT_EQ(params().checkCondition({KK::k, Value(-1), Value(4), Value()}, data, event), true);
  EXPECT_EQ(params().checkCondition({KK::k, Value(5), Value(11), Value()}, data, event), false);
  // An unknown param gives an empty optional, which a caller can tell from a condition that does
  // not hold.
  EXPECT_EQ(params().checkCondition({9999, Value(0), Value(1), Value()}, data, event), std::nullopt);

  // For a flag the second field is the wanted value and the upper end stays empty.
  const CadenceCondition isBack{KT::isBackUser, Value(true), Value(), Value()};
  EXPECT_EQ(params().checkCondition(isBack, data, event), false);  // unset reads false
  data.set("today", Value::map({{"isBackUser", 1}}));
  // The number 1 is not taken for true; only a real flag meets the condition.
  EXPECT_EQ(params().checkCondition(isBack, data, event), false);
  data.set("today", Value::map({{"isBackUser", true}}));
  EXPECT_EQ(params().checkCondition(isBack, data, event), true);
  // The empty upper end is printed as nil.
  EXPECT_EQ(log().back(), "        回流用户：true 是否包含在 [true, nil] => true");
}

TEST_F(ZnParamsTest, LiveParams) {
  // One pair per active day, charge times first and the amount second, with the newest day last.
  data.set("activeDayList", parse("[[1, 600], [0, 0], [2, 1200], [0, 0], [1, 300]]"));
  Value withFour = Value::map({{"other", 4}});
  // "other" limits the sum to the last four entries: 0 + 2 + 0 + 1 = 3 times, and 1200 + 300 =
  // 1500 for the amount. The 600 of the first entry falls outside.
  EXPECT_EQ(params().get_dActiveChargeTimes(data, withFour), Value(3));
  EXPECT_EQ(params().get_dActiveChargeRmb(data, withFour), Value(1500));
  EXPECT_EQ(params().get_dActiveChargeTimes(data, event), Value(4));  // N 40 covers every entry
  EXPECT_EQ(params().get_dActiveChargeRmb(Value::map(), event), Value(0));
  // The condition's fourth element reaches the live param.
  EXPECT_EQ(params().checkCondition({302, Value(3), Value(3), Value(4)}, data, event), true);
  // Without a fourth element the default span applies, and the same list gives 1 + 0 + 2 + 0 + 1 =
  // 4.
  EXPECT_EQ(params().checkCondition({302, Value(4), Value(4), Value()}, data, event), true);

  data.set("gameCount", 30);
  data.set("activeDay", 5);
  data.set("today", Value::map({{"realGameCount", 6}, {"gameCount", 31}}));
  // The result fits the days before today: 30 - 6 = 24 games over 5 - 1 = 4 days gives 6. With one
  // active day there is no earlier day, and the answer is 0 instead of a division by zero.
  EXPECT_EQ(params().get_avgActiveGameCount(data, event), Value(6));
  data.set("activeDay", 1);
  EXPECT_EQ(params().get_avgActiveGameCount(data, event), Value(0));
  EXPECT_EQ(params().get_isMoreThanNmax(data, event), Value(true));  // nmax defaults to 30
  data.set("nmax", 31);
  // Today's 31 games exceed the default 30 but not 31, so equality does not count as more.
  EXPECT_EQ(params().get_isMoreThanNmax(data, event), Value(false));

  // Gold divided by base, 1000 / 100 = 10. A base of 0 gives 0 and is not divided by.
  EXPECT_EQ(params().get_point(data, Value::map({{"gold", 1000}, {"base", 100}, {"roomId", 999999}})), Value(10));
  EXPECT_EQ(params().get_point(data, Value::map({{"gold", 1000}, {"base", 0}})), Value(0));
  EXPECT_EQ(params().get_gold(data, event), Value(0));

  // Registered 3 UTC+8 days ago: day 4. Without a registration time: day 1.
  data.set("registerTime", z.now - 3 * testing::kDay);
  EXPECT_EQ(params().get_registerDay(data, event), Value(4));
  EXPECT_EQ(params().get_registerDay(Value::map(), event), Value(1));
}

TEST_F(ZnParamsTest, TextFormSqueezesWhiteSpace) {
  // Map keys are quoted text, list entries are numbered from 1, and each entry ends with a comma,
  // the last one included.
  EXPECT_EQ(util_cadence_params::tostring(parse(R"({"0": 50, "11": [1, 2]})")),
            "{[\"0\"]=50,[\"11\"]={[1]=1,[2]=2,},}");
  EXPECT_EQ(util_cadence_params::tostring(Value(2.5)), "2.5");
  // White space goes from the text itself too, so the result is for logs and cannot be turned back
  // into the value.
  EXPECT_EQ(util_cadence_params::tostring(Value("a b")), "ab");
  EXPECT_EQ(util_cadence_params::tostring(Value()), "nil");
}

// Runs on the shipped table and ties it to the key list in the code: a key whose row is missing,
// named differently or of another kind fails here.
TEST(ZnParamsTable, EveryNamedParamHasItsRowOfTheRightKind) {
  ZnFixture z;
  auto& params = z.engine->params();
  for (const auto& key : kCadenceKeys) {
    const ZnParamRow* row = params.getZnParam(key.id);
    // Stops the test before the row is used below.
    ASSERT_NE(row, nullptr) << key.name;
    EXPECT_EQ(row->key, key.name);
    // The last branch takes whatever is neither lifetime nor today, so a new key group needs a
    // branch of its own here.
    const ParamKeyType expected = key.group == CadenceKeyGroup::kLifetime ? ParamKeyType::kLifetime
                                  : key.group == CadenceKeyGroup::kToday  ? ParamKeyType::kToday
                                                                          : ParamKeyType::kWf;
    EXPECT_EQ(row->keyType, expected) << key.name;
  }
  // Every game type has its K factors, and K has a range for the K tables.
  for (std::int64_t wf = 1; wf <= 6; ++wf) {
    for (const char* key : {"kA", "kB", "kC"}) EXPECT_NE(params.getWfZnParam(key, wf), nullptr) << wf << key;
  }
  // A bound may be missing in a row, as the small table shows, but K needs both ends.
  EXPECT_TRUE(params.getZnParam(KK::k)->bounds.min.isNumber());
  EXPECT_TRUE(params.getZnParam(KK::k)->bounds.max.isNumber());
  EXPECT_TRUE(params.getZnParam(KW::kA) != nullptr);
}

}  // namespace
}  // namespace mj::zn
