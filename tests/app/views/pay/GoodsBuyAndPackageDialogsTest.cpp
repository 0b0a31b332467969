// The diamond purchase dialog and its answers, the broke package's offer, the bean packages and
// the recharge package dialog.

#include "PurchaseTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/configs/PayTypeIdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/controllers/SceneControllers.h"
#include "app/controllers/protocals/CouponButtonProtocal.h"
#include "app/controllers/protocals/PackageAlertProtocal.h"
#include "app/models/item/ItemManager.h"
#include "app/models/package/PackageManager.h"
#include "app/models/user/UserManager.h"
#include "app/views/pay/buy/GoodsBuyAlertLayer.h"
#include "app/views/pay/package/BeanPackageViews.h"
#include "app/views/pay/package/PackageAlertLayers.h"

namespace mj::purchasetest {
namespace {

// Fixture for the dialogs opened on the shop screen. The controller in c owns the alert layer
// through which each dialog is shown, and a test that needs another screen simply enters it and
// uses that controller instead.
class DiamondPurchaseTest : public PurchaseTest {
 protected:
  // The ASSERT here is fatal, and a fatal failure in SetUp makes gtest skip the test body, which
  // is why the tests use c without checking it again.
  void SetUp() override {
    PurchaseTest::SetUp();
    c = enter("StoreScene");
    ASSERT_NE(c, nullptr);
  }
  // Writes the balance straight into the user manager. The tests call it before the check or
  // before the dialog is opened, because the verdict depends on the balance found there.
  void setDiamonds(std::int64_t n) { gMgr().getUserManager().setDiamond(n); }
  std::shared_ptr<ControllerBase> c;
};

// Runs GoodsBuyAlertLayer::check as a table, without opening a dialog. The table fixes the
// precedence of the limits: an unmet VIP limit decides the button and the hint even when the level
// is unmet too.
TEST_F(DiamondPurchaseTest, TheCheckDecidesTheButtonAndTheLines) {
  // The limits are changed on this config, while the check gets goods(801) looked up afresh, so
  // the table works only as long as both lead to the same item config.
  auto config = goods(801)->getItemConfig();
  ASSERT_NE(config, nullptr);
  // The lines are fragments that must occur somewhere in the info text, and the hint must be the
  // start of the hint text, so more text may follow either without breaking a row.
  struct Case {
    const char* what;
    std::int64_t level, vipLimit, diamonds;
    std::string button;
    bool canBuy;
    std::vector<std::string> lines;
    std::string hint;
  };
  const Case cases[] = {
      {"everything met", 0, 0, 1000, "确认购买", true, {}, ""},
      {"level unmet", 50, 0, 1000, "购买经验", false, {"使用等级：50级（等级不足）"}, "可通过打牌或购买经验进行升级"},
      {"level met, VIP unmet",
       1,
       5,
       1000,
       "升级贵族",
       false,
       {"使用等级：1级", "贵族限制：5级（等级不足）"},
       "游戏内任意充值可增加贵族积分"},
      {"both unmet: the VIP hint wins",
       50,
       5,
       1000,
       "升级贵族",
       false,
       {"（等级不足）"},
       "游戏内任意充值可增加贵族积分"},
      {"diamonds short", 0, 0, 20, "购   买", true, {}, "您钻石不足，马上充值"},
  };
  for (const Case& k : cases) {
    // All three inputs are set for each row, so a limit of 50 or 5 from one row cannot leak into
    // the next.
    config->setLevel(k.level);
    config->setVipLimit(k.vipLimit);
    setDiamonds(k.diamonds);
    const auto check = GoodsBuyAlertLayer::check(*goods(801));
    EXPECT_EQ(check.buttonTitle, k.button) << k.what;
    EXPECT_EQ(check.canBuy, k.canBuy) << k.what;
    for (const auto& line : k.lines)
      EXPECT_NE(check.info.find(line), std::string::npos) << k.what << ": " << check.info;
    EXPECT_EQ(check.hint.rfind(k.hint, 0), 0u) << k.what << ": " << check.hint;
    // Recharge goods are proposed for the row short of diamonds and for no other. That row also
    // keeps canBuy true: 20 diamonds do not block the button, they turn the purchase into a
    // recharge.
    EXPECT_EQ(check.payGoods != nullptr, std::string(k.what) == "diamonds short") << k.what;
  }
}

// Opens the dialog twice for the same goods, first with 1000 diamonds and then with 20, to show
// that one confirm button leads to two different kinds of payment.
TEST_F(DiamondPurchaseTest, ConfirmBuysTheItemOrTheDiamondsItNeeds) {
  setDiamonds(1000);
  auto dialog =
      std::dynamic_pointer_cast<GoodsBuyAlertLayer>(c->getAlertRootLayer()->showGoodsBuyAlert(goods(801), "商城"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(stLabels(kLEPayAlertShowed).size(), 1u);
  // Thirty frames are half a second at 60 frames a second, run before the button is tapped.
  frames(30);
  EXPECT_EQ(couponItemDataOf(*dialog->getConfirmButton()), nullptr);
  tapNode(*dialog->getConfirmButton());
  // Enough diamonds: the server purchase of the item.
  ASSERT_EQ(server.count("shopping_buy_goods"), 1u);
  EXPECT_EQ(server.last("shopping_buy_goods")->getRequestModel()["goodsId"].asInt(), 801);
  EXPECT_TRUE(dialog->getHiding());
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find("购买道具"), std::string::npos);

  // Short of diamonds: a real-money purchase of the proposed recharge goods.
  setDiamonds(20);
  auto shortDialog =
      std::dynamic_pointer_cast<GoodsBuyAlertLayer>(c->getAlertRootLayer()->showGoodsBuyAlert(goods(801), "商城"));
  // The proposed recharge goods are dereferenced below, so a missing proposal must end the test
  // here.
  ASSERT_NE(shortDialog->getPayGoodsData(), nullptr);
  frames(30);
  // With SMS confirmation on, the payment would stop at a confirmation dialog and the bridge would
  // record no call.
  params[std::string(kConfigSmsIsNeedConfirm)] = false;
  tapNode(*shortDialog->getConfirmButton());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, shortDialog->getPayGoodsData()->getId());
  // Still one: this is the request of the first dialog. The real-money path must not send the item
  // purchase as well.
  EXPECT_EQ(server.count("shopping_buy_goods"), 1u);
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find("购买钻石"), std::string::npos);
}

// An unmet level turns the confirm button into a way to the experience goods: the dialog closes,
// nothing is bought, and a request for the shop is made with the tab to open.
TEST_F(DiamondPurchaseTest, BuyExperienceOpensTheStoreAndTellsTheTargetNothing) {
  c = enter("ProbeScene");  // away from the shop (the shop switches its own tab instead)
  // Level 50 is the unmet level of the table above, so the button reads "购买经验" rather than the
  // purchase title.
  goods(801)->getItemConfig()->setLevel(50);
  auto dialog =
      std::dynamic_pointer_cast<GoodsBuyAlertLayer>(c->getAlertRootLayer()->showGoodsBuyAlert(goods(801), "商城"));
  frames(30);
  tapNode(*dialog->getConfirmButton());
  EXPECT_TRUE(dialog->getHiding());
  EXPECT_EQ(server.count("shopping_buy_goods"), 0u);
  ASSERT_FALSE(requests_.empty());
  EXPECT_EQ(requests_.back().name, "StoreScene");
  EXPECT_EQ(requests_.back().params["tabId"].asInt(), 3);
  EXPECT_EQ(requests_.back().params["subTabId"].asInt(), 303);
}

// The same entry serves both kinds of goods: 801, priced in diamonds, opens the purchase dialog,
// 201 goes straight to a real-money payment, and null goods are ignored, which leaves the number
// of payments at one.
TEST_F(DiamondPurchaseTest, TheControllersPurchaseEntryChoosesByPriceKind) {
  c->buyGoods(goods(801), false, "商城");
  EXPECT_NE(top<GoodsBuyAlertLayer>(*c), nullptr);
  params[std::string(kConfigSmsIsNeedConfirm)] = false;
  c->buyGoods(goods(201), true, "商城");
  EXPECT_EQ(bridge->payCalls.size(), 1u);
  c->buyGoods(nullptr, true, "商城");
  EXPECT_EQ(bridge->payCalls.size(), 1u);
}

// ---- the broke package

class PackageDialogsTest : public DiamondPurchaseTest {};

TEST_F(PackageDialogsTest, TheBrokePackageOffersGoods501WithItsCountdown) {
  // Ninety seconds from now, so the first countdown text must read 1分30秒. The end is an absolute
  // time, which lets the test reach it by moving the device clock.
  const std::int64_t end = RZTime::GetCurrentTime() + 90;
  auto dialog =
      std::dynamic_pointer_cast<GeneralPackageAlertLayer>(c->getAlertRootLayer()->showBrokePackageAlert(end, true));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), AlertId::kBrokePackage);
  EXPECT_EQ(dialog->getGoodsData()->getId(), 501);
  // The package id and the goods id are separate numbers: 10 names the offer in messages, 501 is
  // what gets paid for.
  EXPECT_EQ(dialog->getPackageId(), 10);
  EXPECT_TRUE(showsText(*dialog, "6元"));
  EXPECT_TRUE(showsText(*dialog, "100000金币"));
  // Default parameters: one centred buy button and the close control.
  EXPECT_EQ(dialog->getLeftButton(), nullptr);
  ASSERT_NE(dialog->getRightButton(), nullptr);
  EXPECT_FLOAT_EQ(dialog->getRightButton()->getPositionX(), GeneralPackageAlertLayer::kWidth / 2.0f);
  EXPECT_NE(dialog->getFrameNode()->getCloseNode(), nullptr);
  EXPECT_TRUE(dialog->getCountdownLabel()->isVisible());
  EXPECT_EQ(dialog->getCountdownLabel()->getString(), "活动结束剩余:1分30秒");
  const auto shown = stLabels(kLEPayAlertShowed);
  ASSERT_EQ(shown.size(), 1u);
  // The label carries the reason and then the goods id, separated by semicolons. The reason is the
  // same text the order gets when the package is paid.
  EXPECT_NE(shown[0].find("联机破产礼包;501;"), std::string::npos) << shown[0];
  // The end second still counts down; a second later the offer is over.
  env_->deviceNow += 90;
  // The device clock is moved by hand, and 61 frames, just over a second, let the countdown read
  // it again. At exactly the end second the offer must still be open, so the limit is inclusive.
  frames(61);
  EXPECT_FALSE(dialog->getPackageTimeUp());
  env_->deviceNow += 1;
  frames(61);
  EXPECT_TRUE(dialog->getPackageTimeUp());
  EXPECT_EQ(dialog->getCountdownLabel()->getString(), "活动时间已过期！");
}

