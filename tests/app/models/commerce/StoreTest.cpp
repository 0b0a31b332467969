#include <gtest/gtest.h>

#include "app/configs/ProtoConfig.h"
#include "app/models/commerce/CommerceTestSupport.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/pay/PayManager.h"
#include "app/models/seatProps/SeatPropsManager.h"
#include "app/models/store/StoreManager.h"

namespace mj {
namespace {

using commercetest::BusRecorder;
using commercetest::CommerceTest;

class StoreTest : public CommerceTest {
 protected:
  // The base fixture is set up first and these values are laid over it. Release mode is the
  // default here; a case that needs a debug build turns it off itself.
  void SetUp() override {
    CommerceTest::SetUp();
    params["payTypeList"] = "2";
    params["payTypeListSupport"] = "2";
    commerceServices().releaseBuild = true;
  }
  StoreManager& store() { return gMgr().getStoreManager(); }
  // Keeps the order of the tabs, so the comparisons check their sequence as well as which ones are
  // there.
  static std::vector<std::int64_t> ids(const std::vector<std::shared_ptr<StoreTabData>>& tabs) {
    std::vector<std::int64_t> out;
    for (const auto& t : tabs) out.push_back(t->getTId());
    return out;
  }
};

TEST_F(StoreTest, TabsFollowTheStoreMode) {
  struct Case {
    const char* review;
    bool release;
    bool showAll;
    std::vector<std::int64_t> tabs;
  };
  // With shenHeOpen at "1", tab 5 goes and tabs 6 and 7 come in. A debug build that shows all
  // goods has all seven, with 5 still in front.
  const Case cases[] = {
      {"0", true, false, {5, 1, 2, 3, 4}},
      {"1", true, false, {1, 2, 3, 4, 6, 7}},
      {"0", true, true, {5, 1, 2, 3, 4}},  // the debug setting counts only in debug builds
      {"0", false, true, {5, 1, 2, 3, 4, 6, 7}},
  };
  for (const Case& c : cases) {
    // Drops the managers of the case before, so that the store is made anew under this case's
    // settings and does not answer with tabs from the last one.
    clearManagers();
    params["shenHeOpen"] = c.review;
    commerceServices().releaseBuild = c.release;
    setValue("testShowAllGoods", c.showAll);
    EXPECT_EQ(ids(store().getTabDataArr()), c.tabs) << c.review << c.release << c.showAll;
  }
}

TEST_F(StoreTest, TablePropSubTabsStayRemovedOnceThePropsAreOff) {
  gMgr().getSeatPropsManager().setSeatPropsOpen(false);
  EXPECT_EQ(ids(store().getSubTabDataArrByTabId(3)), (std::vector<std::int64_t>{303}));
  gMgr().getSeatPropsManager().setSeatPropsOpen(true);
  // Turning the props on again does not bring the removed sub-tabs back: the list read while they
  // were off stays as it is. Tab 4 keeps its six sub-tabs throughout.
  EXPECT_EQ(ids(store().getSubTabDataArrByTabId(3)), (std::vector<std::int64_t>{303}));
  EXPECT_EQ(ids(store().getSubTabDataArrByTabId(4)), (std::vector<std::int64_t>{401, 402, 403, 404, 405, 406}));
}

TEST_F(StoreTest, RowsAndGoodsOfATab) {
  const auto rows = store().getStoreDataArrWithTid(1);
  ASSERT_GE(rows.size(), 2u);
  // Rows may share a sequence number, hence "less or equal". The size check above ensures that at
  // least one pair is compared.
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_LE(rows[i - 1]->getSeq(), rows[i]->getSeq());
  EXPECT_TRUE(store().getStoreDataArrWithTid(std::nullopt).empty());
  // Held by reference on purpose: the address check below shows that a second call gives the same
  // list, which a copy could not show.
  const auto& goods = store().getGoodsDataArrWithTid(1);
  ASSERT_FALSE(goods.empty());
  EXPECT_EQ(&goods, &store().getGoodsDataArrWithTid(1));  // made once
  for (const auto& g : goods) EXPECT_TRUE(gMgr().getGoodsManager().getGoodsWithId(g->getId()));
  EXPECT_EQ(store().getGoodsDataArrWithSubTid(301).front()->getId(), 1006);
}

TEST_F(StoreTest, TheFreePackageOncePerDay) {
  EXPECT_FALSE(store().getFreePackageGoodsData());
  store().setFreePackageOpen(true);
  const auto offer = store().getFreePackageGoodsData();
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->getId(), -2);
  EXPECT_TRUE(offer->getIsFree());
  // An open, untaken free package also lights the shop button and supplies its text.
  EXPECT_EQ(store().getIsHasUnread().second, "免费金币");
  BusRecorder events({"responseGetFreePackageAward"});
  ASSERT_TRUE(store().requestGetFreePackageAward(uid));
  server.answer("shopping_get_free_package_award",
                Value::map({{"code", 200}, {"items", Value::list({Value::map({{"id", 101}, {"count", 800}})})}}));
  EXPECT_EQ(events.lastOf("responseGetFreePackageAward")["data"]["items"].size(), 1u);
  EXPECT_FALSE(store().getFreePackageGoodsData());
  passSeconds(86400);
  EXPECT_TRUE(store().getFreePackageGoodsData());
  // Already taken elsewhere today: marked, no reward.
  store().requestGetFreePackageAward(uid);
  server.answer("shopping_get_free_package_award", Value::map({{"code", 2038}}));
  // Code 2038 uses up today's package just as a successful answer does. The event still goes out,
  // but without data, so a listener must cope with its absence.
  EXPECT_FALSE(store().getFreePackageGoodsData());
  EXPECT_TRUE(events.lastOf("responseGetFreePackageAward")["data"].isAbsent());
  EXPECT_EQ(store().requestGetFreePackageAward(std::nullopt).reason, "参数错误");
}

TEST_F(StoreTest, TheShopButtonsRedPoint) {
  loggedIn = false;
  EXPECT_FALSE(store().getIsHasUnread().first);
  loggedIn = true;
  adAllowedPositions.insert(17);
  // The last reward was 59 seconds ago, one short of the 60 the ad needs. The single second passed
  // below makes it ready and turns the red point on.
  adInfos[17] = Value::map({{"lastAwardTime", env->deviceNow - 59}, {"awardFlag", true}, {"awardTimes", 3}});
  store().setFreePackageOpen(true);  // not looked at while the ad is allowed
  // Thirty days after registration keeps the first-purchase hint out of the answer, which leaves
  // the ad as the only thing tested here.
  registerDays = 30;
  EXPECT_FALSE(store().getIsHasUnread().first);
  passSeconds(1);
  EXPECT_EQ(store().getIsHasUnread(), (std::pair<bool, std::optional<std::string>>{true, "免费金币"}));
  const auto video = store().getVideoGoodsData();
  ASSERT_TRUE(video);
  EXPECT_EQ(video->getPriceRatioDesc(), "还能领取 3 次");
  // Without awardFlag and awardTimes the ad counts as unlimited. The reward time is now, so the
  // wait starts over and the red point is off again.
  adInfos[17] = Value::map({{"lastAwardTime", env->deviceNow}});
  EXPECT_EQ(store().getVideoGoodsData()->getPriceRatioDesc(), "无限领取");
  EXPECT_FALSE(store().getIsHasUnread().first);
  // New players see the first-purchase doubles while a goods still offers them.
  registerDays = 7;
  EXPECT_EQ(store().getIsHasUnread().second, "首次双倍");
  gMgr().getPayManager().addRecord(202);
  // Marks each goods that has first-purchase items as bought, across all tabs. One left unrecorded
  // would keep the hint alive for a new player.
  for (const auto& tab : store().getTabDataArr()) {
    for (const auto& g : store().getGoodsDataArrWithTid(tab->getTId())) {
      if (g->getFirstItems().isList() && !g->getFirstItems().empty()) gMgr().getPayManager().addRecord(g->getId());
    }
  }
  EXPECT_FALSE(store().isExistFirstItemsGoods());
  EXPECT_FALSE(store().getIsHasUnread().first);
  // Made only now, so that updates sent earlier in this test are not counted.
  BusRecorder events({"kDidUpdateStoreIsHasUnread"});
  store().setIsHasUnread(true);
  EXPECT_EQ(events.count("kDidUpdateStoreIsHasUnread"), 1u);
}

TEST_F(StoreTest, RebateTitlesAndGifts) {
  struct Case {
    double value;
    std::optional<std::string> title;
  };
  // Up to 100 the value is shown as a percentage, above that as a multiple without trailing zeros:
  // 150 / 100 gives "1.5倍" and 200 gives "2倍". Zero has no title.
  const Case cases[] = {{0, std::nullopt}, {30, "30%"}, {100, "100%"}, {101, "1.01倍"}, {150, "1.5倍"}, {200, "2倍"}};
  for (const Case& c : cases) EXPECT_EQ(store().getRebateTitle(c.value), c.title) << c.value;
  const auto rebateGoods = gMgr().getGoodsManager().getGoodsWithId(201);  // 10000 gold, rebate on
  // The goods allows a rebate, but with the store's rebate value still at 0 there is no gift.
  EXPECT_FALSE(store().getRebateGiftItemData(rebateGoods));
  store().setRebateValue(30);
  auto gift = store().getRebateGiftItemData(rebateGoods);
  ASSERT_TRUE(gift);
  // 30 percent of the 10000 gold is 3000; at 200 percent the gift is 20000, more than the purchase
  // itself.
  EXPECT_EQ(gift->getCount(), 3000);
  EXPECT_TRUE(gift->getIsRebateGift());
  EXPECT_EQ(rebateGoods->getItems().at(0)["count"].asInt(), 10000);  // the goods' row is untouched
  store().setRebateValue(200);
  EXPECT_EQ(store().getRebateGiftItemData(rebateGoods)->getCount(), 20000);
  const auto first = store().getFirstGiftItemDataArr(*gMgr().getGoodsManager().getGoodsWithId(202));
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(first[0]->getIsFirstGift());
}

TEST_F(StoreTest, TheRebateAnswerMarksTabsAndAsksAgainAtItsEnd) {
  BusRecorder events({"responseShopRebateGetInfo"});
  // Each %s takes the rebate title, so buffTimes 30 turns "送%s" into "送30%". The end of the
  // campaign lies 60 seconds ahead.
  const Value answer = Value::map({{"code", 200},
                                   {"hallMallTips", "返利%s"},
                                   {"mallTips", "送%s"},
                                   {"payTips", "多送%s"},
                                   {"payConfirmTips", "rebate_tip.png"},
                                   {"buffTimes", 30},
                                   {"buffTimestamp", env->deviceNow + 60}});
  ASSERT_TRUE(store().requestShopRebateGetInfo(uid));
  server.answer("shopping_rebate_get_info", answer);
  EXPECT_EQ(events.count("responseShopRebateGetInfo"), 1u);
  EXPECT_EQ(store().getRebateHomeRedPointTitle(), "返利30%");
  // The value passed in is used for this title, not the campaign's 30, hence "2倍".
  EXPECT_EQ(store().getPayRebateRedPointTitle(200), "多送2倍");
  EXPECT_EQ(downloads, std::vector<std::string>{"rebate_tip.png"});
  for (const auto& tab : store().getTabDataArr()) {
    const bool marked = tab->getTId() == 1 || tab->getTId() == 2;
    EXPECT_EQ(tab->getHasRedPoint(), marked) << tab->getTId();
    if (marked) { EXPECT_EQ(tab->getRedBubble(), Value("送30%")); }
  }
  EXPECT_EQ(store().getIsHasUnread().second, "返利30%");
  EXPECT_TRUE(store().hasRebateTimer());
  // Reaching the end time makes the store ask again by itself: one request from the test and one
  // from the timer make 2.
  passSeconds(60);
  EXPECT_EQ(server.count("shopping_rebate_get_info"), 2u);
  // A failed answer leaves the campaign; one whose end has passed sets no new re-ask.
  server.answer("shopping_rebate_get_info", Value::map({{"code", 500}}));
  EXPECT_EQ(store().getRebateValue(), 30);
  store().requestShopRebateGetInfo(uid);
  Value ended = answer;
  // One second in the past: the answer is accepted with code 200, but no timer is set for an end
  // that is already over.
  ended.set("buffTimestamp", env->deviceNow - 1);
  server.answer("shopping_rebate_get_info", ended);
  EXPECT_FALSE(store().hasRebateTimer());
}

TEST_F(StoreTest, BuyingWithDiamonds) {
  BusRecorder events({"responseBuyGoods"});
  EXPECT_EQ(store().requestBuyGoods(uid, std::nullopt).reason, "参数错误");
  ASSERT_TRUE(store().requestBuyGoods(uid, 1006));
  EXPECT_EQ(server.last(REQUEST_SHOP_BUY_GOODS)->getRequestModel(), Value::map({{"uid", uid}, {"goodsId", 1006}}));
  server.answer(REQUEST_SHOP_BUY_GOODS,
                Value::map({{"code", 200}, {"items", Value::list({Value::map({{"id", 20001}, {"count", 1}})})}}));
  // The purchase is reported to the marquee on success only, so the count stays at 1 after code
  // 2200. The event goes out both times, and listeners tell the outcomes apart by its code.
  EXPECT_EQ(marqueeBuys, 1);
  EXPECT_EQ(events.lastOf("responseBuyGoods")["goodsId"].asInt(), 1006);
  store().requestBuyGoods(uid, 1006);
  server.answer(REQUEST_SHOP_BUY_GOODS, Value::map({{"code", 2200}}));
  EXPECT_EQ(marqueeBuys, 1);
  EXPECT_EQ(events.lastOf("responseBuyGoods")["code"].asInt(), 2200);
}

}  // namespace
}  // namespace mj
