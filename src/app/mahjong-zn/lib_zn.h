#pragma once
// lib_zn: the facade of the smart dealing engine. Everything outside the engine reaches it
// here; each operation forwards to one of the engine's single objects (ZnEngine::shared()) and
// returns what that returns.
//
// In a local hand the table model's engine adapter calls, in this order: initGameZnParams once
// before the deal; getDealCard once; in hands with a void suit znGetLackCardType for each player
// whose suit the engine chooses; znGetOperateEx at every turn of a robot or of a player under
// trusteeship; getDealModelDataWithModelId whenever it needs a dealt model's name and claim
// permission. The payment manager calls znChargeProtect after a purchase made at a table. The
// app's managers report login, purchase, hand start and settlement, relief and leaving the
// table through the cadence operations, which return their log lines.

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/mahjong-zn/cadence/CadenceTypes.h"
#include "app/mahjong-zn/deal/DealTypes.h"
#include "app/mahjong-zn/utils/util_zn.h"
#include "app/mahjong-zn/zn/base/ZnOperate.h"
#include "platform/value/Value.h"

namespace mj {
class SeatData;
class SeatPlayerCardsData;
}  // namespace mj

namespace mj::zn {

class ZnEngine;
class data_deal_model;

class lib_zn {
 public:
  // -- storage, clock, statistics
  // The cadence data map (read from the cadence file on first use); the uid is not used.
  static Value& getUserdata(const Value& uid = Value());
  // The map becomes the cadence data and is written 0.1 s later.
  static void setUserdata(const Value& data, const Value& uid = Value());
  static std::int64_t getCurrentTime();
  static void stEvent(std::int64_t eventId, std::string_view text);

  // -- a local hand
  // `players`: list of {uid, robot} in seat order; each receives its `znParams`. The debug map
  // is empty in release builds (and ignored there anyway).
  static void initGameZnParams(Value& players, std::int64_t wfId, const Value& debug = Value());
  static DealResult getDealCard(const DealInput& input);
  static const data_deal_model* getDealModelDataWithModelId(std::int64_t wfId, std::int64_t modelId);

  // -- cadence events; each returns its log lines
  static ZnLogLines cadenceInit(const Value& ignored = Value());
  // {registerTime, loginTime}
  static ZnLogLines cadenceDidLogin(const Value& params);
  // {goodsId, rmb (fen)}
  static ZnLogLines cadenceDidCharge(const Value& params);
  // {gold, oldGold, deltaGold, base, hallId, roomId, wfId, isRobotDeal, isUserDeal}
  static ZnLogLines cadenceDidSettleGame(const Value& params);
  // {gold, base, hallId, roomId, wfId}
  static ZnLogLines cadenceWillStartGame(const Value& params);
  // The same from the fields the table has at hand.
  static ZnLogLines cadenceDidSettleGame(HandSettleNotice settle);
  static ZnLogLines cadenceWillStartGame(HandStartNotice start);
  static ZnLogLines cadenceDidRelief(const Value& params = Value());
  static ZnLogLines cadenceDidExitTable(const Value& params = Value());

  // -- smart play: the engine's manager_zn (see ZnEngine::setSmartPlay)
  static std::optional<ZnOperate> znGetOperateEx(SeatData& seat, SeatPlayerCardsData& player);
  static std::optional<ZnOperate> znGetOperate(SeatData& seat, SeatPlayerCardsData& player);
  static std::optional<int> znGetDrawCard(SeatData& seat, SeatPlayerCardsData& player);
  static std::optional<int> znGetLackCardType(SeatData& seat, SeatPlayerCardsData& player);
  static void znChargeProtect(SeatData& seat);

  // The engine behind the facade.
  static ZnEngine& engine();
};

}  // namespace mj::zn
