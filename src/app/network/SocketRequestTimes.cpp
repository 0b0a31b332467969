/*
 * Folds one measured answer time into a map of per-name statistics and writes the map back to the
 * player store. The fold depends on its arguments alone; the recording function reads the stored
 * map, passes it through the fold and stores the result.
 */
#include "app/network/SocketRequestTimes.h"

#include <algorithm>

#include "app/utils/Stores.h"

namespace mj {

Value addSocketRequestTime(const Value& records, const std::string& name, double seconds) {
  Value out = records.isMap() ? records : Value::map();
  const double clock = std::max(0.0, seconds);
  const Value& old = out[name];
  // A record without a positive count starts afresh too. Otherwise, after answers of 2 and 4
  // seconds, a 3 gives count 3, maxClock 4, minClock 2 and totalClock 9.
  const bool counted = old.isMap() && old["count"].asInt(0) > 0;
  const std::int64_t count = counted ? old["count"].asInt(0) + 1 : 1;
  const double maxClock = counted ? std::max(old["maxClock"].asDouble(clock), clock) : clock;
  const double minClock = counted ? std::min(old["minClock"].asDouble(clock), clock) : clock;
  const double totalClock = counted ? old["totalClock"].asDouble(0) + clock : clock;
  out.set(name, Value::map({{"name", name},
                            {"clock", clock},
                            {"count", count},
                            {"maxClock", maxClock},
                            {"minClock", minClock},
                            {"totalClock", totalClock}}));
  return out;
}

void recordSocketRequestTime(const std::string& name, double seconds) {
  if (!gUserDefaultMgr()) return;
  setValue(kSocketRequestTimesKey, addSocketRequestTime(getValue(kSocketRequestTimesKey), name, seconds));
}

}  // namespace mj
