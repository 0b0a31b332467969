#pragma once
// Faults brought into one shipped table on its way to the content checks: the table is read as
// shipped, changed by the fault, and the checks must name the problem in their own words.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/TableChecks.h"
#include "support/CaseName.h"

namespace mj::testing {

// A resource file as the test binary's own resource folder holds it.
inline std::optional<std::string> readShipped(const std::string& resourcePath) {
  std::ifstream in(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "res" / resourcePath,
                   std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// One fault brought into one shipped table, and the words of the problem it must raise.
struct TableFault {
  const char* module = nullptr;
  void (*inject)(Value& table) = nullptr;
  const char* expected = nullptr;
};

inline void PrintTo(const TableFault& f, std::ostream* os) { *os << f.module << " -> " << f.expected; }

// The table's row `n`, counted from 1 as the table's editors count.
inline Value& row(Value& t, std::size_t n) { return t.mutableItems()[n - 1]; }

// A case's name: the module and the words it must raise.
inline std::string tableFaultName(const ::testing::TestParamInfo<TableFault>& info) {
  return caseNameOf(std::string(info.param.module) + " " + info.param.expected);
}

// Reads the shipped tables with the fault brought into its module and runs every check; the
// reader is put back afterwards.
class TableFaultTest : public ::testing::TestWithParam<TableFault> {
 protected:
  void TearDown() override {
    excel::setFileReader(nullptr);
    excel::resetForTests();
  }

  static void expectNamedByTheCheck(const TableFault& fault) {
    excel::resetForTests();
    excel::setFileReader([fault](const std::string& path) -> std::optional<std::string> {
      auto bytes = readShipped(path);
      if (!bytes || path != excel::modulePath(fault.module) + ".json") return bytes;
      auto t = Value::parseJson(*bytes);
      fault.inject(*t);
      return t->toJson();
    });
    const auto problems = excel::checkShippedTables();
    const bool named = std::any_of(problems.begin(), problems.end(),
                                   [&](const std::string& p) { return p.find(fault.expected) != std::string::npos; });
    EXPECT_TRUE(named) << "expected \"" << fault.expected << "\" among " << ::testing::PrintToString(problems);
  }
};

}  // namespace mj::testing
