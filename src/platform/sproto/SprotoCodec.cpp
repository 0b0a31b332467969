// The sproto binary form of one struct:
//   u16 field-count, then field-count u16 entries, then the data parts in entry order.
//   An even entry v > 0 is a small value (v/2 - 1) held inline; v == 0 means the value is the
//   next data part; an odd entry skips (v+1)/2 tags. A data part is a u32 length and bytes.
// All numbers are little-endian. Integer data parts are 4 bytes (when the value fits 32 bits)
// or 8; integer arrays begin with one byte giving the element size; double arrays likewise (8).

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/sproto/SprotoSchema.h"

namespace mj::sproto {
namespace {

// An entry is (value + 1) * 2, so 0x7ffe becomes 0xfffe, the largest even u16. 0x7fff would become
// 0x10000, whose low 16 bits are 0, the mark for a data part.
constexpr std::int64_t kMaxInline = 0x7ffe;  // largest value an entry can hold inline

// Overwrites two bytes that must already exist; structure() reserves the header room before
// filling it.
void putU16(std::string& out, std::size_t at, std::uint32_t v) {
  out[at] = static_cast<char>(v & 0xff);
  out[at + 1] = static_cast<char>((v >> 8) & 0xff);
}

void appendU32(std::string& out, std::uint32_t v) {
  const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                     static_cast<char>(v >> 24)};
  out.append(b, 4);
}

void appendU64(std::string& out, std::uint64_t v) {
  char b[8];
  for (int i = 0; i < 8; ++i) b[i] = static_cast<char>(v >> (8 * i));
  out.append(b, 8);
}

void patchU32(std::string& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
}

std::uint16_t readU16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
// Bytes are widened to unsigned before shifting, since 0x80 or more shifted by 24 would not fit a
// signed int. The caller must have checked that four bytes are there.
std::uint32_t readU32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint64_t readU64(const unsigned char* p) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

bool fitsInt32(std::int64_t v) {
  return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

// The integer a field sends for `v`: integer(n) scales and rounds half away from zero.
bool integerOf(const Field& f, const Value& v, std::int64_t& out, std::string& error) {
  if (!v.isNumber()) {
    error = "expects a number";
    return false;
  }
  // Integers are scaled without passing through double, which would lose digits beyond 2^53.
  if (v.isInt()) {
    const std::int64_t i = v.asInt();
    if (f.scale == 1) {
      out = i;
      return true;
    }
    if (__builtin_mul_overflow(i, f.scale, &out)) {
      error = "value too large for integer(" + std::to_string(f.decimals) + ")";
      return false;
    }
    return true;
  }
  const double scaled = v.asDouble() * static_cast<double>(f.scale);
  // A plain integer field refuses fractions instead of rounding: 2.0 passes and 2.5 does not. With
  // a larger scale the leftover fraction is rounded below.
  if (f.scale == 1 && scaled != std::floor(scaled)) {
    error = "expects an integer";
    return false;
  }
  // 2^63 as a double; anything at or beyond it does not fit.
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9223372036854775808.0) {
    error = "value out of the integer range";
    return false;
  }
  // With scale 100, 0.125 becomes 12.5 and is sent as 13, and -0.125 as -13. The range test must
  // come first, because llround gives no dependable result for a value that does not fit.
  out = std::llround(scaled);
  return true;
}

// Lists, or an empty map standing for an empty array.
const Value::List* arrayItems(const Value& v) {
  // Static, so the returned pointer stays valid after the call. A null result means the value is
  // neither form, and the caller reports it.
  static const Value::List kEmpty;
  if (v.isList()) return &v.items();
  if (v.isMap() && v.empty()) return &kEmpty;
  return nullptr;
}

// Where in the message an error happened, built up while unwinding: "tiles[2].id".
struct ErrorTrail {
  std::string path;
  std::string why;

