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

bool fromJson(const Json& j, Value& out, int depth) {
  if (depth > kMaxDepth) return false;
  switch (j.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded: out = Value(); return true;
    case Json::value_t::boolean: out = Value(j.get<bool>()); return true;
    case Json::value_t::number_integer: out = Value(j.get<std::int64_t>()); return true;
    case Json::value_t::number_unsigned: {
      auto u = j.get<std::uint64_t>();
      if (u <= static_cast<std::uint64_t>(INT64_MAX)) out = Value(static_cast<std::int64_t>(u));
      else out = Value(static_cast<double>(u));
      return true;
    }
    case Json::value_t::number_float: out = Value(j.get<double>()); return true;
    case Json::value_t::string: out = Value(j.get_ref<const std::string&>()); return true;
    case Json::value_t::binary: out = Value(); return true;
    case Json::value_t::array: {
      Value::List items;
      items.reserve(j.size());
      for (const auto& e : j) {
        Value v;
        if (!fromJson(e, v, depth + 1)) return false;
        items.push_back(std::move(v));
      }
      out = Value(std::move(items));
      return true;
    }
    case Json::value_t::object: {
      Value::Map m;
      for (auto it = j.begin(); it != j.end(); ++it) {
        Value v;
        if (!fromJson(it.value(), v, depth + 1)) return false;
        m.insert_or_assign(it.key(), std::move(v));
      }
      out = Value(std::move(m));
      return true;
    }
  }
  return false;
}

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
  Json j;
  try {
    j = Json::parse(text.begin(), text.end());
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
  Value out;
  if (!fromJson(j, out, 0)) {
    if (error) *error = "document nested too deeply";
    return std::nullopt;
  }
  return out;
}

std::string Value::toJson(bool pretty) const {
  // Invalid UTF-8 in a text is replaced rather than refused: a log line or a store must still be written.
  return toJsonTree(*this).dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace mj
