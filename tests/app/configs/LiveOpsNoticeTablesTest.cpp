/*
 * Checks live-ops and notice tables, partly on the rows that ship and partly on small JSON tables
 * written in the test. A typical test loads a table, requires an empty problems list, then finds
 * rows by id and drives the row or table helpers with chosen inputs. The problems check comes
 * first and stops the test, because later lines dereference found rows without asking whether they
 * exist. Draws take a seeded generator, and days and times go in as plain numbers. The marquee
 * test also reads its module back, so it relies on the table leaving the loaded rows as they were.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/LiveOpsTables.h"
#include "app/configs/fromExcel/NoticeTables.h"

namespace mj::excel {
namespace {

TEST(AchievementTable, TheOpeningRows) {
  const AchievementTable achievements = AchievementTable::load();
  ASSERT_TRUE(achievements.problems().empty());
  const AchievementRow* first = achievements.find(101);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, "雀坛新丁");
  EXPECT_EQ(first->actionId, 26);
  EXPECT_EQ(first->params["hallId"].asInt(), 203);
  // Reached at level 1, but with no reward it never waits to be collected.
  EXPECT_FALSE(first->isWaiting(1, false));
  // Row 102 does carry rewards, so the level decides: 5 is the lowest that counts, 7 still counts
  // and 4 falls short. With the second argument true nothing waits, even at level 5.
  const AchievementRow* fifth = achievements.find(102);
  EXPECT_EQ(fifth->items, (std::vector<ItemCount>{{101, 2000, false}, {201, 10, false}, {1001, 300, false}}));
  EXPECT_TRUE(fifth->isWaiting(5, false));
  EXPECT_TRUE(fifth->isWaiting(7, false));
  EXPECT_FALSE(fifth->isWaiting(4, false));
  EXPECT_FALSE(fifth->isWaiting(5, true));
  const AchievementRow* gold = achievements.find(201);
  EXPECT_EQ(gold->type, 2);
  EXPECT_EQ(gold->actionId, 11);
  EXPECT_EQ(gold->params["tabId"].asInt(), 1);
  EXPECT_EQ(gold->maxProgress, 5);
  // An unknown id gives null and not an empty row, so callers have to test the pointer.
  EXPECT_EQ(achievements.find(999), nullptr);
}

TEST(LocalActivityTable, PlacesAndTabOrder) {
  const LocalActivityTable activities = LocalActivityTable::load();
  ASSERT_TRUE(activities.problems().empty());
  EXPECT_EQ(activities.rows().size(), 20u);
  const LocalActivityRow* sign = activities.find(1000023);
  ASSERT_NE(sign, nullptr);
  // The flag picks between two places held by the same row: true gives 1, false gives 992. As
  // sortTabs puts low numbers first, the switch sends the tab from the front towards the end.
  EXPECT_EQ(LocalActivityTable::placeOf(*sign, true), 1);
  EXPECT_EQ(LocalActivityTable::placeOf(*sign, false), 992);
  // Rows with a reverseSeq that do not switch keep their seq.
  const LocalActivityRow* carnival = activities.find(1000011);
  EXPECT_EQ(carnival->reverseSeq, 997);
  EXPECT_EQ(LocalActivityTable::placeOf(*carnival, false), 20);
  // A row without a reverseSeq holds no value at all, which keeps it apart from a row whose place
  // is 0.
  EXPECT_FALSE(activities.find(1000001)->reverseSeq.has_value());
  // The input is out of order on purpose and has a tie: 1000024 and 1000022 both stand at 5. Place
  // sorts first, then the lower id, so 1000022 comes before 1000024.
  std::vector<ActivityTab> tabs = {{1000024, 5}, {1000022, 5}, {1000023, 1}, {1000021, 99}};
  LocalActivityTable::sortTabs(tabs);
  std::vector<std::int64_t> order;
  for (const auto& t : tabs) order.push_back(t.id);
  EXPECT_EQ(order, (std::vector<std::int64_t>{1000023, 1000022, 1000024, 1000021}));
}

TEST(SignRedTable, DaysAndStatuses) {
  const SignRedTable sign = SignRedTable::load();
  ASSERT_TRUE(sign.problems().empty());
  EXPECT_EQ(sign.claimVer(), 0);
  EXPECT_TRUE(sign.isDoubleDay(2));
  EXPECT_TRUE(sign.isDoubleDay(7));
  EXPECT_FALSE(sign.isDoubleDay(3));
  EXPECT_FALSE(sign.isDoubleDay(8));  // the second week is not read
  EXPECT_EQ(sign.day(8), nullptr);
  EXPECT_EQ(sign.day(1)->name, "第1天");
  EXPECT_TRUE(sign.day(1)->hasRed);
  using S = SignRedTable;
  // The second argument is a bit mask with day 1 in the lowest bit. 5 is binary 101, so days 1 and
  // 3 are claimed. Day 2 is past and its bit is clear, so it is missed; days 4 to 7 are still to
  // come.
  EXPECT_EQ(S::dayStatuses(3, 5),
            (std::array<int, 7>{S::kClaimed, S::kMissed, S::kClaimed, S::kToCome, S::kToCome, S::kToCome, S::kToCome}));
  // Today with a clear bit is kToday, not kMissed: a day counts as missed once a later day has
  // begun.
  EXPECT_EQ(S::dayStatuses(1, 0),
            (std::array<int, 7>{S::kToday, S::kToCome, S::kToCome, S::kToCome, S::kToCome, S::kToCome, S::kToCome}));
  // 0x7f sets the bits of all seven days. The expected zeros also pin kClaimed to the number 0, so
  // renumbering the statuses breaks this line.
  EXPECT_EQ(S::dayStatuses(7, 0x7f), (std::array<int, 7>{0, 0, 0, 0, 0, 0, 0}));
}

TEST(ReliefSingleTable, DrawsFollowTheWeights) {
  const ReliefSingleTable relief = ReliefSingleTable::load();
  ASSERT_TRUE(relief.problems().empty());
  // The fixed seed makes the 20000 draws the same on every run, so the margins below either hold
  // or fail for good. Both kinds of draw take turns on this one generator.
  Random rng(7);
  std::map<std::int64_t, int> awarded, shown;
  for (int i = 0; i < 20000; ++i) {
    ++awarded[relief.drawAward(rng)];
    ++shown[relief.drawShown(rng)];
  }
  // 60 / 15 / 20 / 5 and 20 / 30 / 35 / 15 in 100, within a small margin.
  EXPECT_NEAR(awarded[3000], 12000, 400);
  EXPECT_NEAR(awarded[4000], 3000, 300);
  EXPECT_NEAR(awarded[5000], 4000, 300);
  EXPECT_NEAR(awarded[8000], 1000, 200);
  // The shown amounts follow a weight column of their own: 8000 is shown 15 times in 100 but
  // awarded 5 times in 100.
  EXPECT_NEAR(shown[5000], 7000, 400);
  EXPECT_NEAR(shown[8000], 3000, 300);
  // Indexing a map adds a missing key, so the four reads above already guarantee four entries. A
  // size of 4 therefore proves that no other amount was drawn.
  EXPECT_EQ(awarded.size(), 4u);
  // With every weight at 0 there is nothing to choose from, and the draw gives 0 instead of
  // falling back to the row's 10.
  const ReliefSingleTable none(*Value::parseJson(R"([{"id": 1, "goldCount": 10, "weight": 0, "showWeight": 0}])"));
  EXPECT_EQ(none.drawAward(rng), 0);
}

TEST(AdFrameTable, CaptionsOfThePositions) {
  const AdFrameTable ads = AdFrameTable::load();
  ASSERT_TRUE(ads.problems().empty());
  EXPECT_EQ(ads.rows().size(), 18u);
  const AdFrameRow* home = ads.find(1);
  ASSERT_NE(home, nullptr);
  // The caption comes in three parts so that the middle can be drawn differently; middleIsGold
  // tells whether it holds the amount or words from the table, as for row 4 below.
  const auto gold = home->nativeCaption(500);
  EXPECT_EQ(gold.pre, "点击下方广告即可领取");
  EXPECT_EQ(gold.middle, "500");
  EXPECT_TRUE(gold.middleIsGold);
  EXPECT_EQ(gold.last, "金币");
  EXPECT_EQ(home->interstitialCaption(500), "500金币");
  // No gold means no caption, rather than one that promises 0. Row 4 gives none even for 100 gold.
  EXPECT_EQ(home->interstitialCaption(0), std::nullopt);
  EXPECT_EQ(ads.find(3)->interstitialCaption(200), "返还200金币");
  const auto sign = ads.find(4)->nativeCaption(0);
  EXPECT_EQ(sign.middle, "免费签到次数");
  EXPECT_FALSE(sign.middleIsGold);
  EXPECT_EQ(ads.find(4)->interstitialCaption(100), std::nullopt);
  EXPECT_TRUE(ads.find(5)->nativeTitle.empty());
  EXPECT_EQ(ads.find(19), nullptr);
  // Counts of id 101 are added up over the whole list: 300 + 200 = 500. The 5 of id 201 stay out.
  EXPECT_EQ(AdFrameTable::awardGold(*Value::parseJson(
                R"([{"id": 101, "count": 300}, {"id": 201, "count": 5}, {"id": 101, "count": 200}])")),
            500);
}

TEST(MarqueeTable, RulesAnnounceOnlyWhenTheirConditionsHold) {
  MarqueeTable marquee = MarqueeTable::load();
  ASSERT_TRUE(marquee.problems().empty());
  struct Case {
    std::int64_t rule;
    const char* fields;
    bool announced;
  };
  // Cases come in pairs around a limit. Rule 5 takes item 101 at 30 but not at 18, and not item
  // 201 at 30. Rule 4 needs quality 4 or more and still refuses type 74. Rule 2 gets its point as
  // text, takes 88, and refuses 87 or a missing point.
  const Case cases[] = {
      {5, R"({"nickname": "小明", "goodsName": "85000金币", "rmb": 30, "itemId": 101})", true},
      {5, R"({"nickname": "小明", "goodsName": "45000金币", "rmb": 18, "itemId": 101})", false},
      {5, R"({"nickname": "小明", "goodsName": "320钻石", "rmb": 30, "itemId": 201})", false},
      {4, R"({"nickname": "a", "itemName": "黄金手", "quality": 3, "itemType": 30})", false},
      {4, R"({"nickname": "a", "itemName": "翡翠手", "quality": 4, "itemType": 30})", true},
      {4, R"({"nickname": "a", "itemName": "至尊手", "quality": 5, "itemType": 35})", true},
      {4, R"({"nickname": "a", "itemName": "券", "quality": 5, "itemType": 74})", false},
      {2, R"({"nickname": "a", "point": "88"})", true},
      {2, R"({"nickname": "a", "point": "87"})", false},
      {2, R"({"nickname": "a"})", false},
      {1, R"({"nickname": "a", "pointName": "大三元"})", true},
      {1, R"({"nickname": "a", "pointName": "碰碰和"})", false},
      {10, R"({"nickname": "a", "itemName": "100元话费卡"})", true},
      {11, R"({"nickname": "a", "itemName": "30元话费卡", "id": 10122})", true},
      {11, R"({"nickname": "a", "itemName": "x", "id": 10119})", true},
      {11, R"({"nickname": "a", "itemName": "20元话费卡", "id": 7307})", false},
      {11, R"({"nickname": "a", "itemName": "x", "id": 10125})", false},
  };
  for (const auto& c : cases) {
    // A null result is the sign that the rule stays silent; a row means it is announced.
    const Value* row = marquee.getMarqueeRealData(c.rule, *Value::parseJson(c.fields));
    EXPECT_EQ(row != nullptr, c.announced) << c.rule << " " << c.fields;
  }
  const Value* row = marquee.getMarqueeRealData(
      5, *Value::parseJson(R"({"nickname": "小明", "goodsName": "85000金币", "rmb": 30, "itemId": 101})"));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ((*row)["format"].str(),
            "玩家<div fontColor=00FF00>小明</div>在商城购买了<div fontColor=FF0000>85000金币</div>！");
  // The client form renames the div tags to div1, opening and closing ones alike, and leaves
  // colours and text alone.
  EXPECT_EQ(MarqueeTable::clientLine((*row)["format"].str()),
            "玩家<div1 fontColor=00FF00>小明</div1>在商城购买了<div1 fontColor=FF0000>85000金币</div1>！");
  EXPECT_EQ(marquee.getMarqueeRealData(8, Value::map({{"nickname", "a"}})), nullptr);
  // The loaded module keeps its templates.
  EXPECT_FALSE(rowAt(table(MarqueeTable::kModule), 1).has("tplFormat"));
}

TEST(PushTable, PlanOfTheFirstWeeks) {
  const PushTable push = PushTable::load();
  ASSERT_TRUE(push.problems().empty());
  const std::int64_t today = 1700000000;  // the start of some day
  const std::int64_t at2008 = 20 * 3600 + 8 * 60;
  auto days = [&](const std::vector<PlannedNotification>& list) {
    std::vector<std::int64_t> out;
    for (const auto& n : list) out.push_back(n.pushId);
    return out;
  };
  // Day 3: days 2 lie in the past.
  auto plan = push.plan(today, 3);
  // The plan still holds three entries although toSchedule keeps two of them: dropping what is
  // past is the work of toSchedule, not of plan.
  ASSERT_EQ(plan.size(), 3u);
  // Today is day 3, so four days on is day 7.
  EXPECT_EQ(plan[1].fireTime, today + 4 * 86400 + at2008);
  EXPECT_EQ(days(PushTable::toSchedule(plan, today + 10, false, false)), (std::vector<std::int64_t>{2, 3}));
  // Day 2 after 20:08: nothing for today.
  EXPECT_EQ(days(PushTable::toSchedule(push.plan(today, 2), today + at2008 + 60, false, false)),
            (std::vector<std::int64_t>{2, 3}));
  // Day 2 before 20:08: today's red-packet reminder, unless the red packet is done.
  EXPECT_EQ(days(PushTable::toSchedule(push.plan(today, 2), today + 3600, false, false)),
            (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_EQ(days(PushTable::toSchedule(push.plan(today, 2), today + 3600, true, false)),
            (std::vector<std::int64_t>{2, 3}));
  // The last flag alone drops nothing here; the red-packet reminder depends on the flag before it.
  EXPECT_EQ(days(PushTable::toSchedule(push.plan(today, 2), today + 3600, false, true)),
            (std::vector<std::int64_t>{1, 2, 3}));
}

TEST(PushTable, RangesAndTheOneNotificationPerMinute) {
  const PushTable push(*Value::parseJson(R"([
    {"id": 1, "title": "a", "content": "", "style": 1, "priority": 2, "days": [1, 4], "times": ["09:30", "20:00"]},
    {"id": 2, "title": "b", "content": "", "style": 2, "priority": 1, "days": [3], "times": ["9:30"]},
    {"id": 3, "title": "c", "content": "", "style": 2, "priority": 2, "days": [4], "times": ["20:00"]}
  ])"));
  ASSERT_TRUE(push.problems().empty());
  const auto plan = push.plan(0, 3);  // today is day 3: the range runs over days 3 and 4
  // Row 1 gives two days by two times, so 4 entries; rows 2 and 3 add one each.
  ASSERT_EQ(plan.size(), 6u);
  EXPECT_EQ(plan[0].index, 1);
  EXPECT_EQ(plan[0].fireTime, 9 * 3600 + 30 * 60);
  // The six entries fall on four different moments, and one survives for each. The result runs in
  // order of time, with day 4 starting at 86400.
  const auto kept = PushTable::toSchedule(plan, 0, false, false);
  std::vector<std::pair<std::int64_t, std::int64_t>> idAt;
  for (const auto& n : kept) idAt.emplace_back(n.pushId, n.fireTime);
  // 09:30 on day 3: priority 1 wins; 20:00 on day 4: equal priority, the later one.
  EXPECT_EQ(idAt, (std::vector<std::pair<std::int64_t, std::int64_t>>{
                      {2, 34200}, {1, 72000}, {1, 86400 + 34200}, {3, 86400 + 72000}}));
  for (const char* bad : {"2008", "24:00", "20:60", "20:08x", ""})
    EXPECT_EQ(PushTable::parseTime(bad), std::nullopt) << bad;
  // The parsed time is hours * 100 + minutes, so 20:08 is 2008. It is not a count of seconds and
  // must be split before it is added to a day.
  EXPECT_EQ(PushTable::parseTime("20:08"), 2008);
}

TEST(ExchangeCodeTable, HelpOfTheChosenRow) {
  const ExchangeCodeTable codes = ExchangeCodeTable::load();
  ASSERT_TRUE(codes.problems().empty());
  // The row can be chosen by text or by number, but the text must be a whole number: "1.5" and
  // "one" give no help, just like 3, which has no row.
  const auto one = codes.helpFor(Value("1"), "雀友");
  ASSERT_TRUE(one.has_value());
  EXPECT_EQ(one->title, "您可以通过以下途径获得兑换码：");
  EXPECT_EQ(one->content.find("公众号"), std::string::npos);
  const auto two = codes.helpFor(Value(2), "雀友");
  ASSERT_TRUE(two.has_value());
  EXPECT_NE(two->content.find("3、关注微信公众号“雀友”获得兑换码"), std::string::npos);
  EXPECT_FALSE(codes.helpFor(Value("3"), "x").has_value());
  EXPECT_FALSE(codes.helpFor(Value("1.5"), "x").has_value());
  EXPECT_FALSE(codes.helpFor(Value("one"), "x").has_value());
}

TEST(SettingTabTable, TabsInTableOrder) {
  const SettingTabTable tabs = SettingTabTable::load();
  ASSERT_TRUE(tabs.problems().empty());
  ASSERT_EQ(tabs.tabs().size(), 3u);
  EXPECT_EQ(tabs.tabs()[1].tid, 3);
  EXPECT_EQ(tabs.find(4)->name, "关    于");
  EXPECT_EQ(tabs.find(2), nullptr);
  // The opening tab is a constant of its own, so moving another row to the top of the table means
  // changing it too.
  EXPECT_EQ(SettingTabTable::kOpeningTab, tabs.tabs()[0].tid);
}

}  // namespace
}  // namespace mj::excel
