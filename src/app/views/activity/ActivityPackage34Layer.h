#pragma once
// ActivityPackage34Layer: the activity centre's lucky tab (activity 1000022): the lucky wheel of
// package 34 on a framed picture filling the tab, hosted as the package-34 dialog hosts it
// (Package34WheelHost: records, awaiting the award, the award dialog, the flip half a second
// after it closed, buying as "幸运大礼包"). Taps are reported as stLEActivityLuckyPackageButtonClicked
// ("抽奖", "购买"). Made with {size (690 x 460 without one), data = package 34's record}; without a
// record the tab stays empty.

#include <memory>
#include <string>
#include <vector>

#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"
#include "app/views/activity/ActivityPanels.h"
#include "app/views/package/Package34WheelHost.h"
#include "platform/value/Value.h"

namespace mj {

class ActivityPackage34Layer : public NodeBase, public ActivityPanelVisibility, public Package34ZhuanPanTarget {
 public:
  static constexpr const char* kClassName = "ActivityPackage34Layer";
  static constexpr eng::Size kDefaultSize{690, 460};

  static std::shared_ptr<ActivityPackage34Layer> create(const Value& args = Value()) {
    return makeView<ActivityPackage34Layer>(args);
  }
  explicit ActivityPackage34Layer(const Value& args);
  const char* getDescription() const override { return "ActivityPackage34Layer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void hideLayer() override { setVisible(false); }
  void showLayer() override { setVisible(true); }

  void onPackage34ZhuanPanPlayClicked(Package34ZhuanPanNode& node, RZButton& play) override;
  void onPackage34ZhuanPanPayClicked(Package34ZhuanPanNode& node, RZButton& pay, const BagItemPtr& coupon) override;
  void onPackage34ZhuanPanGetAwarding(Package34ZhuanPanNode& /*node*/) override { host_.setAwaitingAward(); }
  void stButtonClicked(std::string_view button) const;

  std::string getName() const { return host_.getName(); }
  const GoodsDataPtr& getGoodsData() const { return host_.getGoods(); }
  std::vector<GoodsDataPtr> getGoodsDataArr() const;
  bool isGetAwarding() const { return host_.isAwaitingAward(); }
  const std::shared_ptr<Package34ZhuanPanNode>& getWheel() const { return host_.getWheel(); }

 private:
  eng::Size size_{};
  bool hasRecord_ = false;
  // The tab flips the prizes half a second after the award dialog closed.
  Package34WheelHost host_{0.5};
  MsgListener listener_;
};

// Registers the tab with the activity centre's panels.
void registerActivityPackage34Panel();

}  // namespace mj
