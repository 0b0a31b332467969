#include "platform/value/Value.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace mj {
namespace {

using Json = nlohmann::json;

const Value::List kEmptyList;
const Value::Map kEmptyMap;
const std::string kEmptyString;

// Depth bound for parsing and converting outside text: deeper documents are refused.
constexpr int kMaxDepth = 256;

// Builds the value straight from the parser's events, with no document tree in between: the
// parser's work is the same, its error texts too, and a document nested more than `kMaxDepth`
// deep is refused as soon as its too-deep value begins.
class ValueBuilder final : public nlohmann::json_sax<Json> {
 public:
  Value root;
  std::string error;

  bool null() override { return place(Value()); }
  bool boolean(bool b) override { return place(Value(b)); }
  bool number_integer(number_integer_t i) override { return place(Value(static_cast<std::int64_t>(i))); }
  bool number_unsigned(number_unsigned_t u) override {
    if (u <= static_cast<std::uint64_t>(INT64_MAX)) return place(Value(static_cast<std::int64_t>(u)));
    return place(Value(static_cast<double>(u)));
  }
  bool number_float(number_float_t d, const string_t&) override { return place(Value(d)); }
  bool string(string_t& text) override { return place(Value(std::move(text))); }
  bool binary(binary_t&) override { return place(Value()); }
  bool start_object(std::size_t) override { return open(Value(Value::Map{})); }
  bool key(string_t& name) override {
    key_ = std::move(name);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(Value(Value::List{})); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
    error = ex.what();
    return false;
  }

 private:
  // Puts `v` where the document's next value goes: the root, the end of the open list, or the
  // open map's pending key (a repeated key keeps its last value).
  Value* put(Value v) {
    if (open_.size() > static_cast<std::size_t>(kMaxDepth)) {
      error = "document nested too deeply";
      return nullptr;
    }
    if (open_.empty()) {
      root = std::move(v);
      return &root;
    }
    Value& parent = *open_.back();
    if (parent.isList()) {
      Value::List& items = parent.mutableItems();
      items.push_back(std::move(v));
      return &items.back();
    }
    Value& slot = parent.mutableEntries()[key_];
    slot = std::move(v);
    return &slot;
  }
  bool place(Value v) { return put(std::move(v)) != nullptr; }
  bool open(Value container) {
    Value* at = put(std::move(container));
    if (!at) return false;
    open_.push_back(at);
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  // The containers still open, outermost first. A list's element stays where it is while it is
  // open: its later siblings are added only after it closes.
  std::vector<Value*> open_;
  std::string key_;
};

// Reads a document into a value directly, byte by byte, at a fraction of the library parser's
// cost (that one keeps every byte of a token for its error texts and reads through a
// character-at-a-time adapter; the configuration tables read at each start are its biggest
// input). It takes only documents the library parser takes and builds the values that one's
// events build (ValueBuilder); whatever it does not read itself (a byte-order mark, an integer
// of more than eighteen digits, a number out of range, a document nested past the bound,
// anything malformed) it leaves to the library parser, which gives its own answer and its own
// error text.
class DirectReader {
 public:
  explicit DirectReader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

  // False: the library parser is to read the document.
  bool read(Value& out) {
    skipSpace();
    if (!value(out, 0)) return false;
    skipSpace();
    return at_ == end_;
  }

 private:
  // The bytes a text holds as they are: printable ASCII but the quote and the backslash.
  static constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
  }();

  bool more() const { return at_ != end_; }
  unsigned char peek() const { return static_cast<unsigned char>(*at_); }

