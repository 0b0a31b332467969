#pragma once
// What the home screen's drives share: reaching the home screen from start-up with no server,
// and looking at pixels.
//
// With no server the login gives up after its 15 simulated seconds, but the register request it
// sent may still be under way (its failure comes on the real clock, which the name lookups of
// the embedded endpoints can keep busy for many seconds, while the drive's clock runs faster):
// the home screen then rightly shows the blocking "正在登录..." overlay until that request fails,
// and then the network error. A person waits and closes it; so does `untilHomeReady`.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "app/road/RoadSteps.h"
#include "support/DriverSession.h"

namespace mj::hometest {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;

inline constexpr const char* kOfflineToast = "当前未登录账号,只能进行单机游戏";

inline bool near(SDL_Color c, int r, int g, int b, int tolerance = 24) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

inline std::string describe(SDL_Color c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

using testing::byImage;

// Waits out a login still under way when the home screen opened: its overlay stays until the
// register request fails (the driver takes the refused connection in before the next frame), and
// the failure then raises the network error, which a person closes. False when the overlay is
// still there after `seconds` of the client's clock.
inline bool settleLateLogin(DriverSession& client, double seconds = 40.0) {
  if (!client.until([&] { return !client.findByType("LoadingLayer"); }, seconds, 0.1)) return false;
  if (!client.wait(0.3)) return false;
  if (!client.findByText("网络异常")) return true;
  if (!client.tapImage("public_alert_btn_close.png") || !client.wait(0.5)) return false;
  return !client.findByText("网络异常");
}

// The home screen reached from start-up, past its fly-in (and the back-key guard's first
// second), with a late login settled.
inline ::testing::AssertionResult untilHomeReady(DriverSession& client, double settle = 1.5) {
  if (!client.running()) return ::testing::AssertionFailure() << "the client did not start";
  if (!client.untilScene("HomeScene", 20))
    return ::testing::AssertionFailure() << "no HomeScene\n" << client.stderrText();
  if (!client.wait(settle)) return ::testing::AssertionFailure() << "the client stopped";
  if (!settleLateLogin(client)) return ::testing::AssertionFailure() << "the late login does not settle";
  return ::testing::AssertionSuccess();
}

}  // namespace mj::hometest
