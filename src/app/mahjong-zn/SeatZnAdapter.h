#pragma once
// SeatZnAdapter: the table model's bridge to the smart engine (used while kAiMode3 is 1). It is
// a stateless set of operations on a table and its records, reaching the engine only through
// its facade lib_zn:
//   - initAi deals a new local hand into the seat table before the table object is built from it:
//     every player's smart params, the banker, the prepared hand of at most one seat with its
//     winning tiles held back, every hand, and the hand's first action (the banker's start);
//   - getAiActionWithUid is the move the engine makes now for a player, as a pending action of
//     the table (SeatData's getAiActionWithUid hook answers with it);
//   - getBestLackCardType, getAiParamsDataWithUid, getAiIsRobotMustGiveup, getAiZhuojiUid and
//     getDealModelData answer the table's questions about the params and the prepared hands
//     (the last one is the function for SeatServices::dealModelData).

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/models/seat/SeatActionData.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/models/seat/SeatServices.h"
#include "platform/value/Value.h"

namespace mj {

class SeatData;

// Debug settings of the player store that steer a local deal (read in non-release builds only).
namespace ZnDebugSettingKey {
inline constexpr std::string_view kAkTestK = "testK";
inline constexpr std::string_view kAkTestDealCardCount = "dealCardCount";
inline constexpr std::string_view kAkTestDealCardDrawPro = "dealCardDrawPro";
inline constexpr std::string_view kAkTestDealCardDrawwinPro = "dealCardDrawwinPro";
inline constexpr std::string_view kAkDebugRobotDealId = "debugRobotDealId";
inline constexpr std::string_view kAkDebugPlayerDealId = "debugPlayerDealId";
inline constexpr std::string_view kDebugDealCardsOpen = "debugDealCardsOpen";
// Followed by the seat index from 0: the forced hand of that seat, tile ids separated by blanks.
inline constexpr std::string_view kDebugDealCards = "debugDealCards";
inline constexpr std::string_view kDebugErRenDealModelId = "debugErRenDealModelId";
inline constexpr std::string_view kDebugDaZhongDealModelId = "debugDaZhongDealModelId";
inline constexpr std::string_view kDebugRaVaravDealModelId = "debugRaVaravDealModelId";
inline constexpr std::string_view kDebugGuiYangZhuoJiDealModelId = "debugGuiYangZhuoJiDealModelId";
}  // namespace ZnDebugSettingKey

class SeatZnAdapter {
 public:
  // Deals a new local hand into `seatTable` (its `room.hall` and `playerCards` in seat order).
  // `tableClass` is a table object of the variant (it need not hold a hand): the bridge asks it
  // whether players win more than once and uses its player-tiles class's hand analysis. False,
  // with a logged reason and the table unchanged, for a table that cannot be dealt.
  static bool initAi(const SeatData& tableClass, Value& seatTable);
  // The engine's move for the player now, built and checked by the table's builders; nothing
  // when the engine makes none (or the uid is not seated).
  static SeatActionData::Ptr getAiActionWithUid(SeatData& seat, std::int64_t uid);
  // The void suit the engine chooses (1 characters, 2 bamboo, 3 dots).
  static std::optional<int> getBestLackCardType(SeatData& seat, SeatPlayerCardsData& player);
  // The player's params in the older engine's form {k, beforeTing, afterTing, level, dealId,
  // dealControlType, dealCount, robotDealWinCount, bestDrawPro, bestDrawWinPro, zhuojiPro,
  // isZhuoji, isRobotMustGiveup}; nothing for a uid that is not seated.
  static std::optional<Value> getAiParamsDataWithUid(SeatData& seat, std::int64_t uid);
  static std::optional<bool> getAiIsRobotMustGiveup(SeatData& seat, std::int64_t uid);
  // The first player of the list favoured by the chicken flip.
  static std::optional<std::int64_t> getAiZhuojiUid(std::span<const SeatPlayerCardsData::Ptr> players);
  // The deal model of the table's game type with that id.
  static std::optional<DealCardModelData> getDealModelData(const SeatData& seat, std::int64_t modelId);

  // The tiles of a game type's wall, four copies each: 1 the characters and honours, 2 every
  // suit and honour, 3-6 the three suits.
  static const std::vector<int>& wallOfGameType(int gameType);
  // The debug overrides of the per-hand params from the player store (empty in release builds).
  static Value debugOverrides();
};

}  // namespace mj
