#pragma once
// The columns every scoring-pattern table shares, read into a typed row.

#include <string>

#include "platform/value/Value.h"

namespace mj {

struct PointTableRow {
  int id = 0;
  std::string name;
  int point = 0;
  bool hasPoint = false;  // a row without `point` is a data fault; it still scores 0
  std::string desc;
  bool isBestShow = false;
  int sortId = 0;
};

// Fills the shared columns from `row`; false when the row has no whole-number id.
bool readPointTableRow(const Value& row, PointTableRow& out, const char* tableName);

}  // namespace mj
