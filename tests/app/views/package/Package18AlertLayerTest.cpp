// The unlimited-gold card (package 18): the offer and the card in force, buying, the refresh
// after a purchase, the end of the force, the table button and closing.

#include "../pay/PurchaseTestSupport.h"
#include "PackageDialogTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/models/package/PackageManager.h"
#include "app/utils/MsgBus.h"
#include "app/views/package/Package18AlertLayer.h"
#include "app/views/package/PackageDialogsStartup.h"

namespace mj::purchasetest {
namespace {

class Package18AlertLayerTest : public packageviewtest::PackageDialogTest {
 protected:
  std::int64_t now() const { return RZTime::GetCurrentTime(); }
  PackageManager& manager() { return gMgr().getPackageManager(); }
  // Plan 1 is the card on offer, with an end ten minutes ahead of the test clock. Calling this
  // again on a card in force puts the package back to the offer, which the later tests rely on.
  void offerCard() {
    manager().getPackageInfoSuccessful(18, Value::map({{"pid", 18}, {"plan", 1}, {"showEndTimestamp", now() + 600}}));
  }
  // Plan 2 is the card in force. It arrives through the manager's update call, and the tests here
  // make the offer first. The end is counted from the current test clock, so move the clock after
  // this call, not before.
  void cardInForce(std::int64_t seconds) {
    manager().updatePackageSuccessful(18, Value::map({{"plan", 2}, {"endTimestamp", now() + seconds}}));
  }
  std::shared_ptr<Package18AlertLayer> open() {
    auto d = c->getAlertRootLayer()->showRegisteredDialog(AlertId::kPackage18AlertLayer, Value::map({{"pid", 18}}));
    frames(30);
    return std::dynamic_pointer_cast<Package18AlertLayer>(d);
  }
  // The text is read from the label itself, so it shows what the dialog last wrote and not a
  // freshly computed time. The element must exist and be a Label.
  std::string remain(const Package18AlertLayer& d) {
    return std::dynamic_pointer_cast<eng::Label>(d.element("text_remain_time"))->getString();
  }
};

TEST_F(Package18AlertLayerTest, TheOfferSellsTheCardAndAnAbandonedPurchaseGivesTheButtonBack) {
  offerCard();
  auto d = open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->getId(), AlertId::kPackage18AlertLayer);
  EXPECT_EQ(d->getName(), "无限金币");
  EXPECT_EQ(placeholdersIn(*d), 0);
  EXPECT_TRUE(manager().isPackageAlertLayerShowed(18)) << "the dialog marks itself shown";
  // The two gift panels exclude each other: the offer shows the one for a card not yet gained. The
  // time panel and the play button belong to the force and stay hidden.
  EXPECT_TRUE(d->element("panel_gift_no_gain")->isVisible());
  EXPECT_FALSE(d->element("panel_gift_gained")->isVisible());
  EXPECT_FALSE(d->element("panel_time")->isVisible());
  ASSERT_NE(d->getBuyButton(), nullptr);
  EXPECT_TRUE(d->getBuyButton()->isVisible());
  EXPECT_FALSE(d->getPlayButton()->isVisible());
  EXPECT_EQ(d->getBuyButton()->getTitleForState(kNormalButtonState).value_or(""), "立即抢购");
  auto shot = packageviewtest::packageShot(headless(), "package_18_offer");
  ASSERT_TRUE(shot->ok());
  const eng::Rect box = packageviewtest::worldBox(*d->getRootPanel());
  EXPECT_GT(shot->colours({box.getMinX() + 20, box.getMinY() + 20, box.size.width - 40, box.size.height - 40}), 8);
  EXPECT_GT(shot->count(packageviewtest::worldBox(*d->getBuyButton()), packageviewtest::yellowish), 500);

  tapNode(*d->getBuyButton());
  EXPECT_FALSE(d->getBuyButton()->getEnabled());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 554);
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find("无限金币"), std::string::npos);
  sendMsg("didCancelPay", Value::map({{"data", goods(201)->toTable()}}));
  EXPECT_FALSE(d->getBuyButton()->getEnabled()) << "another goods";
  sendMsg("didCancelPay", Value::map({{"data", goods(554)->toTable()}}));
  EXPECT_TRUE(d->getBuyButton()->getEnabled());

  // The server announces the card in force: the dialog shows the force and the table button.
  cardInForce(90 * 60);
  // The message has no payload, so the manager must already hold the new state when it is sent.
  // Sent before cardInForce(), it would find the offer still there.
  sendMsg("reset_unlimit_gold_info");
  EXPECT_FALSE(d->getBuyButton()->isVisible());
  EXPECT_TRUE(d->getPlayButton()->isVisible());
  EXPECT_TRUE(d->element("panel_gift_gained")->isVisible());
  // 90 * 60 is 5400 seconds, written as one hour and thirty minutes without a seconds part. Short
  // times are written in seconds, as the countdown test shows.
  EXPECT_EQ(remain(*d), "剩余1时30分");
}

