#pragma once
// The variant seat layers by game type, bound with the root layer's seat layer registry
// (registerSeatLayerClass) in the settlement views' start-up step:
//
//   kGuoBiaoErRenGame 1      ErRenSeatLayer
//   kGuoBiaoDaZhongGame 2    DaZhongSeatLayer
//   kRaVaravXueLiuGame 3     XueLiuChengHeSeatLayer
//   kRaVaravFengKuangGame 4  FengKuangXueZhanSeatLayer
//   kGuiYangZhuoJiGame 5     GuiYangZhuoJiSeatLayer
//   kRaVaravXueZhanGame 6    XueZhanDaoDiSeatLayer
//
// Each variant opens its own settlement screen (settleLayerPathForGameType) on the table's alert
// stack with what the seat layer passes ({settleCellName}, GuiYang adds zhuoJiId).

#include <memory>

#include "platform/value/Value.h"

namespace mj {

class AlertLayerBase;
class AlertRootLayer;
class GameSeatLayerBase;

// The alert stack of a seat layer's table: its root layer's, else the running controller's.
std::shared_ptr<AlertRootLayer> seatLayerAlertStack(const GameSeatLayerBase& layer);

// Pushes the settlement screen of the layer's game type; nothing without an alert stack.
std::shared_ptr<AlertLayerBase> showVariantSettleLayer(const GameSeatLayerBase& layer, const Value& params);

// Binds the six seat layers (idempotent).
void registerVariantSeatLayers();

}  // namespace mj
