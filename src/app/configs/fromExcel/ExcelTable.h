#pragma once
// The spreadsheet tables: one JSON file per table module in res/configs/fromExcel/<Name>.json
// (found through the search paths: a resource update's copy first), loaded on first use and
// shared by every reader for the rest of the run.
//
// A module holds one table in one of three forms:
//   - a list of rows (a JSON array; row n of the sheet is element n - 1);
//   - a map keyed by each row's own id (a JSON object). JSON keys are texts, so a numeric id is
//     written as its canonical decimal text: "102", "-3", "0" (no sign for positive ids, no
//     leading zeros, no spaces). `entry(table, 102)` reads such a key; `parseIdKey` turns a key
//     back into its id and refuses every other spelling, so "0102" can never alias id 102;
//   - one record of named columns (a JSON object).
// Maps of numbers inside rows (weights keyed by deal id, say) follow the same key rule.
//
// Tables are read-only for almost every reader. The few readers that change a shared table in
// place (sorting by seq, template columns) go through `mutableTable`, so such writes stand out.
// A reader that fills placeholders into rows for its own use takes `tableCopy` instead, so one
// fill never shows through in another reader's row.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace mj::excel {

// The folder path of the table modules. A name built at run time from this path and a module
// name ("configs/fromExcel/HallConfig") loads the same table as the bare module name.
inline constexpr std::string_view kExcelPath = "configs/fromExcel/";

// `kExcelPath` followed by `name`: the run-time form of a module's name.
std::string modulePath(std::string_view name);

// The table of module `name` (bare, or prefixed with `kExcelPath`); absent (and an error logged
// once) when the module is missing or malformed. Every call with the same module returns the
// same object.
const Value& table(std::string_view name);
Value& mutableTable(std::string_view name);
// A private copy of the shared table, for readers that write into rows they hand out.
Value tableCopy(std::string_view name);
// Whether module `name` exists and parses, loading it if needed.
bool exists(std::string_view name);

// Row `n` (1-based, as the sheet numbers them) of a list-form table; absent outside 1..size.
const Value& rowAt(const Value& listTable, std::int64_t n);
// The entry of a map-form table (or of a map column) under the numeric id `id`.
const Value& entry(const Value& mapTable, std::int64_t id);
// The canonical key text of id `id`.
std::string idKey(std::int64_t id);
// The id written by `key`, when `key` is the canonical decimal text of a 64-bit id.
std::optional<std::int64_t> parseIdKey(std::string_view key);

// Where module files are read from: a function from a resource path ("configs/fromExcel/X.json")
// to the file's bytes. The default reads through the engine's search paths, so the folders of an
// installed resource update, which stand in front of the shipped res/, replace shipped tables.
using FileReader = std::function<std::optional<std::string>(const std::string& resourcePath)>;
void setFileReader(FileReader reader);
// Forgets every loaded table (tests only: a running client never unloads a table).
void resetForTests();

}  // namespace mj::excel
