#pragma once
// JSON has no bytes, so tools and fixtures write a binary field as {"hex": "00ff..."}. These
// turn such a JSON-shaped value into the codec's form (binary as text bytes) and back, guided
// by the schema type; everything else passes through unchanged.

#include <string>
#include <string_view>

#include "platform/sproto/SprotoSchema.h"
#include "platform/value/Value.h"

namespace mj::sproto {

std::string hexEncode(std::string_view bytes);
// Lower- or upper-case digits, even length; false (and `out` untouched) otherwise.
bool hexDecode(std::string_view hex, std::string& out);

// {"hex": ...} in binary fields becomes bytes; a plain text there is taken as the bytes.
// Fails on a bad hex text, naming the field.
Status fromJsonForm(const Schema& schema, const Type& type, const Value& json, Value& out);
// Binary fields become {"hex": ...}.
Value toJsonForm(const Schema& schema, const Type& type, const Value& value);

}  // namespace mj::sproto
