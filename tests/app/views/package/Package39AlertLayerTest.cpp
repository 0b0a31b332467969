// The avenger offer at the table: opening with the triggered goods, the count from 10, buying
// and its pause, an abandoned purchase, a paid order, and the hand-back of the charge status.

#include "../dialogs/DialogsTestSupport.h"
#include "../pay/PurchaseTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/models/package/PackageManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/package/Package39AlertLayer.h"
#include "support/ScreenshotFolder.h"

namespace mj::purchasetest {
namespace {

// Runs the countdown offer on a simulated clock, from opening to its end by time, payment or the
// close button. SetUp enters the store and marks package 39 as able, open() shows the dialog for a
// goods id, and second() moves the count on by one. The outcome of a purchase arrives as a
// message: didCancelPay resumes the count and package39PayResult closes the dialog.
class Package39Test : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    registerPackage39Dialog();
    c = enter("StoreScene");
    ASSERT_NE(c, nullptr);
    gMgr().getPackageManager().setPackageInfo(39, Value::map({{"isAble", 1}}));
  }
  std::shared_ptr<Package39AlertLayer> open(std::int64_t gid = 476) {
    // No frames run here, so a caller can still see the count's first step. The cast also passes
    // on the null of a dialog that did not open, which the test with an unknown goods id relies
    // on.
    auto d = std::dynamic_pointer_cast<Package39AlertLayer>(c->getAlertRootLayer()->showRegisteredDialog(
        AlertId::kPackage39AlertLayer, Value::map({{"isAuto", true}, {"gid", gid}})));
    return d;
  }
  // One second of the simulated clock.
  void second() { frames(60); }
  std::shared_ptr<ControllerBase> c;
};

TEST_F(Package39Test, ItOffersTheTriggeredGoodsAndCountsDownFromTen) {
  auto d = open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->getId(), AlertId::kPackage39AlertLayer);
  ASSERT_EQ(d->getGoodsDataArr().size(), 1u);
  EXPECT_EQ(d->getGoodsDataArr()[0]->getId(), 476);
  EXPECT_EQ(d->getPriceLabel()->getString(), "6元");
  EXPECT_EQ(d->getGoldLabel()->getString(), "84000金币");
  EXPECT_NE(stLabels(kLEPayAlertShowed).back().find(";476;"), std::string::npos) << stLabels(kLEPayAlertShowed).back();
  // The first step runs at once.
  EXPECT_EQ(d->getTimeLabel()->getString(), "9");
  EXPECT_EQ(placeholdersIn(*d), 0);
  // A cancel while counting does not make it run faster.
  sendMsg("didCancelPay", Value::map({{"data", goods(476)->toTable()}}));
  // Resuming takes one step at once, so a cancel that wrongly started a second count would already
  // show 8.
  EXPECT_EQ(d->getCount(), 9);
  const std::size_t clicks = stLabels(kLEPayAlertButtonClicked).size();
  // From 9 at the opening, eight seconds lead down to 1 with the dialog still up; the ninth second
  // closes it.
  for (int shown = 8; shown >= 1; --shown) {
    second();
    EXPECT_EQ(d->getTimeLabel()->getString(), std::to_string(shown));
  }
  EXPECT_FALSE(d->getHiding());
  second();
  EXPECT_TRUE(d->getHiding());
  EXPECT_EQ(stLabels(kLEPayAlertButtonClicked).size(), clicks) << "the count's end reports nothing";
}

