#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/models/seat/RulesTestSupport.h"
#include "app/models/seat/mahjongLogic/MjHandDataEx.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiMjHandData.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjHandData.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravMjHandData.h"

namespace mj {
namespace {

using namespace test;
using Ids = std::vector<int>;

const Ids kOrphans = {1, 9, 10, 18, 19, 27, 28, 29, 30, 31, 32, 33, 34};

TEST(HandAnalysisTest, EmptyAndWrongSizedHandsGiveEmptyAnswers) {
  const GuoBiaoMjHandData empty(TileCounts{});
  EXPECT_TRUE(empty.getAllGroup().empty());
  EXPECT_TRUE(empty.getEnableWinMask().empty());
  EXPECT_TRUE(empty.getTingDictEx().empty());
  EXPECT_FALSE(empty.getEnableWin());
  const GuoBiaoMjHandData fourteen(counts({1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 5}));
  EXPECT_TRUE(fourteen.getEnableWinMask().empty());
  const GuoBiaoMjHandData thirteen(counts({1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}));
  EXPECT_TRUE(thirteen.getTingDictEx().empty());
}

// An analysis copies its counts in by runs of bytes: every id keeps its count, at the ends of
// the runs and where two of them overlap too.
TEST(HandAnalysisTest, AnAnalysisKeepsEveryCountItIsGiven) {
  struct Case {
    const char* why;
    TileCounts hand;
  };
  auto cycling = [] {
    TileCounts c{};
    for (int id = 1; id <= kMaxTileId; ++id) c[static_cast<std::size_t>(id)] = static_cast<std::uint8_t>(1 + id % 4);
    return c;
  };
  auto each = [] {
    TileCounts c{};
    for (int id = 1; id <= kMaxTileId; ++id) c[static_cast<std::size_t>(id)] = 1;
    return c;
  };
  const Case cases[] = {
      {"every id once", each()},
      {"every id, one to four copies", cycling()},
      {"the ids at the ends of the runs", counts({1, 15, 15, 16, 16, 16, 26, 27, 27, 27, 27, 31, 32, 42, 42})},
      {"the last suit's nine and the flowers", counts({19, 27, 27, 35, 41, 42, 42, 42})},
  };
  for (const Case& k : cases) {
    int total = 0;
    for (auto n : k.hand) total += n;
    const MjHandDataEx analysis(k.hand);
    EXPECT_EQ(analysis.getCounts(), k.hand) << k.why;
    EXPECT_EQ(analysis.getTileCount(), total) << k.why;
    EXPECT_EQ(GuoBiaoMjHandData(k.hand).getCounts(), k.hand) << k.why;
  }
}

// Every read and copy of an analysis's counts stays within one cache line, wherever the
// analysis lives: on the stack, among others in a list, on the heap, and as a variant's.
TEST(HandAnalysisTest, AnAnalysisKeepsItsCountsWithinOneCacheLine) {
  const TileCounts hand = counts({1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9});
  auto lineOffset = [](const MjHandDataEx& a) {
    return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(a.getCounts().data()) % 64);
  };
  struct Place {
    std::string where;
    std::size_t offset;
  };
  std::vector<Place> places;
  const MjHandDataEx onStack(hand);
  const GuoBiaoMjHandData variant(hand);
  places.push_back({"on the stack", lineOffset(onStack)});
  places.push_back({"a variant's", lineOffset(variant)});
  std::vector<MjHandDataEx> list;
  for (int i = 0; i < 5; ++i) list.push_back(onStack.newHandData(hand));
  for (std::size_t i = 0; i < list.size(); ++i)
    places.push_back({"in a list, " + std::to_string(i), lineOffset(list[i])});
  const auto onHeap = std::make_unique<GuoBiaoMjHandData>(hand);
  places.push_back({"on the heap", lineOffset(*onHeap)});
  struct Beside {
    char before = 0;
    GuoBiaoMjHandData analysis;
  };
  const Beside beside{1, GuoBiaoMjHandData(hand)};
  places.push_back({"a member after a byte", lineOffset(beside.analysis)});
  for (const Place& p : places) {
    EXPECT_LE(p.offset + sizeof(TileCounts), 64u) << p.where << ": counts start " << p.offset << " bytes into a line";
  }
  EXPECT_EQ(list[3].getCounts(), hand);
  EXPECT_EQ(beside.analysis.getEnableWinMask(), onStack.getEnableWinMask());
}

TEST(HandAnalysisTest, FiveCopiesOrUnknownIdsAreRefusedWhole) {
  const Ids five = {5, 5, 5, 5, 5, 6, 7, 8};
  EXPECT_EQ(GuoBiaoMjHandData(std::span<const int>(five)).getTileCount(), 0);
  const Ids unknown = {1, 2, 3, 99};
  EXPECT_EQ(GuoBiaoMjHandData(std::span<const int>(unknown)).getTileCount(), 0);
}

// Counts a hand cannot hold are refused whole, wherever the bad count stands, and the log names
// the id at fault: the analysis then answers as an empty hand.
TEST(HandAnalysisTest, CountsNoHandHoldsAreRefusedWholeAndNamed) {
  struct Case {
    const char* why;
    std::initializer_list<std::pair<int, int>> set;  // id, count, over a waiting hand
    const char* logged;
  };
  const Case cases[] = {
      {"five of the first id", {{1, 5}}, "refused 5 copies of tile 1"},
      {"five where two runs overlap", {{27, 5}}, "refused 5 copies of tile 27"},
      {"a count with its top bit set on the last id", {{42, 200}}, "refused 200 copies of tile 42"},
      {"a tile of id 0", {{0, 1}}, "refused tile id 0"},
      {"five tiles of id 0", {{0, 5}}, "refused tile id 0"},
      {"id 0 and six of another", {{0, 1}, {3, 6}}, "refused 6 copies of tile 3"},
  };
  const TileCounts waiting = counts({1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9});
  ASSERT_FALSE(GuoBiaoMjHandData(waiting).getEnableWinMask().empty());
  for (const Case& k : cases) {
    TileCounts hand = waiting;
    for (const auto& [id, n] : k.set) hand[static_cast<std::size_t>(id)] = static_cast<std::uint8_t>(n);
    ::testing::internal::CaptureStderr();
    const GuoBiaoMjHandData analysis(hand);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(k.logged), std::string::npos) << k.why << ": " << log;
    EXPECT_EQ(analysis.getCounts(), TileCounts{}) << k.why;
    EXPECT_EQ(analysis.getTileCount(), 0) << k.why;
    EXPECT_TRUE(analysis.getEnableWinMask().empty()) << k.why;
    EXPECT_FALSE(analysis.getEnableWin()) << k.why;
  }
  // Four of every id is no refusal.
  TileCounts fours{};
  for (int id = 1; id <= kMaxTileId; ++id) fours[static_cast<std::size_t>(id)] = 4;
  ::testing::internal::CaptureStderr();
  const MjHandDataEx held(fours);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(held.getTileCount(), 4 * kMaxTileId);
}

