/*
 * Drives the activity manager's tab list from two sides: local tabs built from replaceable
 * services, switches and day flags, and server activities taken from list answers of the test
 * server. The fixture gives access to the manager, reads the ids in tab order and plays one list
 * exchange. Services are lambdas that often capture test variables by reference, so changing a
 * variable and asking the manager again shows how a tab's place, red point or presence reacts.
 * Tests that look at posted events create their recorder before the exchange that posts them.
 */
#include <gtest/gtest.h>

#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/liveops/LiveOpsTestSupport.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/hongbao/HongBaoManager.h"
#include "app/network/NetCode.h"

namespace mj::liveopstest {
namespace {

class ActivityCentreTest : public LiveOpsTest {
 protected:
  ActivityManager& activity() { return gMgr().getActivityManager(); }
  // Keeps the manager's own order, so comparing the result with a literal list checks the sorting
  // as well as which tabs are offered.
  std::vector<std::int64_t> tabIds() {
    std::vector<std::int64_t> out;
    for (const auto& t : activity().getAllActivityData()) out.push_back(t->getId());
    return out;
  }
  // Plays one full list exchange and returns once it has ended. Absent `rows` leave the
  // "activitys" key out of the answer, which is not the same as sending an empty list. The count
  // taken beforehand lets a test call this repeatedly: waiting for `before + 1` waits for this
  // exchange and is not satisfied by an earlier one.
  void listAnswer(const Value& rows, int code = 200) {
    const std::size_t before = server_->count(std::string(REQUEST_ACTIVITY_LIST));
    Value a = Value::map({{"code", code}});
    if (!rows.isAbsent()) a.set("activitys", rows);
    answer(std::string(REQUEST_ACTIVITY_LIST), a);
    ASSERT_TRUE(activity().requestActivityList(Value(kPlayerUid)));
    ASSERT_TRUE(exchanged(std::string(REQUEST_ACTIVITY_LIST), before + 1));
  }
};

TEST_F(ActivityCentreTest, TabsAreOrderedByTheirCurrentPlaceThenById) {
  // Captured by reference below, so setting it to 0 later changes what the sign-in tab reports
  // without installing the service again.
  std::int64_t unreadSigns = 1;
  services().sign02022UnreadNum = [&] { return unreadSigns; };
  services().packageInfo = [](std::int64_t pid) -> Value {
    if (pid == 34) return Value::map({{"drawTimes", 2}});
    if (pid == 38) return Value::map({{"isAbleBuy", true}});
    return Value();
  };
  EXPECT_EQ(tabIds(), (std::vector<std::int64_t>{kSignId, kPackage34Id, kPackage38Id, kExchangeCodeId}));
  auto lucky = activity().getActivityDataWithId(kPackage34Id);
  ASSERT_TRUE(lucky);
  EXPECT_TRUE(lucky->getHasRedPoint());
  // The red point's number comes from the package's `drawTimes` of 2.
  EXPECT_EQ(lucky->getRedPointNum(), 2);
  EXPECT_FALSE(activity().getActivityDataWithId(kExchangeCodeId)->getHasRedPoint());

  // The sign-in wheel without unread draws moves behind the others.
  unreadSigns = 0;
  EXPECT_EQ(tabIds(), (std::vector<std::int64_t>{kPackage34Id, kPackage38Id, kExchangeCodeId, kSignId}));
  // 992 is the place the sign-in tab takes once nothing is unread, large enough to sort it behind
  // the exchange-code tab.
  EXPECT_EQ(activity().getActivityDataWithId(kSignId)->getCurrentSeq(), 992);
  // Local tabs are the same objects for the run.
  EXPECT_EQ(activity().getActivityDataWithId(kSignId), activity().getLocalActivityDataWithId(kSignId));
}

TEST_F(ActivityCentreTest, TheDailyFirstRechargeTabMovesBackOnceTodaysPurchasesAreUsedUp) {
  std::int64_t boughtToday = 0;
  services().packageAlertData = [](std::int64_t pid) { return pid == 19 ? Value::map({{"buyNum", 1}}) : Value(); };
  services().packageBuyItem = [&](std::int64_t) { return Value::map({{"dayTimes", boughtToday}}); };
  auto tab = activity().getPackage19ActivityData();
  ASSERT_TRUE(tab);
  EXPECT_TRUE(tab->getHasRedPoint());
  EXPECT_EQ(tab->getCurrentSeq(), 4);
  // Seeing the red point once today clears it but does not move the tab: the place stays 4 because
  // it depends on purchases, not on the flag.
  setTodayValue(kIsDidShowDailyFirstRedPoint, true);
  tab = activity().getPackage19ActivityData();
  EXPECT_FALSE(tab->getHasRedPoint());
  EXPECT_EQ(tab->getCurrentSeq(), 4);
  // `buyNum` allows 1 purchase and `dayTimes` is now 1, so today's allowance is used up and the
  // place goes from 4 to 998.
  boughtToday = 1;
  EXPECT_EQ(activity().getPackage19ActivityData()->getCurrentSeq(), 998);
  // Looking the tab up by its id must give the same recomputed place as the dedicated getter.
  EXPECT_EQ(activity().getActivityDataWithId(kPackage19Id)->getCurrentSeq(), 998);
}

TEST_F(ActivityCentreTest, TheRechargePackageTabNeverShowsWhileTheDailyFirstRechargeIsOn) {
  services().currentPackageData = [] { return Value::map({{"id", 300}, {"name", "超值礼包"}}); };
  EXPECT_FALSE(activity().getActivityDataWithId(kPackageId));  // the switch is on by default
  // With the daily first recharge switched off, the package offered by the service gets its tab,
  // named after the package.
  switches[std::string(kConfigPackage19Open)] = false;
  auto tab = activity().getActivityDataWithId(kPackageId);
  ASSERT_TRUE(tab);
  EXPECT_EQ(tab->getName(), "超值礼包");
  EXPECT_TRUE(tab->getHasRedPoint());
  // The flag for today takes away the red point while the tab itself stays.
  setTodayValue(kIsDidShowPackageRedPoint, true);
  EXPECT_FALSE(activity().getActivityDataWithId(kPackageId)->getHasRedPoint());
}

TEST_F(ActivityCentreTest, TheSpecialOfferTabCountsTheGiftsNotBoughtYet) {
  // One of the five offered gifts starts as bought, which leaves 5 - 1 = 4 for the red point's
  // number.
  std::set<std::int64_t> bought{406};
  // The goods of the shipped table are all sold here.
  services().goodsConfig = [] { return excel::table("GoodsClientConfig"); };
  services().goodsWithId = [](std::int64_t id) {
    for (const Value& row : excel::table("GoodsClientConfig").items()) {
      if (row["id"].asInt() == id) return row;
    }
    return Value();
  };
  services().payTypeIds = [] { return Value::list({1, 2}); };
  services().payCount = [&](std::int64_t id) { return bought.contains(id) ? std::int64_t{1} : 0; };
  auto tab = activity().getSpecialOfferGiftActivityData();
  ASSERT_TRUE(tab);
  EXPECT_TRUE(tab->getHasRedPoint());
  EXPECT_EQ(tab->getRedPointNum(), 4);
  // Viewing the offers clears the red point although four gifts can still be bought.
  activity().setViewedSpecialOfferGift(true);
  EXPECT_FALSE(activity().getSpecialOfferGiftActivityData()->getHasRedPoint());

  const Value offers = activity().getSpecialOfferGiftData();
  ASSERT_EQ(offers.size(), 5u);
  std::vector<std::int64_t> order;
  for (const Value& o : offers.items()) order.push_back(o["id"].asInt());
  // Gifts not bought yet come first in id order, and the bought 406 moves to the end in spite of
  // having the lowest id.
  EXPECT_EQ(order, (std::vector<std::int64_t>{407, 408, 409, 410, 406}));
  EXPECT_EQ(offers[0]["infoImg"].str(), "#activity_001_icon_12.png");
  EXPECT_EQ(offers[0]["rmb"].asInt(), 12);

  // With all five bought there is nothing left to sell, so the tab disappears.
  bought = {406, 407, 408, 409, 410};
  EXPECT_FALSE(activity().getSpecialOfferGiftActivityData());
  bought.clear();
  // Nothing is bought now, so the missing pay types alone are what keeps the tab away.
  services().payTypeIds = [] { return Value::list(); };
  EXPECT_FALSE(activity().getSpecialOfferGiftActivityData());
}

TEST_F(ActivityCentreTest, TheListAnswerSetsRedPointsAndBubblesAndAFailureKeepsTheList) {
  EventRecorder events{"responseActivityList"};
  // Marked as viewed before the list arrives, because the answer is what works out the bubble: 602
  // asks for one below and must not get it.
  activity().setViewedActivityTpl(602, true);
  listAnswer(Value::list(
      {Value::map({{"id", 601}, {"count", 2}, {"isNeedRedPoint", true}, {"isNeedBubble", true}, {"seq", 30}}),
       Value::map({{"id", 602}, {"count", 1}, {"isNeedBubble", true}, {"seq", 31}})}));
  ASSERT_TRUE(activity().getActivityListData());
  const auto& list = *activity().getActivityListData();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_TRUE(list[0]->getHasRedPoint());
  EXPECT_EQ(list[0]->getRedPointNum(), 2);
  EXPECT_TRUE(list[0]->getHasBubble());
  // 602 does not ask for a red point, so it has none, yet its count of 1 is still kept as the
  // number.
  EXPECT_FALSE(list[1]->getHasRedPoint());
  EXPECT_EQ(list[1]->getRedPointNum(), 1);
  EXPECT_FALSE(list[1]->getHasBubble());
  EXPECT_EQ(activity().getUnreadBubble(), Value("有新活动"));
  ASSERT_EQ(events.count("responseActivityList"), 1u);
  EXPECT_EQ(events.events[0].msg["data"][0]["id"].asInt(), 601);
  // Viewed templates are stored under the id written as text, so the key is "602" and not a
  // number.
  EXPECT_EQ(getValue(kViewedActivityTpls)["602"], Value(true));

  // The failed answer carries a row on purpose: 603 must not replace or join the two activities
  // held. The event is still posted, with code 500, so listeners learn of the failure.
  listAnswer(Value::list({Value::map({{"id", 603}})}), 500);
  EXPECT_EQ(activity().getActivityListData()->size(), 2u);
  EXPECT_EQ(events.events.back().msg["code"].asInt(), 500);

  // A successful empty answer empties the list and leaves the bubble as it was.
  listAnswer(Value());
  EXPECT_TRUE(activity().getActivityListData()->empty());
  EXPECT_EQ(activity().getUnreadBubble(), Value("有新活动"));
}

TEST_F(ActivityCentreTest, StoreReviewDropsTheExchangeTabAndServerActivitiesThatNeedPayment) {
  // The switch has to be on before the answer is handled, since the list is already filtered when
  // it is read: of three rows only 503, which needs no payment, remains.
  switches[std::string(kConfigShenHeOpen)] = true;
  listAnswer(Value::list({Value::map({{"id", 501}, {"isNeedPay", true}}),
                          Value::map({{"id", 502}, {"isNeedPay", true}}), Value::map({{"id", 503}})}));
  ASSERT_EQ(activity().getActivityListData()->size(), 1u);
  EXPECT_EQ(activity().getActivityListData()->front()->getId(), 503);
  const auto ids = tabIds();
  EXPECT_EQ(std::count(ids.begin(), ids.end(), kExchangeCodeId), 0);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 503), 1);
  EXPECT_FALSE(activity().doesActivityOpen());
}

