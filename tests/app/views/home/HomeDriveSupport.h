#pragma once
// What the home screen's drives share: reaching the home screen from start-up with no server,
// and looking at pixels.
//
// With no server the login gives up after its 15 simulated seconds, but the register request it
// sent may still be under way (its failure comes on the real clock, the drive's clock runs
// faster): the home screen then rightly shows the blocking "正在登录..." overlay until that
// request fails. A person waits for it to go; so does `untilHomeReady`, letting real time pass
// between short steps of the simulated clock.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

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

inline std::optional<DriveNode> byImage(const DriveTree& tree, std::string_view image) {
  for (const DriveNode& n : tree.nodes())
    if (n.image && *n.image == image) return n;
  return std::nullopt;
}

// True once no loading overlay covers the screen (at most `seconds` of real time).
inline bool untilNoLoading(DriverSession& client, double seconds = 10.0) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (!client.findByType("LoadingLayer")) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!client.wait(0.05)) return false;
  }
  return false;
}

// The home screen reached from start-up, past its fly-in (and the back-key guard's first
// second) and with no loading overlay left.
inline ::testing::AssertionResult untilHomeReady(DriverSession& client, double settle = 1.5) {
  if (!client.running()) return ::testing::AssertionFailure() << "the client did not start";
  if (!client.untilScene("HomeScene", 20)) return ::testing::AssertionFailure() << "no HomeScene\n" << client.stderrText();
  if (!client.wait(settle)) return ::testing::AssertionFailure() << "the client stopped";
  if (!untilNoLoading(client)) return ::testing::AssertionFailure() << "the loading overlay stays";
  return ::testing::AssertionSuccess();
}

}  // namespace mj::hometest
