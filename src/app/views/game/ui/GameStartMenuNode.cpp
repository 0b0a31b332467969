/*
 * Builds four hidden buttons once in init; a layout call then resets them, places the ones it
 * needs and shows them. Clicks go through the menu's own handlers to whichever report interface
 * the target implements. The change-opponent layout is the one with a wait, so it keeps a flag
 * that lets repeated calls leave the running wait alone.
 */
#include "app/views/game/ui/GameStartMenuNode.h"

#include "app/UpdateAgentFix.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/uikit/ButtonHelper.h"
#include "app/views/game/ui/GameUiReports.h"
#include "engine/actions/Actions.h"

namespace mj {

namespace {

struct UpRoomAttachment {
  RoomDataPtr room;
};

}  // namespace

RoomDataPtr GameStartMenuNode::upRoomDataOf(const RZButton& button) {
  const auto* found = button.findAttachment<UpRoomAttachment>();
  return found ? found->room : nullptr;
}

void GameStartMenuNode::setUpRoomData(RZButton& button, RoomDataPtr room) {
  button.attachment<UpRoomAttachment>().room = std::move(room);
}

void GameStartMenuNode::init() {
  // The buttons are children of the menu and own their listeners, so a strong capture would form a
  // cycle that keeps the menu alive.
  std::weak_ptr<GameStartMenuNode> weak = weakSelfAs<GameStartMenuNode>();
  const auto make = [this](int style, const char* title, const char* name) {
    auto button = ButtonHelper::createButtonWithType(style, title);
    // The fallback keeps the four members non-null, which the layouts rely on when they
    // dereference them.
    if (!button) button = RZButton::create();
    button->setName(name);
    button->setAnchorPoint({0.5f, 0.5f});
    button->setVisible(false);
    addChild(button, 2);
    return button;
  };
  beginBtn_ = make(kNewYellowButton, kBeginTitle, "beginBtn");
  changeBtn_ = make(kNewGreenButton, kChangeTitle, "changeBtn");
  changeBtn2_ = make(kNewYellowButton, kChange2Title, "changeBtn2");
  upRoomBtn_ = make(kNewYellowButton, kUpRoomTitle, "upRoomBtn");
  beginBtn_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->beginOnClicked();
  });
  const auto change = [weak](RZButton&) {
    if (auto self = weak.lock()) self->changeOnClicked();
  };
  changeBtn_->setClickedListener(change);
  changeBtn2_->setClickedListener(change);
  upRoomBtn_->setClickedListener([weak](RZButton& b) {
    if (auto self = weak.lock()) self->upRoomOnClicked(b);
  });
}

// Stopping the actions matters as much as hiding: a delayed show still pending on changeBtn2_
// would otherwise make it appear in the middle of the next layout.
void GameStartMenuNode::resetButtons() {
  changeOnlyShown_ = false;
  for (const auto* button : {&beginBtn_, &changeBtn_, &changeBtn2_, &upRoomBtn_}) {
    (*button)->stopAllActions();
    (*button)->setVisible(false);
  }
}

void GameStartMenuNode::showAllItem(const RoomDataPtr& upRoomData) {
  setVisible(true);
  resetButtons();
  if (upRoomData) {
    setUpRoomData(*upRoomBtn_, upRoomData);
    upRoomBtn_->setPosition(-195, 0);
    upRoomBtn_->setVisible(true);
    changeBtn_->setPosition(0, 0);
    beginBtn_->setPosition(195, 0);
  } else {
    changeBtn_->setPosition(-150, 0);
    beginBtn_->setPosition(150, 0);
  }
  changeBtn_->setVisible(true);
  beginBtn_->setVisible(true);
}

void GameStartMenuNode::showOnlyStartItem(const RoomDataPtr& upRoomData) {
  setVisible(true);
  resetButtons();
  if (upRoomData) {
    setUpRoomData(*upRoomBtn_, upRoomData);
    upRoomBtn_->setPosition(-150, 0);
    upRoomBtn_->setVisible(true);
    beginBtn_->setPosition(150, 0);
  } else {
    beginBtn_->setPosition(0, 0);
  }
  beginBtn_->setVisible(true);
}

void GameStartMenuNode::showOnlyChangeItem() {
  // Both conditions are needed: a menu hidden by a plain setVisible(false) still has the flag set,
  // and must then be shown again with a fresh wait.
  if (changeOnlyShown_ && isVisible()) return;
  setVisible(true);
  resetButtons();
  // Set after resetButtons, which clears the flag.
  changeOnlyShown_ = true;
  changeBtn2_->setPosition(0, 0);
  std::weak_ptr<RZButton> weak = changeBtn2_;
  // The wait runs on the button itself, so that the stopAllActions in resetButtons cancels it.
  performWithDelay(
      *changeBtn2_,
      [weak] {
        if (auto b = weak.lock()) b->setVisible(true);
      },
      kChangeItemDelay);
}

void GameStartMenuNode::hideItem() {
  setVisible(false);
  // With the flag cleared, the next showOnlyChangeItem starts its wait from the beginning instead
  // of returning early.
  changeOnlyShown_ = false;
}

void GameStartMenuNode::beginOnClicked() {
  auto holder = getTarget();
  // A target that does not implement the report interface yields null here, and the click then has
  // no effect. The two handlers below work the same way.
  if (auto* report = targetAs<StartMenuNodeDidClickedBegin>()) report->startMenuNodeDidClickedBegin(*this);
}

void GameStartMenuNode::changeOnClicked() {
  auto holder = getTarget();
  if (auto* report = targetAs<StartMenuNodeDidClickedChange>()) report->startMenuNodeDidClickedChange(*this);
}

void GameStartMenuNode::upRoomOnClicked(RZButton& button) {
  auto holder = getTarget();
  if (auto* report = targetAs<StartMenuNodeDidClickedUpRoom>()) report->startMenuNodeDidClickedUpRoom(*this, button);
}

void GameSingleStartMenuNode::showAllItem(const RoomDataPtr&) { showOnlyStartItem(nullptr); }

}  // namespace mj
