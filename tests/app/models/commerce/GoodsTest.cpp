/*
 * Checks how goods are picked for a shortfall, which pay types they offer, when they are filtered
 * out and how their prices read. Most cases build goods from small maps and, where a choice among
 * several is tested, put them into the manager in place of the shipped table. Parameters, VIP
 * level and bridge answers are then changed between calls, so the same goods must give new results
 * without being rebuilt.
 */
#include <gtest/gtest.h>

#include "app/configs/PayTypeIdConfig.h"
#include "app/models/commerce/CommerceTestSupport.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/goods/PriceFormat.h"
#include "app/models/pay/PayManager.h"

namespace mj {
namespace {

using commercetest::CommerceTest;

// A list with a single row, used both for the normal items and for the VIP items of a goods.
Value rows(std::int64_t id, double count) { return Value::list({Value::map({{"id", id}, {"count", count}})}); }

GoodsDataPtr goods(std::int64_t id, std::int64_t itemId, double rmb, double count, Value extra = Value::map()) {
  Value t = Value::map(
      {{"id", id}, {"jfid", id}, {"itemId", itemId}, {"rmb", rmb}, {"platform", 3}, {"items", rows(itemId, count)}});
  // The extra fields are set last and so replace the defaults: {"jfid", 900} makes the billing id
  // differ from the id, which are otherwise equal.
  for (const auto& [k, v] : extra.entries()) t.set(k, v);
  return GoodsData::make(t);
}

class GoodsTest : public CommerceTest {
 protected:
  void SetUp() override {
    CommerceTest::SetUp();
    // Alipay and WeChat offered, no debug pay types.
    params["payTypeList"] = "2,4";
    params["payTypeListSupport"] = "2,4";
    // Set after CommerceTest::SetUp, which turns the flag off; in the opposite order it would be
    // lost.
    commerceServices().releaseBuild = true;
  }
  GoodsManager& manager(std::initializer_list<GoodsDataPtr> list) {
    GoodsManager& m = gMgr().getGoodsManager();
    GoodsManager::GoodsDict d;
    // Keyed by id, so of two goods with the same id the later one stays.
    for (const auto& g : list) d[g->getId()] = g;
    m.setGoodsDataDict(std::move(d));
    return m;
  }
};

TEST_F(GoodsTest, TheYuanPriceReadsBackButIsNotHeldPlain) {
  for (double price : {6.0, 0.1, 648.0, 0.0}) {
    const auto g = goods(1, 101, price, 1);
    EXPECT_DOUBLE_EQ(g->getRmb(), price);
    // The raw property must not show the price in hundredths: for 6.0 it may not read 600. A price
    // of 0 is left out of this check.
    if (price > 0) { EXPECT_NE(g->property("rmb").asInt(), static_cast<std::int64_t>(price * 100)) << price; }
  }
}

TEST_F(GoodsTest, GoldShortfallPicksTheCheapestGoodsThatCoversIt) {
  GoodsManager& m = manager(
      {goods(10, 101, 3, 30000), goods(11, 101, 6, 60000), goods(12, 101, 12, 120000), goods(13, 101, 12, 130000)});
  struct Case {
    double shortfall;
    std::int64_t expect;
  };
  // Floor 6: the 3-yuan goods never wins; at equal price the larger amount wins.
  const Case cases[] = {{0, 11}, {-5, 11}, {60000, 11}, {60001, 13}, {125000, 13}, {1e9, 13}};
  // Goods 11 covers 60000 exactly, but 60001 needs a 12-yuan goods, where 13 with 130000 beats 12
  // with 120000. For 1e9 nothing is enough and the largest amount is still offered.
  for (const Case& c : cases) {
    const auto pick = m.getGoodsWithDeltaGold(c.shortfall);
    ASSERT_TRUE(pick) << c.shortfall;
    EXPECT_EQ(pick->getId(), c.expect) << c.shortfall;
  }
  // None of the goods gives beans, so the answer is empty even for a shortfall of 0.
  EXPECT_FALSE(m.getGoodsWithDeltaBean(0));
  // With the floor lowered to 1, the 3-yuan goods 10 can be picked. The manager is the same one,
  // so the floor is read again at the call.
  params["payQuickMinRmb"] = "1";
  EXPECT_EQ(m.getGoodsWithDeltaGold(0)->getId(), 10);
}

TEST_F(GoodsTest, DiamondShortfallAlwaysPrefersTheLowerPrice) {
  GoodsManager& m = manager({goods(20, 201, 6, 60), goods(21, 201, 30, 300)});
  // Neither goods covers 100000, and the cheaper one is chosen, unlike gold, where the largest is.
  // For 100, goods 20 with 60 falls short and 21 with 300 covers it.
  EXPECT_EQ(m.getGoodsWithDeltaDiamond(100000)->getId(), 20);
  EXPECT_EQ(m.getGoodsWithDeltaDiamond(100)->getId(), 21);
}

TEST_F(GoodsTest, VipRowsCountOnlyForVipPlayers) {
  Value extra = Value::map({{"vipItems", rows(101, 50000)}});
  GoodsManager& m = manager({goods(30, 101, 6, 60000, extra), goods(31, 101, 12, 100000)});
  vip = 0;
  EXPECT_EQ(m.getGoodsWithDeltaGold(100000)->getId(), 31);
  vip = 1;
  // For a VIP player goods 30 gives 60000 + 50000 = 110000, which covers 100000 at 6 yuan. Without
  // VIP it gives 60000, and the 12-yuan goods 31 is needed.
  EXPECT_EQ(m.getGoodsWithDeltaGold(100000)->getId(), 30);
  // Both sums are kept apart, whichever is asked first.
  const auto g = goods(32, 101, 6, 1000, extra);
  EXPECT_EQ(g->getGainGoldCount(true), 51000);
  EXPECT_EQ(g->getGainGoldCount(false), 1000);
}

TEST_F(GoodsTest, HeartShortfall) {
  GoodsManager& m = manager({goods(40, 1301, 6, 5), goods(41, 1301, 12, 20), goods(42, 1301, 18, 10)});
  // The amount decides here and not the price: goods 42 gives 10 hearts for 18 yuan and wins over
  // 41, which gives 20 for 12.
  EXPECT_EQ(m.getGoodsWithDeltaHeart(8)->getId(), 42);    // the smallest amount covering 8
  EXPECT_EQ(m.getGoodsWithDeltaHeart(100)->getId(), 41);  // none covers: the largest
}

TEST_F(GoodsTest, PayTypesOfAGoods) {
  bridge->smsSupported = true;
  bridge->smsGoods = {};  // every goods may use SMS
  const auto smsOnly = goods(50, 101, 6, 1, Value::map({{"enableSms", true}, {"onlySms", true}}));
  // The onlySms flag leaves out Alipay and WeChat although the parameters offer both.
  EXPECT_EQ(smsOnly->getSupportPayTypeList(), std::vector<std::int64_t>{PayType::kSms});
  EXPECT_EQ(smsOnly->getOnlySupportPayType(), PayType::kSms);
  const auto both = goods(51, 101, 6, 1, Value::map({{"enableSms", true}}));
  EXPECT_EQ(both->getSupportPayTypeList(), (std::vector<std::int64_t>{1, 2, 4}));
  EXPECT_EQ(both->getDefaultPayType(), PayType::kAlipay);  // SMS passed over when another follows
  EXPECT_FALSE(both->getOnlySupportPayType());

  // SMS recommended: the best list is SMS alone unless another type pays less.
  EXPECT_EQ(both->getBestPayTayList(), std::vector<std::int64_t>{PayType::kSms});
  // A discount of 90 makes WeChat cheaper than SMS, so it joins the best list as type 4; Alipay
  // has no discount and stays out.
  gMgr().getPayManager().getPayTypeDataWithId(PayType::kWeixinPay)->setDiscount(90);
  EXPECT_EQ(both->getBestPayTayList(), (std::vector<std::int64_t>{1, 4}));
  EXPECT_EQ(both->getMinDiscount(), 90);
}

TEST_F(GoodsTest, SmsNotAcceptedForTheBillingIdLeavesAnSmsOnlyGoodsWithoutPayType) {
  bridge->smsSupported = true;
  bridge->smsGoods = {7};
  const auto smsOnly = goods(50, 101, 6, 1, Value::map({{"enableSms", true}, {"onlySms", true}}));
  EXPECT_TRUE(smsOnly->getSupportPayTypeList().empty());
  // SMS is its only way to pay and the device does not accept it for goods 50, so the goods is
  // hidden. Goods 7 has the same flags and stays because its id is in the list.
  EXPECT_TRUE(gMgr().getGoodsManager().needFilterGoods(*smsOnly));
  const auto allowed = goods(7, 101, 6, 1, Value::map({{"enableSms", true}, {"onlySms", true}}));
  EXPECT_FALSE(gMgr().getGoodsManager().needFilterGoods(*allowed));
}

TEST_F(GoodsTest, TheFilterFollowsStoreModePricesAndPlatform) {
  GoodsManager& m = gMgr().getGoodsManager();
  const auto ownBilling = goods(60, 101, 6, 1);
  const auto otherBilling = goods(61, 101, 6, 1, Value::map({{"jfid", 900}}));
  const auto diamondOther = GoodsData::make(Value::map({{"id", 62}, {"jfid", 901}, {"diamond", 60}, {"platform", 3}}));
  const auto appStoreOnly = goods(63, 101, 6, 1, Value::map({{"platform", 2}}));
  EXPECT_FALSE(m.needFilterGoods(*otherBilling));
  EXPECT_TRUE(m.needFilterGoods(*appStoreOnly));
  // The switch changes the result for goods 61 alone: its price is in yuan and its billing id 900
  // differs from its id. Goods 62 differs too but costs diamonds, and goods 60 has equal ids, so
  // both stay.
  params["shenHeOpen"] = "1";
  EXPECT_TRUE(m.needFilterGoods(*otherBilling));
  EXPECT_FALSE(m.needFilterGoods(*diamondOther));
  EXPECT_FALSE(m.needFilterGoods(*ownBilling));
}

// The counterpart of the SMS-only case: here too the list of pay types is empty, yet with SMS
// unsupported on the device the goods is kept.
TEST_F(GoodsTest, WithoutAnyPayTypeMoneyGoodsStayWhenSmsIsClosed) {
  params["payTypeList"] = "";
  bridge->smsSupported = false;
  const auto g = goods(70, 101, 6, 1);
  EXPECT_TRUE(g->getSupportPayTypeList().empty());
  EXPECT_FALSE(gMgr().getGoodsManager().needFilterGoods(*g));
}

TEST_F(GoodsTest, PriceBoundsAndTheOnceOnlyGoods) {
  params["payMaxRmb"] = "30";
  params["payMinRmb"] = "3";
  GoodsManager& m = gMgr().getGoodsManager();
  EXPECT_TRUE(m.needFilterGoods(*goods(80, 101, 50, 1)));
  EXPECT_TRUE(m.needFilterGoods(*goods(81, 101, 1, 1)));
  // The upper bound is inclusive: 30 passes with a maximum of 30, while 50 is above it and 1 is
  // below the minimum of 3.
  EXPECT_FALSE(m.needFilterGoods(*goods(82, 101, 30, 1)));
  EXPECT_FALSE(m.needFilterGoods(*goods(50, 101, 6, 1)));
  // One recorded payment is the sole difference between the two checks of goods 50, which is
  // accepted before and filtered after.
  gMgr().getPayManager().setPayCount(50, 1);
  EXPECT_TRUE(m.needFilterGoods(*goods(50, 101, 6, 1)));
}

TEST_F(GoodsTest, TheShippedTableIsBuiltAndItsBillingIdsHandedToTheDevice) {
  // Getting the manager builds the shipped table and hands the billing ids to the bridge, so this
  // call has to come before jfidList is read.
  GoodsManager& m = gMgr().getGoodsManager();
  const auto g = m.getGoodsWithId(201);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->getItemId(), 101);
  EXPECT_DOUBLE_EQ(g->getRmb(), 6);
  ASSERT_FALSE(bridge->jfidList.empty());
  // rfind with position 0 tests for a prefix. The closing comma makes sure that the third id is
  // 201 and not a longer number beginning with it.
  EXPECT_EQ(bridge->jfidList.rfind("50,200,201,", 0), 0u) << bridge->jfidList;
  const auto* goldList = m.getChargeDataArrWithItemId(101);
  ASSERT_TRUE(goldList);
  EXPECT_FALSE(goldList->empty());
  EXPECT_FALSE(m.getChargeDataArrWithItemId(3001));
  // The table props are sold by their goods.
  ASSERT_TRUE(m.getGoodsDataWithItemId(20001));
  EXPECT_EQ(m.getGoodsDataWithItemId(20001)->getId(), 1006);
  // Gold has a charge list but no single goods by this lookup; the two lookups answer different
  // questions.
  EXPECT_FALSE(m.getGoodsDataWithItemId(101));
}

TEST_F(GoodsTest, RichPriceTexts) {
  const auto money = goods(90, 101, 6, 1);
  EXPECT_EQ(money->getRichPriceString(), "6.00元");
  const auto diamonds = GoodsData::make(Value::map({{"id", 91}, {"diamond", 60}}));
  // The icon scale is 0.5 when no argument is given; the next check passes 1.
  EXPECT_EQ(diamonds->getRichPriceString(), "<img src='icon_item_middle_b_201.png' scale=0.5 />60");
  EXPECT_EQ(diamonds->getRichPriceString(1), "<img src='icon_item_middle_b_201.png' scale=1 />60");
  EXPECT_EQ(GoodsData::make(Value::map({{"id", 92}}))->getRichPriceString(), "免费");
  params["payRmbFormat"] = "¥%s";
  // With %s the price keeps only the digits it needs, 1.5, where the default format above writes
  // two decimals, 6.00.
  EXPECT_EQ(goods(93, 101, 1.5, 1)->getRichPriceString(), "¥1.5");
}

TEST_F(GoodsTest, FormatsFromParametersAreFilledSafely) {
  struct Case {
    const char* format;
    double value;
    const char* expect;
  };
  // One value fills the first supported conversion and the rest stays as text: "%s%s%x" with 2
  // gives "2%s%x". %n is left as written and does not use up the value, so "%n%s" with 3 gives
  // "%n3". %d rounds 5.6 to 6, and an oversized width leaves the whole format unchanged.
  const Case cases[] = {{"%.2f元", 6, "6.00元"}, {"%s元", 6, "6元"},   {"%d元", 5.6, "6元"},         {"%n%s", 3, "%n3"},
                        {"%s%s%x", 2, "2%s%x"},  {"100%%", 1, "100%"}, {"%9999999f", 1, "%9999999f"}};
  for (const Case& c : cases) EXPECT_EQ(formatPrice(c.format, c.value), c.expect) << c.format;
  EXPECT_EQ(formatText("返利%s", "30%"), "返利30%");
}

}  // namespace
}  // namespace mj
