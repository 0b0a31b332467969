#pragma once
// GuoBiaoSeatData: the table of the national-rules family, base of the four-player
// (DaZhongSeatData) and two-player (ErRenSeatData) tables. Over the table model it adds the
// family's player tiles, dealer and settlement (GuoBiaoSeatLocalSettleData), and, for the older
// engine's draws while a robot holds a prepared hand, the withholding of every tile that would
// complete the drawer's own hand.

#include <memory>

#include "app/models/seat/DealCardManager.h"
#include "app/models/seat/SeatData.h"

namespace mj {

class GuoBiaoSeatData : public SeatData {
 public:
  SeatPlayerCardsData::Ptr newPlayerCardsData(const Value& entry) const override;
  SeatLocalSettleData::Ptr newLocalSettleData() const override;
  std::unique_ptr<DealCardManager> newDealCardManager(std::optional<int> gameType) const override;
  SeatPlayerCardsData::DrawCountMap ai_disabelDrawCardCountMap(const SeatPlayerCardsData::Ptr& asker) override;
};

// Registers the tables of game types 1 (two-player) and 2 (four-player) for the table model's
// factory and the table manager's class-level operations.
void registerGuoBiaoSeatDataFactories();

}  // namespace mj