TEST(HandAnalysisTest, WaitsOfNamedHands) {
  struct Case {
    const char* name;
    Ids hand;
    Ids guobiao, ravarav, guiyang;
  };
  const Ids knittedWait = {21, 24, 27};
  for (const Case& c : {
           Case{"1112 characters", {1, 1, 1, 2}, {2, 3}, {2, 3}, {2, 3}},
           Case{"nine gates",
                {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9},
                {1, 2, 3, 4, 5, 6, 7, 8, 9},
                {1, 2, 3, 4, 5, 6, 7, 8, 9},
                {1, 2, 3, 4, 5, 6, 7, 8, 9}},
           Case{"thirteen orphans without pair", kOrphans, kOrphans, {}, {}},
           Case{"thirteen orphans missing south", {1, 9, 10, 18, 19, 27, 28, 28, 30, 31, 32, 33, 34}, {29}, {}, {}},
           Case{"seven honours, 147 characters, 258 bamboo",
                {28, 29, 30, 31, 32, 33, 34, 1, 4, 7, 11, 14, 17},
                knittedWait,
                {},
                {}},
           Case{"seven honours, 258 bamboo, 369 dots",
                {28, 29, 30, 31, 32, 33, 34, 11, 14, 17, 21, 24, 27},
                {1, 4, 7},
                {},
                {}},
           Case{"seven honours, 147 characters, 369 dots",
                {28, 29, 30, 31, 32, 33, 34, 1, 4, 7, 21, 24, 27},
                {11, 14, 17},
                {},
                {}},
           Case{"five honours and eight knitted",
                {28, 29, 30, 31, 32, 1, 4, 7, 11, 14, 17, 21, 24},
                {27, 33, 34},
                {},
                {}},
           Case{"seven pairs and normal", {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7}, {1, 4, 7}, {1, 4, 7}, {1, 4, 7}},
           Case{"seven pairs tile differs", {2, 2, 3, 3, 4, 4, 6, 6, 7, 7, 8, 8, 9}, {6, 9}, {6, 9}, {6, 9}},
           Case{"seven pairs only", {1, 1, 4, 4, 7, 7, 11, 11, 15, 15, 28, 28, 33}, {33}, {33}, {33}},
           Case{"single tile", {7}, {7}, {7}, {7}},
           Case{"honour pung and pair", {28, 28, 28, 29, 29, 5, 6}, {4, 7}, {4, 7}, {4, 7}},
           Case{"four held never wins on itself",
                {1, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9},
                {3, 6, 9},
                {3, 6, 9},
                {3, 6, 9}},
           Case{"four held as the only wait", {5, 5, 5, 5, 6, 7, 28}, {28}, {28}, {28}},
       }) {
    TileCounts hand{};
    for (int id : c.hand) ++hand[static_cast<std::size_t>(id)];
    EXPECT_EQ(ids(GuoBiaoMjHandData(hand).getEnableWinMask()), c.guobiao) << c.name;
    EXPECT_EQ(ids(RaVaravMjHandData(hand, 3).getEnableWinMask()), c.ravarav) << c.name;
    EXPECT_EQ(ids(GuiYangZhuoJiMjHandData(hand).getEnableWinMask()), c.guiyang) << c.name;
  }
}

