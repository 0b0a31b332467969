// The cadence rules: their order, the folding of their columns, their operations and the
// statistics record of every rule that fires.
#include <gtest/gtest.h>

#include "ZnTestSupport.h"
#include "app/mahjong-zn/cadence/util_cadence.h"
#include "app/mahjong-zn/cadence/util_cadence_action.h"
#include "app/mahjong-zn/cadence/util_cadence_condition.h"
#include "app/mahjong-zn/cadence/util_cadence_event.h"
#include "app/mahjong-zn/cadence/util_cadence_params.h"
#include "app/mahjong-zn/configs/CadenceConfig.h"

namespace mj::zn {
namespace {

using testing::parse;
using testing::ZnFixture;
namespace KK = CadenceConfig::K_KEY;

// Keeps the order of the rules, so comparing the result with a literal list checks the sort as
// well as the selection.
std::vector<std::int64_t> ids(const std::vector<const CadenceRule*>& rules) {
  std::vector<std::int64_t> out;
  for (const auto* r : rules) out.push_back(r->id);
  return out;
}

TEST(ZnCadenceRules, SortedBySeqThenIdAndFoldedInColumnOrder) {
  ZnFixture z;
  z.setModule("zn_cadence_config", parse(R"([
    {"id": 7, "seq": 1, "eventId": 4},
    {"id": 3, "seq": 1, "eventId": 4, "conditionList2": [[1, 0, 5]], "actionList5": [[9, "+", 1]],
     "actionList1": [[9, "=", 30]]},
    {"id": 9, "seq": 0, "eventId": 4},
    {"id": 1, "seq": 0, "eventId": 2}
  ])"));
  auto& cadence = z.engine->cadence();
  // Rule 9 comes first on its seq 0. Rules 3 and 7 tie on seq 1, so the id decides, although 7
  // stands before 3 in the table.
  EXPECT_EQ(ids(cadence.getZnCadenceListWithEventId(4)), (std::vector<std::int64_t>{9, 3, 7}));
  EXPECT_EQ(ids(cadence.getZnCadenceListWithEventId(2)), (std::vector<std::int64_t>{1}));
  EXPECT_TRUE(cadence.getZnCadenceListWithEventId(5).empty());
  const CadenceRule* folded = cadence.getZnCadenceListWithEventId(4)[1];
  // Only the second condition column is filled, so the missing first column must add no empty
  // entry to the folded list.
  ASSERT_EQ(folded->conditionList.size(), 1u);
  EXPECT_EQ(folded->conditionList[0].toValue(), parse("[1, 0, 5]"));
  ASSERT_EQ(folded->actionList.size(), 2u);
  // The table writes actionList5 before actionList1, but the column number decides. Run in this
  // order, "=" 30 and then "+" 1 leave 31; the reverse would leave 30.
  EXPECT_EQ(folded->actionList[0].toValue(), parse(R"([9, "=", 30])"));
  EXPECT_EQ(folded->actionList[1].toValue(), parse(R"([9, "+", 1])"));
}

TEST(ZnCadenceRules, ALaterRuleSeesTheActionsOfAnEarlierOne) {
  // Builds a new fixture on each call, so a flag set by one rule table can't leak into the next.
  // The ids come from the statistics records, whose text before the first ';' is the rule's id.
  const auto fired = [](std::string_view rules) {
    ZnFixture z;
    z.setModule("zn_cadence_config", parse(rules));
    Value data = Value::map();
    Value event = Value::map();
    z.engine->event().touchEvent(4, data, event);
    std::vector<std::string> firedIds;
    for (const auto& [id, text] : z.stats) firedIds.push_back(text.substr(0, text.find(';')));
    return firedIds;
  };
  // A sets the flag, B requires it.
  EXPECT_EQ(fired(R"([{"id": 1, "seq": 1, "eventId": 4, "actionList1": [[31, "=", true]]},
                      {"id": 2, "seq": 2, "eventId": 4, "conditionList1": [[31, true]], "actionList1": [[9, "+", 1]]}])"),
            (std::vector<std::string>{"1", "2"}));
  // The same two rules with their seqs swapped: rule 2 now runs before the flag exists, fails its
  // condition and leaves no record, and it isn't tried again once rule 1 has set the flag.
  EXPECT_EQ(fired(R"([{"id": 1, "seq": 2, "eventId": 4, "actionList1": [[31, "=", true]]},
                      {"id": 2, "seq": 1, "eventId": 4, "conditionList1": [[31, true]], "actionList1": [[9, "+", 1]]}])"),
            (std::vector<std::string>{"1"}));
}