  // Starts a new trail at the innermost failure; the callers then prepend their own step.
  // Returning false lets a level record its step and fail in one return statement.
  bool fail(std::string reason) {
    why = std::move(reason);
    path.clear();
    return false;
  }
  // Puts the field in front of the path so far. For a bad id in the third tile, the path grows
  // from "id" to "[2].id" to "tiles[2].id"; the dot is left out before a bracket.
  bool inField(std::string_view field) {
    path = std::string(field) + (path.empty() || path[0] == '[' ? path : "." + path);
    return false;
  }
  bool atIndex(std::size_t index) { return atKey(std::to_string(index)); }
  bool atKey(const std::string& key) {
    path = "[" + key + "]" + (path.empty() || path[0] == '[' ? path : "." + path);
    return false;
  }
  std::string text(const std::string& typeName) const {
    return typeName + (path.empty() ? "" : (path[0] == '[' ? path : "." + path)) + ": " + why;
  }
};

// Appends one struct to `out_` by recursion: structure() walks the fields, fieldValue() picks the
// form, and structPart(), arrayPart() and bytesPart() write length-prefixed parts. Positions are
// kept as indexes, not pointers, because the string may reallocate as it grows. A failure leaves
// partial bytes behind, which Schema::encode() cuts off.
class Encoder {
 public:
  Encoder(const Schema& schema, const Limits& limits, std::string& out) : schema_(schema), limits_(limits), out_(out) {}

  bool structure(const Type& type, const Value& value, int depth) {
    // Bounds the recursion. The root has depth 0, so a maxDepth of 2 allows three levels.
    if (depth > limits_.maxDepth) return fail("nested deeper than " + std::to_string(limits_.maxDepth));
    // An absent value can pass only for the root, since structPart() insists on a map for nested
    // structs.
    if (!value.isMap() && !value.isAbsent()) return fail("expects a map");
    const std::size_t base = out_.size();
    // Room for the most entries the fields can need (a skip and a value each); data parts go
    // after it and move down over the unused part at the end.
    const std::size_t maxEntries = type.fields.size() * 2;
    const std::size_t headerRoom = 2 + 2 * maxEntries;
    out_.resize(base + headerRoom);
    std::size_t entries = 0;
    int lastTag = -1;
    for (const Field& field : type.fields) {
      const Value& v = value[field.name];
      if (v.isAbsent()) continue;
      std::uint32_t entry = 0;
      if (!fieldValue(field, v, depth, entry)) return trail_.inField(field.name);
      // Needs type.fields in ascending tag order. For tags 0 and 3 the gap is 3 - 0 - 1 = 2,
      // written as entry 2 * 2 - 1 = 3, which the decoder turns back into two skipped tags.
      if (field.tag > lastTag + 1) {
        const std::uint32_t skip = static_cast<std::uint32_t>(field.tag - lastTag - 1);
        putU16(out_, base + 2 + 2 * entries, skip * 2 - 1);
        ++entries;
      }
      putU16(out_, base + 2 + 2 * entries, entry);
      ++entries;
      lastTag = field.tag;
    }
    putU16(out_, base, static_cast<std::uint32_t>(entries));
    const std::size_t used = 2 + 2 * entries;
    // Moves the data parts down against the header. Three fields with tags 0, 1 and 2 get 2 + 2 *
    // 6 = 14 bytes of room but use 8, so 6 go. Enclosing lengths stay right because structPart()
    // measures only after this returns.
    if (used < headerRoom) out_.erase(base + used, headerRoom - used);
    return true;
  }

  const ErrorTrail& trail() const { return trail_; }

 private:
  bool fail(std::string why) { return trail_.fail(std::move(why)); }

