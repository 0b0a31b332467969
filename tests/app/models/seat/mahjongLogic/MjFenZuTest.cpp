#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <sstream>

#include "app/models/seat/RulesTestSupport.h"
#include "app/models/seat/mahjongLogic/MjFenZu.h"
#include "app/models/seat/mahjongLogic/MjHandDataEx.h"

namespace mj {
namespace {

using Split = MjFenZu::Split;

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The line of a run pattern written as digits (e.g. "11123"), with its splits' codes.
std::string lineFor(const MjFenZu& fz, const std::vector<int>& numbers) {
  auto found = fz.getMatchSuitArrListWithNumIdList(numbers);
  if (!found) return "none";
  std::string text;
  for (const Split& s : *found) {
    if (!text.empty()) text += ";";
    text += MjFenZu::suitArrToString(s);
  }
  return text;
}

TEST(MjFenZuTest, GeneratedTableHasTheRuleCounts) {
  const std::string text = MjFenZu::generateConfigText();
  const auto all = lines(text);
  EXPECT_EQ(all.size(), 2272u);
  std::size_t splits = 0;
  std::set<std::size_t> sizes;
  std::set<std::string> keys;
  for (const auto& line : all) {
    std::size_t n = 1;
    for (char c : line) n += c == ';';
    EXPECT_LE(n, 4u) << line;
    splits += n;
    const Split first = MjFenZu::stringToSuitArr(line.substr(0, line.find(';')));
    const std::string key = MjFenZu::getKey(first);
    EXPECT_TRUE(keys.insert(key).second) << "repeated key " << key;
    sizes.insert(key.size());
  }
  EXPECT_EQ(splits, 2518u);
  EXPECT_EQ(sizes, (std::set<std::size_t>{2, 3, 5, 6, 8, 9, 11, 12, 14}));

  const MjFenZu& fz = MjFenZu::shared();
  EXPECT_EQ(fz.lineCount(), 2272u);
  EXPECT_EQ(fz.splitCount(), 2518u);
}

// The whole generated text, byte for byte, as the rule wrote it before its generation was made
// cheaper: its length and its FNV-1a digest.
TEST(MjFenZuTest, GeneratedTextIsTheRecordedOne) {
  const std::string text = MjFenZu::generateConfigText();
  std::uint64_t digest = 14695981039346656037ull;
  for (const char c : text) digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  EXPECT_EQ(text.size(), 26004u);
  EXPECT_EQ(digest, 2742264094261036610ull);
}

// The shared tables are the constant data the build tool wrote from the builder: every line,
// split, slot, shift and entry of them is what a fresh build from the rule's text makes.
TEST(MjFenZuTest, CarriedTablesAreTheBuildersOwn) {
  const MjFenZu fresh = MjFenZu::fromConfigText(MjFenZu::generateConfigText());
  EXPECT_TRUE(MjFenZu::shared().sameTablesAs(fresh));
  EXPECT_TRUE(fresh.sameTablesAs(MjFenZu::shared()));
  EXPECT_EQ(MjFenZu::shared().lineCount(), fresh.lineCount());
}

// The comparison tells apart tables that differ in one line, in one line's order of splits or
// in having no lines; a text whose later line repeats an earlier one makes the same
// tables, since the later line replaces it.
TEST(MjFenZuTest, TablesCompareUnequalWhereALineDiffers) {
  const std::string text = MjFenZu::generateConfigText();
  const std::size_t lastLine = text.rfind('\n', text.size() - 2) + 1;
  const std::size_t twoSplits = text.find("\n113333;143232\n") + 1;
  ASSERT_NE(twoSplits, std::string::npos + 1);
  std::string swapped = text;
  swapped.replace(twoSplits, 13, "143232;113333");
  struct Case {
    const char* name;
    std::string text;
    bool same;
  };
  for (const Case& c : {
           Case{"AsWritten", text, true},
           Case{"LastLineLeftOut", text.substr(0, lastLine), false},
           Case{"TwoSplitsOfALineSwapped", swapped, false},
           Case{"FirstLineRepeatedAtTheEnd", text + text.substr(0, text.find('\n') + 1), true},
           Case{"Empty", "", false},
       }) {
    SCOPED_TRACE(c.name);
    const MjFenZu table = MjFenZu::fromConfigText(c.text);
    EXPECT_EQ(MjFenZu::shared().sameTablesAs(table), c.same);
    EXPECT_EQ(table.sameTablesAs(MjFenZu::shared()), c.same);
  }
}

// A table read from text shares what it owns with its copies: a copy outliving the table read
// still finds its lines.
TEST(MjFenZuTest, ACopyOutlivesTheTableItWasCopiedFrom) {
  const MjFenZu copy = [] {
    const MjFenZu read = MjFenZu::fromConfigText("11\n1132;1432\n");
    return MjFenZu(read);
  }();
  EXPECT_EQ(lineFor(copy, {1, 1}), "11");
  EXPECT_EQ(lineFor(copy, {1, 1, 1, 2, 3}), "1132;1432");
  EXPECT_EQ(lineFor(copy, {1, 1, 1}), "none");
  FenZuHandSplits splits;
  EXPECT_TRUE(copy.splitHand(TileCounts{0, 3, 1, 1}, splits));
  EXPECT_EQ(splits.size, 2u);
}

TEST(MjFenZuTest, LinesListSplitsInRuleOrder) {
  const MjFenZu& fz = MjFenZu::shared();
  struct Case {
    std::vector<int> run;
    std::string line;
  };
  for (const Case& c : {
           Case{{1, 1}, "11"}, Case{{1, 1, 1}, "21"}, Case{{1, 1, 1, 2, 3}, "1132"},
           Case{{1, 1, 1, 2, 2, 2, 3, 3, 3}, "323232;212223"}, Case{{1, 1, 2, 2, 3, 3, 4, 4}, "113333;143232"},
           Case{{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4}, "1132323333;1432323232;1421222332"},
           Case{{1, 1, 1, 1, 2, 3, 4, 5}, "none"}, Case{{1, 1, 1, 1}, "none"}, Case{{1, 2, 3, 4}, "none"},
           Case{{2, 3, 4}, "none"},  // a run pattern starts at 1
           Case{{3, 2, 1}, "none"},  // numbers are looked up as they stand
       }) {
    EXPECT_EQ(lineFor(fz, c.run), c.line);
  }
}

TEST(MjFenZuTest, ReaderTakesAnyOtherKindDigitAsSequenceAndLaterLinesReplace) {
  const MjFenZu fz = MjFenZu::fromConfigText("11\n9211\n1132\n1132;1432\n");
  // "9211" reads as sequence 1-2-3 and pair 1: the same key as the two lines after it.
  EXPECT_EQ(fz.lineCount(), 2u);
  EXPECT_EQ(lineFor(fz, {1, 1, 1, 2, 3}), "1132;1432");
  EXPECT_EQ(MjFenZu::suitArrToString(MjFenZu::stringToSuitArr("9211")), "3211");
}

TEST(MjFenZuTest, SplitsOfHandsFromRuns) {
  const MjFenZu& fz = MjFenZu::shared();
  struct Case {
    std::vector<int> ids;
    std::vector<Split> splits;
  };
  for (const Case& c : {
           Case{{1, 1, 2, 3, 4}, {{{1, 1}, {2, 3, 4}}}},
           Case{{19, 19, 19, 20, 21}, {{{19, 19}, {19, 20, 21}}}},
           Case{{28, 5, 6, 7, 28}, {{{5, 6, 7}, {28, 28}}}},
           Case{{5, 6, 7, 28, 29}, {}},
           Case{{8, 9, 10, 11, 11}, {}},    // characters 9 and bamboo 1 never touch
           Case{{26, 27, 28, 29, 29}, {}},  // nor dots 9 and east
           Case{{28, 28, 28, 28, 1, 1, 1, 2, 2, 2, 3, 3, 3, 5}, {}},
           Case{{1, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}, {{{9, 9}, {1, 1, 1}, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}},
       }) {
    std::vector<int> ids = c.ids;
    EXPECT_EQ(fz.getMatchSuitArrListWithCardIdList(ids), c.splits);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    std::vector<int> again = c.ids;
    EXPECT_EQ(fz.checkEnableWinWithCardIdList(again), !c.splits.empty());
  }
  for (std::size_t n : {13u, 15u, 17u, 3u}) {
    std::vector<int> ids(n, 5);
    EXPECT_TRUE(fz.getMatchSuitArrListWithCardIdList(ids).empty()) << n;
  }
}

TEST(MjFenZuTest, HandProductVariesTheFirstRunSlowest) {
  // Two runs of characters 1-1-2-2-3-3 (two splits) would need 17 tiles; a single run with four
  // splits is the most a hand has. Seven pairs of one suit: three normal splits in pair order.
  std::vector<int> ids = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7};
  const auto splits = MjFenZu::shared().getMatchSuitArrListWithCardIdList(ids);
  ASSERT_EQ(splits.size(), 3u);
  EXPECT_EQ(splits[0][0], (MjFenZu::Meld{1, 1}));
  EXPECT_EQ(splits[1][0], (MjFenZu::Meld{4, 4}));
  EXPECT_EQ(splits[2][0], (MjFenZu::Meld{7, 7}));

  FenZuHandSplits fixed;
  ASSERT_TRUE(MjFenZu::shared().splitHand(test::counts({1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7}), fixed));
  ASSERT_EQ(fixed.size, 3);
  EXPECT_EQ(fixed.splits[1].melds[0].kind, 1);
  EXPECT_EQ(fixed.splits[1].melds[0].id, 4);

  // Two runs with choices: 1-1-1-2-2-2-3-3-3 of characters and east pair: the first run's two
  // splits in table order.
  ASSERT_TRUE(MjFenZu::shared().splitHand(test::counts({1, 1, 1, 2, 2, 2, 3, 3, 3, 28, 28}), fixed));
  ASSERT_EQ(fixed.size, 2);
  EXPECT_EQ(fixed.splits[0].melds[0].kind, 3);
  EXPECT_EQ(fixed.splits[1].melds[0].kind, 2);
  EXPECT_EQ(fixed.splits[1].melds[3].id, 28);
}

// A hand split written as the list form writes it: each meld's tile ids.
std::vector<Split> asLists(const FenZuHandSplits& splits) {
  std::vector<Split> out;
  for (std::size_t i = 0; i < splits.size; ++i) {
    Split split;
    for (std::size_t k = 0; k < splits.splits[i].size; ++k) {
      const FenZuMeld m = splits.splits[i].melds[k];
      if (m.kind == 1) split.push_back({m.id, m.id});
      else if (m.kind == 2) split.push_back({m.id, m.id, m.id});
      else split.push_back({m.id - 1, m.id, m.id + 1});
    }
    out.push_back(split);
  }
  return out;
}

// Hands of 2-14 tiles, most of them made of melds and a pair so that many split (several ways
// too), around one suit's edge or across suits and honours.
std::vector<TileCounts> splitCandidates(std::uint32_t seed, int hands) {
  std::mt19937 rng(seed);
  std::vector<TileCounts> out;
  for (int h = 0; h < hands; ++h) {
    TileCounts c{};
    const int base = static_cast<int>(rng() % 34) + 1;
    const int spread = 3 + static_cast<int>(rng() % 12);
    auto tileNear = [&] { return std::min(34, base + static_cast<int>(rng() % static_cast<unsigned>(spread))); };
    auto room = [&](int id, int n) { return id >= 1 && id <= 34 && c[static_cast<std::size_t>(id)] + n <= 4; };
    const int sets = static_cast<int>(rng() % 5);
    for (int k = 0, tries = 0; k < sets && tries < 50; ++tries) {
      const int id = tileNear();
      if (rng() % 2 == 0 && tile::isOrdinal(id) && tile::numOf(id) <= 7 && room(id, 1) && room(id + 1, 1) &&
          room(id + 2, 1)) {
        for (int d = 0; d < 3; ++d) ++c[static_cast<std::size_t>(id + d)];
        ++k;
      } else if (room(id, 3)) {
        c[static_cast<std::size_t>(id)] += 3;
        ++k;
      }
    }
    for (int tries = 0; tries < 50; ++tries) {
      const int id = tileNear();
      if (room(id, 2)) {
        c[static_cast<std::size_t>(id)] += 2;
        break;
      }
    }
    // Now and then one tile moved, so that some hands do not split.
    if (rng() % 4 == 0) {
      const int from = tileNear(), to = tileNear();
      if (c[static_cast<std::size_t>(from)] > 0 && room(to, 1)) {
        --c[static_cast<std::size_t>(from)];
        ++c[static_cast<std::size_t>(to)];
      }
    }
    out.push_back(c);
  }
  return out;
}

std::vector<int> idsOf(const TileCounts& c) {
  std::vector<int> ids;
  for (int id = 1; id <= kMaxTileId; ++id)
    for (int k = 0; k < c[static_cast<std::size_t>(id)]; ++k) ids.push_back(id);
  return ids;
}

TEST(MjFenZuTest, HandSplitsReadBySuitAreTheRunProductInItsOrder) {
  // The suit-by-suit split against the list form, which multiplies the runs' lines one run at a
  // time: the same splits, melds and order for every hand, with the shared table and with a
  // table whose lines are few and odd (lines of two splits, one of them a single number's, so
  // that an honour pair splits two ways too, and no line for a pung).
  const MjFenZu odd = MjFenZu::fromConfigText("11;21\n1132;1432\n32\n3213\n22\n");
  int split = 0, several = 0;
  for (const MjFenZu* fz : {&MjFenZu::shared(), &odd}) {
    for (const TileCounts& c : splitCandidates(fz == &odd ? 99u : 7u, 20000)) {
      std::vector<int> ids = idsOf(c);
      const std::vector<Split> byRuns = fz->getMatchSuitArrListWithCardIdList(ids);
      FenZuHandSplits splits;
      const bool any = fz->splitHand(c, splits);
      ASSERT_EQ(any, !byRuns.empty()) << ::testing::PrintToString(idsOf(c));
      ASSERT_EQ(asLists(splits), byRuns) << ::testing::PrintToString(idsOf(c));
      EXPECT_EQ(fz->canSplitHand(c), any);
      split += any;
      several += splits.size > 1;
    }
  }
  EXPECT_GT(split, 8000);
  EXPECT_GT(several, 300);
}

TEST(MjFenZuTest, EveryHandOfOneSuitSplitsWithinTheRoomOfASplitList) {
  // A hand's splits are the product of its suits', so one suit of fourteen tiles has the most.
  // Every count vector of one suit of 3n+2 tiles that splits is split whole, none cut off at the
  // list's room; and one of them fills it.
  const MjFenZu& fz = MjFenZu::shared();
  std::size_t most = 0;
  int splitting = 0;
  std::array<int, 9> n{};
  for (;;) {
    TileCounts c{};
    int tiles = 0;
    for (std::size_t i = 0; i < n.size(); ++i) {
      c[i + 1] = static_cast<std::uint8_t>(n[i]);
      tiles += n[i];
    }
    if (tiles <= 14 && tiles % 3 == 2 && fz.canSplitHand(c)) {
      std::vector<int> ids = idsOf(c);
      FenZuHandSplits splits;
      ASSERT_TRUE(fz.splitHand(c, splits)) << ::testing::PrintToString(ids);
      ASSERT_EQ(asLists(splits), fz.getMatchSuitArrListWithCardIdList(ids)) << ::testing::PrintToString(idsOf(c));
      most = std::max<std::size_t>(most, splits.size);
      ++splitting;
    }
    std::size_t i = 0;
    while (i < n.size() && ++n[i] > 4) n[i++] = 0;
    if (i == n.size()) break;
  }
  EXPECT_EQ(most, FenZuHandSplits::kCapacity);
  EXPECT_GT(splitting, 10000);
}

TEST(MjFenZuTest, HandSplitRefusesCountsTheRunsCannotHold) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> counts;  // id, copies
  };
  for (const Case& c : {
           Case{"five copies", {{1, 5}, {2, 3}, {3, 3}, {4, 3}}},
           Case{"fifteen tiles", {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {28, 3}}},
           Case{"one tile", {{28, 1}}},
           Case{"four pairs", {{1, 2}, {5, 2}, {28, 2}, {29, 2}}},
           Case{"a single honour", {{1, 3}, {28, 1}, {29, 1}}},
       }) {
    TileCounts counts{};
    for (auto [id, n] : c.counts) counts[static_cast<std::size_t>(id)] = static_cast<std::uint8_t>(n);
    FenZuHandSplits splits;
    EXPECT_FALSE(MjFenZu::shared().splitHand(counts, splits)) << c.name;
    EXPECT_EQ(splits.size, 0) << c.name;
  }
  // Id 0 is no tile: copies there are not counted.
  TileCounts withZero{};
  withZero[0] = 7;
  withZero[28] = 2;
  FenZuHandSplits splits;
  ASSERT_TRUE(MjFenZu::shared().splitHand(withZero, splits));
  ASSERT_EQ(splits.size, 1);
  EXPECT_EQ(splits.splits[0].melds[0].id, 28);
}

TEST(MjFenZuTest, SuitTableAgreesWithTheRunPathOnRandomHands) {
  // The waits read per-suit answers; they must agree with the run-by-run test for any hand.
  std::mt19937 rng(20240517);
  const MjFenZu& fz = MjFenZu::shared();
  int wins = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    TileCounts c{};
    const int n = 2 + 3 * static_cast<int>(rng() % 5);
    // Few distinct tiles so that many hands win.
    const int base = static_cast<int>(rng() % 30) + 1;
    for (int k = 0; k < n;) {
      const int id = std::min(34, base + static_cast<int>(rng() % 6));
      if (c[static_cast<std::size_t>(id)] < 4) {
        ++c[static_cast<std::size_t>(id)];
        ++k;
      }
    }
    const bool byRuns = fz.canSplitHand(c);
    FenZuHandSplits splits;
    EXPECT_EQ(fz.splitHand(c, splits), byRuns);
    EXPECT_EQ(MjHandDataEx(c).getEnableWinForNormalGroup(), byRuns);
    wins += byRuns;
  }
  EXPECT_GT(wins, 500);
}

}  // namespace
}  // namespace mj
