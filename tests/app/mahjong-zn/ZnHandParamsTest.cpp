// The per-hand engine parameters: K per seat, the hand's prepared deal and who gets it, levels,
// the chicken flag and the draw rows.
#include <gtest/gtest.h>

#include <set>

#include "ZnTestSupport.h"
#include "app/mahjong-zn/cadence/manager_k.h"

namespace mj::zn {
namespace {

using testing::parse;
using testing::ZnFixture;

// Seats in order: true for a robot.
Value seats(std::initializer_list<bool> robots) {
  Value list = Value::list();
  // Robots are numbered from 1 in seat order and humans share -1000, so {false, true, false, true}
  // gives -1000, 1, -1000, 2.
  std::int64_t robotUid = 1;
  for (bool robot : robots) { list.push(Value::map({{"uid", robot ? robotUid++ : -1000}, {"robot", robot}})); }
  return list;
}

// Seats count from 0 here. The result refers into players, so it is no longer valid once that list
// is replaced.
const Value& params(const Value& players, std::size_t seat) { return players[seat]["znParams"]; }

// Builds a typed entry for calculateDealId. controlDealId is the deal the cadence wants and
// kDealId the one drawn from the K row; 0 means none.
ZnSeatEntry human(std::int64_t k, std::int64_t controlDealId = 0, std::int64_t kDealId = 0) {
  ZnSeatEntry e;
  e.uid = -1000;
  e.k = k;
  e.controlDealId = controlDealId;
  e.kDealId = kDealId;
  return e;
}

// K and the deal fields keep their defaults, since calculateDealId is what fills them in for a
// robot.
ZnSeatEntry robot(std::int64_t uid) {
  ZnSeatEntry e;
  e.uid = uid;
  e.robot = true;
  return e;
}

TEST(ZnHandParams, TheHumansKIsRoundedHalfUp) {
  struct Case {
    double k;
    std::int64_t plays;
  };
  for (const Case c : {Case{3.5, 4}, Case{-2.5, -2}, Case{-2.6, -3}, Case{0.49, 0}}) {
    ZnFixture z;
    // Loads the data before K is written. The first load also runs the day's initialisation, which
    // would otherwise come after the write.
    z.engine->k().getUserdata();
    z.userData().set("k", c.k);
    Value players = seats({false, true, true, true});
    z.engine->k().initGameZnParams(players, 2);
    EXPECT_EQ(params(players, 0)["k"], Value(c.plays)) << c.k;
    for (std::size_t robotSeat = 1; robotSeat <= 3; ++robotSeat) {
      // Robots play with the humans' mean K, the dealt robot with its source's.
      EXPECT_EQ(params(players, robotSeat)["k"], Value(c.plays)) << c.k;
    }
  }
}

// The humans' mean is (3 + 4) / 2 = 3.5, which rounds up to 4 for both robots. No entry carries a
// deal id, so the call returns none and the robots stay at 0.
TEST(ZnHandParams, RobotsTakeTheHumansMeanK) {
  ZnFixture z;
  std::vector<ZnSeatEntry> entries = {human(3), robot(1), human(4), robot(2)};
  // Set on one human, the flag must reach both robots, not just a neighbouring seat.
  entries[0].isRobotMustGiveup = true;
  EXPECT_FALSE(z.engine->k().calculateDealId(entries, 2, Value()));
  EXPECT_EQ(entries[1].k, 4);
  EXPECT_EQ(entries[3].k, 4);
  EXPECT_TRUE(entries[1].isRobotMustGiveup && entries[3].isRobotMustGiveup);
  EXPECT_EQ(entries[1].dealId, 0);
}

TEST(ZnHandParams, CadenceIdsComeFirstAndTheSmallestWins) {
  ZnFixture z;
  manager_k& k = z.engine->k();
  {
    // The cadence gives a user deal, the K row a robot deal: the user deal wins.
    std::vector<ZnSeatEntry> entries = {human(2, 21, 11), robot(1), robot(2), robot(3)};
    // 21 wins although 11 is the smaller id: the source is compared first, and size decides only
    // between ids of the same source.
    EXPECT_EQ(k.calculateDealId(entries, 2, Value()), 21);
    EXPECT_EQ(entries[0].dealId, 21);
    // Records where the deal came from: 1 for the cadence, 2 for the K row and, as a later test
    // shows, 3 for the debug map.
    EXPECT_EQ(entries[0].dealControlType, 1);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(entries[i].dealId, 0);
  }
  {
    // Cadence ids 12 and 11: 11, and the dealt robot takes the K of the human holding it.
    std::vector<ZnSeatEntry> entries = {human(-3, 12), human(5, 11), robot(1), robot(2)};
    // The humans' mean K would be (-3 + 5) / 2 = 1, so the 5 expected below can only come from the
    // human who held 11.
    EXPECT_EQ(k.calculateDealId(entries, 2, Value()), 11);
    // Either robot may receive the deal, so the loop looks for the holder and the count proves
    // there is exactly one.
    int dealt = 0;
    for (std::size_t i = 2; i < 4; ++i) {
      if (entries[i].dealId == 11) {
        ++dealt;
        EXPECT_EQ(entries[i].k, 5);
        EXPECT_EQ(entries[i].dealControlType, 1);
        EXPECT_TRUE(entries[i].dealCount.isNumber());  // from the source's K row
      }
    }
    EXPECT_EQ(dealt, 1);
  }
  {
    // Without robots a robot deal is dropped; the K row's user deal can still be chosen.
    std::vector<ZnSeatEntry> entries = {human(1, 11, 22), human(1, 0, 0)};
    // The cadence's 11 needs a robot to hold it. With none at the table it is cleared from the
    // entry, which is why controlDealId reads 0 below, and the choice moves on to the K row's 22.
    EXPECT_EQ(k.calculateDealId(entries, 2, Value()), 22);
    EXPECT_EQ(entries[0].dealId, 22);
    EXPECT_EQ(entries[0].dealControlType, 2);
    EXPECT_EQ(entries[0].controlDealId, 0);
  }
  {
    // A user deal goes to the candidate with the lowest K.
    std::vector<ZnSeatEntry> entries = {human(4, 21), human(-1, 21), robot(1)};
    // Both humans ask for 21, but just one may hold it: K -1 is below K 4, so the second seat gets
    // it and the first stays at 0.
    EXPECT_EQ(k.calculateDealId(entries, 2, Value()), 21);
    EXPECT_EQ(entries[0].dealId, 0);
    EXPECT_EQ(entries[1].dealId, 21);
  }
  // The robot range runs from 10 to 19 with both ends included. A missing id belongs to no range.
  EXPECT_TRUE(manager_k::checkIsRobotDealId(10) && manager_k::checkIsRobotDealId(19));
  EXPECT_FALSE(manager_k::checkIsRobotDealId(20) || manager_k::checkIsRobotDealId(std::nullopt));
  EXPECT_TRUE(manager_k::checkIsUserDealId(29));
  EXPECT_FALSE(manager_k::checkIsUserDealId(9));
}

TEST(ZnHandParams, ARobotDrawOfZeroFallsThroughToTheUserWeights) {
  ZnFixture z;
  // The ids are drawn at random by weight, hence the repetition. Each table has a single entry, so
  // the outcome is fixed: a robot draw of 0 means no robot deal and lets the user table give 22, a
  // draw of 13 stops there, and absent tables give 0.
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(z.engine->k().calculateControlDealId(parse(R"({"0": 5})"), parse(R"({"22": 1})")), 22);
    EXPECT_EQ(z.engine->k().calculateControlDealId(parse(R"({"13": 5})"), parse(R"({"22": 1})")), 13);
    EXPECT_EQ(z.engine->k().calculateControlDealId(Value(), Value()), 0);
  }
}

TEST(ZnHandParams, WithoutADealEverySeatHasDealIdZero) {
  ZnFixture z;
  Value players = seats({false, true, true, true});
  z.engine->k().initGameZnParams(players, 2);  // K 0: the row deals nothing
  for (std::size_t s = 0; s < 4; ++s) {
    // The dealId is written as 0, but the control type and isControlWin are left out entirely, so
    // readers must test for presence rather than for a false value.
    EXPECT_EQ(params(players, s)["dealId"], Value(0));
    EXPECT_FALSE(params(players, s).has("dealControlType"));
    EXPECT_FALSE(params(players, s).has("isControlWin"));
  }
  // With no deal in play the human's level is fixed at 4, while each robot's may be anything from
  // 2 to 4. The give-up flag is written for robots and not for the human.
  EXPECT_EQ(params(players, 0)["level"], Value(4));
  for (std::size_t s = 1; s < 4; ++s) {
    const auto level = params(players, s)["level"].asInt();
    EXPECT_TRUE(level >= 2 && level <= 4) << level;
    EXPECT_TRUE(params(players, s).has("isRobotMustGiveup"));
  }
  EXPECT_FALSE(params(players, 0).has("isRobotMustGiveup"));
}

TEST(ZnHandParams, ARobotDealMakesOneBestRobotAndNoBadOne) {
  // Which robot gets the deal depends on the random numbers, so many seeds are tried. The rules
  // must hold for each one.
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    ZnFixture z(seed);
    Value players = seats({false, true, true, true});
    z.engine->k().initGameZnParams(players, 2, Value::map({{"dealId", 11}}));
    int best = 0;
    for (std::size_t s = 0; s < 4; ++s) {
      const Value& p = params(players, s);
      // Expected at all four seats, the human's included, once a deal is in play; the level rules
      // below concern the robots.
      EXPECT_EQ(p["isControlWin"], Value(true));
      if (s == 0) continue;
      const auto level = p["level"].asInt();
      // Level 4, open to robots in a hand without a deal, is closed to them here. Level 1 marks
      // the one robot that holds the deal.
      EXPECT_NE(level, 4) << seed;
      if (level == 1) {
        ++best;
        EXPECT_EQ(p["dealId"], Value(11));
        EXPECT_EQ(p["dealControlType"], Value(3));
        // The holder's map must carry the complete deal strength, because the dealing and drawing
        // steps read these fields from it.
        for (const char* key :
             {"dealCount", "robotDealWinCount", "zhuojiPro", "isZhuoji", "robotDrawPro", "robotDrawWinPro"}) {
          EXPECT_TRUE(p.has(key)) << key;
        }
      }
    }
    EXPECT_EQ(best, 1) << seed;
  }
}

