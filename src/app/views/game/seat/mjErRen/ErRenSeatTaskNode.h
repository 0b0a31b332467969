#pragma once
// ErRenSeatTaskNode: the task panel of a two-player GuoBiao hand, on the table's left side. It
// shows the hand's task (claim a tile by chow, pung or kong, win on a tile, win with a scoring
// pattern, or double a number of times), the reward multiplier ("x3" in task digits, from 2 up),
// and one done mark per player who fulfilled it: the upper one for the opponent, the lower one
// for the player. The seat layer feeds it the hand's task on every seat reset; the same task
// record is not drawn again. A pattern task has a help button whose tip shows the pattern's help
// text and, when the pattern has one, a sample hand; a touch on the panel closes the tip.

#include <memory>
#include <optional>
#include <string>

#include "app/models/seat/SeatSmallRecords.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiRichLabel.h"
#include "engine/nodes/Sprite.h"

namespace mj {

class ErRenSeatTaskNode : public NodeBase {
 public:
  static constexpr const char* kSheet = "texture/table_task.plist";
  static constexpr eng::Color3B kConditionColour{90, 220, 213};

  static std::shared_ptr<ErRenSeatTaskNode> create() { return makeView<ErRenSeatTaskNode>(); }
  const char* getDescription() const override { return "ErRenSeatTaskNode"; }
  void init() override;

  // Shows a task, or hides the panel for none; the task shown already changes nothing.
  void resetData(const std::optional<SeatTaskData>& task);
  void showADoneFlag();
  void showBDoneFlag();
  // Hides both done marks and the panel.
  void clear();
  void hideTipNode();
  void helpOnClicked();

  void showCPGHCondition(const std::string& actionImage, int tileId);
  void showHuCardCondition(const std::string& text, const std::optional<std::string>& help, int pointId);
  void showDoubleCondition(std::int64_t count);

  void onEnterTransitionFinish() override;

  const std::optional<SeatTaskData>& getTask() const { return task_; }
  const std::shared_ptr<UiRichLabel>& getMultiplier() const { return multiplier_; }
  const std::shared_ptr<eng::Sprite>& getADoneFlag() const { return aDone_; }
  const std::shared_ptr<eng::Sprite>& getBDoneFlag() const { return bDone_; }
  const std::shared_ptr<eng::Node>& getConditionNode() const { return condition_; }
  const std::shared_ptr<eng::Node>& getTipNode() const { return tip_; }
  const std::shared_ptr<RZButton>& getHelpButton() const { return help_; }

 private:
  std::optional<SeatTaskData> task_;
  bool hasTask_ = false;
  bool listening_ = false;
  std::shared_ptr<eng::Sprite> backdrop_;
  std::shared_ptr<UiRichLabel> multiplier_;
  std::shared_ptr<eng::Sprite> aDone_;
  std::shared_ptr<eng::Sprite> bDone_;
  std::shared_ptr<eng::Node> condition_;
  std::shared_ptr<eng::Node> tip_;
  std::shared_ptr<RZButton> help_;
};

}  // namespace mj
