#pragma once
// The first-recharge package (package 20): one offer row of the first-recharge table at a time,
// shown with its stated value, its price, the gold and items its goods gives, a countdown to the
// end of the row ("%s后%s" with the row's tipStr) and one coupon line: a coupon red packet the
// player can claim here ("领取红包，立减%s元", with a bobbing fly-in button that claims it) or a
// coupon the player already holds ("您有一张%s元抵用券，可立减%s元"). The coupon line, when it
// has a text, stands in place of the time line.
//
// When the row's end passes while the dialog is open it moves on to the package's next row, or
// goes at once when there is none. A paid order of the package closes it through
// "reset_first_recharge_info"; "didCancelPay" for the row's goods gives the buy button back. The
// close button lets the home screen go on with its start-up chain (activityAlertDidClickedClose)
// or hides the dialog; no close event is posted.
//
// Opened by its dialog id and by "package.Package20AlertLayer" with {data = the offer row} (without
// one: the package's current row); the goods is the goods table's entry for the row's gid. A row without goods opens
// nothing: the dialog would have no buttons and no way to close.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/goods/GoodsData.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"
#include "engine/actions/Action.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class UiRichLabel;

class Package20AlertLayer : public AlertLayerBase, public MsgListener {
 public:
  static constexpr std::int64_t kPid = 20;
  static constexpr std::string_view kName = "首充大礼包";
  static constexpr std::string_view kBuyTitle = "立即购买";
  static constexpr double kTick = 0.025;
  static constexpr eng::Size kRootSize{800.0f, 558.0f};
  static constexpr eng::Size kFlyInSize{163.0f, 93.0f};

  Package20AlertLayer(Value row, GoodsDataPtr goods) : data_(std::move(row)), goodsData_(std::move(goods)) {}
  const char* getDescription() const override { return "Package20AlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  const Value& getData() const { return data_; }
  const GoodsDataPtr& getGoodsData() const { return goodsData_; }
  const std::shared_ptr<eng::Node>& getRootPanel() const { return root_; }
  // An element of the dialog's panel by name ("node_gold", "text_tip_time", ...).
  std::shared_ptr<eng::Node> element(std::string_view name) const;
  const std::shared_ptr<RZButton>& getBuyButton() const { return buy_; }
  const std::shared_ptr<RZButton>& getCloseButton() const { return close_; }
  const std::shared_ptr<RZButton>& getCouponGainButton() const { return couponGainBtn_; }
  const std::shared_ptr<UiRichLabel>& getPriceLabel() const { return price_; }
  const std::shared_ptr<UiRichLabel>& getValueLabel() const { return value_; }
  const std::shared_ptr<UiRichLabel>& getGoldLabel() const { return gold_; }
  std::string getTimeText() const;
  std::string getCouponText() const;
  std::optional<std::int64_t> getShowEndTime() const { return showEndTime_; }
  bool isCountingDown() const { return ticker_ != nullptr; }
  // The item buttons of the grid, in the goods' order (the gold left out).
  const std::vector<std::shared_ptr<RZButton>>& getItemButtons() const { return itemButtons_; }

  void buyOnClicked(RZButton& button);
  void closeOnClicked();
  void couponGainOnClicked();
  // A coupon package node gave its coupon away: the line is evaluated again.
  void removeCouponPackageNode() { resetTipLabel(); }
  // The coupon line (red packet, held coupon or none), which also decides the time line.
  void resetTipLabel();
  void tick();

  // The end of a row counting down from `endDays` for a player registered at `registerTime`:
  // the UTC+8 midnight at which the day count since registration (its day = 1) reaches endDays.
  static std::int64_t rowEndTime(std::int64_t registerTime, std::int64_t endDays);
  // The cells' top-left corners of the item grid for `n` items of scaled width `w` in a panel
  // `panelHeight` high.
  static eng::Vec2 gridCorner(std::size_t n, std::size_t k, float w, float panelHeight);

 private:
  void buildLayout();
  void fillGoods(bool firstFill);
  void resetItemView();
  void countToRowEnd();
  void startCountdown();
  void stopCountdown();
  void writeTime();
  void showFlyIn(const Value& couponId);
  void removeFlyIn();
  void resetData(Value row);
  ItemDataList giftItems() const;

  Value data_;
  GoodsDataPtr goodsData_;
  std::shared_ptr<eng::Node> root_;
  std::shared_ptr<eng::Node> panel_;
  std::shared_ptr<RZButton> buy_;
  std::shared_ptr<RZButton> close_;
  std::shared_ptr<eng::Node> items_;
  std::vector<std::shared_ptr<RZButton>> itemButtons_;
  std::shared_ptr<eng::Label> timeLine_;
  std::shared_ptr<UiRichLabel> value_;
  std::shared_ptr<UiRichLabel> price_;
  std::shared_ptr<UiRichLabel> gold_;
  std::shared_ptr<eng::Node> goldBg_;
  std::shared_ptr<eng::Sprite> title2_;
  std::shared_ptr<eng::Label> couponLine_;
  std::shared_ptr<RZButton> couponGainBtn_;
  Value couponGainId_;  // the coupon package the fly-in button claims
  Value couponInfo_;
  eng::ActionPtr ticker_;
  std::optional<std::int64_t> showEndTime_;
  double deltaTime_ = 0.0;
};

void registerPackage20Dialog();

}  // namespace mj