TEST(HandAnalysisTest, SevenPairsGroupComesFirstThenTheNormalSplits) {
  const GuoBiaoMjHandData hand(counts({1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7}));
  EXPECT_TRUE(hand.getEnableWin());
  const MjGroupList groups = hand.getAllGroup();
  ASSERT_EQ(groups.size, 4);
  EXPECT_EQ(groups.groups[0].size, 7);
  for (const PairData& p : groups.groups[0].view()) EXPECT_EQ(p.getAction(), MjPairType::kJiang);
  const int pairs[3] = {1, 4, 7};
  for (int g = 1; g <= 3; ++g) {
    const MjGroup& group = groups.groups[static_cast<std::size_t>(g)];
    ASSERT_EQ(group.size, 5);
    EXPECT_EQ(group.melds[0].getAction(), MjPairType::kJiang);
    EXPECT_EQ(group.melds[0].getCardId(), pairs[g - 1]);
    for (std::size_t k = 1; k < 5; ++k) EXPECT_EQ(group.melds[k].getAction(), MjPairType::kShunzi);
  }
}

TEST(HandAnalysisTest, AFourGivesTwoPairsOfSevenPairs) {
  const GuoBiaoMjHandData hand(counts({23, 23, 23, 23, 1, 1, 11, 11, 28, 28, 32, 32, 9, 9}));
  const auto seven = hand.getSevenPair();
  ASSERT_TRUE(seven);
  ASSERT_EQ(seven->size, 7);
  // Copy list 2 in id order (1, 9, 11, 23, 28, 32), then copy list 4 (23).
  EXPECT_EQ(seven->melds[3].getCardId(), 23);
  EXPECT_EQ(seven->melds[6].getCardId(), 23);
  EXPECT_FALSE(GuoBiaoMjHandData(counts({23, 23, 23, 1, 1, 11, 11, 28, 28, 32, 32, 9, 9, 9})).getSevenPair());
}

