#pragma once
// GoodsBuyAlertLayer: confirms buying one goods priced in diamonds (an item, a prop, a piece of
// equipment), 440 wide, without a title.
//
// Before the layout it checks whether the player may buy: the item's level and VIP limit
// (each unmet one a red line, a hint, and the button "购买经验" or "升级贵族", the VIP one winning
// when both fail), the equipment lines, and, when the goods may be bought and the diamonds fall
// short, the recharge goods the goods catalogue proposes for the shortfall (the hint
// "您钻石不足，马上充值%s获得%d钻石吧" and the pay manager's confirm title on the button, with that
// goods' coupon badge). The button then does what its title says: "购买经验" opens the store's
// item tab at sub tab 303, "升级贵族" its gold tab (both hide the dialog and tell the target
// nothing); any other title asks the target's goodsBuyAlertDidClickedConfirm with the coupon on
// the button. The close button (reported "关闭") and the back key ask goodsBuyAlertDidClickedClose;
// an outside tap does nothing.

#include <memory>
#include <string>

#include "app/controllers/protocals/AlertRouting.h"
#include "app/controllers/protocals/PurchaseReports.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/RZButton.h"

namespace mj {

// What the diamond purchase dialog offers its answers: the recharge goods proposed when the
// player lacks diamonds (none otherwise).
class GoodsBuyDialog : public virtual OfferDialog {
 public:
  virtual GoodsDataPtr getPayGoodsData() const = 0;
};

class GoodsBuyAlertLayer : public AlertLayerBase, public GoodsBuyDialog, public FrameNodeDidClickedClose {
 public:
  static constexpr float kWidth = 440.0f;
  static constexpr std::string_view kBuyTitle = "确认购买";
  static constexpr std::string_view kBuyExpTitle = "购买经验";
  static constexpr std::string_view kUpgradeVipTitle = "升级贵族";
  static constexpr std::int64_t kExpSubTab = 303;

  struct Params {
    GoodsDataPtr goodsData;
    std::string reason;
  };
  // {goodsId, reason}.
  static Params paramsOf(const Value& args);
  static std::shared_ptr<GoodsBuyAlertLayer> create(Params params) {
    return makeView<GoodsBuyAlertLayer>(std::move(params));
  }
  explicit GoodsBuyAlertLayer(Params params);
  const char* getDescription() const override { return "GoodsBuyAlertLayer"; }
  void init() override;

  // The result of the purchase check.
  struct Check {
    bool canBuy = false;
    std::string info;
    std::string hint;
    std::string buttonTitle{kBuyTitle};
    GoodsDataPtr payGoods;
  };
  static Check check(const GoodsData& goods);

  GoodsDataPtr getGoodsData() const override { return goods_; }
  std::optional<std::string> getReason() const override { return reason_; }
  GoodsDataPtr getPayGoodsData() const override { return payGoods_; }
  void setPayGoodsData(GoodsDataPtr goods) { payGoods_ = std::move(goods); }
  const std::shared_ptr<AlertFrameNode>& getFrameNode() const { return frame_; }
  const std::shared_ptr<RZButton>& getConfirmButton() const { return button_; }
  const Check& getCheck() const { return check_; }

  void confirmOnClicked(RZButton& button);
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void close() override;
  void blockLayerDidClicked(BlockLayer&) override {}

 private:
  GoodsDataPtr goods_;
  std::string reason_;
  GoodsDataPtr payGoods_;
  Check check_;
  std::shared_ptr<AlertFrameNode> frame_;
  std::shared_ptr<RZButton> button_;
};

}  // namespace mj
