// The purchase flow component: its gates, the confirmation, the coupon lock, the result dialogs
// and the answers of the dialogs it opens.

#include <algorithm>

#include "PurchaseTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/configs/PayTypeIdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/protocals/PayProtocal.h"
#include "app/models/user/UserManager.h"
#include "app/network/NetCode.h"
#include "app/views/pay/certification/CertificationAlertLayer.h"
#include "app/views/pay/picker/PayTypePicker.h"
#include "app/views/pay/result/PayResultAlertLayers.h"

namespace mj::purchasetest {
namespace {

// Fixture for the purchase flow component. Tests hand it a PayRequest and then look at three
// places: the alert layer for dialogs, the bridge for payments started, and cancels for the
// notices that a purchase was given up.
class PayProtocalTest : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    c = enter("ProbeScene");  // a plain screen: the shop itself reads the pay types as it lists goods
    ASSERT_NE(c, nullptr);
    // The component is taken from the screen's controller, so its dialogs appear on that
    // controller's layers and name the component as their target.
    flow = c->getComponent<PayProtocal>();
    ASSERT_NE(flow, nullptr);
    // Collects the goods carried by each cancel notice. Several tests check that this list stays
    // empty, since a purchase that merely stops is not the same as one the player cancelled.
    regMsg(
        listener, [this](const MsgEvent& e) { cancels.push_back(e.msg["data"]); }, "didCancelPay");
  }
  // Builds the smallest request, goods and reason. Pay type, coupon, package flag and confirmation
  // are left for the test to set, because those are what the gates look at.
  PayRequest request(std::int64_t goodsId) {
    PayRequest r;
    r.goods = goods(goodsId);
    r.reason = "充值礼包";
    return r;
  }
  // The newest dialog is the last entry, so back() is the one on top.
  const std::vector<std::shared_ptr<AlertLayerBase>>& alerts() const { return c->getAlertRootLayer()->getAlertArr(); }
  std::shared_ptr<NormalAlertLayer> topNormal() const { return top<NormalAlertLayer>(*c); }

  std::shared_ptr<ControllerBase> c;
  std::shared_ptr<PayProtocal> flow;
  MsgListener listener;
  std::vector<Value> cancels;
};

// The table gives the rule with SMS confirmation off: goods without a pay type are confirmed,
// packages and given pay types are not, and a debug type is confirmed even for a package. A
// request already marked confirmed is not asked about again.
TEST_F(PayProtocalTest, WhenTheConfirmationOpens) {
  // Turned off so that the request alone decides. With it on, the package row would be confirmed
  // as well.
  params[std::string(kConfigSmsIsNeedConfirm)] = false;
  struct Case {
    const char* what;
    bool isPackage;
    std::optional<std::int64_t> payType;
    bool confirmed;
    bool releaseBuild;
    bool confirms;
  };
  const Case cases[] = {
      {"goods without a pay type", false, std::nullopt, false, true, true},
      {"a package without a pay type", true, std::nullopt, false, true, false},
      {"a given pay type", false, PayType::kAlipay, false, true, false},
      {"the debug type 32", true, PayManager::kTestPaySuccess, false, false, true},
      {"the debug type 64", false, PayManager::kTestPayFail, false, false, true},
      {"the debug type 128", true, PayManager::kTestPayUnknown, false, false, true},
      {"already confirmed", false, PayManager::kTestPaySuccess, true, false, false},
  };
  for (const Case& k : cases) {
    // The debug pay types are tried in a build that is not a release, the ordinary ones in a
    // release build.
    commerceServices().releaseBuild = k.releaseBuild;
    // Closes the dialog of the row before and gives the closing 12 frames. Otherwise a
    // confirmation left over from that row would be found by its id and counted for this one.
    c->getAlertRootLayer()->popAllAlertLayer(true);
    frames(12);
    bridge->payCalls.clear();
    PayRequest r = request(201);
    r.isPackage = k.isPackage;
    r.payType = k.payType;
    r.confirmed = k.confirmed;
    flow->payGoods(r);
    auto dialog = c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kRechargeSecondaryConfirmation);
    EXPECT_EQ(dialog != nullptr, k.confirms) << k.what;
    // The payment is counted for a missing pay type and for Alipay. A package without a pay type
    // still reaches the bridge once, so the flow has chosen a type for it. The confirmed debug row
    // is left out of this count.
    if (!k.confirms && (!k.payType || *k.payType == PayType::kAlipay)) {
      EXPECT_EQ(bridge->payCalls.size(), 1u) << k.what;
    }
  }
}