TEST_F(PackageDialogsTest, ACancelTitleGivesTwoButtonsAndNoCloseControl) {
  // A configured cancel title switches the layout: the left button takes over the role of the
  // close control, so the dialog has one or the other.
  params[std::string(kConfigPayCancelTitle)] = "放弃";
  auto dialog = std::dynamic_pointer_cast<GeneralPackageAlertLayer>(
      c->getAlertRootLayer()->showBrokePackageAlert(std::nullopt, true));
  ASSERT_NE(dialog->getLeftButton(), nullptr);
  EXPECT_FLOAT_EQ(dialog->getRightButton()->getPositionX() - dialog->getLeftButton()->getPositionX(), 248.0f);
  EXPECT_EQ(dialog->getFrameNode()->getCloseNode(), nullptr);
  // The offer was opened without an end time, so there is nothing to count down and the label
  // stays hidden.
  EXPECT_FALSE(dialog->getCountdownLabel()->isVisible());
}

TEST_F(PackageDialogsTest, TheCloseControlAnnouncesTheClosingAndAPaidOrderClosesTheOffer) {
  MsgListener listener;
  Value closed;
  // Keeps the last closing message so that its fields can be checked after the handler has run.
  regMsg(
      listener, [&](const MsgEvent& e) { closed = e.msg; }, EVENT_PACKAGE_ALERT_CLOSED);
  auto dialog = std::dynamic_pointer_cast<GeneralPackageAlertLayer>(
      c->getAlertRootLayer()->showBrokePackageAlert(std::nullopt, false));
  frames(30);
  // Calls the handler directly, as the frame node would after a tap on its close control.
  dialog->frameNodeDidClickedClose(*dialog->getFrameNode());
  EXPECT_EQ(closed["pid"].asInt(), 10);
  // An offer without an end leaves the key out of the message altogether, so a receiver has to
  // test for it before reading it.
  EXPECT_FALSE(closed.has("endTimestamp"));
  EXPECT_TRUE(dialog->getHiding());
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find(";关闭;"), std::string::npos);

  auto again = std::dynamic_pointer_cast<GeneralPackageAlertLayer>(
      c->getAlertRootLayer()->showBrokePackageAlert(std::nullopt, false));
  frames(30);
  // A failed payment must leave the offer open so the player can try again. The paid status sent
  // next is what closes it.
  sendMsg(EVENT_GENERAL_PACKAGE_PAY_RESULT, Value::map({{"status", OrderStatus::kPayFailed}}));
  EXPECT_FALSE(again->getHiding());
  sendMsg(EVENT_GENERAL_PACKAGE_PAY_RESULT, Value::map({{"status", OrderStatus::kPaySucceeded}}));
  EXPECT_TRUE(again->getHiding());
}

