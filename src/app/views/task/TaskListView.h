#pragma once
// TaskCell and TaskListView: the rows of the day's tasks in the task dialog.
//
// A row shows the task's description and mode, its progress on a bar ("进度", fill 238 points at
// most, 36 high) with "p/m", the special mark, the reward items and one of three ends: "前  往"
// while the progress is short of the goal, "领  取" once it is reached and not claimed, the
// claimed stamp after the claim. A task marked done whose progress is still short counts as in
// progress. Rows are reused by the table view, so resetData sets every control each time.
//
// The list orders the tasks claimable first, then in progress, then claimed; within a state the
// smaller priority, then the smaller id comes first (key s * 10000 - priority * 100 - id, largest
// first). A reload keeps the scroll position while the number of rows stays the same, so a claim
// in the middle of a long list leaves the list where it was.
//
// Reports: the cell tells the list taskCellDidClickedAction / taskCellDidClickedAward, the list
// tells the dialog taskListCellDidClickedAction / taskListCellDidClickedAward. The buttons let
// touches through, so a drag that starts on a button still scrolls the list.

#include <cstdint>
#include <memory>
#include <vector>

#include "app/models/task/TaskData.h"
#include "app/uikit/NodeBase.h"

namespace eng {
class Label;
class Scale9Sprite;
class Sprite;
class TableView;
}  // namespace eng

namespace mj {

class NetImage;
class NewAwardInfoNode;
class NumberLabelNode;
class RZButton;
class UiRichLabel;
class TaskCell;
class TaskListView;

// ---- the rules of a row

// A row's state is the goal's (goalStateOf), the achievements' too.
using TaskRowState = GoalState;
constexpr TaskRowState taskRowState(std::int64_t progress, std::int64_t goal, bool done) {
  return goalStateOf(progress, goal, done);
}
// The width of the bar's fill, as every goal's bar fills (GoalProgressBar::fillWidth).
float taskFillWidth(std::int64_t progress, std::int64_t goal, float fullWidth);
// The sort key of a day task given its row (largest first).
std::int64_t taskSortKey(const TaskData& dayTask, const TaskData& row);
// "任务说明：%s" and "任务模式：%s"; the mode names the game mode (1 单机, 2 联机), another
// number is shown as it is.
std::string taskContentText(const std::string& text);
std::string taskModeText(std::int64_t mode);

// ---- reports

class TaskCellDidClickedAction {
 public:
  virtual ~TaskCellDidClickedAction() = default;
  virtual void taskCellDidClickedAction(TaskCell& cell) = 0;
};
class TaskCellDidClickedAward {
 public:
  virtual ~TaskCellDidClickedAward() = default;
  virtual void taskCellDidClickedAward(TaskCell& cell) = 0;
};
class TaskListCellDidClickedAction {
 public:
  virtual ~TaskListCellDidClickedAction() = default;
  virtual void taskListCellDidClickedAction(TaskListView& list, TaskCell& cell) = 0;
};
class TaskListCellDidClickedAward {
 public:
  virtual ~TaskListCellDidClickedAward() = default;
  virtual void taskListCellDidClickedAward(TaskListView& list, TaskCell& cell) = 0;
};

// ---- one row

class TaskCell : public TableViewCellBase {
 public:
  static constexpr float kBarWidth = 238.0f;
  static constexpr float kBarHeight = 36.0f;
  static constexpr const char* kBackground = "#alert_bg_gradual_19.png";
  static constexpr const char* kIconPlaceholder = "image/icon_default/icon_default_cj.png";
  static constexpr const char* kBarBackground = "#public_progress_b_02.png";
  static constexpr const char* kBarFill = "#public_progress_b_01.png";
  static constexpr const char* kSpecialMark = "#public_icon_task_teshu.png";
  static constexpr const char* kVipMark = "#public_icon_vip4.png";
  static constexpr const char* kClaimedMark = "#public_icon_status_1_ylq.png";

  static std::shared_ptr<TaskCell> create(eng::Size size) { return makeView<TaskCell>(size); }
  explicit TaskCell(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "TaskCell"; }
  void init() override;

  // Shows the day task with its task row (refills every control).
  void resetData(const std::shared_ptr<TaskData>& task);
  const std::shared_ptr<TaskData>& getData() const { return data_; }
  TaskRowState getState() const { return state_; }

  const std::shared_ptr<UiRichLabel>& getContentLabel() const { return content_; }
  const std::shared_ptr<eng::Label>& getModeLabel() const { return mode_; }
  const std::shared_ptr<eng::Scale9Sprite>& getBarFill() const { return fill_; }
  const std::shared_ptr<NumberLabelNode>& getNumber() const { return number_; }
  const std::shared_ptr<eng::Sprite>& getSpecialMark() const { return special_; }
  const std::shared_ptr<NewAwardInfoNode>& getAwards() const { return awards_; }
  const std::shared_ptr<RZButton>& getGoButton() const { return go_; }
  const std::shared_ptr<RZButton>& getClaimButton() const { return claim_; }
  const std::shared_ptr<eng::Sprite>& getClaimedMark() const { return claimed_; }
  const std::shared_ptr<NetImage>& getIcon() const { return icon_; }

 private:
  void goOnClicked(RZButton& button);
  void claimOnClicked(RZButton& button);

  eng::Size size_;
  std::shared_ptr<TaskData> data_;
  TaskRowState state_ = TaskRowState::InProgress;
  std::shared_ptr<NetImage> icon_;
  std::shared_ptr<UiRichLabel> content_;
  std::shared_ptr<eng::Label> mode_;
  std::shared_ptr<eng::Scale9Sprite> fill_;
  std::shared_ptr<NumberLabelNode> number_;
  std::shared_ptr<eng::Sprite> special_;
  std::shared_ptr<NewAwardInfoNode> awards_;
  std::shared_ptr<RZButton> go_;
  std::shared_ptr<RZButton> claim_;
  std::shared_ptr<eng::Sprite> claimed_;
};

// ---- the list

class TaskListView : public NodeBase, public TaskCellDidClickedAction, public TaskCellDidClickedAward {
 public:
  static constexpr float kRowHeight = 116.0f;
  using TaskList = std::vector<std::shared_ptr<TaskData>>;

  static std::shared_ptr<TaskListView> create(eng::Size size) { return makeView<TaskListView>(size); }
  explicit TaskListView(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "TaskListView"; }
  void init() override;

  // Takes the day's tasks in the list's order (tasks without a task row are left out).
  void setDataSource(TaskList tasks);
  const TaskList& getDataSource() const { return dataSource_; }
  // Rebuilds the rows; the scroll position stays when the content height is unchanged.
  void reloadListView();

  std::size_t numberOfCellsInTableView() const { return dataSource_.size(); }
  std::shared_ptr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t index);
  const std::shared_ptr<eng::TableView>& getTableView() const { return table_; }

  void taskCellDidClickedAction(TaskCell& cell) override;
  void taskCellDidClickedAward(TaskCell& cell) override;

 private:
  eng::Size size_;
  TaskList dataSource_;
  std::shared_ptr<eng::TableView> table_;
};

}  // namespace mj
