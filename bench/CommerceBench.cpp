// Lookups the shop, bag and table views make every frame: catalogue entries by id, bag counts,
// and the derived values of goods records, which are worked out once and then read from cache.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "app/GlobalMgr.h"
#include "app/configs/ProtoConfig.h"
#include "app/models/bag/BagManager.h"
#include "app/models/goods/GoodsData.h"
#include "app/models/item/ItemManager.h"
#include "app/network/RequestBase.h"

namespace {

void BM_ItemCatalogueLookup(benchmark::State& state) {
  mj::ItemManager& items = mj::gMgr().getItemManager();
  benchmark::DoNotOptimize(items.findItemConfig(3001));
  bench::AllocReport report(state);
  for (auto _ : state) benchmark::DoNotOptimize(items.findItemConfig(3001).get());
}
BENCHMARK(BM_ItemCatalogueLookup);

// A bag of 200 entries, the count of the last one.
void BM_BagItemCount(benchmark::State& state) {
  mj::BagManager& bag = mj::gMgr().getBagManager();
  mj::Value rows = mj::Value::list();
  for (int i = 0; i < 200; ++i) rows.push(mj::Value::map({{"id", 5001 + i}, {"count", 3}}));
  mj::RequestBase answer(
      mj::Value::map(), [&bag](mj::RequestBase& r) { bag.responseBagInfo(r); }, std::string(mj::REQUEST_BAG_INFO));
  answer.complete(mj::Value::map({{"code", 200}, {"items", rows}}));
  bench::AllocReport report(state);
  for (auto _ : state) benchmark::DoNotOptimize(bag.getItemCount(5200));
}
BENCHMARK(BM_BagItemCount);

void BM_GoodsGainAndPriceCached(benchmark::State& state) {
  const auto goods = mj::GoodsData::make(mj::Value::map(
      {{"id", 201}, {"rmb", 6}, {"items", mj::Value::list({mj::Value::map({{"id", 101}, {"count", 10000}})})}}));
  benchmark::DoNotOptimize(goods->getGainGoldCount(false));
  bench::AllocReport report(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(goods->getGainGoldCount(false));
    benchmark::DoNotOptimize(goods->getRmb());
  }
}
BENCHMARK(BM_GoodsGainAndPriceCached);

}  // namespace
