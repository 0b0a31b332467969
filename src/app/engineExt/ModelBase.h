#pragma once
// Schema records: data objects that declare their fields as a typed schema with defaults, are
// built from a map of properties (a decoded server message, a table row, a stored map), take
// partial updates and give selected fields back as a map.
//
// Declaring a record:
//
//   class GoodsData : public SchemaRecord<GoodsData> {          // or SchemaRecord<D, BaseRecord>
//    public:
//     static constexpr std::string_view kClassName = "GoodsData";
//     static const Schema& schema() {
//       static const Schema s = Schema(ModelBase::schema())   // a copy of the base's schema
//                                   .number("id", &GoodsData::id_, 0)
//                                   .number("price", &GoodsData::price_, 0)
//                                   .text("name", &GoodsData::name_);   // no default
//       return s;
//     }
//     double getPrice() const { return price_.asDouble(); }
//    private:
//     Value id_;
//     Value price_;
//     Value name_;
//   };
//
//   auto goods = GoodsData::create(row);   // nothing for an absent row
//
// Each declared field lives in a member named after it with a trailing underscore. Members are
// `Value`s so that "no value" stays distinct from a default; the getters give them their types.
// A subclass schema starts as a copy of its base's and adds fields or redeclares inherited ones
// (`redeclare`: another default, same member); the base's schema, and records of the base
// class, never change.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/value/Value.h"

namespace mj {

class ModelBase;

enum class FieldType : std::uint8_t { Number, String, Boolean, Table };

// The schema's type name of `type`: "number", "string", "boolean" or "table".
std::string_view fieldTypeName(FieldType type);
// Whether `value` is of the kind `type` declares (a "table" is a list or a map).
bool fieldAccepts(FieldType type, const Value& value);

class Schema {
 public:
  struct Field {
    std::string name;
    FieldType type = FieldType::Number;
    std::optional<Value> defaultValue;  // none: the field starts without value
    Value ModelBase::*member = nullptr;
  };

  Schema() = default;

  // Declare (or redeclare) a field kept in `member` of record class `Record`.
  template <class Record>
  Schema& number(std::string_view name, Value Record::*member, Value def) {
    return declare(name, FieldType::Number, member, std::move(def));
  }
  template <class Record>
  Schema& number(std::string_view name, Value Record::*member) {
    return declare(name, FieldType::Number, member, std::nullopt);
  }
  template <class Record>
  Schema& text(std::string_view name, Value Record::*member, Value def) {
    return declare(name, FieldType::String, member, std::move(def));
  }
  template <class Record>
  Schema& text(std::string_view name, Value Record::*member) {
    return declare(name, FieldType::String, member, std::nullopt);
  }
  template <class Record>
  Schema& boolean(std::string_view name, Value Record::*member, bool def) {
    return declare(name, FieldType::Boolean, member, Value(def));
  }
  template <class Record>
  Schema& table(std::string_view name, Value Record::*member, Value def) {
    return declare(name, FieldType::Table, member, std::move(def));
  }
  template <class Record>
  Schema& table(std::string_view name, Value Record::*member) {
    return declare(name, FieldType::Table, member, std::nullopt);
  }

  // Redeclares an inherited field with another default, keeping its member, so the base's
  // getters read the subclass's default. A name the schema lacks is a programming error and
  // changes nothing.
  Schema& redeclare(std::string_view name, Value def);

  const Field* find(std::string_view name) const;
  // The place in fields() of the field named `name`, or -1.
  int indexOf(std::string_view name) const;
  std::span<const Field> fields() const { return fields_; }

 private:
  template <class Record>
  Schema& declare(std::string_view name, FieldType type, Value Record::*member, std::optional<Value> def) {
    static_assert(std::is_base_of_v<ModelBase, Record>, "schema fields belong to records");
    // The member is applied only to records of `Record` or its subclasses: a schema is reached
    // through the record's own class, which includes every class that declared into it.
    put(Field{std::string(name), type, std::move(def), static_cast<Value ModelBase::*>(member)});
    return *this;
  }
  void put(Field field);

