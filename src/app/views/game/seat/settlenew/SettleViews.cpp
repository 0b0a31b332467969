/*
 * Turns a hand's result and game type into view paths, and registers with the alert root layer the
 * factories that build the views behind those paths. A factory runs when its view is requested and
 * takes the hand's record from the running table through the view services, not from the request's
 * arguments. registerSettleViews has to run before any of these paths is opened through the alert
 * root layer.
 */
#include "app/views/game/seat/settlenew/SettleViews.h"

#include "app/configs/IdConfig.h"
#include "app/configs/MjGameTypeConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/game/seat/settlenew/GuiYangSettle.h"
#include "app/views/game/seat/settlenew/GuoBiaoSettle.h"
#include "app/views/game/seat/settlenew/RaVaravSettle.h"
#include "app/views/game/seat/settlenew/RealTimeSettleLayer.h"
#include "app/views/game/seat/settlenew/SeatEndAlertLayer.h"
#include "app/views/game/seat/settlenew/SettleViewServices.h"

namespace mj {
namespace {

// Null when no table is open, so callers have to accept a missing record.
SeatLocalSettleData::Ptr runningRecord() {
  auto seat = settleViewServices().seatData();
  return seat ? seat->getLocalSettleData() : nullptr;
}

SeatLocalSettlePlayerData::Ptr runningBottomRow() {
  auto record = runningRecord();
  return record ? record->getSettlePlayerDataWithDirection(kBottomIndex) : nullptr;
}

}  // namespace

// Any status other than a win or a loss, unknown values included, gives the tie alert.
const char* settleEndAlertPathForStatus(int winStatus) {
  if (winStatus == kWinStatus) return SettleViewPath::kWinAlert;
  if (winStatus == kLoseStatus) return SettleViewPath::kLoseAlert;
  return SettleViewPath::kTieAlert;
}

// A missing type is looked up as 0, and a type without a case of its own gets the plain settlement
// layer.
const char* settleLayerPathForGameType(std::optional<int> gameType) {
  switch (gameType.value_or(0)) {
    case kGuoBiaoErRenGame: return SettleViewPath::kErRenSettleLayer;
    case kGuoBiaoDaZhongGame: return SettleViewPath::kDaZhongSettleLayer;
    case kRaVaravXueLiuGame: return SettleViewPath::kXueLiuChengHeSettleLayer;
    case kRaVaravFengKuangGame: return SettleViewPath::kFengKuangXueZhanSettleLayer;
    case kGuiYangZhuoJiGame: return SettleViewPath::kGuiYangZhuoJiSettleLayer;
    case kRaVaravXueZhanGame: return SettleViewPath::kXueZhanDaoDiSettleLayer;
    default: return SettleViewPath::kSettleLayer;
  }
}

// Paths are compared by their text. Several paths share a class and differ only in the kind passed
// to it: two for GuoBiao, three for RaVarav. An unknown path returns null. A new variant needs a
// branch here, an entry in the registration list and a case in settleLayerPathForGameType.
std::shared_ptr<SettleLayer> newSettleLayerView(std::string_view path, SettleLayerArgs args) {
  using namespace SettleViewPath;
  if (path == kSettleLayer) return makeView<SettleLayer>(std::move(args));
  if (path == kErRenSettleLayer) return makeView<GuoBiaoSettleLayer>(std::move(args), GuoBiaoSettleKind::kErRen);
  if (path == kDaZhongSettleLayer) return makeView<GuoBiaoSettleLayer>(std::move(args), GuoBiaoSettleKind::kDaZhong);
  if (path == kXueLiuChengHeSettleLayer)
    return makeView<RaVaravSettleLayer>(std::move(args), RaVaravSettleKind::kXueLiu);
  if (path == kFengKuangXueZhanSettleLayer)
    return makeView<RaVaravSettleLayer>(std::move(args), RaVaravSettleKind::kFengKuang);
  if (path == kXueZhanDaoDiSettleLayer)
    return makeView<RaVaravSettleLayer>(std::move(args), RaVaravSettleKind::kXueZhan);
  if (path == kGuiYangZhuoJiSettleLayer) return makeView<GuiYangZhuoJiSettleLayer>(std::move(args));
  return nullptr;
}

// A key that is absent or of the wrong type leaves the field's default: a numeric settleCellName
// keeps the standard card view. A zhuoJiId of 0 is stored as 0, which differs from leaving it
// empty.
SettleLayerArgs settleLayerArgsFromValue(const Value& args) {
  SettleLayerArgs out;
  out.seatSettleData = runningRecord();
  if (args["settleCellName"].isString()) out.settleCellName = args["settleCellName"].str();
  if (args["zhuoJiId"].isNumber()) out.zhuoJiId = args["zhuoJiId"].asInt32();
  return out;
}

void registerSettleViews() {
  using namespace SettleViewPath;
  for (const char* path : {kSettleLayer, kErRenSettleLayer, kDaZhongSettleLayer, kXueLiuChengHeSettleLayer,
                           kFengKuangXueZhanSettleLayer, kXueZhanDaoDiSettleLayer, kGuiYangZhuoJiSettleLayer}) {
    // The factory outlives this loop, so it captures its own copy of the path and passes it back
    // to newSettleLayerView to pick the class.
    std::string name = path;
    AlertRootLayer::registerView(name, [name](const Value& args) -> std::shared_ptr<AlertLayerBase> {
      return newSettleLayerView(name, settleLayerArgsFromValue(args));
    });
  }
  // The same status picks the path and is captured for the alert, so the two can't disagree. The
  // bottom player's row is fetched when the alert is created, and may be null.
  for (int status : {kWinStatus, kTieStatus, kLoseStatus}) {
    AlertRootLayer::registerView(settleEndAlertPathForStatus(status),
                                 [status](const Value&) -> std::shared_ptr<AlertLayerBase> {
                                   return newSettleEndAlertLayer(status, runningBottomRow());
                                 });
  }
  AlertRootLayer::registerView(kRealTimeSettle, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    // Stays empty unless modeType is a number, which lets the layer tell "not given" from a mode
    // of 0.
    std::optional<int> mode;
    if (args["modeType"].isNumber()) mode = args["modeType"].asInt32();
    return makeView<RealTimeSettleLayer>(mode);
  });
}

}  // namespace mj