TEST_F(Package18AlertLayerTest, InForceItCountsDownAndGoesWhenTheForceEnds) {
  offerCard();
  cardInForce(3);
  auto d = open();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->element("panel_time")->isVisible());
  EXPECT_EQ(remain(*d), "剩余3秒");
  // The test moves the clock by hand and then runs enough frames for the once-a-second rewrite to
  // come round. One of the three seconds is gone, so two remain.
  env_->deviceNow += 1;
  frames(62);
  EXPECT_EQ(remain(*d), "剩余2秒") << "rewritten once a second";
  EXPECT_FALSE(d->getHiding());
  // Six seconds have now passed against a force of three. Three frames are enough here, so the end
  // is noticed without waiting for the next rewrite of the text.
  env_->deviceNow += 5;
  frames(3);
  EXPECT_TRUE(d->getHiding()) << "the force is over";
  EXPECT_TRUE(closedEvents().empty());

  // A refresh that finds the force over returns to the offer instead.
  offerCard();
  cardInForce(600);
  auto again = open();
  ASSERT_NE(again, nullptr);
  manager().getPackageInfoSuccessful(18, Value::map({{"pid", 18}, {"plan", 1}, {"showEndTimestamp", now() + 600}}));
  // Here the message, not the clock, brings the change. The dialog finds plan 1 in the manager and
  // turns back into the offer with a usable buy button, where a force that runs out under the
  // countdown hides it.
  sendMsg("reset_unlimit_gold_info");
  EXPECT_FALSE(again->getHiding());
  EXPECT_TRUE(again->getBuyButton()->isVisible());
  EXPECT_TRUE(again->getBuyButton()->getEnabled());
  EXPECT_FALSE(again->element("panel_time")->isVisible());
}

TEST_F(Package18AlertLayerTest, TheTableButtonEntersARoomAndCloseReportsOnlyInForce) {
  offerCard();
  cardInForce(600);
  auto d = open();
  ASSERT_NE(d, nullptr);
  tapNode(*d->getPlayButton());
  ASSERT_EQ(stLabels(kLEPackage18AlertBtnClick).size(), 1u);
  EXPECT_NE(stLabels(kLEPackage18AlertBtnClick)[0].find("立即打牌"), std::string::npos);
  // Clears the layer, including whatever the tap may have left in it, so that the next dialog
  // opens on its own.
  c->getAlertRootLayer()->popAllAlertLayer(true);
  frames(30);

  auto again = open();
  ASSERT_NE(again, nullptr);
  tapNode(*again->getCloseButton());
  EXPECT_TRUE(again->getHiding());
  // The labels add up over the whole test: the first is the play button's, the second this close.
  // The offer's close further down must leave the count at two.
  ASSERT_EQ(stLabels(kLEPackage18AlertBtnClick).size(), 2u) << "the close of a card in force is reported";
  EXPECT_NE(stLabels(kLEPackage18AlertBtnClick)[1].find("关闭"), std::string::npos);
  EXPECT_TRUE(closedEvents().empty()) << "no close event";
  frames(30);

  // The offer's close reports nothing.
  manager().getPackageInfoSuccessful(18, Value::map({{"pid", 18}, {"plan", 1}, {"showEndTimestamp", now() + 600}}));
  auto offer = open();
  ASSERT_NE(offer, nullptr);
  tapNode(*offer->getCloseButton());
  EXPECT_TRUE(offer->getHiding());
  EXPECT_EQ(stLabels(kLEPackage18AlertBtnClick).size(), 2u);
}

TEST_F(Package18AlertLayerTest, NoGoodsNoDialog) {
  EXPECT_EQ(open(), nullptr);
  // A refused dialog must also leave no entry behind in the root layer's list.
  EXPECT_TRUE(c->getAlertRootLayer()->getAlertArr().empty());
}

}  // namespace
}  // namespace mj::purchasetest
