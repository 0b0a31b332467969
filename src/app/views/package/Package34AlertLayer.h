#pragma once
// Package34AlertLayer: the lucky package (alert id 1079, view package.Package34AlertLayer): a frame
// with the package's title and a close button around the lucky wheel (Package34ZhuanPanNode).
//
// The dialog is the wheel's target: the wheel's pay button buys the goods as "幸运大礼包" with its
// badge's coupon (the button greys itself; "didCancelPay" for these goods or a failed
// "package34PayResult" gives it back); a paid order keeps the dialog open (the ticket comes with
// the refreshed info). New package info ("package34GetInfoSuccessful" / "...UpdateInfoSuccessful")
// resets the wheel, except while a draw's award is on its way: then only the ticket count
// changes, so the wheel keeps its prizes until the flip. The award ("package34GetAwardSuccessful")
// opens the award dialog and ends the wheel's rolling; once that dialog closed
// ("gainAwardAlertDidClose"), the cells flip to the new prizes a second later, unless the day's
// purchases are over. Statistics are the lucky-package events, reported only at an online table
// (a room is known). The close button hides the dialog; no EVENT_PACKAGE_ALERT_CLOSED.
//
// Package34FrameNode: the frame (696 x 544 unless sized): a stretched background, the title (size
// 40, brown, its top 15 below the top edge) and, when asked, a close button at the top right that
// tells the target (frameNodeDidClickedClose).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"
#include "app/views/package/Package34WheelHost.h"
#include "app/views/package/Package34ZhuanPanNode.h"
#include "app/views/package/PackageDialogSteps.h"
#include "platform/value/Value.h"

namespace mj {

class Package34FrameNode : public NodeBase {
 public:
  static constexpr eng::Size kDefaultSize{696, 544};
  struct Params {
    eng::Size size = kDefaultSize;
    std::string title;
    bool showClose = false;
  };
  static std::shared_ptr<Package34FrameNode> create(Params params) {
    return makeView<Package34FrameNode>(std::move(params));
  }
  explicit Package34FrameNode(Params params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "Package34FrameNode"; }
  void init() override;
  void setTarget(std::weak_ptr<FrameNodeDidClickedClose> target) { target_ = std::move(target); }
  const std::shared_ptr<RZButton>& getCloseButton() const { return close_; }

 private:
  Params params_;
  std::weak_ptr<FrameNodeDidClickedClose> target_;
  std::shared_ptr<RZButton> close_;
};

class Package34AlertLayer : public AlertLayerBase,
                            public PackageDialog,
                            public Package34ZhuanPanTarget,
                            public FrameNodeDidClickedClose {
 public:
  static constexpr eng::Size kSize{696, 544};
  static constexpr std::int64_t kPid = 34;
  static constexpr std::string_view kPlayLabel = "抽奖";
  static constexpr std::string_view kBuyLabel = "购买";

  struct Params {
    Value data = Value::map();
    GoodsDataPtr goods;
  };
  static std::shared_ptr<Package34AlertLayer> create(Params params) {
    return makeView<Package34AlertLayer>(std::move(params));
  }
  explicit Package34AlertLayer(Params params) { host_.setRecord(std::move(params.data), std::move(params.goods)); }
  const char* getDescription() const override { return "Package34AlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  std::vector<GoodsDataPtr> getGoodsDataArr() const override;
  std::string getName() const override { return host_.getName(); }

  void onPackage34ZhuanPanPlayClicked(Package34ZhuanPanNode& node, RZButton& play) override;
  void onPackage34ZhuanPanPayClicked(Package34ZhuanPanNode& node, RZButton& pay, const BagItemPtr& coupon) override;
  void onPackage34ZhuanPanGetAwarding(Package34ZhuanPanNode& node) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

  // A failed order of the package's goods gives the pay button back; a paid one keeps the dialog.
  void onPayResult(const Value& msg);

  bool isAwaitingAward() const { return host_.isAwaitingAward(); }
  const std::shared_ptr<Package34ZhuanPanNode>& getWheel() const { return host_.getWheel(); }
  const std::shared_ptr<Package34FrameNode>& getFrame() const { return frame_; }
  const Value& getData() const { return host_.getData(); }

 private:
  void reportButton(std::string_view label) const;

  // The prizes flip a second after the award dialog closed.
  Package34WheelHost host_{1.0};
  MsgListener listener_;
  std::shared_ptr<eng::Node> root_;
  std::shared_ptr<Package34FrameNode> frame_;
};

// Registers the dialog by its package number.
void registerPackage34Dialog();

}  // namespace mj
