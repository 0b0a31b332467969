// The vote match's rules dialog on the scene framework with the shipped hall and item tables: the
// texts of the ways of earning, ranks and awards, the numbered sections of each page, the tabs
// (each page made once), closing, and a screenshot read by pixel.

#include <gtest/gtest.h>

#include "../../dialogs/DialogsTestSupport.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/views/activity/eggs/RewardDialogs.h"
#include "app/views/activity/vote/VoteRuleAlertLayer.h"
#include "engine/widgets/ScrollView.h"

namespace mj::dialogtest {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Each test opens the dialog from a record written in place and reads back what its pages built;
// the first test instead calls the voterules text functions directly, with no scene. open() passes
// the record under "data" and lets the dialog settle, so the tests see a finished layout. From
// there the path runs through getContent() to a page by tab id (1 rules, 2 points, 3 awards),
// whose headings and rows are compared as plain strings. Registration in SetUp has to come before
// any open(), because the dialog is shown by its registered path.
class VoteRulesDialogTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    registerRewardDialogs();
  }
  // The cast yields null when the view shown is of another type.
  std::shared_ptr<VoteRuleAlertLayer> open(ControllerBase& c, const Value& record) {
    auto d = std::dynamic_pointer_cast<VoteRuleAlertLayer>(
        c.getAlertRootLayer()->showRegisteredView(VoteRuleAlertLayer::kViewPath, Value::map({{"data", record}})));
    settleDialogs();
    return d;
  }
  // The count's meaning depends on the id: for 101 it is an amount, for the time-limited 3001 a
  // number of days, so item(3001, 7) reads as seven days.
  static Value item(std::int64_t id, std::int64_t count) { return Value::map({{"id", id}, {"count", count}}); }
};

TEST_F(VoteRulesDialogTest, TheWaysOfEarningRanksAndAwardsReadAsThePlayerSeesThem) {
  struct Way {
    Value rule;
    const char* text;
  };
  // A way of type 2 is composed as halls, a dash, then room levels, with entries of one list
  // joined by "、". A list left out reads as all of them. Unknown ids stay visible: hall 999
  // becomes "未知玩法" and level 9 becomes "场次9". An unknown type such as 7 gives an empty text.
  const Way ways[] = {
      {Value::map({{"pointType", 1}}), "每日助威"},
      {Value::map({{"pointType", 2}}), "所有玩法-所有场次"},
      {Value::map({{"pointType", 2}, {"hallIds", Value::list({103, 999})}, {"roomLevels", Value::list({1, 6})}}),
       "单机场血流成河、未知玩法-初级场、雀神场"},
      {Value::map({{"pointType", 2}, {"roomLevels", Value::list({9})}}), "所有玩法-场次9"},
      {Value::map({{"pointType", 7}}), ""},
  };
  for (const Way& w : ways) EXPECT_EQ(voterules::wayOfEarning(w.rule), w.text) << w.rule.toJson();

  struct Rank {
    Value rank;
    const char* text;
  };
  // A rank is a pair of first and last place. Equal ends collapse to one place, and -1 as the last
  // leaves the range open, with a blank where the number would stand. Anything that is not a pair
  // (a single element, a string, null) gives an empty text.
  const Rank ranks[] = {{Value::list({1, 1}), "第1名"},
                        {Value::list({2, 10}), "第2~10名"},
                        {Value::list({11, -1}), "第11~ 名"},
                        {Value::list({3}), ""},
                        {Value("1-3"), ""},
                        {Value(), ""}};
  for (const Rank& r : ranks) EXPECT_EQ(voterules::rankText(r.rank), r.text) << r.rank.toJson();

  // 3001 is time-limited in the item table, 101 is not; an unknown id reads as such.
  EXPECT_EQ(voterules::awardText(Value::list({item(101, 5000), item(3001, 7)})), "金币(5000)、古铜手(7天)");
  EXPECT_EQ(voterules::awardText(Value::list()), "");
}

TEST_F(VoteRulesDialogTest, AnEmptyRecordShowsTheMissingRulesAndEmptyPages) {
  auto c = enter("ProbeScene");
  auto d = open(*c, Value::map());
  ASSERT_NE(d, nullptr);
  auto content = d->getContent();
  ASSERT_EQ(content->getSelectedTabId(), 1);
  auto info = std::dynamic_pointer_cast<VoteRuleInfoLayer>(content->getContentById(1));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->getText()->getString(), VoteRuleInfoLayer::kNoRules);
  // Neither tab has been tapped, so getContentById has to supply a page that was not yet shown.
  for (std::int64_t tab : {2, 3}) {
    auto page = content->getContentById(tab);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->getHeadings().empty()) << tab;
    EXPECT_TRUE(page->getRows().empty()) << tab;
  }
}

