// The ranked-match messages against the loopback game server, through the real socket client and
// the shipped schemas: every request reaches the server with the fields the manager sends, and
// answers carrying every field the records read arrive decoded into the manager's records.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/models/rankmatch/RankmatchManager.h"
#include "app/modes/ModesSocketTest.h"

namespace mj::modestest {
namespace {

// These two values reach the manager through the mode links and are looked for again in the
// expected request bodies.
constexpr std::int64_t kChannel = 1017;
constexpr std::int64_t kResVer = 2301;

class RankmatchMessagesTest : public ModesSocketTest {
 protected:
  void SetUp() override {
    ModesSocketTest::SetUp();
    gMgr().clearManager(ManagerPath::kRankmatchManager);
    // Starts from a copy of the links the base set-up made and replaces only two of them, so the
    // others stay as they were.
    GameModeLinks l = gameModeLinks();
    l.channelId = [] { return kChannel; };
    l.resVersion = [] { return kResVer; };
    setGameModeLinks(std::move(l));
    // Comes after the manager is cleared and the links are set, so it is the new manager that
    // listens, with this test's channel and version in place. The profile push test depends on
    // these listeners.
    rm().initPublishListener();
  }
  void TearDown() override {
    // Clears the manager while the base fixture is still standing, so neither its records nor its
    // listeners carry over into the next test.
    gMgr().clearManager(ManagerPath::kRankmatchManager);
    ModesSocketTest::TearDown();
  }
  RankmatchManager& rm() { return gMgr().getRankmatchManager(); }
  // Registers one fixed answer for a message name. The text is parsed once, here, and the same
  // body goes to each request of that name whatever its fields; the handler keeps its own copy
  // because it is called after this function has returned.
  void answerWith(std::string_view name, const std::string& text) {
    const Value body = json(text);
    server().respond(std::string(name), [body](const Value&) -> std::optional<Value> { return body; });
  }
};

TEST_F(RankmatchMessagesTest, EveryRequestReachesTheServerWithItsFields) {
  // One row per request: the message name, the call that sends it and the complete body the server
  // must receive.
  struct Case {
    std::string_view name;
    std::function<RequestSent(RankmatchManager&)> send;
    Value expected;
  };
  const Value uid(kOwnUid);
  // Each expected body carries the uid except the last, the room rules, which are asked for with
  // an empty map. Channel and resource version belong to the first two requests only. To cover a
  // new request, add a row here.
  const std::vector<Case> cases = {
      {REQUEST_RANKMATCH_GET_INFO_CONFIG, [](RankmatchManager& m) { return m.requestGetInfoCnofig(); },
       Value::map({{"uid", uid}, {"channel", kChannel}, {"resVer", kResVer}})},
      {REQUEST_RANKMATCH_GET_PROFILE, [](RankmatchManager& m) { return m.requestGetProfile(5); },
       Value::map({{"uid", uid}, {"id", 5}, {"channel", kChannel}, {"resVer", kResVer}})},
      {REQUEST_RANKMATCH_GET_MODEL_LIST_CONFIG, [](RankmatchManager& m) { return m.requestGetModelListConfig(5); },
       Value::map({{"uid", uid}, {"id", 5}})},
      {REQUEST_RANKMATCH_GET_ROUND_LIST_CONFIG,
       [](RankmatchManager& m) { return m.requestGetRoundListConfig(5, 3, Value("c3")); },
       Value::map({{"uid", uid}, {"id", 5}, {"modelId", 3}, {"config", "c3"}})},
      {REQUEST_RANKMATCH_GET_RANK_CONFIG,
       [](RankmatchManager& m) { return m.requestGetRankConfig(5, 3, 70, Value("r70")); },
       Value::map({{"uid", uid}, {"id", 5}, {"modelId", 3}, {"roundId", 70}, {"config", "r70"}})},
      {REQUEST_RANKMATCH_GET_RANK_LIST,
       [](RankmatchManager& m) {
         // The round is stored in the manager before its ranking is asked for. The caller passes
         // only the ids and the self flag; the range from rank 1 to 10 in the expected body is
         // filled in by the manager.
         m.setRoundDataWithRoundId(RankmatchRoundData::create(json(R"({"id":70,"date":"2023-11-01"})")), 70);
         return m.requestGetRankList(5, 3, 70, true);
       },
       Value::map({{"uid", uid},
                   {"id", 5},
                   {"modelId", 3},
                   {"roundId", 70},
                   {"startRank", 1},
                   {"endRank", 10},
                   {"getSelf", true}})},
      {REQUEST_RANKMATCH_SIGN_UP, [](RankmatchManager& m) { return m.requestSignUp(5, 3, 70); },
       Value::map({{"uid", uid}, {"id", 5}, {"modelId", 3}, {"roundId", 70}})},
      {REQUEST_RANKMATCH_GET_ROOMCONFIG, [](RankmatchManager& m) { return m.requestGetRoomConfig(); }, Value::map()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    // A bare success answer, so no answer starts a further request of the chain.
    answerWith(c.name, R"({"code":200})");
    // Taken before sending, so the wait below ends only on a message that arrives after this point
    // and not on an earlier one of the same name.
    const std::size_t before = server().count(std::string(c.name));
    const RequestSent sent = c.send(rm());
    // When the manager declines to send, its reason is printed and the test ends here instead of
    // waiting for a message that will not come.
    ASSERT_TRUE(sent.sent) << sent.reason;
    ASSERT_TRUE(peer_.until([&] { return server().count(std::string(c.name)) > before; }));
    // A copy of the server's list, so the iterators below stay valid even if the server takes in
    // more messages.
    const auto received = server().received();
    // Searches from the back to get the newest message of this name.
    const auto it = std::find_if(received.rbegin(), received.rend(), [&](const auto& r) { return r.name == c.name; });
    ASSERT_NE(it, received.rend());
    // The whole body is compared, so a missing, extra or wrongly typed field fails the case, and
    // the body received is printed as text.
    EXPECT_EQ(it->body, c.expected) << it->body.toJson();
  }
  EXPECT_TRUE(server().errors().empty());
}

TEST_F(RankmatchMessagesTest, TheRefreshChainsAnswersLandInTheRecords) {
  // All four answers are registered before the first request, because the manager sends the
  // follow-up requests on its own as answers come in. The numbers differ from field to field where
  // they could be mixed up, such as rank 4 and previousRank 3.
  answerWith(REQUEST_RANKMATCH_GET_INFO_CONFIG, R"({"code":200,"data":{
      "id":5,"showStartTime":"2023-11-01 00:00:00","showEndTime":"2023-12-01 23:59:59","name":"雀神杯",
      "icon":"rank_btn.png","titleIcon":"http://img.example/title.png","rule":"每局得奖杯","tableBehindTop":"上",
      "tableBehindBottom":"下","redPointMsg":"开赛","config":"e5"}})");
  answerWith(REQUEST_RANKMATCH_GET_MODEL_LIST_CONFIG, R"({"code":200,"list":[{
      "id":3,"seq":2,"title":"血战","subTitle":"每日","desc":"打满十局","rule":"规则","type":7,"config":"c3",
      "hallIds":[203,206],"popTime":[-300,600],"showRule":1,"oppoPush":1}]})");
  answerWith(REQUEST_RANKMATCH_GET_ROUND_LIST_CONFIG, R"({"code":200,"list":[{
      "id":70,"date":"2023-11-01","startTime":"20:00:00","endTime":"21:30","title":"第1场","valueFormat":"%d杯",
      "config":"r70","rank":4,"value":88,"hasAward":true,"desc":"前十有奖","awardName":"金杯"}],
      "total":{"id":700,"title":"总榜","config":"t3","rank":9,"value":300}})");
  answerWith(REQUEST_RANKMATCH_GET_PROFILE, R"({"code":200,"data":{
      "id":5,"modelId":3,"roundId":70,"rank":4,"value":88,"previousRank":3,"previousValue":95}})");
  BusRecorder events({EVENT_RESPONSE_RANKMATCH_GET_ROUND_LIST_CONFIG, EVENT_RESPONSE_RANKMATCH_GET_PROFILE});
  // The only request this test makes itself. The model list, the round list and the profile are
  // asked for by the manager.
  ASSERT_TRUE(rm().requestGetInfoCnofig().sent);
  // Waits for the round list and the profile, as either may come last. The info and model answers
  // need no wait of their own, since the round list request is built from the model answer.
  ASSERT_TRUE(peer_.until([&] {
    return !events.of(EVENT_RESPONSE_RANKMATCH_GET_ROUND_LIST_CONFIG).empty() &&
           !events.of(EVENT_RESPONSE_RANKMATCH_GET_PROFILE).empty();
  }));

  const auto info = rm().getInfoData();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->id, 5);
  EXPECT_EQ(info->showStartTime, Value("2023-11-01 00:00:00"));
  EXPECT_EQ(info->showEndTime, Value("2023-12-01 23:59:59"));
  EXPECT_TRUE(info->isNeedShow());
  EXPECT_EQ(info->name, "雀神杯");
  EXPECT_EQ(info->icon, "rank_btn.png");
  EXPECT_EQ(info->titleIcon, "http://img.example/title.png");
  EXPECT_EQ(info->rule, "每局得奖杯");
  EXPECT_EQ(info->tableBehindTop, "上");
  EXPECT_EQ(info->tableBehindBottom, "下");
  EXPECT_EQ(info->redPointMsg, "开赛");
  EXPECT_EQ(info->config, Value("e5"));

  const auto model = rm().getModelDataWithModelId(3);
  ASSERT_TRUE(model) << "the model of shown hall 203 is kept";
  EXPECT_EQ(model->seq, 2);
  EXPECT_EQ(model->title, "血战");
  EXPECT_EQ(model->subTitle, "每日");
  EXPECT_EQ(model->desc, "打满十局");
  EXPECT_EQ(model->rule, "规则");
  // The answer's type 7 has to equal the constant that marks a ranked match.
  EXPECT_EQ(model->type, kRankMatchType);
  EXPECT_EQ(model->config, Value("c3"));
  EXPECT_TRUE(model->containHallId(206));
  // The pair is kept as it came, including the negative first value.
  EXPECT_EQ(model->popTime, Value::list({-300, 600}));
  EXPECT_EQ(model->showRule, 1);
  EXPECT_EQ(model->oppoPush, 1);

  // The round list was asked with the model's configuration key as it came.
  const auto received = server().received();
  // The test never passes "c3" to a request, so finding it here proves that the manager took it
  // from the model answer.
  const auto asked = std::find_if(received.begin(), received.end(),
                                  [](const auto& r) { return r.name == REQUEST_RANKMATCH_GET_ROUND_LIST_CONFIG; });
  ASSERT_NE(asked, received.end());
  EXPECT_EQ(asked->body["config"], Value("c3"));

  const auto round = rm().getRoundDataWithRoundId(70);
  ASSERT_TRUE(round);
  EXPECT_EQ(round->date, "2023-11-01");
  EXPECT_EQ(round->startTime, "20:00:00");
  EXPECT_EQ(round->endTime, "21:30");
  // The start is written with seconds and the end without, and both must parse: 20:00:00 to 21:30
  // is 90 minutes, or 5400 seconds. Comparing the difference keeps the time zone out of the check.
  EXPECT_EQ(round->getEndTimestamp() - round->getStartTimestamp(), 90 * 60);
  EXPECT_EQ(round->title, "第1场");
  EXPECT_EQ(round->valueFormat, "%d杯");
  EXPECT_EQ(round->config, Value("r70"));
  EXPECT_EQ(round->rank, 4);
  EXPECT_EQ(round->value, 88);
  EXPECT_TRUE(round->hasAward);
  EXPECT_EQ(round->desc, "前十有奖");
  EXPECT_EQ(round->awardName, "金杯");
  // The total is looked up by its model, 3, and not by its own id, 700. The answer has no isTotal
  // field; the flag is set on this side because the record came in the total part.
  const auto total = rm().getTotalDataWithModelId(3);
  ASSERT_TRUE(total);
  EXPECT_EQ(total->id, 700);
  EXPECT_TRUE(total->isTotal);
  EXPECT_EQ(total->title, "总榜");
  EXPECT_EQ(total->config, Value("t3"));
  EXPECT_EQ(total->rank, 9);
  EXPECT_EQ(total->value, 300);

  // The profile was never asked for by the test, so these values also show that the refresh
  // reached that request.
  const auto& profile = rm().getProfileData();
  EXPECT_EQ(profile->id, 5);
  EXPECT_EQ(profile->modelId, 3);
  EXPECT_EQ(profile->roundId, 70);
  EXPECT_EQ(profile->rank, 4);
  EXPECT_EQ(profile->value, 88);
  EXPECT_EQ(profile->previousRank, 3);
  EXPECT_EQ(profile->previousValue, 95);
  EXPECT_TRUE(server().errors().empty());
}

