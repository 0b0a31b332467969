#pragma once
// The engine's shared small services: the cadence log buffer, weighted and percentage random
// choices, counted tile removal and a set test, the day arithmetic of UTC+8, stepping a
// resumable task on the scheduler, and the creation of a player's decision object.
//
// Every random choice takes the engine's generator, so a seed fixes every decision.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/configs/fromExcel/WeightedPick.h"
#include "engine/base/Scheduler.h"
#include "platform/value/Value.h"

namespace mj::zn {

using ZnRandom = excel::Random;

class ZnEngine;
class data_zn;         // a player's decision object (smart play)
class data_zn_params;  // a player's per-hand parameters

// The lines an engine operation returns to its caller.
using ZnLogLines = std::vector<std::string>;

// One step of a resumable task: not finished yet, or finished with its results (a failure is a
// step that throws; its text becomes the result).
struct ZnTaskStep {
  bool finished = false;
  Value results = Value::list();

  static ZnTaskStep pause() { return {}; }
  static ZnTaskStep done(Value results = Value::list()) { return {true, std::move(results)}; }
};
using ZnResumableTask = std::function<ZnTaskStep()>;
// Receives [success flag, returned values... or the failure text].
using ZnAsyncCallback = std::function<void(const Value& results)>;

// Makes a decision object of one class for the engine that asks, over the player's params.
using ZnDataFactory =
    std::function<std::shared_ptr<data_zn>(ZnEngine& engine, std::shared_ptr<const data_zn_params> params)>;

class util_zn {
 public:
  // -- the cadence log: one buffer, cleared and filled by each cadence operation
  void addLog(std::string text);
  // The buffer itself; a later clearLog leaves a list obtained here with its lines.
  std::shared_ptr<const ZnLogLines> getLog() const { return cadenceLog_; }
  void clearLog() { cadenceLog_ = std::make_shared<ZnLogLines>(); }

  // -- random choices
  // False for no percentage; else whether a whole number drawn from 1 to 100 is at most it.
  static bool randomWithPro(std::optional<std::int64_t> percent, ZnRandom& rng);
  struct WeightPick {
    std::size_t position = 0;  // counted from 1; 0 when nothing was chosen
    std::int64_t total = 0;
  };
  // A position by weight: r drawn from 1 to the total (the sum unless a total is given), the
  // first position whose running sum reaches r. Weights below 0 count as 0.
  static WeightPick randomWithWeight(std::span<const std::int64_t> weights, ZnRandom& rng,
                                     std::optional<std::int64_t> total = std::nullopt);
  struct KeyPick {
    std::optional<std::string> key;
    std::int64_t total = 0;
  };
  // A key of a weight map (keys in the map's order; the order changes no key's chance).
  static KeyPick randomWithWeightMap(const Value& weights, ZnRandom& rng);
  // The same over typed (key, weight) entries.
  static std::optional<std::int64_t> randomWithWeightEntries(
      std::span<const std::pair<std::int64_t, std::int64_t>> entries, ZnRandom& rng);

  // -- lists of tiles
  // Removes n copies of `card`, the last occurrences first; false (list unchanged) when fewer
  // than n are there.
  static bool removeCard(std::vector<int>& list, int card, int count);
  // Every distinct value of b occurs in a.
  static bool isContainSet(std::span<const int> a, std::span<const int> b);

  // -- days of UTC+8
  static std::int64_t getDay(std::optional<std::int64_t> time);
  static std::int64_t getDeltaDay(std::optional<std::int64_t> t1, std::optional<std::int64_t> t2);
  static bool isSameDay(std::optional<std::int64_t> t1, std::optional<std::int64_t> t2);

  // -- stepping a resumable task, one step per scheduler tick (interval 0: every frame)
  static eng::TimerId async(eng::Scheduler& scheduler, ZnResumableTask task, ZnAsyncCallback callback = {},
                            double interval = 0);
  // The engine's own scheduler (the director's).
  static eng::TimerId async(ZnResumableTask task, ZnAsyncCallback callback = {}, double interval = 0);
  // Stops the stepping; the callback is not called.
  static void cancelAsync(eng::Scheduler& scheduler, eng::TimerId handle);
  static void cancelAsync(eng::TimerId handle);

  // -- decision objects
  // "data_zn_best" 1, "data_zn_good" 2, "data_zn_bad" 4, "data_zn_normal" otherwise.
  static std::string_view levelToFileName(std::optional<std::int64_t> level);
  // ZN_ROOT_PATH + "zn.wf%02d." + file name: the class module of a game type and level.
  static std::string znDataModulePath(std::int64_t wfId, std::optional<std::int64_t> level);
  // Smart play registers one class per game type and level file name.
  static void registerZnDataClass(std::int64_t wfId, std::string_view fileName, ZnDataFactory factory);
  static void clearZnDataClassesForTests();
  // A new decision object for the player, of the class of the game type and the params' level;
  // nothing (and a log line) when no such class is registered.
  static std::shared_ptr<data_zn> newZnData(ZnEngine& engine, std::int64_t wfId,
                                            std::shared_ptr<const data_zn_params> params);

 private:
  std::shared_ptr<ZnLogLines> cadenceLog_ = std::make_shared<ZnLogLines>();
};

}  // namespace mj::zn
