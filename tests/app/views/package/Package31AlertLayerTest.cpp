// The lucky shake: the shake by button and by the phone, the result shown at once after the first
// shake and not before two seconds after a shake-again, its cost and the diamonds it needs, the
// failed shakes, the price on the buy button and closing.

#include "PackageDialogTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/models/package/PackageManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/RZTime.h"
#include "app/views/package/Package31AlertLayer.h"
#include "app/views/public/GeneralDialogs.h"

namespace mj::packageviewtest {
namespace {

// Two text helpers are called directly; the other cases open the dialog on prepared package info
// and drive it by taps, acceleration samples, messages and counted frames. A shake leaves the
// dialog as an entry in draws(), and answer() brings the next info back into the same dialog. That
// info decides the result, the price of another shake and the gold drawn. Diamonds belong to the
// shared user manager, so a case that shakes again sets them before its tap.
TEST(Package31Texts, TheShakeAgainCostAndTheGold) {
  EXPECT_EQ(Package31AlertLayer::againTitle(0), "再摇一次");
  EXPECT_EQ(Package31AlertLayer::againTitle(20),
            "<div fontSize=26>    <img src='icon_item_middle_b_201.png' scale=0.5 />20\n再摇一次</div>");
  // 125 000 gold: 12, then the ten-thousand-gold images.
  EXPECT_EQ(Package31AlertLayer::goldMarkup(125000),
            "<img src='#font_num_yellow_1.png' scale=0.56 /><img src='#font_num_yellow_2.png' scale=0.56 />"
            "<img src='#font_num_yellow_wan.png' scale=0.46 /><img src='#font_num_yellow_jin.png' scale=0.46 />"
            "<img src='#font_num_yellow_bi.png' scale=0.46 />");
}

using Package31Test = DrawPackageTest<Package31AlertLayer, 31, AlertId::kPackage31AlertLayer, &registerPackage31Dialog>;

TEST_F(Package31Test, TheFirstShakeShowsItsResultAtOnce) {
  auto d = open(info(std::nullopt, 0));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->getId(), AlertId::kPackage31AlertLayer);
  EXPECT_FALSE(d->hasResult());
  EXPECT_TRUE(d->getOpenButton()->isVisible());
  EXPECT_FALSE(d->getOpenAgainButton()->isVisible());
  EXPECT_FALSE(d->getBuyButton()->isVisible());
  EXPECT_FALSE(d->getBox()->isVisible());
  EXPECT_TRUE(d->isListeningToShakes());
  tapNode(*d->getOpenButton());
  EXPECT_FALSE(d->getOpenButton()->getEnabled());
  // The tap ends listening together with the button, so a swing made while the answer is awaited
  // cannot ask for a second draw.
  EXPECT_FALSE(d->isListeningToShakes());
  EXPECT_EQ(draws().size(), 1u);
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find("摇一摇"), std::string::npos);
  answer(info(5, 125000));
  // No frames() call stands between the answer and these checks, so a delay on the first result
  // would fail here.
  EXPECT_TRUE(d->hasResult());
  EXPECT_FALSE(d->getOpenButton()->isVisible());
  EXPECT_FALSE(d->getPhone()->isVisible());
  EXPECT_TRUE(d->getOpenAgainButton()->isVisible());
  EXPECT_TRUE(d->getBuyButton()->isVisible());
  EXPECT_EQ(d->getGoldMarkupShown(), Package31AlertLayer::goldMarkup(125000));
  EXPECT_TRUE(showsText(*d->getBuyButton(), "元购买"));
  EXPECT_EQ(placeholdersIn(*d), 0);
}

TEST_F(Package31Test, APhoneSwingOnOneAxisShakesOnce) {
  auto d = open(info(std::nullopt, 0));
  d->onAcceleration(-3.5, 0.2, 0.0);
  // No axis reaches 3 here, although the length of the vector is about 3.66, so it is not the
  // length that is compared with the limit.
  d->onAcceleration(2.9, 2.0, -1.0);
  EXPECT_EQ(draws().size(), 0u) << "below 3 on the way up";
  // Exactly 3.0 completes the shake, so the limit itself counts.
  d->onAcceleration(3.0, 0.0, 0.0);
  EXPECT_EQ(draws().size(), 1u);
  d->onAcceleration(-4.0, 4.0, 0.0);
  EXPECT_EQ(draws().size(), 1u) << "the phone is no longer listened to";
}

