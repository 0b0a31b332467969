/*
 * Binds the six game types to seat layer factories and gives those layers a shared way to open
 * their settlement screen. The root layer's registry calls a factory with the parameters of the
 * table. At the end of a hand the layer passes itself in, and its own game type picks the view
 * path to show on the alert stack found for it.
 */
#include "app/views/game/seat/settlenew/VariantSeatLayers.h"

#include "app/configs/MjGameTypeConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/game/GameRootLayerBase.h"
#include "app/views/game/seat/GameSeatLayerBase.h"
#include "app/views/game/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLayer.h"
#include "app/views/game/seat/mjGuoBiao/GuoBiaoSeatLayers.h"
#include "app/views/game/seat/mjRaVarav/RaVaravSeatLayers.h"
#include "app/views/game/seat/settlenew/SettleViews.h"

namespace mj {

std::shared_ptr<AlertRootLayer> seatLayerAlertStack(const GameSeatLayerBase& layer) {
  // A missing root layer and a root layer without an alert stack both fall through to the running
  // controller; with no controller the result is null.
  if (auto root = layer.getRootLayer()) {
    if (auto alerts = root->getAlertRootLayer()) return alerts;
  }
  auto controller = ControllerBase::current();
  return controller ? controller->getAlertRootLayer() : nullptr;
}

std::shared_ptr<AlertLayerBase> showVariantSettleLayer(const GameSeatLayerBase& layer, const Value& params) {
  auto alerts = seatLayerAlertStack(layer);
  // The closing false skips the show animation. An unset game type, or one outside 1-6, opens the
  // base screen.
  return alerts ? alerts->showRegisteredView(settleLayerPathForGameType(layer.getGameType()), params, false) : nullptr;
}

void registerVariantSeatLayers() {
  registerSeatLayerClass(kGuoBiaoErRenGame, [](GameSeatLayerParams p) { return ErRenSeatLayer::create(std::move(p)); });
  registerSeatLayerClass(kGuoBiaoDaZhongGame,
                         [](GameSeatLayerParams p) { return DaZhongSeatLayer::create(std::move(p)); });
  registerSeatLayerClass(kRaVaravXueLiuGame,
                         [](GameSeatLayerParams p) { return XueLiuChengHeSeatLayer::create(std::move(p)); });
  registerSeatLayerClass(kRaVaravFengKuangGame,
                         [](GameSeatLayerParams p) { return FengKuangXueZhanSeatLayer::create(std::move(p)); });
  registerSeatLayerClass(kGuiYangZhuoJiGame,
                         [](GameSeatLayerParams p) { return GuiYangZhuoJiSeatLayer::create(std::move(p)); });
  registerSeatLayerClass(kRaVaravXueZhanGame,
                         [](GameSeatLayerParams p) { return XueZhanDaoDiSeatLayer::create(std::move(p)); });
}

}  // namespace mj