// Uses the very request that passes unconfirmed in the table, a package without a pay type, so the
// dialog can come from nothing but the setting.
TEST_F(PayProtocalTest, WithSmsConfirmationOnEveryRequestIsConfirmed) {
  params[std::string(kConfigSmsIsNeedConfirm)] = true;
  PayRequest r = request(201);
  r.isPackage = true;
  flow->payGoods(r);
  EXPECT_NE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kRechargeSecondaryConfirmation), nullptr);
  EXPECT_TRUE(bridge->payCalls.empty());
}

TEST_F(PayProtocalTest, TheConfirmationShowsTheCouponPriceAndItsButtonsCancelOrPay) {
  loadBag(Value::list({bagRow(7401, 1, 5)}));
  PayRequest r = request(201);
  // The price is in fen: 600 is the 6 yuan of goods 201, and the bag answers with a coupon that
  // can be used at that price.
  r.coupon = gMgr().getBagManager().getCouponItemDataWithPrice(600);
  ASSERT_NE(r.coupon, nullptr);
  // Opens the confirmation directly, past the gates of payGoods, so the test covers the dialog and
  // its two buttons alone.
  flow->showPayConfirmAlert(r);
  auto confirm = topNormal();
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->getId(), AlertId::kRechargeSecondaryConfirmation);
  // 6 yuan less the 5-yuan coupon: 1 yuan; no pay type given, so no pay-type name.
  EXPECT_NE(confirm->getData().msg.find("支付1元购买10000金币"), std::string::npos) << confirm->getData().msg;
  // The buttons do nothing by themselves. They report to the flow, which must therefore be the
  // dialog's target.
  EXPECT_EQ(confirm->getTarget(), flow);

  // Left: the cancel notice with the goods, nothing paid.
  confirm->leftOnClicked(*confirm->getLeftButton());
  ASSERT_EQ(cancels.size(), 1u);
  // The notice carries the goods, so a listener can tell which purchase was given up.
  EXPECT_EQ(cancels[0]["id"].asInt(), 201);
  EXPECT_TRUE(bridge->payCalls.empty());
  EXPECT_EQ(stLabels(kLESecondaryConfirmClosed).size(), 1u);

  // Right: the request goes on confirmed, with its coupon: the coupon is locked first.
  r.payType = PayType::kAlipay;
  // The first dialog was used up by its left button, so a second one is opened, this time with a
  // pay type.
  flow->showPayConfirmAlert(r);
  confirm = topNormal();
  confirm->rightOnClicked(*confirm->getRightButton());
  EXPECT_TRUE(flow->isLockingCoupon());
  ASSERT_EQ(server.count(REQUEST_BAG_COUPON_LOCK_ORDER), 1u);
  EXPECT_EQ(server.last(REQUEST_BAG_COUPON_LOCK_ORDER)->getRequestModel()["bid"].asInt(), 5);
  // Still the one notice from the left button: confirming must not count as cancelling.
  EXPECT_EQ(cancels.size(), 1u);
}

// With a coupon the payment takes two steps: the server locks the coupon under a new order id, and
// the bridge is called after the lock is granted, under that same id.
TEST_F(PayProtocalTest, ALockedCouponPaysUnderTheLockedOrderId) {
  loadBag(Value::list({bagRow(7401, 1, 5)}));
  PayRequest r = request(201);
  r.payType = PayType::kAlipay;
  r.confirmed = true;
  r.coupon = gMgr().getBagManager().getCouponItemDataWithPrice(600);
  flow->payGoods(r);
  ASSERT_NE(c->getLoadingRootLayer()->getLoadingLayer(), nullptr);  // "正在支付..."
  // The order id is made up before the lock is sent, so it is read from the request here and
  // compared with the payment afterwards.
  const std::string orderId = server.last(REQUEST_BAG_COUPON_LOCK_ORDER)->getRequestModel()["orderId"].asString();
  ASSERT_TRUE(server.answer(REQUEST_BAG_COUPON_LOCK_ORDER, Value::map({{"code", NetCode::OK}})));
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].orderId, orderId);
  EXPECT_EQ(bridge->payCalls[0].price, 100);  // (600 - 500) fen
  EXPECT_FALSE(flow->isLockingCoupon());
}

