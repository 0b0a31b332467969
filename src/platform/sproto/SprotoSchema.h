#pragma once
// Message schemas in the sproto text form, and the binary encoding they describe.
//
// Schema text:
//   .Name { field 0 : integer  list 1 : *string  map 2 : *Item(id)  price 3 : integer(2)
//           .Nested { ... } }
//   proto_name 7 { request Name  response { code 0 : integer } }
// with `#` comments. Field types: integer, integer(n) (a decimal with n digits after the
// point, sent as an integer scaled by 10^n), boolean, double, string, binary, or a type name
// (looked up from the innermost enclosing type outwards); `*` makes an array and `*Type(key)` a
// map keyed by the element's `key` field. Inline request and response types are named
// "proto_name.request" and "proto_name.response".
//
// Values in and out are mj::Value maps of fields: integers as integers, integer(n) and double
// as numbers, booleans, strings and binaries as texts (binary bytes unchanged), structs as
// maps, arrays as lists, and maps as maps whose text keys are the elements' key values. On
// encoding a map may also be given as a list of elements, and an empty map stands for an empty
// array (an empty table reads either way). Keys the type does not know are ignored; decoding
// skips tags it does not know, so older clients read newer messages.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/Value.h"

namespace mj::sproto {

// What a hostile or broken message can cost. Both are checked by decode and unpack.
struct Limits {
  int maxDepth = 64;                                // nested structs below the top-level one
  std::size_t maxMessageSize = 4u * 1024u * 1024u;  // unpacked bytes of one message
};

// Empty error text means success.
struct Status {
  std::string error;
  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
};

enum class FieldKind : std::uint8_t { Integer, Boolean, Double, String, Binary, Struct };

struct Field {
  std::string name;
  int tag = 0;
  FieldKind kind = FieldKind::Integer;
  bool isArray = false;
  int decimals = 0;        // integer(n): n
  std::int64_t scale = 1;  // 10^decimals
  int typeIndex = -1;      // Struct: the schema's index of the field's type
  int keyIndex = -1;       // a map: the index of the key among the element type's fields
  std::string typeName;    // as written in the schema text
  std::string keyName;     // a map: the key field's name
};

struct Type {
  std::string name;           // full name, e.g. "Outer.Inner" or "login.request"
  std::vector<Field> fields;  // ascending tags
  const Field* findField(std::string_view fieldName) const;
  const Field* findTag(int tag) const;
};

struct Protocol {
  std::string name;
  int tag = 0;
  int requestType = -1;   // -1: no request fields
  int responseType = -1;  // -1: the answer carries no fields (or there is none)
};

class Schema;

struct DecodeResult {
  Value value;
  std::size_t used = 0;  // bytes of the input the struct took
  std::string error;
  bool ok() const { return error.empty(); }
};

class Schema {
 public:
  struct ParseResult {
    std::shared_ptr<const Schema> schema;  // empty on error
    std::string error;                     // "line N: ..." on error
  };

  static constexpr int kMaxFieldTag = 32767;

  static ParseResult parse(std::string_view text);

  const std::vector<Type>& types() const { return types_; }
  const Type& type(int index) const { return types_[static_cast<std::size_t>(index)]; }
  const Type* findType(std::string_view name) const;
  const std::vector<Protocol>& protocols() const { return protocols_; }
  const Protocol* findProtocol(std::string_view name) const;
  const Protocol* findProtocol(std::int64_t tag) const;

  // Appends the encoding of `value` (a map; absent encodes as an empty struct) to `out`. On
  // error `out` is left as it was and the error names the field path.
  Status encode(const Type& type, const Value& value, std::string& out, const Limits& limits = {}) const;
  // Decodes one struct from the front of `bytes` (trailing bytes are left, see `used`).
  DecodeResult decode(const Type& type, std::string_view bytes, const Limits& limits = {}) const;

 private:
  friend class SchemaParser;
  std::vector<Type> types_;
  std::vector<Protocol> protocols_;
  std::map<std::string, int, std::less<>> typeByName_;
  std::map<std::string, int, std::less<>> protocolByName_;
  std::map<std::int64_t, int> protocolByTag_;
};

}  // namespace mj::sproto