TEST_F(VoteRulesDialogTest, ThePagesNumberTheirSectionsAndFillTheirTables) {
  auto c = enter("ProbeScene");
  // The last rank entry carries a string where a pair belongs, to see how a malformed row comes
  // out beside good ones.
  const Value record = Value::map(
      {{"ruleMsg", "每天为你的阵营助威"},
       {"pointConf", Value::list({Value::map({{"pointType", 1}, {"basePoint", 10}}),
                                  Value::map({{"pointType", 2}, {"basePoint", 3}, {"hallIds", Value::list({103})}})})},
       {"vipPointConf",
        Value::list({Value::map({{"vipLevel", 1}, {"buffer", 10}}), Value::map({{"vipLevel", 5}, {"buffer", 50}})})},
       {"pointAwardItems", Value::list({Value::map({{"isWinRank", true}, {"items", Value::list({item(101, 2000)})}}),
                                        Value::map({{"isWinRank", false}, {"items", Value::list({item(101, 500)})}})})},
       {"rankAwardItems",
        Value::list({Value::map({{"rank", Value::list({1, 1})}, {"items", Value::list({item(3001, 7)})}}),
                     Value::map({{"rank", Value::list({2, 10})}, {"items", Value::list({item(101, 8000)})}}),
                     Value::map({{"rank", Value("bad")}, {"items", Value::list({item(101, 1)})}})})}});
  auto d = open(*c, record);
  auto content = d->getContent();
  auto point = content->getContentById(2);
  EXPECT_EQ(point->getHeadings(), (std::vector<std::string>{"1、积分获取基本规则", "2、贵族等级积分加成表"}));
  // getRows() runs through both tables of the page in order, so the second table's header follows
  // the first table's last row. A buffer of 50 is shown as "50%", while base points stay bare
  // numbers.
  EXPECT_EQ(point->getRows(), (Rows{{"途径", "积分值"},
                                    {"每日助威", "10"},
                                    {"单机场血流成河-所有场次", "3"},
                                    {"贵族等级", "积分加成"},
                                    {"贵族1", "10%"},
                                    {"贵族5", "50%"}}));
  auto award = content->getContentById(3);
  EXPECT_EQ(award->getHeadings(), (std::vector<std::string>{"1、参与奖", "2、获胜阵营排名奖"}));
  // The participation section has no header row; isWinRank picks each label. The malformed rank
  // keeps its row, but both cells are blank, its one item included.
  EXPECT_EQ(award->getRows(), (Rows{{"获胜参与奖", "金币(2000)"},
                                    {"未获胜参与奖", "金币(500)"},
                                    {"名次", "奖励"},
                                    {"第1名", "古铜手(7天)"},
                                    {"第2~10名", "金币(8000)"},
                                    {"", ""}}));
  // Only the noble bonuses: that section is number 1.
  c->getAlertRootLayer()->popAllAlertLayer(false);
  frames(5);
  d = open(*c, Value::map({{"vipPointConf", Value::list({Value::map({{"vipLevel", 2}, {"buffer", 20}})})}}));
  EXPECT_EQ(d->getContent()->getContentById(2)->getHeadings(), (std::vector<std::string>{"1、贵族等级积分加成表"}));
}

