// Over many offline hands played from the real start-up (`mahjong --headless --autoplay 200
// --seed S`), no hand makes or loses gold: the gold changes of every hand's settlement add up to
// zero, also in the hands where a short payer's gold is shared among several receivers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/value/Value.h"
#include "support/AutoplayClient.h"

namespace mj {
namespace {

class AutoplayGoldBalanceTest : public ::testing::TestWithParam<int> {};

TEST_P(AutoplayGoldBalanceTest, EveryHandsGoldChangesAddUpToZero) {
  constexpr int kHands = 200;
  const int seed = GetParam();
  const auto lines = testing::autoplayHandLines(kHands, seed);
  ASSERT_TRUE(lines) << "the client did not play seed " << seed << " to its end";
  int hands = 0;
  int shared = 0;  // hands where one payer's gold went to several receivers
  for (const std::string& line : *lines) {
    auto hand = Value::parseJson(line);
    ASSERT_TRUE(hand) << line;
    ++hands;
    std::int64_t net = 0;
    int receivers = 0;
    int payers = 0;
    for (const Value& p : (*hand)["players"].items()) {
      const std::int64_t delta = p["deltaGold"].asInt();
      net += delta;
      receivers += delta > 0 ? 1 : 0;
      payers += delta < 0 ? 1 : 0;
    }
    if (receivers > 1 || (receivers > 0 && payers > 1)) ++shared;
    EXPECT_EQ(net, 0) << "seed " << seed << ", hand " << (*hand)["hand"].asInt() << ": " << line;
  }
  EXPECT_EQ(hands, kHands);
  // The run must hold hands that share a payment, or it would not test the sharing at all.
  EXPECT_GT(shared, kHands / 10);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayGoldBalanceTest, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
}  // namespace mj