  void skipSpace() {
    while (more() && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  }

  // `depth`: the containers open around this value (the root has none).
  bool value(Value& out, int depth) {
    if (!more() || depth > kMaxDepth) return false;
    switch (*at_) {
      case '{': return object(out, depth);
      case '[': return array(out, depth);
      case '"': {
        std::string text;
        if (!string(text)) return false;
        out = Value(std::move(text));
        return true;
      }
      case 't': return word("true", Value(true), out);
      case 'f': return word("false", Value(false), out);
      case 'n': return word("null", Value(), out);
      default: return number(out);
    }
  }

  bool word(std::string_view w, Value v, Value& out) {
    if (static_cast<std::size_t>(end_ - at_) < w.size() || std::string_view(at_, w.size()) != w) return false;
    at_ += w.size();
    out = std::move(v);
    return true;
  }

  // The members of a container up to its closing byte, each read by `member` (false: malformed),
  // separated by commas; the container is stored in `out` once it closes.
  template <class Container, class ReadMember>
  bool members(char closing, Container items, Value& out, ReadMember member) {
    ++at_;
    skipSpace();
    if (more() && *at_ == closing) {
      ++at_;
      out = Value(std::move(items));
      return true;
    }
    for (;;) {
      if (!member(items)) return false;
      skipSpace();
      if (!more()) return false;
      if (*at_ == ',') {
        ++at_;
        skipSpace();
        continue;
      }
      if (*at_ != closing) return false;
      ++at_;
      out = Value(std::move(items));
      return true;
    }
  }

  bool object(Value& out, int depth) {
    return members('}', Value::Map{}, out, [this, depth](Value::Map& map) {
      if (!more() || *at_ != '"') return false;
      std::string key;
      if (!string(key)) return false;
      skipSpace();
      if (!more() || *at_ != ':') return false;
      ++at_;
      skipSpace();
      Value member;
      if (!value(member, depth + 1)) return false;
      // A repeated key keeps its last value. Keys written in order (most tables) go in at the end
      // without a search.
      map.insert_or_assign(map.end(), std::move(key), std::move(member));
      return true;
    });
  }

  bool array(Value& out, int depth) {
    return members(']', Value::List{}, out,
                   [this, depth](Value::List& items) { return value(items.emplace_back(), depth + 1); });
  }

  bool digit() const { return more() && *at_ >= '0' && *at_ <= '9'; }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?: a whole number of up to eighteen digits
  // becomes the integer, any other the double the library parser makes of it (correctly rounded
  // both ways).
  bool number(Value& out) {
    const char* start = at_;
    const bool negative = *at_ == '-';
    if (negative) ++at_;
    const char* digits = at_;
    if (!digit()) return false;
    if (*at_ == '0') {
      ++at_;
    } else {
      while (digit()) ++at_;
    }
    const char* digitsEnd = at_;
    bool whole = true;
    if (more() && *at_ == '.') {
      whole = false;
      ++at_;
      if (!digit()) return false;
      while (digit()) ++at_;
    }
    if (more() && (*at_ == 'e' || *at_ == 'E')) {
      whole = false;
      ++at_;
      if (more() && (*at_ == '+' || *at_ == '-')) ++at_;
      if (!digit()) return false;
      while (digit()) ++at_;
    }
    if (whole) {
      if (digitsEnd - digits > 18) return false;
      std::int64_t n = 0;
      for (const char* d = digits; d != digitsEnd; ++d) n = n * 10 + (*d - '0');
      out = Value(negative ? -n : n);
      return true;
    }
    double d = 0;
    const auto [end, ec] = std::from_chars(start, at_, d);
    if (ec != std::errc() || end != at_) return false;
    out = Value(d);
    return true;
  }

  // Four hex digits of a \u escape.
  bool hex4(std::uint32_t& code) {
    if (end_ - at_ < 4) return false;
    code = 0;
    for (int i = 0; i < 4; ++i, ++at_) {
      const char c = *at_;
      std::uint32_t v = 0;
      if (c >= '0' && c <= '9') v = static_cast<std::uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f') v = static_cast<std::uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') v = static_cast<std::uint32_t>(c - 'A' + 10);
      else return false;
      code = code << 4 | v;
    }
    return true;
  }

  // The escape after a backslash, appended to `out` (a \u escape as UTF-8; a surrogate only as
  // the first of a pair).
  bool escape(std::string& out) {
    if (!more()) return false;
    const char c = *at_++;
    switch (c) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    std::uint32_t code = 0;
    if (!hex4(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
      std::uint32_t low = 0;
      if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return false;
      at_ += 2;
      if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | code >> 6);
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | code >> 12);
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | code >> 18);
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return true;
  }