// The thirteen orphans' waits of thirteen tiles are the tiles that make the fourteen-tile form,
// asked of the complete-hand test one tile at a time: named hands around the edges of the rule,
// and random hands of orphans (with a tile now and then that is none).
TEST(HandAnalysisTest, ThirteenOrphansWaitsAreTheTilesThatCompleteTheForm) {
  auto plainWaits = [](const TileCounts& hand) {
    TileMask out;
    for (int id = 1; id <= kMaxTileId; ++id)
      if (hand[static_cast<std::size_t>(id)] < 4 && GuoBiaoMjHandData(plus(hand, id)).getIsThirteenOrphans())
        out.set(id);
    return out;
  };
  auto orphansLess = [](std::initializer_list<int> missing, std::initializer_list<int> extra) {
    TileCounts c{};
    for (int id : kOrphans) ++c[static_cast<std::size_t>(id)];
    for (int id : missing) --c[static_cast<std::size_t>(id)];
    for (int id : extra) ++c[static_cast<std::size_t>(id)];
    return c;
  };
  struct Case {
    const char* why;
    TileCounts hand;
    Ids waits;
  };
  const Case cases[] = {
      {"all thirteen", orphansLess({}, {}), kOrphans},
      {"one missing, one doubled", orphansLess({29}, {28}), {29}},
      {"the first missing", orphansLess({1}, {34}), {1}},
      {"the last missing", orphansLess({34}, {1}), {34}},
      {"one missing, one tripled is two missing", orphansLess({29, 30}, {28, 28}), {}},
      {"two missing, two doubled", orphansLess({29, 30}, {28, 31}), {}},
      {"one of them replaced by a middle tile", orphansLess({29}, {5}), {}},
      {"a flower in place of one", orphansLess({29}, {35}), {}},
  };
  for (const Case& k : cases) {
    const GuoBiaoMjHandData a(k.hand);
    ASSERT_EQ(a.getTileCount(), 13) << k.why;
    EXPECT_EQ(ids(a.getEanbleWinCardDataArrForThirteenOrphans()), k.waits) << k.why;
    EXPECT_EQ(a.getEanbleWinCardDataArrForThirteenOrphans(), plainWaits(k.hand)) << k.why;
  }
  std::mt19937 rng(20261231);
  int answered = 0, refused = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    // The thirteen orphans with up to three of them swapped for another tile.
    TileCounts hand = orphansLess({}, {});
    for (int swaps = static_cast<int>(rng() % 4); swaps > 0;) {
      const int out = kOrphans[rng() % kOrphans.size()];
      const bool other = rng() % 8 == 0;
      const int in = other ? static_cast<int>(1 + rng() % 34) : kOrphans[rng() % kOrphans.size()];
      if (hand[static_cast<std::size_t>(out)] == 0 || hand[static_cast<std::size_t>(in)] == 4) continue;
      --hand[static_cast<std::size_t>(out)];
      ++hand[static_cast<std::size_t>(in)];
      --swaps;
    }
    const TileMask waits = GuoBiaoMjHandData(hand).getEanbleWinCardDataArrForThirteenOrphans();
    answered += waits.empty() ? 0 : 1;
    refused += waits.empty() ? 1 : 0;
    EXPECT_EQ(waits, plainWaits(hand)) << "trial " << trial;
  }
  EXPECT_GT(answered, 100);
  EXPECT_GT(refused, 100);
}

TEST(HandAnalysisTest, SpecialFormsOfCompleteHands) {
  TileCounts orphans{};
  for (int id : kOrphans) ++orphans[static_cast<std::size_t>(id)];
  EXPECT_TRUE(GuoBiaoMjHandData(plus(orphans, 33)).getIsThirteenOrphans());
  EXPECT_TRUE(GuoBiaoMjHandData(plus(orphans, 33)).getEnableWin());
  EXPECT_FALSE(RaVaravMjHandData(plus(orphans, 33), 1).getEnableWin());
  EXPECT_FALSE(GuiYangZhuoJiMjHandData(plus(orphans, 33)).getEnableWin());

  const auto lesser = counts({1, 4, 7, 11, 14, 21, 24, 27, 28, 29, 30, 31, 32, 33});
  const auto greater = counts({1, 4, 7, 11, 14, 21, 24, 28, 29, 30, 31, 32, 33, 34});
  const auto sameResidue = counts({1, 4, 7, 10, 13, 21, 24, 27, 28, 29, 30, 31, 32, 33});
  const auto mixedResidue = counts({1, 4, 8, 11, 14, 21, 24, 27, 28, 29, 30, 31, 32, 33});
  EXPECT_EQ(GuoBiaoMjHandData(lesser).getHonorsAndKnittedCardMark(), 1);
  EXPECT_EQ(GuoBiaoMjHandData(greater).getHonorsAndKnittedCardMark(), 2);
  EXPECT_EQ(GuoBiaoMjHandData(sameResidue).getHonorsAndKnittedCardMark(), 0);
  EXPECT_EQ(GuoBiaoMjHandData(mixedResidue).getHonorsAndKnittedCardMark(), 0);
  EXPECT_TRUE(GuoBiaoMjHandData(lesser).getEnableWin());
  EXPECT_FALSE(MjHandDataEx(lesser).getEnableWin());  // switches off in the base
}

