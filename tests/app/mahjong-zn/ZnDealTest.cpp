// Deal models and the deal: the group rules, the suit permutation, the reserved winning tiles
// and the deal of a local hand with one prepared seat.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "ZnTestSupport.h"
#include "app/configs/fromExcel/DealModelTables.h"
#include "app/mahjong-zn/deal/manager_deal.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjHandData.h"

namespace mj::zn {
namespace {

using testing::parse;
using testing::ZnFixture;

// Lists the tile ids set in the hand's win mask. The requests below pass it as `winFun`, so for a
// 13-tile hand it names the tiles that complete it.
std::vector<int> guoBiaoWins(std::span<const int> hand) {
  std::vector<int> out;
  GuoBiaoMjHandData(hand).getEnableWinMask().forEach([&](int id) { out.push_back(id); });
  return out;
}

// Maps each discard that leaves a hand ready to the tiles it then waits on. The deal asks this of
// 14-tile lists and `guoBiaoWins` of 13-tile ones.
std::map<int, std::vector<int>> guoBiaoTing(std::span<const int> hand) { return GuoBiaoMjHandData(hand).getTingDict(); }

// Builds the whole wall, four copies of each tile in play, in id order; no shuffling happens here.
std::vector<int> fullSet(std::int64_t gameType) {
  std::vector<int> all;
  for (int t : excel::DealModelTable::tilesInPlay(gameType)) all.insert(all.end(), 4, t);
  return all;
}

std::map<int, int> countsOf(const std::vector<int>& tiles) {
  std::map<int, int> c;
  for (int t : tiles) ++c[t];
  return c;
}

// `part` is a sub-multiset of `whole`.
bool within(const std::vector<int>& part, const std::vector<int>& whole) {
  // A non-const copy, because the lookup below uses `operator[]`: a tile missing from `whole`
  // reads as 0, so any copy of it in `part` fails the check.
  auto w = countsOf(whole);
  for (const auto& [t, n] : countsOf(part)) {
    if (w[t] < n) return false;
  }
  return true;
}

// Builds one rule row by hand. In the tests below `pairType` 1 gives groups of the same tile, 2
// gives runs and 0 allows either; empty `numbers` means no number filter.
excel::DealGroupRow group(std::vector<std::int64_t> types, std::int64_t pairType, std::int64_t count,
                          std::int64_t repeat, std::vector<std::int64_t> numbers = {}) {
  excel::DealGroupRow g;
  g.cardTypes = std::move(types);
  g.pairType = pairType;
  g.count = count;
  g.repeatTimes = repeat;
  g.numbers = std::move(numbers);
  return g;
}

CardCountMap fullCounts(std::int64_t gameType) { return manager_deal::countMapOf(fullSet(gameType)); }

// Four pungs of characters and a single bamboo: a 13-tile hand waiting on the bamboo's pair.
constexpr std::string_view kPungsModel = R"([
  {"id": 5, "name": "四刻", "enableShang": true, "dealIdWeight": {"11": 1, "21": 1},
   "cardTypes": [1], "pairType": 1, "count": 3, "repeatTimes": 4},
  {"cardTypes": [2], "pairType": 1, "count": 1, "repeatTimes": 1},
  {"id": 6, "name": "短", "dealIdWeight": {"22": 1}, "cardTypes": [1], "pairType": 1, "count": 3, "repeatTimes": 2}
])";

// Input for a four-seat deal from the full wall. The debug fields keep their defaults, so a test
// that wants a forced hand or model sets them itself.
DealInput handOf(std::int64_t gameType, int banker, std::optional<DealControl> control = std::nullopt) {
  DealInput in;
  in.wfId = gameType;
  in.allCard = fullSet(gameType);
  in.seatIdList = {1, 2, 3, 4};
  in.bankerSeatId = banker;
  in.controlTbl = std::move(control);
  return in;
}

