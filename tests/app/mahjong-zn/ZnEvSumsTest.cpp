// The sums the evaluation reads instead of adding them per tile: a value table's rows with the
// aims' additions, summed once per table, and a classifier's count of each tile type, summed a
// word at a time. Both must give exactly what adding entry by entry gives.
#include <gtest/gtest.h>

#include <random>

#include "ZnTestSupport.h"
#include "app/mahjong-zn/zn/base/data_zn.h"
#include "app/mahjong-zn/zn/base/data_zn_card_ev.h"
#include "app/mahjong-zn/zn/base/manager_card_ev.h"

namespace mj::zn {
namespace {

using testing::parse;

constexpr std::array<EvColumnSlot, kEvSlotCount> kSlots = {EvColumnSlot::plain, EvColumnSlot::Zipai,
                                                           EvColumnSlot::Yaoji, EvColumnSlot::Qys,
                                                           EvColumnSlot::Qdz,   EvColumnSlot::Pph};

TEST(ZnEvTableSums, EveryRowWithEveryAimsIsTheEntryPlusItsAdditionsInOrder) {
  // Values whose sums depend on the order of the additions: 1e16 + 1 rounds back to 1e16, so
  // adding the aims' ones before the entry would show.
  const ZnEvTable t = ZnEvTable::fromRows(parse(R"({
    "OTHER": {"normalSelfEv": 1e16, "normalSelfEvQys": 1, "normalSelfEvQdz": 1, "normalSelfEvPph": 1,
              "otherChowEvZipai": 0.1, "otherChowEvQys": 0.2, "otherChowEvQdz": 0.3, "otherChowEvPph": -0.7},
    "ZI_MO": {"tingSelfEv": 1000, "tingSelfEvYaoji": 3, "tingSelfEvPph": 0.25},
    "CHENG_KE": {"otherDrawEv": -20, "otherDrawEvQdz": 2.5, "otherDrawEvQys": -1e-17}})"));
  int checked = 0;
  for (std::size_t r = 0; r < kCardEvRowCount; ++r) {
    const auto row = static_cast<CardEvRow>(r);
    for (std::size_t c = 0; c < kEvColumnCount; ++c) {
      const auto column = static_cast<EvColumn>(c);
      for (EvColumnSlot slot : kSlots) {
        for (int aims = 0; aims < 8; ++aims) {
          const bool qys = aims & 1, qdz = aims & 2, pph = aims & 4;
          double expected = t.at(row, column, slot);
          if (qys) expected += t.at(row, column, EvColumnSlot::Qys);
          if (qdz) expected += t.at(row, column, EvColumnSlot::Qdz);
          if (pph) expected += t.at(row, column, EvColumnSlot::Pph);
          const std::string where = std::string(rowKey(row)) + " " + std::string(kEvColumnNames[c]) + " slot " +
                                    std::to_string(static_cast<int>(slot)) + " aims " + std::to_string(aims);
          EXPECT_EQ(t.rowsWithAims(column, slot, ZnEvTable::aimSet(qys, qdz, pph))[r], expected) << where;
          EXPECT_EQ(data_zn::evaluationIn(t, column, row, slot, qys, qdz, pph), expected) << where;
          ++checked;
        }
      }
    }
  }
  EXPECT_EQ(checked, static_cast<int>(kCardEvRowCount * kEvColumnCount * kEvSlotCount * 8));
  // The order itself, on the entries built for it.
  const auto& aimed = t.rowsWithAims(EvColumn::normalSelfEv, EvColumnSlot::plain, ZnEvTable::aimSet(true, true, true));
  EXPECT_EQ(aimed[static_cast<std::size_t>(CardEvRow::OTHER)], 1e16);
  EXPECT_EQ(data_zn::evaluationIn(t, EvColumn::tingSelfEv, CardEvRow::ZI_MO, EvColumnSlot::Yaoji, false, false, true),
            3.25);  // the chicken tile's own form in place of the plain entry
  EXPECT_EQ(
      data_zn::evaluationIn(t, EvColumn::otherDrawEv, CardEvRow::CHENG_KE, EvColumnSlot::plain, false, true, false),
      -17.5);
}

TEST(ZnEvTableSums, AnEmptyTableValuesEveryRowAtZero) {
  const ZnEvTable t = ZnEvTable::fromRows(parse("{}"));
  for (std::size_t c = 0; c < kEvColumnCount; ++c) {
    for (EvColumnSlot slot : kSlots) {
      for (std::size_t aims = 0; aims < ZnEvTable::kAimSets; ++aims) {
        for (double v : t.rowsWithAims(static_cast<EvColumn>(c), slot, aims)) EXPECT_EQ(v, 0);
      }
    }
  }
}

TEST(ZnClassifierTypeCounts, EveryTypeCountIsTheSumOfItsTilesWhateverTheCounts) {
  // Counts up to a byte's largest, so a partial sum that spilled into its neighbour, or a run
  // that took a tile of the next type, would change a count.
  std::mt19937 rng(2027);
  std::uniform_int_distribution<int> count(0, 255);
  for (int round = 0; round < 200; ++round) {
    TileCounts counts{};
    for (int id = 1; id <= kMaxTileId; ++id) {
      counts[static_cast<std::size_t>(id)] = static_cast<std::uint8_t>(round < 2 ? (round == 0 ? 255 : 0) : count(rng));
    }
    std::array<int, 6> expected{};
    for (int id = 1; id <= kMaxTileId; ++id) {
      expected[static_cast<std::size_t>(tile::typeOf(id))] += counts[static_cast<std::size_t>(id)];
    }
    const data_zn_pop_card_ev pop(counts, {}, 0, 0);
    const data_zn_draw_card_ev draw(true, counts, {}, {}, 0, 0);
    for (int type = 1; type <= 5; ++type) {
      EXPECT_EQ(pop.getCardTypeCount(type), expected[static_cast<std::size_t>(type)])
          << "round " << round << " type " << type;
      EXPECT_EQ(draw.getCardTypeCount(type), expected[static_cast<std::size_t>(type)])
          << "round " << round << " type " << type;
    }
  }
}

}  // namespace
}  // namespace mj::zn
