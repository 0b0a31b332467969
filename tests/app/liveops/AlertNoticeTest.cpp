/*
 * Checks the alert texts and the login notice through the managers that gMgr() hands out, on the
 * stores, clock and fake server of LiveOpsTest. The alert cases fill one table row repeatedly and
 * compare what the caller holds with what the manager keeps. The notice cases either hand a notice
 * straight to updateNoticeInfo() or fetch it from the fake server. They then read the fetched and
 * shown flags, which depend on the stored last id and today's flag.
 */
#include <gtest/gtest.h>

#include "app/configs/NoticeModelIdConfig.h"
#include "app/liveops/LiveOpsTestSupport.h"
#include "app/models/alert/AlertManager.h"
#include "app/models/notice/NoticeManager.h"
#include "app/network/NetCode.h"

namespace mj::liveopstest {
namespace {

// ---- alert texts -------------------------------------------------------------------------------

class AlertManagerTest : public LiveOpsTest {
 protected:
  AlertManager& alerts() { return gMgr().getAlertManager(); }
};

TEST_F(AlertManagerTest, FillsPlaceholdersFromTheTemplateOnEveryCallAndHandsOutCopies) {
  auto first = alerts().getAlertData(4, Value::map({{"price", "6元"}, {"giftDesc", "获得6万金币"}}));
  ASSERT_TRUE(first);
  EXPECT_EQ((*first)["msg"].str(),
            "哇，主人！天上掉下来一个雀神专属礼包！\n只需花6元即可获得6万金币\n全国只有1%的人有机会碰到噢！");
  EXPECT_EQ((*first)["title"].str(), "退出游戏");
  EXPECT_EQ((*first)["leftBtnTitle"].str(), "狠心离开");

  // This fill must start from the template: if the first one had replaced the placeholders for
  // good, 6元 would still stand here. The number 30 appears as bare digits, so the unit in the
  // first text came from the caller's string.
  auto second = alerts().getAlertData(4, Value::map({{"price", 30}, {"giftDesc", "获得30万金币"}}));
  ASSERT_TRUE(second);
  EXPECT_EQ((*second)["msg"].str(),
            "哇，主人！天上掉下来一个雀神专属礼包！\n只需花30即可获得30万金币\n全国只有1%的人有机会碰到噢！");
  // The first caller's copy does not change with a later fill.
  EXPECT_NE((*first)["msg"].str().find("6元"), std::string::npos);

  // Without fields the row gives the last filled text.
  auto plain = alerts().getAlertData(4);
  ASSERT_TRUE(plain);
  EXPECT_EQ((*plain)["msg"], (*second)["msg"]);
}

TEST_F(AlertManagerTest, AFieldLeftOutKeepsItsPlaceholderAndAnUnknownIdGivesNothing) {
  auto row = alerts().getAlertData(4, Value::map({{"price", "1元"}}));
  ASSERT_TRUE(row);
  // Placeholders are replaced one by one, so a missing field stays visible in the text and does
  // not make the call fail.
  EXPECT_NE((*row)["msg"].str().find("#giftDesc#"), std::string::npos);
  EXPECT_FALSE(alerts().getAlertData(999999));
  EXPECT_TRUE(alerts().getAlertData(1));
}

TEST_F(AlertManagerTest, GiftWordingByWhichTextsAreGiven) {
  struct Case {
    const char* gift;
    const char* first;
    const char* expected;
  };
  // Each part brings its own leading comma, so the result can be appended to a sentence as it is,
  // and two empty texts add nothing. When both are given, the gift comes before the first-purchase
  // text.
  const Case cases[] = {
      {"", "", ""},
      {"5钻石", "", ",并赠送5钻石"},
      {"", "头像框", ",首次购买额外赠送头像框"},
      {"5钻石", "头像框", ",并赠送5钻石,首次购买额外赠送头像框"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(alerts().getAllGiftDesc(c.gift, c.first), c.expected) << c.gift << "|" << c.first;
}

TEST_F(AlertManagerTest, ReplacedRowsKeepTheirTemplates) {
  alerts().getAlertData(4, Value::map({{"price", "6元"}, {"giftDesc", "x"}}));
  Value dict = alerts().getAlertDataDict();
  ASSERT_TRUE(dict["4"].isMap());
  // The dictionary was read after a fill and is put back whole. The next fill must still find both
  // placeholders, giving 8元 and y instead of the earlier 6元 and x.
  alerts().setAlertDataDict(dict);
  auto row = alerts().getAlertData(4, Value::map({{"price", "8元"}, {"giftDesc", "y"}}));
  ASSERT_TRUE(row);
  EXPECT_NE((*row)["msg"].str().find("只需花8元即可y"), std::string::npos);
}

// ---- login notice ------------------------------------------------------------------------------

class NoticeManagerTest : public LiveOpsTest {
 protected:
  NoticeManager& notices() { return gMgr().getNoticeManager(); }
  // content and actionInfo are JSON kept inside strings, as the manager has to parse them itself.
  // An absent model leaves the key out entirely, which is how the "no model" case is made.
  static Value notice(std::int64_t id, Value model) {
    Value n = Value::map({{"id", id},
                          {"content", R"([{"text":"欢迎","size":24},{"space":10}])"},
                          {"btnTitle", "前往"},
                          {"actionInfo", R"({"id":3,"params":{"tabId":1}})"}});
    if (!model.isAbsent()) n.set("model", model);
    return n;
  }
};

TEST_F(NoticeManagerTest, DisplayModelsDecideWhetherTheNoticeIsShown) {
  struct Case {
    const char* name;
    Value model;
    std::int64_t lastShownId;  // 0: none
    bool shownToday;
    bool mustShow;
  };
  // The id is compared before the day: with 6 stored and notice 7 arriving, a daily notice is due
  // even though today's flag is set. With 7 stored, the daily model falls back on that flag, while
  // the every-id model stays silent even when the flag is clear.
  const Case cases[] = {
      {"every launch, same id, shown today", NoticeModel::kEveryLaunch, 7, true, true},
      {"no model counts as every launch", Value(), 7, true, true},
      {"every day, same id, shown today", NoticeModel::kEveryDay, 7, true, false},
      {"every day, same id, not shown today", NoticeModel::kEveryDay, 7, false, true},
      {"every day, new id", NoticeModel::kEveryDay, 6, true, true},
      {"every id, same id", NoticeModel::kEveryId, 7, false, false},
      {"every id, new id", NoticeModel::kEveryId, 6, true, true},
      {"every id, nothing shown yet", NoticeModel::kEveryId, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stores live on from case to case, so a case without an earlier id has to erase the one
    // left by the case before it.
    if (c.lastShownId) setValue(kNoticeLastId, c.lastShownId);
    else setValue(kNoticeLastId, Value());
    setTodayValue(kTodayDidShowNotice, c.shownToday);
    notices().updateNoticeInfo(notice(7, c.model));
    EXPECT_TRUE(notices().getDidGetNotice());
    // getDidShowNotice() is true when nothing needs showing, hence the negation.
    EXPECT_EQ(notices().getDidShowNotice(), !c.mustShow);
  }
}

TEST_F(NoticeManagerTest, ShowingADailyNoticeRemembersItUntilTheNextDay) {
  // The recorder has to exist before the request, or the response event could pass unseen.
  EventRecorder events{NoticeManager::kResponseEvent};
  answer(std::string(NoticeManager::kInfoMessage),
         Value::map({{"code", 200}, {"notice", notice(7, NoticeModel::kEveryDay)}}));
  ASSERT_TRUE(notices().requestNoticeInfo(Value(kPlayerUid)));
  ASSERT_TRUE(exchanged(std::string(NoticeManager::kInfoMessage)));
  EXPECT_EQ(lastRequest(std::string(NoticeManager::kInfoMessage))["uid"].asInt(), kPlayerUid);
  ASSERT_EQ(events.count(NoticeManager::kResponseEvent), 1u);
  EXPECT_EQ(events.events[0].msg["code"].asInt(), 200);
  EXPECT_EQ(events.events[0].msg["data"]["id"].asInt(), 7);
  ASSERT_TRUE(notices().getNoticeData());
  EXPECT_FALSE(notices().getDidShowNotice());
  EXPECT_EQ(notices().getNoticeData()->getContentTable().size(), 2u);
  EXPECT_EQ(notices().getNoticeData()->getActionInfoTable()["id"].asInt(), 3);

  notices().didShowNotice();
  EXPECT_TRUE(notices().getDidShowNotice());
  EXPECT_EQ(getValue(kNoticeLastId).asInt(), 7);
  EXPECT_TRUE(getTodayValue(kTodayDidShowNotice).truthy());

  // Later the same day the same notice is not shown again.
  notices().updateNoticeInfo(notice(7, NoticeModel::kEveryDay));
  EXPECT_TRUE(notices().getDidShowNotice());

  // The next day the manager forgets the notice, asks again and shows it once more.
  at(kNow + kDay);
  // changeDay() only posts the message and leaves the clock alone, so the clock is moved first.
  changeDay();
  // No frame has run since the message, so the new answer cannot have arrived and the cleared
  // state is still visible.
  EXPECT_FALSE(notices().getNoticeData());
  EXPECT_FALSE(notices().getDidGetNotice());
  // The server's count is cumulative: one request from the test and one the manager sent by
  // itself.
  ASSERT_TRUE(exchanged(std::string(NoticeManager::kInfoMessage), 2));
  EXPECT_TRUE(notices().getDidGetNotice());
  EXPECT_FALSE(notices().getDidShowNotice());
}

TEST_F(NoticeManagerTest, AFailedAnswerOrAMalformedNoticeLeavesNoNoticeButCountsAsFetched) {
  struct Case {
    const char* name;
    Value answer;
  };
  // The first case carries a complete notice under code 500, which shows that the code decides and
  // not the presence of a notice.
  const Case cases[] = {
      {"failure code", Value::map({{"code", 500}, {"notice", notice(7, 1)}})},
      {"no notice", Value::map({{"code", 200}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh manager starts each case without the fetched flag of the one before.
    clearManagers();
    EventRecorder events{NoticeManager::kResponseEvent};
    answer(std::string(NoticeManager::kInfoMessage), c.answer);
    const std::size_t before = server_->count(std::string(NoticeManager::kInfoMessage));
    ASSERT_TRUE(notices().requestNoticeInfo(Value(kPlayerUid)));
    ASSERT_TRUE(exchanged(std::string(NoticeManager::kInfoMessage), before + 1));
    EXPECT_TRUE(notices().getDidGetNotice());
    EXPECT_FALSE(notices().getNoticeData());
    // Without a notice there is nothing left to show, so the shown flag reads true.
    EXPECT_TRUE(notices().getDidShowNotice());
    ASSERT_EQ(events.count(NoticeManager::kResponseEvent), 1u);
    EXPECT_EQ(events.events[0].msg["code"], c.answer["code"]);
    EXPECT_TRUE(events.events[0].msg["data"].isAbsent());
  }
  // A pushed notice without an id is refused whole.
  notices().updateNoticeInfo(Value::map({{"content", "[]"}}));
  EXPECT_FALSE(notices().getNoticeData());
}

TEST_F(NoticeManagerTest, ABodyThatIsNotJsonLeavesAnEmptyContentAndNoUidSendsNothing) {
  Value n = notice(9, 1);
  n.set("content", "not json");
  // This is valid JSON but an array; the action table still ends up empty, just as it does for
  // text that cannot be parsed.
  n.set("actionInfo", "[1,2]");
  notices().updateNoticeInfo(n);
  ASSERT_TRUE(notices().getNoticeData());
  EXPECT_TRUE(notices().getNoticeData()->getContentTable().empty());
  EXPECT_TRUE(notices().getNoticeData()->getActionInfoTable().empty());
  EXPECT_EQ(notices().getNoticeData()->toTable(), Value::map({{"content", "not json"}}));

  const RequestResult r = notices().requestNoticeInfo(Value());
  EXPECT_FALSE(r);
  EXPECT_EQ(r.reason, "参数错误");
  // The frames give a request sent by mistake time to reach the server; without them a count of
  // zero would prove little.
  frames(3);
  EXPECT_EQ(server_->count(std::string(NoticeManager::kInfoMessage)), 0u);
}

}  // namespace
}  // namespace mj::liveopstest
