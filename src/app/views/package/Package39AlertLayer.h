#pragma once
// Package39AlertLayer: the avenger offer "复仇者礼包" (alert id 1087, view package.Package39AlertLayer)
// at an online table when the player's gold ran out in the hand and the table asks him to pay up.
// One goods, "仅需…元即可获得…金币", and a count from 10 that drops each second (the first step at
// once) and closes the dialog at 0.
//
// Buying takes the badge's coupon, disables the button, pauses the count and buys as
// "复仇者礼包"; an abandoned purchase gives the button back and resumes the count (one step at
// once); only one count runs at a time. A paid order ("package39PayResult") stops every timed
// action of the dialog (the opener's deadline too) and hides it. Closing by its button ("关闭"
// reported), by the end of the count or at once for want of goods stops those actions, hides it
// and hands the charge status back to the table (Package39Closing of the scene's root layer).
// It posts no EVENT_PACKAGE_ALERT_CLOSED; neither the back key nor a tap outside closes it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"
#include "app/views/package/PackageDialogSteps.h"
#include "engine/actions/Action.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
}

namespace mj {

class Package39AlertLayer : public AlertLayerBase, public PackageDialog, public MsgListener {
 public:
  static constexpr eng::Size kSize{720, 440};
  static constexpr std::int64_t kPid = 39;
  static constexpr int kCountFrom = 10;
  static constexpr std::string_view kReason = "复仇者礼包";
  static constexpr std::string_view kBuyTitle = "立即购买";

  struct Params {
    Value data = Value::map();
    std::vector<GoodsDataPtr> goods;
  };
  static std::shared_ptr<Package39AlertLayer> create(Params params) {
    return makeView<Package39AlertLayer>(std::move(params));
  }
  explicit Package39AlertLayer(Params params);
  const char* getDescription() const override { return "Package39AlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  std::vector<GoodsDataPtr> getGoodsDataArr() const override { return goods_; }
  std::string getName() const override { return name_; }

  void buyOnClicked(RZButton& button);
  void closeOnClicked(RZButton& button);
  // One step of the count.
  void countStep();
  // The table takes the charge status back (when the current screen is a table).
  static void handBackChargeStatus();

  int getCount() const { return count_; }
  bool isCounting() const { return counter_ != nullptr; }
  const std::shared_ptr<RZButton>& getBuyButton() const { return buyButton_; }
  const std::shared_ptr<RZButton>& getCloseButton() const { return closeButton_; }
  const std::shared_ptr<eng::Label>& getTimeLabel() const { return timeLabel_; }
  const std::shared_ptr<eng::Label>& getPriceLabel() const { return priceLabel_; }
  const std::shared_ptr<eng::Label>& getGoldLabel() const { return goldLabel_; }

 private:
  void startCount();
  void stopCount();
  void closeDialog();
  void handleDidCancelPay(const Value& msg);
  void handlePaid(const Value& msg);

  Value data_;
  std::string name_;
  std::vector<GoodsDataPtr> goods_;
  int count_ = kCountFrom;
  bool closing_ = false;
  eng::ActionPtr counter_;
  std::shared_ptr<RZButton> buyButton_;
  std::shared_ptr<RZButton> closeButton_;
  std::shared_ptr<eng::Label> timeLabel_;
  std::shared_ptr<eng::Label> priceLabel_;
  std::shared_ptr<eng::Label> goldLabel_;
};

// Registers the dialog by its package number.
void registerPackage39Dialog();

}  // namespace mj
