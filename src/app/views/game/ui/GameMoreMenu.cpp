/*
 * Builds the table's pull-out menu and runs it from one flag, isShow_, which showMenu and hideMenu
 * alone change. The plus button toggles the flag through rootOnClicked, and a touch outside the
 * open window clears it through the listener added in onEnterTransitionFinish. The four strip
 * buttons each call hideMenu before they look for their report on the target, so the flag is
 * already false when the target hears of the click. init must have run before the other methods,
 * since they use the nodes it creates.
 */
#include "app/views/game/ui/GameMoreMenu.h"

#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/ButtonHelper.h"
#include "app/views/game/ui/GameUiReports.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {

namespace {

// Left edges inside the panel, 75 apart, so buttons 70 wide stand 5 apart. With the panel open at
// x 32 the last one ends at 32 + 238 + 70 = 340, inside the window's 375.
constexpr float kButtonLefts[] = {13.0f, 88.0f, 163.0f, 238.0f};

}  // namespace

void GameMoreMenu::init() {
  std::weak_ptr<GameMoreMenu> weak = weakSelfAs<GameMoreMenu>();
  // Wraps a handler for a button. The menu owns the buttons and they own their listeners, so a
  // strong pointer here would form a cycle and keep the menu alive.
  const auto onClick = [weak](void (GameMoreMenu::*handler)()) {
    return [weak, handler](RZButton&) {
      if (auto self = weak.lock()) ((*self).*handler)();
    };
  };

  jiahaoBtn_ = ButtonHelper::createScaleButton(newSprite(kPlusFrame), 1.06f);
  jiahaoBtn_->setName("jiahaoBtn");
  jiahaoBtn_->setAnchorPoint({0.5f, 0.5f});
  jiahaoBtn_->setPosition(0, 0);
  jiahaoBtn_->setClickedListener(onClick(&GameMoreMenu::rootOnClicked));
  addChild(jiahaoBtn_, 2);

  // The window: its right-centre is the menu's origin, so the strip opens to the left.
  clippingNode_ = eng::ClippingRectangleNode::create(eng::Rect{0, 0, kMenuWidth, kMenuHeight});
  clippingNode_->setContentSize({kMenuWidth, kMenuHeight});
  clippingNode_->setPosition(-kMenuWidth, -kMenuHeight / 2.0f);
  addChild(clippingNode_, 1);

  menuBg_ = newScale9Sprite(kPanelFrame, std::nullopt, std::nullopt, eng::Size{kMenuWidth, kMenuHeight},
                            eng::Rect{47, 34, 1, 1});
  menuBg_->setAnchorPoint({0.0f, 0.0f});
  menuBg_->setPosition(kClosedX, 0);
  menuBg_->setVisible(false);
  clippingNode_->addChild(menuBg_);

  const eng::Size square{kButtonWidth, kButtonWidth};
  exitBtn_ = ButtonHelper::createScaleButton(newSprite(kQuitFrame), 1.06f, square);
  exitBtn_->setName("exitBtn");
  exitBtn_->setClickedListener(onClick(&GameMoreMenu::exitOnClicked));
  questionBtn_ = ButtonHelper::createScaleButton(newSprite(kRulesFrame), 1.06f);
  questionBtn_->setName("questionBtn");
  questionBtn_->setClickedListener(onClick(&GameMoreMenu::questionOnClicked));
  tuoguanBtn_ =
      ButtonHelper::createScaleButtonEx(newSprite(kHostFrame), nullptr, newSprite(kHostDisabledFrame), 1.06f, square);
  tuoguanBtn_->setName("tuoguanBtn");
  tuoguanBtn_->setClickedListener(onClick(&GameMoreMenu::hostOnClicked));
  settingBtn_ = ButtonHelper::createScaleButton(newSprite(kSettingFrame), 1.06f, square);
  settingBtn_->setName("settingBtn");
  settingBtn_->setClickedListener(onClick(&GameMoreMenu::settingOnClicked));

  const std::shared_ptr<RZButton> buttons[] = {exitBtn_, questionBtn_, tuoguanBtn_, settingBtn_};
  for (std::size_t i = 0; i < 4; ++i) {
    buttons[i]->setAnchorPoint({0.0f, 0.5f});
    buttons[i]->setPosition(kButtonLefts[i], kMenuHeight / 2.0f + 2.0f);
    menuBg_->addChild(buttons[i]);
  }
}

void GameMoreMenu::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  // The node may enter the stage more than once; the flag keeps a second entry from adding a
  // second listener.
  if (listening_) return;
  listening_ = true;
  std::weak_ptr<GameMoreMenu> weak = weakSelfAs<GameMoreMenu>();
  addNodeEventListener(
      *this, NODE_TOUCH_EVENT,
      [weak](const NodeTouchEvent& event) {
        auto self = weak.lock();
        if (!self || event.name != "began" || !self->isShow_) return false;
        // The test is against the window, not the panel, so the 32 points left free at the
        // window's left edge also count as inside.
        if (containsWorldPoint(*self->clippingNode_, {event.x, event.y})) return true;
        self->hideMenu();
        return false;
      },
      true);
}

void GameMoreMenu::rootOnClicked() {
  if (isShow_) {
    hideMenu();
  } else {
    showMenu();
  }
}

void GameMoreMenu::showMenu() {
  if (isShow_) return;
  isShow_ = true;
  // A slide still running from the last toggle would pull against the new one. MoveTo starts from
  // wherever the panel is now, so a quick reopening continues from there.
  menuBg_->stopAllActions();
  menuBg_->runAction(eng::MoveTo::create(kSlideSeconds, {kOpenX, 0}));
  menuBg_->setVisible(true);
  jiahaoBtn_->stopAllActions();
  jiahaoBtn_->runAction(eng::RotateTo::create(kSlideSeconds, 180.0f));
}

void GameMoreMenu::hideMenu() {
  if (!isShow_) return;
  isShow_ = false;
  menuBg_->stopAllActions();
  // Although hidden, the panel must go back to kClosedX, or the next opening would have no
  // distance to slide.
  menuBg_->runAction(eng::MoveTo::create(kSlideSeconds, {kClosedX, 0}));
  menuBg_->setVisible(false);
  jiahaoBtn_->stopAllActions();
  jiahaoBtn_->runAction(eng::RotateTo::create(kSlideSeconds, 0.0f));
}

void GameMoreMenu::exitOnClicked() {
  hideMenu();
  // Holds the target through the report, as targetAs gives only a bare pointer. Without that
  // report on the target, the click just closes the strip.
  auto holder = getTarget();
  if (auto* report = targetAs<MoreMenuDidClickedExit>()) report->moreMenuDidClickedExit(*this);
}

void GameMoreMenu::questionOnClicked() {
  hideMenu();
  auto holder = getTarget();
  if (auto* report = targetAs<MoreMenuDidClickedQuestion>()) report->moreMenuDidClickedQuestion(*this);
}

void GameMoreMenu::hostOnClicked() {
  hideMenu();
  auto holder = getTarget();
  if (auto* report = targetAs<MoreMenuDidClickedHost>()) report->moreMenuDidClickedHost(*this);
}

void GameMoreMenu::settingOnClicked() {
  hideMenu();
  auto holder = getTarget();
  if (auto* report = targetAs<MoreMenuDidClickedSetting>()) report->moreMenuDidClickedSetting(*this);
}

// A disabled button shows the kHostDisabledFrame picture it was given in init.
void GameMoreMenu::enabledTuoguan(bool enabled) { tuoguanBtn_->setEnabled(enabled); }

}  // namespace mj
