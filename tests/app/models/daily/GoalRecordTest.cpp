// One goal with progress for the achievements and the day tasks: the state of a goal, and the
// two records reading the same server entry alike.

#include <gtest/gtest.h>

#include <string>

#include "app/models/achievement/AchievementData.h"
#include "app/models/daily/GoalRecord.h"
#include "app/models/task/TaskData.h"

namespace mj {
namespace {

// Runs each case through goalStateOf() and through both records built from one entry, so a
// difference between the records shows up next to the plain rule.
TEST(GoalRecordTest, AGoalIsClaimableOnceReachedAndClaimedOnlyThen) {
  struct Case {
    std::int64_t progress, goal;
    bool claimed;
    GoalState state;
  };
  // Reaching the goal is "at least", so 7 of 3 is claimable, and a goal of 0 is claimable at once
  // with no progress.
  for (const Case& k : {Case{0, 3, false, GoalState::InProgress}, Case{2, 3, false, GoalState::InProgress},
                        Case{2, 3, true, GoalState::InProgress},  // marked claimed short of the goal
                        Case{3, 3, false, GoalState::Claimable}, Case{7, 3, false, GoalState::Claimable},
                        Case{3, 3, true, GoalState::Claimed}, Case{0, 0, false, GoalState::Claimable}}) {
    // Names the failing case in the test output, for example "2/3 claimed".
    SCOPED_TRACE(std::to_string(k.progress) + "/" + std::to_string(k.goal) + (k.claimed ? " claimed" : ""));
    EXPECT_EQ(goalStateOf(k.progress, k.goal, k.claimed), k.state);
    const Value entry = Value::map({{"id", 7},
                                    {"progress", k.progress},
                                    {"done", k.claimed},
                                    {"maxProgress", k.goal},
                                    {"content", "c"},
                                    {"items", Value::list({Value::map({{"id", 101}, {"count", 5}})})}});
    auto achievement = AchievementData::make(entry);
    auto task = TaskData::make(entry);
    // An achievement marked claimed is claimed even short of its target.
    EXPECT_EQ(achievement->goalState(), k.claimed ? GoalState::Claimed : k.state);
    // This looks at progress alone: at 3 of 3 and already claimed it is still true, while the red
    // point below is off because nothing is left to claim.
    EXPECT_EQ(achievement->isReward(), k.progress >= k.goal);
    EXPECT_EQ(achievement->isHasRewardRedPoint(), k.state == GoalState::Claimable);
    // Both records keep the goal the same way.
    EXPECT_EQ(achievement->toTable(), task->toTable());
    EXPECT_EQ(achievement->getItemDataArr(), task->getItemDataArr());
    // The task hands back the raw claimed mark. For 2 of 3 marked claimed, goalStateOf() therefore
    // gives InProgress, where the achievement's own goalState() gives Claimed.
    EXPECT_EQ(goalStateOf(task->getProgress(), task->getMaxProgress(), task->getDone()), k.state);
  }
}

TEST(GoalRecordTest, EachRecordKeepsItsOwnFieldsBesideTheGoal) {
  // One entry carries the fields of both kinds, so each record has to pick out its own. It has no
  // items and no progress, which the last checks rely on.
  const Value entry = Value::map({{"id", 9},
                                  {"name", "n"},
                                  {"type", 2},
                                  {"isSpecial", true},
                                  {"mode", 1},
                                  {"weight", 4},
                                  {"priority", 3},
                                  {"taskContent", "t"},
                                  {"icon", ""},
                                  {"actionId", 5},
                                  {"params", Value::map({{"a", 1}})}});
  auto achievement = AchievementData::make(entry);
  auto task = TaskData::make(entry);
  EXPECT_EQ(achievement->getAchievementId(), 9);
  EXPECT_EQ(achievement->getName(), "n");
  EXPECT_EQ(achievement->getType(), 2);
  EXPECT_EQ(task->getTaskId(), 9);
  EXPECT_TRUE(task->getIsSpecial());
  EXPECT_EQ(task->getMode(), 1);
  EXPECT_EQ(task->getWeight(), 4);
  EXPECT_EQ(task->getPriority(), 3);
  EXPECT_EQ(task->getTaskContent(), "t");
  // Both records are read through their common base. The casts are needed because the braced list
  // must have a single element type.
  for (const GoalRecord* goal :
       {static_cast<const GoalRecord*>(achievement.get()), static_cast<const GoalRecord*>(task.get())}) {
    EXPECT_EQ(goal->getActionId(), 5);
    EXPECT_EQ(goal->getParams(), Value::map({{"a", 1}}));
    EXPECT_FALSE(goal->hasAwardItems());
    // Without items in the entry there is no award, yet the item data is still a list, so callers
    // can loop over it without a check.
    EXPECT_TRUE(goal->getItemDataArr().isList());
  }
}

}  // namespace
}  // namespace mj
