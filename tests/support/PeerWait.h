#pragma once
// The one wait of a test in whose process a peer answers on a thread or socket of its own (a
// loopback game server, an HTTP server): the client's frames and polls run until the peer's
// answer is in. The peer's time is real time, so the wait is bounded in it: a peer that never
// answers fails the test instead of hanging it. A test with no peer of its own, and a drive of
// the client as its own process against this process's loopback service (which then keeps its
// delays by the client's clock, fakes/ServiceClock.h), wait on the client's clock
// (support/Probe.h).
//
//   ASSERT_TRUE(testing::untilPeer([&] { return connected; }, [&] { headless().advance(0.0); }));

#include <chrono>
#include <functional>
#include <thread>

#include "support/Probe.h"

namespace mj::testing {

// Runs `step` (one frame of the client, one poll of its service) until `done` holds, for `limit`
// of real time at most; whether `done` held. Between steps the peer gets a millisecond.
inline bool untilPeer(const std::function<bool()>& done, const std::function<void()>& step,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    if (step) step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// The client's clock in steps of a tenth of a second until `done` (Probe::until). A drive against a loopback service of
// this process needs nothing more: the service keeps its delays by the driven client's clock (fakes/ServiceClock.h).
inline bool untilPaced(Probe& client, const std::function<bool()>& done, double seconds) {
  return client.until(done, seconds, 0.1);
}

}  // namespace mj::testing
