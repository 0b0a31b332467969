#pragma once
// TaskManager: the daily tasks. The task table gives each task its text, target, award, icon and
// go-button action; the server sends each day's task ids with their progress and claimed flag.
// The manager joins the two, keeps the task button's red point (unread flag and count),
// remembers which tasks were claimed today (in the day store, per player) and sends the info and
// claim requests.
//
// Events: "responseTaskInfo" {code, data = tasks as {id, progress, done}}, "responseTaskAward"
// {code, data = award}, "responseAllTaskAward" {code, data = award}, "onPublishTask" {data = the
// task, absent when it is not among the day's tasks}, and after every recount of the red point
// "kDidUpdateTaskIsHasUnread" (no payload).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/models/daily/DailyRequest.h"
#include "app/models/task/TaskData.h"
#include "platform/value/Value.h"

namespace mj {

class RequestBase;

class TaskManager : public ManagerBase, public std::enable_shared_from_this<TaskManager> {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kTaskManager;
  static constexpr std::string_view kClassName = "TaskManager";

  static constexpr std::string_view kEventResponseTaskInfo = "responseTaskInfo";
  static constexpr std::string_view kEventResponseTaskAward = "responseTaskAward";
  static constexpr std::string_view kEventResponseAllTaskAward = "responseAllTaskAward";
  static constexpr std::string_view kEventOnPublishTask = "onPublishTask";
  static constexpr std::string_view kEventDidUpdateTaskIsHasUnread = "kDidUpdateTaskIsHasUnread";
  // The controller's toast on a completed task: this text and the task's content (or "任务").
  static constexpr std::string_view kCompletedToastPrefix = "恭喜！达成";

  using TaskList = std::vector<std::shared_ptr<TaskData>>;

  TaskManager() = default;
  // With the rows of a task table instead of the shipped one.
  explicit TaskManager(Value taskRows) : taskRows_(std::move(taskRows)) {}

  // Registers the base's bus hooks and hands the login road its way in (updateTaskInfo).
  void init() override;
  // Replaces the push objects by the one PublishTask.
  void initPublishListener() override;

  // ---- the tasks
  // The day's tasks, nothing before the first list.
  const TaskList* getAllTaskData() const { return dayTasks_ ? &*dayTasks_ : nullptr; }
  // The configuration task of `id`; nothing for a missing or unknown id.
  std::shared_ptr<TaskData> getTaskConfigDataWithId(std::optional<std::int64_t> id);
  // False while the player is not logged in; else the unread flag.
  bool getIsHasUnread() const;
  int getUnreadNum() const { return unreadNum_; }
  // Nothing claimed today, or more day's tasks than claimed ones.
  bool hasUndoneTask() const;
  // The ids claimed today by the logged-in player, as the day store keeps them.
  std::vector<std::int64_t> getTodayDoneTaskIds() const;
  // The task list that arrives with the player's system information.
  void updateTaskInfo(const Value& tasks);

  // ---- requests ("参数错误" without a uid or task id)
  SendAnswer requestTaskInfo(std::optional<std::int64_t> uid);
  SendAnswer requestTaskAward(std::optional<std::int64_t> uid, std::optional<std::int64_t> taskId);
  SendAnswer requestAllTaskAward(std::optional<std::int64_t> uid);

  // ---- the completion push
  void onPublishTask(const Value& push);

 protected:
  void didChangeDay() override;

 private:
  void buildConfig();
  // The server's list as day's tasks, without the ids the table does not know.
  TaskList filterTasks(const Value& list);
  void setDayTasks(TaskList tasks);
  void markClaimed(std::int64_t taskId);
  void refreshDoneList();
  void recountUnread();
  Value tasksTable() const;
  std::string doneListKey() const;

  void responseTaskInfo(RequestBase& request);
  void responseTaskAward(RequestBase& request, std::int64_t taskId);
  void responseAllTaskAward(RequestBase& request);

  Value taskRows_;
  bool configBuilt_ = false;
  std::map<std::int64_t, std::shared_ptr<TaskData>> config_;
  std::optional<TaskList> dayTasks_;
  bool unread_ = false;
  int unreadNum_ = 0;
};

}  // namespace mj
