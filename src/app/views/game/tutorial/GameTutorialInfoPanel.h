#pragma once
// GameTutorialInfoPanel ("game.tutorial.ui.GameTutorialInfoPanel", 197.12 x 134): the note in the
// tutorial table's top-left corner. It says that the hand settles no gold ("本局不会结算金币",
// pulsing 1 -> 1.03 -> 1 every second) and, 5 s after startShowExitButtonTick, puts the
// "退出教学" button in the note's place. The button reports gameTutorialInfoPanelOnClickedExit
// to the target (the tutorial controller) when the target has it. The root layer puts the panel
// on the guide root at depth 999, so no dialog covers the way out.

#include <memory>

#include "app/uikit/NodeBase.h"

namespace eng {
class Label;
}

namespace mj {

class RZButton;

class GameTutorialInfoPanel : public NodeBase {
 public:
  static constexpr const char* kViewName = "game.tutorial.ui.GameTutorialInfoPanel";
  static constexpr float kWidth = 197.12f;
  static constexpr float kHeight = 134.0f;
  static constexpr double kExitButtonDelay = 5.0;
  static constexpr const char* kNoGoldText = "本局不会结算金币";
  static constexpr const char* kExitTitle = "退出教学";
  static constexpr const char* kBackground = "#game_tutorial_alert_bg.png";
  static constexpr const char* kTitle = "#game_tutorial_alert_title_2.png";

  static std::shared_ptr<GameTutorialInfoPanel> create() { return makeView<GameTutorialInfoPanel>(); }
  const char* getDescription() const override { return "GameTutorialInfoPanel"; }
  void init() override;

  // Schedules the exit button; only the first call counts.
  void startShowExitButtonTick();
  bool isDidShowExitButton() const;
  const std::shared_ptr<RZButton>& getExitButton() const { return exitButton_; }
  const std::shared_ptr<eng::Label>& getNoGoldLabel() const { return noGold_; }

 private:
  void showExitButton();

  std::shared_ptr<eng::Label> noGold_;
  std::shared_ptr<RZButton> exitButton_;
  bool tickStarted_ = false;
};

}  // namespace mj
