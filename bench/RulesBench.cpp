#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiMjData.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjData.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjHandData.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravMjData.h"

namespace {

mj::TileCounts counts(std::initializer_list<int> ids) {
  mj::TileCounts c{};
  for (int id : ids) ++c[static_cast<std::size_t>(id)];
  return c;
}

// Warm the shared tables so that first-use building is not measured.
void warm() {
  mj::GuoBiaoMjData d;
  const auto hand = counts({1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 5});
  benchmark::DoNotOptimize(d.initWithTiles(hand, hand, 5, {}, mj::WinFacts{}));
  benchmark::DoNotOptimize(d.getAllPoint());
  mj::RaVaravMjData r;
  benchmark::DoNotOptimize(r.initWithTiles(hand, hand, 5, {}, mj::WinFacts{}, 3));
  benchmark::DoNotOptimize(r.getAllPoint());
  mj::GuiYangZhuoJiMjData g;
  benchmark::DoNotOptimize(g.initWithTiles(hand, hand, 5, {}, mj::WinFacts{}));
  benchmark::DoNotOptimize(g.getAllPoint());
}

void BM_RulesWaits13(benchmark::State& state) {
  warm();
  // Nine gates: waits on all nine characters, the widest normal wait.
  const auto hand = counts({1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9});
  bench::AllocReport report(state);
  for (auto _ : state) {
    const mj::GuoBiaoMjHandData analysis(hand);
    benchmark::DoNotOptimize(analysis.getEnableWinMask());
  }
}
BENCHMARK(BM_RulesWaits13);

void BM_RulesWaits13Mixed(benchmark::State& state) {
  warm();
  const auto hand = counts({2, 3, 4, 5, 6, 12, 13, 14, 20, 20, 24, 25, 26});
  bench::AllocReport report(state);
  for (auto _ : state) {
    const mj::GuoBiaoMjHandData analysis(hand);
    benchmark::DoNotOptimize(analysis.getEnableWinMask());
  }
}
BENCHMARK(BM_RulesWaits13Mixed);

void BM_RulesTingDict14(benchmark::State& state) {
  warm();
  const auto hand = counts({1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 23});
  bench::AllocReport report(state);
  for (auto _ : state) {
    const mj::GuoBiaoMjHandData analysis(hand);
    benchmark::DoNotOptimize(analysis.getTingDictEx());
  }
}
BENCHMARK(BM_RulesTingDict14);

void BM_RulesGuoBiaoScoreWithMelds(benchmark::State& state) {
  warm();
  // Claimed pung and chow; 111 222 333 of dots reads two ways.
  const auto held = counts({19, 19, 19, 20, 20, 20, 21, 21, 21, 7});
  const auto analysed = counts({19, 19, 19, 20, 20, 20, 21, 21, 21, 7, 7});
  const mj::PairData melds[2] = {mj::PairData(mj::MjPairType::kPeng, std::vector<int>{28}),
                                 mj::PairData(mj::MjPairType::kChow, std::vector<int>{12, 11, 13})};
  bench::AllocReport report(state);
  for (auto _ : state) {
    mj::GuoBiaoMjData d;
    benchmark::DoNotOptimize(d.initWithTiles(analysed, held, 7, melds, mj::WinFacts{}));
    benchmark::DoNotOptimize(d.getAllPoint());
  }
}
BENCHMARK(BM_RulesGuoBiaoScoreWithMelds);

void BM_RulesGuoBiaoScoreSevenPairs(benchmark::State& state) {
  warm();
  // Seven pairs of one suit: four groups to score.
  const auto analysed = counts({1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7});
  mj::WinFacts f;
  f.isSelfDraw = true;
  bench::AllocReport report(state);
  for (auto _ : state) {
    mj::GuoBiaoMjData d;
    benchmark::DoNotOptimize(d.initWithTiles(analysed, analysed, 7, {}, f));
    benchmark::DoNotOptimize(d.getAllPoint());
  }
}
BENCHMARK(BM_RulesGuoBiaoScoreSevenPairs);

void BM_RulesRaVaravScore(benchmark::State& state) {
  warm();
  const auto analysed = counts({1, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9});
  mj::WinFacts f;
  f.isSelfDraw = true;
  bench::AllocReport report(state);
  for (auto _ : state) {
    mj::RaVaravMjData d;
    benchmark::DoNotOptimize(d.initWithTiles(analysed, analysed, 9, {}, f, 3));
    benchmark::DoNotOptimize(d.getAllPoint());
  }
}
BENCHMARK(BM_RulesRaVaravScore);

void BM_RulesGuiYangScore(benchmark::State& state) {
  warm();
  const auto held = counts({1, 1, 1, 2, 2, 2, 3, 3, 3, 14, 14, 14, 20});
  const auto analysed = counts({1, 1, 1, 2, 2, 2, 3, 3, 3, 14, 14, 14, 20, 20});
  bench::AllocReport report(state);
  for (auto _ : state) {
    mj::GuiYangZhuoJiMjData d;
    benchmark::DoNotOptimize(d.initWithTiles(analysed, held, 20, {}, mj::WinFacts{}));
    benchmark::DoNotOptimize(d.getAllPoint());
  }
}
BENCHMARK(BM_RulesGuiYangScore);

}  // namespace