TEST(ZnCadenceRules, ConditionsStopAtTheFirstFailureUnlessAllAreAsked) {
  ZnFixture z;
  z.setModule("zn_cadence_config", parse(R"([
    {"id": 1, "seq": 1, "eventId": 4, "conditionList1": [[1, 5, 11], [9, 0, 100]]},
    {"id": 2, "seq": 2, "eventId": 4}
  ])"));
  Value data = Value::map();
  Value event = Value::map();
  auto& cadence = z.engine->cadence();
  const CadenceRule& failing = *cadence.getZnCadenceListWithEventId(4)[0];
  // The log is emptied before each counted call, because its size is the only sign of how many
  // conditions were evaluated.
  z.engine->utils().clearLog();
  EXPECT_FALSE(cadence.checkCondition(failing, data, event));
  EXPECT_EQ(z.engine->utils().getLog()->size(), 2u);  // the rule line and one condition
  z.engine->utils().clearLog();
  // With the last argument true every condition is evaluated and the result is that of the last
  // one, not of all together. The first still fails here, yet the call returns true.
  EXPECT_TRUE(cadence.checkCondition(failing, data, event, true));  // the last condition holds
  EXPECT_EQ(z.engine->utils().getLog()->size(), 3u);
  // A rule with no conditions passes.
  EXPECT_TRUE(cadence.checkCondition(*cadence.getZnCadenceListWithEventId(4)[1], data, event));
  // With the third operand absent, 3 against 3 holds. Text that is no number fails even against
  // the range 0 to 9.
  EXPECT_TRUE(util_cadence_condition::checkCondition(Value(3), Value(3), Value()));
  EXPECT_FALSE(util_cadence_condition::checkCondition(Value("x"), Value(0), Value(9)));
}

TEST(ZnCadenceActions, Operations) {
  ZnFixture z;
  auto& a = z.engine->action();
  const Value data = Value::map();
  // An absent operand counts as 0 and numeric text is read as a number, so this is 0 + 3.
  EXPECT_EQ(a.doAction(Value(), "+", Value("3"), data), Value(3));
  // A boolean counts as 0, even true: read as 1, the minimum with 5 would be 1.
  EXPECT_EQ(a.doAction(Value(true), "min", Value(5), data), Value(0));
  EXPECT_EQ(a.doAction(Value(7), "-", Value(2.5), data), Value(4.5));
  EXPECT_EQ(a.doAction(Value(7), "max", Value(9), data), Value(9));
  EXPECT_EQ(a.doAction(Value(7), "=", Value(), data), Value());
  // An unknown operation gives an absent value and leaves the old 7 out of the result.
  EXPECT_EQ(a.doAction(Value(7), "no such op", Value(1), data), Value());
  // The pick is random, so it is repeated to show that a key of weight 0 doesn't come up. "weight"
  // returns the key as text, "weightNum" as a number, with 0 for a key that isn't numeric.
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(a.doAction(Value(), "weight", parse(R"({"12": 0, "13": 4})"), data), Value("13"));
    EXPECT_EQ(a.doAction(Value(), "weightNum", parse(R"({"12": 0, "13": 4})"), data), Value(13));
    EXPECT_EQ(a.doAction(Value(), "weightNum", parse(R"({"abc": 4})"), data), Value(0));
  }
  // With no positive weight there is nothing to pick, and the result is absent.
  EXPECT_EQ(a.doAction(Value(), "weight", parse(R"({"12": 0})"), data), Value());
}