// Every coupon lock waits under its own order. The pay indicator gives up after 2 s and the
// player buys again with another coupon; the answers come in either order, each pays its own
// order with its own coupon, and an answer for an order nobody waits for pays nothing.
TEST_F(PayProtocalTest, ALateCouponLockAnswerPaysItsOwnOrder) {
  // Two coupons of the same item, told apart only by their bid, 5 and 6. This is why the purchases
  // below fetch them by bid and not by price.
  loadBag(Value::list({bagRow(7401, 1, 5), bagRow(7401, 1, 6)}));
  BagManager& bag = gMgr().getBagManager();
  // Taken from the bag before anything is bought, as the data for the stray answer at the end.
  const BagItemPtr firstCoupon = bag.getItem(7401, 5);
  ASSERT_NE(firstCoupon, nullptr);
  // Finds a lock request by its order id. Both requests have the same name, so choosing by name
  // would not allow the answers to be given out of order.
  const auto lockOf = [&](const std::string& orderId) -> std::shared_ptr<RequestBase> {
    for (const auto& sent : server.sent) {
      if (sent->getName() == REQUEST_BAG_COUPON_LOCK_ORDER && sent->getRequestModel()["orderId"].asString() == orderId)
        return sent;
    }
    return nullptr;
  };
  // Starts a confirmed Alipay purchase and returns the order id of the lock it sent, which is the
  // newest lock request at that moment.
  const auto buy = [&](std::int64_t goodsId, std::int64_t bid) {
    PayRequest r = request(goodsId);
    r.payType = PayType::kAlipay;
    r.confirmed = true;
    r.coupon = bag.getItem(7401, bid);
    EXPECT_NE(r.coupon, nullptr);
    flow->payGoods(r);
    return server.last(REQUEST_BAG_COUPON_LOCK_ORDER)->getRequestModel()["orderId"].asString();
  };
  const std::string first = buy(201, 5);
  // Two clocks have to move: the frames drive the screen, and passSeconds moves the time beside
  // it. Both go past the 2 seconds after which the indicator gives up, while the lock itself goes
  // on waiting.
  frames(160);  // 2.7 s of the screen's clock
  passSeconds(3);
  EXPECT_EQ(c->getLoadingRootLayer()->getLoadingLayer(), nullptr) << "the indicator gave up";
  const std::string second = buy(202, 6);
  ASSERT_NE(first, second);
  // The waiting ids come back sorted, not in the order of purchase, so the expectation sorts the
  // two as well.
  EXPECT_EQ(flow->lockingOrderIds(), (std::vector<std::string>{std::min(first, second), std::max(first, second)}));

  // The second purchase is answered first. Were the flow to keep a single pending request, the
  // answer for the first would then find nothing to pay or would pay the wrong goods.
  lockOf(second)->complete(Value::map({{"code", NetCode::OK}}));
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].orderId, second);
  EXPECT_EQ(bridge->payCalls[0].price, 700);  // 12 yuan less the 5-yuan coupon
  lockOf(first)->complete(Value::map({{"code", NetCode::OK}}));
  ASSERT_EQ(bridge->payCalls.size(), 2u) << "the late answer is not dropped";
  EXPECT_EQ(bridge->payCalls[1].orderId, first);
  // 600 less 500 fen: the late answer pays with the price of its own goods and its own coupon, not
  // with the 700 of the purchase made after it.
  EXPECT_EQ(bridge->payCalls[1].price, 100);
  EXPECT_FALSE(flow->isLockingCoupon());

  // An answer naming no waiting order (one already answered, or another screen's) pays nothing.
  sendMsg("responseCouponLockOrderId",
          Value::map({{"code", NetCode::OK}, {"data", firstCoupon->totable()}, {"orderId", first}}));
  // The stray answer names the first order, which stopped waiting when it was paid. A success code
  // alone is not enough to start a payment.
  EXPECT_EQ(bridge->payCalls.size(), 2u);
}

