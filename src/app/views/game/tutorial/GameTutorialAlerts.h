#pragma once
// The tutorial table's two dialogs.
//
// GameTutorialConfirmAlertLayer ("game.tutorial.GameTutorialConfirmAlertLayer", params
// {hallName}): offered when the player was sent to the tutorial on entering a hall. A 676 x 266
// box in the middle of the screen with the hostess at its left: "欢迎来到" <hall name in red>
// "牌局教学" (each piece 5 after the previous; an empty name leaves the two others), then
// "如果你首次进行游戏，建议您参加完整教学", and the buttons "直接打牌" (green) and "开始教学"
// (yellow). They report gameTutorialConfirmhAlertDidClickedPlayGame / ...StartTutorail to the
// target (the tutorial controller); a target without the report makes the alert hide itself.
// No dimmer, and neither the back key nor an outside tap closes it.
//
// GameTutorialFinishAlertLayer ("game.tutorial.ui.GameTutorialFinishAlertLayer"): the end of the
// tutorial, 500 x 256 in the middle of the screen. It plays the layout animation
// node_guide_zy_gxwc once, puts "继续游戏" (yellow) in the middle of its child "anniu" (no
// button without that child) and plays "sound/p_win" 0.3 s after its creation. The button
// reports gameTutorialFinishAlertDidClickedContinue to the target (the root layer), else the
// alert hides itself. No dimmer, no alert id.

#include <memory>
#include <string>

#include "app/uikit/AlertLayerBase.h"

namespace mj {

class RZButton;
class UiRichLabel;

class GameTutorialConfirmAlertLayer : public AlertLayerBase {
 public:
  static constexpr const char* kViewName = "game.tutorial.GameTutorialConfirmAlertLayer";
  static constexpr float kWidth = 676.0f;
  static constexpr float kHeight = 266.0f;
  static constexpr const char* kWelcome = "欢迎来到";
  static constexpr const char* kTutorialWord = "牌局教学";
  static constexpr const char* kAdvice = "如果你首次进行游戏，建议您参加完整教学";
  static constexpr const char* kPlayTitle = "直接打牌";
  static constexpr const char* kStartTitle = "开始教学";

  static std::shared_ptr<GameTutorialConfirmAlertLayer> create(std::string hallName) {
    return makeView<GameTutorialConfirmAlertLayer>(std::move(hallName));
  }
  explicit GameTutorialConfirmAlertLayer(std::string hallName) : hallName_(std::move(hallName)) {}
  const char* getDescription() const override { return "GameTutorialConfirmAlertLayer"; }
  void init() override;
  // Neither the back key nor an outside tap closes the offer.
  void close() override {}

  const std::string& getHallName() const { return hallName_; }
  const std::shared_ptr<RZButton>& getPlayButton() const { return playButton_; }
  const std::shared_ptr<RZButton>& getStartButton() const { return startButton_; }
  // The pieces of the first line, in order.
  const std::vector<std::shared_ptr<eng::Node>>& getFirstLine() const { return firstLine_; }

 private:
  std::string hallName_;
  std::vector<std::shared_ptr<eng::Node>> firstLine_;
  std::shared_ptr<RZButton> playButton_;
  std::shared_ptr<RZButton> startButton_;
};

class GameTutorialFinishAlertLayer : public AlertLayerBase {
 public:
  static constexpr const char* kViewName = "game.tutorial.ui.GameTutorialFinishAlertLayer";
  static constexpr const char* kLayout = "node_guide_zy_gxwc";
  static constexpr const char* kButtonHolder = "anniu";
  static constexpr const char* kContinueTitle = "继续游戏";
  static constexpr const char* kSound = "p_win";
  static constexpr double kSoundDelay = 0.3;
  static constexpr float kWidth = 500.0f;
  static constexpr float kHeight = 256.0f;
  // The centre of the banner and its button, from the screen's bottom.
  static constexpr float kRootY = 215.0f;

  static std::shared_ptr<GameTutorialFinishAlertLayer> create() { return makeView<GameTutorialFinishAlertLayer>(); }
  const char* getDescription() const override { return "GameTutorialFinishAlertLayer"; }
  void init() override;
  void close() override {}

  const std::shared_ptr<RZButton>& getContinueButton() const { return continueButton_; }

 private:
  std::shared_ptr<RZButton> continueButton_;
};

}  // namespace mj
