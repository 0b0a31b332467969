// The typed tables an engine builds from the shipped modules (K tables, cadence rules, params,
// card evaluation, special points) are built once per run and shared by every later engine;
// an engine whose config overrides a module reads its own, and new table files (a new reader)
// are read again.
#include <gtest/gtest.h>

#include "ZnTestSupport.h"
#include "app/mahjong-zn/cadence/manager_k.h"
#include "app/mahjong-zn/cadence/util_cadence.h"
#include "app/mahjong-zn/cadence/util_cadence_params.h"
#include "app/mahjong-zn/zn/base/manager_card_ev.h"

namespace mj::zn {
namespace {

using testing::parse;
using testing::ZnFixture;

// Sharing is checked by address, not by content: two engines alive at the same time must hand back
// the very same object, a test that a second build with equal rows would fail. An override goes
// through one fixture's setModule and touches that engine alone, while a replacement file reader
// is set statically on ZnConfig and reaches engines made later, so it has to be reset within the
// test.
constexpr std::int64_t kFourSeatGameType = 2;
constexpr int kWallCount = 50;

TEST(ZnSharedTablesTest, EnginesOfOneRunReadTheSameTables) {
  ZnFixture first(1);
  ZnFixture second(2);
  ZnEngine& a = *first.engine;
  ZnEngine& b = *second.engine;

  const auto* kTable = a.k().getKDataDictWithWfId(kFourSeatGameType);
  ASSERT_NE(kTable, nullptr);
  EXPECT_FALSE(kTable->empty());
  EXPECT_EQ(kTable, b.k().getKDataDictWithWfId(kFourSeatGameType));
  EXPECT_EQ(a.k().getNormalEvSectionListWithWfId(kFourSeatGameType),
            b.k().getNormalEvSectionListWithWfId(kFourSeatGameType));

  // Bound by reference so that the address compared below is that of the engine's table; a local
  // copy would have its own address and never match.
  const auto& rules = a.cadence().getZnCadenceConfig();
  EXPECT_FALSE(rules.empty());
  EXPECT_EQ(&rules, &b.cadence().getZnCadenceConfig());

  const auto& params = a.params().getZnParamsConfig();
  EXPECT_FALSE(params.empty());
  EXPECT_EQ(&params, &b.params().getZnParamsConfig());

  EXPECT_EQ(&a.cardEv().getCardEvaluationMapWithWfId(kFourSeatGameType),
            &b.cardEv().getCardEvaluationMapWithWfId(kFourSeatGameType));
  const ZnSpecialPointRow* point = a.cardEv().getSpecialPointRow(kFourSeatGameType, kWallCount);
  // Two null results would also compare equal, so the row must be found before its address says
  // anything about sharing.
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point, b.cardEv().getSpecialPointRow(kFourSeatGameType, kWallCount));
}

TEST(ZnSharedTablesTest, AnEngineWithAnOverrideReadsItsOwnAndTheOthersKeepTheShippedOne) {
  ZnFixture shipped(1);
  const ZnSpecialPointRow* before = shipped.engine->cardEv().getSpecialPointRow(kFourSeatGameType, kWallCount);
  ASSERT_NE(before, nullptr);
  // The shipped value must differ from the override's 99, or reading 99 below would not show which
  // table was used.
  ASSERT_NE(before->qys, std::optional<double>(99));

  ZnFixture edited(2);
  edited.setModule("wf02_special_point_config", parse(R"({"50": {"qys": 99}})"));
  const ZnSpecialPointRow* own = edited.engine->cardEv().getSpecialPointRow(kFourSeatGameType, kWallCount);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->qys, std::optional<double>(99));
  // The override holds a row for 50 only, so a wall count of 49 finds nothing; the neighbouring
  // row does not stand in.
  EXPECT_EQ(edited.engine->cardEv().getSpecialPointRow(kFourSeatGameType, kWallCount - 1), nullptr);

  ZnFixture later(3);
  EXPECT_EQ(later.engine->cardEv().getSpecialPointRow(kFourSeatGameType, kWallCount), before);
  EXPECT_EQ(before->qys, shipped.engine->cardEv().getSpecialPointRow(kFourSeatGameType, kWallCount)->qys);
}

TEST(ZnSharedTablesTest, NewTableFilesAreReadAgain) {
  ZnFixture shipped(1);
  const std::size_t shippedRules = shipped.engine->cadence().getZnCadenceConfig().size();
  // With more than one shipped rule, the single rule read below can only come from the replaced
  // file.
  ASSERT_GT(shippedRules, 1u);

  // Set before the next engine is made; every path but the cadence file yields nullopt.
  ZnConfig::setFileReader([](const std::string& path) -> std::optional<std::string> {
    if (path == "configs/zn/zn_cadence_config.json") return std::string(R"([{"id": 7, "seq": 0, "eventId": 1}])");
    return std::nullopt;
  });
  {
    ZnFixture replaced(2);
    const auto& rules = replaced.engine->cadence().getZnCadenceConfig();
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules.front().id, 7);
  }
  ZnConfig::setFileReader({});  // the shipped files again
  ZnFixture again(3);
  EXPECT_EQ(again.engine->cadence().getZnCadenceConfig().size(), shippedRules);
  // The engine made before keeps what it read.
  EXPECT_EQ(shipped.engine->cadence().getZnCadenceConfig().size(), shippedRules);
}

}  // namespace
}  // namespace mj::zn