TEST_F(PayProtocalTest, ARefusedCouponLockEndsInThePayFailedDialogWithoutAnUnlock) {
  struct Case {
    int code;
    std::string error;
    bool couponGone;
  };
  // Two codes mean that the coupon is of no more use, and it leaves the bag. With another code,
  // such as 999, the coupon stays and can be tried again.
  const Case cases[] = {{NetCode::USR::COUPON_USING, "5元抵用券已被使用", true},
                        {NetCode::USR::COUPON_NOT_EXISTS, "5元抵用券已过期", true},
                        {999, "使用5元抵用券出错", false}};
  for (const Case& k : cases) {
    // Each row starts from an empty alert layer and a freshly loaded bag, since the row before may
    // have taken the coupon out.
    c->getAlertRootLayer()->popAllAlertLayer(true);
    frames(12);
    loadBag(Value::list({bagRow(7401, 1, 5)}));
    PayRequest r = request(201);
    r.payType = PayType::kAlipay;
    r.confirmed = true;
    r.coupon = gMgr().getBagManager().getCouponItemDataWithPrice(600);
    flow->payGoods(r);
    ASSERT_TRUE(server.answer(REQUEST_BAG_COUPON_LOCK_ORDER, Value::map({{"code", k.code}})));
    EXPECT_EQ(c->getLoadingRootLayer()->getLoadingLayer(), nullptr) << k.code;
    auto failed = top<PayFailAlertLayer>(*c);
    ASSERT_NE(failed, nullptr) << k.code;
    EXPECT_EQ(failed->getOrderData()->getErrorMsg(), k.error);
    // This status marks a failure before the payment was started, which fits the empty list of
    // bridge calls checked below.
    EXPECT_EQ(failed->getOrderData()->getStatus(), OrderStatus::kCallPayFailed);
    // A refused lock holds nothing, so no order may be queued for unlocking.
    EXPECT_TRUE(gMgr().getBagManager().getCouponUnlockOrderIdList().empty()) << k.code;
    // Compares two truths: the coupon is missing from the bag exactly when the row says it should
    // be gone.
    EXPECT_EQ(gMgr().getBagManager().getItem(7401, 5) == nullptr, k.couponGone) << k.code;
    EXPECT_TRUE(bridge->payCalls.empty());
  }
}

TEST_F(PayProtocalTest, ACouponLockThatCannotBeSentEndsQuietly) {
  loadBag(Value::list({bagRow(7401, 1, 5)}));
  // Offline, the lock request cannot leave, so no answer will ever come. The flow has to clean up
  // within payGoods: the indicator goes and the order is no longer waited for.
  server.online = false;
  PayRequest r = request(201);
  r.payType = PayType::kAlipay;
  r.confirmed = true;
  r.coupon = gMgr().getBagManager().getCouponItemDataWithPrice(600);
  flow->payGoods(r);
  EXPECT_EQ(c->getLoadingRootLayer()->getLoadingLayer(), nullptr);
  EXPECT_TRUE(alerts().empty());
  // No dialog and no cancel notice either: nothing tells listeners that this purchase ended.
  EXPECT_TRUE(cancels.empty());
  EXPECT_FALSE(flow->isLockingCoupon());
}

TEST_F(PayProtocalTest, RefusedStartsShowTheOrderOrAToast) {
  // The device cannot start the payment: an order with the reason, in the pay failed dialog.
  bridge->payAnswer.clear();
  PayRequest r = request(201);
  r.payType = PayType::kAlipay;
  flow->payGoods(r);
  auto failed = top<PayFailAlertLayer>(*c);
  ASSERT_NE(failed, nullptr);
  // The reason names the pay type, so the failed dialog can tell the player why nothing was
  // started.
  EXPECT_EQ(failed->getOrderData()->getErrorMsg(), "设备不支持支付宝");
  EXPECT_EQ(c->getLoadingRootLayer()->getLoadingLayer(), nullptr);
  // The payment switch off: nothing at all.
  c->getAlertRootLayer()->popAllAlertLayer(true);
  frames(12);
  params[std::string(kConfigPayOpen)] = false;
  flow->payGoods(r);
  EXPECT_TRUE(alerts().empty());
  EXPECT_TRUE(toastTexts(*c).empty());
}

