#pragma once
// The deal's input and result. The deal works on plain tile ids; the variant's hand analysis
// comes in as two functions, so the engine needs no table objects.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "platform/value/Value.h"

namespace mj::zn {

// Free copies per tile id (index = id, 1-42; index 0 unused).
using CardCountMap = std::array<int, 43>;

// A waiting hand of 13 tiles -> the tiles that complete it.
using WinFun = std::function<std::vector<int>(std::span<const int> hand)>;
// A hand of 14 tiles -> each discard that leaves it ready -> its winning tiles (by discard).
using TingFun = std::function<std::map<int, std::vector<int>>(std::span<const int> hand)>;

// The prepared-hand request of one seat.
struct DealControl {
  int seatId = 0;
  std::optional<std::int64_t> dealCardCount;     // prepared tiles he gets at once
  std::optional<std::int64_t> dealWinCardCount;  // winning tiles to hold back; none: 2-5 at random
  std::int64_t dealId = 0;
  WinFun winFun;
  TingFun tingFun;
};

struct DealInput {
  std::int64_t wfId = 0;
  std::vector<int> allCard;     // the game's tile set, four copies of each tile in play
  std::vector<int> seatIdList;  // seat ids in seat order
  int bankerSeatId = 0;
  std::optional<DealControl> controlTbl;
  // Debug builds: forced hands by seat position (1 = the first seat of seatIdList).
  std::map<int, std::vector<int>> debugCardListMap;
  // Debug builds: a model id to deal instead of drawing one.
  std::optional<std::int64_t> debugDealModelId;
};

struct SeatDeal {
  int cardCount = 13;             // 14 for the dealer
  std::vector<int> handCardList;  // the starting hand
  std::optional<int> drawCard;    // the hand's 14th tile (the dealer's first draw)
  // The prepared seat only.
  bool isDealSeat = false;
  std::optional<std::int64_t> dealModelId;
  std::vector<int> dealCardList;     // the prepared tiles
  std::vector<int> dealWinCardList;  // the reserved winning tiles, kept out of every hand

  // {cardCount, handCardList, drawCard, dealModelId, dealCardList, dealWinCardList}.
  Value toValue() const;
};

// Seat id -> that seat's deal.
using DealResult = std::map<int, SeatDeal>;

Value dealResultToValue(const DealResult& result);

}  // namespace mj::zn
