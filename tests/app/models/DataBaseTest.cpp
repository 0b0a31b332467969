/*
 * Exercises the mapping between loosely typed tables and C++ records: each record lists its
 * properties in kProperties, and the data functions use such a list to fill a record from a Value
 * and to write it back out. The record types come first. The tests then move from key folding,
 * through building one record and refusing wrong input, to the list and map builders, property
 * selection and logging. Each test builds its own input, but the nickname hook outlives a call, so
 * the test that sets it also clears it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/models/DataBase.h"

namespace mj {
namespace {

// Defaults such as "unnamed" and 1.5 differ from empty or zero values, so a test can tell a field
// that was left alone from one that was overwritten.
struct StoredItemRecord {
  static constexpr std::string_view kClassName = "ItemRecord";
  std::int64_t id = 0;
  std::string name = "unnamed";
  int aBcD = 0;
  bool isNew = false;
  double price = 1.5;
  std::optional<std::int64_t> count;  // no default
  Value extra;                        // no default
  std::string shownName;              // filled by the custom setter only
  // The brackets show that the value passed through this method and was not stored directly:
  // "shown" must end up as "[shown]".
  void setDisplay(const Value& v) {
    shownName = "[";
    shownName += v.toString();
    shownName += "]";
  }

  // shownName is not listed, so only the display setter connects it to a table, and totable writes
  // neither name.
  static constexpr auto kProperties = data::properties(
      data::prop("id", &StoredItemRecord::id), data::prop("name", &StoredItemRecord::name),
      data::prop("aBcD", &StoredItemRecord::aBcD), data::prop("isNew", &StoredItemRecord::isNew),
      data::prop("price", &StoredItemRecord::price), data::prop("count", &StoredItemRecord::count),
      data::prop("extra", &StoredItemRecord::extra), data::setter("display", &StoredItemRecord::setDisplay));
};

struct PlayerRecord {
  static constexpr std::string_view kClassName = "PlayerRecord";
  std::int64_t uid = 0;
  std::string nickname;
  static constexpr auto kProperties =
      data::properties(data::prop("uid", &PlayerRecord::uid), data::prop("nickname", &PlayerRecord::nickname));
};

struct TablePlayerRecord : PlayerRecord {
  bool ready = false;
  int direction = 0;
  // This list hides the one in PlayerRecord, so the base list must be passed in explicitly or uid
  // and nickname would be lost. Passing it first also puts the base names first in fieldNames.
  static constexpr auto kProperties =
      data::properties(PlayerRecord::kProperties, data::prop("ready", &TablePlayerRecord::ready),
                       data::prop("direction", &TablePlayerRecord::direction));
};

TEST(DataBase, NamesFoldFromSnakeCase) {
  struct Case {
    const char* key;
    const char* folded;
  };
  // A run of underscores is dropped and the character after it is raised, so "goods__name_" gives
  // "goodsName". Leading underscores raise nothing ("_id" gives "id"), a digit stays as it is, and
  // existing capitals are kept. A key of underscores alone folds to the empty string.
  const Case cases[] = {{"a_bc_d", "aBcD"},
                        {"_id", "id"},
                        {"uid", "uid"},
                        {"goods__name_", "goodsName"},
                        {"aBcD", "aBcD"},
                        {"A_bc", "ABc"},
                        {"pay_type_id", "payTypeId"},
                        {"x_1_y", "x1Y"},
                        {"", ""},
                        {"___", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(data::foldPropertyName(c.key), c.folded) << c.key;
    // foldsTo has to agree with foldPropertyName on every pair, since both express the same rule.
    EXPECT_TRUE(data::foldsTo(c.key, c.folded)) << c.key;
  }
  // These pairs cover a wrong final case, a property name that is longer or shorter than the
  // folded key, an underscore in the wrong place ("abc_d" folds to "abcD") and a key without
  // underscores, where case still counts.
  const Case mismatches[] = {
      {"a_bc_d", "aBcd"}, {"a_bc_d", "aBcDe"}, {"a_bc", "aBcD"}, {"abc_d", "aBcD"}, {"id", "iD"}};
  for (const Case& c : mismatches) EXPECT_FALSE(data::foldsTo(c.key, c.folded)) << c.key << " vs " << c.folded;

  const std::string folded = data::foldPropertyName("a_bc_d");
  // Accessor names raise only the first letter of the folded name and keep the rest, so "aBcD"
  // becomes "getABcD".
  EXPECT_EQ(data::getGetterName(folded), "getABcD");
  EXPECT_EQ(data::getSetterName(folded), "setABcD");
  EXPECT_EQ(data::getPropertyName(folded), "aBcD_");
  EXPECT_EQ(data::getGetterName("id"), "getId");
}

TEST(DataBase, SnakeAndCamelKeysReachTheProperty) {
  for (const char* key : {"a_bc_d", "aBcD", "_a_bc_d_"}) {
    auto r = data::create<StoredItemRecord>(Value::map({{key, 5}}));
    ASSERT_TRUE(r) << key;
    EXPECT_EQ(r->aBcD, 5) << key;
  }
}

TEST(DataBase, EmptyTableGivesTheDefaultsAndTotableOmitsUnsetProperties) {
  auto r = data::create<StoredItemRecord>(Value::map());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->name, "unnamed");
  EXPECT_DOUBLE_EQ(r->price, 1.5);
  const Value t = data::totable(*r);
  EXPECT_EQ(t["name"].str(), "unnamed");
  EXPECT_TRUE(t.has("id"));
  EXPECT_FALSE(t.has("count"));
  EXPECT_FALSE(t.has("extra"));
  EXPECT_FALSE(t.has("display"));  // a setter alone is not written back
  // The five entries are id, name, aBcD, isNew and price; count and extra hold nothing yet.
  EXPECT_EQ(t.size(), 5u);
}

TEST(DataBase, BuildsTypedFieldsAndRefusesValuesOfAnotherKind) {
  const Value table = Value::map({
      {"id", "12"},         // a number written as text
      {"name", 7},          // a number into a text field
      {"a_bc_d", "seven"},  // not a number: the field keeps its value
      {"is_new", 1},        // a number into a flag
      {"price", true},      // a flag is not a price
      {"count", 3},
      {"extra", Value::list({1, "x"})},
      {"display", "shown"},
      {"unknown_field", 1},  // no such property: ignored
  });
  // A value of the wrong kind does not fail the build: that field keeps its default and the others
  // are still filled.
  auto r = data::create<StoredItemRecord>(table);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->id, 12);
  EXPECT_EQ(r->name, "7");
  EXPECT_EQ(r->aBcD, 0);
  EXPECT_TRUE(r->isNew);
  EXPECT_DOUBLE_EQ(r->price, 1.5);
  ASSERT_TRUE(r->count);
  EXPECT_EQ(*r->count, 3);
  EXPECT_EQ(r->extra.size(), 2u);
  EXPECT_EQ(r->shownName, "[shown]");

  const Value back = data::totable(*r);
  EXPECT_EQ(back["id"].asInt(), 12);
  EXPECT_EQ(back["count"].asInt(), 3);
  EXPECT_EQ(back["extra"][1].str(), "x");
  // The text from tostring must parse back to a Value equal to the one from totable.
  EXPECT_EQ(Value::parseJson(data::tostring(*r)).value(), back);
}

TEST(DataBase, NonTablesBuildNothing) {
  // The last entry is a list with one element, which is refused even though that element is itself
  // a table.
  const Value notTables[] = {Value(), Value(3), Value("text"), Value(true), Value::list({Value::map()})};
  for (const Value& v : notTables) EXPECT_FALSE(data::create<StoredItemRecord>(v)) << v.toJson();
  EXPECT_TRUE(data::create<StoredItemRecord>(Value::list()));  // an empty table

  StoredItemRecord r;
  r.id = 4;
  // A refused call must leave the record untouched, so id is still 4 afterwards.
  EXPECT_FALSE(data::setProperties(r, Value(5)));
  EXPECT_FALSE(data::setProperties(r, Value::list({1, 2})));
  EXPECT_EQ(r.id, 4);
  EXPECT_TRUE(data::setProperties(r, Value::map({{"id", 9}})));
  EXPECT_EQ(r.id, 9);

  // Input that is not a table gives no container at all, which callers can tell apart from an
  // empty one.
  EXPECT_FALSE(data::createDataArrWithList<StoredItemRecord>(Value(1)));
  EXPECT_FALSE((data::createDataDictWithList<StoredItemRecord>(Value("x"), "id")));
  EXPECT_FALSE(data::createDataDictWithMap<StoredItemRecord>(Value()));
}

TEST(DataBase, ListBuildersSkipWhatBuildsNoRecord) {
  // The elements 7 and "x" are dropped without failing the call, and the remaining records keep
  // their list order.
  const Value list = Value::list({Value::map({{"id", 1}}), Value(7), Value::map({{"id", 2}}), Value("x")});
  auto arr = data::createDataArrWithList<StoredItemRecord>(list);
  ASSERT_TRUE(arr);
  ASSERT_EQ(arr->size(), 2u);
  EXPECT_EQ((*arr)[0].id, 1);
  EXPECT_EQ((*arr)[1].id, 2);

  auto fromMap = data::createDataArrWithList<StoredItemRecord>(Value::map({{"a", Value::map({{"id", 1}})}}));
  ASSERT_TRUE(fromMap);
  EXPECT_TRUE(fromMap->empty());  // a map has no elements in order
}

TEST(DataBase, DictWithListKeepsTheLaterOfEqualKeys) {
  // Four elements give two entries: the one without an id is skipped, and the second 101 replaces
  // the first.
  const Value list = Value::list({
      Value::map({{"id", 101}, {"name", "first"}}),
      Value::map({{"name", "no key"}}),
      Value::map({{"id", 201}, {"name", "other"}}),
      Value::map({{"id", 101}, {"name", "second"}}),
  });
  // Without an explicit key type the numeric id becomes text, so 101 is found under "101"; the int
  // version below keeps it a number.
  auto byText = data::createDataDictWithList<StoredItemRecord>(list, "id");
  ASSERT_TRUE(byText);
  ASSERT_EQ(byText->size(), 2u);
  EXPECT_EQ(byText->at("101").name, "second");
  EXPECT_EQ(byText->at("201").name, "other");

  auto byNumber = data::createDataDictWithList<StoredItemRecord, int>(list, "id");
  ASSERT_TRUE(byNumber);
  EXPECT_EQ(byNumber->at(101).name, "second");
}

TEST(DataBase, DictWithMapKeepsTheKeys) {
  auto byMap = data::createDataDictWithMap<StoredItemRecord>(
      Value::map({{"gold", Value::map({{"id", 101}})}, {"bad", Value(3)}, {"bean", Value::map({{"id", 901}})}}));
  ASSERT_TRUE(byMap);
  ASSERT_EQ(byMap->size(), 2u);
  EXPECT_EQ(byMap->at("gold").id, 101);
  EXPECT_EQ(byMap->at("bean").id, 901);

  // A list is accepted too, with each position as a text key counted from 1.
  auto byPosition = data::createDataDictWithMap<StoredItemRecord>(Value::list({Value::map({{"id", 5}})}));
  ASSERT_TRUE(byPosition);
  EXPECT_EQ(byPosition->at("1").id, 5);
}

TEST(DataBase, DerivedRecordHasItsBasesPropertiesAndItsOwn) {
  auto r = data::create<TablePlayerRecord>(
      Value::map({{"uid", 77}, {"nickname", "Ann"}, {"ready", true}, {"direction", 2}}));
  ASSERT_TRUE(r);
  const auto names = data::fieldNames<TablePlayerRecord>();
  const std::vector<std::string_view> expected{"uid", "nickname", "ready", "direction"};
  EXPECT_EQ(names, expected);
  const Value t = data::totable(*r);
  EXPECT_EQ(t["uid"].asInt(), 77);
  EXPECT_EQ(t["nickname"].str(), "Ann");
  EXPECT_TRUE(t["ready"].asBool());
  EXPECT_EQ(t["direction"].asInt(), 2);
}

TEST(DataBase, GetPropertiesSelectsAndExcludes) {
  auto r = data::create<StoredItemRecord>(Value::map({{"id", 3}, {"count", 2}})).value();
  // Exclusion wins over selection, so count is dropped although it is asked for. The unset extra
  // and the unknown name add nothing, which leaves only id.
  const Value picked = data::getProperties(r, {"id", "count", "extra", "nonexistent"}, {"count"});
  EXPECT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked["id"].asInt(), 3);
  EXPECT_FALSE(data::totable(r, {"name", "price"}).has("name"));
  EXPECT_TRUE(data::totable(r, {"name", "price"}).has("count"));
  EXPECT_EQ(data::getProperty(r, "count").asInt(), 2);
  EXPECT_TRUE(data::getProperty(r, "nonexistent").isAbsent());
  // Single-property access folds its key as well. Unlike create, which ignores unknown keys, it
  // reports them by returning false.
  EXPECT_TRUE(data::setProperty(r, "a_bc_d", Value(4)));
  EXPECT_EQ(r.aBcD, 4);
  EXPECT_FALSE(data::setProperty(r, "nonexistent", Value(4)));
}

TEST(DataBase, DebugBuildsMayShowTheUidAsNickname) {
  const Value table = Value::map({{"uid", 1234}, {"nickname", "Ann"}});
  data::setShowUidInsteadOfNickname([] { return true; });
  auto shown = data::create<PlayerRecord>(table);
  // Clear the hook before building the second record, which must see the plain nickname. Doing it
  // ahead of the assertion also means a failure there cannot leave the hook set for other tests.
  data::setShowUidInsteadOfNickname(nullptr);
  auto normal = data::create<PlayerRecord>(table);
  ASSERT_TRUE(shown && normal);
  // The hook takes effect only when kIsRelease is false, where uid 1234 replaces the nickname as
  // text.
  EXPECT_EQ(shown->nickname, kIsRelease ? "Ann" : "1234");
  EXPECT_EQ(normal->nickname, "Ann");
  EXPECT_EQ(table["nickname"].str(), "Ann");  // the table itself is not changed

  // Release logs carry just the class name, while other builds log the full table.
  const Value log = data::getLogTable(*normal);
  if (kIsRelease) {
    EXPECT_EQ(log["cname"].str(), "PlayerRecord");
    EXPECT_EQ(data::getLogString(*normal), "PlayerRecord");
  } else {
    EXPECT_EQ(log, data::totable(*normal));
  }
}

}  // namespace
}  // namespace mj
