// Lookups of the online parameters, which drawing and update code makes all over the app.
#include <benchmark/benchmark.h>

#include <string>

#include "AllocCounter.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UmengConfig.h"

namespace {

// A parameter set of the size the service sends: every known key with a few channel lists.
mj::Value fullParameterSet() {
  mj::Value params = mj::Value::map();
  for (const mj::OnlineParamKey& k : mj::kOnlineParamKeys) {
    params.set(k.key, mj::Value::map({{"0", "0"}, {"3,5,7,9,11", "-1"}, {"-1,1,2", "20501,20502"}}));
  }
  return params;
}

std::unique_ptr<mj::OnlineParamManager> managerWithParameters() {
  mj::OnlineParamManager::Inputs inputs;
  inputs.channelId = [] { return std::int64_t{1}; };
  inputs.versionCode = [] { return std::int64_t{20501}; };
  inputs.configString = [](std::string_view) { return std::optional<std::string>(); };
  inputs.releaseBuild = true;
  auto mgr = std::make_unique<mj::OnlineParamManager>(inputs);
  mgr->saveParams(1, fullParameterSet());
  return mgr;
}

// A repeated query: one look-up in the cache.
void BM_ParamsGetValueCached(benchmark::State& state) {
  auto mgr = managerWithParameters();
  benchmark::DoNotOptimize(&mgr->getValue(mj::kConfigPayTypeList));
  bench::AllocReport report(state);
  for (auto _ : state) benchmark::DoNotOptimize(&mgr->getValue(mj::kConfigPayTypeList));
}
BENCHMARK(BM_ParamsGetValueCached);

void BM_ParamsGetBoolWithVersionCodeCached(benchmark::State& state) {
  auto mgr = managerWithParameters();
  benchmark::DoNotOptimize(mgr->getBoolValueWithVersionCode(mj::kConfigPayOpen));
  bench::AllocReport report(state);
  for (auto _ : state) benchmark::DoNotOptimize(mgr->getBoolValueWithVersionCode(mj::kConfigPayOpen));
}
BENCHMARK(BM_ParamsGetBoolWithVersionCodeCached);

// The first query of every key after a new parameter set: channel lists and version lists are
// worked through and the answers cached.
void BM_ParamsEveryKeyAfterANewSet(benchmark::State& state) {
  auto mgr = managerWithParameters();
  const mj::Value params = fullParameterSet();
  for (auto _ : state) {
    state.PauseTiming();
    mgr->saveParams(2, params);
    state.ResumeTiming();
    for (const mj::OnlineParamKey& k : mj::kOnlineParamKeys) {
      benchmark::DoNotOptimize(mgr->getBoolValueWithVersionCode(k.key));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(mj::kOnlineParamKeys.size()));
}
BENCHMARK(BM_ParamsEveryKeyAfterANewSet);

}  // namespace
