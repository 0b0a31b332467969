// libFuzzer target: schema text (message schemas can be added at run time by modules).
// Parsing any text ends in a schema or an error; a schema's types encode an empty value.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sproto/SprotoSchema.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mj::sproto;
  const auto parsed = Schema::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!parsed.schema) {
    if (parsed.error.empty()) __builtin_trap();
    return 0;
  }
  for (const Type& type : parsed.schema->types()) {
    std::string out;
    if (!parsed.schema->encode(type, mj::Value::map(), out).ok()) __builtin_trap();
    if (!parsed.schema->decode(type, out).ok()) __builtin_trap();
  }
  return 0;
}
