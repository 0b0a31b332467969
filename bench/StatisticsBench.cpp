#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocCounter.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/st/STManager.h"
#include "app/network/RequestBase.h"
#include "app/utils/Stores.h"
#include "app/utils/UserDefaultManager.h"
#include "engine/base/Scheduler.h"

namespace {

// A player store held in memory only (no file), naming a logged-in player.
struct MemoryStore {
  MemoryStore() {
    mj::bindStores(store, nullptr);
    mj::RZData()->set(mj::kUid, 424242);
  }
  ~MemoryStore() { mj::bindStores(nullptr, nullptr); }
  std::shared_ptr<mj::UserDefaultManager> store = std::make_shared<mj::UserDefaultManager>();
};

mj::STManager::Hooks benchHooks(eng::Scheduler& scheduler, std::size_t& sentEvents) {
  mj::STManager::Hooks h;
  h.version = [] { return std::string("2.3.1.45"); };
  h.channelId = [] { return std::int64_t{999}; };
  h.udid = [] { return std::string("0123456789abcdef0123456789abcdef"); };
  h.gold = [] { return mj::Value(123456); };
  h.diamond = [] { return mj::Value(88); };
  h.sceneName = [] { return std::string("HomeScene"); };
  h.scheduler = [&scheduler]() -> eng::Scheduler& { return scheduler; };
  h.sendLogServer = [&sentEvents](const std::shared_ptr<mj::RequestBase>& request, std::string&) {
    sentEvents += request->getRequestData()["events"].size();
    return true;
  };
  return h;
}

// One typical report (a purchase dialog's button): formatting its nine fields and queueing the
// record, in batch mode.
void BM_StatisticsReport(benchmark::State& state) {
  MemoryStore memory;
  eng::Scheduler scheduler;
  std::size_t sent = 0;
  mj::STManager st(benchHooks(scheduler, sent));
  st.startSendEventScheduler();
  const mj::Value payTypes = mj::Value::list({3, 5, 8});
  bench::AllocReport report(state);
  for (auto _ : state) {
    st.stLEPayAlertButtonClicked("充值礼包", 1001, 3, "购买钻石", payTypes, true);
    if (st.getAllEvent().size() >= 100) st.clearAllEvent();
  }
  benchmark::DoNotOptimize(&st.getAllEvent());
}
BENCHMARK(BM_StatisticsReport);

// Building one record message of a full batch (100 records) and handing it over.
void BM_StatisticsRecordMessageOf100(benchmark::State& state) {
  MemoryStore memory;
  eng::Scheduler scheduler;
  std::size_t sent = 0;
  mj::STManager st(benchHooks(scheduler, sent));
  st.startSendEventScheduler();
  // Allocations of the send alone, not of refilling the queue.
  std::uint64_t sendAllocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 100; ++i) st.addEvent(110, "快速开始;false;true;203");
    state.ResumeTiming();
    const std::uint64_t before = bench::allocationCount();
    st.sendEvent(1);
    sendAllocations += bench::allocationCount() - before;
  }
  state.counters["allocs"] =
      static_cast<double>(sendAllocations) / static_cast<double>(state.iterations() ? state.iterations() : 1);
  benchmark::DoNotOptimize(sent);
}
BENCHMARK(BM_StatisticsRecordMessageOf100);

}  // namespace