// The guest gate comes before the confirmation: this request has no pay type and would otherwise
// open that dialog.
TEST_F(PayProtocalTest, AGuestBarredFromPayingIsAskedToLogIn) {
  setValue(kIsGuest, true);
  flow->payGoods(request(201));
  auto hint = topNormal();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->getId(), AlertId::kGuestLoginHint);
  // The hint carries the number of the limit that was hit, so that its answer can be matched to
  // paying.
  EXPECT_EQ(alertExtrasOf(*hint)["limitId"].asInt(), PayProtocal::kLimitPay);
  EXPECT_TRUE(bridge->payCalls.empty());
  // Being asked to log in does not count as cancelling the purchase.
  EXPECT_TRUE(cancels.empty());
}

TEST_F(PayProtocalTest, TheRealNameFormIsOfferedOnceAndThePurchaseGoesOnWhateverTheAnswer) {
  params["certificationOpen"] = true;
  PayRequest r = request(201);
  // A given pay type keeps the confirmation dialog out of the way, so the form is the only thing
  // between the request and the payment.
  r.payType = PayType::kAlipay;
  flow->payGoods(r);
  auto form = top<CertificationAlertLayer>(*c);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(bridge->payCalls.empty());
  // Cancelling the form is an answer too: the held request goes on and is paid. The form must not
  // come up again, or the player could never get past it.
  form->cancelOnClicked();
  ASSERT_EQ(bridge->payCalls.size(), 1u);  // not offered a second time in this purchase
  EXPECT_EQ(top<CertificationAlertLayer>(*c), nullptr);
}

TEST_F(PayProtocalTest, WhenCertificationIsRequiredTheHintDecides) {
  params["certificationOpen"] = true;
  // This second switch turns the offer into a condition: a hint comes first, and turning it down
  // now stops the purchase instead of letting it go on.
  params["certificationNeedInPay"] = true;
  PayRequest r = request(201);
  r.payType = PayType::kAlipay;
  // Closing the hint refuses: the pay failed dialog "未实名认证".
  flow->payGoods(r);
  auto hint = topNormal();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->getId(), AlertId::kCertificationWarming);
  // Closing the hint without choosing is treated as a refusal and leads to the failed dialog, not
  // to a payment.
  hint->close();
  auto failed = top<PayFailAlertLayer>(*c);
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->getOrderData()->getErrorMsg(), "未实名认证");
  // No order was ever made, so "--" stands in place of an order id.
  EXPECT_EQ(failed->getOrderData()->getOrderId(), "--");
  EXPECT_TRUE(bridge->payCalls.empty());

  // The right button opens the form; a valid save certifies the player and pays.
  c->getAlertRootLayer()->popAllAlertLayer(true);
  frames(12);
  setValue(kUid, uid);
  // The same request is sent again. The earlier refusal is not remembered, so the hint comes up a
  // second time.
  flow->payGoods(r);
  hint = topNormal();
  hint->rightOnClicked(*hint->getRightButton());
  auto form = top<CertificationAlertLayer>(*c);
  ASSERT_NE(form, nullptr);
  form->getNameBox()->setText("张三");
  form->getNumberBox()->setText("11010519491231002X");
  form->saveOnClicked();
  // No toast means that both the name and the number were accepted.
  EXPECT_TRUE(toastTexts(*c).empty());
  EXPECT_TRUE(gMgr().getUserManager().getIsCertification());
  // The save resumes the request that was waiting behind the hint and the form. The test does not
  // call payGoods again.
  EXPECT_EQ(bridge->payCalls.size(), 1u);
}

