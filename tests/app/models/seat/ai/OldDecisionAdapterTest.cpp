// The older engine's adapter: the deal of a local hand with its per-hand parameters, the
// prepared seat and the opening action; the void suit; the players' actions with their rows;
// the small answers; and its installation behind the engine switch.

#include <gtest/gtest.h>

#include <set>

#include "OldDecisionTestSupport.h"
#include "app/GlobalMgr.h"
#include "app/models/seat/ai/AiKTestSupport.h"

namespace mj {
namespace {

using namespace olddec::testing;
using test::json;
using test::tile;

// Four triplets and a single tile each, in bamboo and dots, so the other seats stay quiet while
// robot 1 is examined. Beside robot 1's hands below no tile passes four copies: 23, for instance,
// is the single tile of both robot 2 and robot 3 and can be held once more by robot 1. None of the
// three holds 33, the tile the user discards, so nobody can claim it and the turn passes to robot
// 1's draw.
const std::string kUserHand = hand({14, 14, 14, 15, 15, 15, 16, 16, 16, 17, 17, 17, 18});
const std::string kR2Hand = hand({19, 19, 19, 20, 20, 20, 21, 21, 21, 22, 22, 22, 23});
const std::string kR3Hand = hand({24, 24, 24, 25, 25, 25, 26, 26, 26, 27, 27, 27, 23});

// Each service handed to the adapter is a closure over this fixture, so a test steers the adapter
// by changing members and reads back what it asked for. Parameters come from handParams_, settings
// from settings_, chance from rng_, and each request for parameters lands in calls_. Most tests
// then run initAi on a table that has no tiles yet and inspect the JSON it filled in, or build a
// finished table and ask for one answer.
class OldAdapterTest : public OldDecisionTest {
 protected:
  // The base fixture is set up first, then all three mode switches are cleared. Clearing matters
  // because the switches are shared state that several tests turn on, and they decide which
  // parameter request is made and which engine answers.
  void SetUp() override {
    OldDecisionTest::SetUp();
    aiModeSwitches() = AiModeSwitches{0, 0, 0};
    installAdapterServices();
  }
  // Called again by tests that change release_, because that flag is copied by value on
  // installation. The closures read their members at call time, so changes to settings_,
  // handParams_ or the seed of rng_ take effect without a new installation.
  void installAdapterServices() {
    OldAdapterServices a;
    a.newAiParams = [this](std::int64_t gameId, std::int64_t hallId, int n) {
      calls_.push_back({gameId, hallId, n});
      return handParams_;
    };
    // The request used when the first mode switch is on. It also keeps the players and debug
    // values it received, so a test can compare them whole, and it logs the same triple as the
    // plain request; calls_ therefore counts requests of both kinds.
    a.newAiParamsEx = [this](std::int64_t gameId, std::int64_t hallId, int n, const Value& players,
                             const Value& debug) {
      calls_.push_back({gameId, hallId, n});
      exPlayers_ = players;
      exDebug_ = debug;
      return handParams_;
    };
    // Hands out a pointer to the member itself, so what the adapter writes into the debug record
    // during a deal is visible to the test afterwards.
    a.lastZnParams = [this] { return &lastZn_; };
    // Returned by reference: seeding rng_ before a deal fixes the chance the adapter draws on,
    // which is why the loops over seeds reseed before each call.
    a.random = [this]() -> excel::Random& { return rng_; };
    a.settingValue = [this](std::string_view key) { return settings_[key]; };
    a.loggedInUid = [] { return std::int64_t{0}; };
    a.releaseBuild = release_;
    setOldAdapterServices(std::move(a));
  }
  // A new single-player seat table of the four players, not dealt yet.
  Value newSeatTable() {
    // The room goes in as a JSON entry inside the table, and the hallId the adapter passes on has
    // no other source here. The playerCards entries carry no handList, bid or draw, so whatever of
    // these a test finds after initAi was put there by the deal. The user's entry has no isRobot
    // flag, which is what later yields robot false for him.
    const std::string roomEntry = roomJson(test::room(kGameSingleMode, 2));
    return json("{\"gameId\":99,\"status\":2,\"room\":" + roomEntry +
                ",\"players\":[{\"uid\":-1000},{\"uid\":-1001},{\"uid\":-1002},{\"uid\":-1003}],"
                "\"playerCards\":[{\"uid\":-1000,\"ready\":true},{\"uid\":-1001,\"isRobot\":true},"
                "{\"uid\":-1002,\"isRobot\":true},{\"uid\":-1003,\"isRobot\":true}]}");
  }
  // One player's parameters as the adapter receives them. The before-ready and after-ready rows
  // are the same here, so a test that needs to tell them apart writes its own. The extra text is a
  // list of JSON members without a leading comma, which is added only when there is something to
  // append.
  static Value params(int level, std::int64_t dealId = 0, const std::string& extra = "") {
    return json("{\"k\":0,\"level\":" + std::to_string(level) + ",\"dealId\":" + std::to_string(dealId) +
                ",\"beforeTing\":" + kRow(level) + ",\"afterTing\":" + kRow(level) +
                (extra.empty() ? "" : "," + extra) + "}");
  }
  static std::vector<int> intsOf(const Value& list) {
    std::vector<int> out;
    for (const Value& v : list.items()) out.push_back(static_cast<int>(v.asInt()));
    return out;
  }

