/*
 * Checks the tables behind the rule viewer and the in-game hints: tab order, cutting and styling
 * of rule text, and which hints may appear and how often. Stored tables are loaded for the real
 * rows, while short JSON texts supply ties, missing columns and malformed rows. Bad rows do not
 * throw: they are left out and described in problems(), which is why tests look there before they
 * use a table. Loading the tabs also reorders the shared table, so that test runs in a fixture
 * which resets it.
 */
#include <gtest/gtest.h>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/GameToastTables.h"
#include "app/configs/fromExcel/RuleViewerTables.h"

namespace mj::excel {
namespace {

// Loading the tabs sorts the shared rows themselves. Without this reset, later tests would find
// the changed order.
class RuleTabs : public ::testing::Test {
 protected:
  void TearDown() override { resetForTests(); }
};

TEST_F(RuleTabs, TabsInSeqOrderSortedInPlace) {
  resetForTests();
  const RuleTabTables tabs = RuleTabTables::load();
  ASSERT_TRUE(tabs.problems().empty());
  std::vector<std::string> names;
  for (const auto& t : tabs.tabs()) names.push_back(t.name);
  EXPECT_EQ(names, (std::vector<std::string>{"血战到底", "血流成河", "疯狂血战", "贵阳捉鸡", "二人模式", "大众模式"}));
  // Reads the raw table rather than the loaded tabs, which shows that the sort reached the shared
  // rows too.
  EXPECT_EQ(rowAt(table(RuleTabTables::kTabModule), 1)["tid"].asInt(), 6);
  EXPECT_EQ(tabs.find(5)->filePath(), "txt/Gyzj.txt");
  EXPECT_EQ(tabs.find(1)->config, "ClassicTwo.txt");
  EXPECT_EQ(tabs.contentTabs(false).size(), 3u);  // GuoBiao: no picture pages
  const auto four = tabs.contentTabs(true);
  ASSERT_EQ(four.size(), 4u);
  // The additional page is inserted as the third one rather than appended, so the index of what
  // follows it depends on the argument.
  EXPECT_EQ(four[2]->name, "特殊规则");
  // The first argument wins when it names a tab, then the second is used. With 9, which is not
  // accepted, and no second value, the viewer opens tab 1.
  EXPECT_EQ(tabs.openingTab(5, 3), 5);
  EXPECT_EQ(tabs.openingTab(std::nullopt, 3), 3);
  EXPECT_EQ(tabs.openingTab(9, std::nullopt), 1);
}

TEST(RuleSection, CutBetweenMarkers) {
  const std::string file = "<游戏简介>\n简介一\n</游戏简介>\n<游戏规则>\n<title>规则\n正文\n</游戏规则>";
  // The cut starts right after the opening marker and ends right before the closing one, so the
  // line breaks next to the markers stay in the result.
  EXPECT_EQ(ruleSection(file, "游戏简介"), "\n简介一\n");
  EXPECT_EQ(ruleSection(file, "游戏规则"), "\n<title>规则\n正文\n");
  EXPECT_EQ(ruleSection(file, "番型介绍"), std::nullopt);
  // An opening marker without its closing one counts as no section, instead of returning the rest
  // of the file.
  EXPECT_EQ(ruleSection("<番型介绍>no end", "番型介绍"), std::nullopt);
}

// Styles are tried in table order, and the marker may stand anywhere in the line.
// "<text><title>两个" matches title first, and only that marker is removed, so "<text>" stays in the
// shown text. A line without a marker, even an empty one, takes the text style. Spaces at both
// ends are dropped.
TEST(RuleFormatTable, LinesTakeTheFirstMatchingStyle) {
  const RuleFormatTable format = RuleFormatTable::load();
  ASSERT_TRUE(format.problems().empty());
  struct Case {
    const char* line;
    const char* style;
    const char* text;
  };
  const Case cases[] = {{"  <title>一、基本规则  ", "title", "一、基本规则"},
                        {"<text>正文", "text", "正文"},
                        {"<text><title>两个", "title", "<text>两个"},
                        {"普通一行", "text", "普通一行"},
                        {"", "text", ""}};
  for (const auto& c : cases) {
    const auto styled = format.styleLine(c.line);
    ASSERT_NE(styled.style, nullptr) << c.line;
    EXPECT_EQ(styled.style->contents, c.style) << c.line;
    EXPECT_EQ(styled.text, c.text) << c.line;
  }
  EXPECT_EQ(format.styles()[0].color, "713815");
  EXPECT_EQ(format.styles()[1].color, "713816");
  // A row with nothing but its name still gets a usable style: color and size come from defaults.
  const RuleFormatTable bare(*Value::parseJson(R"([{"contents": "text"}])"));
  EXPECT_EQ(bare.styles()[0].color, "713815");
  EXPECT_EQ(bare.styles()[0].size, 20);
}

// Reduces the rows to their ids, keeping the order, so that one comparison checks both selection
// and sorting.
std::vector<std::int64_t> ids(const std::vector<const HintRow*>& hints) {
  std::vector<std::int64_t> out;
  for (auto* h : hints) out.push_back(h->id);
  return out;
}

TEST(GameToastTable, TheLegibleRows) {
  const GameToastTable hints = GameToastTable::load();
  // The streamed text is evaluated only when the assertion fails, so front() is not called on an
  // empty list.
  ASSERT_TRUE(hints.problems().empty()) << hints.problems().front();
  const HintRow* lack = hints.find(1);
  ASSERT_NE(lack, nullptr);
  EXPECT_EQ(lack->name, "缺牌--查花猪");
  EXPECT_EQ(lack->seq, 5);
  EXPECT_EQ(lack->eachGameLimit, 2);
  EXPECT_EQ(lack->newUserTimes, 6);
  EXPECT_EQ(lack->returnUserTimes, 1);
  EXPECT_EQ(lack->minShowTime, 3);
  EXPECT_EQ(lack->maxShowTime, 6);
  ASSERT_EQ(lack->showConditionList.size(), 3u);
  EXPECT_EQ(lack->showConditionList[1].conditionId, 2);
  EXPECT_EQ(lack->showConditionList[1].argument, 1);
  EXPECT_EQ(lack->showConditionList[2].conditionId, 4);
  // The argument is optional: condition 4 has none, which is different from having the argument 0.
  EXPECT_FALSE(lack->showConditionList[2].argument.has_value());
  EXPECT_NE(lack->content.find("16倍"), std::string::npos);
  // In the RaVarav variants the added-kong hint outranks the concealed and claimed kongs.
  const auto xlch = ids(hints.hintsFor(2, 3));
  auto pos = [&](std::int64_t id) { return std::find(xlch.begin(), xlch.end(), id) - xlch.begin(); };
  EXPECT_LT(pos(3), pos(2));
  EXPECT_LT(pos(2), pos(4));
  EXPECT_LT(pos(4), pos(1));
  // The four legible hints never appear in GuoBiao, GuiYang or the tutorial.
  for (auto [mode, game] : {std::pair{2, 1}, std::pair{1, 2}, std::pair{2, 5}, std::pair{9, 3}}) {
    for (auto id : ids(hints.hintsFor(mode, game))) EXPECT_GT(id, 4) << mode << "/" << game;
  }
}

TEST(GameToastTable, ScopesOrderAndLifetimeCounts) {
  const auto rows = Value::parseJson(R"([
    {"id": 1, "content": "a", "seq": 2, "showEventId": 1, "showTime": [1, 2], "eachGameLimit": 1, "newUserTimes": 3, "returnUserTimes": 1},
    {"id": 2, "content": "b", "seq": 1, "showEventId": 1, "showTime": [1, 2], "eachGameLimit": 1, "newUserTimes": 3, "gameTypeList": [5]},
    {"id": 3, "content": "c", "seq": 1, "showEventId": 1, "showTime": [1, 2], "eachGameLimit": 1, "newUserTimes": 3, "modeTypeList": [9]}
  ])");
  const GameToastTable hints(*rows);
  ASSERT_TRUE(hints.problems().empty());
  // Mode 9 with game type 5 satisfies the scope of all three rows; a row without lists has no
  // restriction. Hints 2 and 3 share seq 1, so the lower id goes first, and hint 1 with seq 2
  // comes last.
  EXPECT_EQ(ids(hints.hintsFor(9, 5)), (std::vector<std::int64_t>{2, 3, 1}));  // seq, then id
  EXPECT_EQ(ids(hints.hintsFor(2, 5)), (std::vector<std::int64_t>{2, 1}));
  EXPECT_EQ(ids(hints.hintsFor(1, 3)), (std::vector<std::int64_t>{1}));
  const HintRow& first = *hints.find(1);
  // The second argument is the stored count of showings left. No stored value means a new player,
  // who gets newUserTimes, while a stored 0 means used up and is not refilled. Only a returning
  // player at 0 gets returnUserTimes; a remaining 2 stays 2.
  EXPECT_EQ(GameToastTable::lifetimeCount(first, std::nullopt, false), 3);
  EXPECT_EQ(GameToastTable::lifetimeCount(first, 0, false), 0);
  EXPECT_EQ(GameToastTable::lifetimeCount(first, 0, true), 1);  // a returning player sees it once more
  EXPECT_EQ(GameToastTable::lifetimeCount(first, 2, true), 2);
}

TEST(GameToastTable, MalformedRowsAreRefused) {
  const auto rows = Value::parseJson(R"([
    {"id": 1, "content": "a", "seq": 1, "showEventId": 1, "showTime": [6, 3], "eachGameLimit": 1, "newUserTimes": 1},
    {"id": 2, "content": "b", "seq": 1, "showEventId": 1, "showTime": [1, 2], "eachGameLimit": 1, "newUserTimes": 1,
     "showConditionList": [[1, 2, "yes", 1]]},
    {"id": 4, "content": "c", "seq": 1, "showEventId": 1, "showTime": [1, 2], "eachGameLimit": 1, "newUserTimes": 1}
  ])");
  const GameToastTable hints(*rows);
  // One problem for each row: a minimum above the maximum, a condition argument that is a text,
  // and an id that differs from the row's position. Ids must match positions, so id 4 in the third
  // row is refused.
  ASSERT_EQ(hints.problems().size(), 3u);
  EXPECT_EQ(hints.problems()[0], "GameToastConfig row 1: `showTime` is not [minimum, maximum]");
  EXPECT_EQ(hints.problems()[2], "GameToastConfig row 3: hint 4 out of place");
  EXPECT_TRUE(hints.rows().empty());
}

TEST(GameToastConditionTable, TestsByIdAndUnknownNames) {
  const GameToastConditionTable conditions = GameToastConditionTable::load();
  ASSERT_TRUE(conditions.problems().empty());
  EXPECT_EQ(conditions.size(), 15u);
  EXPECT_EQ(conditions.testOf(1), "isEnableControlHandCard");
  EXPECT_EQ(conditions.testOf(15), "lastActionIsWaitWinCard");
  EXPECT_EQ(conditions.testOf(16), std::nullopt);
  EXPECT_EQ(conditions.testOf(0), std::nullopt);
  const GameToastConditionTable odd(*Value::parseJson(R"([{"id": 1, "funName": "isSomethingElse"}])"));
  // The row exists, but its function name is not a known one. The lookup answers as if the id were
  // absent, so no caller receives a name it cannot run.
  EXPECT_EQ(odd.testOf(1), std::nullopt);
}

}  // namespace
}  // namespace mj::excel
