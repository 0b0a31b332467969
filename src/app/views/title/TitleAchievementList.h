#pragma once
// The right-hand panel of the title dialog: the heading "完成以下成就可获得称号" with the title's
// word, the achievements that earn the title in a table view (claimable first, then those not
// claimed, then the claimed, each group by ascending id), and at the bottom the title's state
// button: "未获得" (grey, does nothing), "装备称号" or "卸下称号". It sends nothing itself: every
// touch goes to its target, the dialog.
//
// A row (TitleAchievementCell): the condition with "(已达成)" once reached or "(p/max)" before,
// the caption "进度" and the rewards, the progress bar (238 wide), and "前  往" (in progress),
// "领  取" (reached, not claimed) or the claimed stamp, by the achievement's goal state (one
// marked claimed short of its target shows the stamp with its "(p/max)"). An achievement without
// rewards counts as reached and claimed whatever its progress.

#include <cstdint>
#include <memory>
#include <vector>

#include "app/models/achievement/AchievementData.h"
#include "app/uikit/NodeBase.h"

namespace eng {
class Label;
class Sprite;
class TableView;
}  // namespace eng

namespace mj {

class GoalProgressBar;
class NewAwardInfoNode;
class RZButton;
class TitleAchievementCell;
class TitleAchievementListView;
class UiRichLabel;

using AchievementPtr = std::shared_ptr<AchievementData>;

// ---- the row's reports to the panel, and the panel's to the dialog

class TitleCellDidClickedAction {
 public:
  virtual ~TitleCellDidClickedAction() = default;
  virtual void titleCellDidClickedAction(TitleAchievementCell& cell) = 0;
};
class TitleCellDidClickedAward {
 public:
  virtual ~TitleCellDidClickedAward() = default;
  virtual void titleCellDidClickedAward(TitleAchievementCell& cell) = 0;
};
class TitleAchievementListReports {
 public:
  virtual ~TitleAchievementListReports() = default;
  virtual void titleAchievementListDidClickedWear(TitleAchievementListView& list, RZButton& button) = 0;
  virtual void titleAchievementListDidClickedTakeOff(TitleAchievementListView& list, RZButton& button) = 0;
  virtual void titleAchievementListCellDidClickedAction(TitleAchievementListView& list, TitleAchievementCell& cell) = 0;
  virtual void titleAchievementListCellDidClickedAward(TitleAchievementListView& list, TitleAchievementCell& cell) = 0;
};

class TitleAchievementCell : public TableViewCellBase {
 public:
  static constexpr float kProgressMaxWidth = 238.0f;
  static std::shared_ptr<TitleAchievementCell> create(eng::Size size);
  explicit TitleAchievementCell(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "TitleAchievementCell"; }
  void init() override;

  void resetData(const AchievementPtr& achievement);
  const AchievementPtr& getData() const { return data_; }
  void actionOnClicked(RZButton& button);
  void awardOnClicked(RZButton& button);

  const std::shared_ptr<eng::Label>& getDetailLabel() const { return detailLabel_; }
  const std::shared_ptr<eng::Label>& getAwardLabel() const { return awardLabel_; }
  const std::shared_ptr<GoalProgressBar>& getProgress() const { return progress_; }
  const std::shared_ptr<RZButton>& getActionButton() const { return actionButton_; }
  const std::shared_ptr<RZButton>& getAwardButton() const { return awardButton_; }
  const std::shared_ptr<eng::Sprite>& getDoneSprite() const { return doneSprite_; }

 private:
  eng::Size size_{};
  AchievementPtr data_;
  std::shared_ptr<eng::Label> detailLabel_;
  std::shared_ptr<eng::Label> awardLabel_;
  std::shared_ptr<GoalProgressBar> progress_;
  std::shared_ptr<NewAwardInfoNode> awardNode_;
  std::shared_ptr<RZButton> actionButton_;
  std::shared_ptr<RZButton> awardButton_;
  std::shared_ptr<eng::Sprite> doneSprite_;
};

class TitleAchievementListView : public NodeBase, public TitleCellDidClickedAction, public TitleCellDidClickedAward {
 public:
  static constexpr eng::Size kDialogSize{674, 462};
  static std::shared_ptr<TitleAchievementListView> create(eng::Size size) {
    return makeView<TitleAchievementListView>(size);
  }
  explicit TitleAchievementListView(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "TitleAchievementListView"; }
  void init() override;

  // Orders the achievements (claimable, then not claimed, then claimed; ids ascending).
  void setDataSource(std::vector<AchievementPtr> achievements);
  void reloadListView(bool keepOffset);
  void setTitleDesc(std::int64_t titleId);
  void updateStateBtn(int state, std::int64_t titleId);

  void titleCellDidClickedAction(TitleAchievementCell& cell) override;
  void titleCellDidClickedAward(TitleAchievementCell& cell) override;
  void stateOnClicked(RZButton& button);

  const std::vector<AchievementPtr>& getDataSource() const { return dataSource_; }
  int getState() const { return state_; }
  const std::shared_ptr<RZButton>& getStateButton() const { return stateBtn_; }
  const std::shared_ptr<UiRichLabel>& getHeading() const { return desc_; }
  const std::shared_ptr<eng::TableView>& getTableView() const { return tableView_; }

 private:
  eng::Size size_{};
  std::vector<AchievementPtr> dataSource_;
  std::shared_ptr<eng::TableView> tableView_;
  std::shared_ptr<UiRichLabel> desc_;
  int state_ = -1;
  std::shared_ptr<RZButton> yellowStateBtn_;
  std::shared_ptr<RZButton> greenStateBtn_;
  std::shared_ptr<RZButton> orangeStateBtn_;
  std::shared_ptr<RZButton> stateBtn_;
};

}  // namespace mj
