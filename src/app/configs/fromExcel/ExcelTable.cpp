#include "app/configs/fromExcel/ExcelTable.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <memory>

#include "engine/files/FileUtils.h"

namespace mj::excel {
namespace {

// Through the search paths, so a table of the installed resource update (whose folders stand in
// front of the shipped res/) replaces the shipped one.
std::optional<std::string> readThroughSearchPaths(const std::string& resourcePath) {
  return eng::FileUtils::instance().getDataFromFile(resourcePath);
}

struct Registry {
  FileReader reader = readThroughSearchPaths;
  // Entries keep their address for the run: readers hold references to the tables.
  std::map<std::string, std::unique_ptr<Value>, std::less<>> tables;
};

Registry& registry() {
  static Registry r;
  return r;
}

// Module names are identifiers; anything else (a path, a dot) could reach files outside the
// table folder, so it is refused before any file is read.
bool isModuleName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

Value& load(std::string_view name) {
  if (name.starts_with(kExcelPath)) name.remove_prefix(kExcelPath.size());
  Registry& r = registry();
  auto it = r.tables.find(name);
  if (it != r.tables.end()) return *it->second;
  auto table = std::make_unique<Value>();
  const std::string path = std::string(kExcelPath) + std::string(name) + ".json";
  if (!isModuleName(name)) {
    std::fprintf(stderr, "[excel] refused table name '%.*s'\n", static_cast<int>(name.size()), name.data());
  } else if (auto bytes = r.reader(path); !bytes) {
    std::fprintf(stderr, "[excel] missing table %s\n", path.c_str());
  } else {
    std::string error;
    if (auto parsed = Value::parseJson(*bytes, &error)) {
      *table = std::move(*parsed);
    } else {
      std::fprintf(stderr, "[excel] malformed table %s: %s\n", path.c_str(), error.c_str());
    }
  }
  return *r.tables.emplace(std::string(name), std::move(table)).first->second;
}

}  // namespace

std::string modulePath(std::string_view name) { return std::string(kExcelPath) + std::string(name); }

const Value& table(std::string_view name) { return load(name); }
Value& mutableTable(std::string_view name) { return load(name); }
Value tableCopy(std::string_view name) { return load(name); }
bool exists(std::string_view name) { return !load(name).isAbsent(); }

const Value& rowAt(const Value& listTable, std::int64_t n) {
  if (n < 1) return Value::absent();
  return listTable.at(static_cast<std::size_t>(n - 1));
}

const Value& entry(const Value& mapTable, std::int64_t id) { return mapTable[idKey(id)]; }

std::string idKey(std::int64_t id) { return std::to_string(id); }

std::optional<std::int64_t> parseIdKey(std::string_view key) {
  std::string_view digits = key;
  const bool negative = digits.starts_with('-');
  if (negative) digits.remove_prefix(1);
  if (digits.empty() || (digits.size() > 1 && digits.front() == '0') || (negative && digits == "0"))
    return std::nullopt;
  std::int64_t id = 0;
  auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
  if (ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
  return id;
}

void setFileReader(FileReader reader) {
  registry().reader = reader ? std::move(reader) : FileReader(readThroughSearchPaths);
}

void resetForTests() { registry().tables.clear(); }

}  // namespace mj::excel