TEST_F(PayProtocalTest, TheRealNameFormRefusesABadNameOrNumberAndStays) {
  params["certificationOpen"] = true;
  flow->payGoods(request(201));
  auto form = top<CertificationAlertLayer>(*c);
  ASSERT_NE(form, nullptr);
  struct Case {
    const char* name;
    const char* number;
    std::string_view toast;
  };
  // Each row has one bad field and one good one, so the toast shows which check failed. Latin
  // letters and a space inside a name are refused, as are a lower-case x at the end of the number
  // and a number of 15 digits.
  const Case cases[] = {{"", "11010519491231002X", CertificationAlertLayer::kNameRefused},
                        {"Zhang", "11010519491231002X", CertificationAlertLayer::kNameRefused},
                        {"张 三", "11010519491231002X", CertificationAlertLayer::kNameRefused},
                        {"张三", "11010519491231002x", CertificationAlertLayer::kNumberRefused},
                        {"张三", "110105194912310", CertificationAlertLayer::kNumberRefused}};
  for (const Case& k : cases) {
    form->getNameBox()->setText(k.name);
    form->getNumberBox()->setText(k.number);
    form->saveOnClicked();
    // Toasts of earlier rows may still be on the screen, so the newest one is compared.
    EXPECT_EQ(toastTexts(*c).back(), std::string(k.toast)) << k.name << " " << k.number;
    // Compares with the same form object, so a form closed and opened anew would not pass.
    EXPECT_EQ(top<CertificationAlertLayer>(*c), form);
  }
  EXPECT_TRUE(bridge->payCalls.empty());
}

TEST_F(PayProtocalTest, GoodsWithoutPayTypesEndInThePayFailedDialog) {
  // Goods that refuse SMS while no other pay type is offered.
  params[std::string(kConfigPayTypeList)] = "";
  addGoods(Value::map({{"id", 9901},
                       {"name", "测试金币"},
                       {"rmb", 6},
                       {"itemId", 101},
                       {"enableSms", false},
                       {"platform", 3},
                       {"items", Value::list({Value::map({{"id", 101}, {"count", 100}})})}}));
  // The test rests on this precondition: with a pay type left, the picker would open instead of
  // the failed dialog.
  ASSERT_TRUE(goods(9901)->getSupportPayTypeList().empty());
  // The picker call returns whichever dialog it opened, here the failed one. The cast tells the
  // two apart.
  auto failed = std::dynamic_pointer_cast<PayFailAlertLayer>(flow->showPayTypePicker(goods(9901), "充值礼包"));
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->getOrderData()->getErrorMsg(), "不可支付");
  EXPECT_EQ(failed->getOrderData()->getReason(), "充值礼包");
  const auto statuses = stLabels(kLEPayOrderStatus);
  ASSERT_EQ(statuses.size(), 1u);
  // The label lists its fields between semicolons, among them the reason, the goods id 9901, the
  // price of 6 yuan, "--" for the order that was never made and, at the end, the error text.
  EXPECT_NE(statuses[0].find("充值礼包;9901;6;--;3;nil;不可支付"), std::string::npos) << statuses[0];
  // payGoods without a pay type gets there too: no recommended pay type, the picker's refusal.
  c->getAlertRootLayer()->popAllAlertLayer(true);
  frames(12);
  // Built by hand because the reason differs from the one the helper sets.
  PayRequest r;
  r.goods = goods(9901);
  r.reason = "商城";
  flow->payGoods(r);
  ASSERT_NE(top<PayFailAlertLayer>(*c), nullptr);
  EXPECT_TRUE(bridge->payCalls.empty());
}