  struct Call {
    std::int64_t gameId = 0;
    std::int64_t hallId = 0;
    int n = 0;
  };
  HandAiParams handParams_;
  std::vector<Call> calls_;
  // Filled only by the extended request; on the plain path both values keep their initial state.
  Value exPlayers_;
  Value exDebug_;
  Value lastZn_;
  Value settings_ = Value::map();
  bool release_ = false;
};

TEST_F(OldAdapterTest, APreparedRobotWinsOverThePreparedUser) {
  // Seat 1 (the user) and seat 3 (a level-1 robot) both carry a deal id, 22 and 12, so both could
  // claim a prepared hand. The counts differ too, 13 tiles with 3 reserved for the robot against
  // 10 for the user, and the checks below show that the robot's side is the one used.
  handParams_.aiParamsList = {params(0, 22), params(3), params(1, 12), params(2)};
  handParams_.robotDealCount = 13;
  handParams_.robotDealWinCount = 3;
  handParams_.playerDealCount = 10;
  // Four empty entries, one per seat, since the adapter adds its fields to the entry at the index
  // of the prepared seat.
  lastZn_ = json("{\"znParamsList\":[{},{},{},{}]}");
  Value t = newSeatTable();
  SeatData blank;
  ASSERT_TRUE(SeatZnOldAdapter::initAi(blank, t));
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].gameId, 99);
  EXPECT_EQ(calls_[0].hallId, 102);
  EXPECT_EQ(calls_[0].n, 4);
  const Value& cards = t["playerCards"];
  // The parameters are copied seat by seat in list order, so index i of the answer belongs to
  // index i of playerCards.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(cards[i]["aiParams"], handParams_.aiParamsList[i]) << i;
  // Seat 3, the level-1 robot, holds the prepared hand with the robot's counts.
  EXPECT_TRUE(cards[2]["dealModelId"].isInt());
  EXPECT_GE(cards[2]["dealWinCards"].size(), 1u);
  EXPECT_LE(cards[2]["dealWinCards"].size(), 3u) << "at most the robot's reserve count";
  EXPECT_FALSE(cards[0].has("dealModelId"));
  EXPECT_FALSE(cards[1].has("dealModelId"));
  // The debug panels' record names the prepared hand.
  EXPECT_EQ(lastZn_["znParamsList"][2]["dealModelId"], cards[2]["dealModelId"]);
  EXPECT_TRUE(lastZn_["znParamsList"][2]["dealCards"].isString());
  EXPECT_FALSE(lastZn_["znParamsList"][0].has("dealModelId"));