TEST(HandAnalysisTest, TingDictionaryListsOnlyDiscardsThatLeaveAWait) {
  const GuoBiaoMjHandData hand(counts({1, 1, 1, 2, 5, 28, 28, 28, 29, 29, 29, 30, 30, 30}));
  const MjTingDict dict = hand.getTingDictEx();
  ASSERT_EQ(dict.size, 2);
  EXPECT_EQ(dict.entries[0].discard, 2);
  EXPECT_EQ(ids(dict.entries[0].waits), (Ids{5}));
  EXPECT_EQ(dict.entries[1].discard, 5);
  EXPECT_EQ(ids(dict.entries[1].waits), (Ids{2, 3}));
  EXPECT_FALSE(dict.find(1));
  const auto map = hand.getTingDict();
  EXPECT_EQ(map.at(5), (Ids{2, 3}));
}

TEST(HandAnalysisTest, TingDictionaryAroundUnitsThatNoOneTileCompletes) {
  // Hands with one or two units short, among them some that no single tile completes (a suit
  // of three tiles that are no meld, four copies of an honour): only a discard from such a unit
  // can leave a wait, and the one tile must then complete the other short unit.
  struct Case {
    const char* name;
    Ids hand;
    std::vector<std::pair<int, Ids>> dict;
  };
  for (const Case& c : {
           Case{"four of an honour and a single bamboo", {28, 28, 28, 28, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}, {{28, {11}}}},
           Case{"dots 3-7-8 beside a pair", {1, 2, 3, 4, 5, 6, 7, 8, 9, 21, 25, 26, 11, 11}, {{21, {24, 27}}}},
           Case{"dots 3-4 and a single honour", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 11, 21, 22, 28}, {{28, {20, 23}}}},
           Case{"dots 3-7 left alone, bamboo short", {1, 2, 3, 4, 5, 6, 28, 28, 21, 25, 11, 12, 13, 14}, {}},
           Case{"bamboo 2-3 beside a pung",
                {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 21, 21, 21},
                {{11, {12}}, {12, {11}}, {21, {10, 13}}}},
       }) {
    TileCounts hand{};
    for (int id : c.hand) ++hand[static_cast<std::size_t>(id)];
    for (const MjHandDataEx& variant :
         {MjHandDataEx(GuoBiaoMjHandData(hand)), MjHandDataEx(GuiYangZhuoJiMjHandData(hand))}) {
      const MjTingDict dict = variant.getTingDictEx();
      ASSERT_EQ(dict.size, c.dict.size()) << c.name;
      for (std::size_t i = 0; i < c.dict.size(); ++i) {
        EXPECT_EQ(dict.entries[i].discard, c.dict[i].first) << c.name;
        EXPECT_EQ(ids(dict.entries[i].waits), c.dict[i].second) << c.name;
      }
    }
  }
}

