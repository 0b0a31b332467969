// The first-recharge package (package 20): the offer row shown, its countdown to the row's end
// and what follows it, the coupon line (red packet, held coupon), the item grid, buying,
// an abandoned purchase, a paid order and closing.

#include "../pay/PurchaseTestSupport.h"
#include "PackageDialogTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/account/AccountNames.h"
#include "app/models/bag/BagManager.h"
#include "app/models/package/PackageConditionHelper.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageServices.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/MsgBus.h"
#include "app/utils/UmengConfig.h"
#include "app/views/package/Package20AlertLayer.h"
#include "engine/nodes/Sprite.h"

namespace mj::purchasetest {
namespace {

// A UTC+8 midnight of the test clock's era.
constexpr std::int64_t kMidnight = 1'700'000'000 / 86400 * 86400 - 8 * 3600;

class Package20AlertLayerTest : public packageviewtest::PackageDialogTest {
 protected:
  void SetUp() override {
    PackageDialogTest::SetUp();
    registerPackage20Dialog();
  }
  // The package services are shared by the tests, and one test below replaces some of their
  // functions. They are reset before the base fixture is taken down, so the replacements do not
  // reach the next test.
  void TearDown() override {
    resetPackageServices();
    PackageDialogTest::TearDown();
  }
  std::int64_t now() const { return RZTime::GetCurrentTime(); }
  // The first row of the first-recharge table, as the package manager hands it out.
  static Value row(std::int64_t gid = 418, std::int64_t endDays = 8, bool couponPackage = true) {
    // The defaults describe a row with goods 418 that ends on day 8 and allows the red packet. An
    // endDays of -1 stands for a row without an end. The cost of 198 is the stated value, not the
    // price paid.
    return Value::map({{"gid", gid},
                       {"startDays", 1},
                       {"endDays", endDays},
                       {"isShowCouponPackage", couponPackage},
                       {"cost", 198},
                       {"showTipTitleImg", "#package_20_word_xsth.png"},
                       {"tipStr", "结束"}});
  }
  std::shared_ptr<Package20AlertLayer> open(const Value& offer) {
    // The whole row travels under "data", so the dialog shows exactly this row and the manager
    // need not offer one. Opened without it, the dialog asks the manager for the current row.
    auto d = c->getAlertRootLayer()->showRegisteredDialog(AlertId::kPackage20AlertLayer, Value::map({{"data", offer}}));
    frames(30);
    return std::dynamic_pointer_cast<Package20AlertLayer>(d);
  }
  void registeredAt(std::int64_t time) { setValue(kAkRegisterTime, Value(time)); }
  static bool has(const std::string& markup, const std::string& piece) {
    return markup.find(piece) != std::string::npos;
  }
};

TEST_F(Package20AlertLayerTest, TheOfferShowsValuePriceItemsAndTheTimeToTheRowsEnd) {
  registeredAt(now() - 3600);
  // The expected end is computed from the same registration time that was just stored. The first
  // day counts as day 1, so a row with end day 8 closes at the midnight seven days after the
  // midnight that began the registration day.
  const std::int64_t end = Package20AlertLayer::rowEndTime(now() - 3600, 8);
  auto d = open(row());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->getId(), AlertId::kPackage20AlertLayer);
  EXPECT_EQ(placeholdersIn(*d), 0);
  EXPECT_TRUE(gMgr().getPackageManager().isPackageAlertLayerShowed(20)) << "shown once a run";
  ASSERT_FALSE(stLabels(kLEPayAlertShowed).empty());
  EXPECT_NE(stLabels(kLEPayAlertShowed).back().find("首充大礼包;418;"), std::string::npos);

