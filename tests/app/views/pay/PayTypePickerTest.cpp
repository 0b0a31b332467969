// The pay-type tile, the pay-type dialog, the inline picker and the coupon badge on buy buttons.

#include "PurchaseTestSupport.h"
#include "app/configs/PayTypeIdConfig.h"
#include "app/controllers/protocals/CouponButtonProtocal.h"
#include "app/controllers/protocals/PayProtocal.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/ButtonHelper.h"
#include "app/views/pay/picker/PayTypePicker.h"

namespace mj::purchasetest {
namespace {

// Checks the choice of a pay type at each place it is offered: the single tile, the modal dialog
// and the inline picker, then the coupon badge that lowers a tile's price. Tiles can be fed a
// hand-made record, while the dialogs take their types from the goods and the pay manager. Tests
// that alter the pay parameters therefore clear both managers before they ask for goods again.
// Taps and back keys go through the scene's controller, and their effect is read from the bridge's
// recorded payments, the statistics labels and the didCancelPay message. CouponBadgeTest builds on
// the same fixture and fills the bag before it creates a button.
class PayTypePickerTest : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    c = enter("StoreScene");
    ASSERT_NE(c, nullptr);
  }
  // The record is made by hand and does not come from the pay manager, so changing its discount
  // leaves the shared records alone. The discount is a percentage of the price: 90 means 9折.
  PayTypePtr payType(std::int64_t id, std::int64_t discount) {
    auto record = PayTypeData::make(Value::map({{"id", id}, {"name", "支付宝"}, {"icon", "pay_icon_zhifubao.png"}}));
    record->setDiscount(discount);
    return record;
  }
  std::shared_ptr<ControllerBase> c;
};

TEST_F(PayTypePickerTest, ATileShowsThePriceOfItsDiscountAndItsRibbon) {
  struct Case {
    std::int64_t discount;
    bool disableDiscount;
    std::int64_t couponFen;
    std::string price;
    std::string ribbon;  // empty: none
  };
  // Prices start from 600 fen: 90 percent is 540, shown as 5.4元, and 85 percent is 510. With a 500
  // fen coupon, 540 - 500 leaves 40, so 0.4元; taking the coupon off first would give 0.9元. The
  // ribbon drops a final zero, so 90 reads 9折 but 85 stays 85折.
  const Case cases[] = {
      {90, false, 0, "5.4元", "9折"}, {85, false, 0, "5.1元", "85折"},  {90, true, 0, "6元", ""},
      {100, false, 0, "6元", ""},     {90, false, 500, "0.4元", "9折"},  // the coupon comes off after the discount
  };
  for (const Case& k : cases) {
    auto cell = PayTypePickerCell::create();
    cell->resetData(payType(PayType::kAlipay, k.discount), k.disableDiscount, 600);
    // The tile takes the deduction in yuan, though its price was given in fen, hence the division
    // by 100.
    if (k.couponFen) cell->updateCouponDeductible(static_cast<double>(k.couponFen) / 100.0);
    EXPECT_EQ(cell->getPriceLabel()->getString(), k.price) << k.discount;
    EXPECT_EQ(cell->getNameLabel()->getString(), "支付宝");
    EXPECT_EQ(cell->getRibbonNode() != nullptr, !k.ribbon.empty()) << k.discount;
    if (cell->getRibbonLabel()) { EXPECT_EQ(cell->getRibbonLabel()->getString(), k.ribbon); }
  }
  // Back to 100: the ribbon goes.
  auto cell = PayTypePickerCell::create();
  cell->resetData(payType(PayType::kAlipay, 90), false, 600);
  // The tile already has a ribbon at this point, so this checks that an existing one is removed,
  // which differs from never creating it as in the table above.
  cell->setDiscount(100);
  EXPECT_EQ(cell->getRibbonNode(), nullptr);
}

TEST_F(PayTypePickerTest, ATypeTheDeviceCannotUseIsGreyedButKeepsItsButton) {
  bridge->weChat = false;
  auto button = newPayTypeButton(gMgr().getPayManager().getPayTypeDataWithId(PayType::kWeixinPay), goods(201));
  ASSERT_NE(button, nullptr);
  // Grey is a look of the cell inside, not a state of the button: the button stays enabled and
  // still carries its pay type.
  EXPECT_TRUE(button->getEnabled());
  EXPECT_EQ(payTypeOf(*button)->getId(), PayType::kWeixinPay);
  ASSERT_NE(payTypeCellOf(*button), nullptr);
  EXPECT_TRUE(isGray(*payTypeCellOf(*button)));
  auto usable = newPayTypeButton(gMgr().getPayManager().getPayTypeDataWithId(PayType::kAlipay), goods(201));
  EXPECT_FALSE(isGray(*payTypeCellOf(*usable)));
}

