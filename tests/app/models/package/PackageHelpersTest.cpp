// The helpers of single packages: 07, 18, 19, 20, 22 (one recharge at a time), 33 and 36 (price
// ladders) and 34, 35, 37, 38, 39 (table and refill packages).
#include "app/configs/EventConfig.h"
#include "app/models/package/PackageHelpersRecharge.h"
#include "app/models/package/PackageHelpersSeat.h"
#include "app/models/package/PackageHelpersSpecialGold.h"
#include "app/models/package/PackageTestSupport.h"
#include "app/network/NetCode.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"

namespace mj {
namespace {

using packagetest::BusRecorder;
using packagetest::PackageTest;

// The fixture reaches the concrete helper behind a package id, so tests can call methods that the
// manager does not offer.
class PackageHelpersTest : public PackageTest {
 protected:
  // Helper has to be the class the manager really uses for pid. With another class the pointer
  // cast gives null, and the expectation prints the package id.
  template <class Helper>
  Helper& helper(std::int64_t pid) {
    auto* h = dynamic_cast<Helper*>(&manager().getPackageHelper(pid));
    EXPECT_TRUE(h) << pid;
    return *h;
  }
  PackageHelperSpecialGold& gold(std::int64_t pid) { return helper<PackageHelperSpecialGold>(pid); }
  // Lists the goods ids in display order and leaves out the paid marks; a test that needs those
  // reads getCurGoldArr itself.
  std::vector<std::int64_t> shownGids(std::int64_t pid) {
    std::vector<std::int64_t> out;
    for (const auto& step : gold(pid).getCurGoldArr()) out.push_back(step.goods->getId());
    return out;
  }
};

// The skin changes every 30 registered days: 1 and 29 fall in the first block, 30 and 59 in the
// second, and 60 starts the cycle again. The cases sit on both sides of each change to catch an
// error of one day.
TEST_F(PackageHelpersTest, LuckChangeSkinsCycleByRegisterDays) {
  manager().onPublish07PackageAchieve(Value::map({{"gold", 78000}, {"gid", 528}, {"pid", 7}}));
  struct Case {
    std::int64_t day;
    std::string frame;
  };
  for (const Case& c : {Case{1, "image/package/package_bg_01.png"}, Case{29, "image/package/package_bg_01.png"},
                        Case{30, "image/package/package_bg_06.png"}, Case{59, "image/package/package_bg_06.png"},
                        Case{60, "image/package/package_bg_01.png"}}) {
    registerDays = c.day;
    const auto data = manager().getPackageAlertData(7);
    ASSERT_TRUE(data) << c.day;
    EXPECT_EQ(data->fields["alertInfo"]["frameImage"].asString(), c.frame) << c.day;
    EXPECT_EQ(data->fields["alertInfo"]["price"].asInt(), 6) << "the price row underneath";
    // The gold shown is the published 78000, while the price of 6 comes from the package's own
    // row.
    EXPECT_EQ(data->fields["addGold"].asInt(), 78000);
  }
  // registerDays is still 60 from the last case, so the id is back at the first skin.
  EXPECT_EQ(manager().p07GetId(), 1);
  // With the package switched off, a successful update must leave no info behind.
  setParam(kConfigPackage07Open, false);
  manager().updatePackageSuccessful(7, Value::map({{"gold", 1}, {"gid", 528}}));
  EXPECT_TRUE(manager().getPackageInfo(7).isAbsent());
}

// The answers carry only a plan, and the helper derives the goods from it: plan 1 gives 554, plan
// 2 gives 555. A show end only keeps the offer in the box; the card takes effect with an
// endTimestamp that is still ahead.
TEST_F(PackageHelpersTest, UnlimitedGoldCard) {
  manager().getPackageInfoSuccessful(18, Value::map({{"pid", 18}, {"plan", 1}, {"showEndTimestamp", now() + 600}}));
  EXPECT_EQ(manager().getPackageInfo(18)["gid"].asInt(), 554);
  EXPECT_TRUE(box().isExistStorageInfo(18)) << "an offer not bought yet goes in with its show end";
  EXPECT_FALSE(manager().p18IsEffecting());
  manager().updatePackageSuccessful(18, Value::map({{"plan", 2}, {"endTimestamp", now() + 100}}));
  EXPECT_EQ(manager().getPackageInfo(18)["gid"].asInt(), 555);
  EXPECT_TRUE(manager().p18IsEffecting());
  const auto data = manager().getPackageAlertData(18);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->fields["name"].asString(), "无限金币");
  // A failed request ends the effect even though the stored end was 100 seconds away.
  manager().getPackageInfoFailed(18, 500, Value());
  EXPECT_FALSE(manager().p18IsEffecting());
}

// Versions are compared part by part as numbers, and the first difference decides: 3.0.0 passes
// 2.22.1, and 2.21.9 fails although 9 is more than 1. A missing value, a part that is no number,
// or a registered version without exactly three parts fails. A show value of -1 lets even x
// through.
TEST_F(PackageHelpersTest, FirstRechargeRegisterVersions) {
  struct Case {
    std::optional<std::string> show, reg;
    bool expected;
  };
  const Case cases[] = {
      {"2.22.1", "2.23.0", true},      {"2.22.1", "3.0.0", true},       {"2.22.1", "2.22.1", true},
      {"2.22.1", "2.21.9", false},     {"2.22.1", "2.22", false},       {"-1", "x", true},
      {"2.22.1", std::nullopt, false}, {std::nullopt, "2.22.1", false}, {"2.22.1", "2.22.1.4", false},
      {"2.22.1", "2.a.1", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PackageHelper20::checkRegisterVersion(c.show, c.reg), c.expected)
        << c.show.value_or("-") << " " << c.reg.value_or("-");
  }
}

// The offer needs a buy record for package 20, even one with a count of 0. The goods then depend
// on the coupon switch and the registered days: 418 on day 3 with coupons, 416 without them, and
// 419 on day 9.
TEST_F(PackageHelpersTest, FirstRechargeOffer) {
  EXPECT_FALSE(manager().getPackageAlertData(20)) << "no buy record yet";
  conditions().setPackageConditions(
      Value::map({{"packageBuyTimes", Value::list({Value::map({{"id", 20}, {"totalTimes", 0}})})}}));
  registerDays = 3;
  auto data = manager().getPackageAlertData(20);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->goodsData->getId(), 418);
  couponsOn = false;
  EXPECT_EQ(manager().getPackageAlertData(20)->goodsData->getId(), 416);
  registerDays = 9;
  EXPECT_EQ(manager().getPackageAlertData(20)->goodsData->getId(), 419);
  conditions().setPackageConditions(
      Value::map({{"totalPay", 600}, {"packageBuyTimes", Value::list({Value::map({{"id", 20}, {"totalTimes", 0}})})}}));
  EXPECT_FALSE(manager().getPackageAlertData(20)) << "its rows dismiss players who have paid";
  // Paying for goods 418 is counted on the record of package 20, raising totalTimes from 0 to 1.
  payOrder(418);
  EXPECT_EQ(manager().getPackageBuyItem(20)["totalTimes"].asInt(), 1);
}

