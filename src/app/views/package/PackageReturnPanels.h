#pragma once
// The two pages of the returning-player dialog, 660 x 448 each, reporting item taps to their
// target (the dialog).
//
// PackageReturnGoldNode ("登录送金币"): the banner of the sign table, one cell per day of the
// returning player's sign-in (day number, gold, the gold's icon), a claimed day grey under the
// claimed stamp, a claimable day glowing; the claim button asks the package manager for today's
// gold without a day id, and stays disabled until the dialog opens again: the server's answer
// decides (updateAwardInfo marks today's cell on success).
//
// PackageReturnRechargeNode ("充值大回馈"): the one recharge goods of the offer (chargeInfo[0]'s
// gid) under its price, the struck-through old price of its row of the recharge table and its
// items in rows of four; the buy button carries the coupon badge and buys through the current
// controller as "回归礼包--回馈" with the goods marked for the returning-player package, so the
// order's result comes back as EVENT_UPDATE_HUIGUI. Once the offer has ended (setEnd) a tap only
// shows "亲爱的玩家活动已结束". Without a row for the goods the page keeps the shipped titles and
// shows no old price.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/goods/GoodsData.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

// An item icon of either page was touched.
class PackageReturnItemTarget {
 public:
  virtual ~PackageReturnItemTarget() = default;
  virtual void onCellClickItem(RZButton& button, ItemNode& itemNode) = 0;
};

// What the dialog asks of the page it shows.
class PackageReturnPage {
 public:
  virtual ~PackageReturnPage() = default;
  virtual void didShow() = 0;
};

inline constexpr eng::Size kPackageReturnPageSize{660, 448};

// One day of the sign-in row.
class PackageReturnDayCell : public NodeBase {
 public:
  static constexpr eng::Size kSize{210, 236};
  static constexpr eng::Color3B kClaimedTint{173, 173, 173};
  static constexpr const char* kFace = "#alert_bg_gradual_26.png";
  static constexpr const char* kTitleBand = "#alert_title_cell_bg.png";
  static constexpr const char* kGoldBand = "#alert_bg_gradual_28.png";
  static constexpr const char* kClaimedStamp = "#public_icon_status_1_ylq.png";
  static constexpr const char* kGlow = "#btn_glow_04.png";

  static std::shared_ptr<PackageReturnDayCell> create(const Value& day) { return makeView<PackageReturnDayCell>(day); }
  explicit PackageReturnDayCell(Value day) : day_(std::move(day)) {}
  const char* getDescription() const override { return "PackageReturnDayCell"; }
  void init() override;

  // Grey, stamped and without its glow.
  void markClaimed();
  bool isClaimed() const { return claimed_; }
  const Value& getDay() const { return day_; }
  const std::shared_ptr<RZButton>& getItemButton() const { return itemButton_; }
  const std::shared_ptr<ItemNode>& getItemNode() const { return itemNode_; }
  const std::shared_ptr<eng::Node>& getGlow() const { return glow_; }
  const std::shared_ptr<eng::Node>& getStamp() const { return stamp_; }

 private:
  Value day_;
  bool claimed_ = false;
  std::shared_ptr<RZButton> itemButton_;
  std::shared_ptr<ItemNode> itemNode_;
  std::shared_ptr<eng::Node> glow_;
  std::shared_ptr<eng::Node> stamp_;
};

class PackageReturnGoldNode : public NodeBase,
                              public GridCellAtIndex,
                              public PackageReturnPage,
                              public PackageReturnItemTarget {
 public:
  static constexpr float kCellGap = 6.0f;

  // {huiGuiInfo}.
  static std::shared_ptr<PackageReturnGoldNode> create(const Value& params) {
    return makeView<PackageReturnGoldNode>(params);
  }
  explicit PackageReturnGoldNode(const Value& params);
  const char* getDescription() const override { return "PackageReturnGoldNode"; }
  void init() override;

  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  // A successful claim: today's cell is marked claimed (nothing without data).
  void updateAwardInfo(const Value& data);
  void didShow() override {}
  void claimOnClicked(RZButton& button);
  // A day's icon: passed on to the page's target.
  void onCellClickItem(RZButton& button, ItemNode& itemNode) override;

  const std::vector<std::shared_ptr<PackageReturnDayCell>>& getCells() const { return cells_; }
  const std::shared_ptr<RZButton>& getClaimButton() const { return claimButton_; }
  const std::shared_ptr<GridViewLayer>& getDayRow() const { return dayRow_; }
  std::int64_t getSignDay() const { return signDay_; }

 private:
  std::int64_t signDay_ = 0;
  Value days_;
  Value signConfig_;
  std::vector<std::shared_ptr<PackageReturnDayCell>> cells_;
  std::shared_ptr<GridViewLayer> dayRow_;
  std::shared_ptr<RZButton> claimButton_;
};

class PackageReturnRechargeNode : public NodeBase, public PackageReturnPage {
 public:
  static constexpr std::string_view kReason = "回归礼包--回馈";
  static constexpr std::string_view kReportReason = "回归礼包—充值大回馈";
  static constexpr std::string_view kEndedToast = "亲爱的玩家活动已结束";
  static constexpr std::string_view kDefaultBuyTitle = "立即购买";
  static constexpr std::string_view kDefaultBoughtTitle = "已购买";
  static constexpr float kItemScale = 0.6f;

  // {chargeInfo, huiGuiChargeConfig}.
  static std::shared_ptr<PackageReturnRechargeNode> create(const Value& params) {
    return makeView<PackageReturnRechargeNode>(params);
  }
  explicit PackageReturnRechargeNode(const Value& params);
  const char* getDescription() const override { return "PackageReturnRechargeNode"; }
  void init() override;

  void setEnd(bool ended) { end_ = ended; }
  bool getEnd() const { return end_; }
  // An order result {status}: a paid order leaves the button disabled as bought, a failed one
  // gives it back.
  void updateNode(const Value& result);
  // An abandoned purchase of the offer's goods gives the button back.
  void didCancelPay(const Value& goods);
  // Reports the page as a shown purchase offer.
  void didShow() override;
  void buyOnClicked(RZButton& button);

  std::optional<std::int64_t> getGid() const { return gid_; }
  const GoodsDataPtr& getGoods() const { return goods_; }
  const std::shared_ptr<RZButton>& getBuyButton() const { return buyButton_; }
  const std::vector<std::shared_ptr<RZButton>>& getItemButtons() const { return itemButtons_; }
  const std::shared_ptr<eng::Node>& getPriceNode() const { return price_; }
  const std::shared_ptr<eng::Node>& getOldPriceNode() const { return oldPrice_; }

 private:
  std::optional<std::int64_t> gid_;
  bool didBuy_ = false;
  GoodsDataPtr goods_;
  Value row_;
  bool end_ = false;
  std::shared_ptr<RZButton> buyButton_;
  std::vector<std::shared_ptr<RZButton>> itemButtons_;
  std::shared_ptr<eng::Node> price_;
  std::shared_ptr<eng::Node> oldPrice_;
};

}  // namespace mj