TEST_F(PayTypePickerTest, TheDialogLaysItsTypesOutInRowsOfAtMostThree) {
  struct Case {
    const char* list;
    int rows;
    int columns;
    float gap;
  };
  // Four types make two rows of two, not three and one; five make three and two. Rows of three use
  // a gap of 25 and rows of two a gap of 90, so neighbouring tiles are 169 or 234 apart.
  const Case cases[] = {{"2,4,16", 1, 3, 25.0f},
                        {"2,4,16,32", 2, 2, 90.0f},
                        {"2,4,16,32,64", 2, 3, 25.0f},
                        {"2,4,16,32,64,128", 2, 3, 25.0f}};
  commerceServices().releaseBuild = false;
  for (const Case& k : cases) {
    params[std::string(kConfigPayTypeList)] = k.list;
    params[std::string(kConfigPayTypeListSupport)] = k.list;
    setValue("testPay", false);
    // The managers must go after the new lists are set and before goods(404) is fetched, or a case
    // could be measured with the types of the one before.
    gMgr().clearManager(ManagerPath::kPayManager);
    gMgr().clearManager(ManagerPath::kGoodsManager);
    auto g = goods(404);  // no SMS for the recharge package
    ASSERT_NE(g, nullptr);
    const auto n = g->getSupportPayTypeList().size();
    auto dialog = PayTypePickerLayer::create(g, "商城_换");
    const auto& buttons = dialog->getPayTypeButtons();
    ASSERT_EQ(buttons.size(), n) << k.list;
    EXPECT_EQ(dialog->getShowPayTypeList(), g->getSupportPayTypeList());
    // Each row adds 121 to a fixed 170: one row gives 291, two give 412.
    EXPECT_FLOAT_EQ(dialog->getRootNode()->getContentSize().height, 170.0f + static_cast<float>(k.rows) * 121.0f)
        << k.list;
    // The first row holds `columns` tiles, one slot (144) plus the gap apart.
    ASSERT_GE(n, 2u) << k.list;
    EXPECT_FLOAT_EQ(buttons[1]->getPositionX() - buttons[0]->getPositionX(), 144.0f + k.gap) << k.list;
    EXPECT_FLOAT_EQ(buttons.back()->getPositionY(),
                    buttons.front()->getPositionY() - static_cast<float>(k.rows - 1) * 121.0f)
        << k.list;
    int firstRow = 0;
    // Tiles at the same height as the first one form its row. With five types this counts 3, and
    // the two lower ones add nothing.
    for (const auto& b : buttons) firstRow += b->getPositionY() == buttons.front()->getPositionY() ? 1 : 0;
    EXPECT_EQ(firstRow, k.columns) << k.list;
  }
}

TEST_F(PayTypePickerTest, TappingATileReportsAndAsksTheDelegate) {
  auto dialog = std::dynamic_pointer_cast<PayTypePickerLayer>(c->getAlertRootLayer()->showRegisteredView(
      "PayTypePickerLayer", Value::map({{"goodsId", 201}, {"reason", "商城"}})));
  ASSERT_NE(dialog, nullptr);
  frames(30);
  EXPECT_EQ(stLabels(kLEPayAlertShowed).size(), 1u);
  EXPECT_TRUE(showsText(*dialog, "请选择支付方式"));
  EXPECT_TRUE(showsText(*dialog, "购买10000金币仅需"));
  // The controller forwards the pick to the purchase flow, which pays with it and closes.
  const auto& buttons = dialog->getPayTypeButtons();
  // The tile is found by its pay type and not by its position, so the test does not depend on the
  // order of the list.
  auto alipay = std::find_if(buttons.begin(), buttons.end(), [](const auto& b) { return payTypeOf(*b)->getId() == 2; });
  ASSERT_NE(alipay, buttons.end());
  // The iterator points to a shared pointer, hence the two stars; the assertion above keeps end()
  // from being dereferenced.
  tapNode(**alipay);
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].payType, PayType::kAlipay);
  EXPECT_TRUE(dialog->getHiding());
  const auto clicks = stLabels(kLEPayAlertButtonClicked);
  ASSERT_EQ(clicks.size(), 1u);
  // The label carries the reason, the goods id and the id of the picked type, in that order, which
  // ties the click to the shop and to goods 201.
  EXPECT_NE(clicks[0].find(";商城;201;支付方式;2;"), std::string::npos) << clicks[0];
}

