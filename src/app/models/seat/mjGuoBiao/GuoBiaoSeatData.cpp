#include "app/models/seat/mjGuoBiao/GuoBiaoSeatData.h"

#include "app/configs/IdConfig.h"
#include "app/models/seat/mjDaZhong/DaZhongSeatData.h"
#include "app/models/seat/mjErRen/ErRenSeatData.h"
#include "app/models/seat/mjGuoBiao/GuoBiaoDealCardManager.h"
#include "app/models/seat/mjGuoBiao/GuoBiaoSeatLocalSettleData.h"
#include "app/models/seat/mjGuoBiao/GuoBiaoSeatPlayerCardsData.h"

namespace mj {

SeatPlayerCardsData::Ptr GuoBiaoSeatData::newPlayerCardsData(const Value& entry) const {
  return GuoBiaoSeatPlayerCardsData::create(entry);
}

SeatLocalSettleData::Ptr GuoBiaoSeatData::newLocalSettleData() const {
  // The settlement only reads the table; the table's lookups are not const because they fill
  // the room record on first use.
  return GuoBiaoSeatLocalSettleData::createWithSeatData(const_cast<GuoBiaoSeatData*>(this));
}

DealCardHooks::Ptr GuoBiaoSeatData::getDealCardManager() const { return std::make_shared<GuoBiaoDealCardManager>(); }

std::map<int, int> GuoBiaoSeatData::ai_disabelDrawCardCountMap(SeatPlayerCardsData* player) {
  std::map<int, int> withheld = SeatData::ai_disabelDrawCardCountMap(player);
  if (withheld.empty() || !player) return withheld;
  // While a robot's prepared hand is in play nobody else draws the tile that completes his own.
  player->getEnableWinMask().forEach([&](int id) { withheld[id] = 4; });
  return withheld;
}

void registerGuoBiaoSeatDataFactories() {
  registerSeatDataFactory(kGuoBiaoErRenGame, [](const Value& t) -> SeatData::Ptr { return SeatData::createAs<ErRenSeatData>(t); });
  registerSeatDataFactory(kGuoBiaoDaZhongGame,
                          [](const Value& t) -> SeatData::Ptr { return SeatData::createAs<DaZhongSeatData>(t); });
}

}  // namespace mj
