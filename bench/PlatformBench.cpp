// Inflating a hot-update manifest of a few thousand entries.

#include <benchmark/benchmark.h>

#include <string>

#include "AllocCounter.h"
#include "platform/zlib/ZlibInflate.h"

namespace {

std::string manifest() {
  std::string text = "{\"version\":57,\"files\":[";
  for (int i = 0; i < 3000; ++i)
    text += "{\"name\":\"res/ui/hall/panel_" + std::to_string(i) + ".png\",\"md5\":\"" + std::string(32, "0123456789abcdef"[i % 16]) +
            "\",\"size\":" + std::to_string(1000 + i * 7) + "},";
  text += "{}]}";
  return text;
}

void BM_ZlibInflateManifest(benchmark::State& state) {
  const std::string plain = manifest();
  const std::string packed = mj::zlibDeflate(plain);
  bench::AllocReport allocs(state);
  for (auto _ : state) {
    mj::InflateResult r = mj::zlibInflate(packed);
    if (!r.ok) state.SkipWithError("inflate failed");
    benchmark::DoNotOptimize(r.data.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * plain.size()));
  state.counters["packed_bytes"] = static_cast<double>(packed.size());
}
BENCHMARK(BM_ZlibInflateManifest);

}  // namespace