TEST_F(Package31Test, AShakeAgainResultWaitsTwoSecondsAndCostsDiamonds) {
  gMgr().getUserManager().setDiamond(30);
  auto d = open(info(20, 50000));
  ASSERT_TRUE(d->hasResult());
  auto again = d->getOpenAgainButton();
  tapNode(*again);
  EXPECT_FALSE(again->getEnabled());
  EXPECT_FALSE(d->getBox()->isVisible());
  EXPECT_TRUE(d->getPhone()->isVisible());
  EXPECT_TRUE(d->getBuyButton()->isVisible());
  EXPECT_EQ(draws().size(), 1u);
  answer(info(0, 80000));
  // Sixty frames are about one second; the 70 that follow bring the wait to 130, a little over
  // two.
  frames(60);
  EXPECT_FALSE(d->getBox()->isVisible()) << "not before 2 s";
  frames(70);
  EXPECT_TRUE(d->getBox()->isVisible());
  EXPECT_EQ(d->getGoldMarkupShown(), Package31AlertLayer::goldMarkup(80000));
  EXPECT_TRUE(again->getEnabled());
  // The answer set the next cost to 0, so the title is the bare text without the diamond image, as
  // againTitle(0) gives it.
  EXPECT_TRUE(showsText(*again, "再摇一次"));
  // A failed shake-again leaves the box hidden and gives the button back.
  gMgr().getUserManager().setDiamond(30);
  // The failure message takes the place of an answer here, and the button must be back without any
  // wait.
  tapNode(*again);
  sendMsg("package31UpdateFailed", Value());
  EXPECT_TRUE(again->getEnabled());
  EXPECT_FALSE(d->getBox()->isVisible());
}

TEST_F(Package31Test, TooFewDiamondsOfferDiamondsAndChangeNothing) {
  // The next shake costs 20, so a balance of 5 must stop it before a draw is sent and before the
  // shown result is hidden.
  gMgr().getUserManager().setDiamond(5);
  auto d = open(info(20, 50000));
  tapNode(*d->getOpenAgainButton());
  frames(20);
  EXPECT_EQ(draws().size(), 0u);
  EXPECT_TRUE(d->getBox()->isVisible());
  EXPECT_TRUE(d->getOpenAgainButton()->getEnabled());
  const auto& alerts = c->getAlertRootLayer()->getAlertArr();
  // back() needs a non-empty list, so this has to stop the case first.
  ASSERT_FALSE(alerts.empty());
  EXPECT_EQ(alerts.back()->getId(), AlertId::kDiamondNotEnough);
}

TEST_F(Package31Test, BuyingAndAGivenUpPurchase) {
  auto d = open(info(20, 50000));
  auto buy = d->getBuyButton();
  tapNode(*buy);
  EXPECT_FALSE(buy->getEnabled());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 780);
  // The cancel message names its goods under "data"; they are the same goods 780 that went to the
  // payment.
  sendMsg("didCancelPay", Value::map({{"data", goods(780)->toTable()}}));
  EXPECT_TRUE(buy->getEnabled());
}

TEST_F(Package31Test, CloseReportsTheClosedPackage) {
  auto d = open(info(20, 50000));
  ASSERT_NE(d, nullptr);
  tapNode(*d->getCloseButton());
  // Closing is given 30 frames to finish before the top dialog and the events are looked at.
  frames(30);
  EXPECT_EQ(top<Package31AlertLayer>(*c), nullptr);
  ASSERT_EQ(closedEvents().size(), 1u);
  EXPECT_EQ(closedEvents()[0]["pid"].asInt(), 31);
}

}  // namespace
}  // namespace mj::packageviewtest
