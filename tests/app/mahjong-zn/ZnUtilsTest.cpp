// The engine's shared utilities: random choices, tile removal, UTC+8 days, stepping a task on the
// scheduler, and the routing of decision objects.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ZnTestSupport.h"
#include "app/mahjong-zn/utils/util_zn.h"
#include "app/mahjong-zn/zn/base/data_zn_params.h"
#include "engine/base/Scheduler.h"

namespace mj::zn {
namespace {

// Pins down the helpers the dealing engine relies on, from chances and weighted draws to tile
// lists, calendar days, data class lookup, scheduled tasks and the log buffer. Draws use seeded
// generators, with exact checks where the outcome is certain and a tolerance where it is a share.
// The data classes sit in a registry shared by the whole process, so its test clears it before and
// after. Tasks run on a local scheduler that moves only when a test plays a frame, which lets
// steps be counted against frames.
TEST(ZnUtilZn, PercentChances) {
  ZnRandom rng(7);
  int zero = 0, full = 0, half = 0;
  for (int i = 0; i < 2000; ++i) {
    zero += util_zn::randomWithPro(0, rng);
    full += util_zn::randomWithPro(100, rng);
    half += util_zn::randomWithPro(50, rng);
    // A missing chance counts as no chance, and values outside 0 to 100 act like the nearer end.
    EXPECT_FALSE(util_zn::randomWithPro(std::nullopt, rng));
    EXPECT_FALSE(util_zn::randomWithPro(-5, rng));
    EXPECT_TRUE(util_zn::randomWithPro(150, rng));
  }
  EXPECT_EQ(zero, 0);
  EXPECT_EQ(full, 2000);
  // The standard deviation over 2000 even draws is about 22, so a margin of 120 is more than five
  // of them.
  EXPECT_NEAR(half, 1000, 120);
}

TEST(ZnUtilZn, WeightedPositions) {
  ZnRandom rng(11);
  using W = std::vector<std::int64_t>;
  auto pick = util_zn::randomWithWeight(W{}, rng);
  // Positions count from 1, which leaves 0 to say that nothing was chosen.
  EXPECT_EQ(pick.position, 0u);
  EXPECT_EQ(pick.total, 0);
  pick = util_zn::randomWithWeight(W{0, 0}, rng);
  EXPECT_EQ(pick.position, 0u);
  EXPECT_EQ(pick.total, 0);
  int first = 0, none = 0, second = 0;
  for (int i = 0; i < 2000; ++i) {
    pick = util_zn::randomWithWeight(W{0, 5}, rng);
    // The first weight is 0 and can't be drawn, so the second entry wins at every draw.
    EXPECT_EQ(pick.position, 2u);
    EXPECT_EQ(pick.total, 5);
    // A caller's total beyond the sum leaves the rest unchosen.
    pick = util_zn::randomWithWeight(W{5}, rng, 10);
    EXPECT_EQ(pick.total, 10);
    (pick.position == 1 ? first : none)++;
    second += util_zn::randomWithWeight(W{1, 3}, rng).position == 2;
  }
  EXPECT_NEAR(first, 1000, 120);
  EXPECT_NEAR(none, 1000, 120);
  // Weights 1 and 3 give the second entry 3/4 of 2000 draws, which is 1500.
  EXPECT_NEAR(second, 1500, 100);
}

TEST(ZnUtilZn, WeightedKeys) {
  ZnRandom rng(3);
  for (int i = 0; i < 200; ++i) {
    auto pick = util_zn::randomWithWeightMap(Value::map({{"a", 0}, {"b", 3}}), rng);
    EXPECT_EQ(pick.key, "b");
    EXPECT_EQ(pick.total, 3);
  }
  auto none = util_zn::randomWithWeightMap(Value::map(), rng);
  EXPECT_FALSE(none.key);
  EXPECT_EQ(none.total, 0);
  // A null value is treated like an empty map: no key, and no failure.
  EXPECT_FALSE(util_zn::randomWithWeightMap(Value(), rng).key);
  EXPECT_FALSE(util_zn::randomWithWeightMap(Value::map({{"a", 0}}), rng).key);
  // The same seed gives the same keys.
  ZnRandom a(99), b(99);
  const Value weights = Value::map({{"0", 50}, {"11", 30}, {"21", 20}});
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(util_zn::randomWithWeightMap(weights, a).key, util_zn::randomWithWeightMap(weights, b).key);
}

TEST(ZnUtilZn, CountedRemovalAndSets) {
  std::vector<int> list = {1, 2, 1, 3, 1};
  EXPECT_TRUE(util_zn::removeCard(list, 1, 2));
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));  // the last two went first
  list = {1, 2, 1, 3, 1};
  // The list holds three 1s and four are asked for, so the call refuses and removes none. A
  // partial removal would leave the hand in a state the caller can't undo.
  EXPECT_FALSE(util_zn::removeCard(list, 1, 4));
  EXPECT_EQ(list, (std::vector<int>{1, 2, 1, 3, 1}));
  EXPECT_TRUE(util_zn::removeCard(list, 1, 0));
  EXPECT_EQ(list, (std::vector<int>{1, 2, 1, 3, 1}));

