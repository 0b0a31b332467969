// The K value panel and the AI-parameter dump against the real older engine and the stores: the
// K step stores the stepped K within -11..11 (today's band applies only when K is read), clears
// a fixed test K with its toast, and every step asks the engine for fresh seat sets; the seat
// nodes show a set's fields as the engine gave them; the dump shows the engine's own state.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../TestPanelsTestSupport.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/seat/ai/AiKKeys.h"
#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/uikit/RZSwitchButton.h"
#include "app/utils/Stores.h"
#include "app/views/test/ai/TestAiKPanels.h"
#include "engine/nodes/Label.h"

namespace mj::debugtest {
namespace {

// Each test opens a panel through its debug menu row, works its controls and then compares three
// views of the same state: what the panel shows, what AiKParamsManager answers and, where a
// setting is involved, what the store holds. The manager is a singleton reached through mgr(), so
// a K set by a test is the one the panel works with. Starting values are therefore set before
// openFromMenu. Simulated input is followed by frames(2) before results are read, and a panel is
// closed with frames(12) before another is opened.
class AiKPanelsTest : public DebugPanelTest {
 protected:
  static AiKParamsManager& mgr() { return AiKParamsManager::getInstance(); }
};

// One row of the step table: storedK, testK, todayMax and increase describe the state and the tap,
// the remaining fields what must be found afterwards.
struct StepCase {
  const char* name;
  double storedK;
  std::optional<double> testK;
  std::optional<double> todayMax;
  bool increase;
  // The K expected in the store, which may differ from readBack, the K that getK() answers: above
  // today's band, 5 steps to a stored 6 but still reads back as 5.
  double stored;
  const char* label;
  double readBack;
  bool toast;
};

TEST_F(AiKPanelsTest, TheKStepStoresTheSteppedKWithinItsRangeAndClearsAFixedTestK) {
  // The two fixed K rows store 0 but expect 4 and 2, so the step must start from the fixed 3 and
  // not from the stored K. The first two rows step outwards at 11 and -11 and must stay there.
  const StepCase cases[] = {
      {"at the top", 11, std::nullopt, std::nullopt, true, 11, "K=11.0", 11, false},
      {"at the bottom", -11, std::nullopt, std::nullopt, false, -11, "K=-11.0", -11, false},
      {"a fixed test K", 0, 3, std::nullopt, true, 4, "K=4.0", 4, true},
      {"a fixed test K going down", 0, 3, std::nullopt, false, 2, "K=2.0", 2, true},
      {"above today's band", 5, std::nullopt, 5, true, 6, "K=6.0", 5, false},
      {"a plain step", 2, std::nullopt, std::nullopt, false, 1, "K=1.0", 1, false},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    mgr().setTodayMaxK(c.todayMax);
    mgr().setK(c.storedK);
    // Writes the absent value when a case has no fixed K, so that nothing from the case before is
    // left to step from.
    if (c.testK) setValue(kAkTestK, *c.testK);
    else setValue(kAkTestK, Value::absent());
    auto panel = openFromMenu<TestAiKLayer>("K值");
    ASSERT_NE(panel, nullptr);
    // A toast of an earlier case may still be on screen, so the check below asks whether the count
    // grew, not whether the text is there.
    const long toastsBefore = toastCount(TestAiKLayer::kClearedFixedK);
    ASSERT_NE(buttonTitled(panel, c.increase ? "增 加" : "减 少"), nullptr);
    tapNode(*(buttonTitled(panel, c.increase ? "增 加" : "减 少")));
    frames(2);
    // The fallback -99 lies outside -11..11, so a missing value cannot pass for a stored K.
    EXPECT_DOUBLE_EQ(getValue(kAkKline).asDouble(-99), c.stored);
    EXPECT_EQ(panel->getKLabel()->getString(), c.label);
    EXPECT_DOUBLE_EQ(mgr().getK(), c.readBack);
    EXPECT_TRUE(getValue(kAkTestK).isAbsent()) << "no fixed K afterwards";
    EXPECT_EQ(toastCount(TestAiKLayer::kClearedFixedK) > toastsBefore, c.toast);
    // openFromMenu returns the last panel on the alert stack, so this one is closed and given
    // frames to go before the next case opens its own.
    panel->close();
    frames(12);
    mgr().setTodayMaxK(std::nullopt);
  }
}

// The panel opens on hall 102 and fills four seats at K 0; the picker then moves to hall 101
// before the step, so only seats 1 and 2 may change.
TEST_F(AiKPanelsTest, EveryStepDealsFreshSetsToTheSeatsTheHallFillsAndTheOthersKeepTheirs) {
  mgr().setK(0);
  auto panel = openFromMenu<TestAiKLayer>("K值");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getHallPicker()->getText(), "102");
  const auto& nodes = panel->getNodes();
  for (const auto& node : nodes) ASSERT_TRUE(node->getParams().isMap()) << "the four-player hall fills every seat";
  EXPECT_EQ(nodes[0]->getParams()["level"].asInt(-1), 0) << "seat 1 is the user";
  EXPECT_EQ(mgr().getHallId().value_or(0), 102) << "asking for sets makes the hall the engine's";
  EXPECT_EQ(mgr().getLastAiParams()["k"].asDouble(-99), 0);

