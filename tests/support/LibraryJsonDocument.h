#pragma once
// What the JSON library's own document makes of a text, by the rules a parsed value follows (a
// null is absent, whole numbers are integers while they fit, a repeated key keeps its last
// value): the answer every text Value::parseJson reads must match. The value tests and the JSON
// fuzz target both compare against it.

#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/value/Value.h"

namespace mj::testing {

inline Value valueOfLibraryDocument(const nlohmann::json& j) {
  using Kind = nlohmann::json::value_t;
  switch (j.type()) {
    case Kind::boolean: return Value(j.get<bool>());
    case Kind::number_integer: return Value(j.get<std::int64_t>());
    case Kind::number_unsigned: {
      const auto u = j.get<std::uint64_t>();
      return u <= static_cast<std::uint64_t>(INT64_MAX) ? Value(static_cast<std::int64_t>(u))
                                                        : Value(static_cast<double>(u));
    }
    case Kind::number_float: return Value(j.get<double>());
    case Kind::string: return Value(j.get<std::string>());
    case Kind::array: {
      Value::List items;
      for (const auto& e : j) items.push_back(valueOfLibraryDocument(e));
      return Value(std::move(items));
    }
    case Kind::object: {
      Value::Map members;
      for (const auto& [k, e] : j.items()) members[k] = valueOfLibraryDocument(e);
      return Value(std::move(members));
    }
    default: return Value();
  }
}

}  // namespace mj::testing
