// The fortune cat: the free shake and the paid shakes again, the three seconds of shaking before
// an amount shows, failed draws, updates nobody here asked for, the diamonds needed, buying,
// closing and the drawn screen.

#include "PackageDialogTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/models/package/PackageManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/RZTime.h"
#include "app/views/package/Package30AlertLayer.h"
#include "app/views/public/GeneralDialogs.h"
#include "engine/layout/Layout.h"

namespace mj::packageviewtest {
namespace {

TEST(Package30Texts, TheDrawnGoldReadsTenThousandGold) {
  // 125000 is cut to 12 ten-thousands. The digits are drawn at 0.8 and the three word pictures
  // after them at 0.65.
  EXPECT_EQ(Package30AlertLayer::goldMarkup(125000),
            "<img src='#font_num_yellow_1.png' scale=0.8 /><img src='#font_num_yellow_2.png' scale=0.8 />"
            "<img src='#font_num_yellow_wan.png' scale=0.65 /><img src='#font_num_yellow_jin.png' scale=0.65 />"
            "<img src='#font_num_yellow_bi.png' scale=0.65 />");
}

using Package30Test = DrawPackageTest<Package30AlertLayer, 30, AlertId::kPackage30AlertLayer, &registerPackage30Dialog>;

// Opened undrawn, with neither cost nor gold, so the box and the paid buttons start hidden. The
// cat goes from animation0 at rest to animation1 on the press and animation2 once the amount
// shows.
TEST_F(Package30Test, AnAnswerShowsOnlyAfterThreeSecondsOfShaking) {
  auto d = open(info(std::nullopt, 0));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->getId(), AlertId::kPackage30AlertLayer);
  for (const char* name : {"closeButton", "openButton", "openAgainButton", "buyPackageButton", "timerLabel", "animNode",
                           "boxNode", "goldNode", "container"}) {
    EXPECT_NE(eng::findNodeByName(*d->getRoot(), name), nullptr) << name;
  }
  EXPECT_FALSE(d->isOpened());
  EXPECT_TRUE(d->getOpenButton()->isVisible());
  EXPECT_FALSE(d->getOpenAgainButton()->isVisible());
  EXPECT_FALSE(d->getBuyButton()->isVisible());
  EXPECT_FALSE(d->getBox()->isVisible());
  EXPECT_EQ(d->getCatAnimation(), "animation0");
  tapNode(*d->getOpenButton());
  EXPECT_FALSE(d->getOpenButton()->getEnabled()) << "a second press cannot overlap";
  EXPECT_EQ(draws().size(), 1u);
  EXPECT_EQ(d->getCatAnimation(), "animation1");
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find("摇一摇"), std::string::npos);
  // Frames of 1/60 s: the answer after 1 s, still held at 2.5 s, shown by 3.5 s.
  frames(60);
  answer(info(5, 1250000));
  frames(90);
  EXPECT_FALSE(d->getBox()->isVisible()) << "held until the cat has shaken 3 s";
  // Also proves that the wait runs from the press: counted from the answer at 1 s, it would end at
  // 4 s and the box would still be hidden at 3.5 s.
  frames(60);
  EXPECT_TRUE(d->getBox()->isVisible());
  EXPECT_EQ(d->getGoldShown(), Package30AlertLayer::goldMarkup(1250000));
  EXPECT_EQ(d->getCatAnimation(), "animation2");
  EXPECT_TRUE(d->getOpenAgainButton()->isVisible());
  EXPECT_TRUE(d->getBuyButton()->isVisible());
  EXPECT_TRUE(showsText(*d->getBuyButton(), "元购买"));
  EXPECT_EQ(placeholdersIn(*d), 0);
}