// A request to prepare one seat. `count` is how many tiles of the hand come from the prepared list
// and `reserve` how many winning tiles to hold back; an empty `reserve` leaves that number to the
// deal, while 0 asks for none.
DealControl request(int seat, std::int64_t dealId, std::optional<std::int64_t> count,
                    std::optional<std::int64_t> reserve) {
  DealControl c;
  c.seatId = seat;
  c.dealId = dealId;
  c.dealCardCount = count;
  c.dealWinCardCount = reserve;
  c.winFun = guoBiaoWins;
  c.tingFun = guoBiaoTing;
  return c;
}

// Every tile of every hand, the reserved tiles and the prepared tiles left out, against the set.
void expectConsistent(const DealResult& result, const DealInput& in) {
  // Collects tiles that must be separate physical copies, so the final comparison with the wall
  // fails if one copy was handed out twice.
  std::vector<int> used;
  for (const auto& [id, seat] : result) {
    EXPECT_EQ(seat.handCardList.size(), static_cast<std::size_t>(seat.cardCount)) << id;
    EXPECT_EQ(seat.cardCount, id == in.bankerSeatId ? 14 : 13);
    if (seat.cardCount == 14) {
      // The dealer's fourteenth tile, at index 13, doubles as his drawn tile; the 13-tile seats
      // must have none.
      EXPECT_EQ(seat.drawCard, seat.handCardList[13]);
    } else {
      EXPECT_FALSE(seat.drawCard);
    }
    used.insert(used.end(), seat.handCardList.begin(), seat.handCardList.end());
    if (seat.isDealSeat) {
      used.insert(used.end(), seat.dealWinCardList.begin(), seat.dealWinCardList.end());
      // Removes one copy for each matching hand tile, so duplicates count singly: with 5, 5, 5
      // prepared and 5, 5 in the hand, one 5 remains and is still claimed from the wall.
      std::vector<int> leftOut = seat.dealCardList;
      for (int t : seat.handCardList) {
        auto it = std::find(leftOut.begin(), leftOut.end(), t);
        if (it != leftOut.end()) leftOut.erase(it);
      }
      used.insert(used.end(), leftOut.begin(), leftOut.end());
    }
  }
  EXPECT_TRUE(within(used, in.allCard));
}

TEST(ZnDealRules, CandidatesAndNumberFilters) {
  EXPECT_EQ(data_deal_model_sub::getCardListWithCardTypes(std::vector<std::int64_t>{5, 2}),
            (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 33}));
  EXPECT_TRUE(data_deal_model_sub::getCardListWithCardTypes(std::vector<std::int64_t>{}).empty());
  const auto all = data_deal_model_sub::getCardListWithCardTypes(std::vector<std::int64_t>{7});
  EXPECT_EQ(all.size(), 34u);

  data_deal_model_sub honours(group({4}, 1, 3, 1, {1, 7}));
  // The numbers are positions among the honours, not tile ids: 1 is tile 28 and 7 is tile 34.
  EXPECT_EQ(honours.filterTongzhangCardListWithNumber(std::vector<int>{28, 29, 33, 34}), (std::vector<int>{28, 34}));
  data_deal_model_sub nines(group({1}, 2, 3, 1, {9}));
  // The run filter returns starting tiles. With three tiles to a run, 7-8-9 is the one run of the
  // suit that contains a 9, hence 7.
  EXPECT_EQ(
      nines.filterShunziCardListWithNumber(data_deal_model_sub::getCardListWithCardTypes(std::vector<std::int64_t>{1})),
      (std::vector<int>{7}));
  // Runs of four here, not three. Tile 24 can still start 24-25-26-27, but 25 would need 28, which
  // is an honour, so it drops out.
  data_deal_model_sub anyRun(group({3}, 2, 4, 1));
  EXPECT_EQ(anyRun.filterShunziCardListWithNumber(std::vector<int>{19, 24, 25, 28}), (std::vector<int>{19, 24}));
  data_deal_model_sub ids(group({7}, 0, 2, 1, {5, 33}));
  // The `Ex` filters compare the numbers with tile ids instead. For runs the id must be the
  // starting tile: 4 is not returned although 4-5 contains 5, and honour 33 cannot start a run.
  EXPECT_EQ(ids.filterTongzhangCardListWithNumberEx(all), (std::vector<int>{5, 33}));
  EXPECT_EQ(ids.filterShunziCardListWithNumberEx(all), (std::vector<int>{5}));

  CardCountMap counts{};
  counts[5] = 3;
  counts[6] = 4;
  counts[7] = 1;
  data_deal_model_sub pairs(group({1}, 1, 2, 1));
  // Each result pairs a tile with the number of groups it can still give: three 5s make one pair,
  // four 6s make two, and a single 7 makes none and is dropped.
  EXPECT_EQ(pairs.filterCardListWithCardCountMap(std::vector<int>{5, 6, 7}, counts, false),
            (std::vector<std::pair<int, int>>{{5, 1}, {6, 2}}));
  data_deal_model_sub runs(group({1}, 2, 2, 1));
  // A run is limited by its scarcest tile: 5-6 gives min(3, 4) = 3 and 6-7 gives min(4, 1) = 1.
  // Tile 7 has no free 8 to follow it, so it is left out.
  EXPECT_EQ(runs.filterCardListWithCardCountMap(std::vector<int>{5, 6, 7}, counts, true),
            (std::vector<std::pair<int, int>>{{5, 3}, {6, 1}}));
}

