#pragma once
// What the table model asks of the subsystems around it (the room catalogue, the clock, the
// stores, the game managers, statistics, the bag, the timer of the stepped actions, and the
// computer players and dealing engines of the tables the device runs). Each is one function,
// installed once by the start-up wiring; an empty one keeps its default, which answers as if
// that subsystem held nothing. Tests install their own (a manual scheduler, a fixed clock, a
// seeded generator, scripted robots, recording statistics) and restore the defaults with
// resetSeatServices.
//
// The engines' seams and their defaults: the deal of a new local table is the table's own dealer
// over the deal-model tables (`engineInitAi` replaces it, `dealPlan` names a seat for a prepared
// hand); a robot's move comes from `aiActionWithUid`; the engines' special-hand thresholds, VIP
// bonuses and goods answer nothing. While the smart engine plays (kAiMode3 is 1) the defaults of
// `engineInitAi`, `aiActionWithUid` and `dealModelData` are its bridge SeatZnAdapter (the deal,
// the moves, the deal models); otherwise the deal is the table's own dealer, nobody moves for the
// robots (a requested draw takes a plain random wall tile from the table's seeded generator) and
// the deal models are the table dealer's. Installed members replace these defaults whatever the
// switches say.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/HallTables.h"
#include "app/configs/fromExcel/WeightedPick.h"
#include "app/models/robot/RobotBalance.h"
#include "app/models/seat/DealCardModel.h"
#include "app/utils/Seam.h"
#include "platform/value/Value.h"

namespace eng {
class Scheduler;
}

namespace mj {

class ModelBase;
class SeatActionData;
class SeatData;
class SeatLocalSettleData;
struct SeatSettleSummary;

// The prepared hand the table's own dealer gives one seat of a new local table.
struct SeatDealPlan {
  int seat = 0;  // 1-based position in the seat table's playerCards
  std::int64_t dealId = 0;
  std::optional<int> preparedCount{};  // tiles of the model that go into the hand
  std::optional<int> reservedCount{};  // winning tiles held back in the wall
};

// The VIP bonuses of a level, in per cent.
struct SeatVipBonus {
  std::int64_t reliefGoldPer = 0;
  std::int64_t shopGoldAddPer = 0;
};

// What a goods item brings.
struct SeatGoodsGain {
  std::int64_t bean = 0;
  std::int64_t gold = 0;
};

struct SeatServices {
  // The catalogue room of a hall and room id (a copy), or nothing.
  Seam<std::optional<excel::RoomRow>(std::int64_t hallId, std::int64_t roomId)> roomWithHallAndRoom{
      "SeatServices.roomWithHallAndRoom", SeamOwner::kGameModes};
  // The server-synchronised time in whole seconds.
  Seam<std::int64_t()> serverTime{"SeatServices.serverTime", SeamOwner::kClock};
  // The timer that steps applied actions (the engine's scheduler by default).
  Seam<eng::Scheduler&()> stepScheduler{"SeatServices.stepScheduler", SeamOwner::kEngine};
  // The computer-player side's deal-model record of a player's deal model id.
  Seam<std::optional<DealCardModelData>(const SeatData& seat, std::int64_t dealModelId)> dealModelData{
      "SeatServices.dealModelData", SeamOwner::kSmartEngine};
  // Debug settings of the player store (only asked in non-release builds).
  Seam<bool()> debugFlowOpen{"SeatServices.debugFlowOpen", SeamOwner::kStores};
  Seam<std::optional<std::int64_t>()> debugDeltaGold{"SeatServices.debugDeltaGold", SeamOwner::kStores};
  // The stored value of kDidDraftedCard (0 when absent).
  Seam<Value()> didDraftedCard{"SeatServices.didDraftedCard", SeamOwner::kStores};
  // The offline player store: the record of an offline uid, or nothing.
  Seam<std::optional<Value>(std::int64_t uid)> singleGamePlayerTable{"SeatServices.singleGamePlayerTable",
                                                                     SeamOwner::kGameModes};
  // The stored balance of an offline uid, or nothing: what singleGamePlayerTable holds at "gold",
  // without making the whole table (a seat reads it back after every payment). By default it is
  // read from singleGamePlayerTable, so whoever installs only that table is answered alike.
  Seam<std::optional<std::int64_t>(std::int64_t uid)> singleGamePlayerGold{"SeatServices.singleGamePlayerGold",
                                                                           SeamOwner::kGameModes};
  // The bag's installed equipment of the local player; nothing while the bag is not known.
  Seam<std::optional<std::vector<std::shared_ptr<ModelBase>>>()> installedEquipment{"SeatServices.installedEquipment",
                                                                                    SeamOwner::kCommerce};
  // The showing priority of a buff (9999 without a configuration).
  Seam<int(std::int64_t buffId)> buffShowPriority{"SeatServices.buffShowPriority", SeamOwner::kCommerce};