  // Hands: 13 each, 14 for the banker, whose 14th (highest) tile is his draw and opens the hand.
  const std::int64_t bid = t["bid"].asInt();
  int bankers = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const std::vector<int> h = intsOf(cards[i]["handList"]);
    // Sorting is part of the contract, not a convenience of the test: the banker's draw is taken
    // from the end of his list, and the check on h.back() below has meaning only in a sorted hand.
    EXPECT_TRUE(std::is_sorted(h.begin(), h.end()));
    if (cards[i]["uid"].asInt() == bid) {
      ++bankers;
      ASSERT_EQ(h.size(), 14u);
      EXPECT_EQ(cards[i]["draw"].asInt(), h.back());
      EXPECT_EQ(t["lastAction"]["cards"], Value::list({Value(h.back())}));
    } else {
      EXPECT_EQ(h.size(), 13u);
      EXPECT_FALSE(cards[i].has("draw"));
    }
  }
  // Counts the seats whose uid equals bid, so a bid naming nobody (0) fails here even though each
  // hand on its own would look right as a 13-tile hand.
  EXPECT_EQ(bankers, 1);
  EXPECT_EQ(t["lastAction"]["number"].asInt(), 1);
  EXPECT_EQ(t["lastAction"]["action"].asInt(), toInt(MjAction::kGameStart));
  EXPECT_EQ(t["lastAction"]["uid"].asInt(), bid);
  // The banker is both the actor of the opening action and the one player expected to move next,
  // since he already holds his fourteenth tile.
  EXPECT_EQ(t["lastAction"]["nextUids"], Value::list({Value(bid)}));
  // The dealt table builds.
  EXPECT_TRUE(SeatData::create(t));
}

TEST_F(OldAdapterTest, OnlyTheUserPreparedGetsThePlayerDeal) {
  // Chance takes part in the deal and in how many winning tiles are reserved, so the range 2 to 5
  // is checked over several seeds. No robot is at level 1 here, which leaves the user, with deal
  // id 22, as the one seat to prepare.
  for (std::uint32_t s = 1; s <= 5; ++s) {
    rng_.seed(s);
    handParams_.aiParamsList = {params(0, 22), params(3), params(3), params(2)};
    handParams_.playerDealCount = 13;
    Value t = newSeatTable();
    SeatData blank;
    ASSERT_TRUE(SeatZnOldAdapter::initAi(blank, t));
    const Value& cards = t["playerCards"];
    ASSERT_TRUE(cards[0]["dealModelId"].isInt());
    const std::size_t reserved = cards[0]["dealWinCards"].size();
    EXPECT_GE(reserved, 2u);
    EXPECT_LE(reserved, 5u);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(cards[i].has("dealModelId")) << i;
  }
  // A seat without parameters is never dealt, and loses any stale parameters.
  handParams_.aiParamsList = {params(3), params(3)};
  Value t = newSeatTable();
  t.slot("playerCards").mutableItems()[3].set("aiParams", params(1, 12));
  SeatData blank;
  ASSERT_TRUE(SeatZnOldAdapter::initAi(blank, t));
  EXPECT_FALSE(t["playerCards"][3].has("aiParams"));
  EXPECT_FALSE(t["playerCards"][3].has("dealModelId"));
}

TEST_F(OldAdapterTest, TheDebugBankerSettingCountsOnlyInDebugBuilds) {
  handParams_.aiParamsList = {params(0), params(3), params(3), params(3)};
  // The setting counts from one: 3 names the third player, robot 2. With the setting in force the
  // seed must have no influence, hence the same banker for each of the five seeds.
  settings_.set("debugBankerIndex", 3);
  for (std::uint32_t s = 1; s <= 5; ++s) {
    rng_.seed(s);
    Value t = newSeatTable();
    SeatData blank;
    ASSERT_TRUE(SeatZnOldAdapter::initAi(blank, t));
    EXPECT_EQ(t["bid"].asInt(), kR2);
  }
  // The setting stays at 3, but after reinstalling as a release build the banker is left to
  // chance. Twenty seeds are enough to expect at least two different bankers, whereas an obeyed
  // setting would give exactly one.
  release_ = true;
  installAdapterServices();
  std::set<std::int64_t> bankers;
  for (std::uint32_t s = 1; s <= 20; ++s) {
    rng_.seed(s);
    Value t = newSeatTable();
    SeatData blank;
    ASSERT_TRUE(SeatZnOldAdapter::initAi(blank, t));
    bankers.insert(t["bid"].asInt());
  }
  EXPECT_GT(bankers.size(), 1u);
}

