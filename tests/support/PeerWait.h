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

// A fixture's frame step bound once, for the waits of a test whose process runs the peer: each
// fixture says once what one step of its client is (an engine frame, a poll of its socket or
// HTTP service, its managers' timers) and every wait of its tests goes through untilPeer with
// that step. Held by the fixture as a member.
//
//   testing::PeerLoop peer_{[this] { headless().advance(0.0); }, std::chrono::milliseconds(8000)};
//   ASSERT_TRUE(peer_.until([&] { return connected; }));
class PeerLoop {
 public:
  explicit PeerLoop(std::function<void()> step, std::chrono::milliseconds limit = std::chrono::milliseconds(5000))
      : step_(std::move(step)), limit_(limit) {}

  // Steps until `done` holds, for the loop's limit of real time (or `limit`) at most.
  bool until(const std::function<bool()>& done) const { return untilPeer(done, step_, limit_); }
  bool until(const std::function<bool()>& done, std::chrono::milliseconds limit) const {
    return untilPeer(done, step_, limit);
  }
  // Steps until `done` holds, `steps` at most: a limit on the client's clock when each step
  // moves it by a frame. Every step is bounded, so the wait is bounded without a real-time
  // limit, and a loaded machine gets the whole of it; the peer gets its millisecond between.
  bool untilSteps(const std::function<bool()>& done, int steps) const {
    for (int i = 0; i < steps; ++i) {
      if (done()) return true;
      step_();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // `steps` steps whatever happens (what must not happen in that time, what is due later).
  void run(int steps) const {
    untilSteps([] { return false; }, steps);
  }

 private:
  std::function<void()> step_{};
  std::chrono::milliseconds limit_{5000};
};

}  // namespace mj::testing
