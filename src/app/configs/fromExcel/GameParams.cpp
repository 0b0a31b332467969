/*
 * Looks one parameter up across two shared tables and falls back to the caller's default.
 */
#include "app/configs/fromExcel/GameParams.h"

#include "app/configs/fromExcel/ExcelTable.h"

namespace mj {

Value getParamValue(std::string_view key, const Value& def) {
  const Value* found = &excel::table("MaJiaParamsConfig")[key];
  // Only an absent key reaches the second table: a false value in the first one already yields
  // `def`.
  if (found->isAbsent()) found = &excel::table("GameParamsConfig")[key];
  if (!found->truthy()) return def;
  return *found;
}

}  // namespace mj
