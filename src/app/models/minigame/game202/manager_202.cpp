/*
 * Runs the engine's bookkeeping around each game event. A handler loads the record, which also
 * rolls it over to a new day, clears the log, updates the counters, lets the rules run on the
 * updated record, and finally stores it and hands back the trace. The counters must change before
 * touchEvent, because the rules are given that same record.
 */
#include "app/models/minigame/game202/manager_202.h"

#include "app/configs/fromExcel/MiniGameTables.h"
#include "app/models/minigame/game202/GAME202_KeyCode.h"
#include "app/models/minigame/game202/Game202Engine.h"
#include "app/models/minigame/game202/minigame_adapter.h"
#include "app/models/minigame/game202/util202_cadence_event.h"
#include "app/models/minigame/game202/util202_cadence_params.h"
#include "app/utils/Log.h"

namespace mj::game202 {
namespace {

namespace K = GAME202_KeyCode::K_KEY;
namespace T = GAME202_KeyCode::K_TODAY_KEY;
namespace E = GAME202_KeyCode::K_EVENT_KEY;

double numberOr0(const Value& v) { return v.isNumber() ? v.asDouble() : 0.0; }

}  // namespace

// More than a read: the day check can replace the daily part, and the day's first call also writes
// the record back.
Value manager_202::getUserdata() {
  Value record = engine_.adapter().getUserdata();
  checkToday(record);
  return record;
}

void manager_202::setUserdata(const Value& record) { engine_.adapter().setUserdata(record); }

// On a new day, or when the daily part is missing, the whole map is replaced, so no daily value
// carries over. The reference today points into the record and must not be read after the set.
void manager_202::checkToday(Value& record) {
  const std::int64_t now = engine_.adapter().getCurrentTime();
  const Value& today = record[kToday];
  if (!today.isMap() || !util202_minigame::isSameDay(today[kTodayTime], Value(now))) {
    record.set(kToday, Value::map({{std::string(kTodayTime), now}}));
  }
  initCadence(record);
}

void manager_202::initCadence(Value& record) {
  util202_cadence_params& params = engine_.params();
  const Value empty = Value::map();
  std::string line;
  if (params.getParams(T::isDidInitCadence, record, empty).asInt() == 1) {
    line = "今天进入游戏已初始化节奏";
  } else {
    params.setParams(T::isDidInitCadence, true, record, empty);
    line = "进入初始化节奏数据处理";
    // Saved at once, because getParamData goes through here too and never stores the record
    // itself.
    setUserdata(record);
  }
  print_manager("%s", line);
  engine_.utils().addLog(std::move(line));
}

Value manager_202::getParamData(std::int64_t id, const Value& eventData, std::optional<std::int64_t> power) {
  const Value record = getUserdata();
  return engine_.params().getParams(id, record, eventData.isAbsent() ? Value::map() : eventData, power);
}

// Sends the handlers' own counter changes through doAction as an operation on a parameter id, with
// the debug flag passed along.
void manager_202::act(Value& record, std::int64_t id, std::string_view op, Value value, const Value& eventData) {
  engine_.params().doAction(excel::CadenceAction{id, std::string(op), std::move(value)}, record, eventData,
                            getDebugFlag());
}

// The handlers work on a local record, so their changes and those of the rules reach the adapter
// here; a handler that returned without this call would lose them.
TraceLines manager_202::finish(const Value& record) {
  setUserdata(record);
  return engine_.utils().takeLog();
}

TraceLines manager_202::didEnterGame() {
  Value record = getUserdata();
  // Cleared after the record is loaded, so the day check's line stays out of this event's trace.
  engine_.utils().clearLog();
  engine_.utils().addLog("进入小游戏后处理数据");
  const Value data = Value::map();
  // With the last power at 0 and the shot count at 0, the first shot after entering opens a new
  // round.
  act(record, K::lstBase, "=", 0, data);
  act(record, K::curRoundShotTimes, "=", 0, data);
  engine_.event().touchEvent(E::didEnter, record, data);
  return finish(record);
}

TraceLines manager_202::didCharge() {
  Value record = getUserdata();
  engine_.utils().clearLog();
  engine_.utils().addLog("充值后处理数据");
  const Value data = Value::map();
  // A payment restarts these counts before the charge rules run. Zeroing the shot count also makes
  // the next shot the first of a round.
  for (std::int64_t id : {T::curWinGold, T::curWinPoint, K::mjSettleTimes, K::payedRoundTimes, K::curRoundShotTimes}) {
    act(record, id, "=", 0, data);
  }
  engine_.event().touchEvent(E::didCharge, record, data);
  return finish(record);
}

TraceLines manager_202::didMjSettle() {
  Value record = getUserdata();
  engine_.utils().clearLog();
  engine_.utils().addLog("牌局结算后处理数据");
  const Value data = Value::map();
  act(record, K::mjSettleTimes, "+", 1, data);
  engine_.event().touchEvent(E::didMJSettle, record, data);
  return finish(record);
}

// A round is a run of shots at one power, up to the shot count's maximum. With a maximum of 10,
// the tenth shot stores 10; the eleventh finds 10 >= 10, restarts from 0 and is stored as 1,
// opening a new round. A change of power does the same at once.
TraceLines manager_202::didShot(const Value& shot) {
  Value record = getUserdata();
  engine_.utils().clearLog();
  util202_cadence_params& params = engine_.params();
  const Value& curBase = shot["curBase"];
  Value data = Value::map();
  if (!curBase.isAbsent()) data.set("curBase", curBase);
  if (!shot["gold"].isAbsent()) data.set("gold", shot["gold"]);

  // Must be read before lstBase is overwritten below; otherwise the comparison would find the new
  // power equal to itself and miss a change.
  const Value previousBase = params.getParams(K::lstBase, record, data);
  std::int64_t shotNumber = params.getParams(K::curRoundShotTimes, record, data).asInt();
  const std::int64_t payments = params.getParams(K::chargeTimes, record, data).asInt();
  act(record, K::lstBase, "=", curBase, data);
  std::optional<std::int64_t> power;
  if (curBase.isNumber()) power = util202_cadence_params::roundHalfUp(curBase.asDouble());
  const Value roundsAtPower = params.getParams(K::basesRoundTimes, record, data, power);
  const auto maxShots = params.getParamsMaxValue(K::curRoundShotTimes);
  // Without a maximum, only a change of power restarts the count here.
  if (!(previousBase == curBase) || (maxShots && static_cast<double>(shotNumber) >= *maxShots)) shotNumber = 0;
  ++shotNumber;
  // Round counters rise on a round's first shot, not at its end. The paid-round count moves only
  // for a player with a payment on record.
  if (shotNumber == 1) {
    act(record, T::roundTimes, "+", 1, data);
    act(record, K::roundTimes, "+", 1, data);
    // Written through setParams because act has no argument for the power that this count is kept
    // under.
    params.setParams(K::basesRoundTimes, Value(numberOr0(roundsAtPower) + 1), record, data, power);
    if (payments > 0) act(record, K::payedRoundTimes, "+", 1, data);
  }
  act(record, K::curRoundShotTimes, "=", shotNumber, data);
  engine_.utils().addLog("射击后处理数据");
  engine_.event().touchEvent(E::didShot, record, data);
  return finish(record);
}

TraceLines manager_202::didSettle(const Value& settle) {
  Value record = getUserdata();
  engine_.utils().clearLog();
  engine_.utils().addLog("结算后处理数据");
  Value data = Value::map();
  if (!settle["curBase"].isAbsent()) data.set("curBase", settle["curBase"]);
  if (!settle["deltaGold"].isAbsent()) data.set("deltaGold", settle["deltaGold"]);
  const double base = numberOr0(settle["curBase"]);
  const double delta = numberOr0(settle["deltaGold"]);
  // The net result in multiples of the shot's power: a net of 300 at power 100 adds 3, and a lost
  // 100 adds -1. A missing or zero power gives 0 instead of a division by zero.
  const std::int64_t point = base != 0 && delta != 0 ? util202_cadence_params::roundHalfUp(delta / base) : 0;
  act(record, T::curWinGold, "+", settle["deltaGold"], data);
  act(record, T::curWinPoint, "+", point, data);
  engine_.event().touchEvent(E::didSettle, record, data);
  return finish(record);
}

bool manager_202::getDebugFlag() { return engine_.adapter().getDebugFlag(); }

std::int64_t manager_202::getRegisterDay() { return engine_.adapter().getRegisterDay(); }

std::int64_t manager_202::getChargeTimes() { return engine_.adapter().getChargeTimes(); }

}  // namespace mj::game202
