/*
 * Exercises the vote match part of the activity manager: which records it keeps, what it derives
 * from them and how it talks to the server. The match record supplies the camps, award rows and
 * period; the ranking record supplies the camps' standings and the player's own entry, which may
 * also arrive inside the match record. Awards, the phase and the tab's red point are worked out
 * from these two records and the clock. The tests mostly set the records directly, and the last
 * one goes through requests, answers and a push.
 */
#include <gtest/gtest.h>

#include "app/configs/IdConfig.h"
#include "app/liveops/LiveOpsTestSupport.h"
#include "app/models/activity/ActivityManager.h"
#include "app/network/NetCode.h"

namespace mj::liveopstest {
namespace {

// A single stack of item 101; the count alone tells the award rows apart in the checks.
Value items(std::int64_t count) { return Value::list({Value::map({{"id", 101}, {"count", count}})}); }

// The own entry: camp `voteId`, `point` points, today's cheer points `cheerToday`.
Value ownEntry(std::int64_t voteId, std::int64_t point, std::int64_t cheerToday) {
  // Today's cheer points sit in the entry of pointType 1, placed second on purpose: a lookup by
  // position would read the other type, whose dayPoint is 0.
  return Value::map(
      {{"voteId", voteId},
       {"point", point},
       {"pointList", Value::list({Value::map({{"pointType", 2}, {"totalPoint", 40}, {"dayPoint", 0}}),
                                  Value::map({{"pointType", 1}, {"totalPoint", 10}, {"dayPoint", cheerToday}})})}});
}

class VoteMatchTest : public LiveOpsTest {
 protected:
  ActivityManager& activity() { return gMgr().getActivityManager(); }

