#pragma once
// The root layer of "ActivityDetailsScene": one activity on its own, full screen. Its `data` is
// either a server activity's record (shown by its downloaded template in a 960 x 620 frame, the
// view 950 x 535) or a record with `contextFileName`, the class of a panel made without
// arguments. Before the template is installed the loading ("正在获取活动信息中...") shows once;
// the controller calls showInfo with every finished download, reloadView with the fresh record
// and pushAwardInfo with a successful claim's award. The menu shows only the back button.

#include <cstdint>
#include <memory>

#include "app/models/activity/ActivityData.h"
#include "app/scenes/root/SceneRootLayer.h"

namespace mj {

class ActivityDetailsRootLayer : public SceneRootLayer {
 public:
  static constexpr eng::Size kFrameSize{960, 620};
  static constexpr eng::Size kViewSize{950, 535};
  static constexpr eng::Size kBorderSize{950, 545};
  static constexpr const char* kTitleImage = "#activity_public_title_detail.png";
  static constexpr const char* kBackground = "image/scene_bg/scene_bg_03.jpg";

  static std::shared_ptr<ActivityDetailsRootLayer> create(const RootLayerParams& params) {
    return makeView<ActivityDetailsRootLayer>(params);
  }
  explicit ActivityDetailsRootLayer(const RootLayerParams& params);
  const char* getDescription() const override { return "ActivityDetailsRootLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;

  void waitingInfo();
  // Ignored unless `tplId` is the record's template.
  void showInfo(std::int64_t tplId);
  using SceneRootLayer::reloadView;
  void reloadView(const std::shared_ptr<ActivityData>& record);
  void pushAwardInfo(const Value& award);

  // The record of a template activity (nothing for a panel record or no data).
  const std::shared_ptr<ActivityData>& getData() const { return record_; }
  void setData(std::shared_ptr<ActivityData> record) { record_ = std::move(record); }
  const std::shared_ptr<NodeBase>& getDetailsLayer() const { return details_; }
  const std::shared_ptr<eng::Node>& getContent() const { return content_; }
  bool getDidShowLoading() const { return didShowLoading_; }

 private:
  Value args_;
  std::shared_ptr<ActivityData> record_;
  std::shared_ptr<eng::Node> content_;
  std::shared_ptr<NodeBase> details_;
  bool didShowLoading_ = false;
};

}  // namespace mj