  using L = std::vector<int>;
  // Repeats don't count: one 2 in the first list is enough for two in the second. An empty second
  // list is contained in anything.
  EXPECT_TRUE(util_zn::isContainSet(L{1, 2}, L{2, 2, 1}));
  EXPECT_FALSE(util_zn::isContainSet(L{1}, L{1, 3}));
  EXPECT_TRUE(util_zn::isContainSet(L{1}, L{}));
}

TEST(ZnUtilZn, DaysOfUtcPlus8) {
  const std::int64_t midnight = 16 * 3600;  // 1970-01-02 00:00 in UTC+8
  // 57600 s plus the 8 hour shift of 28800 s is 86400 s, exactly one day; a second earlier still
  // belongs to day 0.
  EXPECT_EQ(util_zn::getDay(midnight), 1);
  EXPECT_EQ(util_zn::getDay(midnight - 1), 0);
  EXPECT_EQ(util_zn::getDay(std::nullopt), 0);
  EXPECT_TRUE(util_zn::isSameDay(midnight, midnight + 86399));
  EXPECT_FALSE(util_zn::isSameDay(midnight - 1, midnight));
  EXPECT_FALSE(util_zn::isSameDay(midnight, std::nullopt));
  // Calendar days are subtracted, not elapsed time: day 8 minus day 0 is 8, though only one second
  // more than 7 days has passed.
  EXPECT_EQ(util_zn::getDeltaDay(midnight + 7 * 86400, midnight - 1), 8);
  // With a time missing the difference is 0, not the -1 that day 0 minus day 1 would give.
  EXPECT_EQ(util_zn::getDeltaDay(std::nullopt, midnight), 0);
}

TEST(ZnUtilZn, LevelFileNames) {
  EXPECT_EQ(util_zn::levelToFileName(1), "data_zn_best");
  EXPECT_EQ(util_zn::levelToFileName(2), "data_zn_good");
  EXPECT_EQ(util_zn::levelToFileName(4), "data_zn_bad");
  // Level 3, an unknown level and a missing level share the normal file, so a bad level still
  // leads to a usable name.
  for (auto level : {std::optional<std::int64_t>(3), std::optional<std::int64_t>(7), std::optional<std::int64_t>()}) {
    EXPECT_EQ(util_zn::levelToFileName(level), "data_zn_normal");
  }
  EXPECT_EQ(util_zn::znDataModulePath(2, 1), "app.mahjong-zn.zn.wf02.data_zn_best");
  // The game type takes two digits at least, a sign counting as one.
  const std::pair<std::int64_t, const char*> types[] = {{0, "wf00"},    {6, "wf06"},  {10, "wf10"},
                                                        {123, "wf123"}, {-5, "wf-5"}, {-12, "wf-12"}};
  for (const auto& [wfId, head] : types) {
    EXPECT_EQ(util_zn::znDataModulePath(wfId, 4), std::string("app.mahjong-zn.zn.") + head + ".data_zn_bad") << wfId;
  }
}

