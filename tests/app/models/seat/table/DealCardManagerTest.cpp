// The dealer: models built from deal tables, model draws by deal id, the tiles of recipe lines,
// the held-back winning tiles and the whole deal with a prepared hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/models/seat/DealCardManager.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjHandData.h"

namespace mj {
namespace {

// Malformed text records a failure but does not stop the test: a fatal ASSERT cannot be used in a
// function that returns a value, so an empty Value is handed back instead.
Value json(const char* text) {
  auto v = Value::parseJson(text);
  EXPECT_TRUE(v.has_value()) << text;
  return v.value_or(Value());
}

// The map is indexed by tile id, so slot 0 belongs to no tile and stays 0, as do ids outside first
// to last.
DealCountMap fullMap(int first = 1, int last = 34) {
  DealCountMap m{};
  for (int id = first; id <= last; ++id) m[static_cast<std::size_t>(id)] = 4;
  return m;
}

// One recipe line takes `repeat` groups of `count` tiles, so count 2 with repeat 7 asks for 14
// tiles. Pair type 1 means equal tiles, 2 means runs and 0 allows either. Absent numbers leave the
// choice within the card types open.
DealCardModelSubData line(std::vector<int> types, int pairType, std::optional<std::vector<int>> numbers, int count,
                          int repeat) {
  DealCardModelSubData s;
  s.setCardTypes(std::move(types));
  s.setPairType(pairType);
  s.setNumbers(std::move(numbers));
  s.setCount(count);
  s.setRepeatTimes(repeat);
  return s;
}

std::vector<int> allIds() {
  std::vector<int> ids;
  for (int id = 1; id <= 34; ++id) ids.push_back(id);
  return ids;
}

// Debug settings the dealer reads, as a test sets them.
class DealerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SeatServices s;
    // The lambda looks into debug_ at the moment of the call, so a test may change a setting after
    // the dealer is built. It holds the fixture's address, which is why TearDown has to reset the
    // services before the fixture is destroyed. A key that was not set reads as an empty Value.
    s.debugValue = [this](const std::string& key) {
      auto it = debug_.find(key);
      return it == debug_.end() ? Value() : it->second;
    };
    setSeatServices(std::move(s));
  }
  void TearDown() override { resetSeatServices(); }
  std::map<std::string, Value> debug_;
};

// ---- building the models -----------------------------------------------------------------------

TEST_F(DealerTest, RowsOpenContinueAndCloseModelsAndTheLastRowCanOpenOne) {
  // The first row has no id and no model is open yet, so it is dropped. The third row has no id
  // and the fourth repeats id 1, so both extend model 1 to three lines. The sixth row has to open
  // model 3 and also close it, since no later row does.
  DealCardManager dealer;
  dealer.initConfigWithRows(json(R"([
    {"count":1,"pairType":1,"repeatTimes":1},
    {"id":1,"name":"a","dealIdWeight":{"11":10,"21":0},"count":3,"pairType":1,"repeatTimes":4,"cardTypes":[1]},
    {"count":2,"pairType":1,"repeatTimes":1,"cardTypes":[1]},
    {"id":1,"count":1,"pairType":1,"repeatTimes":0},
    {"id":2,"name":"b","enableShang":true,"dealIdWeight":{"11":30,"21":5},"count":2,"pairType":1,"repeatTimes":7},
    {"id":3,"name":"c","dealIdWeight":{"11":0,"21":7},"count":2,"pairType":1,"repeatTimes":7}
  ])"));
  const auto& models = dealer.getAllModel();
  ASSERT_EQ(models.size(), 3u) << "the line before any model is dropped";
  EXPECT_EQ(models[0].getId(), 1);
  EXPECT_EQ(models[0].getName(), std::optional<std::string>("a"));
  ASSERT_TRUE(models[0].getSubDataArr());
  EXPECT_EQ(models[0].getSubDataArr()->size(), 3u) << "a row repeating the open id continues the model";
  EXPECT_FALSE(models[0].getEnableShang()) << "an absent claim switch counts as no";
  EXPECT_TRUE(models[1].getEnableShang());
  ASSERT_TRUE(models[2].getSubDataArr());
  EXPECT_EQ(models[2].getSubDataArr()->size(), 1u) << "the last row opens and closes a model";
  // Each weight list runs parallel to the model order, so a weight of 0 must keep its place: for
  // 11 the entries 10, 30, 0 belong to models 1, 2, 3. Dropping the zero would shift the later
  // entries onto the wrong model.
  EXPECT_EQ(dealer.getWeightsMap().at(11), (std::vector<std::int64_t>{10, 30, 0}));
  EXPECT_EQ(dealer.getWeightsMap().at(21), (std::vector<std::int64_t>{0, 5, 7}));
  EXPECT_EQ(dealer.getWeightSumMap().at(11), 40);
  EXPECT_EQ(dealer.getWeightSumMap().at(21), 12);
  // Comparing addresses shows that the lookup points into the dealer's own list and does not
  // return a copy.
  EXPECT_EQ(dealer.getDealCardModelDataWithId(2), &models[1]);
  EXPECT_EQ(dealer.getDealCardModelDataWithId(9), nullptr);
}

