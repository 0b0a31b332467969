#include "app/models/seat/SeatServices.h"

#include "app/configs/SettingKeyConfig.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "engine/Director.h"

namespace mj {
namespace {

// The shipped rooms of both A/B sets, until the room manager installs its catalogue.
std::optional<excel::RoomRow> shippedRoom(std::int64_t hallId, std::int64_t roomId) {
  static const excel::RoomCatalogue sets[] = {excel::RoomCatalogue::load(0), excel::RoomCatalogue::load(1)};
  for (const auto& set : sets) {
    if (const excel::RoomRow* row = set.find(hallId, roomId)) return *row;
  }
  return std::nullopt;
}

SeatServices defaultServices() {
  SeatServices s;
  s.roomWithHallAndRoom = shippedRoom;
  s.serverTime = [] { return RZTime::GetCurrentTime(); };
  s.stepScheduler = []() -> eng::Scheduler& { return eng::Director::instance().scheduler(); };
  s.dealModelData = [](const SeatData&, std::int64_t) { return std::optional<DealCardModelData>(); };
  s.debugFlowOpen = [] { return getValue("debugFlowOpen").truthy(); };
  s.debugDeltaGold = []() -> std::optional<std::int64_t> {
    const Value v = getValue(kDebugDeltaGold);
    if (const auto n = v.toNumber()) return static_cast<std::int64_t>(*n);
    return std::nullopt;
  };
  s.didDraftedCard = [] { return getValue(kDidDraftedCard, Value(0)); };
  s.singleGamePlayerTable = [](std::int64_t) { return std::optional<Value>(); };
  s.installedEquipment = [] { return std::optional<std::vector<std::shared_ptr<ModelBase>>>(); };
  s.buffShowPriority = [](std::int64_t) { return 9999; };
  s.reportClientError = [](const std::string&) {};
  s.reportDidDraftedCard = [](std::int64_t, std::int64_t, const Value&) {};
  s.reportSeatSettle = [](const Value&, const SeatData&) {};
  s.requestWeakSettle = [](const Value&, bool) {};
  s.addMarqueeWithSettleData = [](const SeatLocalSettleData&) {};
  s.resetToastData = [] {};
  return s;
}

SeatServices& installed() {
  static SeatServices s = defaultServices();
  return s;
}

template <class Fn>
void keepOrReplace(Fn& target, Fn given) {
  if (given) target = std::move(given);
}

}  // namespace

void setSeatServices(SeatServices given) {
  SeatServices s = defaultServices();
  keepOrReplace(s.roomWithHallAndRoom, std::move(given.roomWithHallAndRoom));
  keepOrReplace(s.serverTime, std::move(given.serverTime));
  keepOrReplace(s.stepScheduler, std::move(given.stepScheduler));
  keepOrReplace(s.dealModelData, std::move(given.dealModelData));
  keepOrReplace(s.debugFlowOpen, std::move(given.debugFlowOpen));
  keepOrReplace(s.debugDeltaGold, std::move(given.debugDeltaGold));
  keepOrReplace(s.didDraftedCard, std::move(given.didDraftedCard));
  keepOrReplace(s.singleGamePlayerTable, std::move(given.singleGamePlayerTable));
  keepOrReplace(s.installedEquipment, std::move(given.installedEquipment));
  keepOrReplace(s.buffShowPriority, std::move(given.buffShowPriority));
  keepOrReplace(s.reportClientError, std::move(given.reportClientError));
  keepOrReplace(s.reportDidDraftedCard, std::move(given.reportDidDraftedCard));
  keepOrReplace(s.reportSeatSettle, std::move(given.reportSeatSettle));
  keepOrReplace(s.requestWeakSettle, std::move(given.requestWeakSettle));
  keepOrReplace(s.addMarqueeWithSettleData, std::move(given.addMarqueeWithSettleData));
  keepOrReplace(s.resetToastData, std::move(given.resetToastData));
  installed() = std::move(s);
}

void resetSeatServices() { installed() = defaultServices(); }

const SeatServices& seatServices() { return installed(); }

}  // namespace mj