TEST_F(PayTypePickerTest, TheBackKeyClosesTheDialogThroughItsCloseAnswer) {
  MsgListener listener;
  int cancels = 0;
  regMsg(
      listener, [&](const MsgEvent&) { ++cancels; }, "didCancelPay");
  // The controller's answer is called directly here, so the cancel message must go out even for a
  // dialog that was never shown. The temporary dialog lives until the end of this statement, long
  // enough for the call.
  c->payTypePickerDidClickedClose(*PayTypePickerLayer::create(goods(201), "x"));  // a dialog not on the stack
  EXPECT_EQ(cancels, 1);
  auto dialog = c->getComponent<PayProtocal>()->showPayTypePicker(goods(201), "商城");
  frames(30);  // past the opening, which ignores the back key
  c->didClickedBackKey();
  // The back key ends in the same cancel message, raising the count from 1 to 2, and it also hides
  // the dialog on the stack.
  EXPECT_EQ(cancels, 2);
  EXPECT_TRUE(dialog->getHiding());
  // An outside touch does nothing.
  auto again = c->getComponent<PayProtocal>()->showPayTypePicker(goods(201), "商城");
  frames(30);
  tap({20.0f, 20.0f});
  frames(1);
  EXPECT_FALSE(again->getHiding());
}

TEST_F(PayTypePickerTest, TheInlinePickerShowsTheBestTypesOrTheContactLine) {
  // SMS recommended: the best types are SMS and the discounted others.
  bridge->sms = true;
  params[std::string(kConfigPayDefaultType)] = "1";
  struct Case {
    std::vector<std::int64_t> discounted;
    std::vector<float> offsets;  // from the centre
  };
  // One tile sits in the centre, two are 220 apart and three are 165 apart. SMS is not in the
  // discounted column but is always added, so {2, 4} gives three tiles.
  const Case cases[] = {{{}, {0.0f}}, {{2}, {-110.0f, 110.0f}}, {{2, 4}, {-165.0f, 0.0f, 165.0f}}};
  for (const Case& k : cases) {
    gMgr().clearManager(ManagerPath::kPayManager);
    gMgr().clearManager(ManagerPath::kGoodsManager);
    // The discounts belong to the records of the new manager. Set before the clearing they would
    // be lost, and set after create() they would come too late for the picker's choice.
    for (std::int64_t id : k.discounted) gMgr().getPayManager().getPayTypeDataWithId(id)->setDiscount(90);
    auto picker = PayTypePicker::create({goods(201), "商城", 524.0f});
    ASSERT_EQ(picker->getPayTypeButtons().size(), k.offsets.size()) << k.discounted.size();
    // Half of the picker's width of 524 is 262, so subtracting it gives the offset from the
    // centre. The size assertion above keeps the index within both lists.
    for (std::size_t i = 0; i < k.offsets.size(); ++i)
      EXPECT_FLOAT_EQ(picker->getPayTypeButtons()[i]->getPositionX() - 262.0f, k.offsets[i]) << k.discounted.size();
    EXPECT_EQ(picker->getShowPayTypeList().size(), k.offsets.size());
    EXPECT_EQ(picker->getShowPayTypeList().front(), PayType::kSms);
    EXPECT_EQ(picker->getContactButton(), nullptr);
  }
  bridge->sms = false;
  params[std::string(kConfigPayTypeList)] = "";
  gMgr().clearManager(ManagerPath::kPayManager);
  gMgr().clearManager(ManagerPath::kGoodsManager);
  auto contact = PayTypePicker::create({goods(404), "商城", 524.0f});
  ASSERT_NE(contact->getContactButton(), nullptr);
  EXPECT_TRUE(contact->getPayTypeButtons().empty());
  EXPECT_TRUE(showsText(*contact, "当前无可用的支付方式，请联系客服"));
  EXPECT_TRUE(showsText(*contact, "400-800"));
  // The picker joins the scene before its handler is called, and the service dialog is then looked
  // for on top of that same scene.
  c->addChild(contact, 500);
  contact->setPosition(569.0f, 200.0f);
  frames(1);
  contact->contactOnClicked();
  auto service = top<NormalAlertLayer>(*c);
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->getId(), 27);
  const auto clicks = stLabels(kLEPayAlertButtonClicked);
  ASSERT_EQ(clicks.size(), 1u);
  // No pay type was picked, so the label holds nil where a tile's click has the type id.
  EXPECT_NE(clicks[0].find(";联系客服;nil;"), std::string::npos) << clicks[0];
}

// ---- the coupon badge

class CouponBadgeTest : public PayTypePickerTest {
 protected:
  // Each call makes a fresh button and adds it to the scene, so no coupon chosen for an earlier
  // button can affect a later one.
  std::shared_ptr<RZButton> buyButton() {
    auto button = ButtonHelper::createButtonWithType(3, "购   买");
    c->addChild(button, 500);
    return button;
  }
  // An empty result means that the button has no coupon component, that it has no badge, or that
  // the badge has no text. Tests that need to tell these apart ask the component itself.
  static std::string badgeText(const RZButton& button) {
    const auto* component = CouponButtonProtocal::find(button);
    if (!component || !component->getBadge()) return {};
    std::string all;
    for (const auto& t : textsIn(*component->getBadge())) all += t;
    return all;
  }
};