TEST(ZnDealRules, GroupsFromTheFreeTiles) {
  ZnRandom rng(3);
  {
    CardCountMap counts = fullCounts(2);
    data_deal_model_sub rule(group({1}, 2, 3, 5, {9}));
    const auto tiles = rule.getCardList(counts, std::nullopt, rng);
    // Only 7-8-9 qualifies, and four copies make four runs.
    EXPECT_EQ(tiles, (std::vector<int>{7, 8, 9, 7, 8, 9, 7, 8, 9, 7, 8, 9}));
    // The rule takes its tiles out of `counts`, so later rules drawing on the same counts cannot
    // use these copies again.
    EXPECT_EQ(counts[7] + counts[8] + counts[9], 0);
  }
  {
    CardCountMap counts = fullCounts(2);
    counts[28] = 2;
    data_deal_model_sub rule(group({4}, 1, 3, 1, {1}));
    EXPECT_TRUE(rule.getCardList(counts, std::nullopt, rng).empty());  // no free pung of east
    // A rule that finds no group must leave the counts as they were.
    EXPECT_EQ(counts[28], 2);
  }
  {
    // repeatTimes 0 still makes one group.
    CardCountMap counts = fullCounts(2);
    data_deal_model_sub rule(group({1}, 1, 2, 0, {5}));
    EXPECT_EQ(rule.getCardList(counts, std::nullopt, rng), (std::vector<int>{5, 5}));
  }
  {
    // Either kind: when runs run out the rule goes on with same-tile groups.
    CardCountMap counts{};
    // With no 2 free, no run can start at 1, so both repeats must come from the four copies of 1
    // as pairs.
    counts[1] = 4;
    data_deal_model_sub rule(group({1}, 0, 2, 2));
    EXPECT_EQ(rule.getCardList(counts, std::nullopt, rng), (std::vector<int>{1, 1, 1, 1}));
  }
}