TEST_F(PayProtocalTest, ThePayTypeDialogAddsItsSuffixAndItsCloseSendsTheCancelNotice) {
  auto dialog = std::dynamic_pointer_cast<PayTypePickerLayer>(flow->showPayTypePicker(goods(201), "充值礼包_失"));
  ASSERT_NE(dialog, nullptr);
  // Suffixes add up: a purchase retried after a failure already ends in "_失", and changing the pay
  // type appends "_换", so the reason records the path the player took.
  EXPECT_EQ(dialog->getReason(), std::optional<std::string>("充值礼包_失_换"));
  EXPECT_EQ(dialog->getTarget(), flow);
  auto missing = std::dynamic_pointer_cast<PayTypePickerLayer>(flow->showPayTypePicker(goods(201), ""));
  EXPECT_EQ(missing->getReason(), std::optional<std::string>("nil_换"));
  // Both dialogs are open at once, and each close sends a notice of its own, which makes two.
  missing->close();
  dialog->close();  // the back key and the close button
  ASSERT_EQ(cancels.size(), 2u);
  EXPECT_EQ(cancels[0]["id"].asInt(), 201);
}

TEST_F(PayProtocalTest, APayTypeTheDeviceCannotUseIsRefusedWithAToast) {
  // The device check happens when a type is picked, not when the dialog opens, so WeChat can still
  // be chosen and is refused afterwards.
  bridge->weChat = false;
  auto dialog = std::dynamic_pointer_cast<PayTypePickerLayer>(flow->showPayTypePicker(goods(201), "商城"));
  ASSERT_NE(dialog, nullptr);
  const auto weChat = gMgr().getPayManager().getPayTypeDataWithId(PayType::kWeixinPay);
  flow->payTypePickerDidSelectedPayType(*dialog, weChat, nullptr);
  EXPECT_EQ(toastTexts(*c).back(), "您的设备不支持微信支付");
  // The dialog has to stay on top and open, so the player can pick another type after the refusal.
  EXPECT_EQ(alerts().back(), dialog);
  EXPECT_FALSE(dialog->getHiding());
  EXPECT_TRUE(bridge->payCalls.empty());
  // Alipay is usable: paid under the dialog's reason, the dialog closes.
  flow->payTypePickerDidSelectedPayType(*dialog, gMgr().getPayManager().getPayTypeDataWithId(PayType::kAlipay),
                                        nullptr);
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].payType, PayType::kAlipay);
  EXPECT_TRUE(dialog->getHiding());
  const auto order = gMgr().getPayManager().getProperOrderData(bridge->payAnswer);
  ASSERT_NE(order, nullptr);
  // The order takes the reason of the dialog, suffix included, and not the plain "商城" it was
  // opened with.
  EXPECT_EQ(order->getReason(), "商城_换");
}

TEST_F(PayProtocalTest, RetryingFromThePayFailedDialogCarriesTheSuffix) {
  // A failed order built by hand. Its pay type 2 is what the retry pays with, and its reason is
  // what the suffix is added to.
  auto order = OrderData::make(Value::map({{"orderId", "--"}, {"status", 0}, {"reason", "充值礼包"}, {"payType", 2}}));
  order->setGoodsData(goods(201));
  auto failed = std::dynamic_pointer_cast<PayFailAlertLayer>(flow->showPayFailed(order));
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->getTarget(), flow);
  // The suffix is already in the dialog's reason when it opens, and the retry then passes it on to
  // the new order.
  EXPECT_EQ(failed->getReason(), std::optional<std::string>("充值礼包_失"));
  // The retry button buys again with the order's pay type (Alipay needs no confirmation).
  flow->alertDidClickedRight(*failed, *failed->getRightButton());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(gMgr().getPayManager().getProperOrderData(bridge->payAnswer)->getReason(), "充值礼包_失");
  // Closing a pay failed dialog sends the cancel notice.
  auto again = std::dynamic_pointer_cast<PayFailAlertLayer>(flow->showPayFailed(order));
  again->close();
  // One notice, from the close alone: the retry above closed nothing in the sense of giving up and
  // sent none.
  EXPECT_EQ(cancels.size(), 1u);
}

