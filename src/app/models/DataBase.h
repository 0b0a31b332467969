#pragma once
// Plain data records built from server or spreadsheet tables.
//
// A record is a typed struct whose fields are named like its properties (camelCase), with their
// defaults as member initialisers. It declares its property table once:
//
//     struct GoodsData {
//       static constexpr std::string_view kClassName = "GoodsData";
//       std::int64_t id = 0;
//       std::string goodsName;
//       std::optional<double> price;   // no default: absent until set
//       Value extra;                   // any kind; absent until set
//       static constexpr auto kProperties = mj::data::properties(
//           mj::data::prop("id", &GoodsData::id), mj::data::prop("goodsName", &GoodsData::goodsName),
//           mj::data::prop("price", &GoodsData::price), mj::data::prop("extra", &GoodsData::extra));
//     };
//
// A derived record lists its base's table first: properties(Base::kProperties, prop(...)).
// A table key reaches a property after folding (goods_name and goodsName both set goodsName);
// keys no property declares are ignored, so servers may send more than a record declares. A
// value of the wrong kind for a field is logged and leaves the field as it was.
//
// A property may also be a setter alone, `setter("name", &R::setName)` with
// `void setName(const Value&)`: building calls it, and it is not written back.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/configs/BuildFlags.h"
#include "platform/value/Value.h"

namespace mj::data {

// ---- names ----------------------------------------------------------------------------------

// Splits at every "_", drops empty pieces, keeps the first piece and upper-cases the first
// letter of each later one: a_bc_d -> aBcD, _id -> id, uid -> uid.
std::string foldPropertyName(std::string_view name);
// Whether `key` folds to `folded`, without building the folded text.
bool foldsTo(std::string_view key, std::string_view folded);
// The field, getter and setter names a property is known by: id -> id_, getId, setId.
std::string getPropertyName(std::string_view name);
std::string getGetterName(std::string_view name);
std::string getSetterName(std::string_view name);

// Debug builds may show player ids instead of names: when this answers true, a record built from
// a table with a nickname takes the table's uid (as text) as its nickname. Wired to the player
// store's "testShowUid" setting; release builds never ask.
void setShowUidInsteadOfNickname(std::function<bool()> source);
bool showUidInsteadOfNickname();

// ---- property tables ------------------------------------------------------------------------

template <class Owner, class Field>
struct Property {
  std::string_view name;
  Field Owner::*member = nullptr;
};

template <class Owner>
struct SetterProperty {
  std::string_view name;
  void (Owner::*set)(const Value&) = nullptr;
};

template <class Owner, class Field>
constexpr Property<Owner, Field> prop(std::string_view name, Field Owner::*member) {
  return {name, member};
}

template <class Owner>
constexpr SetterProperty<Owner> setter(std::string_view name, void (Owner::*set)(const Value&)) {
  return {name, set};
}

namespace detail {
template <class T>
constexpr auto asTuple(T&& t) {
  if constexpr (requires { std::tuple_size<std::remove_cvref_t<T>>::value; }) {
    return std::forward<T>(t);
  } else {
    return std::make_tuple(std::forward<T>(t));
  }
}
}  // namespace detail

// A property table from properties and whole tables (a base's kProperties), in this order.
template <class... Parts>
constexpr auto properties(Parts&&... parts) {
  return std::tuple_cat(detail::asTuple(std::forward<Parts>(parts))...);
}

// ---- field conversion -----------------------------------------------------------------------

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Stores `v` in `field` when it is of a fitting kind; false leaves the field unchanged.
template <class F>
bool assign(F& field, const Value& v) {
  if constexpr (IsOptional<F>::value) {
    typename F::value_type inner{};
    if (!assign(inner, v)) return false;
    field = std::move(inner);
    return true;
  } else if constexpr (std::is_same_v<F, Value>) {
    field = v;
    return true;
  } else if constexpr (std::is_same_v<F, bool>) {
    if (v.isBool()) {
      field = v.asBool();
      return true;
    }
    if (v.isNumber()) {
      field = v.asDouble() != 0;
      return true;
    }
    return false;
  } else if constexpr (std::is_integral_v<F>) {
    const auto n = v.isBool() ? std::nullopt : v.toNumber();
    if (!n) return false;
    field = static_cast<F>(*n);
    return true;
  } else if constexpr (std::is_floating_point_v<F>) {
    const auto n = v.isBool() ? std::nullopt : v.toNumber();
    if (!n) return false;
    field = static_cast<F>(*n);
    return true;
  } else if constexpr (std::is_same_v<F, std::string>) {
    if (v.isString()) {
      field = v.str();
      return true;
    }
    if (v.isNumber()) {
      field = v.toString();
      return true;
    }
    return false;
  } else {
    static_assert(sizeof(F) == 0, "unsupported property field type");
  }
}

// The field as a value; absent for an empty optional and an absent Value.
template <class F>
Value toValue(const F& field) {
  if constexpr (IsOptional<F>::value) {
    return field ? toValue(*field) : Value();
  } else {
    return Value(field);
  }
}

template <class R>
std::string_view classNameOf() {
  if constexpr (requires { R::kClassName; }) {
    return R::kClassName;
  } else {
    return "DataBase";
  }
}

void logRefused(std::string_view className, std::string_view what, std::string_view detail);

template <class R, class F>
void forEachProperty(F&& f) {
  std::apply([&](const auto&... p) { (f(p), ...); }, R::kProperties);
}

}  // namespace detail

// Declared property names in declaration order (base first): the record's field list.
template <class R>
std::vector<std::string_view> fieldNames() {
  std::vector<std::string_view> names;
  detail::forEachProperty<R>([&](const auto& p) {
    if constexpr (requires { p.member; }) names.push_back(p.name);
  });
  return names;
}

