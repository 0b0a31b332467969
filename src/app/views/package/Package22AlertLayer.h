#pragma once
// Package22AlertLayer: the back-to-peak offer "重回巅峰" (alert id 1075) to a player who lost the
// gold he once had. It shows his peak in ten-thousands ("123万"), the price of the goods that
// fits that peak (looked up from the peak each time), a countdown and the buy button with the
// coupon badge of its own style; it marks itself shown for the player when it is built.
//
// Buying takes the badge's coupon and buys the fitting goods as "重回巅峰"; once the offer has run
// out a tap only shows "亲爱的玩家活动已结束", and a peak no goods fits buys nothing. The end of
// the countdown closes the dialog. A paid order of the package ("peakness_package_pay_result")
// closes it, a failed one gives the button back, as does an abandoned purchase of the fitting
// goods. The close button announces EVENT_PACKAGE_ALERT_CLOSED {pid 22, endTimestamp} while the
// dialog is still on the stack, then hides it; it reports nothing. Neither the back key nor a
// tap outside closes it.
//
// registerPackage22Dialog registers it by its id: it opens from the package manager's package-22
// information ({data = information}) and reports the opening with the fitting goods as shown
// automatically; nothing without the information.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/RZButton.h"
#include "app/views/package/PackageDialogSteps.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
}

namespace mj {

class Package22AlertLayer : public AlertLayerBase, public PackageDialog {
 public:
  static constexpr eng::Size kSize{760, 500};
  static constexpr std::int64_t kPid = 22;
  static constexpr std::string_view kName = "重回巅峰";
  static constexpr std::string_view kEndedToast = "亲爱的玩家活动已结束";
  static constexpr const char* kSheet = "texture/package_22.plist";

  // {data = package information}.
  static std::shared_ptr<Package22AlertLayer> create(const Value& params) {
    return makeView<Package22AlertLayer>(params);
  }
  explicit Package22AlertLayer(const Value& params);
  const char* getDescription() const override { return "Package22AlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  std::vector<GoodsDataPtr> getGoodsDataArr() const override;
  std::string getName() const override { return std::string(kName); }
  // The goods that fits the information's peak, or none.
  GoodsDataPtr fittingGoods() const;
  // "123万" for a peak of 1,234,567.
  static std::string peakText(std::int64_t maxGold);

  void buyOnClicked(RZButton& button);
  void closeOnClicked();

  std::optional<std::int64_t> getEndTimestamp() const { return endTimestamp_; }
  std::int64_t getPackageId() const { return kPid; }
  const Value& getPackageInfo() const { return packageInfo_; }
  bool getPackageTimeUp() const { return steps_.isExpired(); }
  const std::shared_ptr<eng::Label>& getTimeLabel() const { return timeLabel_; }
  const std::shared_ptr<RZButton>& getBuyButton() const { return buyBtn_; }
  const std::shared_ptr<RZButton>& getCloseButton() const { return closeBtn_; }
  const std::shared_ptr<eng::Label>& getPeakLabel() const { return peakLabel_; }
  const std::shared_ptr<eng::Label>& getPriceLabel() const { return priceLabel_; }

 private:
  Value packageInfo_;
  std::optional<std::int64_t> endTimestamp_;
  package::PackageDialogSteps steps_;
  MsgListener listener_;
  std::shared_ptr<eng::Label> timeLabel_;
  std::shared_ptr<eng::Label> peakLabel_;
  std::shared_ptr<eng::Label> priceLabel_;
  std::shared_ptr<RZButton> buyBtn_;
  std::shared_ptr<RZButton> closeBtn_;
};

// The dialog's factory under its alert id.
void registerPackage22Dialog();

}  // namespace mj