  // Statistics.
  Seam<void(const std::string& text)> reportClientError{"SeatServices.reportClientError", SeamOwner::kStatistics};
  Seam<void(std::int64_t gameId, std::int64_t roomId, const Value& drafted)> reportDidDraftedCard{
      "SeatServices.reportDidDraftedCard", SeamOwner::kStatistics};
  Seam<void(const SeatSettleSummary& settle, const SeatData& seat)> reportSeatSettle{"SeatServices.reportSeatSettle",
                                                                                     SeamOwner::kStatistics};

  // Game managers and live operations.
  Seam<void(const Value& settleTable, bool keepalive)> requestWeakSettle{"SeatServices.requestWeakSettle",
                                                                         SeamOwner::kGameModes};
  Seam<void(const SeatLocalSettleData& settle)> addMarqueeWithSettleData{"SeatServices.addMarqueeWithSettleData",
                                                                         SeamOwner::kLiveOps};
  Seam<void()> resetToastData{"SeatServices.resetToastData", SeamOwner::kGameModes};

  // ---- the tables the device runs ------------------------------------------------------------
  // The generator of deals, game ids and the robots' decisions (the app's shared generator).
  Seam<excel::Random&()> random{"SeatServices.random", SeamOwner::kCore};
  // A debug setting of the player store (read only in non-release builds).
  Seam<Value(const std::string& key)> debugValue{"SeatServices.debugValue", SeamOwner::kStores};
  // The automatic-play and step-debug switches of the computer players (the smart engine's,
  // bound with it at start-up); both off where nothing binds them.
  Seam<bool()> debugZnAuto{"SeatServices.debugZnAuto", SeamOwner::kSmartEngine,
                           SeamDefault<bool()>([] { return false; })};
  Seam<bool()> debugZnStep{"SeatServices.debugZnStep", SeamOwner::kSmartEngine,
                           SeamDefault<bool()>([] { return false; })};
  // The rows of a deal table by its path: spreadsheet tables by name; the dealing engine binds
  // its own folders (znConfigPath, znOldConfigPath) here.
  Seam<const Value&(const std::string& path)> dealTable{"SeatServices.dealTable", SeamOwner::kTables};
  Seam<std::string()> znConfigPath{"SeatServices.znConfigPath", SeamOwner::kSmartEngine};
  Seam<std::string()> znOldConfigPath{"SeatServices.znOldConfigPath", SeamOwner::kSmartEngine};
  // The tutorial's prepared hands (bottom, right, top, left); nothing without a tutorial.
  Seam<std::optional<std::vector<std::vector<int>>>()> tutorialPreparedHands{"SeatServices.tutorialPreparedHands",
                                                                             SeamOwner::kGameModes};
  // The engine's own deal of a new local table, written into its seat table; false leaves the
  // deal to the table's dealer.
  Seam<bool(SeatData& tableClass, Value& seatTable)> engineInitAi{"SeatServices.engineInitAi", SeamOwner::kSmartEngine};
  // The seat the table's own dealer prepares a hand for; nothing by default.
  Seam<std::optional<SeatDealPlan>(const Value& seatTable)> dealPlan{
      "SeatServices.dealPlan", SeamOwner::kComputerPlayers,
      SeamDefault<std::optional<SeatDealPlan>(const Value&)>(
          [](const Value&) { return std::optional<SeatDealPlan>(); })};
  // The engine's next action for a player (none by default).
  Seam<std::shared_ptr<SeatActionData>(SeatData& seat, std::int64_t uid)> aiActionWithUid{
      "SeatServices.aiActionWithUid", SeamOwner::kSmartEngine};
  // The engine's parameters of a player in the older engine's record form {k, beforeTing,
  // afterTing, level, dealId, ..., bestDrawPro, bestDrawWinPro, ...}: by default, under the smart
  // engine, its adapter's mapping of the player's `znParams` (SeatZnAdapter), else `aiParams`.
  Seam<std::optional<Value>(SeatData& seat, std::int64_t uid)> aiParamsDataWithUid{"SeatServices.aiParamsDataWithUid",
                                                                                   SeamOwner::kSmartEngine};
  // A record lent for reading, where aiParamsDataWithUid makes a copy: the reports print a few
  // of its fields (level, dealId, dealCount, dealControlType, zhuojiPro, isZhuoji) at the start
  // and the end of every hand, and the whole record is many times their size. By default the
  // record's own `znParams` while the smart engine plays (those fields keep their names in the
  // mapped form); null otherwise (the older engine decides itself which players have
  // parameters), and then readers take the copy. Whoever installs aiParamsDataWithUid for the
  // smart engine installs this too.
  Seam<const Value*(SeatData& seat, std::int64_t uid)> aiParamsRecordWithUid{"SeatServices.aiParamsRecordWithUid",
                                                                             SeamOwner::kSmartEngine};
  Seam<bool(SeatData& seat, std::int64_t uid)> aiIsRobotMustGiveup{"SeatServices.aiIsRobotMustGiveup",
                                                                   SeamOwner::kComputerPlayers};
  // The older engine's thresholds of the special hands by tiles left in the wall and hall.
  Seam<std::optional<int>(int remainCount, std::int64_t hallId, bool honours)> qysCount{"SeatServices.qysCount",
                                                                                        SeamOwner::kComputerPlayers};
  Seam<std::optional<int>(int remainCount, std::int64_t hallId)> qdzCount{"SeatServices.qdzCount",
                                                                          SeamOwner::kComputerPlayers};
  Seam<std::optional<int>(int remainCount, std::int64_t hallId)> pphCount{"SeatServices.pphCount",
                                                                          SeamOwner::kComputerPlayers};
  // VIP bonuses of a level and what goods bring (nothing by default).
  Seam<std::optional<SeatVipBonus>(std::int64_t vipLevel)> vipBonus{"SeatServices.vipBonus", SeamOwner::kAccount};
  Seam<std::optional<SeatGoodsGain>(std::int64_t goodsId)> goodsGain{"SeatServices.goodsGain", SeamOwner::kCommerce};
  // The goods of the quick recharge of a room (the give-up recharge table by default).
  Seam<std::int64_t(std::int64_t roomId)> giveUpRechargeGoodsId{"SeatServices.giveUpRechargeGoodsId",
                                                                SeamOwner::kTables};
  // Stores the offline balances and streaks {uid: {gold, wins, curWins}} in one save.
  Seam<void(const Value& beans)> setBeanWithDict{"SeatServices.setBeanWithDict", SeamOwner::kGameModes};
  // The same balances as the table holds them, numbers by player (a seat stores every player's
  // after each payment), without a record keyed by uid texts to be parsed back. By default they
  // are made into that record for setBeanWithDict, so whoever installs only that is answered alike.
  Seam<void(std::span<const RobotBalance> balances)> storeBalances{"SeatServices.storeBalances", SeamOwner::kGameModes};
  Seam<void(const SeatData& seat, std::int64_t uid, std::int64_t type, std::int64_t gold, bool mustGiveUp)>
      reportRobotConfirmLoseGold{"SeatServices.reportRobotConfirmLoseGold", SeamOwner::kStatistics};
};

// Installs the services; members left empty keep their defaults.
void setSeatServices(SeatServices services);
void resetSeatServices();
const SeatServices& seatServices();

// A player's engine parameter record for reading: the lent one when the services lend it, else
// the copy aiParamsDataWithUid answers, kept here; null when the player has none.
class AiParamsRecord {
 public:
  AiParamsRecord(SeatData& seat, std::int64_t uid);
  const Value* get() const { return lent_ ? lent_ : (copy_ ? &*copy_ : nullptr); }

 private:
  const Value* lent_ = nullptr;
  std::optional<Value> copy_{};
};

// A debug setting read as a whole number: a number, or a text that is one (settings typed into
// the debug panel are stored as text); 0 otherwise and in release builds.
std::int64_t debugSettingNumber(std::string_view key);

}  // namespace mj
