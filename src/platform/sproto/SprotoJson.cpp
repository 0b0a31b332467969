/*
 * Walks a value alongside its schema type and swaps binary fields between bytes and their hex
 * form. Both directions have the same shape: a struct-level function copies the whole value and
 * then replaces only binary and struct fields, and a field-level function converts one element and
 * recurses into nested structs. Only the inward direction can fail, and each level puts its field
 * in front of the error text on the way back up.
 */
#include "platform/sproto/SprotoJson.h"

namespace mj::sproto {
namespace {

constexpr char kDigits[] = "0123456789abcdef";
// Counts nested structs. Deeper values are passed on as they are, which bounds the recursion for
// self-referring types.
constexpr int kMaxDepth = 100;

int nibble(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool convertIn(const Schema& schema, const Type& type, const Value& json, Value& out, std::string& error, int depth);

// Converts a single element; the caller has already taken lists and keyed maps apart. Values of an
// unexpected shape are copied unchanged rather than refused.
bool convertFieldIn(const Schema& schema, const Field& f, const Value& v, Value& out, std::string& error, int depth) {
  if (f.kind == FieldKind::Binary) {
    if (v.isMap() && v.has("hex")) {
      std::string bytes;
      if (!v["hex"].isString() || !hexDecode(v["hex"].str(), bytes)) {
        error = "bad hex text";
        return false;
      }
      out = Value(std::move(bytes));
      return true;
    }
    out = v;
    return true;
  }
  if (f.kind == FieldKind::Struct && v.isMap())
    return convertIn(schema, schema.type(f.typeIndex), v, out, error, depth + 1);
  out = v;
  return true;
}

bool convertIn(const Schema& schema, const Type& type, const Value& json, Value& out, std::string& error, int depth) {
  if (depth > kMaxDepth || !json.isMap()) {
    out = json;
    return true;
  }
  // Starting from a full copy keeps scalar fields and keys that the schema doesn't know.
  out = json;
  for (const Field& f : type.fields) {
    const Value& v = json[f.name];
    if (v.isAbsent() || (f.kind != FieldKind::Binary && f.kind != FieldKind::Struct)) continue;
    Value converted;
    if (f.isArray && v.isList()) {
      converted = Value::list();
      for (std::size_t i = 0; i < v.size(); ++i) {
        Value item;
        if (!convertFieldIn(schema, f, v[i], item, error, depth)) {
          // Prefixes build up from the inside out: bad hex in field data of the third element of
          // items in type Bag ends as "Bag.items[2]: data: bad hex text".
          error = f.name + "[" + std::to_string(i) + "]: " + error;
          return false;
        }
        converted.push(std::move(item));
      }
    } else if (f.isArray && v.isMap() && f.keyIndex >= 0) {
      // A keyed array may be written as a map; the keys stay as they are and only the elements are
      // converted.
      converted = Value::map();
      for (const auto& [key, item] : v.entries()) {
        Value c;
        if (!convertFieldIn(schema, f, item, c, error, depth)) {
          error = f.name + "[" + key + "]: " + error;
          return false;
        }
        converted.set(key, std::move(c));
      }
    } else if (!f.isArray) {
      if (!convertFieldIn(schema, f, v, converted, error, depth)) {
        error = f.name + ": " + error;
        return false;
      }
    } else {
      continue;  // the encoder reports the wrong shape
    }
    out.set(f.name, std::move(converted));
  }
  return true;
}

Value convertOut(const Schema& schema, const Type& type, const Value& value, int depth);

Value convertFieldOut(const Schema& schema, const Field& f, const Value& v, int depth) {
  if (f.kind == FieldKind::Binary && v.isString()) return Value::map({{"hex", hexEncode(v.str())}});
  // A struct value that isn't a map comes back unchanged, because convertOut() tests for that
  // itself.
  if (f.kind == FieldKind::Struct) return convertOut(schema, schema.type(f.typeIndex), v, depth + 1);
  return v;
}

Value convertOut(const Schema& schema, const Type& type, const Value& value, int depth) {
  if (depth > kMaxDepth || !value.isMap()) return value;
  Value out = value;
  for (const Field& f : type.fields) {
    const Value& v = value[f.name];
    if (v.isAbsent() || (f.kind != FieldKind::Binary && f.kind != FieldKind::Struct)) continue;
    if (!f.isArray) {
      out.set(f.name, convertFieldOut(schema, f, v, depth));
    } else if (v.isList()) {
      Value list = Value::list();
      for (const Value& item : v.items()) list.push(convertFieldOut(schema, f, item, depth));
      out.set(f.name, std::move(list));
    } else if (v.isMap()) {
      Value map = Value::map();
      for (const auto& [key, item] : v.entries()) map.set(key, convertFieldOut(schema, f, item, depth));
      out.set(f.name, std::move(map));
    }
  }
  return out;
}

}  // namespace

std::string hexEncode(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  // Read as unsigned, since a negative char would index before kDigits. Byte 0xa5 gives index 10,
  // then 5, so "a5".
  for (unsigned char c : bytes) {
    out.push_back(kDigits[c >> 4]);
    out.push_back(kDigits[c & 15]);
  }
  return out;
}

bool hexDecode(std::string_view hex, std::string& out) {
  if (hex.size() % 2 != 0) return false;
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = nibble(hex[i]);
    const int lo = nibble(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    // The inverse of the split above: 'a' and '5' give (10 << 4) | 5 = 165, which is 0xa5. Empty
    // text decodes to no bytes and succeeds.
    bytes.push_back(static_cast<char>((hi << 4) | lo));
  }
  out = std::move(bytes);
  return true;
}

Status fromJsonForm(const Schema& schema, const Type& type, const Value& json, Value& out) {
  std::string error;
  Value converted;
  // Converted into a local first, so a failure leaves out untouched and out may be the same object
  // as json.
  if (!convertIn(schema, type, json, converted, error, 0)) return {type.name + "." + error};
  out = std::move(converted);
  return {};
}

Value toJsonForm(const Schema& schema, const Type& type, const Value& value) {
  return convertOut(schema, type, value, 0);
}

}  // namespace mj::sproto