TEST(ZnHandParams, TheCadencesDealStrengthReplacesTheKRows) {
  ZnFixture z;
  z.engine->k().getUserdata();
  Value& data = z.userData();
  // A table with one id and, below, a range whose ends are equal leave nothing to chance, so exact
  // values can be expected for the deal and its win count.
  data.set("robotDealIdWeight", parse(R"({"12": 1})"));
  data.set("robotDealCount", 9);
  data.set("robotDealWinCountRange", parse("[5, 5]"));
  Value players = seats({false, true, true});
  z.engine->k().initGameZnParams(players, 2);
  const Value* dealt = nullptr;
  // The deal may land on either robot, so the seat is searched for rather than assumed.
  for (std::size_t s = 1; s < 3; ++s) {
    if (params(players, s)["dealId"] == Value(12)) dealt = &params(players, s);
  }
  ASSERT_NE(dealt, nullptr);
  EXPECT_EQ((*dealt)["dealControlType"], Value(1));
  EXPECT_EQ((*dealt)["dealCount"], Value(9));
  EXPECT_EQ((*dealt)["robotDealWinCount"], Value(5));
  // A range that is not two numbers is ignored: the K row's count (2-3 at K 0) is used.
  data.set("robotDealWinCountRange", parse("[5, 5, 5]"));
  // Replacing the list ends the life of what dealt points to. With one robot left, the deal can
  // only go to seat index 1, so no search is needed.
  players = seats({false, true});
  z.engine->k().initGameZnParams(players, 2);
  const auto count = params(players, 1)["robotDealWinCount"].asInt();
  EXPECT_TRUE(count == 2 || count == 3) << count;
}

