#pragma once
// The reports of the dialogs and panels that every controller answers, one small interface per
// operation (the convention of ViewTarget.h). The dialogs that send them come with their own
// screens; they ask their target (the controller) with targetAs<Report>() and hide themselves
// when it lacks the answer.

#include <cstdint>
#include <optional>

#include "app/uikit/AlertLayerBase.h"
#include "platform/value/Value.h"

namespace mj {

class TitleCompleteAlertDidClickedConfirm {
 public:
  virtual ~TitleCompleteAlertDidClickedConfirm() = default;
  virtual void titleCompleteAlertDidClickedConfirm(AlertLayerBase& alert) = 0;
};
class TitleCompleteAlertDidClickedShare {
 public:
  virtual ~TitleCompleteAlertDidClickedShare() = default;
  virtual void titleCompleteAlertDidClickedShare(AlertLayerBase& alert) = 0;
};
class TitleCompleteAlertDidClickedClose {
 public:
  virtual ~TitleCompleteAlertDidClickedClose() = default;
  virtual void titleCompleteAlertDidClickedClose(AlertLayerBase& alert) = 0;
};
class PlayerInfoAlertLayerClickedClose {
 public:
  virtual ~PlayerInfoAlertLayerClickedClose() = default;
  virtual void playerInfoAlertLayerClickedClose(AlertLayerBase& alert) = 0;
};
class RankmatchAlertDidClickedRule {
 public:
  virtual ~RankmatchAlertDidClickedRule() = default;
  virtual void rankmatchAlertDidClickedRule(AlertLayerBase& alert, bool byPlayer) = 0;
};
class UploadHeadLayerDidHide {
 public:
  virtual ~UploadHeadLayerDidHide() = default;
  virtual void uploadHeadLayerDidHide(AlertLayerBase& alert) = 0;
};
class GainAwardAlertDidClickedConfirm {
 public:
  virtual ~GainAwardAlertDidClickedConfirm() = default;
  virtual void gainAwardAlertDidClickedConfirm(AlertLayerBase& alert) = 0;
};
class GainAwardAlertDidClickedClose {
 public:
  virtual ~GainAwardAlertDidClickedClose() = default;
  virtual void gainAwardAlertDidClickedClose(AlertLayerBase& alert) = 0;
};
class UpdateLevelAlertDidClickedClose {
 public:
  virtual ~UpdateLevelAlertDidClickedClose() = default;
  virtual void updateLevelAlertDidClickedClose(AlertLayerBase& alert) = 0;
};

// The account-switch dialog takes the code of a failed HTTP login itself.
class LoginFailReceiver {
 public:
  virtual ~LoginFailReceiver() = default;
  virtual void loginFail(const Value& code) = 0;
};

// The sign-in wheel's spin button, pressed when an advertisement gave an extra spin.
class SignWheelSpin {
 public:
  virtual ~SignWheelSpin() = default;
  virtual void zhuanOnClicked() = 0;
};

// The bag's sell dialog: what it offers its answers, and its four reports.
class SaleItemDialog {
 public:
  virtual ~SaleItemDialog() = default;
  // The item on sale (none: the dialog has no item).
  virtual std::optional<std::int64_t> getItemId() const = 0;
  virtual std::optional<std::int64_t> getItemBid() const = 0;
  virtual std::optional<std::int64_t> getPrice() const = 0;
  virtual std::int64_t getSaleCount() const = 0;
  virtual std::int64_t getMaxCount() const = 0;
};
class SaleItemLayerDidClickedCancel {
 public:
  virtual ~SaleItemLayerDidClickedCancel() = default;
  virtual void saleItemLayerDidClickedCancel(AlertLayerBase& dialog) = 0;
};
class SaleItemLayerDidClickedSale {
 public:
  virtual ~SaleItemLayerDidClickedSale() = default;
  virtual void saleItemLayerDidClickedSale(AlertLayerBase& dialog) = 0;
};
class SaleItemLayerDidClickedSaleAll {
 public:
  virtual ~SaleItemLayerDidClickedSaleAll() = default;
  virtual void saleItemLayerDidClickedSaleAll(AlertLayerBase& dialog) = 0;
};
class SaleItemLayerDidClickedClose {
 public:
  virtual ~SaleItemLayerDidClickedClose() = default;
  virtual void saleItemLayerDidClickedClose(AlertLayerBase& dialog) = 0;
};

}  // namespace mj
