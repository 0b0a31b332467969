// Inflating a hot-update manifest of a few thousand entries, and reading and printing it as a value.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "AllocCounter.h"
#include "platform/value/Value.h"
#include "platform/zlib/ZlibInflate.h"

namespace {

std::string manifest() {
  std::string text = "{\"version\":57,\"files\":[";
  for (int i = 0; i < 3000; ++i)
    text += "{\"name\":\"res/ui/hall/panel_" + std::to_string(i) + ".png\",\"md5\":\"" +
            std::string(32, "0123456789abcdef"[i % 16]) + "\",\"size\":" + std::to_string(1000 + i * 7) + "},";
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

void BM_ValueParseManifest(benchmark::State& state) {
  const std::string text = manifest();
  bench::AllocReport allocs(state);
  for (auto _ : state) {
    std::optional<mj::Value> parsed = mj::Value::parseJson(text);
    if (!parsed) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(parsed);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ValueParseManifest);

void BM_ValuePrintManifest(benchmark::State& state) {
  const mj::Value parsed = *mj::Value::parseJson(manifest());
  bench::AllocReport allocs(state);
  for (auto _ : state) {
    std::string text = parsed.toJson();
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_ValuePrintManifest);

}  // namespace
