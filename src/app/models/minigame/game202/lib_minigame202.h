#pragma once
// lib_minigame202: the facade of the game-202 cadence engine, the entry points the rest of the
// app uses. Every entry but getParamData returns the trace lines of its work.
//
// Callers: the game-202 model (cadenceDidEnter when a play layer's model is made; for every
// shot cadenceDidShot and then cadenceDidSettle; getParamData of 901 and 902 for every hit
// test); the mini-game manager (cadenceDidCharge after each payment, cadenceDidMjSettle after
// each online table settlement, getParamData of 301 and 303 for its settlement request).

#include <cstdint>
#include <optional>

#include "app/models/minigame/game202/util202_minigame.h"
#include "platform/value/Value.h"

namespace mj::game202 {

class Game202Engine;

class lib_minigame202 {
 public:
  explicit lib_minigame202(Game202Engine& engine) : engine_(engine) {}

  // Replaces the rule table by a server's list (refused whole, table unchanged, when any row is
  // malformed), then runs the day's initialisation. `installed` tells which it was.
  TraceLines setCadenceConfig(const Value& rules, bool* installed = nullptr);
  // A parameter's value from the player record after the day check; absent for an unknown id.
  Value getParamData(std::int64_t id, const Value& eventData = Value(),
                     std::optional<std::int64_t> power = std::nullopt);
  TraceLines cadenceDidEnter();
  // The payment data {goodsId, rmb} is not used.
  TraceLines cadenceDidCharge(const Value& payment = Value());
  // {shotOk, curBase, gold}
  TraceLines cadenceDidShot(const Value& shot);
  // {curBase, deltaGold}
  TraceLines cadenceDidSettle(const Value& settle);
  // The settled table is not used.
  TraceLines cadenceDidMjSettle(const Value& table = Value());

 private:
  Game202Engine& engine_;
};

}  // namespace mj::game202
