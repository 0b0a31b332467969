#pragma once
// GameSingleRootLayer: the root layer of the offline table, played for beans. It answers the
// root's offer hooks for beans: bean relief (at most the day's reliefs; true when one is left,
// whether or not a dialog is opened now), the quick bean recharge when broke in the hall's lowest
// room ("常规-单机破产快充", kSingleBroke) and instead of moving down a room ("常规-单机降场快充",
// kSingleDownRoom); its UI layer is GameSingleUiLayer, its settlement row SingleSettleCell.

#include "app/views/game/GameRootLayerBase.h"

namespace mj {

class GameSingleRootLayer : public GameRootLayerBase {
 public:
  static constexpr const char* kBrokeReason = "常规-单机破产快充";
  static constexpr const char* kDownRoomReason = "常规-单机降场快充";

  static std::shared_ptr<GameSingleRootLayer> create(GameRootLayerParams params) {
    return makeView<GameSingleRootLayer>(std::move(params));
  }
  using GameRootLayerBase::GameRootLayerBase;
  const char* getDescription() const override { return "GameSingleRootLayer"; }

  bool showRelief(double delay = 0.0) override;
  bool showBrokeCharge(const std::shared_ptr<const RoomData>& lowest) override;
  bool showDownRoomCharge(const std::shared_ptr<const RoomData>& room) override;
  std::string getSettleCellName() const override { return "SingleSettleCell"; }

 protected:
  std::shared_ptr<GameUiLayerBase> newUiLayer() override;
};

}  // namespace mj