  // 6 yuan at full size with its unit, the stated 198 at 0.58.
  const std::string price = d->getPriceLabel()->getString();
  // The space after the 1 makes sure the scale is exactly 1 and not something like 1.5.
  EXPECT_TRUE(has(price, "font_num_yellow_6.png' scale=1 ")) << price;
  EXPECT_TRUE(has(price, "font_num_yellow_yuan.png")) << price;
  const std::string value = d->getValueLabel()->getString();
  EXPECT_TRUE(has(value, "font_num_yellow_1.png' scale=0.58")) << value;
  EXPECT_TRUE(has(value, "font_num_yellow_9.png' scale=0.58")) << value;
  // Goods 418 gives its gold outside the gift items: no gold line, two item cells.
  EXPECT_FALSE(d->element("node_gold")->isVisible());
  EXPECT_FALSE(d->element("image_gold_bg")->isVisible());
  ASSERT_EQ(d->getItemButtons().size(), 2u);
  // Two cells start at x 49, the same left edge that gridCorner() gives a grid of two.
  EXPECT_FLOAT_EQ(d->getItemButtons()[0]->getPositionX(), 49.0f);

  // No coupon: the time line counts to the row's end, once a second.
  EXPECT_EQ(d->getShowEndTime().value_or(0), end);
  EXPECT_TRUE(d->isCountingDown());
  EXPECT_FALSE(d->element("text_coupon_tip")->isVisible());
  EXPECT_TRUE(d->element("text_tip_time")->isVisible());
  // The expected text is built from the same end time and the current test clock, so it is
  // computed anew after the clock moves on below.
  EXPECT_EQ(d->getTimeText(), getRemainTime(end) + "后结束");
  env_->deviceNow += 5;
  frames(45);
  EXPECT_EQ(d->getTimeText(), getRemainTime(end) + "后结束");

