#include "app/views/game/tutorial/GameTutorialAlerts.h"

#include "app/UpdateAgentFix.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/views/game/tutorial/GameTutorialReports.h"
#include "app/views/guide/GameTutorialGuideLayer.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Color4B kBrown{94, 52, 24, 255};
constexpr eng::Color4B kRed{224, 48, 30, 255};

std::shared_ptr<eng::Label> lineLabel(const std::string& text, eng::Color4B colour) {
  LabelParams p;
  p.text = text;
  p.size = 24.0f;
  p.color = colour;
  auto label = newRZLable(p);
  label->setAnchorPoint({0.0f, 0.5f});
  return label;
}

}  // namespace

void GameTutorialConfirmAlertLayer::init() {
  AlertLayerBase::init();
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
  addPlist(GameTutorialGuideLayer::kPlist);
  const eng::Size screen = screenSize();
  auto root = eng::Node::create();
  root->setName("tutorialConfirm");
  root->setContentSize({kWidth, kHeight});
  root->setAnchorPoint({0.5f, 0.5f});
  root->setPosition(screen.width / 2.0f, screen.height / 2.0f);
  addChild(root, 1);
  setRootNode(root);

  root->addChild(newScale9Sprite(GameTutorialGuideLayer::kBoxBackground, kWidth / 2.0f, kHeight / 2.0f,
                                 eng::Size{kWidth, kHeight}, eng::Rect{221, 110, 1, 1}),
                 0);
  auto lady = newSprite(GameTutorialGuideLayer::kLady);
  lady->setAnchorPoint({0.0f, 0.0f});
  lady->setPosition(0.0f, 0.0f);
  root->addChild(lady, 1);

  const float left = lady->getContentSize().width + 20.0f;
  float x = left;
  auto piece = [&](const std::string& text, eng::Color4B colour) {
    auto label = lineLabel(text, colour);
    label->setPosition(x, kHeight - 70.0f);
    root->addChild(label, 2);
    x += label->getContentSize().width + 5.0f;
    firstLine_.push_back(label);
  };
  piece(kWelcome, kBrown);
  if (!hallName_.empty()) piece(hallName_, kRed);
  piece(kTutorialWord, kBrown);
  auto advice = lineLabel(kAdvice, kBrown);
  advice->setPosition(left, kHeight - 115.0f);
  root->addChild(advice, 2);

  std::weak_ptr<GameTutorialConfirmAlertLayer> weak = weakSelfAs<GameTutorialConfirmAlertLayer>();
  const float mid = left + (kWidth - left) / 2.0f;
  playButton_ = ButtonHelper::createButtonWithType(kNewGreenButton, kPlayTitle);
  if (playButton_) {
    playButton_->setName("tutorialPlayGame");
    playButton_->setAnchorPoint({0.5f, 0.5f});
    playButton_->setPosition(mid - 110.0f, 60.0f);
    playButton_->setClickedListener([weak](RZButton&) {
      auto self = weak.lock();
      if (!self) return;
      auto hold = self->getTarget();
      if (auto* target = self->targetAs<GameTutorialConfirmhAlertDidClickedPlayGame>()) {
        target->gameTutorialConfirmhAlertDidClickedPlayGame(*self);
      } else {
        self->hide(true);
      }
    });
    root->addChild(playButton_, 3);
  }
  startButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, kStartTitle);
  if (startButton_) {
    startButton_->setName("tutorialStart");
    startButton_->setAnchorPoint({0.5f, 0.5f});
    startButton_->setPosition(mid + 110.0f, 60.0f);
    startButton_->setClickedListener([weak](RZButton&) {
      auto self = weak.lock();
      if (!self) return;
      auto hold = self->getTarget();
      if (auto* target = self->targetAs<GameTutorialConfirmhAlertDidClickedStartTutorail>()) {
        target->gameTutorialConfirmhAlertDidClickedStartTutorail(*self);
      } else {
        self->hide(true);
      }
    });
    root->addChild(startButton_, 3);
  }
}

void GameTutorialFinishAlertLayer::init() {
  AlertLayerBase::init();
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
  addPlist(GameTutorialGuideLayer::kPlist);
  const eng::Size screen = screenSize();
  auto root = eng::Node::create();
  root->setName("tutorialFinish");
  root->setContentSize({kWidth, kHeight});
  root->setAnchorPoint({0.5f, 0.5f});
  root->setPosition(screen.width / 2.0f, screen.height / 2.0f);
  addChild(root, 1);
  setRootNode(root);

  auto layout = eng::LayoutLoader::load(kLayout);
  layout.root->setPosition(kWidth / 2.0f, kHeight / 2.0f);
  root->addChild(layout.root, 0);
  if (layout.timeline) eng::playTimeline(layout, false);
  if (auto holder = eng::findNodeByName(*layout.root, kButtonHolder)) {
    continueButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, kContinueTitle);
    if (continueButton_) {
      continueButton_->setName("tutorialContinue");
      continueButton_->setAnchorPoint({0.5f, 0.5f});
      const eng::Size hs = holder->getContentSize();
      continueButton_->setPosition(hs.width / 2.0f, hs.height / 2.0f);
      std::weak_ptr<GameTutorialFinishAlertLayer> weak = weakSelfAs<GameTutorialFinishAlertLayer>();
      continueButton_->setClickedListener([weak](RZButton&) {
        auto self = weak.lock();
        if (!self) return;
        auto hold = self->getTarget();
        if (auto* target = self->targetAs<GameTutorialFinishAlertDidClickedContinue>()) {
          target->gameTutorialFinishAlertDidClickedContinue(*self);
        } else {
          self->hide(true);
        }
      });
      holder->addChild(continueButton_, 10);
    }
  }
  performWithDelay(
      *this, [] { uiKit().playEffect(soundPath(kSound)); }, kSoundDelay);
}

}  // namespace mj
