#pragma once
// The button style table (the spreadsheet table ButtonConfig), under the name the button code
// uses for it. Rows are keyed by the style ids of ButtonIdConfig.h.

#include "app/configs/fromExcel/ExcelTable.h"

namespace mj {

inline const Value& BottonConfig() { return excel::table("ButtonConfig"); }

}  // namespace mj
