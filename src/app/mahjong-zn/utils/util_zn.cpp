/*
 * Makes random picks, edits tile lists, compares days, steps resumable tasks and creates decision
 * objects for the rest of the engine. The random picks draw from a generator the caller passes in;
 * the map version reduces its input to a plain weight list and maps the chosen position back to a
 * key. async wraps a task in a timer closure that steps it until it finishes or throws, then
 * removes the timer and reports the outcome. Decision objects come from one process-wide table: a
 * factory must be registered before newZnData can find it, and both sides build their key with
 * classKey so that they agree.
 */
#include "app/mahjong-zn/utils/util_zn.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <map>

#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/zn/base/data_zn_params.h"
#include "app/utils/RZTime.h"
#include "engine/Director.h"

namespace mj::zn {
namespace {

// The table is built on the first call, so a registration that runs during static initialization
// finds it ready.
std::map<std::string, ZnDataFactory, std::less<>>& znDataClasses() {
  static std::map<std::string, ZnDataFactory, std::less<>> classes;
  return classes;
}

// "wf" and the game type of at least two digits, a dot and the class file ("wf01.data_zn_best").
// Written by hand: every player's decision object of every hand is found by it.
std::string classKey(std::int64_t wfId, std::string_view fileName) {
  // 24 characters hold any 64-bit value (a sign and 19 digits). to_chars writes no terminator, so
  // the length comes from the end pointer: 1 gives "wf01.", 12 gives "wf12.".
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, wfId).ptr;
  std::string key = "wf";
  if (end - digits < 2) key += '0';
  key.append(digits, static_cast<std::size_t>(end - digits));
  key += '.';
  key += fileName;
  return key;
}

}  // namespace

void util_zn::addLog(std::string text) { cadenceLog_->push_back(std::move(text)); }

bool util_zn::randomWithPro(std::optional<std::int64_t> percent, ZnRandom& rng) {
  if (!percent) return false;
  // With 30, draws 1 to 30 succeed. A percentage of 0 or less still uses up a draw, which matters
  // when a seeded sequence must be repeated.
  return excel::uniformInt(1, 100, rng) <= *percent;
}

util_zn::WeightPick util_zn::randomWithWeight(std::span<const std::int64_t> weights, ZnRandom& rng,
                                              std::optional<std::int64_t> total) {
  if (weights.empty()) return {0, 0};
  std::int64_t sum = 0;
  for (auto w : weights) sum += std::max<std::int64_t>(w, 0);
  // A given total of 0 counts as not given, so the sum of the weights is used.
  const std::int64_t used = total && *total != 0 ? *total : sum;
  if (used <= 0) return {0, used};
  const std::int64_t r = excel::uniformInt(1, used, rng);
  std::int64_t running = 0;
  // Weights {3, 0, 5} sum to 8: r from 1 to 3 gives position 1, r from 4 to 8 gives position 3. A
  // zero weight leaves the running sum unchanged, so it is never the first to reach r.
  for (std::size_t i = 0; i < weights.size(); ++i) {
    running += std::max<std::int64_t>(weights[i], 0);
    if (running >= r) return {i + 1, used};
  }
  // Reached when the given total is larger than the sum: with weights {3, 5} and total 10, r of 9
  // or 10 chooses nothing.
  return {0, used};
}

util_zn::KeyPick util_zn::randomWithWeightMap(const Value& weights, ZnRandom& rng) {
  if (!weights.isMap()) return {std::nullopt, 0};
  const auto& entries = weights.entries();
  std::vector<std::int64_t> list;
  list.reserve(entries.size());
  // A weight that is not a number becomes 0 instead of being skipped, so list positions keep
  // matching map entries. Fractions are cut off.
  for (const auto& [key, w] : entries) list.push_back(w.toNumber() ? static_cast<std::int64_t>(*w.toNumber()) : 0);
  const WeightPick pick = randomWithWeight(list, rng);
  if (pick.position == 0) return {std::nullopt, pick.total};
  auto it = entries.begin();
  std::advance(it, static_cast<std::ptrdiff_t>(pick.position - 1));
  return {it->first, pick.total};
}

std::optional<std::int64_t> util_zn::randomWithWeightEntries(
    std::span<const std::pair<std::int64_t, std::int64_t>> entries, ZnRandom& rng) {
  auto picked = excel::pickWeightedBy(
      entries, [](const auto& e) { return e.second; }, rng);
  if (!picked) return std::nullopt;
  return entries[*picked].first;
}

