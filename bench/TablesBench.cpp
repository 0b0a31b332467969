// The table lookups a locally run hand makes per draw and per robot move.
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocCounter.h"
#include "app/configs/fromExcel/AiTables.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RobotTables.h"

namespace {

using namespace mj::excel;

// One user draw: the K row of the key, a draw level, and the slice of the ranked wall.
void BM_UserDrawLevelAndSlice(benchmark::State& state) {
  AiTableSet set(HallAiTable::load());
  set.setHallId(201);
  const PlayerKTable& ting = set.playerK(true);
  const CardLevelTable& levels = set.cardLevels();
  std::vector<int> ranked(60);
  for (int i = 0; i < 60; ++i) ranked[static_cast<std::size_t>(i)] = i;
  Random rng(1);
  double k = -11;
  bench::AllocReport report(state);
  for (auto _ : state) {
    const PlayerKRow& row = ting.rowForK(k);
    const int level = row.getDrawLevel(rng);
    benchmark::DoNotOptimize(levels.sliceOf(std::span<const int>(ranked), level));
    k = k >= 11 ? -11 : k + 0.5;
  }
}
BENCHMARK(BM_UserDrawLevelAndSlice);

void BM_DealIdAndAiLevels(benchmark::State& state) {
  const PlayerKTable before(table("PlayerAiKConfig205"), "PlayerAiKConfig205");
  Random rng(2);
  bench::AllocReport report(state);
  for (auto _ : state) {
    const PlayerKRow& row = before.row(-8);
    benchmark::DoNotOptimize(row.getRandomDealId(rng));
    for (int robot = 0; robot < 3; ++robot) benchmark::DoNotOptimize(row.getRandomAiLevel(rng));
  }
}
BENCHMARK(BM_DealIdAndAiLevels);

void BM_RobotMoveDelay(benchmark::State& state) {
  const auto times = RobotOperateTimeTable::load(false);
  const OperateTimeRow& row = *times.forGameType(3);
  Random rng(3);
  bench::AllocReport report(state);
  for (auto _ : state) benchmark::DoNotOptimize(drawDelay(row.otherTimeWeight, rng));
}
BENCHMARK(BM_RobotMoveDelay);

}  // namespace