TEST(ZnDealRules, SuitPermutation) {
  ZnRandom rng(21);
  // With a single suit in play there is nothing to exchange, and the result is empty rather than
  // an identity permutation.
  EXPECT_FALSE(data_deal_model::getRandomTransform(fullCounts(1), rng));  // characters alone
  std::map<std::array<int, 4>, int> orders;
  for (int i = 0; i < 6000; ++i) {
    const auto p = data_deal_model::getRandomTransform(fullCounts(3), rng);
    ASSERT_TRUE(p);
    // The array is indexed by suit number from 1, so slot 0 is skipped; the other three slots must
    // hold each suit exactly once.
    EXPECT_EQ(std::set<int>(p->begin() + 1, p->end()), (std::set<int>{1, 2, 3}));
    ++orders[*p];
  }
  EXPECT_EQ(orders.size(), 6u);
  // Six orders over 6000 draws give 1000 each on average, with a standard deviation near 29. The
  // margin of 130 is over four deviations, and the fixed seed makes the result repeatable.
  for (const auto& [order, n] : orders) EXPECT_NEAR(n, 1000, 130);
  // Two suits in play: only those two trade places.
  CardCountMap two = fullCounts(3);
  // Emptying tile 10 is enough to take bamboo out of the exchange, although 11 to 18 keep four
  // copies each. A suit left out maps to itself.
  two[10] = 0;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(data_deal_model::getRandomTransform(two, rng)->at(2), 2);

  // A model of characters and bamboo moves consistently: its rules land in two distinct suits.
  excel::DealModel entry;
  entry.id = 1;
  entry.groups = {group({1}, 1, 3, 1, {1}), group({2}, 1, 3, 1, {2})};
  data_deal_model model(entry);
  std::set<std::pair<int, int>> suits;
  for (int i = 0; i < 200; ++i) {
    CardCountMap counts = fullCounts(2);
    const auto tiles = model.getCardList(counts, rng);
    ASSERT_EQ(tiles.size(), 6u);
    // Tiles come back in rule order, three for each group, so index 0 belongs to the first rule
    // and index 3 to the second. `(t - 1) % 9 + 1` is the number within a suit, which the
    // permutation must not alter, and `(t - 1) / 9` is the suit: tile 17 gives 8 and suit 1.
    EXPECT_EQ((tiles[0] - 1) % 9 + 1, 1);
    EXPECT_EQ((tiles[3] - 1) % 9 + 1, 2);
    suits.emplace((tiles[0] - 1) / 9, (tiles[3] - 1) / 9);
  }
  // Two different suits out of three, in order, make 3 × 2 = 6 combinations, and all of them must
  // turn up.
  EXPECT_EQ(suits.size(), 6u);
  for (const auto& [a, b] : suits) EXPECT_NE(a, b);
}

TEST(ZnDealWinCards, ThirteenTilesReserveTheirWinningTiles) {
  ZnFixture z;
  CardCountMap counts = fullCounts(2);
  const std::vector<int> hand = {1, 1, 1, 2, 3, 4, 15, 16, 17, 23, 23, 23, 31};
  // The counts must describe what is free outside the hand, so its tiles are taken off first. That
  // leaves 4 - 1 = 3 copies of 31.
  for (int t : hand) --counts[static_cast<std::size_t>(t)];
  const auto cards = z.engine->deal().getDealWinCard({guoBiaoWins, guoBiaoTing, &counts, hand, 10});
  EXPECT_EQ(cards.dealCardList, hand);
  EXPECT_EQ(cards.dealWinCardList, (std::vector<int>{31, 31, 31}));  // the pair wait, every free copy
  // The same counts are passed again and copies of 31 are still found, so reserving tiles does not
  // take them out of `counts`.
  const auto limited = z.engine->deal().getDealWinCard({guoBiaoWins, guoBiaoTing, &counts, hand, 2});
  EXPECT_EQ(limited.dealWinCardList, (std::vector<int>{31, 31}));
  EXPECT_TRUE(z.engine->deal().getDealWinCard({guoBiaoWins, guoBiaoTing, &counts, hand, 0}).dealWinCardList.empty());
  // Not 13 or 14 tiles: dealt as they are, nothing reserved.
  const auto shortList = z.engine->deal().getDealWinCard({guoBiaoWins, guoBiaoTing, &counts, {1, 1, 1}, 5});
  EXPECT_EQ(shortList.dealCardList, (std::vector<int>{1, 1, 1}));
  EXPECT_TRUE(shortList.dealWinCardList.empty());
}

