// The purchase dialogs as drawn: each one opened through the alert stack's catalogue over the
// real sheets, then read back from a screenshot (kept under MJ_SCREENSHOT_DIR when set).

#include "../dialogs/DialogsTestSupport.h"
#include "PurchaseTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/models/pay/OrderData.h"
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/pay/buy/GoodsBuyAlertLayer.h"
#include "app/views/pay/buy/QuickRechargeAlertLayer.h"
#include "app/views/pay/certification/CertificationAlertLayer.h"
#include "app/views/pay/common/PurchaseAlertLayer.h"
#include "app/views/pay/package/BeanPackageViews.h"
#include "app/views/pay/package/PackageAlertLayers.h"
#include "app/views/pay/picker/PayTypePicker.h"
#include "app/views/pay/result/PayResultAlertLayers.h"
#include "support/ScreenshotFolder.h"

namespace mj::purchasetest {
namespace {

using dialogtest::Screenshot;
using dialogtest::worldBox;

// The sum of the three channels goes up to 765. A grey of 190 sums to 570 and counts as light, one
// of 180 sums to 540 and does not.
bool light(eng::Color4B p) { return p.r + p.g + p.b > 560; }

// Each test opens a dialog, passes it to drawn() for the checks common to every dialog, and then
// counts pixels inside the boxes of single nodes. The store scene behind it is entered once in
// SetUp.
class PurchaseScreenshotTest : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    c = enter("StoreScene");
    ASSERT_NE(c, nullptr);
  }
  std::unique_ptr<Screenshot> screenshot(const std::string& name) {
    const std::filesystem::path folder = testing::screenshotFolder(tempDir_);
    const std::string path = (folder / (name + ".png")).string();
    // A screenshot that cannot be saved still gives an object, built on no surface, so callers
    // test ok() and never a null pointer.
    if (!headless().saveScreenshot(path)) return std::make_unique<Screenshot>(nullptr);
    return std::make_unique<Screenshot>(eng::loadImageSurface(path));
  }
  // Lets the dialog finish showing, then checks what every drawn dialog owes: no missing
  // picture, the panel drawn over the dimmer with more than a few colours.
  std::unique_ptr<Screenshot> drawn(const AlertLayerBase& dialog, const eng::Node& panel, const std::string& name) {
    // The frames let the opening animation end, since boxes and colours measured during it would
    // belong to a dialog still on the move.
    frames(40);
    EXPECT_EQ(placeholdersIn(dialog), 0) << name;
    auto shot = screenshot(name);
    EXPECT_TRUE(shot->ok()) << name;
    // The pixel checks below need a picture, so the helper leaves early. An EXPECT in a helper
    // does not stop the calling test, which is why each test asserts ok() again.
    if (!shot->ok()) return shot;
    // The box is taken after the frames have run, so it matches the place where the panel stands
    // in the picture.
    const eng::Rect box = worldBox(panel);
    EXPECT_GT(box.size.width, 200.0f) << name;
    // The box is drawn in by 10 on every side to leave out the border: a panel of 400 x 300 is
    // sampled over 380 x 280. More than eight colours rule out a blank or single-coloured panel.
    EXPECT_GT(shot->colours({box.getMinX() + 10, box.getMinY() + 10, box.size.width - 20, box.size.height - 20}), 8)
        << name;
    // Outside the panel the screen is dimmed: darker than the panel's middle.
    const eng::Color4B corner = shot->at(4, 4);
    // A sum below 200 means less than about 67 per channel on average. The point lies close to a
    // corner of the picture, so the panel must not reach that far.
    EXPECT_LT(corner.r + corner.g + corner.b, 200) << name;
    return shot;
  }
  // The test is a plain function pointer, so the free functions light and yellowish can be passed
  // by name.
  int pixelsIn(const Screenshot& shot, const eng::Node& node, bool (*test)(eng::Color4B)) {
    return shot.count(worldBox(node), test);
  }
  std::shared_ptr<ControllerBase> c;
};