// There is one set of marks with an owner, not one set for each user. Reading as 2002 finds none,
// and switching back to 1001 does not bring the old ones back, so the order of the uid changes
// matters.
TEST_F(PackageHelpersTest, ShowMarksBelongToTheirUser) {
  manager().updatePackageShowData(20, true);
  manager().updatePackageShowData(22, true);
  EXPECT_TRUE(manager().isPackageAlertLayerShowed(20));
  uid = 2002;
  EXPECT_FALSE(manager().isPackageAlertLayerShowed(20));
  EXPECT_FALSE(manager().isPackageAlertLayerShowed(22));
  uid = 1001;
  EXPECT_FALSE(manager().isPackageAlertLayerShowed(20)) << "reset for the other user";
}

TEST_F(PackageHelpersTest, BackToPeakRulesAndGoods) {
  // These lines meet the conditions on registered days, payment and refusal first, so that the
  // gold below is the one thing deciding: 1 blocks the offer and 0 allows it.
  registerDays = 20;
  conditions().setPackageConditions(Value::map({{"totalPay", 600}}));
  conditions().setIsDidAtSeatRefusedBrokeRecharge(true);
  manager().getPackageInfoSuccessful(22, Value::map({{"refuseTimes", 3}}));
  playerGold = 1;
  EXPECT_FALSE(manager().getPackageAlertData(22));
  playerGold = 0;
  auto data = manager().getPackageAlertData(22);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->fields["id"].asInt(), 2) << "three refusals leave only the rule without a limit";
  // With no refusals both rules fit and the one with id 1 wins, so the order of the rules decides.
  manager().getPackageInfoSuccessful(22, Value::map({{"refuseTimes", 0}}));
  EXPECT_EQ(manager().getPackageAlertData(22)->fields["id"].asInt(), 1);
  // A trigger yesterday needs three active days after it.
  manager().getPackageInfoSuccessful(22, Value::map({{"triggerTimestamp", now() - RZTime::kSecondsPerDay}}));
  EXPECT_FALSE(manager().getPackageAlertData(22));
  // The info is emptied along with this change, so yesterday's trigger no longer blocks the offer
  // and the refusal is due to the registered days.
  registerDays = 10;
  manager().getPackageInfoSuccessful(22, Value::map());
  EXPECT_FALSE(manager().getPackageAlertData(22)) << "registered too recently";

  struct Case {
    Value maxGold;
    std::optional<std::int64_t> gid;
  };
  // 80000 is the lowest amount that gets goods, and the bound itself counts: 79999 gives none. A
  // missing amount gives none as well.
  for (const Case& c : {Case{80000, 569}, Case{180001, 558}, Case{79999, std::nullopt}, Case{Value(), std::nullopt}}) {
    EXPECT_EQ(manager().p22GetFitGidByMaxGold(c.maxGold), c.gid) << c.maxGold.toString();
  }
}