TEST_F(DealerTest, ModelsAreDrawnByTheWeightsOfTheDealId) {
  DealCardManager dealer;
  dealer.initConfigWithRows(json(R"([
    {"id":1,"dealIdWeight":{"11":0,"12":0,"13":1},"count":2,"pairType":1,"repeatTimes":7},
    {"id":2,"dealIdWeight":{"11":0,"12":3,"13":1},"count":2,"pairType":1,"repeatTimes":7},
    {"id":3,"dealIdWeight":{"11":0,"12":1},"count":2,"pairType":1,"repeatTimes":7},
    {"id":4,"dealIdWeight":{"11":0,"12":0,"13":2},"count":2,"pairType":1,"repeatTimes":7}
  ])"));
  // The fixed seed makes the 4000 draws repeatable. For deal id 12 the weights are 0, 3, 1, 0, so
  // model 2 is expected in 3/4 of the draws and model 3 in 1/4. The tolerance of 0.04 is more than
  // five standard deviations of such a share.
  excel::Random rng(5);
  std::map<std::int64_t, int> drawn12;
  std::map<std::int64_t, int> drawn13;
  for (int i = 0; i < 4000; ++i) {
    const auto* zero = dealer.randomDealCardModel(11, rng);
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->getId(), 1) << "all weights 0: the first model";
    ++drawn12[dealer.randomDealCardModel(12, rng)->getId()];
    ++drawn13[dealer.randomDealCardModel(13, rng)->getId()];
  }
  // A weight of 0 beside positive ones must never be drawn, unlike deal id 11, where the weights
  // are all 0 and the first model is taken.
  EXPECT_EQ(drawn12.count(1) + drawn12.count(4), 0u);
  EXPECT_NEAR(drawn12[2] / 4000.0, 0.75, 0.04);
  EXPECT_NEAR(drawn12[3] / 4000.0, 0.25, 0.04);
  // Model 3 lists no weight for 13: the weights of 13 belong to models 1, 2 and 4.
  EXPECT_EQ(drawn13.count(3), 0u);
  EXPECT_NEAR(drawn13[4] / 4000.0, 0.5, 0.04);
  EXPECT_NEAR(drawn13[1] / 4000.0, 0.25, 0.04);
  // No deal id, an id that no model lists and an empty table all give null, so callers have to
  // test the pointer before using it.
  EXPECT_EQ(dealer.randomDealCardModel(std::nullopt, rng), nullptr);
  EXPECT_EQ(dealer.randomDealCardModel(99, rng), nullptr);
  DealCardManager empty;
  empty.initConfigWithRows(Value::list());
  EXPECT_EQ(empty.randomDealCardModel(12, rng), nullptr);
  DealCountMap m = fullMap();
  EXPECT_FALSE(empty.randomDealCardIdList(m, 12, rng));
}

TEST_F(DealerTest, ADebugModelIdPicksThatModelWhateverTheDealId) {
  DaZhongDealCardManager dealer;
  dealer.initConfigWithRows(json(R"([
    {"id":1,"dealIdWeight":{"11":1},"count":2,"pairType":1,"repeatTimes":7},
    {"id":6,"dealIdWeight":{"11":0},"count":2,"pairType":1,"repeatTimes":7}
  ])"));
  excel::Random rng(1);
  // Model 6 has weight 0 for this deal id, so the weights would give model 1; getting 6 shows the
  // setting is consulted first. It also works without a deal id, which would otherwise give null.
  debug_["debugDaZhongDealModelId"] = Value(6);
  EXPECT_EQ(dealer.randomDealCardModel(11, rng)->getId(), 6);
  EXPECT_EQ(dealer.randomDealCardModel(std::nullopt, rng)->getId(), 6);
  debug_["debugDaZhongDealModelId"] = Value(7);
  EXPECT_EQ(dealer.randomDealCardModel(11, rng)->getId(), 1) << "a model the table lacks is ignored";
}