TEST_F(PackageDialogsTest, ThePickerOfThePackagePaysAndTheOfferStays) {
  // With button mode off the dialog carries its own pay type buttons, and tapping one pays at once
  // with that type.
  params[std::string(kConfigPayIsUseButtonMode)] = false;
  auto dialog = std::dynamic_pointer_cast<GeneralPackageAlertLayer>(
      c->getAlertRootLayer()->showBrokePackageAlert(std::nullopt, true));
  ASSERT_NE(dialog->getPayTypePicker(), nullptr);
  frames(30);
  tapNode(*dialog->getPayTypePicker()->getPayTypeButtons().front());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 501);
  EXPECT_FALSE(dialog->getHiding());
  // The bridge's answer serves as the order id, so it finds the order just made and the reason
  // recorded in it.
  EXPECT_EQ(gMgr().getPayManager().getProperOrderData(bridge->payAnswer)->getReason(), "联机破产礼包");
}

// ---- the bean packages

TEST_F(PackageDialogsTest, BeanRowsShowTheirLimitAndAPaidOrderUpdatesThem) {
  // The grid counts its cells from 1: cell 1 holds goods 411, cell 2 holds 412, and cell 3 is the
  // row without a limit.
  auto dialog = std::dynamic_pointer_cast<BeanPackageAlertLayer>(c->getAlertRootLayer()->showBeanPackageAlert());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), AlertId::kBeanPackage);
  ASSERT_EQ(dialog->getList().size(), 3u);
  EXPECT_EQ(stLabels(kLEBeanPackageAlertShow).size(), 1u);
  frames(5);
  auto first = std::dynamic_pointer_cast<BeanPackageCell>(dialog->getGridView()->getCell(1));
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->getBuyButton()->getEnabled());
  const auto limit = first->getData()->getMaxBuyCount();
  // The messages below send limit - 1 and limit as the bought count, which tests the boundary only
  // when the row has a limit.
  ASSERT_GT(limit, 0);
  // Bean counts are whole numbers.
  std::string shown;
  // Joins the texts of the whole row, so the search does not depend on which label holds a number,
  // and a decimal point in any of them is caught.
  for (const auto& t : textsIn(*first)) shown += t;
  EXPECT_NE(shown.find("20000"), std::string::npos) << shown;
  EXPECT_NE(shown.find("10000"), std::string::npos) << shown;
  EXPECT_EQ(shown.find('.'), std::string::npos) << shown;
  // One bought today: the remainder drops by one; at the limit the button is disabled.
  sendMsg("kUpdateBeanPackageBuyCount", Value::map({{"data", Value::map({{"gid", 411}, {"buyCount", limit - 1}})}}));
  EXPECT_TRUE(first->getBuyButton()->getEnabled());
  // A percent sign left in the note would mean that its placeholder was never filled in.
  EXPECT_EQ(BeanPackageCell::noteOf(*first->getData()).find("%"), std::string::npos);
  sendMsg("kUpdateBeanPackageBuyCount", Value::map({{"data", Value::map({{"gid", 411}, {"buyCount", limit}})}}));
  EXPECT_FALSE(first->getBuyButton()->getEnabled());
  // A row without a limit keeps its note unformatted and is always enabled.
  auto third = std::dynamic_pointer_cast<BeanPackageCell>(dialog->getGridView()->getCell(3));
  EXPECT_EQ(third->getData()->getMaxBuyCount(), 0);
  EXPECT_TRUE(third->getBuyButton()->getEnabled());
}

