#include "app/views/game/seat/SeatActionMenuNode.h"

#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/views/game/TableScreen.h"
#include "app/views/game/seat/SeatActionLook.h"
#include "engine/actions/Actions.h"

namespace mj {
namespace {

// The code a menu button stands for, kept on the button.
struct ActionCode {
  MjAction action = MjAction::kUnkown;
};

}  // namespace

void SeatActionMenuNode::init() {
  addPlist(kTablePublicPlist);
  // The menu's origin is its bottom-right corner at the screen's right edge; the container's
  // origin is there too, so buttons at positive x lie off screen until it slides left.
  setPosition(static_cast<float>(displayTable.right) + tableSideMargin(),
              static_cast<float>(displayTable.bottom) + kMenuHeight);
  rootNode_ = eng::Node::create();
  rootNode_->setName("actionMenuRoot");
  rootNode_->setCascadeOpacityEnabled(true);
  addChild(rootNode_);
  setBlock(*rootNode_, true);
}

std::shared_ptr<RZButton> SeatActionMenuNode::addActionItem(MjAction action) {
  const auto look = actionButtonLook(action);
  auto background = newSprite(look ? look->background() : std::string("#table_public_action_btn_bg_gray.png"));
  auto button = ButtonHelper::createScaleButton(background, 1.06f, eng::Size{kButtonSize, kButtonSize});
  button->setAnchorPoint({0, 0});
  button->setName("actionButton");
  if (look) {
    auto title = newSprite(look->title());
    title->setName("actionTitle");
    title->setPosition(kButtonSize / 2, kButtonSize / 2);
    if (const auto& normal = button->getNormalBackground()) {
      title->setPosition(normal->getContentSize().width / 2, normal->getContentSize().height / 2);
      normal->addChild(title);
    } else {
      button->addChild(title, 3);
    }
  }
  // The row fades out as one when it hides.
  button->setCascadeOpacityEnabled(true);
  if (const auto& normal = button->getNormalBackground()) normal->setCascadeOpacityEnabled(true);
  button->attachment<ActionCode>().action = action;
  std::weak_ptr<SeatActionMenuNode> weak = weakSelfAs<SeatActionMenuNode>();
  button->setClickedListener([weak](RZButton& clicked) {
    if (auto self = weak.lock()) self->actionOnClicked(clicked);
  });
  return button;
}

std::optional<MjAction> SeatActionMenuNode::actionOf(const RZButton& button) {
  if (const auto* code = button.findAttachment<ActionCode>()) return code->action;
  return std::nullopt;
}

void SeatActionMenuNode::show(const std::vector<MjAction>& actions) {
  if (!rootNode_) return;
  // The seat refreshes offer the row again and again while the player decides. The same offer
  // leaves the row as it stands: its slide is not started over (which kept every button locked
  // for a further slide's time), a standing row is not locked again, and the button under a
  // finger is not replaced between its press and its release.
  if (isShowing_ && !buttons_.empty() && actions == shownActions_) {
    if (restingRow_) tellRow(restingRow_);
    return;
  }
  shownActions_ = actions;
  restingRow_.reset();
  for (auto& button : buttons_) button->removeFromParent();
  buttons_.clear();
  float x = kFirstX;
  float height = 0;
  for (MjAction action : actions) {
    auto button = addActionItem(action);
    button->setPosition(x, 0);
    button->setEnabled(false);
    rootNode_->addChild(button);
    buttons_.push_back(button);
    if (height == 0) height = button->getContentSize().height;
    x += button->getContentSize().width - kOverlap;
  }
  x += 5;
  rootNode_->setContentSize({x, height});
  rootNode_->stopAllActions();
  // Every button overhangs its step by the overlap, so the last one ends that far past x: the
  // slide takes it in too, and a gap from the edge, and keeps clear of the right-hand seat.
  const float extra = (isTableScreenWide() ? kWideScreenExtra : 0.0f) +
                      (buttons_.empty() ? 0.0f : kOverlap + kEdgeGap) + rightKeepFree_;
  std::weak_ptr<SeatActionMenuNode> weak = weakSelfAs<SeatActionMenuNode>();
  // A show that cut a hide short starts from wherever that hide left the row.
  rootNode_->setOpacity(255);
  rootNode_->setVisible(true);
  rootNode_->runAction(eng::Sequence::create({
      eng::MoveTo::create(static_cast<double>(x) * 0.1 / 200.0, {-x - extra, 0}),
      eng::CallFunc::create([weak] {
        auto self = weak.lock();
        if (!self) return;
        for (auto& button : self->buttons_) button->setEnabled(true);
        if (auto* target = self->targetAs<ActionMenuNodeDidShowDone>()) target->actionMenuNodeDidShowDone(*self);
      }),
  }));
  isShowing_ = true;
  if (rowListener_ || !moreRowListeners_.empty()) {
    // Where the row comes to rest, in world space: from its first button to the last one's end.
    const eng::Vec2 from = convertToWorldSpace({-x - extra + kFirstX, 0});
    const eng::Vec2 to = convertToWorldSpace({-extra + kOverlap, height});
    restingRow_ = eng::Rect(from.x, from.y, to.x - from.x, to.y - from.y);
    tellRow(restingRow_);
  }
}

void SeatActionMenuNode::tellRow(std::optional<eng::Rect> row) const {
  if (rowListener_) rowListener_(row);
  for (const auto& listener : moreRowListeners_)
    if (listener) listener(row);
}

void SeatActionMenuNode::hide() {
  const bool wasShowing = isShowing_;
  isShowing_ = false;
  if (!rootNode_) return;
  rootNode_->stopAllActions();
  std::weak_ptr<SeatActionMenuNode> weak = weakSelfAs<SeatActionMenuNode>();
  rootNode_->runAction(eng::Sequence::create({
      eng::FadeOut::create(0.1),
      eng::CallFunc::create([weak, wasShowing] {
        auto self = weak.lock();
        if (!self) return;
        // Off the screen and out of the drawn tree: a row that is not offered is not there.
        self->rootNode_->setVisible(false);
        self->rootNode_->setPosition(0, 0);
        self->rootNode_->setOpacity(255);
        // Only a row that is gone frees the room: while it still stands (fading, or kept when
        // its fade was cut short) what lies near it keeps clear of it.
        if (wasShowing) self->tellRow(std::nullopt);
      }),
  }));
}

std::shared_ptr<RZButton> SeatActionMenuNode::getActionButtonByActionId(MjAction action) const {
  for (const auto& button : buttons_) {
    if (actionOf(*button) == action) return button;
  }
  return nullptr;
}

void SeatActionMenuNode::actionOnClicked(RZButton& button) {
  const auto action = actionOf(button);
  if (!action) return;
  auto hold = getTarget();
  if (auto* target = targetAs<ActionMenuNodeDidSelectedAction>())
    target->actionMenuNodeDidSelectedAction(*this, *action);
}

}  // namespace mj
