/*
 * Runs TaskManager against a small fixed task table, so that expected counts can be worked out by
 * hand. Progress reaches the manager through updateTaskInfo, or as replies and pushes from a test
 * server, and is joined with the table rows by id. The tests then read back the merged tasks, the
 * unread count, the ids stored as claimed today and the recorded events. A server test calls
 * connect() first, sets the reply with answer() before sending the request, and checks state after
 * peer_.until() has seen the event. Event counts add up within a test, so later waits ask for 2 or
 * 3.
 */
#include <gtest/gtest.h>

#include "DailyTestSupport.h"
#include "app/configs/EventConfig.h"
#include "app/models/task/TaskManager.h"

namespace mj {
namespace {

using dailytest::DailyTest;
using dailytest::EventRecorder;
using dailytest::kUidOfPlayer;

// Builds an award entry in the shape shared by the table's items and the server's replies, so
// whole lists can be compared with Value equality.
Value gold(std::int64_t count) { return Value::map({{"id", 101}, {"count", count}}); }

// The rows vary goal, award and validity separately: row 1 fills the optional columns, row 2 omits
// most of them and gives two awards, row 3 has no items, and row 4 is special. Changing a
// maxProgress or an items list shifts the unread counts expected below.
Value taskRows() {
  return Value::list({
      Value::map({{"id", 1},
                  {"content", "完成3局对局"},
                  {"maxProgress", 3},
                  {"items", Value::list({gold(1000)})},
                  {"actionId", 2},
                  {"params", Value::map({{"hallId", 203}})},
                  {"icon", "http://cdn.test/t1.png"},
                  {"mode", 2},
                  {"taskContent", "在联机场完成3局对局"},
                  {"priority", 1},
                  {"weight", 100}}),
      Value::map({{"id", 2},
                  {"content", "完成10局对局"},
                  {"maxProgress", 10},
                  {"items", Value::list({gold(3000), Value::map({{"id", 201}, {"count", 2}})})},
                  {"actionId", 2}}),
      // Reached but without award: never waiting to be claimed.
      Value::map({{"id", 3}, {"content", "分享一次"}, {"maxProgress", 1}, {"actionId", 30}}),
      Value::map({{"id", 4},
                  {"content", "赢得5局"},
                  {"maxProgress", 5},
                  {"items", Value::list({gold(500)})},
                  {"isSpecial", true}}),
      // No id: not a task.
      Value::map({{"content", "无效"}, {"maxProgress", 1}}),
  });
}

// The done flag means the award was claimed, not that the goal was reached: serverTask(4, 5,
// false) stands at 5 of 5 and still waits to be claimed, while serverTask(1, 3, true) no longer
// counts as unread.
Value serverTask(std::int64_t id, std::int64_t progress, bool done) {
  return Value::map({{"id", id}, {"progress", progress}, {"done", done}});
}

// A null list and an empty one both give no ids, so tests that care about the difference check the
// pointer itself.
std::vector<std::int64_t> idsOf(const TaskManager::TaskList* tasks) {
  std::vector<std::int64_t> ids;
  if (tasks) {
    for (const auto& t : *tasks) ids.push_back(t->getTaskId());
  }
  return ids;
}

class TaskManagerTest : public DailyTest {
 protected:
  // The factory must be registered before the test first calls tasks(), or the manager would not
  // be built from taskRows().
  void SetUp() override {
    DailyTest::SetUp();
    gMgr().registerManagerFactory(TaskManager::kModulePath, [] { return std::make_shared<TaskManager>(taskRows()); });
  }
  // The registration sits in gMgr(), not in the fixture, so the factory without rows is put back
  // here; otherwise a later test could be handed a manager built from taskRows().
  void TearDown() override {
    DailyTest::TearDown();
    gMgr().registerManagerFactory(TaskManager::kModulePath, [] { return std::make_shared<TaskManager>(); });
  }
  TaskManager& tasks() { return gMgr().getTaskManager(); }
  // Must spell the key exactly as the manager does. The uid at its end keeps the claimed ids of
  // two players apart.
  std::string doneKey() const { return "todayDidDoneTaskIdList" + std::to_string(kUidOfPlayer); }
  EventRecorder events_{TaskManager::kEventResponseTaskInfo, TaskManager::kEventResponseTaskAward,
                        TaskManager::kEventResponseAllTaskAward, TaskManager::kEventOnPublishTask,
                        TaskManager::kEventDidUpdateTaskIsHasUnread};
};

TEST_F(TaskManagerTest, ConfigurationTasksCarryTheirTableRows) {
  auto first = tasks().getTaskConfigDataWithId(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->getContent(), "完成3局对局");
  EXPECT_EQ(first->getMaxProgress(), 3);
  EXPECT_EQ(first->getActionId(), 2);
  EXPECT_EQ(first->getParamsTable()["hallId"].asInt(), 203);
  EXPECT_EQ(first->getItemDataArr(), Value::list({gold(1000)}));
  EXPECT_EQ(first->getIconUrl(), "http://cdn.test/t1.png");
  EXPECT_EQ(first->getMode(), 2);
  EXPECT_EQ(first->getTaskContent(), "在联机场完成3局对局");
  // The table form holds just id, progress and done, and a task taken from the configuration
  // starts at 0 and unclaimed.
  EXPECT_EQ(first->toTable(), Value::map({{"id", 1}, {"progress", 0}, {"done", false}}));
  EXPECT_TRUE(tasks().getTaskConfigDataWithId(4)->getIsSpecial());
  EXPECT_TRUE(tasks().getTaskConfigDataWithId(3)->getItemDataArr().empty());
  EXPECT_FALSE(tasks().getTaskConfigDataWithId(std::nullopt));
  EXPECT_FALSE(tasks().getTaskConfigDataWithId(99));
  // The row without an id must not end up filed under 0.
  EXPECT_FALSE(tasks().getTaskConfigDataWithId(0));
}

TEST_F(TaskManagerTest, TheSystemInformationListIsFilteredCountedAndRemembered) {
  // Called for its side effect: once the manager exists, the updateTaskInfo link checked next is
  // expected to be set.
  tasks();
  ASSERT_TRUE(accountLinks().updateTaskInfo);
  accountLinks().updateTaskInfo(
      Value::list({serverTask(4, 5, false), serverTask(77, 9, false), serverTask(3, 1, false), serverTask(1, 3, true),
                   serverTask(2, 10, false), serverTask(88, 0, true)}));
  // Ids 77 and 88 have no table row and are dropped; the rest keep the order the server sent, not
  // the order of the table.
  EXPECT_EQ(idsOf(tasks().getAllTaskData()), (std::vector<std::int64_t>{4, 3, 1, 2}));
  // 4 and 2 reached with an award; 3 has none; 1 is claimed.
  EXPECT_EQ(tasks().getUnreadNum(), 2);
  EXPECT_TRUE(tasks().getIsHasUnread());
  EXPECT_EQ(getTodayValue(doneKey()), Value::list({1}));
  EXPECT_EQ(tasks().getTodayDoneTaskIds(), (std::vector<std::int64_t>{1}));
  // One update raises one unread event, and reading the count does not raise another.
  EXPECT_EQ(events_.count(TaskManager::kEventDidUpdateTaskIsHasUnread), 1u);
  const Value event = lastEvent(events_, TaskManager::kEventResponseTaskInfo);
  EXPECT_EQ(event["code"].asInt(), 200);
  // The event carries the filtered list, 4 entries out of the 6 sent, so index 2 is task 1.
  EXPECT_EQ(event["data"].size(), 4u);
  EXPECT_EQ(event["data"][2], Value::map({{"id", 1}, {"progress", 3}, {"done", true}}));

  // Logged out, the red point reads off whatever the count.
  loggedIn_ = false;
  EXPECT_FALSE(tasks().getIsHasUnread());
  EXPECT_EQ(tasks().getUnreadNum(), 2);

  // A missing or empty list leaves no tasks and nothing claimed.
  for (const Value& list : {Value(), Value::list()}) {
    tasks().updateTaskInfo(list);
    // After an update the list exists even when it is empty; a null pointer is kept for the time
    // before any list has arrived.
    ASSERT_TRUE(tasks().getAllTaskData());
    EXPECT_TRUE(tasks().getAllTaskData()->empty());
    // The stored ids are overwritten, not merged: the 1 claimed above is gone.
    EXPECT_EQ(getTodayValue(doneKey()), Value::list());
    EXPECT_EQ(tasks().getUnreadNum(), 0);
  }
}

TEST_F(TaskManagerTest, UndoneTasksFollowTheClaimedListOfToday) {
  // Nothing claimed today and no list yet.
  EXPECT_FALSE(tasks().getAllTaskData());
  EXPECT_TRUE(tasks().hasUndoneTask());
  // Claimed earlier today (another run): no list yet, nothing to say it is unfinished.
  setTodayValue(doneKey(), Value::list({1}));
  // Without a list the stored ids decide: none gives true, as above, and a single claimed id gives
  // false.
  EXPECT_FALSE(tasks().hasUndoneTask());
  // A push before the day's list keeps what was remembered.
  tasks().onPublishTask(Value::map({{"id", 1}}));
  // No tasks are in memory yet, so rewriting the stored ids from them at this point would erase
  // the 1.
  EXPECT_EQ(getTodayValue(doneKey()), Value::list({1}));

  // Once a list is present its done flags decide: task 2 at 4 of 10 keeps the answer true, and
  // with both claimed it turns false.
  tasks().updateTaskInfo(Value::list({serverTask(1, 3, true), serverTask(2, 4, false)}));
  EXPECT_TRUE(tasks().hasUndoneTask());
  tasks().updateTaskInfo(Value::list({serverTask(1, 3, true), serverTask(2, 10, true)}));
  EXPECT_FALSE(tasks().hasUndoneTask());
  // Another player's list is his own.
  setValue(kUid, 6002);
  // The tasks in memory are still both done, yet the answer is true, because nothing is stored as
  // claimed under uid 6002.
  EXPECT_TRUE(tasks().hasUndoneTask());
}

TEST_F(TaskManagerTest, TheInfoRequestNeedsAUidAndItsAnswerReplacesTheTasks) {
  connect();
  // Refused with a reason before anything is sent; the first request the server sees below already
  // carries the uid.
  EXPECT_EQ(tasks().requestTaskInfo(std::nullopt).reason, kReasonBadArgument);
  answer("user_get_task_info",
         Value::map({{"code", 200}, {"tasks", Value::list({serverTask(2, 10, false), serverTask(9, 1, false)})}}));
  ASSERT_TRUE(tasks().requestTaskInfo(kUidOfPlayer));
  ASSERT_TRUE(peer_.until(events_.heard(TaskManager::kEventResponseTaskInfo, 1)));
  EXPECT_EQ(requests("user_get_task_info").at(0)["uid"].asInt(), kUidOfPlayer);
  EXPECT_EQ(idsOf(tasks().getAllTaskData()), (std::vector<std::int64_t>{2}));
  EXPECT_EQ(tasks().getUnreadNum(), 1);

  answer("user_get_task_info", Value::map({{"code", 500}}));
  ASSERT_TRUE(tasks().requestTaskInfo(kUidOfPlayer));
  ASSERT_TRUE(peer_.until(events_.heard(TaskManager::kEventResponseTaskInfo, 2)));
  EXPECT_EQ(lastEvent(events_, TaskManager::kEventResponseTaskInfo)["code"].asInt(), 500);
  // A failed reply still raises the event, with its code, but leaves the earlier tasks in place.
  EXPECT_EQ(idsOf(tasks().getAllTaskData()), (std::vector<std::int64_t>{2}));

  // The change of day asks again with the stored uid.
  sendMsg(EVENT_CHANGE_DAY, Value());
  // Two accepted requests above plus this one make 3; the refused call does not count.
  ASSERT_TRUE(peer_.until([&] { return server_->count("user_get_task_info") == 3; }));
}

TEST_F(TaskManagerTest, AClaimIsMarkedOnSuccessOrWheneverTheAnswerHandsOutTheAward) {
  connect();
  EXPECT_EQ(tasks().requestTaskAward(kUidOfPlayer, std::nullopt).reason, kReasonBadArgument);
  EXPECT_EQ(tasks().requestTaskAward(std::nullopt, 1).reason, kReasonBadArgument);
  tasks().updateTaskInfo(Value::list({serverTask(1, 3, false), serverTask(2, 10, false), serverTask(4, 5, false)}));
  ASSERT_EQ(tasks().getUnreadNum(), 3);
  struct Case {
    std::int64_t id;
    int code;
    bool withItems;
    bool claimed;
  };
  // The items decide for code 2040: task 2 gets them and is marked, task 4 does not and stays
  // claimable. Unread therefore goes from 3 to 2, then 1, and stays at 1.
  const Case cases[] = {{1, 200, true, true}, {2, 2040, true, true}, {4, 2040, false, false}};
  // Counts the award events heard so far; it grows with each case because the recorder is not
  // reset between them.
  std::size_t n = 0;
  int unread = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Value body = Value::map({{"code", c.code}});
    if (c.withItems) body.set("items", Value::list({gold(700)}));
    answer("user_get_task_award", body);
    ASSERT_TRUE(tasks().requestTaskAward(kUidOfPlayer, c.id));
    ASSERT_TRUE(peer_.until(events_.heard(TaskManager::kEventResponseTaskAward, ++n)));
    EXPECT_EQ(requests("user_get_task_award").back()["id"].asInt(), c.id);
    const Value event = lastEvent(events_, TaskManager::kEventResponseTaskAward);
    EXPECT_EQ(event["code"].asInt(), c.code);
    EXPECT_EQ(event["data"].isAbsent(), !c.withItems);
    if (c.withItems) { EXPECT_EQ(event["data"]["items"], Value::list({gold(700)})); }
    if (c.claimed) --unread;
    EXPECT_EQ(tasks().getUnreadNum(), unread);
    bool done = false;
    // Looks for the claimed flag on the task itself, since the unread count alone would not show
    // which task was marked.
    for (const auto& t : *tasks().getAllTaskData()) done = done || (t->getTaskId() == c.id && t->getDone());
    EXPECT_EQ(done, c.claimed);
  }
  // The claims are remembered for today at once.
  EXPECT_EQ(getTodayValue(doneKey()), Value::list({1, 2}));
}

TEST_F(TaskManagerTest, ClaimingEverythingMarksEachIdTheAnswerNames) {
  connect();
  EXPECT_EQ(tasks().requestAllTaskAward(std::nullopt).reason, kReasonBadArgument);
  tasks().updateTaskInfo(Value::list({serverTask(1, 3, false), serverTask(2, 10, false), serverTask(4, 5, false)}));
  answer("user_get_all_task_award",
         Value::map({{"code", 200}, {"ids", Value::list({1, 4, 55})}, {"items", Value::list({gold(1500)})}}));
  ASSERT_TRUE(tasks().requestAllTaskAward(kUidOfPlayer));
  ASSERT_TRUE(peer_.until(events_.heard(TaskManager::kEventResponseAllTaskAward, 1)));
  // Tasks 1 and 4 are marked and 55, which is not in the list, is ignored: 3 unread minus 2 leaves
  // task 2.
  EXPECT_EQ(tasks().getUnreadNum(), 1);
  EXPECT_EQ(getTodayValue(doneKey()), Value::list({1, 4}));
  EXPECT_EQ(lastEvent(events_, TaskManager::kEventResponseAllTaskAward)["data"]["items"], Value::list({gold(1500)}));

  // Ids in a failed reply must not be applied: task 2 is named here, yet it stays claimable and
  // the count stays at 1.
  answer("user_get_all_task_award", Value::map({{"code", 500}, {"ids", Value::list({2})}}));
  ASSERT_TRUE(tasks().requestAllTaskAward(kUidOfPlayer));
  ASSERT_TRUE(peer_.until(events_.heard(TaskManager::kEventResponseAllTaskAward, 2)));
  EXPECT_EQ(tasks().getUnreadNum(), 1);
  EXPECT_TRUE(lastEvent(events_, TaskManager::kEventResponseAllTaskAward)["data"].isAbsent());
}

TEST_F(TaskManagerTest, ACompletionPushFillsTheTaskAndAnUnknownOneCarriesNoTask) {
  connect();
  // The listener has to be installed before the server pushes, or on_usr_task would go unheard.
  tasks().initPublishListener();
  tasks().updateTaskInfo(Value::list({serverTask(1, 1, false), serverTask(3, 0, false)}));
  ASSERT_EQ(tasks().getUnreadNum(), 0);
  // Baseline taken after the list update, which raises this event too, so the checks below measure
  // the pushes alone.
  const std::size_t recounts = events_.count(TaskManager::kEventDidUpdateTaskIsHasUnread);

  server_->push("on_usr_task", Value::map({{"id", 1}}));
  ASSERT_TRUE(peer_.until(events_.heard(TaskManager::kEventOnPublishTask, 1)));
  // The push names just the id; progress is raised from 1 to the table's maximum of 3, while done
  // stays false because the award is not claimed yet.
  EXPECT_EQ(lastEvent(events_, TaskManager::kEventOnPublishTask)["data"],
            Value::map({{"id", 1}, {"progress", 3}, {"done", false}}));
  EXPECT_EQ(tasks().getUnreadNum(), 1);
  EXPECT_EQ(events_.count(TaskManager::kEventDidUpdateTaskIsHasUnread), recounts + 1);

  // Reached without award: no red point.
  server_->push("on_usr_task", Value::map({{"id", 3}}));
  ASSERT_TRUE(peer_.until(events_.heard(TaskManager::kEventOnPublishTask, 2)));
  EXPECT_EQ(tasks().getUnreadNum(), 1);

  // Task 2 is in the table but not in the player's current list, so the event goes out without
  // data. The recount still runs, which is why three pushes give recounts + 3.
  server_->push("on_usr_task", Value::map({{"id", 2}}));
  ASSERT_TRUE(peer_.until(events_.heard(TaskManager::kEventOnPublishTask, 3)));
  EXPECT_TRUE(lastEvent(events_, TaskManager::kEventOnPublishTask).has("data") == false);
  EXPECT_EQ(events_.count(TaskManager::kEventDidUpdateTaskIsHasUnread), recounts + 3);
}

// Uses no fixture, so the default constructor reads the real table. The checks depend on its row 1
// keeping a goal of 3 and an award.
TEST(TaskManagerShipped, WithoutATableGivenTheShippedTaskTableIsRead) {
  TaskManager manager;
  auto first = manager.getTaskConfigDataWithId(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->getMaxProgress(), 3);
  EXPECT_FALSE(first->getItemDataArr().empty());
}

}  // namespace
}  // namespace mj
