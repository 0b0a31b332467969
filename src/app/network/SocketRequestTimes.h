#pragma once
// How long the game server takes to answer, per message name, kept in the player store under
// "socketRequestTimes" for the testers' timing panel. Debug builds only: the game socket hands
// every answered request's name and its time from sending to answer to recordSocketRequestTime.
//
// The stored value is a map keyed by message name; each record holds
//   name        the message name
//   clock       seconds of the last answer
//   count       answers measured
//   maxClock    the longest, seconds
//   minClock    the shortest, seconds
//   totalClock  the sum of all, seconds
// The record survives restarts until the timing panel empties it.

#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace mj {

inline constexpr std::string_view kSocketRequestTimesKey = "socketRequestTimes";

// `records` (a stored map; anything else counts as empty) with one more answer of `name` after
// `seconds`. A record that is no map starts afresh; a negative time counts as 0.
Value addSocketRequestTime(const Value& records, const std::string& name, double seconds);
// Adds the answer to the record in the player store (dropped before the store is bound).
void recordSocketRequestTime(const std::string& name, double seconds);

}  // namespace mj
