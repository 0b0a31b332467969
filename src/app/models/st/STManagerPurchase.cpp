// Reports of the way to a purchase: the shop's buy buttons, the purchase and pay-type dialogs,
// the start of a payment and each state of an order, the dialogs after a purchase, and the gift
// package screens and the table's package and coupon buttons.

#include "app/configs/RZEventKeyConfig.h"
#include "app/models/st/STManager.h"
#include "app/models/st/StLabel.h"

namespace mj {

using st::fields;

namespace {

// The pay types a dialog offers, joined by ","; "nil" when there are none.
std::string shownPayTypesText(const Value& shown) {
  if (!shown.isList() || shown.empty()) return "nil";
  return st::joinList(shown, ",");
}

}  // namespace

void STManager::stLEStoreBuyClicked(const Value& diamonds, const Value& goodsId, const Value& payType,
                                    const Value& hasFirstGift) {
  addEvent(kLEStoreBuyClicked, fields(diamonds, goodsId, payType, hasFirstGift));
}

void STManager::stLEPayAlertShowed(const Value& reason, const Value& goodsId, const Value& payType,
                                   const Value& shownPayTypes, const Value& hasFirstGift, const Value& extra) {
  addEvent(kLEPayAlertShowed, fields(getDiamond(), getSceneName(), reason, goodsId, payType,
                                     shownPayTypesText(shownPayTypes), hasFirstGift, extra));
}

void STManager::stLEPayAlertButtonClicked(const Value& reason, const Value& goodsId, const Value& payType,
                                          const Value& button, const Value& shownPayTypes, const Value& hasFirstGift,
                                          const Value& extra) {
  addEvent(kLEPayAlertButtonClicked, fields(getDiamond(), getSceneName(), reason, goodsId, button, payType,
                                            shownPayTypesText(shownPayTypes), hasFirstGift, extra));
}

void STManager::stLESecondaryConfirmClosed(const Value& diamonds, const Value& reason, const Value& goodsId,
                                           const Value& button, const Value& payType) {
  addEvent(kLESecondaryConfirmClosed, fields(diamonds, getSceneName(), reason, goodsId, button, payType));
}

void STManager::stLEEnterPay(const Value& reason, const Value& goodsId, const Value& payType, const Value& orderId,
                             const Value& message) {
  addEvent(kLEEnterPay, fields(getSceneName(), reason, goodsId, payType, orderId, message));
}

void STManager::recordOrder(int eventId, const OrderReport& order) {
  // The pay channel's name and its error code travel as one field.
  const std::string payError =
      order.payName.isAbsent() ? st::fieldText(order.errorCode) : st::joinWith("_", order.payName, order.errorCode);
  addEvent(eventId, fields(getSceneName(), order.reason, order.goodsId, order.price, order.orderId, order.status,
                           order.payType, order.error, payError, order.hasFirstGift));
}

void STManager::stLEPayOrderStatus(const OrderReport& order) { recordOrder(kLEPayOrderStatus, order); }

void STManager::stLEPayResult(const OrderReport& order) { recordOrder(kLEPayResult, order); }

void STManager::stLEBuyAlertClosed(const Value& reason, const Value& goodsId, const Value& button) {
  addEvent(kLEBuyAlertClosed, fields(getSceneName(), reason, goodsId, button));
}

void STManager::stLEBuySuccAlertButtonClicked(const Value& itemId, const Value& button) {
  // Button first: the order the log server reads.
  addEvent(kLEBuySuccAlertButtonClicked, fields(button, itemId));
}

void STManager::stLEPackageShowed(const Value& packageId, const Value& goodsId) {
  addEvent(kLEPackageShowed, fields(packageId, goodsId));
}

void STManager::stLEPackageMenuClicked(const Value& packageId, const Value& goodsId, const Value& button) {
  addEvent(kLEPackageMenuClicked, fields(packageId, goodsId, button));
}

void STManager::stLESpecialOfferGiftClicked(const Value& goodsId) {
  addEvent(kLESpecialOfferGiftClicked, fields(goodsId));
}

void STManager::stLENewbiePackageGetButtonClicked(const Value& value) {
  addEvent(kLENewbiePackageGetButtonClicked, fields(value));
}

void STManager::stLELuckyPackageAlertShow(const Value& roomId, const Value& noDrawsLeft, const Value& drawTimes,
                                          const Value& luckyId) {
  addEvent(kLELuckyPackageAlertShow, fields(roomId, noDrawsLeft, drawTimes, luckyId));
}

void STManager::stLELuckyPackageAlertButtonClicked(const Value& roomId, const Value& noDrawsLeft,
                                                   const Value& drawTimes, const Value& button, const Value& payType,
                                                   const Value& luckyId) {
  addEvent(kLELuckyPackageAlertButtonClicked, fields(roomId, noDrawsLeft, drawTimes, button, payType, luckyId));
}

void STManager::stLEActivityLuckyPackageButtonClicked(const Value& noDrawsLeft, const Value& drawTimes,
                                                      const Value& button, const Value& payType,
                                                      const Value& luckyId) {
  addEvent(kLEActivityLuckyPackageButtonClicked, fields(noDrawsLeft, drawTimes, button, payType, luckyId));
}

void STManager::stLEBrokePackageAlertButtonClicked(const Value& roomId, const Value& button) {
  addEvent(kLEBrokePackageConfirmCloseAlertButtonClicked, fields(roomId, button));
}

void STManager::stLEBeanPackageAlertShow(const Value& roomId, const Value& beans, const Value& goodsIds) {
  addEvent(kLEBeanPackageAlertShow, fields(roomId, beans, st::joinList(goodsIds, ",")));
}

void STManager::stLEBeanPackageAlertClickBuyButton(const Value& roomId, const Value& beans, const Value& goodsId) {
  addEvent(kLEBeanPackageAlertClickBuyButton, fields(roomId, beans, goodsId));
}

void STManager::stLEHuiGuiPackageTrigger(const Value& awardedToday, const Value& day) {
  addEvent(kLEHuiGuiPackageTrigger, fields(awardedToday, day));
}

void STManager::stLEBenFenPackageShow(const Value& button, const Value& amount) {
  addEvent(kLEBenFenPackageShow, fields(button, amount));
}

void STManager::stLEPackage18AlertBtnClick(const Value& button) {
  addEvent(kLEPackage18AlertBtnClick, fields(button));
}

void STManager::stLEPackage38ButtonClicked(const Value& button, const Value& canBuy, const Value& payType,
                                           const Value& progress) {
  addEvent(kLEPackage38ButtonClicked, fields(button, canBuy, payType, progress));
}

void STManager::stLEPackage37ButtonShowedInTable(const Value& roomId, const Value& state) {
  addEvent(kLEPackage37ButtonShowedInTable, fields(roomId, state));
}

void STManager::stLEPackage37ButtonClickedInTable(const Value& roomId, const Value& state, const Value& shortOfGold) {
  addEvent(kLEPackage37ButtonClickedInTable, fields(roomId, state, shortOfGold));
}

void STManager::stLESeatPackageClicked(const Value& roomId, const Value& packageId) {
  addEvent(kLESeatPackageClicked, fields(roomId, packageId));
}

void STManager::stLETableCouponPackageClicked(const Value& roomId, const Value& couponId) {
  addEvent(kTableCouponPackageClicked, fields(roomId, couponId));
}

void STManager::stLEFRCouponPackageClicked(const Value& couponId) {
  addEvent(kFRCouponPackageClicked, fields(couponId));
}

void STManager::stLEStoreFreePackageShowed(const Value& shown) {
  addEvent(kLEStoreFreePackageShowed, fields(shown));
}

}  // namespace mj
