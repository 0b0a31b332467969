#include "app/models/seat/mjGuoBiao/GuoBiaoSeatData.h"

#include <algorithm>

#include "app/configs/IdConfig.h"
#include "app/models/seat/mjDaZhong/DaZhongSeatData.h"
#include "app/models/seat/mjErRen/ErRenSeatData.h"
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

std::unique_ptr<DealCardManager> GuoBiaoSeatData::newDealCardManager(std::optional<int>) const {
  return std::make_unique<GuoBiaoDealCardManager>();
}

SeatPlayerCardsData::DrawCountMap GuoBiaoSeatData::ai_disabelDrawCardCountMap(const SeatPlayerCardsData::Ptr& asker) {
  SeatPlayerCardsData::DrawCountMap withheld = SeatData::ai_disabelDrawCardCountMap(asker);
  const bool any = std::any_of(withheld.begin(), withheld.end(), [](int n) { return n > 0; });
  if (!any || !asker) return withheld;
  // While a robot's prepared hand is in play nobody else draws the tile that completes his own.
  asker->getEnableWinMask().forEach([&](int id) { withheld[static_cast<std::size_t>(id)] = 4; });
  return withheld;
}

void registerGuoBiaoSeatDataFactories() {
  registerSeatDataClass(kGuoBiaoErRenGame, [] { return std::make_shared<ErRenSeatData>(); });
  registerSeatDataClass(kGuoBiaoDaZhongGame, [] { return std::make_shared<DaZhongSeatData>(); });
}

}  // namespace mj