  auto shot = packageviewtest::packageShot(headless(), "package_20_offer");
  ASSERT_TRUE(shot->ok());
  const eng::Rect box = packageviewtest::worldBox(*d->getRootPanel());
  EXPECT_GT(shot->colours({box.getMinX() + 20, box.getMinY() + 20, box.size.width - 40, box.size.height - 40}), 8);
  EXPECT_GT(shot->count(packageviewtest::worldBox(*d->getBuyButton()), packageviewtest::yellowish), 500);
  EXPECT_GT(shot->count(packageviewtest::worldBox(*d->element("image_title_2")), packageviewtest::yellowish), 300)
      << "the second title";
}

TEST_F(Package20AlertLayerTest, TheRowsEndIsTheMidnightItsDayCountBegins) {
  struct Case {
    std::int64_t registered;
    std::int64_t endDays;
    std::int64_t end;
  };
  const std::int64_t day = RZTime::kSecondsPerDay;
  // The day turns at midnight in UTC+8. A registration exactly at midnight belongs to the day that
  // begins there, while one second earlier belongs to the day before, so the same end day 8 falls
  // one day sooner: 6 days after kMidnight instead of 7.
  for (const Case& k : {Case{kMidnight + 3600, 8, kMidnight + 7 * day}, Case{kMidnight, 8, kMidnight + 7 * day},
                        Case{kMidnight - 1, 8, kMidnight + 6 * day}, Case{kMidnight + 3600, 2, kMidnight + day},
                        Case{kMidnight + 3600, 6, kMidnight + 5 * day}}) {
    EXPECT_EQ(Package20AlertLayer::rowEndTime(k.registered, k.endDays), k.end) << k.registered << " " << k.endDays;
  }
}

TEST_F(Package20AlertLayerTest, TheItemGridStartsWhereItsCountSays) {
  const float w = 78.0f;
  const float h = 200.0f;
  struct Case {
    std::size_t n, k;
    eng::Vec2 corner;
  };
  // A row holds three cells, 78 + 18 = 96 apart. Up to three items form one row, lowered by 36 to
  // y 164, with a left edge of 94 for one item, 49 for two and 0 for three. From four on, the
  // first row sits at 200 and each further row is 78 + 6 = 84 lower, so cell 6 of seven lands at
  // 200 - 168 = 32.
  for (const Case& k :
       {Case{1, 0, {94, h - 36}}, Case{2, 1, {49 + w + 18, h - 36}}, Case{3, 2, {2 * (w + 18), h - 36}},
        Case{4, 2, {2 * (w + 18), h}}, Case{4, 3, {0, h - (w + 6)}}, Case{7, 6, {0, h - 2 * (w + 6)}}}) {
    const eng::Vec2 at = Package20AlertLayer::gridCorner(k.n, k.k, w, h);
    EXPECT_FLOAT_EQ(at.x, k.corner.x) << k.n << "/" << k.k;
    EXPECT_FLOAT_EQ(at.y, k.corner.y) << k.n << "/" << k.k;
  }

  // Gold among the gift items: the gold line shows it and the grid leaves it out.
  addGoods(Value::map({{"id", 9020},
                       {"rmb", 6},
                       {"packageId", 20},
                       {"items", Value::list({Value::map({{"id", 101}, {"count", 30000}, {"isGift", true}}),
                                              Value::map({{"id", 201}, {"count", 30}, {"isGift", true}}),
                                              Value::map({{"id", 7201}, {"count", 1}, {"isGift", true}}),
                                              Value::map({{"id", 7203}, {"count", 1}, {"isGift", true}}),
                                              Value::map({{"id", 7401}, {"count", 1}, {"isGift", true}})})}}));
  auto d = open(row(9020, -1, false));
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->element("node_gold")->isVisible());
  EXPECT_TRUE(has(d->getGoldLabel()->getString(), ">30000</div>")) << d->getGoldLabel()->getString();
  EXPECT_TRUE(has(d->getGoldLabel()->getString(), "金币"));
  // The goods have five gift items. Item 101 is the gold and goes to the gold line, so four cells
  // remain, one more than a row holds.
  ASSERT_EQ(d->getItemButtons().size(), 4u);
  const float first = d->getItemButtons()[0]->getPositionY();
  EXPECT_FLOAT_EQ(d->getItemButtons()[0]->getPositionX(), 0.0f);
  EXPECT_FLOAT_EQ(d->getItemButtons()[3]->getPositionX(), 0.0f);
  EXPECT_LT(d->getItemButtons()[3]->getPositionY(), first) << "the fourth cell starts the second row";
  EXPECT_FLOAT_EQ(d->getItemButtons()[1]->getPositionY(), first);
  // Without an end day nothing counts down.
  EXPECT_FALSE(d->isCountingDown());
}

TEST_F(Package20AlertLayerTest, BuyingHoldsTheButtonUntilItsGoodsIsAbandonedAndAPaidOrderHidesIt) {
  auto d = open(row());
  ASSERT_NE(d, nullptr);
  tapNode(*d->getBuyButton());
  EXPECT_FALSE(d->getBuyButton()->getEnabled());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 418);
  ASSERT_FALSE(stLabels(kLEPayAlertButtonClicked).empty());
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find("首充大礼包"), std::string::npos);
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find("立即购买"), std::string::npos);
  // Both cancel messages reach the open dialog. Only the one whose goods match its own 418 gives
  // the button back.
  sendMsg("didCancelPay", Value::map({{"data", goods(416)->toTable()}}));
  EXPECT_FALSE(d->getBuyButton()->getEnabled()) << "another goods";
  sendMsg("didCancelPay", Value::map({{"data", goods(418)->toTable()}}));
  EXPECT_TRUE(d->getBuyButton()->getEnabled());

  // The message has no payload; its arrival alone tells the dialog that the package was bought.
  // The three frames that follow are enough for it to leave its parent.
  sendMsg("reset_first_recharge_info");
  EXPECT_TRUE(d->getHiding()) << "the package was bought";
  frames(3);
  EXPECT_EQ(d->getParent(), nullptr) << "at once, without the closing animation";
  EXPECT_TRUE(closedEvents().empty());
}

