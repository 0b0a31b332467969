#pragma once
// Saving files in the writable folder, comparing the values of two tables and the debug dump.

#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace mj {

// The writable folder without its trailing separator, "/", then `name`.
std::string getFilePath(std::string_view name);

// Writes `data` (a text as it is, a map or list as its JSON text, a number or boolean in its
// text form) to `path`, inside the writable folder unless inWritableFolder is false. Inside
// the folder, a path that is absolute or has a ".." part is refused, so it cannot leave the
// folder. Logs the path; answers whether the write succeeded (an absent value is not written).
bool saveFile(std::string_view path, const Value& data, bool inWritableFolder = true);
// saveFile inside the writable folder.
bool saveConfigFile(std::string_view name, const Value& data);

// Whether both have as many entries and every value of `b` occurs among the values of `a`
// (keys and repetitions are not compared). Lists and maps alike; anything else counts as
// empty.
bool equal(const Value& a, const Value& b);

// The structured dump of `value`, in debug builds only.
void dump_debug(const Value& value, std::string_view description = "<var>");

}  // namespace mj
