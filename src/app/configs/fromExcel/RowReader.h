#pragma once
// Typed reading of table rows for the table readers.
//
// A reader builds its typed rows once, through a RowReader per row. A column that is present
// with the wrong kind, or required and missing, becomes a problem that names the module and
// the row ("HallConfig row 3: column `priority` ..."); the reader then refuses the row (or uses
// the column's default where the column is optional) and never crashes. Readers keep their
// problems, log them once, and the table tests require every shipped table to have none.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/Problems.h"
#include "platform/value/Value.h"

namespace mj::excel {

class RowReader {
 public:
  // `where` names the row for messages, e.g. "HallConfig row 3" or "GameTypeGuideConfig key 4".
  RowReader(std::string where, const Value& row, Problems& problems);

  // False (and a problem noted) when the row is not a record of columns.
  bool isRecord() const { return row_.isMap(); }
  // False once any required column was missing or any column had the wrong kind.
  bool ok() const { return ok_; }
  bool has(std::string_view column) const { return !row_[column].isAbsent(); }
  const Value& raw(std::string_view column) const { return row_[column]; }

  // Required columns: a missing or wrongly typed column is a problem and gives 0 / "" / empty.
  std::int64_t integer(std::string_view column);
  double number(std::string_view column);
  std::string text(std::string_view column);
  bool boolean(std::string_view column);
  std::vector<std::int64_t> integers(std::string_view column);
  std::vector<double> numbers(std::string_view column);
  // A map column keyed by ids (canonical decimal keys) with whole-number values.
  std::map<std::int64_t, std::int64_t> integerMap(std::string_view column);

  // Optional columns: absent gives `def`; present with the wrong kind is still a problem.
  std::int64_t integerOr(std::string_view column, std::int64_t def);
  double numberOr(std::string_view column, double def);
  std::string textOr(std::string_view column, std::string_view def);
  bool booleanOr(std::string_view column, bool def);
  std::vector<std::int64_t> integersOr(std::string_view column);
  std::vector<double> numbersOr(std::string_view column);
  std::map<std::int64_t, std::int64_t> integerMapOr(std::string_view column);

  // Notes a fault the reader found in this row (a value out of range, say); the row is refused.
  void problem(std::string_view what);
  // Notes a fault that the reader can live with: the row is still used.
  void note(std::string_view what);
  const std::string& where() const { return where_; }

 private:
  const Value* column(std::string_view name, bool required);
  void wrongKind(std::string_view name, std::string_view expected);

  std::string where_;
  const Value& row_;
  Problems& problems_;
  bool ok_ = true;
};

}  // namespace mj::excel

namespace mj::excel {

// Reads every row of the list-form table `rows` of `module` with a RowReader named after the
// row's 1-based number; a table that is not a list is one problem.
template <class ReadRow>
void forEachRow(std::string_view module, const Value& rows, Problems& problems, ReadRow readRow) {
  if (!rows.isList()) {
    problems.push_back(std::string(module) + ": not a list of rows");
    return;
  }
  std::size_t n = 0;
  for (const auto& row : rows.items()) {
    ++n;
    RowReader reader(std::string(module) + " row " + std::to_string(n), row, problems);
    readRow(reader, n);
  }
}

}  // namespace mj::excel