TEST_F(ActivityCentreTest, PopUpModes) {
  texts[std::string(kConfigActivityPopupMode)] = Value("2");
  // In mode "2" the question itself uses up the day's pop-up: the first call says yes, the second
  // no, and a day later it is yes again.
  EXPECT_TRUE(activity().isPopupActivityAlert());
  EXPECT_FALSE(activity().isPopupActivityAlert());
  at(kNow + kDay);
  EXPECT_TRUE(activity().isPopupActivityAlert());

  texts[std::string(kConfigActivityPopupMode)] = Value("1");
  // In mode "1" asking uses up nothing. The answer stays yes until `didShowActivityAlert` reports
  // the pop-up as shown, and the change of day brings it back.
  EXPECT_TRUE(activity().isPopupActivityAlert());
  activity().didShowActivityAlert();
  EXPECT_FALSE(activity().isPopupActivityAlert());
  changeDay();
  EXPECT_TRUE(activity().isPopupActivityAlert());

  texts[std::string(kConfigActivityPopupMode)] = Value("3");
  EXPECT_FALSE(activity().isPopupActivityAlert());
}

TEST_F(ActivityCentreTest, TheHomeButtonTitleNamesTheMostWantedKindOfTab) {
  // One combination of tab kinds and the title it must lead to.
  struct Case {
    const char* name;
    std::function<void()> prepare;
    Value title;  // absent: no tab has a red point
  };
  auto cashOut = [this] {
    auto& hb = gMgr().getHongBaoManager();
    hb.setOpen(true);
    hb.responseGetHongBaoInfo(*answered(std::string(REQUEST_GET_RED_INFO), Value::map({{"code", 200}, {"red", 1000}})));
  };
  auto luckyPick = [this] {
    services().packageInfo = [](std::int64_t pid) { return pid == 38 ? Value::map({{"isAbleBuy", true}}) : Value(); };
  };
  // Single kinds come first, then combinations that fix the ranking: a lucky pick beats a
  // cash-out, and new-player red packets beat a waiting sign-in draw. A cash-out alone gives the
  // number 1 instead of a text.
  const Case cases[] = {
      {"nothing", [] {}, Value()},
      {"cash-out alone", cashOut, Value(1)},
      {"sign-in alone", [this] { services().sign02022UnreadNum = [] { return std::int64_t{1}; }; }, Value("有金币")},
      {"lucky pick alone", luckyPick, Value("有优惠")},
      {"lucky package with draws",
       [this] {
         services().packageInfo = [](std::int64_t pid) { return pid == 34 ? Value::map({{"drawTimes", 1}}) : Value(); };
       },
       Value("有金币")},
      {"lucky pick and cash-out",
       [&] {
         luckyPick();
         cashOut();
       },
       Value("有优惠")},
      {"new-player red packets",
       [this] {
         services().registerTime = []() -> std::optional<std::int64_t> { return kNow; };
         auto& hb = gMgr().getHongBaoManager();
         hb.setOpen(true);
         hb.updateRedInfo(Value::map({{"redSignOpen", true}, {"redSignStatus", 0}, {"redSignNowDay", 1}}));
         services().sign02022UnreadNum = [] { return std::int64_t{1}; };
       },
       Value("有红包")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Managers and services are rebuilt before `prepare`, otherwise the red points of the previous
    // case would still count. The order matters too, since resetting afterwards would undo the
    // preparation.
    clearManagers();
    resetLiveOpsServices();
    installServices();
    c.prepare();
    // A marker that no case produces: if no tab is unread, the title must still read "before",
    // which shows that it was left alone and not cleared.
    activity().setUnreadTitle(Value("before"));
    EXPECT_EQ(activity().getIsHasUnread(), !c.title.isAbsent());
    EXPECT_EQ(activity().getUnreadTitle(), c.title.isAbsent() ? Value("before") : c.title);
  }
  // A sign-in draw is waiting, yet without a login nothing counts as unread.
  loggedIn = false;
  services().sign02022UnreadNum = [] { return std::int64_t{1}; };
  EXPECT_FALSE(activity().getIsHasUnread());
}

TEST_F(ActivityCentreTest, TheListIsAskedForWithTheUidOnly) {
  // Without a uid the request is refused on the spot, with a reason for the caller.
  const RequestResult none = activity().requestActivityList(Value());
  EXPECT_FALSE(none);
  EXPECT_EQ(none.reason, "参数错误");
  listAnswer(Value::list());
  EXPECT_EQ(lastRequest(std::string(REQUEST_ACTIVITY_LIST)), Value::map({{"uid", kPlayerUid}}));
  activity().setOpenActivityId(kSignId);
  // Losing the socket forgets which activity was open.
  sendMsg(EVENT_SOCKET_CLOSE);
  EXPECT_FALSE(activity().getOpenActivityId());
}

}  // namespace
}  // namespace mj::liveopstest
