#pragma once
// The reports of the purchase dialogs, one small interface per operation (the convention of
// ViewTarget.h), and what the purchase components read of the dialogs that report.
//
// A purchase dialog reports to its target: the controller (set by the alert stack), which
// forwards the report to the component that exports it (PayProtocal, GoodsBuyAlertProtocal,
// PackageAlertProtocal, AchievementCompleteProtocal), or the purchase flow itself for the
// dialogs it opens and answers (it makes itself their target right after the push). A dialog
// whose target lacks the operation hides itself.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/uikit/AlertLayerBase.h"
#include "engine/base/Geometry.h"

namespace mj {

// The purchase records travel by shared handle only: naming them is enough here.
struct BagItemData;
class GoodsData;
class OrderData;
class PayTypeData;
using BagItemPtr = std::shared_ptr<BagItemData>;
using GoodsDataPtr = std::shared_ptr<GoodsData>;
using OrderDataPtr = std::shared_ptr<OrderData>;

// A purchase request: the arguments of payGoods (PayProtocal.h).
struct PayRequest {
  GoodsDataPtr goods;
  std::optional<std::int64_t> payType{};  // none: the recommended one
  bool isPackage = false;                 // a gift package or offer
  std::string reason{};                   // where the purchase began, carried into the order
  bool confirmed = false;                 // the player accepted the confirmation
  BagItemPtr coupon{};
  bool certificationShown = false;  // the real-name form was offered in this purchase
};

// ---- what the answers read of the dialogs (besides GoodsDialog, OfferDialog and
// BrokePackageDialog of AlertRouting.h)

// The pay failed and pay success dialogs' order (their goods and reason come through
// OfferDialog, AlertRouting.h).
class OrderDialog {
 public:
  virtual ~OrderDialog() = default;
  virtual OrderDataPtr getOrderData() const = 0;
};

// An offer whose decline (its left button's answer) code can run: the give-up offer at its
// deadline.
class DeclinableOffer {
 public:
  virtual ~DeclinableOffer() = default;
  virtual void decline() = 0;
};

// A dialog that grows out of a point on the screen (the recharge package).
class GrowsFromPoint {
 public:
  virtual ~GrowsFromPoint() = default;
  virtual void setStartShowPos(eng::Vec2 point) = 0;
};

// ---- pay types chosen

using PayTypePtr = std::shared_ptr<PayTypeData>;

class PayTypePickerDidSelectedPayType {
 public:
  virtual ~PayTypePickerDidSelectedPayType() = default;
  virtual void payTypePickerDidSelectedPayType(AlertLayerBase& dialog, const PayTypePtr& payType,
                                               const BagItemPtr& coupon) = 0;
};
class PayTypePickerDidClickedClose {
 public:
  virtual ~PayTypePickerDidClickedClose() = default;
  virtual void payTypePickerDidClickedClose(AlertLayerBase& dialog) = 0;
};
class PackagePayTypePickerDidSelectedPayType {
 public:
  virtual ~PackagePayTypePickerDidSelectedPayType() = default;
  virtual void packagePayTypePickerDidSelectedPayType(AlertLayerBase& dialog, const PayTypePtr& payType,
                                                      const BagItemPtr& coupon) = 0;
};
class PayFailDidSelectedPayType {
 public:
  virtual ~PayFailDidSelectedPayType() = default;
  virtual void payFailDidSelectedPayType(AlertLayerBase& dialog, const PayTypePtr& payType,
                                         const BagItemPtr& coupon) = 0;
};
class PayFailDidClosed {
 public:
  virtual ~PayFailDidClosed() = default;
  virtual void payFailDidClosed(AlertLayerBase& dialog) = 0;
};

// ---- the diamond purchase dialog

class GoodsBuyAlertDidClickedConfirm {
 public:
  virtual ~GoodsBuyAlertDidClickedConfirm() = default;
  virtual void goodsBuyAlertDidClickedConfirm(AlertLayerBase& dialog, const BagItemPtr& coupon) = 0;
};
class GoodsBuyAlertDidClickedClose {
 public:
  virtual ~GoodsBuyAlertDidClickedClose() = default;
  virtual void goodsBuyAlertDidClickedClose(AlertLayerBase& dialog) = 0;
};

// The store screen's controller switches its tabs in place; elsewhere the store is entered.
class StoreTabChanger {
 public:
  virtual ~StoreTabChanger() = default;
  virtual void changeStoreTab(std::int64_t tabId, std::int64_t subTabId) = 0;
};

// A table controller deals with an offer the player turned down: relief, a lower room or
// leaving, as the player's gold requires.
class CancelPayFollowUp {
 public:
  virtual ~CancelPayFollowUp() = default;
  virtual void dealWithAfterCancelPay() = 0;
};

// ---- gift package dialogs

class PackageAlertDidClickedCancel {
 public:
  virtual ~PackageAlertDidClickedCancel() = default;
  virtual void packageAlertDidClickedCancel(AlertLayerBase& dialog) = 0;
};
class PackageAlertDidClickedConfirm {
 public:
  virtual ~PackageAlertDidClickedConfirm() = default;
  virtual void packageAlertDidClickedConfirm(AlertLayerBase& dialog, const BagItemPtr& coupon) = 0;
};
class PackageAlertDidClickedClose {
 public:
  virtual ~PackageAlertDidClickedClose() = default;
  virtual void packageAlertDidClickedClose(AlertLayerBase& dialog) = 0;
};
class Package07OnGetClicked {
 public:
  virtual ~Package07OnGetClicked() = default;
  virtual void package07OnGetClicked(AlertLayerBase& dialog, const BagItemPtr& coupon) = 0;
};
class Package07FrameNodeDidClickedClose {
 public:
  virtual ~Package07FrameNodeDidClickedClose() = default;
  virtual void package07FrameNodeDidClickedClose(AlertLayerBase& dialog) = 0;
};

// ---- the achievement-complete dialog

class AchievementCompleteAlertDidClickedConfirm {
 public:
  virtual ~AchievementCompleteAlertDidClickedConfirm() = default;
  virtual void achievementCompleteAlertDidClickedConfirm(AlertLayerBase& dialog) = 0;
};
class AchievementCompleteAlertDidClickedShare {
 public:
  virtual ~AchievementCompleteAlertDidClickedShare() = default;
  virtual void achievementCompleteAlertDidClickedShare(AlertLayerBase& dialog) = 0;
};
class AchievementCompleteAlertDidClickedClose {
 public:
  virtual ~AchievementCompleteAlertDidClickedClose() = default;
  virtual void achievementCompleteAlertDidClickedClose(AlertLayerBase& dialog) = 0;
};

// ---- the real-name form

class OnCertificationAlertLayerSaveClicked {
 public:
  virtual ~OnCertificationAlertLayerSaveClicked() = default;
  virtual void onCertificationAlertLayerSaveClicked(AlertLayerBase& form) = 0;
};
class OnCertificationAlertLayerCancelClicked {
 public:
  virtual ~OnCertificationAlertLayerCancelClicked() = default;
  virtual void onCertificationAlertLayerCancelClicked(AlertLayerBase& form) = 0;
};

// The function a real-name hint or form keeps for its answer (true: certified).
using CertificationCallback = std::function<void(bool certified)>;

// Every report above that a controller answers (it forwards each to its component).
class PurchaseAnswers : public PayTypePickerDidSelectedPayType,
                        public PayTypePickerDidClickedClose,
                        public PackagePayTypePickerDidSelectedPayType,
                        public PayFailDidSelectedPayType,
                        public PayFailDidClosed,
                        public GoodsBuyAlertDidClickedConfirm,
                        public GoodsBuyAlertDidClickedClose,
                        public PackageAlertDidClickedCancel,
                        public PackageAlertDidClickedConfirm,
                        public PackageAlertDidClickedClose,
                        public Package07OnGetClicked,
                        public Package07FrameNodeDidClickedClose,
                        public AchievementCompleteAlertDidClickedConfirm,
                        public AchievementCompleteAlertDidClickedShare,
                        public AchievementCompleteAlertDidClickedClose {};

}  // namespace mj
