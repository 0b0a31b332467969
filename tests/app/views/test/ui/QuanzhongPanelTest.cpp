// The weighted-draw panel: the batches count the categories the game's weighted draw gives for
// the typed weights, each batch from zero.

#include <gtest/gtest.h>

#include "../TestPanelsTestSupport.h"
#include "app/engineExt/RandomHelpers.h"
#include "app/views/test/ui/TestQuanzhongLayer.h"
#include "engine/nodes/Label.h"

namespace mj::debugtest {
namespace {

class QuanzhongPanelTest : public DebugPanelTest {
 protected:
  std::vector<int> counts(const std::shared_ptr<TestQuanzhongLayer>& panel) const {
    std::vector<int> out;
    for (std::size_t i = 0; i < TestQuanzhongLayer::kCategories; ++i) {
      const std::string text = panel->getCountLabel(i)->getString();
      // "x %d次"
      EXPECT_EQ(text.rfind("x ", 0), 0u) << text;
      out.push_back(std::stoi(text.substr(2)));
    }
    return out;
  }
  void type(const std::shared_ptr<TestQuanzhongLayer>& panel, const std::vector<std::string>& weights) {
    for (std::size_t i = 0; i < weights.size(); ++i) retype(*panel->getWeightBox(i), weights[i]);
  }
};

TEST_F(QuanzhongPanelTest, ThePanelStartsWithItsWeightsAndEmptyCounts) {
  auto panel = openPanel<TestQuanzhongLayer>();
  ASSERT_NE(panel, nullptr);
  const char* start[] = {"10", "80", "10", "0", "0"};
  for (std::size_t i = 0; i < TestQuanzhongLayer::kCategories; ++i) {
    EXPECT_EQ(panel->getWeightBox(i)->getText(), start[i]);
    EXPECT_EQ(panel->getCountLabel(i)->getString(), "x 0次");
    EXPECT_TRUE(hasText(panel, "类别" + std::to_string(i + 1)));
  }
  EXPECT_EQ(panel->weights(), (std::vector<std::int64_t>{10, 80, 10, 0, 0}));
  // At most five characters fit.
  retype(*panel->getWeightBox(0), "1234567");
  EXPECT_EQ(panel->getWeightBox(0)->getText(), "12345");
}

TEST_F(QuanzhongPanelTest, BatchesCountWhatTheWeightedDrawGives) {
  seedGlobalRandom(20260101);
  auto panel = openPanel<TestQuanzhongLayer>();
  ASSERT_NE(panel, nullptr);
  struct Case {
    std::vector<std::string> weights;
    const char* button;
    std::vector<int> low;   // each count at least
    std::vector<int> high;  // and at most
  };
  const Case cases[] = {
      // The start weights: about 100, 800, 100, and never a weight of 0.
      {{"10", "80", "10", "0", "0"}, "选择1000次", {60, 750, 60, 0, 0}, {140, 850, 140, 0, 0}},
      // No weight at all (or no numbers): every draw is category 1.
      {{"0", "0", "0", "0", "0"}, "选择1000次", {1000, 0, 0, 0, 0}, {1000, 0, 0, 0, 0}},
      {{"a", "", "-", "0", "x"}, "选择100次", {100, 0, 0, 0, 0}, {100, 0, 0, 0, 0}},
      // A 0 between positive weights is never drawn.
      {{"50", "0", "50", "0", "0"}, "选择1000次", {400, 0, 400, 0, 0}, {600, 0, 600, 0, 0}},
      // A negative total always gives category 1.
      {{"-5", "3", "0", "0", "0"}, "选择100次", {100, 0, 0, 0, 0}, {100, 0, 0, 0, 0}},
      // Negative weights lower the running sums: total 10, sums 20, 10, 10: category 1 reaches
      // every draw.
      {{"20", "-10", "0", "0", "0"}, "选择100次", {100, 0, 0, 0, 0}, {100, 0, 0, 0, 0}},
      // A fractional weight counts its whole part: 0 and 1.
      {{"0.9", "1.5", "0", "0", "0"}, "选择100次", {0, 100, 0, 0, 0}, {0, 100, 0, 0, 0}},
      // The last category alone.
      {{"0", "0", "0", "0", "7"}, "选择100次", {0, 0, 0, 0, 100}, {0, 0, 0, 0, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weights[0] + "," + c.weights[1] + "," + c.weights[2] + "," + c.weights[3] + "," + c.weights[4]);
    type(panel, c.weights);
    ASSERT_NE(buttonTitled(panel, c.button), nullptr);
    tapNode(*buttonTitled(panel, c.button));
    const std::vector<int> got = counts(panel);
    int sum = 0;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_GE(got[i], c.low[i]) << "category " << i + 1;
      EXPECT_LE(got[i], c.high[i]) << "category " << i + 1;
      sum += got[i];
    }
    EXPECT_EQ(sum, std::string(c.button) == "选择1000次" ? 1000 : 100) << "each batch starts from zero";
  }
}

TEST_F(QuanzhongPanelTest, OneDrawCountsOneInExactlyOneRow) {
  auto panel = openPanel<TestQuanzhongLayer>();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(buttonTitled(panel, "选择1000次"), nullptr);
  tapNode(*buttonTitled(panel, "选择1000次"));
  for (int round = 0; round < 10; ++round) {
    ASSERT_NE(buttonTitled(panel, "选择一次"), nullptr);
    tapNode(*buttonTitled(panel, "选择一次"));
    const std::vector<int> got = counts(panel);
    int ones = 0;
    int zeros = 0;
    for (int n : got) {
      ones += n == 1 ? 1 : 0;
      zeros += n == 0 ? 1 : 0;
    }
    EXPECT_EQ(ones, 1);
    EXPECT_EQ(zeros, 4);
    EXPECT_EQ(got[3] + got[4], 0) << "weights of 0 are never drawn";
  }
}

}  // namespace
}  // namespace mj::debugtest