// The answer alone puts the offer in the box and marks its dialog as shown, without any dialog
// being opened here.
TEST_F(PackageHelpersTest, BackToPeakInfoPutsARunningOfferInTheBox) {
  ASSERT_TRUE(manager().requestPackage22GetInfo());
  answer(PackageManager::kPeakednessGetInfo,
         Value::map({{"code", 200}, {"endTimestamp", now() + 600}, {"maxGold", 200000}}));
  EXPECT_TRUE(box().isExistStorageInfo(22));
  EXPECT_TRUE(manager().isPackageAlertLayerShowed(22));
  // Its end counts one more refusal.
  env->deviceNow += 601;
  box().updateStorageInfo();
  EXPECT_EQ(manager().getPackageInfo(22)["refuseTimes"].asInt(), 1);
}

// getGidWithPrice takes the dearest step not above the price, while calculateCurGid takes the
// nearest one. So 4.5 gives 434 for the first and 435 for the second, but 4 is nearer to 3 and
// gives 434 for both. Prices below or beyond the ladder end at its first or last step.
TEST_F(PackageHelpersTest, LadderPriceLevels) {
  PackageHelperSpecialGold& g = gold(33);
  struct Case {
    double price;
    std::int64_t byPrice;
    std::int64_t byAverage;
  };
  // Ladder 1, 3, 6, 12, 18, 30, ...: 4.5 lies halfway between 3 and 6 and goes to the dearer.
  for (const Case& c : {Case{0, 433, 433}, Case{1, 433, 433}, Case{4.5, 434, 435}, Case{4, 434, 434}, Case{6, 435, 435},
                        Case{500, 443, 443}}) {
    EXPECT_EQ(g.getGidWithPrice(c.price), c.byPrice) << c.price;
    EXPECT_EQ(g.calculateCurGid(c.price), c.byAverage) << c.price;
  }
}

