#pragma once
// MiniGameController: the controller of "MiniGameScene". It builds MiniGameRootLayer, turns the
// automatic reconnect and the network error dialogs on, and answers what reaches the controller
// from the mini-game:
// - the back key and the play layer's return button (backOnClicked): when the play layer shows
//   its own summary of the visit instead (after at least one shot), nothing more; otherwise the
//   root layer's status becomes -1 and "HomeScene" is entered;
// - the add-gold button (goldOnClicked): after the connection check, the quick recharge dialog
//   kQuickChargeGold for a shortfall of 0 ("快速购买-加金币");
// - a new socket login ("responseSocketEntry"): the base's handling, then the root layer's
//   onReConnect.

#include <memory>
#include <string>

#include "app/controllers/ControllerBase.h"

namespace mj {

class MiniGameRootLayer;

class MiniGameController : public ControllerBase {
 public:
  static constexpr const char* kGoldReason = "快速购买-加金币";

  explicit MiniGameController(Value params);
  const char* getDescription() const override { return "MiniGameController"; }
  std::string getClassName() const override { return "MiniGameController"; }
  void initSceneRootLayer(const RootLayerParams& params) override;
  void initEventListener() override;
  void backOnClicked() override;
  void goldOnClicked();

  std::shared_ptr<MiniGameRootLayer> getMiniGameRootLayer() const;

 private:
  void handleReLogin(const Value& msg);
};

}  // namespace mj
