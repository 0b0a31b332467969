/*
 * Turns table texts and loosely typed values into checked forms. Bad reward lists are reported
 * through the caller's RowReader, while a bad colour simply yields nothing and the caller decides
 * what follows.
 */
#include "app/configs/fromExcel/TableText.h"

#include <algorithm>

#include "app/configs/fromExcel/RowReader.h"

namespace mj::excel {

// Scans for pairs of "#" from left to right and copies the text between them. With only `c` = 5
// known, "a#b#c#" becomes "a#b5": `b` has no value, so its closing "#" opens `c`.
std::string fillPlaceholders(std::string_view text, const Value& values) {
  if (!values.isMap()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t open = text.find('#', pos);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find('#', open + 1);
    if (close == std::string_view::npos) break;
    out.append(text.substr(pos, open - pos));
    const std::string_view name = text.substr(open + 1, close - open - 1);
    const Value& v = values[name];
    if (!name.empty() && !v.isAbsent()) {
      out += v.toString();
      pos = close + 1;
    } else {
      // Not a placeholder with a value: keep the first "#" and let the second open the next one.
      out.append(text.substr(open, close - open));
      // `close` lies beyond `open`, so the scan still advances and must end.
      pos = close;
    }
  }
  out.append(text.substr(pos));
  return out;
}

std::vector<ItemCount> readItemCounts(RowReader& reader, std::string_view column) {
  std::vector<ItemCount> out;
  const Value& list = reader.raw(column);
  if (list.isAbsent()) return out;
  if (!list.isList()) {
    reader.problem("column `" + std::string(column) + "` is not a list of rewards");
    return out;
  }
  for (const auto& e : list.items()) {
    const Value& gift = e["isGift"];
    if (!e["id"].isInt() || !e["count"].isInt() || !(gift.isAbsent() || gift.isBool())) {
      reader.problem("column `" + std::string(column) + "` holds an entry that is not {id, count}");
      // One bad entry discards the whole list, so no caller sees part of a reward.
      return {};
    }
    out.push_back({e["id"].asInt(), e["count"].asInt(), gift.asBool()});
  }
  return out;
}

std::optional<Rgb> parseRgb(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  // Exactly six characters keep the indexes below in range.
  if (text.size() != 6) return std::nullopt;
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::uint8_t parts[3] = {};
  for (int i = 0; i < 3; ++i) {
    const int hi = hex(text[2 * i]);
    const int lo = hex(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Two digits make one byte: "#FF8000" gives 255, 128 and 0.
    parts[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return Rgb{parts[0], parts[1], parts[2]};
}

void sortRowsBySeq(Value& rows) {
  if (!rows.isList()) return;
  auto& list = rows.mutableItems();
  std::stable_sort(list.begin(), list.end(),
                   [](const Value& a, const Value& b) { return a["seq"].asInt() < b["seq"].asInt(); });
}

bool looselyEqual(const Value& value, const Value& expected) {
  const auto a = value.toNumber();
  const auto b = expected.toNumber();
  // Text "10" equals number 10 here; a number never equals a non-numeric text.
  if (a && b) return *a == *b;
  if (value.isString() && expected.isString()) return value.str() == expected.str();
  return false;
}

}  // namespace mj::excel
