/*
 * Builds the tutorial's offer and finish dialogs. Each init runs the base init first, then gets a
 * content box from centredRoot and hangs its sprites, labels and buttons on it. The buttons share
 * reportOrHide, which looks the target up at the moment of the tap, so a target may be set after
 * the alert was created but has to be there before the player can tap.
 */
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

// The left-middle anchor lets callers place a text by its left edge, which the first line of the
// offer needs to chain its pieces by width.
std::shared_ptr<eng::Label> lineLabel(const std::string& text, eng::Color4B colour) {
  LabelParams p;
  p.text = text;
  p.size = 24.0f;
  p.color = colour;
  auto label = newRZLable(p);
  label->setAnchorPoint({0.0f, 0.5f});
  return label;
}

// The alert's content box in the middle of the screen; neither the back key nor an outside
// tap closes a tutorial alert.
std::shared_ptr<eng::Node> centredRoot(AlertLayerBase& alert, const char* name, float width, float height) {
  alert.setEnableBackKeyToClose(false);
  alert.setEnableOutside(false);
  // Loaded before either init builds its content, so that sprites taken from this sheet find their
  // frames.
  addPlist(GameTutorialGuideLayer::kPlist);
  const eng::Size screen = screenSize();
  auto root = eng::Node::create();
  root->setName(name);
  root->setContentSize({width, height});
  root->setAnchorPoint({0.5f, 0.5f});
  // With the middle anchor this is the centre of the box. The finish alert later replaces the y
  // alone and keeps this x.
  root->setPosition(screen.width / 2.0f, screen.height / 2.0f);
  alert.addChild(root, 1);
  alert.setRootNode(root);
  return root;
}

// A button of the alert that reports to the target when it has the report, else hides the
// alert.
template <class Report, class Alert>
void reportOrHide(RZButton& button, std::weak_ptr<Alert> weak, void (Report::*report)(AlertLayerBase&)) {
  // The listener holds the alert weakly: the alert owns the button and the button owns the
  // listener, so a strong pointer would close a cycle and keep the alert alive for good.
  button.setClickedListener([weak, report](RZButton&) {
    auto self = weak.lock();
    if (!self) return;
    // Keeps the target alive during the report, since the cast below yields a plain pointer and
    // the report may drop other references to it.
    auto hold = self->getTarget();
    // The template keyword is needed because the type of self depends on Alert.
    if (auto* target = self->template targetAs<Report>()) {
      (target->*report)(*self);
    } else {
      self->hide(true);
    }
  });
}

}  // namespace

void GameTutorialConfirmAlertLayer::init() {
  AlertLayerBase::init();
  auto root = centredRoot(*this, "tutorialConfirm", kWidth, kHeight);

  // The stretchable part is the single pixel at (221, 110), so the box grows to 676 x 266 while
  // its corners keep their size.
  root->addChild(newScale9Sprite(GameTutorialGuideLayer::kBoxBackground, kWidth / 2.0f, kHeight / 2.0f,
                                 eng::Size{kWidth, kHeight}, eng::Rect{221, 110, 1, 1}),
                 0);
  auto lady = newSprite(GameTutorialGuideLayer::kLady);
  lady->setAnchorPoint({0.0f, 0.0f});
  lady->setPosition(0.0f, 0.0f);
  root->addChild(lady, 1);

  const float left = lady->getContentSize().width + 20.0f;
  float x = left;
  // Each call places a label at x, then moves x on, so the order of the calls is the order on
  // screen and in firstLine_. A piece 96 wide placed at 220 puts the next one at 321.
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
  // The buttons are centred in the space right of the hostess, not in the whole box. If left is
  // 220, mid is 220 + 456 / 2 = 448 and the buttons sit at 338 and 558.
  const float mid = left + (kWidth - left) / 2.0f;
  playButton_ = ButtonHelper::createButtonWithType(kNewGreenButton, kPlayTitle);
  // A button that could not be created is left out, and the rest of the dialog is still built.
  if (playButton_) {
    playButton_->setName("tutorialPlayGame");
    playButton_->setAnchorPoint({0.5f, 0.5f});
    playButton_->setPosition(mid - 110.0f, 60.0f);
    reportOrHide(*playButton_, weak,
                 &GameTutorialConfirmhAlertDidClickedPlayGame::gameTutorialConfirmhAlertDidClickedPlayGame);
    root->addChild(playButton_, 3);
  }
  startButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, kStartTitle);
  if (startButton_) {
    startButton_->setName("tutorialStart");
    startButton_->setAnchorPoint({0.5f, 0.5f});
    startButton_->setPosition(mid + 110.0f, 60.0f);
    reportOrHide(*startButton_, weak,
                 &GameTutorialConfirmhAlertDidClickedStartTutorail::gameTutorialConfirmhAlertDidClickedStartTutorail);
    root->addChild(startButton_, 3);
  }
}

void GameTutorialFinishAlertLayer::init() {
  AlertLayerBase::init();
  auto root = centredRoot(*this, "tutorialFinish", kWidth, kHeight);
  // Below the table's centre panel, whose tile counter and clock stay in sight, and above the
  // own hand.
  root->setPositionY(kRootY);

  auto layout = eng::LayoutLoader::load(kLayout);
  layout.root->setPosition(kWidth / 2.0f, kHeight / 2.0f);
  root->addChild(layout.root, 0);
  // A layout without a timeline stays as a still picture; false means no looping.
  if (layout.timeline) eng::playTimeline(layout, false);
  if (auto holder = eng::findNodeByName(*layout.root, kButtonHolder)) {
    continueButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, kContinueTitle);
    if (continueButton_) {
      continueButton_->setName("tutorialContinue");
      continueButton_->setAnchorPoint({0.5f, 0.5f});
      const eng::Size hs = holder->getContentSize();
      // The button is a child of the holder, so whatever the timeline does to the holder carries
      // over to it. The position is therefore in the holder's own coordinates.
      continueButton_->setPosition(hs.width / 2.0f, hs.height / 2.0f);
      reportOrHide(*continueButton_, weakSelfAs<GameTutorialFinishAlertLayer>(),
                   &GameTutorialFinishAlertDidClickedContinue::gameTutorialFinishAlertDidClickedContinue);
      holder->addChild(continueButton_, 10);
    }
  }
  // The delay counts from init, not from show; the tutorial root layer does both in one callback,
  // so there the sound follows the banner.
  performWithDelay(
      *this, [] { uiKit().playEffect(soundPath(kSound)); }, kSoundDelay);
}

}  // namespace mj
