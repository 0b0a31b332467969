#pragma once
// GuoBiaoSeatPlayerCardsData: one player's tiles at a table of the national rules (the two-player
// and four-player games): the GuoBiao hand analysis, and the mark on a player whose discard was
// won on (the settlement names him as the one who let the win go).

#include <memory>

#include "app/models/seat/SeatPlayerCardsData.h"

namespace mj {

class GuoBiaoSeatPlayerCardsData : public SeatPlayerCardsData {
 public:
  // A record of class T (this family) from a player entry; nothing (logged) when invalid.
  template <class T>
  static std::shared_ptr<T> createAs(const Value& entry) {
    auto record = std::make_shared<T>();
    if (!record->construct(entry)) return nullptr;
    return record;
  }
  static Ptr create(const Value& entry) { return createAs<GuoBiaoSeatPlayerCardsData>(entry); }

  MjHandDataEx newHandData(const TileCounts& counts) const override;
  bool beWin(const std::optional<CardData>& tile, const SeatActionData* previous) override;
};

}  // namespace mj