// The same debug map is passed twice. With debug on it sets the deal, its count, the level and K;
// with debug off the hand falls back to no deal, level 4 and the stored K of 0.
TEST(ZnHandParams, DebugOverridesCountOnlyInDebugBuilds) {
  const Value debug =
      Value::map({{"dealId", 21}, {"dealCount", 13}, {"zhuojiPro", 100}, {"debugAutoZnLevel", 2}, {"k", -7}});
  {
    ZnFixture z;
    Value players = seats({false, true, true, true});
    z.engine->k().initGameZnParams(players, 5, debug);
    const Value& user = params(players, 0);
    EXPECT_EQ(user["dealId"], Value(21));
    EXPECT_EQ(user["dealCount"], Value(13));
    // The flag is drawn from a percentage, and 100 makes it certain.
    EXPECT_EQ(user["isZhuoji"], Value(true));
    EXPECT_EQ(user["level"], Value(2));
    EXPECT_EQ(user["k"], Value(-7));
  }
  {
    ZnFixture z;
    // The switch is turned off before the parameters are made, since that is when the debug map is
    // consulted.
    setZnDebugForTests(false);
    Value players = seats({false, true, true, true});
    z.engine->k().initGameZnParams(players, 5, debug);
    const Value& user = params(players, 0);
    EXPECT_EQ(user["dealId"], Value(0));
    EXPECT_EQ(user["level"], Value(4));
    EXPECT_EQ(user["k"], Value(0));
  }
}