TEST(ZnDealWinCards, FourteenTilesDropTheDiscardWithTheMostFreeWinningTiles) {
  ZnFixture z;
  CardCountMap counts{};
  counts[1] = 0;
  counts[2] = 1;
  counts[3] = 4;
  counts[9] = 0;
  // A stub that ignores the hand. Discarding 5 waits on two kinds of tile but just 0 + 1 = 1 free
  // copy; discarding 9 waits on one kind with 4 free. Free copies decide, so 9 must go.
  TingFun ting = [](std::span<const int>) { return std::map<int, std::vector<int>>{{5, {1, 2}}, {9, {3}}}; };
  const std::vector<int> list = {5, 9, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  // `winFun` may be null here, since the winning tiles of a 14-tile list come from the ready map.
  const auto cards = z.engine->deal().getDealWinCard({nullptr, ting, &counts, list, 3});
  EXPECT_EQ(countsOf(cards.dealCardList)[9], 1);  // one 9 left the prepared list
  EXPECT_EQ(cards.dealCardList.size(), 13u);
  EXPECT_EQ(counts[9], 1);  // and is free for anybody
  EXPECT_EQ(cards.dealWinCardList, (std::vector<int>{3, 3, 3}));
  // No ready discard: the list stays at 14 and nothing is reserved.
  TingFun none = [](std::span<const int>) { return std::map<int, std::vector<int>>{}; };
  const auto whole = z.engine->deal().getDealWinCard({nullptr, none, &counts, list, 3});
  EXPECT_EQ(whole.dealCardList.size(), 14u);
  EXPECT_TRUE(whole.dealWinCardList.empty());
}

TEST(ZnDeal, WithoutARequestEveryHandIsRandom) {
  ZnFixture z;
  // A request with deal id 0 must behave like no request at all, even though it names a seat and
  // counts.
  for (const auto& control : {std::optional<DealControl>(), std::optional<DealControl>(request(2, 0, 13, 3))}) {
    const DealInput in = handOf(2, 3, control);
    const DealResult result = z.engine->deal().getDealCard(in);
    ASSERT_EQ(result.size(), 4u);
    expectConsistent(result, in);
    for (const auto& [id, seat] : result) EXPECT_FALSE(seat.isDealSeat);
  }
}

TEST(ZnDeal, APreparedNonDealerGetsPartOfTheModelAndTheRestStaysInTheWall) {
  // Repeated over several seeds because the suits, the tiles left out and the number reserved vary
  // from deal to deal.
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    ZnFixture z(seed);
    z.setModule("wf02_deal_config", parse(kPungsModel));
    const DealInput in = handOf(2, 1, request(3, 21, 10, std::nullopt));
    const DealResult result = z.engine->deal().getDealCard(in);
    expectConsistent(result, in);
    const SeatDeal& seat = result.at(3);
    ASSERT_TRUE(seat.isDealSeat);
    EXPECT_EQ(seat.dealModelId, 5);
    // Model 5, the one weighted for deal id 21, gives 4 × 3 + 1 = 13 tiles.
    ASSERT_EQ(seat.dealCardList.size(), 13u);
    EXPECT_TRUE(GuoBiaoMjHandData(seat.dealCardList).getEnableWinMask().count() >= 1);
    // 10 of the model's tiles, 3 from the pool: at most 3 model tiles are not in the hand.
    std::vector<int> rest = seat.dealCardList;
    for (int t : seat.handCardList) {
      auto it = std::find(rest.begin(), rest.end(), t);
      if (it != rest.end()) rest.erase(it);
    }
    // An upper bound and not an equality, because a tile drawn from the pool may have the same id
    // as one left out.
    EXPECT_LE(rest.size(), 3u);
    // Between 2 and 5 copies of the winning tile are held back, each a tile that completes it.
    EXPECT_GE(seat.dealWinCardList.size(), 2u);
    EXPECT_LE(seat.dealWinCardList.size(), 3u);  // only three copies of the pair's tile are free
    // The waits are taken from the full prepared list, not from the hand dealt, where random tiles
    // may stand in for up to three prepared ones.
    const auto wins = guoBiaoWins(seat.dealCardList);
    for (int t : seat.dealWinCardList) EXPECT_NE(std::find(wins.begin(), wins.end(), t), wins.end());
    // Nobody starts with a reserved copy or a left-out model tile: checked by expectConsistent.
    for (const auto& [id, other] : result) {
      if (id != 3) { EXPECT_FALSE(other.isDealSeat); }
    }
  }
}

