// The ranked-match manager: the refresh chain, the model filter, one round-list request per
// model, sign-up, the profile's rank change, the round-end timer, rank-list paging requests,
// the profile push and what a socket loss forgets.

#include <gtest/gtest.h>

#include <ctime>

#include "app/models/rankmatch/RankmatchManager.h"
#include "app/modes/ModesTestSupport.h"
#include "app/network/NetCode.h"
#include "app/utils/RZTime.h"
#include "app/utils/UmengConfig.h"

namespace mj::modestest {
namespace {

// Drives the ranked-match manager through faked requests, pushes and timer steps, and checks what
// it stores, sends and publishes. Requests collect in sent_ and stay open until answer or roundsOf
// completes them, so each test decides when a reply arrives and in what order. Completing one may
// make the manager send the next, which is how loadEvent walks from the event info to the models
// and on to their rounds. The counts from sentCount cover the whole test, so later checks build on
// what loadEvent has already sent.
class RankmatchManagerTest : public ModesTest {
 protected:
  // The base fixture goes first because rm() reaches the manager through the environment that it
  // prepares.
  void SetUp() override {
    ModesTest::SetUp();
    rm().initPublishListener();
  }
  // The reverse order of SetUp: the manager is cleared while the base fixture is still in place.
  void TearDown() override {
    gMgr().clearManager(ManagerPath::kRankmatchManager);
    ModesTest::TearDown();
  }
  RankmatchManager& rm() { return gMgr().getRankmatchManager(); }
  // Completes the latest request of that name. A missing request fails the test but returns only
  // from this helper, so the caller runs on.
  void answer(std::string_view name, const std::string& text) {
    auto r = lastSent(name);
    ASSERT_TRUE(r) << name;
    r->complete(json(text));
  }
  // The chain up to the rounds of model 3 (halls 203, 206) with round 70 running now.
  void loadEvent() {
    // Each answer must follow the request it completes: the info answer triggers the model-list
    // request, and the model-list answer triggers the round-list requests. Model 9's round list is
    // left open on purpose; tests that need it answered call roundsOf(9, ...) themselves.
    rm().requestGetInfoCnofig();
    answer(REQUEST_RANKMATCH_GET_INFO_CONFIG, R"({"code":200,"data":{"id":5,"rule":"r"}})");
    answer(REQUEST_RANKMATCH_GET_MODEL_LIST_CONFIG,
           R"({"code":200,"list":[{"id":3,"seq":2,"hallIds":[203,206],"config":"c3"},{"id":4,"seq":1,"hallIds":[903]},
                                  {"id":9,"seq":1,"hallIds":[201],"config":"c9"}]})");
    roundsOf(3, kNow - 600, kNow + 3);
  }
  // Answers the open round-list request of one model with a single round, id 70, and a total
  // entry, id 700. Both times share the date of `start`, so start and end must fall on the same
  // UTC+8 day.
  void roundsOf(std::int64_t model, std::int64_t start, std::int64_t end) {
    Value round = Value::map({{"id", 70}, {"rank", 0}});
    round.set("date", "1970-01-01");
    // Times as UTC+8 wall-clock texts of the day of `start`.
    auto text = [](std::int64_t t) {
      // Shifting by 8 hours before taking the remainder gives the UTC+8 time of day: t = 0 becomes
      // 28800 s, printed as 08:00:00.
      const std::int64_t local = t + 8 * 3600;
      const std::int64_t s = local % 86400;
      char b[16];
      std::snprintf(b, sizeof b, "%02lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                    static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
      return std::string(b);
    };
    const std::int64_t day = (start + 8 * 3600) / 86400;
    char date[16];
    // The day number already includes the 8-hour shift, so gmtime_r yields the UTC+8 calendar date
    // whatever time zone the machine uses.
    const std::time_t dayStart = static_cast<std::time_t>(day * 86400);
    std::tm tm{};
    gmtime_r(&dayStart, &tm);
    std::strftime(date, sizeof date, "%Y-%m-%d", &tm);
    round.set("date", date);
    round.set("startTime", text(start));
    round.set("endTime", text(end));
    Value list = Value::list({round});
    Value a = Value::map({{"code", 200}, {"list", list}, {"total", Value::map({{"id", 700}})}});
    // Searches from the newest request back and skips finished ones, since several models'
    // requests share one name and differ only in modelId.
    for (auto it = sent_.rbegin(); it != sent_.rend(); ++it) {
      if ((*it)->getName() == REQUEST_RANKMATCH_GET_ROUND_LIST_CONFIG &&
          (*it)->getRequestModel()["modelId"] == Value(model) && !(*it)->isDone()) {
        (*it)->complete(a);
        // Leaves at once, because completing a request can make the manager send more and so
        // change the container being walked.
        return;
      }
    }
    ADD_FAILURE() << "no round-list request for model " << model;
  }
};

TEST_F(RankmatchManagerTest, TheRefreshChainKeepsTheModelsOfShownHalls) {
  BusRecorder events({EVENT_RESPONSE_RANKMATCH_GET_INFO_CONFIG});
  rm().requestGetInfoCnofig();
  // A successful code without data still publishes the event, but it stores no info and stops the
  // chain.
  answer(REQUEST_RANKMATCH_GET_INFO_CONFIG, R"({"code":200})");
  EXPECT_FALSE(rm().getInfoData());
  EXPECT_EQ(sentCount(REQUEST_RANKMATCH_GET_MODEL_LIST_CONFIG), 0u) << "no data: nothing more is asked";
  EXPECT_EQ(events.of(EVENT_RESPONSE_RANKMATCH_GET_INFO_CONFIG).size(), 1u);

  loadEvent();
  ASSERT_TRUE(rm().getInfoData());
  EXPECT_EQ(rm().getRule(), "r");
  EXPECT_EQ(sentCount(REQUEST_RANKMATCH_GET_PROFILE), 1u);
  ASSERT_TRUE(rm().getModelDataArr());
  ASSERT_EQ(rm().getModelDataArr()->size(), 2u) << "model 4 covers no shown online hall";
  EXPECT_EQ((*rm().getModelDataArr())[0]->id, 9) << "by seq";
  EXPECT_EQ(sentCount(REQUEST_RANKMATCH_GET_ROUND_LIST_CONFIG), 2u);
  EXPECT_EQ(rm().getModelDataWithHallId(206)->id, 3);
  ASSERT_TRUE(rm().getRoundDataWithRoundId(70));
  ASSERT_TRUE(rm().getTotalDataWithModelId(3));
  EXPECT_TRUE(rm().getTotalDataWithModelId(3)->isTotal);
  // The total entry is also found by its own id, 700, through the ordinary round lookup.
  EXPECT_EQ(rm().getRoundDataWithRoundId(700), rm().getTotalDataWithModelId(3));
  ASSERT_TRUE(rm().getRankUIDataWithRoundId(70));
  EXPECT_EQ(rm().getRankUIDataWithRoundId(70)->getSelfRankData()->uid, kOwnUid);
}

TEST_F(RankmatchManagerTest, OneRoundListRequestPerModelAtATime) {
  EXPECT_TRUE(rm().requestGetRoundListConfig(5, 3, Value("c")).sent);
  // The repeated call reports sent although nothing new goes out, so callers can't tell it from a
  // real send; only the count shows the difference.
  EXPECT_TRUE(rm().requestGetRoundListConfig(5, 3, Value("c")).sent);
  EXPECT_EQ(sentCount(REQUEST_RANKMATCH_GET_ROUND_LIST_CONFIG), 1u);
  // Even an error answer frees the model for another request; otherwise one failure would block
  // its rounds for good.
  answer(REQUEST_RANKMATCH_GET_ROUND_LIST_CONFIG, R"({"code":500})");
  rm().requestGetRoundListConfig(5, 3, Value("c"));
  EXPECT_EQ(sentCount(REQUEST_RANKMATCH_GET_ROUND_LIST_CONFIG), 2u) << "released by the answer";
  sendWorks_ = false;
  EXPECT_FALSE(rm().requestGetRoundListConfig(5, 4, Value("d")).sent);
  sendWorks_ = true;
  EXPECT_TRUE(rm().requestGetRoundListConfig(5, 4, Value("d")).sent) << "a failed send releases its mark";
}

TEST_F(RankmatchManagerTest, SignUpStoresTheRoundThenAsksTheServer) {
  std::vector<std::pair<std::int64_t, int>> reports;
  GameModeLinks l;
  l.reportRankmatchSignup = [&](std::int64_t round, int code) { reports.push_back({round, code}); };
  setGameModeLinks(std::move(l));
  EXPECT_TRUE(rm().isDidSignupForRoundId(0)) << "not signed up: round 0";
  rm().updateProfileData(RankmatchProfileData::create(json(R"({"roundId":0,"rank":12})")));
  rm().requestSignUp(5, 3, 70);
  // Counted before the answer, because the sign-up answer itself sends a profile request.
  const std::size_t profiles = sentCount(REQUEST_RANKMATCH_GET_PROFILE);
  answer(REQUEST_RANKMATCH_SIGN_UP, R"({"code":200})");
  EXPECT_TRUE(rm().isDidSignup());
  EXPECT_TRUE(rm().isDidSignupForRoundId(70));
  EXPECT_TRUE(rm().isDidSignupForModelId(3));
  // Signing up starts the new round at rank 0, so the rise from the old rank 12 is 12 - 0 = 12.
  EXPECT_EQ(rm().getProfileData()->rank, 0);
  EXPECT_EQ(rm().getUpRank(), 12) << "places gained = the old rank";
  EXPECT_EQ(sentCount(REQUEST_RANKMATCH_GET_PROFILE), profiles + 1);
  EXPECT_EQ(reports, (std::vector<std::pair<std::int64_t, int>>{{70, 200}}));

  // This completes the profile request that the sign-up has just sent.
  answer(REQUEST_RANKMATCH_GET_PROFILE, R"({"code":500})");
  EXPECT_FALSE(rm().isDidSignup()) << "a failed profile answer: not signed up";
}

TEST_F(RankmatchManagerTest, TheRoundEndTimerAsksTheProfileAgain) {
  loadEvent();  // round 70 ends 3 s from now
  const std::size_t before = sentCount(REQUEST_RANKMATCH_GET_PROFILE);
  rm().updateProfileData(RankmatchProfileData::create(json(R"({"id":5,"modelId":3,"roundId":70})")));
  EXPECT_TRUE(rm().isRoundEndTimerRunning());
  // Adding 0.5 rounds to the nearest whole number of steps, so an interval slightly off in
  // floating point doesn't lose a tick.
  const int ticksPerSecond = static_cast<int>(1 / SeatData::kStepInterval + 0.5);
  // The request is due at 8 s. Stopping at 7 s and then at 9 s leaves a second on either side, so
  // the test doesn't depend on the exact tick.
  steps_.run(7 * ticksPerSecond);
  EXPECT_EQ(sentCount(REQUEST_RANKMATCH_GET_PROFILE), before);
  steps_.run(2 * ticksPerSecond);
  EXPECT_EQ(sentCount(REQUEST_RANKMATCH_GET_PROFILE), before + 1) << "8 s after: 3 s to the end and 5 more";
  EXPECT_FALSE(rm().isRoundEndTimerRunning());

  // Moves the clock well past the round's end, which was 3 s after kNow.
  env_->deviceNow += 100;
  RZTime::resetForTests();
  rm().reloadTime();
  EXPECT_FALSE(rm().isRoundEndTimerRunning()) << "a round long over starts none";
}

TEST_F(RankmatchManagerTest, MovingToAnotherRoundAsksEveryModelsRounds) {
  loadEvent();
  answer(REQUEST_RANKMATCH_GET_PROFILE, R"({"code":200,"data":{"id":5,"modelId":3,"roundId":7}})");
  EXPECT_EQ(sentCount(REQUEST_RANKMATCH_GET_ROUND_LIST_CONFIG), 2u) << "the first profile of a run asks nothing";
  // Model 9's request from loadEvent must be answered first. While it is open, a new one for that
  // model would be held back and the count would reach 3, not 4.
  roundsOf(9, kNow, kNow + 60);
  rm().updateProfileData(RankmatchProfileData::create(json(R"({"id":5,"modelId":3,"roundId":8})")));
  EXPECT_EQ(sentCount(REQUEST_RANKMATCH_GET_ROUND_LIST_CONFIG), 4u);
}

TEST_F(RankmatchManagerTest, RankPagesNeedTheRoundsList) {
  EXPECT_EQ(rm().requestGetRankList(5, 3, 70, true).reason, RankmatchManager::kNoRoundInfo);
  loadEvent();
  ASSERT_TRUE(rm().requestGetRankList(5, 3, 70, true).sent);
  EXPECT_EQ(lastSent(REQUEST_RANKMATCH_GET_RANK_LIST)->getRequestModel()["startRank"], Value(1));
  EXPECT_EQ(lastSent(REQUEST_RANKMATCH_GET_RANK_LIST)->getRequestModel()["endRank"], Value(10));
  answer(REQUEST_RANKMATCH_GET_RANK_LIST,
         R"({"code":200,"list":[{"rank":1,"uid":1},{"rank":2,"uid":2}],"hasMore":true,"rank":40,"value":9})");
  const auto list = rm().getRankUIDataWithRoundId(70);
  EXPECT_EQ(list->getRankDataArr().size(), 2u);
  // The player's own rank comes from the answer's top-level field, not from the listed rows, so 40
  // is stored though only ranks 1 and 2 were loaded.
  EXPECT_EQ(list->getSelfRankData()->rank, 40);
  EXPECT_EQ(list->getStatus(), RankmatchRoundMatching);
  rm().requestGetRankList(5, 3, 70, false);
  // The next page starts after the rows already held: two are loaded, so it asks from rank 3.
  EXPECT_EQ(lastSent(REQUEST_RANKMATCH_GET_RANK_LIST)->getRequestModel()["startRank"], Value(3));
  rm().clearRankUIData();
  // The list fetched earlier is emptied in place, so holders of it see the change.
  EXPECT_TRUE(list->getRankDataArr().empty()) << "a running round's list is loaded afresh";
}

TEST_F(RankmatchManagerTest, TheProfilePushReportsARiseForModelsThatAskForIt) {
  loadEvent();
  std::vector<std::string> reported;
  GameModeLinks l;
  l.updatePlayerMoreInfo = [&](const std::string& level, const std::string& nick, const std::string& info) {
    reported.push_back(level + "|" + nick + "|" + info);
  };
  setGameModeLinks(std::move(l));
  BusRecorder events({EVENT_ON_RANKMATCH_PROFILE_UPDATE});
  sendMsg(ON_RANKMATCH_PROFILE_UPDATE,
          Value::map({{"data", json(R"({"id":5,"modelId":3,"roundId":70,"rank":3,"value":50,"totalPoint":77,"point":4,
              "winPoint":2,"buffList":[{"addItems":[{"id":602,"count":3},{"id":1,"count":9}]},{"addItems":[{"id":602,"count":1}]}]})")}}));
  EXPECT_TRUE(reported.empty()) << "model 3 has oppoPush 0";
  EXPECT_EQ(rm().getPlayJB(), 4);
  EXPECT_EQ(rm().getWinJB(), 2);
  // Only items with id 602 count, summed over all buffs: 3 + 1 = 4. The 9 of item 1 is left out.
  EXPECT_EQ(rm().getBuffAddJB(), 4);
  EXPECT_EQ(rm().getRankUIDataWithRoundId(70)->getSelfRankData()->value, 50);
  EXPECT_TRUE(getTodayValue(RankmatchManager::kAppliedToday).truthy());
  ASSERT_EQ(events.of(EVENT_ON_RANKMATCH_PROFILE_UPDATE).size(), 1u);
  EXPECT_EQ(events.of(EVENT_ON_RANKMATCH_PROFILE_UPDATE)[0]["data"]["rank"], Value(3));

  (*rm().getModelDataArr())[1]->oppoPush = 1;
  // Index 1 is model 3, because model 9 sorts first by seq. The rank goes from 3 to 2, a rise, and
  // with oppoPush now set it is reported.
  sendMsg(ON_RANKMATCH_PROFILE_UPDATE,
          Value::map({{"data", json(R"({"id":5,"modelId":3,"roundId":70,"rank":2,"value":60,"totalPoint":88})")}}));
  ASSERT_EQ(reported.size(), 1u);
  // The info text carries the total points and the time in milliseconds, both as quoted strings.
  EXPECT_EQ(reported[0], std::to_string(user_->getLevel()) + "|me|{\"pointValue\":\"88\",\"cTimeStamp\":\"" +
                             std::to_string(kNow * 1000) + "\"}");
}

TEST_F(RankmatchManagerTest, ASocketLossForgetsTheEvent) {
  loadEvent();
  // Gives the manager a joined round, so the checks below have something to see forgotten.
  rm().updateProfileData(RankmatchProfileData::create(json(R"({"roundId":70})")));
  sendMsg(EVENT_SOCKET_CLOSE, Value::map());
  EXPECT_FALSE(rm().getInfoData());
  EXPECT_FALSE(rm().getModelDataArr());
  // A profile object remains after the loss, with round 0, which counts as not signed up.
  EXPECT_EQ(rm().getProfileData()->roundId, 0);
  EXPECT_FALSE(rm().isRoundEndTimerRunning());
}

TEST_F(RankmatchManagerTest, RoomCupRulesAreAskedOncePerRun) {
  // The first lookup returns an absent value and sends the request; the rules can be read only
  // after the answer.
  EXPECT_TRUE(rm().getRoomConfigByRoomId(20301).isAbsent());
  EXPECT_EQ(sentCount(REQUEST_RANKMATCH_GET_ROOMCONFIG), 1u);
  // Asking again while the first request is still open sends nothing.
  rm().getRoomConfigByRoomId(20301);
  EXPECT_EQ(sentCount(REQUEST_RANKMATCH_GET_ROOMCONFIG), 1u);
  answer(REQUEST_RANKMATCH_GET_ROOMCONFIG, R"({"code":200,"config":[{"roomId":20301,"point":2,"winPoint":3}]})");
  EXPECT_EQ(rm().getRoomConfigByRoomId(20301)["winPoint"], Value(3));
}

TEST_F(RankmatchManagerTest, TheOpenRule) {
  switches_[std::string(kConfigYhfOpen)] = true;
  EXPECT_TRUE(rm().isYhfOpen());
  // The first switch stays on here, so this one must override it.
  switches_[std::string(kConfigShenHeOpen)] = true;
  EXPECT_FALSE(rm().isYhfOpen()) << "never during store review";
}

}  // namespace
}  // namespace mj::modestest