TEST_F(VoteRulesDialogTest, TheTabsShowTheirPagesEachMadeOnceAndTheFrameCloses) {
  auto c = enter("ProbeScene");
  auto d = open(*c, Value::map({{"ruleMsg", "规则"}}));
  auto content = d->getContent();
  ASSERT_EQ(content->getTabCells().size(), 3u);
  // Opening makes the first page alone; the others wait until they are asked for.
  EXPECT_EQ(content->getPagesMade(), 1);
  const auto pageShown = [&](std::int64_t id) {
    // This looks in the map of pages already made. Going through getContentById could make the
    // page and so spoil the count checked at the end.
    const auto& pages = content->getPages();
    auto it = pages.find(id);
    return it != pages.end() && it->second->isVisible();
  };
  EXPECT_TRUE(pageShown(1));
  // The sequence covers a first visit (3, 2), a return to a page already made (3, 1) and a tap on
  // the tab already selected (the second 1). Ids start at 1 and cells at index 0, hence id - 1.
  for (std::int64_t id : {3, 2, 3, 1, 1, 2}) {
    SCOPED_TRACE(id);
    tapNode(*content->getTabCells()[static_cast<std::size_t>(id - 1)]);
    EXPECT_EQ(content->getSelectedTabId(), id);
    for (std::int64_t other : {1, 2, 3}) EXPECT_EQ(pageShown(other), other == id) << other;
    for (const auto& cell : content->getTabCells()) EXPECT_EQ(cell->getSelected(), cell->getTag() == id);
  }
  // Six taps leave three pages: page 1 from the opening, pages 3 and 2 from their first taps.
  EXPECT_EQ(content->getPagesMade(), 3);
  // A tap outside does not close it; the frame's close button does.
  tap({5.0f, 5.0f});
  frames(10);
  EXPECT_FALSE(d->getHiding());
  d->frameNodeDidClickedClose(*d->getFrame());
  frames(2);
  // Two frames after the close the dialog may still be hiding or already be detached, so either
  // state passes. The shared pointer keeps it valid to ask in both cases.
  EXPECT_TRUE(d->getHiding() || !d->getParent());
}

TEST_F(VoteRulesDialogTest, LongRulesScrollFromTheirTopShortOnesStandStill) {
  auto c = enter("ProbeScene");
  std::string longText;
  // Thirty lines make the text taller than the view, which is what turns scrolling on.
  for (int i = 0; i < 30; ++i) longText += "第" + std::to_string(i + 1) + "条：每日助威一次，积分计入所支持的阵营。\n";
  for (const auto& [text, scrolls] : {std::pair{std::string("短的规则"), false}, std::pair{longText, true}}) {
    auto d = open(*c, Value::map({{"ruleMsg", text}}));
    auto page = d->getContent()->getContentById(1);
    auto scroll = page->getScroll();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->isBounceable(), scrolls);
    // With y growing upwards, an offset of 0 would show the bottom of the text. For a view 400
    // high and a text 900 high, the top is reached at 400 - 900 = -500.
    if (scrolls) {
      // The text's top stands at the view's top.
      EXPECT_NEAR(scroll->getContentOffset().y, scroll->getViewSize().height - scroll->getContainerSize().height, 0.5f);
    }
    // The second text needs a fresh dialog, so the first is popped and given frames to go.
    c->getAlertRootLayer()->popAllAlertLayer(false);
    frames(5);
  }
}

TEST_F(VoteRulesDialogTest, TheScreenShowsTheFrameTheSelectedTabAndTheTable) {
  auto c = enter("ProbeScene");
  auto d = open(*c, Value::map({{"pointConf", Value::list({Value::map({{"pointType", 1}, {"basePoint", 10}})})}}));
  auto content = d->getContent();
  // Index 1 is the points tab, the page this record has a table for.
  tapNode(*content->getTabCells()[1]);
  frames(5);
  auto shot = screenshot("vote_rules_points");
  ASSERT_TRUE(shot->ok());
  const eng::Rect on = worldBox(*content->getTabCells()[1]);
  const eng::Rect off = worldBox(*content->getTabCells()[0]);
  EXPECT_TRUE(near(shot->at(on.getMinX() + 12.0f, on.getMidY() + 12.0f), {232, 116, 42, 255}, 30)) << "selected tab";
  EXPECT_TRUE(near(shot->at(off.getMinX() + 12.0f, off.getMidY() + 12.0f), {176, 121, 74, 255}, 30)) << "other tab";
  // The header row's fill under the section heading.
  const auto page = content->getContentById(2);
  ASSERT_FALSE(page->getBlock()->getChildren().empty());
  // Child 0 of the block is the section heading, so the first table's header row is child 1. A
  // change in the order in which the page adds its nodes moves this index.
  const auto header = page->getBlock()->getChildren()[1];
  // The point lies 20 right and 6 up from the row's own corner; the screenshot is read in world
  // coordinates, hence the conversion.
  const eng::Vec2 inside = header->convertToWorldSpace({20.0f, 6.0f});
  EXPECT_TRUE(near(shot->at(inside.x, inside.y), {245, 214, 158, 255}, 20)) << "header row";
}

}  // namespace
}  // namespace mj::dialogtest
