// What is shown of ranked matches outside their dialog (the home button and badge, the daily
// reminder and its flags, the default model, the next round, the table panel, whether the
// table's game counts, the rise) and the rankings manager (its tabs, the show tests, the player
// detail and the hall link of the home slogans).

#include <gtest/gtest.h>

#include <ctime>

#include "app/models/rank/RankManager.h"
#include "app/models/rankmatch/RankmatchManager.h"
#include "app/modes/ModesTestSupport.h"
#include "app/network/NetCode.h"
#include "app/utils/RZTime.h"
#include "app/utils/UmengConfig.h"

namespace mj::modestest {
namespace {

// A UTC+8 wall-clock text of a time: "YYYY-MM-DD" or "HH:MM:SS".
std::string localText(std::int64_t t, const char* format) {
  // Shifts the time by 8 hours and formats it as UTC, so the text does not depend on the time zone
  // of the machine. For kNow this gives 06:13:20.
  const std::time_t local = static_cast<std::time_t>(t + 8 * 3600);
  std::tm tm{};
  gmtime_r(&local, &tm);
  char b[32];
  std::strftime(b, sizeof b, format, &tm);
  return b;
}

// A round from `start` to `end` (the same UTC+8 day), as the server lists it.
Value roundRow(std::int64_t id, std::int64_t start, std::int64_t end, const std::string& config = "") {
  // The row carries one date, taken from the start, and two times of day. A round that crossed
  // midnight in UTC+8 would therefore read as ending before it begins.
  Value r = Value::map({{"id", id}, {"rank", 0}});
  r.set("date", localText(start, "%Y-%m-%d"));
  r.set("startTime", localText(start, "%H:%M:%S"));
  r.set("endTime", localText(end, "%H:%M:%S"));
  r.set("valueFormat", "%d杯");
  if (!config.empty()) r.set("config", config);
  return r;
}

// Adds the ranked-match state to the fixture: each loader feeds the manager one piece (event,
// models, rounds, own profile), so a test can leave one out to see what depends on it.
class RankRemindersTest : public ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    // The rankings manager is not among the paths the base fixture clears, so it is cleared here
    // and again in TearDown.
    gMgr().clearManager(ManagerPath::kRankManager);
    switches_[std::string(kConfigYhfOpen)] = true;
    // The base fixture starts listening only for the seat and online managers. Without this call
    // the tests that send a socket loss or a change of day would not reach the ranked-match
    // manager.
    rm().initPublishListener();
  }
  void TearDown() override {
    gMgr().clearManager(ManagerPath::kRankManager);
    gMgr().clearManager(ManagerPath::kRankmatchManager);
    ModesTest::TearDown();
  }
  RankmatchManager& rm() { return gMgr().getRankmatchManager(); }
  RankManager& ranks() { return gMgr().getRankManager(); }

  // The event, shown from an hour ago to a day from now unless told otherwise.
  void loadInfo(std::int64_t showFrom = kNow - 3600, std::int64_t showTo = kNow + 86400) {
    Value info = json(R"({"id":5,"name":"话费赛","icon":"btn.png","titleIcon":"title.png","redPointMsg":"报名",
                          "tableBehindTop":"top","tableBehindBottom":"bottom"})");
    info.set("showStartTime", localText(showFrom, "%Y-%m-%d %H:%M:%S"));
    info.set("showEndTime", localText(showTo, "%Y-%m-%d %H:%M:%S"));
    rm().setInfoData(RankmatchInfoData::create(info));
  }
  // Models given as JSON rows, in list order (as the manager keeps them).
  void loadModels(const std::string& rows) { rm().setModelDataArr(RankmatchModelData::createList(json(rows))); }
  // The round list of a model, as its answer gives it.
  void loadRounds(std::int64_t model, const std::vector<Value>& rounds) {
    // Goes through the real request path: the manager asks, the recorder keeps the request, and
    // completing it delivers the list. A second call for the same model replaces its earlier list.
    rm().requestGetRoundListConfig(5, model, Value("c"));
    auto r = lastSent(REQUEST_RANKMATCH_GET_ROUND_LIST_CONFIG);
    // A request that is already done would be left over from an earlier call, meaning that no new
    // one was sent. The assertion ends only this helper, so the calling test goes on after a
    // failure.
    ASSERT_TRUE(r && !r->isDone());
    Value list = Value::list({});
    for (const Value& round : rounds) list.push(round);
    r->complete(Value::map({{"code", 200}, {"list", list}}));
  }
  void signUp(std::int64_t model, std::int64_t round) {
    // Place 8 after 7 and value 30 after 35 are fixed, so tests can tell current from previous
    // figures. signUp(0, 0) puts the player back to being signed up for nothing.
    rm().updateProfileData(RankmatchProfileData::create(Value::map({{"id", 5},
                                                                    {"modelId", model},
                                                                    {"roundId", round},
                                                                    {"rank", 8},
                                                                    {"value", 30},
                                                                    {"previousRank", 7},
                                                                    {"previousValue", 35}})));
  }
  void at(std::int64_t t) {
    // The device time is changed first and RZTime is reset after it, so the managers' next reads
    // start from the new time.
    env_->deviceNow = t;
    RZTime::resetForTests();
  }
};

