/*
 * Checks how activity counts change through pushes, deductions, bought plays and claimed awards,
 * and how the exchange texts, the questionnaire and exchange codes are handled. Count tests start
 * from the same two server activities, one that wants red points and one that does not. They then
 * send a message or play an exchange and compare the activity's count and red point with the event
 * posted for listeners. The event recorder and the push listener have to be in place before the
 * message they are meant to catch.
 */
#include <gtest/gtest.h>

#include "app/configs/IdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/liveops/LiveOpsTestSupport.h"
#include "app/models/activity/ActivityManager.h"
#include "app/network/NetCode.h"

namespace mj::liveopstest {
namespace {

class ActivityCountsTest : public LiveOpsTest {
 protected:
  ActivityManager& activity() { return gMgr().getActivityManager(); }
  // The server list: activity 801 (count 1, red points wanted) and 802 (count 3, none).
  void serverList() {
    // Hands a ready answer to the manager's response handler, so `requestActivityList` and its
    // checks play no part in these tests.
    activity().responseActivityList(*answered(
        std::string(REQUEST_ACTIVITY_LIST),
        Value::map({{"code", 200},
                    {"activitys", Value::list({Value::map({{"id", 801}, {"count", 1}, {"isNeedRedPoint", true}}),
                                               Value::map({{"id", 802}, {"count", 3}})})}})));
  }
  // Asks the manager again on every use, so an expectation reads the activity as it is offered at
  // that moment. The result is null when the id is not offered.
  std::shared_ptr<ActivityData> server(std::int64_t id) { return activity().getActivityDataWithId(id); }
};

TEST_F(ActivityCountsTest, PushedCountsAreAddedNeverBelowZeroAndOnlyForOfferedActivities) {
  serverList();
  // Registers for server pushes, so it has to run before the push below.
  activity().initPublishListener();
  EventRecorder events{"kDidOnActivityAddCount"};
  // The three rows cover a change larger than the count, an ordinary addition and an id that is
  // not in the list.
  push(std::string(ON_ACTIVITY_ADD), Value::map({{"list", Value::list({Value::map({{"id", 801}, {"count", -5}}),
                                                                       Value::map({{"id", 802}, {"count", 2}}),
                                                                       Value::map({{"id", 999}, {"count", 2}})})}}));
  ASSERT_TRUE(peer_.until([&] { return events.count("kDidOnActivityAddCount") == 1; }));
  // 1 - 5 would be -4; the count stops at 0, and the red point goes with it.
  EXPECT_EQ(server(801)->getCount(), 0);
  EXPECT_FALSE(server(801)->getHasRedPoint());
  // 3 + 2 = 5. The number follows the count even though 802 never asked for a red point and shows
  // none.
  EXPECT_EQ(server(802)->getCount(), 5);
  EXPECT_FALSE(server(802)->getHasRedPoint());
  EXPECT_EQ(server(802)->getRedPointNum(), 5);
  const Value data = events.events[0].msg["data"];
  // The event's data is keyed by the id as text and holds the activities that were changed, so the
  // unknown 999 is missing from it.
  EXPECT_EQ(data.size(), 2u);
  EXPECT_EQ(data["802"]["count"].asInt(), 5);
  EXPECT_TRUE(data["999"].isAbsent());

  // A push without rows changes nothing and posts nothing.
  activity().onPublishActivityAddCount(Value::map({{"list", Value::list()}}));
  EXPECT_EQ(events.count("kDidOnActivityAddCount"), 1u);
}

TEST_F(ActivityCountsTest, DeductionsAndBoughtPlaysApplyTheCountRule) {
  serverList();
  EventRecorder events{"kDidOnDeductActivityCount", "kDidOnBuyActivityCount"};
  // Starting from 1 makes the first deduction reach 0 and the second one meet an empty count,
  // which must stay at 0.
  server(801)->setCount(1);
  sendMsg("kToDeductActivityCount", Value::map({{"aid", 801}}));
  sendMsg("kToDeductActivityCount", Value::map({{"aid", 801}}));
  EXPECT_EQ(server(801)->getCount(), 0);
  EXPECT_FALSE(server(801)->getHasRedPoint());
  // An id that is not offered still posts the event, but without data, so listeners cannot take
  // the event alone as proof of a deduction.
  sendMsg("kToDeductActivityCount", Value::map({{"aid", 4242}}));
  ASSERT_EQ(events.count("kDidOnDeductActivityCount"), 3u);
  EXPECT_EQ(events.events[1].msg["data"]["count"].asInt(), 0);
  EXPECT_TRUE(events.events[2].msg["data"].isAbsent());

  // A failed purchase carries a count of 4 that must not be added.
  sendMsg("onResponseAddActivityCount",
          Value::map({{"code", 500}, {"data", Value::map({{"aid", 801}, {"count", 4}})}}));
  EXPECT_EQ(server(801)->getCount(), 0);
  EXPECT_TRUE(events.events.back().msg["data"].isAbsent());
  sendMsg("onResponseAddActivityCount",
          Value::map({{"code", 200}, {"data", Value::map({{"aid", 801}, {"count", 4}})}}));
  // 0 + 4 = 4, and the red point lost through the deductions returns with the count.
  EXPECT_EQ(server(801)->getCount(), 4);
  EXPECT_TRUE(server(801)->getHasRedPoint());
  EXPECT_EQ(server(801)->getRedPointNum(), 4);
  // Both answers posted this event, the failed one without data.
  EXPECT_EQ(events.count("kDidOnBuyActivityCount"), 2u);
  EXPECT_EQ(events.events.back().msg["data"]["id"].asInt(), 801);
}

TEST_F(ActivityCountsTest, AClaimedAwardIsKeptToShowAndCostsOnePlay) {
  serverList();
  EventRecorder events{"responseGetActivityAward"};
  // The answer depends on the activity asked for: 802 fails with code 7001, any other id succeeds
  // with an award.
  server_->respond(std::string(REQUEST_GET_ACTIVITY_AWARD), [](const Value& req) -> std::optional<Value> {
    if (req["aid"].asInt() == 802) return Value::map({{"code", 7001}});
    return Value::map({{"code", 200}, {"items", Value::list({Value::map({{"id", 101}, {"count", 500}})})}});
  });
  ASSERT_TRUE(activity().requestGetActivityAward(Value(kPlayerUid), Value(801), Value::list()));
  ASSERT_TRUE(exchanged(std::string(REQUEST_GET_ACTIVITY_AWARD)));
  // The claim used up the single play: 1 - 1 = 0.
  EXPECT_EQ(server(801)->getCount(), 0);
  const Value kept = activity().getNeedShowAwardAlertActicity(801);
  EXPECT_EQ(kept["aid"].asInt(), 801);
  EXPECT_EQ(kept["items"][0]["count"].asInt(), 500);
  // Listeners get the same award that is kept for the alert, with the activity's id added to the
  // server's items.
  EXPECT_EQ(events.events[0].msg["data"], kept);

  // An award left from earlier is planted for 802, so that the failed claim can be seen to remove
  // it instead of showing it again.
  activity().setNeedShowAwardAlertActicity(802, Value::map({{"items", Value::list()}}));
  ASSERT_TRUE(activity().doRequestGetActivityAward(Value(kPlayerUid), Value(802), Value()));
  ASSERT_TRUE(exchanged(std::string(REQUEST_GET_ACTIVITY_AWARD), 2));
  EXPECT_TRUE(activity().getNeedShowAwardAlertActicity(802).isAbsent());
  // A failed claim costs no play, so the count stays 3.
  EXPECT_EQ(server(802)->getCount(), 3);
  EXPECT_EQ(events.events[1].msg["code"].asInt(), 7001);
  // Success and failure are both recorded, with the activity id and the answer's code in the
  // label.
  const auto results = records(kLEActivityInvolvedResult);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_NE(results[0].label.find("801;200"), std::string::npos);
  EXPECT_NE(results[1].label.find("802;7001"), std::string::npos);
  EXPECT_FALSE(activity().requestGetActivityAward(Value(), Value(801), Value()));
}

TEST_F(ActivityCountsTest, ExchangeTextsFollowTheParameterWithTheCompanyNameFilledOnce) {
  // Counts the questions for the company name; the lambda raises it for any key asked.
  int companyAsked = 0;
  services().gameParam = [&](std::string_view key) {
    ++companyAsked;
    return key == "companyName" ? Value("云杉游戏") : Value();
  };
  texts[std::string(kConfigActivityDHZXId)] = Value("2");
  auto desc = activity().getExchangeCodeDesc();
  ASSERT_TRUE(desc);
  EXPECT_EQ((*desc)["title"].str(), "您可以通过以下途径获得兑换码：");
  EXPECT_NE((*desc)["content"].str().find("3、关注微信公众号“云杉游戏”获得兑换码"), std::string::npos);
  // The second call must reuse the name already filled in, which keeps the counter at 1.
  activity().getExchangeCodeDesc();
  EXPECT_EQ(companyAsked, 1);
  texts[std::string(kConfigActivityDHZXId)] = Value("1");
  // Text "1" does not mention the public account at all, so it has no place for the company name.
  EXPECT_EQ((*activity().getExchangeCodeDesc())["content"].str().find("公众号"), std::string::npos);
  // A parameter without a matching text gives no description, and callers have to allow for that.
  texts[std::string(kConfigActivityDHZXId)] = Value("5");
  EXPECT_FALSE(activity().getExchangeCodeDesc());
}

TEST_F(ActivityCountsTest, TheQuestionnaireIsOfferedUntilItsAnswersAreTaken) {
  struct Case {
    int submitCode;
    bool answered;
  };
  // "Already submitted" counts as taken, just like success. A failure such as 500 must leave the
  // questionnaire on offer so that the player can try again.
  const Case cases[] = {{200, true}, {NetCode::USR::QUESTION_ALREAY_SUBMIT, true}, {500, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.submitCode);
    clearManagers();
    // The questions are served as 2, 1 on purpose; the manager is expected to hold them in id
    // order.
    answer("user_question_get_info",
           Value::map({{"code", 200},
                       {"ver", 3},
                       {"questionList", Value::list({Value::map({{"id", 2}, {"title", "B"}}),
                                                     Value::map({{"id", 1}, {"title", "A"}})})}}));
    answer("user_question_submit",
           Value::map({{"code", c.submitCode}, {"items", Value::list({Value::map({{"id", 101}, {"count", 200}})})}}));
    EventRecorder events{"responseQAInfo", "responseCommitAnswers"};
    // The test server's counts run on from case to case, so the wait below is for one exchange
    // more than now.
    const std::size_t asked = server_->count("user_question_get_info");
    ASSERT_TRUE(activity().requestQAInfo());
    ASSERT_TRUE(exchanged("user_question_get_info", asked + 1));
    EXPECT_EQ(activity().getQAInfo()["questionList"][0]["id"].asInt(), 1);
    EXPECT_FALSE(activity().getQAInfo()["commitedAnswer"].asBool());
    auto tab = activity().getActivityDataWithId(kQaId);
    ASSERT_TRUE(tab);
    EXPECT_TRUE(tab->getHasRedPoint());
    // Viewing takes away the red point but keeps the tab, which goes away when the answers are
    // taken.
    activity().setActivityViewed(kQaId, true);
    EXPECT_FALSE(activity().getActivityDataWithId(kQaId)->getHasRedPoint());

    const Value answers =
        Value::list({Value::map({{"id", 1}, {"select", "A1"}}), Value::map({{"id", 2}, {"select", "B2"}})});
    const std::size_t submitted = server_->count("user_question_submit");
    ASSERT_TRUE(activity().requestCommitAnswers(answers, activity().getQAInfo()["ver"]));
    ASSERT_TRUE(exchanged("user_question_submit", submitted + 1));
    EXPECT_EQ(lastRequest("user_question_submit"), Value::map({{"uid", kPlayerUid}, {"answers", answers}, {"ver", 3}}));
    // The tab is null exactly in the cases that count as answered.
    EXPECT_EQ(activity().getActivityDataWithId(kQaId) == nullptr, c.answered);
    // The event passes on the items of the answer whatever its code, so listeners have to look at
    // the code as well.
    EXPECT_EQ(events.events.back().msg["data"]["items"][0]["count"].asInt(), 200);
  }
}

TEST_F(ActivityCountsTest, ExchangeCodesNeedAUidAndTheirAnswersCarryTheAward) {
  // Refused before anything is sent, as there is no uid to send.
  EXPECT_EQ(activity().requestExchangeCode(Value(), Value("ABC")).reason, "参数错误");
  EventRecorder events{"responseExchangeCode"};
  answer(std::string(REQUEST_EXCHANGE_CODE), Value::map({{"code", NetCode::USR::EXCHANGE_CODE_USED}}));
  ASSERT_TRUE(activity().requestExchangeCode(Value(kPlayerUid), Value("ABC")));
  ASSERT_TRUE(exchanged(std::string(REQUEST_EXCHANGE_CODE)));
  EXPECT_EQ(lastRequest(std::string(REQUEST_EXCHANGE_CODE)), Value::map({{"uid", kPlayerUid}, {"code", "ABC"}}));
  ASSERT_EQ(events.count("responseExchangeCode"), 1u);
  EXPECT_EQ(events.events[0].msg["code"].asInt(), NetCode::USR::EXCHANGE_CODE_USED);
  // This answer brought no items, so the event carries its code and no data.
  EXPECT_TRUE(events.events[0].msg["data"].isAbsent());
}

}  // namespace
}  // namespace mj::liveopstest
