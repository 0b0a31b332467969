/*
 * Carries a purchase from the wish to buy through to the payment and its result dialog. buyGoods
 * sends money goods to payGoods, whose gates let the purchase pass, end it or hand it to a dialog;
 * the answer comes back through the handlers below, which call payGoods again with a fuller
 * PayRequest. Past the gates normalPay starts the payment, while couponPay first locks the coupon
 * and goes on from the lock's answer. What must outlast a call is kept in pendingLocks_ by order
 * id, or on the dialog that waits for the player.
 */
#include "app/controllers/protocals/PayProtocal.h"

#include <cmath>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/configs/PayTypeIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/protocals/AlertRouting.h"
#include "app/controllers/protocals/CouponButtonProtocal.h"
#include "app/models/bag/BagManager.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/guest/GuestManager.h"
#include "app/models/item/CommerceServices.h"
#include "app/models/item/ItemManager.h"
#include "app/models/pay/PayManager.h"
#include "app/models/st/STManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/LoadingRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/utils/Log.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/pay/picker/PayTypePicker.h"
#include "app/views/pay/result/PayVipInfoNode.h"

namespace mj {
namespace {

// These types go through the confirmation in payGoods even where an ordinary type would skip it.
bool isDebugPayType(std::int64_t type) {
  return type == PayManager::kTestPaySuccess || type == PayManager::kTestPayFail || type == PayManager::kTestPayUnknown;
}

// The real-name hint keeps the function that receives the player's answer.
struct CertificationHintCallback {
  // Used on the hint and on the certification form alike, so the waiting purchase stays with the
  // dialog that will answer it.
  CertificationCallback callback;
};

Value goodsValue(const GoodsDataPtr& goods) { return goods ? goods->toTable() : Value(); }

std::string reasonOr(const std::string& reason, std::string_view fallback) {
  return reason.empty() ? std::string(fallback) : reason;
}

// The goods and the purchase reason a dialog answers with.
GoodsDataPtr goodsOfDialog(const AlertLayerBase& dialog) {
  // A dialog of another type gives null goods, which payGoods stops at its third gate.
  const auto* offer = dynamic_cast<const GoodsDialog*>(&dialog);
  return offer ? offer->getGoodsData() : nullptr;
}
std::string reasonOfDialog(const AlertLayerBase& dialog) {
  const auto* offer = dynamic_cast<const OfferDialog*>(&dialog);
  const auto reason = offer ? offer->getReason() : std::nullopt;
  return reason.value_or(std::string());
}

}  // namespace

// Reads back what showPayConfirmAlert stored, so the keys in the two functions must match.
// isPackage and confirmed are not stored and keep their defaults; the caller sets them.
PayRequest confirmedRequestOf(const AlertLayerBase& confirmation) {
  const Value& kept = alertExtrasOf(confirmation);
  PayRequest request;
  request.goods = pay::goodsFromArgs(kept, "goodsData");
  // A missing pay type stays unset instead of becoming 0, because payGoods treats unset as a type
  // still to be chosen.
  if (kept["payType"].isNumber()) request.payType = kept["payType"].asInt();
  request.reason = pay::textOf(kept, "reason");
  request.coupon = pay::couponFromValue(kept["couponItemData"]);
  request.certificationShown = kept["isShowedCertification"].asBool();
  return request;
}

// ---- the entry and the gates

void PayProtocal::buyGoods(const std::shared_ptr<const GoodsData>& goods, bool fromDialog, const std::string& reason,
                           const Value& coupon) {
  if (!goods) return;
  // The goods manager hands out shared records; the purchase marks them (package ids).
  const GoodsDataPtr record = std::const_pointer_cast<GoodsData>(goods);
  // A money price wins over a diamond price: goods with both 6 yuan and 60 diamonds are paid in
  // money. Goods with neither do nothing.
  if (record->getRmb() > 0) {
    PayRequest request;
    request.goods = record;
    request.isPackage = fromDialog;
    request.reason = reason;
    request.coupon = pay::couponFromValue(coupon);
    payGoods(request);
  } else if (record->getDiamond() > 0) {
    auto controller = getTarget();
    // The diamond dialog receives no coupon; its own confirm handler passes one on if the purchase
    // turns into a recharge.
    if (auto alerts = controller ? controller->getAlertRootLayer() : nullptr) alerts->showGoodsBuyAlert(record, reason);
  }
}

// Runs from the first gate on every call, including calls that resume a purchase after a dialog. A
// resumed request therefore has to carry what the gates look at: certificationShown, payType and
// confirmed.
void PayProtocal::payGoods(const PayRequest& request) {
  auto controller = getTarget();
  auto alerts = controller ? controller->getAlertRootLayer() : nullptr;
  const CommerceServices& params = commerceServices();

  // 1. A guest barred from paying today is asked to log in.
  if (gMgr().getGuestManager().isLimitPay()) {
    // The purchase ends here and is not kept for after the login.
    if (alerts) alerts->showGuestLoginHint(kLimitPay, std::string(kGuestPayText));
    return;
  }

  // 2. Real-name certification.
  if (params.paramSwitch(kConfigCertificationOpen) && !gMgr().getUserManager().getIsCertification() &&
      params.paramSwitch(kConfigCertificationEffctPay)) {
    // The answer may come after the controller is gone, so the callbacks hold it weakly and look
    // the component up again. The request is copied because the reference does not outlive this
    // call.
    std::weak_ptr<ControllerBase> weak = controller;
    PayRequest again = request;
    again.certificationShown = true;
    // In the mandatory mode certificationShown is not consulted. After a positive answer payGoods
    // tests getIsCertification again, so the hint returns if the user manager does not yet say
    // certified.
    if (params.paramSwitch(kConfigCertificationNeedInPay)) {
      showCertificationHint([weak, again](bool certified) {
        auto owner = weak.lock();
        auto self = owner ? owner->getComponent<PayProtocal>() : nullptr;
        if (!self) return;
        if (certified) {
          self->payGoods(again);
        } else {
          self->callPayFailed(again.goods, again.reason, std::string(kNotCertified));
        }
      });
      return;
    }
    // The resumed copy has the flag set and passes this test, which is what keeps the offer from
    // repeating endlessly.
    if (!request.certificationShown) {
      // Offered once per purchase; the purchase goes on whatever the player answers.
      showCertificationAlert([weak, again](bool) {
        auto owner = weak.lock();
        if (auto self = owner ? owner->getComponent<PayProtocal>() : nullptr) self->payGoods(again);
      });
      return;
    }
  }

  // 3. Payment switched off, or nothing to buy.
  PayManager& pay = gMgr().getPayManager();
  // Ends silently, with neither a dialog nor a failure report.
  if (!pay.isOpen() || !request.goods) return;

  // 4. The pay type and the confirmation.
  std::optional<std::int64_t> payType = request.payType;
  // Without a chosen type, the recommended one is confirmed unless the purchase is a package,
  // which asks only if smsIsNeedConfirm says so. With a type already chosen, only debug types and
  // smsIsNeedConfirm ask. A request that is confirmed and has a type skips the question.
  bool confirm = false;
  if (!payType) {
    payType = pay.getGoodsRecommendPayType(*request.goods);
    // No recommendation means the player has to choose; the picker's answer starts a new request
    // with the type and coupon it supplies.
    if (!payType) {
      showPayTypePicker(request.goods, request.reason);
      return;
    }
    if (isDebugPayType(*payType)) {
      confirm = true;
    } else if (request.isPackage) {
      confirm = pay.smsIsNeedConfirm();
    } else {
      confirm = true;
    }
  } else if (!request.confirmed) {
    confirm = isDebugPayType(*payType) || pay.smsIsNeedConfirm();
  }
  if (confirm) {
    PayRequest asked = request;
    // The resolved type is stored with the question, so the confirmed request pays with the type
    // the player saw and does not look up a recommendation again.
    asked.payType = payType;
    showPayConfirmAlert(asked);
    return;
  }

  // 5. The payment.
  if (request.coupon) {
    // A coupon has to be locked for an order before money moves, so this path reaches normalPay
    // only after the server's answer.
    couponPay(request.goods, *payType, request.reason, request.coupon);
  } else {
    normalPay(request.goods, *payType, request.reason, std::nullopt, nullptr);
  }
}

// Returns null when the dialog cannot be shown, and the purchase then goes no further, since only
// the dialog's right button resumes it.
std::shared_ptr<AlertLayerBase> PayProtocal::showPayConfirmAlert(const PayRequest& request) {
  auto controller = getTarget();
  auto alerts = controller ? controller->getAlertRootLayer() : nullptr;
  if (!alerts || !request.goods) return nullptr;
  // The price shown ignores any pay-type discount; the coupon's deduction is taken off.
  std::int64_t fen = pay::priceFen(*request.goods);
  // With a price of 3000 fen and a deduction of 500, the player is asked about 2500 fen.
  if (request.coupon) fen -= gMgr().getBagManager().getCouponDeductible(request.coupon->id);
  const auto record = gMgr().getPayManager().getPayTypeDataWithId(request.payType);
  auto dialog = alerts->addAlertLayerWithConfig(AlertId::kRechargeSecondaryConfirmation,
                                                Value::map({{"payType", record ? record->getName() : std::string()},
                                                            {"price", pay::yuanText(static_cast<double>(fen)) + "元"},
                                                            {"goodsName", request.goods->getName()}}));
  if (!dialog) return nullptr;
  // The request travels on the dialog rather than in this component, so a later purchase cannot
  // overwrite the one being confirmed.
  Value& kept = alertExtras(*dialog);
  kept.set("goodsData", pay::goodsArg(request.goods));
  if (request.payType) kept.set("payType", *request.payType);
  kept.set("reason", request.reason);
  if (request.coupon) kept.set("couponItemData", request.coupon->totable());
  kept.set("isShowedCertification", request.certificationShown);
  adopt(*dialog);
  return dialog;
}

std::shared_ptr<AlertLayerBase> PayProtocal::showPayTypePicker(const GoodsDataPtr& goods, const std::string& reason) {
  // A picker with no entries would be a dead end, so the player gets the failure dialog instead.
  // Null goods take the same path.
  if (!goods || goods->getSupportPayTypeList().empty()) return callPayFailed(goods, reason, std::string(kNoPayType));
  auto controller = getTarget();
  auto alerts = controller ? controller->getAlertRootLayer() : nullptr;
  if (!alerts) return nullptr;
  // The suffix sets purchases made through the picker apart in the reports; an empty reason
  // becomes "nil" followed by the suffix.
  auto dialog = PayTypePickerLayer::create(goods, reasonOr(reason, "nil") + std::string(kChangeSuffix));
  alerts->pushAlertLayer(dialog);
  adopt(*dialog);
  return dialog;
}

// ---- paying

void PayProtocal::normalPay(const GoodsDataPtr& goods, std::int64_t payType, const std::string& reason,
                            const std::optional<std::string>& orderId, const BagItemPtr& coupon) {
  // The indicator goes up before the payment is started, so a start that fails has to take it down
  // again below.
  showPayLoading();
  const PayStart start = gMgr().getPayManager().payGoods(goods, payType, reason, orderId, coupon);
  if (start.started) {
    // The success dialog tells the purchase's VIP points from the standing before it.
    if (start.order) PayVipInfoNode::markPointsAtPayment(*start.order);
    return;  // the indicator stays until the order's result or its own time-out
  }
  hideLoading();
  // A failure that already has an order gets the full dialog, which can offer a retry; one with
  // only a message gets a toast. With neither, just the indicator goes away.
  if (start.order) {
    showPayFailed(start.order);
  } else if (start.message) {
    toast(*start.message);
  }
}

void PayProtocal::couponPay(const GoodsDataPtr& goods, std::int64_t payType, const std::string& reason,
                            const BagItemPtr& coupon) {
  showPayLoading();
  const std::int64_t uid = commerceServices().uid();
  // The order id is made here and not left to the payment, because the lock and the later payment
  // must name the same order.
  const std::string orderId = gMgr().getPayManager().newOrderId(uid, goods->getId());
  // One subscription serves all locks, as the answers are told apart by order id. Subscribing per
  // purchase would handle an answer several times.
  if (!listeningForLocks_) {
    listeningForLocks_ = true;
    regMsg(
        *this, [this](const MsgEvent& e) { didAnswerCouponLock(e.msg); }, "responseCouponLockOrderId");
  }
  // Stored before the request goes out, so the answer finds its purchase however soon it comes. A
  // send that fails removes the entry again.
  pendingLocks_[orderId] = PendingLock{goods, payType, reason, orderId, coupon};
  const CommerceSend sent = gMgr().getBagManager().requestCouponLockOrderId(uid, coupon, orderId);
  if (!sent) {
    pendingLocks_.erase(orderId);
    hideLoading();
    print_app("PayProtocal couponPay - %s: %s", std::string(kNetworkError), sent.reason);
  }
}

// Lists the orders whose coupon lock has not been answered yet.
std::vector<std::string> PayProtocal::lockingOrderIds() const {
  std::vector<std::string> ids;
  for (const auto& [orderId, lock] : pendingLocks_) ids.push_back(orderId);
  return ids;
}

void PayProtocal::didAnswerCouponLock(const Value& msg) {
  // The answer names its order; it is that order's, whichever purchase began since.
  const auto found = pendingLocks_.find(msg["orderId"].asString());
  // Answers for orders this component did not start, or has already settled, are ignored.
  if (found == pendingLocks_.end()) return;
  const BagItemPtr answered = pay::couponFromValue(msg["data"]);
  // The answer must name the same coupon as well. A mismatch leaves the entry and the indicator as
  // they are, still waiting.
  if (!answered || !answered->matches(found->second.coupon->id, found->second.coupon->bid)) return;
  // Copied before the erase, which destroys the entry that found points to.
  const PendingLock done = found->second;
  pendingLocks_.erase(found);
  hideLoading();
  const int code = static_cast<int>(msg["code"].asInt());
  // The bag has already taken a coupon that is gone or in use out and asked for itself again.
  if (code == NetCode::OK) {
    // Pays under the locked order id. normalPay puts the indicator up again, so hiding it above
    // does not leave the payment without one.
    normalPay(done.goods, done.payType, done.reason, done.orderId, done.coupon);
  } else {
    showCouponLockFailed(done.goods, done.payType, done.reason, done.orderId, done.coupon, code);
  }
}

void PayProtocal::showCouponLockFailed(const GoodsDataPtr& goods, std::int64_t payType, const std::string& reason,
                                       const std::string& orderId, const BagItemPtr& coupon, int code) {
  // The configuration supplies the coupon's name for the message; without it no dialog is shown.
  auto config = coupon ? gMgr().getItemManager().getItemConfigDataWithId(coupon->id) : nullptr;
  if (!config) return;
  // The order carries no coupon: nothing is left locked, so no unlock follows.
  auto order = OrderData::make(Value::map({{"orderId", orderId},
                                           {"status", OrderStatus::kCallPayFailed},
                                           {"errMsg", BagManager::couponLockFailText(code, config->getName())},
                                           {"payType", payType},
                                           {"reason", reason}}));
  // showPayFailed gives up on an order without goods, so they are set before the call.
  order->setGoodsData(goods);
  showPayFailed(order);
}

// Builds a stand-alone failed order for purchases that stopped before a real one existed, with
// "--" for its id. The failure is reported even if no dialog appears, as with null goods, where
// goods id and price are sent as -1.
std::shared_ptr<AlertLayerBase> PayProtocal::callPayFailed(const GoodsDataPtr& goods, const std::string& reason,
                                                           const std::string& error) {
  auto order = OrderData::make(Value::map({{"orderId", "--"},
                                           {"status", OrderStatus::kPayFailed},
                                           {"errMsg", error},
                                           {"price", goods ? goods->getRmb() : 0.0},
                                           {"reason", reason}}));
  order->setGoodsData(goods);
  auto dialog = showPayFailed(order);
  STManager::OrderReport report;
  report.reason = reason;
  report.goodsId = goods ? Value(goods->getId()) : Value(-1);
  report.price = goods ? Value(goods->getRmb()) : Value(-1);
  report.orderId = "--";
  report.status = OrderStatus::kCallPayFailed;
  report.error = error;
  report.hasFirstGift = goods && gMgr().getGoodsManager().isHaveFirstGift(*goods);
  gRZSTMgr().stLEPayOrderStatus(report);
  return dialog;
}

// ---- results

std::shared_ptr<AlertLayerBase> PayProtocal::showPayFailed(const OrderDataPtr& order) {
  // Both the coupon's release and the dialog depend on the order, so a missing one is only logged.
  if (!order) {
    print_app("PayProtocal showPayFailed - no order");
    return nullptr;
  }
  // A coupon locked for this order is given back.
  if (order->getCouponItemData().isMap() && !order->getOrderId().empty())
    gMgr().getBagManager().addCouponUnlockOrder(order->getOrderId());
  // Checked after the unlock, so that an order without goods still gives its coupon back.
  if (!order->getGoodsData()) {
    print_app("PayProtocal showPayFailed - the order has no goods");
    return nullptr;
  }
  auto controller = getTarget();
  auto alerts = controller ? controller->getAlertRootLayer() : nullptr;
  auto dialog = alerts ? alerts->showPayFailedAlert(*order) : nullptr;
  if (dialog) adopt(*dialog);
  return dialog;
}

// Translates a pay type into the channel code that st_pay receives in showPaySuccessful. Types not
// listed share 26, so a new type is counted there until it gets a case.
std::int64_t PayProtocal::channelCodeOf(std::int64_t payType) {
  switch (payType) {
    case PayType::kSms: return 21;
    case PayType::kAlipay: return 22;
    case PayType::kWeixinPay: return 23;
    case PayType::kBankPay: return 24;
    case PayType::kOtherPay: return 25;
    default: return 26;
  }
}

std::shared_ptr<AlertLayerBase> PayProtocal::showPaySuccessful(const OrderDataPtr& order) {
  if (!order || !order->getGoodsData()) {
    print_app("PayProtocal showPaySuccessful - no order or no goods");
    return nullptr;
  }
  auto controller = getTarget();
  auto alerts = controller ? controller->getAlertRootLayer() : nullptr;
  auto dialog = alerts ? alerts->showPaySuccessAlert(*order) : nullptr;
  if (dialog) adopt(*dialog);
  // The payment is passed to st_pay even when no dialog could be shown, for example after the
  // controller has gone.
  const GoodsData& goods = *order->getGoodsData();
  // Yuan times 100: goods at 6 yuan give 600, passed as both the first and the last argument, with
  // a quantity of 1.
  const double cash = std::floor(goods.getRmb() * 100.0);
  gAppMiddleMgr().st_pay(cash, channelCodeOf(order->getPayType()), std::to_string(goods.getId()), 1, cash);
  return dialog;
}

// ---- the pay-type choices

void PayProtocal::payTypePickerDidSelectedPayType(AlertLayerBase& dialog, const PayTypePtr& payType,
                                                  const BagItemPtr& coupon) {
  if (!payType) return;
  // An unsupported type only brings a toast; the picker stays open for another choice.
  if (!gMgr().getPayManager().enablePayType(payType->getId())) {
    toast(std::string(kNotSupported) + payType->getName());
    return;
  }
  PayRequest request;
  request.goods = goodsOfDialog(dialog);
  request.payType = payType->getId();
  request.reason = reasonOr(reasonOfDialog(dialog), pay::kUnknownReason);
  request.coupon = coupon;
  // The purchase goes on before the picker hides. The chosen type skips the recommendation in
  // payGoods, though a confirmation may still follow.
  payGoods(request);
  dialog.hide(true);
}

// Works like payTypePickerDidSelectedPayType but leaves the dialog open after starting the
// purchase.
void PayProtocal::packagePayTypePickerDidSelectedPayType(AlertLayerBase& dialog, const PayTypePtr& payType,
                                                         const BagItemPtr& coupon) {
  if (!payType) return;
  if (!gMgr().getPayManager().enablePayType(payType->getId())) {
    toast(std::string(kNotSupported) + payType->getName());
    return;
  }
  PayRequest request;
  request.goods = goodsOfDialog(dialog);
  request.payType = payType->getId();
  request.reason = reasonOr(reasonOfDialog(dialog), pay::kUnknownReason);
  request.coupon = coupon;
  payGoods(request);
}

void PayProtocal::payTypePickerDidClickedClose(AlertLayerBase& dialog) {
  // The goods are read before the dialog hides, then given to the controller as the cancelled
  // purchase.
  const GoodsDataPtr goods = goodsOfDialog(dialog);
  dialog.hide(true);
  if (auto controller = getTarget()) controller->didCancelPay(goodsValue(goods));
}

void PayProtocal::payFailDidSelectedPayType(AlertLayerBase& dialog, const PayTypePtr& payType,
                                            const BagItemPtr& coupon) {
  if (!payType) return;
  auto* failed = dynamic_cast<OrderDialog*>(&dialog);
  const OrderDataPtr order = failed ? failed->getOrderData() : nullptr;
  // The suffix marks the purchase as a retry in later reports. It is added to whatever reason the
  // failed order had, so a reason that already ends in it gets it again.
  const std::string reason =
      reasonOr(order ? order->getReason() : std::string(), pay::kUnknownReason) + std::string(kRetrySuffix);
  if (!gMgr().getPayManager().enablePayType(payType->getId())) {
    toast(std::string(kNotSupported) + payType->getName());
    return;
  }
  // The retry is a new request without the failed order's id; if it has a coupon, couponPay makes
  // a new id and locks again.
  PayRequest request;
  request.goods = goodsOfDialog(dialog);
  request.payType = payType->getId();
  request.reason = reason;
  request.coupon = coupon;
  payGoods(request);
  dialog.hide(true);
}

void PayProtocal::payFailDidClosed(AlertLayerBase& dialog) {
  // Closing the failure dialog counts as giving up the purchase, so the controller is told just as
  // when the picker is closed.
  if (auto controller = getTarget()) controller->didCancelPay(goodsValue(goodsOfDialog(dialog)));
  dialog.hide(true);
}

// ---- the configured dialogs' answers

namespace {

// The success dialog's buttons report which one closed it.
void reportSuccessDialogButton(const AlertLayerBase& dialog, std::string_view label) {
  // Missing order or goods are reported as empty values, so the closing is still counted.
  const auto* success = dynamic_cast<const OrderDialog*>(&dialog);
  const OrderDataPtr order = success ? success->getOrderData() : nullptr;
  const GoodsDataPtr goods = order ? order->getGoodsData() : nullptr;
  gRZSTMgr().stLEBuyAlertClosed(order ? Value(order->getReason()) : Value(), goods ? Value(goods->getId()) : Value(),
                                std::string(label));
}

}  // namespace

// Called first by the close handler, while the dialog still has its data.
void PayProtocal::stClose(AlertLayerBase& dialog) {
  if (dialog.getId() == AlertId::kPaySuccessAlert) reportSuccessDialogButton(dialog, "关闭");
}

// One button can carry different texts on different dialogs, so the handler passes a label for
// each of the two dialogs reported here. Other dialogs report nothing.
void PayProtocal::stButton(AlertLayerBase& dialog, const ButtonLabels& labels) {
  const std::optional<std::int64_t> id = dialog.getId();
  if (id == AlertId::kRechargeSecondaryConfirmation) {
    const PayRequest request = confirmedRequestOf(dialog);
    // An unknown diamond balance is reported as 0.
    gRZSTMgr().stLESecondaryConfirmClosed(gMgr().getUserManager().getDiamond().value_or(0), request.reason,
                                          request.goods ? Value(request.goods->getId()) : Value(),
                                          std::string(labels.confirmation),
                                          request.payType ? Value(*request.payType) : Value());
  } else if (id == AlertId::kPaySuccessAlert) {
    reportSuccessDialogButton(dialog, labels.success);
  }
}

void PayProtocal::alertDidClickedLeft(AlertLayerBase& dialog, RZButton&) {
  stButton(dialog, {.confirmation = "取消", .success = "VIP特权"});
  const std::optional<std::int64_t> id = dialog.getId();
  auto controller = getTarget();
  if (id == AlertId::kRechargeSecondaryConfirmation) {
    // Declining the confirmation cancels the purchase; the goods come from the request kept on the
    // dialog.
    if (controller) controller->didCancelPay(goodsValue(confirmedRequestOf(dialog).goods));
  } else if (id == AlertId::kPaySuccessAlert) {
    // The VIP privilege button opens the VIP dialog over the success dialog, which stays.
    if (controller) {
      controller->didPaySuccussfulAndDone(goodsValue(goodsOfDialog(dialog)));
      if (auto alerts = controller->getAlertRootLayer())
        alerts->showRegisteredDialog(AlertId::kVipAlertLayer, Value::map());
    }
    // Returning here skips the hide below, which is what keeps the success dialog open.
    return;
  }
  dialog.hide(true);
}

void PayProtocal::alertDidClickedRight(AlertLayerBase& dialog, RZButton& button) {
  stButton(dialog, {.confirmation = "确定", .success = "确定"});
  const std::optional<std::int64_t> id = dialog.getId();
  if (id == AlertId::kRechargeSecondaryConfirmation) {
    PayRequest request = confirmedRequestOf(dialog);
    // confirmed together with the kept pay type takes the request past the question in payGoods;
    // without confirmed, the same dialog could come up again. The earlier gates are still checked
    // once more.
    request.isPackage = false;
    request.confirmed = true;
    payGoods(request);
    dialog.hide(true);
    return;
  }
  if (id == AlertId::kCertificationWarming) {
    const auto* kept = dialog.findAttachment<CertificationHintCallback>();
    // The waiting purchase moves on to the form, whose save or cancel will answer it. The hint
    // then hides at the end of this function without calling the callback itself.
    if (kept) showCertificationAlert(kept->callback);
  } else if (id == AlertId::kPayFailed) {
    const auto* failed = dynamic_cast<const OrderDialog*>(&dialog);
    const OrderDataPtr order = failed ? failed->getOrderData() : nullptr;
    PayRequest request;
    request.goods = goodsOfDialog(dialog);
    // A pay type of 0 or less is left unset, so payGoods falls back on the recommendation or the
    // picker.
    if (order && order->getPayType() > 0) request.payType = order->getPayType();
    request.reason = (order ? order->getReason() : std::string()) + std::string(kRetrySuffix);
    // The coupon is the one currently chosen on the pressed button, not the one the failed order
    // had.
    request.coupon = couponItemDataOf(button);
    payGoods(request);
    dialog.hide(true);
    return;
  }
  dialog.hide(true);
}

void PayProtocal::alertDidClickedClose(AlertLayerBase& dialog) {
  stClose(dialog);
  const std::optional<std::int64_t> id = dialog.getId();
  if (id == AlertId::kCertificationWarming) {
    const auto* kept = dialog.findAttachment<CertificationHintCallback>();
    // Copied before the hide, because the attachment belongs to the dialog and may go with it.
    const CertificationCallback callback = kept ? kept->callback : CertificationCallback();
    dialog.hide(true);
    // Closing the hint counts as a refusal; in the mandatory mode that ends in callPayFailed.
    if (callback) callback(false);
    return;
  }
  if (id == AlertId::kPaySuccessAlert) {
    // Closing the success dialog also finishes the purchase for the controller, as the VIP button
    // does.
    if (auto controller = getTarget()) controller->didPaySuccussfulAndDone(goodsValue(goodsOfDialog(dialog)));
  }
  dialog.hide(true);
}

// ---- real-name certification

void PayProtocal::showCertificationHint(CertificationCallback callback) {
  auto controller = getTarget();
  auto alerts = controller ? controller->getAlertRootLayer() : nullptr;
  auto dialog = alerts ? alerts->addAlertLayerWithConfig(AlertId::kCertificationWarming) : nullptr;
  // With no dialog to hold it the callback is dropped, so the waiting purchase neither continues
  // nor fails.
  if (!dialog) return;
  dialog->attachment<CertificationHintCallback>().callback = std::move(callback);
  adopt(*dialog);
}

void PayProtocal::showCertificationAlert(CertificationCallback callback) {
  auto controller = getTarget();
  auto alerts = controller ? controller->getAlertRootLayer() : nullptr;
  if (!alerts) return;
  auto form = alerts->showRegisteredView(pay::kCertificationView, Value::map(), false);
  if (!form) return;
  // Attached after the form is shown, and replaces any callback the same form already held.
  form->attachment<CertificationHintCallback>().callback = std::move(callback);
  adopt(*form);
}

void PayProtocal::onCertificationAlertLayerSaveClicked(AlertLayerBase& form) {
  const auto* kept = form.findAttachment<CertificationHintCallback>();
  // Saving is passed on as certified. The mandatory gate then resumes the purchase, while the
  // optional one resumes it on either answer.
  if (kept && kept->callback) kept->callback(true);
}

void PayProtocal::onCertificationAlertLayerCancelClicked(AlertLayerBase& form) {
  const auto* kept = form.findAttachment<CertificationHintCallback>();
  // Unlike closing the hint, this only passes the answer on and does not hide the form.
  if (kept && kept->callback) kept->callback(false);
}

// ---- small services

void PayProtocal::adopt(AlertLayerBase& dialog) {
  auto controller = getTarget();
  // The dialog needs a shared pointer as its target, so the component is fetched through its
  // controller instead of passing this. Without a controller the dialog's target is left
  // unchanged.
  if (auto self = controller ? controller->getComponent<PayProtocal>() : nullptr) dialog.setTarget(self);
}

void PayProtocal::toast(const std::string& text) {
  auto controller = getTarget();
  // The text is dropped if the controller or its toast layer is absent.
  if (controller && controller->getToastRootLayer()) controller->getToastRootLayer()->addToast(text);
}

void PayProtocal::showPayLoading() {
  auto controller = getTarget();
  if (controller && controller->getLoadingRootLayer())
    controller->getLoadingRootLayer()->showPayLoading(gAppMiddleMgr().app_isAppStore());
}

void PayProtocal::hideLoading() {
  auto controller = getTarget();
  // Does nothing without a controller or loading layer, so failure paths can call it
  // unconditionally.
  if (controller && controller->getLoadingRootLayer()) controller->getLoadingRootLayer()->hideLoading();
}

}  // namespace mj