TEST_F(Package39Test, BuyingPausesTheCountAndACancelResumesIt) {
  auto d = open();
  // The half second run here and the full second after it bring the count from 9 to 8 before the
  // purchase.
  frames(30);
  second();  // 8
  tapNode(*d->getBuyButton());
  EXPECT_FALSE(d->getBuyButton()->getEnabled());
  EXPECT_FALSE(d->isCounting());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 476);
  EXPECT_EQ(gMgr().getPayManager().getProperOrderData(bridge->payAnswer)->getReason(), "复仇者礼包");
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find(";476;立即购买;"), std::string::npos);
  const int paused = d->getCount();
  for (int i = 0; i < 5; ++i) second();
  EXPECT_EQ(d->getCount(), paused) << "paused while paying";
  // The id 999 is not the offered 476, yet the count resumes: this dialog takes any cancel as its
  // own and does not compare the goods.
  sendMsg("didCancelPay", Value::map({{"data", Value::map({{"id", 999}})}}));
  EXPECT_TRUE(d->getBuyButton()->getEnabled());
  EXPECT_EQ(d->getCount(), paused - 1) << "resumes with one step at once";
  second();
  // A count left over from before the pause would run beside the resumed one and take more than
  // one step in this second.
  EXPECT_EQ(d->getCount(), paused - 2) << "one count only";
}

TEST_F(Package39Test, APaidOrderClosesItAndStopsTheOpenersDeadline) {
  auto d = open();
  frames(30);
  bool deadline = false;
  // The delay hangs on the dialog node, as an opener's deadline would. The four seconds run below
  // pass its 3.0, so it would have fired if closing had not stopped it.
  performWithDelay(
      *d, [&deadline] { deadline = true; }, 3.0);
  sendMsg("package39PayResult", Value::map({{"data", Value::map({{"status", 1}})}}));
  EXPECT_TRUE(d->getHiding());
  for (int i = 0; i < 4; ++i) second();
  EXPECT_FALSE(deadline);
}

TEST_F(Package39Test, ClosingReportsAndWithoutGoodsNothingOpens) {
  auto d = open();
  frames(30);
  pressBack();
  frames(10);
  // The back key leaves the offer open; the close button is needed, and its label reports the
  // goods and the button.
  EXPECT_FALSE(d->getHiding());
  tapNode(*d->getCloseButton());
  EXPECT_TRUE(d->getHiding());
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find(";476;关闭;"), std::string::npos);
  // Gives the closed dialog time to leave the layer, since the list is expected to be empty below.
  frames(30);
  // A goods id the goods table lacks.
  EXPECT_EQ(open(123456), nullptr);
  EXPECT_TRUE(c->getAlertRootLayer()->getAlertArr().empty());
  // No triggered goods id at all.
  EXPECT_EQ(c->getAlertRootLayer()->showRegisteredDialog(AlertId::kPackage39AlertLayer, Value::map()), nullptr);
}

TEST_F(Package39Test, ItIsDrawnFromItsArt) {
  using dialogtest::Screenshot;
  using dialogtest::worldBox;
  auto d = open();
  frames(40);
  const std::filesystem::path folder = testing::screenshotFolder(tempDir_);
  const std::string path = (folder / "package_39.png").string();
  ASSERT_TRUE(headless().saveScreenshot(path));
  Screenshot shot(eng::loadImageSurface(path));
  ASSERT_TRUE(shot.ok());
  const eng::Rect panel = worldBox(*d->getRootNode());
  // The box is a fixed patch near the panel's top left corner, 100 by 60 or 6000 pixels, of which
  // more than 4000 must be red; the rest leaves room for the title's lettering.
  EXPECT_GT(shot.count({panel.getMinX() + 20, panel.getMaxY() - 90, 100, 60},
                       [](eng::Color4B p) { return p.r > 150 && p.g < 90 && p.b < 40; }),
            4000)
      << "the red title band";
  EXPECT_GT(
      shot.count(worldBox(*d->getBuyButton()), [](eng::Color4B p) { return p.r > 200 && p.g > 150 && p.b < 120; }),
      3000);
  EXPECT_GT(
      shot.count(worldBox(*d->getGoldLabel()), [](eng::Color4B p) { return p.r > 200 && p.g > 180 && p.b < 140; }), 50);
}

}  // namespace
}  // namespace mj::purchasetest