// ---- home button and badge

TEST_F(RankRemindersTest, TheHomeButtonNeedsAnOpenEventInsideItsShowWindow) {
  EXPECT_FALSE(rm().getHomeButtonUrl()) << "no event";
  loadInfo();
  ASSERT_TRUE(rm().getHomeButtonUrl());
  EXPECT_EQ(*rm().getHomeButtonUrl(), rm().getInfoData()->getIconUrl());
  // An empty set of rounds counts as finished, which is why the badge stays away although the
  // event has a badge text.
  EXPECT_TRUE(rm().isAllFinished()) << "no rounds loaded";
  EXPECT_FALSE(rm().getHomeButtonRedPointMsg());
}

TEST_F(RankRemindersTest, TheBadgeGoesOnceEveryRoundHasEnded) {
  loadInfo();
  loadModels(R"([{"id":3,"hallIds":[203]}])");
  loadRounds(3, {roundRow(70, kNow - 3600, kNow - 60)});
  EXPECT_TRUE(rm().isAllFinished());
  EXPECT_FALSE(rm().getHomeButtonRedPointMsg());
  // The new list keeps the ended round and adds one that starts in a minute. One unfinished round
  // is enough to bring back the event's badge text.
  loadRounds(3, {roundRow(70, kNow - 3600, kNow - 60), roundRow(71, kNow + 60, kNow + 120)});
  EXPECT_FALSE(rm().isAllFinished());
  EXPECT_EQ(rm().getHomeButtonRedPointMsg(), "报名");
}

TEST_F(RankRemindersTest, ClosedOrOutsideTheShowWindowShowsNothing) {
  struct Case {
    const char* name;
    bool yhfOpen;
    bool review;
    std::int64_t showFrom;
    std::int64_t showTo;
  };
  // Each row breaks exactly one condition and leaves the others met, so a failure names the check
  // that was lost. In the second row the event is open and inside its window, and the review
  // switch alone hides it.
  const Case cases[] = {
      {"closed", false, false, kNow - 60, kNow + 60},
      {"store review", true, true, kNow - 60, kNow + 60},
      {"window ahead", true, false, kNow + 60, kNow + 120},
      {"window over", true, false, kNow - 120, kNow - 60},
  };
  for (const Case& c : cases) {
    switches_[std::string(kConfigYhfOpen)] = c.yhfOpen;
    switches_[std::string(kConfigShenHeOpen)] = c.review;
    loadInfo(c.showFrom, c.showTo);
    loadModels(R"([{"id":3,"hallIds":[203],"popTime":[-600,1800]}])");
    EXPECT_FALSE(rm().getHomeButtonUrl()) << c.name;
    EXPECT_FALSE(rm().getHomeButtonRedPointMsg()) << c.name;
    EXPECT_FALSE(rm().getSeatUIData()) << c.name;
    EXPECT_FALSE(ranks().isNeedShowHomeRankmatchButton()) << c.name;
    EXPECT_FALSE(ranks().isNeedShowOnlineSeatRankmatchButton()) << c.name;
  }
}

// ---- the daily reminder

TEST_F(RankRemindersTest, ASignedUpRoundIsAnnouncedFromItsStartToItsEndPlusTheWindowOnce) {
  // With popTime [-600,1800] the own round is announced from its start to 1800 s after its end,
  // here 07:13:20 to 08:43:20. The -600 plays no part for a player already signed up, hence
  // nothing at start - 300.
  const std::int64_t start = kNow + 3600, end = start + 3600;  // 07:13 to 08:13 local
  loadInfo();
  loadModels(R"([{"id":3,"hallIds":[203],"popTime":[-600,1800]}])");
  loadRounds(3, {roundRow(70, start, end)});
  signUp(3, 70);
  struct Case {
    std::int64_t t;
    bool shown;
  };
  // The times that show nothing come first, because a shown notice sets the round's flag and would
  // make the later checks false for another reason.
  for (const Case& c : {Case{start - 300, false}, Case{start - 1, false}, Case{end + 1801, false}}) {
    at(c.t);
    EXPECT_EQ(rm().isNeedShowHomeRankmatchNotice().show, c.shown) << c.t - start;
  }
  // The last second of the window still counts: end + 1800 shows the notice, end + 1801 above did
  // not.
  at(end + 1800);
  const RankmatchHomeNotice notice = rm().isNeedShowHomeRankmatchNotice();
  EXPECT_TRUE(notice.show);
  EXPECT_TRUE(notice.signedUp);
  ASSERT_TRUE(notice.model && notice.round);
  EXPECT_EQ(notice.model->id, 3);
  EXPECT_EQ(notice.round->id, 70);
  EXPECT_EQ(rm().getRoundNoticeFlagWithRoundId(70), RankmatchManager::kNoticeFlagStartAnnounced);
  EXPECT_FALSE(rm().isNeedShowHomeRankmatchNotice().show) << "once a day";
  // Back inside the window the answer is still no, so it is the flag and not the time that holds
  // the notice back.
  at(start);
  EXPECT_FALSE(rm().isNeedShowHomeRankmatchNotice().show);
}

