#pragma once
// ActivityDetailsController: the controller of "ActivityDetailsScene" (one activity full screen,
// ActivityDetailsRootLayer, entered with {data}). It forwards the live-operations answers about
// its activity to the root layer: a finished template download (showInfo), a fresh activity list
// holding the activity, a successful award claim (the award dialog first, then the kept award
// cleared and the award pushed to the view) and a bought count (reloadView with the fresh record,
// its count copied to the scene's record). A failed claim shows
// "获取奖励失败，请检查活动时间或网络状态！" for 3 seconds. The back button leaves the scene.

#include <memory>

#include "app/controllers/ControllerBase.h"

namespace mj {

class ActivityDetailsRootLayer;

class ActivityDetailsController : public ControllerBase {
 public:
  // A dropped socket on the page reconnects by itself.
  explicit ActivityDetailsController(Value params) : ControllerBase(std::move(params)) { setEnableAutoLogin(true); }
  const char* getDescription() const override { return "ActivityDetailsController"; }
  std::string getClassName() const override { return "ActivityDetailsController"; }
  void initSceneRootLayer(const RootLayerParams& params) override;
  void initEventListener() override;

  std::shared_ptr<ActivityDetailsRootLayer> getDetailsRootLayer() const;

 private:
  void handleTplFinished(const Value& msg);
  void handleActivityList(const Value& msg);
  void handleActivityAward(const Value& msg);
  void handleBuyCount(const Value& msg);
};

}  // namespace mj