  // A match running from an hour ago to an hour ahead, its tab shown a day longer.
  static Value match(const Value& playerRank = Value()) {
    // Camps, point rows and VIP rows are listed out of order so that sorting shows. The rank rows
    // overlap and one has a single entry, to test which row wins. An upper bound of -1 marks an
    // open range.
    Value m = Value::map(
        {{"dataActivty",
          Value::map(
              {{"startTimestamp", kNow - 3600}, {"endTimestamp", kNow + 3600}, {"showEndTimestamp", kNow + kDay}})},
         {"tabName", "门派大比拼"},
         {"seq", 3},
         {"voteItems",
          Value::list({Value::map({{"itemId", 3}, {"name", "丙"}}), Value::map({{"itemId", 1}, {"name", "甲"}}),
                       Value::map({{"itemId", 2}, {"name", "乙"}})})},
         {"rankAwardItems", Value::list({Value::map({{"rank", Value::list({1, 1})}, {"items", items(1000)}}),
                                         Value::map({{"rank", Value::list({2, 10})}, {"items", items(500)}}),
                                         Value::map({{"rank", Value::list({5, 20})}, {"items", items(1)}}),
                                         Value::map({{"rank", Value::list({7})}, {"items", items(2)}}),
                                         Value::map({{"rank", Value::list({11, -1})}, {"items", items(100)}})})},
         {"pointConf", Value::list({Value::map({{"pointType", 2}, {"basePoint", 5}}),
                                    Value::map({{"pointType", 1}, {"basePoint", 20}}),
                                    Value::map({{"pointType", 2}, {"basePoint", 1}})})},
         {"vipPointConf",
          Value::list({Value::map({{"vipLevel", 3}, {"buffer", 30}}), Value::map({{"vipLevel", 1}, {"buffer", 10}})})},
         {"pointAwardItems",
          Value::list(
              {Value::map({{"isWinRank", true}, {"pointRange", Value::list({100, -1})}, {"items", items(800)}}),
               Value::map({{"isWinRank", false}, {"pointRange", Value::list({30, 120})}, {"items", items(200)}}),
               Value::map({{"isWinRank", false}, {"pointRange", Value::list({0, -1})}, {"items", items(1)}})})}});
    // Without an own entry the key is left out, so the player's data has to come from the ranking.
    if (!playerRank.isAbsent()) m.set("playerRank", playerRank);
    return m;
  }
  static Value ranking(const Value& playerRank) {
    // Camp 2 has no isWin field and therefore counts as the losing side. Camp 3 has no row at all.
    return Value::map(
        {{"code", 200},
         {"playerRank", playerRank},
         {"itemRanks", Value::list({Value::map({{"id", 1}, {"rank", 1}, {"point", 9000}, {"isWin", true}}),
                                    Value::map({{"id", 2}, {"rank", 2}, {"point", 7000}})})}});
  }
};

TEST_F(VoteMatchTest, TheMatchRecordIsSortedAndIndexed) {
  activity().setVoteActInfoData(match(ownEntry(2, 50, 0)));
  const Value& m = activity().getVoteActInfoData();
  EXPECT_EQ(m["voteItems"][0]["itemId"].asInt(), 1);
  EXPECT_EQ(m["voteItems"][2]["itemId"].asInt(), 3);
  ASSERT_TRUE(activity().getVoteItemInfoById(2));
  EXPECT_EQ((*activity().getVoteItemInfoById(2))["name"].str(), "乙");
  EXPECT_FALSE(activity().getVoteItemInfoById(4));
  // Rows are ordered by pointType and then by basePoint, so 2/5 and 2/1 change places behind 1/20.
  EXPECT_EQ(m["pointConf"][0]["pointType"].asInt(), 1);
  EXPECT_EQ(m["pointConf"][1]["basePoint"].asInt(), 1);
  EXPECT_EQ(m["pointConf"][2]["basePoint"].asInt(), 5);
  EXPECT_EQ(m["vipPointConf"][0]["vipLevel"].asInt(), 1);
  // The own entry inside the match record is taken over without any ranking having arrived.
  EXPECT_EQ(activity().getSelfVoteRankInfo()["voteId"].asInt(), 2);

  struct Case {
    std::int64_t rank;
    std::int64_t count;  // 0: no award
  };
  // Ranks 5-10 lie in two rows and 11-20 in two: the earlier row wins; a row of one entry counts
  // for nothing.
  const Case cases[] = {{0, 0},  {1, 1000}, {2, 500},  {7, 500},   {10, 500},
                        {11, 1}, {20, 1},   {21, 100}, {100, 100}, {101, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    // Rank 7 takes 500 from the row 2-10, although 5-20 also covers it. Rank 11 takes 1 from 5-20
    // before the open row is reached. The open row ends at rank 100, so 100 still gets an award
    // and 101 gets none.
    const Value* award = activity().getVoteAwardItemsByRank(c.rank);
    if (c.count == 0) {
      EXPECT_FALSE(award);
    } else {
      ASSERT_TRUE(award);
      EXPECT_EQ((*award)[0]["count"].asInt(), c.count);
    }
  }
  // An absent record also empties the lookups built from the old one.
  activity().setVoteActInfoData(Value());
  EXPECT_FALSE(activity().getVoteAwardItemsByRank(1));
  EXPECT_FALSE(activity().getVoteItemInfoById(2));
  EXPECT_TRUE(activity().getSelfVoteRankInfo().isAbsent());
}

TEST_F(VoteMatchTest, ThePointAwardLooksAtTheFirstRowOfThePlayersSide) {
  struct Case {
    const char* name;
    std::int64_t voteId;
    std::int64_t point;
    std::optional<std::int64_t> lowest;  // none: no result
    std::int64_t count;                  // 0: below the range, no items
  };
  // The player's side follows from the isWin field of the chosen camp's rank row. Both bounds are
  // inclusive: a loser with 120 points is inside 30-120 and gets 200. With 121 there are no items,
  // although the later row from 0 upwards would fit. The lower bound comes back in either case.
  const Case cases[] = {
      {"winner below the range", 1, 50, 100, 0},
      {"winner in the open range", 1, 150, 100, 800},
      {"loser in range", 2, 120, 30, 200},
      {"loser above the first row's range: later rows are not looked at", 2, 121, 30, 0},
      {"no camp chosen", 0, 500, std::nullopt, 0},
      {"a camp without a rank row", 3, 500, std::nullopt, 0},
  };
  activity().setVoteActInfoData(match());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the ranking changes from case to case; the match record set above stays.
    activity().setVoteRankInfoData(ranking(ownEntry(c.voteId, c.point, 0)));
    const auto award = activity().getUserPointAwardItems();
    ASSERT_EQ(award.has_value(), c.lowest.has_value());
    // Cases without a result are finished here, and reading the pair would be invalid.
    if (!award) continue;
    EXPECT_EQ(award->first, *c.lowest);
    if (c.count == 0) {
      EXPECT_TRUE(award->second.isAbsent());
    } else {
      EXPECT_EQ(award->second[0]["count"].asInt(), c.count);
    }
  }
  // A range without two entries gives nothing.
  Value odd = match();
  odd.set("pointAwardItems", Value::list({Value::map({{"isWinRank", true}, {"pointRange", Value::list({100})}})}));
  activity().setVoteActInfoData(odd);
  activity().setVoteRankInfoData(ranking(ownEntry(1, 150, 0)));
  EXPECT_FALSE(activity().getUserPointAwardItems());
}

TEST_F(VoteMatchTest, ThePhaseFollowsTheVotingPeriod) {
  // No record has been set yet, so there is no phase at all, which is not the same as 0, not yet
  // started.
  EXPECT_EQ(activity().getVoteMatchSupportStatus(), -1);
  struct Case {
    std::int64_t now;
    int phase;
  };
  // The start belongs to the voting period and the end does not: 3599 seconds after kNow is still
  // phase 1, and 3600 is already phase 2.
  const Case cases[] = {{kNow - 3601, 0}, {kNow - 3600, 1}, {kNow + 3599, 1}, {kNow + 3600, 2}};
  activity().setVoteActInfoData(match());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now - kNow);
    at(c.now);
    EXPECT_EQ(activity().getVoteMatchSupportStatus(), c.phase);
  }
  Value noEnd = match();
  noEnd.slot("dataActivty").erase("endTimestamp");
  activity().setVoteActInfoData(noEnd);
  // A period without an end counts as over.
  EXPECT_EQ(activity().getVoteMatchSupportStatus(), 2);
  Value noPeriod = match();
  noPeriod.erase("dataActivty");
  activity().setVoteActInfoData(noPeriod);
  EXPECT_EQ(activity().getVoteMatchSupportStatus(), -1);
  EXPECT_FALSE(activity().getVoteInfoData());
}