TEST_F(RankRemindersTest, AModelWithoutAFullWindowNeverReminds) {
  loadInfo();
  // A popTime that is absent or has only one bound gives no window at all, not one with a default
  // bound. The round runs right now, so nothing but popTime can be the cause.
  for (const char* models : {R"([{"id":3,"hallIds":[203]}])", R"([{"id":3,"hallIds":[203],"popTime":[-600]}])"}) {
    loadModels(models);
    loadRounds(3, {roundRow(70, kNow - 60, kNow + 60)});
    EXPECT_FALSE(rm().getNeedNoticeRoundData(3, rm().getModelDataWithModelId(3)->popTime, true)) << models;
    EXPECT_FALSE(rm().isNeedShowHomeRankmatchNotice().show) << models;
    signUp(3, 70);
    EXPECT_FALSE(rm().isNeedShowHomeRankmatchNotice().show) << models;
    // Drops the sign-up again, so the second set of models also starts with the invitation case.
    signUp(0, 0);
  }
}

TEST_F(RankRemindersTest, OneInvitationMarksEveryRoundThatCouldBeOffered) {
  loadInfo();
  loadModels(R"([{"id":9,"hallIds":[201],"popTime":[-600,0]},{"id":3,"hallIds":[203],"popTime":[-600,0]}])");
  // A round can be offered from its start plus the first bound to its end plus the second. With
  // [-600,0], round 90 is open from kNow - 300 to kNow + 900, round 91 only from kNow + 600, and
  // round 30 of the other model until kNow + 60.
  loadRounds(9, {roundRow(90, kNow + 300, kNow + 900), roundRow(91, kNow + 1200, kNow + 1800)});
  loadRounds(3, {roundRow(30, kNow - 60, kNow + 60)});
  const auto due9 = rm().getNeedNoticeRoundData(9, rm().getModelDataWithModelId(9)->popTime, false);
  ASSERT_TRUE(due9);
  ASSERT_EQ(due9->size(), 1u) << "round 91 opens its window 10 minutes before its start only";

  const RankmatchHomeNotice notice = rm().isNeedShowHomeRankmatchNotice();
  ASSERT_TRUE(notice.show);
  EXPECT_FALSE(notice.signedUp);
  EXPECT_EQ(notice.model->id, 9) << "the first model in list order";
  EXPECT_EQ(notice.round->id, 90);
  // Only the round named in the notice is marked as invited. Round 30 was due at the same moment
  // and gets the other flag, so the player is not invited twice in a row. Round 91 was not due and
  // stays unmarked, which lets it be offered later.
  EXPECT_EQ(rm().getRoundNoticeFlagWithRoundId(90), RankmatchManager::kNoticeFlagInvited);
  EXPECT_EQ(rm().getRoundNoticeFlagWithRoundId(30), RankmatchManager::kNoticeFlagOtherRoundInvited);
  EXPECT_FALSE(rm().getRoundNoticeFlagWithRoundId(91));
  EXPECT_FALSE(rm().isNeedShowHomeRankmatchNotice().show) << "round 30 waits for tomorrow";

  at(kNow + 700);  // round 91's window opens
  const RankmatchHomeNotice later = rm().isNeedShowHomeRankmatchNotice();
  ASSERT_TRUE(later.show);
  EXPECT_EQ(later.round->id, 91);
  // At kNow + 700 both windows of model 9 are open: round 90 until kNow + 900 and round 91 since
  // kNow + 600. The last argument makes the query count rounds that already have a flag.
  EXPECT_EQ(rm().getNeedNoticeRoundData(9, rm().getModelDataWithModelId(9)->popTime, true)->size(), 2u)
      << "ignoring the flags";
}

