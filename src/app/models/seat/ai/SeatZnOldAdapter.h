#pragma once
// SeatZnOldAdapter: the table model's bridge to the older computer-player engine, which answers
// while the build switch kAiMode3 is not 1 (the smart engine's SeatZnAdapter answers otherwise).
// It keeps nothing: every operation works on the table or seat table it is given.
//   - initAi deals a hand the client plays itself: each seat's per-hand AI parameters (from the
//     older K manager, or through it from the smart engine's K manager when kAiMode2 is 1), the
//     banker, at most one prepared hand (a level-1 robot's before the user's), every hand and
//     the opening action;
//   - getAiActionWithUid asks a decision object of the player's level (AiData::create) with
//     his K row of the moment (after-ready row once his hand is ready);
//   - getBestLackCardType, getAiParamsDataWithUid, getAiIsRobotMustGiveup, getAiZhuojiUid and
//     getDealModelData answer the table's other questions.
// installOlderDecisionEngine binds it into the table's services (SeatServices) behind the
// switch, so the table model reaches it without knowing it.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "app/configs/fromExcel/WeightedPick.h"
#include "app/models/seat/DealCardModel.h"
#include "app/models/seat/SeatActionData.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/models/seat/ai/AiParamsData.h"
#include "platform/value/Value.h"

namespace mj {

class SeatData;

// What the adapter asks of its neighbours. Empty members keep the default named.
struct OldAdapterServices {
  // Per-hand parameters of the older K path (empty: AiKParamsManager::newAiParams).
  std::function<HandAiParams(std::int64_t gameId, std::int64_t hallId, int playerCount)> newAiParams;
  // Per-hand parameters of the cadence path (empty: AiKParamsManager::newAiParamsEx).
  std::function<HandAiParams(std::int64_t gameId, std::int64_t hallId, int playerCount, const Value& players,
                             const Value& debug)>
      newAiParamsEx;
  // The smart engine's record of the last per-hand parameters, which the AI debug panels show
  // (empty: manager_k's record); nothing when there is none.
  std::function<Value*()> lastZnParams;
  // The generator of the banker and void-suit draws (empty: the table services' generator).
  std::function<excel::Random&()> random;
  // A value of the settings store (empty: the table services' debugValue).
  std::function<Value(std::string_view key)> settingValue;
  // The signed-in account's uid, 0 when none (empty: the player record's services).
  std::function<std::int64_t()> loggedInUid;
  // Whether debug settings are ignored (empty: the build's kIsRelease).
  std::optional<bool> releaseBuild{};
};
void setOldAdapterServices(OldAdapterServices services);
void resetOldAdapterServices();

class SeatZnOldAdapter {
 public:
  // The counts of the prepared hand: tiles of the model dealt to a robot or the user, and the
  // robot's winning tiles reserved in the wall (absent: the dealer's own rule).
  struct DealCounts {
    std::optional<int> robotDealCount{};
    std::optional<int> robotDealWinCount{};
    std::optional<int> playerDealCount{};
  };

  // Fills the seat table of a new local hand: every seat's `aiParams`, hands, the banker's
  // `draw`, the prepared seat's deal fields, `bid` and the opening `lastAction`. `tableClass` is
  // an object of the variant's table class (it need not hold a hand). False, with the seat
  // table left without hands, when it has no seats.
  static bool initAi(const SeatData& tableClass, Value& seatTable);
  // The deal alone: banker, the prepared seat, hands and the opening action.
  static bool redeal(const SeatData& tableClass, Value& seatTable, const DealCounts& counts);

  // The suit to declare void: the least held (a robot with prepared tiles counts those); ties
  // broken by a coin. Nothing when the player holds no tiles.
  static std::optional<int> getBestLackCardType(SeatData& seat, const SeatPlayerCardsData& player);
  // The player's parameters; nothing for an unseated uid (logged) or a player without them.
  static std::optional<AiParamsData> getAiParamsDataWithUid(SeatData& seat, std::int64_t uid);
  // The player's operation now, or nothing.
  static SeatActionData::Ptr getAiActionWithUid(SeatData& seat, std::int64_t uid);
  static bool getAiIsRobotMustGiveup(SeatData& seat, std::int64_t uid);
  // The uid of the first player whose parameters mark him for the chicken flip.
  static std::optional<std::int64_t> getAiZhuojiUid(std::span<const SeatPlayerCardsData::Ptr> players);
  static std::optional<DealCardModelData> getDealModelData(const SeatData& seat, std::optional<std::int64_t> modelId);

  // The debug options of the cadence path's per-hand parameters (empty in release builds).
  static Value debugOptions();
  // The 0-based index of the own player's seat in `playerCards`, nothing when none is seated.
  static std::optional<std::size_t> selfSeatIndex(const Value& playerCards);
};

// Whether the older engine answers for the tables now (kAiMode3 is not 1).
bool olderDecisionEngineAnswers();

// Binds the older engine into the table's services behind the switch: while kAiMode3 is not 1
// the table's deal of a local hand (engineInitAi), the players' operations (aiActionWithUid),
// parameters (aiParamsDataWithUid), give-up answers (aiIsRobotMustGiveup), deal-model records
// (dealModelData) and the special-hand thresholds (qysCount, qdzCount, pphCount) come from it;
// otherwise each answers as it did before the call. Called once at start-up.
void installOlderDecisionEngine();

}  // namespace mj
