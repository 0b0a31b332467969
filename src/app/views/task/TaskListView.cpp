/*
 * Turns the day's tasks into sorted, reusable table rows. setDataSource pairs each task with its
 * configuration row, sorts by a numeric key and stores the result; reloadListView then makes the
 * table ask for its cells, which tableCellAtIndex fills from the stored order. Call them in that
 * order, because setDataSource alone does not touch the table. A click goes from the cell to the
 * list and on to the list's target with the cell as argument, so the receiver reads the task from
 * the cell.
 */
#include "app/views/task/TaskListView.h"

#include <algorithm>
#include <utility>

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/task/TaskManager.h"
#include "app/uikit/Badges.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/public/DialogParts.h"
#include "app/views/vip/GoalProgressBar.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/TableView.h"

namespace mj {
namespace {

constexpr eng::Color3B kBrown{0x71, 0x38, 0x15};
constexpr eng::Color3B kGreen{0x1f, 0x66, 0x27};
constexpr float kMinFill = GoalProgressBar::kMinFill;
constexpr float kButtonScale = 0.86f;

// The columns of a row, from its left edge.
constexpr float kIconX = 66.0f;
constexpr float kTextX = 128.0f;
constexpr float kBarX = 186.0f;
constexpr float kVipX = 520.0f;
constexpr float kAwardsX = 572.0f;
constexpr float kButtonX = 790.0f;

}  // namespace

float taskFillWidth(std::int64_t progress, std::int64_t goal, float fullWidth) {
  return GoalProgressBar::fillWidth(fullWidth, progress, goal);
}

// dayTask supplies progress, done and id, while row supplies goal and priority, so the arguments
// cannot be swapped. With priority 5 and id 12 a claimable task gets 10000 - 500 - 12 = 9488, one
// in progress -512 and a claimed one -10512. The states stay apart while priority * 100 + id
// varies by less than 10000 between tasks, and priority outranks id while ids differ by less than
// 100.
std::int64_t taskSortKey(const TaskData& dayTask, const TaskData& row) {
  int state = 0;
  switch (taskRowState(dayTask.getProgress(), row.getMaxProgress(), dayTask.getDone())) {
    case TaskRowState::Claimable: state = 1; break;
    case TaskRowState::Claimed: state = -1; break;
    case TaskRowState::InProgress: state = 0; break;
  }
  return state * 10000 - row.getPriority() * 100 - dayTask.getTaskId();
}

std::string taskContentText(const std::string& text) { return "任务说明：" + text; }

std::string taskModeText(std::int64_t mode) {
  // The task table names the game mode by its number.
  if (mode == 1) return "任务模式：单机";
  if (mode == 2) return "任务模式：联机";
  return "任务模式：" + std::to_string(mode);
}

// ---- TaskCell

void TaskCell::init() {
  TableViewCellBase::init();
  setContentSize(size_);
  const float h = size_.height;
  // Six points shorter than the row, which leaves 3 points free above and below; the special
  // mark's top at h - 3 lines up with this edge.
  addChild(newScale9Sprite(kBackground, size_.width / 2.0f, h / 2.0f, eng::Size{size_.width, h - 6.0f},
                           eng::Rect{20, 20, 1, 1}));

  icon_ = NetImage::create("", kIconPlaceholder);
  icon_->setContentSize({99, 99});
  icon_->setAnchorPoint({0.5f, 0.5f});
  icon_->setPosition(kIconX, h / 2.0f);
  addChild(icon_, 1);

  content_ = UiRichLabel::create(RichLabelParams{.fontSize = 24, .fontColor = kBrown});
  content_->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
  content_->setAnchorPoint({0.0f, 0.5f});
  content_->setPosition(kTextX, h - 26.0f);
  addChild(content_, 1);

  mode_ = dialogs::label("", 24, kBrown, eng::TextHAlignment::Left);
  mode_->setAnchorPoint({0.0f, 0.5f});
  mode_->setPosition(kTextX, h - 56.0f);
  addChild(mode_, 1);

  auto caption = dialogs::label("进度", 24, kGreen, eng::TextHAlignment::Left);
  caption->setAnchorPoint({0.0f, 0.5f});
  caption->setPosition(kTextX, 26.0f);
  addChild(caption, 1);
  auto bar = newScale9Sprite(kBarBackground, kBarX + kBarWidth / 2.0f, 26.0f, eng::Size{kBarWidth, kBarHeight},
                             eng::Rect{18, 17, 1, 1});
  addChild(bar, 1);
  // Anchored at its left edge, so a new width in resetData makes the fill grow rightwards from
  // kBarX. The width given here only lasts until then.
  fill_ = newScale9Sprite(kBarFill, kBarX, 26.0f, eng::Size{kMinFill, kBarHeight}, eng::Rect{18, 17, 1, 1});
  fill_->setAnchorPoint({0.0f, 0.5f});
  addChild(fill_, 2);
  number_ = NumberLabelNode::create();
  number_->setPosition(kBarX + kBarWidth / 2.0f, 26.0f);
  addChild(number_, 3);

  special_ = newSprite(kSpecialMark);
  special_->setAnchorPoint({0.0f, 1.0f});
  special_->setPosition(0.0f, h - 3.0f);
  addChild(special_, 4);

  addChild(newSprite(kVipMark, kVipX, h / 2.0f), 1);
  awards_ = NewAwardInfoNode::create();
  awards_->setPosition(kAwardsX, (h - 98.0f) / 2.0f);
  addChild(awards_, 1);

  // Builds both buttons alike at the same spot, since resetData shows at most one of them. The
  // click listener holds the cell weakly: the cell owns the button, and a strong capture would
  // keep both alive for good.
  const auto make = [this](std::int64_t style, const char* title, void (TaskCell::*onClick)(RZButton&)) {
    auto b = ButtonHelper::createButtonWithType(style, title, std::nullopt, false);
    // Without a button the member stays null, which is why resetData tests go_ and claim_ before
    // using them.
    if (!b) return b;
    std::weak_ptr<TaskCell> weak = std::static_pointer_cast<TaskCell>(shared_from_this());
    b->setClickedListener([weak, onClick](RZButton& pressed) {
      if (auto self = weak.lock()) ((*self).*onClick)(pressed);
    });
    b->setAnchorPoint({0.5f, 0.5f});
    b->setScale(kButtonScale);
    b->setPosition(kButtonX, size_.height / 2.0f);
    addChild(b, 2);
    return b;
  };
  go_ = make(kNewGreenButton, "前  往", &TaskCell::goOnClicked);
  claim_ = make(kNewYellowButton, "领  取", &TaskCell::claimOnClicked);
  claimed_ = newSprite(kClaimedMark, kButtonX, h / 2.0f);
  addChild(claimed_, 2);
}

void TaskCell::resetData(const std::shared_ptr<TaskData>& task) {
  data_ = task;
  // A missing task or row does not end the refill early: progress and goal become 0, the texts
  // empty and the mode 0, so a reused cell keeps nothing of its former task.
  std::shared_ptr<TaskData> row = task ? gMgr().getTaskManager().getTaskConfigDataWithId(task->getTaskId()) : nullptr;
  const std::int64_t progress = task ? task->getProgress() : 0;
  const std::int64_t goal = row ? row->getMaxProgress() : 0;
  state_ = taskRowState(progress, goal, task && task->getDone());

  content_->setString(taskContentText(row ? row->getTaskContent() : std::string()));
  mode_->setString(taskModeText(row ? row->getMode() : 0));
  icon_->setUrl(row ? row->getIconUrl() : std::string());
  special_->setVisible(row && row->getIsSpecial());
  awards_->resetDataArr(dialogs::itemRecords(row ? row->getItemDataArr() : Value::list()), kBrown);

  if (go_) go_->setVisible(state_ == TaskRowState::InProgress);
  if (claim_) claim_->setVisible(state_ == TaskRowState::Claimable);
  claimed_->setVisible(state_ == TaskRowState::Claimed);

  const float width = taskFillWidth(progress, goal, kBarWidth);
  // An empty bar hides the fill and leaves its old size alone; the next positive width sets both
  // again.
  fill_->setVisible(width > 0.0f);
  if (width > 0.0f) fill_->setContentSize({width, kBarHeight});
  // The shown progress is capped at the goal: 7 of 5 reads as 5 of 5. The state above was worked
  // out from the uncapped value.
  number_->updateProgressLabel(std::min(progress, goal), goal);
}

// The target is looked up at the click, and one that does not implement the interface is skipped
// without effect.
void TaskCell::goOnClicked(RZButton&) {
  auto target = getTarget();
  if (auto* t = mj::targetAs<TaskCellDidClickedAction>(target)) t->taskCellDidClickedAction(*this);
}

void TaskCell::claimOnClicked(RZButton&) {
  auto target = getTarget();
  if (auto* t = mj::targetAs<TaskCellDidClickedAward>(target)) t->taskCellDidClickedAward(*this);
}

// ---- TaskListView

void TaskListView::init() {
  NodeBase::init();
  setContentSize(size_);
  // The table belongs to this list and keeps the callbacks, so they hold the list weakly to avoid
  // a cycle. Once the list is gone they answer with no rows and a null cell.
  std::weak_ptr<TaskListView> weak = weakSelfAs<TaskListView>();
  TableViewParams list;
  list.viewSize = size_;
  list.verticalFillOrder = eng::VerticalFillOrder::TopDown;
  list.cellSize = eng::Size{size_.width, kRowHeight};
  list.numberOfCellsInTableView = [weak](eng::TableView&) -> std::size_t {
    auto self = weak.lock();
    return self ? self->numberOfCellsInTableView() : 0;
  };
  list.tableCellAtIndex = [weak](eng::TableView& t, std::size_t i) -> std::shared_ptr<eng::TableViewCell> {
    auto self = weak.lock();
    return self ? self->tableCellAtIndex(t, i) : nullptr;
  };
  table_ = newTableView(list);
  addChild(table_);
}

void TaskListView::setDataSource(TaskList tasks) {
  TaskManager& manager = gMgr().getTaskManager();
  std::vector<std::pair<std::int64_t, std::shared_ptr<TaskData>>> keyed;
  for (auto& task : tasks) {
    // Dropping null tasks and tasks without a row here lets taskSortKey take plain references.
    if (!task) continue;
    auto row = manager.getTaskConfigDataWithId(task->getTaskId());
    if (!row) continue;
    // std::move is only a cast here; the pointer is taken inside emplace_back, after the key has
    // been computed from *task.
    keyed.emplace_back(taskSortKey(*task, *row), std::move(task));
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  dataSource_.clear();
  for (auto& [key, task] : keyed) dataSource_.push_back(std::move(task));
}

void TaskListView::reloadListView() {
  // Height and offset must be read before reloadData, as the comparison below needs the values
  // from before the rebuild.
  const float oldHeight = table_->getContainerSize().height;
  const eng::Vec2 oldOffset = table_->getContentOffset();
  table_->reloadData();
  const float height = table_->getContainerSize().height;
  // An old height of 0 means nothing was shown yet, so the list starts at its top. Offsets count
  // from the bottom: with ten rows of 116 in a view of 440, the top row shows at 440 - 1160 =
  // -720.
  if (oldHeight > 0.0f && oldHeight == height) {
    table_->setContentOffset(oldOffset);
  } else {
    table_->setContentOffset({0.0f, table_->getViewSize().height - height});  // the top row at the top
  }
}

std::shared_ptr<eng::TableViewCell> TaskListView::tableCellAtIndex(eng::TableView& table, std::size_t index) {
  if (index >= dataSource_.size()) return nullptr;
  // The cast gives null both when no cell is free and when the free one is of another type; a new
  // cell is made in either case. The target is set only then, as a reused cell already reports to
  // this list.
  auto cell = std::dynamic_pointer_cast<TaskCell>(table.dequeueCell());
  if (!cell) {
    cell = TaskCell::create({size_.width, kRowHeight});
    cell->setTarget(selfAs<TaskListView>());
  }
  cell->resetData(dataSource_[index]);
  return cell;
}

void TaskListView::taskCellDidClickedAction(TaskCell& cell) {
  auto target = getTarget();
  if (auto* t = mj::targetAs<TaskListCellDidClickedAction>(target)) t->taskListCellDidClickedAction(*this, cell);
}

void TaskListView::taskCellDidClickedAward(TaskCell& cell) {
  auto target = getTarget();
  if (auto* t = mj::targetAs<TaskListCellDidClickedAward>(target)) t->taskListCellDidClickedAward(*this, cell);
}

}  // namespace mj