  // The bytes of one well-formed UTF-8 sequence from a lead byte of 0x80 or more (no overlong
  // forms, no surrogates, nothing past U+10FFFF); 0 when it is not one.
  std::size_t sequence() const {
    const auto byte = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(at_[i]); };
    const std::ptrdiff_t left = end_ - at_;
    const unsigned char lead = byte(0);
    auto follows = [&](std::ptrdiff_t i, unsigned char lo, unsigned char hi) {
      return i < left && byte(i) >= lo && byte(i) <= hi;
    };
    if (lead >= 0xC2 && lead <= 0xDF) return follows(1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
      const unsigned char lo = lead == 0xE0 ? 0xA0 : 0x80;
      const unsigned char hi = lead == 0xED ? 0x9F : 0xBF;
      return follows(1, lo, hi) && follows(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
      const unsigned char lo = lead == 0xF0 ? 0x90 : 0x80;
      const unsigned char hi = lead == 0xF4 ? 0x8F : 0xBF;
      return follows(1, lo, hi) && follows(2, 0x80, 0xBF) && follows(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
  }

  // A text from its opening quote: plain runs are copied whole; escapes are decoded; control
  // bytes and ill-formed UTF-8 are left to the library parser to refuse.
  bool string(std::string& out) {
    ++at_;
    const char* run = at_;
    for (;;) {
      while (more() && kPlain[peek()]) ++at_;
      if (!more()) return false;
      const unsigned char c = peek();
      if (c == '"') {
        out.append(run, at_);
        ++at_;
        return true;
      }
      if (c == '\\') {
        out.append(run, at_);
        ++at_;
        if (!escape(out)) return false;
        run = at_;
        continue;
      }
      if (c < 0x80) return false;  // a control byte
      const std::size_t n = sequence();
      if (n == 0) return false;
      at_ += n;
    }
  }

  const char* at_ = nullptr;
  const char* end_ = nullptr;
};

Json toJsonTree(const Value& v) {
  switch (v.type()) {
    case Value::Type::Absent: return nullptr;
    case Value::Type::Bool: return v.asBool();
    case Value::Type::Int: return v.asInt();
    case Value::Type::Double: return v.asDouble();
    case Value::Type::String: return v.str();
    case Value::Type::List: {
      Json a = Json::array();
      for (const auto& e : v.items()) a.push_back(toJsonTree(e));
      return a;
    }
    case Value::Type::Map: {
      Json o = Json::object();
      for (const auto& [k, e] : v.entries()) {
        if (!e.isAbsent()) o[k] = toJsonTree(e);
      }
      return o;
    }
  }
  return nullptr;
}

// The compact text, written straight into `out`: byte for byte what the document tree prints.
// Texts of plain printable ASCII and whole numbers are written here; any other text (escapes,
// other bytes, invalid UTF-8 to replace) and fractional numbers are printed by the tree's own
// printer, one scalar at a time, so their forms stay exactly its own.
void printScalarByTree(const Json& scalar, std::string& out) {
  out += scalar.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void printText(const std::string& text, std::string& out) {
  for (const char c : text) {
    if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') {
      printScalarByTree(Json(text), out);
      return;
    }
  }
  out += '"';
  out += text;
  out += '"';
}

void printCompact(const Value& v, std::string& out) {
  switch (v.type()) {
    case Value::Type::Absent: out += "null"; return;
    case Value::Type::Bool: out += v.asBool() ? "true" : "false"; return;
    case Value::Type::Int: {
      char digits[24];
      const auto end = std::to_chars(digits, digits + sizeof digits, v.asInt()).ptr;
      out.append(digits, end);
      return;
    }
    case Value::Type::Double: printScalarByTree(Json(v.asDouble()), out); return;
    case Value::Type::String: printText(v.str(), out); return;
    case Value::Type::List: {
      out += '[';
      bool first = true;
      for (const auto& e : v.items()) {
        if (!first) out += ',';
        first = false;
        printCompact(e, out);
      }
      out += ']';
      return;
    }
    case Value::Type::Map: {
      out += '{';
      bool first = true;
      for (const auto& [k, e] : v.entries()) {
        if (e.isAbsent()) continue;
        if (!first) out += ',';
        first = false;
        printText(k, out);
        out += ':';
        printCompact(e, out);
      }
      out += '}';
      return;
    }
  }
}

}  // namespace

Value::Value(double d) {
  // Whole doubles become integers so that they print and compare as the integers they are.
  if (std::isfinite(d) && d == std::trunc(d) && d >= -9.2233720368547758e18 && d < 9.2233720368547758e18) {
    data_ = static_cast<std::int64_t>(d);
  } else {
    data_ = d;
  }
}

Value Value::list(std::initializer_list<Value> items) { return Value(List(items)); }

Value Value::map(std::initializer_list<std::pair<const std::string, Value>> entries) {
  return Value(Map(entries.begin(), entries.end()));
}

const Value& Value::absent() {
  static const Value kAbsent;
  return kAbsent;
}

bool Value::asBool(bool def) const { return isBool() ? std::get<bool>(data_) : def; }

std::int64_t Value::asInt(std::int64_t def) const {
  if (type() == Type::Int) return std::get<std::int64_t>(data_);
  if (type() == Type::Double) {
    double d = std::get<double>(data_);
    if (!std::isfinite(d)) return def;
    if (d >= 9.2233720368547758e18) return INT64_MAX;
    if (d <= -9.2233720368547758e18) return INT64_MIN;
    return static_cast<std::int64_t>(d);
  }
  return def;
}

double Value::asDouble(double def) const {
  if (type() == Type::Int) return static_cast<double>(std::get<std::int64_t>(data_));
  if (type() == Type::Double) return std::get<double>(data_);
  return def;
}

std::string Value::asString(std::string_view def) const {
  return isString() ? std::get<std::string>(data_) : std::string(def);
}

const std::string& Value::str() const { return isString() ? std::get<std::string>(data_) : kEmptyString; }

std::optional<double> Value::toNumber() const {
  if (isNumber()) return asDouble();
  if (!isString()) return std::nullopt;
  const std::string& s = std::get<std::string>(data_);
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  if (b == e) return std::nullopt;
  double d = 0;
  const char* first = s.data() + b;
  if (*first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, s.data() + e, d);
  if (ec != std::errc() || ptr != s.data() + e) return std::nullopt;
  return d;
}

std::string Value::toString() const {
  switch (type()) {
    case Type::Absent: return "nil";
    case Type::Bool: return std::get<bool>(data_) ? "true" : "false";
    case Type::Int: return std::to_string(std::get<std::int64_t>(data_));
    case Type::Double: {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%.14g", std::get<double>(data_));
      return buf;
    }
    case Type::String: return std::get<std::string>(data_);
    case Type::List:
    case Type::Map: return toJson();
  }
  return {};
}

const Value& Value::operator[](std::string_view key) const {
  if (!isMap()) return absent();
  const Map& m = std::get<Map>(data_);
  auto it = m.find(key);
  return it == m.end() ? absent() : it->second;
}

Value& Value::slot(std::string_view key) {
  Map& m = mutableEntries();
  // One descent of the tree: the place found for the key is where a missing member goes.
  auto it = m.lower_bound(key);
  if (it == m.end() || m.key_comp()(key, it->first)) it = m.emplace_hint(it, std::string(key), Value());
  return it->second;
}

bool Value::has(std::string_view key) const { return !(*this)[key].isAbsent(); }

void Value::set(std::string_view key, Value v) { slot(key) = std::move(v); }

bool Value::erase(std::string_view key) {
  if (!isMap()) return false;
  Map& m = std::get<Map>(data_);
  auto it = m.find(key);
  if (it == m.end()) return false;
  m.erase(it);
  return true;
}

const Value& Value::at(std::size_t index) const {
  if (!isList()) return absent();
  const List& l = std::get<List>(data_);
  return index < l.size() ? l[index] : absent();
}

void Value::push(Value v) { mutableItems().push_back(std::move(v)); }

std::size_t Value::size() const {
  if (isList()) return std::get<List>(data_).size();
  if (isMap()) return std::get<Map>(data_).size();
  return 0;
}

const Value::List& Value::items() const { return isList() ? std::get<List>(data_) : kEmptyList; }
const Value::Map& Value::entries() const { return isMap() ? std::get<Map>(data_) : kEmptyMap; }

Value::List& Value::mutableItems() {
  if (!isList()) data_ = List{};
  return std::get<List>(data_);
}

Value::Map& Value::mutableEntries() {
  if (!isMap()) data_ = Map{};
  return std::get<Map>(data_);
}

bool Value::operator==(const Value& other) const {
  if (isNumber() && other.isNumber()) {
    if (isInt() && other.isInt()) return asInt() == other.asInt();
    return asDouble() == other.asDouble();
  }
  return data_ == other.data_;
}

std::optional<Value> Value::parseJson(std::string_view text, std::string* error) {
  if (Value direct; DirectReader(text).read(direct)) return direct;
  ValueBuilder builder;
  if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
    if (error) *error = builder.error.empty() ? std::string("not a JSON document") : builder.error;
    return std::nullopt;
  }
  return std::move(builder.root);
}

std::string Value::toJson(bool pretty) const {
  if (!pretty) {
    std::string out;
    printCompact(*this, out);
    return out;
  }
  // Invalid UTF-8 in a text is replaced rather than refused: a log line or a store must still be written.
  return toJsonTree(*this).dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace mj
