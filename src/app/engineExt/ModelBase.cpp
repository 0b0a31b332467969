#include "app/engineExt/ModelBase.h"

#include <algorithm>
#include <cstdio>

namespace mj {

namespace {

// Names compared within a chain of one first letter: most are told apart by length alone.
bool isNamed(const std::string& name, std::string_view key) {
  return name.size() == key.size() && std::string_view(name) == key;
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

int Schema::indexOf(std::string_view name) const {
  if (name.empty()) {
    auto it = std::find_if(fields_.begin(), fields_.end(), [](const Field& f) { return f.name.empty(); });
    return it == fields_.end() ? -1 : static_cast<int>(it - fields_.begin());
  }
  for (int i = firstWithLetter_[static_cast<unsigned char>(name.front())]; i != kNoField;
       i = nextWithLetter_[static_cast<std::size_t>(i)]) {
    if (isNamed(fields_[static_cast<std::size_t>(i)].name, name)) return i;
  }
  return -1;
}

const Schema::Field* Schema::find(std::string_view name) const {
  const int i = indexOf(name);
  return i < 0 ? nullptr : &fields_[static_cast<std::size_t>(i)];
}

void Schema::put(Field field) {
  // A redeclaration keeps the field's place in the declaration order.
  if (const int i = indexOf(field.name); i >= 0) {
    fields_[static_cast<std::size_t>(i)] = std::move(field);
    return;
  }
  const auto index = static_cast<std::int16_t>(fields_.size());
  nextWithLetter_.push_back(kNoField);
  if (!field.name.empty()) {
    // Chained at the front: names are unique, so the order within a chain does not matter.
    std::int16_t& first = firstWithLetter_[static_cast<unsigned char>(field.name.front())];
    nextWithLetter_.back() = first;
    first = index;
  }
  fields_.push_back(std::move(field));
}

Schema& Schema::redeclare(std::string_view name, Value def) {
  if (const int i = indexOf(name); i >= 0) {
    fields_[static_cast<std::size_t>(i)].defaultValue = std::move(def);
  } else {
    std::fprintf(stderr, "[record] redeclared field '%.*s' is not inherited\n", static_cast<int>(name.size()),
                 name.data());
  }
  return *this;
}

const Schema& ModelBase::schema() {
  static const Schema empty;
  return empty;
}

ModelBase& ModelBase::setProperties(const Value& properties) {
  const Schema& schema = recordSchema();
  const auto fields = schema.fields();
  // Each field's value, found from the map's side: a pass over its keys, each matched against
  // the field names that start with its letter, costs less than one map search per field, and
  // records are made from whole server and seat maps many times a hand. The found values of a
  // usual record are kept on the stack.
  constexpr std::size_t kStackFields = 64;
  std::array<const Value*, kStackFields> stackFound{};
  std::vector<const Value*> heapFound;
  const Value** found = stackFound.data();
  if (fields.size() > kStackFields) {
    heapFound.resize(fields.size());
    found = heapFound.data();
  }
  std::fill(found, found + fields.size(), &Value::absent());
  for (const auto& [key, value] : properties.entries()) {
    if (const int i = schema.indexOf(key); i >= 0) found[i] = &value;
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
