// The smart engine's cadence around one local hand: the hooks at the hand's start and at its
// settlement (param updates, the fired rules and their reports), told as records or as the
// notices the table gives, and the read-back of a seat's draw row from its map form, which every
// seat does at every hand's start.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "ZnBenchEngine.h"
#include "app/GameApp.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/cadence/data_k_player.h"
#include "app/mahjong-zn/cadence/manager_k.h"
#include "app/mahjong-zn/zn_adapter.h"

namespace {

using namespace mj;
using namespace mj::zn;

// A hand won and a hand lost in turn, so that K and the day's sums stay in their usual range;
// the hooks' tables are read once before, as in a running app.
template <class Start, class Settle>
void playWonAndLostHands(benchmark::State& state, manager_k& k, const Start& startWin, const Settle& settleWin,
                         const Start& startLoss, const Settle& settleLoss) {
  k.willStartGame(startWin);
  k.didSettleGame(settleWin);
  bench::AllocReport report(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(k.willStartGame(startWin));
    benchmark::DoNotOptimize(k.didSettleGame(settleWin));
    benchmark::DoNotOptimize(k.willStartGame(startLoss));
    benchmark::DoNotOptimize(k.didSettleGame(settleLoss));
  }
}

void BM_ZnCadenceHand(benchmark::State& state) {
  auto engine = makeBenchEngine();
  manager_k& k = engine->k();
  const Value room = Value::map({{"base", 100}, {"hallId", 1}, {"roomId", 10102}, {"wfId", 2}});
  auto start = [&](std::int64_t gold) {
    Value p = room;
    p.set("gold", gold);
    return p;
  };
  auto settle = [&](std::int64_t gold, std::int64_t delta) {
    Value p = start(gold + delta);
    p.set("oldGold", gold);
    p.set("deltaGold", delta);
    p.set("isRobotDeal", false);
    p.set("isUserDeal", false);
    return p;
  };
  const Value startWin = start(20000);
  const Value settleWin = settle(20000, 1500);
  const Value startLoss = start(21500);
  const Value settleLoss = settle(21500, -1500);
  playWonAndLostHands(state, k, startWin, settleWin, startLoss, settleLoss);
}
BENCHMARK(BM_ZnCadenceHand);

// The same hands told as the table tells them: the notices of a hand's start and settlement.
void BM_ZnCadenceHandNotices(benchmark::State& state) {
  auto engine = makeBenchEngine();
  manager_k& k = engine->k();
  auto start = [](std::int64_t gold) {
    return HandStartNotice{Value(100), Value(gold), Value(1), Value(10102), Value(2)};
  };
  auto settle = [](std::int64_t gold, std::int64_t delta) {
    return HandSettleNotice{Value(100),   Value(delta), Value(gold + delta), Value(1), Value(gold),
                            Value(10102), Value(2)};
  };
  const HandStartNotice startWin = start(20000);
  const HandSettleNotice settleWin = settle(20000, 1500);
  const HandStartNotice startLoss = start(21500);
  const HandSettleNotice settleLoss = settle(21500, -1500);
  playWonAndLostHands(state, k, startWin, settleWin, startLoss, settleLoss);
}
BENCHMARK(BM_ZnCadenceHandNotices);

// A draw row with the four evaluation sections of the smart engine, as a seat's parameters hold it.
void BM_ZnKPlayerRowFromTable(benchmark::State& state) {
  data_k_player row;
  row.setK(3);
  row.setBestDrawWeight(30);
  row.setGoodDrawWeight(30);
  row.setNormalDrawWeight(20);
  row.setBadDrawWeight(10);
  row.setRandomDrawWeight(10);
  row.setDoublePro(40);
  row.setMinPointWin(24);
  row.setMaxPointDouble(6);
  row.setEvSectionList(std::vector<EvSection>{{60, 100}, {30, 59}, {0, 29}, {-100, -1}});
  const Value table = row.totable();
  bench::AllocReport report(state);
  for (auto _ : state) benchmark::DoNotOptimize(data_k_player::fromTable(table));
}
BENCHMARK(BM_ZnKPlayerRowFromTable);

}  // namespace
