// A brand-new install's first start against the loopback game service, in the real client
// (`mahjong --headless --drive`), watched from the loading screen to the home screen: a first
// start has no earlier day to compare with, so the debug build's day-change toast "跨天了" never
// shows; and a start on the same device later that day shows none either.
#include <gtest/gtest.h>

#include <string>

#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "support/ShippedSchema.h"

namespace mj::first_start_test {
namespace {

using testing::DriverSession;
using namespace testing::service;

constexpr const char* kDayChangeToast = "跨天了";

// Watches the client from its first frame until it has stood on the home screen for a few
// seconds; true when the day-change toast was shown on the way. The toast goes up on the loading
// screen just as the home screen is made, so it may be gone with that screen before a look at
// the tree: the client's log of the toasts it showed tells.
bool dayChangeToastShown(DriverSession& client) {
  bool seen = false;
  double homeFor = 0;
  for (double waited = 0; waited < 60 && homeFor < 3; waited += 0.25) {
    if (client.shows(kDayChangeToast)) seen = true;
    if (client.scene() == "HomeScene") homeFor += 0.25;
    client.wait(0.25);
  }
  return seen || client.stderrText().find(std::string("showed toast context：") + kDayChangeToast) != std::string::npos;
}

TEST(FirstStartDrive, NoDayChangeIsToastedOnTheWayHome) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheTutorial());
  ASSERT_TRUE(service.ok());
  DriverSession first({"--skip-launch", "--server", service.address()});
  EXPECT_FALSE(dayChangeToastShown(first)) << texts(first);
  ASSERT_EQ(first.scene(), "HomeScene") << first.stderrText();
  EXPECT_EQ(first.quit(), 0);

  DriverSession again({"--skip-launch", "--server", service.address()}, first.writableFolder());
  EXPECT_FALSE(dayChangeToastShown(again)) << texts(again);
  ASSERT_EQ(again.scene(), "HomeScene") << again.stderrText();
  again.quit();
}

}  // namespace
}  // namespace mj::first_start_test
