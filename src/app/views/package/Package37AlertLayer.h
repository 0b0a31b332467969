#pragma once
// Package37AlertLayer: the super ATM "超级提款机" (alert id 1085, view package.Package37AlertLayer).
// The player buys one gold tier; for the rest of the package's period the bought tier pays its
// gold again each time the player's gold has fallen below the tier's minimum.
//
// Two panels, made once and only shown or hidden afterwards: the buy panel while no tier is
// bought (up to three tier buttons with price, "无限领取" and the tier's gold, the first chosen;
// "立即抢购" buys the chosen tier as "超级提款机" without a coupon), and the claim panel once one is
// (gold paid out, the amount paid, the tier's gold, "低于…可领", the time left; "立即领取" asks
// for the gold only while the player's gold is below the minimum, else a toast says so). Every
// data update of the package ("handle_update_package_37") redraws it, so a paid tier turns the
// buy panel into the claim panel; an update without data, or the end of the period, closes it at
// once. Any abandoned purchase gives the buy button back.
//
// Closing: "关闭" is reported, then the home screen hides it and goes on with its start-up
// dialogs (activityAlertDidClickedClose), or the table that opened it after a hand goes on with
// the flag it gave (resetGame(closeNeedStart)) once it has hidden, or it simply hides. It posts no
// EVENT_PACKAGE_ALERT_CLOSED. Neither the back key nor a tap outside closes it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"
#include "app/views/game/TablePackageReports.h"
#include "app/views/package/PackageDialogSteps.h"
#include "engine/actions/Action.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
}

namespace mj {

// One tier button of the buy panel.
class Package37TierButton : public RZButton {
 public:
  using RZButton::RZButton;
  const char* getDescription() const override { return "Package37TierButton"; }
  int index = 0;
  GoodsDataPtr goods;
  std::string amountText;
  std::shared_ptr<eng::Node> choose;
  std::shared_ptr<eng::Label> price;
  std::shared_ptr<eng::Label> unlimited;
};

class Package37AlertLayer : public AlertLayerBase,
                            public PackageDialog,
                            public PackageCloseNeedStart,
                            public MsgListener {
 public:
  static constexpr eng::Size kSize{820, 520};
  static constexpr std::int64_t kPid = 37;
  static constexpr int kTierSlots = 3;
  static constexpr std::string_view kReason = "超级提款机";
  static constexpr std::string_view kBuyLabel = "立即抢购";
  static constexpr double kStep = 0.025;

  struct Params {
    Value data = Value::map();
    std::vector<GoodsDataPtr> goods;
  };
  static std::shared_ptr<Package37AlertLayer> create(Params params) {
    return makeView<Package37AlertLayer>(std::move(params));
  }
  explicit Package37AlertLayer(Params params);
  const char* getDescription() const override { return "Package37AlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  std::vector<GoodsDataPtr> getGoodsDataArr() const override { return goods_; }
  std::string getName() const override { return name_; }
  const Value& getData() const { return data_; }
  void setData(Value data) { data_ = std::move(data); }
  void setCloseNeedStart(bool flag) override { closeNeedStart_ = flag; }
  bool getCloseNeedStart() const override { return closeNeedStart_; }

  // The dialog's short gold amounts: "9999", "1万", "1.5万", "10.0万", "1.5亿"; "" for none.
  static std::string amountText(std::optional<std::int64_t> amount);

  // Shows the panel the data asks for.
  void updateAlert(const Value& data);
  void chooseTier(Package37TierButton& tier);
  void buyOnClicked(RZButton& button);
  void claimOnClicked(RZButton& button);
  void closeOnClicked();
  // One step of the time left (every 0.025 s).
  void remainStep();

  int getChosenIndex() const { return chosen_; }
  const std::vector<std::shared_ptr<Package37TierButton>>& getTierButtons() const { return tiers_; }
  const std::shared_ptr<eng::Node>& getBuyPanel() const { return buyPanel_; }
  const std::shared_ptr<eng::Node>& getClaimPanel() const { return claimPanel_; }
  const std::shared_ptr<RZButton>& getBuyButton() const { return buyButton_; }
  const std::shared_ptr<RZButton>& getClaimButton() const { return claimButton_; }
  const std::shared_ptr<RZButton>& getCloseButton() const { return closeButton_; }
  std::optional<std::int64_t> getClaimMinimum() const { return claimMinimum_; }
  // The panels' labels by their layout names ("text_gold", "text_time", ...).
  std::shared_ptr<eng::Label> labelNamed(const std::string& name) const;

 private:
  void buildBuyPanel();
  void buildClaimPanel();
  void showBuyPanel();
  void showClaimPanel();
  void stopRemainTime(bool close);
  void closeOnClickedButton(RZButton& button);
  void handleDidCancelPay(const Value& msg);
  void handleUpdate(const Value& msg);
  void report(std::string_view label, const GoodsDataPtr& goods) const;

  Value data_;
  std::string name_;
  std::vector<GoodsDataPtr> goods_;
  int chosen_ = 0;
  double accumulated_ = 0.0;
  std::optional<std::int64_t> endTimestamp_;
  bool closeNeedStart_ = false;
  std::optional<std::int64_t> claimMinimum_;
  std::shared_ptr<eng::Node> root_;
  std::shared_ptr<eng::Node> nodeButton_;
  std::shared_ptr<eng::Node> buyPanel_;
  std::shared_ptr<eng::Node> claimPanel_;
  std::vector<std::shared_ptr<Package37TierButton>> slots_;
  std::vector<std::shared_ptr<Package37TierButton>> tiers_;
  std::shared_ptr<RZButton> buyButton_;
  std::shared_ptr<RZButton> claimButton_;
  std::shared_ptr<RZButton> closeButton_;
  std::shared_ptr<eng::Label> remainLabel_;
  eng::ActionPtr remainTimer_;
};

// Registers the dialog by its package number.
void registerPackage37Dialog();

}  // namespace mj
