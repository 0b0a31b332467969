/*
 * Checks the item tables: the catalogue with its stored and server updates, quality colours, bag
 * tabs and coupons. Versions decide updates in two ways: stored rows are kept or dropped as a
 * whole, while server rows replace items one by one. Equipment columns are filled in by a separate
 * attach step. Loading the bag tabs sorts the shared table in place, which is why that test has a
 * fixture that resets the tables.
 */
#include <gtest/gtest.h>

#include "app/configs/fromExcel/EquipTables.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/ItemTables.h"

namespace mj::excel {
namespace {

TEST(ItemCatalogue, TheGivenRows) {
  const ItemCatalogue items = ItemCatalogue::load();
  ASSERT_TRUE(items.problems().empty()) << items.problems().front();
  struct Given {
    std::int64_t id, type;
    const char* name;
    bool hasLastDate;
    std::int64_t seq, ver;
  };
  const Given rows[] = {{101, 1, "金币", false, 999986, 1},
                        {201, 2, "钻石", false, 999985, 1},
                        {301, 3, "贵族", true, 999984, 1},
                        {401, 4, "红包", false, 999983, 24},
                        {501, 5, "无限金币", false, 999982, 21}};
  for (const auto& g : rows) {
    const ItemRow* it = items.getItemConfigDataWithId(g.id);
    ASSERT_NE(it, nullptr) << g.id;
    EXPECT_EQ(it->type, g.type);
    EXPECT_EQ(it->name, g.name);
    EXPECT_EQ(it->hasLastDate, g.hasLastDate);
    EXPECT_EQ(it->seq, g.seq);
    EXPECT_EQ(it->ver, g.ver);
    EXPECT_EQ(it->qa, 4);
    EXPECT_TRUE(it->enableComposite);
    EXPECT_FALSE(it->enableSale || it->enableUse || it->enableEquip);
  }
  EXPECT_EQ(items.getItemConfigDataWithId(101)->detail, "金光灿灿的金币！没有它可不行哦~");
  // The catalogue's version is the highest among its rows, here the 24 also carried by item 401.
  EXPECT_EQ(items.getItemConfigVer(), 24);
  EXPECT_EQ(items.getItemConfigDataWithId(102), nullptr);
}

TEST(ItemRow, NameWithCount) {
  struct Case {
    std::int64_t type;
    const char* name;
    bool hasLastDate;
    std::int64_t count;
    const char* text;
  };
  // The type picks the wording. Types 1 and 9 put the count first, type 30 counts days, and type 4
  // takes hundredths and drops trailing zeros: 150 gives 1.5, 200 gives 2 and 5 gives 0.05.
  const Case cases[] = {{1, "金币", false, 3000, "3000金币"},     {9, "金豆", false, 20, "20金豆"},
                        {74, "5元抵用券", true, 1, "5元抵用券"},  {30, "黄金手", true, 7, "黄金手7天"},
                        {72, "碎片宝箱", false, 3, "碎片宝箱x3"}, {4, "红包", false, 150, "金额: 1.5元"},
                        {4, "红包", false, 200, "金额: 2元"},     {4, "红包", false, 5, "金额: 0.05元"}};
  for (const auto& c : cases) {
    ItemRow it;
    it.type = c.type;
    it.name = c.name;
    it.hasLastDate = c.hasLastDate;
    EXPECT_EQ(it.nameWithCount(c.count), c.text);
  }
}

// Builds minimal valid rows from id and version pairs. The name is "n" plus the id, so a test can
// tell whether a row was replaced.
Value rows(std::initializer_list<std::pair<int, int>> idVer) {
  Value out = Value::list();
  for (auto [id, ver] : idVer)
    out.push(Value::map({{"id", id}, {"type", 1}, {"name", "n" + std::to_string(id)}, {"ver", ver}}));
  return out;
}

TEST(ItemCatalogue, StoredRowsSurviveOnlyWhenNewer) {
  struct Case {
    Value stored;
    bool replaced;
  };
  // The highest shipped version is 5, which stored rows must exceed: a highest version of 5 is
  // replaced, 6 is kept.
  const Value shipped = rows({{1, 3}, {2, 5}});
  const Case cases[] = {
      {Value(), true}, {rows({{1, 5}}), true}, {rows({{1, 4}, {3, 6}}), false}, {rows({{2, 2}}), true}};
  for (const auto& c : cases) {
    bool replaced = false;
    const ItemCatalogue merged = ItemCatalogue::merge(shipped, c.stored, &replaced);
    EXPECT_EQ(replaced, c.replaced) << c.stored.toJson();
    // The result is one side in full. Kept stored rows do not gain item 2, although the shipped
    // rows have it.
    EXPECT_EQ(merged.toRows(), c.replaced ? shipped : c.stored);
  }
}

TEST(ItemCatalogue, ServerRowsReplaceByVersionAndAdd) {
  ItemCatalogue items(rows({{1, 3}, {2, 5}}));
  EXPECT_EQ(items.getItemConfigDataWithId(9), nullptr);
  // An equal version does not replace; a higher one does; a new id is added.
  Value server = rows({{2, 5}, {1, 4}, {9, 1}});
  server.mutableItems()[0].set("name", "same version");
  server.mutableItems()[1].set("name", "newer");
  // True means at least one row changed something, here items 1 and 9, even though the row for
  // item 2 was passed over.
  EXPECT_TRUE(items.updateItemConfig(server));
  EXPECT_EQ(items.getItemConfigDataWithId(2)->name, "n2");
  EXPECT_EQ(items.getItemConfigDataWithId(1)->name, "newer");
  ASSERT_NE(items.getItemConfigDataWithId(9), nullptr);
  EXPECT_EQ(items.getItemConfigVer(), 5);
  EXPECT_EQ(items.toRows().size(), 3u);
  // Item 1 is at version 4 after the update above, so the same version again changes nothing.
  EXPECT_FALSE(items.updateItemConfig(rows({{1, 4}})));
  // Malformed server rows change nothing.
  EXPECT_FALSE(items.updateItemConfig(*Value::parseJson(R"([{"id": "x"}, 5])")));
  EXPECT_FALSE(items.updateItemConfig(Value("not rows")));
}

TEST(ItemCatalogue, EquipmentColumnsAttached) {
  ItemCatalogue items = ItemCatalogue::load();
  // Part, evaluation and buff text come from the equipment tables; an item without equipment, like
  // 101 below, keeps zeros and an empty optional.
  items.attachEquipment(EquipTables::load());
  const ItemRow* manual = items.getItemConfigDataWithId(3302);
  ASSERT_NE(manual, nullptr);
  EXPECT_EQ(manual->partId, 6);
  EXPECT_EQ(manual->partName, "秘籍");
  EXPECT_EQ(manual->evaluation, 450);
  EXPECT_EQ(manual->buffDetail, "二人模式可加倍的次数+1");
  const ItemRow* gold = items.getItemConfigDataWithId(101);
  EXPECT_EQ(gold->partId, 0);
  EXPECT_EQ(gold->evaluation, 0);
  EXPECT_FALSE(gold->buffDetail.has_value());
}

TEST(QualityTable, ColoursOfSixDigitsOnly) {
  const QualityTable q = QualityTable::load();
  ASSERT_TRUE(q.problems().empty());
  EXPECT_EQ(q.getItemQualityDataWithId(4)->name, "紫");
  EXPECT_EQ(q.getItemQualityDataWithId(4)->frameColor(), (Rgb{0x7f, 0x00, 0xff}));
  EXPECT_EQ(q.getItemQualityDataWithId(1)->textColor(), (Rgb{0x40, 0x18, 0x00}));
  EXPECT_EQ(q.getItemQualityDataWithId(0), nullptr);
  // One digit short, one too many, a leading hash, a letter outside hex and no text: the parser
  // gives no colour for these.
  for (const char* text : {"7f00f", "7f00ff0", "#7f00ff", "7g00ff", ""}) {
    QualityRow row;
    row.color = text;
    EXPECT_FALSE(row.frameColor().has_value()) << text;
  }
}

class BagTabs : public ::testing::Test {
 protected:
  // The sorted shared table would otherwise remain for later tests that expect it in file order.
  void TearDown() override { resetForTests(); }
};

TEST_F(BagTabs, SortedInPlaceBySeqAndListedByType) {
  resetForTests();
  const BagTabTable tabs = BagTabTable::load();
  ASSERT_TRUE(tabs.problems().empty());
  std::vector<std::int64_t> order;
  for (const auto& t : tabs.getBagTabDataArr()) order.push_back(t.tid);
  EXPECT_EQ(order, (std::vector<std::int64_t>{4, 1, 2, 3, 5}));
  // Every later reader of the shared table sees it sorted.
  EXPECT_EQ(rowAt(table(BagTabTable::kModule), 1)["tid"].asInt(), 4);
  const BagTabRow* all = tabs.getTabDataWithId(BagTabTable::kAllTabId);
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->typeList.size(), 24u);
  for (std::int64_t type : {30, 35, 50, 57, 70, 75, 100, 200, 202}) EXPECT_TRUE(all->lists(type)) << type;
  // These types sit just outside the listed ones, such as 36 after 35 and 58 after 57, so a range
  // that is one too wide fails here.
  for (std::int64_t type : {1, 5, 36, 58, 76, 203}) EXPECT_FALSE(all->lists(type)) << type;
  EXPECT_EQ(tabs.getTabDataWithId(2)->name, "道  具");
  EXPECT_EQ(tabs.getTabDataWithId(6), nullptr);
}

TEST(CouponTable, LimitsAndTheBestCoupon) {
  const CouponTable coupons = CouponTable::load();
  ASSERT_TRUE(coupons.problems().empty());
  EXPECT_EQ(coupons.all().size(), 8u);
  const CouponRow* five = coupons.getCouponDataWithId(7405);
  ASSERT_NE(five, nullptr);
  // The smallest price that qualifies is 600; the limit itself, 599, does not.
  EXPECT_TRUE(five->appliesTo(600));
  EXPECT_FALSE(five->appliesTo(599));
  EXPECT_EQ(coupons.getCouponDeductible(7404), 5000);
  EXPECT_EQ(coupons.getCouponDeductible(101), 0);
  EXPECT_EQ(coupons.getCouponDataWithId(7201), nullptr);

  // The result is a position in the bag, not a coupon id, and nullopt when no coupon applies. The
  // second number of a bag entry is its end, which breaks ties.
  struct Case {
    std::vector<BagCoupon> bag;
    std::int64_t price;
    std::optional<std::size_t> best;
  };
  const Case cases[] = {
      {{{7401, 10}, {7402, 20}}, 1200, 1},  // both apply: the larger deductible
      {{{7401, 10}, {7402, 20}}, 1000, 0},  // 1000 off needs a price above 1099
      {{{7402, 30}, {7406, 20}}, 1200, 1},  // equal deductibles: the one ending first
      {{{7401, 10}}, 599, std::nullopt},    // not above the limit
      {{{101, 10}, {7404, 5}}, 100000, 1},  // items that are no coupons are skipped
      {{}, 1000, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(coupons.bestCouponFor(c.bag, c.price), c.best) << c.price;
  EXPECT_EQ(CouponTable::paidPrice(600, 500), 100);
  // The price must be above the deduction: 600 - 500 leaves 100, but 500 - 500 would leave nothing
  // to pay and gives nullopt.
  EXPECT_EQ(CouponTable::paidPrice(500, 500), std::nullopt);
  EXPECT_EQ(CouponTable::paidPrice(400, 500), std::nullopt);
  EXPECT_EQ(CouponTable::buttonLabel(1000), "减10元");
  // Amounts are in hundredths and the label shows whole units, so 550 reads as 5, not 5.5.
  EXPECT_EQ(CouponTable::buttonLabel(550), "减5元");
}

}  // namespace
}  // namespace mj::excel
