#pragma once
// Checks over the shipped tables: every table of these readers in the form its reader expects,
// and every id that one table takes from another present in that table (halls of rooms, rooms
// of robots, tables named by hall rows, deal ids of the K rows in the deal models, ...).
// The table tests require it to find nothing; a developer can run it over edited tables.

#include <string>
#include <vector>

#include "app/configs/fromExcel/Problems.h"

namespace mj::excel {

class RowReader;

// Every problem found, each naming its module and row.
Problems checkShippedTables();

// The modules whose form checkShippedTables reads.
std::vector<std::string> checkedModules();

}  // namespace mj::excel
