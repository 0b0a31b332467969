#pragma once
// The computer players' step debugger: a small floating panel over a running table (builds that
// are not release builds), opened by holding the table's centre. It switches the table's
// computer players between automatic play of every seat, normal play, a pause and single steps,
// through the engine's two debug switches, the pause it keeps for the table record it was
// opened on, the driver's start and stop events and its immediate step. Opening it changes
// nothing: the hand goes on until "暂停打牌".
//
//   "自动打牌"  both switches on, the pause lifted, start the driver; the panel closes; the
//               switches stay on (later hands play themselves too) until "继续打牌"
//   "继续打牌"  both off, the pause lifted, start the driver
//   "暂停打牌"  both off, the table paused, stop the driver
//   "执行一步"  one action applied at once (or, while seats await an out-of-gold answer, those
//               answered), with the step switch on only during the step
//   close       the panel closes and the table stays as it is (a paused table stays paused
//               until a panel opened again lifts it); the settlement of the hand closes the
//               panel too
//
// The pause belongs to the table record: a new hand's record is never paused. The panel is not
// on the alert stack: the back key leaves it open.

#include <memory>

#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"

namespace mj {

class RZButton;
class SeatData;

class TestZnGameDebugNode : public NodeBase, public MsgListener {
 public:
  static constexpr float kWidth = 200.0f;
  static constexpr float kRowHeight = 44.0f;
  // The top row is the band the close button sits in (on the top right corner), one row a button
  // below it: 200 points leave the widest title clear of the close button.
  static constexpr int kRows = 5;

  static std::shared_ptr<TestZnGameDebugNode> create() { return makeView<TestZnGameDebugNode>(); }
  const char* getDescription() const override { return "TestZnGameDebugNode"; }
  void init() override;
  void onEnter() override;
  void onExit() override;

  void setData(const std::shared_ptr<SeatData>& table) { gameData_ = table; }

  void autoOnClicked();
  void resumeOnClicked();
  void pauseOnClicked();
  void stepOnClicked();
  void closeOnClicked();
  void handleSeatEnd();

  const std::shared_ptr<RZButton>& getAutoButton() const { return autoButton_; }
  const std::shared_ptr<RZButton>& getResumeButton() const { return resumeButton_; }
  const std::shared_ptr<RZButton>& getPauseButton() const { return pauseButton_; }
  const std::shared_ptr<RZButton>& getStepButton() const { return stepButton_; }
  const std::shared_ptr<RZButton>& getCloseButton() const { return closeButton_; }

 private:
  std::shared_ptr<RZButton> newButton(const char* title, const char* name, int row,
                                      void (TestZnGameDebugNode::*handler)());
  std::shared_ptr<RZButton> newCloseBtn();

  std::weak_ptr<SeatData> gameData_;
  std::shared_ptr<RZButton> autoButton_;
  std::shared_ptr<RZButton> resumeButton_;
  std::shared_ptr<RZButton> pauseButton_;
  std::shared_ptr<RZButton> stepButton_;
  std::shared_ptr<RZButton> closeButton_;
};

// Binds the table's debug views and the computer players' questions the debugger answers.
void registerTestViews();

}  // namespace mj