TEST_F(OldAdapterTest, TheCadencePathAsksWithThePlayersAndTheDebugOptions) {
  // The first switch selects the request that also passes the players and the debug options.
  aiModeSwitches() = AiModeSwitches{1, 0, 0};
  handParams_.aiParamsList = {params(0), params(3), params(3), params(3)};
  settings_.set("testK", 5);
  settings_.set("debugRobotDealId", 12);
  settings_.set("debugPlayerDealId", 22);
  // A value that is no number is left out of the options altogether instead of being passed on or
  // turned into 0. The user's deal id 22 does not appear in them either, so the expected map has
  // just k and the robot's deal id.
  settings_.set("dealCardDrawPro", "not a number");
  Value t = newSeatTable();
  SeatData blank;
  ASSERT_TRUE(SeatZnOldAdapter::initAi(blank, t));
  EXPECT_EQ(exPlayers_, json("[{\"uid\":-1000,\"robot\":false},{\"uid\":-1001,\"robot\":true},"
                             "{\"uid\":-1002,\"robot\":true},{\"uid\":-1003,\"robot\":true}]"));
  EXPECT_EQ(exDebug_, json("{\"k\":5,\"dealId\":12}"));
  // With the open-deal setting on, the deal count is sent and the deal id becomes 0, although
  // debugRobotDealId is still 12.
  settings_.set("debugDealCardsOpen", true);
  settings_.set("dealCardCount", 9);
  EXPECT_EQ(SeatZnOldAdapter::debugOptions(), json("{\"k\":5,\"dealCount\":9,\"dealId\":0}"));
  release_ = true;
  installAdapterServices();
  // Nothing was removed from settings_, so the empty map is due to the release flag alone.
  EXPECT_EQ(SeatZnOldAdapter::debugOptions(), Value::map());
}

TEST_F(OldAdapterTest, TheVoidSuitIsTheLeastHeldOfThePreparedTilesOrTheHand) {
  SeatData blank;
  // A robot with prepared tiles counts those: one dot among them.
  auto robotCards = SeatPlayerCardsData::create(json("{\"uid\":-1001,\"isRobot\":true," +
                                                     hand({19, 20, 21, 22, 23, 24, 25, 26, 27, 1, 2, 3, 10}) +
                                                     ",\"dealCards\":[1,2,3,4,5,6,7,8,9,11,12,13,19]}"));
  ASSERT_TRUE(robotCards);
  EXPECT_EQ(SeatZnOldAdapter::getBestLackCardType(blank, *robotCards), CardIdConfig::kTongType);
  // The user with the same hand counts his hand: one bamboo.
  auto user = SeatPlayerCardsData::create(
      json("{\"uid\":-1000," + hand({19, 20, 21, 22, 23, 24, 25, 26, 27, 1, 2, 3, 10}) + "}"));
  EXPECT_EQ(SeatZnOldAdapter::getBestLackCardType(blank, *user), CardIdConfig::kSuoType);
  // Equal counts: either.
  auto tied = SeatPlayerCardsData::create(
      json("{\"uid\":-1000," + hand({1, 2, 3, 4, 10, 11, 12, 13, 19, 20, 21, 22, 23}) + "}"));
  std::set<int> chosen;
  for (std::uint32_t s = 1; s <= 30; ++s) {
    rng_.seed(s);
    chosen.insert(SeatZnOldAdapter::getBestLackCardType(blank, *tied).value_or(0));
  }
  EXPECT_EQ(chosen, (std::set<int>{CardIdConfig::kWanType, CardIdConfig::kSuoType}));
  // A suit not held at all is the choice.
  auto twoSuits = SeatPlayerCardsData::create(
      json("{\"uid\":-1000," + hand({1, 2, 3, 4, 10, 11, 12, 13, 14, 15, 16, 17, 18}) + "}"));
  EXPECT_EQ(SeatZnOldAdapter::getBestLackCardType(blank, *twoSuits), CardIdConfig::kTongType);
  auto empty = SeatPlayerCardsData::create(json("{\"uid\":-1000}"));
  // With neither prepared tiles nor a hand there is nothing to count, so no suit is named rather
  // than an arbitrary one.
  EXPECT_EQ(SeatZnOldAdapter::getBestLackCardType(blank, *empty), std::nullopt);
}