// Three goods are shown, going up from the current level and leaving out bought ones: with 436 and
// 437 bought, the list starts at 438.
TEST_F(PackageHelpersTest, LadderDisplayList) {
  PackageHelperSpecialGold& g = gold(33);
  g.setCurGid(436);
  EXPECT_EQ(shownGids(33), (std::vector<std::int64_t>{436, 437, 438}));
  g.setBoughtGids({436, 437});
  EXPECT_EQ(shownGids(33), (std::vector<std::int64_t>{438, 439, 440}));
  // The ladder ends at 443, so only 442 and 443 are left unbought. Goods 441 fills the third
  // place, and the list is still in ladder order, which puts the paid one first.
  g.setCurGid(441);
  g.setBoughtGids({441});
  const auto shown = g.getCurGoldArr();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].goods->getId(), 441);
  EXPECT_TRUE(shown[0].isPay) << "bought goods fill up from the dearest, marked paid";
  EXPECT_EQ(shown[1].goods->getId(), 442);
  EXPECT_EQ(shown[2].goods->getId(), 443);
  // An id that is not on the ladder gives an empty list rather than falling back to some step.
  g.setCurGid(999999);
  EXPECT_TRUE(g.getCurGoldArr().empty());
}

// The reset needs more than three days without payment: four days back resets, exactly three does
// not. When there is no last payment, the second argument takes its place.
TEST_F(PackageHelpersTest, LadderResetAfterDaysWithoutPayment) {
  PackageHelperSpecialGold& g = gold(33);
  const std::int64_t day = RZTime::kSecondsPerDay;
  EXPECT_TRUE(g.doesNeedReset(Value(now() - 4 * day), Value()));
  EXPECT_FALSE(g.doesNeedReset(Value(now() - 3 * day), Value()));
  EXPECT_TRUE(g.doesNeedReset(Value(), Value(now() - 5 * day))) << "counted from the period's start";
  EXPECT_FALSE(g.doesNeedReset(Value(), Value(now())));
}

// The last payment was a day ago, so the new day starts at the dearest of the listed goods, 436,
// with no bought goods. An update tells the server at once, with that step's price of 12 instead
// of the received 3 and the three goods now shown.
TEST_F(PackageHelpersTest, LadderInfoOfAnEarlierDayRaisesTheLevel) {
  manager().getPackageInfoSuccessful(33, Value::map({{"pid", 33},
                                                     {"startTimestamp", now() - 3600},
                                                     {"lastPayTimestamp", now() - RZTime::kSecondsPerDay},
                                                     {"gids", Value::list({434, 436})},
                                                     {"price", 3},
                                                     {"endTimestamp", now() + 3600}}));
  EXPECT_EQ(gold(33).getCurGid(), 436);
  EXPECT_TRUE(gold(33).getBoughtGids().empty());
  EXPECT_EQ(lastRequest(PackageManager::kUpdate)["price"].asDouble(), 12);
  EXPECT_EQ(lastRequest(PackageManager::kUpdate)["gids"], Value::list({436, 437, 438}));
  // The next update's goods list is dropped once.
  manager().updatePackageSuccessful(
      33, Value::map({{"pid", 33}, {"gids", Value::list({434})}, {"endTimestamp", now() + 3600}}));
  // The drop works once only: this answer loses its goods list, and the one after it keeps it.
  // Without the second update a permanent drop would go unnoticed.
  EXPECT_FALSE(manager().getPackageInfo(33).has("gids"));
  manager().updatePackageSuccessful(
      33, Value::map({{"pid", 33}, {"gids", Value::list({436})}, {"endTimestamp", now() + 3600}}));
  EXPECT_TRUE(manager().getPackageInfo(33).has("gids"));
}

