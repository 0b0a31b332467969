/*
 * Passes calls from the rest of the app on to the objects of the one shared ZnEngine: storage,
 * clock and statistics to its adapter, cadence events and player parameters to k(), dealing to
 * deal(), and play decisions to the smart play. No state is kept here, so results and side effects
 * are those of the object called. The smart play is the one target that may be absent, so its
 * calls go through a null check first.
 */
#include "app/mahjong-zn/lib_zn.h"

#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/cadence/manager_k.h"
#include "app/mahjong-zn/deal/manager_deal.h"
#include "app/mahjong-zn/zn/base/ZnSmartPlay.h"
#include "app/mahjong-zn/zn_adapter.h"

namespace mj::zn {
namespace {

// Asks the engine again at each call, so a newly installed play is used from the next question on.
// The pointer is borrowed: callers use it at once and neither keep nor delete it.
ZnSmartPlay* smartPlay() {
  ZnSmartPlay* play = ZnEngine::shared().smartPlay().get();
  if (!play) print_zn("lib_zn: no smart play installed");
  return play;
}

}  // namespace

ZnEngine& lib_zn::engine() { return ZnEngine::shared(); }

// The adapter's reference is passed through uncopied, so a write through it changes the object the
// adapter handed out, with no setUserdata call made here.
Value& lib_zn::getUserdata(const Value& uid) { return engine().adapter().getUserdata(uid); }
void lib_zn::setUserdata(const Value& data, const Value& uid) { engine().adapter().setUserdata(data, uid); }
std::int64_t lib_zn::getCurrentTime() { return engine().adapter().getCurrentTime(); }
void lib_zn::stEvent(std::int64_t eventId, std::string_view text) { engine().adapter().stEvent(eventId, text); }

void lib_zn::initGameZnParams(Value& players, std::int64_t wfId, const Value& debug) {
  engine().k().initGameZnParams(players, wfId, debug);
}

DealResult lib_zn::getDealCard(const DealInput& input) { return engine().deal().getDealCard(input); }

const data_deal_model* lib_zn::getDealModelDataWithModelId(std::int64_t wfId, std::int64_t modelId) {
  return engine().deal().getDealModelDataWithModelId(wfId, modelId);
}

ZnLogLines lib_zn::cadenceInit(const Value&) { return engine().k().initCadence(); }
ZnLogLines lib_zn::cadenceDidLogin(const Value& params) { return engine().k().didLogin(params); }
ZnLogLines lib_zn::cadenceDidCharge(const Value& params) { return engine().k().didCharge(params); }
ZnLogLines lib_zn::cadenceDidSettleGame(const Value& params) { return engine().k().didSettleGame(params); }
ZnLogLines lib_zn::cadenceWillStartGame(const Value& params) { return engine().k().willStartGame(params); }
// The notice is taken by value and moved on, so a temporary is not copied here and a caller
// passing a named notice keeps its own.
ZnLogLines lib_zn::cadenceDidSettleGame(HandSettleNotice settle) {
  return engine().k().didSettleGame(std::move(settle));
}
ZnLogLines lib_zn::cadenceWillStartGame(HandStartNotice start) { return engine().k().willStartGame(std::move(start)); }
ZnLogLines lib_zn::cadenceDidRelief(const Value& params) { return engine().k().didRelief(params); }
ZnLogLines lib_zn::cadenceDidExitTable(const Value& params) { return engine().k().didExitTable(params); }

// An empty result can also mean that no smart play is installed, so the caller needs a course of
// its own for it.
std::optional<ZnOperate> lib_zn::znGetOperateEx(SeatData& seat, SeatPlayerCardsData& player) {
  ZnSmartPlay* play = smartPlay();
  return play ? play->getOperateEx(seat, player) : std::nullopt;
}

std::optional<ZnOperate> lib_zn::znGetOperate(SeatData& seat, SeatPlayerCardsData& player) {
  ZnSmartPlay* play = smartPlay();
  return play ? play->getOperate(seat, player) : std::nullopt;
}

std::optional<int> lib_zn::znGetDrawCard(SeatData& seat, SeatPlayerCardsData& player) {
  ZnSmartPlay* play = smartPlay();
  return play ? play->getDrawCard(seat, player) : std::nullopt;
}

std::optional<int> lib_zn::znGetLackCardType(SeatData& seat, SeatPlayerCardsData& player) {
  ZnSmartPlay* play = smartPlay();
  return play ? play->getLackCardType(seat, player) : std::nullopt;
}

// Without a smart play this does nothing beyond the log line from smartPlay().
void lib_zn::znChargeProtect(SeatData& seat) {
  if (ZnSmartPlay* play = smartPlay()) play->chargeProtect(seat);
}

}  // namespace mj::zn