  // Seats 3 and 4 as dealt at K 0, kept to compare with after the step.
  const Value third = nodes[2]->getParams();
  const Value fourth = nodes[3]->getParams();
  const std::string thirdShown = nodes[2]->rowText("极好牌");
  panel->getHallPicker()->updateNameWithId(Value(101));
  ASSERT_NE(buttonTitled(panel, "增 加"), nullptr);
  tapNode(*buttonTitled(panel, "增 加"));
  frames(2);
  EXPECT_EQ(mgr().getHallId().value_or(0), 101);
  // K was 0 and one tap adds 1, so both refilled seats must carry k 1; the old sets would still
  // say 0.
  EXPECT_EQ(nodes[0]->getParams()["k"].asDouble(-99), 1) << "the stepped K's rows";
  EXPECT_EQ(nodes[1]->getParams()["k"].asDouble(-99), 1);
  EXPECT_EQ(nodes[2]->getParams(), third) << "a two-player hall leaves seat 3 as it was";
  EXPECT_EQ(nodes[3]->getParams(), fourth);
  EXPECT_EQ(nodes[2]->rowText("极好牌"), thirdShown);
  EXPECT_EQ(nodes[1]->rowText("k"), "1");
  EXPECT_EQ(nodes[1]->rowText("AI级别"), nodes[1]->getParams()["level"].toString());
}

TEST_F(AiKPanelsTest, ASeatNodeShowsBothKRowsOfAFieldAndNilForWhatTheSetLacks) {
  auto panel = openFromMenu<TestAiKLayer>("K值");
  ASSERT_NE(panel, nullptr);
  auto& robot = panel->getNodes()[1];
  // The set covers each combination of the two halves: bestDrawWeight is in both, maxPointDouble
  // and doublePro only in beforeTing, minPointWin only in afterTing, and other fields in neither.
  const Value set =
      Value::map({{"k", 3},
                  {"level", 2},
                  {"beforeTing", Value::map({{"bestDrawWeight", 10}, {"maxPointDouble", 2}, {"doublePro", 0.25}})},
                  {"afterTing", Value::map({{"bestDrawWeight", 40.5}, {"minPointWin", 8}})}});
  robot->setParamsValue(set);
  struct Row {
    const char* title;
    const char* text;
  };
  // Paired rows read before/after: bestDrawWeight 10 and 40.5 give "10/40.5", maxPointDouble 2
  // without a partner gives "2/nil". Rows with a single value show it alone, or one "nil".
  for (const Row& r :
       {Row{"极好牌", "10/40.5"}, Row{"好牌", "nil/nil"}, Row{"必加倍", "2/nil"}, Row{"必胡牌", "nil/8"},
        Row{"加倍率", "0.25/nil"}, Row{"AI级别", "2"}, Row{"k", "3"}, Row{"1级摸牌", "nil"}, Row{"1级自摸", "nil"}}) {
    EXPECT_EQ(robot->rowText(r.title), r.text) << r.title;
  }
  robot->setParamsValue(Value());
  EXPECT_EQ(robot->rowText("极好牌"), "10/40.5") << "no set keeps what was shown";
  // An empty text means the node has no such row, unlike "nil", which marks a row whose field is
  // lacking.
  EXPECT_EQ(panel->getNodes()[0]->rowText("必加倍"), "") << "only the right-hand seat has the doubling rows";
}

TEST_F(AiKPanelsTest, WithoutATableTheLookSwitchTurnsItselfOffAndTheCoverStaysHidden) {
  auto panel = openFromMenu<TestAiKLayer>("K值");
  ASSERT_NE(panel, nullptr);
  const Value before = panel->getNodes()[0]->getParams();
  // The switch is put on first and its handler then called directly, so finding it off below shows
  // that the handler turned it back.
  panel->getLookSwitch()->getSwitchButton()->setOn(true);
  panel->lookOnChanged(true);
  frames(2);
  EXPECT_TRUE(toasted(TestAiKLayer::kNoTable));
  EXPECT_FALSE(panel->getLookSwitch()->getSwitchButton()->getOn());
  EXPECT_FALSE(panel->getCover()->isVisible());
  EXPECT_EQ(panel->getNodes()[0]->getParams(), before);
}

TEST_F(AiKPanelsTest, TheToastSwitchesWriteTheirSettings) {
  // The two settings start opposite to each other, so a switch tied to the other one's key would
  // show the wrong state on opening.
  setValue(kShowDiscardLevelToast, false);
  setValue(kShowDrawLevelToast, true);
  auto panel = openFromMenu<TestAiKLayer>("K值");
  ASSERT_NE(panel, nullptr);
  auto discard = named<TestSwitchNode>(panel, "discardToastSwitch");
  auto draw = named<TestSwitchNode>(panel, "drawToastSwitch");
  ASSERT_TRUE(discard && draw);
  EXPECT_FALSE(discard->getSwitchButton()->getOn());
  EXPECT_TRUE(draw->getSwitchButton()->getOn());
  tapNode(*discard->getSwitchButton());
  tapNode(*draw->getSwitchButton());
  frames(2);
  EXPECT_TRUE(getValue(kShowDiscardLevelToast).truthy());
  EXPECT_FALSE(getValue(kShowDrawLevelToast).truthy());
}

TEST_F(AiKPanelsTest, TheDumpShowsTheEnginesStateAndTheLastSetsItHandedOut) {
  mgr().setK(4);
  {
    // Opened only for its side effect: the dump below reports the last sets and the hall 102 that
    // this panel asked for.
    auto k = openFromMenu<TestAiKLayer>("K值");  // hands out the sets of hall 102
    ASSERT_NE(k, nullptr);
    k->close();
    frames(12);
  }
  auto panel = openFromMenu<TestAiConfigLayer>("AI参数");
  ASSERT_NE(panel, nullptr);
  const std::string text = panel->getTextLabel()->getString();
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The checks below index up to lines[18], which needs at least 19 lines.
  ASSERT_GE(lines.size(), 19u) << text;
  // rfind(text, 0) == 0 is a prefix test, so whatever follows on the line is left open. The date
  // is Unix time zero as a clock at UTC+8 shows it.
  EXPECT_EQ(lines[1].rfind("首次充值时间：1970-01-01 08:00    最后充值时间：1970-01-01 08:00", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("是否充值过：false    今天是否充值：false", 0), 0u) << lines[2];
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[8].rfind("k：4    winZ：", 0), 0u) << lines[8];
  EXPECT_NE(lines[9].find("nmax：16"), std::string::npos) << lines[9];
  EXPECT_EQ(lines[15], "最近一局牌状态：");
  EXPECT_EQ(lines[16], "K系数：4    大厅ID：102");
  // The expected robot line is built from the manager's own last set, so the test does not depend
  // on which numbers were dealt.
  const Value& last = mgr().getLastAiParams();
  EXPECT_EQ(lines[18], "机器人：控制发牌类型：" + last["robotDealId"].toString() + "    发牌的数量：" +
                           last["robotDealCount"].toString() + "    摸牌的概率：" + last["robotDrawPro"].toString() +
                           "    自摸的概率：" + last["robotDrawWinPro"].toString());
  // Checked on the raw text, because getline drops the line ends and would hide the closing blank
  // line.
  EXPECT_EQ(text.substr(text.size() - 2), "\n\n") << "no table, no player lines";
}

}  // namespace
}  // namespace mj::debugtest
