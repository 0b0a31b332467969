/*
 * Turns one raw scoring-pattern row into a typed one, and refuses it with `out` untouched when the
 * id is not a whole number.
 */
#include "app/configs/fromExcel/PointTableRow.h"

#include <cstdio>

namespace mj {

bool readPointTableRow(const Value& row, PointTableRow& out, const char* tableName) {
  if (!row["id"].isInt()) {
    std::fprintf(stderr, "[%s] row without an id skipped\n", tableName);
    return false;
  }
  out.id = row["id"].asInt32();
  out.name = row["name"].asString();
  out.hasPoint = row["point"].isNumber();
  out.point = row["point"].asInt32();
  // Only logged: the row is still filled and the result stays true.
  if (!out.hasPoint) std::fprintf(stderr, "BUG! [%s] row %d has no point\n", tableName, out.id);
  out.desc = row["desc"].asString();
  out.isBestShow = row["isBestShow"].asBool(false);
  out.sortId = row["sortId"].asInt32();
  return true;
}

}  // namespace mj