TEST_F(RankmatchMessagesTest, BandsRankRowsAndRoomRulesLandInTheRecords) {
  // The first band fills each field, while the second leaves out previous, icon and items and ends
  // at -1, so both a full and a sparse band are decoded.
  answerWith(REQUEST_RANKMATCH_GET_RANK_CONFIG, R"({"code":200,"list":[
      {"min":1,"max":3,"previous":2,"awardName":"金杯","awardIcon":"cup.png","items":[{"id":602,"count":5,"name":"奖杯"}]},
      {"min":4,"max":-1,"awardName":"参与奖"}]})");
  answerWith(REQUEST_RANKMATCH_GET_RANK_LIST, R"({"code":200,"hasMore":false,"rank":12,"value":40,"list":[
      {"rank":1,"value":99,"uid":42,"icon":"http://img.example/42.png","nickname":"高手","sex":1,"lv":30,
       "city":"成都","vipLevel":6}]})");
  answerWith(REQUEST_RANKMATCH_GET_ROOMCONFIG, R"({"code":200,"config":[{"roomId":2031,"point":3,"winPoint":2}]})");
  BusRecorder events({EVENT_RESPONSE_RANKMATCH_GET_RANK_CONFIG, EVENT_RESPONSE_RANKMATCH_GET_RANK_LIST,
                      EVENT_RESPONSE_RANKMATCH_GET_ROOMCONFIG});
  // As in the request test, round 70 is put into the manager before its ranking is requested.
  rm().setRoundDataWithRoundId(RankmatchRoundData::create(json(R"({"id":70,"date":"2023-11-01"})")), 70);
  ASSERT_TRUE(rm().requestGetRankConfig(5, 3, 70, Value("r70")).sent);
  ASSERT_TRUE(rm().requestGetRankList(5, 3, 70, true).sent);
  // The first call finds no rules, returns the absent value and sends the request for them. The
  // same call further down reads what has arrived since.
  EXPECT_TRUE(rm().getRoomConfigByRoomId(2031).isAbsent()) << "the first use asks the server";
  // Three requests are open at once and their answers may come in any order, so the wait asks for
  // all three events.
  ASSERT_TRUE(peer_.until([&] {
    return !events.of(EVENT_RESPONSE_RANKMATCH_GET_RANK_CONFIG).empty() &&
           !events.of(EVENT_RESPONSE_RANKMATCH_GET_RANK_LIST).empty() &&
           !events.of(EVENT_RESPONSE_RANKMATCH_GET_ROOMCONFIG).empty();
  }));

  // The bands are stored under the configuration key, not under the round id, so the key given to
  // the request is also the one to look them up with.
  const auto bands = rm().getRankConfigDataArrWithConfig(Value("r70"));
  ASSERT_TRUE(bands);
  // Has to hold before front() and back() are used below.
  ASSERT_EQ(bands->size(), 2u);
  const auto& gold = *bands->front();
  EXPECT_EQ(gold.min, 1);
  EXPECT_EQ(gold.max, 3);
  EXPECT_EQ(gold.previous, 2);
  EXPECT_EQ(gold.awardName, "金杯");
  EXPECT_EQ(gold.awardIcon, "cup.png");
  // The band's items arrive as a list; this gives the entry for the only item in it, 5 pieces of
  // item 602.
  EXPECT_EQ(gold.getDetailItemTable()["id"], Value(602));
  EXPECT_EQ(gold.getDetailItemTable()["count"], Value(5));
  // This band runs from 4 to -1, so rank 400 falls into it.
  EXPECT_TRUE(bands->back()->isContainRank(400)) << "a negative end leaves the band open";
  // The closed band holds ranks 1 to 3, which makes 3; the open band has no last rank to count to
  // and adds nothing.
  EXPECT_EQ(rm().getRankCountWithConfig(Value("r70")), 3);

  // Unlike the bands, the ranking itself is stored under the round id.
  const auto list = rm().getRankUIDataWithRoundId(70);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->getRankDataArr().size(), 1u);
  const auto& row = *list->getRankDataArr().front();
  EXPECT_EQ(row.rank, 1);
  EXPECT_EQ(row.value, 99);
  EXPECT_EQ(row.uid, 42);
  EXPECT_EQ(row.icon, "http://img.example/42.png");
  EXPECT_EQ(row.nickname, "高手");
  EXPECT_EQ(row.sex, 1);
  EXPECT_EQ(row.lv, 30);
  EXPECT_EQ(row.city, "成都");
  EXPECT_EQ(row.vipLevel, 6);
  EXPECT_FALSE(list->getHasMore());
  // The player's own place comes from the rank and value beside the list, here 12 and 40, and not
  // from a row in it; the only row belongs to uid 42.
  ASSERT_TRUE(list->getSelfRankData());
  EXPECT_EQ(list->getSelfRankData()->rank, 12);
  EXPECT_EQ(list->getSelfRankData()->value, 40);

  // The rules are held now, so this second call answers from the manager with the row of room
  // 2031.
  const Value rule = rm().getRoomConfigByRoomId(2031);
  EXPECT_EQ(rule["point"], Value(3));
  EXPECT_EQ(rule["winPoint"], Value(2));
  EXPECT_TRUE(server().errors().empty());
}

