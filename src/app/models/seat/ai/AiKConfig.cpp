/*
 * Turns the module's record into a complete set of tuning values: the struct starts out with its
 * member initialisers, and what reads well from the record replaces them. Single numbers are
 * copied through a table that pairs a key with a member pointer, while the weight map and the hall
 * maps are read as units. Reading goes on past a bad key, which is noted in the problem list
 * passed along. `load` runs this on the shipped table and logs that list afterwards.
 */
#include "app/models/seat/ai/AiKConfig.h"

#include <array>
#include <utility>

#include "app/configs/fromExcel/ExcelTable.h"

namespace mj {

namespace {

// Keys are matched exactly as spelled here and need not follow the member's name: `noChargeQ`
// fills `kAkNoChargeQ`. Keep the array size equal to the number of rows, since a row short would
// leave an empty key paired with a null member pointer.
constexpr std::array<std::pair<std::string_view, double AiKConfig::*>, 31> kNumbers = {{
    {"defaultK", &AiKConfig::kDefaultK},
    {"minK", &AiKConfig::kMinK},
    {"maxK", &AiKConfig::kMaxK},
    {"minDeltaK", &AiKConfig::kMinDeltaK},
    {"maxDeltaK", &AiKConfig::kMaxDeltaK},
    {"defaultZ", &AiKConfig::kDefaultZ},
    {"minZ", &AiKConfig::kMinZ},
    {"maxZ", &AiKConfig::kMaxZ},
    {"defaultY", &AiKConfig::kDefaultY},
    {"minY", &AiKConfig::kMinY},
    {"maxY", &AiKConfig::kMaxY},
    {"defaultX", &AiKConfig::kDefaultX},
    {"minX", &AiKConfig::kMinX},
    {"maxX", &AiKConfig::kMaxX},
    {"defaultX2", &AiKConfig::kDefaultX2},
    {"minX2", &AiKConfig::kMinX2},
    {"maxX2", &AiKConfig::kMaxX2},
    {"maxOldGold", &AiKConfig::kMaxOldGold},
    {"noChargeQ", &AiKConfig::kAkNoChargeQ},
    {"longNoChargeQ", &AiKConfig::kAkLongNoChargeQ},
    {"qkMin", &AiKConfig::kQkMin},
    {"qkMax", &AiKConfig::kQkMax},
    {"bokenMax", &AiKConfig::kBrokenMax},
    {"downRoomMax", &AiKConfig::kDownRoomMax},
    {"upRoomMin", &AiKConfig::kUpRoomMin},
    {"chargeMinRmb", &AiKConfig::kChargeMinRmb},
    {"chargeMaxRmb", &AiKConfig::kChargeMaxRmb},
    {"chargeMinTimes", &AiKConfig::kChargeMinTimes},
    {"chargeMaxTimes", &AiKConfig::kChargeMaxTimes},
    {"chargeMinK", &AiKConfig::kChargeMinK},
    {"chargeMaxK", &AiKConfig::kChargeMaxK},
}};

// Booleans are refused before the conversion, so `true` in a numeric place counts as unreadable.
std::optional<double> numberOf(const Value& v) {
  if (v.isBool()) return std::nullopt;
  return v.toNumber();
}

// All three numbers must be present and min may equal max; on failure `out` is left untouched.
bool readBounds(const Value& v, FactorBounds& out) {
  const auto def = numberOf(v["default"]);
  const auto min = numberOf(v["min"]);
  const auto max = numberOf(v["max"]);
  if (!def || !min || !max || *min > *max) return false;
  out = {*def, *min, *max};
  return true;
}

// A map from hall id to one entry per hall, each read by `readEntry`; a hall key that is not an
// id, or an entry that does not read, is one problem and is left out.
template <class Entry, class ReadEntry>
bool readHallMap(const Value& v, std::string_view name, std::map<std::int64_t, Entry>& out, excel::Problems& problems,
                 ReadEntry readEntry) {
  if (!v.isMap()) {
    problems.push_back(std::string(AiKConfig::kModule) + ": `" + std::string(name) + "` is not a map of halls");
    return false;
  }
  // The map is built aside and then replaces `out` whole, with no merging: a record that lists
  // hall 101 alone leaves that one hall, and the other built-in halls are gone.
  std::map<std::int64_t, Entry> read;
  for (const auto& [key, entry] : v.entries()) {
    const auto hallId = excel::parseIdKey(key);
    Entry e{};
    // The key is tested first, so the entry of a bad key is not read at all. A half-filled `e` is
    // dropped with the failed entry.
    if (!hallId || !readEntry(entry, e)) {
      problems.push_back(std::string(AiKConfig::kModule) + ": `" + std::string(name) + "` hall " + key +
                         " does not read");
      continue;
    }
    read[*hallId] = e;
  }
  out = std::move(read);
  return true;
}

}  // namespace

Value HallFactors::toValue() const { return Value::map({{"a", a}, {"b", b}, {"c", c}}); }

// The fallback works member by member: {a: 0.9} over {1, 1, 1} gives {0.9, 1, 1}.
HallFactors HallFactors::fromValue(const Value& v, const HallFactors& fallback) {
  return {numberOf(v["a"]).value_or(fallback.a), numberOf(v["b"]).value_or(fallback.b),
          numberOf(v["c"]).value_or(fallback.c)};
}

std::map<std::int64_t, HallFactorBounds> AiKConfig::builtInHallMap() {
  std::map<std::int64_t, HallFactorBounds> out;
  const FactorBounds bounds{1, 0.5, 2};
  // The same hall list stands in `builtInHallDelta`; a hall added to one should be added to the
  // other. Hall 104 is in neither.
  for (std::int64_t hallId : {101, 102, 103, 105, 106, 201, 202, 203, 204, 205, 206})
    out[hallId] = {bounds, bounds, bounds};
  return out;
}

std::map<std::int64_t, HallFactors> AiKConfig::builtInHallDelta(double step) {
  std::map<std::int64_t, HallFactors> out;
  for (std::int64_t hallId : {101, 102, 103, 105, 106, 201, 202, 203, 204, 205, 206}) out[hallId] = {step, step, step};
  return out;
}

AiKConfig AiKConfig::fromValue(const Value& record, excel::Problems& problems) {
  AiKConfig config;
  const std::string module(kModule);
  // Returning here reports one problem for the whole record instead of one per key.
  if (!record.isMap()) {
    problems.push_back(module + ": not a record of named values; the built-in values apply");
    return config;
  }
  for (const auto& [name, member] : kNumbers) {
    const auto n = numberOf(record[name]);
    if (n) {
      config.*member = *n;
    } else {
      problems.push_back(module + ": `" + std::string(name) + "` is not a number; the built-in value applies");
    }
  }
  if (auto weights = dealIdWeightsFromValue(record["qkDealIdWeight"])) {
    config.kQkDealIdWeight = std::move(*weights);
  } else {
    problems.push_back(module + ": `qkDealIdWeight` is not a weight map; the built-in weights apply");
  }
  // The result can be ignored, because a value that is not a map leaves the built-in halls in
  // place.
  readHallMap(record["hallMap"], "hallMap", config.kHallMap, problems, [](const Value& v, HallFactorBounds& e) {
    return readBounds(v["a"], e.a) && readBounds(v["b"], e.b) && readBounds(v["c"], e.c);
  });
  // Unlike `HallFactors::fromValue`, this has no fallback: an increment lacking one of a, b or c
  // fails, and its hall is left out.
  const auto readDelta = [](const Value& v, HallFactors& e) {
    const auto a = numberOf(v["a"]);
    const auto b = numberOf(v["b"]);
    const auto c = numberOf(v["c"]);
    if (!a || !b || !c) return false;
    e = {*a, *b, *c};
    return true;
  };
  readHallMap(record["didChargeHallDelta"], "didChargeHallDelta", config.kDidChargeHallDelta, problems, readDelta);
  readHallMap(record["notChargeHallDelta"], "notChargeHallDelta", config.kNotChargeHallDelta, problems, readDelta);
  return config;
}

AiKConfig AiKConfig::load() {
  excel::Problems problems;
  AiKConfig config = fromValue(excel::table(kModule), problems);
  excel::logProblems(problems);
  return config;
}

}  // namespace mj
