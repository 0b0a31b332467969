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
  // A value that is not a list and an empty list both give "nil", so the dialog reports hold a
  // visible text in this place. Pay types 1 and 4 give "1,4".
  if (!shown.isList() || shown.empty()) return "nil";
  return st::joinList(shown, ",");
}

}  // namespace

void STManager::stLEStoreBuyClicked(const Value& diamonds, const Value& goodsId, const Value& payType,
                                    const Value& hasFirstGift) {
  addFields(kLEStoreBuyClicked, diamonds, goodsId, payType, hasFirstGift);
}

void STManager::stLEPayAlertShowed(const Value& reason, const Value& goodsId, const Value& payType,
                                   const Value& shownPayTypes, const Value& hasFirstGift, const Value& extra) {
  // The diamonds and the scene come from the manager at the moment of the report, not from the
  // caller. Report before the balance or the scene changes, or the fields describe a later state.
  addFields(kLEPayAlertShowed, getDiamond(), getSceneName(), reason, goodsId, payType, shownPayTypesText(shownPayTypes),
            hasFirstGift, extra);
}

void STManager::stLEPayAlertButtonClicked(const Value& reason, const Value& goodsId, const Value& payType,
                                          const Value& button, const Value& shownPayTypes, const Value& hasFirstGift,
                                          const Value& extra) {
  // The button goes in front of the pay type, although the parameters come the other way round.
  // The pay type is thus the sixth field here and the fifth in stLEPayAlertShowed, and each field
  // after it is also one place later.
  addFields(kLEPayAlertButtonClicked, getDiamond(), getSceneName(), reason, goodsId, button, payType,
            shownPayTypesText(shownPayTypes), hasFirstGift, extra);
}

void STManager::stLESecondaryConfirmClosed(const Value& diamonds, const Value& reason, const Value& goodsId,
                                           const Value& button, const Value& payType) {
  // Here the caller supplies the diamonds, while the two reports above ask getDiamond(). The scene
  // still comes from the manager.
  addFields(kLESecondaryConfirmClosed, diamonds, getSceneName(), reason, goodsId, button, payType);
}

void STManager::stLEEnterPay(const Value& reason, const Value& goodsId, const Value& payType, const Value& orderId,
                             const Value& message) {
  // Starts with the scene, the reason and the goods like the order reports, but has no price and
  // puts the pay type before the order id.
  addFields(kLEEnterPay, getSceneName(), reason, goodsId, payType, orderId, message);
}

// Shared by stLEPayOrderStatus and stLEPayResult, so both events have the same layout. With
// payName "abc" and error code 5 the joined field is "abc_5"; without a payName it is the code
// alone, with no leading underscore.
void STManager::recordOrder(int eventId, const OrderReport& order) {
  // The pay channel's name and its error code travel as one field.
  const std::string payError =
      order.payName.isAbsent() ? st::fieldText(order.errorCode) : st::joinWith("_", order.payName, order.errorCode);
  // Ten fields, read from the order as it is at the call, with the scene in front. A field added
  // in the middle would move the later ones for both events.
  addFields(eventId, getSceneName(), order.reason, order.goodsId, order.price, order.orderId, order.status,
            order.payType, order.error, payError, order.hasFirstGift);
}

void STManager::stLEPayOrderStatus(const OrderReport& order) { recordOrder(kLEPayOrderStatus, order); }

void STManager::stLEPayResult(const OrderReport& order) { recordOrder(kLEPayResult, order); }

void STManager::stLEBuyAlertClosed(const Value& reason, const Value& goodsId, const Value& button) {
  // Has the scene but no diamonds, unlike the report of the confirm dialog, so the reason is the
  // second field here.
  addFields(kLEBuyAlertClosed, getSceneName(), reason, goodsId, button);
}

void STManager::stLEBuySuccAlertButtonClicked(const Value& itemId, const Value& button) {
  // Button first: the order the log server reads.
  addFields(kLEBuySuccAlertButtonClicked, button, itemId);
}

void STManager::stLEPackageShowed(const Value& packageId, const Value& goodsId) {
  addFields(kLEPackageShowed, packageId, goodsId);
}

void STManager::stLEPackageMenuClicked(const Value& packageId, const Value& goodsId, const Value& button) {
  addFields(kLEPackageMenuClicked, packageId, goodsId, button);
}

void STManager::stLESpecialOfferGiftClicked(const Value& goodsId) { addFields(kLESpecialOfferGiftClicked, goodsId); }

