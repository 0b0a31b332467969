#pragma once
// Reading the plain tables the server sends and the saved tables (actions, player tiles, seat
// tables) into typed records. A key that is absent takes the default; a value of the wrong kind
// marks the whole table as refused, with the key and the record named in the log line, so a
// record is either built from a table that makes sense or not built at all.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/Value.h"

namespace mj {

class SeatTableReader {
 public:
  SeatTableReader(const Value& table, std::string_view record);

  // False once any read found a value of the wrong kind (or the table is not a map).
  bool ok() const { return ok_; }
  const Value& table() const { return table_; }
  // Marks the table refused and logs why.
  void refuse(std::string_view key, std::string_view why);

  std::int64_t integer(std::string_view key, std::int64_t def);
  std::optional<std::int64_t> optInteger(std::string_view key);
  // A whole number within [lo, hi] (refused outside it), as an int.
  int integerIn(std::string_view key, int def, int lo, int hi);
  bool boolean(std::string_view key, bool def);
  std::optional<bool> optBoolean(std::string_view key);
  // A list of whole numbers; absent gives nothing.
  std::optional<std::vector<std::int64_t>> integerList(std::string_view key);
  // A list of tile ids 1-42, and 0 (a tile this client may not see) when `allowHidden`.
  std::optional<std::vector<int>> tileList(std::string_view key, bool allowHidden);
  // A map or list kept as it is (opaque engine parameters); absent gives absent.
  Value table(std::string_view key);

 private:
  const Value& table_;
  std::string_view record_;
  bool ok_ = true;
};

// The whole number a value holds, or nothing.
std::optional<std::int64_t> wholeNumber(const Value& v);

// Value lists of typed lists (the sent and saved forms).
Value intListValue(const std::vector<std::int64_t>& list);
Value intListValue(const std::vector<int>& list);

}  // namespace mj