TEST_F(OldAdapterTest, AReadyPlayerIsAnsweredWithHisAfterReadyRow) {
  toastsOn_ = true;
  // The two rows put their full weight on opposite ends, the fifth entry before ready and the
  // first after it. With 100 in one place the draw category is certain, and the toast text tells
  // which row was read without depending on the tile drawn.
  const std::string before = kRow(3, {0, 0, 0, 0, 100});
  const std::string after = kRow(3, {100, 0, 0, 0, 0}, "\"cardWeightList\":[25,25,25,25]");
  auto make = [&](const std::string& r1Hand) {
    return table({{kUser, 0, kUserHand},
                  {kR1, 0,
                   robot(r1Hand + ",\"aiParams\":{\"k\":0,\"level\":3,\"beforeTing\":" + before +
                         ",\"afterTing\":" + after + "}")},
                  {kR2, 0, robot(kR2Hand)},
                  {kR3, 0, robot(kR3Hand)}},
                 discardAction(kUser, 33, {kR1}));
  };
  // Ready: 1-9, 11 12 13 and a lone 28.
  auto ready = make(hand({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 28}));
  ASSERT_TRUE(ready);
  ASSERT_TRUE(ready->getIsXiaJiaoWithUid(kR1));
  auto a = SeatZnOldAdapter::getAiActionWithUid(*ready, kR1);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->getAction(), MjAction::kDraw);
  ASSERT_EQ(toasts_.size(), 1u);
  EXPECT_EQ(toasts_[0].text, "下家 普通 摸[极好牌]");
  // The same table with scattered tiles that are not ready: the before-ready row now applies and
  // the toast reports a random tile.
  auto open = make(hand({1, 2, 4, 5, 7, 9, 11, 13, 15, 21, 23, 25, 28}));
  ASSERT_TRUE(open);
  ASSERT_TRUE(SeatZnOldAdapter::getAiActionWithUid(*open, kR1));
  ASSERT_EQ(toasts_.size(), 2u);
  EXPECT_EQ(toasts_[1].text, "下家 普通 摸[随机牌]");
  // Without parameters a level-3 object without a row answers (draw level 0).
  auto bare = table({{kUser, 0, kUserHand},
                     {kR1, 0, robot(hand({1, 2, 4, 5, 7, 9, 11, 13, 15, 21, 23, 25, 28}))},
                     {kR2, 0, robot(kR2Hand)},
                     {kR3, 0, robot(kR3Hand)}},
                    discardAction(kUser, 33, {kR1}));
  auto plain = SeatZnOldAdapter::getAiActionWithUid(*bare, kR1);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->getAction(), MjAction::kDraw);
  EXPECT_EQ(toasts_.back().text, "下家 普通 摸[]");
  // The action names robot 1 alone as next, so robot 2 gets no answer. A uid that is not at the
  // table is likewise answered with nothing.
  EXPECT_FALSE(SeatZnOldAdapter::getAiActionWithUid(*bare, kR2)) << "nothing to do";
  EXPECT_FALSE(SeatZnOldAdapter::getAiActionWithUid(*bare, 77));
}

TEST_F(OldAdapterTest, TheSmallAnswersReadTheParameters) {
  // Three kinds of seat in one table: robot 1 carries the give-up flag, robot 2 has parameters
  // without that flag, robot 3 has no parameters at all. Both the flag left out and the parameters
  // left out must read as false.
  auto seat = table({{kUser, 0, kUserHand},
                     {kR1, 0,
                      robot(hand({1, 2, 4, 5, 7, 9, 11, 13, 15, 21, 23, 25, 28}) + "," +
                            aiParams(3, kRow(3), "\"isRobotMustGiveup\":true"))},
                     {kR2, 0, robot(kR2Hand + "," + aiParams(1, kRow(1), "\"isZhuoji\":true"))},
                     {kR3, 0, robot(kR3Hand)}},
                    discardAction(kUser, 33, {kR1}));
  ASSERT_TRUE(seat);
  EXPECT_TRUE(SeatZnOldAdapter::getAiIsRobotMustGiveup(*seat, kR1));
  EXPECT_FALSE(SeatZnOldAdapter::getAiIsRobotMustGiveup(*seat, kR2));
  EXPECT_FALSE(SeatZnOldAdapter::getAiIsRobotMustGiveup(*seat, kR3)) << "no parameters";
  EXPECT_FALSE(SeatZnOldAdapter::getAiIsRobotMustGiveup(*seat, 77));
  EXPECT_EQ(SeatZnOldAdapter::getAiZhuojiUid(seat->getPlayerCardsDataArr()), kR2);
  // The first two entries are the user and robot 1. Cutting robot 2 off shows that the answer
  // comes from the span passed in, not from the whole table.
  EXPECT_EQ(SeatZnOldAdapter::getAiZhuojiUid(
                std::span<const SeatPlayerCardsData::Ptr>(seat->getPlayerCardsDataArr()).first(2)),
            std::nullopt);
  const auto p = SeatZnOldAdapter::getAiParamsDataWithUid(*seat, kR2);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->level, 1);
  EXPECT_FALSE(SeatZnOldAdapter::getAiParamsDataWithUid(*seat, kR3));
  EXPECT_FALSE(SeatZnOldAdapter::getAiParamsDataWithUid(*seat, 77));
  const auto model = SeatZnOldAdapter::getDealModelData(*seat, 5);
  ASSERT_TRUE(model);
  EXPECT_EQ(model->getId(), 5);
  // Both an absent id and an id without a model give an empty result, so callers have to test it
  // before use.
  EXPECT_FALSE(SeatZnOldAdapter::getDealModelData(*seat, std::nullopt));
  EXPECT_FALSE(SeatZnOldAdapter::getDealModelData(*seat, 999));
}