TEST_F(PackageHelpersTest, GoldOutletFirstTriggerPriceAndAward) {
  allow({36});
  // Requests sent while the package was being allowed are removed, so the checks below see what
  // doTrigger sends.
  server.sent.clear();
  setValue(PackageManager::kIsResetPackage36FirstTrigger, true);
  // The first trigger asks for 1 + 3 = 4, the prices of the two cheapest goods, and uses up the
  // stored mark. The update that goes with it carries 1, so the two requests must not share one
  // price.
  gold(36).doTrigger(std::nullopt);
  EXPECT_EQ(lastRequest(PackageManager::kTrigger)["price"].asDouble(), 4) << "the two cheapest added";
  EXPECT_FALSE(getValue(PackageManager::kIsResetPackage36FirstTrigger).truthy());
  EXPECT_EQ(lastRequest(PackageManager::kUpdate)["price"].asDouble(), 1) << "the update carries the goods' own price";

  answer(PackageManager::kTrigger,
         Value::map({{"code", 200},
                     {"packageInfo",
                      Value::list({Value::map({{"pid", 36}, {"price", 1}, {"endTimestamp", now() + 3600}})})}}));
  EXPECT_TRUE(box().isExistStorageInfo(36));
  // The recorder has to exist before the update, since it can count only events sent during its
  // life.
  BusRecorder events({"event_on_package_gold_outlet", "event_on_package36_update_Award", EVENT_PACKAGE36_PAY_RESULT});
  manager().updatePackageSuccessful(36, Value::map({{"pid", 36}, {"status", 1}, {"endTimestamp", now() + 3600}}));
  // Status 1 means an award is waiting, which the box shows as a red point.
  EXPECT_TRUE(box().getRedPoint(36, PackageStorageHelper::Award));
  EXPECT_EQ(events.count("event_on_package_gold_outlet"), 1u);
  payOrder(460);
  EXPECT_EQ(events.count(EVENT_PACKAGE36_PAY_RESULT), 1u);
  EXPECT_TRUE(box().isExistStorageInfo(36)) << "a paid ladder goods leaves the package in the box";
  EXPECT_EQ(gold(36).getBoughtGids(), (std::vector<std::int64_t>{460}));
  manager().requestPackageGetAward(uid, 36);
  answer(PackageManager::kGetAward,
         Value::map({{"code", 200}, {"items", Value::list({Value::map({{"id", 101}, {"count", 5}})})}}));
  EXPECT_EQ(events.lastOf("event_on_package36_update_Award")["code"].asInt(), 200);
  // After its end, updates change nothing.
  env->deviceNow += 3600;
  manager().updatePackageSuccessful(36, Value::map({{"pid", 36}, {"status", 0}}));
  EXPECT_EQ(events.count("event_on_package_gold_outlet"), 1u);
}

// Showing the dialog uses up the day's turn, and the turn comes back when the day changes.
TEST_F(PackageHelpersTest, LadderShowRuleOncePerDay) {
  allow({33});
  gold(33).setCurGid(433);
  manager().getPackageParams(33).info = Value::map({{"endTimestamp", now() + 3600}});
  EXPECT_TRUE(manager().doesPackage33NeedShow());
  manager().didPackage33Show();
  EXPECT_FALSE(manager().doesPackage33NeedShow());
  passSeconds(RZTime::kSecondsPerDay);
  // The first end was an hour ahead and has passed during the day's jump, so a new one is set;
  // otherwise the refusal could come from the ended offer.
  manager().getPackageParams(33).info = Value::map({{"endTimestamp", now() + 3600}});
  EXPECT_TRUE(manager().doesPackage33NeedShow()) << "a new day";
  // A recent payer's dialog does not open by itself until a broke quick charge was refused.
  conditions().setPackageConditions(
      Value::map({{"dayStatementList", Value::list({Value::map({{"payTimes", 1}, {"payCount", 600}})})}}));
  // The dialog has not been shown on this new day, so the false below comes from the payment in
  // the statement. After a refusal it may show again, with no further call to initShowData.
  gold(33).initShowData();
  EXPECT_FALSE(manager().doesPackage33NeedShow());
  manager().didRefusedBrokeRecharge();
  EXPECT_TRUE(manager().doesPackage33NeedShow());
}