TEST(ZnDeal, ReserveCounts) {
  ZnFixture z;
  z.setModule("wf02_deal_config", parse(kPungsModel));
  // An explicit reserve of 0 differs from an empty one: nothing is held back, yet the hand is
  // still prepared.
  const DealResult none = z.engine->deal().getDealCard(handOf(2, 1, request(2, 21, 13, 0)));
  EXPECT_TRUE(none.at(2).dealWinCardList.empty());
  EXPECT_EQ(none.at(2).handCardList.size(), 13u);
  std::set<std::size_t> sizes;
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    ZnFixture s(seed);
    // Reserve a pair wait of a tile with all four copies free by a model of its own.
    s.setModule("wf02_deal_config", parse(R"([
      {"id": 1, "dealIdWeight": {"21": 1}, "cardTypes": [1], "pairType": 1, "count": 3, "repeatTimes": 4},
      {"cardTypes": [4], "pairType": 1, "count": 1, "repeatTimes": 1}])"));
    DealInput in = handOf(2, 1, request(2, 21, 13, std::nullopt));
    const DealResult r = s.engine->deal().getDealCard(in);
    // The number asked for lies between 2 and 5 but is cut to the free copies: 2 stays 2, while 3,
    // 4 and 5 all end as 3.
    sizes.insert(r.at(2).dealWinCardList.size());
  }
  // The single honour leaves three copies free: at most three are reserved, at least two.
  EXPECT_EQ(sizes, (std::set<std::size_t>{2, 3}));
}

TEST(ZnDeal, ADealerDealtFourteenStartsWithAWinningHand) {
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    ZnFixture z(seed);
    z.setModule("wf02_deal_config", parse(kPungsModel));
    // The model has 13 tiles and 14 are requested, so the last one must come from the reserved
    // winning tiles. That is what completes the hand.
    const DealInput in = handOf(2, 4, request(4, 11, 14, 3));
    const DealResult result = z.engine->deal().getDealCard(in);
    expectConsistent(result, in);
    const SeatDeal& dealer = result.at(4);
    ASSERT_EQ(dealer.handCardList.size(), 14u);
    EXPECT_TRUE(GuoBiaoMjHandData(dealer.handCardList).getEnableWin());
    EXPECT_EQ(dealer.dealWinCardList.size(), 2u);  // one of the three went into his hand
    EXPECT_EQ(dealer.drawCard, dealer.handCardList[13]);
  }
}

TEST(ZnDeal, FailedModelsDealRandomHandsButRecordThePick) {
  {
    // A model table whose first row has no id has no models at all.
    ZnFixture z;
    // A row without an id adds a group to the model before it, as in `kPungsModel`. Here no model
    // has been opened, so the row yields nothing.
    z.setModule("wf02_deal_config", parse(R"([{"cardTypes": [1], "pairType": 1, "count": 3, "repeatTimes": 4}])"));
    const DealInput in = handOf(2, 1, request(2, 21, 13, 3));
    const DealResult r = z.engine->deal().getDealCard(in);
    expectConsistent(r, in);
    // The seat still counts as prepared because the request was accepted; the empty model id and
    // tile list are what show that no model was found.
    EXPECT_TRUE(r.at(2).isDealSeat);
    EXPECT_FALSE(r.at(2).dealModelId);
    EXPECT_TRUE(r.at(2).dealCardList.empty());
    EXPECT_TRUE(z.engine->deal().getDealModelDataArrWithWfId(2).empty());
  }
  {
    // A short model (6 tiles) is dealt as it is, with nothing reserved.
    ZnFixture z;
    z.setModule("wf02_deal_config", parse(kPungsModel));
    const DealInput in = handOf(2, 1, request(2, 22, 13, 3));
    const DealResult r = z.engine->deal().getDealCard(in);
    expectConsistent(r, in);
    EXPECT_EQ(r.at(2).dealModelId, 6);
    // Two pungs make 6 tiles. All of them go into the hand and random tiles fill the other seven;
    // a list this short has no waits to reserve.
    EXPECT_EQ(r.at(2).dealCardList.size(), 6u);
    EXPECT_TRUE(within(r.at(2).dealCardList, r.at(2).handCardList));
    EXPECT_TRUE(r.at(2).dealWinCardList.empty());
  }
  {
    // A deal id without weights: no model, no prepared tiles.
    ZnFixture z;
    z.setModule("wf02_deal_config", parse(kPungsModel));
    // Deal id 13 appears in none of the weight tables of `kPungsModel`, which cover 11, 21 and 22.
    const DealResult r = z.engine->deal().getDealCard(handOf(2, 1, request(2, 13, 13, 3)));
    EXPECT_FALSE(r.at(2).dealModelId);
    EXPECT_TRUE(r.at(2).dealCardList.empty());
  }
}

