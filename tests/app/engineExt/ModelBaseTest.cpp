/*
 * Checks records whose fields are declared in a static schema and filled from a loosely typed map.
 * A field takes the map's value when the type fits, and otherwise keeps what it had, which for a
 * new record is the default. A subclass copies its base's schema and extends or redeclares fields
 * in the copy, so the base stays as it was. Two hooks surround the filling: adjustProperties may
 * rewrite the incoming map first, and deriveMembers computes further members afterwards. The small
 * record types declared here each bring out some of these rules.
 */
#include <gtest/gtest.h>

#include "app/engineExt/ModelBase.h"

namespace mj {
namespace {

// Has number, text, boolean and table fields. `name` and `extra` are declared without a default,
// so they stay absent and are left out of getProperties until a map supplies them.
class PlainRecord : public SchemaRecord<PlainRecord> {
 public:
  static constexpr std::string_view kClassName = "PlainRecord";
  static const Schema& schema() {
    // Declaration order fixes the field indexes: id is 0, items 3 and ratio 5. Later tests check
    // such positions, so a field inserted here shifts the numbers they expect.
    static const Schema s = Schema(ModelBase::schema())
                                .number("id", &PlainRecord::id_, 0)
                                .text("name", &PlainRecord::name_)
                                .boolean("flag", &PlainRecord::flag_, false)
                                .table("items", &PlainRecord::items_, Value::list())
                                .table("extra", &PlainRecord::extra_)
                                .number("ratio", &PlainRecord::ratio_, -1);
    return s;
  }
  // Gives out the member itself, so a test can change the list in place without going through
  // setProperties.
  Value& items() { return items_; }
  double getRatio() const { return ratio_.asDouble(); }

 private:
  Value id_;
  Value name_;
  Value flag_;
  Value items_;
  Value extra_;
  Value ratio_;
};

// Logs the hooks in `steps` to make their order visible, and overrides toTable and tostring so
// that its log form differs from the bare class name.
class DerivedRecord : public SchemaRecord<DerivedRecord, PlainRecord> {
 public:
  static constexpr std::string_view kClassName = "DerivedRecord";
  static const Schema& schema() {
    // Works on a copy of the base schema. redeclare takes no member pointer: the value still lands
    // in PlainRecord's ratio_, which is why the base's getRatio returns 5 for this class. `level`
    // is appended after the base's six fields, at index 6.
    static const Schema s =
        Schema(PlainRecord::schema()).redeclare("ratio", 5).number("level", &DerivedRecord::level_, 1);
    return s;
  }
  std::int64_t doubled() const { return doubled_; }
  std::vector<std::string> steps;
  Value toTable() const override { return getProperties({"id", "level"}); }
  std::string tostring() const override { return toTable().toJson(); }

 protected:
  void adjustProperties(Value& p) override {
    steps.push_back("adjust");
    // Runs before the fields are read, so a value written to `level` here is treated like one that
    // came in the map. Without the has check, a map lacking legacyLevel would have its own `level`
    // overwritten by an absent value.
    if (p.has("legacyLevel")) p.set("level", p["legacyLevel"]);
    PlainRecord::adjustProperties(p);
  }
  void deriveMembers() override {
    PlainRecord::deriveMembers();
    // The fields are filled by now, so `level` already holds the adjusted value: a source with
    // legacyLevel 7 logs "derive:7" and gives doubled_ 14.
    steps.push_back("derive:" + property("level").toString());
    doubled_ = property("level").asInt() * 2;
  }

 private:
  Value level_;
  // Not declared in the schema, so a source map cannot set it and getProperties does not list it;
  // deriveMembers is where it gets its value.
  std::int64_t doubled_ = 0;
};

// Dereferences the parse result straight away, so the text passed in must be valid JSON.
Value parse(const char* json) { return *Value::parseJson(json); }

// Adjusts only a map that carries the old `legacyId`, and says so.
class LegacyIdRecord : public SchemaRecord<LegacyIdRecord, PlainRecord> {
 public:
  static constexpr std::string_view kClassName = "LegacyIdRecord";
  // Returns the base's own schema object: this class adds hooks, not fields.
  static const Schema& schema() { return PlainRecord::schema(); }
  int adjusted = 0;

