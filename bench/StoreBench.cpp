/*
 * Measures a 200-key player store from four sides: saving to a real file, saving with the file
 * system replaced by a stub, loading, and looking up single values. The save and load benchmarks
 * each create their own GameState and fill it from the same generated table, so their times can be
 * compared. Their files lie in one temporary folder, made on first use and shared by the whole
 * process. The two lookup benchmarks instead share one manager, which is bound as the global
 * player store on first use and stays bound afterwards.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "AllocCounter.h"
#include "app/utils/GameState.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"
#include "app/utils/UserDataPath.h"

namespace {

// A store the size of a well-used player store: 200 keys of texts, numbers, flags and tables.
mj::Value twoHundredKeys() {
  mj::Value v = mj::Value::map();
  for (int i = 0; i < 200; ++i) {
    const std::string key = "setting_" + std::to_string(i);
    // Each of the four kinds gets 50 keys. For example, setting_101 has remainder 1 and holds 101
    // * 1000 + 0.5 = 101000.5, while setting_6 has remainder 2 and holds true.
    switch (i % 4) {
      case 0: v.set(key, "value \"" + std::to_string(i) + "\" of a setting"); break;
      case 1: v.set(key, i * 1000 + 0.5); break;
      case 2: v.set(key, i % 3 == 0); break;
      default: v.set(key, mj::Value::map({{"id", i}, {"list", mj::Value::list({1, 2, 3})}})); break;
    }
  }
  return v;
}

// A temporary folder for the benchmark's files, removed when the program ends.
struct BenchFolder {
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mjbench-XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so it needs the string's own buffer.
    // The path stays empty when no folder could be made.
    if (::mkdtemp(pattern.data())) path = pattern;
  }
  ~BenchFolder() {
    // The error code overload keeps a failed removal from throwing out of the destructor, and an
    // empty path is never passed on.
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

std::string benchFolder() {
  static const BenchFolder folder;
  return folder.path;
}

// Acts as a disk with no files on which each write succeeds, so save() goes through its encoding
// work without touching a file.
class DiscardingIo final : public mj::StateFileIo {
 public:
  bool exists(const std::string&) override { return false; }
  std::optional<std::string> readAll(const std::string&) override { return std::nullopt; }
  bool replaceAtomically(const std::string&, std::string_view bytes) override {
    // Marks the bytes as used, so the compiler cannot drop the work that produced them.
    benchmark::DoNotOptimize(bytes.data());
    return true;
  }
  bool moveAside(const std::string&, const std::string&) override { return true; }
};

// Encode, digest, cipher and the atomic write (temporary file, fsync, rename).
void BM_StoreSave200Keys(benchmark::State& state) {
  const mj::Value values = twoHundredKeys();
  auto store = mj::GameState::create(mj::store::kDataXXTEAKey, benchFolder() + "/bench-save.data",
                                     std::string(mj::store::kDataSecretKey));
  bench::AllocReport<benchmark::State> allocs(state);
  for (auto _ : state) benchmark::DoNotOptimize(store->save(values));
}
BENCHMARK(BM_StoreSave200Keys)->Unit(benchmark::kMicrosecond);

// The same without the file system: encode, digest and cipher only.
void BM_StoreEncode200Keys(benchmark::State& state) {
  const mj::Value values = twoHundredKeys();
  auto store =
      mj::GameState::create(mj::store::kDataXXTEAKey, "/bench/encode.data", std::string(mj::store::kDataSecretKey));
  // The stub has to be in place before the loop, or the rounds would include real file writes.
  store->setFileIo(std::make_shared<DiscardingIo>());
  bench::AllocReport<benchmark::State> allocs(state);
  for (auto _ : state) benchmark::DoNotOptimize(store->save(values));
}
BENCHMARK(BM_StoreEncode200Keys)->Unit(benchmark::kMicrosecond);

void BM_StoreLoad200Keys(benchmark::State& state) {
  const std::string path = benchFolder() + "/bench-load.data";
  auto store = mj::GameState::create(mj::store::kDataXXTEAKey, path, std::string(mj::store::kDataSecretKey));
  // Writes the file that each round then reads back.
  store->save(twoHundredKeys());
  bench::AllocReport<benchmark::State> allocs(state);
  for (auto _ : state) benchmark::DoNotOptimize(store->load());
}
BENCHMARK(BM_StoreLoad200Keys)->Unit(benchmark::kMicrosecond);

// The initialiser runs once, whichever lookup benchmark comes first. The save path is set before
// the manager's init(), and the static pointer keeps the bound manager alive between benchmarks.
std::shared_ptr<mj::UserDefaultManager> boundPlayerStore() {
  static const auto mgr = [] {
    mj::setUserDataSavePath(benchFolder());
    auto m = std::make_shared<mj::UserDefaultManager>();
    m->init();
    const mj::Value values = twoHundredKeys();
    for (const auto& [k, v] : values.entries()) m->data()->set(k, v);
    mj::bindStores(m, nullptr);
    return m;
  }();
  return mgr;
}

// getValue of a stored number, and of a missing key that falls back to the store default.
void BM_GetValue(benchmark::State& state) {
  boundPlayerStore();
  bench::AllocReport<benchmark::State> allocs(state);
  for (auto _ : state) benchmark::DoNotOptimize(mj::getValue("setting_101", 0));
}
BENCHMARK(BM_GetValue);

void BM_GetValueStoreDefault(benchmark::State& state) {
  // Erasing the key makes the lookup miss, so the fallback is what gets timed.
  boundPlayerStore()->data()->erase(mj::kSoundState);
  bench::AllocReport<benchmark::State> allocs(state);
  for (auto _ : state) benchmark::DoNotOptimize(mj::getValue(mj::kSoundState));
}
BENCHMARK(BM_GetValueStoreDefault);

}  // namespace