// ---- recipe lines --------------------------------------------------------------------------------

TEST_F(DealerTest, SameTileCandidatesAreListedOncePerWholeGroupOfFreeCopies) {
  const auto pairs = line({1}, 1, std::nullopt, 2, 1);
  DealCountMap m{};
  // Free copies are divided by the group size of 2, rounding down: four copies of tile 1 list it
  // twice, one copy of tile 2 not at all, three copies of tile 3 once and two copies of tile 4
  // once.
  m[1] = 4;
  m[2] = 1;
  m[3] = 3;
  m[4] = 2;
  const std::vector<int> base = DealCardModelSubData::cardIdListWithCardTypes(std::vector<int>{1});
  EXPECT_EQ(pairs.filterCardIdListWithNumber(base, 1, m, false), (std::vector<int>{1, 1, 3, 4}));
  // The second filter has to keep the repeated 1 as it is; counting the groups again here would
  // list tile 1 four times.
  EXPECT_EQ(pairs.filterCardIdListWithCardIdMap(std::vector<int>{1, 1, 3, 4}, 1, m), (std::vector<int>{1, 1, 3, 4}));
  const auto runs = line({1}, 2, std::nullopt, 3, 1);
  // For runs the number filter looks at rank alone: it lists 5, 6 and 7 although they have no free
  // copy, and stops at 7 because 7-8-9 is the last run.
  EXPECT_EQ(runs.filterCardIdListWithNumber(base, 2, m, false), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  // The count filter then needs a free copy of all three tiles. Start 2 uses 2, 3, 4 and stays,
  // while start 3 would need tile 5, which has none.
  EXPECT_EQ(runs.filterCardIdListWithCardIdMap(std::vector<int>{1, 2, 3, 4, 5}, 2, m), (std::vector<int>{1, 2}));
}

TEST_F(DealerTest, RunStartsFollowTheNumbers) {
  struct Case {
    std::vector<int> numbers;
    std::set<int> starts;
  };
  // A number above 7 cannot start a run, so 8 and 9 both become start 7. With {1, 9} the starts
  // are therefore 1 and 7.
  const Case cases[] = {{{1, 9}, {1, 7}}, {{9}, {7}}, {{2}, {2}}, {{8}, {7}}, {{3, 4}, {3, 4}}};
  for (const Case& c : cases) {
    const auto runs = line({1}, 2, c.numbers, 3, 1);
    std::set<int> seen;
    // Enough seeds are tried for each permitted start to turn up, so comparing the sets catches a
    // missing start as well as a wrong one.
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
      excel::Random rng(seed);
      // getCardIdList lowers the counts it is given, so each seed begins with a fresh map.
      DealCountMap m = fullMap();
      const auto tiles = runs.getCardIdList(m, nullptr, rng);
      ASSERT_EQ(tiles.size(), 3u);
      EXPECT_EQ(tiles[1], tiles[0] + 1);
      EXPECT_EQ(tiles[2], tiles[0] + 2);
      EXPECT_EQ(m[static_cast<std::size_t>(tiles[0])], 3) << "each tile of the run is taken once";
      seen.insert(tiles[0]);
    }
    EXPECT_EQ(seen, c.starts) << "numbers " << c.numbers.front();
  }
}

