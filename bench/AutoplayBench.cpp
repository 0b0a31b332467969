// Headless play at full speed: the offline hands of `mahjong --headless --autoplay N --seed S`
// without pictures, played in this process after the real start-up (launch stage skipped) on
// a fresh profile: the table model and its computer players alone, the table's clock jumping
// to its next call. One iteration plays a round of hands over the mix of offline halls (every
// hall the same number of times); "hands/s" is the figure to read, "allocs/hand" the heap
// allocations a hand makes. MJ_BENCH_HANDS=n changes
// the round (a multiple of the hall count keeps the mix even).
#include <benchmark/benchmark.h>

#include <algorithm>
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

// The client's stores go to a folder of their own, made once for the process and removed when
// it ends: the client still writes its stores as the process exits, after the benchmark ran. The
// name is kept in a plain array, which outlives every object the exit destroys.
const char* storesFolder() {
  static char folder[64] = "";
  if (folder[0] == '\0') {
    const std::string path = (std::filesystem::temp_directory_path() / "mj_autoplay_bench_XXXXXX").string();
    if (path.size() >= sizeof folder) return nullptr;
    std::copy(path.begin(), path.end(), folder);
    folder[path.size()] = '\0';
    if (!mkdtemp(folder)) {
      folder[0] = '\0';
      return nullptr;
    }
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    });
  }
  return folder;
}

void BM_AutoplayHands(benchmark::State& state) {
  // A fresh profile for every run, so every run starts from the same K and cadence state.
  const char* root = storesFolder();
  if (!root) {
    state.SkipWithError("no temporary folder");
    return;
  }
  static int runs = 0;
  const std::string folder = std::string(root) + "/run" + std::to_string(++runs);
  std::filesystem::create_directories(folder);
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
    state.counters["allocs/hand"] =
        static_cast<double>(bench::allocationCount() - allocsBefore) / static_cast<double>(played);
  }
  startup.reset();
  director.shutdown();
}
BENCHMARK(BM_AutoplayHands)->Unit(benchmark::kMillisecond);

}  // namespace