TEST_F(RankmatchMessagesTest, TheProfilePushCarriesTheCupPoints) {
  // Listening starts before the push, so its event cannot be missed.
  BusRecorder events({EVENT_ON_RANKMATCH_PROFILE_UPDATE});
  // Nothing is requested in this test. The push arrives unasked and is taken by the listeners
  // started in SetUp, which fill the same profile record that an answer would.
  server().push(std::string(ON_RANKMATCH_PROFILE_UPDATE),
                json(R"({"id":5,"modelId":3,"roundId":70,"rank":6,"value":51,"previousRank":5,"previousValue":60,
                        "totalPoint":51,"point":3,"winPoint":2,
                        "buffList":[{"addItems":[{"id":602,"count":4},{"id":1,"count":100}]},{"addItems":[{"id":602,"count":1}]}]})"));
  ASSERT_TRUE(peer_.until([&] { return !events.of(EVENT_ON_RANKMATCH_PROFILE_UPDATE).empty(); }));
  const auto& profile = rm().getProfileData();
  EXPECT_EQ(profile->id, 5);
  EXPECT_EQ(profile->modelId, 3);
  EXPECT_EQ(profile->roundId, 70);
  EXPECT_EQ(profile->rank, 6);
  EXPECT_EQ(profile->value, 51);
  EXPECT_EQ(profile->previousRank, 5);
  EXPECT_EQ(profile->previousValue, 60);
  // The pushed point is read back as the amount for playing and winPoint as the amount for
  // winning.
  EXPECT_EQ(rm().getPlayJB(), 3);
  EXPECT_EQ(rm().getWinJB(), 2);
  // 4 from the first buff and 1 from the second make 5, both under item 602; the 100 of item 1 is
  // left out.
  EXPECT_EQ(rm().getBuffAddJB(), 5) << "only cups count, from every buff";
}

}  // namespace
}  // namespace mj::modestest
