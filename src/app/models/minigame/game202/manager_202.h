#pragma once
// manager_202: the event handlers of game 202, the player record and its change of day.
//
// Each handler reads the record (after the day check), clears the trace, adds its header line,
// makes its fixed updates as actions, fires its event through the rules, stores the record and
// returns the trace lines of its work:
//   didEnterGame   102 := 0; 201 := 0                              event 1
//   didCharge      501, 505, 305, 304, 201 := 0                    event 4
//   didMjSettle    305 + 1                                          event 5
//   didShot        counts the round (below)                         event 2 {curBase, gold}
//   didSettle      501 + deltaGold; 505 + the result in powers      event 3
// A round is a run of at most 20 shots at one power: entering, a payment and a change of power
// each make the next shot the first of a new round, which raises today's and the lifetime round
// counts, the round count at that power and, for a player who has paid, the rounds since paying.
//
// The day check: when the record's `today` part was begun on another day (UTC+8), it starts
// again as {__time = now}, so every today value is back at its default; the day's
// initialisation then sets the day's flag once and stores the record.

#include <cstdint>
#include <optional>

#include "app/models/minigame/game202/util202_minigame.h"
#include "platform/value/Value.h"

namespace mj::game202 {

class Game202Engine;

class manager_202 {
 public:
  static constexpr std::string_view kToday = "today";
  static constexpr std::string_view kTodayTime = "__time";

  explicit manager_202(Game202Engine& engine) : engine_(engine) {}

  // The stored record after the day check.
  Value getUserdata();
  void setUserdata(const Value& record);
  void checkToday(Value& record);
  void initCadence(Value& record);
  // A parameter's value from the record, after the day check.
  Value getParamData(std::int64_t id, const Value& eventData = Value(),
                     std::optional<std::int64_t> power = std::nullopt);

  TraceLines didEnterGame();
  TraceLines didCharge();
  TraceLines didMjSettle();
  // {curBase, gold}; `shotOk` is not used.
  TraceLines didShot(const Value& data);
  // {curBase, deltaGold}
  TraceLines didSettle(const Value& data);

  bool getDebugFlag();
  std::int64_t getRegisterDay();
  std::int64_t getChargeTimes();

 private:
  // An update made as an action ("=" or "+"), traced like a rule's action.
  void act(Value& record, std::int64_t id, std::string_view op, Value value, const Value& eventData);
  // Stores the record, returns the trace and leaves it empty.
  TraceLines finish(const Value& record);

  Game202Engine& engine_;
};

}  // namespace mj::game202
