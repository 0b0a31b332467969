#include "app/configs/fromExcel/ExcelTable.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace mj::excel {
namespace {

std::optional<std::string> readBelowExecutable(const std::string& resourcePath) {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::nullopt;
  std::ifstream in(exe.parent_path() / "res" / resourcePath, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

struct Registry {
  FileReader reader = readBelowExecutable;
  // Entries keep their address for the run: readers hold references to the tables.
  std::map<std::string, std::unique_ptr<Value>, std::less<>> tables;
};

Registry& registry() {
  static Registry r;
  return r;
}

Value& load(std::string_view name) {
  Registry& r = registry();
  auto it = r.tables.find(name);
  if (it != r.tables.end()) return *it->second;
  auto table = std::make_unique<Value>();
  const std::string path = std::string(kExcelPath) + std::string(name) + ".json";
  if (name.empty() || name.find('/') != std::string_view::npos || name.find('.') != std::string_view::npos) {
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

const Value& table(std::string_view name) { return load(name); }
Value& mutableTable(std::string_view name) { return load(name); }
bool exists(std::string_view name) { return !load(name).isAbsent(); }

void setFileReader(FileReader reader) {
  registry().reader = reader ? std::move(reader) : FileReader(readBelowExecutable);
}

void resetForTests() { registry().tables.clear(); }

}  // namespace mj::excel