  static constexpr std::int16_t kNoField = -1;
  static constexpr std::array<std::int16_t, 256> noFields() {
    std::array<std::int16_t, 256> none{};
    none.fill(kNoField);
    return none;
  }

  std::vector<Field> fields_;
  // The fields chained by the first letter of their names, so that a name is compared only with
  // the few that start alike: records are made from whole maps and read by name many times a
  // hand. The empty name, which has no first letter, is looked for in the whole list.
  std::array<std::int16_t, 256> firstWithLetter_ = noFields();
  std::vector<std::int16_t> nextWithLetter_{};
};

class ModelBase {
 public:
  virtual ~ModelBase() = default;

  // The base schema: no fields.
  static const Schema& schema();
  // The schema of this record's class.
  virtual const Schema& recordSchema() const { return schema(); }
  virtual std::string_view className() const { return "ModelBase"; }

  // For each declared field: the map's value when the map holds the key with the declared
  // kind; otherwise the field keeps its value, and a field that still has none takes its
  // default. Undeclared keys are ignored; a value of the wrong kind is logged and ignored.
  ModelBase& setProperties(const Value& properties);
  // A map of the listed fields that hold a value (undeclared names and fields without value
  // are left out); without names, every declared field.
  Value getProperties() const;
  Value getProperties(std::span<const std::string_view> names) const;
  Value getProperties(std::initializer_list<std::string_view> names) const {
    return getProperties(std::span<const std::string_view>(names.begin(), names.size()));
  }
  // The value of declared field `name` (absent when undeclared or without value).
  const Value& property(std::string_view name) const;
  // The value of the `id` field.
  const Value& getId() const { return property("id"); }

  // The record's map form for logs and saved games; the base form is {name = class name}.
  virtual Value toTable() const;
  // The record's text for logs and debug panels; the base form is the class name.
  virtual std::string tostring() const;
  // Log forms: the record's own forms in debug builds, the base forms in release builds.
  Value getTable() const;
  std::string getString() const;

 protected:
  ModelBase() = default;
  ModelBase(const ModelBase&) = default;
  ModelBase& operator=(const ModelBase&) = default;

  // Construction, in this order: the record may adjust the map it is built from (a subclass
  // adjusts first, then calls its base's version); every declared field takes its value; the
  // record derives its own members (a subclass calls its base's version first).
  virtual void adjustProperties(Value& properties) { (void)properties; }
  virtual void deriveMembers() {}
  // Whether adjustProperties would change this map. Adjusting needs a copy of the map, and most
  // records are built from a whole seat or server map that needs none: a record whose
  // adjustment applies only to some maps says when, and is otherwise built from the map itself.
  virtual bool adjustsProperties(const Value& properties) const {
    (void)properties;
    return true;
  }

  // Runs the construction steps on a new record.
  void construct(const Value& properties);

  template <class Derived, class Base>
  friend class SchemaRecord;
};

// The class-level part of a record class: its schema and name for the virtual interface, and
// `make` / `create`.
template <class Derived, class Base = ModelBase>
class SchemaRecord : public Base {
 public:
  const Schema& recordSchema() const override { return Derived::schema(); }
  std::string_view className() const override { return Derived::kClassName; }

  // A record built from `properties` (anything that is not a map counts as an empty map).
  static std::shared_ptr<Derived> make(const Value& properties) {
    auto record = std::make_shared<Derived>();
    record->construct(properties);
    return record;
  }
  // Nothing for an absent argument, else `make`.
  static std::shared_ptr<Derived> create(const Value& properties) {
    if (properties.isAbsent()) return nullptr;
    return make(properties);
  }
};

// One record per element of `list` made with `Record::create`, dropping elements that give
// nothing; an empty or absent list gives an empty vector.
template <class Record>
std::vector<std::shared_ptr<Record>> newList(const Value& list) {
  std::vector<std::shared_ptr<Record>> out;
  out.reserve(list.size());
  for (const auto& item : list.items()) {
    if (auto record = Record::create(item)) out.push_back(std::move(record));
  }
  return out;
}

}  // namespace mj
