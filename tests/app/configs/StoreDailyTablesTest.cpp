/*
 * Checks how the readers for the store, tasks, tips, titles and special points turn table rows
 * into sorted, filtered or looked-up records. Tests on the shipped tables first assert that no
 * problems were reported, and small JSON tables cover shapes such as a row without an id. Loading
 * the store or the titles can rewrite the shared copy that table() returns, so the tests that look
 * at that copy run in a fixture that resets it before and after.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/configs/fromExcel/DailyTables.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/StoreTables.h"

namespace mj::excel {
namespace {

// The reset before undoes what earlier loads in the process did to the shared tables; the reset
// after keeps a later test from seeing tabs already sorted or achievement 603 already removed.
class SharedTables : public ::testing::Test {
 protected:
  void SetUp() override { resetForTests(); }
  void TearDown() override { resetForTests(); }
};

std::vector<std::int64_t> tids(const std::vector<const StoreTab*>& tabs) {
  std::vector<std::int64_t> out;
  for (auto* t : tabs) out.push_back(t->tid);
  return out;
}

TEST_F(SharedTables, StoreTabsSortedAndFiltered) {
  const StoreTables store = StoreTables::load();
  ASSERT_TRUE(store.problems().empty());
  // In these calls the first flag drops tab 5, and either flag brings in tabs 6 and 7. Tab 5 leads
  // where it is shown, so the order isn't by id.
  EXPECT_EQ(tids(store.visibleTabs(false, false)), (std::vector<std::int64_t>{5, 1, 2, 3, 4}));
  EXPECT_EQ(tids(store.visibleTabs(true, false)), (std::vector<std::int64_t>{1, 2, 3, 4, 6, 7}));
  EXPECT_EQ(tids(store.visibleTabs(false, true)), (std::vector<std::int64_t>{5, 1, 2, 3, 4, 6, 7}));
  EXPECT_EQ(rowAt(table(StoreTables::kTabModule), 1)["tid"].asInt(), 5);  // sorted in place
  std::vector<std::int64_t> subs;
  for (auto* s : store.subTabsOf(3, true)) subs.push_back(s->tid);
  EXPECT_EQ(subs, (std::vector<std::int64_t>{301, 302, 304, 303}));
  subs.clear();
  for (auto* s : store.subTabsOf(3, false)) subs.push_back(s->tid);
  EXPECT_EQ(subs, (std::vector<std::int64_t>{303}));
  // Sub-tabs by parent tab, then seq, in the shared table too.
  const Value& shared = table(StoreTables::kSubTabModule);
  for (std::size_t i = 1; i < shared.size(); ++i) {
    const auto a = shared.at(i - 1), b = shared.at(i);
    // Dividing by 100 recovers the parent: 302 / 100 is 3. Within one parent seq decides, not the
    // id, which is how 304 can come before 303.
    EXPECT_TRUE(a["tid"].asInt() / 100 < b["tid"].asInt() / 100 ||
                (a["tid"].asInt() / 100 == b["tid"].asInt() / 100 && a["seq"].asInt() <= b["seq"].asInt()));
  }
  const auto gold = store.goodsOf(1);
  ASSERT_FALSE(gold.empty());
  EXPECT_EQ(gold.front()->id, 1001);  // the free goods has seq 0
  for (std::size_t i = 1; i < gold.size(); ++i) EXPECT_LE(gold[i - 1]->seq, gold[i]->seq);
  for (auto* g : store.goodsOf(3, 302)) EXPECT_EQ(g->subTid, 302);
  EXPECT_EQ(store.goodsOf(3, 302).size(), 3u);
}

// The first row has no id and is dropped without a problem. The other two come back by seq, so id
// 8 with seq 0 precedes id 7 with seq 1.
TEST(StoreTables, RowsWithoutAGoodsAreSkipped) {
  const StoreTables store(
      *Value::parseJson(R"([{"tid": 1, "seq": 2}, {"id": 7, "tid": 1, "seq": 1}, {"id": 8, "tid": 1, "seq": 0}])"),
      *Value::parseJson(R"([{"tid": 1, "seq": 1, "name": "金币"}])"), Value::list());
  ASSERT_TRUE(store.problems().empty());
  ASSERT_EQ(store.goodsOf(1).size(), 2u);
  EXPECT_EQ(store.goodsOf(1)[0]->id, 8);
}

TEST(TaskTable, TasksOfTheServerList) {
  const TaskTable tasks = TaskTable::load();
  ASSERT_TRUE(tasks.problems().empty());
  EXPECT_EQ(tasks.known({3, 99, 1, 0}), (std::vector<std::int64_t>{3, 1}));
  const TaskRow* three = tasks.find(3);
  ASSERT_NE(three, nullptr);
  EXPECT_FALSE(three->awardReady(2));
  EXPECT_TRUE(three->awardReady(3));
  EXPECT_EQ(three->params["hallId"].asInt(), 203);
}

TEST(TipTable, AllTipsAndARandomOne) {
  const TipTable tips = TipTable::load();
  ASSERT_TRUE(tips.problems().empty());
  ASSERT_FALSE(tips.contents().empty());
  // A fixed seed makes the 200 draws repeatable. The set holds pointers, so it counts the distinct
  // tips drawn; a much longer table would need more draws to reach each one.
  Random rng(5);
  std::set<const std::string*> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(tips.randomTip(rng));
  EXPECT_EQ(drawn.size(), tips.contents().size());
  EXPECT_EQ(TipTable(Value::list()).randomTip(rng), nullptr);
}

// The load with binding on must come first: the later load removes 603 from the shared rows, and a
// title table built after that would no longer find it.
TEST_F(SharedTables, TitlesAndThePhoneBindingAchievement) {
  {
    const TitleTable titles = TitleTable::load(true);
    ASSERT_TRUE(titles.problems().empty());
    EXPECT_EQ(titles.defaultTitleId(), 101);
    EXPECT_EQ(titles.nameOf(101), "雀坛新丁");
    EXPECT_EQ(titles.nameOf(5), "未装备");
    EXPECT_EQ(titles.find(603)->achievements, (std::vector<std::int64_t>{601, 602, 603}));
    EXPECT_FALSE(titles.isComplete(603, [](std::int64_t a) { return a != 603; }));
    EXPECT_TRUE(titles.isComplete(108, [](std::int64_t a) { return a == 107 || a == 108; }));
    EXPECT_FALSE(titles.isComplete(7, [](std::int64_t) { return true; }));
  }
  // With phone binding off, 603 leaves every row of the shared table.
  const TitleTable titles = TitleTable::load(false);
  EXPECT_EQ(titles.find(603)->achievements, (std::vector<std::int64_t>{601, 602}));
  // The predicate that failed for 603 above now passes, because only 601 and 602 are still
  // required.
  EXPECT_TRUE(titles.isComplete(603, [](std::int64_t a) { return a != 603; }));
  for (const auto& row : table(TitleTable::kModule).items()) {
    for (const auto& a : row["achievements"].items()) EXPECT_NE(a.asInt(), 603);
  }
}

TEST(SpecialPointTable, ThresholdsByWallCountAndHall) {
  using C = SpecialPointTable::Column;
  // The flag turns 2 from the four column to the ziyise one; 3 and 5 share a column.
  EXPECT_EQ(SpecialPointTable::columnFor(1, false), C::kTwo);
  EXPECT_EQ(SpecialPointTable::columnFor(2, false), C::kFour);
  EXPECT_EQ(SpecialPointTable::columnFor(2, true), C::kZiyise);
  EXPECT_EQ(SpecialPointTable::columnFor(3, false), C::kRavarav);
  EXPECT_EQ(SpecialPointTable::columnFor(5, false), C::kRavarav);
  const SpecialPointTable qys = SpecialPointTable::load(SpecialPointTable::kQysModule);
  ASSERT_TRUE(qys.problems().empty());
  EXPECT_EQ(qys.threshold(70, C::kTwo), 8);
  EXPECT_EQ(qys.threshold(10, C::kFour), 12);
  EXPECT_EQ(qys.threshold(10, C::kZiyise), std::nullopt);  // a value below 1: never
  EXPECT_EQ(qys.threshold(500, C::kTwo), std::nullopt);    // no row: never
  // The RaVarav column, written `sichuan`, and a `ravarav` column that wins over it.
  const SpecialPointTable mixed(*Value::parseJson(R"([
    {"count": 1, "two": 1, "four": 2, "sichuan": 3, "ziyise": 4},
    {"count": 2, "two": 1, "four": 2, "sichuan": 3, "ravarav": 5, "ziyise": 4}
  ])"),
                                "T");
  EXPECT_EQ(mixed.threshold(1, C::kRavarav), 3);
  EXPECT_EQ(mixed.threshold(2, C::kRavarav), 5);
  EXPECT_EQ(mixed.threshold(2, C::kZiyise), 4);
}

}  // namespace
}  // namespace mj::excel