TEST_F(PurchaseScreenshotTest, TheQuickRechargeOfferDrawsItsTwoButtonsAndItsItem) {
  auto offer = std::dynamic_pointer_cast<QuickRechargeAlertLayer>(
      c->getAlertRootLayer()->showQuickRechargeAlertWithConfigId(AlertId::kQuickChargeGold, goods(201), "测试"));
  // The cast gives null both when no dialog opened and when one of another class did, so this one
  // check covers the two.
  ASSERT_NE(offer, nullptr);
  auto shot = drawn(*offer, *offer->getFrameNode(), "pay_quick_recharge");
  ASSERT_TRUE(shot->ok());
  ASSERT_NE(offer->getRightButton(), nullptr);
  ASSERT_NE(offer->getLeftButton(), nullptr);
  // The button's picture is yellow, so a count of such pixels tells that it was really drawn and
  // not merely laid out.
  const int right = pixelsIn(*shot, *offer->getRightButton(), yellowish);
  EXPECT_GT(right, 1000) << right;
  // A strip without its item picture would show little more than its background, hence the demand
  // for more than six colours.
  EXPECT_GT(shot->colours(worldBox(*offer->getItemStrip())), 6);
  EXPECT_EQ(errorsMentioning("missing"), 0u);
}

TEST_F(PurchaseScreenshotTest, TheGoodsPurchaseDialogDrawsTheItemAndItsButton) {
  auto dialog =
      std::dynamic_pointer_cast<GoodsBuyAlertLayer>(c->getAlertRootLayer()->showGoodsBuyAlert(goods(801), "商城"));
  ASSERT_NE(dialog, nullptr);
  auto shot = drawn(*dialog, *dialog->getFrameNode(), "pay_goods_buy");
  ASSERT_TRUE(shot->ok());
  EXPECT_GT(pixelsIn(*shot, *dialog->getConfirmButton(), yellowish), 1000);
  // The skill line sits on a light plate, dark text on it.
  auto skill = dialog->getRootNode()->getChildByName("skill");
  ASSERT_NE(skill, nullptr);
  const eng::Rect line = worldBox(*skill);
  // More than half of the line's box must be light, which leaves room for the dark text: a box of
  // 300 x 30 needs over 4500 light pixels.
  EXPECT_GT(shot->count(line, light), line.size.width * line.size.height / 2);
  EXPECT_EQ(errorsMentioning("missing"), 0u);
}

TEST_F(PurchaseScreenshotTest, ThePayTypeDialogDrawsATileForEachType) {
  auto dialog = std::dynamic_pointer_cast<PayTypePickerLayer>(c->showPayTypePicker(goods(201), "测试"));
  ASSERT_NE(dialog, nullptr);
  auto shot = drawn(*dialog, *dialog->getFrameNode(), "pay_type_picker");
  ASSERT_TRUE(shot->ok());
  // PurchaseTest sets both pay type lists to "2,4", and each of those two types gets a tile.
  // Changing these params changes the count.
  ASSERT_EQ(dialog->getPayTypeButtons().size(), 2u);
  for (const auto& tile : dialog->getPayTypeButtons()) EXPECT_GT(shot->colours(worldBox(*tile)), 6);
  EXPECT_EQ(errorsMentioning("missing"), 0u);
}

TEST_F(PurchaseScreenshotTest, ThePaymentResultsDraw) {
  // One order serves the failed and the successful dialog, as both take their goods from it.
  OrderData order;
  order.setGoodsData(goods(201));
  auto failed = std::dynamic_pointer_cast<PayFailAlertLayer>(c->getAlertRootLayer()->showPayFailedAlert(order));
  ASSERT_NE(failed, nullptr);
  auto shot = drawn(*failed, *failed->getFrameNode(), "pay_failed");
  ASSERT_TRUE(shot->ok());
  // The failed dialog is popped and two frames pass before the next one opens, since otherwise
  // both would be in the next picture.
  c->getAlertRootLayer()->popAllAlertLayer(false, false);
  frames(2);

  auto paid = std::dynamic_pointer_cast<PaySuccessAlertLayer>(c->getAlertRootLayer()->showPaySuccessAlert(order));
  ASSERT_NE(paid, nullptr);
  shot = drawn(*paid, *paid->getFrameNode(), "pay_success");
  ASSERT_TRUE(shot->ok());
  // The button is checked for null before it is dereferenced for the pixel count.
  ASSERT_NE(paid->getRightButton(), nullptr);
  EXPECT_GT(pixelsIn(*shot, *paid->getRightButton(), yellowish), 1000);
  c->getAlertRootLayer()->popAllAlertLayer(false, false);
  frames(2);

  auto bought =
      std::dynamic_pointer_cast<BuySuccessfulAlertLayer>(c->getAlertRootLayer()->showBuySuccessfulAlert(goods(801)));
  ASSERT_NE(bought, nullptr);
  shot = drawn(*bought, *bought->getFrameNode(), "pay_buy_successful");
  ASSERT_TRUE(shot->ok());
  EXPECT_EQ(errorsMentioning("missing"), 0u);
}

