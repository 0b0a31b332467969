// The smart dealing engine at the start of a local hand: the per-hand parameters of four seats
// and the deal of four hands, with and without a prepared hand.
#include <benchmark/benchmark.h>

#include <map>
#include <span>
#include <vector>

#include "AllocCounter.h"
#include "ZnBenchEngine.h"
#include "app/GameApp.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/cadence/manager_k.h"
#include "app/mahjong-zn/deal/manager_deal.h"
#include "app/mahjong-zn/zn_adapter.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjHandData.h"

namespace {

using namespace mj;
using namespace mj::zn;

DealInput fourPlayerHand(std::optional<DealControl> control) {
  DealInput in;
  in.wfId = 2;
  for (int t = 1; t <= 34; ++t) in.allCard.insert(in.allCard.end(), 4, t);
  in.seatIdList = {1, 2, 3, 4};
  in.bankerSeatId = 1;
  in.controlTbl = std::move(control);
  return in;
}

void BM_ZnDealRandomHand(benchmark::State& state) {
  auto engine = makeBenchEngine();
  const DealInput in = fourPlayerHand(std::nullopt);
  bench::AllocReport report(state);
  for (auto _ : state) benchmark::DoNotOptimize(engine->deal().getDealCard(in));
}
BENCHMARK(BM_ZnDealRandomHand);

// A robot dealt a prepared hand of the shipped GuoBiao models, its winning tiles worked out by the
// GuoBiao analysis.
void BM_ZnDealPreparedHand(benchmark::State& state) {
  auto engine = makeBenchEngine();
  DealControl control;
  control.seatId = 3;
  control.dealId = 11;
  control.dealCardCount = 10;
  control.winFun = [](std::span<const int> hand) {
    std::vector<int> out;
    GuoBiaoMjHandData(hand).getEnableWinMask().forEach([&](int id) { out.push_back(id); });
    return out;
  };
  control.tingFun = [](std::span<const int> hand) { return GuoBiaoMjHandData(hand).getTingDict(); };
  const DealInput in = fourPlayerHand(control);
  bench::AllocReport report(state);
  for (auto _ : state) benchmark::DoNotOptimize(engine->deal().getDealCard(in));
}
BENCHMARK(BM_ZnDealPreparedHand);

// One human and three robots; the K rows of a robot deal.
void BM_ZnHandParams(benchmark::State& state) {
  auto engine = makeBenchEngine();
  engine->k().getUserdata().set("k", 7);
  Value seats = Value::list({Value::map({{"uid", -1000}, {"robot", false}}), Value::map({{"uid", 1}, {"robot", true}}),
                             Value::map({{"uid", 2}, {"robot", true}}), Value::map({{"uid", 3}, {"robot", true}})});
  engine->k().initGameZnParams(seats, 2);  // tables read once, as in a running app
  bench::AllocReport report(state);
  for (auto _ : state) {
    Value players = seats;
    engine->k().initGameZnParams(players, 2);
    benchmark::DoNotOptimize(players);
  }
}
BENCHMARK(BM_ZnHandParams);

}  // namespace
