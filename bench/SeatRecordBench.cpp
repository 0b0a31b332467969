// A seated player's record made from the player table a hand starts with, and its table made
// back: the start of every local hand does both for each seat, more than once.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "app/models/seat/SeatPlayerData.h"

namespace {

mj::Value seatPlayerTable() {
  return mj::Value::map({{"uid", -1006},
                         {"gold", 2500000},
                         {"wins", 3},
                         {"curWins", 1},
                         {"nickname", "robot nickname"},
                         {"sex", 1},
                         {"title", 0},
                         {"lv", 12},
                         {"city", "somewhere far"},
                         {"direction", 1},
                         {"ready", true},
                         {"isRobot", true}});
}

void BM_SeatPlayerFromTable(benchmark::State& state) {
  const mj::Value table = seatPlayerTable();
  bench::AllocReport report(state);
  for (auto _ : state) benchmark::DoNotOptimize(mj::SeatPlayerData::make(table));
}
BENCHMARK(BM_SeatPlayerFromTable);

void BM_SeatPlayerToTable(benchmark::State& state) {
  const auto player = mj::SeatPlayerData::make(seatPlayerTable());
  bench::AllocReport report(state);
  for (auto _ : state) benchmark::DoNotOptimize(player->toTable());
}
BENCHMARK(BM_SeatPlayerToTable);

}  // namespace