TEST_F(PurchaseScreenshotTest, ThePackageOffersDraw) {
  // The offer ends 90 seconds after the current time, so it is still open when the picture is
  // taken.
  auto broke = std::dynamic_pointer_cast<GeneralPackageAlertLayer>(
      c->getAlertRootLayer()->showBrokePackageAlert(RZTime::GetCurrentTime() + 90, true));
  ASSERT_NE(broke, nullptr);
  auto shot = drawn(*broke, *broke->getFrameNode(), "pay_broke_package");
  ASSERT_TRUE(shot->ok());
  EXPECT_GT(pixelsIn(*shot, *broke->getRightButton(), yellowish), 1000);
  c->getAlertRootLayer()->popAllAlertLayer(false, false);
  frames(2);

  auto beans = std::dynamic_pointer_cast<BeanPackageAlertLayer>(c->getAlertRootLayer()->showBeanPackageAlert());
  ASSERT_NE(beans, nullptr);
  shot = drawn(*beans, *beans->getFrameNode(), "pay_bean_package");
  ASSERT_TRUE(shot->ok());
  // Each row lies on a light plate.
  auto row = beans->getGridView()->getCell(1);
  ASSERT_NE(row, nullptr);
  const eng::Rect rowBox = worldBox(*row);
  // The row holds a picture and text besides its plate, so half of the area is asked for and not
  // the whole.
  EXPECT_GT(shot->count(rowBox, light), rowBox.size.width * rowBox.size.height / 2);
  c->getAlertRootLayer()->popAllAlertLayer(false, false);
  frames(2);

  auto package =
      std::dynamic_pointer_cast<PackageAlertLayer>(c->getAlertRootLayer()->showPackageAlert(404, {569, 320}));
  ASSERT_NE(package, nullptr);
  // The root node stands in for the panel here, so its box is the one drawn() measures for width
  // and colours.
  shot = drawn(*package, *package->getRootNode(), "pay_package");
  ASSERT_TRUE(shot->ok());
  EXPECT_GT(pixelsIn(*shot, *package->getBuyButton(), yellowish), 1000);
  // The gift names stay clear of the buttons.
  for (const auto& cell : package->getGiftCells()) {
    auto name = cell->getChildByName("giftName");
    ASSERT_NE(name, nullptr);
    // Every gift name is compared with both buttons, using their boxes on the screen, because the
    // nodes may have different parents and their own positions could not be compared.
    for (const auto* button : {package->getBuyButton().get(), package->getCancelButton().get()})
      EXPECT_FALSE(worldBox(*name).intersectsRect(worldBox(*button)));
  }
  ASSERT_TRUE(shot->ok());
  EXPECT_EQ(errorsMentioning("missing"), 0u);
}

TEST_F(PurchaseScreenshotTest, TheRealNameFormDraws) {
  // The form is opened by its registered view name with an empty argument map, so it has to draw
  // without any data handed to it.
  auto form = std::dynamic_pointer_cast<CertificationAlertLayer>(
      c->getAlertRootLayer()->showRegisteredView(pay::kCertificationView, Value::map(), false));
  ASSERT_NE(form, nullptr);
  auto shot = drawn(*form, *form->getRootNode(), "pay_certification");
  ASSERT_TRUE(shot->ok());
  // The form has no yellow button check, so this and the common checks of drawn() are what shows
  // its pictures were found.
  EXPECT_EQ(errorsMentioning("missing"), 0u);
}

}  // namespace
}  // namespace mj::purchasetest
