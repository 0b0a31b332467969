#pragma once
// PayProtocal: the purchase flow every screen carries (a base component of every controller).
//
// payGoods takes a request to buy goods priced in yuan through its gates, in this order:
//   1. the guest limit (the guest login hint "进行充值" and stop);
//   2. real-name certification, while certification applies to payment and the player has none:
//      required (certificationNeedInPay): the hint 151, whose answer pays on or fails with
//      "未实名认证"; otherwise the form is offered once per purchase and the purchase goes on
//      whatever the answer;
//   3. the payment switch (closed, or no goods: stop without a word);
//   4. the pay type: without one the recommended one (none: the pay-type dialog); the
//      confirmation 52 opens for the debug pay types 32, 64 and 128 always, for non-package
//      goods bought without a pay type always, and otherwise only while SMS payment asks for a
//      confirmation; a request already confirmed goes on;
//   5. the payment: with a coupon the coupon is first locked on the game server under a new
//      local order id, then the pay manager starts the payment.
// The flow is the target of every dialog it opens (the pay-type dialog, the confirmation, the
// real-name hint and form, the pay failed and pay success dialogs) and answers them itself; its
// alertDidClicked* answers are not installed on the controller. The order results come back
// from the controller ("kDidUpdateOrderResult") to showPaySuccessful and showPayFailed.
//
// The cancel notice ("didCancelPay", through the controller) goes out exactly when the pay-type
// dialog or the pay failed dialog is closed and when the confirmation's left button is pressed.
//
// Money stays in whole fen until a text shows it.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/controllers/ControllerComponent.h"
#include "app/controllers/protocals/AlertRouting.h"
#include "app/controllers/protocals/PurchaseReports.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/ViewTarget.h"
#include "app/utils/MsgBus.h"