TEST_F(RankRemindersTest, TheChangeOfDayForgetsTheFlags) {
  loadInfo();
  loadModels(R"([{"id":3,"hallIds":[203],"popTime":[-600,0]}])");
  loadRounds(3, {roundRow(30, kNow - 60, kNow + 60)});
  ASSERT_TRUE(rm().isNeedShowHomeRankmatchNotice().show);
  EXPECT_FALSE(rm().isNeedShowHomeRankmatchNotice().show);
  // The event, models and rounds are loaded anew after the loss, so the silence that follows can
  // only come from the kept flag of round 30.
  sendMsg(EVENT_SOCKET_CLOSE, Value::map());
  rm().setInfoData(nullptr);
  loadInfo();
  loadModels(R"([{"id":3,"hallIds":[203],"popTime":[-600,0]}])");
  loadRounds(3, {roundRow(30, kNow - 60, kNow + 60)});
  EXPECT_FALSE(rm().isNeedShowHomeRankmatchNotice().show) << "a socket loss keeps the flags";
  EXPECT_EQ(rm().getRoundNoticeFlagDict().size(), 1u);

  const std::size_t infoAsks = sentCount(REQUEST_RANKMATCH_GET_INFO_CONFIG);
  // The clock does not move here; the event alone empties the flags and asks for the event data
  // again. The models and rounds already loaded stay in use, since the reminder shows without
  // another load.
  sendMsg(EVENT_CHANGE_DAY, Value::map());
  EXPECT_TRUE(rm().getRoundNoticeFlagDict().empty());
  EXPECT_EQ(sentCount(REQUEST_RANKMATCH_GET_INFO_CONFIG), infoAsks + 1);
  EXPECT_TRUE(rm().isNeedShowHomeRankmatchNotice().show);
}

TEST_F(RankRemindersTest, TheDailySilenceFollowsTheSignUp) {
  loadInfo();
  loadModels(R"([{"id":3,"hallIds":[203],"popTime":[-600,1800]}])");
  loadRounds(3, {roundRow(30, kNow - 60, kNow + 60)});
  // There are two separate silences: this one stops invitations to sign up, and
  // kDonotNoticePlayToday stops the announcement of the player's own round. Which one applies
  // depends on the current sign-up.
  setTodayValue(RankmatchManager::kDonotNoticeSignUpToday, Value(true));
  EXPECT_FALSE(rm().isNeedShowHomeRankmatchNotice().show) << "no invitation today";
  EXPECT_TRUE(rm().getRoundNoticeFlagDict().empty()) << "a silenced reminder marks nothing";
  signUp(3, 30);
  EXPECT_TRUE(rm().isNeedShowHomeRankmatchNotice().show) << "the start of the own round is still announced";
  signUp(0, 0);
  // The announcement just shown has flagged round 30. Clearing the flag makes sure that the last
  // check is false because of the silence and not because the round was announced before.
  rm().setRoundNoticeFlagWithRoundId(30, 0);
  setTodayValue(RankmatchManager::kDonotNoticeSignUpToday, Value(false));
  setTodayValue(RankmatchManager::kDonotNoticePlayToday, Value(true));
  signUp(3, 30);
  EXPECT_FALSE(rm().isNeedShowHomeRankmatchNotice().show);
}

TEST_F(RankRemindersTest, NoEventOrClosedNoReminder) {
  loadModels(R"([{"id":3,"hallIds":[203],"popTime":[-600,1800]}])");
  loadRounds(3, {roundRow(30, kNow - 60, kNow + 60)});
  // The models and rounds are ready and round 30 is running, so only the event is lacking. After
  // loadInfo it is only the switch that prevents the reminder, and neither attempt may leave a
  // flag.
  EXPECT_FALSE(rm().isNeedShowHomeRankmatchNotice().show);
  loadInfo();
  switches_[std::string(kConfigYhfOpen)] = false;
  EXPECT_FALSE(rm().isNeedShowHomeRankmatchNotice().show);
  EXPECT_TRUE(rm().getRoundNoticeFlagDict().empty());
}

// ---- default model and next round