// Here the coupon was locked under a real order id, unlike the refused lock above, so showing the
// failure also has to release it.
TEST_F(PayProtocalTest, AFailedOrderWithACouponGivesTheCouponBack) {
  auto order = OrderData::make(Value::map({{"orderId", "ORDER-LOCKED-7"}, {"status", 0}}));
  order->setGoodsData(goods(201));
  order->setCouponItemData(bagRow(7401, 1, 5));
  flow->showPayFailed(order);
  // The unlock is sent by showPayFailed itself and does not wait for the player to answer the
  // dialog.
  EXPECT_EQ(server.count("backpack_coupon_unlock_order"), 1u);
  // No goods: the unlock still goes, no dialog.
  auto bare = OrderData::make(Value::map({{"orderId", "ORDER-LOCKED-8"}, {"status", 0}}));
  bare->setCouponItemData(bagRow(7401, 1, 6));
  c->getAlertRootLayer()->popAllAlertLayer(true);
  frames(12);
  // Without goods there is nothing to offer again, so no dialog is made, yet the coupon is still
  // released. A null order is accepted and gives null.
  EXPECT_EQ(flow->showPayFailed(bare), nullptr);
  EXPECT_EQ(flow->showPayFailed(nullptr), nullptr);
  EXPECT_GE(server.count("backpack_coupon_unlock_order"), 2u);
}

TEST_F(PayProtocalTest, APaidOrderIsReportedToTheDeviceByItsChannelCode) {
  struct Case {
    std::int64_t payType;
    std::int64_t source;
  };
  // The device counts its channels from 21 to 26, apart from the ids of the pay types, so the flow
  // has to translate. The debug type 64 is reported as 26.
  const Case cases[] = {{PayType::kSms, 21},     {PayType::kAlipay, 22},   {PayType::kWeixinPay, 23},
                        {PayType::kBankPay, 24}, {PayType::kOtherPay, 25}, {64, 26}};
  for (const Case& k : cases) {
    auto order = OrderData::make(Value::map({{"orderId", "PAID-ORDER-0001"}, {"status", 1}, {"payType", k.payType}}));
    order->setGoodsData(goods(202));
    auto dialog = flow->showPaySuccessful(order);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getId(), AlertId::kPaySuccessAlert);
    EXPECT_EQ(dialog->getTarget(), flow);
    ASSERT_FALSE(bridge->stPays.empty());
    EXPECT_EQ(bridge->stPays.back().source, k.source) << k.payType;
    // Goods 202 cost 12 yuan, reported in fen as 1200. No coupon is involved, so the cash paid
    // equals the price.
    EXPECT_EQ(bridge->stPays.back().cash, 1200);
    EXPECT_EQ(bridge->stPays.back().price, 1200);
    EXPECT_EQ(bridge->stPays.back().itemId, "202");
    EXPECT_EQ(bridge->stPays.back().amount, 1);
  }
  const auto before = bridge->stPays.size();
  // An order without goods gives neither a dialog nor a report. The count taken before the call
  // proves the second part, since the loop has already filled the list.
  EXPECT_EQ(flow->showPaySuccessful(OrderData::make(Value::map({{"status", 1}}))), nullptr);
  EXPECT_EQ(bridge->stPays.size(), before);
}

TEST_F(PayProtocalTest, ThePaySuccessDialogsButtonsReportAndCloseIsDone) {
  MsgListener watch;
  std::vector<Value> finished;
  // This message marks the end of a successful purchase. It is sent when the dialog is closed, not
  // when the order is paid, and carries the goods.
  regMsg(
      watch, [&](const MsgEvent& e) { finished.push_back(e.msg["data"]); }, "didPaySuccussfulAndDone");
  auto order = OrderData::make(Value::map({{"orderId", "PAID-ORDER-0002"}, {"status", 1}, {"reason", "商城"}}));
  order->setGoodsData(goods(202));
  auto dialog = std::dynamic_pointer_cast<PaySuccessAlertLayer>(flow->showPaySuccessful(order));
  ASSERT_NE(dialog, nullptr);
  // The handler closes the dialog, sends the message and reports the button, all in one call, so
  // the three are checked right after it.
  flow->alertDidClickedClose(*dialog);
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0]["id"].asInt(), 202);
  EXPECT_TRUE(dialog->getHiding());
  const auto labels = stLabels(kLEBuyAlertClosed);
  ASSERT_EQ(labels.size(), 1u);
  // Reason, goods id and the button used, in that order.
  EXPECT_NE(labels[0].find("商城;202;关闭"), std::string::npos) << labels[0];
}

}  // namespace
}  // namespace mj::purchasetest
