#pragma once
// PayVipInfoNode (460 x 100): the VIP badge and VIP points bar of the pay success and pay failed
// dialogs. The line "全额购买成功后赠送<points>贵族积分" (points = the goods' yuan price x 10), the
// points bar (340 wide) with the dialog's pay state (1 after a payment, 0 in the pay failed
// dialog), and at its left the badge of the level the VIP manager remembers from before the
// last rise: in colour above 0, else level 1 greyed. playAddExpAnim plays the points the goods
// gave; when the bar's fill ends it calls playActionParent, which plays the level-up glow
// ("anims/anim_vipup_glow.plist", nothing without it) and, with a rise pending, turns the badge
// to the new level once.
//
// The points of a purchase come with the game server's push, which may reach the client after
// the pay server's word that opened the success dialog. Given the points the player had when the
// payment started (markPointsAtPayment on the order), the node tells the two apart: while the
// VIP manager still holds those points, the bar and badge show them (the standing before the
// purchase) and the gain plays when the push has come, at the earliest when playAddExpAnim asks.

#include <cstdint>
#include <memory>
#include <optional>

#include "app/models/goods/GoodsData.h"
#include "app/models/pay/OrderData.h"
#include "app/uikit/Badges.h"
#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"

namespace mj {

class PayVipInfoNode : public NodeBase, public PlayActionParent, public MsgListener {
 public:
  static constexpr eng::Size kSize{460.0f, 100.0f};
  static constexpr const char* kGlowAnimation = "anims/anim_vipup_glow.plist";
  static constexpr std::string_view kPointsAtPaymentKey = "vipPointsAtPayment";

  struct Params {
    GoodsDataPtr goodsData;
    int payState = 0;
    // The VIP points when the payment started (payState 1), if known.
    std::optional<std::int64_t> pointsAtPayment{};
  };
  static std::shared_ptr<PayVipInfoNode> create(Params params) { return makeView<PayVipInfoNode>(std::move(params)); }
  explicit PayVipInfoNode(Params params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "PayVipInfoNode"; }
  void init() override;

  // The VIP bar's view of the VIP manager.
  static VipProgressState vipProgressState();
  // The points text of the goods: its yuan price x 10 (1 yuan without a price).
  static std::string pointsText(const GoodsData* goods);
  // Notes on an order the VIP points the player has now (when the VIP manager knows them), and
  // reads them back.
  static void markPointsAtPayment(OrderData& order);
  static std::optional<std::int64_t> pointsAtPaymentOf(const OrderData& order);

  void updateVipIcon(bool animated);
  void playAddExpAnim();
  void playActionParent() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  // Whether the purchase's points have not come yet.
  bool isAwaitingPoints() const { return awaitingPoints_; }

  const GoodsDataPtr& getGoodsData() const { return params_.goodsData; }
  const std::shared_ptr<VipIconNode>& getIconNode() const { return icon_; }
  const std::shared_ptr<VipExpProgressNode>& getProgressNode() const { return bar_; }
  const std::shared_ptr<eng::Node>& getTextNode() const { return text_; }
  // How many times the badge was turned to a new level.
  int getBadgeFlips() const { return flips_; }

 private:
  std::shared_ptr<VipIconNode> newBadge(std::int64_t level, bool grey);
  // The bar's view of the VIP manager: while the purchase's points are awaited, the standing now
  // is the standing before the purchase.
  VipProgressState shownState() const;
  void didReceivePoints();

  Params params_;
  std::shared_ptr<eng::Node> text_;
  std::shared_ptr<VipExpProgressNode> bar_;
  std::shared_ptr<VipIconNode> icon_;
  std::shared_ptr<eng::Sprite> floor_;
  int flips_ = 0;
  bool awaitingPoints_ = false;
  bool gainAsked_ = false;
};

}  // namespace mj
