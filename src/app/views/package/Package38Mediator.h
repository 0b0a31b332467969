#pragma once
// The lucky pick-one-of-three panel of package 38, shared by the package dialog and the activity
// centre's choice tab: one goods sold with a gift the player picks from three items, and the
// package's progress towards its target, at which every item shows the double badge.
//
// newPackage38Panel() draws the panel's named nodes; Package38Mediator works on them:
// - the description "Node_desc" (gold and price, packed leftwards from the gold), the gold line
//   "Text_gold" ("%d金币"), three slots "Image_item1".."Image_item3" (the item's icon opening the
//   item card, "Button_choose" picking it, "Text_count" with "天" for time-limited items,
//   "Sprite_double" at the target), the tips ("Node_tip1" with the games still to play in
//   "Text_times", or "Node_tip2" once the target is reached), the progress bar and "Button_pay";
// - the pick: slot 1 when built, moved by the choose buttons (the chosen one is disabled);
// - buying: the pay tap disables the button, sends the pick to the server
//   (requestPackageUpdate {pid, level = 1..3}) and tells the host; the purchase starts only when
//   the server confirms the pick ("package38UpdateInfoSuccessful" after the tap). An abandoned
//   purchase of its goods or a failed payment gives the button back; the package's newer
//   information refills the panel (the button by isAbleBuy: "立即购买" or "明天可买").
// Every panel hears every package-38 event; only the one whose pay tap is pending buys.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/models/goods/GoodsData.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"
#include "platform/value/Value.h"

namespace mj {

// The host of a panel hears of pay taps.
class Package38MediatorOnPayButtonOnClicked {
 public:
  virtual ~Package38MediatorOnPayButtonOnClicked() = default;
  virtual void package38MediatorOnPayButtonOnClicked(RZButton& button) = 0;
};

// The panel's nodes, unfilled.
inline constexpr eng::Size kPackage38PanelSize{620.0f, 380.0f};
std::shared_ptr<eng::Node> newPackage38Panel();

class Package38Mediator : public Mediator, public MsgListener {
 public:
  static constexpr std::int64_t kPid = 38;
  static constexpr std::string_view kBuyTitle = "立即购买";
  static constexpr std::string_view kTomorrowTitle = "明天可买";
  static constexpr float kMinBar = 42.0f;

  // `data` is the package's record as the bus carries it (PackageAlertData::toValue).
  Package38Mediator(const std::shared_ptr<eng::Node>& panel, Value data, GoodsDataPtr goods);
  ~Package38Mediator() override;
  void onCleanup() override;

  void setTarget(const std::shared_ptr<eng::Node>& host) { target_ = host; }
  const Value& getData() const { return data_; }
  void setData(Value data) { data_ = std::move(data); }
  std::int64_t getId() const { return pid_; }
  const std::string& getName() const { return name_; }
  const GoodsDataPtr& getGoodsData() const { return goods_; }
  const std::shared_ptr<RZButton>& getPayButton() const { return pay_; }
  RZButton* getChooseButton(int slot) const;
  RZButton* getIconButton(int slot) const;
  // The picked slot, 1 to 3.
  int getChosenLevel() const { return chosen_; }
  bool isBuying() const { return buying_; }

  void reloadData();
  void choose(int slot);
  void payOnClicked(RZButton& button);
  void onUpdateInfo(const Value& msg);
  void onGetInfo(const Value& msg);
  void onCancelPay(const Value& msg);
  void onPayResult(const Value& msg);
  // The bar's width for a progress of `progress` out of `maxProgress` on a bar `full` wide.
  static float barWidth(std::int64_t progress, std::int64_t maxProgress, float full);

 private:
  void build();
  void giveButtonBack();
  void listen();

  Value data_;
  std::int64_t pid_ = kPid;
  std::string name_;
  GoodsDataPtr goods_;
  std::weak_ptr<eng::Node> target_;
  std::shared_ptr<RZButton> pay_;
  std::array<std::shared_ptr<RZButton>, 3> choose_{};
  std::array<std::shared_ptr<RZButton>, 3> icons_{};
  int chosen_ = 1;
  bool buying_ = false;
};

}  // namespace mj
