/*
 * Turns lists and maps of plain tables into shared records and back through a small record class,
 * checking that order and keys survive, that gaps are skipped and that missing fields take their
 * schema defaults.
 */
#include <gtest/gtest.h>

#include "app/engineExt/ModelBase.h"
#include "app/engineExt/RecordLists.h"

namespace mj {
namespace {

class PrizeRecord : public SchemaRecord<PrizeRecord> {
 public:
  static constexpr std::string_view kClassName = "PrizeRecord";
  // Built once, on first use, on top of the base schema. The default of 1 for count is what
  // appears below for the records given without one.
  static const Schema& schema() {
    static const Schema s =
        Schema(ModelBase::schema()).number("id", &PrizeRecord::id_, 0).number("count", &PrizeRecord::count_, 1);
    return s;
  }
  Value toTable() const override { return getProperties({"id", "count"}); }

 private:
  Value id_;
  Value count_;
};

TEST(RecordLists, TablesOfRecordsInOrder) {
  const auto records =
      newList<PrizeRecord>(Value::list({Value::map({{"id", 101}, {"count", 5}}), Value(), Value::map({{"id", 201}})}));
  // Also guards the indexing of both records further down.
  ASSERT_EQ(records.size(), 2u) << "an absent element gives no record";
  EXPECT_EQ(newTableList(records),
            Value::list({Value::map({{"id", 101}, {"count", 5}}), Value::map({{"id", 201}, {"count", 1}})}));
  // A null pointer is skipped on the way out too, so three entries give two tables.
  std::vector<std::shared_ptr<PrizeRecord>> withGap{records[1], nullptr, records[0]};
  EXPECT_EQ(newTableList(withGap).size(), 2u);
  EXPECT_EQ(newTableList(std::vector<std::shared_ptr<PrizeRecord>>{}), Value::list()) << "empty gives empty";
}

TEST(RecordLists, MapsOfRecordsKeepTheirKeys) {
  const auto byKey = newMap<PrizeRecord>(
      Value::map({{"gold", Value::map({{"id", 101}})}, {"gem", Value::map({{"id", 201}, {"count", 3}})}}));
  ASSERT_EQ(byKey.size(), 2u);
  EXPECT_EQ(byKey.at("gem")->getId(), Value(201));
  EXPECT_EQ(newTableMap(byKey), Value::map({{"gold", Value::map({{"id", 101}, {"count", 1}})},
                                            {"gem", Value::map({{"id", 201}, {"count", 3}})}}));
  // A list is not taken as a map keyed by position; it gives no records.
  EXPECT_TRUE(newMap<PrizeRecord>(Value::list({1})).empty());
  EXPECT_EQ(newTableMap(std::map<std::string, std::shared_ptr<PrizeRecord>>{}), Value::map());
}

}  // namespace
}  // namespace mj