TEST_F(Package30Test, ALateAnswerShowsAtOnceAndAFailureGivesTheButtonBack) {
  gMgr().getUserManager().setDiamond(30);
  auto d = open(info(20, 50000));
  auto again = d->getOpenAgainButton();
  tapNode(*again);
  EXPECT_FALSE(again->getEnabled());
  // Five seconds, past the three of shaking. No frame runs between the answer and the checks, so
  // the amount must appear in the handling of the answer itself.
  frames(300);
  answer(info(0, 80000));
  EXPECT_EQ(d->getGoldShown(), Package30AlertLayer::goldMarkup(80000));
  EXPECT_TRUE(again->getEnabled());
  EXPECT_TRUE(showsText(*again, "再摇一次"));
  tapNode(*again);
  EXPECT_EQ(draws().size(), 2u);
  // Sent right after the press: a failure is not held for the three seconds, the button unlocks at
  // once.
  sendMsg("package30UpdateFailed", Value());
  EXPECT_TRUE(again->getEnabled());
  EXPECT_EQ(d->getCatAnimation(), "animation1") << "the cat keeps its animation";
}

// Keeps data and screen apart: the unasked 990000 is stored while the box goes on showing 50000. A
// later draw of the player's own must still work, so the stored update may not leave the dialog
// stuck.
TEST_F(Package30Test, AnUpdateNobodyHereAskedForChangesNothingOnScreen) {
  auto d = open(info(20, 50000));
  answer(info(10, 990000));
  frames(100);
  EXPECT_EQ(d->getGoldShown(), Package30AlertLayer::goldMarkup(50000));
  EXPECT_EQ(d->getData()["gold"].asInt(), 990000);
  // Covers the cost of 10 that the unasked update brought in.
  gMgr().getUserManager().setDiamond(30);
  tapNode(*d->getOpenAgainButton());
  // 200 frames are about 3.3 s, so the wait is over and the answer shows without further frames.
  frames(200);
  answer(info(10, 60000));
  EXPECT_EQ(d->getGoldShown(), Package30AlertLayer::goldMarkup(60000));
}

// With 5 diamonds for a cost of 20 the press ends before the lock, so the button stays enabled and
// the diamond dialog lies on top.
TEST_F(Package30Test, TooFewDiamondsOfferDiamondsAndChangeNothing) {
  gMgr().getUserManager().setDiamond(5);
  auto d = open(info(20, 50000));
  tapNode(*d->getOpenAgainButton());
  frames(20);
  EXPECT_EQ(draws().size(), 0u);
  EXPECT_TRUE(d->getOpenAgainButton()->getEnabled());
  const auto& alerts = c->getAlertRootLayer()->getAlertArr();
  ASSERT_FALSE(alerts.empty());
  EXPECT_EQ(alerts.back()->getId(), AlertId::kDiamondNotEnough);
}

TEST_F(Package30Test, BuyingAndAGivenUpPurchase) {
  auto d = open(info(20, 50000));
  auto buy = d->getBuyButton();
  tapNode(*buy);
  EXPECT_FALSE(buy->getEnabled());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 780);
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find("购买"), std::string::npos);
  // The cancel names the same goods that were sent to the payment, which is what frees the button.
  sendMsg("didCancelPay", Value::map({{"data", goods(780)->toTable()}}));
  EXPECT_TRUE(buy->getEnabled());
}

// The picture has to be taken before the close button is tapped, as the dialog is gone afterwards.
TEST_F(Package30Test, ClosingReportsThePackageAndTheDrawnScreen) {
  auto d = open(info(20, 1250000));
  auto shot = packageShot(headless(), "package_30_opened");
  ASSERT_TRUE(shot->ok());
  EXPECT_GT(shot->count(worldBox(*d->getBuyButton()), yellowish), 500) << "the buy button";
  EXPECT_GT(shot->count(worldBox(*d->getOpenAgainButton()), yellowish), 500) << "the draw-again button";
  EXPECT_GT(shot->colours(worldBox(*d->getBox()->getChildren().front())), 4) << "the box with its digits";
  tapNode(*d->getCloseButton());
  // Lets the closing finish, so that the search for the dialog finds nothing.
  frames(30);
  EXPECT_EQ(top<Package30AlertLayer>(*c), nullptr);
  ASSERT_EQ(closedEvents().size(), 1u);
  EXPECT_EQ(closedEvents()[0]["pid"].asInt(), 30);
}

}  // namespace
}  // namespace mj::packageviewtest
