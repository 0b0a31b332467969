#pragma once
// The two constant tables of the animated hand's looks: hand skins (`HandConfig`) and the rings
// and tattoos drawn over the hand (`AdornConfig`), keyed by the item ids of the bag. They are
// data files, res/configs/equip/HandConfig.json and AdornConfig.json, read once per run.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/RowReader.h"
#include "platform/value/Value.h"

namespace mj {

// Kinds of adornment (the `type` column of AdornConfig).
inline constexpr int kAdornJZ = 1;  // ring
inline constexpr int kAdornWS = 2;  // tattoo

// The plain hand shown when no hand skin is worn, and the fallback of every look-up.
inline constexpr std::int64_t kDefaultHandId = 1;

struct HandConfigRow {
  std::int64_t id = 0;
  // Dotted module path of the folder of the skin's animation tables,
  // "app.configs.equip.hand_default" for the plain hand.
  std::string path;
};

struct AdornConfigRow {
  std::int64_t id = 0;
  // Folder of the adornment's tables inside every direction folder of a skin ("jz_qinglong").
  std::string name;
  std::int64_t type = 0;  // kAdornJZ or kAdornWS
};

// Rows are shared, never copied: every caller of an id sees the same row object.
using HandConfigRowPtr = std::shared_ptr<const HandConfigRow>;
using AdornConfigRowPtr = std::shared_ptr<const AdornConfigRow>;

namespace equip {

inline constexpr std::string_view kHandConfigFile = "configs/equip/HandConfig.json";
inline constexpr std::string_view kAdornConfigFile = "configs/equip/AdornConfig.json";
// Every skin path lies below this module folder.
inline constexpr std::string_view kEquipModulePrefix = "app.configs.equip.";

// Where the equipment data files are read from: resource path -> bytes. The default reads
// through the engine's search paths, so a resource update can replace a table.
using FileReader = std::function<std::optional<std::string>(const std::string& resourcePath)>;
void setFileReader(FileReader reader);
std::optional<std::string> readDataFile(const std::string& resourcePath);

// Rows of a list-form table in list order. A row without `id` is skipped (as the lookups do); a
// row with wrongly typed columns or a skin path outside kEquipModulePrefix is refused and noted.
std::vector<HandConfigRowPtr> readHandConfig(const Value& rows, excel::Problems& problems);
std::vector<AdornConfigRowPtr> readAdornConfig(const Value& rows, excel::Problems& problems);

// The shipped tables, loaded on first use and kept for the run; problems are logged once.
const std::vector<HandConfigRowPtr>& handConfig();
const std::vector<AdornConfigRowPtr>& adornConfig();
// What went wrong reading the shipped tables (a test requires nothing).
excel::Problems configProblems();
// Forgets the loaded tables (tests only).
void resetConfigForTests();

// Whether `path` is a dotted module path made of lower-case identifiers ("app.configs.equip.x").
bool isModulePath(std::string_view path);
// Whether `name` is one identifier segment of a module path ("jz_qinglong").
bool isModuleSegment(std::string_view name);

}  // namespace equip
}  // namespace mj