TEST_F(PackageDialogsTest, BuyingABeanPackageKeepsTheDialogOpen) {
  params[std::string(kConfigSmsIsNeedConfirm)] = false;
  auto dialog = std::dynamic_pointer_cast<BeanPackageAlertLayer>(c->getAlertRootLayer()->showBeanPackageAlert());
  frames(30);
  auto second = std::dynamic_pointer_cast<BeanPackageCell>(dialog->getGridView()->getCell(2));
  ASSERT_NE(second, nullptr);
  // Calls the dialog's handler with the cell, as a tap on the row's buy button would. Unlike the
  // broke package's paid order, this leaves the dialog open for further purchases.
  dialog->packageCellDidClicked(*second);
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 412);
  EXPECT_FALSE(dialog->getHiding());
  EXPECT_EQ(stLabels(kLEBeanPackageAlertClickBuyButton).size(), 1u);
}

// ---- the recharge package dialog

TEST_F(PackageDialogsTest, TheRechargePackageShowsItsGiftsAndGrowsOutOfItsPoint) {
  auto dialog =
      std::dynamic_pointer_cast<PackageAlertLayer>(c->getAlertRootLayer()->showPackageAlert(404, {100.0f, 100.0f}));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getGiftCells().size(), 3u);
  EXPECT_TRUE(showsText(*dialog, "礼包包含以下物品："));
  EXPECT_TRUE(showsText(*dialog, "下次吧"));
  // Two gifts stand 180 apart (-40 to 140), three stand 145 apart (-60, 85, 230), and a single one
  // sits at 0.
  EXPECT_EQ(PackageAlertLayer::giftOffsets(2), (std::vector<float>{-40.0f, 140.0f}));
  EXPECT_EQ(PackageAlertLayer::giftOffsets(3), (std::vector<float>{-60.0f, 85.0f, 230.0f}));
  EXPECT_EQ(PackageAlertLayer::giftOffsets(1), (std::vector<float>{0.0f}));
  // It grows out of (100, 100) and ends in its centred place.
  frames(30);
  const eng::Size screen = screenSize();
  // The point (370, 265) is the dialog's middle in its own coordinates. Converted to world space
  // after the animation, it must fall on the middle of the screen, within half a unit for
  // rounding.
  const eng::Vec2 centre = dialog->getRootNode()->convertToWorldSpace({370.0f, 265.0f});
  EXPECT_NEAR(centre.x, screen.width / 2.0f, 0.5f);
  EXPECT_NEAR(centre.y, screen.height / 2.0f, 0.5f);
  EXPECT_FALSE(dialog->getEnableBackKeyToClose());
}

