/*
 * Resolves a module name to its rows, trying this object's overrides first, then the spreadsheet
 * tables, then the JSON files. Parsed files and the typed tables built from them live in one
 * process-wide store, while overrides and the record of reported misses belong to each object.
 * setFileReader empties the shared store, so it must not run while a reference from module() to a
 * file table is in use.
 */
#include "app/mahjong-zn/configs/ZnConfig.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/mahjong-zn/ZnRoot.h"

namespace mj::zn {
namespace {

struct Shipped {
  std::string_view file;
  std::string_view excelModule;
};

// Deal models of each family's deal id, the room coefficients, and (older set) the card weights.
const std::array<Shipped, 5> kShipped = {{
    {"wf01_deal_config", "DealCardModelGuobiaoTwoConfig"},
    {"wf02_deal_config", "DealCardModelGuobiaoFourConfig"},
    {"wf03_deal_config", "DealCardModelRavaravConfig"},
    {"wf05_deal_config", "DealCardModelGYZJConfig"},
    {"zn_room_config", "AiRoomConfig"},
}};
const std::array<Shipped, 2> kShippedOld = {{
    {"wf01_k_normal_card_config", "CardLevelConfig20"},
    {"wf01_k_ting_card_config", "CardLevelConfig20"},
}};

bool isFolder(std::string_view folder) {
  return folder == kConfigFolderA || folder == kConfigFolderB || folder == kConfigFolderOld;
}

// File names are identifiers, so a module name can never reach outside the table folder.
bool isFileName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    // Spelled-out ranges keep the test independent of the locale; "../x" fails at its first dot.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::optional<std::string> readBelowExecutable(const std::string& resourcePath) {
  std::error_code ec;
  // The link gives the running program's own path, so the lookup does not depend on the working
  // directory.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::nullopt;
  std::ifstream in(exe.parent_path() / "res" / resourcePath, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

// Parsed table files, shared by every config object: the shipped files do not change during a
// run. A missing or malformed file is kept as absent, so it is read (and reported) once.
struct FileTables {
  ZnConfig::FileReader reader = readBelowExecutable;
  std::map<std::string, std::unique_ptr<Value>, std::less<>> parsed;
  // The typed tables built from them (ZnConfig::sharedTable), by type and key.
  std::map<std::string, std::shared_ptr<const void>, std::less<>> built;
};

FileTables& fileTables() {
  static FileTables tables;
  return tables;
}

const Value& fileTable(std::string_view file) {
  FileTables& t = fileTables();
  // The folder plays no part in the key, so all three sets share one parsed value.
  if (auto it = t.parsed.find(file); it != t.parsed.end()) return *it->second;
  auto value = std::make_unique<Value>();
  const std::string path = std::string(ZnConfig::kFileFolder) + std::string(file) + ".json";
  if (auto bytes = t.reader(path)) {
    std::string error;
    if (auto rows = Value::parseJson(*bytes, &error)) {
      *value = std::move(*rows);
    } else {
      print_zn("Error: malformed engine table %s: %s", path, error);
    }
  }
  // Failures are stored too. The value sits behind a pointer, so its address stays fixed until the
  // store is cleared.
  return *t.parsed.emplace(std::string(file), std::move(value)).first->second;
}

}  // namespace

std::string ZnConfig::modulePath(std::string_view folder, std::string_view file) {
  std::string path(ZN_ROOT_PATH);
  path += folder;
  path += file;
  return path;
}

std::string ZnConfig::numberedFile(std::int64_t id, std::string_view suffix) {
  // Pads to two digits and lets longer ids grow: 2 gives "wf02", 123 gives "wf123". The longest
  // 64-bit id needs 23 bytes with the terminator.
  char head[24];
  std::snprintf(head, sizeof head, "wf%02lld", static_cast<long long>(id));
  return std::string(head) + std::string(suffix);
}

std::optional<std::string_view> ZnConfig::excelModuleOf(std::string_view folder, std::string_view file) {
  if (!isFolder(folder)) return std::nullopt;
  for (const auto& s : kShipped) {
    if (s.file == file) return s.excelModule;
  }
  // In the other sets these names are looked up as JSON files.
  if (folder == kConfigFolderOld) {
    for (const auto& s : kShippedOld) {
      if (s.file == file) return s.excelModule;
    }
  }
  return std::nullopt;
}

const Value& ZnConfig::module(std::string_view folder, std::string_view file) {
  const std::string path = modulePath(folder, file);
  // Comes before the folder and name checks, so an override works under any name.
  if (auto it = overrides_.find(path); it != overrides_.end()) return it->second;
  if (isFolder(folder) && isFileName(file)) {
    if (auto excelModule = excelModuleOf(folder, file)) return excel::table(*excelModule);
    const Value& rows = fileTable(file);
    if (!rows.isAbsent()) return rows;
  }
  // The insert succeeds once per path, which limits the log to one line per object.
  if (reportedMissing_.insert(path).second) print_zn("Error: no config module %s", path);
  return Value::absent();
}

void ZnConfig::setModule(std::string_view folder, std::string_view file, Value rows) {
  overrides_.insert_or_assign(modulePath(folder, file), std::move(rows));
}

void ZnConfig::clearOverrides() { overrides_.clear(); }

void ZnConfig::setFileReader(FileReader reader) {
  FileTables& t = fileTables();
  // An empty reader restores the default.
  t.reader = reader ? std::move(reader) : FileReader(readBelowExecutable);
  t.parsed.clear();
  // Typed tables are dropped with the rows they came from; holders of a shared pointer keep their
  // old copy.
  t.built.clear();
}

std::shared_ptr<const void>& ZnConfig::sharedSlot(std::string_view type, std::string_view key) {
  std::string name(type);
  // The type is part of the name because sharedTable casts the slot back to T without a check. Map
  // references survive inserts, so a build may fill other slots while this one is held.
  name += '|';
  name += key;
  return fileTables().built[name];
}

}  // namespace mj::zn