TEST_F(RankRemindersTest, TheDefaultModelIsTheOneRunningOrStartingFirst) {
  EXPECT_EQ(rm().getDefaultModelId(4), 4) << "no models";
  EXPECT_EQ(rm().getDefaultModelId(std::nullopt), 0);
  loadModels(R"([{"id":1},{"id":2},{"id":3},{"id":5}])");
  loadRounds(1, {roundRow(10, kNow + 3600, kNow + 7200)});
  loadRounds(3, {roundRow(30, kNow - 60, kNow + 60)});
  loadRounds(2, {roundRow(20, kNow + 2 * 86400, kNow + 2 * 86400 + 60)});
  loadRounds(5, {roundRow(50, kNow + 2 * 86400, kNow + 2 * 86400 + 60)});
  struct Case {
    std::int64_t now;
    std::optional<std::int64_t> asked;
    std::int64_t answer;
    const char* why;
  };
  // The player is not signed up yet, so the model asked for has no effect in these rows. Rounds
  // more than 99999 s away rank like finished ones: at kNow + 7201 the rounds of models 2 and 5
  // are still 165599 s off and tie with the ended ones.
  const Case cases[] = {
      {kNow, 5, 3, "a running round beats one an hour away"},
      {kNow + 61, 5, 1, "then the next start"},
      {kNow + 60, 5, 1, "a round ending now no longer runs for the priority"},
      {kNow + 7201, 5, 1, "every round over or two days away ties at 99999: the lowest id"},
  };
  for (const Case& c : cases) {
    at(c.now);
    EXPECT_EQ(rm().getDefaultModelId(c.asked), c.answer) << c.why;
  }
  at(kNow);
  // Being signed up matters only when that same model is asked for. Asking for 5 then beats the
  // running round of model 3, while asking for 2 falls back to the usual choice.
  signUp(5, 50);
  EXPECT_EQ(rm().getDefaultModelId(5), 5) << "the signed-up model asked for";
  EXPECT_EQ(rm().getDefaultModelId(2), 3) << "another model asked for";
  loadModels(R"([{"id":5},{"id":2}])");
  EXPECT_EQ(rm().getDefaultModelId(std::nullopt), 2)
      << "rounds two days away tie at 99999: the lower id, whatever the order";
}

TEST_F(RankRemindersTest, TheNextRoundIsTheEarliestNotStartedWhileNoneRuns) {
  loadModels(R"([{"id":3}])");
  EXPECT_FALSE(rm().isNextRoundData(3, RankmatchRoundData::create(roundRow(1, kNow + 60, kNow + 120))))
      << "rounds not loaded";
  loadRounds(3, {roundRow(20, kNow + 3600, kNow + 7200), roundRow(21, kNow + 7200, kNow + 10800)});
  const auto first = rm().getRoundDataWithRoundId(20);
  const auto second = rm().getRoundDataWithRoundId(21);
  EXPECT_TRUE(rm().isNextRoundData(3, first));
  EXPECT_FALSE(rm().isNextRoundData(3, second));
  EXPECT_FALSE(rm().isNextRoundData(3, nullptr));
  // A round counts as running from its very first second, and a running round leaves its model
  // without a next round.
  at(kNow + 3600);
  EXPECT_FALSE(rm().isNextRoundData(3, first)) << "it runs";
  EXPECT_FALSE(rm().isNextRoundData(3, second)) << "a round of the model runs";
  at(kNow + 7201);
  EXPECT_FALSE(rm().isNextRoundData(3, second));
  // The answer only says that no round runs and none starts earlier among those to come. It is
  // therefore true for a round that is itself over, so a caller that needs a future round must
  // check the time as well.
  at(kNow + 10801);
  EXPECT_TRUE(rm().isNextRoundData(3, second)) << "all over: nothing runs or starts earlier";
}

// ---- table panel

TEST_F(RankRemindersTest, TheTablePanelAsksForTheBandsOnceAndThenShowsThePrizes) {
  loadInfo();
  loadModels(R"([{"id":3,"hallIds":[203,206]}])");
  loadRounds(3, {roundRow(30, kNow - 60, kNow + 600, "cfg30")});
  signUp(3, 30);
  // The first read of the panel is also what requests the prize bands for the round's
  // configuration. Until they arrive the panel is complete except for its two prize images, which
  // are empty strings.
  auto ui = rm().getSeatUIData();
  ASSERT_TRUE(ui);
  EXPECT_EQ(ui->matchName, "话费赛");
  EXPECT_EQ(ui->tableBehindTop, "top");
  EXPECT_EQ(ui->tableBehindBottom, "bottom");
  EXPECT_EQ(ui->rank, 8);
  EXPECT_EQ(ui->previousRank, 7);
  EXPECT_EQ(ui->previousValue, 35);
  EXPECT_EQ(ui->valueFormat, "%d杯");
  EXPECT_EQ(ui->startTimestamp, kNow - 60);
  EXPECT_EQ(ui->endTimestamp, kNow + 600);
  EXPECT_EQ(ui->status, RankmatchRoundMatching);
  EXPECT_EQ(ui->signupHallIds, json("[203,206]"));
  EXPECT_EQ(ui->topAwardUrl, "");
  EXPECT_EQ(ui->prepAwardUrl, "");
  EXPECT_EQ(sentCount(REQUEST_RANKMATCH_GET_RANK_CONFIG), 1u);
  const Value asked = lastSent(REQUEST_RANKMATCH_GET_RANK_CONFIG)->getRequestModel();
  EXPECT_EQ(asked["id"], Value(5));
  EXPECT_EQ(asked["modelId"], Value(3));
  EXPECT_EQ(asked["roundId"], Value(30));
  EXPECT_EQ(asked["config"], Value("cfg30"));
  EXPECT_TRUE(ranks().isNeedShowOnlineSeatRankmatchButton());
  EXPECT_EQ(sentCount(REQUEST_RANKMATCH_GET_RANK_CONFIG), 1u) << "one request in flight";

  lastSent(REQUEST_RANKMATCH_GET_RANK_CONFIG)
      ->complete(json(
          R"({"code":200,"list":[{"min":1,"max":1,"awardIcon":"first.png"},{"min":2,"max":5,"awardIcon":"few.png"}]})"));
  ui = rm().getSeatUIData();
  ASSERT_TRUE(ui);
  EXPECT_NE(ui->topAwardUrl, "");
  EXPECT_EQ(ui->topAwardUrl, rm().getRankConfigDataWithConfigAndRank(Value("cfg30"), 1)->getAwardIconUrl());
  // The second prize image follows previousRank, which is 7 here, and the bands end at place 5.
  EXPECT_EQ(ui->prepAwardUrl, "") << "no band covers place 7";
  EXPECT_EQ(sentCount(REQUEST_RANKMATCH_GET_RANK_CONFIG), 1u);
  // Now previousRank is 4, which falls in the band 2 to 5, so the image equals the one for place
  // 2. The current place 6 has no band, which shows that it is not the one looked up.
  rm().updateProfileData(
      RankmatchProfileData::create(json(R"({"id":5,"modelId":3,"roundId":30,"rank":6,"previousRank":4})")));
  EXPECT_EQ(rm().getSeatUIData()->prepAwardUrl,
            rm().getRankConfigDataWithConfigAndRank(Value("cfg30"), 2)->getAwardIconUrl());
}

