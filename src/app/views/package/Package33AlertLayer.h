#pragma once
// Package33AlertLayer: the special-offer gold package (alert id 1073, view
// package.Package33AlertLayer): three gold offers side by side, each with its discount badge
// ("%d折", or "%0.1f折" when the discount is not one digit), its gold ("N万金币") and a buy button
// ("特价%d元", or "已购买" and disabled once bought), and the countdown "抢购倒计时：%s" to the
// offer's deadline (the next midnight when the data has none); once past it the text reads
// "活动时间已过期！" and the buttons do nothing.
//
// A paid order does not close the dialog: the engine posts the offers after it
// (EVENT_SPECIAL_OFFER_GOLD_PAY_RESULT {orderData, displayArr}) and they are shown again (a
// countdown that had run out starts again towards the next midnight). "didCancelPay" sets every
// button again from its bought flag. The close button posts EVENT_PACKAGE_ALERT_CLOSED {pid 33,
// endTimestamp} and hands the dialog to the controller's activityAlertDidClickedClose (the home
// screen goes on with its start-up dialogs), else hides it; no statistic. The back key hides it
// and nothing else; a tap outside does not close it.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"
#include "app/views/package/PackageDialogSteps.h"
#include "engine/actions/Action.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
}  // namespace eng

namespace mj {

class Package33AlertLayer : public AlertLayerBase, public PackageDialog {
 public:
  static constexpr eng::Size kSize{800, 558};
  static constexpr std::int64_t kPid = 33;
  static constexpr int kOffers = 3;

  struct Offer {
    GoodsDataPtr goods;
    bool isPay = false;
  };
  static std::shared_ptr<Package33AlertLayer> create(PackageAlertData data) {
    return makeView<Package33AlertLayer>(std::move(data));
  }
  explicit Package33AlertLayer(PackageAlertData data);
  const char* getDescription() const override { return "Package33AlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  std::vector<GoodsDataPtr> getGoodsDataArr() const override { return goodsDataArr_; }
  std::string getName() const override { return name_; }

  // The badge's text and scale for a discount.
  static std::pair<std::string, float> discountText(double discount);
  // The offers of a display list {gid, isPay} (rows whose goods are unknown are left out).
  static std::vector<Offer> offersOf(const Value& displayArr);

  void showOffers(std::vector<Offer> offers);
  void buyOnClicked(RZButton& button);
  void closeOnClicked(RZButton& button);
  void onPayResult(const Value& msg);
  void onCancelPay(const Value& msg);
  void countdownTick();

  std::int64_t getDeadline() const { return deadline_; }
  bool isCountdownOver() const { return countdownOver_; }
  const std::vector<Offer>& getOffers() const { return offers_; }
  std::shared_ptr<RZButton> getOfferButton(int i) const;
  std::string getOfferButtonTitle(int i) const;
  std::string getBadgeText(int i) const;
  std::string getCountdownText() const;
  const std::shared_ptr<RZButton>& getCloseButton() const { return close_; }

 private:
  void startCountdown();
  void setButtonState(int i);

  Value alertInfo_;
  std::vector<GoodsDataPtr> goodsDataArr_;
  std::string name_;
  Value config_;
  std::int64_t deadline_ = 0;
  bool countdownOver_ = false;
  std::vector<Offer> offers_;
  std::array<std::string, kOffers> titles_{};
  std::array<std::shared_ptr<RZButton>, kOffers> buttons_{};
  std::array<std::shared_ptr<eng::Label>, kOffers> badges_{};
  std::array<std::shared_ptr<eng::Node>, kOffers> prices_{};
  std::shared_ptr<eng::Node> panel_;
  std::shared_ptr<eng::Label> countdown_;
  std::shared_ptr<RZButton> close_;
  eng::ActionPtr ticker_;
  MsgListener listener_;
};

// Registers the dialog by its package number.
void registerPackage33Dialog();

}  // namespace mj