  // Writes the field's data part (if any) and gives its entry: inline value or 0 for data.
  bool fieldValue(const Field& f, const Value& v, int depth, std::uint32_t& entry) {
    if (f.isArray) {
      entry = 0;
      return arrayPart(f, v, depth);
    }
    switch (f.kind) {
      case FieldKind::Integer: {
        std::int64_t i = 0;
        std::string why;
        if (!integerOf(f, v, i, why)) return fail(std::move(why));
        // Negative numbers always take a data part: -1 becomes length 4 and four 0xff bytes, and
        // the decoder's cast to int32 restores the sign.
        if (i >= 0 && i <= kMaxInline) {
          entry = static_cast<std::uint32_t>((i + 1) * 2);
          return true;
        }
        entry = 0;
        if (fitsInt32(i)) {
          appendU32(out_, 4);
          appendU32(out_, static_cast<std::uint32_t>(static_cast<std::int32_t>(i)));
        } else {
          appendU32(out_, 8);
          appendU64(out_, static_cast<std::uint64_t>(i));
        }
        return true;
      }
      case FieldKind::Boolean:
        if (!v.isBool()) return fail("expects a boolean");
        entry = v.asBool() ? 4 : 2;
        return true;
      case FieldKind::Double:
        if (!v.isNumber()) return fail("expects a number");
        entry = 0;
        appendU32(out_, 8);
        appendU64(out_, std::bit_cast<std::uint64_t>(v.asDouble()));
        return true;
      case FieldKind::String:
      case FieldKind::Binary:
        if (!v.isString())
          return fail(f.kind == FieldKind::String ? "expects a string" : "expects binary bytes as a text");
        entry = 0;
        return bytesPart(v.str());
      case FieldKind::Struct: {
        entry = 0;
        return structPart(schema_.type(f.typeIndex), v, depth);
      }
    }
    return fail("unknown field kind");
  }

  bool bytesPart(const std::string& s) {
    if (s.size() > 0xffffffffu) return fail("text too long");
    appendU32(out_, static_cast<std::uint32_t>(s.size()));
    out_.append(s);
    return true;
  }

  bool structPart(const Type& type, const Value& v, int depth) {
    if (!v.isMap()) return fail("expects a map");
    const std::size_t lengthAt = out_.size();
    appendU32(out_, 0);
    if (!structure(type, v, depth + 1)) return false;
    // Minus 4 because the length does not count its own prefix.
    patchU32(out_, lengthAt, static_cast<std::uint32_t>(out_.size() - lengthAt - 4));
    return true;
  }

  bool arrayPart(const Field& f, const Value& v, int depth) {
    const std::size_t lengthAt = out_.size();
    appendU32(out_, 0);
    // A map key is used here only to name a failing element. The same field also accepts a list,
    // which goes through arrayItemsPart() and has its keys checked there.
    if (f.kind == FieldKind::Struct && f.keyIndex >= 0 && v.isMap()) {
      // A map: the keys are carried by the elements themselves.
      for (const auto& [key, element] : v.entries())
        if (!mapElement(f, element, depth)) return trail_.atKey(key);
    } else {
      const Value::List* items = arrayItems(v);
      if (!items) return fail("expects a list");
      if (!arrayItemsPart(f, *items, depth)) return false;
    }
    patchU32(out_, lengthAt, static_cast<std::uint32_t>(out_.size() - lengthAt - 4));
    return true;
  }

  bool mapElement(const Field& f, const Value& element, int depth) {
    const Type& type = schema_.type(f.typeIndex);
    // An element that is not a map falls through, so that structPart() reports the wrong type
    // rather than a missing key.
    if (element.isMap() && element[type.fields[static_cast<std::size_t>(f.keyIndex)].name].isAbsent())
      return fail("map element without its key field '" + f.keyName + "'");
    return structPart(type, element, depth);
  }

