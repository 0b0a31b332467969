// The union of two rectangles: what the tutorial's guide uses to cover several tiles at once.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/base/Geometry.h"

namespace eng {
namespace {

struct UnionCase {
  const char* name;
  Rect a;
  Rect b;
  Rect both;
};

void PrintTo(const UnionCase& k, std::ostream* os) { *os << k.name; }

class RectUnion : public ::testing::TestWithParam<UnionCase> {};

// The union is taken in both orders, so a result that depends on which rectangle is the receiver
// fails.
TEST_P(RectUnion, HoldsBothAndNoMore) {
  const UnionCase& k = GetParam();
  EXPECT_EQ(k.a.unionWithRect(k.b), k.both);
  EXPECT_EQ(k.b.unionWithRect(k.a), k.both);
}

// Rectangles read x, y, width, height. In ApartDiagonally the far edges are max(0, 12) = 12 and
// max(0, 23) = 23, and the near corner is (-5, -5), so the size is 12 + 5 = 17 by 23 + 5 = 28.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectUnion,
    ::testing::Values(UnionCase{"SideBySide", {0, 0, 10, 20}, {10, 0, 10, 20}, {0, 0, 20, 20}},
                      UnionCase{"ApartDiagonally", {-5, -5, 5, 5}, {10, 20, 2, 3}, {-5, -5, 17, 28}},
                      UnionCase{"OneInsideTheOther", {0, 0, 100, 50}, {10, 10, 5, 5}, {0, 0, 100, 50}},
                      UnionCase{"Overlapping", {0, 0, 10, 10}, {5, -5, 10, 10}, {0, -5, 15, 15}}),
    [](const ::testing::TestParamInfo<UnionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