TEST_F(VoteMatchTest, TheTabRemindsOfTodaysCheerDuringTheMatch) {
  struct Case {
    const char* name;
    std::int64_t now;
    Value own;
    bool viewed;
    bool red;
  };
  // While the match runs and a camp is chosen, only today's cheer decides, so having opened the
  // tab does not clear the point. Without a camp, or after the match, the point shows until the
  // tab has been opened.
  const Case cases[] = {
      {"camp chosen, cheer not done, viewed", kNow, ownEntry(1, 10, 0), true, true},
      {"camp chosen, cheer done, never opened", kNow, ownEntry(1, 10, 20), false, false},
      {"no camp yet, never opened", kNow, ownEntry(0, 0, 0), false, true},
      {"no camp yet, opened", kNow, ownEntry(0, 0, 0), true, false},
      {"after the match, cheer not done, never opened", kNow + 7200, ownEntry(1, 10, 0), false, true},
      {"after the match, opened", kNow + 7200, ownEntry(1, 10, 0), true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Also forgets the viewed mark of the case before, which would otherwise hide the point in a
    // later case.
    clearManagers();
    at(c.now);
    activity().setVoteActInfoData(match(c.own));
    if (c.viewed) activity().setActivityViewed(kVoteActionId, true);
    auto tab = activity().getVoteInfoData();
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->getName(), "门派大比拼");
    EXPECT_EQ(tab->getCurrentSeq(), 3);
    EXPECT_EQ(tab->getHasRedPoint(), c.red);
    EXPECT_EQ(tab->getRedPointNum(), c.red ? 1 : 0);
  }
  // The show period: the tab goes one second after its end although the records stay.
  at(kNow + kDay);
  EXPECT_TRUE(activity().getVoteInfoData());
  at(kNow + kDay + 1);
  EXPECT_FALSE(activity().getVoteInfoData());
  EXPECT_TRUE(activity().getVoteActInfoData().isMap());
}