TEST_F(OldAdapterTest, TheInstalledEngineAnswersOnlyWhileTheSmartEngineIsOff) {
  int previousCalls = 0;
  // The counting service is put in place before the older engine is installed, because
  // installation keeps the services it finds and falls back to them. Installed the other way
  // round, this service would replace the older engine's answer.
  SeatServices s = seatServices();
  s.aiActionWithUid = [&previousCalls](SeatData&, std::int64_t) {
    ++previousCalls;
    return SeatActionData::Ptr();
  };
  setSeatServices(std::move(s));
  installOlderDecisionEngine();

  auto seat = table({{kUser, 0, kUserHand},
                     {kR1, 0,
                      robot(hand({1, 2, 4, 5, 7, 9, 11, 13, 15, 21, 23, 25, 28}) + "," +
                            aiParams(3, kRow(3), "\"isRobotMustGiveup\":true"))},
                     {kR2, 0, robot(kR2Hand)},
                     {kR3, 0, robot(kR3Hand)}},
                    discardAction(kUser, 33, {kR1}));
  ASSERT_TRUE(seat);
  auto a = seat->getAiActionWithUid(kR1);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->getAction(), MjAction::kDraw);
  EXPECT_TRUE(seat->getAiIsRobotMustGiveup(kR1));
  ASSERT_TRUE(seat->getAiParamsDataWithUid(kR1));
  EXPECT_EQ((*seat->getAiParamsDataWithUid(kR1))["level"].asInt(), 3);
  // While the switch is off the earlier service is not consulted at all, not even before or after
  // the older engine's own answer.
  EXPECT_EQ(previousCalls, 0);

  // The table's deal of a new local hand.
  handParams_.aiParamsList = {params(0), params(3), params(3), params(3)};
  Value t = newSeatTable();
  SeatData blank;
  blank.initAi(t);
  EXPECT_EQ(t["playerCards"][1]["aiParams"], handParams_.aiParamsList[1]);
  EXPECT_EQ(calls_.size(), 1u);

  // The switch is read at each call, not at installation: the same seat, still waiting for robot
  // 1, is now answered by the earlier service, which counts the call and returns nothing.
  aiModeSwitches().kAiMode3 = 1;
  EXPECT_FALSE(seat->getAiActionWithUid(kR1));
  EXPECT_EQ(previousCalls, 1);
  Value u = newSeatTable();
  blank.initAi(u);
  // Still the single request of the first deal, so the older adapter did not run for the second
  // table.
  EXPECT_EQ(calls_.size(), 1u) << "the smart side deals";
  EXPECT_FALSE(u["playerCards"][1].has("aiParams"));
}

