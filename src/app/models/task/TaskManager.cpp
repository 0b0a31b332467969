/*
 * Tracks the day's tasks as the server sends them, together with two views derived from them: the
 * claimed ids stored for today and the number of tasks ready to claim. A list comes from the login
 * hook or from an answer; awards and the completion push then change single tasks, after which
 * refreshDoneList() and recountUnread() must run to bring both views up to date. The task table
 * supplies the targets and awards that progress is judged by. Answers post their event last, also
 * after a failure code.
 */
#include "app/models/task/TaskManager.h"

#include "app/GlobalMgr.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/DailyTables.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/daily/DailyLinks.h"
#include "app/network/NetCode.h"
#include "app/network/PublishBase.h"
#include "app/network/Publishes.h"
#include "app/network/RequestBase.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"

namespace mj {

MJ_DEFINE_MANAGER(TaskManager)

void TaskManager::init() {
  ManagerBase::init();
  AccountLinks links;
  // Through the registry, so the login road never holds on to a released manager.
  links.updateTaskInfo = [](const Value& tasks) { gMgr().getTaskManager().updateTaskInfo(tasks); };
  setAccountLinks(std::move(links));
}

void TaskManager::initPublishListener() {
  clearPublishListener();
  publisherArr_.push_back(
      std::make_shared<PublishTask>([this](PublishBase& push) { onPublishTask(push.getResponseModel()); }, bus()));
}

void TaskManager::didChangeDay() {
  const Value uid = getValue(kUid);
  // A uid that is missing or no number becomes nullopt, which requestTaskInfo() refuses, so
  // nothing is sent for a made-up player. The old tasks stay until an answer replaces them.
  requestTaskInfo(uid.isNumber() ? std::optional<std::int64_t>(uid.asInt()) : std::nullopt);
}

// ---------------------------------------------------------------------------------------------
// The tasks.

void TaskManager::buildConfig() {
  if (configBuilt_) return;
  // Set before loading, so the table is read once even when it turns out empty. Rows given in
  // `taskRows_` take the place of the loaded table and must be there before the first lookup.
  configBuilt_ = true;
  const excel::TaskTable table = taskRows_.isAbsent() ? excel::TaskTable::load() : excel::TaskTable(taskRows_);
  if (!taskRows_.isAbsent()) excel::logProblems(table.problems());
  // If two rows share an id, the later one replaces the earlier.
  for (const excel::TaskRow& row : table.rows()) config_[row.id] = TaskData::fromRow(row);
}

std::shared_ptr<TaskData> TaskManager::getTaskConfigDataWithId(std::optional<std::int64_t> id) {
  // nullptr stands both for a missing id and for one the table lacks, so callers have one case to
  // test.
  if (!id) return nullptr;
  buildConfig();
  auto it = config_.find(*id);
  return it == config_.end() ? nullptr : it->second;
}

// The flag may date from before a logout, so it counts only while a player is logged in.
bool TaskManager::getIsHasUnread() const { return dailyLinks().isLogin() && unread_; }

std::string TaskManager::doneListKey() const {
  const Value uid = getValue(kUid);
  // The uid is part of the key, so accounts sharing a device keep separate lists: for uid 1001 the
  // key ends in 1001. Without a uid the bare prefix is used.
  return std::string(kTodayDidDoneTaskIdList) + (uid.isAbsent() ? std::string() : uid.toString());
}

std::vector<std::int64_t> TaskManager::getTodayDoneTaskIds() const {
  std::vector<std::int64_t> ids;
  const Value stored = getTodayValue(doneListKey());
  for (const Value& id : stored.items()) {
    if (id.isNumber()) ids.push_back(id.asInt());
  }
  return ids;
}

bool TaskManager::hasUndoneTask() const {
  const Value stored = getTodayValue(doneListKey());
  // No stored list, or an empty one, counts as work left. Otherwise only the sizes are compared: 5
  // tasks against 3 stored ids gives true, 5 against 5 false. If the day's list has not arrived, a
  // non-empty stored list gives false.
  if (!stored.isList() || stored.empty()) return true;
  return dayTasks_ && dayTasks_->size() > stored.size();
}

TaskManager::TaskList TaskManager::filterTasks(const Value& list) {
  // Has to come first: with `config_` still empty, every task would be dropped below.
  buildConfig();
  TaskList tasks = newList<TaskData>(list);
  // From the last entry to the first, as the list is walked when tasks are dropped.
  for (std::size_t i = tasks.size(); i-- > 0;) {
    // Erasing shifts only the entries behind `i`, which have been checked already, so the indexes
    // still to come stay valid.
    if (!config_.contains(tasks[i]->getTaskId())) tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return tasks;
}

void TaskManager::setDayTasks(TaskList tasks) {
  dayTasks_ = std::move(tasks);
  // The done list goes first because recountUnread() posts an event, and its listeners may read
  // the stored ids.
  refreshDoneList();
  recountUnread();
}

void TaskManager::markClaimed(std::int64_t taskId) {
  // Changes the task alone; the caller then runs refreshDoneList() and recountUnread(). That way a
  // batch of ids costs one store and one event. An unknown id changes nothing.
  if (!dayTasks_) return;
  for (const auto& task : *dayTasks_) {
    if (task->getTaskId() == taskId) {
      task->setDone(true);
      return;
    }
  }
}

void TaskManager::refreshDoneList() {
  // Before the day's list arrives the stored list (perhaps from an earlier run today) stands.
  if (!dayTasks_) return;
  // Rebuilt in full instead of appended to, so a repeated claim adds no duplicate and the server's
  // list overrules the ids stored before.
  Value ids = Value::list();
  for (const auto& task : *dayTasks_) {
    if (task->getDone()) ids.push(task->getTaskId());
  }
  setTodayValue(doneListKey(), std::move(ids));
}

void TaskManager::recountUnread() {
  int n = 0;
  if (dayTasks_) {
    for (const auto& task : *dayTasks_) {
      auto config = getTaskConfigDataWithId(task->getTaskId());
      // Target and award come from the table's task, progress and claim from the day's. With a
      // target of 5, an unclaimed task at 5 that has award items counts; at 4, or once claimed, it
      // does not.
      if (!task->getDone() && config && task->getProgress() >= config->getMaxProgress() && config->hasAwardItems()) ++n;
    }
  }
  unreadNum_ = n;
  unread_ = n > 0;
  // Posted after each recount, even if the number is the same as before.
  bus().sendMsg(kEventDidUpdateTaskIsHasUnread, Value());
}

Value TaskManager::tasksTable() const {
  Value list = Value::list();
  if (dayTasks_) {
    for (const auto& task : *dayTasks_) list.push(task->toTable());
  }
  return list;
}

void TaskManager::updateTaskInfo(const Value& tasks) {
  // An absent value goes on to newList(); any other value that is no list leaves the tasks as they
  // were and posts no event.
  if (!tasks.isAbsent() && !tasks.isList()) {
    print_manager("TaskManager: a task list of the wrong form is refused");
    return;
  }
  setDayTasks(filterTasks(tasks));
  // The same event as for an answered request, so listeners treat login data and answers alike.
  bus().sendMsg(kEventResponseTaskInfo, Value::map({{"code", NetCode::OK}, {"data", tasksTable()}}));
}

// ---------------------------------------------------------------------------------------------
// Requests.

SendAnswer TaskManager::requestTaskInfo(std::optional<std::int64_t> uid) {
  if (!uid) return SendAnswer::refused(kReasonBadArgument);
  auto request = std::make_shared<RequestBase>(
      Value::map({{"uid", *uid}}),
      [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock()) self->responseTaskInfo(done);
      },
      std::string(REQUEST_TASK_INFO));
  return sendDailyRequest(request, kClassName, "requestTaskInfo");
}

void TaskManager::responseTaskInfo(RequestBase& request) {
  logAnswerArrived(kClassName, "responseTaskInfo");
  if (request.getCode() == NetCode::OK) {
    const Value& tasks = request.getResponseModel()["tasks"];
    if (!tasks.isAbsent() && !tasks.isList()) {
      print_manager("TaskManager: a task list of the wrong form is refused");
    } else {
      setDayTasks(filterTasks(tasks));
    }
  }
  logAnswerBroadcast("responseTaskInfo", "任务信息");
  // `data` is the list now held, so after a failure listeners still get the earlier tasks along
  // with the code.
  bus().sendMsg(kEventResponseTaskInfo, Value::map({{"data", tasksTable()}, {"code", request.getCode()}}));
}

SendAnswer TaskManager::requestTaskAward(std::optional<std::int64_t> uid, std::optional<std::int64_t> taskId) {
  if (!uid || !taskId) return SendAnswer::refused(kReasonBadArgument);
  const std::int64_t id = *taskId;
  auto request = std::make_shared<RequestBase>(
      Value::map({{"uid", *uid}, {"id", id}}),
      [weak = weak_from_this(), id](RequestBase& done) {
        if (auto self = weak.lock()) self->responseTaskAward(done, id);
      },
      std::string(REQUEST_TASK_AWARD));
  request->extra().set("id", id);
  return sendDailyRequest(request, kClassName, "requestTaskAward");
}

void TaskManager::responseTaskAward(RequestBase& request, std::int64_t taskId) {
  logAnswerArrived(kClassName, "responseTaskAward");
  const Value award = awardOf(request.getResponseModel());
  // An answer that hands out the award counts as claimed whatever its code.
  if (request.getCode() == NetCode::OK || !award.isAbsent()) {
    markClaimed(taskId);
    refreshDoneList();
    recountUnread();
  }
  logAnswerBroadcast("responseTaskAward", "任务奖励");
  bus().sendMsg(kEventResponseTaskAward, Value::map({{"data", award}, {"code", request.getCode()}}));
}

SendAnswer TaskManager::requestAllTaskAward(std::optional<std::int64_t> uid) {
  if (!uid) return SendAnswer::refused(kReasonBadArgument);
  auto request = std::make_shared<RequestBase>(
      Value::map({{"uid", *uid}}),
      [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock()) self->responseAllTaskAward(done);
      },
      std::string(REQUEST_ALL_TASK_AWARD));
  return sendDailyRequest(request, kClassName, "requestAllTaskAward");
}

