#pragma once
// What the table model asks of the subsystems around it (the room catalogue, the clock, the
// stores, the game managers, statistics, the bag and the timer of the stepped actions). Each is
// one function, installed once by the start-up wiring; an empty one keeps its default, which
// answers as if that subsystem held nothing. Tests install their own (a manual scheduler, a
// fixed clock, recording statistics) and restore the defaults with resetSeatServices.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/fromExcel/HallTables.h"
#include "platform/value/Value.h"

namespace eng {
class Scheduler;
}

namespace mj {

class ModelBase;
class SeatData;
class SeatLocalSettleData;

// A deal model as the table's players see it (its id, name and whether it allows claims).
struct DealCardModelData {
  std::int64_t id = 0;
  std::string name;
  bool enableShang = true;
};

struct SeatServices {
  // The catalogue room of a hall and room id (a copy), or nothing.
  std::function<std::optional<excel::RoomRow>(std::int64_t hallId, std::int64_t roomId)> roomWithHallAndRoom;
  // The server-synchronised time in whole seconds.
  std::function<std::int64_t()> serverTime;
  // The timer that steps applied actions (the engine's scheduler by default).
  std::function<eng::Scheduler&()> stepScheduler;
  // The computer-player side's deal-model record of a player's deal model id.
  std::function<std::optional<DealCardModelData>(const SeatData& seat, std::int64_t dealModelId)> dealModelData;
  // Debug settings of the player store (only asked in non-release builds).
  std::function<bool()> debugFlowOpen;
  std::function<std::optional<std::int64_t>()> debugDeltaGold;
  // The stored value of kDidDraftedCard (0 when absent).
  std::function<Value()> didDraftedCard;
  // The offline player store: the record of an offline uid, or nothing.
  std::function<std::optional<Value>(std::int64_t uid)> singleGamePlayerTable;
  // The bag's installed equipment of the local player; nothing while the bag is not known.
  std::function<std::optional<std::vector<std::shared_ptr<ModelBase>>>()> installedEquipment;
  // The showing priority of a buff (9999 without a configuration).
  std::function<int(std::int64_t buffId)> buffShowPriority;

  // Statistics.
  std::function<void(const std::string& text)> reportClientError;
  std::function<void(std::int64_t gameId, std::int64_t roomId, const Value& drafted)> reportDidDraftedCard;
  std::function<void(const Value& weakSettle, const SeatData& seat)> reportSeatSettle;

  // Game managers and live operations.
  std::function<void(const Value& settleTable, bool keepalive)> requestWeakSettle;
  std::function<void(const SeatLocalSettleData& settle)> addMarqueeWithSettleData;
  std::function<void()> resetToastData;
};

// Installs the services; members left empty keep their defaults.
void setSeatServices(SeatServices services);
void resetSeatServices();
const SeatServices& seatServices();

}  // namespace mj
