#pragma once
// The gold outlet (package 36): three gold offers side by side, each with its discount tag,
// price, gold and buy button (or the bought mark), and above them the cumulative board: buy for
// payQuota yuan in the period and claim the final gold reward.
//
// Built on PackageNormalAlertBase (its countdown, expiry flag and "didCancelPay" registration)
// with a content of its own in the common frame. Buying after the period's end opens the expiry
// warning (145) instead. A paid order (EVENT_PACKAGE36_PAY_RESULT) keeps the dialog open and
// rebuilds the three slots from the engine's new display list; "event_on_package_gold_outlet"
// refreshes the board (or shows the reward-over picture once payQuota is gone); the claim
// answer shows the reward or a toast; any abandoned payment enables every buy button again.
// Closing posts EVENT_PACKAGE_ALERT_CLOSED {36, end} and lets the home screen go on with its
// start-up chain (activityAlertDidClickedClose), else hides the dialog; no statistic.
//
// With fewer than three goods on offer only those slots are drawn; without reward items the
// final gift shows 0.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/package/PackageHelperBase.h"
#include "app/views/package/PackageNormalAlertBase.h"

namespace mj {

class ExpProgressWithNumNode;
class UiRichLabel;

class Package36AlertLayer : public PackageNormalAlertBase, public PackageDialog {
 public:
  static constexpr int kSlots = 3;
  static constexpr std::int64_t kPid = 36;
  static constexpr std::int64_t kExpireWarning = 145;
  static constexpr std::string_view kNetworkToast = "网络异常，请稍后重试";
  static constexpr std::string_view kEndedToast = "活动已经结束，奖励已通过邮件发放";

  explicit Package36AlertLayer(const PackageAlertData& data);
  const char* getDescription() const override { return "Package36AlertLayer"; }
  void init() override;
  void initLayout() override;
  void onEnterTransitionFinish() override;

  std::vector<GoodsDataPtr> getGoodsDataArr() const override { return goodsList_; }
  void setGoodsDataArr(std::vector<GoodsDataPtr> list) { goodsList_ = std::move(list); }
  std::string getName() const override { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::vector<GoodsDataPtr>& getDisplayList() const { return display_; }
  const std::vector<std::int64_t>& getBoughtIds() const { return bought_; }
  // A slot's bottom node: its buy button, or nothing when the slot shows the bought mark.
  std::shared_ptr<RZButton> getSlotButton(int slot) const;
  std::shared_ptr<eng::Node> getSlotBottom(int slot) const;
  std::shared_ptr<eng::Node> getSlotGift(int slot) const;
  const std::shared_ptr<RZButton>& getRewardButton() const { return reward_; }
  std::shared_ptr<eng::Node> getBoard() const { return board_; }

  // "2折", "2.5折", "10.0折"; and the scale of the text (0.9 for the longer forms).
  struct DiscountText {
    std::string text;
    float scale = 1.0f;
  };
  static DiscountText discountText(double discount);
  double discountOf(std::int64_t gid) const;
  // The gold of an amount in ten-thousands with the image digits and 万金币.
  static std::string goldMarkup(double amount, double scale);

  void buyOnClicked(RZButton& button, int slot);
  void rewardOnClicked();
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void handleDidCancelPay(const Value& event) override;
  void onPayResult(const Value& event);
  void onStatusUpdate(const Value& event);
  void onClaimAnswer(const Value& event);

 private:
  std::shared_ptr<eng::Node> newBottomNode(int slot, const GoodsDataPtr& goods);
  std::shared_ptr<eng::Node> newGiftNode(const GoodsDataPtr& goods);
  void fillGiftNode(eng::Node& gift, const GoodsDataPtr& goods);
  std::shared_ptr<RZButton> newRewardButton(bool claimable);
  void showBoard(bool withQuota);
  void refreshFinalGift();
  eng::Vec2 slotPlace(int slot, float y) const;
  bool isBought(std::int64_t gid) const;

  Value config_ = Value::list();
  std::string name_;
  std::vector<GoodsDataPtr> goodsList_;
  std::vector<GoodsDataPtr> display_;
  std::vector<std::int64_t> bought_;
  std::array<std::shared_ptr<eng::Node>, kSlots> bottoms_{};
  std::array<std::shared_ptr<eng::Node>, kSlots> gifts_{};
  std::shared_ptr<eng::Node> board_;
  std::shared_ptr<UiRichLabel> quota_;
  std::shared_ptr<RZButton> reward_;
  std::shared_ptr<eng::Node> finalGift_;
  std::shared_ptr<ExpProgressWithNumNode> progress_;
  std::shared_ptr<eng::Node> tip_;
  std::shared_ptr<eng::Node> over_;
  std::weak_ptr<RZButton> sender_;
};

// Registers package 36's dialog by its number.
void registerPackage36Dialog();

}  // namespace mj