TEST_F(Package20AlertLayerTest, CloseHidesWithoutTheCloseEvent) {
  auto d = open(row());
  ASSERT_NE(d, nullptr);
  tapNode(*d->getCloseButton());
  EXPECT_TRUE(d->getHiding());
  EXPECT_TRUE(closedEvents().empty());
}

TEST_F(Package20AlertLayerTest, TheCouponLineOffersTheRedPacketOrTheHeldCoupon) {
  BagManager& bag = gMgr().getBagManager();
  // The dialog offers this red packet because its way types include 1; a case below lists only 2
  // and is not offered. Item 7401 is the coupon that takes 5 yuan off.
  const Value redPacket = Value::map({{"id", 77},
                                      {"couponTime", now() + 600},
                                      {"showWayTypes", Value::list({1})},
                                      {"items", Value::list({Value::map({{"id", 7401}, {"count", 1}})})}});
  // Goods of 5.99 yuan: the coupon's threshold of 599 fen is not below it.
  addGoods(Value::map({{"id", 9021},
                       {"rmb", 5.99},
                       {"packageId", 20},
                       {"items", Value::list({Value::map({{"id", 201}, {"count", 3}, {"isGift", true}})})}}));
  struct Case {
    const char* name;
    std::int64_t gid;
    bool couponPackage;
    Value info;
    bool holdsCoupon;
    std::string text;  // empty: the time line shows
    bool flyIn;
  };
  // The red packet comes first, if the row allows it and its way type fits. Next comes a coupon
  // held in the bag, and otherwise the time line stays. Both coupon lines need a price above the
  // threshold: goods 418 at 600 fen pass 599, while goods 9021 at exactly 599 show neither,
  // although packet and coupon are both there.
  const Case cases[] = {
      {"red packet", 418, true, redPacket, false, "领取红包，立减5元", true},
      {"red packet not offered in this row", 418, false, redPacket, true, "您有一张5元抵用券，可立减5元", false},
      {"red packet shown elsewhere only", 418, true,
       Value::map({{"id", 77},
                   {"couponTime", now() + 600},
                   {"showWayTypes", Value::list({2})},
                   {"items", Value::list({Value::map({{"id", 7401}})})}}),
       false, "", false},
      {"held coupon", 418, true, Value(), true, "您有一张5元抵用券，可立减5元", false},
      {"threshold equal to the price", 9021, true, redPacket, true, "", false},
      {"nothing", 418, true, Value(), false, "", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Coupon info and bag are set anew for each case, also when they are empty, because what the
    // previous case stored would otherwise still decide the line.
    bag.setCouponInfo(k.info);
    loadBag(k.holdsCoupon ? Value::list({bagRow(7401, 1)}) : Value::list());
    registeredAt(now() - 3600);
    auto d = open(row(k.gid, 8, k.couponPackage));
    ASSERT_NE(d, nullptr);
    // One of the two lines shows, not both: the coupon tip takes the place of the time text.
    EXPECT_EQ(d->element("text_coupon_tip")->isVisible(), !k.text.empty());
    EXPECT_EQ(d->element("text_tip_time")->isVisible(), k.text.empty());
    if (!k.text.empty()) { EXPECT_EQ(d->getCouponText(), k.text); }
    EXPECT_EQ(d->getCouponGainButton() != nullptr, k.flyIn);
    // The dialog is removed without animation before the next case changes the coupon and the bag,
    // so the old one is gone when the new one opens.
    c->getAlertRootLayer()->popAllAlertLayer(false);
    frames(3);
  }
}

TEST_F(Package20AlertLayerTest, TheFlyInClaimsTheRedPacketAndTheLineFollowsTheBag) {
  BagManager& bag = gMgr().getBagManager();
  bag.setCouponInfo(Value::map({{"id", 77},
                                {"couponTime", now() + 2},
                                {"showWayTypes", Value::list({1})},
                                {"items", Value::list({Value::map({{"id", 7401}, {"count", 1}})})}}));
  // With the registration an hour ago the row's end lies days ahead, so the countdown keeps
  // running. That countdown is what notices the red packet expiring below.
  registeredAt(now() - 3600);
  auto d = open(row());
  ASSERT_NE(d, nullptr);
  ASSERT_NE(d->getCouponGainButton(), nullptr);
  EXPECT_EQ(d->getCouponText(), "领取红包，立减5元");
  auto shot = packageviewtest::packageShot(headless(), "package_20_red_packet");
  ASSERT_TRUE(shot->ok());
  EXPECT_GT(shot->count(packageviewtest::worldBox(*d->getCouponGainButton()),
                        [](eng::Color4B p) { return p.r > 180 && p.g < 90 && p.b < 90; }),
            400)
      << "the red fly-in button";

  // The red packet runs out while the countdown runs: the line turns within a second.
  env_->deviceNow += 5;
  frames(45);
  EXPECT_EQ(d->getCouponGainButton(), nullptr);
  EXPECT_FALSE(d->element("text_coupon_tip")->isVisible());
  EXPECT_TRUE(d->element("text_tip_time")->isVisible());

  // A fresh red packet, claimed from the button; the claimed coupon then shows as held.
  bag.setCouponInfo(Value::map({{"id", 78},
                                {"couponTime", now() + 600},
                                {"showWayTypes", Value::list({1})},
                                {"items", Value::list({Value::map({{"id", 7401}, {"count", 1}})})}}));
  // The new coupon info must be stored first, since the message only tells the dialog to look at
  // the bag again.
  sendMsg("handle_query_coupon");
  ASSERT_NE(d->getCouponGainButton(), nullptr);
  const std::size_t sentBefore = server.sent.size();
  tapNode(*d->getCouponGainButton());
  // The button goes with the tap itself, before the server has answered, so the same packet cannot
  // be claimed twice from it. One request is expected.
  EXPECT_EQ(d->getCouponGainButton(), nullptr);
  ASSERT_EQ(server.sent.size(), sentBefore + 1);
  EXPECT_EQ(server.sent.back()->getName(), "backpack_get_coupon");
  EXPECT_EQ(stLabels(kFRCouponPackageClicked).size(), 1u);
  // Stands in for the server's answer: the bag now holds the coupon, and the message after it
  // makes the dialog reread the bag. The red packet's info is still stored, yet the line shows the
  // coupon as held.
  loadBag(Value::list({bagRow(7401, 1)}));
  sendMsg("onPublishUserItems");
  EXPECT_EQ(d->getCouponText(), "您有一张5元抵用券，可立减5元");
  EXPECT_EQ(d->getCouponGainButton(), nullptr);
}

TEST_F(Package20AlertLayerTest, AtTheRowsEndTheDialogMovesToTheNextRowOrGoes) {
  // Registered two seconds before a midnight: a row ending on day 2 ends at that midnight.
  env_->deviceNow = kMidnight + RZTime::kSecondsPerDay - 2;
  registeredAt(now());
  auto d = open(row(418, 2));
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->isCountingDown());
  EXPECT_EQ(d->getShowEndTime().value_or(0), kMidnight + RZTime::kSecondsPerDay);

  // The package offers its next row: on day 9 the row of goods 419, without an end day.
  PackageServices& s = packageServices();
  // These conditions are changed while the dialog is already open. It keeps showing goods 418
  // until its row ends and only then asks the manager for the next one.
  s.daysOfRegisterAfter = [] { return std::int64_t{9}; };
  s.registerVersion = [] { return std::optional<std::string>("1.0.0"); };
  params[std::string(kConfigPackageOpenFirstRecharege)] = true;
  packageConditionHelper().setPackageConditions(
      Value::map({{"packageBuyTimes", Value::list({Value::map({{"id", 20}, {"totalTimes", 0}})})}}));
  const auto next = gMgr().getPackageManager().getPackageAlertData(20);
  ASSERT_TRUE(next);
  ASSERT_NE(next->goodsData, nullptr);
  // The next goods are read from the manager rather than written down here. They must differ from
  // 418, or the checks below could not tell a moved dialog from one that stood still.
  ASSERT_NE(next->goodsData->getId(), 418);
  {
    // Opened by its id alone, it shows the package's current row.
    auto byId = std::dynamic_pointer_cast<Package20AlertLayer>(
        c->getAlertRootLayer()->showRegisteredDialog(AlertId::kPackage20AlertLayer, Value::map()));
    ASSERT_NE(byId, nullptr);
    // Without a row in its arguments the dialog takes the manager's current one. It is hidden
    // again at once so that only the first dialog is left for the purchase below.
    EXPECT_EQ(byId->getGoodsData()->getId(), next->goodsData->getId());
    byId->hide(false);
    frames(3);
  }
  // Three seconds take the clock one second past the row's end. The dialog stays open and swaps
  // both its goods and its stored row, which has to happen together so that the button sells what
  // is shown.
  env_->deviceNow += 3;
  frames(3);
  EXPECT_FALSE(d->getHiding());
  EXPECT_EQ(d->getGoodsData()->getId(), next->goodsData->getId());
  EXPECT_EQ(d->getData()["gid"].asInt(), next->goodsData->getId());
  EXPECT_FALSE(d->isCountingDown()) << "the next row has no end day";
  EXPECT_FALSE(d->element("text_tip_time")->isVisible());
  tapNode(*d->getBuyButton());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, next->goodsData->getId()) << "the new row's goods is sold";
  c->getAlertRootLayer()->popAllAlertLayer(false);
  frames(3);

  // Without a further row the dialog goes at once.
  packageConditionHelper().setPackageConditions(
      Value::map({{"packageBuyTimes", Value::list({Value::map({{"id", 20}, {"totalTimes", 1}})})}}));
  // The package now counts as bought once, so the manager has no further row. The set-up is
  // repeated one day later, again two seconds before a midnight, and end day 2 falls on kMidnight
  // plus two days.
  env_->deviceNow = kMidnight + 2 * RZTime::kSecondsPerDay - 2;
  registeredAt(now());
  auto last = open(row(418, 2));
  ASSERT_NE(last, nullptr);
  ASSERT_TRUE(last->isCountingDown());
  env_->deviceNow += 3;
  frames(3);
  EXPECT_TRUE(last->getHiding());
  frames(3);
  // Three frames after hiding the dialog has left its parent.
  EXPECT_EQ(last->getParent(), nullptr) << "removed without the closing animation";
}

TEST_F(Package20AlertLayerTest, WithoutAnOfferOrItsGoodsNothingOpens) {
  const Value noGoods = row(999999);
  // The refused arguments are no row at all, a row that is text instead of a map, a goods id given
  // as text, and a number without goods. The empty map does open a dialog in the test above, but
  // there the manager had a row to offer.
  for (const Value& args : {Value::map(), Value::map({{"data", "418"}}),
                            Value::map({{"data", Value::map({{"gid", "418"}})}}), Value::map({{"data", noGoods}})}) {
    EXPECT_EQ(c->getAlertRootLayer()->showRegisteredDialog(AlertId::kPackage20AlertLayer, args), nullptr)
        << args.toString();
  }
  EXPECT_TRUE(c->getAlertRootLayer()->getAlertArr().empty());
  // The same dialog is also registered under a view name, and a valid row opens it there, so the
  // refusals above come from the arguments.
  EXPECT_NE(c->getAlertRootLayer()->showRegisteredView("package.Package20AlertLayer", Value::map({{"data", row()}})),
            nullptr)
      << "the view path opens it too";
}

}  // namespace
}  // namespace mj::purchasetest
