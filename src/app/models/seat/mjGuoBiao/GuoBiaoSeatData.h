#pragma once
// GuoBiaoSeatData: the table of the national-rules family, base of the four-player
// (DaZhongSeatData) and two-player (ErRenSeatData) tables. Over the table model it adds the
// family's player tiles, dealer and settlement (GuoBiaoSeatLocalSettleData), and, for the older
// engine's draws while a robot holds a prepared hand, the withholding of every tile that would
// complete the drawer's own hand.

#include <map>
#include <memory>

#include "app/models/seat/SeatData.h"
#include "app/models/seat/mjGuoBiao/DealCardHooks.h"

namespace mj {

class GuoBiaoSeatData : public SeatData {
 public:
  SeatPlayerCardsData::Ptr newPlayerCardsData(const Value& entry) const override;
  SeatLocalSettleData::Ptr newLocalSettleData() const override;
  virtual DealCardHooks::Ptr getDealCardManager() const;
  std::map<int, int> ai_disabelDrawCardCountMap(SeatPlayerCardsData* player) override;
};

// Registers the tables of game types 1 (two-player) and 2 (four-player).
void registerGuoBiaoSeatDataFactories();

}  // namespace mj