TEST(HandAnalysisTest, TingDictionaryOfHandsOneCountFromASpecialForm) {
  // Fourteen tiles with one count out of place for a special form: only the discard that puts
  // it right leaves a wait, under the variants that have the form.
  using Dict = std::vector<std::pair<int, Ids>>;
  struct Case {
    const char* name;
    Ids hand;
    Dict guobiao, guiyang;
  };
  Ids orphansAndFive = kOrphans;
  orphansAndFive.push_back(5);
  for (const Case& c : {
           Case{"thirteen orphans and a five", orphansAndFive, {{5, kOrphans}}, {}},
           Case{"orphans with two pairs",
                {1, 1, 9, 9, 10, 18, 19, 27, 28, 29, 30, 31, 32, 33},
                {{1, {34}}, {9, {34}}},
                {}},
           Case{"seven honours, 147 characters, 258 bamboo, a second east",
                {28, 28, 29, 30, 31, 32, 33, 34, 1, 4, 7, 11, 14, 17},
                {{28, {21, 24, 27}}},
                {}},
           Case{"five pairs and two singles",
                {1, 1, 4, 4, 7, 7, 11, 11, 15, 15, 28, 28, 33, 34},
                {{33, {34}}, {34, {33}}},
                {{33, {34}}, {34, {33}}}},
           Case{"two tiles", {5, 28}, {{5, {28}}, {28, {5}}}, {{5, {28}}, {28, {5}}}},
       }) {
    TileCounts hand{};
    for (int id : c.hand) ++hand[static_cast<std::size_t>(id)];
    const std::pair<MjHandDataEx, const Dict*> variants[] = {{GuoBiaoMjHandData(hand), &c.guobiao},
                                                             {GuiYangZhuoJiMjHandData(hand), &c.guiyang}};
    for (const auto& [variant, expected] : variants) {
      const MjTingDict dict = variant.getTingDictEx();
      ASSERT_EQ(dict.size, expected->size()) << c.name;
      for (std::size_t i = 0; i < expected->size(); ++i) {
        EXPECT_EQ(dict.entries[i].discard, (*expected)[i].first) << c.name;
        EXPECT_EQ(ids(dict.entries[i].waits), (*expected)[i].second) << c.name;
      }
    }
  }
  // Thirteen orphans on its own: under GuoBiao the knitted tiles, near to every hand of single
  // tiles, would ask the trials anyway.
  MjHandRules orphansOnly;
  orphansOnly.enableThirteenOrphans = true;
  TileCounts hand{};
  for (int id : orphansAndFive) ++hand[static_cast<std::size_t>(id)];
  const MjTingDict dict = MjHandDataEx(orphansOnly, hand).getTingDictEx();
  ASSERT_EQ(dict.size, 1);
  EXPECT_EQ(dict.entries[0].discard, 5);
  EXPECT_EQ(ids(dict.entries[0].waits), kOrphans);
}

TEST(HandAnalysisTest, TingDictionaryMatchesEachDiscardsTrialHandUnderEveryVariant) {
  // The dictionary against the waits of each candidate discard's own trial hand, over seeded
  // hands of 14 and 11 tiles: most near a win (melds, a pair and a stray tile), the rest
  // random, so that the suits and the honours each lose the discard in turn.
  std::mt19937 rng(20261229);
  auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  int checked = 0, withEntries = 0;
  for (int round = 0; round < 3000; ++round) {
    const int total = round % 4 == 3 ? 11 : 14;
    TileCounts c{};
    int held = 0;
    auto add = [&](int id) {
      if (held >= total || c[static_cast<std::size_t>(id)] >= 4) return false;
      ++c[static_cast<std::size_t>(id)];
      ++held;
      return true;
    };
    const int suits = draw(1, 3);  // how many suits the hand draws from
    auto anyTile = [&] { return draw(0, 3) == 0 ? draw(28, 34) : 9 * (draw(1, suits) - 1) + draw(1, 9); };
    if (round % 3 != 2) {
      while (held + 3 <= total - 2) {
        const int t = anyTile();
        if (tile::isOrdinal(t) && tile::numOf(t) <= 7 && draw(0, 1) == 0) {
          if (c[t] < 4 && c[t + 1] < 4 && c[t + 2] < 4) { add(t), add(t + 1), add(t + 2); }
        } else if (c[static_cast<std::size_t>(t)] <= 1) {
          add(t), add(t), add(t);
        }
      }
    }
    while (held < total) add(anyTile());
    const std::array<MjHandDataEx, 7> variants = {
        MjHandDataEx(c),         GuoBiaoMjHandData(c),    GuiYangZhuoJiMjHandData(c), RaVaravMjHandData(c, 0),
        RaVaravMjHandData(c, 1), RaVaravMjHandData(c, 2), RaVaravMjHandData(c, 3)};
    for (const MjHandDataEx& hand : variants) {
      ASSERT_EQ(hand.getTileCount(), total);
      MjTingDict expected;
      hand.getMayTingCardIdList().forEach([&](int discard) {
        TileCounts trial = c;
        --trial[static_cast<std::size_t>(discard)];
        const TileMask waits = hand.newHandData(trial).getEnableWinMask();
        if (!waits.empty()) expected.entries[expected.size++] = {static_cast<std::uint8_t>(discard), waits};
      });
      const MjTingDict dict = hand.getTingDictEx();
      ASSERT_EQ(dict.size, expected.size) << round;
      for (std::size_t i = 0; i < dict.size; ++i) {
        EXPECT_EQ(dict.entries[i].discard, expected.entries[i].discard) << round;
        EXPECT_EQ(dict.entries[i].waits, expected.entries[i].waits)
            << round << " discard " << int(dict.entries[i].discard);
      }
      ++checked;
      withEntries += dict.empty() ? 0 : 1;
    }
  }
  EXPECT_EQ(checked, 21000);
  EXPECT_GT(withEntries, 3000);
}

