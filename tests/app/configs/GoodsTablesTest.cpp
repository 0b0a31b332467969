/*
 * Checks the shop tables: goods, the items that map to goods, pay types and pay error scores. A
 * GoodsCatalogue applies a GoodsFilter while it is built, so its lookups see just the rows that
 * passed, and ItemBuyTable resolves its goods through such a catalogue. Rows that cannot be used
 * are reported in problems(), which the tests check before relying on the contents. Some tests use
 * the loaded tables, others small JSON rows made to hit one rule.
 */
#include <gtest/gtest.h>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/GoodsTables.h"

namespace mj::excel {
namespace {

TEST(GoodsCatalogue, TheGivenGoldRowsReadWithTheirColumns) {
  const GoodsCatalogue goods = GoodsCatalogue::load({});
  ASSERT_TRUE(goods.problems().empty()) << goods.problems().front();
  // Holds the columns that differ between the five rows; columns they have in common are checked
  // as constants in the loop.
  struct Given {
    std::int64_t id;
    double rmb;
    std::int64_t gold;
    bool firstGift;
    const char* icon;
    const char* ratio;
    std::int64_t flag;
  };
  const Given rows[] = {{200, 3, 3000, false, "icon_shop_gold_01_19.png", "1元=1000金币", 0},
                        {201, 6, 10000, false, "icon_shop_gold_01_19.png", "1元=1667金币", 0},
                        {202, 12, 25000, true, "icon_shop_gold_02_19.png", "1元=2083金币", 1},
                        {203, 18, 45000, true, "icon_shop_gold_03_19.png", "1元=2500金币", 1},
                        {204, 30, 85000, true, "icon_shop_gold_04_19.png", "1元=2833金币", 1}};
  for (const auto& g : rows) {
    const GoodsRow* row = goods.getGoodsWithId(g.id);
    ASSERT_NE(row, nullptr) << g.id;
    // The name is the gold amount followed by the unit, so goods 200 with 3000 gold must be called
    // "3000金币".
    EXPECT_EQ(row->name, std::to_string(g.gold) + "金币");
    EXPECT_EQ(row->aliasName, row->name);
    EXPECT_EQ(row->jfid, g.id);
    EXPECT_EQ(row->rmb, g.rmb);
    EXPECT_EQ(row->items, (std::vector<ItemCount>{{101, g.gold, false}}));
    // In these rows a first-purchase gift and a cell flag of 1 go together: 202 to 204 have both,
    // 200 and 201 neither.
    EXPECT_EQ(row->firstItems.empty(), !g.firstGift) << g.id;
    EXPECT_EQ(row->icon, g.icon);
    EXPECT_EQ(row->priceRatioDesc, g.ratio);
    EXPECT_EQ(row->cellFlag(), g.flag);
    EXPECT_TRUE(row->enableCoupon && row->enableSms && row->enableVipAdd && row->isRebate);
    EXPECT_EQ(row->payAlertType, 1);
    EXPECT_EQ(row->paySuccessType, 1);
    EXPECT_EQ(row->platform, 3);
  }
  EXPECT_EQ(goods.getGoodsWithId(199), nullptr);
}

// The setter adjusts a default GoodsFilter, so a case states just what differs from it. It is a
// plain function pointer, which works because the lambdas capture nothing.
struct FilterCase {
  const char* name;
  const char* row;
  void (*set)(GoodsFilter&);
  bool kept;
};

// Each case builds a catalogue from a single row, so the outcome shows twice: the row is either
// found by id or counted in leftOut().
TEST(GoodsCatalogue, TheFilterOfTheRun) {
  const FilterCase cases[] = {
      {"platform 3 everywhere", R"({"id": 7, "rmb": 6, "platform": 3})", [](GoodsFilter& f) { f.appStoreBuild = true; },
       true},
      {"platform 1 not in App Store builds", R"({"id": 7, "rmb": 6, "platform": 1})",
       [](GoodsFilter& f) { f.appStoreBuild = true; }, false},
      {"platform 1 in other builds", R"({"id": 7, "rmb": 6, "platform": 1})", [](GoodsFilter&) {}, true},
      {"platform 2 only in App Store builds", R"({"id": 7, "rmb": 6, "platform": 2})", [](GoodsFilter&) {}, false},
      {"review mode drops a shared billing point", R"({"id": 7, "jfid": 8, "rmb": 6})",
       [](GoodsFilter& f) { f.storeReview = true; }, false},
      {"outside review it stays", R"({"id": 7, "jfid": 8, "rmb": 6})", [](GoodsFilter&) {}, true},
      {"above the maximum price", R"({"id": 7, "rmb": 6.5})", [](GoodsFilter& f) { f.payMaxRmb = 6; }, false},
      {"at the maximum price", R"({"id": 7, "rmb": 6})", [](GoodsFilter& f) { f.payMaxRmb = 6; }, true},
      {"below the minimum price", R"({"id": 7, "rmb": 0.5})", [](GoodsFilter& f) { f.payMinRmb = 1; }, false},
      {"free goods pass every price filter", R"({"id": 7})",
       [](GoodsFilter& f) {
         // The row has no rmb column, so neither the minimum of 5 nor review mode may drop it.
         f.storeReview = true;
         f.payMaxRmb = 1;
         f.payMinRmb = 5;
       },
       true},
      {"diamond goods pass the money filters", R"({"id": 7, "diamond": 30, "jfid": 9})",
       [](GoodsFilter& f) {
         // The jfid 9 differs from the id 7, which would drop a money row in review mode; a
         // diamond price exempts this one.
         f.storeReview = true;
         f.payMinRmb = 5;
       },
       true},
      {"goods 50 once only", R"({"id": 50, "rmb": 1})", [](GoodsFilter& f) { f.boughtOnceOnlyGoods = true; }, false},
      {"goods 50 before its purchase", R"({"id": 50, "rmb": 1})", [](GoodsFilter&) {}, true},
      {"no pay type for it", R"({"id": 7, "rmb": 6})",
       [](GoodsFilter& f) { f.supportsSomePayType = [](const GoodsRow&) { return false; }; }, false},
      {"no pay type, SMS list open", R"({"id": 7, "rmb": 6})",
       [](GoodsFilter& f) {
         // The second setting overrides the first: no pay type accepts the goods, yet the row
         // stays.
         f.supportsSomePayType = [](const GoodsRow&) { return false; };
         f.smsOnlyWithOpenList = true;
       },
       true},
  };
  for (const auto& c : cases) {
    GoodsFilter filter;
    c.set(filter);
    const Value row = *Value::parseJson(c.row);
    const GoodsCatalogue goods(Value::list({row}), filter);
    EXPECT_EQ(goods.getGoodsWithId(row["id"].asInt()) != nullptr, c.kept) << c.name;
    EXPECT_EQ(goods.leftOut().size(), c.kept ? 0u : 1u) << c.name;
  }
}

TEST(GoodsCatalogue, BillingListAndChargeChoices) {
  // The ids are out of order on purpose for the sorting checks below, and the last row repeats id
  // 12.
  const auto rows = Value::parseJson(R"([
    {"id": 30, "rmb": 6, "itemId": 101}, {"id": 12, "rmb": 3, "itemId": 101}, {"id": 14, "jfid": 12, "rmb": 3, "itemId": 101},
    {"id": 40, "diamond": 10, "itemId": 20001}, {"id": 21, "rmb": 6, "itemId": 201}, {"id": 22, "rmb": 6, "itemId": 901},
    {"id": 23, "rmb": 6, "itemId": 1301}, {"id": 12, "rmb": 9}
  ])");
  const GoodsCatalogue goods(*rows, {});
  // A repeated id is reported by its row number, counted from 1, and the first row with that id
  // stays in use.
  ASSERT_EQ(goods.problems().size(), 1u);
  EXPECT_EQ(goods.problems()[0], "GoodsClientConfig row 8: goods id 12 appears twice");
  // Own billing points of money goods only, ascending.
  EXPECT_EQ(goods.jfidListString(), "12,21,22,23,30");
  auto ids = [](const std::vector<const GoodsRow*>& list) {
    std::vector<std::int64_t> out;
    for (auto* g : list) out.push_back(g->id);
    return out;
  };
  // Goods 14 is offered here even though it shares a billing point; rows given as 30, 12, 14 come
  // out as 12, 14, 30.
  EXPECT_EQ(ids(goods.getChargeDataArrWithItemId(101)), (std::vector<std::int64_t>{12, 14, 30}));
  EXPECT_EQ(ids(goods.getChargeDataArrWithItemId(201)), (std::vector<std::int64_t>{21}));
  EXPECT_EQ(ids(goods.getChargeDataArrWithItemId(901)), (std::vector<std::int64_t>{22}));
  // Goods 23 does sell item 1301, yet no charge choices are given for that item.
  EXPECT_TRUE(goods.getChargeDataArrWithItemId(1301).empty());
}

TEST(ItemBuyTable, PropGoodsAndNothingForOtherItems) {
  const ItemBuyTable props = ItemBuyTable::load();
  ASSERT_TRUE(props.problems().empty());
  const GoodsCatalogue goods = GoodsCatalogue::load({});
  const std::pair<std::int64_t, std::int64_t> expected[] = {{20001, 1006}, {20002, 1007}, {20003, 1008}, {20101, 1009},
                                                            {20102, 1010}, {20103, 1011}, {20201, 1012}};
  EXPECT_EQ(props.all().size(), 7u);
  for (auto [item, gid] : expected) {
    // The lookup goes from item to goods id to catalogue row, so item 20001 yields goods 1006. The
    // pointer comes from a catalogue that must stay alive while it is used.
    const GoodsRow* g = props.getGoodsDataWithItemId(item, goods);
    ASSERT_NE(g, nullptr) << item;
    EXPECT_EQ(g->id, gid);
  }
  // Goods 200 to 204 contain item 101, but the prop table has no row for it, and the lookup does
  // not search the catalogue by contents.
  EXPECT_EQ(props.getGoodsDataWithItemId(101, goods), nullptr);
  // A map keyed other than by its rows' ids is refused row by row.
  const ItemBuyTable bad(
      *Value::parseJson(R"({"20001": {"id": 20002, "goodsId": 1006}, "020002": {"id": 20002, "goodsId": 1}})"));
  // The first key differs from its row's id. The second has a leading zero, so it is not a
  // canonical id even though the digits match.
  EXPECT_EQ(bad.problems().size(), 2u);
  EXPECT_TRUE(bad.all().empty());
}

TEST(PayTypeTable, RowsAndTheRenamedOtherPayType) {
  const PayTypeTable plain = PayTypeTable::load({});
  ASSERT_TRUE(plain.problems().empty());
  EXPECT_EQ(plain.all().size(), 7u);
  EXPECT_EQ(plain.getPayTypeDataWithId(4)->name, "微信支付");
  EXPECT_EQ(plain.getPayTypeDataWithId(4)->discount, 100);
  EXPECT_EQ(plain.getPayTypeDataWithId(128)->icon, "pay_icon_testfail.png");
  EXPECT_EQ(plain.getPayTypeDataWithId(8), nullptr);
  EXPECT_EQ(plain.getPayTypeDataWithId(16)->name, "其他支付方式");
  // The override reaches row 16 alone. A field left as nullopt does not blank the column, so an
  // icon is still there, while the name and small icon are the ones passed in.
  const PayTypeTable renamed =
      PayTypeTable::load({.name = "华为支付", .icon = std::nullopt, .smallIcon = "hw_small.png"});
  EXPECT_EQ(renamed.getPayTypeDataWithId(16)->name, "华为支付");
  EXPECT_EQ(renamed.getPayTypeDataWithId(16)->icon, "pay_icon_huawei.png");
  EXPECT_EQ(renamed.getPayTypeDataWithId(16)->smallIcon, "hw_small.png");
  EXPECT_EQ(renamed.getPayTypeDataWithId(2)->name, "支付宝");
}

TEST(PayErrorScores, ScoresOfTheTableAndTheClamp) {
  const PayErrorScores scores = PayErrorScores::load();
  ASSERT_TRUE(scores.problems().empty());
  EXPECT_EQ(scores.all().size(), 60u);
  struct Case {
    const char* pay;
    const char* code;
    std::int64_t score;
  };
  const Case cases[] = {{"wopay", "43904", 5},
                        {"wopay", "2", 3},
                        {"cmwpay", "1949", 5},
                        {"cmpay", "10", 2},
                        {"ctpay", "1005", 2},
                        {"igamepay", "-207", 3},
                        {"common", "monthLimitCount", 5},
                        {"common", "payInterval", 1},
                        {"wopay", "9999", 0},
                        {"", "1003", 0}};
  // A score belongs to the pair of pay name and code. An unknown code, or an empty pay name,
  // scores 0 instead of failing.
  for (const auto& c : cases) EXPECT_EQ(scores.scoreOf(c.pay, c.code), c.score) << c.pay << "_" << c.code;
  EXPECT_EQ(PayErrorScores::addScore(0, 5), 5);
  // The sum is held between 0 and 5: 4 + 3 = 7 becomes 5, and below 0 - 2 becomes 0.
  EXPECT_EQ(PayErrorScores::addScore(4, 3), 5);
  EXPECT_EQ(PayErrorScores::addScore(0, -2), 0);
  EXPECT_EQ(PayErrorScores::addScore(2, 0), 2);
}

}  // namespace
}  // namespace mj::excel
