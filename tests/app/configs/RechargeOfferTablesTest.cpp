/*
 * Loads the recharge-offer tables and pins the answers they give: a goods id, a button text, a
 * skin or a rule for a given player state. The expected numbers come from the stored rows, so a
 * change to those rows needs a matching change here. Several tests stop at once when problems() is
 * not empty, because the later checks rely on rows that were read without complaint. Small literal
 * records cover defaults and empty input. The raw tables are shared between callers, so the one
 * test that writes into them resets them afterwards.
 */
#include <gtest/gtest.h>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RechargeOfferTables.h"

namespace mj::excel {
namespace {

// The first two flags name the refusals asked for, and the first two state values say which of
// them happened. One match is enough: flags {true, true, true} pass with only the second refusal
// made. The third flag adds the demand that no relief is left, which the third state value can
// spoil.
TEST(RefusalConditions, RefusalThenRelief) {
  struct Case {
    RefusalFlags flags;
    RefusalState state;
    bool passes;
  };
  const Case cases[] = {
      {{true, false, false}, {true, false, false}, true},
      {{true, false, false}, {false, true, false}, false},
      {{false, true, false}, {false, true, false}, true},
      {{false, false, false}, {true, true, false}, false},  // asks for no refusal: never passes
      {{true, true, true}, {true, false, true}, false},     // relief still available
      {{true, true, true}, {false, true, false}, true},
      {{true, false, false}, {true, false, true}, true},  // relief not asked for
  };
  for (const auto& c : cases) EXPECT_EQ(checkIsRefusedRechargeAndReliefOver(c.flags, c.state), c.passes);
}

TEST(HuiGuiTables, PagesOfTheReturningPlayer) {
  const HuiGuiTables t = HuiGuiTables::load();
  ASSERT_TRUE(t.problems().empty());
  EXPECT_EQ(t.chargeRowFor(527)->oldPrice, 198);
  EXPECT_EQ(t.chargeRowFor(526)->buttonTitle2, "已购买");
  EXPECT_EQ(t.chargeRowFor(528), nullptr);
  EXPECT_EQ(t.signBanner(), "#package_05_banner.jpg");
  // The two arguments select among three titles: nothing claimed yet, today's claimed with more to
  // come, and everything claimed.
  EXPECT_EQ(t.signButtonTitle(false, false), "马上领取");
  EXPECT_EQ(t.signButtonTitle(true, false), "明日再领");
  EXPECT_EQ(t.signButtonTitle(true, true), "已领完");
  // checkAwards works on the raw table rather than on the loaded object, so it is called apart
  // from problems().
  EXPECT_TRUE(HuiGuiTables::checkAwards(table(HuiGuiTables::kAwardModule)).empty());
}

TEST(ZhuanYunTables, SkinsAndDialogData) {
  const ZhuanYunTables t = ZhuanYunTables::load();
  ASSERT_TRUE(t.problems().empty());
  EXPECT_EQ(t.packageId(), 1);
  struct Case {
    std::int64_t day, cycle, skin;
  };
  // The skin follows the parity of day / cycle in whole numbers: 29 / 30 is 0 and gives skin 1, 59
  // / 30 is 1 and gives skin 2, 60 / 30 is 2 and gives skin 1 again. A cycle of zero or less has
  // no quotient to use and falls back to skin 1.
  const Case cases[] = {{29, 30, 1}, {30, 30, 2}, {59, 30, 2}, {60, 30, 1},
                        {90, 30, 2}, {5, 0, 1},   {5, -3, 1},  {0, 30, 1}};
  for (const auto& c : cases) EXPECT_EQ(t.skinNumber(c.day, c.cycle), c.skin) << c.day << "/" << c.cycle;
  // Day 30 of a 30-day cycle selects skin 2, so the result joins the goods row for 529 with the
  // columns of that skin. Where both have a column of the same name, the skin's value is kept.
  auto data = t.dialogData(529, 30, 30);
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ((*data)["price"].asInt(), 12);
  EXPECT_EQ((*data)["leftIcon"].str(), "#package_public_icon_gold_3.png");
  EXPECT_EQ((*data)["rightIcon"].str(), "#package_public_icon_gold_5.png");
  EXPECT_EQ((*data)["titleImageName"].str(), "#package_07_title_02.png");  // skin 2
  EXPECT_EQ((*data)["id"].asInt(), 2);                                     // the skin's column wins
  EXPECT_EQ((*data)["buttonId"].asInt(), 3);
  // The join must work on a copy. If it wrote into the stored row, the id 2 seen above would
  // appear here, and later lookups would read mixed data.
  EXPECT_EQ(rowAt(table(ZhuanYunTables::kModule), 4)["id"].asInt(), 1);  // the shared row is unchanged
  EXPECT_FALSE(t.dialogData(999, 1, 30).has_value());
  EXPECT_EQ(t.rowFor(535)->rightIcon, "#package_public_icon_gold_6.png");
}

TEST(BrokePackageAlert, RecordAndDefaults) {
  const BrokePackageAlert a = BrokePackageAlert::load();
  EXPECT_EQ(a.gid, 501);
  EXPECT_EQ(a.tip, "此机会只有一次，取消后将永久失去机会");
  EXPECT_TRUE(a.frame.needCloseBtn);
  EXPECT_FALSE(a.frame.enableBack);
  Problems p;
  // Only the goods id is given, so the texts, images and alignment checked below are the defaults
  // that from() fills in.
  const auto bare = BrokePackageAlert::from(Value::map({{"gid", 7}}), p);
  ASSERT_TRUE(bare.has_value());
  EXPECT_EQ(bare->msg, "您有一条消息");
  EXPECT_EQ(bare->avatarImg, "#package_10_caishen.png");
  EXPECT_EQ(bare->titleImg, "#package_10_title.png");
  EXPECT_EQ(bare->frame.alignment, "居中");
}

TEST(GiveUpRechargeTable, GoodsByRoom) {
  const GiveUpRechargeTable t = GiveUpRechargeTable::load();
  ASSERT_TRUE(t.problems().empty());
  EXPECT_EQ(t.rows().size(), 60u);
  struct Case {
    std::int64_t room, gid;
  };
  // A room without a row answers 0, not an empty optional, so callers have to treat 0 as "no
  // goods". Rooms 20101 and 10307 take that path.
  const Case cases[] = {{10301, 241}, {10316, 262}, {10614, 245}, {20301, 201}, {20402, 202},
                        {20416, 210}, {20606, 208}, {20101, 0},   {10307, 0}};
  for (const auto& c : cases) EXPECT_EQ(t.goodsForRoom(c.room), c.gid) << c.room;
}

TEST(PlanGoodsTable, UnlimitedGoldByPlan) {
  const PlanGoodsTable t = PlanGoodsTable::load(PlanGoodsTable::kUnlimitGoldModule);
  EXPECT_EQ(t.goodsForPlan(1), 554);
  EXPECT_EQ(t.goodsForPlan(2), 555);
  // Unlike the room lookup above, a plan without a row gives an empty optional here.
  EXPECT_EQ(t.goodsForPlan(3), std::nullopt);
  EXPECT_TRUE(PlanGoodsTable::load(PlanGoodsTable::kAtmModule).goodsForPlan(1).has_value());
}

TEST(DailyFirstRecharge, FirstRowOnly) {
  const DailyFirstRecharge d = DailyFirstRecharge::load();
  EXPECT_EQ(d.gid, 421);
  EXPECT_TRUE(d.isPayed);
  // The argument is the number already bought today. With a limit of one, 0 still allows a
  // purchase and 1 does not.
  EXPECT_TRUE(d.canBuy(0));
  EXPECT_FALSE(d.canBuy(1));
  EXPECT_EQ(d.limitText(), "每天限购1次");
  EXPECT_EQ(d.baoXiangItemId, 101);
  Problems p;
  // The second row is ignored: from() reads the first one and fills the missing button texts with
  // defaults.
  const auto defaults = DailyFirstRecharge::from(*Value::parseJson(R"([{"gid": 1}, {"gid": 2}])"), p);
  ASSERT_TRUE(defaults.has_value());
  EXPECT_EQ(defaults->gid, 1);
  EXPECT_EQ(defaults->buyButtonStr, "购买");
  EXPECT_EQ(defaults->disBuyButtonStr, "明日可买");
  // An empty list has no first row, so there is no offer at all rather than one made of defaults.
  EXPECT_FALSE(DailyFirstRecharge::from(Value::list(), p).has_value());
}

TEST(FirstRechargeTable, ARegisterVersionMatchesWhenItIsNotLowerThanTheRows) {
  struct Case {
    const char* reg;
    const char* show;
    bool matches;
  };
  // 3.0.0 is a later version than 2.22.1 although its second and third numbers are smaller.
  const Case cases[] = {{"2.22.1", "2.22.1", true},  {"2.23.5", "2.22.1", true}, {"2.21.9", "2.22.1", false},
                        {"3.0.0", "2.22.1", true},   {"2.23.0", "2.22.1", true}, {"1.99.99", "2.0.0", false},
                        {"2.22.0", "2.22.1", false}, {"2.22", "2.22.1", false},  {"2.22.1.4", "2.22.1", false},
                        {"a.b.c", "2.22.1", false},  {"", "-1", true},           {"2.22.x", "2.22.1", false}};
  for (const auto& c : cases)
    EXPECT_EQ(FirstRechargeTable::versionMatches(c.reg, c.show), c.matches) << c.reg << " vs " << c.show;
}

TEST(FirstRechargeTable, TheOfferOfARegisterDay) {
  const FirstRechargeTable t = FirstRechargeTable::load();
  ASSERT_TRUE(t.problems().empty());
  // Returns the goods id of the chosen row, or 0 when no row fits. The exists callback stands for
  // the check that a goods id is on sale; by default it accepts any id.
  auto chosen = [&](
                    FirstRechargeContext c,
                    std::function<bool(std::int64_t)> exists = [](std::int64_t) { return true; }) {
    const FirstRechargeRow* row = t.choose(c, exists);
    return row ? row->gid : 0;
  };
  EXPECT_EQ(chosen({1, false, true, "2.22.1"}), 418);   // the coupon offer
  EXPECT_EQ(chosen({1, false, false, "2.22.1"}), 416);  // no coupons
  EXPECT_EQ(chosen({3, false, true, "2.21.0"}), 416);   // an older register version
  // Goods 416 is reported as not on sale, so the choice moves on to 417 instead of ending without
  // an offer.
  EXPECT_EQ(chosen({3, false, false, "x"}, [](std::int64_t g) { return g != 416; }), 417);
  EXPECT_EQ(chosen({6, false, false, "2.22.1"}), 418);  // rows 2 and 3 end before day 6: row 4
  EXPECT_EQ(chosen({8, false, true, "2.22.1"}), 419);   // only the activity rows
  EXPECT_EQ(chosen({8, true, true, "2.22.1"}), 0);      // they leave once the player has paid
  EXPECT_EQ(chosen({400, false, false, ""}), 419);
  const FirstRechargeRow& fourth = t.rows()[3];
  EXPECT_EQ(fourth.showTipTitleImg, "#activity_015_word_xsqg.png");
  // The third argument holds three flags. On day 7 this row shows without any of them; on day 8 it
  // needs the first one, and setting the third blocks it again.
  EXPECT_TRUE(FirstRechargeTable::showsByItself(fourth, 7, {}));
  EXPECT_FALSE(FirstRechargeTable::showsByItself(fourth, 8, {}));
  EXPECT_TRUE(FirstRechargeTable::showsByItself(fourth, 8, {true, false, false}));
  EXPECT_FALSE(FirstRechargeTable::showsByItself(fourth, 8, {true, false, true}));
  const FirstRechargeRow& fifth = t.rows()[4];
  EXPECT_EQ(fifth.loginOpenStartDays, 1);
  EXPECT_EQ(fifth.loginOpenEndDays, 1);
  EXPECT_FALSE(FirstRechargeTable::showsByItself(fifth, 1, {true, true, false}));
}

TEST(PeakTables, GoodsByHighestGold) {
  const PeakTables t = PeakTables::load();
  ASSERT_TRUE(t.problems().empty());
  struct Case {
    std::int64_t gold;
    std::optional<std::int64_t> gid;
  };
  // Both ends of a gold range belong to it: 180000 still gives 569, while 180001 already gives
  // 558. Below the lowest range and above the highest there is no offer.
  const Case cases[] = {{79999, std::nullopt}, {80000, 569},    {180000, 569},
                        {180001, 558},         {50000000, 566}, {50000001, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(t.goodsForHighestGold(c.gold), c.gid) << c.gold;
}

TEST(PeakTables, RulesInOrder) {
  const PeakTables t = PeakTables::load();
  // This context passes rule 1. The cases below change one condition at a time, so a different
  // outcome can be traced to that condition.
  PeakContext c;
  c.refusal = {true, false, false};
  c.registerDay = 15;
  c.hasPaid = true;
  ASSERT_NE(t.firstPassingRule(c), nullptr);
  EXPECT_EQ(t.firstPassingRule(c)->id, 1);
  struct Case {
    const char* what;
    void (*change)(PeakContext&);
    std::int64_t rule;
  };
  // Rule 0 in these cases means that no rule passes. A captureless lambda converts to the plain
  // function pointer that the struct stores.
  const Case cases[] = {
      {"register day 14", [](PeakContext& x) { x.registerDay = 14; }, 0},
      {"never paid", [](PeakContext& x) { x.hasPaid = false; }, 0},
      {"no refusal", [](PeakContext& x) { x.refusal.refusedBrokeRecharge = false; }, 0},
      {"relief left", [](PeakContext& x) { x.refusal.onlineReliefAvailable = true; }, 0},
      {"triggered today", [](PeakContext& x) { x.triggersToday = 1; }, 0},
      {"refused three times: the second rule has no limit", [](PeakContext& x) { x.refusedTimes = 3; }, 2},
      {"four active days since the trigger",
       [](PeakContext& x) {
         // Days 10 to 13 are four active days counted from trigger day 10. The trigger day counts
         // itself, and four are enough for rule 1.
         x.lastTriggerTime = 1;
         x.lastTriggerDay = 10;
         x.activeDays = {10, 11, 12, 13};
       },
       1},
      {"three active days since the trigger",
       [](PeakContext& x) {
         // The days are out of order on purpose of the check: 11, 12 and 13 count, 10 lies before
         // the trigger, and three are too few.
         x.lastTriggerTime = 1;
         x.lastTriggerDay = 11;
         x.activeDays = {13, 10, 12, 11};
       },
       0},
      {"not enough active days",
       [](PeakContext& x) {
         x.lastTriggerTime = 1;
         x.lastTriggerDay = 0;
         x.activeDays = {5};
       },
       0},
  };
  for (const auto& k : cases) {
    // Each case starts from a fresh copy, otherwise the changes of earlier cases would pile up.
    PeakContext x = c;
    k.change(x);
    const PeakRule* rule = t.firstPassingRule(x);
    EXPECT_EQ(rule ? rule->id : 0, k.rule) << k.what;
  }
}

TEST(BeanPackageTables, RowsAndInfoLines) {
  const BeanPackageTables t = BeanPackageTables::load();
  ASSERT_TRUE(t.problems().empty());
  EXPECT_EQ(t.frame().title, "金豆礼包");
  EXPECT_TRUE(t.frame().needCloseBtn);
  // The callback decides by goods id which rows are shown. Rejecting 412 leaves two rows, and 413
  // moves up to the second place.
  const auto shown = t.shown([](std::int64_t gid) { return gid != 412; });
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1]->gid, 413);
  EXPECT_FALSE(shown[1]->maxBuyCount.has_value());
  const std::string limit = "每天限购<div fontcolor=#d40000> 2 </div>次，今天剩余<div fontcolor=#d40000> 1 </div>次";
  // A copy, because infoModel is changed below and the loaded table must keep its own value.
  BeanPackageRow row = t.rows()[0];
  EXPECT_EQ(BeanPackageTables::infoText(row, 1, "仅限X购买"), limit);
  // Five bought against a limit of two would leave -3; the remaining count stops at 0.
  EXPECT_NE(BeanPackageTables::infoText(row, 5, "").find("今天剩余<div fontcolor=#d40000> 0 </div>"),
            std::string::npos);
  row.infoModel = 2;
  EXPECT_EQ(BeanPackageTables::infoText(row, 1, "仅限X购买"), "仅限X购买");
  // Model 3 joins the given text and the limit line with a comma. When the text is empty the comma
  // goes too, leaving the limit line alone.
  row.infoModel = 3;
  EXPECT_EQ(BeanPackageTables::infoText(row, 1, "仅限X购买"), "仅限X购买，" + limit);
  EXPECT_EQ(BeanPackageTables::infoText(row, 1, ""), limit);
  // This row has no maximum count and the text is empty, so there is nothing to say and the line
  // is empty.
  EXPECT_EQ(BeanPackageTables::infoText(*shown[1], 0, ""), "");
}

// markAlertId changes a record that other tests read too. The reset after each test keeps the
// written id from leaking into them.
class DialogFrames : public ::testing::Test {
 protected:
  void TearDown() override { resetForTests(); }
};

TEST_F(DialogFrames, TheAlertIdIsWrittenIntoTheSharedRecord) {
  // Starts from the stored record as well, so the result does not depend on what ran earlier in
  // the same process.
  resetForTests();
  DialogFrame::markAlertId(BeanPackageTables::kAlertModule, 1016);
  EXPECT_EQ(table(BeanPackageTables::kAlertModule)["id"].asInt(), 1016);
  EXPECT_EQ(table(BeanPackageTables::kAlertModule)["title"].str(), "金豆礼包");
}

}  // namespace
}  // namespace mj::excel