TEST_F(DealerTest, LinesTakeTheirGroupsFromTheFreeTiles) {
  struct Case {
    const char* what;
    DealCardModelSubData sub;
    DealCountMap counts;
    std::size_t tiles;
    std::set<int> allowed;
  };
  DealCountMap oneCopyEach = fullMap();
  // Slot 0 is part of the loop, and the condition keeps it at 0 instead of giving a free copy to
  // an id that is no tile.
  for (auto& n : oneCopyEach) n = n > 0 ? 1 : 0;
  // The expected size is groups times count, unless the tiles run out: number 1 of types 1 to 4
  // gives only ids 1, 10, 19 and 28, so four groups of four make 16 and the fifth adds nothing.
  // Under type 7 the numbers are tile ids themselves; under type 4 they count from 28, so 5 is 32.
  // In the last row two runs fit for every seed, since whichever run goes first leaves another:
  // 4-5-6 leaves 1-2-3 and 7-8-9.
  const Case cases[] = {
      {"ids under type 7", line({7}, 1, std::vector<int>{5, 30}, 2, 2), fullMap(), 4, {5, 30}},
      {"honours by number", line({4}, 1, std::vector<int>{5, 6, 7}, 3, 3), fullMap(), 9, {32, 33, 34}},
      {"the green tiles", line({5}, 1, std::nullopt, 2, 3), fullMap(), 6, {11, 12, 13, 15, 17, 33}},
      {"terminals and honours",
       line({6}, 1, std::nullopt, 1, 5),
       fullMap(),
       5,
       {1, 9, 10, 18, 19, 27, 28, 29, 30, 31, 32, 33, 34}},
      {"types 1-4 by default; a fifth four finds no tile",
       line({}, 1, std::vector<int>{1}, 4, 5),
       fullMap(),
       16,
       {1, 10, 19, 28}},
      {"a pair type that is not 0-2", line({1}, 3, std::nullopt, 2, 2), fullMap(), 0, {}},
      {"a count below 1", line({1}, 1, std::nullopt, 0, 2), fullMap(), 0, {}},
      {"repeat 0 takes one group", line({1}, 1, std::nullopt, 2, 0), fullMap(), 2, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"no pair among single copies", line({1}, 1, std::nullopt, 2, 3), oneCopyEach, 0, {}},
      {"either kind falls back to runs", line({1}, 0, std::nullopt, 3, 2), oneCopyEach, 6, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
      excel::Random rng(seed);
      // The line works on a copy, so c.counts remains the baseline for the comparison below.
      DealCountMap m = c.counts;
      const auto tiles = c.sub.getCardIdList(m, nullptr, rng);
      ASSERT_EQ(tiles.size(), c.tiles) << c.what;
      for (int id : tiles) EXPECT_TRUE(c.allowed.count(id)) << c.what << ": " << id;
      // Going through all ids, not just those drawn, also catches a count that was lowered for a
      // tile that was not returned.
      for (int id = 1; id <= 34; ++id) {
        const auto taken = std::count(tiles.begin(), tiles.end(), id);
        EXPECT_EQ(m[static_cast<std::size_t>(id)], c.counts[static_cast<std::size_t>(id)] - taken) << c.what;
      }
    }
  }
}

