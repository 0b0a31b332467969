#pragma once
// What the variant tables ask of the subsystems around them beyond the table model's own
// services: the online game manager's early per-player settle, the statistics of payments and
// settlements, the seat manager's restore state, the signed-in user's level cap, the tutorial's
// preset hands of a hall and the older engine's void-suit choice (the debug settings are the
// table model's: debugSettingNumber in SeatServices.h).
// Each is one function installed by the start-up wiring; an empty one keeps its default. Tests
// install their own and restore the defaults with resetVariantServices.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "app/utils/Seam.h"
#include "platform/value/Value.h"

namespace mj {

class RaVaravRealTimeSettleData;
class SeatData;
class SeatPlayerCardsData;

struct VariantServices {
  // Sends one player's early settle {gameId, roomId, settle} ("seat_weak_user_settle").
  Seam<void(const Value& request)> requestUserSettle{"VariantServices.requestUserSettle", SeamOwner::kGameModes};
  // Statistics of one in-play payment and of a hand's local settlement. The payment is lent as it
  // is, not as its record: a hand makes several, and nobody else may want the record.
  Seam<void(const SeatData& seat, const RaVaravRealTimeSettleData& payment)> reportRealTimeSettle{
      "VariantServices.reportRealTimeSettle", SeamOwner::kStatistics};
  Seam<void(const SeatData& seat)> reportLocalSettle{"VariantServices.reportLocalSettle", SeamOwner::kStatistics};
  // True while the seat manager catches a restored weak-network game up.
  Seam<bool()> isRestoringForWeakGame{"VariantServices.isRestoringForWeakGame", SeamOwner::kTable};
  // The signed-in user's highest level; nothing while there is no user record.
  Seam<std::optional<std::int64_t>()> ownMaxLevel{"VariantServices.ownMaxLevel", SeamOwner::kAccount};
  // The tutorial's preset hands of a hall: bottom, right, top, left; nothing without a row.
  Seam<std::optional<std::array<std::vector<int>, 4>>(std::int64_t hallId)> tutorialHands{
      "VariantServices.tutorialHands", SeamOwner::kGameModes};
  // The older engine's void-suit choice for a player; nothing while that engine is absent.
  Seam<std::optional<int>(const SeatData& seat, const SeatPlayerCardsData& player)> olderEngineLackCardType{
      "VariantServices.olderEngineLackCardType", SeamOwner::kComputerPlayers};
};

// Installs the services; members left empty keep their defaults.
void setVariantServices(VariantServices services);
void resetVariantServices();
const VariantServices& variantServices();

// The signed-in user's level cap as the settlements show it (60 without a user record).
std::int64_t ownMaxLevelOr60();

}  // namespace mj
