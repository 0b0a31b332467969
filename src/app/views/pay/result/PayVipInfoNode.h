#pragma once
// PayVipInfoNode (460 x 100): the VIP badge and VIP points bar of the pay success and pay failed
// dialogs. The line "全额购买成功后赠送<points>贵族积分" (points = the goods' yuan price x 10), the
// points bar (340 wide) with the dialog's pay state (1 after a payment, 0 in the pay failed
// dialog), and at its left the badge of the level the VIP manager remembers from before the
// last rise: in colour above 0, else level 1 greyed. playAddExpAnim plays the points the goods
// gave; when the bar's fill ends it calls playActionParent, which plays the level-up glow
// ("anims/anim_vipup_glow.plist", nothing without it) and, with a rise pending, turns the badge
// to the new level once.

#include <cstdint>
#include <memory>

#include "app/models/goods/GoodsData.h"
#include "app/uikit/Badges.h"
#include "app/uikit/NodeBase.h"

namespace mj {

class PayVipInfoNode : public NodeBase, public PlayActionParent {
 public:
  static constexpr eng::Size kSize{460.0f, 100.0f};
  static constexpr const char* kGlowAnimation = "anims/anim_vipup_glow.plist";

  struct Params {
    GoodsDataPtr goodsData;
    int payState = 0;
  };
  static std::shared_ptr<PayVipInfoNode> create(Params params) { return makeView<PayVipInfoNode>(std::move(params)); }
  explicit PayVipInfoNode(Params params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "PayVipInfoNode"; }
  void init() override;

  // The VIP bar's view of the VIP manager.
  static VipProgressState vipProgressState();
  // The points text of the goods: its yuan price x 10 (1 yuan without a price).
  static std::string pointsText(const GoodsData* goods);

  void updateVipIcon(bool animated);
  void playAddExpAnim();
  void playActionParent() override;

  const GoodsDataPtr& getGoodsData() const { return params_.goodsData; }
  const std::shared_ptr<VipIconNode>& getIconNode() const { return icon_; }
  const std::shared_ptr<VipExpProgressNode>& getProgressNode() const { return bar_; }
  const std::shared_ptr<eng::Node>& getTextNode() const { return text_; }
  // How many times the badge was turned to a new level.
  int getBadgeFlips() const { return flips_; }

 private:
  std::shared_ptr<VipIconNode> newBadge(std::int64_t level, bool grey);

  Params params_;
  std::shared_ptr<eng::Node> text_;
  std::shared_ptr<VipExpProgressNode> bar_;
  std::shared_ptr<VipIconNode> icon_;
  std::shared_ptr<eng::Sprite> floor_;
  int flips_ = 0;
};

}  // namespace mj
