/*
 * Checks the package tables, the price ladders and the rules that choose which offer a player
 * sees. Shipped tables are loaded by package number and compared at chosen rows, while selection
 * rules are also driven with short hand-made ladders and JSON rows that put values right at a
 * limit. What the tables need from outside, such as prices, purchase counts and goods records, is
 * handed in as callbacks, so the tests can change that state between calls. Results that may be
 * absent come back as null pointers or empty optionals.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/PackageTables.h"
#include "app/configs/fromExcel/PriceLadderTables.h"

namespace mj::excel {
namespace {

TEST(TriggerPackageTable, CatalogueInRowOrder) {
  const TriggerPackageTable packages = TriggerPackageTable::load();
  ASSERT_TRUE(packages.problems().empty());
  EXPECT_EQ(packages.rows().size(), 24u);
  EXPECT_EQ(packages.find(23)->title, "全民放");
  EXPECT_EQ(packages.find(23)->bracketTitle(), "【全民放】");
  EXPECT_TRUE(packages.keepsInBox(23));
  EXPECT_FALSE(packages.keepsInBox(13));  // offered to the box, but its row does not keep it
  EXPECT_FALSE(packages.keepsInBox(19));  // never offered to the box
  EXPECT_FALSE(packages.keepsInBox(32));
  const TriggerPackageRow* broke = packages.find(10);
  ASSERT_TRUE(broke->triggeRate.has_value());
  // The rate is an inclusive limit: a roll equal to it passes and one higher does not.
  EXPECT_TRUE(broke->rateAllows(*broke->triggeRate));
  EXPECT_FALSE(broke->rateAllows(*broke->triggeRate + 1));
  EXPECT_TRUE(packages.find(20)->rateAllows(100));  // no rate: always
  TriggerPackageRow negative;
  // A negative rate acts like no rate at all, so even a roll of 100 passes.
  negative.triggeRate = -1;
  EXPECT_TRUE(negative.rateAllows(100));
  // The box tip shows the first package in row order whose tip is set.
  const auto* tip = packages.firstTip([](std::int64_t id) { return id == 33 || id == 22; });
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->id, 22);
}

TEST(TemplateLadder, LayoutOfTheGrades) {
  for (std::int64_t n = 23; n <= 28; ++n) {
    const TemplateLadder ladder = TemplateLadder::load(n);
    ASSERT_TRUE(ladder.problems().empty()) << n;
    ASSERT_EQ(ladder.rows().size(), 30u) << n;
    // Goods ids lie in blocks of 24: package 23 starts at 600 and 28 at 720. The block of 28 ends
    // at 743, right before the 744 where package 29 starts below.
    const std::int64_t base = 600 + 24 * (n - 23);
    EXPECT_EQ(ladder.rows()[0].gid, base);
    EXPECT_EQ(ladder.rows()[0].groupId, 6);
    EXPECT_EQ(ladder.rows()[10].gid, base + 10);
    // Position in rows and goods id are separate matters: the list opens with group 6 and goes on
    // to 5, while group 1 holds the highest id of the block. Use rowOfGoods to go from an id to
    // its row.
    EXPECT_EQ(ladder.rows()[10].groupId, 5);
    EXPECT_EQ(ladder.rows()[9].currPrice, 188);
    EXPECT_EQ(ladder.rowOfGoods(base + 23)->groupId, 1);
    EXPECT_EQ(ladder.rowOfGoods(base + 23)->gradeId, 4);
    EXPECT_EQ(ladder.rowOfGoods(base + 23)->currPrice, 12);
    // The original prices change from package 26 on, though the current price is 12 in all six.
    EXPECT_EQ(ladder.rowOfGoods(base + 23)->orginPrice, n <= 25 ? 100 : 280);
    EXPECT_EQ(ladder.rows()[0].orginPrice, n <= 25 ? 12 : 20);
    EXPECT_EQ(ladder.rows().back().groupId, 4);
    EXPECT_EQ(ladder.rows().back().gid, base + 20);
  }
  for (std::int64_t n = 29; n <= 31; ++n) {
    const TemplateLadder bag = TemplateLadder::load(n);
    ASSERT_TRUE(bag.problems().empty()) << n;
    ASSERT_EQ(bag.rows().size(), 24u);
    // These packages step by 18 ids: 744, 762 and 780. Row ids start at 1, so goods base + 8 is
    // row 9.
    const std::int64_t base = 744 + 18 * (n - 29);
    EXPECT_TRUE(bag.isGoldBag());
    EXPECT_EQ(bag.rowOfGoods(base + 7)->highestGold, 240);
    EXPECT_EQ(bag.rowOfGoods(base + 8)->id, 9);
    EXPECT_EQ(bag.rowOfGoods(base + 17)->id, 18);
    EXPECT_EQ(bag.rowOfGoods(base + 17)->currPrice, 12);
  }
  EXPECT_EQ(TemplateLadder::logName(31), "幸运摇一摇");
  EXPECT_EQ(TemplateLadder::logName(32), "");
}

// The package engine runs the checks (PackageLoopedTest); the table gives their limits.
TEST(TriggerConditions, LimitsOfTheTable) {
  const TriggerConditions p23 = TriggerConditions::load(23);
  EXPECT_EQ(p23.delayCheckTime, 3);
  EXPECT_EQ(p23.launchTriggerCount, 1);
  EXPECT_EQ(p23.maxTriggerCount, 2);
  EXPECT_TRUE(p23.isNeedReliefOver);
  EXPECT_EQ(p23.remainGoldRange, (std::vector<std::int64_t>{0, 3000}));
  // A record without a delay waits 3 seconds; a range that is not {low, high} is refused.
  Problems p;
  auto bare = TriggerConditions::from(Value::map({{"maxTriggerCount", 0}}), "X", p);
  ASSERT_TRUE(bare.has_value());
  EXPECT_EQ(bare->delayCheckTime, 3);
  EXPECT_TRUE(bare->remainGoldRange.empty());
  // A low above the high refuses the whole record and notes a problem, unlike a missing range,
  // which is merely left empty.
  EXPECT_FALSE(TriggerConditions::from(Value::map({{"remainGoldRange", Value::list({5, 1})}}), "X", p).has_value());
  EXPECT_FALSE(p.empty());
  EXPECT_EQ(TriggerConditions::load(31).delayCheckTime, 3);
}

TEST(RechargePackageTable, TheCurrentPackage) {
  const auto rows = Value::parseJson(R"([
    {"id": 404, "rmb": 12, "times": 1}, {"id": 405, "rmb": 12, "times": -1}, {"id": 406, "rmb": 500}
  ])");
  const SpecialPackageTable special(*Value::parseJson(R"([{"id": 404, "specialGoodsId": 444}])"),
                                    "SpecialPackageConfig");
  const RechargePackageTable packages(*rows, -1, 100);
  EXPECT_EQ(packages.rows().size(), 2u);  // 406 lies above the price limit
  std::map<std::int64_t, std::int64_t> paid;
  // The last callback captures paid by reference, so the edits below reach the same context
  // without building it again. Goods not yet in the map count as bought 0 times.
  RechargeContext c{true, [](std::int64_t) { return true; }, [&](std::int64_t gid) { return paid[gid]; }};
  EXPECT_EQ(packages.current(c, special)->goods.id, 404);
  // A purchase of 444 counts towards 404, whose times of 1 is then used up, so the choice moves on
  // to 405.
  paid[444] = 1;  // its special variant was bought
  EXPECT_EQ(packages.current(c, special)->goods.id, 405);
  paid[405] = 30;  // unlimited
  EXPECT_EQ(packages.current(c, special)->goods.id, 405);
  c.hasPaid = false;
  EXPECT_EQ(packages.current(c, special), nullptr);
  c.hasPaid = true;
  // 404 is still used up, and 405 is now unknown to the goods list, so no package is left.
  c.goodsExists = [](std::int64_t gid) { return gid != 405; };
  EXPECT_EQ(packages.current(c, special), nullptr);
  const RechargePackageTable shipped = RechargePackageTable::load(-1, -1);
  ASSERT_EQ(shipped.rows().size(), 1u);
  EXPECT_EQ(shipped.rows()[0].goods.jfid, 304);
  EXPECT_EQ(shipped.rows()[0].times, -1);
  EXPECT_TRUE(shipped.rows()[0].goods.items[2].isGift);
  // A price limit of 10 shuts out the one shipped row, whereas the -1 above sets no limit.
  EXPECT_EQ(RechargePackageTable::load(-1, 10).rows().size(), 0u);
}

TEST(DiscountLadderTable, LaddersOfPackages33And36) {
  const GoodsCatalogue goods = GoodsCatalogue::load({});
  // Goods missing from the catalogue have no price, which is not the same as a price of 0.
  auto priceOf = [&](std::int64_t gid) -> std::optional<double> {
    const GoodsRow* g = goods.getGoodsWithId(gid);
    return g ? std::optional<double>(g->rmb) : std::nullopt;
  };
  for (std::int64_t n : {33, 36}) {
    const DiscountLadderTable table = DiscountLadderTable::load(n);
    ASSERT_TRUE(table.problems().empty()) << n;
    const auto ladder = table.ladder(priceOf);
    ASSERT_EQ(ladder.size(), 11u);
    // An average below the ladder gives the first step, and one far above it gives the last of the
    // 11.
    EXPECT_EQ(DiscountLadderTable::chooseFirstOffer(ladder, 0), 0u);
    EXPECT_EQ(DiscountLadderTable::chooseFirstOffer(ladder, 1000), 10u);
    EXPECT_EQ(ladder.front().discount, 3);
  }
  const DiscountLadderTable p33 = DiscountLadderTable::load(33);
  EXPECT_EQ(p33.registerDays(), 8);
  // The required number of days is itself enough: 8 meets the trigger and 7 does not.
  EXPECT_FALSE(p33.triggerMet(7));
  EXPECT_TRUE(p33.triggerMet(8));
  EXPECT_FALSE(p33.needsReset(10, 13));  // paid three days ago
  EXPECT_TRUE(p33.needsReset(10, 14));   // four days ago
}

TEST(DiscountLadderTable, ChoicesAlongALadder) {
  const std::vector<DiscountStep> ladder = {{1, 3, 6}, {2, 2, 12}, {3, 1.5, 30}, {4, 1, 68}};
  struct Case {
    double average;
    std::size_t index;
  };
  // The step with the nearest price wins, and a tie goes to the dearer one. 9 lies midway between
  // 6 and 12 and gives index 1; 21 lies midway between 12 and 30 and gives index 2, while 20 stays
  // at 1.
  const Case cases[] = {{6, 0}, {8, 0}, {9, 1}, {10, 1}, {21, 2}, {20, 1}, {68, 3}, {69, 3}};
  for (const auto& c : cases) EXPECT_EQ(DiscountLadderTable::chooseFirstOffer(ladder, c.average), c.index) << c.average;
  // This takes the dearest step that does not exceed the price, not the nearest: 29 gives the step
  // at 12, although 30 is closer. A price below the ladder still gives the first step.
  EXPECT_EQ(DiscountLadderTable::currentForServerPrice(ladder, 29), 1u);
  EXPECT_EQ(DiscountLadderTable::currentForServerPrice(ladder, 1), 0u);
  EXPECT_EQ(DiscountLadderTable::currentForServerPrice(ladder, 99), 3u);
  EXPECT_EQ(DiscountLadderTable::firstTriggerPrice(ladder), 18);
  auto shown = [&](std::size_t current, std::set<std::int64_t> bought) {
    std::vector<std::pair<std::int64_t, bool>> out;
    for (const auto& s :
         DiscountLadderTable::shownSteps(ladder, current, [&](std::int64_t gid) { return bought.contains(gid); })) {
      out.emplace_back(ladder[s.index].gid, s.bought);
    }
    return out;
  };
  using Shown = std::vector<std::pair<std::int64_t, bool>>;
  EXPECT_EQ(shown(0, {}), (Shown{{1, false}, {2, false}, {3, false}}));
  EXPECT_EQ(shown(1, {2}), (Shown{{2, true}, {3, false}, {4, false}}));  // filled from the dearest down
  // From index 2 only two steps remain, so the window of three reaches back to gid 2. Bought steps
  // stay in the window and are just marked.
  EXPECT_EQ(shown(2, {3, 4}), (Shown{{2, false}, {3, true}, {4, true}}));
  struct Label {
    double discount;
    const char* text;
    double scale;
  };
  // Whole discounts print without a decimal part at full scale; those with a decimal are longer
  // and shrink to 0.9.
  const Label labels[] = {{3, "3折", 1}, {1, "1折", 1}, {2.5, "2.5折", 0.9}, {1.2, "1.2折", 0.9}};
  for (const auto& l : labels) {
    const auto label = DiscountLadderTable::discountLabel(l.discount);
    EXPECT_EQ(label.text, l.text);
    EXPECT_EQ(label.scale, l.scale);
  }
}

TEST(PriceLadderTables, WheelPropsLossAndSpecialVariants) {
  const WheelCellTable wheel = WheelCellTable::load();
  ASSERT_TRUE(wheel.problems().empty());
  EXPECT_EQ(wheel.cells().size(), 40u);
  EXPECT_EQ(wheel.configVersion(), 1);
  EXPECT_TRUE(wheel.cell(457, 1)->isNeedParticle);
  EXPECT_EQ(wheel.cell(457, 1)->bg, "#package_34_btn_t.png");
  EXPECT_EQ(wheel.cell(458, 6)->bg, "#package_34_btn_p.png");
  EXPECT_EQ(wheel.cell(458, 7)->bg, "#package_34_btn_o.png");
  EXPECT_FALSE(wheel.cell(458, 7)->isNeedParticle);
  EXPECT_EQ(wheel.cell(458, 11), nullptr);

  const SeatPropsPackageTable props = SeatPropsPackageTable::load();
  EXPECT_EQ(props.rowForRoomLevel(4)->id, 1016);
  // An absent level has a row of its own, whereas a level that matches no row, such as 7, gives
  // null.
  EXPECT_EQ(props.rowForRoomLevel(std::nullopt)->id, 1015);
  EXPECT_EQ(props.rowForRoomLevel(7), nullptr);
  const SeatPropsPackageRow* master = props.rowForRoomLevel(6);
  EXPECT_EQ(
      master->dialogMsg(30, 68),
      "只需<div fontcolor=#d40000>30元</div>即可购买原价<div fontcolor=#d40000>68元</div>的道具大礼包，确定购买吗？");
  EXPECT_EQ(
      master->dialogMsg(0.5, 1),
      "只需<div fontcolor=#d40000>0.5元</div>即可购买原价<div fontcolor=#d40000>1元</div>的道具大礼包，确定购买吗？");
  EXPECT_EQ(master->titleImage(), "package_35_title_1017.png");

  const LossPackageTable loss = LossPackageTable::load();
  struct Case {
    std::int64_t total;
    std::optional<std::int64_t> gid;
  };
  // The limits belong to the smaller loss: -25000 still gives 475, and one more gives 476. Beyond
  // the last limit 482 stays. The sign is ignored, so 80000 gives the goods of a loss of 80000,
  // and 0 gives none.
  const Case cases[] = {{-25000, 475},     {-25001, 476},     {-3000000, 481}, {-3000001, 482},
                        {-900000000, 482}, {0, std::nullopt}, {80000, 476}};
  for (const auto& c : cases) EXPECT_EQ(loss.goodsForLoss(c.total), c.gid) << c.total;

  EXPECT_EQ(SpecialPackageTable::moduleFor(-1), "SpecialPackageConfig");
  EXPECT_EQ(SpecialPackageTable::moduleFor(0.1), "SpecialPackageConfig");
  EXPECT_EQ(SpecialPackageTable::moduleFor(1), "SpecialPackageTwoConfig");
  // The same goods lead to different variants depending on the module chosen: 444 from the first
  // and 445 from the second.
  EXPECT_EQ(SpecialPackageTable::load(-1).specialGoodsFor(404), 444);
  EXPECT_EQ(SpecialPackageTable::load(6).specialGoodsFor(404), 445);
  EXPECT_EQ(SpecialPackageTable::load(6).specialGoodsFor(405), std::nullopt);
}

TEST(SpecialOfferGiftTable, RecordsLayTheRowOverTheGoods) {
  const SpecialOfferGiftTable offers = SpecialOfferGiftTable::load();
  ASSERT_TRUE(offers.problems().empty());
  EXPECT_EQ(offers.goodsIds(), (std::vector<std::int64_t>{406, 407, 408, 409, 410}));
  const Value goods406 = Value::map({{"id", 406}, {"rmb", 6}, {"name", "goods name"}, {"times", 9}});
  // The lookup knows one of the five ids, and offers without goods are left out, so one record
  // remains. Where both sides have a key the row wins: times becomes 1, not 9. rmb comes through
  // from the goods.
  const auto records = offers.packageRecords([&](std::int64_t gid) { return gid == 406 ? &goods406 : nullptr; });
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["rmb"].asInt(), 6);
  EXPECT_EQ(records[0]["name"].str(), "畅玩大礼包");
  EXPECT_EQ(records[0]["times"].asInt(), 1);
  EXPECT_EQ(records[0]["infoImg"].str(), "#activity_001_icon_6.png");
  // The merge must work on a copy, because the goods record belongs to the caller.
  EXPECT_EQ(goods406["name"].str(), "goods name");
}

}  // namespace
}  // namespace mj::excel
