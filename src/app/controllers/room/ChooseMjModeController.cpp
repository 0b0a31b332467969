/*
 * Turns taps on the hall list and the room picker into room entries, using the entry operations
 * inherited from ControllerBase. One root layer holds both views, and isRoomPick_ records which
 * one is showing, so the flag has to change together with the show and hide calls. It starts from
 * the scene's "isRoomPick" argument, is set when a hall is tapped and is cleared when back returns
 * to the list. Taps are reported to the statistics manager before the entry is tried, so refused
 * entries are counted too.
 */
#include "app/controllers/room/ChooseMjModeController.h"

#include "app/GlobalMgr.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/hall/HallManager.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/GuideRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/views/choosemjmode/ChooseMjModeRootLayer.h"
#include "app/views/choosemjmode/RoomPickerNode.h"

namespace mj {

ChooseMjModeController::ChooseMjModeController(Value params) : ControllerBase(std::move(params)) {
  isRoomPick_ = getParams()["isRoomPick"].asBool();
  setEnableAutoLogin(true);
}

void ChooseMjModeController::initSceneRootLayer(const RootLayerParams& params) {
  setSceneRootLayer(ChooseMjModeRootLayer::create(params));
}

std::shared_ptr<ChooseMjModeRootLayer> ChooseMjModeController::getChooseRootLayer() const {
  return std::dynamic_pointer_cast<ChooseMjModeRootLayer>(getSceneRootLayer());
}

void ChooseMjModeController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  gMgr().getHallManager().requestHallOnlineNum(getValue(kUid).asInt(0));
}

void ChooseMjModeController::backOnClicked() {
  if (getGuideRootLayer() && getGuideRootLayer()->getGuideLayer()) return;
  auto root = getChooseRootLayer();
  // The flag alone does not decide: with 4 halls shown, back in the picker goes straight home,
  // while with 5 it returns to the list.
  if (!isRoomPick_ || gMgr().getHallManager().getShowOnlineHallData().size() <= kBackHomeHallCount) {
    sceneServices().enterScene("HomeScene", Value(), false);
    return;
  }
  isRoomPick_ = false;
  if (root) {
    root->hideRoomByMjMode();
    root->showMjModeListView();
  }
}

void ChooseMjModeController::gameHallDidClickedCell(MjModeListNode&, const std::shared_ptr<const HallData>& hall) {
  // A failed connection check ends here, before the flag or the views change, so the list stays
  // usable.
  if (!hall || !checkNetword()) return;
  gRZSTMgr().stLERoomHallClicked(Value(hall->getId()));
  isRoomPick_ = true;
  if (auto root = getChooseRootLayer()) {
    root->hideMjModeListView();
    root->showRoomByMjMode(hall->getId(), hall->getGameType());
  }
}

void ChooseMjModeController::homeRoomMenuDidClickedCell(RoomPickerNode&, const std::shared_ptr<const HallData>& hall,
                                                        RZButton& cellButton) {
  // The tapped room is not an argument; it is read from the cell that serves as the button's
  // normal background. A button with another background, or a cell without data, is ignored.
  auto* face = dynamic_cast<HomeRoomCell*>(cellButton.getNormalBackground().get());
  if (!face || !face->getData()) return;
  const auto room = face->getData();
  gRZSTMgr().stLERoomRoomClicked(Value(room->roomId));
  // Without a hall the tutorial check is skipped, but the room is still entered.
  if (hall && checkGameTutorial(*hall)) return;
  enterRoom(room, sceneServices().onlineSwitch(kConfigPayIsUseButtonMode));
}

void ChooseMjModeController::quickStartDidClicked(const std::shared_ptr<const HallData>& hall, RZButton&) {
  if (!hall) return;
  gRZSTMgr().stLERoomStartClicked(Value(hall->getId()));
  auto guide = getGuideRootLayer();
  // The guide step is closed before the tutorial check below, so it counts as done even when the
  // player is diverted into the tutorial.
  if (guide && guide->getGuideLayer() && guide->checkGuideProgress(1, 2)) {
    guide->removeGuideLayer();
    guide->setGuideStepIsDone(1, 2, true);
    gRZSTMgr().stLEGuideFinished(Value(2), Value(std::to_string(hall->getId())));
    gMgr().getGuideManager().setMainlineGuideFinish();
  }
  if (checkGameTutorial(*hall)) return;
  quickEnterRoom(hall);
}

void ChooseMjModeController::questionOnClicked(std::int64_t gameRuleTabId, std::int64_t hallId, RZButton&) {
  if (auto alerts = getAlertRootLayer())
    alerts->showRulesAlertLayer(Value::map({{"subId", 1}, {"markTabId", gameRuleTabId}, {"hallId", hallId}}));
}

void ChooseMjModeController::profileDidClickedSetting(ProfileNode&) {
  if (auto alerts = getAlertRootLayer()) alerts->showSettingAlertLayer();
}

}  // namespace mj