TEST(ZnHandParams, DrawRowsPerSideWithTheirSectionsOrCardWeights) {
  {
    ZnFixture z;
    Value players = seats({false, true});
    z.engine->k().initGameZnParams(players, 1);
    const Value& user = params(players, 0);
    // The expected values are looked up in the same tables by game type 1 and K 0, so changing the
    // shipped weights doesn't break the test. Mixing up the user and robot rows, or normal and
    // ting, would show wherever their weights differ.
    const data_k_player* userRow = z.engine->k().getNormalKUserDataWithWfIdAndK(1, 0);
    const data_k_player* robotRow = z.engine->k().getTingKRobotDataWithWfIdAndK(1, 0);
    ASSERT_TRUE(userRow && robotRow);
    EXPECT_EQ(user["normalKPlayer"]["bestDrawWeight"], Value(userRow->getBestDrawWeight()));
    EXPECT_EQ(params(players, 1)["tingKPlayer"]["badDrawWeight"], Value(robotRow->getBadDrawWeight()));
    EXPECT_EQ(user["normalKPlayer"]["evSectionList"].size(), 4u);
    EXPECT_EQ(user["tingKPlayer"]["evSectionList"][0]["min"],
              Value(z.engine->k().getTingEvSectionListWithWfId(1)->at(0).min));
    EXPECT_FALSE(user["normalKPlayer"].has("cardWeightList"));
  }
  {
    ZnFixture z(1, AiModeSwitches{1, 0, 0});  // the older play logic
    Value players = seats({false, true});
    z.engine->k().initGameZnParams(players, 1);
    const Value& row = params(players, 1)["normalKPlayer"];
    // A draw row carries one list or the other, never both here: sections for the newer play
    // logic, card weights for the older.
    EXPECT_EQ(row["cardWeightList"].size(), 4u);
    EXPECT_FALSE(row.has("evSectionList"));
  }
}

TEST(ZnHandParams, EveryHandOfOneEngineGetsTheRowsOfItsOwnKAndPlayLogic) {
  // One engine across hands that change the K and the play logic in between: the draw rows of
  // each hand are the rows of that hand's K, with the list of that hand's logic.
  struct Case {
    std::int64_t mode3;
    std::int64_t k;
  };
  ZnFixture z;
  z.engine->k().getUserdata();
  // The order matters: K 0 comes back after K 7, and the logic changes both with and without a
  // change of K. Rows remembered from an earlier hand under too narrow a key would surface in one
  // of the later cases.
  for (const Case c : {Case{1, 0}, Case{0, 0}, Case{1, 7}, Case{1, 0}, Case{0, 7}, Case{0, 0}}) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode3 << " k " << c.k);
    // Changed while the engine is alive, so the play logic has to be read again for each hand
    // rather than fixed when the engine is built.
    aiModeSwitches().kAiMode3 = static_cast<int>(c.mode3);
    z.userData().set("k", c.k);
    Value players = seats({false, true});
    z.engine->k().initGameZnParams(players, 2);
    const bool smart = c.mode3 == 1;
    const data_k_player* userNormal = z.engine->k().getNormalKUserDataWithWfIdAndK(2, c.k);
    const data_k_player* userTing = z.engine->k().getTingKUserDataWithWfIdAndK(2, c.k);
    const data_k_player* robotNormal = z.engine->k().getNormalKRobotDataWithWfIdAndK(2, c.k);
    ASSERT_TRUE(userNormal && userTing && robotNormal);
    const Value& user = params(players, 0);
    const Value& robotSeat = params(players, 1);
    // With a single human the mean is that human's own K, so the robot rows can be looked up by
    // the same value.
    EXPECT_EQ(robotSeat["k"], Value(c.k));
    // The first two cases share K 0, so if seats shared a map with the tables, the -1 written at
    // the end of the first hand would appear here in the second.
    EXPECT_EQ(user["normalKPlayer"]["bestDrawWeight"], Value(userNormal->getBestDrawWeight()));
    EXPECT_EQ(user["tingKPlayer"]["bestDrawWeight"], Value(userTing->getBestDrawWeight()));
    EXPECT_EQ(robotSeat["normalKPlayer"]["badDrawWeight"], Value(robotNormal->getBadDrawWeight()));
    for (const Value* seat : {&user, &robotSeat}) {
      for (std::string_view side : {"normalKPlayer", "tingKPlayer"}) {
        EXPECT_EQ((*seat)[side].has("evSectionList"), smart) << side;
        EXPECT_EQ((*seat)[side].has("cardWeightList"), !smart) << side;
      }
    }
    if (smart) {
      EXPECT_EQ(user["tingKPlayer"]["evSectionList"][0]["min"],
                Value(z.engine->k().getTingEvSectionListWithWfId(2)->at(0).min));
    } else {
      EXPECT_EQ(user["tingKPlayer"]["cardWeightList"][0], Value(z.engine->k().getTingCardWeightListWithWfId(2)->at(0)));
    }
    // Each seat keeps a map of its own: changing one leaves the next hand's rows as they were.
    players.mutableItems()[0].slot("znParams").slot("normalKPlayer").set("bestDrawWeight", -1);
  }
}