 protected:
  // Answers whether a map needs adjusting. On false adjustProperties is not called at all, which
  // the test sees as a count of 0.
  bool adjustsProperties(const Value& p) const override { return p.has("legacyId"); }
  void adjustProperties(Value& p) override {
    // Counted before the check, so a call made for a map without legacyId would still show in the
    // count.
    ++adjusted;
    if (adjustsProperties(p)) p.set("id", p["legacyId"]);
  }
};

TEST(SchemaRecord, CreateAndDefaults) {
  EXPECT_EQ(PlainRecord::create(Value()), nullptr);
  auto r = PlainRecord::make(Value::map());
  EXPECT_EQ(r->property("id"), Value(0));
  EXPECT_EQ(r->property("flag"), Value(false));
  EXPECT_EQ(r->property("items"), Value::list());
  EXPECT_EQ(r->property("ratio"), Value(-1));
  // Fields without a default have no value.
  EXPECT_TRUE(r->property("name").isAbsent());
  EXPECT_TRUE(r->property("extra").isAbsent());
  // Four of the six fields appear. The two without a value are missing from the map, not listed as
  // null.
  EXPECT_EQ(r->getProperties(), parse(R"({"id":0,"flag":false,"items":[],"ratio":-1})"));
  // Any present argument is passed on; what is not a map counts as empty.
  EXPECT_EQ(PlainRecord::create(Value(5))->getProperties(), r->getProperties());
  EXPECT_EQ(r->getId(), Value(0));
}

// One field, one value offered to it and the outcome. Both values are pieces of JSON pasted into a
// larger text, so a string carries its own quotes: 7 is a number, while \"7\" is text.
struct FieldCase {
  const char* field;
  const char* given;     // JSON of the value in the source map
  const char* expected;  // JSON of the field afterwards ("null": no value)
};

TEST(SchemaRecord, MissingExtraAndWronglyTypedFields) {
  // Nothing is converted: the text "7" does not become an id and the number 1 does not become
  // true. A table field accepts a list as well as a map. A null counts as not given, so items
  // falls back to []. What a refused value leaves behind depends on the default: 0 for id, no
  // value for name.
  const FieldCase cases[] = {
      {"id", "7", "7"},         {"id", "2.5", "2.5"},        {"id", "\"7\"", "0"},
      {"id", "true", "0"},      {"id", "[1]", "0"},          {"name", "\"a\"", "\"a\""},
      {"name", "5", "null"},    {"name", "{}", "null"},      {"flag", "true", "true"},
      {"flag", "1", "false"},   {"items", "[1,2]", "[1,2]"}, {"items", "{\"a\":1}", "{\"a\":1}"},
      {"items", "\"x\"", "[]"}, {"items", "null", "[]"},     {"extra", "3", "null"},
      {"ratio", "null", "-1"},
  };
  for (const auto& c : cases) {
    // For the second case this builds {"id":2.5,"unknown":1}. The extra key is in each map to show
    // that undeclared names are dropped.
    const Value props = parse((std::string("{\"") + c.field + "\":" + c.given + ",\"unknown\":1}").c_str());
    auto r = PlainRecord::make(props);
    // The expected piece is wrapped in a one-element list and taken out again at [0]. Comparing
    // JSON text lets an absent property match the expected null.
    EXPECT_EQ(r->property(c.field).toJson(), parse((std::string("[") + c.expected + "]").c_str())[0].toJson())
        << c.field << " given " << c.given;
    EXPECT_TRUE(r->property("unknown").isAbsent());
    EXPECT_FALSE(r->getProperties().has("unknown"));
  }
}

TEST(SchemaRecord, EveryFieldFromOneCrowdedMap) {
  // Unknown keys that share a field's length or begin like it sit between the fields' keys:
  // each field takes its own key's value and nothing from its neighbours.
  const Value props = parse(R"({"extra":{"k":2},"extras":9,"flag":true,"flag2":false,"ic":8,"id":6,"ie":5,
                                "items":[3],"itemz":[4],"name":"n","namf":"m","nam":"o","ratio":0.5,"zzzzz":1})");
  auto r = PlainRecord::make(props);
  EXPECT_EQ(r->getProperties(), parse(R"({"extra":{"k":2},"flag":true,"id":6,"items":[3],"name":"n","ratio":0.5})"));
  // One wrongly typed value leaves the others of the same map applied.
  r->setProperties(parse(R"({"flag":"yes","id":1,"ratio":2})"));
  // flag keeps true because "yes" is not a boolean, while id goes from 6 to 1 and ratio from 0.5
  // to 2 in the same call.
  EXPECT_EQ(r->getProperties(), parse(R"({"extra":{"k":2},"flag":true,"id":1,"items":[3],"name":"n","ratio":2})"));
}

TEST(SchemaRecord, NamesOfOneLengthOrFirstLetterAreToldApart) {
  struct Lookup {
    const char* name;
    const char* found;  // nullptr: no such field
  };
  // The misses are chosen to catch a lookup that compares too little: "di" has the letters and
  // length of "id", "fame" differs from "name" in its first letter, "flog" from "flag" in the
  // middle and "rati0" from "ratio" in the last character.
  const Lookup lookups[] = {{"id", "id"},       {"ie", nullptr},    {"di", nullptr},    {"name", "name"},
                            {"nama", nullptr},  {"fame", nullptr},  {"flag", "flag"},   {"flog", nullptr},
                            {"items", "items"}, {"itemz", nullptr}, {"extra", "extra"}, {"ratio", "ratio"},
                            {"rati0", nullptr}, {"", nullptr},      {"i", nullptr},     {"identity", nullptr}};
  for (const Lookup& l : lookups) {
    const Schema::Field* field = PlainRecord::schema().find(l.name);
    if (!l.found) {
      EXPECT_EQ(field, nullptr) << l.name;
      continue;
    }
    ASSERT_NE(field, nullptr) << l.name;
    EXPECT_EQ(field->name, l.found);
  }
  // Near misses in the source map leave every field at its default.
  auto r = PlainRecord::make(parse(R"({"":1,"ie":2,"nama":"x","fame":"y","flog":true,"rati0":3,"i":4})"));
  EXPECT_EQ(r->getProperties(), PlainRecord::make(Value::map())->getProperties());
}

// Names sharing a first letter, some of one length, split between a base and a subclass, and
// a name whose first byte is not ASCII.
class LetterRecord : public SchemaRecord<LetterRecord, PlainRecord> {
 public:
  static constexpr std::string_view kClassName = "LetterRecord";
  static const Schema& schema() {
    // The base's fields hold indexes 0 to 5, so the four new ones take 6 to 9. Redeclaring items
    // adds no entry; it changes the default at index 3 to [1].
    static const Schema s = Schema(PlainRecord::schema())
                                .number("ic", &LetterRecord::ic_, 1)
                                .number("in", &LetterRecord::in_, 2)
                                .number("index", &LetterRecord::index_, 3)
                                .text("\u91d1", &LetterRecord::gold_)
                                .redeclare("items", Value::list({1}));
    return s;
  }

