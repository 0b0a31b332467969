#pragma once
// The end-of-hand views by their view paths, and their registration with the alert stack's
// view registry (AlertRootLayer::registerView), so that the seat layer opens them by path:
//
//   alertRoot->showRegisteredView(SettleViewPath::kWinAlert, {}, false)
//   alertRoot->showRegisteredView(settleLayerPathForGameType(gameType),
//                                 {settleCellName, zhuoJiId}, false)
//   alertRoot->showRegisteredView(SettleViewPath::kRealTimeSettle, {modeType})
//
// The settlement record and the player's own row are the running table's (the seat manager's
// table, getLocalSettleData): the registry's arguments are plain values, and the seat layer
// always shows the settlement of the table it plays. The result alerts and the settlement
// screen are pushed without the stack's show animation (they show at once); the real-time list
// shows itself. Code that holds a record of its own (a preview) builds the views directly with
// newSettleLayerView and newSettleEndAlertLayer.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/views/game/seat/settlenew/SettleLayer.h"
#include "platform/value/Value.h"

namespace mj {

namespace SettleViewPath {
inline constexpr const char* kSettleLayer = "game.seat.settlenew.SettleLayer";
inline constexpr const char* kWinAlert = "game.seat.settlenew.SeatEndWinAlertLayer";
inline constexpr const char* kTieAlert = "game.seat.settlenew.SeatEndTieAlertLayer";
inline constexpr const char* kLoseAlert = "game.seat.settlenew.SeatEndLoseAlertLayer";
inline constexpr const char* kErRenSettleLayer = "game.seat.mjErRen.settlenew.ErRenSettleLayer";
inline constexpr const char* kDaZhongSettleLayer = "game.seat.mjDaZhong.settlenew.DaZhongSettleLayer";
inline constexpr const char* kXueLiuChengHeSettleLayer = "game.seat.mjXueLiuChengHe.settlenew.XueLiuChengHeSettleLayer";
inline constexpr const char* kFengKuangXueZhanSettleLayer =
    "game.seat.mjFengKuangXueZhan.settlenew.FengKuangXueZhanSettleLayer";
inline constexpr const char* kGuiYangZhuoJiSettleLayer = "game.seat.mjGuiYangZhuoJi.settlenew.GuiYangZhuoJiSettleLayer";
inline constexpr const char* kXueZhanDaoDiSettleLayer = "game.seat.mjXueZhanDaoDi.settlenew.XueZhanDaoDiSettleLayer";
inline constexpr const char* kRealTimeSettle = "game.seat.RealTimeSettleLayer";
}  // namespace SettleViewPath

// The result alert path of a win status: 1 win, -1 loss, anything else the draw.
const char* settleEndAlertPathForStatus(int winStatus);
// The settlement screen path of a game type 1-6; the base screen for any other.
const char* settleLayerPathForGameType(std::optional<int> gameType);

// The settlement screen of a path; nothing for a path that is not a settlement screen.
std::shared_ptr<SettleLayer> newSettleLayerView(std::string_view path, SettleLayerArgs args);

// The creation arguments of the registry's form: {settleCellName, zhuoJiId} with the running
// table's settlement record.
SettleLayerArgs settleLayerArgsFromValue(const Value& args);

// Registers every path above with the alert stack's view registry (idempotent).
void registerSettleViews();

}  // namespace mj
