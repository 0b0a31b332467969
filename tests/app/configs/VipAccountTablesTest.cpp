/*
 * Checks the readers for VIP levels, guest limits, FAQ, sign-in award and question pairs against
 * the shipped tables, with small JSON tables for missing or malformed rows. VIP records are joined
 * from three tables: points by level, a box row by level, and the crown that the box row names.
 * FAQ entries are filtered by channel and numbered afresh. The sign-in award writes its parsed
 * colour back into the shared table, so its fixture resets the tables afterwards.
 */
#include <gtest/gtest.h>

#include "app/configs/fromExcel/AccountTables.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/VipTables.h"

namespace mj::excel {
namespace {

TEST(VipTable, JoinedRecordsPerLevel) {
  const VipTable vip = VipTable::load();
  // front() is evaluated only when the assertion fails, so it isn't called on an empty list.
  ASSERT_TRUE(vip.problems().empty()) << vip.problems().front();
  ASSERT_EQ(vip.records().size(), 10u);
  const std::int64_t points[] = {30, 80, 400, 1000, 3000, 10000, 20000, 40000, 100000, 200000};
  for (std::int64_t level = 1; level <= 10; ++level) {
    const VipRecord* r = vip.byLevel(level);
    ASSERT_NE(r, nullptr) << level;
    EXPECT_EQ(r->maxIntegral, points[level - 1]);
    EXPECT_FALSE(r->icon.empty());
    EXPECT_EQ(r->integral, 0);
  }
  const VipRecord* one = vip.byLevel(1);
  EXPECT_EQ(one->nicknameColor, "FFFF00");
  EXPECT_EQ(one->id, 1);  // the crown type
  EXPECT_EQ(one->icon, "vip_icon_01.png");
  EXPECT_EQ(one->floor, "vip_icon_01_glow.png");
  EXPECT_EQ(one->reliefGoldPer, 10);
  EXPECT_NE(one->leftDesc.find("<img src='#public_icon_triangle.png' />"), std::string::npos);
  EXPECT_NE(vip.byLevel(3)->rightDesc.find("白银皇冠"), std::string::npos);
  EXPECT_EQ(vip.byLevel(3)->shopGoldAddPer, 10);
  EXPECT_EQ(vip.byLevel(0), nullptr);
  EXPECT_EQ(vip.byLevel(11), nullptr);
  // Level 0 has no record, yet shownFor(0) gives level 1's, so a caller that displays a record
  // gets one where byLevel(0) gives null.
  EXPECT_EQ(vip.shownFor(0), one);
  EXPECT_EQ(vip.shownFor(4)->level, 4);
}

TEST(VipTable, NextShopBonusAndRaises) {
  const VipTable vip = VipTable::load();
  ASSERT_NE(vip.nextShopBonusLevel(0), nullptr);
  // The argument is the current bonus in percent: level 3 gives 10, so from 10 the next higher
  // bonus is at level 4. Beyond the highest bonus the result is null.
  EXPECT_EQ(vip.nextShopBonusLevel(0)->level, 3);
  EXPECT_EQ(vip.nextShopBonusLevel(10)->level, 4);
  EXPECT_EQ(vip.nextShopBonusLevel(1000), nullptr);
  EXPECT_EQ(VipTable::raiseByPercent(10000, 10), 11000);
  EXPECT_EQ(VipTable::raiseByPercent(2005, 10), 2206);  // 2205.5 rounds up
  EXPECT_EQ(VipTable::raiseByPercent(2004, 10), 2204);  // 2204.4 rounds down
  EXPECT_EQ(VipTable::raiseByPercent(777, 0), 777);
}

TEST(VipTable, ALevelWithoutABoxRowKeepsItsPoints) {
  // Level 1 reaches its icon in two hops, from its box row to crown 2. Level 2 has no box row: it
  // keeps its 80 points, its icon stays empty, its bonus and id stay 0, and no problem is raised.
  const VipTable vip(
      *Value::parseJson(R"([{"level": 1, "point": 30}, {"level": 2, "point": 80}])"),
      *Value::parseJson(R"([{"level": 1, "nicknameColor": "FFFF00", "vipCrownTypeId": 2, "shopGoldAddPer": 5}])"),
      *Value::parseJson(R"([{"id": 2, "icon": "c2.png", "floor": "g2.png"}])"));
  ASSERT_TRUE(vip.problems().empty());
  EXPECT_EQ(vip.byLevel(1)->icon, "c2.png");
  EXPECT_EQ(vip.byLevel(1)->id, 2);
  const VipRecord* two = vip.byLevel(2);
  EXPECT_EQ(two->maxIntegral, 80);
  EXPECT_TRUE(two->icon.empty());
  EXPECT_EQ(two->shopGoldAddPer, 0);
  EXPECT_EQ(two->id, 0);
}

struct GuestCase {
  std::int64_t type, limit, day;
  bool payEnabled, barred;
};

TEST(GuestLimitTable, LimitsByTypeAndRegisterDay) {
  const GuestLimitTable limits = GuestLimitTable::load();
  ASSERT_TRUE(limits.problems().empty());
  EXPECT_EQ(limits.rows().size(), 16u);
  // The day from which a limit bars depends on type and limit: for type 1 limit 4 is free on day 2
  // and barred on day 3, for type 2 limit 1 is free through day 7. The first two cases differ only
  // in payEnabled, which lifts limit 2.
  const GuestCase cases[] = {{1, 2, 2, false, true},  {1, 2, 2, true, false},  {1, 3, 2, false, true},
                             {1, 6, 2, false, true},  {1, 7, 2, false, true},  {1, 4, 2, false, false},
                             {1, 4, 3, false, true},  {1, 6, 1, false, false}, {1, 1, 30, false, false},
                             {2, 1, 7, false, false}, {2, 1, 8, false, true},  {2, 11, 1, false, true},
                             {2, 8, 3, false, false}, {2, 8, 4, false, true},  {3, 2, 10, false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(limits.isBarred(c.type, c.limit, c.day, c.payEnabled), c.barred)
        << "type " << c.type << " limit " << c.limit << " day " << c.day;
  }
}

TEST(FaqTable, EntriesByChannelRenumbered) {
  const FaqTable faq = FaqTable::load();
  ASSERT_TRUE(faq.problems().empty()) << faq.problems().front();
  struct Case {
    std::int64_t channel;
    std::vector<std::int64_t> rows;
  };
  // Rows 1, 2 and 3 are alternatives of which each of these channels gets one; rows 4 and 6 go to
  // every channel here, and row 5 is withheld from 401 and 334.
  const Case cases[] = {{2, {2, 4, 5, 6}}, {401, {2, 4, 6}}, {91, {1, 4, 5, 6}}, {334, {3, 4, 6}}, {7, {3, 4, 5, 6}}};
  for (const auto& c : cases) {
    const auto entries = faq.entriesFor(c.channel);
    std::vector<std::int64_t> rows;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      rows.push_back(entries[i].rowId);
      // The new number closes gaps left by the filter: for channel 401 row 6 becomes entry 3.
      // rowId keeps the table's own number.
      EXPECT_EQ(entries[i].id, static_cast<std::int64_t>(i) + 1);
    }
    EXPECT_EQ(rows, c.rows) << "channel " << c.channel;
  }
  const auto entries = faq.entriesFor(2);
  EXPECT_EQ(entries[2].question, "游戏福利");
  const auto& image = entries[2].answer.back();
  EXPECT_EQ(image.kind, AnswerBlock::Kind::kImage);
  EXPECT_EQ(image.image, "image/login/login_help_0001.jpg");
  EXPECT_EQ(image.width, 536);
  EXPECT_EQ(image.height, 430);
}

TEST(FaqTable, AnswerBlocksAndTheirDefaults) {
  auto blocks = FaqTable::parseAnswer(
      R"([{"text": "a"}, {"text": "b", "size": 30, "color": "d40000", "align": "居中"}, {"space": 12}])");
  ASSERT_TRUE(blocks.has_value());
  ASSERT_EQ(blocks->size(), 3u);
  EXPECT_EQ((*blocks)[0].size, 24);
  EXPECT_EQ((*blocks)[0].color, "401800");
  EXPECT_EQ((*blocks)[0].align, "左对齐");
  EXPECT_EQ((*blocks)[1].size, 30);
  EXPECT_EQ((*blocks)[1].align, "居中");
  EXPECT_EQ((*blocks)[2].kind, AnswerBlock::Kind::kSpace);
  EXPECT_EQ((*blocks)[2].height, 12);
  // Refused in turn: an empty text, an object in place of a list, an unknown key, an entry that is
  // no object, and an unclosed list.
  for (const char* bad : {"", "{\"text\": \"a\"}", "[{\"colour\": 1}]", "[1]", "[{\"text\": \"a\"}"}) {
    EXPECT_FALSE(FaqTable::parseAnswer(bad).has_value()) << bad;
  }
  const FaqTable faq(*Value::parseJson(R"([{"id": 1, "question": "q", "answer": "not json"}])"));
  EXPECT_EQ(faq.problems().size(), 1u);
  EXPECT_TRUE(faq.entriesFor(1).empty());
}

class CustomizedSign : public ::testing::Test {
 protected:
  void TearDown() override { resetForTests(); }
};

TEST_F(CustomizedSign, RecordStatesAndTheColourColumn) {
  resetForTests();
  Problems p;
  const CustomizedSignAward sign = CustomizedSignAward::load(&p);
  ASSERT_TRUE(p.empty()) << p.front();
  EXPECT_EQ(sign.infoProtoName, "activity_tcp_oppo_sign_info");
  // 0x44 is 4 * 16 + 4 = 68, the g of the shared record below.
  EXPECT_EQ(sign.color, (Rgb{0x05, 0x44, 0x00}));
  // The colour is added to the shared record once, for every later reader.
  EXPECT_EQ(table(CustomizedSignAward::kModule)["color"], Value::map({{"r", 5}, {"g", 68}, {"b", 0}}));
  EXPECT_FALSE(sign.needsUpdate("1.0"));
  EXPECT_TRUE(sign.needsUpdate("1.1"));
  const auto launched = sign.dialogTexts(CustomizedSignAward::State::kAvailableLaunchedFromCenter);
  EXPECT_EQ(launched.topLine, "您已从OPPO游戏中心启动游戏！");
  EXPECT_EQ(launched.awardLine, "恭喜您获得以下奖励：");
  EXPECT_FALSE(launched.gotoCenterButton);
  // Of the three states only this one offers the button, and its top line comes from the record's
  // tips.
  const auto notFromCenter = sign.dialogTexts(CustomizedSignAward::State::kAvailableNotFromCenter);
  EXPECT_EQ(notFromCenter.topLine, sign.tips);
  EXPECT_EQ(notFromCenter.awardLine, "您今天还未从OPPO游戏中心启动过游戏");
  EXPECT_TRUE(notFromCenter.gotoCenterButton);
  const auto taken = sign.dialogTexts(CustomizedSignAward::State::kTakenToday);
  EXPECT_EQ(taken.awardLine, "您今日已领取奖励，明天登录可继续领取以下奖励");
  EXPECT_FALSE(taken.gotoCenterButton);
}

TEST(QaaTable, PairsInRowOrder) {
  const QaaTable qaa = QaaTable::load();
  ASSERT_TRUE(qaa.problems().empty());
  ASSERT_EQ(qaa.pairs().size(), 14u);
  EXPECT_TRUE(qaa.pairs().front().question.starts_with("一、"));
  EXPECT_TRUE(qaa.pairs().back().question.starts_with("十四、"));
  EXPECT_TRUE(QaaTable::checkQuestionnaire(table(QaaTable::kQuestionnaireModule)).empty());
  // A question with only `answer1` makes one problem.
  EXPECT_EQ(QaaTable::checkQuestionnaire(*Value::parseJson(R"([{"question": "q", "answer1": "a"}])")).size(), 1u);
}

}  // namespace
}  // namespace mj::excel
