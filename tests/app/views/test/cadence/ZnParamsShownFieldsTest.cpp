// The per-hand parameters panel shows what the engine keeps of a seat's record: every field of
// the engine's own list and nothing else, the draw rows cut to the row's number fields.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/mahjong-zn/cadence/data_k_player.h"
#include "app/mahjong-zn/zn/base/data_zn_params.h"
#include "app/views/test/TestDumpNode.h"
#include "app/views/test/cadence/TestCadenceShowLayer.h"

namespace mj {
namespace {

// A full draw row: every number field with a value of its own, and the two lists.
Value fullRow(std::int64_t base) {
  Value row = Value::map();
  std::int64_t n = base;
  for (std::string_view f : zn::data_k_player::kNumberFields) row.set(f, n++);
  row.set("cardWeightList", Value::list({1, 2, 3, 4}));
  row.set("evSectionList", Value::list({Value::map({{"min", 0}, {"max", 1}})}));
  return row;
}

class ZnParamsShownField : public ::testing::TestWithParam<std::string_view> {};

TEST_P(ZnParamsShownField, AFieldTheEngineKeepsIsShownWithItsValueBesideTheUid) {
  const std::string_view field = GetParam();
  const bool isRow = field == "normalKPlayer" || field == "tingKPlayer";
  Value record = Value::map({{"uid", -1001}, {"notAParameter", 5}});
  record.set(field, isRow ? fullRow(10) : Value(37));
  const Value shown = TestZnParamsLayer::shownFields(record);
  EXPECT_EQ(shown.size(), 2u) << shown.toJson();
  EXPECT_EQ(shown["uid"].asInt(), -1001);
  EXPECT_TRUE(shown["notAParameter"].isAbsent());
  if (!isRow) {
    EXPECT_EQ(shown[field].asInt(), 37);
    return;
  }
  const Value& row = shown[field];
  ASSERT_TRUE(row.isMap()) << shown.toJson();
  EXPECT_EQ(row.size(), zn::data_k_player::kNumberFields.size()) << row.toJson();
  std::int64_t n = 10;
  for (std::string_view f : zn::data_k_player::kNumberFields) EXPECT_EQ(row[f].asInt(), n++) << f;
  EXPECT_TRUE(row["cardWeightList"].isAbsent());
  EXPECT_TRUE(row["evSectionList"].isAbsent());
}

INSTANTIATE_TEST_SUITE_P(EveryEngineField, ZnParamsShownField, ::testing::ValuesIn(zn::data_zn_params::kFields),
                         [](const auto& info) { return std::string(info.param); });

TEST(ZnParamsShownFields, AWholeRecordShowsWhatTheEngineReadsOfItAndItsDumpLabelsThem) {
  Value record = Value::map({{"uid", -1000}});
  std::int64_t n = 1;
  for (std::string_view f : zn::data_zn_params::kFields) {
    record.set(f, f.ends_with("KPlayer") ? fullRow(100) : Value(n++));
  }
  const Value shown = TestZnParamsLayer::shownFields(record);
  EXPECT_EQ(shown.size(), zn::data_zn_params::kFields.size() + 1);
  // The engine's own record of the same map holds the same fields with the same values.
  const Value engineSide = zn::data_zn_params(record).totable();
  for (const auto& [key, v] : engineSide.entries()) {
    if (!v.isMap()) {
      EXPECT_EQ(shown[key], v) << key;
      continue;
    }
    for (std::string_view f : zn::data_k_player::kNumberFields) EXPECT_EQ(shown[key][f], v[f]) << key << "." << f;
  }
  // Every shown draw-row field prints under its label.
  const std::string dump = TestDumpNode::dump(shown);
  for (std::string_view f : zn::data_k_player::kNumberFields) {
    const auto label = TestDumpNode::labels().find(f);
    ASSERT_NE(label, TestDumpNode::labels().end()) << f;
    EXPECT_NE(dump.find("\t" + label->second + " = "), std::string::npos) << f;
  }
}

class KPlayerNumberField : public ::testing::TestWithParam<std::string_view> {};

TEST_P(KPlayerNumberField, ARowReadWithOneFieldWritesBackThatFieldAlone) {
  const Value map = Value::map({{std::string(GetParam()), 42}});
  EXPECT_EQ(zn::data_k_player::fromTable(map).totable(), map);
}

INSTANTIATE_TEST_SUITE_P(EveryNumberField, KPlayerNumberField, ::testing::ValuesIn(zn::data_k_player::kNumberFields),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace mj