TEST_F(RankRemindersTest, TheTablePanelOfAPlayerNotSignedUp) {
  loadInfo();
  // The panel exists without a sign-up: place 0, no times and the status of a round not started.
  // Code that reads it must expect the optional fields to be empty.
  auto ui = rm().getSeatUIData();
  ASSERT_TRUE(ui);
  EXPECT_EQ(ui->rank, 0);
  EXPECT_FALSE(ui->startTimestamp);
  EXPECT_FALSE(ui->valueFormat);
  EXPECT_EQ(ui->status, RankmatchRoundNotStart);
  EXPECT_TRUE(ui->signupHallIds.isAbsent());
  EXPECT_EQ(sentCount(REQUEST_RANKMATCH_GET_RANK_CONFIG), 0u) << "no rounds loaded: no band to ask for";
}

TEST_F(RankRemindersTest, ARoundWithoutConfigurationAsksNoBands) {
  loadInfo();
  loadModels(R"([{"id":3,"hallIds":[203]}])");
  loadRounds(3, {roundRow(30, kNow - 60, kNow + 600)});
  signUp(3, 30);
  // The panel is still given. Round 30 has no config, and the configuration is what a band request
  // is made for.
  ASSERT_TRUE(rm().getSeatUIData());
  EXPECT_EQ(sentCount(REQUEST_RANKMATCH_GET_RANK_CONFIG), 0u);
}

// ---- the table's game and the rise

TEST_F(RankRemindersTest, TheGameCountsAtACoveredHallWhileTheOwnRoundRuns) {
  loadInfo();
  loadModels(R"([{"id":3,"hallIds":[203]}])");
  loadRounds(3, {roundRow(30, kNow - 60, kNow + 600)});
  signUp(3, 30);
  EXPECT_FALSE(rm().isSignUpAndMatching()) << "no online room";
  // The room belongs to hall 203, which the model lists. From here each check removes one
  // condition and restores it before the next: the running round, the open switch, then the hall.
  ASSERT_TRUE(online().enterRoomWithData(rooms().getRoomWithRoomId(20301), true));
  ASSERT_TRUE(online().getRoomData());
  EXPECT_TRUE(rm().isSignUpAndMatching());
  at(kNow + 601);
  EXPECT_FALSE(rm().isSignUpAndMatching()) << "the round is over";
  at(kNow);
  switches_[std::string(kConfigYhfOpen)] = false;
  EXPECT_FALSE(rm().isSignUpAndMatching()) << "closed";
  switches_[std::string(kConfigYhfOpen)] = true;
  loadModels(R"([{"id":3,"hallIds":[201]}])");
  EXPECT_FALSE(rm().isSignUpAndMatching()) << "the hall is not the model's";
}

