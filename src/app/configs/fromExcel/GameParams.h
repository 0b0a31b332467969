#pragma once
// The static game parameters: two one-record tables, `GameParamsConfig` (limits and cycles) and
// `MaJiaParamsConfig` (the texts that brand a build), read only through getParamValue.

#include <string_view>

#include "platform/value/Value.h"

namespace mj {

// The parameter `key` of either table, or `def` when it is absent or false. The two tables
// share no key; were one to appear in both, the branding table's value wins, as a merge of it
// into the game table would give. The shared tables are never written.
Value getParamValue(std::string_view key, const Value& def = Value());

}  // namespace mj
