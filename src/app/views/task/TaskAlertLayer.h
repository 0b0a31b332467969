#pragma once
// TaskAlertLayer: the dialog of the day's tasks (alert id kTaskAlertLayer), 958 x 567 unless
// {size} says otherwise, on the big frame with the task title and its inner panel; the list of
// TaskListView.h fills it. It owns no task data: it shows TaskManager's day list at once (the
// last known tasks), and once its entry has finished it listens to the task answers and asks
// for the day's list.
//
// "前  往" runs the task row's navigation action on the current controller (the dialog stays:
// what the action opens is stacked above it). "领  取" asks for the award, unless the player is
// a guest barred from task awards, who is asked to log in instead. Every task answer, whatever
// its code, reloads the list; an award answer also refreshes the screen's currencies and shows
// the award (nothing without award items). It closes through the frame's close button, a touch
// outside and the back key, and reports how long it was open ("任务") when it leaves the screen.

#include <cstdint>
#include <memory>
#include <string_view>

#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/utils/MsgBus.h"
#include "app/views/task/TaskListView.h"
#include "platform/value/Value.h"

namespace mj {

class TaskAlertLayer : public AlertLayerBase,
                       public FrameNodeDidClickedClose,
                       public TaskListCellDidClickedAction,
                       public TaskListCellDidClickedAward,
                       public MsgListener {
 public:
  static constexpr eng::Size kDefaultSize{958, 567};
  static constexpr eng::Size kListSize{884, 440};
  static constexpr const char* kSheet = "texture/task.plist";
  static constexpr const char* kTitle = "#task_title.png";
  static constexpr std::string_view kDurationName = "任务";
  static constexpr std::string_view kGuestHint = "领取<div1 fontcolor=#ff0000>任务奖励</div1>";

  static std::shared_ptr<TaskAlertLayer> create(const Value& params = Value::map()) {
    return makeView<TaskAlertLayer>(params);
  }
  explicit TaskAlertLayer(const Value& params);
  const char* getDescription() const override { return "TaskAlertLayer"; }
  void init() override;

  // Gives the list the manager's day tasks and rebuilds it.
  void reloadView();

  void taskListCellDidClickedAction(TaskListView& list, TaskCell& cell) override;
  void taskListCellDidClickedAward(TaskListView& list, TaskCell& cell) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

  const std::shared_ptr<TaskListView>& getListView() const { return listView_; }
  const std::shared_ptr<SubAlertFrameNode>& getFrameNode() const { return frame_; }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void onExit() override;

 private:
  void handleTaskInfo(const Value& msg);
  void handleTaskAward(const Value& msg);

  eng::Size size_ = kDefaultSize;
  std::shared_ptr<SubAlertFrameNode> frame_;
  std::shared_ptr<TaskListView> listView_;
  bool reported_ = false;
};

}  // namespace mj
