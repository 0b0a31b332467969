// The event catalogues.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/configs/RZEventKeyConfig.h"
#include "app/configs/UmEventKeyConfig.h"

namespace mj {
namespace {

// Checks the two event catalogues as plain tables, with no reporter running. The numeric ids go
// into a std::set, so a repeated id shrinks the count and the set's order gives the lowest and
// highest id; the ids recorded elsewhere are then looked up in it. A second test pins chosen ids
// to literal values, and a third makes the set check for the text keys.
TEST(StCatalogue, EventIdsAreDistinctAndApartFromTheOtherSenders) {
  const std::set<int> ids(kRZEventKeys.begin(), kRZEventKeys.end());
  // Adding an event means raising this count, and the limits below if its id lies outside 8 to
  // 410.
  EXPECT_EQ(ids.size(), 130u);
  EXPECT_EQ(*ids.begin(), 8);
  EXPECT_EQ(*ids.rbegin(), 410);
  for (const int other : kDirectlyRecordedIds) EXPECT_EQ(ids.count(other), 0u) << other;
  for (const int other : kLaunchStageEventIds) EXPECT_EQ(ids.count(other), 0u) << other;
}

TEST(StCatalogue, IdsTheServerCountsByKeepTheirValues) {
  const std::pair<int, int> fixed[] = {
      {kLENotificationClicked, 8},
      {kLEGuideShowed, 100},
      {kLEClientError, 156},
      {kLEOppoGateClicked, 159},
      {kLESeatStart, 192},
      {kLEAlertDuration, 218},
      {kLECadenceDoAction, 358},
      {kRecommendDiscardRate, 373},
      {kFRCouponPackageClicked, 376},
      {kLEHomeAdMenuShowed, 393},
      {kLEAdLoadFail, 400},
      {kLESocialCenterButtonClicked, 410},
      {kLEBrokePackageConfirmCloseAlertButtonClicked, 173},
  };
  for (const auto& [constant, value] : fixed) EXPECT_EQ(constant, value);
}

TEST(StCatalogue, AnalyticsKeysAreDistinct) {
  const std::set<std::string_view> keys(kUmEventKeys.begin(), kUmEventKeys.end());
  EXPECT_EQ(keys.size(), 106u);
  EXPECT_EQ(kSTLoadingTime, "loading_time");
  EXPECT_EQ(kSTHallHeadClicked, "hall_1");
  EXPECT_EQ(kSTSwitchAccountResult, "17_11_3");
  EXPECT_EQ(kSTFKXZBeChowWin, "15_13_4");
}

}  // namespace
}  // namespace mj
