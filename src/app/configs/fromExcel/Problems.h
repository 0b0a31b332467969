#pragma once
// The faults a table reader found, kept apart from RowReader.h: the readers' headers hand their
// problems out, while only their sources read rows.

#include <string>
#include <vector>

namespace mj::excel {

// What went wrong in a table, one line per fault, each naming module and row.
using Problems = std::vector<std::string>;

// Logs each problem once to stderr under the reader's name.
void logProblems(const Problems& problems);

}  // namespace mj::excel