  bool arrayItemsPart(const Field& f, const Value::List& items, int depth) {
    // An empty array is a length of 0 with no element-size byte, a form that arrayValue() accepts
    // in turn.
    if (items.empty()) return true;
    auto at = [&](std::size_t i, std::string why) {
      trail_.fail(std::move(why));
      return trail_.atIndex(i);
    };
    switch (f.kind) {
      case FieldKind::Integer: {
        // Two passes: the element size depends on every element.
        bool wide = false;
        for (std::size_t i = 0; i < items.size(); ++i) {
          std::int64_t x = 0;
          std::string why;
          if (!integerOf(f, items[i], x, why)) return at(i, why);
          // One element outside 32 bits widens them all: [1, 2] takes 1 + 2 * 4 = 9 bytes, while
          // [1, 2^40] takes 1 + 2 * 8 = 17.
          wide = wide || !fitsInt32(x);
        }
        out_.push_back(static_cast<char>(wide ? 8 : 4));
        for (const Value& item : items) {
          std::int64_t x = 0;
          std::string unused;
          // The first pass already accepted every element, so the result needs no check.
          integerOf(f, item, x, unused);
          if (wide) appendU64(out_, static_cast<std::uint64_t>(x));
          else appendU32(out_, static_cast<std::uint32_t>(static_cast<std::int32_t>(x)));
        }
        return true;
      }
      case FieldKind::Boolean:
        for (std::size_t i = 0; i < items.size(); ++i) {
          if (!items[i].isBool()) return at(i, "expects a boolean");
          out_.push_back(items[i].asBool() ? 1 : 0);
        }
        return true;
      case FieldKind::Double:
        out_.push_back(8);
        for (std::size_t i = 0; i < items.size(); ++i) {
          if (!items[i].isNumber()) return at(i, "expects a number");
          appendU64(out_, std::bit_cast<std::uint64_t>(items[i].asDouble()));
        }
        return true;
      case FieldKind::String:
      case FieldKind::Binary:
        for (std::size_t i = 0; i < items.size(); ++i) {
          if (!items[i].isString())
            return at(i, f.kind == FieldKind::String ? "expects a string" : "expects binary bytes as a text");
          if (!bytesPart(items[i].str())) return trail_.atIndex(i);
        }
        return true;
      case FieldKind::Struct:
        for (std::size_t i = 0; i < items.size(); ++i) {
          const bool ok =
              f.keyIndex >= 0 ? mapElement(f, items[i], depth) : structPart(schema_.type(f.typeIndex), items[i], depth);
          if (!ok) return trail_.atIndex(i);
        }
        return true;
    }
    return fail("unknown field kind");
  }

  const Schema& schema_;
  const Limits& limits_;
  std::string& out_;
  ErrorTrail trail_;
};

// Reads a struct by walking its entries with a tag counter while `data` and `remaining` move
// through the data parts. Lengths are checked against the bytes left before they are used, and a
// nested value gets only its own slice, so an inner length cannot reach beyond the part that holds
// it.
class Decoder {
 public:
  Decoder(const Schema& schema, const Limits& limits) : schema_(schema), limits_(limits) {}

  // Decodes the struct at the front of [p, p+size) into `out`; `used` gets its length.
  bool structure(const Type& type, const unsigned char* p, std::size_t size, Value& out, int depth, std::size_t& used) {
    if (depth > limits_.maxDepth) return fail("nested deeper than " + std::to_string(limits_.maxDepth));
    if (size < 2) return fail("truncated struct header");
    const std::size_t count = readU16(p);
    const std::size_t headerSize = 2 + 2 * count;
    if (size < headerSize) return fail("truncated field list");
    Value::Map& fields = out.mutableEntries();
    const unsigned char* data = p + headerSize;
    std::size_t remaining = size - headerSize;
    std::int64_t tag = -1;   // wide: a run of skips may pass any int
    std::size_t cursor = 0;  // type.fields index; tags only grow
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint32_t entry = readU16(p + 2 + 2 * i);
      ++tag;
      if (entry & 1) {
        // Together with the increment above, entry 3 moves the tag by 1 + 3 / 2 = 2.
        tag += entry / 2;
        continue;
      }
      const std::int64_t inlineValue = static_cast<std::int64_t>(entry / 2) - 1;
      const unsigned char* part = nullptr;
      std::size_t partSize = 0;
      if (inlineValue < 0) {
        // This test comes first because `remaining` is unsigned, and remaining - 4 would wrap to a
        // huge number.
        if (remaining < 4) return fail("truncated data part");
        partSize = readU32(data);
        if (remaining - 4 < partSize) return fail("data part longer than the message");
        part = data + 4;
        // The part is consumed before the field is looked up, so a tag this schema does not know
        // still moves `data` on to the next part.
        data += 4 + partSize;
        remaining -= 4 + partSize;
      }
      while (cursor < type.fields.size() && type.fields[cursor].tag < tag) ++cursor;
      if (cursor == type.fields.size() || type.fields[cursor].tag != tag) continue;  // a newer field
      const Field& f = type.fields[cursor];
      Value value;
      // `part` tells the two forms apart; it is non-null even for a data part of length 0.
      const bool ok = part ? dataValue(f, part, partSize, value, depth) : inlineField(f, inlineValue, value);
      if (!ok) return trail_.inField(f.name);
      fields.insert_or_assign(f.name, std::move(value));
    }
    // Bytes after the last data part are not counted, so the caller can tell where the struct
    // ends.
    used = size - remaining;
    return true;
  }