TEST_F(PackageDialogsTest, ThePackageAnswersBelongToTheHomeAndTableScreens) {
  // The dialog itself does not pay. The component on the screen does, and the shop has none, so
  // the same tap has two outcomes in this test.
  auto store = c->getComponent<PackageAlertProtocal>();
  EXPECT_EQ(store, nullptr);
  auto dialog =
      std::dynamic_pointer_cast<PackageAlertLayer>(c->getAlertRootLayer()->showPackageAlert(404, {569.0f, 320.0f}));
  frames(30);
  // Without the component the buy button only closes the dialog.
  tapNode(*dialog->getBuyButton());
  EXPECT_TRUE(dialog->getHiding());
  EXPECT_TRUE(bridge->payCalls.empty());

  // On the home screen the component is present, so the tap both pays for goods 404 and closes the
  // dialog.
  auto home = enter("HomeScene");
  ASSERT_NE(home->getComponent<PackageAlertProtocal>(), nullptr);
  params[std::string(kConfigSmsIsNeedConfirm)] = false;
  auto offer =
      std::dynamic_pointer_cast<PackageAlertLayer>(home->getAlertRootLayer()->showPackageAlert(404, {569.0f, 320.0f}));
  frames(30);
  tapNode(*offer->getBuyButton());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 404);
  EXPECT_EQ(gMgr().getPayManager().getProperOrderData(bridge->payAnswer)->getReason(), "充值礼包");
  EXPECT_TRUE(offer->getHiding());
}

}  // namespace
}  // namespace mj::purchasetest