bool util_zn::removeCard(std::vector<int>& list, int card, int count) {
  if (count <= 0) return true;
  // Counting before erasing is what leaves the list untouched on failure.
  if (std::count(list.begin(), list.end(), card) < count) return false;
  int left = count;
  // Walking from the back keeps the indexes still to be visited valid after an erase.
  for (auto i = list.size(); i > 0 && left > 0; --i) {
    if (list[i - 1] == card) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i - 1));
      --left;
    }
  }
  return true;
}

bool util_zn::isContainSet(std::span<const int> a, std::span<const int> b) {
  // Copies are not counted: {5, 5} is contained in {5}. An empty b is contained in everything.
  return std::all_of(b.begin(), b.end(), [&](int v) { return std::find(a.begin(), a.end(), v) != a.end(); });
}

std::int64_t util_zn::getDay(std::optional<std::int64_t> time) { return time ? RZTime::GetDay(*time) : 0; }

std::int64_t util_zn::getDeltaDay(std::optional<std::int64_t> t1, std::optional<std::int64_t> t2) {
  // A missing time gives 0, the same answer as two times on one day; isSameDay tells the cases
  // apart by returning false.
  if (!t1 || !t2) return 0;
  return getDay(t1) - getDay(t2);
}

bool util_zn::isSameDay(std::optional<std::int64_t> t1, std::optional<std::int64_t> t2) {
  if (!t1 || !t2) return false;
  return getDay(t1) == getDay(t2);
}

eng::TimerId util_zn::async(eng::Scheduler& scheduler, ZnResumableTask task, ZnAsyncCallback callback,
                            double interval) {
  // The closure needs its own timer id, which exists only after schedule returns, so both sides
  // share this cell and it is filled in afterwards.
  auto handle = std::make_shared<eng::TimerId>(eng::kInvalidTimer);
  auto tick = [&scheduler, handle, task = std::move(task), callback = std::move(callback)](float) {
    Value results = Value::list();
    try {
      ZnTaskStep step = task();
      if (!step.finished) return;
      results.push(true);
      for (const auto& v : step.results.items()) results.push(v);
    } catch (const std::exception& e) {
      results.push(false);
      results.push(std::string(e.what()));
    }
    print_zn("util_zn async finished: %s", results[1].toString());
    // Taken out of the timer first: the callback may start new work on the scheduler.
    auto done = callback;
    // Unscheduling may destroy this closure and the callback it holds, so the call below uses the
    // local copy. It is also outside the try, so an exception from the callback is not reported as
    // a failed task.
    scheduler.unschedule(*handle);
    if (done) done(results);
  };
  *handle = scheduler.schedule(std::move(tick), interval);
  return *handle;
}

eng::TimerId util_zn::async(ZnResumableTask task, ZnAsyncCallback callback, double interval) {
  return async(eng::Director::instance().scheduler(), std::move(task), std::move(callback), interval);
}

void util_zn::cancelAsync(eng::Scheduler& scheduler, eng::TimerId handle) { scheduler.unschedule(handle); }

void util_zn::cancelAsync(eng::TimerId handle) { cancelAsync(eng::Director::instance().scheduler(), handle); }

std::string_view util_zn::levelToFileName(std::optional<std::int64_t> level) {
  if (level == 1) return "data_zn_best";
  if (level == 2) return "data_zn_good";
  if (level == 4) return "data_zn_bad";
  return "data_zn_normal";
}

std::string util_zn::znDataModulePath(std::int64_t wfId, std::optional<std::int64_t> level) {
  return std::string(ZN_ROOT_PATH) + "zn." + classKey(wfId, levelToFileName(level));
}

void util_zn::registerZnDataClass(std::int64_t wfId, std::string_view fileName, ZnDataFactory factory) {
  // Registering the same game type and file name again replaces the earlier factory.
  znDataClasses().insert_or_assign(classKey(wfId, fileName), std::move(factory));
}

void util_zn::clearZnDataClassesForTests() { znDataClasses().clear(); }

std::shared_ptr<data_zn> util_zn::newZnData(ZnEngine& engine, std::int64_t wfId,
                                            std::shared_ptr<const data_zn_params> params) {
  // The level is read first because params is moved into the factory at the end. Without params
  // the level is empty and the normal class is chosen.
  const std::optional<std::int64_t> level = params ? params->getLevel() : std::nullopt;
  const auto& classes = znDataClasses();
  auto it = classes.find(classKey(wfId, levelToFileName(level)));
  // An empty factory is treated like a missing one, since calling it would throw.
  if (it == classes.end() || !it->second) {
    print_zn("Error: no decision class %s", znDataModulePath(wfId, level));
    return nullptr;
  }
  return it->second(engine, std::move(params));
}

}  // namespace mj::zn
