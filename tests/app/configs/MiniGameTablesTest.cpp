/*
 * Checks the mini-game parameter, action and cadence rule tables, one by one and working together.
 * runEvent joins them: it reads parameter values, tests the conditions of an event's rules,
 * applies the actions and writes the clamped results back into the caller's map. That map is the
 * state that carries over from one event to the next. Loading the rules also changes the loaded
 * module that other readers share, which is why the fixture resets before and after each of its
 * tests.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/configs/fromExcel/MiniGameTables.h"

namespace mj::excel {
namespace {

class MiniGameTables : public ::testing::Test {
 protected:
  // Resetting on both sides keeps a test from seeing rows that an earlier one sorted and joined,
  // and leaves nothing behind for the next.
  void SetUp() override { resetForTests(); }
  void TearDown() override { resetForTests(); }
};

// The rules of one event run over a record of parameter values, as the cadence engine runs them:
// every rule whose conditions hold applies its actions in order, each result clamped.
std::vector<std::int64_t> runEvent(const CadenceRuleTable& rules, const MiniGameParamTable& params,
                                   const MiniGameActionTable& actions, std::int64_t eventId,
                                   std::map<std::int64_t, Value>& values, Random& rng) {
  std::vector<std::int64_t> applied;
  // An unknown parameter gives no value, a known one without an entry gives its default, and
  // booleans count as 1 or 0. The result is clamped on reading too, so an entry out of bounds
  // never reaches a condition.
  auto read = [&](std::int64_t id) -> std::optional<double> {
    const MiniGameParam* p = params.find(id);
    if (!p) return std::nullopt;
    auto it = values.find(id);
    const Value& v = it == values.end() ? p->defaultValue : it->second;
    return p->clamp(v.isBool() ? (v.asBool() ? 1.0 : 0.0) : v.asDouble());
  };
  for (const CadenceRule* rule : rules.rulesFor(eventId)) {
    // Values are read afresh for each rule, so a rule sees what the rules before it wrote. A rule
    // without conditions holds, since all_of is true for an empty list. A condition on an unknown
    // parameter fails its rule.
    const bool holds = std::all_of(rule->conditions.begin(), rule->conditions.end(), [&](const CadenceCondition& c) {
      auto v = read(c.paramId);
      return v && c.holds(*v);
    });
    if (!holds) continue;
    // The id is noted before the actions run, so a rule counts as applied even if its actions are
    // skipped.
    applied.push_back(rule->id);
    for (const auto& a : rule->actions) {
      const MiniGameParam* p = params.find(a.paramId);
      if (!p) continue;
      // The dereference leans on the check of p just above: read gives a value for every parameter
      // that the table knows.
      auto result = actions.apply(a.op, Value(*read(a.paramId)), a.operand, rng);
      // An operator the table does not know gives no result, and the old value stays.
      if (result) values[a.paramId] = Value(p->clamp(result->asDouble()));
    }
  }
  return applied;
}

TEST_F(MiniGameTables, FirstShotOfTheFirstRound) {
  const MiniGameParamTable params = MiniGameParamTable::load();
  const MiniGameActionTable actions = MiniGameActionTable::load();
  const CadenceRuleTable rules = CadenceRuleTable::load();
  ASSERT_TRUE(params.problems().empty());
  ASSERT_TRUE(actions.problems().empty());
  ASSERT_TRUE(rules.problems().empty());
  EXPECT_EQ(rules.rules().size(), 21u);
  // Registered today, never paid, holding 500 with a bet of 100, first shot of the first round.
  std::map<std::int64_t, Value> values = {{101, 1}, {201, 1}, {301, 1}, {303, 1}, {401, 0}, {503, 500}, {504, 5}};
  Random rng(3);
  EXPECT_EQ(runEvent(rules, params, actions, 2, values, rng), (std::vector<std::int64_t>{1, 3, 8, 14}));
  EXPECT_EQ(values[902].asDouble(), 1);    // rule 14 runs after rule 8's 3
  EXPECT_EQ(values[901].asDouble(), 1.5);  // rule 14's only key
  // The second shot of the round: only rules 8 to 13 can hold.
  values[201] = 2;
  EXPECT_EQ(runEvent(rules, params, actions, 2, values, rng), (std::vector<std::int64_t>{8}));
  // Rule 8 puts 902 back to 3, as rule 14 no longer follows it. 901 keeps its 1.5 from the first
  // shot, because values is the same map.
  EXPECT_EQ(values[902].asDouble(), 3);
  EXPECT_EQ(values[901].asDouble(), 1.5);
  EXPECT_TRUE(runEvent(rules, params, actions, 1, values, rng).empty());
}

TEST_F(MiniGameTables, TheSharedRulesAreSortedAndJoinedOnce) {
  CadenceRuleTable::load();
  // The module must be read after the load, since it is the load that joins the lists inside these
  // shared rows.
  const Value& shared = table(CadenceRuleTable::kModule);
  const Value& third = rowAt(shared, 3);
  ASSERT_TRUE(third["conditionList"].isList());
  EXPECT_EQ(third["conditionList"].size(), 5u);  // conditionList1 and conditionList2 joined
  EXPECT_EQ(third["conditionList"][0], Value::list({101, 1, 7}));
  EXPECT_EQ(third["conditionList"][2], Value::list({303, 1, 2}));
  EXPECT_EQ(third["actionList"].size(), 2u);
  CadenceRuleTable::load();  // a second reader joins nothing twice
  EXPECT_EQ(rowAt(table(CadenceRuleTable::kModule), 3)["conditionList"].size(), 5u);
  // By seq, then id, whatever the order of the rows.
  const CadenceRuleTable mixed(*Value::parseJson(R"([
    {"id": 5, "eventId": 1, "seq": 2, "actionList1": [[902, "=", 1]]},
    {"id": 9, "eventId": 1, "seq": 1, "conditionList2": [[201, 1]], "conditionList1": [[101, 1, 7]], "actionList1": [[902, "=", 2]]},
    {"id": 4, "eventId": 1, "seq": 1, "actionList1": [[902, "=", 3]]}
  ])"));
  ASSERT_TRUE(mixed.problems().empty());
  std::vector<std::int64_t> order;
  for (const auto* r : mixed.rulesFor(1)) order.push_back(r->id);
  EXPECT_EQ(order, (std::vector<std::int64_t>{4, 9, 5}));
  EXPECT_EQ(mixed.rules()[1].conditions.size(), 2u);
  // Row 9 names conditionList2 before conditionList1, yet the condition on 101 comes first: the
  // joined order follows the list numbers, not the order in the JSON.
  EXPECT_EQ(mixed.rules()[1].conditions[0].paramId, 101);
}

TEST(CadenceCondition, ExactRangesAndOpenEnds) {
  struct Case {
    CadenceCondition c;
    double value;
    bool holds;
  };
  // A missing high asks for exactly the low value, and a high of -1 leaves the range open, so 250
  // passes {1, -1}. Other negative highs, such as -100, are plain bounds. Values are rounded
  // before the test: 100.4 counts as 100, 100.6 as 101 and 0.5 as 1.
  const Case cases[] = {{{201, 1, std::nullopt}, 1, true},
                        {{201, 1, std::nullopt}, 2, false},
                        {{201, 1, 1}, 1, true},
                        {{201, 1, 1}, 0, false},
                        {{401, 1, -1}, 1, true},
                        {{401, 1, -1}, 250, true},
                        {{401, 1, -1}, 0, false},
                        {{505, -999999, -100}, -100, true},
                        {{505, -999999, -100}, -99, false},
                        {{504, 1, 100}, 100.4, true},
                        {{504, 1, 100}, 100.6, false},
                        {{504, 1, 100}, 0.5, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.c.holds(c.value), c.holds) << c.c.paramId << " " << c.c.low << " " << c.value;
  }
}

TEST_F(MiniGameTables, OperatorsAndBounds) {
  const MiniGameActionTable actions = MiniGameActionTable::load();
  const MiniGameParamTable params = MiniGameParamTable::load();
  Random rng(11);
  struct Case {
    const char* op;
    Value current, operand, result;
  };
  // Text that is no number counts as 0 in a sum, so "x" + 7 is 7, and true counts as 1. weightNum
  // turns the drawn key into a number while weight hands it back as text. A key that is no number,
  // or a total weight of 0, gives 0.
  const Case cases[] = {{"=", 4, 7, 7},
                        {"+", 4, 7, 11},
                        {"-", 4, 7, -3},
                        {"max", 4, 7, 7},
                        {"min", 4, 7, 4},
                        {"+", "x", 7, 7},
                        {"max", 4, Value(), 4},
                        {"+", true, 1, 2},
                        {"weightNum", 0, Value::map({{"1.5", 100}}), 1.5},
                        {"weight", 0, Value::map({{"a", 1}}), "a"},
                        {"weightNum", 0, Value::map({{"x", 5}}), 0},
                        {"weightNum", 0, Value::map({{"2", 0}}), 0}};
  for (const auto& c : cases) {
    auto r = actions.apply(c.op, c.current, c.operand, rng);
    ASSERT_TRUE(r.has_value()) << c.op;
    EXPECT_EQ(*r, c.result) << c.op << " " << c.current.toString() << " " << c.operand.toString();
  }
  EXPECT_FALSE(actions.apply("*", 1, 2, rng).has_value());
  // The shot counter never leaves 0..20.
  const MiniGameParam* shot = params.find(201);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->clamp(25), 20);
  EXPECT_EQ(shot->clamp(-1), 0);
  EXPECT_EQ(params.find(902)->clamp(3), 3);
  EXPECT_EQ(params.find(1)->valueType, MiniGameParam::ValueType::kBool);
  EXPECT_EQ(params.find(201)->valueType, MiniGameParam::ValueType::kNumber);
  EXPECT_EQ(params.find(1)->store, MiniGameParam::Store::kToday);
  EXPECT_EQ(params.find(302)->store, MiniGameParam::Store::kPerBet);
  EXPECT_EQ(params.find(504)->store, MiniGameParam::Store::kLive);
  EXPECT_EQ(params.find(103), nullptr);
  // A draw over {0.8: 70, 1.3: 30} gives both keys about as often as their weights.
  int low = 0;
  // Comparing doubles with == works here because the key text 0.8 and the literal 0.8 become the
  // same double.
  for (int i = 0; i < 10000; ++i)
    low += actions.apply("weightNum", 0, Value::map({{"0.8", 70}, {"1.3", 30}}), rng)->asDouble() == 0.8;
  EXPECT_NEAR(low, 7000, 300);
}

TEST_F(MiniGameTables, DateAndTableParametersAreReadBesideNumbersAndSwitches) {
  // Rows 1 to 3 are sound, and rows 4 to 6 have one fault each: a boolean default for a date, an
  // unknown value type, and a number as the default of a table.
  const Value rows = Value::parseJson(R"({
    "1": {"id": 1, "key": "firstShot", "keyType": "终生数据", "valueType": "date", "default": 0, "name": "首次射击"},
    "2": {"id": 2, "key": "weights", "keyType": "当天数据", "valueType": "table", "default": {"a": 1}, "name": "权重"},
    "3": {"id": 3, "key": "plain", "keyType": "终生数据", "valueType": "table", "name": "无默认"},
    "4": {"id": 4, "key": "badDate", "keyType": "终生数据", "valueType": "date", "default": true, "name": "x"},
    "5": {"id": 5, "key": "badType", "keyType": "终生数据", "valueType": "text", "default": 0, "name": "y"},
    "6": {"id": 6, "key": "badTable", "keyType": "终生数据", "valueType": "table", "default": 3, "name": "z"}
  })")
                         .value();
  const MiniGameParamTable params(rows);
  ASSERT_NE(params.find(1), nullptr);
  EXPECT_EQ(params.find(1)->valueType, MiniGameParam::ValueType::kDate);
  ASSERT_NE(params.find(2), nullptr);
  EXPECT_EQ(params.find(2)->valueType, MiniGameParam::ValueType::kTable);
  EXPECT_EQ(params.find(2)->defaultValue, Value::map({{"a", 1}}));
  ASSERT_NE(params.find(3), nullptr) << "a table needs no default";
  for (std::int64_t refused : {4, 5, 6}) EXPECT_EQ(params.find(refused), nullptr) << refused;
  // One problem is noted for each refused row, and the good rows beside them stay usable.
  EXPECT_EQ(params.problems().size(), 3u);
}

TEST_F(MiniGameTables, RunTimeNamesLoadTheSameTables) {
  // The addresses are compared, not the contents: the full path and the bare name must lead to one
  // loaded module, or a change made through one name would be missed through the other.
  EXPECT_EQ(&table(std::string(GAME202_EXCEL_PATH) + "MiniGame202EventConfig"), &table("MiniGame202EventConfig"));
  Problems p;
  EXPECT_EQ(miniGameEventIds(table("MiniGame202EventConfig"), p), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(p.empty());
  EXPECT_TRUE(checkMiniGamePrizes(table("Game202GoodsConfig")).empty());
}

}  // namespace
}  // namespace mj::excel
