#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "AllocCounter.h"
#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/models/seat/ai/KParamsData.h"

namespace {

// The wall as the older engine ranks it for one draw: up to ~80 drawable tiles, best first.
std::vector<int> rankedWall() {
  std::vector<int> wall(80);
  std::iota(wall.begin(), wall.end(), 0);
  for (int& t : wall) t = t % 34 + 1;
  return wall;
}

// One draw of a robot whose row carries its own tile-level weights (the smart engine's rows):
// the draw level, then the slice of the ranked wall. Neither may allocate.
void BM_OldKRowDrawSlice(benchmark::State& state) {
  mj::KParamsData row;
  row.bestDrawWeight = 10;
  row.goodDrawWeight = 20;
  row.normalDrawWeight = 30;
  row.badDrawWeight = 30;
  row.randomDrawWeight = 10;
  row.cardWeightList = std::vector<double>{20, 30, 30, 20};
  const std::vector<int> wall = rankedWall();
  mj::AiRandom rng(7);
  std::size_t taken = 0;
  {
    bench::AllocReport<benchmark::State> allocs(state);
    for (auto _ : state) {
      const int level = row.getDrawLevel(rng);
      const auto slice = level <= 4 ? row.getCardListWithLevel(wall, level) : std::optional(std::span<const int>(wall));
      taken += slice ? slice->size() : 0;
    }
  }
  benchmark::DoNotOptimize(taken);
}
BENCHMARK(BM_OldKRowDrawSlice);

// The same draw sliced by the hall's tile-level table, as the older decision objects do.
void BM_OldKHallDrawSlice(benchmark::State& state) {
  mj::AiKParamsManager manager(mj::AiKConfig{}, mj::AiKServices{});
  manager.setHallId(201);
  manager.getCardLevelWeightList();  // the hall's table, read once before the hands
  const mj::KParamsData row = manager.getRobotKParamsWithK(0);
  const std::vector<int> wall = rankedWall();
  mj::AiRandom rng(7);
  std::size_t taken = 0;
  {
    bench::AllocReport<benchmark::State> allocs(state);
    for (auto _ : state) {
      const int level = row.getDrawLevel(rng);
      taken += level <= 4 ? manager.getCardListWithLevel(wall, level).size() : wall.size();
    }
  }
  benchmark::DoNotOptimize(taken);
}
BENCHMARK(BM_OldKHallDrawSlice);

}  // namespace