  const ErrorTrail& trail() const { return trail_; }

 private:
  bool fail(std::string why) { return trail_.fail(std::move(why)); }
  bool failAt(std::size_t index, std::string why) {
    trail_.fail(std::move(why));
    return trail_.atIndex(index);
  }

  Value integerValue(const Field& f, std::int64_t x) const {
    if (f.scale == 1) return Value(x);
    // Reverses integerOf(): with scale 100, 1250 comes back as 12.5. Only a scale of 1 keeps the
    // value an integer.
    return Value(static_cast<double>(x) / static_cast<double>(f.scale));
  }

  bool inlineField(const Field& f, std::int64_t v, Value& out) {
    if (f.isArray) return fail("array sent as an inline value");
    if (f.kind == FieldKind::Integer) {
      out = integerValue(f, v);
      return true;
    }
    if (f.kind == FieldKind::Boolean) {
      // Any inline value other than 0 counts as true, although the encoder sends only 1.
      out = Value(v != 0);
      return true;
    }
    return fail("inline value for a field that needs a data part");
  }

  bool dataValue(const Field& f, const unsigned char* p, std::size_t size, Value& out, int depth) {
    if (f.isArray) return arrayValue(f, p, size, out, depth);
    switch (f.kind) {
      case FieldKind::Integer:
        // Either width is accepted whatever the value, and the signed casts extend the sign.
        if (size == 4) {
          out = integerValue(f, static_cast<std::int32_t>(readU32(p)));
          return true;
        }
        if (size == 8) {
          out = integerValue(f, static_cast<std::int64_t>(readU64(p)));
          return true;
        }
        return fail("integer of " + std::to_string(size) + " bytes");
      case FieldKind::Boolean: return fail("boolean sent as a data part");
      case FieldKind::Double:
        if (size != 8) return fail("double of " + std::to_string(size) + " bytes");
        out = Value(std::bit_cast<double>(readU64(p)));
        return true;
      case FieldKind::String:
      case FieldKind::Binary: out = Value(std::string(reinterpret_cast<const char*>(p), size)); return true;
      case FieldKind::Struct: {
        std::size_t used = 0;
        return structure(schema_.type(f.typeIndex), p, size, out, depth + 1, used);
      }
    }
    return fail("unknown field kind");
  }

  bool arrayValue(const Field& f, const unsigned char* p, std::size_t size, Value& out, int depth) {
    if (f.keyIndex >= 0) return mapValue(f, p, size, out, depth);
    // Fetched before the size test so that an empty part still gives a list.
    Value::List& items = out.mutableItems();
    if (size == 0) return true;
    switch (f.kind) {
      case FieldKind::Integer: {
        const std::size_t width = p[0];
        if (width != 4 && width != 8) return fail("integer array element of " + std::to_string(width) + " bytes");
        // The first byte is the width, so the rest must divide evenly: 9 bytes with width 4 give 8
        // / 4 = 2 elements. Without this test the last read could pass the end.
        if ((size - 1) % width != 0) return fail("integer array length is not a whole number of elements");
        items.reserve((size - 1) / width);
        for (std::size_t at = 1; at < size; at += width) {
          const std::int64_t x =
              width == 4 ? static_cast<std::int32_t>(readU32(p + at)) : static_cast<std::int64_t>(readU64(p + at));
          items.push_back(integerValue(f, x));
        }
        return true;
      }
      case FieldKind::Boolean:
        items.reserve(size);
        for (std::size_t i = 0; i < size; ++i) items.emplace_back(p[i] != 0);
        return true;
      case FieldKind::Double:
        if (p[0] != 8) return fail("double array element of " + std::to_string(p[0]) + " bytes");
        if ((size - 1) % 8 != 0) return fail("double array length is not a whole number of elements");
        items.reserve((size - 1) / 8);
        for (std::size_t at = 1; at < size; at += 8) items.emplace_back(std::bit_cast<double>(readU64(p + at)));
        return true;
      case FieldKind::String:
      case FieldKind::Binary:
        for (std::size_t at = 0; at < size;) {
          // `at` stays at or below `size` throughout, so neither subtraction can wrap.
          if (size - at < 4) return failAt(items.size(), "truncated length");
          const std::size_t n = readU32(p + at);
          at += 4;
          if (size - at < n) return failAt(items.size(), "text longer than the array");
          items.emplace_back(std::string(reinterpret_cast<const char*>(p + at), n));
          at += n;
        }
        return true;
      case FieldKind::Struct: {
        const Type& type = schema_.type(f.typeIndex);
        for (std::size_t at = 0; at < size;) {
          const unsigned char* element = nullptr;
          std::size_t n = 0;
          if (!nextElement(p, size, at, items.size(), element, n)) return false;
          Value item;
          std::size_t used = 0;
          if (!structure(type, element, n, item, depth + 1, used)) return trail_.atIndex(items.size());
          items.push_back(std::move(item));
        }
        return true;
      }
    }
    return fail("unknown field kind");
  }

