// The special-offer gold package: its badges, plates and buttons from the engine's offers, buying
// one, the answers, the deadline, and the two ways of closing.

#include "PackageDialogTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/models/package/PackageManager.h"
#include "app/utils/RZTime.h"
#include "app/views/package/Package33AlertLayer.h"

namespace mj::packageviewtest {
namespace {

// After the discount wording, the cases put package data with a deadline into the helper, open the
// dialog on it and follow three offers through payment, cancelling, expiry and closing. A pay
// result carrying displayArr renews the offers inside the open dialog, and each offer's isPay flag
// then decides whether its button can be pressed. The deadline works apart from those flags: once
// it has passed, a tap starts no payment even on an enabled button.
TEST(Package33Discount, OneDigitDiscountsReadWholeTheOthersWithOneDecimal) {
  struct Case {
    double discount;
    const char* text;
    float scale;
  };
  // The value 10 is whole but has two digits, so it takes the decimal form and the smaller scale,
  // just as 2.5 does; 0 still counts as one digit.
  for (const Case& k : {Case{3, "3折", 1.0f}, Case{1, "1折", 1.0f}, Case{0, "0折", 1.0f}, Case{2.5, "2.5折", 0.9f},
                        Case{10, "10.0折", 0.9f}}) {
    const auto [text, scale] = Package33AlertLayer::discountText(k.discount);
    EXPECT_EQ(text, k.text) << k.discount;
    EXPECT_FLOAT_EQ(scale, k.scale) << k.discount;
  }
}

class Package33Test : public PackageDialogTest {
 protected:
  void SetUp() override {
    PackageDialogTest::SetUp();
    registerPackage33Dialog();
  }
  // Opens the dialog with a deadline endIn seconds from now; open(2) leaves two seconds. The data
  // must reach the helper before the dialog is shown. The result is null if no dialog of this type
  // came up, which is why callers assert on it first.
  std::shared_ptr<Package33AlertLayer> open(std::int64_t endIn) {
    gMgr().getPackageManager().getPackageHelper(33).triggerSuccessful(
        Value::map({{"pid", 33}, {"price", 6}, {"endTimestamp", RZTime::GetCurrentTime() + endIn}}));
    auto d = std::dynamic_pointer_cast<Package33AlertLayer>(
        c->getAlertRootLayer()->showRegisteredDialog(AlertId::kPackage33AlertLayer, Value::map({{"isAuto", false}})));
    frames(30);
    return d;
  }
};

TEST_F(Package33Test, ThreeOffersWithTheirBadgesGoldAndPrices) {
  auto d = open(3600);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->getId(), AlertId::kPackage33AlertLayer);
  EXPECT_FALSE(d->getName().empty());
  ASSERT_EQ(d->getOffers().size(), 3u);
  EXPECT_EQ(d->getGoodsDataArr().size(), 3u);
  // rfind with position 0 can match only at the start, so a result of 0 means the text begins with
  // this prefix, whatever time follows.
  EXPECT_EQ(d->getCountdownText().rfind("抢购倒计时：", 0), 0u) << d->getCountdownText();
  for (int i = 1; i <= 3; ++i) {
    // Buttons and badges count from 1 and the offers from 0: button 2 belongs to getOffers()[1].
    const auto& goods = d->getOffers()[static_cast<std::size_t>(i - 1)].goods;
    EXPECT_EQ(d->getOfferButtonTitle(i), "特价" + std::to_string(static_cast<int>(goods->getRmb())) + "元") << i;
    ASSERT_NE(d->getOfferButton(i), nullptr);
    EXPECT_TRUE(d->getOfferButton(i)->getEnabled());
    EXPECT_NE(d->getBadgeText(i).find("折"), std::string::npos) << i;
    // Integer division drops any remainder: a count of 60000 is looked for as 6 followed by the
    // ten-thousand sign.
    const std::int64_t wan = goods->getItems()[0]["count"].asInt(0) / 10000;
    EXPECT_TRUE(showsText(*d, std::to_string(wan) + "万")) << i;
  }
  EXPECT_EQ(placeholdersIn(*d), 0);
}

TEST_F(Package33Test, BuyingAnOfferAndTheAnswers) {
  auto d = open(3600);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->getOffers().size(), 3u);
  auto second = d->getOfferButton(2);
  tapNode(*second);
  EXPECT_FALSE(second->getEnabled());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, d->getOffers()[1].goods->getId());
  EXPECT_EQ(gMgr().getPayManager().getProperOrderData(bridge->payAnswer)->getReason(), d->getName());
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find(d->getOfferButtonTitle(2)), std::string::npos);
  // Given up: every button as its bought flag says.
  sendMsg("didCancelPay", Value::map({{"data", d->getOffers()[1].goods->toTable()}}));
  EXPECT_TRUE(second->getEnabled());
  // Paid: the dialog stays and shows the offers after the order, the bought one marked.
  Value display = Value::list();
  for (std::size_t i = 0; i < 3; ++i) {
    // Index 1 is the offer behind button 2, the one just paid for.
    display.push(Value::map({{"gid", d->getOffers()[i].goods->getId()}, {"isPay", i == 1}}));
  }
  sendMsg(EVENT_SPECIAL_OFFER_GOLD_PAY_RESULT,
          Value::map({{"orderData", Value::map({{"status", OrderStatus::kPaySucceeded}})}, {"displayArr", display}}));
  frames(10);
  // Comparing with d itself shows that the same dialog is still open, not a new one of the same
  // type.
  EXPECT_EQ(top<Package33AlertLayer>(*c), d);
  EXPECT_TRUE(d->getOffers()[1].isPay);
  EXPECT_FALSE(second->getEnabled());
  EXPECT_TRUE(d->getOfferButton(1)->getEnabled());
  // This cancel names no goods, yet the buttons are still held to their flags: the paid offer must
  // not become buyable again.
  sendMsg("didCancelPay", Value::map({{"data", Value::map()}}));
  EXPECT_FALSE(second->getEnabled()) << "a bought offer stays bought";
}

