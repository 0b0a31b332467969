#pragma once
// The host of downloaded activity templates inside the activity centre (676 x 460, beside the tab
// column): a clipped area that holds the template views (each tagged with its activity id), a
// loading panel ("正在获取活动信息中..." under a spinning picture) while the activity manager
// downloads a package, and a failure panel ("活动加载失败，请重新尝试", "重新加载") when a package
// cannot be opened. One host serves every template tab of the centre, so its panels show the
// state of the tab on screen. The reload button reports to the target
// (ActivityUpdateFailReload) with the failure record it keeps {tplId, aid, ver, oldVer}.

#include <memory>
#include <optional>

#include "app/uikit/NodeBase.h"
#include "platform/value/Value.h"

namespace eng {
class ClippingRectangleNode;
class Label;
}  // namespace eng

namespace mj {

class RZButton;
class SpecialActivityRootLayer;

class ActivityUpdateFailReload {
 public:
  virtual ~ActivityUpdateFailReload() = default;
  virtual void activityUpdateFialLayerOnClickedReload(SpecialActivityRootLayer& host, const Value& failure) = 0;
};

class SpecialActivityRootLayer : public NodeBase {
 public:
  static constexpr eng::Size kDefaultSize{676, 460};
  static constexpr const char* kLoadingText = "正在获取活动信息中...";
  static constexpr const char* kFailText = "活动加载失败，请重新尝试";
  static constexpr const char* kReloadTitle = "重新加载";
  static constexpr const char* kLoadingImage = "#public_loading_01.png";

  static std::shared_ptr<SpecialActivityRootLayer> create(std::optional<eng::Size> size = std::nullopt) {
    return makeView<SpecialActivityRootLayer>(size.value_or(kDefaultSize));
  }
  explicit SpecialActivityRootLayer(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "SpecialActivityRootLayer"; }
  void init() override;

  // Hides both panels and shows the host.
  void show();
  void showLoadingLayer();
  void hideLoadingLayer();
  // Keeps the failure, shows the failure panel and hides the loading panel.
  void showFailLayer(const Value& failure);
  bool isShowedFialLayer() const;
  // Adds a template view to the clipped area, or shows the child already there under its tag;
  // either way the failure panel goes and the kept failure is dropped.
  void addNode(const std::shared_ptr<eng::Node>& layer);
  void reloadOnClicked(RZButton& button);

  const std::shared_ptr<eng::ClippingRectangleNode>& getClippingNode() const { return clip_; }
  const std::shared_ptr<eng::Node>& getFailLayer() const { return failLayer_; }
  // Made on first use.
  const std::shared_ptr<eng::Node>& getLoadingNode() const { return loading_; }
  const Value& getFailure() const { return failure_; }

 private:
  eng::Size size_{};
  std::shared_ptr<eng::ClippingRectangleNode> clip_;
  std::shared_ptr<eng::Node> failLayer_;
  std::shared_ptr<eng::Node> loading_;
  Value failure_;
};

}  // namespace mj
