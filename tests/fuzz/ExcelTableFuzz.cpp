// libFuzzer target: a hostile table module through the shipped-table loader and its row
// readers: every row reader answers within what loaded (a list, a map, or a lone value such as
// the word list's one text), and a map's keys are ids only in their one canonical spelling.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/configs/fromExcel/ExcelTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mj;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  excel::resetForTests();
  excel::setFileReader([&bytes](const std::string& path) -> std::optional<std::string> {
    if (path == "configs/fromExcel/FuzzConfig.json") return bytes;
    return std::nullopt;
  });
  const Value& table = excel::table("FuzzConfig");
  if (&table != &excel::table(excel::modulePath("FuzzConfig"))) __builtin_trap();
  if (table.isAbsent()) {
    if (excel::exists("FuzzConfig")) __builtin_trap();
  } else {
    if (table.isList()) {
      const auto n = static_cast<std::int64_t>(table.size());
      if (!excel::rowAt(table, 0).isAbsent() || !excel::rowAt(table, n + 1).isAbsent()) __builtin_trap();
      for (std::int64_t i = 1; i <= n && i <= 64; ++i) (void)excel::rowAt(table, i);
    } else if (table.isMap()) {
      int seen = 0;
      for (const auto& [key, row] : table.entries()) {
        if (++seen > 64) break;
        const auto id = excel::parseIdKey(key);
        if (id && excel::idKey(*id) != key) __builtin_trap();
        if (id && &excel::entry(table, *id) != &row) __builtin_trap();
      }
    }
    Value copy = excel::tableCopy("FuzzConfig");
    if (copy != table) __builtin_trap();
  }
  excel::resetForTests();
  return 0;
}