TEST_F(OldAdapterTest, TheInstalledEngineTakesTheSpecialHandThresholdsFromTheOlderKManager) {
  testing::AiKEnvironment env;
  // Within each table the four columns hold different numbers, so a returned threshold identifies
  // the column it was read from. For the wall count 20, 201 reads the column two (9), 202 reads
  // four (6) and 206 reads ravarav (4).
  env.setModule("SpecialPointQysConfig",
                Value::list({Value::map({{"count", 20}, {"two", 9}, {"four", 10}, {"ravarav", 11}, {"ziyise", 7}})}));
  env.setModule("SpecialPointQdzConfig",
                Value::list({Value::map({{"count", 20}, {"two", 5}, {"four", 6}, {"ravarav", 4}, {"ziyise", 3}})}));
  env.setModule("SpecialPointPphConfig",
                Value::list({Value::map({{"count", 20}, {"two", 2}, {"four", 3}, {"ravarav", 4}, {"ziyise", 1}})}));
  AiKParamsManager::installServices(env.services());
  // The manager is dropped so that the next access builds one on the services just installed; one
  // left from earlier use could keep answering from other tables.
  gMgr().clearManager(AiKParamsManager::kModulePath);
  // The value the fixture's own service gives. It differs from the 9 in the table, so the last
  // check can tell the two sources apart.
  qys_ = 1;
  installOlderDecisionEngine();
  EXPECT_EQ(seatServices().qysCount(20, 201, false), 9);
  EXPECT_EQ(seatServices().qdzCount(20, 202), 6);
  EXPECT_EQ(seatServices().pphCount(20, 206), 4);
  EXPECT_EQ(seatServices().qysCount(21, 201, false), std::nullopt) << "no row for that wall";
  aiModeSwitches().kAiMode3 = 1;
  EXPECT_EQ(seatServices().qysCount(20, 201, false), 1) << "the smart side keeps its own answer";
  // The manager and its services outlive a test while env is local to it, so both are reset before
  // the test ends.
  gMgr().clearManager(AiKParamsManager::kModulePath);
  AiKParamsManager::installServices({});
}

TEST_F(OldAdapterTest, WholeHandsPlayedByTheOlderEngineReachTheirEnd) {
  // Every seat is driven by the engine (the user under trusteeship), one level of each.
  int total = 0;
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    rng_.seed(seed);
    // The prepared level-1 robot draws its wanted tiles with chances of 80 and 50, so both its
    // special draws and its ordinary ones can occur in a hand.
    handParams_.aiParamsList = {params(0), params(1, 12, "\"bestDrawPro\":80,\"bestDrawWinPro\":50"), params(2),
                                params(4)};
    handParams_.robotDealCount = 13;
    handParams_.robotDealWinCount = 3;
    Value t = newSeatTable();
    // Replaces the bare player entries with ones that have gold.
    t.set("players", json("[{\"uid\":-1000,\"gold\":100000,\"online\":true},{\"uid\":-1001,\"gold\":100000},"
                          "{\"uid\":-1002,\"gold\":100000},{\"uid\":-1003,\"gold\":100000}]"));
    test::PayingSeatData blank;
    ASSERT_TRUE(SeatZnOldAdapter::initAi(blank, t));
    t.set("gameId", static_cast<std::int64_t>(seed));
    auto seat = SeatData::createAs<test::PayingSeatData>(t);
    ASSERT_TRUE(seat) << t.toJson();
    // Without this the user's seat would wait for a person and the hand would stall at his first
    // turn.
    player(*seat, kUser)->setHost(true);
    int applied = 0;
    // The bound of 800 turns a hand that makes no progress into a failed status check below
    // instead of an endless loop.
    for (int step = 0; step < 800 && seat->getStatus() != kSeatEnd; ++step) {
      bool asked = false;
      for (const auto& p : seat->getPlayerCardsDataArr()) {
        // A request is a wish, not yet a move. competeAction may return nothing while other
        // players still have a say on the same discard; the scan then goes on to the next player.
        // The first settled answer is applied and the scan starts afresh, since that move changes
        // what everyone may do.
        auto request = SeatZnOldAdapter::getAiActionWithUid(*seat, p->getUid());
        if (!request) continue;
        asked = true;
        auto answer = seat->competeAction(request);
        if (!answer) continue;
        const auto r = test::stepAction(*this, *seat, answer);
        ASSERT_TRUE(r.applied) << "seed " << seed << ": " << answer->tostring();
        ++applied;
        break;
      }
      // Fails as soon as a whole round of players has no wish at all, which would mean the table
      // waits for somebody the engine does not serve.
      ASSERT_TRUE(asked) << "seed " << seed << ": nobody moves at step " << step;
    }
    EXPECT_EQ(seat->getStatus(), kSeatEnd) << "seed " << seed;
    // A finished hand has two legitimate ends, a win as the last action or an empty wall. Checking
    // this as well as the status rules out a hand closed halfway.
    EXPECT_TRUE(seat->getLastActionData()->isWinAction() || seat->getRemainCount() == 0) << "seed " << seed;
    total += applied;
  }
  EXPECT_GT(total, 6 * 4) << "hands of a few moves each at least";
}

}  // namespace
}  // namespace mj
