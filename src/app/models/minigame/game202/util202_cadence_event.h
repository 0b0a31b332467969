#pragma once
// util202_cadence_event: the events of game 202 (MiniGame202EventConfig: enter, shot, settle,
// payment, mahjong settlement) and the firing of one: every rule of the event whose conditions
// hold runs its actions, in rule order, each seeing what the rules before it wrote.

#include <cstdint>

#include "platform/value/Value.h"

namespace mj::game202 {

class Game202Engine;

class util202_cadence_event {
 public:
  explicit util202_cadence_event(Game202Engine& engine) : engine_(engine) {}

  // The event's row {id, name}; absent for an id the table lacks.
  const Value& getEvent(std::int64_t eventId) const;
  void touchEvent(std::int64_t eventId, Value& record, const Value& eventData);

 private:
  Game202Engine& engine_;
};

}  // namespace mj::game202
