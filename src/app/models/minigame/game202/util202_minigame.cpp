/*
 * Serves the trace, the weighted draws and the day numbers of the engine. Both draws take their
 * numbers from the one generator the object refers to, so calling them in another order changes
 * what later draws give. The day functions use no state of the object.
 */
#include "app/models/minigame/game202/util202_minigame.h"

#include <cmath>
#include <utility>

namespace mj::game202 {

TraceLines util202_minigame::takeLog() {
  TraceLines lines = std::move(log_);
  // A moved-from vector has no guaranteed content, so the clear is what makes the trace empty.
  log_.clear();
  return lines;
}

util202_minigame::WeightPick util202_minigame::randomWithWeight(std::span<const std::int64_t> weights,
                                                                std::optional<std::int64_t> total) {
  std::int64_t sum = 0;
  for (std::int64_t w : weights) sum += w > 0 ? w : 0;
  WeightPick pick;
  pick.total = total && *total > 0 ? *total : sum;
  if (pick.total <= 0) return pick;
  // Weights 10, 0, 30 give a total of 40: r = 10 picks position 1 and r = 11 picks position 3.
  // Starting r at 1 keeps a leading weight of 0 from winning.
  const std::int64_t r = excel::uniformInt(1, pick.total, random_);
  std::int64_t running = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    running += weights[i] > 0 ? weights[i] : 0;
    if (running >= r) {
      pick.position = i + 1;
      break;
    }
  }
  return pick;
}

std::optional<std::string> util202_minigame::randomWithWeightMap(const Value& weights) {
  if (!weights.isMap()) return std::nullopt;
  const auto& entries = weights.entries();
  auto picked = excel::pickWeightedBy(
      entries, [](const auto& entry) { return entry.second.isInt() ? entry.second.asInt() : std::int64_t{0}; },
      random_);
  if (!picked) return std::nullopt;
  auto it = entries.begin();
  std::advance(it, static_cast<std::ptrdiff_t>(*picked));
  return it->first;
}

std::int64_t util202_minigame::getDay(std::int64_t time) {
  constexpr std::int64_t kZone = 28800;
  constexpr std::int64_t kDay = 86400;
  const std::int64_t shifted = time + kZone;
  // Floor division: times before the epoch still fall on their own day.
  return shifted >= 0 ? shifted / kDay : -((-shifted + kDay - 1) / kDay);
}

bool util202_minigame::isSameDay(const Value& a, const Value& b) {
  if (!a.isNumber() || !b.isNumber()) return false;
  return getDay(static_cast<std::int64_t>(std::floor(a.asDouble()))) ==
         getDay(static_cast<std::int64_t>(std::floor(b.asDouble())));
}

}  // namespace mj::game202
