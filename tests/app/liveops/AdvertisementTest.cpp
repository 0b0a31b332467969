/*
 * Drives the advertisement manager through a scripted config, a recorded fake bridge and a fake
 * server, and checks what it allows, draws, shows, counts and awards. Tests build a config from
 * small value builders and hand it to the manager, which filters it at load. A show is then
 * permitted by a check, a unit is drawn for the position, and the bridge is called for that unit's
 * type. SDK results come back as messages, which the tests send themselves to trigger exposure
 * counts, log records, game events and award requests. Server answers are registered before the
 * message or call that leads to the request.
 */
#include <gtest/gtest.h>

#include "app/configs/RZEventKeyConfig.h"
#include "app/liveops/LiveOpsTestSupport.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/network/NetCode.h"
#include "app/utils/bridge/AppMiddleEvents.h"

namespace mj::liveopstest {
namespace {

Value unit(std::int64_t adNo, const char* adId, int adType, bool showLast = false) {
  return Value::map({{"adNo", adNo}, {"adId", adId}, {"adType", adType}, {"isShowLastAd", showLast}});
}
// An absent uiId leaves the key out of the map altogether, so a candidate with no scheme can be
// told apart from one with uiId 0.
Value candidate(std::int64_t adNo, Value uiId, std::int64_t weight = 1) {
  Value c = Value::map({{"adNo", adNo}, {"weight", weight}});
  if (!uiId.isAbsent()) c.set("uiId", uiId);
  return c;
}
// The record id is 9000 plus the position number, so position 7 has id 9007. Keeping the two apart
// lets a test tell which of them went into a request. Entries of extra are set last and therefore
// replace a default of the same name.
Value position(std::int64_t positionId, Value candidates, Value extra = Value::map()) {
  Value p = Value::map({{"id", 9000 + positionId}, {"positionId", positionId}, {"infoList", candidates}});
  for (const auto& [k, v] : extra.entries()) p.set(k, v);
  return p;
}
Value gold(std::int64_t count) { return Value::list({Value::map({{"id", 101}, {"count", count}})}); }

// Units: 1 native, 2 interstitial, 3 banner, 4 native express, 5 video.
Value units() {
  return Value::list(
      {unit(1, "n-1", 1, true), unit(2, "i-2", 2), unit(3, "b-3", 3), unit(4, "e-4", 4), unit(5, "v-5", 5)});
}

class AdvertisementTest : public LiveOpsTest {
 protected:
  void SetUp() override {
    LiveOpsTest::SetUp();
    // The ad switch is on by default here; a test that needs ads off has to turn it off itself.
    switches[std::string(kConfigAdOpen)] = true;
  }
  AdvertisementManager& ads() { return gMgr().getAdvertisementManager(); }
  // Loads the positions together with the five units and a common award limit of 3. Entries of
  // extra replace these defaults, which is how a test lowers the limit to 1.
  void load(Value positions, Value extra = Value::map()) {
    Value info = Value::map({{"posList", positions}, {"adInfoList", units()}, {"maxAwardTimes", 3}});
    for (const auto& [k, v] : extra.entries()) info.set(k, v);
    ads().setAdsInfo(info);
  }
  // Builds an SDK message with code 200 for success or 500 for failure. An absent msg is replaced
  // by a text of fields joined with ##, so a message that really has no msg must be built by hand.
  static Value sdk(int code, std::int64_t positionId, int adType, Value msg = Value()) {
    Value e = Value::map({{"code", code}, {"adType", adType}, {"positionId", positionId}});
    if (msg.isAbsent()) msg = Value("ad-id##detail##x##" + std::to_string(positionId) + "##boom");
    e.set("msg", msg);
    return e;
  }
};

// Of the six candidates at position 1, uiId 0 and uiId 5 have no scheme, unit 77 is not in the
// unit list, and uiId 3 does not accept the interstitial unit 2. Units 3 and 5 remain, in their
// configured order. Position 9 loses both of its candidates and so may not be shown.
TEST_F(AdvertisementTest, CandidatesThatCannotBeShownAreDroppedAtLoad) {
  load(Value::list({position(1, Value::list({candidate(1, 0), candidate(1, 5), candidate(77, 1), candidate(2, 3),
                                             candidate(3, 1), candidate(5, 4)})),
                    position(9, Value::list({candidate(2, 3), candidate(1, Value())}))}));
  const Value* p1 = ads().getAdInfoByPositionId(1);
  ASSERT_TRUE(p1);
  ASSERT_EQ((*p1)["infoList"].size(), 2u);
  EXPECT_EQ((*p1)["infoList"][0]["adNo"].asInt(), 3);
  EXPECT_EQ((*p1)["infoList"][1]["adNo"].asInt(), 5);
  EXPECT_EQ((*p1)["posConfig"]["nativeTitle"].str(), "#advertisement_title_mfljb.png");
  EXPECT_FALSE(ads().checkAdAllowShowByPositionId(9));
  EXPECT_TRUE(ads().checkAdAllowShowByPositionId(1));
  // An absent value clears what was loaded: positions are no longer found and the player no longer
  // counts as an ad group user.
  ads().setAdsInfo(Value());
  EXPECT_FALSE(ads().getAdInfoByPositionId(1));
  EXPECT_FALSE(ads().isAdGroupUser());
}

TEST_F(AdvertisementTest, TheUiSchemeTableAllowsOnlyItsPairs) {
  struct Case {
    int uiId;
    int adType;
    bool allowed;
    bool block;
  };
  const Case cases[] = {{1, 5, true, true},   {2, 2, true, false},  {3, 2, false, false}, {4, 5, true, false},
                        {4, 3, false, false}, {0, 1, false, false}, {5, 1, false, false}};
  for (const Case& c : cases) {
    const auto s = AdvertisementManager::getAdUIConfig(c.uiId, c.adType);
    EXPECT_EQ(s.has_value(), c.allowed) << c.uiId << "/" << c.adType;
    // A refused pair yields an empty optional, so block may be read only after the test for a
    // value.
    if (s) { EXPECT_EQ(s->block, c.block); }
  }
}

// Weights 1 and 3 give the second candidate 3 / (1 + 3) = 0.75 of the draws. Over 4000 draws the
// standard deviation is about 0.007, so the tolerance of 0.03 leaves ample room while still
// telling 0.75 from an even split.
TEST_F(AdvertisementTest, TheDrawFollowsTheWeightsAndAllZeroWeightsDrawNothing) {
  load(Value::list({position(5, Value::list({candidate(1, 1, 1), candidate(4, 3, 3)})),
                    position(6, Value::list({candidate(1, 1, 0), candidate(3, 3, 0)}))}));
  // A fixed seed keeps the share of draws repeatable from run to run.
  ads().setRandom(RandomEngine(99));
  int express = 0;
  for (int i = 0; i < 4000; ++i) {
    const Value* drawn = ads().getAndModAdInfoByPosition(5);
    ASSERT_TRUE(drawn);
    if ((*drawn)["adNo"].asInt() == 4) {
      ++express;
      // The drawn record joins the candidate's uiId with the adId and adType of its unit, so a
      // caller needs no second lookup.
      EXPECT_EQ((*drawn)["uiId"].asInt(), 3);
      EXPECT_EQ((*drawn)["adId"].str(), "e-4");
      EXPECT_EQ((*drawn)["adType"].asInt(), 4);
    }
  }
  EXPECT_NEAR(express / 4000.0, 0.75, 0.03);
  // Passing the show check does not promise a unit: with all weights 0 the position is allowed,
  // yet the draw returns null. Callers must test the drawn pointer, as they must for a position
  // that was not loaded.
  EXPECT_TRUE(ads().checkAdAllowShowByPositionId(6));
  EXPECT_FALSE(ads().getAndModAdInfoByPosition(6));
  EXPECT_FALSE(ads().getAndModAdInfoByPosition(12));
}

// Each row changes one condition against a common setup. Ranges include their ends where tested:
// with loseGoldRange 100 to 500 a loss of -500 passes and -501 does not. Losses come in as
// negative numbers and are compared by their size; a result of 0 is refused for both the loss and
// the win position. An unknown number of games today is refused as well when the position has a
// dayGameTimeRange.
TEST_F(AdvertisementTest, ShowRulesInTheirOrder) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    std::int64_t positionId;
    Value value;
    bool allowed;
  };
  const Value one = Value::list({candidate(1, 1)});
  const Case cases[] = {
      {"no SDK", [this] { bridge_->hasSdk = false; }, 7, Value(), false},
      {"ads switched off", [this] { switches[std::string(kConfigAdOpen)] = false; }, 7, Value(), false},
      {"award ads switched off", [this] { switches[std::string(kConfigAwardAdOpen)] = false; }, 1, Value(), false},
      {"plain ad with award ads switched off", [this] { switches[std::string(kConfigAwardAdOpen)] = false; }, 7,
       Value(), true},
      {"refused in table", [this] { ads().setIsRefuseAdInTable(true); }, 2, Value(), false},
      {"banner clicked", [this] { ads().setAdClickedByPositionId(5, true); }, 5, Value(), false},
      {"banner closed", [this] { ads().setAdClosedByPositionId(6, true); }, 6, Value(), false},
      {"lost hand", {}, 3, Value(-500), true},
      {"lost hand outside its range", {}, 3, Value(-501), false},
      {"no loss", {}, 3, Value(0), false},
      {"won hand", {}, 18, Value(800), true},
      {"no win", {}, 18, Value(0), false},
      {"won hand outside its range", {}, 18, Value(50), false},
      {"games today within range", [this] { todayGames = Value(4); }, 8, Value(), true},
      {"games today below range", [this] { todayGames = Value(1); }, 8, Value(), false},
      {"games today unknown", {}, 8, Value(), false},
      {"own award count used up", {}, 17, Value(), false},
      {"unknown position", {}, 15, Value(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // State left by the row before, such as clicked, closed or refused flags and switches, must
    // not reach the next one, so everything is set up anew before the config is loaded.
    clearManagers();
    bridge_->hasSdk = true;
    switches.clear();
    switches[std::string(kConfigAdOpen)] = true;
    todayGames = Value();
    load(
        Value::list({position(1, one, Value::map({{"items", gold(300)}})), position(2, one),
                     position(3, one, Value::map({{"items", gold(0)}, {"loseGoldRange", Value::list({100, 500})}})),
                     position(5, one), position(6, one), position(7, one),
                     position(8, one, Value::map({{"dayGameTimeRange", Value::list({2, 5})}})),
                     position(17, one, Value::map({{"items", gold(500)}, {"awardTimes", 0}})),
                     position(18, one, Value::map({{"items", gold(0)}, {"winGoldRange", Value::list({100, 1000})}}))}));
    // Runs after the load so that flags set on a position apply to the loaded config. Rows without
    // a preparation hold an empty std::function, and calling that would throw.
    if (c.prepare) c.prepare();
    EXPECT_EQ(ads().checkAdAllowShowByPositionId(c.positionId, c.value), c.allowed);
  }
}

// The check also writes: it stores the value it was given as the position's award, so it has to
// run before awardGold and items are read. A loss of -500 becomes an award of 500, and a position
// without a winGoldRange takes a win of 1200 as it is.
TEST_F(AdvertisementTest, LossesWinsAndRewardValuesResetTheAwardShown) {
  const Value one = Value::list({candidate(1, 1)});
  load(Value::list({position(3, one, Value::map({{"items", gold(0)}, {"loseGoldRange", Value::list({100, 500})}})),
                    position(11, one, Value::map({{"items", gold(100)}})),
                    position(13, one, Value::map({{"items", gold(100)}, {"goodsId", 200}})),
                    position(18, one, Value::map({{"items", gold(0)}}))}));
  ASSERT_TRUE(ads().checkAdAllowShowByPositionId(3, Value(-500)));
  EXPECT_EQ((*ads().getAdInfoByPositionId(3))["awardGold"].asInt(), 500);
  EXPECT_EQ((*ads().getAdInfoByPositionId(3))["items"][0]["count"].asInt(), 500);
  ASSERT_TRUE(ads().checkAdAllowShowByPositionId(18, Value(1200)));
  EXPECT_EQ((*ads().getAdInfoByPositionId(18))["items"][0]["count"].asInt(), 1200);
  ASSERT_TRUE(ads().checkAdAllowShowByPositionId(11, Value(3600)));
  EXPECT_EQ((*ads().getAdInfoByPositionId(11))["awardGold"].asInt(), 3600);
  EXPECT_EQ((*ads().getAdInfoByPositionId(11))["items"][0]["count"].asInt(), 3600);
  ASSERT_TRUE(ads().checkAdAllowShowByPositionId(13, Value(3000)));
  EXPECT_EQ((*ads().getAdInfoByPositionId(13))["awardGold"].asInt(), 3000);
  // At the position with a goodsId only awardGold follows the value; the item count stays at the
  // configured 100.
  EXPECT_EQ((*ads().getAdInfoByPositionId(13))["items"][0]["count"].asInt(), 100);
}

// With a limit of 2 the check passes after 0 and 1 shows and fails after 2. The third show is
// still counted although the check had refused it, hence the count of 3.
TEST_F(AdvertisementTest, DailyExposureLimitsResetAtMidnight) {
  load(Value::list({position(7, Value::list({candidate(1, 1)}), Value::map({{"exposureTimes", 2}})),
                    position(9, Value::list({candidate(1, 1)}), Value::map({{"exposureTimes", "2"}}))}));
  for (int shown = 0; shown < 3; ++shown) {
    EXPECT_EQ(ads().checkAdAllowShowByPositionId(7), shown < 2) << shown;
    sendMsg(kMiddleAdShowed, sdk(200, 7, 1));
    sendMsg(kMiddleAdShowed, sdk(200, 9, 1));
  }
  // The day's counts are kept in a dictionary whose keys are the position numbers as text.
  EXPECT_EQ(getTodayValue(kAdExposureDict)["7"].asInt(), 3);
  EXPECT_TRUE(ads().checkAdAllowShowByPositionId(9));  // a text is no limit
  at(kNow + kDay);
  EXPECT_TRUE(ads().checkAdAllowShowByPositionId(7));
  // The next day has no count at all: the optional is empty, which differs from one holding 0.
  EXPECT_FALSE(ads().getExposuredByPositionId(7));
}

// A position without its own awardTimes draws on the common maxAwardTimes, here 1, so one award
// uses it up. Position 17 has its own count and stays open although the common one is spent.
TEST_F(AdvertisementTest, AwardLimitsByPositionOrByTheCommonCount) {
  const Value one = Value::list({candidate(1, 1)});
  load(Value::list({position(1, one, Value::map({{"items", gold(300)}})),
                    position(17, one, Value::map({{"items", gold(500)}, {"awardTimes", 1}}))}),
       Value::map({{"maxAwardTimes", 1}}));
  EXPECT_TRUE(ads().checkAwardTimesByPositionId(1));
  ads().addAwardedTimes(1);
  EXPECT_FALSE(ads().checkAwardTimesByPositionId(1));
  EXPECT_TRUE(ads().checkAwardTimesByPositionId(17));
  ads().addAwardedTimes(17);
  EXPECT_FALSE(ads().checkAwardTimesByPositionId(17));
  // A further award on a spent position leaves awardTimes at 0 and does not take it below.
  ads().addAwardedTimes(17);
  EXPECT_EQ((*ads().getAdInfoByPositionId(17))["awardTimes"].asInt(), 0);
  EXPECT_FALSE(ads().requestAdvertisementGetAward(1));
  // Without the common counters an award position is refused.
  load(Value::list({position(1, one, Value::map({{"items", gold(300)}}))}), Value::map({{"maxAwardTimes", Value()}}));
  Value info = ads().getAdsInfo();
  // Erasing the key makes sure the config loaded next has no common limit, however the absent
  // value passed to load was stored.
  info.erase("maxAwardTimes");
  ads().setAdsInfo(info);
  EXPECT_FALSE(ads().checkAwardTimesByPositionId(1));
}

// One position is set up for each of the five ad types, so that each reaches a different bridge
// call. A position that was not loaded, such as 7, makes showAdView return false.
TEST_F(AdvertisementTest, ShowingADrawnUnitCallsTheBridgeForItsType) {
  load(Value::list({position(9, Value::list({candidate(1, 2)})), position(14, Value::list({candidate(4, 1)})),
                    position(15, Value::list({candidate(2, 2)})), position(10, Value::list({candidate(3, 3)})),
                    position(17, Value::list({candidate(5, 4)}))}));
  ads().setScreenSize([] { return std::make_pair(1000.0, 500.0); });
  // The draw comes first because the bridge calls expected below carry the drawn unit's id and
  // depend on its type.
  for (std::int64_t p : {9, 14, 15, 10, 17}) ASSERT_TRUE(ads().getAndModAdInfoByPosition(p));
  ASSERT_TRUE(ads().showAdView(9, 100, 50, 500, 250, true));
  const auto* native = bridge_->last("native");
  ASSERT_TRUE(native);
  // Sizes and offsets reach the bridge as fractions of the 1000 by 500 screen, size first:
  // 500/1000 and 250/500 give 0.5, then 100/1000 and 50/500 give 0.1. The style text starts with
  // the uiId, 2 here and 1 for position 14.
  EXPECT_EQ(native->args, Value::list({"n-1", 9, 0.5, 0.5, 0.1, 0.1, "2;#1b1a20;80;#ffffff;#ffffff", true, true}));
  ASSERT_TRUE(ads().showAdView(14, 0, 0, 100, 100, false));
  EXPECT_EQ(bridge_->last("nativeExpress")->args[0].str(), "e-4");
  EXPECT_EQ(ads().getAdStyleByPosition(14), "1;#d9ac84;70;#000000;#000000");
  ASSERT_TRUE(ads().showAdView(15, 0, 0, 0, 0, false));
  EXPECT_EQ(bridge_->last("interstitial")->args, Value::list({"i-2", 15}));
  ASSERT_TRUE(ads().showAdView(10, 0, 0, 200, 50, false));
  EXPECT_EQ(bridge_->last("banner")->args[0].str(), "b-3");
  ASSERT_TRUE(ads().showAdView(17, 0, 0, 0, 0, false));
  EXPECT_EQ(bridge_->last("video")->args, Value::list({"v-5", 17}));
  EXPECT_FALSE(ads().showAdView(7, 0, 0, 0, 0, false));

  ads().setAdVisible(9, false);
  EXPECT_EQ(bridge_->last("nativeVisible")->args, Value::list({9, false}));
  // An interstitial has no visibility call, so the total over the three kinds stays at the single
  // call made for position 9.
  ads().setAdVisible(15, false);
  EXPECT_EQ(bridge_->count("nativeVisible") + bridge_->count("bannerVisible") + bridge_->count("nativeExpressVisible"),
            1u);
  EXPECT_EQ(ads().clearAd(10), std::optional<bool>(true));
  EXPECT_EQ(bridge_->last("clearBanner")->args, Value::list({"b-3", 10}));
  // The empty optional means there was nothing to clear, which is distinct from a bridge answer of
  // false.
  EXPECT_FALSE(ads().clearAd(2).has_value());
}

TEST_F(AdvertisementTest, AShownAdIsCountedReportedAndTold) {
  load(Value::list({position(7, Value::list({candidate(1, 1)}))}));
  ads().getAndModAdInfoByPosition(7);
  answer("advertisement_update_info", Value::map({{"code", 200}}));
  sendMsg(kMiddleAdShowed, sdk(200, 7, 1));
  ASSERT_TRUE(exchanged("advertisement_update_info"));
  // The server is told the record id 9007, while the SDK message and the local count use position
  // 7.
  EXPECT_EQ(lastRequest("advertisement_update_info"), Value::map({{"uid", kPlayerUid}, {"id", 9007}, {"actionId", 0}}));
  EXPECT_EQ(ads().getExposuredByPositionId(7), std::optional<std::int64_t>(1));
  ASSERT_EQ(records(kLEAdShow).size(), 1u);
  // A show without a position counts nothing.
  sendMsg(kMiddleAdShowed, Value::map({{"code", 200}, {"adType", 1}, {"msg", "x"}, {"positionId", 0}}));
  EXPECT_EQ(records(kLEAdShow).size(), 1u);
}

// A failed show at position 2 sets the table refusal and sends abandonAdChance, with no draw
// needed beforehand. A failed banner is cleared through the bridge, which takes the unit id, so
// position 10 is drawn first. Both failures are logged, and the label carries the last field of
// the SDK text.
TEST_F(AdvertisementTest, FailedShowsRefuseTheBrokePlayersAdAndRemoveBanners) {
  load(Value::list({position(2, Value::list({candidate(1, 1)})), position(10, Value::list({candidate(3, 3)}))}));
  EventRecorder events{"abandonAdChance"};
  sendMsg(kMiddleAdShowed, sdk(500, 2, 1));
  EXPECT_TRUE(ads().getIsRefuseAdInTable());
  ASSERT_EQ(events.count("abandonAdChance"), 1u);
  EXPECT_EQ(events.events[0].msg["positionId"].asInt(), 2);
  ads().getAndModAdInfoByPosition(10);
  sendMsg(kMiddleAdShowed, sdk(500, 10, 3));
  EXPECT_EQ(bridge_->last("clearBanner")->args, Value::list({"b-3", 10}));
  const auto failures = records(kLEAdShowFail);
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_NE(failures[1].label.find("boom"), std::string::npos) << failures[1].label;
}

TEST_F(AdvertisementTest, AnInterstitialStillShownAfterItsClickGetsItsAwardAtItsClose) {
  const Value award = Value::map({{"items", gold(300)}});
  load(Value::list(
      {position(15, Value::list({candidate(2, 2)}), award), position(16, Value::list({candidate(2, 2)}), award)}));
  ads().getAndModAdInfoByPosition(15);
  ads().getAndModAdInfoByPosition(16);
  // The bridge now answers a clear with false, meaning the ad is still on screen after its click.
  // The award then waits for the close and no clear event is sent yet.
  bridge_->clearAnswer = false;
  answer("advertisement_update_info", Value::map({{"code", 200}}));
  answer("advertisement_get_award_229", Value::map({{"code", 200}, {"items", gold(300)}, {"lastAwardTime", kNow}}));
  EventRecorder events{"handle_get_ad_award", "e_mgr_didAdClear"};
  sendMsg(kMiddleAdClicked, sdk(200, 15, 2));
  sendMsg(kMiddleAdClicked, sdk(200, 16, 2));
  // There is room for one pending position: the click on 16 replaces 15, and closing 16 leads to a
  // single award request, with id 9016.
  EXPECT_EQ(ads().pendingInterstitialPosition(), std::optional<std::int64_t>(16));
  EXPECT_EQ(events.count("e_mgr_didAdClear"), 0u);
  EXPECT_TRUE(ads().getAdClickedByPositionId(15));

  sendMsg(kMiddleAdClosed, sdk(200, 16, 2, Value()));
  EXPECT_EQ(events.count("e_mgr_didAdClear"), 0u);  // one frame later
  // The clear event is deferred to the next scheduler step, so the test must advance a frame
  // before it can be seen.
  stores_.scheduler->advance(1.0 / 60.0);
  EXPECT_EQ(events.count("e_mgr_didAdClear"), 1u);
  EXPECT_TRUE(ads().getAdClosedByPositionId(16));
  ASSERT_TRUE(peer_.until([&] { return events.count("handle_get_ad_award") == 1; }));
  EXPECT_EQ(server_->count("advertisement_get_award_229"), 1u);
  EXPECT_EQ(lastRequest("advertisement_get_award_229")["id"].asInt(), 9016);
  // The award reply arrives after the clear event, so the last recorded event is the award.
  const Value got = events.events.back().msg;
  EXPECT_EQ(got["positionId"].asInt(), 16);
  EXPECT_EQ(got["data"]["items"][0]["count"].asInt(), 300);
  EXPECT_EQ(ads().getAdsInfo()["awardedTimes"].asInt(), 1);
  EXPECT_EQ((*ads().getAdInfoByPositionId(16))["lastAwardTime"].asInt(), kNow);
  // The pending position is released once its award is handled, so it cannot be paid a second time
  // by this route.
  EXPECT_FALSE(ads().pendingInterstitialPosition());
}

TEST_F(AdvertisementTest, ClosingTheBrokePlayersAdRefusesItAndACloseWithoutMessageIsIgnored) {
  load(Value::list({position(2, Value::list({candidate(1, 1)}))}));
  EventRecorder events{"abandonAdChance", "e_mgr_didAdClear"};
  // Built by hand because the sdk helper would fill in a msg. Time is advanced afterwards so that
  // a deferred event would also show up.
  sendMsg(kMiddleAdClosed, Value::map({{"code", 200}, {"adType", 1}, {"positionId", 2}}));
  stores_.scheduler->advance(0.1);
  EXPECT_TRUE(events.events.empty());
  sendMsg(kMiddleAdClosed, sdk(200, 2, 1));
  stores_.scheduler->advance(0.1);
  EXPECT_EQ(events.count("abandonAdChance"), 1u);
  EXPECT_EQ(events.count("e_mgr_didAdClear"), 1u);
  // The close is logged under the click event and can be recognised by the word for "closed" in
  // its label.
  ASSERT_EQ(records(kLEAdClicked).size(), 1u);
  EXPECT_NE(records(kLEAdClicked)[0].label.find("关闭"), std::string::npos);
}

TEST_F(AdvertisementTest, AVideoEarnsItsAwardAtTheEndOfPlayOnly) {
  load(Value::list({position(17, Value::list({candidate(5, 4)}), Value::map({{"items", gold(500)}}))}));
  ads().getAndModAdInfoByPosition(17);
  answer("advertisement_update_info", Value::map({{"code", 200}}));
  answer("advertisement_get_award_229", Value::map({{"code", 200}, {"items", gold(500)}}));
  sendMsg(kMiddleAdClicked, sdk(200, 17, 5));
  // The frames give a wrongly sent award request time to reach the server; without them a count of
  // 0 would prove little. For a video, the click earns nothing and the end of play triggers the
  // request.
  frames(5);
  EXPECT_EQ(server_->count("advertisement_get_award_229"), 0u);
  sendMsg(kMiddleAdPlayEnd, sdk(200, 17, 5));
  ASSERT_TRUE(exchanged("advertisement_get_award_229"));
  EXPECT_EQ(records(kLEAdVidePlayEnd).size(), 1u);
}

// With the switch off, the request returns false and nothing reaches the server. With it on, the
// reply fills in the positions, the relief count and the ad group flag before the event is
// checked.
TEST_F(AdvertisementTest, TheAdInformationIsAskedForOnlyWhileAdsAreOnAndEachRequestForgetsTheOld) {
  EventRecorder events{"responseAdGetInfo"};
  answer("advertisement_get_info_229",
         Value::map({{"code", 200},
                     {"posList", Value::list({position(7, Value::list({candidate(1, 1)}))})},
                     {"adInfoList", units()},
                     {"maxAwardTimes", 2},
                     {"reliefs", 1}}));
  switches[std::string(kConfigAdOpen)] = false;
  EXPECT_FALSE(ads().requestAdvertisementGetInfo());
  frames(3);
  EXPECT_EQ(server_->count("advertisement_get_info_229"), 0u);

  switches[std::string(kConfigAdOpen)] = true;
  ASSERT_TRUE(ads().requestAdvertisementGetInfo());
  ASSERT_TRUE(exchanged("advertisement_get_info_229"));
  ASSERT_TRUE(peer_.until([&] { return events.count("responseAdGetInfo") == 1; }));
  EXPECT_TRUE(ads().isAdGroupUser());
  EXPECT_EQ(ads().getReliefTimes(), std::optional<std::int64_t>(1));
  EXPECT_TRUE(ads().getAdInfoByPositionId(7));

  // The failing answer must be in place before the day changes, since the change of day itself
  // sends the second request.
  answer("advertisement_get_info_229", Value::map({{"code", 500}}));
  changeDay();
  // The old information is gone as soon as the new request starts, not when its reply comes. A
  // failed reply still sends responseAdGetInfo with its code, so listeners are not left waiting,
  // and the manager stays empty.
  EXPECT_FALSE(ads().isAdGroupUser());
  EXPECT_FALSE(ads().getReliefTimes());
  ASSERT_TRUE(exchanged("advertisement_get_info_229", 2));
  ASSERT_TRUE(peer_.until([&] { return events.count("responseAdGetInfo") == 2; }));
  EXPECT_EQ(events.events[1].msg["code"].asInt(), 500);
  EXPECT_FALSE(ads().isAdGroupUser());
}

// The text before ## is looked up among the units: v-5 gives number 5, so the label holds ";5;no
// fill". An unknown id leaves the number empty, which shows as ";;". A successful load adds no
// failure record, and position 0 does not prevent one here, unlike for a counted show.
TEST_F(AdvertisementTest, ALoadFailureIsReportedWithItsUnitNumber) {
  load(Value::list({position(7, Value::list({candidate(1, 1)}))}));
  sendMsg(kMiddleAdLoaded, Value::map({{"code", 500}, {"adType", 5}, {"msg", "v-5##no fill"}, {"positionId", 0}}));
  sendMsg(kMiddleAdLoaded, Value::map({{"code", 500}, {"adType", 5}, {"msg", "unknown"}, {"positionId", 0}}));
  sendMsg(kMiddleAdLoaded, Value::map({{"code", 200}, {"adType", 5}, {"msg", "v-5"}, {"positionId", 0}}));
  const auto failures = records(kLEAdLoadFail);
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_NE(failures[0].label.find(";5;no fill"), std::string::npos) << failures[0].label;
  EXPECT_NE(failures[1].label.find(";;"), std::string::npos) << failures[1].label;
}

}  // namespace
}  // namespace mj::liveopstest