TEST(ZnUtilZn, DecisionObjectsComeFromTheClassOfGameTypeAndLevel) {
  testing::ZnFixture z;
  util_zn::clearZnDataClassesForTests();
  std::vector<std::string> made;
  // Builds factories that note their name and the k they were handed, then return null. The notes
  // in made are the evidence of which class was picked and that the parameters reached it.
  auto factory = [&made](std::string name) {
    return [&made, name](ZnEngine&, std::shared_ptr<const data_zn_params> params) {
      made.push_back(name + ":" + std::to_string(params->get("k").asInt()));
      return std::shared_ptr<data_zn>();
    };
  };
  util_zn::registerZnDataClass(2, "data_zn_best", factory("wf02 best"));
  util_zn::registerZnDataClass(2, "data_zn_normal", factory("wf02 normal"));
  util_zn::registerZnDataClass(3, "data_zn_best", factory("wf03 best"));
  util_zn::newZnData(*z.engine, 2, std::make_shared<data_zn_params>(Value::map({{"level", 1}, {"k", 5}})));
  util_zn::newZnData(*z.engine, 2, std::make_shared<data_zn_params>(Value::map({{"level", 3}, {"k", 6}})));
  util_zn::newZnData(*z.engine, 3, std::make_shared<data_zn_params>(Value::map({{"level", 1}, {"k", 7}})));
  // No class for this level: nothing is made.
  EXPECT_EQ(util_zn::newZnData(*z.engine, 3, std::make_shared<data_zn_params>(Value::map({{"level", 2}, {"k", 8}}))),
            nullptr);
  util_zn::clearZnDataClassesForTests();
  // The factories return null as well, so the null result above doesn't settle the matter; three
  // entries and no fourth show that no factory ran for level 2.
  EXPECT_EQ(made, (std::vector<std::string>{"wf02 best:5", "wf02 normal:6", "wf03 best:7"}));
}

// One frame of 1/60 s.
void frame(eng::Scheduler& s) {
  s.beginFrame();
  s.update(1.0 / 60.0);
}

TEST(ZnUtilZn, AsyncStepsOncePerTickAndReportsTheResults) {
  eng::Scheduler scheduler;
  int steps = 0;
  std::optional<Value> reported;
  util_zn::async(
      scheduler,
      [&steps] {
        ++steps;
        return steps < 3 ? ZnTaskStep::pause() : ZnTaskStep::done(Value::list({"ok", 3}));
      },
      [&](const Value& results) { reported = results; });
  for (int i = 0; i < 2; ++i) frame(scheduler);
  // One step per frame: two frames bring two pauses, and the callback has not been called.
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(reported);
  for (int i = 0; i < 3; ++i) frame(scheduler);
  EXPECT_EQ(steps, 3);  // no step after the last
  ASSERT_TRUE(reported);
  // The report puts a success flag in front of the values the task finished with.
  EXPECT_EQ(*reported, Value::list({true, "ok", 3}));
}

TEST(ZnUtilZn, AsyncStopsAtAFailedStep) {
  eng::Scheduler scheduler;
  int steps = 0;
  std::optional<Value> reported;
  const auto handle = util_zn::async(
      scheduler,
      [&steps]() -> ZnTaskStep {
        // The throw in the second step must not escape into the frame loop. It ends the task and
        // reaches the callback as false followed by the exception's text.
        if (++steps == 2) throw std::runtime_error("broken rule");
        return ZnTaskStep::pause();
      },
      [&](const Value& results) { reported = results; });
  for (int i = 0; i < 5; ++i) frame(scheduler);
  EXPECT_EQ(steps, 2);
  ASSERT_TRUE(reported);
  EXPECT_EQ(*reported, Value::list({false, "broken rule"}));
  EXPECT_FALSE(scheduler.isScheduled(handle));
}

TEST(ZnUtilZn, CancelledTasksNeverReport) {
  eng::Scheduler scheduler;
  int steps = 0;
  bool reported = false;
  const auto handle = util_zn::async(
      scheduler, [&steps] { return ++steps < 10 ? ZnTaskStep::pause() : ZnTaskStep::done(); },
      [&](const Value&) { reported = true; }, 0);
  frame(scheduler);
  util_zn::cancelAsync(scheduler, handle);
  for (int i = 0; i < 20; ++i) frame(scheduler);
  // The task needed ten steps and got one before it was cancelled, so neither another step nor the
  // callback may follow in the next 20 frames.
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(reported);
}

TEST(ZnUtilZn, LogBufferHandsOutItsListAndStartsAfresh) {
  util_zn utils;
  utils.addLog("a");
  // The list is held through a pointer. Clearing has to start a new list instead of emptying this
  // one, or a reader that took the log earlier would lose its lines.
  const auto before = utils.getLog();
  utils.clearLog();
  utils.addLog("b");
  EXPECT_EQ(*before, (ZnLogLines{"a"}));
  EXPECT_EQ(*utils.getLog(), (ZnLogLines{"b"}));
}

}  // namespace
}  // namespace mj::zn