void TaskManager::responseAllTaskAward(RequestBase& request) {
  logAnswerArrived(kClassName, "responseAllTaskAward");
  const Value& answer = request.getResponseModel();
  if (request.getCode() == NetCode::OK) {
    for (const Value& id : answer["ids"].items()) {
      // Only the ids named in the answer are marked; tasks the server did not pay out stay
      // claimable.
      if (id.isNumber()) markClaimed(id.asInt());
    }
    refreshDoneList();
    recountUnread();
  }
  logAnswerBroadcast("responseAllTaskAward", "一键领取任务奖励");
  bus().sendMsg(kEventResponseAllTaskAward, Value::map({{"data", awardOf(answer)}, {"code", request.getCode()}}));
}

// ---------------------------------------------------------------------------------------------
// The completion push.

void TaskManager::onPublishTask(const Value& push) {
  logPushArrived(kClassName, "onPublishTask");
  // Stays absent when the id is no number or matches no task of the day; the event is posted all
  // the same.
  Value data;
  if (push["id"].isNumber() && dayTasks_) {
    for (const auto& task : *dayTasks_) {
      if (task->getTaskId() != push["id"].asInt()) continue;
      // The push is read for its id only, so the progress is raised to the table's target: 7 of 10
      // becomes 10. The task is not marked done, so recountUnread() can count it as ready to
      // claim.
      if (auto config = getTaskConfigDataWithId(task->getTaskId())) task->setProgress(config->getMaxProgress());
      data = task->toTable();
      break;
    }
  }
  refreshDoneList();
  recountUnread();
  logPushBroadcast("onPublishTask", "任务完成");
  bus().sendMsg(kEventOnPublishTask, Value::map({{"data", data}}));
}

}  // namespace mj
