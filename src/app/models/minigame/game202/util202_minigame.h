#pragma once
// util202_minigame: the small services every module of the game-202 engine shares: the trace of
// the current operation, weighted random choices on the engine's generator and the UTC+8 day
// numbers the player record's day part is kept by.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/configs/fromExcel/WeightedPick.h"
#include "platform/value/Value.h"

namespace mj::game202 {

using Game202Random = excel::Random;
// The lines an engine operation returns to its caller.
using TraceLines = std::vector<std::string>;

class util202_minigame {
 public:
  explicit util202_minigame(Game202Random& random) : random_(random) {}

  // -- the trace: one list shared by the whole engine
  void addLog(std::string line) { log_.push_back(std::move(line)); }
  // A copy: a later clearLog leaves it as it was.
  TraceLines getLog() const { return log_; }
  void clearLog() { log_.clear(); }
  // The lines so far, leaving the trace empty.
  TraceLines takeLog();

  // -- weighted choices; r is drawn from 1 to the total and the first entry whose running sum
  // reaches it is chosen, so each entry wins with chance weight / total.
  struct WeightPick {
    std::size_t position = 0;  // counted from 1; 0 when nothing was chosen
    std::int64_t total = 0;
  };
  // Over a list of weights; the total is the given one, or the sum when none (or 0) is given.
  // A given total above the sum leaves a share in which nothing is chosen.
  WeightPick randomWithWeight(std::span<const std::int64_t> weights, std::optional<std::int64_t> total = std::nullopt);
  // A key of a map of key -> whole-number weight; nothing for an absent or empty map or a total
  // of 0. Weights that are not whole numbers count as 0.
  std::optional<std::string> randomWithWeightMap(const Value& weights);

  // -- days begin at midnight UTC+8
  static std::int64_t getDay(std::int64_t time);
  // A missing time (absent, not a number) is never on the same day.
  static bool isSameDay(const Value& a, const Value& b);

 private:
  Game202Random& random_;
  TraceLines log_;
};

}  // namespace mj::game202