TEST(HandAnalysisTest, VoidSuitRulesOfRaVarav) {
  // Characters 1112 with melds elsewhere; the void suit decides everything.
  const auto waiting = counts({1, 1, 1, 2});
  EXPECT_TRUE(RaVaravMjHandData(waiting, 0).getEnableWinMask().empty());
  EXPECT_TRUE(RaVaravMjHandData(waiting, 1).getEnableWinMask().empty());
  EXPECT_EQ(ids(RaVaravMjHandData(waiting, 2).getEnableWinMask()), (Ids{2, 3}));
  EXPECT_FALSE(RaVaravMjHandData(counts({1, 1, 1, 2, 2}), 0).getEnableWin());
  EXPECT_FALSE(RaVaravMjHandData(counts({1, 1, 1, 2, 2}), 1).getEnableWin());
  EXPECT_TRUE(RaVaravMjHandData(counts({1, 1, 1, 2, 2}), 3).getEnableWin());

  const auto oneVoid = counts({1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 23});
  EXPECT_EQ(ids(RaVaravMjHandData(oneVoid, 3).getMayTingCardIdList()), (Ids{23}));
  const MjTingDict dict = RaVaravMjHandData(oneVoid, 3).getTingDictEx();
  ASSERT_EQ(dict.size, 1);
  EXPECT_EQ(dict.entries[0].discard, 23);
  EXPECT_EQ(dict.entries[0].waits.count(), 9);
  const auto twoVoid = counts({1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 23, 23});
  EXPECT_TRUE(RaVaravMjHandData(twoVoid, 3).getMayTingCardIdList().empty());
  EXPECT_TRUE(RaVaravMjHandData(twoVoid, 3).getTingDictEx().empty());
  EXPECT_TRUE(RaVaravMjHandData(twoVoid, 0).getTingDictEx().empty());
  // Candidate winning ids never include the void suit.
  EXPECT_FALSE(RaVaravMjHandData(waiting, 2).getMayWinCardIdList(TileMask{std::uint64_t{1} << 10}).test(10));
}

TEST(HandAnalysisTest, EveryOneSuitHandWaitsAsABruteForceSearchFinds) {
  // All multisets of 13 tiles of one suit with at most four of a tile.
  int hands = 0, waiting = 0;
  std::array<int, 9> c{};
  std::function<void(int, int)> walk = [&](int n, int left) {
    if (n == 9) {
      if (left != 0) return;
      ++hands;
      for (int suit = 0; suit < 3; suit += 2) {  // characters and dots
        TileCounts tiles{};
        for (int k = 0; k < 9; ++k)
          tiles[static_cast<std::size_t>(9 * suit + k + 1)] = static_cast<std::uint8_t>(c[static_cast<std::size_t>(k)]);
        TileMask normal, withPairs;
        for (int k = 0; k < 9; ++k) {
          if (c[static_cast<std::size_t>(k)] == 4) continue;
          ++c[static_cast<std::size_t>(k)];
          std::array<int, 9> trial = c;
          const bool complete = completeBySearch(trial, 4, true);
          bool sevenPairs = true;
          for (int x : c) sevenPairs = sevenPairs && (x == 0 || x == 2 || x == 4);
          --c[static_cast<std::size_t>(k)];
          if (complete) normal.set(9 * suit + k + 1);
          if (complete || sevenPairs) withPairs.set(9 * suit + k + 1);
        }
        ASSERT_EQ(MjHandDataEx(tiles).getEnableWinMask(), normal) << hands;
        ASSERT_EQ(GuoBiaoMjHandData(tiles).getEnableWinMask(), withPairs) << hands;
        if (suit == 0) waiting += normal.empty() ? 0 : 1;
      }
      return;
    }
    for (int k = 0; k <= 4 && k <= left; ++k) {
      c[static_cast<std::size_t>(n)] = k;
      walk(n + 1, left - k);
    }
    c[static_cast<std::size_t>(n)] = 0;
  };
  walk(0, 13);
  EXPECT_EQ(hands, 93600);
  EXPECT_GT(waiting, 10000);
}

}  // namespace
}  // namespace mj
