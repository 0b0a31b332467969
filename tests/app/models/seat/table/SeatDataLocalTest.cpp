// The local half of the table: new single-player and tutorial hands and their deal, the robots'
// out-of-gold answers with their memory, their timing, the recommended discard, the void suit
// the computer picks, and the table questions of the engines.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "app/configs/CardIdConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjHandData.h"
#include "app/models/seat/table/SeatTableTestSupport.h"

namespace mj {
namespace {

using test::json;
using test::seatTable;
using test::tile;

// A player record that answers a fixed best void suit, and the table that seats such players.
class LackingCards : public SeatPlayerCardsData {
 public:
  // An empty `best` is the answer "no best suit", which the void suit test uses to reach the
  // table's fallback to characters.
  std::optional<int> getBestLackCardType(const SeatData&) const override { return best; }
  std::optional<int> best;
};

class LackingSeat : public SeatData {
 public:
  // Each seat's record takes its copy of `best` while the table is being constructed, so a test
  // has to set `best` on the seat before it calls `construct`; a later change would not reach the
  // records. A record that cannot be constructed is reported as null.
  SeatPlayerCardsData::Ptr newPlayerCardsData(const Value& entry) const override {
    auto c = std::make_shared<LackingCards>();
    if (!c->construct(entry)) return nullptr;
    c->best = best;
    return c;
  }
  std::optional<int> best;
};

// The fixture holds the answers the table's services give and a log of what the table asked. Tests
// change the fields, run the table and read the log.
class SeatDataLocalTest : public test::SeatServicesFixture {
 protected:
  // The robots' memory is static, shared by all tables in the process. It is cleared before and
  // after each test so that reliefs and recharges counted in one test cannot shift the answers of
  // another.
  void SetUp() override {
    SeatServicesFixture::SetUp();
    SeatData::resetRobotMemory();
  }
  void TearDown() override {
    SeatData::resetRobotMemory();
    SeatServicesFixture::TearDown();
  }
  // The lambdas read the fixture's fields when they are called, not when they are bound, so a test
  // may still set `vip_`, `goods_`, `plan_` or `mustGiveUp_` after set-up, as long as it does so
  // before the table asks.
  void extend(SeatServices& s) override {
    s.random = [this]() -> excel::Random& { return rng_; };
    s.setBeanWithDict = [this](const Value& beans) { saved_.push_back(beans); };
    s.vipBonus = [this](std::int64_t) { return vip_; };
    s.goodsGain = [this](std::int64_t id) -> std::optional<SeatGoodsGain> {
      goodsAsked_.push_back(id);
      return goods_;
    };
    s.aiIsRobotMustGiveup = [this](SeatData&, std::int64_t) { return mustGiveUp_; };
    // The host flag is noted at the moment of the question, because the table sets it only for the
    // length of the call and a look afterwards would show it off again.
    s.aiActionWithUid = [this](SeatData& seat, std::int64_t uid) -> SeatActionData::Ptr {
      ++engineAsked_;
      hostedWhenAsked_ = seat.getPlayerCardsDataWithUid(uid)->getHost();
      return engineAnswer_;
    };
    s.dealPlan = [this](const Value&) { return plan_; };
  }

  // The room being joined: the user and three robots.
  SeatGameRoomData joining(const excel::RoomRow& r) {
    // The room is recorded before the game is created. Lookups bound to `rooms_.back()` depend on
    // this: they find the room joined last.
    rooms_.push_back(r);
    SeatGameRoomData g;
    g.room = r;
    for (std::int64_t uid : {-1000, -1001, -1002, -1003}) {
      g.players.push_back(json("{\"uid\":" + std::to_string(uid) + ",\"nickname\":\"p\",\"gold\":5000,\"isRobot\":" +
                               (uid == -1000 ? "false" : "true") + "}"));
    }
    return g;
  }