TEST(ZnHandParams, TheSameSeedGivesTheSameHandAndTheLastParamsAreKept) {
  // Builds a new engine for each run, so the seed is the only thing that differs between calls.
  // The returned list must stand on its own, as the engine is gone by then.
  auto run = [](std::uint32_t seed) {
    ZnFixture z(seed);
    z.engine->k().getUserdata();
    z.userData().set("k", 7);  // K rows of robot deals
    Value players = seats({false, true, true, true});
    z.engine->k().initGameZnParams(players, 2);
    const Value& last = z.engine->k().getLastZnParams();
    EXPECT_EQ(last["wfId"], Value(2));
    EXPECT_EQ(last["znParamsList"].size(), 4u);
    EXPECT_EQ(last["kData"]["k"], Value(7));
    return players;
  };
  EXPECT_EQ(run(42), run(42));
  // Equal hands for equal seeds would also hold if the seed were ignored. Ten seeds must therefore
  // give at least two different hands.
  std::set<std::string> different;
  for (std::uint32_t seed = 1; seed <= 10; ++seed) different.insert(run(seed).toJson());
  EXPECT_GT(different.size(), 1u);
}

TEST(ZnHandParams, SeatsGivenAsTheyAreGetWhatTheSeatMapsGet) {
  // The map form and the typed form of the same hand draw alike: each seat's params match, one
  // map per seat in seat order, and the last params are the same.
  struct Case {
    const char* name;
    std::vector<bool> robots;
    std::int64_t wfId;
    double k;
    std::uint32_t seed;
  };
  const Case cases[] = {
      {"one human, three robots, robot deals", {false, true, true, true}, 2, 7, 42},
      {"two humans, two robots", {false, true, false, true}, 3, 3, 7},
      {"a human and a robot", {false, true}, 1, 5, 11},
      {"robots only", {true, true, true, true}, 2, 0, 5},
  };
  for (const Case& c : cases) {
    // Applied to both engines alike, so that they start from the same data as well as the same
    // seed.
    auto prepare = [&](ZnFixture& z) {
      z.engine->k().getUserdata();
      z.userData().set("k", c.k);
    };
    ZnFixture byMaps(c.seed);
    prepare(byMaps);
    Value players = Value::list();
    std::vector<manager_k::HandSeat> given;
    std::int64_t robotUid = 1;
    // Both forms are filled in one loop, so seat order, uids and robot flags can't drift apart.
    for (bool robot : c.robots) {
      const std::int64_t uid = robot ? robotUid++ : -1000;
      players.push(Value::map({{"uid", uid}, {"robot", robot}}));
      given.push_back({Value(uid), robot});
    }
    byMaps.engine->k().initGameZnParams(players, c.wfId);

    ZnFixture typed(c.seed);
    prepare(typed);
    // This overload returns the parameter maps instead of writing them into a players list. The
    // size is asserted before the maps are compared by index.
    const std::vector<Value> made = typed.engine->k().initGameZnParams(given, c.wfId);
    ASSERT_EQ(made.size(), c.robots.size()) << c.name;
    for (std::size_t i = 0; i < made.size(); ++i) {
      EXPECT_TRUE(made[i].isMap()) << c.name << " seat " << i;
      EXPECT_EQ(made[i], params(players, i)) << c.name << " seat " << i;
    }
    EXPECT_EQ(typed.engine->k().getLastZnParams(), byMaps.engine->k().getLastZnParams()) << c.name;
    // Drawing one more number from each engine compares the generators' positions. An extra or
    // missing draw in one form could leave this hand equal and still change the next one.
    EXPECT_EQ(typed.engine->random()(), byMaps.engine->random()()) << c.name << ": both drew as many numbers";
  }
}

}  // namespace
}  // namespace mj::zn
