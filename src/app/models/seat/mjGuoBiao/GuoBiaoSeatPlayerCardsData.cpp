/*
 * Lets the base class decide whether a discard was won on and sets the mark only when it agrees.
 */
#include "app/models/seat/mjGuoBiao/GuoBiaoSeatPlayerCardsData.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjHandData.h"

namespace mj {

MjHandDataEx GuoBiaoSeatPlayerCardsData::newHandData(const TileCounts& counts) const {
  // GuoBiaoMjHandData adds no fields, so returning it as the base type loses nothing.
  return GuoBiaoMjHandData(counts);
}

bool GuoBiaoSeatPlayerCardsData::beWin(const std::optional<CardData>& tile, const SeatActionData* previous) {
  const bool marked = SeatPlayerCardsData::beWin(tile, previous);
  if (marked) setIsBeWin(true);
  return marked;
}

}  // namespace mj