void STManager::stLENewbiePackageGetButtonClicked(const Value& value) {
  addFields(kLENewbiePackageGetButtonClicked, value);
}

void STManager::stLELuckyPackageAlertShow(const Value& roomId, const Value& noDrawsLeft, const Value& drawTimes,
                                          const Value& luckyId) {
  // The lucky id closes the label in all three lucky package reports. Its position differs: fourth
  // here, sixth when a button is pressed in the dialog and fifth in the activity report.
  addFields(kLELuckyPackageAlertShow, roomId, noDrawsLeft, drawTimes, luckyId);
}

void STManager::stLELuckyPackageAlertButtonClicked(const Value& roomId, const Value& noDrawsLeft,
                                                   const Value& drawTimes, const Value& button, const Value& payType,
                                                   const Value& luckyId) {
  // The button and the pay type are inserted before the lucky id; the first three fields match
  // those of stLELuckyPackageAlertShow.
  addFields(kLELuckyPackageAlertButtonClicked, roomId, noDrawsLeft, drawTimes, button, payType, luckyId);
}

void STManager::stLEActivityLuckyPackageButtonClicked(const Value& noDrawsLeft, const Value& drawTimes,
                                                      const Value& button, const Value& payType, const Value& luckyId) {
  // Has no room id, so each field stands one place earlier than in the dialog's button report.
  addFields(kLEActivityLuckyPackageButtonClicked, noDrawsLeft, drawTimes, button, payType, luckyId);
}

void STManager::stLEBrokePackageAlertButtonClicked(const Value& roomId, const Value& button) {
  // The event constant has a longer name than the method. Search for the constant when tracing
  // this event.
  addFields(kLEBrokePackageConfirmCloseAlertButtonClicked, roomId, button);
}

void STManager::stLEBeanPackageAlertShow(const Value& roomId, const Value& beans, const Value& goodsIds) {
  // The offered goods share one field, so ids 11 and 12 are written as "11,12". What an empty list
  // prints is left to joinList, since there is no "nil" branch here as in shownPayTypesText.
  addFields(kLEBeanPackageAlertShow, roomId, beans, st::joinList(goodsIds, ","));
}

void STManager::stLEBeanPackageAlertClickBuyButton(const Value& roomId, const Value& beans, const Value& goodsId) {
  // Matches the show report field for field, except that the third one is the single goods id
  // chosen and not the list.
  addFields(kLEBeanPackageAlertClickBuyButton, roomId, beans, goodsId);
}

void STManager::stLEHuiGuiPackageTrigger(const Value& awardedToday, const Value& day) {
  addFields(kLEHuiGuiPackageTrigger, awardedToday, day);
}

void STManager::stLEBenFenPackageShow(const Value& button, const Value& amount) {
  addFields(kLEBenFenPackageShow, button, amount);
}

void STManager::stLEPackage18AlertBtnClick(const Value& button) { addFields(kLEPackage18AlertBtnClick, button); }

void STManager::stLEPackage38ButtonClicked(const Value& button, const Value& canBuy, const Value& payType,
                                           const Value& progress) {
  addFields(kLEPackage38ButtonClicked, button, canBuy, payType, progress);
}

void STManager::stLEPackage37ButtonShowedInTable(const Value& roomId, const Value& state) {
  addFields(kLEPackage37ButtonShowedInTable, roomId, state);
}

void STManager::stLEPackage37ButtonClickedInTable(const Value& roomId, const Value& state, const Value& shortOfGold) {
  // The first two fields are those of the show report; shortOfGold is added only for the click.
  addFields(kLEPackage37ButtonClickedInTable, roomId, state, shortOfGold);
}

void STManager::stLESeatPackageClicked(const Value& roomId, const Value& packageId) {
  addFields(kLESeatPackageClicked, roomId, packageId);
}

void STManager::stLETableCouponPackageClicked(const Value& roomId, const Value& couponId) {
  // This event's constant and the next one's have no "LE" in their names, unlike the methods, so a
  // search by method name does not find them.
  addFields(kTableCouponPackageClicked, roomId, couponId);
}

void STManager::stLEFRCouponPackageClicked(const Value& couponId) { addFields(kFRCouponPackageClicked, couponId); }

void STManager::stLEStoreFreePackageShowed(const Value& shown) { addFields(kLEStoreFreePackageShowed, shown); }

}  // namespace mj
