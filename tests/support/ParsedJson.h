#pragma once
// A test's JSON text as a value: the text is the test's own and known to parse.

#include "platform/value/Value.h"

namespace mj::testing {

inline Value parsedJson(const char* json) { return *Value::parseJson(json); }

}  // namespace mj::testing
