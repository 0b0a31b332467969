#include "app/views/game/GameSingleRootLayer.h"

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/models/relief/ReliefManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/utils/Log.h"
#include "engine/actions/Actions.h"

namespace mj {

bool GameSingleRootLayer::showRelief(double delay) {
  if (!gMgr().getReliefManager().checkSingleRelief()) return false;
  auto alerts = getAlertRootLayer();
  if (alerts && alerts->getAlertLayerWithId(AlertId::kBeanRelief)) return true;
  std::weak_ptr<GameSingleRootLayer> weak = weakSelfAs<GameSingleRootLayer>();
  runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::CallFunc::create([weak] {
                                     auto self = weak.lock();
                                     auto alerts = self ? self->getAlertRootLayer() : nullptr;
                                     if (alerts) alerts->showSingleRelief();
                                   })}));
  return true;
}

bool GameSingleRootLayer::showBrokeCharge(const std::shared_ptr<const RoomData>& lowest) {
  if (!lowest) return false;
  print_app("GameSingleRootLayer: the broke bean recharge opens with the purchase dialogs (not built yet)");
  return false;
}

bool GameSingleRootLayer::showDownRoomCharge(const std::shared_ptr<const RoomData>& room) {
  if (!room) return false;
  print_app("GameSingleRootLayer: the down-room bean recharge opens with the purchase dialogs (not built yet)");
  return false;
}

}  // namespace mj
