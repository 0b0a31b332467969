#pragma once
// The spreadsheet tables: one JSON file per table module in res/configs/fromExcel/<Name>.json,
// loaded on first use and shared by every reader for the rest of the run.
//
// Tables are read-only for almost every reader. The few readers that change a shared table in
// place (sorting by seq, template columns) go through `mutableTable`, so such writes stand out.
// A reader that fills placeholders into rows for its own use takes a copy of the row instead.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace mj::excel {

// The table of module `name`; absent (and an error logged once) when the module is missing or
// malformed. Every call with the same name returns the same object.
const Value& table(std::string_view name);
Value& mutableTable(std::string_view name);
// Whether module `name` exists and parses, loading it if needed.
bool exists(std::string_view name);
// The folder path of the table modules, as readers that build names at run time prefix it.
inline constexpr std::string_view kExcelPath = "configs/fromExcel/";

// Where module files are read from: a function from a resource path ("configs/fromExcel/X.json")
// to the file's bytes. The default reads below the executable's res/ folder.
using FileReader = std::function<std::optional<std::string>(const std::string& resourcePath)>;
void setFileReader(FileReader reader);
// Forgets every loaded table (tests only: a running client never unloads a table).
void resetForTests();

}  // namespace mj::excel
