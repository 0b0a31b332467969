#pragma once
// The time the loopback servers of this process keep their delays by (a delayed push, a table
// found after a while, the network's latency).
//
// Left alone it is the steady clock: a person playing against `mjtool fake-server`, and a test
// that talks to a server over its own sockets, wait in real time. While a driven client lives in
// this process (a `Follower`, held by the test's session of it) it is that client's simulated
// clock instead: it moves only when a client's clock moves, so a delay of N seconds passes when
// the client has run N seconds of frames, however long the machine took to run them.
//
// With several clients (the tests run them in turn, a step of each) the time is the furthest any
// of them reached: each follower counts from the time it began at, so two clients that each ran
// a second have moved the service by one second, not two. The time never goes back: not when a
// client ends, nor when the last one ends and the steady clock takes over again (it then goes on
// at real speed from where the clients left it).
//
// Moving the time is synchronous: every server on the clock (a `Runner`) runs past the new time
// (sends what fell due and tells the client so) before `reached` returns, so the client's next
// frame finds what came due in the step it just ran.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace mj::fakes {

class ServiceClock {
 public:
  using Time = std::chrono::steady_clock::time_point;

  // The clock of this process's servers.
  static ServiceClock& process();

  ServiceClock() = default;
  ServiceClock(const ServiceClock&) = delete;
  ServiceClock& operator=(const ServiceClock&) = delete;

  Time now() const;
  // Whether a driven client's clock sets the time.
  bool followed() const;

  // A driven client whose clock the time follows while this lives.
  class Follower {
   public:
    Follower(ServiceClock& clock, Time start) : clock_(clock), start_(start) {}
    ~Follower();
    Follower(const Follower&) = delete;
    Follower& operator=(const Follower&) = delete;

    // The client's clock has run `elapsed` since this follower began: the time moves up to it
    // (when no other client is further) and every server catches up before this returns.
    void reached(std::chrono::nanoseconds elapsed);

   private:
    ServiceClock& clock_;
    Time start_{};
  };
  std::unique_ptr<Follower> follow();

  // A server's loop on this clock: `catchUp(time)` runs the loop past `time` and returns once it
  // has (or once the server stops). The server holds its runner for as long as it serves; the
  // runner's end waits for a catch-up in progress, so no call reaches a server that is gone.
  using CatchUp = std::function<void(Time time)>;
  class Runner {
   public:
    Runner(ServiceClock& clock, CatchUp catchUp);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

   private:
    friend class ServiceClock;
    ServiceClock& clock_;
    CatchUp catchUp_;
  };
  std::unique_ptr<Runner> run(CatchUp catchUp) { return std::make_unique<Runner>(*this, std::move(catchUp)); }

  // Every server catches up with the time now (what was queued for now goes out).
  void catchUp();

 private:
  friend class Follower;
  friend class Runner;
  void moveTo(Time time);
  void leave();
  void catchUpTo(Time time);

  // Guards the time; never held while a server is waited for (the servers read the time).
  mutable std::mutex timeMutex_;
  int followers_ = 0;
  Time followed_{};
  // Added to the steady clock once no client is followed, so it goes on from the followed time.
  std::chrono::steady_clock::duration offset_{};

  // Guards the runners and makes the catch-ups one at a time.
  std::mutex runnersMutex_;
  std::vector<Runner*> runners_;  // each removes itself as it ends
};

}  // namespace mj::fakes
