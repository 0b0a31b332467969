#pragma once
// The checks of the content tables (goods, items, packages, dialogs, live operations, the
// mini-game ...): each table in the form its reader expects, and every goods, item,
// achievement, button style, room or hall one table names present in the table that holds it.
// Part of checkShippedTables().

#include <string>
#include <vector>

#include "app/configs/fromExcel/HallTables.h"
#include "app/configs/fromExcel/Problems.h"

namespace mj::excel {

class RowReader;

void checkContentTables(Problems& problems, const HallTable& halls);

// The modules whose form checkContentTables reads.
std::vector<std::string> contentModules();

}  // namespace mj::excel