// The value of property `name` (absent when the record has no such property or it is unset).
template <class R>
Value getProperty(const R& record, std::string_view name) {
  Value out;
  detail::forEachProperty<R>([&](const auto& p) {
    if constexpr (requires { p.member; }) {
      if (out.isAbsent() && p.name == name) out = detail::toValue(record.*(p.member));
    }
  });
  return out;
}

// Sets the property whose name `key` folds to. False when no property has that name or the value
// does not fit the field (logged); the record is then unchanged.
template <class R>
bool setProperty(R& record, std::string_view key, const Value& value) {
  bool matched = false;
  bool stored = false;
  detail::forEachProperty<R>([&](const auto& p) {
    if (matched || !foldsTo(key, p.name)) return;
    matched = true;
    if constexpr (requires { p.member; }) {
      stored = detail::assign(record.*(p.member), value);
      if (!stored) detail::logRefused(detail::classNameOf<R>(), p.name, "a value of another kind");
    } else {
      (record.*(p.set))(value);
      stored = true;
    }
  });
  return stored;
}

// Sets properties from the map `t`. Anything but a map (or an empty list, which is an empty
// table) is refused whole and logged, and the record stays as it was.
template <class R>
bool setProperties(R& record, const Value& t) {
  if (t.isList() && t.empty()) return true;
  if (!t.isMap()) {
    const std::string detail = t.isList() ? "keys expected string, actual is number" : "invalid properties";
    detail::logRefused(detail::classNameOf<R>(), "setProperties()", detail);
    return false;
  }
  for (const auto& [key, value] : t.entries()) {
    if (value.isAbsent()) continue;
    setProperty(record, key, value);
  }
  return true;
}

// A record built from the table `t`; nothing when `t` is not a table.
template <class R>
std::optional<R> create(const Value& t) {
  if (!t.isMap() && !(t.isList() && t.empty())) {
    if (t.isList()) detail::logRefused(detail::classNameOf<R>(), "create()", "a list is not a record");
    return std::nullopt;
  }
  R record{};
  if (!kIsRelease && t.has("nickname") && showUidInsteadOfNickname()) {
    Value shown = t;
    shown.set("nickname", Value(t["uid"].toString()));
    setProperties(record, shown);
  } else {
    setProperties(record, t);
  }
  return record;
}

// One record per element of `list`, in order, skipping elements that build none; nothing when
// `list` is not a table (a map has no elements in order: no records).
template <class R>
std::optional<std::vector<R>> createDataArrWithList(const Value& list) {
  if (!list.isList() && !list.isMap()) return std::nullopt;
  std::vector<R> out;
  for (const Value& element : list.items()) {
    if (auto r = create<R>(element)) out.push_back(std::move(*r));
  }
  return out;
}

// Records keyed by each element's value under `key`; elements without one are skipped and a
// later element with the same key value replaces an earlier one. K is a text or an integer.
template <class R, class K = std::string>
std::optional<std::map<K, R>> createDataDictWithList(const Value& list, std::string_view key) {
  if (!list.isList() && !list.isMap()) return std::nullopt;
  std::map<K, R> out;
  for (const Value& element : list.items()) {
    const Value& k = element[key];
    if (k.isAbsent()) continue;
    auto r = create<R>(element);
    if (!r) continue;
    if constexpr (std::is_integral_v<K>) {
      const auto n = k.toNumber();
      if (!n) continue;
      out.insert_or_assign(static_cast<K>(*n), std::move(*r));
    } else {
      out.insert_or_assign(k.toString(), std::move(*r));
    }
  }
  return out;
}

// Records under the same keys as the values of `map` they were built from (a list is keyed by
// position, from 1); values that build no record are skipped. Nothing when `map` is not a table.
template <class R>
std::optional<std::map<std::string, R>> createDataDictWithMap(const Value& map) {
  if (!map.isMap() && !map.isList()) return std::nullopt;
  std::map<std::string, R> out;
  if (map.isMap()) {
    for (const auto& [k, v] : map.entries()) {
      if (auto r = create<R>(v)) out.insert_or_assign(k, std::move(*r));
    }
  } else {
    std::size_t position = 0;
    for (const Value& v : map.items()) {
      ++position;
      if (auto r = create<R>(v)) out.insert_or_assign(std::to_string(position), std::move(*r));
    }
  }
  return out;
}

// A map of the listed properties (unset ones absent), without the excluded names.
template <class R>
Value getProperties(const R& record, const std::vector<std::string_view>& names,
                    const std::vector<std::string_view>& exclude = {}) {
  Value out = Value::map();
  for (std::string_view name : names) {
    bool excluded = false;
    for (std::string_view e : exclude) excluded = excluded || e == name;
    if (excluded) continue;
    Value v = getProperty(record, name);
    if (!v.isAbsent()) out.set(name, std::move(v));
  }
  return out;
}

// Every declared property that has a value, without the excluded names.
template <class R>
Value totable(const R& record, const std::vector<std::string_view>& exclude = {}) {
  return getProperties(record, fieldNames<R>(), exclude);
}

template <class R>
std::string tostring(const R& record, const std::vector<std::string_view>& exclude = {}) {
  return totable(record, exclude).toJson();
}

// What a log line shows of a record: in release builds only the class name.
template <class R>
Value getLogTable(const R& record) {
  if constexpr (kIsRelease) {
    (void)record;
    return Value::map({{"cname", Value(detail::classNameOf<R>())}});
  } else {
    return totable(record);
  }
}

template <class R>
std::string getLogString(const R& record) {
  if constexpr (kIsRelease) {
    (void)record;
    return std::string(detail::classNameOf<R>());
  } else {
    return tostring(record);
  }
}

}  // namespace mj::data
