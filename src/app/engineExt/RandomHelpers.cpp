/*
 * Percent rolls and weighted picks that draw from one generator, built on first use and shared by
 * the whole app. The overloads without a generator pass globalRandom() to those that take one, so
 * both forms follow the same rule. The weighted picks draw k and walk the running sums until one
 * reaches it. An optional fixed seed is kept beside the generator, and the start-up seeding looks
 * at it before turning to the clock.
 */
#include "app/engineExt/RandomHelpers.h"

#include <chrono>

#include "app/engineExt/RandomSeed.h"

namespace mj {
namespace {

std::int64_t weightOf(const Value& v) { return v.isNumber() ? v.asInt() : 0; }

}  // namespace

RandomEngine& globalRandom() {
  static RandomEngine engine;
  return engine;
}

void seedGlobalRandom(std::uint32_t seed) { globalRandom().seed(seed); }

namespace {
std::optional<std::uint32_t>& fixedSeed() {
  static std::optional<std::uint32_t> seed;
  return seed;
}
}  // namespace

void fixGlobalRandomSeed(std::optional<std::uint32_t> seed) {
  fixedSeed() = seed;
  // The seed is applied at once as well as stored, so draws made before the start-up follow it
  // too; the start-up then restarts the same sequence.
  if (seed) seedGlobalRandom(*seed);
}

void seedGlobalRandomAtStartUp() {
  if (fixedSeed()) {
    seedGlobalRandom(*fixedSeed());
    return;
  }
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  // Folds the high half of the tick count into the low half, since the cast keeps only the low 32
  // bits.
  seedGlobalRandom(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

bool RandomWithPro(std::optional<std::int64_t> percent, RandomEngine& rng) {
  if (!percent) return false;
  return excel::uniformInt(1, 100, rng) <= *percent;
}

bool RandomWithPro(std::optional<std::int64_t> percent) { return RandomWithPro(percent, globalRandom()); }

WeightedDraw RandomWithWeight(std::span<const std::int64_t> weights, std::optional<std::int64_t> total,
                              RandomEngine& rng) {
  if (weights.empty()) return {0, 0};
  std::int64_t sum = 0;
  if (!total || *total == 0) {
    for (const std::int64_t w : weights) sum += w;
  } else {
    sum = *total;
  }
  if (sum <= 0) return {1, sum};
  const std::int64_t k = excel::uniformInt(1, sum, rng);
  std::int64_t running = 0;
  // Weights 2, 0, 3 have the running sums 2, 2, 5: k of 1 or 2 gives index 1, k of 3 to 5 gives
  // index 3.
  for (std::size_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    if (running >= k) return {i + 1, sum};
  }
  return {1, sum};
}

WeightedDraw RandomWithWeight(std::span<const std::int64_t> weights, std::optional<std::int64_t> total) {
  return RandomWithWeight(weights, total, globalRandom());
}

WeightedKey RandomWithWeightMap(const Value& weights, RandomEngine& rng) {
  if (!weights.isMap()) return {};
  std::int64_t total = 0;
  for (const auto& [key, w] : weights.entries()) total += weightOf(w);
  if (total <= 0) return {std::nullopt, total};
  const std::int64_t k = excel::uniformInt(1, total, rng);
  std::int64_t running = 0;
  for (const auto& [key, w] : weights.entries()) {
    running += weightOf(w);
    if (running >= k) return {key, total};
  }
  return {std::nullopt, total};
}

WeightedKey RandomWithWeightMap(const Value& weights) { return RandomWithWeightMap(weights, globalRandom()); }

}  // namespace mj
