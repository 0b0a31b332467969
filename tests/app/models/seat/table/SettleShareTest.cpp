// Sharing one payment among its receivers: the shares always add up to what was paid, each is
// within one coin of its exact proportional share, half-up rounding is kept where it adds up,
// and the leftover coins go by the receivers' order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "app/models/seat/SettleShare.h"

namespace mj {
namespace {

using Shares = std::vector<std::int64_t>;

std::int64_t sumOf(const Shares& v) { return std::accumulate(v.begin(), v.end(), std::int64_t{0}); }

TEST(SettleShare, SharesAddUpToWhatWasPaidAndStayWithinACoinOfTheExactShare) {
  struct Case {
    const char* what;
    std::int64_t paid;
    Shares owed;
    Shares expected;
  } cases[] = {
      {"one receiver gets all", 2800, {3}, {2800}},
      {"paid in full, two receivers", 600, {300, 300}, {300, 300}},
      {"a short payer's 2800 among three equal receivers", 2800, {1, 1, 1}, {934, 933, 933}},
      {"2801 among three", 2801, {1, 1, 1}, {934, 934, 933}},
      {"an odd coin among two", 301, {1, 1}, {151, 150}},
      // 1 : 3 of 250: 62.5 and 187.5 would both round up to 251 in all.
      {"two receivers owed 1 and 3", 250, {1, 3}, {63, 187}},
      // 1 : 1 : 2 of 2: 0.5, 0.5, 1 would round to 3 in all.
      {"halves on a tie go to the earlier receiver", 2, {1, 1, 2}, {1, 0, 1}},
      // 1 : 1 : 1 of 1: every third rounds down, the coin must not vanish.
      {"a coin too few by rounding down", 1, {1, 1, 1}, {1, 0, 0}},
      // 2 : 3 : 5 of 7: 1.4, 2.1, 3.5; half up gives 1, 2, 4 which adds up: kept.
      {"half up is kept where it adds up", 7, {2, 3, 5}, {1, 2, 4}},
      // 1 : 2 : 4 of 10: 1.43, 2.86, 5.71: the coins go to the two largest remainders.
      {"the largest remainders get the coins", 10, {1, 2, 4}, {1, 3, 6}},
      {"equal remainders go in the receivers' order", 10, {1, 1, 4}, {2, 2, 6}},
      {"a receiver owed nothing gets nothing", 900, {0, 1, 2}, {0, 300, 600}},
      {"nothing paid", 0, {1, 2}, {0, 0}},
      {"nothing owed", 500, {0, 0}, {0, 0}},
      {"no receivers", 500, {}, {}},
      {"large amounts do not overflow",
       9'000'000'000'000'001,
       {3'000'000'000, 6'000'000'000},
       {3'000'000'000'000'000, 6'000'000'000'000'001}},
  };
  for (const Case& c : cases) {
    const Shares shares = shareOut(c.paid, c.owed);
    EXPECT_EQ(shares, c.expected) << c.what;
    const std::int64_t owedTotal = sumOf(c.owed);
    if (owedTotal == 0) continue;
    EXPECT_EQ(sumOf(shares), c.paid) << c.what;
    for (std::size_t i = 0; i < shares.size(); ++i) {
      const long double exact = static_cast<long double>(c.owed[i]) * c.paid / owedTotal;
      EXPECT_LT(std::abs(static_cast<long double>(shares[i]) - exact), 1.0L) << c.what << " receiver " << i;
    }
  }
}

// Every split of small payments among up to four receivers adds up exactly.
TEST(SettleShare, EverySmallSplitAddsUp) {
  for (std::int64_t paid = 0; paid <= 60; ++paid) {
    for (std::int64_t a = 0; a <= 5; ++a) {
      for (std::int64_t b = 0; b <= 5; ++b) {
        for (std::int64_t c = 1; c <= 5; ++c) {
          const Shares owed{a, b, c, a + b};
          const Shares shares = shareOut(paid, owed);
          ASSERT_EQ(sumOf(shares), paid) << paid << " over " << a << "," << b << "," << c;
          const std::int64_t total = sumOf(owed);
          for (std::size_t i = 0; i < owed.size(); ++i) {
            // |share * total - owed * paid| < total: within one coin of the exact share.
            const std::int64_t gap = shares[i] * total - owed[i] * paid;
            ASSERT_LT(gap < 0 ? -gap : gap, total) << paid << " over " << a << "," << b << "," << c;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace mj