// The package is allowed first and the requests cleared, so the single trigger counted can only
// follow from the infos arriving. With no payments behind the player, it starts with the three
// cheapest goods.
TEST_F(PackageHelpersTest, LadderTriggerAttemptAfterBothLists) {
  allow({33});
  server.sent.clear();
  answerAllInfo();
  EXPECT_EQ(server.count(PackageManager::kTrigger), 1u) << "allow list and all infos arrived: trigger";
  EXPECT_EQ(lastRequest(PackageManager::kTrigger)["gids"], Value::list({433, 434, 435}));
  // Not found: the level is forgotten and a trigger goes out again.
  server.sent.clear();
  manager().getPackageInfoFailed(33, NetCode::PACKAGE::PACKAGE_UNFOUND, Value::map({{"pid", 33}}));
  EXPECT_EQ(server.count(PackageManager::kTrigger), 1u);
  // The same failure is repeated with one thing changed. Two registered days are fewer than the
  // eight needed, so no trigger goes out.
  registerDays = 2;
  server.sent.clear();
  manager().getPackageInfoFailed(33, NetCode::PACKAGE::PACKAGE_UNFOUND, Value::map({{"pid", 33}}));
  EXPECT_EQ(server.count(PackageManager::kTrigger), 0u) << "registered too recently";
  const auto check = manager().getPackageHelper(33).checkTriggerConditions();
  // The report stops at the first condition that fails: a heading, the failed check with its
  // result, and the closing line. A change to the order of the checks changes this text.
  EXPECT_EQ(check.lines,
            (std::vector<std::string>{"开始：检查礼包（33）特价金币", "1、是否满足注册天数8天：false", "条件不符合"}));
}

// Each band includes its upper bound, so a loss of 25000 still gets 475 and 25001 gets 476. The
// last band has no upper end, which is why 3000001 and 900000000 both give 482. No loss or an
// unknown loss gives nothing, and so does asking before an info with isAble has arrived.
TEST_F(PackageHelpersTest, AwardPackageByLostGold) {
  EXPECT_EQ(manager().chekcEnableTriggerPackage(30000), std::make_pair(false, std::optional<std::int64_t>()));
  manager().getPackageInfoSuccessful(39, Value::map({{"isAble", true}}));
  struct Case {
    std::optional<std::int64_t> lost;
    std::optional<std::int64_t> gid;
  };
  for (const Case& c : {Case{25000, 475}, Case{25001, 476}, Case{0, std::nullopt}, Case{3000001, 482},
                        Case{900000000, 482}, Case{std::nullopt, std::nullopt}}) {
    const auto [ok, gid] = manager().chekcEnableTriggerPackage(c.lost);
    EXPECT_EQ(ok, c.gid.has_value()) << c.lost.value_or(-1);
    EXPECT_EQ(gid, c.gid) << c.lost.value_or(-1);
  }
  // The dialog does not choose goods from the loss itself; the caller has to pass the gid.
  EXPECT_FALSE(manager().getPackageAlertData(39)) << "no goods asked for";
  EXPECT_EQ(manager().getPackageAlertData(39, Value::map({{"gid", 475}}))->goodsDataArr.size(), 1u);
  // A failed info request switches the package off again, so a loss that got goods before now gets
  // none.
  manager().getPackageInfoFailed(39, 500, Value());
  EXPECT_FALSE(manager().chekcEnableTriggerPackage(30000).first);
}

// A missing room level is treated like level 2 and gives 1015, while level 7 has no goods and so
// no dialog data. That is why data is tested before its goods are read.
TEST_F(PackageHelpersTest, TablePropsPackageByRoomLevel) {
  struct Case {
    Value level;
    std::optional<std::int64_t> gid;
  };
  for (const Case& c : {Case{Value(), 1015}, Case{2, 1015}, Case{3, 1016}, Case{6, 1017}, Case{7, std::nullopt}}) {
    const auto data = manager().getPackageAlertData(35, Value::map({{"roomLevel", c.level}}));
    EXPECT_EQ(data ? std::optional(data->goodsData->getId()) : std::nullopt, c.gid) << c.level.toString();
  }
  // With the seat props switched off there is no dialog, though a call without a level gave goods
  // a moment ago.
  seatPropsOn = false;
  EXPECT_FALSE(manager().getPackageAlertData(35));
}

