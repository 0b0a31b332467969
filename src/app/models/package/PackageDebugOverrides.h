#pragma once
// Test values a tester keeps in the player store, laid over the package condition data the
// server sent (debug builds only), so a package's trigger rules can be tried against any
// payment history, active days and counts:
//   "debugPackageAnyoneActive"  row "0" (today) to "29" -> five numbers of a day statement
//                               (date, payTimes, payCount, gameTimes, settleTimes); row n
//                               replaces the statement n places before the last one
//   "debugPackageAnyoneParams"  package number (text) -> six counts of its buy record
//                               (dayTimes, totalTimes, refuseDayTimes, refuseTotalTimes,
//                               dayTriggeTimes, totalTriggeTimes)
//   "debugPackageServerParams"  field of the conditions record -> number
//   "debugPackageLocalParams"   field of the conditions record -> value, laid over last
// Rows of the wrong shape are skipped. A statement row beyond the server's list lengthens it at
// its old end with empty statements (date 0); a package without a buy record gets one.

#include <string_view>

#include "platform/value/Value.h"

namespace mj {

inline constexpr std::string_view kDebugPackageAnyoneActive = "debugPackageAnyoneActive";
inline constexpr std::string_view kDebugPackageAnyoneParams = "debugPackageAnyoneParams";
inline constexpr std::string_view kDebugPackageServerParams = "debugPackageServerParams";
inline constexpr std::string_view kDebugPackageLocalParams = "debugPackageLocalParams";

struct PackageDebugOverrides {
  Value anyoneActive = Value::map();
  Value anyoneParams = Value::map();
  Value serverParams = Value::map();
  Value localParams = Value::map();

  bool empty() const;
};

// The four maps as the player store holds them now (a missing or broken map is empty).
PackageDebugOverrides storedPackageDebugOverrides();
// `serverData` (a conditions record; anything else counts as an empty one) with the overrides.
Value applyPackageDebugOverrides(const Value& serverData, const PackageDebugOverrides& overrides);

}  // namespace mj
