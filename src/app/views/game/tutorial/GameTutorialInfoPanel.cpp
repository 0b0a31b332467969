/*
 * Shows a pulsing note and later swaps it for an exit button at the same spot. init builds both
 * with the button hidden, startShowExitButtonTick schedules the swap once, and showExitButton
 * makes it. init has to run before the countdown ends, because the swap uses the note's label
 * without a null check.
 */
#include "app/views/game/tutorial/GameTutorialInfoPanel.h"

#include "app/UpdateAgentFix.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/views/game/tutorial/GameTutorialReports.h"
#include "app/views/guide/GameTutorialGuideLayer.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {

void GameTutorialInfoPanel::init() {
  NodeBase::init();
  setName(kViewName);
  setContentSize({kWidth, kHeight});
  addPlist(GameTutorialGuideLayer::kPlist);
  auto bg = newSprite(kBackground, kWidth / 2.0f, kHeight / 2.0f);
  bg->setScaleX(0.88f);
  addChild(bg, 0);
  auto title = newSprite(kTitle, kWidth / 2.0f, kHeight - 30.0f);
  addChild(title, 1);

  LabelParams text;
  text.text = kNoGoldText;
  text.size = 21.0f;
  // A deep orange: the warning stands out on the panel's cream without fading into it.
  text.color = eng::Color4B{179, 71, 0, 255};
  noGold_ = newRZLable(text);
  noGold_->setName("tutorialNoGold");
  noGold_->setAnchorPoint({0.5f, 0.5f});
  noGold_->setPosition(kWidth / 2.0f, 45.0f);
  addChild(noGold_, 1);
  // Two half-second steps make the one-second pulse. Both scale to fixed values, so the size does
  // not drift over the repeats.
  noGold_->runAction(eng::RepeatForever::create(
      eng::Sequence::create({eng::ScaleTo::create(0.5, 1.03f), eng::ScaleTo::create(0.5, 1.0f)})));

  exitButton_ = ButtonHelper::createButtonWithType(kA3GreenButton, kExitTitle);
  if (exitButton_) {
    exitButton_->setName("tutorialExit");
    exitButton_->setAnchorPoint({0.5f, 0.5f});
    exitButton_->setPosition(kWidth / 2.0f, 45.0f);
    // Hidden until the countdown ends; it shares the note's position, and both visible would
    // overlap.
    exitButton_->setVisible(false);
    std::weak_ptr<GameTutorialInfoPanel> weak = weakSelfAs<GameTutorialInfoPanel>();
    exitButton_->setClickedListener([weak](RZButton&) {
      auto self = weak.lock();
      if (!self) return;
      auto hold = self->getTarget();
      // Unlike the alerts' buttons there is no fallback: when the target lacks this report, the
      // tap does nothing.
      if (auto* target = self->targetAs<GameTutorialInfoPanelOnClickedExit>())
        target->gameTutorialInfoPanelOnClickedExit();
    });
    addChild(exitButton_, 2);
  }
}

void GameTutorialInfoPanel::startShowExitButtonTick() {
  // The flag is not cleared again, so a later deal neither restarts the countdown nor takes the
  // button away.
  if (tickStarted_) return;
  tickStarted_ = true;
  std::weak_ptr<GameTutorialInfoPanel> weak = weakSelfAs<GameTutorialInfoPanel>();
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->showExitButton();
      },
      kExitButtonDelay);
}

void GameTutorialInfoPanel::showExitButton() {
  noGold_->setVisible(false);
  if (exitButton_) exitButton_->setVisible(true);
}

// Reads the button's own visibility, so the answer is false before the swap and also when no
// button could be created.
bool GameTutorialInfoPanel::isDidShowExitButton() const { return exitButton_ && exitButton_->isVisible(); }

}  // namespace mj
