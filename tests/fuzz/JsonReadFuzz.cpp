// libFuzzer target: any bytes through the JSON reader. A text the reader accepts must be one the
// JSON library accepts, read as the same value; a text the library refuses must be refused, with
// the library's own error text. The reader's fast path and the library's must never drift. The
// one refusal of the reader's own is a document nested past its depth bound, which it refuses
// as soon as the too-deep value begins, whatever follows.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "../support/LibraryJsonDocument.h"
#include "platform/value/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using mj::Value;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<Value> parsed = Value::parseJson(text, &error);
  if (!parsed && error == "document nested too deeply") return 0;
  std::optional<Value> want;
  std::string libraryError;
  try {
    want = mj::testing::valueOfLibraryDocument(nlohmann::json::parse(text));
  } catch (const nlohmann::json::exception& e) { libraryError = e.what(); }
  if (parsed.has_value() != want.has_value()) __builtin_trap();
  if (parsed) {
    if (!(*parsed == *want) || parsed->toJson() != want->toJson()) __builtin_trap();
  } else if (error != libraryError) {
    __builtin_trap();
  }
  return 0;
}
