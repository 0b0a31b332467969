#include "app/engineExt/ModelBase.h"

#include <algorithm>
#include <cstdio>

namespace mj {

namespace {

// Field names are short and many share a length: their first letters settle most comparisons
// before the names are compared whole (records are made and read many times a hand).
bool isNamed(const std::string& name, std::string_view key) {
  return name.size() == key.size() && (key.empty() || name.front() == key.front()) && std::string_view(name) == key;
}

}  // namespace

std::string_view fieldTypeName(FieldType type) {
  switch (type) {
    case FieldType::Number: return "number";
    case FieldType::String: return "string";
    case FieldType::Boolean: return "boolean";
    case FieldType::Table: return "table";
  }
  return "?";
}

bool fieldAccepts(FieldType type, const Value& value) {
  switch (type) {
    case FieldType::Number: return value.isNumber();
    case FieldType::String: return value.isString();
    case FieldType::Boolean: return value.isBool();
    case FieldType::Table: return value.isList() || value.isMap();
  }
  return false;
}

const Schema::Field* Schema::find(std::string_view name) const {
  auto it = std::find_if(fields_.begin(), fields_.end(), [&](const Field& f) { return isNamed(f.name, name); });
  return it == fields_.end() ? nullptr : &*it;
}

void Schema::put(Field field) {
  // A redeclaration keeps the field's place in the declaration order.
  auto it = std::find_if(fields_.begin(), fields_.end(), [&](const Field& f) { return isNamed(f.name, field.name); });
  if (it != fields_.end()) {
    *it = std::move(field);
  } else {
    fields_.push_back(std::move(field));
  }
}

Schema& Schema::redeclare(std::string_view name, Value def) {
  auto it = std::find_if(fields_.begin(), fields_.end(), [&](const Field& f) { return isNamed(f.name, name); });
  if (it != fields_.end()) {
    it->defaultValue = std::move(def);
  } else {
    std::fprintf(stderr, "[record] redeclared field '%.*s' is not inherited\n", static_cast<int>(name.size()), name.data());
  }
  return *this;
}

const Schema& ModelBase::schema() {
  static const Schema empty;
  return empty;
}

ModelBase& ModelBase::setProperties(const Value& properties) {
  const auto fields = recordSchema().fields();
  // Each field's value, found from the map's side: a pass over its keys, each matched against
  // the few field names (mostly told apart by length alone), costs less than one map search
  // per field, and records are made from whole server and seat maps many times a hand.
  std::vector<const Value*> found(fields.size(), &Value::absent());
  for (const auto& [key, value] : properties.entries()) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (isNamed(fields[i].name, key)) {
        found[i] = &value;
        break;
      }
    }
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Schema::Field& field = fields[i];
    Value& member = this->*field.member;
    const Value& given = *found[i];
    if (!given.isAbsent()) {
      if (fieldAccepts(field.type, given)) {
        member = given;
        continue;
      }
      // Sources are decoded messages, table rows and stored maps: a mismatch is bad input, so
      // the field keeps what it had rather than holding a value its getters cannot read.
      std::fprintf(stderr, "[record] %.*s: field '%s' expects a %.*s, ignored\n", static_cast<int>(className().size()),
                   className().data(), field.name.c_str(), static_cast<int>(fieldTypeName(field.type).size()),
                   fieldTypeName(field.type).data());
    }
    if (member.isAbsent() && field.defaultValue) member = *field.defaultValue;
  }
  return *this;
}

Value ModelBase::getProperties() const {
  Value out = Value::map();
  for (const auto& field : recordSchema().fields()) {
    const Value& v = this->*field.member;
    if (!v.isAbsent()) out.set(field.name, v);
  }
  return out;
}

Value ModelBase::getProperties(std::span<const std::string_view> names) const {
  // Each field is offered at the map's end: names listed in key order go in without a search,
  // and any other order still lands in its place. A name listed twice gives the same value.
  Value::Map out;
  for (auto name : names) {
    const Value& v = property(name);
    if (!v.isAbsent()) out.emplace_hint(out.end(), name, v);
  }
  return Value(std::move(out));
}

const Value& ModelBase::property(std::string_view name) const {
  const Schema::Field* field = recordSchema().find(name);
  return field ? this->*field->member : Value::absent();
}

Value ModelBase::toTable() const { return Value::map({{"name", Value(className())}}); }

std::string ModelBase::tostring() const { return std::string(className()); }

namespace {
#ifdef MJ_RELEASE
constexpr bool kReleaseLogForms = true;
#else
constexpr bool kReleaseLogForms = false;
#endif
}  // namespace

Value ModelBase::getTable() const {
  if (kReleaseLogForms) return ModelBase::toTable();
  return toTable();
}

std::string ModelBase::getString() const {
  if (kReleaseLogForms) return ModelBase::tostring();
  return tostring();
}

void ModelBase::construct(const Value& properties) {
  static const Value kNoProperties = Value::map();
  const Value& given = properties.isMap() ? properties : kNoProperties;
  if (adjustsProperties(given)) {
    Value adjusted = given;
    adjustProperties(adjusted);
    setProperties(adjusted);
  } else {
    setProperties(given);
  }
  deriveMembers();
}

}  // namespace mj