TEST(ZnDeal, DebugHandsAndModelsOnlyInDebugBuilds) {
  DealInput in = handOf(2, 1, request(2, 22, 13, 3));
  // Fourteen tiles because seat 1 is the dealer. The request is for seat 2, so the forced hand and
  // the prepared seat are different players.
  in.debugCardListMap[1] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4};
  in.debugDealModelId = 5;
  {
    ZnFixture z;
    z.setModule("wf02_deal_config", parse(kPungsModel));
    const DealResult r = z.engine->deal().getDealCard(in);
    EXPECT_EQ(r.at(1).handCardList, in.debugCardListMap[1]);
    EXPECT_FALSE(r.at(2).isDealSeat);  // a forced hand sets the request aside
    expectConsistent(r, in);
    // The forced hand has to go first, since it would set the request aside and the forced model
    // would not be used. Deal id 22 alone would pick model 6, so 5 shows the override.
    in.debugCardListMap.clear();
    const DealResult forcedModel = z.engine->deal().getDealCard(in);
    EXPECT_EQ(forcedModel.at(2).dealModelId, 5);
  }
  {
    ZnFixture z;
    z.setModule("wf02_deal_config", parse(kPungsModel));
    // The first block relies on debug being on without asking for it; here it is turned off before
    // the deal, and both debug fields must then be ignored.
    setZnDebugForTests(false);
    in.debugCardListMap[1] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4};
    const DealResult r = z.engine->deal().getDealCard(in);
    EXPECT_NE(r.at(1).handCardList, in.debugCardListMap[1]);
    EXPECT_EQ(r.at(2).dealModelId, 6);  // the deal id's own model, not the forced one
  }
}

TEST(ZnDeal, TheSameSeedDealsTheSameHand) {
  auto deal = [](std::uint32_t seed) {
    ZnFixture z(seed);
    // A new fixture for each call restarts the random sequence from the seed. Converting the
    // result to a value compares the whole deal at once, not just the hands.
    return dealResultToValue(z.engine->deal().getDealCard(handOf(2, 2, request(3, 11, 13, std::nullopt))));
  };
  EXPECT_EQ(deal(5), deal(5));
  EXPECT_NE(deal(5), deal(6));
}

TEST(ZnDeal, ShippedModelsDealReadyHandsInEveryGameType) {
  for (std::int64_t gameType = 1; gameType <= 6; ++gameType) {
    ZnFixture z(static_cast<std::uint32_t>(gameType));
    const auto& models = z.engine->deal().getDealModelDataArrWithWfId(gameType);
    ASSERT_FALSE(models.empty()) << gameType;
    for (const auto& m : models) {
      // Looking a model up by id must agree with the list; an unknown id gives a null pointer, as
      // checked below, so callers have to test it.
      const data_deal_model* found = z.engine->deal().getDealModelDataWithModelId(gameType, m.getId());
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->getName(), m.getName());
    }
    EXPECT_EQ(z.engine->deal().getDealModelDataWithModelId(gameType, 99999), nullptr);
    for (std::int64_t dealId : {11, 21}) {
      DealInput in = handOf(gameType, 1, request(2, dealId, 13, std::nullopt));
      // Game type 1 is dealt to two seats. Seat 1 is the dealer and seat 2 makes the request, so
      // those two must stay.
      if (gameType == 1) in.seatIdList = {1, 2};
      const DealResult r = z.engine->deal().getDealCard(in);
      expectConsistent(r, in);
      // Both deal ids must have a weighted model in each game type; a missing weight would leave
      // the id empty, as with deal id 13 above.
      EXPECT_TRUE(r.at(2).dealModelId) << gameType << " " << dealId;
    }
  }
}

}  // namespace
}  // namespace mj::zn
