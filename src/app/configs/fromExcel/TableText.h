#pragma once
// Small readings shared by the content-table readers: placeholder filling, reward lists and
// colours written as texts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/Problems.h"
#include "platform/value/Value.h"

namespace mj::excel {

class RowReader;

// `text` with every "#name#" whose name is a key of the map `values` replaced by that value's
// text (numbers as decimal text). The replacement is literal and made in one pass, so a value
// that itself holds "#x#" or "%" is never read again. Names without a value stay as they are;
// a `values` that is not a map leaves the text unchanged.
std::string fillPlaceholders(std::string_view text, const Value& values);

// One entry of a reward list: `count` of item `id`, shown with a gift badge when `isGift`.
struct ItemCount {
  std::int64_t id = 0;
  std::int64_t count = 0;
  bool isGift = false;
  bool operator==(const ItemCount&) const = default;
};

// The reward list in `column` (a list of {id, count[, isGift]}); absent gives an empty list.
// An entry of another form is a problem of the row.
std::vector<ItemCount> readItemCounts(RowReader& reader, std::string_view column);

// A colour of a table: "#" and six hex digits, or six hex digits alone (RRGGBB).
struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};
// Nothing for any other text (a wrong length or a non-hex digit).
std::optional<Rgb> parseRgb(std::string_view text);

// Sorts the rows of a list-form table by ascending `seq` in place, keeping the order of equal
// values (the readers that show a table in `seq` order sort the shared table once).
void sortRowsBySeq(Value& rows);

// Whether `value` equals `expected` for a table condition: numbers (and texts that are wholly a
// number) compare as numbers, other texts as texts.
bool looselyEqual(const Value& value, const Value& expected);

}  // namespace mj::excel