 private:
  Value ic_;
  Value in_;
  Value index_;
  Value gold_;
};

TEST(SchemaRecord, NamesOfOneFirstLetterAcrossASubclassAreToldApart) {
  const char* const gold = "\u91d1";
  // Starts with all the bytes of `gold`, so a lookup that matched on a prefix would wrongly find
  // the shorter name.
  const std::string goldCoin = std::string(gold) + "\u5e01";
  struct Lookup {
    std::string name;
    bool inBase;
    bool inSubclass;
  };
  // Rows with false and true name fields the subclass added; finding one of them through the base
  // schema would mean that extending the copy had changed the original.
  const Lookup lookups[] = {{"id", true, true},       {"items", true, true},   {"ic", false, true},
                            {"in", false, true},      {"index", false, true},  {"ie", false, false},
                            {"i", false, false},      {"indez", false, false}, {gold, false, true},
                            {goldCoin, false, false}, {"ratio", true, true},   {"", false, false}};
  for (const Lookup& l : lookups) {
    const Schema::Field* base = PlainRecord::schema().find(l.name);
    const Schema::Field* sub = LetterRecord::schema().find(l.name);
    EXPECT_EQ(base != nullptr, l.inBase) << l.name;
    EXPECT_EQ(sub != nullptr, l.inSubclass) << l.name;
    if (sub) {
      EXPECT_EQ(sub->name, l.name);
      // find returns a pointer into the fields array, so its distance from the start must equal
      // what indexOf reports for the same name.
      EXPECT_EQ(LetterRecord::schema().indexOf(l.name), static_cast<int>(sub - LetterRecord::schema().fields().data()))
          << l.name;
    }
  }
  // The redeclaration kept its place; the new fields follow the base's.
  EXPECT_EQ(LetterRecord::schema().indexOf("items"), 3);
  EXPECT_EQ(LetterRecord::schema().indexOf("ic"), 6);
  const Value props = parse(R"({"id":4,"ic":5,"in":6,"index":7,"ie":8,"indez":9,"\u91d1":"g","\u91d1\u5e01":"c"})");
  auto r = LetterRecord::make(props);
  EXPECT_EQ(r->getProperties(),
            parse(R"({"id":4,"flag":false,"items":[1],"ratio":-1,"ic":5,"in":6,"index":7,"\u91d1":"g"})"));
  // The same map read through the base schema: ic, in and index are now unknown names and are
  // ignored, and items has the base's default [] again instead of [1].
  EXPECT_EQ(PlainRecord::make(props)->getProperties(), parse(R"({"id":4,"flag":false,"items":[],"ratio":-1})"));
}

TEST(SchemaRecord, PartialUpdateKeepsEverythingElse) {
  auto r = PlainRecord::make(parse(R"({"id":3,"name":"old","flag":true,"items":[1]})"));
  // An update applies what its map holds and does not bring defaults back: flag stays true here
  // although its default is false.
  r->setProperties(parse(R"({"name":"new"})"));
  EXPECT_EQ(r->getProperties(), parse(R"({"id":3,"name":"new","flag":true,"items":[1],"ratio":-1})"));
  // A wrongly typed update leaves the field's current value, not its default.
  r->setProperties(parse(R"({"id":"x","flag":0})"));
  EXPECT_EQ(r->property("id"), Value(3));
  EXPECT_EQ(r->property("flag"), Value(true));
}

TEST(SchemaRecord, TableDefaultsAreCopiedPerRecord) {
  auto a = PlainRecord::make(Value::map());
  auto b = PlainRecord::make(Value::map());
  // Changes a's list in place. If records shared the schema's default, the 1 would also turn up in
  // b and in records made later, which is why the schema's own default is checked as well.
  a->items().push(1);
  EXPECT_EQ(a->property("items").size(), 1u);
  EXPECT_TRUE(b->property("items").empty());
  EXPECT_TRUE(PlainRecord::schema().find("items")->defaultValue->empty());
}

TEST(SchemaRecord, SelectedFieldsBack) {
  auto r = PlainRecord::make(parse(R"({"id":9,"flag":true})"));
  // `name` is declared but has no value and "nothing" is not declared at all. Both are left out
  // without complaint, so the result does not tell the two cases apart.
  EXPECT_EQ(r->getProperties({"id", "name", "nothing", "flag"}), parse(R"({"id":9,"flag":true})"));
  EXPECT_EQ(r->getProperties({}), Value::map());
  // Names in any order, or listed twice, give the same map as names in key order.
  const Value all = parse(R"({"flag":true,"id":9,"items":[],"ratio":-1})");
  EXPECT_EQ(r->getProperties({"flag", "id", "items", "ratio"}), all);
  EXPECT_EQ(r->getProperties({"ratio", "id", "items", "flag", "id", "ratio"}), all);
  // Compares the text, so the order in which the keys are written has to match too, not just the
  // contents.
  EXPECT_EQ(r->getProperties({"ratio", "items", "id", "flag"}).toJson(), all.toJson());
}

TEST(SchemaRecord, SubclassExtendsWithoutChangingTheBase) {
  auto d = DerivedRecord::make(parse(R"({"id":4,"name":"n","legacyLevel":7})"));
  EXPECT_EQ(d->getProperties(), parse(R"({"id":4,"name":"n","flag":false,"items":[],"ratio":5,"level":7})"));
  // Each hook ran once, and in this order. "derive:7" could not show the 7 if the adjusted map had
  // not been applied to the fields in between.
  EXPECT_EQ(d->steps, (std::vector<std::string>{"adjust", "derive:7"}));
  EXPECT_EQ(d->doubled(), 14);
  EXPECT_EQ(d->getRatio(), 5);  // the base's getter reads the redeclared default
  // The redeclaration keeps its place and changes only the subclass.
  const auto& derived = DerivedRecord::schema().fields();
  ASSERT_EQ(derived.size(), 7u);
  EXPECT_EQ(derived[5].name, "ratio");
  EXPECT_EQ(derived[6].name, "level");
  EXPECT_EQ(*PlainRecord::schema().find("ratio")->defaultValue, Value(-1));
  EXPECT_EQ(PlainRecord::schema().find("level"), nullptr);
  EXPECT_EQ(PlainRecord::make(Value::map())->property("ratio"), Value(-1));
  EXPECT_EQ(std::string(d->className()), "DerivedRecord");
}

TEST(SchemaRecord, AdjustedOnlyWhenTheRecordSaysSoAndNeverInTheSourceMap) {
  struct Case {
    Value source;
    std::int64_t id;
    int adjusted;
  };
  // In the first row legacyId 9 replaces id 2 and counts one adjustment. In the last, the number 3
  // is read as an empty map, which has no legacyId, so id is its default 0 and the hook does not
  // run.
  const Case cases[] = {
      {parse(R"({"id":2,"legacyId":9})"), 9, 1},
      {parse(R"({"id":2,"name":"n"})"), 2, 0},
      {Value(3), 0, 0},  // not a map: an empty one, read as it stands
  };
  for (const Case& c : cases) {
    const Value before = c.source;
    auto r = LegacyIdRecord::make(c.source);
    EXPECT_EQ(r->getId(), Value(c.id)) << c.source.toJson();
    EXPECT_EQ(r->adjusted, c.adjusted) << c.source.toJson();
    EXPECT_EQ(c.source, before) << "the map a record is built from stays as it was";
  }
  // A record that does not say when keeps being adjusted on every map.
  EXPECT_EQ(DerivedRecord::make(parse(R"({"id":1})"))->steps.front(), "adjust");
}

TEST(SchemaRecord, LogForms) {
  auto plain = PlainRecord::make(parse(R"({"id":1})"));
  // The "name" key here carries the class name, not the record's own `name` field, which has no
  // value in this case.
  EXPECT_EQ(plain->toTable(), parse(R"({"name":"PlainRecord"})"));
  EXPECT_EQ(plain->tostring(), "PlainRecord");
  // A release build reports just the class name and passes over the overrides. Otherwise getString
  // and getTable show what the overrides return: id 2 from the map and level 1 from its default.
  auto d = DerivedRecord::make(parse(R"({"id":2})"));
#ifdef MJ_RELEASE
  EXPECT_EQ(d->getString(), "DerivedRecord");
  EXPECT_EQ(d->getTable(), parse(R"({"name":"DerivedRecord"})"));
#else
  EXPECT_EQ(d->getString(), R"({"id":2,"level":1})");
  EXPECT_EQ(d->getTable(), parse(R"({"id":2,"level":1})"));
#endif
}

TEST(SchemaRecord, NewListDropsWhatGivesNothing) {
  const Value list = parse(R"([{"id":1},null,{"id":3}])");
  auto records = newList<PlainRecord>(list);
  // The null entry gives no record and leaves no gap. The record with id 3 moves up from position
  // 2 to 1, so positions in the result need not match those in the source list.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1]->getId(), Value(3));
  EXPECT_TRUE(newList<PlainRecord>(Value()).empty());
  EXPECT_TRUE(newList<PlainRecord>(Value::list()).empty());
}

}  // namespace
}  // namespace mj
