#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/configs/fromExcel/Mt19937.h"
#include "app/configs/fromExcel/WeightedPick.h"

namespace mj::excel {
namespace {

// Past three rounds of the state: the words twisted on a draw must read the ones twisted before
// them in the same round, the last one the first of the round.
constexpr int kDraws = 3 * 624 + 7;

const std::vector<std::uint32_t> kSeeds = {0u, 1u, 5489u, 7u, 123456u, 0x80000000u, 0xffffffffu};

TEST(Mt19937Test, DrawsTheStandardStreamFromEverySeed) {
  for (std::uint32_t seed : kSeeds) {
    Mt19937 ours(seed);
    std::mt19937 standard(seed);
    for (int i = 0; i < kDraws; ++i) ASSERT_EQ(ours(), standard()) << "seed " << seed << ", draw " << i;
  }
  Mt19937 ours;
  std::mt19937 standard;
  for (int i = 0; i < kDraws; ++i) ASSERT_EQ(ours(), standard()) << "default seed, draw " << i;
}

TEST(Mt19937Test, ASeedInTheMiddleOfARoundStartsTheStreamAgain) {
  Mt19937 ours(3);
  for (int i = 0; i < 300; ++i) ours();
  ours.seed(11);
  std::mt19937 standard(11);
  for (int i = 0; i < kDraws; ++i) ASSERT_EQ(ours(), standard()) << "draw " << i;
  ours.seed();
  standard.seed();
  for (int i = 0; i < 700; ++i) ASSERT_EQ(ours(), standard()) << "default seed again, draw " << i;
}

// A sequence that gives the same word for every state word: all zeros make the standard engine
// set the state's top bit, or it would give zeros for ever.
struct SameWords {
  using result_type = std::uint_least32_t;
  std::uint32_t word = 0;
  template <class It>
  void generate(It first, It last) const {
    for (; first != last; ++first) *first = word;
  }
};

TEST(Mt19937Test, ASeedSequenceSeedsAsTheStandardEngine) {
  std::seed_seq seq{20240601u, 7u, 99u};
  std::seed_seq same{20240601u, 7u, 99u};
  Mt19937 ours(seq);
  std::mt19937 standard(same);
  for (int i = 0; i < kDraws; ++i) ASSERT_EQ(ours(), standard()) << "seed_seq, draw " << i;
  for (std::uint32_t word : {0u, 0x7fffffffu, 0x80000000u, 1u}) {
    SameWords words{word};
    ours.seed(words);
    standard.seed(words);
    for (int i = 0; i < 700; ++i) ASSERT_EQ(ours(), standard()) << "every word " << word << ", draw " << i;
  }
}

TEST(Mt19937Test, DiscardSkipsAsTheStandardEngine) {
  for (unsigned long long skip : {0ull, 1ull, 623ull, 624ull, 1250ull}) {
    Mt19937 ours(42);
    std::mt19937 standard(42);
    ours.discard(skip);
    standard.discard(skip);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(ours(), standard()) << "skip " << skip << ", draw " << i;
  }
}

TEST(Mt19937Test, GeneratorsAreEqualAtTheSamePlaceOfTheSameStream) {
  Mt19937 a(5);
  Mt19937 b(5);
  EXPECT_TRUE(a == b);
  a();
  EXPECT_FALSE(a == b);
  b();
  EXPECT_TRUE(a == b);
  Mt19937 copy = a;
  EXPECT_EQ(copy(), a());
  EXPECT_FALSE(Mt19937(5) == Mt19937(6));
}

struct Range {
  std::string name;
  std::int64_t low = 0;
  std::int64_t high = 0;
};

TEST(Mt19937Test, WholeNumbersDrawnAsTheStandardDistributionDrawsThem) {
  const std::vector<Range> ranges = {
      {"one to a hundred", 1, 100},
      {"a die", 1, 6},
      {"two values", 0, 1},
      {"index of a wall", 0, 83},
      {"negative span", -50, 50},
      {"a whole 32-bit span", 0, 0xffffffffll},
      {"past 32 bits", 0, 1ll << 40},
      {"delay hundredths", 150, 299},
      {"a single value", 9, 9},
      {"high below low", 10, 3},
      // Wide enough that about one word in three is drawn again: the threshold is exercised.
      {"three billion values", -1000, 2999998999ll},
  };
  for (const Range& r : ranges) {
    Random ours(77);
    std::mt19937 standard(77);
    for (int i = 0; i < 2000; ++i) {
      const std::int64_t expected =
          r.high <= r.low ? r.low : std::uniform_int_distribution<std::int64_t>(r.low, r.high)(standard);
      ASSERT_EQ(uniformInt(r.low, r.high, ours), expected) << r.name << ", draw " << i;
    }
  }
}

}  // namespace
}  // namespace mj::excel