TEST(ZnCadenceActions, QRescalesTheChanceOfAnyDeal) {
  ZnFixture z;
  auto& a = z.engine->action();
  Value data = Value::map({{"q", 2}, {"qk", 3}});
  // The factor is q percent times qk: 2% * 3 = 0.06. Key "11" had half of the weight, so it gets
  // 0.5 * 0.06 = 0.03, or 300 of 10000, and key "0" takes the remaining 9700.
  EXPECT_EQ(a.q(Value(), parse(R"({"0": 50, "11": 50})"), data), parse(R"({"0": 9700, "11": 300})"));
  data = Value::map({{"q", 50}, {"qk", 1}});
  // No "0" key is given, yet the result has one for the share taken away. The factor 0.5 leaves
  // 5000 for the deals, split 30 to 10 as before: 3750 and 1250.
  EXPECT_EQ(a.q(Value(), parse(R"({"11": 30, "12": 10})"), data), parse(R"({"0": 5000, "11": 3750, "12": 1250})"));
  data = Value::map({{"q", 100}, {"qk", 1}});  // f = 1: the chances stay
  EXPECT_EQ(a.q(Value(), parse(R"({"0": 3, "13": 1})"), data), parse(R"({"0": 7500, "13": 2500})"));
  data = Value::map({{"q", 2}, {"qk", 0}});
  EXPECT_EQ(a.q(Value(), parse(R"({"0": 50, "11": 50})"), data), Value());
  // Through a rule: with qk 0 the param returns to its default (none).
  Value event = Value::map();
  // A value is stored first, so that its absence afterwards shows the action removed it.
  data.set("robotDealIdWeight", parse(R"({"0": 1})"));
  z.engine->params().doAction({KK::robotDealIdWeight, "q", parse(R"({"0": 50, "11": 50})"), 0}, data, event);
  EXPECT_FALSE(data.has("robotDealIdWeight"));
}

TEST(ZnCadenceEvents, StatisticsRecordOfAFiredRule) {
  ZnFixture z;
  z.setModule("zn_cadence_config", parse(R"([
    {"id": 21, "seq": 1, "eventId": 3, "actionList1": [[1, "+", 1.5], [9, "=", 40]]},
    {"id": 22, "seq": 2, "eventId": 3,
     "actionList1": [[32, "=", {"0": 70, "11": 30}], [34, "=", 10], [33, "="], [31, "=", true]]}
  ])"));
  Value data = Value::map({{"k", 2}});
  Value event = Value::map({{"roomId", 20102}});
  z.engine->event().touchEvent(3, data, event);
  ASSERT_EQ(z.stats.size(), 2u);
  EXPECT_EQ(z.stats[0].first, kLECadenceDoAction);
  // The record starts with the rule id, then k and nmax as before$after, then the room. The user
  // data held no nmax, so its "before" reads 30.
  EXPECT_EQ(z.stats[0].second, "21;2$3.5;30$40;20102;$$;$$;");
  // Rule 22 starts from what rule 21 left, 3.5 and 40, and changes neither, so both sides match.
  // The weights are written under a fixed set of keys with nil for those not given, and the "="
  // without a value leaves its place empty.
  EXPECT_EQ(z.stats[1].second, "22;3.5$3.5;40$40;20102;[0]=70,[11]=30,[12]=nil,[13]=nil$10$;$$;true");
  // The rules' changes stay in the user data for the caller to save.
  EXPECT_EQ(data["k"], Value(3.5));
  EXPECT_EQ(data["nmax"], Value(40));
  EXPECT_EQ(z.engine->event().getZnEvent(3), "结算");
  // Keys are 0, 21, 22 and 23 here, against 0, 11, 12 and 13 in the record above. A value that
  // isn't a table gives empty text.
  EXPECT_EQ(util_cadence_event::userWeightToString(parse(R"({"0": 1, "22": 4})")), "[0]=1,[21]=nil,[22]=4,[23]=nil");
  EXPECT_EQ(util_cadence_event::robotWeightToString(Value(5)), "");
}

TEST(ZnCadenceEvents, ShippedTablesNameEveryEventAndEveryOperation) {
  // No table is replaced in this fixture, so the checks below run against the configuration that
  // ships.
  ZnFixture z;
  for (std::int64_t id = 1; id <= 9; ++id) EXPECT_NE(z.engine->event().getZnEvent(id), "nil") << id;
  for (std::string_view op : {"=", "+", "-", "min", "max", "weight", "weightNum", "q"}) {
    EXPECT_TRUE(z.engine->action().getZnAction(op)) << op;
  }
  // Every shipped rule names known params and known ops, for events 1-9.
  auto& params = z.engine->params();
  for (const auto& rule : z.engine->cadence().getZnCadenceConfig()) {
    EXPECT_GE(rule.eventId, 1);
    EXPECT_LE(rule.eventId, 9);
    for (const auto& c : rule.conditionList) EXPECT_NE(params.getZnParam(c.id), nullptr) << rule.id;
    for (const auto& a : rule.actionList) {
      EXPECT_NE(params.getZnParam(a.id), nullptr) << rule.id;
      // An unknown operation yields an absent value instead of an error when run, so a misspelt
      // one in the shipped rules is caught here.
      EXPECT_TRUE(z.engine->action().getZnAction(a.op)) << rule.id << " " << a.op;
    }
  }
}

}  // namespace
}  // namespace mj::zn
