// The table record: construction and validation of seat tables, seats and directions, the wall,
// the table queries and hints, and the saved form.

#include <gtest/gtest.h>

#include "app/configs/IdConfig.h"
#include "app/configs/MjDiscardStatusConfig.h"
#include "app/models/UserData.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/table/SeatTableTestSupport.h"

namespace mj {
namespace {

using test::json;
using test::SeatSpec;
using test::seatTable;
using test::tile;

// Builds seat tables from JSON through SeatData::create, createAs or construct, then checks what
// the finished table answers. The tests start from the kHand strings and the single or online
// room, and vary one seat, the last action or an extra key. Which seat counts as the user's own
// depends on the login that loggedIn installs in UserData, so a test that cares must call it
// before building its table.
class SeatDataTest : public test::SeatServicesFixture {
 protected:
  // The UserData services are set through the class and not through a table, so an installed login
  // would outlive its test. Putting back empty services keeps one test's user from turning the
  // next test's directions.
  void TearDown() override {
    UserData::setServices({});
    SeatServicesFixture::TearDown();
  }
  // The callback takes uid by value because it runs later, while tables are being built and
  // queried, when this function's parameter is gone.
  void loggedIn(std::int64_t uid) {
    UserData::Services s;
    s.loggedInUid = [uid] { return uid; };
    UserData::setServices(std::move(s));
  }
  // These return the room as JSON text, ready to be embedded by seatTable. An empty string in the
  // same place gives a table without a room.
  std::string single() { return roomJson(test::room(kGameSingleMode, 2)); }
  std::string online() { return roomJson(test::room(kGameOnlineMode, 2)); }
};

// Hands that fit in one GuoBiao wall.
const char* kHandA = R"("handList":[1,2,3,5,6,7,11,12,13,20,21,22,28,29])";
// Thirteen tiles, one fewer than kHandA, whose fourteenth makes it the hand of a player about to
// discard. Tiles such as 1, 2 and 3 are in all four hands and so use up their four copies: adding
// another 1 to a table seating all four hands makes it invalid.
const char* kHandB = R"("handList":[1,2,3,5,6,7,11,12,13,20,21,22,30])";
const char* kHandC = R"("handList":[1,2,3,5,6,7,11,12,13,20,21,22,31])";
const char* kHandD = R"("handList":[1,2,3,4,6,7,11,12,13,20,21,22,32])";

// Directions are relative to the logged-in user and follow (position - own position + 4) % 4. For
// a user at position 3, position 1 gives (1 - 3 + 4) % 4 = 2 and position 4 gives 1.
TEST_F(SeatDataTest, DirectionsTurnWithTheUsersPosition) {
  struct Case {
    int selfPosition;
    std::vector<int> directions;  // of positions 1 to 4
  };
  // The four cases seat the user at each position in turn. The seating and the banker stay the
  // same, so a changed direction can come only from the login.
  for (const Case& c : {Case{1, {0, 1, 2, 3}}, Case{2, {3, 0, 1, 2}}, Case{3, {2, 3, 0, 1}}, Case{4, {1, 2, 3, 0}}}) {
    SCOPED_TRACE(c.selfPosition);
    // Uids are 5000 plus the position, so this logs in the player who sits at selfPosition. It has
    // to come before create.
    loggedIn(5000 + c.selfPosition);
    auto seat = SeatData::create(
        seatTable(online(), 5001, {{5001, 1, kHandA}, {5002, 2, kHandB}, {5003, 3, kHandC}, {5004, 4, kHandD}}));
    ASSERT_TRUE(seat);
    for (int position = 1; position <= 4; ++position) {
      const std::int64_t uid = 5000 + position;
      EXPECT_EQ(seat->getDirectionWithUid(uid), c.directions[static_cast<std::size_t>(position - 1)]) << position;
      // The direction is also kept on the player's card record, and both answers must agree.
      EXPECT_EQ(seat->getPlayerCardsDataWithUid(uid)->getDirection(),
                c.directions[static_cast<std::size_t>(position - 1)]);
    }
    // The lookup the other way round: the bottom direction leads back to the logged-in user.
    EXPECT_EQ(seat->getUidWithDirection(kBottomIndex), std::optional<std::int64_t>(5000 + c.selfPosition));
  }
}

// findPlayerCardsWithUid returns a plain pointer that does not keep the record alive, so a caller
// may use it only while the table holds that record. An unseated uid gives null.
TEST_F(SeatDataTest, TheUnsharedLookupFindsTheSeatedRecordOnly) {
  loggedIn(5001);
  auto seat = SeatData::create(
      seatTable(online(), 5001, {{5001, 1, kHandA}, {5002, 2, kHandB}, {5003, 3, kHandC}, {5004, 4, kHandD}}));
  ASSERT_TRUE(seat);
  // The loop variable is a reference on purpose: a copy of the shared pointer would itself add an
  // owner to the counts compared below.
  for (const auto& cards : seat->getPlayerCardsDataArr()) {
    SCOPED_TRACE(cards->getUid());
    // The count is read before the lookup, so a share kept by the lookup would show as a higher
    // number afterwards.
    const long owners = cards.use_count();
    EXPECT_EQ(seat->findPlayerCardsWithUid(cards->getUid()), cards.get()) << "the table's own record, not a copy";
    EXPECT_EQ(cards.use_count(), owners) << "the lookup takes no share of the record";
    EXPECT_EQ(seat->getPlayerCardsDataWithUid(cards->getUid()).get(), cards.get());
  }
  // Zero, the uid just past the last seated one and a negative uid are three ways of not being
  // seated here.
  for (const std::int64_t unseated : {std::int64_t{0}, std::int64_t{5005}, std::int64_t{-1000}}) {
    EXPECT_EQ(seat->findPlayerCardsWithUid(unseated), nullptr) << unseated;
  }
}

TEST_F(SeatDataTest, TwoPlayerTablesUseBottomAndTopAndAnUnseatedUserSitsFirst) {
  // User 9 has no seat in this table, so the first listed player, 5001, is shown at the bottom.
  loggedIn(9);
  // With two seats the second player sits opposite, at the top, and not on the right as position 2
  // would at a four-player table.
  auto two = SeatData::createAs<test::TwoPlayerSeatData>(
      seatTable(online(), 5001, {{5001, 0, R"("handList":[1,2,3])"}, {5002, 0, R"("handList":[4,5,6])"}}));
  ASSERT_TRUE(two);
  EXPECT_EQ(two->getPositionWithUid(5002), std::optional<int>(2)) << "position 0 takes the list index";
  EXPECT_EQ(two->getDirectionWithUid(5001), std::optional<int>(kBottomIndex));
  EXPECT_EQ(two->getDirectionWithUid(5002), std::optional<int>(kTopIndex));
  // The side directions stay empty at a two-player table, and asking for them gives an empty
  // answer that the caller must expect.
  EXPECT_FALSE(two->getPlayerDataWithDirection(kRightIndex));
  EXPECT_FALSE(two->getPlayerDataWithDirection(kLeftIndex));

  // The list order and the given positions differ here: 5003 is third in the list but at position
  // 1. Seen from there 5001, at position 3, is (3 - 1 + 4) % 4 = 2, the top.
  loggedIn(5003);
  auto seat = SeatData::create(
      seatTable(online(), 5001, {{5001, 3, kHandA}, {5002, 4, kHandB}, {5003, 1, kHandC}, {5004, 2, kHandD}}));
  ASSERT_TRUE(seat);
  EXPECT_EQ(seat->getPositionWithUid(5001), std::optional<int>(3)) << "given positions are kept";
  EXPECT_EQ(seat->getDirectionWithUid(5003), std::optional<int>(kBottomIndex));
  EXPECT_EQ(seat->getDirectionWithUid(5001), std::optional<int>(kTopIndex));
}

// Validation is all or nothing: one bad part makes create return null, and no partly filled table
// comes back.
TEST_F(SeatDataTest, TablesThatDoNotValidateAreRefusedWhole) {
  const std::string room = single();
  struct Case {
    const char* name;
    Value table;
  };
  // The valid base the bad cases are measured against. Position 0 means that a player takes his
  // place in the list, so these four sit at 1 to 4.
  const std::vector<SeatSpec> four = {{-1000, 0, kHandA}, {-1001, 0, kHandB}, {-1002, 0, kHandC}, {-1003, 0, kHandD}};
  // Works on a copy, so the base list keeps its four seats for the cases that follow.
  auto withPlayer = [&](SeatSpec extra) {
    auto seats = four;
    seats.push_back(extra);
    return seats;
  };
  // Several cases clash only once default positions are filled in: a first player given position 2
  // meets the second, whose 0 becomes 2, and a first player given 4 meets the fourth. The fifth
  // copy of tile 9 is counted over the whole table: three in one hand, one discarded, one in the
  // other hand. 4294967298 is 2^32 + 2, which would read as 2 if cut to 32 bits, so the range must
  // be checked on the wide value.
  const Case cases[] = {
      {"five players", seatTable(room, -1000, withPlayer({-1004, 0, R"("handList":[9])"}))},
      {"a uid seated twice", seatTable(room, -1000, {{-1000, 0, kHandA}, {-1000, 0, kHandB}})},
      {"a position outside the seats", seatTable(room, -1000, {{-1000, 5, kHandA}, {-1001, 0, kHandB}})},
      {"two players at one position", seatTable(room, -1000, {{-1000, 2, kHandA}, {-1001, 0, kHandB}})},
      {"a uid seated first and third",
       seatTable(room, -1000, {{-1000, 0, kHandA}, {-1001, 0, kHandB}, {-1000, 0, kHandC}})},
      {"the first and the fourth player at one position",
       seatTable(room, -1000, {{-1000, 4, kHandA}, {-1001, 0, kHandB}, {-1002, 0, kHandC}, {-1003, 0, kHandD}})},
      {"a position that only fits after wrapping",
       seatTable(room, -1000, {{-1000, 0, kHandA, R"("position":4294967298)"}, {-1001, 0, kHandB}})},
      {"a fifth copy of a tile", seatTable(room, -1000,
                                           {{-1000, 0, R"("handList":[9,9,9],"outList":[{"card":9,"status":0}])"},
                                            {-1001, 0, R"("handList":[9])"}})},
      {"a tile id above the catalogue", seatTable(room, -1000, {{-1000, 0, R"("handList":[1,2,43])"}})},
      {"a flower in a game without flowers", seatTable(room, -1000, {{-1000, 0, R"("handList":[1,2,35])"}})},
      {"the banker is not seated", seatTable(room, -1009, four)},
      {"the last action's player is not seated",
       seatTable(room, -1000, four, R"({"uid":-1009,"action":4,"cards":[29],"number":2})")},
      {"a last action with an unknown code", seatTable(room, -1000, four, R"({"uid":-1000,"action":77})")},
      {"a state that does not exist", json(R"({"bid":1,"status":9})")},
      {"tiles of a player who is not seated",
       json(R"({"bid":1,"players":[{"uid":1}],"playerCards":[{"uid":1,"handList":[1]},{"uid":2,"handList":[2]}]})")},
      {"a room that is not a table", json(R"({"bid":1,"room":5})")},
      {"players that are not a list", json(R"({"bid":1,"players":"x"})")},
      {"a uid that is not a number", json(R"({"bid":1,"players":[{"uid":1}],"playerCards":[{"uid":"1"}]})")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(SeatData::create(c.table));
  }
  // The unchanged base builds, which shows that the refusals above come from the changed part and
  // not from the shared hands or room.
  EXPECT_TRUE(SeatData::create(seatTable(room, -1000, four)));
  EXPECT_TRUE(SeatData::create(json("{}"))) << "an empty seat table gives an empty table";
}

// The start action is given without a uid and with tile 5. The table fills in the banker as its
// player and replaces the tile with 29, the highest of his fourteen.
TEST_F(SeatDataTest, AStartActionBelongsToTheBankerAndCarriesHisFourteenthTile) {
  // The banker is third in the list, so a rule that simply took the first player would fail here.
  auto seat = SeatData::create(
      seatTable(single(), -1002, {{-1000, 0, kHandB}, {-1001, 0, kHandC}, {-1002, 0, kHandA}, {-1003, 0, kHandD}},
                R"({"action":1,"number":1,"cards":[5]})"));
  ASSERT_TRUE(seat);
  const auto& start = seat->getLastActionData();
  EXPECT_EQ(start->getUid(), -1002);
  EXPECT_EQ(start->getFirstCardId(), 29);
  EXPECT_EQ(seat->getCurrentActionUid(), std::optional<std::int64_t>(-1002));
  // Only the banker holds a fourteenth tile, so he may discard while -1000, with thirteen, may
  // not.
  EXPECT_TRUE(seat->getPlayerCardsDataWithUid(-1002)->getEnableDiscard());
  EXPECT_FALSE(seat->getPlayerCardsDataWithUid(-1000)->getEnableDiscard());
  // The left neighbour is the one before in turn order, and the order closes into a ring: position
  // 1 has position 4 on its left.
  EXPECT_EQ(seat->getPlayerCardsDataWithUid(-1000)->getLeftUid(), std::optional<std::int64_t>(-1003));
  EXPECT_EQ(seat->getPlayerCardsDataWithUid(-1001)->getLeftUid(), std::optional<std::int64_t>(-1000));
}

// The wall is not given in the JSON. It is worked out as the full set of 136 tiles less hands,
// discards and the shown melds.
TEST_F(SeatDataTest, TheWallIsEveryTileNobodyHoldsOrShows) {
  auto seat = SeatData::create(seatTable(
      single(), -1000,
      {{-1000, 0, kHandA},
       {-1001, 0, std::string(kHandB) + R"(,"outList":[{"card":9,"status":0}],"pairList":[{"action":7,"cards":[33]}])"},
       {-1002, 0, kHandC},
       {-1003, 0, kHandD}}));
  ASSERT_TRUE(seat);
  // The terms are the four hands (14, 13, 13, 13), one discarded 9 and the two tiles the pung
  // accounts for, which leaves 80.
  EXPECT_EQ(seat->getRemainCount(), 136 - 14 - 13 - 1 - 2 - 13 - 13);
  // Tile 1 is in all four hands, so its four copies are gone.
  EXPECT_EQ(seat->getRemainCountWithCardId(1), 0);
  EXPECT_EQ(seat->getRemainCountWithCardId(33), 2) << "a pung shows two tiles of its owner's hand";
  EXPECT_EQ(seat->getRemainCountWithCardId(9), 3);
  // Counted from -1000's view: three copies of tile 4 are in the wall and one is in -1003's hand,
  // which he cannot see.
  EXPECT_EQ(seat->getRemainShowCountWithCardId(-1000, 4), 3 + 1) << "the wall and the others' hands";
  EXPECT_EQ(seat->getShowCardCount(), 136);
  // Nobody holds a 34, so the wanted tile itself is returned.
  EXPECT_EQ(seat->getOneRemainCardId(34), std::optional<int>(34));
  // 0 is no tile and tile 1 is used up, so neither request can be met as asked.
  for (int wanted : {0, 1}) {
    auto picked = seat->getOneRemainCardId(wanted);
    ASSERT_TRUE(picked);
    EXPECT_GT(seat->getRemainCountWithCardId(*picked), 0) << "a random wall tile when the wanted one is gone";
  }
  // The same seed picks the same tiles.
  auto again = SeatData::create(seat->toTable());
  // Both tables are seeded again after the picks above, because the two generators need not stand
  // at the same point: one table has already been asked for random tiles and the other is fresh.
  seat->setRandomSeed(3);
  again->setRandomSeed(3);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(seat->getOneRemainCardId(std::nullopt), again->getOneRemainCardId(std::nullopt));
}

// The wall's counts read whole are each id's count, 0 for an id the game lacks, and follow the
// tiles taken from the wall.
TEST_F(SeatDataTest, TheWallsCountsReadWholeAreEachIdsCount) {
  auto full = SeatData::create(seatTable(
      single(), -1000,
      {{-1000, 0, kHandA},
       {-1001, 0, std::string(kHandB) + R"(,"outList":[{"card":9,"status":0}],"pairList":[{"action":7,"cards":[33]}])"},
       {-1002, 0, kHandC},
       {-1003, 0, kHandD}}));
  // A smaller game of 36 tiles, ids 1 to 9. The 27 dealt tiles leave nine in the wall, one of each
  // id, so taking the 5 brings its count down to 0.
  auto nine =
      SeatData::createAs<test::TwoPlayerSeatData>(seatTable(single(), -1000,
                                                            {{-1000, 0, R"("handList":[1,1,2,3,4,5,6,7,8,9,9,9,5,5])"},
                                                             {-1001, 0, R"("handList":[2,2,3,3,4,4,6,6,7,7,8,8,1])"}}));
  struct Case {
    const char* name;
    // A plain pointer lets both table types share one loop. The shared pointers full and nine
    // outlive it.
    SeatData* seat;
    int taken;
  };
  for (const Case& c :
       {Case{"every tile of the game", full.get(), 34}, Case{"the nine characters alone", nine.get(), 5}}) {
    ASSERT_TRUE(c.seat) << c.name;
    // Compares the whole array with the single lookups, then its sum with the total, so a removal
    // that updated just one of the three would be noticed.
    auto agree = [&](const char* when) {
      const TileCounts& whole = c.seat->getRemainCounts();
      int total = 0;
      for (int id = 0; id <= kMaxTileId; ++id) {
        // The array is indexed by tile id, so slot 0 belongs to no tile. It must be 0, and the
        // single lookup is not asked about it.
        EXPECT_EQ(whole[static_cast<std::size_t>(id)], id == 0 ? 0 : c.seat->getRemainCountWithCardId(id))
            << c.name << ", " << when << ", id " << id;
        total += whole[static_cast<std::size_t>(id)];
      }
      EXPECT_EQ(total, c.seat->getRemainCount()) << c.name << ", " << when;
    };
    agree("as dealt");
    const int before = c.seat->getRemainCountWithCardId(c.taken);
    // The tile must still be in the wall, or the removal below would have nothing to take.
    ASSERT_GT(before, 0) << c.name;
    ASSERT_TRUE(c.seat->removeRemainCard(c.taken)) << c.name;
    // The counts are read again after the removal, since the check is that they follow the wall.
    EXPECT_EQ(c.seat->getRemainCounts()[static_cast<std::size_t>(c.taken)], before - 1) << c.name;
    agree("after a tile left the wall");
  }
  EXPECT_EQ(nine->getRemainCounts()[10], 0) << "an id the game lacks keeps no copy";
  EXPECT_EQ(nine->getRemainCounts()[34], 0) << "an id the game lacks keeps no copy";
}

// The wall picks follow the game id: a table is seeded with it when it is built, and one never
// built draws from the generator's default seed.
TEST_F(SeatDataTest, TheRandomSourceIsSeededWithTheGameId) {
  // Two different ids, so a fixed seed could not pass for both.
  for (std::int64_t gameId : {7, 123456}) {
    auto seat = SeatData::create(seatTable(single(), -1000, {{-1000, 0, kHandA}, {-1001, 0, kHandB}}, "", "", gameId));
    ASSERT_TRUE(seat) << gameId;
    // The seed is the game id cut to the 32 bits that the generator is seeded with here.
    std::mt19937 expected(static_cast<std::uint32_t>(gameId));
    // The first draw must already match, so building the table may not use up any number. The
    // later ones match only if random() hands out the table's own generator and not a copy, which
    // would repeat the first number.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(seat->random()(), expected()) << gameId;
  }
  SeatData blank;
  std::mt19937 defaulted;
  // std::mt19937 has a fixed default seed, so two untouched generators agree.
  EXPECT_EQ(blank.random()(), defaulted());
  blank.setRandomSeed(5);
  std::mt19937 five(5);
  EXPECT_EQ(blank.random()(), five());
}

// A table its maker gives up is built as the same table read from it: the players' engine
// parameters are taken whole, and a value of another kind is refused either way.
TEST_F(SeatDataTest, AGivenUpTableBuildsWhatReadingItBuilds) {
  // One row per shape of the engine parameters: objects and arrays are accepted, missing keys too,
  // while a number or a string makes the whole table invalid.
  struct Case {
    const char* bCards;  // the second seat's extra keys
    bool valid;
  };
  const Case cases[] = {
      {R"("aiParams":{"level":3,"tags":["a","b"]},"znParams":[1,{"k":2}])", true},
      {R"("aiParams":[],"znParams":{})", true},
      {"", true},
      {R"("aiParams":5)", false},
      {R"("znParams":"x")", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bCards);
    // The comma is added only when there are extra keys, because one before the closing brace
    // would not be valid JSON.
    const std::string bCards = std::string(kHandB) + (*c.bCards ? std::string(",") + c.bCards : "");
    const Value table = seatTable(
        single(), -1000,
        {{-1000, 0, std::string(kHandA) + R"(,"aiParams":{"level":1},"znParams":{"w":[4]})"}, {-1001, 0, bCards}});
    auto read = SeatData::create(table);
    auto given = std::make_shared<SeatData>();
    // construct receives a temporary copy that it may take apart. The original stays whole and
    // serves below as the expected value.
    const bool built = given->construct(Value(table));
    // Both ways of building are held to the same verdict, so the moving path cannot accept what
    // the reading path refuses.
    ASSERT_EQ(read != nullptr, c.valid);
    ASSERT_EQ(built, c.valid);
    if (!c.valid) {
      EXPECT_TRUE(given->getPlayerCardsDataArr().empty()) << "a refused table keeps nothing";
      continue;
    }
    EXPECT_EQ(given->toTable(), read->toTable());
    for (std::size_t i = 0; i < 2; ++i) {
      // In the row without extra keys the second seat has neither parameter, and the getters must
      // then equal what a missing key reads as.
      const Value& entry = table["playerCards"][i];
      EXPECT_EQ(given->getPlayerCardsDataArr()[i]->getAiParams(), entry["aiParams"]) << i;
      EXPECT_EQ(given->getPlayerCardsDataArr()[i]->getZnParams(), entry["znParams"]) << i;
    }
  }
}

// An empty wall gives an empty result even when a tile is asked for by id, so callers have to
// handle the missing tile before using it.
TEST_F(SeatDataTest, AnEmptyWallGivesNoTile) {
  // Hands and discards together hold the whole 36-tile set: 14 + 4 for the first player and 13 + 5
  // for the second.
  auto seat = SeatData::createAs<test::TwoPlayerSeatData>(seatTable(
      single(), -1000,
      {{-1000, 0,
        R"("handList":[1,1,1,1,2,2,2,2,3,3,3,3,4,4],"outList":[{"card":9,"status":0},{"card":9,"status":0},{"card":9,"status":0},{"card":9,"status":0}])"},
       {-1001, 0,
        R"("handList":[4,4,5,5,5,5,6,6,6,6,7,7,7],"outList":[{"card":7,"status":0},{"card":8,"status":0},{"card":8,"status":0},{"card":8,"status":0},{"card":8,"status":0}])"}}));
  ASSERT_TRUE(seat);
  EXPECT_EQ(seat->getRemainCount(), 0);
  EXPECT_FALSE(seat->getOneRemainCardId(5));
  EXPECT_FALSE(seat->getOneRemainCardId(std::nullopt));
}

TEST_F(SeatDataTest, CurrentMoverNamesAndTickTime) {
  // After a draw the drawing player is the one to move, here -1000, who sits at the bottom because
  // nobody is logged in and he is listed first.
  auto drawn = SeatData::create(
      seatTable(single(), -1000, {{-1000, 0, kHandA}, {-1001, 0, kHandB}, {-1002, 0, kHandC}, {-1003, 0, kHandD}},
                R"({"uid":-1000,"action":2,"cards":[29],"fromUid":-1003,"number":9})"));
  EXPECT_EQ(drawn->getCurrentActionUid(), std::optional<std::int64_t>(-1000));
  EXPECT_EQ(drawn->getCurrentActionDirection(), std::optional<int>(kBottomIndex));
  // Names are relative to the seating: -1001 is next after -1000 and -1002 sits opposite. When all
  // three others are listed, one collective name replaces the single ones.
  EXPECT_EQ(drawn->getFromListName(std::vector<std::int64_t>{-1001, -1002}), "下家、对家");
  EXPECT_EQ(drawn->getFromListName(std::vector<std::int64_t>{-1001, -1002, -1003}), "三家");
  EXPECT_EQ(drawn->getFromListName(std::nullopt), "");
  EXPECT_EQ(drawn->getTickTime(), 0.0) << "the room's action time as stored";
  // After a discard no one is the current mover, since others may still claim the tile. The next
  // uid, -1001, is the one who may draw.
  auto discarded =
      SeatData::create(seatTable(single(), -1000, {{-1000, 0, kHandB}, {-1001, 0, kHandC}},
                                 R"({"uid":-1000,"action":4,"cards":[29],"nextUids":[-1001],"number":9})"));
  EXPECT_FALSE(discarded->getCurrentActionUid());
  EXPECT_EQ(discarded->getEnableDrawUid(), std::optional<std::int64_t>(-1001));
  // Without a room there is no stored action time, so the tick time falls back to 10 seconds, and
  // the table does not count as a single-player one.
  auto roomless = SeatData::create(seatTable("", 1, {{1, 0, kHandA}}));
  EXPECT_EQ(roomless->getTickTime(), 10.0);
  EXPECT_FALSE(roomless->getIsSingle());
}

// Whether a table is weak depends on who sits there: here one person with three low-uid robots is
// weak, and two people with a robot are not.
TEST_F(SeatDataTest, WeakGamesHelpRobotsAndTheLocalSettleFlag) {
  loggedIn(1000001);
  const std::string room = online();
  const std::vector<SeatSpec> robots = {{1000001, 0, kHandA}, {2, 0, kHandB}, {3, 0, kHandC}, {4, 0, kHandD}};
  auto weak = SeatData::create(seatTable(room, 1000001, robots));
  EXPECT_TRUE(weak->getIsWeakGame());
  EXPECT_TRUE(weak->getIsLocalSettle());
  // The table's local settle flag is passed on to the player records, robots included.
  EXPECT_EQ(weak->getPlayerDataWithUid(2)->getIsLocalSettle(), std::optional<bool>(true));
  EXPECT_EQ(weak->getHelpRobotUid(), std::optional<std::int64_t>(1000001));
  // The same seats with game id 0 are not weak, so a table without a running game does not
  // qualify.
  auto noGame = SeatData::create(seatTable(room, 1000001, robots, "", "", 0));
  EXPECT_FALSE(noGame->getIsWeakGame());
  // With a second person seated the duty to act for the robots goes to 1000002, although 1000001
  // is the logged-in user.
  auto people =
      SeatData::create(seatTable(room, 1000001, {{1000001, 0, kHandA}, {1000002, 0, kHandB}, {3, 0, kHandC}}));
  EXPECT_FALSE(people->getIsWeakGame());
  EXPECT_EQ(people->getHelpRobotUid(), std::optional<std::int64_t>(1000002)) << "the highest online person";
  auto offline = SeatData::create(
      seatTable(room, 1000001, {{1000001, 0, kHandA, R"("online":false)"}, {1000002, 0, kHandB, R"("online":false)"}}));
  EXPECT_EQ(offline->getHelpRobotUid(), std::optional<std::int64_t>(1000001)) << "nobody online: the own uid";
}

// A player is ready from the start when his own first discard declared ting and no first discard
// between him and the banker was taken. The check follows left neighbours from the player to the
// banker.
TEST_F(SeatDataTest, ReadyFromTheStartWalksBackToTheBankerAndAlwaysEnds) {
  // Turn order -1000 (banker), -1001, -1002, -1003; -1002 declared ting with his first discard.
  auto make = [&](const char* firstOfSecond) {
    // Only the status of -1001's first discard varies. He sits between -1002 and the banker, so
    // the walk from -1002 must pass him.
    return SeatData::create(
        seatTable(single(), -1000,
                  {{-1000, 0, std::string(kHandB) + R"(,"outList":[{"card":9,"status":0}])"},
                   {-1001, 0, std::string(kHandC) + R"(,"outList":[{"card":8,"status":)" + firstOfSecond + "}]"},
                   {-1002, 0, std::string(kHandD) + R"(,"outList":[{"card":27,"status":1}])"},
                   {-1003, 0, kHandA}}));
  };
  auto clean = make("0");
  ASSERT_TRUE(clean);
  // The walk goes from -1002 to -1001, whose discard lies untouched, and stops at the banker
  // -1000.
  EXPECT_TRUE(clean->isTianTingWithUid(-1002));
  EXPECT_FALSE(clean->isTianTingWithUid(-1001)) << "his first discard did not declare ting";
  auto claimed = make("8");
  EXPECT_FALSE(claimed->isTianTingWithUid(-1002)) << "a walked player's first discard was taken";
  // A broken ring (no left neighbour) or a banker off the ring ends the walk.
  claimed->getPlayerCardsDataWithUid(-1001)->setLeftUid(std::nullopt);
  auto broken = make("0");
  // With the link cut at -1001 the banker cannot be reached, and the answer is no, not a failure.
  broken->getPlayerCardsDataWithUid(-1001)->setLeftUid(std::nullopt);
  EXPECT_FALSE(broken->isTianTingWithUid(-1002));
  auto offRing = make("0");
  // No seat carries this banker's uid, so the walk goes round the whole ring without meeting him.
  // It needs its own limit to end.
  offRing->setBid(-1009);
  EXPECT_FALSE(offRing->isTianTingWithUid(-1002));
  offRing->setBid(-1002);
  EXPECT_TRUE(offRing->isTianTingWithUid(-1002)) << "the banker himself walks nobody";
}

// Zero and an empty uid are ignored, and the list stays unset, not empty, until a real uid
// arrives.
TEST_F(SeatDataTest, RemovalListTakesEachUidOnce) {
  auto seat = SeatData::create(seatTable(single(), -1000, {{-1000, 0, kHandA}}));
  seat->addBeClearUid(0);
  seat->addBeClearUid(std::nullopt);
  EXPECT_FALSE(seat->getBeClearUids());
  seat->addBeClearUid(-1003);
  seat->addBeClearUid(-1002);
  seat->addBeClearUid(-1003);
  // The repeated -1003 is dropped and the order of first arrival is kept, without sorting.
  EXPECT_EQ(seat->getBeClearUids(), (std::optional<std::vector<std::int64_t>>{{-1003, -1002}}));
}

// Saving fills in what the input left out, so the comparison is between two saved forms and not
// with the input JSON.
TEST_F(SeatDataTest, SavedFormRebuildsTheSameTable) {
  auto seat = SeatData::create(
      seatTable(single(), -1000, {{-1000, 0, kHandA}, {-1001, 0, kHandB}, {-1002, 0, kHandC}, {-1003, 0, kHandD}},
                R"({"action":1,"number":1})",
                R"("beClearUids":[-1003],"minGold":50,"task":{"id":2,"value":5,"double":2},"lastTime":123)"));
  ASSERT_TRUE(seat);
  const Value saved = seat->toTable();
  EXPECT_EQ(saved["room"]["hall"], Value(102));
  EXPECT_EQ(saved["lastTime"], Value(123));
  EXPECT_EQ(saved["task"], json(R"({"id":2,"value":5,"double":2})"));
  // The start action came without a uid, and the saved form carries the banker's.
  EXPECT_EQ(saved["lastAction"]["uid"], Value(-1000));
  EXPECT_TRUE(saved.has("aiMode2") && saved.has("aiMode3"));
  auto again = SeatData::create(saved);
  ASSERT_TRUE(again);
  // Saving the rebuilt table gives the same value again, so repeated saving and loading does not
  // drift.
  EXPECT_EQ(again->toTable(), saved);

  // A missing room stays missing: its key is left out of the saved form, and a table loaded from
  // that has no room either.
  auto roomless = SeatData::create(seatTable("", -1000, {{-1000, 0, kHandA}}));
  const Value bare = roomless->toTable();
  EXPECT_FALSE(bare.has("room"));
  EXPECT_EQ(bare["lastTime"], Value(1700000000)) << "unset: the server time";
  EXPECT_FALSE(SeatData::create(bare)->getRoomData());
}

// A hint's count is the wall's copies plus those in other players' hands, as far as the waiting
// player can tell. The second argument of the ting dictionary chooses between the wall alone and
// that wider count.
TEST_F(SeatDataTest, WaitingTileHintsCountWhatThePlayerCannotSee) {
  // -1001 waits on 4 and 7 of characters; -1000 holds one 4.
  auto seat = SeatData::create(seatTable(single(), -1000,
                                         {{-1000, 0, R"("handList":[1,2,3,4,9,9,9,11,12,13,20,21,22,28])"},
                                          {-1001, 0, R"("handList":[5,6,14,15,16,23,24,25,29,29,29,31,31])"}}));
  ASSERT_TRUE(seat);
  auto hints = seat->getPlayerCardsWaitWinArrWithUid(-1001);
  ASSERT_TRUE(hints);
  ASSERT_EQ(hints->size(), 2u);
  EXPECT_EQ((*hints)[0].getId(), 4);
  // Three copies of the 4 are in the wall and one is in -1000's hand, hidden from -1001.
  EXPECT_EQ((*hints)[0].getCount(), 3 + 1);
  EXPECT_GT((*hints)[0].getPoint(), 0);
  EXPECT_EQ((*hints)[1].getId(), 7);
  EXPECT_EQ((*hints)[1].getCount(), 4);
  auto own = seat->getPlayerCardsWaitWinArrWithUid(-1000);
  ASSERT_TRUE(own) << "the waits of the hand without its drawn tile (28)";
  ASSERT_EQ(own->size(), 2u);
  // With 28 set aside, 1 2 3 4 lacks a pair: a 1 pairs up beside 2 3 4, and a 4 beside 1 2 3.
  EXPECT_EQ((*own)[0].getId(), 1);
  EXPECT_EQ((*own)[1].getId(), 4);
  // An unseated uid gives no list at all, which differs from a player who waits on nothing.
  EXPECT_FALSE(seat->getPlayerCardsWaitWinArrWithUid(-1009));

  // -1000 holds 14: discarding 28 leaves 1-4 waiting on 1 and 4; the probe leaves his hand alone.
  const Value before = seat->getPlayerCardsDataWithUid(-1000)->toTable();
  // The dictionary maps each tile that may be discarded to the waits it leaves. Passing true
  // counts the wall alone.
  auto dict = seat->getPlayerCardsTingDictWithUid(-1000, true);
  ASSERT_TRUE(dict);
  ASSERT_TRUE(dict->count(28));
  std::vector<int> waits;
  for (const auto& w : dict->at(28)) waits.push_back(w.getId());
  EXPECT_EQ(waits, (std::vector<int>{1, 4}));
  EXPECT_EQ(dict->at(28)[1].getCount(), 3) << "the wall's count of the 4";
  auto shown = seat->getPlayerCardsTingDictWithUid(-1000, false);
  EXPECT_EQ(shown->at(28)[1].getCount(), 3) << "nobody else holds a 4 of characters";
  // Trying out discards must not change the real hand, so its saved form is compared with the one
  // taken before both calls.
  EXPECT_EQ(seat->getPlayerCardsDataWithUid(-1000)->toTable(), before);
}

}  // namespace
}  // namespace mj
