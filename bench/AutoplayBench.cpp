// Headless play at full speed: the offline hands of `mahjong --headless --autoplay N --seed S`
// without pictures, played in this process after the real start-up (launch stage skipped) on
// a fresh profile: the table model and its computer players alone, the table's clock jumping
// to its next call. One iteration plays a round of hands over the mix of offline halls (every
// hall the same number of times); "hands/s" is the figure to read, "allocs/hand" the heap
// allocations a hand makes. MJ_BENCH_HANDS=n changes
// the round (a multiple of the hall count keeps the mix even).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "AllocCounter.h"
#include "app/ClientMain.h"
#include "app/StartupOrder.h"
#include "app/autoplay/Autoplay.h"
#include "engine/Director.h"
#include "engine/backend/HeadlessBackend.h"

namespace {

long handsPerRound() {
  const long halls = static_cast<long>(mj::autoplayHalls().size());
  if (const char* text = std::getenv("MJ_BENCH_HANDS")) {
    const long n = std::strtol(text, nullptr, 10);
    if (n > 0) return n;
  }
  return 40 * halls;
}

void BM_AutoplayHands(benchmark::State& state) {
  // The client's stores go to a folder of their own, so every run starts from the same profile.
  std::string folder = (std::filesystem::temp_directory_path() / "mj_autoplay_bench_XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  setenv("MJ_WRITABLE_PATH", folder.c_str(), 1);
  eng::Director& director = eng::Director::instance();
  director.startHeadless();
  auto startup = mj::bootAndStartAppStage();

  mj::AutoplayOptions options;
  options.hands = handsPerRound();
  long played = 0;
  long ended = 0;
  bool started = true;
  const std::uint64_t allocsBefore = bench::allocationCount();
  {
    for (auto _ : state) {
      started = mj::runAutoplay(options, {}, {}, [&](const mj::AutoplayHand& hand) {
        ++played;
        if (hand.ended) ++ended;
        benchmark::DoNotOptimize(hand.actions);
      });
      if (!started) break;
      // The next round plays other hands, as a longer run does.
      options.seed += static_cast<std::uint32_t>(options.hands);
    }
  }
  if (!started) state.SkipWithError("a hand could not start");
  if (played > 0 && ended != played) state.SkipWithError("a hand did not reach its end");
  state.counters["hands/s"] = benchmark::Counter(static_cast<double>(played), benchmark::Counter::kIsRate);
  state.counters["handsPerRound"] = static_cast<double>(options.hands);
  if (played > 0) {
    state.counters["allocs/hand"] = static_cast<double>(bench::allocationCount() - allocsBefore) / static_cast<double>(played);
  }
  startup.reset();
  director.shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_AutoplayHands)->Unit(benchmark::kMillisecond);

}  // namespace
