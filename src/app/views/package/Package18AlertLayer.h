#pragma once
// The unlimited-gold card (package 18): offered while it is not in force ("立即抢购" with its
// coupon badge, the gold it gives at purchase), and once bought the time it stays in force
// ("剩余%s", rewritten each second) with "立即打牌", which enters a room of the home screen's
// quick-start hall (or, inside a robot challenge, the challenge's hall and room level). A
// purchase shows through "reset_unlimit_gold_info", which redraws the state; "didCancelPay" for
// the card's goods enables the buy button again. When the force ends while it is open the dialog
// goes at once. Closing reports "关闭" only while the card is in force, then lets the home screen
// go on with its start-up chain (activityAlertDidClickedClose), else hides; it posts no close
// event.
//
// A card offer without goods opens nothing: the dialog would have no buttons and no way to close.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/package/PackageHelperBase.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"
#include "app/views/package/PackageDialogSteps.h"

namespace eng {
class Label;
}

namespace mj {

class Package18AlertLayer : public AlertLayerBase, public PackageDialog, public MsgListener {
 public:
  static constexpr std::int64_t kPid = 18;
  static constexpr std::string_view kReason = "无限金币";
  static constexpr std::string_view kBuyTitle = "立即抢购";
  static constexpr std::string_view kBoughtTitle = "已生效";
  static constexpr std::string_view kPlayTitle = "立即打牌";
  static constexpr double kTick = 0.025;

  explicit Package18AlertLayer(PackageAlertData data) : data_(std::move(data)) {}
  const char* getDescription() const override { return "Package18AlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  std::vector<GoodsDataPtr> getGoodsDataArr() const override;
  std::string getName() const override { return data_.fields["name"].asString(); }
  const std::shared_ptr<eng::Node>& getRootPanel() const { return root_; }
  std::shared_ptr<eng::Node> element(std::string_view name) const;
  const std::shared_ptr<RZButton>& getBuyButton() const { return buy_; }
  const std::shared_ptr<RZButton>& getPlayButton() const { return play_; }
  const std::shared_ptr<RZButton>& getCloseButton() const { return close_; }
  std::optional<std::int64_t> getUnLimitEndTime() const { return end_; }

  void buyOnClicked(RZButton& button);
  void playOnClicked();
  void closeOnClicked();
  // "reset_unlimit_gold_info": the state redrawn from the card's current information.
  void resetInfo();
  void tick();

 private:
  void showForce(std::int64_t end);
  void showOffer();
  void stopCountdown();
  void writeRemain();

  PackageAlertData data_;
  std::shared_ptr<eng::Node> root_;
  std::shared_ptr<RZButton> buy_;
  std::shared_ptr<RZButton> play_;
  std::shared_ptr<RZButton> close_;
  std::shared_ptr<eng::Label> remain_;
  eng::ActionPtr ticker_;
  std::optional<std::int64_t> end_;
  double deltaTime_ = 0.0;
};

void registerPackage18Dialog();

}  // namespace mj
