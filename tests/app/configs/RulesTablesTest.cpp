/*
 * Pins the rule data shared by the mahjong variants: action codes, the tile catalogue and three
 * point tables. The tables are read through static functions, so no test loads or resets anything.
 * rows() gives a table in its stored order, while row() finds an entry by id, and the tests keep
 * the two apart because position and id differ in two of the point tables. Other checks compare
 * data that is kept in two places, such as tile types or exclusion lists, which must be changed
 * together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/configs/CardIdConfig.h"
#include "app/configs/MjActionConfig.h"
#include "app/configs/MjDiscardStatusConfig.h"
#include "app/configs/MjPairConfig.h"
#include "app/configs/fromExcel/CardConfig.h"
#include "app/configs/fromExcel/MjGYZJPointConfig.h"
#include "app/configs/fromExcel/MjPointConfig.h"
#include "app/configs/fromExcel/MjSCPointConfig.h"
#include "app/models/seat/mahjongLogic/TileFacts.h"

namespace mj {
namespace {

using Ids = std::vector<int>;

// These numbers are exchanged as plain integers, so renumbering an enumerator would change the
// meaning of existing messages without any compile error.
TEST(RulesTablesTest, CodesKeepTheirWireValues) {
  EXPECT_EQ(toInt(MjAction::kChowWin), 11);
  EXPECT_EQ(toInt(MjAction::kDiscardGangWin), 16);
  EXPECT_EQ(toInt(MjAction::kGangDrawWin), 17);
  EXPECT_EQ(toInt(MjAction::kHuJiaoZhuanYi), 21);
  EXPECT_EQ(toInt(MjAction::kGang), 200);
  EXPECT_EQ(toInt(MjAction::kWin), 201);
  EXPECT_EQ(toInt(MjPairType::kChow), toInt(MjAction::kChow));
  EXPECT_EQ(toInt(MjPairType::kKnittedStraight), 103);
  EXPECT_TRUE(isWinAction(MjAction::kQiangGangWin));
  EXPECT_FALSE(isWinAction(MjAction::kPass));
  EXPECT_TRUE(isGangAction(MjAction::kMingGang));
  // A status is a set of bits. 3 is 1 + 2 and therefore holds two states at once, and 66 is 64 +
  // 2.
  EXPECT_TRUE(MjDiscardStatus::has(3, MjDiscardStatus::kTing));
  EXPECT_TRUE(MjDiscardStatus::has(3, MjDiscardStatus::kGang));
  EXPECT_FALSE(MjDiscardStatus::has(3, MjDiscardStatus::kBeChow));
  EXPECT_TRUE(MjDiscardStatus::has(66, MjDiscardStatus::kChongFengJi));
  // Zero has no bit set, yet it must still count as the normal status.
  EXPECT_TRUE(MjDiscardStatus::has(0, MjDiscardStatus::kNormal));
  EXPECT_EQ(GuoBiaoCardIdConfig.size(), 34u);
  EXPECT_EQ(GuoBiaoCardIdConfig.back(), 34);
  // This variant plays with 27 kinds of tiles, seven fewer than the 34 above.
  EXPECT_EQ(GuiYangZhuoJiCardIdConfig.size(), 27u);
  EXPECT_EQ(CardIdConfig::SUO_1, 10);
  EXPECT_EQ(CardIdConfig::ZI_BAI, 34);
}

TEST(RulesTablesTest, TileCatalogueAgreesWithTheTileFacts) {
  const auto& rows = CardConfig::rows();
  ASSERT_EQ(rows.size(), 42u);
  // Ids run from 1 without gaps, so the row at a position must carry that same number. Type and
  // number are compared with the values that the tile functions give, which keeps the catalogue
  // and the hand logic in step.
  for (int id = 1; id <= 42; ++id) {
    const CardConfigRow* row = CardConfig::rowAt(id);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->id, id);
    EXPECT_EQ(row->type, tile::typeOf(id)) << id;
    EXPECT_EQ(row->num, tile::numOf(id)) << id;
    EXPECT_FALSE(row->name.empty());
    EXPECT_FALSE(row->icon.empty());
  }
  EXPECT_EQ(CardConfig::rowAt(1)->name, "1万");
  EXPECT_EQ(CardConfig::rowAt(18)->icon, "9tiao");
  EXPECT_EQ(CardConfig::rowAt(27)->name, "9筒");
  EXPECT_EQ(CardConfig::rowAt(34)->icon, "baiban");
  EXPECT_EQ(CardConfig::rowAt(35)->icon, "chunhua");
  // 0 and 43 lie just outside the 42 tiles and must give no row.
  EXPECT_FALSE(CardConfig::rowAt(0));
  EXPECT_FALSE(CardConfig::rowAt(43));
}

TEST(RulesTablesTest, GuoBiaoTableHasEveryIdInOrder) {
  const auto& rows = MjPointConfig::rows();
  ASSERT_EQ(rows.size(), 92u);
  std::set<int> sortIds;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k].id, static_cast<int>(k + 1));
    EXPECT_TRUE(rows[k].hasPoint) << rows[k].id;
    EXPECT_GT(rows[k].point, 0) << rows[k].id;
    sortIds.insert(rows[k].sortId);
    // Exclusions are applied in one pass over rising ids. An entry pointing back to a lower id
    // would come too late, after that row had already been handled.
    for (int m : rows[k].mutex) EXPECT_GT(m, rows[k].id) << "a one-pass exclusion only reaches higher ids";
  }
  // The set drops duplicates, so 92 entries mean that no two rows share a sortId.
  EXPECT_EQ(sortIds.size(), 92u);
  struct Fixed {
    int id, point, sortId;
    Ids mutex;
  };
  // The exclusion lists are compared as vectors, so their stored order matters as well as their
  // content.
  for (const Fixed& f : {Fixed{1, 168, 1, {15, 21, 20, 29, 65, 71, 88, 64}}, Fixed{2, 88, 7, {27, 56, 26, 57, 82}},
                         Fixed{3, 88, 8, {68, 63, 82}}, Fixed{4, 88, 11, {84}},
                         Fixed{5, 88, 6, {32, 84, 85, 65, 71, 82}}, Fixed{6, 88, 9, {23, 62, 66, 83, 76, 88, 57}}}) {
    const auto* row = MjPointConfig::row(f.id);
    EXPECT_EQ(row->point, f.point);
    EXPECT_EQ(row->sortId, f.sortId);
    EXPECT_EQ(row->mutex, f.mutex);
    EXPECT_TRUE(row->isBestShow);
  }
  // Row 4 covers the sparse case: no demo and no help text, which readers of this table must be
  // ready for.
  EXPECT_FALSE(MjPointConfig::row(4)->isTwo);
  EXPECT_FALSE(MjPointConfig::row(4)->hasDemo);
  EXPECT_TRUE(MjPointConfig::row(4)->help.empty());
  const auto& demo = MjPointConfig::row(6)->demo;
  EXPECT_EQ(demo.hand, (Ids{7, 7}));
  ASSERT_EQ(demo.pair.size(), 4u);
  EXPECT_EQ(demo.pair[1].action, 10);
  EXPECT_EQ(demo.pair[1].cards, (Ids{4}));
  // Standard values of a few rows.
  for (auto [id, point] : {std::pair{29, 24}, {32, 24}, {51, 8}, {57, 6}, {64, 4}, {71, 2}, {73, 2}, {88, 1}, {27, 12}})
    EXPECT_EQ(MjPointConfig::values().point[static_cast<std::size_t>(id)], point) << id;
  // values() holds the same data in arrays indexed by the id itself, not by id minus one. Row 1
  // lists 29 but not 89 among its exclusions, and the bits must say the same.
  EXPECT_TRUE(MjPointConfig::values().mutex[1].test(29));
  EXPECT_FALSE(MjPointConfig::values().mutex[1].test(89));
}

TEST(RulesTablesTest, RaVaravTableInItsStoredOrder) {
  const auto& rows = MjSCPointConfig::rows();
  ASSERT_EQ(rows.size(), 22u);
  // The stored order is not the order of ids: 1009 stands fifth, right after 1004, and has sortId
  // 5. Code that computed a position from an id would get the wrong row.
  const Ids order = {1001, 1002, 1003, 1004, 1009, 1008, 1006, 1005, 1007, 1010, 1011,
                     1015, 1012, 1014, 1013, 1016, 1017, 1101, 1102, 1103, 1104, 1105};
  for (std::size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k].id, order[k]);
    EXPECT_EQ(rows[k].sortId, static_cast<int>(k + 1));
    // The first 15 rows, up to 1013, are the ones marked for the best-hand display, so a new row
    // inserted among them shifts this limit.
    EXPECT_EQ(rows[k].isBestShow, k < 15) << rows[k].id;
  }
  EXPECT_EQ(MjSCPointConfig::row(1003)->gen, 1);
  EXPECT_EQ(MjSCPointConfig::row(1004)->gen, 4);
  EXPECT_EQ(MjSCPointConfig::row(1005)->gen, 1);
  EXPECT_EQ(MjSCPointConfig::row(1012)->gen, 0);
  EXPECT_EQ(MjSCPointConfig::row(1102)->point, 2);
  EXPECT_EQ(MjSCPointConfig::row(1015)->name, "金钩钩");
}

TEST(RulesTablesTest, GuiYangTableAndItsCombinedRows) {
  const auto& rows = MjGYZJPointConfig::rows();
  ASSERT_EQ(rows.size(), 84u);
  int best = 0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k].sortId, static_cast<int>(k + 1));
    // Adds the flag as 0 or 1, which counts the marked rows.
    best += rows[k].isBestShow;
  }
  EXPECT_EQ(best, 62);
  struct Combined {
    Ids points;
    int row, point;
  };
  // In these cases the row id is built from digits. Without 2001, an added 2002 or 2004 sets the
  // hundreds: 2005 with 2004 gives 2400. With 2001 the hundreds digit is 1 and the other addition
  // moves to the tens. The units count the hand pattern from 2005, so 2007, 2001 and 2004 give
  // 2142.
  for (const Combined& c :
       {Combined{{2007}, 2007, 8}, Combined{{2007, 2002}, 2202, 9}, Combined{{2007, 2001, 2004}, 2142, 23},
        Combined{{2009, 2001, 2004}, 2144, 23}, Combined{{2010, 2001, 2003}, 2135, 120},
        Combined{{2006, 2001, 2002}, 2121, 27}, Combined{{2009, 2001, 2003}, 2134, 81}, Combined{{2005, 2002}, 2200, 3},
        Combined{{2012, 2001, 2003}, 2137, 159}, Combined{{2005, 2004}, 2400, 4}, Combined{{2005, 2001}, 2100, 16}}) {
    EXPECT_EQ(MjGYZJPointConfig::combinedRowId(c.points), c.row);
    // Stops here when the computed id has no row, because the next line reads through the pointer.
    ASSERT_TRUE(MjGYZJPointConfig::row(c.row)) << c.row;
    EXPECT_EQ(MjGYZJPointConfig::row(c.row)->point, c.point) << c.row;
  }
  EXPECT_EQ(MjGYZJPointConfig::combinedRowId(Ids{}), 0);
  // Additions without a hand pattern to attach to have no combined row, so the answer is 0, the
  // same as for an empty list.
  EXPECT_EQ(MjGYZJPointConfig::combinedRowId(Ids{2002, 2003}), 0);
  EXPECT_EQ(MjGYZJPointConfig::row(2123)->name, "天听自摸清大对");
  EXPECT_FALSE(MjGYZJPointConfig::row(2200)->isBestShow);
  EXPECT_TRUE(MjGYZJPointConfig::row(2001)->isBestShow);
  EXPECT_EQ(MjGYZJPointConfig::row(2017)->point, 6);
}

// Rows are looked up by id through an index, not in their sortId order: every row of the table
// is the one found for its id (the first of that id), and an id the table lacks finds nothing.
TEST(RulesTablesTest, GuiYangRowsAreFoundByTheirId) {
  const auto& rows = MjGYZJPointConfig::rows();
  for (const auto& r : rows) {
    const auto first = std::find_if(rows.begin(), rows.end(), [&r](const auto& o) { return o.id == r.id; });
    // Compares addresses, not contents: row() must return the entry inside rows() itself, and the
    // first one if an id occurs twice.
    EXPECT_EQ(MjGYZJPointConfig::row(r.id), &*first) << r.id;
  }
  // Both results are iterators into the table, so this step needs at least one row.
  const auto [lowest, highest] =
      std::minmax_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  for (int missing : {0, -1, lowest->id - 1, highest->id + 1, 2029, 2099}) {
    // The listed ids are only guesses at gaps. If a row with such an id is added later, it is
    // skipped here instead of failing the test.
    if (std::any_of(rows.begin(), rows.end(), [missing](const auto& r) { return r.id == missing; })) continue;
    EXPECT_EQ(MjGYZJPointConfig::row(missing), nullptr) << missing;
  }
}

}  // namespace
}  // namespace mj
