// The hint panels against the real hint table, condition checker and hint node: the id row's
// wrapping steps, the condition log of a hint checked against an empty context, the hint's text
// in the table's node, and the stored counters listed and reset.

#include <gtest/gtest.h>

#include "../TestPanelsTestSupport.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/gameToast/GameToastConditionUtil.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/Stores.h"
#include "app/views/game/ui/GameToastEventNode.h"
#include "app/views/test/table/TestGameToastPanels.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/ScrollView.h"

namespace mj::debugtest {
namespace {

// Adds to the shared panel fixture one way of reading the counters as they stand in the node tree,
// so that a test can hold the drawn labels against the texts the panel itself reports.
class GameToastPanelsTest : public DebugPanelTest {
 protected:
  // Walks the labels below the panel's list and keeps those named "toastDataLine", in the order
  // the search meets them. Other labels in the list are passed over, so renaming the data lines
  // would make this return an empty vector.
  std::vector<std::string> dataLines(const TestGameToastLocalDataLayer& panel) {
    std::vector<std::string> out;
    for (const auto& label : findAll<eng::Label>(panel.getList())) {
      if (label->getName() == "toastDataLine") out.push_back(label->getString());
    }
    return out;
  }
};

TEST(TestGameToastCycle, IdsWrapIntoOneToTheRowCountAtBothEnds) {
  struct Case {
    double x;
    double id;
  };
  // Results lie from 1 up to, but not including, the count plus 1. With 7 rows, 0 becomes 7, -1
  // becomes 6 and 15 becomes 1 after two turns. Fractions are kept, not rounded: 0.5 is below 1,
  // so it gains 7 and becomes 7.5.
  const Case cases[] = {{1, 1}, {7, 7}, {0, 7}, {8, 1}, {-1, 6}, {15, 1}, {-7, 7}, {2.5, 2.5}, {0.5, 7.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_DOUBLE_EQ(TestGameToastIdLayerBase::cycle(c.x, 7), c.id);
  }
}

TEST_F(GameToastPanelsTest, TheStepButtonsWrapAndAnInputThatIsNoNumberCountsAsOne) {
  auto panel = openPanel<TestGameToastConditionLayer>("牌局提示条件");
  ASSERT_NE(panel, nullptr);
  const std::size_t n = panel->getTable().rows().size();
  // The last case steps from 2 to 3, which is a plain step without wrapping only if the table has
  // three rows or more.
  ASSERT_GE(n, 3u);
  const std::string last = std::to_string(n);
  struct Case {
    const char* typed;
    bool next;
    std::string shown;
  };
  // Empty and non-numeric text both count as 1 before the step. So "" stepped back gives 0, which
  // wraps to the last id, and "abc" stepped on gives 2. The pointer from last stays valid because
  // that string outlives the array.
  const Case cases[] = {
      {"1", false, last}, {last.c_str(), true, "1"}, {"", false, last}, {"abc", true, "2"}, {"2", true, "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.next ? " +1" : " -1"));
    retype(*panel->getIdInput()->getInput(), c.typed);
    frames(1);
    ASSERT_NE(c.next ? panel->getNextButton() : panel->getFrontButton(), nullptr);
    tapNode(*(c.next ? panel->getNextButton() : panel->getFrontButton()));
    EXPECT_EQ(panel->getIdInput()->getText(), c.shown);
    const auto row = panel->currentRow();
    ASSERT_TRUE(row);
    // The field's text and the selected row must agree after each step.
    EXPECT_EQ(std::to_string(row->id), c.shown);
  }
}

TEST_F(GameToastPanelsTest, TheCheckListsTheShowAndHideLogOfTheHintAgainstAnEmptyContext) {
  auto panel = openPanel<TestGameToastConditionLayer>("牌局提示条件");
  ASSERT_NE(panel, nullptr);
  const auto& rows = panel->getTable().rows();
  struct Case {
    std::string typed;
    std::int64_t id;
  };
  const std::size_t n = rows.size();
  // The check wraps typed ids just as the steps do. With n rows, "0" checks row n, n + 1 checks
  // row 1 and "-1" checks row n - 1.
  const std::vector<Case> cases = {{"1", 1},
                                   {"0", static_cast<std::int64_t>(n)},
                                   {std::to_string(n + 1), 1},
                                   {"-1", static_cast<std::int64_t>(n - 1)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    retype(*panel->getIdInput()->getInput(), c.typed);
    ASSERT_NE(panel->getCheckButton(), nullptr);
    tapNode(*panel->getCheckButton());
    frames(2);
    const excel::HintRow* row = panel->getTable().find(c.id);
    ASSERT_NE(row, nullptr);
    // The same evaluation by the checker itself gives the same lines.
    auto& util = GameToastConditionUtil::shared();
    // The checker is one shared object whose log grows from call to call, so it is emptied first.
    // Show runs before hide because the comparison below depends on the order of the lines.
    util.clearLog();
    util.checkConfigForShow(*row, {}, true);
    util.checkConfigForHide(*row, {}, true);
    const std::vector<std::string> expected = util.getLog();
    EXPECT_EQ(panel->getLines(), expected);
    // Headers and results for both lists, plus a line per condition.
    EXPECT_EQ(expected.size(), 4 + row->showConditionList.size() + row->hideConditionList.size());
    std::vector<std::string> shown;
    for (const auto& label : findAll<eng::Label>(panel->getGrid())) shown.push_back(label->getString());
    EXPECT_EQ(shown.size(), expected.size()) << "one cell per line";
  }
  // A fraction cycles to no row's id: the list is empty, nothing fails.
  retype(*panel->getIdInput()->getInput(), "2.5");
  ASSERT_NE(panel->getCheckButton(), nullptr);
  tapNode(*panel->getCheckButton());
  frames(2);
  EXPECT_TRUE(panel->getLines().empty());
}

TEST_F(GameToastPanelsTest, TheHintNodeShowsTheRowsTextOpenedAtTheTablesPlace) {
  auto panel = openPanel<TestGameToastUILayer>("牌局提示界面");
  ASSERT_NE(panel, nullptr);
  const auto& node = panel->getToastNode();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->getPosition(), (eng::Vec2{244, 202}));
  EXPECT_EQ(node->getTarget(), nullptr);
  // The text and the bubble's width are read only after a second, when the opening has had time to
  // play.
  screenProbe().wait(1);
  const excel::HintRow* first = panel->getTable().find(1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(node->getToastLabel(), nullptr);
  const std::string shownFirst = node->getToastLabel()->getString();
  EXPECT_EQ(shownFirst, first->content);
  EXPECT_GT(node->getToastPanel()->getContentSize().width, GameToastNode::kMinSize.width) << "grown to full size";
  // A typed id counts only with the next step, one row away from it.
  retype(*panel->getIdInput()->getInput(), "3");
  screenProbe().wait(0.5);
  // Typing alone leaves the first hint's text in place. The tap below then steps from the typed 3,
  // so row 4 is shown and row 3 never appears.
  EXPECT_EQ(node->getToastLabel()->getString(), shownFirst);
  ASSERT_NE(panel->getNextButton(), nullptr);
  tapNode(*panel->getNextButton());
  screenProbe().wait(1);
  EXPECT_EQ(panel->getIdInput()->getText(), "4");
  const excel::HintRow* fourth = panel->getTable().find(4);
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(node->getToastLabel()->getString(), fourth->content);

  auto shot = screenshot("toast_ui");
  ASSERT_TRUE(shot->ok());
  const eng::Rect bubble = worldBox(*node->getToastPanel());
  ASSERT_GT(bubble.size.width, 100.0f);
  // Blue must lead red by more than 60 and green by more than 25, with red below 60. The color 20,
  // 60, 120 passes. The sums are computed as int, so they cannot wrap at 255.
  const auto cloth = [](eng::Color4B c) { return c.b > c.r + 60 && c.b > c.g + 25 && c.r < 60; };
  EXPECT_GT(shot->count({20, 20, 100, 60}, cloth), 5000) << "the table cloth";
  // Some cloth may still show around the bubble's edges, so up to a quarter of its box is
  // tolerated. A box of 200 by 80 has an area of 16000 and must hold fewer than 4000 cloth pixels.
  EXPECT_LT(shot->count(bubble, cloth), bubble.size.width * bubble.size.height / 4) << "the bubble covers it";
}

TEST_F(GameToastPanelsTest, TheStoredCountersAreListedAndTheResetLeavesOnlyTheZeroShrinkCount) {
  // The stores are filled before the panel opens, because its lines are read right after the
  // opening.
  setValue(kCountToastMinTimes, Value(2));
  setValue(kToastNeedMin, Value(true));
  setValue(kToastIdLimitTimes, Value::map({{"1", Value::map({{"remainTimes", 3}, {"curGameTimes", 1}})},
                                           {"2", Value::map({{"remainTimes", 0}, {"curGameTimes", 2}})}}));
  auto panel = openPanel<TestGameToastLocalDataLayer>("牌局提示数据");
  ASSERT_NE(panel, nullptr);
  const excel::GameToastTable table = excel::GameToastTable::load();
  ASSERT_GE(table.rows().size(), 2u);
  // The minimize count comes first, then one line per stored id. Names are taken from the table by
  // position, so row 0 belongs to id 1.
  const std::vector<std::string> expected = {
      "每日最小化次数:2",
      "Toast Id:1, 事件：" + table.rows()[0].name + ",剩余次数:3，当前局次数:1",
      "Toast Id:2, 事件：" + table.rows()[1].name + ",剩余次数:0，当前局次数:2",
  };
  EXPECT_EQ(dataLines(*panel), expected);
  EXPECT_EQ(panel->lineTexts(), expected);

  ASSERT_NE(panel->getResetButton(), nullptr);
  tapNode(*panel->getResetButton());
  frames(2);
  EXPECT_TRUE(toasted("重置成功"));
  // The reset writes empty values and does not remove the keys: an empty map, 0 and false. That is
  // why the count line still appears with 0 while the id lines are gone.
  EXPECT_EQ(getValue(kToastIdLimitTimes), Value::map());
  EXPECT_EQ(getValue(kCountToastMinTimes), Value(0));
  EXPECT_EQ(getValue(kToastNeedMin), Value(false));
  EXPECT_EQ(dataLines(*panel), std::vector<std::string>{"每日最小化次数:0"});
}

}  // namespace
}  // namespace mj::debugtest
