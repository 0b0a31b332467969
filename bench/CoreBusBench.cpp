#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "app/utils/MsgBus.h"

namespace {

struct CountingListener : mj::MsgListener {
  std::int64_t sum = 0;
};

// One event with a small payload to 50 listeners: the shape of a table push reaching the game
// controller, its layers and the computer players. The dispatch itself must not allocate.
void BM_BusDispatchTo50Listeners(benchmark::State& state) {
  mj::MsgBus bus;
  std::vector<std::unique_ptr<CountingListener>> listeners;
  for (int i = 0; i < 50; ++i) {
    auto l = std::make_unique<CountingListener>();
    CountingListener* self = l.get();
    bus.regMsg(
        *l, [self](const mj::MsgEvent& e) { self->sum += e.msg["code"].asInt(); }, "onPublishLastAction");
    // Other names on the bus, as in a running client.
    bus.regMsg(
        *l, [self](const mj::MsgEvent&) { ++self->sum; }, "didSocketClose");
    listeners.push_back(std::move(l));
  }
  const mj::Value payload = mj::Value::map({{"code", 200}});
  {
    bench::AllocReport<benchmark::State> allocs(state);
    for (auto _ : state) { bus.sendMsg("ONPUBLISHLASTACTION", payload); }
  }
  benchmark::DoNotOptimize(listeners.front()->sum);
}
BENCHMARK(BM_BusDispatchTo50Listeners);

}  // namespace
