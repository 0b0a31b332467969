/*
 * Builds the task dialog once in init, then refills its list from TaskManager whenever a task
 * answer arrives on the message bus. Clicks travel from the list up to this layer, which either
 * runs the action of the task's configuration row or sends an award request. The rows change only
 * through reloadView, never directly from a click.
 */
#include "app/views/task/TaskAlertLayer.h"

#include <utility>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/guest/GuestManager.h"
#include "app/models/st/STManager.h"
#include "app/models/task/TaskManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Stores.h"
#include "app/views/public/DialogParts.h"

namespace mj {
namespace {

// Empty when the stored uid does not convert to a number; the callers pass the empty value on to
// TaskManager.
std::optional<std::int64_t> playerUid() {
  const auto uid = getValue(kUid).toNumber();
  if (!uid) return std::nullopt;
  return static_cast<std::int64_t>(*uid);
}

// Null when no controller is current, so the result must be checked before use.
std::shared_ptr<AlertRootLayer> currentAlerts() {
  auto controller = ControllerBase::current();
  return controller ? controller->getAlertRootLayer() : nullptr;
}

}  // namespace

TaskAlertLayer::TaskAlertLayer(const Value& params) {
  const Value& size = params["size"];
  // Both members must be numbers: a map with only a width keeps the whole default size instead of
  // mixing the two.
  if (size["width"].isNumber() && size["height"].isNumber())
    size_ = {static_cast<float>(size["width"].asDouble()), static_cast<float>(size["height"].asDouble())};
}

void TaskAlertLayer::init() {
  AlertLayerBase::init();
  dialogs::loadSheets();
  addPlist(kSheet);
  setId(AlertId::kTaskAlertLayer);
  auto root = dialogs::openCentred(*this, size_, true, true);

  SubAlertFrameParams frame;
  frame.size = size_;
  frame.titleUrl = kTitle;
  frame.showFrameBg = true;
  frame_ = SubAlertFrameNode::create(frame);
  frame_->setTarget(selfAs<TaskAlertLayer>());
  root->addChild(frame_);

  // With the default sizes the list's position is x = (958 - 884) / 2 = 37 and y = 567 * 0.44 -
  // 220 = 29.48.
  listView_ = TaskListView::create(kListSize);
  listView_->setTarget(selfAs<TaskAlertLayer>());
  // Inside the frame's inner panel, which stands a little below the frame's middle.
  listView_->setPosition((size_.width - kListSize.width) / 2.0f, size_.height * 0.44f - kListSize.height / 2.0f);
  root->addChild(listView_, 1);

  reloadView();
}

void TaskAlertLayer::reloadView() {
  const TaskManager::TaskList* tasks = gMgr().getTaskManager().getAllTaskData();
  // A null list from the manager becomes an empty one, so the dialog can open before any tasks are
  // known.
  listView_->setDataSource(tasks ? *tasks : TaskManager::TaskList{});
  listView_->reloadListView();
}

void TaskAlertLayer::taskListCellDidClickedAction(TaskListView&, TaskCell& cell) {
  const auto& task = cell.getData();
  if (!task) return;
  // The cell holds only the day task; the action and its parameters come from the configuration
  // row with the same id.
  auto row = gMgr().getTaskManager().getTaskConfigDataWithId(task->getTaskId());
  if (!row) return;
  if (auto controller = ControllerBase::current())
    controller->doEventAction(Value(row->getActionId()), row->getParamsTable());
}

void TaskAlertLayer::taskListCellDidClickedAward(TaskListView&, TaskCell& cell) {
  const auto& task = cell.getData();
  if (!task) return;
  // Checked before the request, so a barred guest sends nothing to the manager.
  if (gMgr().getGuestManager().isLimitGetTaskAward()) {
    if (auto alerts = currentAlerts()) alerts->showGuestLoginHint(Value(kLimitGetTaskAward), std::string(kGuestHint));
    return;
  }
  // The row changes when the answer comes.
  gMgr().getTaskManager().requestTaskAward(playerUid(), task->getTaskId());
}

void TaskAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

void TaskAlertLayer::handleTaskInfo(const Value&) { reloadView(); }

void TaskAlertLayer::handleTaskAward(const Value& msg) {
  // The manager has marked the task claimed already when the answer handed out the award.
  auto controller = ControllerBase::current();
  if (controller) controller->reloadProfile();
  reloadView();
  if (controller && controller->getAlertRootLayer()) controller->getAlertRootLayer()->showGainAwardAlert(msg["data"]);
}

void TaskAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  dialogs::listen(*this, TaskManager::kEventResponseTaskInfo, &TaskAlertLayer::handleTaskInfo);
  dialogs::listen(*this, TaskManager::kEventResponseTaskAward, &TaskAlertLayer::handleTaskAward);
  // The answer for all awards shares the handler of the single award, so both must carry their
  // award under "data".
  dialogs::listen(*this, TaskManager::kEventResponseAllTaskAward, &TaskAlertLayer::handleTaskAward);
  // Requested last, so the listeners are in place however soon the answer comes.
  gMgr().getTaskManager().requestTaskInfo(playerUid());
}

void TaskAlertLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

void TaskAlertLayer::onExit() {
  AlertLayerBase::onExit();
  // The flag keeps the report to one per dialog, even if onExit runs again. The time counts from
  // the layer's creation, not from the end of its entry.
  if (reported_) return;
  reported_ = true;
  gRZSTMgr().stAlertDuration(Value(std::string(kDurationName)), Value(uiKit().deviceSeconds() - getCreateTime()));
}

}  // namespace mj