TEST_F(CouponBadgeTest, TheBadgeShowsTheCouponThatTakesTheMostOff) {
  // Coupons 7401 and 7405 take off the same 5 yuan and differ in their end, 5000 against 4000.
  // That makes the end decide for goods 201, where the amount cannot.
  loadBag(Value::list({bagRow(7401, 1, 1, 5000), bagRow(7402, 1, 2, 5000), bagRow(7405, 1, 3, 4000)}));
  struct Case {
    std::int64_t goodsId;
    std::optional<std::int64_t> bid;
    std::string text;
  };
  // 6 yuan: the 5-yuan coupons apply, the earlier end (bid 3) wins; 12 yuan: the 10-yuan coupon.
  const Case cases[] = {{201, 3, "减5元"}, {202, 2, "减10元"}, {404, std::nullopt, ""}};
  for (const Case& k : cases) {
    auto button = buyButton();
    ButtonHelper::addCouponForA1(*button, Value(k.goodsId));
    const auto chosen = couponItemDataOf(*button);
    // A missing choice is turned into an empty optional, so goods 404 can be compared in the same
    // way as the others.
    EXPECT_EQ(chosen ? chosen->bid : std::nullopt, k.bid) << k.goodsId;
    EXPECT_EQ(badgeText(*button), k.text) << k.goodsId;
  }
}

TEST_F(CouponBadgeTest, ABoundBadgeFollowsTheButtonsStateAndAStoreBadgeDoesNot) {
  loadBag(Value::list({bagRow(7401, 1, 1)}));
  auto bound = buyButton();
  ButtonHelper::addCouponForA1(*bound, Value(201));
  auto store = buyButton();
  ButtonHelper::addCouponForStore(*store, Value(201));
  ASSERT_NE(CouponButtonProtocal::find(*bound)->getBadge(), nullptr);
  bound->setEnabled(false);
  store->setEnabled(false);
  // Disabling hides the bound badge but keeps it in place: getBadge() still returns it, and
  // enabling the button shows it again without a new choice of coupon.
  EXPECT_FALSE(CouponButtonProtocal::find(*bound)->getBadge()->isVisible());
  EXPECT_TRUE(CouponButtonProtocal::find(*store)->getBadge()->isVisible());
  bound->setEnabled(true);
  EXPECT_TRUE(CouponButtonProtocal::find(*bound)->getBadge()->isVisible());
}

TEST_F(CouponBadgeTest, ABagPushChoosesAgainAndTheTileFollows) {
  loadBag(Value::list({bagRow(7401, 1, 1)}));
  auto button = newPayTypeButton(gMgr().getPayManager().getPayTypeDataWithId(PayType::kAlipay), goods(201));
  auto cell = payTypeCellOf(*button);
  // The test attaches no coupon itself; newPayTypeButton already does so. The 6 yuan less the
  // coupon's 5 leave 1元.
  EXPECT_EQ(cell->getPriceLabel()->getString(), "1元");
  // The coupon is used elsewhere: the server's item push takes it out of the bag.
  gMgr().getBagManager().updateItemCount(7401, 0, 1, 0);
  // The bag must be changed before the message goes out, since the message makes the button choose
  // from what the bag holds at that moment. Choice, price and badge all have to follow.
  sendMsg("onPublishUserItems");
  EXPECT_EQ(couponItemDataOf(*button), nullptr);
  EXPECT_EQ(cell->getPriceLabel()->getString(), "6元");
  EXPECT_EQ(CouponButtonProtocal::find(*button)->getBadge(), nullptr);
}

TEST_F(CouponBadgeTest, TheUpdateFunctionRunsOnlyOnAChangeOfTheChoice) {
  loadBag(Value::list({bagRow(7401, 1, 1)}));
  auto button = buyButton();
  int calls = 0;
  auto& component = CouponButtonProtocal::of(*button);
  // The function is set before the goods, so it sees the first choice, from no coupon to 7401, as
  // call 1.
  component.setUpdateCouponCallback([&](const BagItemPtr&) { ++calls; });
  component.resetGoodsDataForCoupon(goods(201), ButtonHelper::kCouponA1);
  EXPECT_EQ(calls, 1);
  // Both the direct update and the bag message choose again, but they land on the same coupon, so
  // the count stays at 1.
  component.updateCoupon();
  sendMsg("onPublishUserItems");
  EXPECT_EQ(calls, 1);
  // Goods that refuse coupons lose the badge on the next choice.
  component.updateGoodsDataForCoupon(goods(404));
  // Going from a coupon to none is a change as well, so the function runs a second time.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(component.getBadge(), nullptr);
}

}  // namespace
}  // namespace mj::purchasetest
