#include <gtest/gtest.h>

#include "app/configs/PayTypeIdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/commerce/CommerceTestSupport.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/pay/PayManager.h"

namespace mj {
namespace {

using commercetest::CommerceTest;

constexpr std::int64_t kDay = 86400;

class PayLimitsTest : public CommerceTest {
 protected:
  void SetUp() override {
    CommerceTest::SetUp();
    params["payTypeList"] = "2";
    params["payTypeListSupport"] = "2";
    commerceServices().releaseBuild = true;
    // Noon at UTC+8, so that days are whole within a test.
    env->deviceNow = 1700020800;
  }
  PayManager& pay() { return gMgr().getPayManager(); }
  // One marked SMS submission of `fen`.
  void markedPurchase(std::int64_t fen) {
    pay().payLimit(static_cast<double>(fen), PayType::kSms, "x_rz_successed_need_limit");
  }
  std::int64_t score() { return pay().getPayErrorScore(); }
  bool listed(std::int64_t payType) {
    const Value list = getValue(kLimitPayTypes);
    for (const Value& v : list.items()) {
      if (v.asInt() == payType) return true;
    }
    return false;
  }
};

TEST_F(PayLimitsTest, DayLimitsReachedOnTheFifthPurchaseRefuseUntilTheNextDay) {
  struct Case {
    std::int64_t fen;
    std::int64_t scoreAfter;
  };
  // 5 x 500 fen: the count limit only (+2); 5 x 1000 fen: both day limits (+4).
  const Case cases[] = {{500, 2}, {1000, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fen);
    setValue(kSmsPayErrorScore, 0);
    for (int i = 0; i < 4; ++i) markedPurchase(c.fen);
    EXPECT_FALSE(listed(PayType::kSms));
    EXPECT_EQ(score(), 0);
    markedPurchase(c.fen);
    EXPECT_TRUE(listed(PayType::kSms));
    EXPECT_EQ(score(), c.scoreAfter);
    EXPECT_TRUE(pay().checkPayLimit(PayType::kSms));
    const auto refused = pay().payGoods(gMgr().getGoodsManager().getGoodsWithId(201), PayType::kSms, "shop");
    EXPECT_FALSE(refused.started);
    EXPECT_EQ(refused.message, "支付超限额或限次");
    // The next day the first check finds no limit and takes SMS off the list.
    passSeconds(kDay);
    EXPECT_FALSE(pay().checkPayLimit(PayType::kSms));
    EXPECT_FALSE(listed(PayType::kSms));
  }
}

TEST_F(PayLimitsTest, OnePurchaseOfFiftyYuanReachesTheDayAmount) {
  markedPurchase(5000);
  EXPECT_TRUE(listed(PayType::kSms));
  EXPECT_EQ(score(), 2);
  EXPECT_TRUE(pay().checkPayLimit(PayType::kSms));
  // Another pay type is untouched.
  EXPECT_FALSE(pay().checkPayLimit(PayType::kAlipay));
}

TEST_F(PayLimitsTest, TheMonthCountBlocksThePayTypeUntilTheDayOfTheBlocksEnd) {
  for (int day = 0; day < 6; ++day) {
    for (int i = 0; i < 5; ++i) markedPurchase(100);
    if (day < 5) passSeconds(kDay);
  }
  const std::int64_t end = getValue(kMonthLinitOverTimeArr)["1"].asInt();
  EXPECT_EQ(end, env->deviceNow + 720 * 3600);
  passSeconds(kDay);  // a new day: the day figures are gone, the month block holds
  EXPECT_TRUE(pay().checkPayLimit(PayType::kSms));
  EXPECT_TRUE(listed(PayType::kSms));
  passSeconds(end - env->deviceNow - 3600);  // the block's last day
  EXPECT_FALSE(pay().checkPayLimit(PayType::kSms));
  EXPECT_TRUE(getValue(kDidBuyMonthLimitCountArr).isAbsent());
  EXPECT_TRUE(getValue(kMonthLinitOverTimeArr).isAbsent());
  EXPECT_FALSE(listed(PayType::kSms));
}

TEST_F(PayLimitsTest, LimitedPayTypesWaitBetweenPurchases) {
  const auto goods = gMgr().getGoodsManager().getGoodsWithId(201);
  markedPurchase(100);  // SMS joins the limited types of this run
  EXPECT_FALSE(pay().checkIntervalForLimitPayType(PayType::kSms));
  passSeconds(15);
  EXPECT_EQ(pay().checkIntervalForLimitPayType(PayType::kSms), 6);  // 20 - 15 + 1
  EXPECT_EQ(score(), 1);
  const auto refused = pay().payGoods(goods, PayType::kSms, "shop");
  EXPECT_EQ(refused.message, "支付太过频繁, 6秒后可购买");
  // A type that is not limited passes, and moves the next allowed time all the same.
  passSeconds(5);
  EXPECT_FALSE(pay().checkIntervalForLimitPayType(PayType::kAlipay));
  passSeconds(10);
  EXPECT_EQ(pay().checkIntervalForLimitPayType(PayType::kSms), 11);
}

TEST_F(PayLimitsTest, TheErrorScoreStaysWithinItsBoundsAndAPaidPushClearsIt) {
  struct Case {
    const char* payname;
    const char* code;
    std::int64_t expect;
  };
  const Case cases[] = {
      {"wopay", "43912", 3},  // +3
      {"wopay", "43912", 5},  // +3, kept at 5
      {"nosuch", "1", 5},     // unknown codes add nothing
  };
  for (const Case& c : cases) {
    pay().didPayErrorCode(c.payname, c.code);
    EXPECT_EQ(score(), c.expect) << c.payname << c.code;
  }
  EXPECT_TRUE(pay().getIsNotRecommendSmsPay());
  EXPECT_EQ(pay().getDefaultPayType(), 0);
  EXPECT_EQ(pay().getPayErrorCodeScore("cmpay_1124"), 5);
  EXPECT_FALSE(pay().getPayErrorCodeScore("cmpay_0"));
  // A paid order pushed for another pay type clears the SMS score.
  ASSERT_TRUE(pay().payGoods(gMgr().getGoodsManager().getGoodsWithId(201), PayType::kAlipay, "shop").started);
  pay().initPublishListener();
  sendMsg(ON_SHOP_ORDER,
          Value::map({{"data", Value::map({{"order", Value::map({{"orderId", bridge->payAnswer}, {"status", 1}})}})}}));
  frames(18);
  EXPECT_EQ(score(), 0);
}

}  // namespace
}  // namespace mj