namespace mj {

class PayProtocal : public ControllerComponent,
                    public ViewTarget,
                    public PurchaseEntry,
                    public MsgListener,
                    public PayTypePickerDidSelectedPayType,
                    public PayTypePickerDidClickedClose,
                    public PackagePayTypePickerDidSelectedPayType,
                    public PayFailDidSelectedPayType,
                    public PayFailDidClosed,
                    public AlertDidClickedLeft,
                    public AlertDidClickedRight,
                    public AlertDidClickedClose,
                    public OnCertificationAlertLayerSaveClicked,
                    public OnCertificationAlertLayerCancelClicked {
 public:
  static constexpr std::string_view kGuestPayText = "进行<div1 fontcolor=#ff0000>充值</div1>";
  static constexpr std::string_view kNotCertified = "未实名认证";
  static constexpr std::string_view kNoPayType = "不可支付";
  static constexpr std::string_view kNotSupported = "您的设备不支持";
  static constexpr std::string_view kNetworkError = "网络错误";
  static constexpr std::string_view kChangeSuffix = "_换";
  static constexpr std::string_view kRetrySuffix = "_失";
  static constexpr std::int64_t kLimitPay = 2;

  std::string_view getName() const override { return "PayProtocal"; }
  std::vector<std::string_view> exportMethods() const override {
    return {"buyGoods",
            "payGoods",
            "showPayConfirmAlert",
            "showPayTypePicker",
            "showPayFailed",
            "showPaySuccessful",
            "payTypePickerDidSelectedPayType",
            "payTypePickerDidClickedClose",
            "packagePayTypePickerDidSelectedPayType",
            "payFailDidSelectedPayType",
            "payFailDidClosed"};
  }

  // The purchase entry of every screen: goods priced in yuan go to payGoods (no pay type, not
  // confirmed), else goods priced in diamonds open the diamond purchase dialog; goods of
  // neither kind, or none, do nothing. The coupon is the bag entry's table (couponOfButton).
  void buyGoods(const std::shared_ptr<const GoodsData>& goods, bool fromDialog, const std::string& reason,
                const Value& coupon) override;
  void payGoods(const PayRequest& request);
  std::shared_ptr<AlertLayerBase> showPayConfirmAlert(const PayRequest& request);
  // The pay-type dialog, or the pay failed dialog "不可支付" when the goods accepts no pay type.
  std::shared_ptr<AlertLayerBase> showPayTypePicker(const GoodsDataPtr& goods, const std::string& reason);
  std::shared_ptr<AlertLayerBase> showPayFailed(const OrderDataPtr& order);
  // Also reports the payment to the device bridge.
  std::shared_ptr<AlertLayerBase> showPaySuccessful(const OrderDataPtr& order);

  void payTypePickerDidSelectedPayType(AlertLayerBase& dialog, const PayTypePtr& payType,
                                       const BagItemPtr& coupon) override;
  void payTypePickerDidClickedClose(AlertLayerBase& dialog) override;
  void packagePayTypePickerDidSelectedPayType(AlertLayerBase& dialog, const PayTypePtr& payType,
                                              const BagItemPtr& coupon) override;
  void payFailDidSelectedPayType(AlertLayerBase& dialog, const PayTypePtr& payType, const BagItemPtr& coupon) override;
  void payFailDidClosed(AlertLayerBase& dialog) override;

  // The answers of the dialogs the flow opened, by their id.
  void alertDidClickedLeft(AlertLayerBase& dialog, RZButton& button) override;
  void alertDidClickedRight(AlertLayerBase& dialog, RZButton& button) override;
  void alertDidClickedClose(AlertLayerBase& dialog) override;
  void onCertificationAlertLayerSaveClicked(AlertLayerBase& form) override;
  void onCertificationAlertLayerCancelClicked(AlertLayerBase& form) override;

  // The channel code a successful payment is reported to the device with.
  static std::int64_t channelCodeOf(std::int64_t payType);
  // Whether a coupon lock is waiting for its answer.
  bool isLockingCoupon() const { return !pendingLocks_.empty(); }
  // The orders whose coupon lock is waiting for its answer.
  std::vector<std::string> lockingOrderIds() const;

 private:
  void normalPay(const GoodsDataPtr& goods, std::int64_t payType, const std::string& reason,
                 const std::optional<std::string>& orderId, const BagItemPtr& coupon);
  void couponPay(const GoodsDataPtr& goods, std::int64_t payType, const std::string& reason, const BagItemPtr& coupon);
  void didAnswerCouponLock(const Value& msg);
  void showCouponLockFailed(const GoodsDataPtr& goods, std::int64_t payType, const std::string& reason,
                            const std::string& orderId, const BagItemPtr& coupon, int code);
  std::shared_ptr<AlertLayerBase> callPayFailed(const GoodsDataPtr& goods, const std::string& reason,
                                                const std::string& error);
  void showCertificationHint(CertificationCallback callback);
  void showCertificationAlert(CertificationCallback callback);
  // Makes the flow the target of a dialog it pushed.
  void adopt(AlertLayerBase& dialog);
  void toast(const std::string& text);
  void showPayLoading();
  void hideLoading();
  // The statistics of a button of the confirmation or the success dialog, reported before the
  // button acts: the labels name the button in each of the two dialogs.
  struct ButtonLabels {
    std::string_view confirmation;
    std::string_view success;
  };
  void stButton(AlertLayerBase& dialog, const ButtonLabels& labels);
  void stClose(AlertLayerBase& dialog);

  struct PendingLock {
    GoodsDataPtr goods;
    std::int64_t payType = 0;
    std::string reason;
    std::string orderId;
    BagItemPtr coupon;
  };
  // By order id: the pay indicator gives up after 2 s and the player may buy again, so a lock
  // answer may come while another order waits for its own.
  std::map<std::string, PendingLock> pendingLocks_;
  bool listeningForLocks_ = false;
};

// The values a confirmation dialog keeps of the request it confirms.
PayRequest confirmedRequestOf(const AlertLayerBase& confirmation);

}  // namespace mj