TEST_F(RankRemindersTest, TheRiseIsGoneOnceTheTableHasShownIt) {
  EXPECT_FALSE(rm().isUp()) << "no change yet";
  struct Case {
    std::int64_t rank, value;
    bool up;
  };
  signUp(3, 30);  // rank 8, value 30
  // Each row is compared with the one before it, not with the sign-up. From 8/30 to 6/30 the place
  // improves, then 6/40 raises the value, and 7/35 is worse in both, which takes the rise back.
  for (const Case& c : {Case{8, 30, false}, Case{6, 30, true}, Case{6, 40, true}, Case{7, 35, false}}) {
    rm().updateProfileData(RankmatchProfileData::create(
        Value::map({{"id", 5}, {"modelId", 3}, {"roundId", 30}, {"rank", c.rank}, {"value", c.value}})));
    EXPECT_EQ(rm().isUp(), c.up) << c.rank << "/" << c.value;
  }
  rm().updateProfileData(RankmatchProfileData::create(json(R"({"roundId":30,"rank":1,"value":90})")));
  ASSERT_TRUE(rm().isUp());
  // The rise stays until these fields are emptied; reading isUp does not clear it. The table does
  // this after showing it.
  rm().setUpRank(std::nullopt);
  rm().setUpValue(std::nullopt);
  rm().setPlayJB(0);
  EXPECT_FALSE(rm().isUp());
  EXPECT_EQ(rm().getPlayJB(), 0);
}

// ---- the rankings manager

class RankManagerTest : public RankRemindersTest {
 protected:
  // A model-list answer of the given rows, all covering shown halls.
  void modelListAnswer(const std::string& rows) {
    rm().requestGetModelListConfig(5);
    // Completes the request just recorded, which makes the manager publish the answer that the
    // tabs are built from.
    lastSent(REQUEST_RANKMATCH_GET_MODEL_LIST_CONFIG)->complete(json(R"({"code":200,"list":)" + rows + "}"));
  }
  std::vector<std::int64_t> tabIds() {
    std::vector<std::int64_t> ids;
    for (const auto& t : ranks().getRankTabDataArr()) ids.push_back(t->id);
    return ids;
  }
  void SetUp() override {
    RankRemindersTest::SetUp();
    // The first access creates the manager. Created only after an answer, it would have missed the
    // event and the tabs would stay empty.
    ranks();  // listening before the answers come
  }
};

TEST_F(RankManagerTest, TabsFollowTheModelListInSeqThenIdOrder) {
  loadInfo();
  modelListAnswer(
      R"([{"id":7,"seq":2,"hallIds":[203]},{"id":9,"seq":1,"hallIds":[203]},{"id":4,"seq":1,"hallIds":[203]}])");
  // Models 4 and 9 share seq 1, so the id decides between them; model 7 comes last with seq 2.
  EXPECT_EQ(tabIds(), (std::vector<std::int64_t>{4, 9, 7}));
  modelListAnswer(R"([{"id":7,"seq":0,"hallIds":[203],"title":"新"},{"id":4,"seq":1,"hallIds":[203]}])");
  EXPECT_EQ(tabIds(), (std::vector<std::int64_t>{7, 4})) << "model 9 is gone, 7 moved";
  EXPECT_EQ(ranks().getRankTabDataArr()[0]->title, "新");

  switches_[std::string(kConfigYhfOpen)] = false;
  modelListAnswer(R"([{"id":1,"seq":0,"hallIds":[203]}])");
  EXPECT_EQ(tabIds(), (std::vector<std::int64_t>{7, 4})) << "closed: the tabs stay";
  switches_[std::string(kConfigYhfOpen)] = true;
  // The answer given while closed was still stored as the model list, only the tabs were not
  // rebuilt. This failed answer brings no rows, yet it triggers the rebuild, and the tabs become
  // the stored model 1.
  rm().requestGetModelListConfig(5);
  lastSent(REQUEST_RANKMATCH_GET_MODEL_LIST_CONFIG)->complete(json(R"({"code":500})"));
  EXPECT_EQ(tabIds(), (std::vector<std::int64_t>{1})) << "a bad answer runs it too, over the current list";
  sendMsg(EVENT_SOCKET_CLOSE, Value::map());
  EXPECT_EQ(tabIds(), (std::vector<std::int64_t>{1})) << "a socket loss keeps the tabs";
}

TEST_F(RankManagerTest, AddingAndRemovingTabs) {
  auto tab = [](std::int64_t id, std::int64_t seq, const char* title) {
    auto t = std::make_shared<RankData>();
    t->id = id;
    t->seq = seq;
    t->title = title;
    return t;
  };
  ranks().addRankTabData(nullptr);
  ranks().addRankTabData(tab(2, 5, "a"));
  ranks().addRankTabData(tab(1, 5, "b"));
  ranks().addRankTabData(tab(3, 0, "c"));
  EXPECT_EQ(tabIds(), (std::vector<std::int64_t>{3, 1, 2}));
  ranks().addRankTabData(tab(3, 9, "d"));
  // A replaced tab keeps its position even with a new seq: tab 3 now has seq 9 and still stands
  // before the tabs with seq 5.
  EXPECT_EQ(tabIds(), (std::vector<std::int64_t>{3, 1, 2})) << "same id: replaced in place, not re-sorted";
  EXPECT_EQ(ranks().getRankTabDataArr()[0]->title, "d");
  // Removal goes by id alone; this tab has another seq and title than the stored one. An unknown
  // id and null change nothing.
  ranks().delRankTabData(tab(1, 0, ""));
  ranks().delRankTabData(tab(8, 0, ""));
  ranks().delRankTabData(nullptr);
  EXPECT_EQ(tabIds(), (std::vector<std::int64_t>{3, 2}));
}