TEST_F(PackageHelpersTest, SuperCashMachineMinimumFollowsTheBoughtGoods) {
  BusRecorder events({"handle_update_package_37"});
  const Value awards = Value::list({Value::map({{"gid", 456}, {"minGold", 5000}, {"items", Value::list()}}),
                                    Value::map({{"gid", 457}, {"minGold", 20000}, {"items", Value::list()}})});
  // This info has no gid, so nothing is bought yet and the box gets the buy panel.
  manager().getPackageInfoSuccessful(37, Value::map({{"endTimestamp", now() + 3600}, {"awardList", awards}}));
  EXPECT_TRUE(box().isExistStorageInfo(37)) << "the buy panel goes into the box";
  // 10000 lies between the two minimums. The award point below can light only if the bought 457
  // with its 20000 is used; the 5000 of 456 would leave it dark.
  playerGold = 10000;
  manager().updatePackageSuccessful(37,
                                    Value::map({{"gid", 457}, {"endTimestamp", now() + 3600}, {"awardList", awards}}));
  EXPECT_EQ(manager().getPackage37MinGold(457), 20000);
  EXPECT_EQ(manager().getPackage37MinGold(458), std::nullopt);
  EXPECT_TRUE(box().getRedPoint(37, PackageStorageHelper::Award));
  EXPECT_FALSE(box().getRedPoint(37, PackageStorageHelper::Goods));
  // At 30000 the player is above the minimum, but the point goes out only once it is worked out
  // again. That call sends no event, so the count stays at 2, one for the info and one for the
  // update.
  playerGold = 30000;
  manager().updatePackage37StoreRedPoint();
  EXPECT_FALSE(box().getRedPoint(37, PackageStorageHelper::Award));
  EXPECT_EQ(events.count("handle_update_package_37"), 2u);
  EXPECT_EQ(manager().getPackageAlertData(37)->goodsDataArr.size(), 2u);
}

// Before any info the wheel counts as finished for the day with no awards, so the table has
// nothing to offer.
TEST_F(PackageHelpersTest, LuckyWheelAndChooseItemsOnlyStoreWhileOpen) {
  EXPECT_TRUE(manager().package34IsDayEnd());
  EXPECT_EQ(manager().package34GetAwardTimes(), 0);
  BusRecorder events({"package34GetInfoSuccessful", "package38GetInfoSuccessful"});
  const Value wheel = Value::map({{"pid", 34},
                                  {"gid", 456},
                                  {"drawTimes", 2},
                                  {"isDayEnd", false},
                                  {"roulleteList", Value::list({Value::map({{"pos", 1}}), Value::map({{"pos", 4}})})}});
  manager().getPackageInfoSuccessful(34, wheel);
  ASSERT_EQ(events.count("package34GetInfoSuccessful"), 1u);
  // The cells in the event carry more than the server sent: the background and the particle flag
  // are added from pos, and position 4 gets another picture than position 1.
  const Value cells = events.lastOf("package34GetInfoSuccessful")["data"]["roulleteList"];
  EXPECT_EQ(cells[0]["bg"].asString(), "#package_34_btn_t.png");
  EXPECT_TRUE(cells[0]["isNeedParticle"].asBool());
  EXPECT_EQ(cells[1]["bg"].asString(), "#package_34_btn_p.png");
  // The award times can be set locally, and they read back without a new answer from the server.
  manager().package34SetAwardTimes(5);
  EXPECT_EQ(manager().package34GetAwardTimes(), 5);
  EXPECT_FALSE(manager().package34IsDayEnd());

  // A switched-off package ignores the answer completely: no second event, and the stored goods
  // remain 456 instead of 457.
  setParam(kConfigPackage34Open, false);
  manager().getPackageInfoSuccessful(34, Value::map({{"pid", 34}, {"gid", 457}}));
  EXPECT_EQ(events.count("package34GetInfoSuccessful"), 1u);
  EXPECT_EQ(manager().getPackageInfo(34)["gid"].asInt(), 456) << "the old info stays";

  manager().getPackageInfoSuccessful(
      38, Value::map({{"pid", 38},
                      {"gid", 456},
                      {"isAbleBuy", true},
                      {"chooseItems", Value::list({Value::map({{"pos", 2}, {"id", 101}, {"count", 9}})})}}));
  // The chosen items arrive as a list but are handed on keyed by their position as text, so the
  // item with pos 2 is found under "2".
  EXPECT_EQ(events.lastOf("package38GetInfoSuccessful")["data"]["itemDatas"]["2"]["count"].asInt(), 9);
  EXPECT_FALSE(manager().package38IsSeatShowed());
  manager().package38SetSeatShowed(true);
  EXPECT_TRUE(manager().package38IsSeatShowed());
}

}  // namespace
}  // namespace mj
