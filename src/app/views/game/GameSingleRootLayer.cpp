/*
 * Decides whether the offline table can offer beans and opens the matching dialog on the alert
 * root layer. Relief runs through a delayed action and a second wait before its dialog shows,
 * while the two recharge offers open at once through the shared helper showBeanRecharge. A true
 * result tells the caller that an offer is open or, for relief, on its way.
 */
#include "app/views/game/GameSingleRootLayer.h"

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/relief/ReliefManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/game/ui/GameSingleUiLayer.h"
#include "engine/actions/Actions.h"

namespace mj {

bool GameSingleRootLayer::showRelief(double delay) {
  if (!gMgr().getReliefManager().checkSingleRelief()) return false;
  auto alerts = getAlertRootLayer();
  if (alerts && alerts->getAlertLayerWithId(AlertId::kBeanRelief)) return true;
  std::weak_ptr<GameSingleRootLayer> weak = weakSelfAs<GameSingleRootLayer>();
  // Both steps hold the layer weakly, because it may be gone when the delay ends or when the
  // player can answer. The alert is looked up again at the end, since another call may have opened
  // it during the wait.
  runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::CallFunc::create([weak] {
                                     auto self = weak.lock();
                                     if (!self) return;
                                     self->openWhenPlayerCanAnswer([weak] {
                                       auto table = weak.lock();
                                       auto alerts = table ? table->getAlertRootLayer() : nullptr;
                                       if (alerts && !alerts->getAlertLayerWithId(AlertId::kBeanRelief))
                                         alerts->showSingleRelief();
                                     });
                                   })}));
  return true;
}

std::shared_ptr<GameUiLayerBase> GameSingleRootLayer::newUiLayer() {
  return GameSingleUiLayer::create(uiLayerParams());
}

namespace {

// Clears the package id on the goods object itself before handing it to the dialog. Missing alerts
// or goods, or a dialog that was not created, give false.
bool showBeanRecharge(AlertRootLayer* alerts, const GoodsDataPtr& goods, std::int64_t alertId, const char* reason) {
  if (!alerts || !goods) return false;
  goods->setPackageId(0);
  return alerts->showQuickRechargeAlertWithConfigId(alertId, goods, reason) != nullptr;
}

}  // namespace

bool GameSingleRootLayer::showBrokeCharge(const std::shared_ptr<const RoomData>& lowest) {
  if (!lowest) return false;
  if (anyAlertOpen({AlertId::kSingleBroke})) return true;
  auto alerts = getAlertRootLayer();
  return showBeanRecharge(alerts.get(), gMgr().getGoodsManager().getGoodsWithDeltaBean(0), AlertId::kSingleBroke,
                          kBrokeReason);
}

bool GameSingleRootLayer::showDownRoomCharge(const std::shared_ptr<const RoomData>& room) {
  if (!room) return false;
  if (anyAlertOpen({AlertId::kSingleDownRoom})) return true;
  auto alerts = getAlertRootLayer();
  // With a minimum of 1000 and 300 beans in hand, goods for 700 are requested.
  const double shortfall = static_cast<double>(room->min - getSelfGold());
  return showBeanRecharge(alerts.get(), gMgr().getGoodsManager().getGoodsWithDeltaBean(shortfall),
                          AlertId::kSingleDownRoom, kDownRoomReason);
}

}  // namespace mj
