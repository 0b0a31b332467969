// The banned-word check that every nickname, feedback text and chat line passes: over the
// shipped list, and over a list of the size a resource update may bring (some 373,000 bytes of
// two- to four-character Chinese words). The texts hold no banned word: the check runs to the end.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "AllocCounter.h"
#include "app/models/sensitive/SensitiveWordManager.h"

namespace {

// One character of the common CJK block as UTF-8.
void appendHan(std::string& out, std::uint32_t cp) {
  out += static_cast<char>(0xE0 | (cp >> 12));
  out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  out += static_cast<char>(0x80 | (cp & 0x3F));
}

std::string longList() {
  std::mt19937 rng(7);
  std::uniform_int_distribution<std::uint32_t> han(0x4E00, 0x9FA5);
  std::uniform_int_distribution<int> length(2, 4);
  std::string text;
  while (text.size() < 373000) {
    if (!text.empty()) text += ',';
    for (int n = length(rng); n > 0; --n) appendHan(text, han(rng));
  }
  return text;
}

constexpr const char* kNickname = "贵州老乡阿明";
constexpr const char* kChatLine = "这把牌打得真不错，下一局我们再来比一比谁先胡牌";

void BM_ShippedListNickname(benchmark::State& state) {
  mj::SensitiveWordManager words;
  words.checkWord("");  // the list and its index are built before the timing
  bench::AllocReport report(state);
  for (auto _ : state) benchmark::DoNotOptimize(words.checkWord(kNickname));
}
BENCHMARK(BM_ShippedListNickname);

void BM_ShippedListChatLine(benchmark::State& state) {
  mj::SensitiveWordManager words;
  words.checkWord("");  // the list and its index are built before the timing
  bench::AllocReport report(state);
  for (auto _ : state) benchmark::DoNotOptimize(words.checkWord(kChatLine));
}
BENCHMARK(BM_ShippedListChatLine);

void BM_LongListChatLine(benchmark::State& state) {
  mj::SensitiveWordManager words{mj::Value(longList())};
  words.checkWord("");  // the list and its index are built before the timing
  bench::AllocReport report(state);
  for (auto _ : state) benchmark::DoNotOptimize(words.checkWord(kChatLine));
}
BENCHMARK(BM_LongListChatLine);

}  // namespace