TEST_F(RankManagerTest, TitleImageAndHomeButton) {
  // Without an event the title falls back to a bundled image name; with one, the event's own title
  // image is used.
  EXPECT_EQ(ranks().getTitleUrl(), "icon_yhf_subpage_fonts_v2.png");
  EXPECT_FALSE(ranks().isNeedShowHomeRankmatchButton());
  loadInfo();
  EXPECT_EQ(ranks().getTitleUrl(), rm().getInfoData()->getTitleIconUrl());
  EXPECT_TRUE(ranks().isNeedShowHomeRankmatchButton());
  loadInfo(kNow + 60, kNow + 120);
  EXPECT_FALSE(ranks().isNeedShowHomeRankmatchButton());
  EXPECT_FALSE(ranks().isNeedShowOnlineSeatRankmatchButton());
}

TEST_F(RankManagerTest, HallSlogansAskTheRankings) {
  // Replaces the recorder's rankmatchCoversHall with the real one. rankmatchHalls_ is empty in
  // this test, so a true answer can only come from the installed link.
  installRankLinks();
  loadInfo();
  loadModels(R"([{"id":3,"hallIds":[203]}])");
  EXPECT_TRUE(gameModeLinks().rankmatchCoversHall(203));
  EXPECT_FALSE(gameModeLinks().rankmatchCoversHall(201)) << "no model covers it";
  switches_[std::string(kConfigYhfOpen)] = false;
  EXPECT_FALSE(gameModeLinks().rankmatchCoversHall(203)) << "no home button";
}

TEST_F(RankManagerTest, PlayerDetailIsKeptOnTheRow) {
  auto row = RankmatchRankData::create(json(R"({"rank":1,"uid":4242})"));
  BusRecorder events({EVENT_RESPONSE_RANK_GET_PLAYER_DETAIL, EVENT_RESPONSE_RANKMATCH_GET_PLAYER_DETAIL});
  // The answer is written into the very row passed in, so the caller sees the detail on its own
  // object once the request completes.
  ASSERT_TRUE(ranks().requestGetPlayerDetail(row).sent);
  auto sent = lastSent(REQUEST_RANK_GET_PLAYER_DETAIL);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->getRequestModel()["uid"], Value(4242));
  sent->complete(json(R"({"code":200,"user":{"uid":4242,"nickname":"高手","lv":9}})"));
  ASSERT_TRUE(row->getUserData());
  EXPECT_EQ(row->getUserData()->getUid(), 4242);
  ASSERT_EQ(events.of(EVENT_RESPONSE_RANK_GET_PLAYER_DETAIL).size(), 1u);
  EXPECT_TRUE(events.of(EVENT_RESPONSE_RANKMATCH_GET_PLAYER_DETAIL).empty()) << "only the asking manager answers";
  EXPECT_EQ(events.of(EVENT_RESPONSE_RANK_GET_PLAYER_DETAIL)[0]["code"], Value(200));
  EXPECT_EQ(events.of(EVENT_RESPONSE_RANK_GET_PLAYER_DETAIL)[0]["data"]["nickname"], Value("高手"));

  struct Case {
    const char* answer;
    int code;
  };
  // An event goes out for each answer, so a waiting dialog is released even when nothing useful
  // came. Code 200 alone does not promise data: with a user that is a string or absent, the row
  // stays empty and data is absent.
  for (const Case& c :
       {Case{R"({"code":500})", 500}, Case{R"({"code":200,"user":"x"})", 200}, Case{R"({"code":200})", 200}}) {
    auto other = RankmatchRankData::create(json(R"({"rank":2,"uid":77})"));
    ranks().requestGetPlayerDetail(other);
    lastSent(REQUEST_RANK_GET_PLAYER_DETAIL)->complete(json(c.answer));
    EXPECT_FALSE(other->getUserData()) << c.answer;
    const Value last = events.of(EVENT_RESPONSE_RANK_GET_PLAYER_DETAIL).back();
    EXPECT_EQ(last["code"], Value(c.code)) << c.answer;
    EXPECT_TRUE(last["data"].isAbsent()) << c.answer;
  }
  // With sending refused, the caller learns it from the returned value at once.
  sendWorks_ = false;
  EXPECT_FALSE(ranks().requestGetPlayerDetail(row).sent);
  EXPECT_FALSE(ranks().requestGetPlayerDetail(nullptr).sent);
}

}  // namespace
}  // namespace mj::modestest
