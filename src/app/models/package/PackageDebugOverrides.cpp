/*
 * Lays a tester's stored values over a package condition record and returns the result.
 * storedPackageDebugOverrides reads the four maps, and applyPackageDebugOverrides lays them in a
 * fixed order: single fields first, then day statements, then buy counts. Input of the wrong shape
 * becomes an empty map or is skipped on the way.
 */
#include "app/models/package/PackageDebugOverrides.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>

#include "app/utils/Stores.h"

namespace mj {
namespace {

constexpr std::size_t kDayRows = 30;
constexpr std::array<std::string_view, 5> kStatementFields = {"date", "payTimes", "payCount", "gameTimes",
                                                              "settleTimes"};
constexpr std::array<std::string_view, 6> kBuyFields = {"dayTimes",         "totalTimes",     "refuseDayTimes",
                                                        "refuseTotalTimes", "dayTriggeTimes", "totalTriggeTimes"};

Value mapOrEmpty(const Value& v) { return v.isMap() ? v : Value::map(); }

std::optional<std::int64_t> wholeNumber(std::string_view text) {
  std::int64_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The whole text has to be the number, so "12a", " 5" and a number too large for 64 bits are
  // refused. A negative number passes, which is why layStatements checks the range itself.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return n;
}

// `into` with the list's entries set under `fields` in order, 0 for an entry that is no
// number or missing.
template <std::size_t N>
Value numbered(const Value& list, const std::array<std::string_view, N>& fields, Value into) {
  for (std::size_t i = 0; i < N; ++i) {
    const Value& entry = list.at(i);
    into.set(std::string(fields[i]), entry.isNumber() ? entry : Value(0));
  }
  // Other fields already in the given map stay, such as the id of a buy record.
  return into;
}

void layFields(Value& data, const Value& fields) {
  for (const auto& [key, value] : fields.entries()) {
    if (value.isAbsent() || value.isMap() || value.isList()) continue;
    data.set(key, value);
  }
}

void layStatements(Value& data, const Value& rows) {
  std::array<const Value*, kDayRows> byRow{};
  std::size_t needed = 0;
  for (const auto& [key, list] : rows.entries()) {
    const auto n = wholeNumber(key);
    if (!n || *n < 0 || *n >= static_cast<std::int64_t>(kDayRows)) continue;
    if (!list.isList() || list.size() != kStatementFields.size()) continue;
    // Points into rows, which stays unchanged while the pointers are in use. Keys such as "1" and
    // "01" name the same row, and the one met later wins.
    byRow[static_cast<std::size_t>(*n)] = &list;
    needed = std::max(needed, static_cast<std::size_t>(*n) + 1);
  }
  if (needed == 0) return;
  const Value& old = data["dayStatementList"];
  const std::size_t oldSize = old.isList() ? old.size() : 0;
  const std::size_t size = std::max(oldSize, needed);
  Value list = Value::list();
  // The blanks go in front because the newest statement is last. With 3 old statements and a row
  // "4", needed is 5: two blanks are added, row 4 fills index 0 and row 0 would fill index 4.
  for (std::size_t i = 0; i < size - oldSize; ++i) list.push(numbered(Value::list(), kStatementFields, Value::map()));
  for (std::size_t i = 0; i < oldSize; ++i) list.push(old.items()[i]);
  for (std::size_t n = 0; n < kDayRows; ++n) {
    if (!byRow[n]) continue;
    Value& row = list.mutableItems()[size - 1 - n];
    row = numbered(*byRow[n], kStatementFields, row.isMap() ? row : Value::map());
  }
  // Comes after the last use of old, which refers to the list being replaced here.
  data.set("dayStatementList", std::move(list));
}

void layBuyCounts(Value& data, const Value& packages) {
  Value rows = data["packageBuyTimes"].isList() ? data["packageBuyTimes"] : Value::list();
  for (const auto& [key, counts] : packages.entries()) {
    const auto pid = wholeNumber(key);
    if (!pid || !counts.isList()) continue;
    auto& items = rows.mutableItems();
    // A row without an id reads as -1, so it is not taken for package 0.
    auto it = std::find_if(items.begin(), items.end(),
                           [&](const Value& row) { return row.isMap() && row["id"].asInt(-1) == *pid; });
    if (it == items.end()) {
      rows.push(numbered(counts, kBuyFields, Value::map({{"id", *pid}})));
    } else {
      *it = numbered(counts, kBuyFields, *it);
    }
  }
  data.set("packageBuyTimes", std::move(rows));
}

}  // namespace

bool PackageDebugOverrides::empty() const {
  return anyoneActive.empty() && anyoneParams.empty() && serverParams.empty() && localParams.empty();
}

PackageDebugOverrides storedPackageDebugOverrides() {
  PackageDebugOverrides o;
  o.anyoneActive = mapOrEmpty(getValue(kDebugPackageAnyoneActive));
  o.anyoneParams = mapOrEmpty(getValue(kDebugPackageAnyoneParams));
  o.serverParams = mapOrEmpty(getValue(kDebugPackageServerParams));
  o.localParams = mapOrEmpty(getValue(kDebugPackageLocalParams));
  return o;
}

Value applyPackageDebugOverrides(const Value& serverData, const PackageDebugOverrides& overrides) {
  Value data = mapOrEmpty(serverData);
  if (overrides.empty()) return data;
  // The local values go second, so a field present in both maps ends with the local one.
  layFields(data, mapOrEmpty(overrides.serverParams));
  layFields(data, mapOrEmpty(overrides.localParams));
  layStatements(data, mapOrEmpty(overrides.anyoneActive));
  // Without this test an empty map would still write packageBuyTimes, adding an empty list to a
  // record that had none.
  if (!mapOrEmpty(overrides.anyoneParams).empty()) layBuyCounts(data, overrides.anyoneParams);
  return data;
}

}  // namespace mj