TEST_F(Package33Test, PastTheDeadlineTheButtonsDoNothingUntilOffersComeAgain) {
  auto d = open(2);
  ASSERT_NE(d, nullptr);
  // Five seconds against a deadline of two puts the clock past it; the 70 frames after that, a
  // little over a second, let the dialog take notice.
  passSeconds(5);
  frames(70);
  EXPECT_TRUE(d->isCountdownOver());
  EXPECT_EQ(d->getCountdownText(), "活动时间已过期！");
  auto first = d->getOfferButton(1);
  tapNode(*first);
  // Expiry leaves the button enabled and the tap is simply ignored, so getEnabled() alone does not
  // tell whether an offer can still be bought.
  EXPECT_TRUE(first->getEnabled());
  EXPECT_TRUE(bridge->payCalls.empty());
  // Offers shown again: the countdown starts towards the next midnight.
  Value display = Value::list();
  for (const auto& offer : d->getOffers()) display.push(Value::map({{"gid", offer.goods->getId()}, {"isPay", false}}));
  // There is no orderData this time; displayArr alone is enough to renew the offers and restart
  // the countdown.
  sendMsg(EVENT_SPECIAL_OFFER_GOLD_PAY_RESULT, Value::map({{"displayArr", display}}));
  EXPECT_FALSE(d->isCountdownOver());
  EXPECT_EQ(d->getDeadline(), RZTime::getZeroClockTimestamp(1));
  EXPECT_EQ(d->getCountdownText().rfind("抢购倒计时：", 0), 0u);
}

TEST_F(Package33Test, CloseReportsTheDeadlineTheBackKeyOnlyHides) {
  auto d = open(3600);
  ASSERT_NE(d, nullptr);
  // Read before the tap, so that the event is compared with the deadline the dialog held while it
  // was open.
  const std::int64_t deadline = d->getDeadline();
  tapNode(*d->getCloseButton());
  frames(30);
  EXPECT_EQ(top<Package33AlertLayer>(*c), nullptr);
  ASSERT_EQ(closedEvents().size(), 1u);
  EXPECT_EQ(closedEvents()[0]["pid"].asInt(), 33);
  EXPECT_EQ(closedEvents()[0]["endTimestamp"].asInt(), deadline);

  auto again = open(3600);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->backKeyOnClicked());
  frames(30);
  EXPECT_EQ(top<Package33AlertLayer>(*c), nullptr);
  // The one event is still that of the close button above; a second would mean that the back key
  // had reported too.
  EXPECT_EQ(closedEvents().size(), 1u) << "the back key posts no closed event";
}

}  // namespace
}  // namespace mj::packageviewtest
