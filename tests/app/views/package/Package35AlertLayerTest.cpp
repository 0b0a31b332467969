// The table props package: the row of the room's level, its price sentence, its two items, buying
// and what the answers do, and closing.

#include "../dialogs/DialogsTestSupport.h"
#include "../pay/PurchaseTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/models/package/PackageServices.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/package/Package35AlertLayer.h"
#include "support/ScreenshotFolder.h"

namespace mj::purchasetest {
namespace {

// Opens the table props dialog on a store screen at different room levels and checks what it
// shows, sells, reports and draws. The level passed to open picks the row, and with it the goods
// id that the labels, the payment call and the statistics must all carry. Payment answers are then
// sent as messages, since the dialog reacts to those and not to the tap itself. The fixture
// replaces a shared package service, so it has to be reset after each test.
class Package35Test : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    // Set before any dialog is opened, and undone by resetPackageServices in TearDown so that the
    // replaced answer does not reach later tests.
    packageServices().seatPropsOpen = [] { return true; };
    registerPackage35Dialog();
    c = enter("StoreScene");
    ASSERT_NE(c, nullptr);
  }
  void TearDown() override {
    resetPackageServices();
    PurchaseTest::TearDown();
  }
  std::shared_ptr<Package35AlertLayer> open(std::int64_t roomLevel) {
    auto d = std::dynamic_pointer_cast<Package35AlertLayer>(c->getAlertRootLayer()->showRegisteredDialog(
        AlertId::kPackage35AlertLayer, Value::map({{"isAuto", false}, {"roomLevel", roomLevel}})));
    frames(30);
    return d;
  }
  std::shared_ptr<ControllerBase> c;
};

TEST(Package35Description, ThePricesFillTheSentence) {
  // The whole price 6 prints without a decimal point and 12.5 keeps its fraction. A sentence
  // without marks comes back unchanged.
  auto goods = GoodsData::make(Value::map({{"id", 1}, {"rmb", 6}, {"oldRmb", 12.5}}));
  EXPECT_EQ(Package35AlertLayer::description("只需#price#元，原价#oldPrice#元", *goods), "只需6元，原价12.5元");
  EXPECT_EQ(Package35AlertLayer::description("确定购买吗？", *goods), "确定购买吗？");
}

TEST_F(Package35Test, TheRoomLevelChoosesTheRowAndItsGoods) {
  struct Case {
    std::int64_t level;
    std::int64_t gid;
    const char* sentence;
  };
  // Level 1 leads to goods 1015 at 6元 and level 4 to goods 1016 at 12元, so the two cases cover two
  // different rows.
  for (const Case& k : {Case{1, 1015, "只需6元即可购买原价12元"}, Case{4, 1016, "只需12元即可购买原价30元"}}) {
    auto d = open(k.level);
    ASSERT_NE(d, nullptr) << k.level;
    EXPECT_EQ(d->getId(), AlertId::kPackage35AlertLayer);
    ASSERT_EQ(d->getGoodsDataArr().size(), 1u);
    EXPECT_EQ(d->getGoodsDataArr()[0]->getId(), k.gid);
    ASSERT_NE(d->getDescriptionLabel(), nullptr);
    EXPECT_TRUE(showsText(*d->getDescriptionLabel(), k.sentence)) << k.level;
    EXPECT_EQ(d->getItemButtons().size(), 2u);
    EXPECT_FALSE(d->getItemName(1).empty());
    EXPECT_FALSE(d->getItemName(2).empty());
    EXPECT_EQ(placeholdersIn(*d), 0) << k.level;
    // The semicolons on both sides make the whole id match, not a part of a longer number.
    EXPECT_NE(stLabels(kLEPayAlertShowed).back().find(";" + std::to_string(k.gid) + ";"), std::string::npos);
    // Each dialog is removed before the next level opens, so the second pass does not run with the
    // first dialog still up.
    c->getAlertRootLayer()->popAllAlertLayer(false);
    frames(5);
  }
}

TEST_F(Package35Test, BuyingAndItsAnswers) {
  auto d = open(2);
  auto buy = d->getBuyButton();
  ASSERT_TRUE(buy->getEnabled());
  tapNode(*buy);
  // The button stays disabled while the payment is pending, so a second tap cannot start another
  // order.
  EXPECT_FALSE(buy->getEnabled());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 1015);
  EXPECT_EQ(gMgr().getPayManager().getProperOrderData(bridge->payAnswer)->getReason(), "牌桌道具礼包");
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find(";1015;购买;"), std::string::npos);
  // Whatever goods was abandoned, the button comes back.
  sendMsg("didCancelPay", Value::map({{"data", goods(201)->toTable()}}));
  EXPECT_TRUE(buy->getEnabled());
  // The cancel has just enabled the button, so it is disabled by hand here. Otherwise the check
  // after status 0 would pass even if that answer did nothing.
  buy->setEnabled(false);
  sendMsg("package35PayResult", Value::map({{"data", Value::map({{"status", 0}})}}));
  EXPECT_TRUE(buy->getEnabled());
  sendMsg("package35PayResult", Value::map({{"data", Value::map({{"status", 1}})}}));
  EXPECT_TRUE(d->getHiding());
}

// (A separate run: the purchase above leaves the payment's waiting curtain over the screen.)
TEST_F(Package35Test, TheCloseButtonReportsAndCloses) {
  auto again = open(2);
  // The back key must leave the dialog open, and its own close button then hides it.
  pressBack();
  frames(10);
  EXPECT_FALSE(again->getHiding());
  tapNode(*again->getCloseButton());
  EXPECT_TRUE(again->getHiding());
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find(";1015;关闭;"), std::string::npos);
}

TEST_F(Package35Test, ItIsDrawnFromItsArt) {
  using dialogtest::Screenshot;
  using dialogtest::worldBox;
  auto d = open(1);
  frames(40);
  const std::filesystem::path folder = testing::screenshotFolder(tempDir_);
  const std::string path = (folder / "package_35.png").string();
  ASSERT_TRUE(headless().saveScreenshot(path));
  Screenshot shot(eng::loadImageSurface(path));
  ASSERT_TRUE(shot.ok());
  // Counts pixels by colour range inside each node's box, so the test needs no reference picture
  // and tolerates small changes in the art.
  EXPECT_GT(shot.count(worldBox(*d->getRootNode()), [](eng::Color4B p) { return p.g > 60 && p.b > 50 && p.r < 40; }),
            100000);
  EXPECT_GT(
      shot.count(worldBox(*d->getBuyButton()), [](eng::Color4B p) { return p.r > 200 && p.g > 150 && p.b < 120; }),
      3000);
  EXPECT_GT(shot.colours(worldBox(*d->getTitleSprite())), 3);
}

}  // namespace
}  // namespace mj::purchasetest
