/*
 * Adapts the shared table root to the tutorial, from the layers it creates to the way the player
 * leaves. The info panel is made in init, goes on the guide root after the enter transition, and
 * starts its countdown on a reload that deals. The end comes through showTutorialFinishAlert,
 * called from handleConfirmLose or by a seat layer. The alert it pushes has this layer as its
 * target, so the continue tap comes back here and is handed to the controller.
 */
#include "app/views/game/tutorial/GameTutorialRootLayer.h"

#include "app/DisplayTable.h"
#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/controllers/game/GameControllers.h"
#include "app/models/gameTutorial/GameTutorialManager.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/GuideRootLayer.h"
#include "app/uikit/MarqueeBox.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/views/game/seat/GameSeatLayerBase.h"
#include "app/views/game/tutorial/GameTutorialAlerts.h"
#include "app/views/game/tutorial/GameTutorialInfoPanel.h"
#include "app/views/game/tutorial/GameTutorialSeatLayer.h"
#include "app/views/game/tutorial/GameTutorialUiLayer.h"

namespace mj {

void GameTutorialRootLayer::init() {
  GameRootLayerBase::init();
  // The tutorial table never shows the marquee.
  if (const auto& marquee = getMarqueeBox()) {
    marquee->stopAllActions();
    marquee->removeFromParent();
  }
  infoPanel_ = GameTutorialInfoPanel::create();
}

std::shared_ptr<GameSeatLayerBase> GameTutorialRootLayer::newSeatLayer(std::optional<int> gameType) {
  GameSeatLayerParams params;
  params.rootLayer = weakSelfAs<GameRootLayerBase>();
  params.gameManager = getGameManager();
  params.settleCellName = getSettleCellName();
  // familyOf gives a value for game types 3, 4 and 6 alone, so gameType is known to be set where
  // it is dereferenced. Types 1, 2 and 5 fall through to the plain layer.
  if (auto family = GameTutorialSeatLayer::familyOf(gameType)) {
    return GameTutorialSeatLayer::create(*family, *gameType, std::move(params));
  }
  // A variant without a script plays on its plain seat layer.
  return createSeatLayer(gameType, std::move(params));
}

std::shared_ptr<GameUiLayerBase> GameTutorialRootLayer::newUiLayer() {
  GameUiLayerParams params;
  params.rootLayer = weakSelfAs<eng::Node>();
  params.gameManager = getGameManager();
  return GameTutorialUiLayer::create(params);
}

void GameTutorialRootLayer::onEnterTransitionFinish() {
  GameRootLayerBase::onEnterTransitionFinish();
  auto guide = getGuideRootLayer();
  // The parent check keeps a repeated call from adding the panel twice. Without a guide root the
  // panel stays off the screen.
  if (!guide || !infoPanel_ || infoPanel_->getParent()) return;
  // The top-left corner of the panel at the screen's left edge, level with the design area's top.
  const eng::Size screen = screenSize();
  infoPanel_->setAnchorPoint({0.0f, 1.0f});
  // Half of the extra height lies above the design area: on a screen 80 taller than DESIGN_HEIGHT
  // the panel's top is at DESIGN_HEIGHT + 40.
  infoPanel_->setPosition(0.0f, static_cast<float>(DESIGN_HEIGHT + (screen.height - DESIGN_HEIGHT) / 2.0));
  // Set before the panel is added, since its exit button does nothing without a target.
  infoPanel_->setTarget(getController());
  guide->addChild(infoPanel_, kInfoPanelDepth);
}

void GameTutorialRootLayer::immediateReloadData(bool needDeal) {
  GameRootLayerBase::immediateReloadData(needDeal);
  // The way out shows 5 s after the scripted hand was dealt.
  if (needDeal && infoPanel_) infoPanel_->startShowExitButtonTick();
}

void GameTutorialRootLayer::handleConfirmLose(std::int64_t uid, bool lose) {
  GameRootLayerBase::handleConfirmLose(uid, lose);
  SeatData::Ptr seat = getSeatData();
  // Answers come in one player at a time, so this waits for the last one. An end already
  // scheduled, such as the seat layer's with its 1 s delay, is left as it is.
  if (!seat || !seat->getIsAllConfirmLose() || finishScheduled_) return;
  if (const auto& seatLayer = getSeatLayer()) seatLayer->stopActionTick();
  showTutorialFinishAlert(kConfirmLoseFinishDelay);
}

void GameTutorialRootLayer::showTutorialFinishAlert(double delay) {
  // Set now rather than when the alert appears, so that a loss confirmed during the delay does not
  // schedule a second finish.
  finishScheduled_ = true;
  const std::optional<std::int64_t> hall = getGameManager() ? getGameManager()->getHallId() : std::nullopt;
  // Reported before the delay starts, so a player who leaves meanwhile still counts as finished.
  // Without a manager or a hall id the report carries an empty value.
  gRZSTMgr().stLEFinishTutorial(hall ? Value(*hall) : Value());
  auto& tutorial = gMgr().getGameTutorialManager();
  // The hall recorded is the one stored in the tutorial manager, not the table's hall reported
  // above; an unset, zero or negative id is not recorded.
  if (auto chosen = tutorial.getOriginalHallId(); chosen && *chosen > 0) { tutorial.addDidTutorialFinishHall(*chosen); }
  std::weak_ptr<GameTutorialRootLayer> weak = weakSelfAs<GameTutorialRootLayer>();
  performWithDelay(
      *this,
      [weak] {
        auto self = weak.lock();
        // The table may have been left during the delay while this layer still exists, so a live
        // pointer alone is not enough.
        if (!self || self->getIsExited()) return;
        auto alerts = self->getAlertRootLayer();
        if (!alerts) return;
        auto alert = GameTutorialFinishAlertLayer::create();
        alerts->pushAlertLayer(alert);
        // Has to come before the player can tap: without a target the button would just hide the
        // alert and leave the player at the table.
        alert->setTarget(self);
        alert->show(true);
      },
      delay);
}

void GameTutorialRootLayer::gameTutorialFinishAlertDidClickedContinue(AlertLayerBase& alert) {
  alert.hide(true);
  // The cast gives null both for a missing controller and for one of another type; either way the
  // alert is already hidden and only the log line follows.
  if (auto* controller = dynamic_cast<GameTutorialController*>(getController().get())) {
    controller->leaveTutorial(false, kContinueReason);
    return;
  }
  print_app("GameTutorialRootLayer: no tutorial controller to leave the tutorial with");
}

}  // namespace mj