  // Cuts the next length-prefixed element out of the array and moves `at` past it. `element`
  // points into the message itself and is valid only as long as that buffer; `index` serves the
  // error path alone.
  bool nextElement(const unsigned char* p, std::size_t size, std::size_t& at, std::size_t index,
                   const unsigned char*& element, std::size_t& n) {
    if (size - at < 4) return failAt(index, "truncated length");
    n = readU32(p + at);
    at += 4;
    if (size - at < n) return failAt(index, "element longer than the array");
    element = p + at;
    at += n;
    return true;
  }

  // Rebuilds a map from an array of structs, taking each key from the element's own key field. The
  // key field also stays inside the element, so the map can be encoded again.
  bool mapValue(const Field& f, const unsigned char* p, std::size_t size, Value& out, int depth) {
    Value::Map& entries = out.mutableEntries();
    const Type& type = schema_.type(f.typeIndex);
    const Field& key = type.fields[static_cast<std::size_t>(f.keyIndex)];
    std::size_t index = 0;
    for (std::size_t at = 0; at < size; ++index) {
      const unsigned char* element = nullptr;
      std::size_t n = 0;
      if (!nextElement(p, size, at, index, element, n)) return false;
      Value item;
      std::size_t used = 0;
      if (!structure(type, element, n, item, depth + 1, used)) return trail_.atIndex(index);
      const Value& k = item[key.name];
      if (k.isAbsent()) return failAt(index, "map element without its key field '" + key.name + "'");
      // Made into a separate string before `item` is moved, because `k` refers into it.
      std::string text = k.isString() ? k.str() : k.toString();
      // A repeated key replaces the earlier element, so the last one sent wins.
      entries.insert_or_assign(std::move(text), std::move(item));
    }
    return true;
  }

  const Schema& schema_;
  const Limits& limits_;
  ErrorTrail trail_;
};

}  // namespace

Status Schema::encode(const Type& type, const Value& value, std::string& out, const Limits& limits) const {
  // `out` may already hold data; on failure it is cut back to this length, so earlier contents
  // survive.
  const std::size_t before = out.size();
  Encoder encoder(*this, limits, out);
  if (!encoder.structure(type, value, 0)) {
    out.resize(before);
    return {encoder.trail().text(type.name)};
  }
  // The size is known only once everything is written, unlike in decode(), which tests it first.
  if (out.size() - before > limits.maxMessageSize) {
    out.resize(before);
    return {type.name + ": encoded message larger than " + std::to_string(limits.maxMessageSize) + " bytes"};
  }
  return {};
}

DecodeResult Schema::decode(const Type& type, std::string_view bytes, const Limits& limits) const {
  DecodeResult result;
  if (bytes.size() > limits.maxMessageSize) {
    result.error = type.name + ": message larger than " + std::to_string(limits.maxMessageSize) + " bytes";
    return result;
  }
  Decoder decoder(*this, limits);
  // Decoded into a local, so that a failure does not leave a half-filled value in the result.
  Value value;
  std::size_t used = 0;
  if (!decoder.structure(type, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), value, 0, used)) {
    result.error = decoder.trail().text(type.name);
    return result;
  }
  result.value = std::move(value);
  // Lets the caller continue after this struct when `bytes` holds more.
  result.used = used;
  return result;
}

}  // namespace mj::sproto
