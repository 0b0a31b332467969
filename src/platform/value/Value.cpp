#include "platform/value/Value.h"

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
