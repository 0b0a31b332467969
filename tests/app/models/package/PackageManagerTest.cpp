// The package manager's core: the messages at login and on a new day, the guards, answers
// reaching their helpers, the allow and table lists, paid orders, refusals and the broke package.
#include "app/configs/EventConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/models/package/PackageHelpersLooped.h"
#include "app/models/package/PackageTestSupport.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"

namespace mj {
namespace {

using packagetest::BusRecorder;
using packagetest::PackageTest;

using Names = std::vector<std::string>;

// The tests call the manager or send a message on the bus, compare the requests that went out,
// then feed an answer and look at the helpers, the box and the events. What was sent collects
// until a test clears it, so most counts are taken after a clear.
class PackageManagerTest : public PackageTest {
 protected:
  // Requests for every package's info (those for one package name it).
  std::size_t allInfoRequests() const {
    std::size_t n = 0;
    // Counts what was sent since the last clear; a caller interested in one action has to clear
    // first.
    for (const auto& r : server.sent)
      n += r->getName() == PackageManager::kGetInfo && !r->getRequestModel().has("pid") ? 1 : 0;
    return n;
  }
};

// Login sends its requests in two groups of four: the first at once, the second within a tenth of
// a second. The names are compared as a whole list, so a change of order fails too.
TEST_F(PackageManagerTest, LoginAsksInItsOrderAndTheRestAMomentLater) {
  manager().requestAfterSelfInfo();
  EXPECT_EQ(sentNames(), (Names{"package_get_conditions", "package_get_allow_trigger_list", "package_huigui_get_info",
                                "seat_get_package_list"}));
  // Cleared so that the next list holds only the delayed group.
  server.sent.clear();
  passSeconds(0.1);
  EXPECT_EQ(sentNames(), (Names{"package_common_get_info", "package_get_info", "package_goldness_get_info",
                                "package_peakedness_get_info"}));
  // The all-info request carries the config versions of the packages that have one (34's wheel).
  EXPECT_EQ(lastRequest(PackageManager::kGetInfo)["verList"], Value::list({Value::map({{"pid", 34}, {"ver", 1}})}));
}

TEST_F(PackageManagerTest, ANewDayFetchesAgain) {
  // Called only so that the manager exists before the message is sent; otherwise nobody would be
  // there to hear the new day.
  manager();
  sendMsg(EVENT_CHANGE_DAY);
  EXPECT_EQ(sentNames(), (Names{"package_get_allow_trigger_list", "package_get_conditions", "package_goldness_get_info",
                                "seat_get_package_list", "package_get_info", "package_get_info", "package_get_info",
                                "package_get_info"}));
  std::vector<std::int64_t> pids;
  // The four info requests share one name, so only the pid in each shows which package it asks for
  // and in which order.
  for (const auto& r : server.sent) {
    if (r->getName() == PackageManager::kGetInfo) pids.push_back(r->getRequestModel()["pid"].asInt());
  }
  EXPECT_EQ(pids, (std::vector<std::int64_t>{36, 33, 34, 38}));
  // The last request is the one for package 38, and it carries no config version.
  EXPECT_EQ(server.last(PackageManager::kGetInfo)->getRequestModel()["ver"], Value::absent());
}

// Review mode closes the packages and leaves a single one of the eight login requests. Offers can
// no longer be triggered, yet requests for awards still go out.
TEST_F(PackageManagerTest, ReviewModeClosesEveryPackage) {
  params[std::string(kConfigShenHeOpen)] = "1";
  for (std::int64_t pid : {5, 6, 10, 23, 33}) EXPECT_FALSE(manager().isPackageOpen(pid)) << pid;
  manager().requestAfterSelfInfo();
  passSeconds(0.1);
  // Package 5 itself counts as closed in this mode, so the request for the returning player's info
  // does not depend on isPackageOpen.
  EXPECT_EQ(sentNames(), (Names{"package_huigui_get_info"})) << "only the returning player follows its own switch";
  EXPECT_FALSE(manager().requestCommonTrigger(10, 501));
  EXPECT_TRUE(manager().requestPackageGetAward(uid, 34));
  EXPECT_TRUE(manager().requestPackagePullAward(uid, 34));
  EXPECT_TRUE(manager().requestHuiGuiGetSignAward());
}

// Each switch closes its own package. For the returning player it also stops the info request,
// which review mode alone does not.
TEST_F(PackageManagerTest, SwitchesOfTheReturningAndBrokePackages) {
  setParam(kConfigPackageOpenHuiGui, false);
  setParam(kConfigPackageOpenPoChan, false);
  EXPECT_FALSE(manager().isPackageOpen(5));
  EXPECT_FALSE(manager().isPackageOpen(10));
  EXPECT_TRUE(manager().isPackageOpen(6)) << "the default helper is open outside review mode";
  EXPECT_FALSE(manager().requestHuiGuiInfo());
}

// The list has three states: not received, received with entries and received empty. A failed
// answer leaves it not received, while a successful answer without a list means that nothing is
// allowed.
TEST_F(PackageManagerTest, TheAllowListArrives) {
  EXPECT_FALSE(manager().checkAllowTriggerWithPid(23)) << "none before the answer";
  manager().requestPackageGetAllowTriggerList(uid);
  answer(PackageManager::kGetAllowTriggerList, Value::map({{"code", 500}}));
  EXPECT_FALSE(manager().getAllowTriggerList());
  allow({23, 33});
  // Compared with an optional on purpose: an optional that holds false still counts as true in a
  // plain EXPECT_TRUE, which would hide a wrong answer.
  EXPECT_EQ(manager().checkAllowTriggerWithPid(23), std::optional<bool>(true));
  EXPECT_EQ(manager().checkAllowTriggerWithPid(24), std::optional<bool>(false));
  manager().requestPackageGetAllowTriggerList(uid);
  answer(PackageManager::kGetAllowTriggerList, Value::map({{"code", 200}}));
  EXPECT_EQ(manager().getAllowTriggerList(), std::optional<std::vector<std::int64_t>>(std::vector<std::int64_t>{}));
  manager().clearLocalData();
  EXPECT_FALSE(manager().checkAllowTriggerWithPid(23)) << "another account: not received";
}

TEST_F(PackageManagerTest, InfosReachTheirHelpersAndBadEntriesAreDropped) {
  BusRecorder events({"responsePackageGetAllInfo"});
  // Entries are taken one by one: the one without a pid, the text and the number are dropped, and
  // the good ones around them still reach their helpers.
  answerAllInfo(
      Value::list({Value::map({{"pid", 23}, {"gid", 600}, {"endTimestamp", now() + 600}, {"status", 1}, {"level", 3}}),
                   Value::map({{"pid", 6}, {"gid", 1}}), Value::map({{"gid", 601}}), Value("junk"), Value(5)}));
  EXPECT_EQ(manager().getPackageInfo(23)["level"].asInt(), 3);
  EXPECT_TRUE(manager().getPackageInfo(6).isAbsent()) << "the default helper keeps nothing";
  EXPECT_TRUE(box().isExistStorageInfo(23)) << "a running offer goes into the box";
  EXPECT_EQ(events.count("responsePackageGetAllInfo"), 1u);
  auto* looped = dynamic_cast<PackageHelperLooped*>(&manager().getPackageHelper(23));
  ASSERT_TRUE(looped);
  EXPECT_TRUE(looped->getDidGetAllInfo());
  // The same helper object must come back on every call, the default one included, or whatever a
  // helper remembers would be lost between calls.
  EXPECT_EQ(&manager().getPackageHelper(6), &manager().getPackageHelper(6));
  EXPECT_EQ(manager().getPackageHelper(6).getPackageId(), 6);
}

TEST_F(PackageManagerTest, AnAnswerForOnePackageWithoutEntriesIsAFailure) {
  // Package 37 drops its info on a failure.
  manager().setPackageInfo(37, Value::map({{"gid", 1}}));
  ASSERT_TRUE(manager().requestPackageGetOneInfo(uid, 37));
  // The code says success, but the only entry has no pid and is dropped. That leaves nothing for
  // package 37, which is treated as a failure.
  answer(PackageManager::kGetInfo,
         Value::map({{"code", 200}, {"packageInfo", Value::list({Value::map({{"gid", 3}})})}}));
  EXPECT_TRUE(manager().getPackageInfo(37).isAbsent());
}

// A failure undoes the box entry and does not count as a trigger of this launch, so it uses up
// none of the launch limit.
TEST_F(PackageManagerTest, AFailedTriggerTakesThePackageOutOfTheBox) {
  box().addStorageInfo(23, now() + 600, 600, true);
  BusRecorder events({"responsePackageTrigger"});
  ASSERT_TRUE(
      manager().requestPackageTrigger(uid, Value::map({{"pid", 23}, {"gids", Value::list({600})}, {"level", 1}})));
  answer(PackageManager::kTrigger, Value::map({{"code", 5001}}));
  EXPECT_FALSE(box().isExistStorageInfo(23));
  EXPECT_EQ(manager().getPackageLaunchTriggerTimes(23), 0);
  // The answer itself carries only the code; the pid is added from the request so that listeners
  // know which package failed.
  EXPECT_EQ(events.lastOf("responsePackageTrigger"), Value::map({{"code", 5001}, {"pid", 23}}));
}

TEST_F(PackageManagerTest, TheTableListKeepsTableNumbersInOrder) {
  ASSERT_TRUE(manager().requestGetSeatPackageList());
  EXPECT_FALSE(manager().getSeatPackageList()) << "cleared while the request is out";
  // From 8, 35, "x" and 34 the numbers 35 and 34 stay: 8 is not a table package and "x" is no
  // number. The server's order is kept and not sorted.
  answer(PackageManager::kGetSeatPackageList,
         Value::map({{"code", 200}, {"packageIds", Value::list({8, 35, "x", 34})}}));
  EXPECT_EQ(manager().getSeatPackageList(),
            std::optional<std::vector<std::int64_t>>(std::vector<std::int64_t>{35, 34}));
  // Away from an online room package 35 is asked for room level 1 and gets room id 0.
  const auto data = manager().getSeatPackageAlertData();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->fields["roomLevel"].asInt(), 1);
  EXPECT_EQ(data->fields["roomId"].asInt(), 0);
  EXPECT_EQ(data->goodsData->getId(), 1015);
}

// The box list brings an offer of package 10 that ends in 5 seconds, which puts it into the box
// and starts the timer for its end.
TEST_F(PackageManagerTest, TheBoxListArmsTheBrokePackageTimer) {
  manager().requestCommonGetInfo();
  answer(REQUEST_PACKAGE_COMMON_GET_INFO,
         Value::map({{"code", 200},
                     {"bucket", Value::list({Value::map({{"pid", 10},
                                                         {"endTimestamp", now() + 5},
                                                         {"gids", Value::list({Value::map({{"gid", 501}})})}})})}}));
  EXPECT_TRUE(box().isExistStorageInfo(10));
  EXPECT_TRUE(manager().hasPoChanEndTimer());
  server.sent.clear();
  passSeconds(5);
  // The end of the broke package counts as a refusal.
  EXPECT_EQ(manager().getDidRefusedBrokePackageTimes(), 1);
  // A refusal refreshes the condition data and then reports the refused package to the server.
  EXPECT_EQ(sentNames(), (Names{"package_get_conditions", "package_refuse"}));
  EXPECT_EQ(lastRequest(REQUEST_PACKAGE_REFUSE)["pid"].asInt(), 10);
}

TEST_F(PackageManagerTest, APastEndFiresAtTheNextTickOnce) {
  // An end that has already passed does not disturb the timer: it fires within the next 0.02
  // seconds. The further second shows that it does not fire again.
  manager().tickPoChanEndTimer(now() - 100);
  passSeconds(0.02);
  passSeconds(1);
  EXPECT_EQ(manager().getDidRefusedBrokePackageTimes(), 1);
}

// The goods id leads to a package, and the package decides which event is announced, whether all
// infos are asked for again and whether the offer leaves the box. The condition data is asked for
// once after each of these orders.
TEST_F(PackageManagerTest, PaidOrdersAreRoutedToTheirPackage) {
  struct Case {
    std::int64_t goodsId;
    std::string event;
    // Whether the payment sends an info request that names no package.
    bool asksAllInfo;
    // Whether the payment removes the package from the box; checked only for packages the box
    // accepted in the first place.
    bool leavesBox;
  };
  // Goods 569 is the only case that does not fetch all infos again. The first four packages leave
  // the box on payment, the other five rows leave the box as it was.
  const Case cases[] = {
      {600, "package23PayResult", true, true},
      {744, "package29PayResult", true, true},
      {501, std::string(EVENT_GENERAL_PACKAGE_PAY_RESULT), true, true},
      {569, "peakness_package_pay_result", false, true},
      {433, std::string(EVENT_SPECIAL_OFFER_GOLD_PAY_RESULT), true, false},
      {456, "package34PayResult", true, false},
      {475, "package39PayResult", true, false},
      {528, std::string(EVENT_ZHUAN_YUN_PACKAGE_PAY_RESULT), true, false},
      {418, "reset_first_recharge_info", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goodsId);
    const std::int64_t pid = gMgr().getGoodsManager().getGoodsWithId(c.goodsId)->getPackageId();
    box().addStorageInfo(pid, now() + 600, c.goodsId, true);
    // The box need not accept every package, so the entry is looked up before paying and the later
    // check is skipped where there was none.
    const bool boxed = box().isExistStorageInfo(pid);
    // Cleared after the box entry is made, so that the counts below belong to the payment alone.
    server.sent.clear();
    // A new recorder for each case starts its count at zero.
    BusRecorder events({c.event});
    payOrder(c.goodsId);
    EXPECT_EQ(events.count(c.event), 1u);
    EXPECT_EQ(allInfoRequests(), c.asksAllInfo ? 1u : 0u);
    EXPECT_EQ(server.count(REQUEST_GET_PACKAGE_CONDITIONS), 1u);
    if (boxed) { EXPECT_EQ(box().isExistStorageInfo(pid), !c.leavesBox); }
    EXPECT_FALSE(box().getRedPoint(pid, PackageStorageHelper::Goods));
  }
  // Package 22's refusals start again after a purchase.
  EXPECT_EQ(manager().getPackageBuyItem(20)["totalTimes"].asInt(), 1);
}

TEST_F(PackageManagerTest, OrdersOutsidePackagesOrNotPaidChangeLittle) {
  manager();
  // The second argument 0 makes the order a failed one; the manager then sends no request.
  payOrder(600, 0);
  EXPECT_TRUE(server.sent.empty()) << "a failed order changes nothing";
  BusRecorder events({"kUpdateBeanPackageBuyCount"});
  // Without a package number nothing is asked for except the condition data, but the bean
  // package's own count rises and is announced.
  payOrder(411);  // a bean package: no package number
  EXPECT_EQ(sentNames(), (Names{"package_get_conditions"}));
  ASSERT_EQ(events.count("kUpdateBeanPackageBuyCount"), 1u);
  // The idx in the event starts at 1, while the array below starts at 0: both mean the package
  // with goods 411.
  EXPECT_EQ(events.lastOf("kUpdateBeanPackageBuyCount")["data"],
            Value::map({{"idx", 1}, {"gid", 411}, {"buyCount", 1}}));
  EXPECT_EQ(manager().getBeanPackageDataArr()[0]->getBuyCount(), 1);
}

// A refusal count is taken from the condition data when first read and is kept by the manager from
// then on.
TEST_F(PackageManagerTest, RefusalCountersStartFromTheConditionData) {
  manager().requestGetPackageConditions();
  answerConditions(Value::map(
      {{"packageBuyTimes", Value::list({Value::map({{"id", 10}, {"refuseDayTimes", 2}}), Value::map({{"id", 13}})})}}));
  // Package 10 brings refuseDayTimes 2. The record of 13 has no such field, so its count starts at
  // 0.
  EXPECT_EQ(manager().getDidRefusedBrokePackageTimes(), 2);
  EXPECT_EQ(manager().getDidRefusedBrokeRechargeTimes(), 0);
  EXPECT_TRUE(manager().isRefusedBrokeRecharge());
  server.sent.clear();
  // Package 20 is marked as shown first, so that the refusal below has a mark to clear.
  manager().updatePackageShowData(20, true);
  manager().didRefusedBrokeRecharge();
  EXPECT_EQ(manager().getDidRefusedBrokeRechargeTimes(), 1);
  EXPECT_TRUE(conditions().getIsDidAtSeatRefusedBrokeRecharge());
  EXPECT_FALSE(manager().isPackageAlertLayerShowed(20));
  EXPECT_EQ(sentNames(), (Names{"package_get_conditions", "package_refuse"}));
  // The refused quick charge is reported under 13, although the mark it clears belongs to package
  // 20.
  EXPECT_EQ(lastRequest(REQUEST_PACKAGE_REFUSE)["pid"].asInt(), 13);
  manager().didRefusedBrokePackage();
  EXPECT_EQ(manager().getDidRefusedBrokePackageTimes(), 3);
  // New condition data does not reset a count once read; another account does.
  manager().requestGetPackageConditions();
  answerConditions(Value::map());
  EXPECT_EQ(manager().getDidRefusedBrokePackageTimes(), 3);
  // This makes the count be read again. The condition data is empty by now, so it becomes 0 and
  // not the earlier 2.
  manager().clearLocalData();
  EXPECT_EQ(manager().getDidRefusedBrokePackageTimes(), 0);
}

// The package needs three quick charges shown, a player who has not paid, no entry in the box and
// a lucky roll. The test changes one of these at a time.
TEST_F(PackageManagerTest, TheBrokePackageRule) {
  // A fixed seed makes the rolls the same in every run.
  manager().seedRandom(7);
  EXPECT_FALSE(manager().isNeedShowBrokePackage()) << "no quick charge shown yet";
  manager().didShowNormalBrokeCharge();
  manager().didShowNormalBrokeCharge();
  EXPECT_EQ(manager().getDidShowNormalBrokeChargeTimes(), 2);
  EXPECT_FALSE(manager().isNeedShowBrokePackage()) << "2 is below 3";
  manager().didShowNormalBrokeCharge();
  // The table's rate is 50 %: over many rolls both answers come.
  int shown = 0;
  // About 100 of 200 rolls should come up at 50 %, with a spread of some 7, so the bounds of 50
  // and 150 leave a wide margin while still catching a rate that is always or never met.
  for (int i = 0; i < 200; ++i) shown += manager().isNeedShowBrokePackage() ? 1 : 0;
  EXPECT_GT(shown, 50);
  EXPECT_LT(shown, 150);
  // Showing the broke package sets the count of quick charges back to 0, so three more are needed
  // before the next one.
  manager().didShowBrokePackage();
  EXPECT_EQ(getValue(kShowNormalBrokeChargeTimes).asInt(), 0) << "kept in the player store";
  // Back to three, so that the refusals below cannot come from too few quick charges.
  for (int i = 0; i < 3; ++i) manager().didShowNormalBrokeCharge();

  // A paying player never gets it; nor while it is in the box.
  conditions().setPackageConditions(Value::map({{"totalPay", 600}}));
  // A single false could be the roll. Twenty in a row at 50 % would happen by chance about once in
  // a million, so they show that the payment blocks it.
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(manager().isNeedShowBrokePackage());
  // The payment is taken away again, which leaves the box entry as the only reason to refuse.
  conditions().setPackageConditions(Value::map());
  box().addStorageInfo(10, now() + 100, 501, true);
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(manager().isNeedShowBrokePackage());
}

// The steps are checked in a fixed order, and each failure reports only the first step not met.
// The test fulfils them one after another, so the four failures leave four different messages.
TEST_F(PackageManagerTest, FirstRechargeTestSteps) {
  // The messages are only collected with this debug switch on.
  setValue(PackageManager::kIsShowDebugToast, true);
  loggedIn = false;
  EXPECT_FALSE(manager().checkRechargePackage());
  loggedIn = true;
  EXPECT_FALSE(manager().checkRechargePackage());
  conditions().setIsDidAtSeatRefusedBrokeRecharge(true);
  reliefLeft = true;
  EXPECT_FALSE(manager().checkRechargePackage());
  reliefLeft = false;
  EXPECT_FALSE(manager().checkRechargePackage()) << "no package 20 offer without its buy record";
  // A record with totalTimes 0 says that the package is known and not bought yet, which is not the
  // same as having no record.
  conditions().setPackageConditions(
      Value::map({{"packageBuyTimes", Value::list({Value::map({{"id", 20}, {"totalTimes", 0}})})}}));
  registerDays = 3;
  EXPECT_TRUE(manager().checkRechargePackage());
  EXPECT_EQ(packageToasts,
            (std::vector<std::string>{"首充礼包：玩家未登录", "首充礼包：玩家没有在牌局拒绝过破产快充和破产礼包",
                                      "首充礼包：玩家还有救济", "首充礼包：没找到礼包"}));
}

TEST_F(PackageManagerTest, ReturningPlayerInfoAndItsBox) {
  BusRecorder events({EVENT_RESPONSE_HUIGUI_INFO, EVENT_UPDATE_HUIGUI});
  ASSERT_TRUE(manager().requestHuiGuiInfo());
  // didAward 2 marks a day already claimed and 1 a day still open: the first day is claimed, the
  // second is not.
  const Value awards =
      Value::list({Value::map({{"id", 1}, {"didAward", 2}}), Value::map({{"id", 2}, {"didAward", 1}})});
  answer(REQUEST_HUI_GUI_GET_INFO, Value::map({{"code", 200},
                                               {"endTimestamp", now() + 3600},
                                               {"today", 5},
                                               {"awardList", awards},
                                               {"chargeInfo", Value::list({Value::map({{"gid", 526}, {"didBuy", 0}})})},
                                               {"isTrigge", 1}}));
  ASSERT_TRUE(manager().getHuiGuiInfo());
  // The answer says day 5 but has two rows, so day 2 is used, and its award is still open.
  EXPECT_FALSE((*manager().getHuiGuiInfo())["didSign"].asBool()) << "today is lowered to the last row";
  EXPECT_TRUE(box().isExistStorageInfo(5));
  EXPECT_EQ(box().getShowPackageStorageTipPid(), 5);
  EXPECT_TRUE(box().getRedPoint(5, PackageStorageHelper::Award));
  EXPECT_FALSE(manager().getIsHuiGuiAwardDone());

  manager().requestHuiGuiGetSignAward();
  answer(REQUEST_HUI_GUI_GET_SIGN_INFO, Value::map({{"code", 200}}));
  EXPECT_TRUE(manager().getIsHuiGuiAwardDone());
  EXPECT_TRUE((*manager().getHuiGuiInfo())["didSign"].asBool());
  // The entry stays until both parts are done: the award claimed and the offer bought. Claiming
  // alone does not remove it.
  EXPECT_TRUE(box().isExistStorageInfo(5)) << "not bought yet";
  // Goods 526 is the one offer in chargeInfo, so this purchase completes the package.
  payOrder(526);
  EXPECT_EQ(events.count(EVENT_UPDATE_HUIGUI), 1u);
  EXPECT_FALSE(box().isExistStorageInfo(5));

  manager().requestHuiGuiInfo();
  // A failed answer drops the info kept from before instead of leaving old data in place, and the
  // red point goes with it.
  answer(REQUEST_HUI_GUI_GET_INFO, Value::map({{"code", 500}}));
  EXPECT_FALSE(manager().getHuiGuiInfo());
  EXPECT_FALSE(box().getRedPoint(5, PackageStorageHelper::Goods));
}

// Each case spoils one field and keeps the others in order, so the refusal can be traced to that
// field. A running end time and isTrigge 1 would otherwise put the package into the box.
TEST_F(PackageManagerTest, AReturningPlayerRecordOfTheWrongFormIsRefusedWhole) {
  struct Case {
    const char* what;
    Value awardList;
    Value chargeInfo;
    Value today;
  };
  const Value day = Value::map({{"id", 1}, {"didAward", 1}});
  const Case cases[] = {
      {"award days as an object", Value::map({{"1", day}, {"2", day}}), Value::list(), Value(2)},
      {"an award day that is no record", Value::list({day, Value(7)}), Value::list(), Value(2)},
      {"offers as an object", Value::list({day}), Value::map({{"gid", 526}}), Value(1)},
      {"a day as text", Value::list({day}), Value::list(), Value("1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same manager serves all cases, so each one also shows that nothing of the previous
    // answer stayed behind.
    ASSERT_TRUE(manager().requestHuiGuiInfo());
    answer(REQUEST_HUI_GUI_GET_INFO, Value::map({{"code", 200},
                                                 {"endTimestamp", now() + 3600},
                                                 {"today", c.today},
                                                 {"awardList", c.awardList},
                                                 {"chargeInfo", c.chargeInfo},
                                                 {"isTrigge", 1}}));
    EXPECT_FALSE(manager().getHuiGuiInfo()) << "nothing of the record is kept";
    EXPECT_FALSE(box().isExistStorageInfo(5)) << "no box entry from a refused record";
    // Claiming the day's award then has nothing to mark (it used to write past an empty list).
    manager().requestHuiGuiGetSignAward();
    answer(REQUEST_HUI_GUI_GET_SIGN_INFO, Value::map({{"code", 200}}));
    EXPECT_FALSE(manager().getHuiGuiInfo());
  }
}

TEST_F(PackageManagerTest, UnlimitedGoldNeedsAUid) {
  uid = 0;
  // The result converts to false and carries its reason as text; the uid is checked before
  // anything is sent.
  const CommerceSend sent = manager().requestPackage18Info();
  EXPECT_FALSE(sent);
  EXPECT_EQ(sent.reason, "参数错误");
  EXPECT_TRUE(server.sent.empty());
}

}  // namespace
}  // namespace mj
