#include "app/models/seat/SeatTableReader.h"

#include <cmath>

#include "app/models/seat/mahjongLogic/TileFacts.h"
#include "app/utils/Log.h"

namespace mj {

namespace {

// The list at `key`; nothing when absent, and nothing (the table refused) when not a list.
const Value* listAt(SeatTableReader& reader, std::string_view key) {
  const Value& v = reader.table()[key];
  if (v.isAbsent()) return nullptr;
  // An empty list arrives from some encoders as an empty map.
  if (!v.isList() && !(v.isMap() && v.empty())) {
    reader.refuse(key, "is not a list");
    return nullptr;
  }
  return &v;
}

// One entry of the list at `key` as a whole number; refuses the table when it is not one. Every
// list reader takes its entries through here, so the refusal is worded in one place.
std::optional<std::int64_t> listEntry(SeatTableReader& reader, std::string_view key, const Value& item) {
  auto n = wholeNumber(item);
  if (!n) reader.refuse(key, "holds an entry that is not a whole number");
  return n;
}

}  // namespace

std::optional<std::int64_t> wholeNumber(const Value& v) {
  if (v.isInt()) return v.asInt();
  if (v.type() == Value::Type::Double) {
    const double d = v.asDouble();
    if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e15) return static_cast<std::int64_t>(d);
  }
  return std::nullopt;
}

SeatTableReader::SeatTableReader(const Value& table, std::string_view record) : table_(table), record_(record) {
  if (!table.isMap()) refuse("", "not a table");
}

void SeatTableReader::refuse(std::string_view key, std::string_view why) {
  ok_ = false;
  print_manager("Warning: %s refused: %s %s", record_, key, why);
}

std::int64_t SeatTableReader::integer(std::string_view key, std::int64_t def) { return optInteger(key).value_or(def); }

std::optional<std::int64_t> SeatTableReader::optInteger(std::string_view key) {
  const Value& v = table_[key];
  if (v.isAbsent()) return std::nullopt;
  if (auto n = wholeNumber(v)) return n;
  refuse(key, "is not a whole number");
  return std::nullopt;
}

int SeatTableReader::integerIn(std::string_view key, int def, int lo, int hi) {
  const auto n = optInteger(key);
  if (!n) return def;
  if (*n < lo || *n > hi) {
    refuse(key, "is out of range");
    return def;
  }
  return static_cast<int>(*n);
}

bool SeatTableReader::boolean(std::string_view key, bool def) { return optBoolean(key).value_or(def); }

std::optional<bool> SeatTableReader::optBoolean(std::string_view key) {
  const Value& v = table_[key];
  if (v.isAbsent()) return std::nullopt;
  if (v.isBool()) return v.asBool();
  refuse(key, "is not a boolean");
  return std::nullopt;
}

std::optional<std::vector<std::int64_t>> SeatTableReader::integerList(std::string_view key) {
  const Value* v = listAt(*this, key);
  if (!v) return std::nullopt;
  std::vector<std::int64_t> out;
  out.reserve(v->size());
  for (const Value& item : v->items()) {
    const auto n = listEntry(*this, key, item);
    if (!n) return std::nullopt;
    out.push_back(*n);
  }
  return out;
}

std::optional<std::vector<int>> SeatTableReader::tileList(std::string_view key, bool allowHidden) {
  const Value* v = listAt(*this, key);
  if (!v) return std::nullopt;
  // Read straight into tiles (every seat's hand is read at each start): an entry that is not a
  // whole number is told before any that is not a tile, as when the numbers are read first.
  std::vector<int> out;
  out.reserve(v->size());
  bool allTiles = true;
  for (const Value& item : v->items()) {
    const auto n = listEntry(*this, key, item);
    if (!n) return std::nullopt;
    if (!(*n >= 1 && *n <= kMaxTileId) && !(allowHidden && *n == 0)) allTiles = false;
    out.push_back(static_cast<int>(*n));
  }
  if (!allTiles) {
    refuse(key, "holds an entry that is not a tile id");
    return std::nullopt;
  }
  return out;
}

Value SeatTableReader::table(std::string_view key) {
  const Value& v = table_[key];
  if (v.isAbsent() || v.isList() || v.isMap()) return v;
  refuse(key, "is not a table");
  return Value();
}

Value intListValue(const std::vector<std::int64_t>& list) {
  Value::List out;
  out.reserve(list.size());
  for (auto n : list) out.emplace_back(n);
  return Value(std::move(out));
}

Value intListValue(const std::vector<int>& list) {
  Value::List out;
  out.reserve(list.size());
  for (auto n : list) out.emplace_back(n);
  return Value(std::move(out));
}

}  // namespace mj