TEST_F(DealerTest, SuitsAreExchangedUniformlyExceptInTheTwoPlayerGame) {
  DealCardModelData model =
      *DealCardModelData::create(json(R"({"id":1,"subs":[{"count":2,"pairType":1,"repeatTimes":7,"cardTypes":[1]}]})"));
  // Both dealers get the same model of seven pairs in suit 1. The first may move it to another
  // suit, the second must not, because the two-player tile set has no second or third suit to move
  // to.
  RaVaravDealCardManager ravarav;
  ErRenDealCardManager erren;
  std::map<int, int> suits;
  for (std::uint32_t seed = 0; seed < 3000; ++seed) {
    excel::Random rng(seed);
    const auto tiles = ravarav.getCardIdListWithModel(&model, nullptr, rng);
    ASSERT_TRUE(tiles);
    ASSERT_EQ(tiles->size(), 14u);
    const int suit = tile::typeOf(tiles->front());
    // The exchange maps whole suits, so the 14 tiles stay together; mapping each tile on its own
    // would break up runs and one-suit hands.
    for (int id : *tiles) EXPECT_EQ(tile::typeOf(id), suit);
    ++suits[suit];
    excel::Random rng2(seed);
    const auto twoPlayer = erren.getCardIdListWithModel(&model, nullptr, rng2);
    ASSERT_TRUE(twoPlayer);
    for (int id : *twoPlayer) EXPECT_EQ(tile::typeOf(id), 1);
  }
  for (int suit = 1; suit <= 3; ++suit) EXPECT_NEAR(suits[suit] / 3000.0, 1.0 / 3, 0.04) << suit;
  std::set<std::vector<int>> orders;
  for (std::uint32_t seed = 0; seed < 200; ++seed) {
    excel::Random rng(seed);
    const auto t = DealCardManager::randomSuitOrder(rng);
    // Three suits have 3! = 6 orders, and the set must contain all of them. Types 4 and 7 are
    // applied as well because they are not suits and have to pass through unchanged.
    orders.insert({t.apply(1), t.apply(2), t.apply(3), t.apply(4), t.apply(7)});
  }
  EXPECT_EQ(orders.size(), 6u);
  for (const auto& o : orders) {
    EXPECT_EQ(std::set<int>(o.begin(), o.begin() + 3), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(o[3], 4);
    EXPECT_EQ(o[4], 7);
  }
  excel::Random rng(1);
  EXPECT_FALSE(erren.getCardIdListWithModel(nullptr, nullptr, rng));
}

// ---- held-back winning tiles ---------------------------------------------------------------------

TEST_F(DealerTest, AThirteenTileModelHoldsBackFreeCopiesOfItsWinningTiles) {
  GuoBiaoDealCardManager dealer;
  // 1-9 of characters with 1 and 9 tripled: wins on every character.
  const std::vector<int> model = {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9};
  // The counts are set to what the model leaves of four copies each: 4 - 3 = 1 for tiles 1 and 9,
  // and 4 - 1 = 3 for tiles 2 to 8.
  DealCountMap m = fullMap();
  m[1] = 1;
  m[9] = 1;
  for (int id = 2; id <= 8; ++id) m[static_cast<std::size_t>(id)] = 3;
  excel::Random rng(3);
  // A limit of 100 is above the 1 + 7 * 3 + 1 = 23 free copies, so nothing is cut off and the
  // complete list can be compared.
  const auto all = dealer.getDealWinCard(m, model, 100, rng);
  EXPECT_EQ(all.dealCards, model);
  std::vector<int> expected = {1};
  for (int id = 2; id <= 8; ++id) expected.insert(expected.end(), 3, id);
  expected.push_back(9);
  EXPECT_EQ(all.dealWinCards, expected) << "every free copy, in winning-tile order";
  // The copy serves as the second call's input, so that comparing it with m afterwards reveals any
  // change to the counts.
  DealCountMap again = m;
  const auto few = dealer.getDealWinCard(again, model, 3, rng);
  EXPECT_EQ(few.dealWinCards.size(), 3u);
  for (int id : few.dealWinCards) EXPECT_TRUE(id >= 1 && id <= 9);
  EXPECT_EQ(again, m) << "holding back does not lower the counts";
}

TEST_F(DealerTest, AFourteenTileModelLeavesOutTheBestDiscard) {
  GuoBiaoDealCardManager dealer;
  // Six pairs and two honours: dropping the east waits on the south, dropping the south on the
  // east; no other discard leaves a waiting hand.
  const std::vector<int> model = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 28, 29};
  struct Case {
    const char* what;
    int freeEast;
    int freeSouth;
    // An empty value means that no discard is chosen and all 14 tiles stay.
    std::optional<int> dropped;
    int held;
  };
  // Each discard is rated by the free copies of the tiles it then waits on. In the first row,
  // dropping the east waits on three souths and dropping the south on a single east, so the east
  // goes. The limit of 5 passed below is above every count here, so `held` is decided by the free
  // tiles.
  const Case cases[] = {{"more free souths: drop the east", 1, 3, 28, 3},
                        {"more free easts: drop the south", 3, 1, 29, 3},
                        {"a tie keeps the first discard", 2, 2, 28, 2},
                        {"no free winning tile keeps 14", 0, 0, std::nullopt, 0}};
  for (const Case& c : cases) {
    DealCountMap m = fullMap();
    m[28] = c.freeEast;
    m[29] = c.freeSouth;
    excel::Random rng(2);
    const auto won = dealer.getDealWinCard(m, model, 5, rng);
    std::vector<int> kept = model;
    if (c.dropped) kept.erase(std::find(kept.begin(), kept.end(), *c.dropped));
    EXPECT_EQ(won.dealCards, kept) << c.what;
    EXPECT_EQ(static_cast<int>(won.dealWinCards.size()), c.held) << c.what;
    if (c.dropped) {
      const int waitedOn = *c.dropped == 28 ? 29 : 28;
      for (int id : won.dealWinCards) EXPECT_EQ(id, waitedOn) << c.what;
      // Without this step the dropped tile would be in neither the hand nor the free tiles, and a
      // copy would be lost from the deal.
      EXPECT_EQ(m[static_cast<std::size_t>(*c.dropped)], (*c.dropped == 28 ? c.freeEast : c.freeSouth) + 1)
          << "the discard goes back to the free tiles: " << c.what;
    }
  }
  DealCountMap m = fullMap();
  excel::Random rng(2);
  // Three tiles are neither a 13-tile nor a 14-tile model, so they come back unchanged with
  // nothing held back.
  const auto shortModel = dealer.getDealWinCard(m, std::vector<int>{1, 2, 3}, 5, rng);
  EXPECT_EQ(shortModel.dealCards, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(shortModel.dealWinCards.empty());
  // The base dealer finds no winning tiles, so even the 14-tile model comes back whole. Variants
  // that hold tiles back need their own analysis.
  DealCardManager base;
  const auto noAnalysis = base.getDealWinCard(m, model, 5, rng);
  EXPECT_EQ(noAnalysis.dealCards, model);
  EXPECT_TRUE(noAnalysis.dealWinCards.empty());
}

// ---- the deal ------------------------------------------------------------------------------------

struct DealFacts {
  std::vector<DealSeat> seats;
  // Copies of each tile id over all hands together, indexed by id with slot 0 unused. Tests use it
  // to check the limit of four copies.
  std::array<int, 35> dealt{};
};

// Builds a new generator from the seed, so equal arguments must give equal deals. The banker and
// the prepared seat are numbered from 1, while the returned seats are indexed from 0: banker 1 is
// seats[0].
DealFacts deal(DealCardManager& dealer, std::uint32_t seed, std::optional<int> preparedSeat, std::optional<int> q,
               std::optional<int> r, std::optional<std::int64_t> dealId, int banker = 1) {
  excel::Random rng(seed);
  DealFacts f;
  f.seats = dealer.newDealCard(allIds(), 4, banker, preparedSeat, q, r, dealId, rng);
  for (const auto& s : f.seats) {
    for (int id : s.handList) ++f.dealt[static_cast<std::size_t>(id)];
  }
  return f;
}

TEST_F(DealerTest, APreparedBankerWithAFullModelStartsOnAWinningHand) {
  GuoBiaoDealCardManager dealer;
  dealer.initConfigWithRows(json(R"([
    {"id":7,"name":"七对","dealIdWeight":{"11":1},"count":2,"pairType":1,"repeatTimes":1,"cardTypes":[7],"numbers":[1]},
    {"count":2,"pairType":1,"repeatTimes":1,"cardTypes":[7],"numbers":[3]},
    {"count":2,"pairType":1,"repeatTimes":1,"cardTypes":[7],"numbers":[5]},
    {"count":2,"pairType":1,"repeatTimes":1,"cardTypes":[7],"numbers":[10]},
    {"count":2,"pairType":1,"repeatTimes":1,"cardTypes":[7],"numbers":[12]},
    {"count":2,"pairType":1,"repeatTimes":1,"cardTypes":[7],"numbers":[19]},
    {"count":2,"pairType":1,"repeatTimes":1,"cardTypes":[7],"numbers":[30]}
  ])"));
  for (std::uint32_t seed = 0; seed < 30; ++seed) {
    // The seven rows form one model, as only the first has an id, and type 7 makes each number a
    // tile id: pairs of 1, 3, 5, 10, 12, 19 and 30.
    const DealFacts f = deal(dealer, seed, 1, 14, 4, 11);
    const DealSeat& banker = f.seats[0];
    ASSERT_EQ(banker.handList.size(), 14u);
    ASSERT_TRUE(banker.dealCards && banker.dealWinCards && banker.dealModelId);
    EXPECT_EQ(*banker.dealModelId, 7);
    EXPECT_EQ(banker.dealCards->size(), 13u) << "one discard was left out of the model";
    EXPECT_TRUE(GuoBiaoMjHandData(std::vector<int>(banker.handList)).getEnableWin()) << seed;
    // The banker's fourteenth tile is the draw, so it has to be last in the hand; sorting it in
    // among the others would break this link.
    EXPECT_EQ(banker.draw, std::optional<int>(banker.handList[13]));
    // The seven pairs tie; the first discard (a 1) is left out and its two free copies held
    // back, the first of which went into the hand.
    EXPECT_EQ(*banker.dealWinCards, (std::vector<int>{1, 1}));
    EXPECT_EQ(std::count(banker.handList.begin(), banker.handList.end(), 1), 2);
    // Held-back tiles stay in the wall: no other seat is dealt more than the free copies.
    std::array<int, 35> held{};
    for (int id : *banker.dealWinCards) ++held[static_cast<std::size_t>(id)];
    for (int id = 1; id <= 34; ++id) {
      // The held-back 1 that went into the hand is counted on both sides. For tile 1 the sum is
      // already 2 + 2 = 4, so no other seat may receive one.
      EXPECT_LE(f.dealt[static_cast<std::size_t>(id)] + held[static_cast<std::size_t>(id)], 4) << id;
    }
    for (std::size_t i = 1; i < 4; ++i) {
      EXPECT_EQ(f.seats[i].handList.size(), 13u);
      EXPECT_FALSE(f.seats[i].dealCards);
      EXPECT_FALSE(f.seats[i].draw);
    }
  }
}

TEST_F(DealerTest, TilesTrimmedFromAPreparedHandAreNeverDealtToAnotherSeat) {
  RaVaravDealCardManager dealer;
  dealer.initConfigWithRows(json(R"([
    {"id":4,"dealIdWeight":{"12":1},"count":3,"pairType":1,"repeatTimes":4,"cardTypes":[1]},
    {"count":2,"pairType":1,"repeatTimes":1,"cardTypes":[1]}
  ])"));
  for (std::uint32_t seed = 0; seed < 30; ++seed) {
    // Seat 3 is not the banker, so its hand ends at 13 tiles. The recipe of four triplets and a
    // pair still makes 14, and one is left out as the discard.
    const DealFacts f = deal(dealer, seed, 3, 9, 5, 12);
    const DealSeat& prepared = f.seats[2];
    ASSERT_TRUE(prepared.dealCards);
    ASSERT_EQ(prepared.dealCards->size(), 13u);
    ASSERT_EQ(prepared.handList.size(), 13u);
    // Nine model tiles are kept and four filled at random.
    std::array<int, 35> model{};
    // The model is counted in full, including the four tiles trimmed from the hand. Counting the
    // hand instead would miss a trimmed tile that turns up at another seat.
    for (int id : *prepared.dealCards) ++model[static_cast<std::size_t>(id)];
    std::array<int, 35> reserved{};
    for (int id : *prepared.dealWinCards) ++reserved[static_cast<std::size_t>(id)];
    std::array<int, 35> others{};
    for (std::size_t i : {0u, 1u, 3u}) {
      for (int id : f.seats[i].handList) ++others[static_cast<std::size_t>(id)];
    }
    for (int id = 1; id <= 34; ++id) {
      const auto i = static_cast<std::size_t>(id);
      // The prepared seat's random fill is not in this sum; only the other three hands, the full
      // model and the reserved tiles share the four copies.
      EXPECT_LE(others[i] + model[i] + reserved[i], 4) << "seed " << seed << " tile " << id;
    }
  }
}

TEST_F(DealerTest, OneSeedGivesOneDealAndEveryTileIsDealtOnce) {
  GuoBiaoDealCardManager dealer;
  dealer.initConfigWithRows(json(R"([
    {"id":2,"dealIdWeight":{"21":1},"count":3,"pairType":0,"repeatTimes":4,"cardTypes":[1]},
    {"count":2,"pairType":1,"repeatTimes":1,"cardTypes":[2]}
  ])"));
  const DealFacts a = deal(dealer, 77, 2, std::nullopt, std::nullopt, 21, 3);
  // Reusing the same dealer also shows that the first deal leaves nothing behind that changes the
  // second.
  const DealFacts b = deal(dealer, 77, 2, std::nullopt, std::nullopt, 21, 3);
  const DealFacts c = deal(dealer, 78, 2, std::nullopt, std::nullopt, 21, 3);
  ASSERT_EQ(a.seats.size(), 4u);
  bool differs = false;
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(a.seats[i].handList, b.seats[i].handList);
    EXPECT_EQ(a.seats[i].dealWinCards, b.seats[i].dealWinCards);
    differs = differs || a.seats[i].handList != c.seats[i].handList;
    EXPECT_EQ(a.seats[i].handList.size(), i == 2 ? 14u : 13u);
  }
  EXPECT_TRUE(differs) << "another seed, another deal";
  for (int id = 1; id <= 34; ++id) EXPECT_LE(a.dealt[static_cast<std::size_t>(id)], 4);
  int total = 0;
  for (int n : a.dealt) total += n;
  // The banker's 14 tiles and three hands of 13 make 53.
  EXPECT_EQ(total, 53);
  ASSERT_TRUE(a.seats[1].dealWinCards);
  EXPECT_LE(a.seats[1].dealWinCards->size(), 5u) << "the reserved count is drawn from 2 to 5";
}