TEST_F(VoteMatchTest, AVoteIsFollowedByAFreshRankingAndAskingAgainForgetsEverything) {
  activity().initPublishListener();
  EventRecorder events{"responseVoteMatchGetInfo", "responseVoteMatchSupportItem", "responseVoteMatchGetRankInfo",
                       "onPublishVoteMatchProfileUpdate"};
  answer("votematch_get_info", Value::map({{"code", 200}, {"activityInfo", match(ownEntry(0, 0, 0))}}));
  ASSERT_TRUE(activity().requestVoteMatchGetInfo());
  ASSERT_TRUE(exchanged("votematch_get_info"));
  EXPECT_EQ(lastRequest("votematch_get_info"), Value::map({{"uid", kPlayerUid}}));
  EXPECT_EQ(activity().getVoteActInfoData()["voteItems"].size(), 3u);
  EXPECT_EQ(activity().getSelfVoteRankInfo()["voteId"].asInt(), 0);

  // One handler covers both outcomes: camp 9 is refused, the others are accepted. The answer holds
  // nothing but a code.
  server_->respond("votematch_support_item", [](const Value& req) -> std::optional<Value> {
    return Value::map({{"code", req["id"].asInt() == 9 ? 500 : 200}});
  });
  answer("votematch_get_rank_info", ranking(ownEntry(2, 20, 20)));
  ASSERT_TRUE(activity().requestVoteMatchSupportItem(Value(9)));
  ASSERT_TRUE(exchanged("votematch_support_item"));
  // A refused vote must not ask for a new ranking; only the accepted one below does.
  EXPECT_EQ(server_->count("votematch_get_rank_info"), 0u);
  ASSERT_TRUE(activity().requestVoteMatchSupportItem(Value(2)));
  // Waits for the ranking rather than for the vote, because the ranking request is sent only after
  // the vote has been answered.
  ASSERT_TRUE(exchanged("votematch_get_rank_info"));
  EXPECT_EQ(lastRequest("votematch_support_item"), Value::map({{"uid", kPlayerUid}, {"id", 2}}));
  EXPECT_EQ(activity().getSelfVoteRankInfo()["voteId"].asInt(), 2);
  ASSERT_TRUE(activity().getVoteRankDataById(1));
  EXPECT_TRUE((*activity().getVoteRankDataById(1))["isWin"].asBool());
  ASSERT_EQ(events.count("responseVoteMatchSupportItem"), 2u);
  EXPECT_EQ(events.events[1].msg["code"].asInt(), 500);
  // The server did not send the camp back, so this id comes from the request that was made.
  EXPECT_EQ(events.events[1].msg["data"]["voteId"].asInt(), 9);
  EXPECT_EQ(events.events[2].msg["data"]["voteId"].asInt(), 2);
  EXPECT_FALSE(activity().getVoteInfoData()->getHasRedPoint());  // today's cheer done

  // A push replaces the ranking.
  push("on_votematch_profile_update",
       Value::map(
           {{"playerRank", ownEntry(2, 35, 20)},
            {"itemRanks", Value::list({Value::map({{"id", 2}, {"rank", 1}, {"point", 9500}, {"isWin", true}})})}}));
  ASSERT_TRUE(peer_.until([&] { return events.count("onPublishVoteMatchProfileUpdate") == 1; }));
  EXPECT_EQ(activity().getSelfVoteRankInfo()["point"].asInt(), 35);
  // The push holds only camp 2. Camp 1 disappearing shows that the ranking is replaced as a whole
  // and not merged.
  EXPECT_FALSE(activity().getVoteRankDataById(1));
  EXPECT_EQ((*activity().getVoteRankDataById(2))["rank"].asInt(), 1);

  // Asking again forgets the records at once; a failed answer leaves no tab.
  answer("votematch_get_info", Value::map({{"code", 500}}));
  // The checks right after this run before the answer is handled, so it is the request itself that
  // clears the records and their lookups.
  ASSERT_TRUE(activity().requestVoteMatchGetInfo());
  EXPECT_TRUE(activity().getVoteActInfoData().isAbsent());
  EXPECT_TRUE(activity().getVoteRankInfoData().isAbsent());
  EXPECT_TRUE(activity().getSelfVoteRankInfo().isAbsent());
  EXPECT_FALSE(activity().getVoteRankDataById(2));
  EXPECT_FALSE(activity().getVoteItemInfoById(1));
  ASSERT_TRUE(exchanged("votematch_get_info", 2));
  EXPECT_FALSE(activity().getVoteInfoData());
  // The failed answer is still published, so that listeners learn of the error code.
  EXPECT_EQ(events.count("responseVoteMatchGetInfo"), 2u);
  EXPECT_EQ(events.events.back().msg["code"].asInt(), 500);
}

}  // namespace
}  // namespace mj::liveopstest