  // A fixed seed makes the deals and the sampled shares below repeat from run to run. The fixture
  // is made anew for each test, so each test starts at the beginning of the same sequence.
  excel::Random rng_{11};
  std::vector<Value> saved_;
  std::optional<SeatVipBonus> vip_;
  std::optional<SeatGoodsGain> goods_;
  std::vector<std::int64_t> goodsAsked_;
  bool mustGiveUp_ = false;
  int engineAsked_ = 0;
  bool hostedWhenAsked_ = false;
  SeatActionData::Ptr engineAnswer_;
  std::optional<SeatDealPlan> plan_;
};

// Checks the dealt map first, then that a table can be built from it and agrees with it, and last
// that the random generator alone decides the hand.
TEST_F(SeatDataLocalTest, ANewSingleGameIsDealtAndBuildsATable) {
  auto blank = std::make_shared<SeatData>();
  const Value t = blank->createSingleGame(-1000, joining(test::room(kGameSingleMode, 2)));
  EXPECT_EQ(t["uid"], Value(-1000));
  EXPECT_EQ(t["status"], Value(kSeatPlaying));
  EXPECT_GE(t["gameId"].asInt(), 1);
  EXPECT_LE(t["gameId"].asInt(), 1000000000);
  EXPECT_EQ(t["room"]["hall"], Value(rooms_.back().hallId));
  ASSERT_EQ(t["players"].size(), 4u);
  ASSERT_EQ(t["playerCards"].size(), 4u);
  const std::int64_t banker = t["bid"].asInt();
  int bankers = 0;
  // Tile ids run from 1 to 34 and are used as the index directly, hence 35 places. No id may be
  // dealt more than four times.
  std::array<int, 35> dealt{};
  for (const Value& c : t["playerCards"].items()) {
    EXPECT_EQ(c["host"], Value(false));
    EXPECT_EQ(c["ready"], Value(true));
    EXPECT_EQ(c["ting"], Value(false));
    EXPECT_EQ(c["isRobot"], Value(c["uid"].asInt() != -1000));
    const auto& hand = c["handList"].items();
    std::vector<int> ids;
    for (const Value& v : hand) ids.push_back(static_cast<int>(v.asInt()));
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    for (int id : ids) ++dealt[static_cast<std::size_t>(id)];
    if (c["uid"].asInt() == banker) {
      ++bankers;
      ASSERT_EQ(ids.size(), 14u);
      // The hand is sorted with the drawn tile included, so the banker's draw is the last and
      // highest of his fourteen ids, not a tile kept apart from the list.
      EXPECT_EQ(c["draw"], Value(ids[13]));
    } else {
      EXPECT_EQ(ids.size(), 13u);
      EXPECT_TRUE(c["draw"].isAbsent());
    }
  }
  // Also catches a `bid` that names nobody at the table, in which case no hand would have been
  // checked for fourteen tiles.
  EXPECT_EQ(bankers, 1);
  for (int n : dealt) EXPECT_LE(n, 4);
  EXPECT_EQ(t["lastAction"]["number"], Value(1));
  EXPECT_EQ(t["lastAction"]["uid"], Value(banker));
  EXPECT_EQ(t["lastAction"]["action"], Value(1));
  EXPECT_EQ(t["lastAction"]["nextUids"], Value::list({banker}));
  auto seat = SeatData::create(t);
  ASSERT_TRUE(seat);
  // The wall has 34 kinds of four tiles, 136 in all. The banker's 14 and three hands of 13 make 53
  // dealt, which leaves 83.
  EXPECT_EQ(seat->getRemainCount(), 136 - 53);
  EXPECT_EQ(t["lastAction"]["cards"], Value::list({seat->getPlayerCardsDataWithUid(banker)->getDraw()}));
  EXPECT_TRUE(seat->getPlayerCardsDataWithUid(banker)->getEnableDiscard());

  // One seed, one hand; another seed, another hand.
  rng_.seed(11);
  const Value again = std::make_shared<SeatData>()->createSingleGame(-1000, joining(test::room(kGameSingleMode, 2)));
  // The whole map is compared, so the game id and the banker must come from the seeded generator
  // as well as the tiles. A value taken from a clock or another generator would break this.
  EXPECT_EQ(again, t);
  rng_.seed(12);
  const Value other = std::make_shared<SeatData>()->createSingleGame(-1000, joining(test::room(kGameSingleMode, 2)));
  // Compares the hands alone, since a different game id would already make the whole maps unequal.
  EXPECT_NE(other["playerCards"], t["playerCards"]);
}

// The records a start makes from the table's player entries, one per entry.
std::vector<std::shared_ptr<SeatPlayerData>> recordsOfEntries(const Value& seatTable) {
  std::vector<std::shared_ptr<SeatPlayerData>> records;
  for (const Value& entry : seatTable["players"].items()) records.push_back(SeatPlayerData::make(entry));
  return records;
}

// What a seated player is at the start of a hand, beyond his table form: what the table sets on
// him when it is built.
void expectSamePlayers(SeatData& read, SeatData& given) {
  // A failed ASSERT leaves this helper but not the test that called it. It stands first because
  // the loop indexes both lists by the length of one.
  ASSERT_EQ(read.getPlayerDataArr().size(), given.getPlayerDataArr().size());
  for (std::size_t i = 0; i < read.getPlayerDataArr().size(); ++i) {
    const SeatPlayerData& a = *read.getPlayerDataArr()[i];
    const SeatPlayerData& b = *given.getPlayerDataArr()[i];
    EXPECT_EQ(a.toTable(), b.toTable()) << "player " << i;
    EXPECT_EQ(a.getIsLocalSettle(), b.getIsLocalSettle()) << "player " << i;
    EXPECT_EQ(a.getSettleGold(), b.getSettleGold()) << "player " << i;
  }
  EXPECT_EQ(read.toTable(), given.toTable());
}

TEST_F(SeatDataLocalTest, ANewHandSeatsThePlayersRecordsMadeFromItsEntriesAsTheEntriesWouldMakeThem) {
  Value t = std::make_shared<SeatData>()->createSingleGame(-1000, joining(test::room(kGameSingleMode, 2)));
  // The robot's gold differs from the room's tables, as a charged fee leaves it.
  t.slot("players").mutableItems()[2].set("gold", 4800);
  auto read = std::make_shared<SeatData>();
  // The table is given a copy, since `t` is needed again for the second table, which must start
  // from the same entries.
  ASSERT_TRUE(read->construct(Value(t)));
  const auto records = recordsOfEntries(t);
  auto given = std::make_shared<SeatData>();
  ASSERT_TRUE(given->construct(Value(t), records));
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(given->getPlayerDataArr()[i], records[i]) << "the record is seated, not made again";
  }
  // Entry 2 is uid -1002. The changed 4800 must show here instead of the 5000 he joined with, so
  // the gold comes from the record and is not reset by the seating.
  EXPECT_EQ(given->getPlayerDataWithUid(-1002)->getGold(), 4800);
  expectSamePlayers(*read, *given);
}

// One way in which a list of records can fail to match the entries: wrong length, a null in it, or
// nothing at all.
struct UnusableRecordsCase {
  const char* name;
  // Spoils the records made from the entries.
  void (*spoil)(std::vector<std::shared_ptr<SeatPlayerData>>&);
};

// GoogleTest finds this by name lookup and prints the case's name in messages instead of the raw
// bytes of the struct.
void PrintTo(const UnusableRecordsCase& c, std::ostream* os) { *os << c.name; }

class SeatDataUnusableRecordsTest : public SeatDataLocalTest,
                                    public ::testing::WithParamInterface<UnusableRecordsCase> {};

// The fallback is all or nothing. With one null among four records, the three good ones are not
// seated either, and all four players are read from their entries.
TEST_P(SeatDataUnusableRecordsTest, RecordsThatDoNotMatchTheEntriesOneByOneLeaveTheEntriesToBeRead) {
  const Value t = std::make_shared<SeatData>()->createSingleGame(-1000, joining(test::room(kGameSingleMode, 2)));
  auto records = recordsOfEntries(t);
  GetParam().spoil(records);
  auto read = std::make_shared<SeatData>();
  ASSERT_TRUE(read->construct(Value(t)));
  auto given = std::make_shared<SeatData>();
  ASSERT_TRUE(given->construct(Value(t), records));
  for (const auto& seated : given->getPlayerDataArr()) {
    ASSERT_TRUE(seated);
    // Compares pointers, not contents, as the contents are meant to be equal. For the empty list
    // this loop checks nothing, and the comparison with `read` below carries the case.
    for (const auto& r : records) EXPECT_NE(seated, r) << "a player is made from his entry";
  }
  expectSamePlayers(*read, *given);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Records, SeatDataUnusableRecordsTest,
                         ::testing::Values(UnusableRecordsCase{"FewerThanTheEntries", [](auto& r) { r.pop_back(); }},
                                           UnusableRecordsCase{
                                               "MoreThanTheEntries",
                                               [](auto& r) {
                                                 // The first four records still match their entries;
                                                 // the fifth has a uid no entry has. A check that
                                                 // stopped at the number of entries would miss it.
                                                 r.push_back(SeatPlayerData::make(Value::map({{"uid", -1009}})));
                                               }},
                                           UnusableRecordsCase{"OneMissing", [](auto& r) { r[1] = nullptr; }},
                                           UnusableRecordsCase{"None", [](auto& r) { r.clear(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeatDataLocalTest, ATableThatSeatsAUidTwiceIsRefusedWithTheRecordsOfItsEntriesToo) {
  Value t = std::make_shared<SeatData>()->createSingleGame(-1000, joining(test::room(kGameSingleMode, 2)));
  // Entry 1 already has uid -1001. The records are made after this change, so they match the
  // entries one by one, and the refusal comes from the doubled uid and not from a mismatch.
  t.slot("players").mutableItems()[3].set("uid", -1001);
  auto given = std::make_shared<SeatData>();
  EXPECT_FALSE(given->construct(Value(t), recordsOfEntries(t)));
  // A refused table keeps no players, not even those that came before the doubled one.
  EXPECT_TRUE(given->getPlayerDataArr().empty());
}

// The plan is set before the game is created because the table asks for it during the deal. The
// test then follows the prepared hand from the map into the table built from it.
TEST_F(SeatDataLocalTest, TheDealPlanGivesOneSeatAPreparedHandFromTheTablesModels) {
  plan_ = SeatDealPlan{2, 21, std::nullopt, 3};
  const Value t = std::make_shared<SeatData>()->createSingleGame(-1000, joining(test::room(kGameSingleMode, 2)));
  const Value& prepared = t["playerCards"].items()[1];
  ASSERT_TRUE(prepared["dealModelId"].isInt());
  ASSERT_TRUE(prepared["dealCards"].isList());
  EXPECT_LE(prepared["dealWinCards"].size(), 3u);
  // With this plan entry 1 is the prepared seat, and the other three must carry no trace of a
  // model.
  for (std::size_t i : {0u, 2u, 3u}) EXPECT_TRUE(t["playerCards"].items()[i]["dealModelId"].isAbsent());
  auto seat = SeatData::create(t);
  ASSERT_TRUE(seat);
  // The map carries the model's id; the table built from it turns the id back into the model's
  // data.
  const auto& model = seat->getPlayerCardsDataWithUid(-1001)->getDealModelData();
  ASSERT_TRUE(model) << "the table's own dealer names the model";
  EXPECT_EQ(model->getId(), prepared["dealModelId"].asInt());
  DaZhongDealCardManager dealer;
  // A dealer made on its own must know the id by the same name, so the id keeps its meaning from
  // one dealer to the next.
  EXPECT_EQ(model->getName(), dealer.getDealCardModelDataWithId(model->getId())->getName());
  EXPECT_EQ(seat->getPlayerCardsDataWithUid(-1001)->getDealEnableShang(), model->getEnableShang());
}

// When the engine's hook returns true, the table leaves the deal to it: no hands and no opening
// action are added, and what the engine wrote into the map is returned as it stands.
TEST_F(SeatDataLocalTest, ABoundEngineDealsInsteadOfTheDealer) {
  SeatServices s;
  s.roomWithHallAndRoom = [this](std::int64_t, std::int64_t) { return std::optional<excel::RoomRow>(rooms_.back()); };
  s.engineInitAi = [](SeatData&, Value& t) {
    t.set("bid", -1002);
    t.set("dealtBy", "engine");
    return true;
  };
  setSeatServices(std::move(s));
  const Value t = std::make_shared<SeatData>()->createSingleGame(-1000, joining(test::room(kGameSingleMode, 2)));
  EXPECT_EQ(t["dealtBy"], Value("engine"));
  EXPECT_EQ(t["bid"], Value(-1002));
  EXPECT_TRUE(t["lastAction"].isAbsent());
  EXPECT_TRUE(t["playerCards"].items()[0]["handList"].isAbsent());
}

// The script's hands are taken as written: they are neither sorted nor filled up to thirteen, and
// a hand may even be empty.
TEST_F(SeatDataLocalTest, ATutorialHandTakesTheScriptsHandsAndTheFirstPlayerDeals) {
  SeatServices s = {};
  s.roomWithHallAndRoom = [this](std::int64_t, std::int64_t) { return std::optional<excel::RoomRow>(rooms_.back()); };
  s.random = [this]() -> excel::Random& { return rng_; };
  s.tutorialPreparedHands = [] {
    return std::optional<std::vector<std::vector<int>>>(
        std::vector<std::vector<int>>{{1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 5}, {10, 11, 12}, {19, 19}, {}});
  };
  setSeatServices(std::move(s));
  const Value t = std::make_shared<SeatData>()->createTutorialGame(-1000, joining(test::room(kGameTutorialMode, 3)));
  EXPECT_EQ(t["bid"], Value(-1000));
  EXPECT_EQ(t["playerCards"].items()[0]["handList"].size(), 14u);
  // The draw is the last tile as the script wrote it. Sorted, the hand would end in 9, so sorting
  // the script's hand would change the tile drawn.
  EXPECT_EQ(t["playerCards"].items()[0]["draw"], Value(5));
  EXPECT_EQ(t["playerCards"].items()[1]["handList"], Value::list({10, 11, 12}));
  EXPECT_TRUE(t["playerCards"].items()[1]["draw"].isAbsent());
  EXPECT_EQ(t["lastAction"]["uid"], Value(-1000));
  EXPECT_EQ(t["lastAction"]["action"], Value(1));
  EXPECT_EQ(t["lastAction"]["cards"], Value::list({5}));
  EXPECT_EQ(t["lastAction"]["nextUids"], Value::list({-1000}));
}

// Answer types are 1 for relief, 2 for recharge and 0 for giving up. Each case draws many answers
// and compares how often each type came with the share its weight gives.
TEST_F(SeatDataLocalTest, RobotsOutOfGoldAnswerByTheWeightsOfTheirRoomLevel) {
  struct Case {
    const char* what;
    int mode;
    bool mustGiveUp;
    int reliefsBefore;
    bool chargedBefore;
    std::map<std::int64_t, double> share;  // row type -> expected share
  };
  // The shares follow from weights 40 for relief, 10 for recharge and 50 for giving up. A type
  // that is not allowed drops out and the rest are divided by the smaller sum: without relief
  // 10/60 and 50/60, without recharge 40/90 and 50/90. An earlier recharge closes relief, not a
  // further recharge.
  const Case cases[] = {
      {"online, everything allowed", kGameOnlineMode, false, 0, false, {{1, 0.40}, {2, 0.10}, {0, 0.50}}},
      {"three reliefs behind it", kGameOnlineMode, false, 3, false, {{2, 10.0 / 60}, {0, 50.0 / 60}}},
      {"recharged before", kGameOnlineMode, false, 0, true, {{2, 10.0 / 60}, {0, 50.0 / 60}}},
      {"it must give up", kGameOnlineMode, true, 0, false, {{0, 1.0}}},
      {"single-player: no recharge", kGameSingleMode, false, 0, false, {{1, 40.0 / 90}, {0, 50.0 / 90}}},
  };
  for (const Case& c : cases) {
    SeatData::resetRobotMemory();
    rooms_.clear();
    auto r = test::room(c.mode, 3);
    r.roomLevel = 1;
    auto seat = SeatData::create(seatTable(roomJson(r), 900, {{900}, {901}, {902}, {1000001}}));
    ASSERT_TRUE(seat) << c.what;
    mustGiveUp_ = c.mustGiveUp;
    std::map<std::int64_t, int> seen;
    const int n = 3000;
    for (int i = 0; i < n; ++i) {
      // The history is built again in each round because the memory is cleared at the end of the
      // round before.
      for (int k = 0; k < c.reliefsBefore; ++k) SeatData::robotDidRelief(900);
      if (c.chargedBefore) SeatData::robotDidCharge(900);
      const auto answer = seat->getAiRobotConfirmLoseGold(900);
      ++seen[answer.type];
      const bool slow = answer.type == 2;
      EXPECT_GE(answer.delay, slow ? 6.5 : 4.5) << c.what;
      EXPECT_LE(answer.delay, slow ? 15.0 : 6.5) << c.what;
      // The delay is a binary fraction, so 4.57 times 100 may miss 457 by a hair; the small
      // tolerance allows for that and no more.
      EXPECT_NEAR(answer.delay * 100, std::round(answer.delay * 100), 1e-6) << "whole hundredths";
      if (answer.type == 0) { EXPECT_EQ(answer.gold, 0); }
      // An answer of relief or recharge is itself entered in the robot's memory. Left there, it
      // would change the weights for the following rounds and spoil the shares.
      SeatData::resetRobotMemory();
      seat->checkIsAllSamePlayer();
    }
    for (const auto& [type, share] : c.share)
      EXPECT_NEAR(seen[type] / double(n), share, 0.035) << c.what << " type " << type;
    // The check above looks only at expected types. This one fails if a type that should be closed
    // came up even once.
    for (const auto& [type, count] : seen) EXPECT_TRUE(c.share.count(type)) << c.what << " drew type " << type;
  }
}

// Online the player's bonus is added to relief and recharge gold; at a single-player table relief
// is paid plain and recharge does not occur.
TEST_F(SeatDataLocalTest, ReliefAndRechargeGoldWithTheirBonuses) {
  vip_ = SeatVipBonus{10, 7};
  goods_ = SeatGoodsGain{640, 12345};
  struct Case {
    int mode;
    std::set<std::int64_t> reliefs;
    std::int64_t recharge;
  };
  // The bonus is 10 percent on relief and 7 percent on recharge. Online 3000 becomes 3300 and 8000
  // becomes 8800, and 12345 becomes 13209.15, paid as 13209.
  const Case cases[] = {{kGameOnlineMode, {3300, 4400, 5500, 8800}, 13209},
                        {kGameSingleMode, {3000, 4000, 5000, 8000}, 640}};
  for (const Case& c : cases) {
    SeatData::resetRobotMemory();
    rooms_.clear();
    auto r = test::room(c.mode, 4);
    r.roomId = 20406;
    r.roomLevel = 2;
    auto seat =
        SeatData::create(seatTable(roomJson(r), 900, {{900, 0, "", "\"vipLevel\":3"}, {901}, {902}, {1000001}}));
    ASSERT_TRUE(seat);
    std::set<std::int64_t> reliefs;
    std::set<std::int64_t> recharges;
    for (int i = 0; i < 400; ++i) {
      SeatData::resetRobotMemory();
      seat->checkIsAllSamePlayer();
      const auto a = seat->getAiRobotConfirmLoseGold(900);
      if (a.type == 1) {
        reliefs.insert(a.gold);
        // The memory was cleared just before, so the count of 1 comes from the answer itself:
        // asking the robot already records the relief, and the recharge below likewise.
        EXPECT_EQ(SeatData::getRobotReliefTime(900), 1);
      }
      if (a.type == 2) {
        recharges.insert(a.gold);
        EXPECT_TRUE(SeatData::getRobotIsDidCharge(900));
      }
    }
    // Equal sets mean that all four amounts turned up in the 400 rounds and no other amount did.
    EXPECT_EQ(reliefs, c.reliefs);
    if (c.mode == kGameOnlineMode) {
      EXPECT_EQ(recharges, (std::set<std::int64_t>{c.recharge}));
    } else {
      EXPECT_TRUE(recharges.empty());
    }
  }
  ASSERT_FALSE(goodsAsked_.empty());
  EXPECT_EQ(goodsAsked_.front(), 209) << "the give-up recharge goods of room 20406";
  // A recharge for a room without goods pays 10000.
  goods_.reset();
  SeatData::resetRobotMemory();
  rooms_.clear();
  auto seat = SeatData::create(seatTable(roomJson(test::room(kGameOnlineMode, 4)), 900, {{900}, {901}, {1000001}}));
  std::set<std::int64_t> recharges;
  for (int i = 0; i < 300; ++i) {
    const auto a = seat->getAiRobotConfirmLoseGold(900);
    if (a.type == 2) recharges.insert(a.gold);
    SeatData::resetRobotMemory();
    seat->checkIsAllSamePlayer();
  }
  EXPECT_EQ(recharges, (std::set<std::int64_t>{10000}));
}

// The memory belongs to the group of players, not to a table object. Building a table with the
// same uids keeps it, and building one with a changed group clears it.
TEST_F(SeatDataLocalTest, TheRobotsMemoryLastsWhileTheSamePlayersPlayOn) {
  const auto r = test::room(kGameOnlineMode, 3);
  auto first = SeatData::create(seatTable(roomJson(r), 900, {{900}, {901}, {902}, {1000001}}));
  SeatData::robotDidRelief(900);
  SeatData::robotDidRelief(900);
  SeatData::robotDidCharge(901);
  // The same players in another order (a restore, the next hand): the memory stays.
  auto again = SeatData::create(seatTable(roomJson(r), 901, {{1000001}, {902}, {901}, {900}}));
  EXPECT_EQ(SeatData::getRobotReliefTime(900), 2);
  EXPECT_TRUE(SeatData::getRobotIsDidCharge(901));
  EXPECT_EQ(SeatData::getRobotReliefTime(901), 0);
  // Three reliefs, and the robot gets only recharge or give-up rows.
  SeatData::robotDidRelief(900);
  // Three reliefs is the limit: the two kept from the first table and the one just added count
  // together, although a different table object is asked.
  for (int i = 0; i < 200; ++i) EXPECT_NE(again->getAiRobotConfirmLoseGold(900).type, 1);
  auto others = SeatData::create(seatTable(roomJson(r), 900, {{900}, {903}, {902}, {1000001}}));
  // One newcomer, 903 in place of 901, clears the memory of all, including that of 900 who stayed.
  EXPECT_EQ(SeatData::getRobotReliefTime(900), 0);
  EXPECT_FALSE(SeatData::getRobotIsDidCharge(901));
  EXPECT_EQ(others->getRobotPlayerCount(), 3) << "the three server robots";
}

// The draw time is the same at both kinds of table; the other times depend on the room and are
// checked against the lowest and highest value of their ranges.
TEST_F(SeatDataLocalTest, RobotTimingByTheTablesOfTheKindOfTable) {
  struct Case {
    int mode;
    int gameType;
    double autoTime;
    double quickLow, quickHigh, otherLow, otherHigh;
  };
  const Case cases[] = {{kGameSingleMode, 2, 0.6, 0.8, 1.19, 1.0, 1.99},
                        {kGameOnlineMode, 4, 0.8, 0.8, 3.99, 1.0, 11.99}};
  for (const Case& c : cases) {
    rooms_.clear();
    auto seat = SeatData::create(seatTable(roomJson(test::room(c.mode, c.gameType)), 900, {{900}, {1000001}}));
    ASSERT_TRUE(seat);
    double lowestOther = 100, highestOther = 0;
    for (int i = 0; i < 500; ++i) {
      const auto t = seat->getAiRobotOperateTime();
      EXPECT_DOUBLE_EQ(t.drawTime, 0.3);
      EXPECT_DOUBLE_EQ(t.autoTime, c.autoTime);
      EXPECT_GE(t.quickPopTime, c.quickLow);
      EXPECT_LE(t.quickPopTime, c.quickHigh + 1e-9);
      EXPECT_GE(t.otherTime, c.otherLow);
      EXPECT_LE(t.otherTime, c.otherHigh + 1e-9);
      lowestOther = std::min(lowestOther, t.otherTime);
      highestOther = std::max(highestOther, t.otherTime);
    }
    // Staying within bounds would also hold for a constant. These two checks ask for spread: some
    // draw close to the lower end, and some draw beyond the first short waits.
    EXPECT_LT(lowestOther, c.otherLow + 0.1);
    EXPECT_GT(highestOther, c.gameType == 2 ? 1.8 : 3.5) << "the ranges are drawn by weight";
  }
}

// The tip is remembered under the number of the last action, so the engine is asked again only
// once that number has changed.
TEST_F(SeatDataLocalTest, TheRecommendedDiscardIsAskedOncePerActionNumber) {
  auto seat = SeatData::create(seatTable(roomJson(test::room(kGameSingleMode, 2)), -1000,
                                         {{-1000, 0, R"("handList":[1,2,4,7,10,13,17,21,24,28,29,31,33,34])"},
                                          {-1001, 0, R"("handList":[3,5,6,8,9,11,12,14,15,16,18,19,20])"}},
                                         R"({"action":1,"number":1})"));
  ASSERT_TRUE(seat);
  auto user = seat->getPlayerCardsDataWithUid(-1000);
  // Fourteen tiles let the user discard; the robot with thirteen may not, and the last part of the
  // test relies on that difference.
  ASSERT_TRUE(user->getEnableDiscard());
  engineAnswer_ = SeatActionData::make(MjAction::kDiscard, -1000, {28});
  EXPECT_EQ(seat->getTipPopActionWithUid(-1000), std::optional<CardData>(tile(28)));
  EXPECT_TRUE(hostedWhenAsked_) << "asked as in trusteeship";
  EXPECT_FALSE(user->getHost()) << "and put back";
  engineAnswer_ = SeatActionData::make(MjAction::kDiscard, -1000, {1});
  // The engine would now answer 1, but the action number is still 1, so the remembered 28 is
  // returned and the count of questions stays at one.
  EXPECT_EQ(seat->getTipPopActionWithUid(-1000), std::optional<CardData>(tile(28)));
  EXPECT_EQ(engineAsked_, 1);
  // A draw or nothing from the engine is no tip; a robot who may not discard gets none asked.
  seat->getLastActionData()->setNumber(2);
  // The new number makes the old tip stale. The engine is asked a second time, and its draw is
  // turned down as it names no discard.
  engineAnswer_ = SeatActionData::make(MjAction::kDraw, -1000, {1});
  EXPECT_FALSE(seat->getTipPopActionWithUid(-1000));
  EXPECT_EQ(engineAsked_, 2);
  // The seat is refused before the engine is reached, which the unchanged count shows.
  EXPECT_FALSE(seat->getTipPopActionWithUid(-1001));
  EXPECT_EQ(engineAsked_, 2);
  EXPECT_FALSE(seat->getTipPopActionWithUid(-5));
  seat->setStatus(kSeatEnd);
  EXPECT_FALSE(seat->getTipPopActionWithUid(-1000));
  EXPECT_EQ(engineAsked_, 2);
}

// A picked suit comes back for a seat the computer plays and that has no void suit yet; otherwise
// the answer is empty, also for a uid nobody has.
TEST_F(SeatDataLocalTest, TheComputerPicksAVoidSuitOnlyForRobotsAndAHostedUser) {
  struct Case {
    const char* what;
    std::int64_t uid;
    std::string fields;
    std::optional<int> best;
    std::optional<int> answer;
  };
  const Case cases[] = {
      {"a robot", -1001, "", 3, 3},
      {"a robot with no best suit gets characters", -1001, "", std::nullopt, CardIdConfig::kWanType},
      {"a void suit of 0 counts as none", -1001, R"("lack":0)", 2, 2},
      {"a robot that has chosen", -1001, R"("lack":2)", 3, std::nullopt},
      {"the user chooses himself", -1000, "", 3, std::nullopt},
      {"the user in trusteeship", -1000, R"("host":true)", 3, 3},
      {"a uid not seated", -77, "", 3, std::nullopt},
  };
  for (const Case& c : cases) {
    rooms_.clear();
    // The extra fields go to the seat that is asked about. For a uid not seated, neither seat gets
    // any.
    const std::string self = c.uid == -1000 ? c.fields : "";
    const std::string robot = c.uid == -1001 ? c.fields : "";
    auto seat = std::make_shared<LackingSeat>();
    // Must come before `construct`, where the players' records take their copy.
    seat->best = c.best;
    ASSERT_TRUE(seat->construct(
        seatTable(roomJson(test::room(kGameSingleMode, 3)), -1000, {{-1000, 0, self}, {-1001, 0, robot}})))
        << c.what;
    EXPECT_EQ(seat->getAiLackWithUid(c.uid), c.answer) << c.what;
  }
}

TEST_F(SeatDataLocalTest, TheEnginesTableQuestions) {
  // The hand equals the model, thirteen tiles with six pairs and a single 7. What the robot still
  // needs is in `dealWinCards`, two more 7s.
  const std::string prepared =
      R"("isRobot":true,"handList":[1,1,2,2,3,3,4,4,5,5,6,6,7],"dealCards":[1,1,2,2,3,3,4,4,5,5,6,6,7],"dealWinCards":[7,7])";
  auto seat = SeatData::create(seatTable(roomJson(test::room(kGameSingleMode, 2)), -1000,
                                         {{-1000, 0, R"("handList":[10,11,12,13,14,15,16,17,18,19,20,21,22])"},
                                          {-1001, 0, prepared},
                                          {-1002, 0, R"("isRobot":true,"dealCards":[1,2])"}},
                                         R"({"action":1,"number":1})"));
  ASSERT_TRUE(seat);
  auto user = seat->getPlayerCardsDataWithUid(-1000);
  auto robot = seat->getPlayerCardsDataWithUid(-1001);
  auto other = seat->getPlayerCardsDataWithUid(-1002);
  // Tiles reserved for a prepared robot are what he still lacks. The winning 7s count as 2, while
  // the two 1s of the model are already in his hand and count as 0.
  const auto held = seat->ai_disabelDrawCardCountMap(other);
  EXPECT_EQ(held[7], 2) << "the first prepared robot's held-back tiles";
  EXPECT_EQ(held[1], 0) << "its hand covers its model";
  // The map is empty for him although -1002 has a model too: the first prepared robot in seat
  // order is the one who counts, and his own tiles are not kept from him.
  const auto none = seat->ai_disabelDrawCardCountMap(robot);
  EXPECT_EQ(none, SeatPlayerCardsData::DrawCountMap{}) << "asked by the prepared robot himself";
  // The user waits on the dots after his run of bamboo: other askers learn his winning tiles.
  const auto wins = seat->ai_beChowWinCardIdList(robot);
  EXPECT_EQ(wins, test::ids(user->getEnableWinCardDataArr()));
  EXPECT_FALSE(wins.empty());
  // The question is about the tiles of others, so the user gets nothing about his own hand.
  EXPECT_TRUE(seat->ai_beChowWinCardIdList(user).empty());

  // A purchase drops the robots' prepared hands.
  seat->ai_chargeProtect();
  EXPECT_FALSE(robot->ai_isDealCardPlayer());
  EXPECT_FALSE(robot->getDealWinCards());
  // The mark stays on the table and is written out with it, so it is part of the saved form and
  // not just of this object.
  EXPECT_TRUE(seat->getIsChargeProtect());
  EXPECT_EQ(seat->ai_disabelDrawCardCountMap(other), SeatPlayerCardsData::DrawCountMap{});
  EXPECT_EQ(seat->toTable()["isChargeProtect"], Value(true));
}

// The robot waits on a 30 and holds one. The user's hand has none, so three of the four are still
// in the wall.
TEST_F(SeatDataLocalTest, PreparedWinningTilesAreRenewedFromTheWall) {
  auto seat = SeatData::create(seatTable(roomJson(test::room(kGameSingleMode, 2)), -1000,
                                         {{-1000, 0, R"("handList":[7,7,7,8,8,8,9,9,9,28,28,28,29,29])"},
                                          {-1001, 0, R"("isRobot":true,"handList":[1,1,2,2,3,3,4,4,5,5,6,6,30],
                                                       "dealCards":[1,1,2,2,3,3,4,4,5,5,6,6,30],"dealWinCards":[30])"}},
                                         R"({"action":1,"number":1})"));
  ASSERT_TRUE(seat);
  auto robot = seat->getPlayerCardsDataWithUid(-1001);
  seat->initDrawWinCards();
  ASSERT_TRUE(robot->getDealWinCards());
  EXPECT_EQ(robot->getDealCards(), (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 30}));
  // The list started with a single 30, so a size of two or three shows that it was drawn anew and
  // not left as it was.
  EXPECT_GE(robot->getDealWinCards()->size(), 2u);
  EXPECT_LE(robot->getDealWinCards()->size(), 3u) << "at most the three free 30s";
  for (int id : *robot->getDealWinCards()) EXPECT_EQ(id, 30);
}

// Two things are checked: which kinds of table save their beans, and how a single tile goes from
// the wall straight to a player's discards.
TEST_F(SeatDataLocalTest, BeansAreSavedAtSingleTablesAndAWeakTableDiscardsFromTheWall) {
  auto single = SeatData::create(seatTable(roomJson(test::room(kGameSingleMode, 2)), -1000,
                                           {{-1000, 0, "", R"("gold":700,"wins":3,"curWins":2)"}, {-1001}}));
  single->savePlayer();
  ASSERT_EQ(saved_.size(), 1u);
  // All players are saved in one map keyed by the uid as text.
  EXPECT_EQ(saved_[0]["-1000"], json(R"({"gold":700,"wins":3,"curWins":2})"));
  EXPECT_EQ(saved_[0]["-1001"]["gold"], Value(1000));
  auto tutorial = SeatData::create(seatTable(roomJson(test::room(kGameTutorialMode, 3)), -1000, {{-1000}, {-1001}}));
  tutorial->savePlayer();
  auto online = SeatData::create(seatTable(roomJson(test::room(kGameOnlineMode, 2)), 5, {{5}, {1000001}}));
  online->savePlayer();
  // Still the one save of the single-player table; the tutorial and online tables added none.
  EXPECT_EQ(saved_.size(), 1u);

  const int before = online->getRemainCount();
  ASSERT_TRUE(online->drawAndDiscardOneCardForWeakGame(5));
  // The tile leaves the wall exactly once, on its way to the discards, and does not count a second
  // time when it is laid down.
  EXPECT_EQ(online->getRemainCount(), before - 1);
  ASSERT_TRUE(online->getPlayerCardsDataWithUid(5)->getOutDataArr());
  EXPECT_EQ(online->getPlayerCardsDataWithUid(5)->getOutDataArr()->size(), 1u);
  EXPECT_EQ(online->getShowCardCount(), 136);
  EXPECT_FALSE(online->drawAndDiscardOneCardForWeakGame(77));
  while (online->getRemainCount() > 0) online->removeRemainCard(*online->getOneRemainCardId(std::nullopt));
  // With an empty wall the call reports failure and leaves the discards as they were, so a caller
  // can rely on the result.
  EXPECT_FALSE(online->drawAndDiscardOneCardForWeakGame(5));
  EXPECT_EQ(online->getPlayerCardsDataWithUid(5)->getOutDataArr()->size(), 1u);
}

}  // namespace
}  // namespace mj