TEST_F(DealerTest, ADealIdWithoutWeightsDealsThePreparedSeatAtRandom) {
  GuoBiaoDealCardManager dealer;
  dealer.initConfigWithRows(json(R"([{"id":2,"dealIdWeight":{"21":1},"count":2,"pairType":1,"repeatTimes":7}])"));
  const DealFacts f = deal(dealer, 4, 1, std::nullopt, std::nullopt, 13);
  EXPECT_EQ(f.seats[0].handList.size(), 14u);
  EXPECT_FALSE(f.seats[0].dealModelId);
  // A prepared seat without a model carries lists that are present but empty, while seats that
  // were not prepared have no list at all. Code that only tests for presence will treat the two
  // differently.
  EXPECT_EQ(f.seats[0].dealCards, std::optional<std::vector<int>>(std::vector<int>{}));
  EXPECT_EQ(f.seats[0].dealWinCards, std::optional<std::vector<int>>(std::vector<int>{}));
}

TEST_F(DealerTest, DebugHandsReplaceThePreparedHand) {
  GuoBiaoDealCardManager dealer;
  dealer.initConfigWithRows(json(R"([{"id":2,"dealIdWeight":{"21":1},"count":2,"pairType":1,"repeatTimes":7}])"));
  debug_["debugDealCardsOpen"] = Value(true);
  // Entries outside 1 to 34 and entries that are no number are skipped, leaving 1, 2, 3, 4 at the
  // front of the hand; nine more tiles fill it to 13. The digit in the key is the index from 0, so
  // this hand goes to seats[1].
  debug_["debugDealCards1"] = Value("1 2 35 0 3 x 4");
  debug_["debugDealCards2"] = Value("5 5 5 5 6 6 6 6 7 7 7 7 8 8 8");
  const DealFacts f = deal(dealer, 9, 1, 14, 3, 21);
  EXPECT_FALSE(f.seats[0].dealCards) << "no prepared hand beside debug hands";
  EXPECT_EQ(f.seats[0].handList.size(), 14u);
  EXPECT_EQ(std::vector<int>(f.seats[1].handList.begin(), f.seats[1].handList.begin() + 4),
            (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(f.seats[1].handList.size(), 13u);
  EXPECT_EQ(f.seats[2].handList.size(), 15u) << "a long debug hand stays whole";
  // The random fill has to respect the copies used by the debug hands: with four 5s, 6s and 7s at
  // one seat, no other may get one.
  for (int id = 1; id <= 34; ++id) EXPECT_LE(f.dealt[static_cast<std::size_t>(id)], 4) << id;
}

TEST_F(DealerTest, TheShippedTablesDealPreparedHandsOfEveryVariant) {
  struct Case {
    // The unique_ptr makes a Case movable but not copyable. That is why the cases sit in a plain
    // array and are visited by reference; a vector filled from a braced list would have to copy
    // them.
    std::unique_ptr<DealCardManager> dealer;
    std::vector<int> ids;
    std::int64_t dealId;
  };
  std::vector<int> erRenIds;
  // The two-player set has 9 + 7 = 16 ids, or 64 tiles with four copies each, which still covers
  // the 53 tiles of a four-seat deal.
  for (int id = 1; id <= 9; ++id) erRenIds.push_back(id);
  for (int id = 28; id <= 34; ++id) erRenIds.push_back(id);
  std::vector<int> suits;
  for (int id = 1; id <= 27; ++id) suits.push_back(id);
  Case cases[] = {{newDealCardManagerForGameType(2), allIds(), 21},
                  {newDealCardManagerForGameType(1), erRenIds, 11},
                  {newDealCardManagerForGameType(3), suits, 22},
                  {newDealCardManagerForGameType(5), suits, 23}};
  for (Case& c : cases) {
    // No rows are passed in here, so the dealers must already have loaded their tables when they
    // were created. The path is printed because a table that cannot be read would show up at this
    // point.
    ASSERT_FALSE(c.dealer->getAllModel().empty()) << c.dealer->getConfigFilePath();
    for (std::uint32_t seed = 0; seed < 10; ++seed) {
      excel::Random rng(seed);
      const auto seats = c.dealer->newDealCard(c.ids, 4, 2, 2, std::nullopt, std::nullopt, c.dealId, rng);
      ASSERT_EQ(seats.size(), 4u);
      EXPECT_TRUE(seats[1].dealModelId) << c.dealer->getConfigFilePath();
      EXPECT_TRUE(c.dealer->getDealCardModelDataWithId(*seats[1].dealModelId));
      std::array<int, 35> dealt{};
      for (const auto& s : seats) {
        for (int id : s.handList) {
          ++dealt[static_cast<std::size_t>(id)];
          // A suit exchange or a random fill that ignored the id list would show up here, for
          // example as a tile from 10 to 27 in the two-player game.
          EXPECT_NE(std::find(c.ids.begin(), c.ids.end(), id), c.ids.end()) << "a tile outside the game";
        }
      }
      for (int n : dealt) EXPECT_LE(n, 4);
    }
  }
}

}  // namespace
}  // namespace mj
