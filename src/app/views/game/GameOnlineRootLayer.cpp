#include "app/views/game/GameOnlineRootLayer.h"

#include "app/DisplayTable.h"
#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/controllers/protocals/AlertRouting.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/relief/ReliefManager.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/models/surpass/SurpassManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/views/game/TableScreen.h"
#include "app/views/game/seat/GameSeatLayerBase.h"
#include "app/views/game/ui/GameUiLayerBase.h"
#include "app/views/game/ui/GameUiZorderConfig.h"
#include "engine/actions/Actions.h"

namespace mj {

void GameOnlineRootLayer::reloadAdvertisement(std::int64_t position) {
  if (adLayer_) {
    if (auto controller = getController()) controller->showAdvertisement(position);
    return;
  }
  if (!gMgr().getAdvertisementManager().checkAdAllowShowByPositionId(position)) return;
  const eng::Vec2 corner{static_cast<float>(displayTable.cx) - kBannerSize.width / 2,
                         static_cast<float>(displayTable.top) + tableTopMargin() - kBannerSize.height};
  const eng::Vec2 world = convertToWorldSpace(corner);
  auto controller = getController();
  if (!controller) return;
  auto shown = controller->showAdvertisement(
      position, false,
      Value::map({{"adPos", Value::map({{"x", world.x}, {"y", world.y}})},
                  {"adSize", Value::map({{"width", kBannerSize.width}, {"height", kBannerSize.height}})}}));
  if (shown.shown && shown.panel) {
    shown.panel->setPosition(corner);
    addChild(shown.panel, kGameBannerZorder);
    adLayer_ = shown.panel;
  }
}

bool GameOnlineRootLayer::showRelief(double delay) {
  if (!gMgr().getReliefManager().checkNetRelief()) return false;
  std::weak_ptr<GameOnlineRootLayer> weak = weakSelfAs<GameOnlineRootLayer>();
  runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::CallFunc::create([weak] {
                                     auto self = weak.lock();
                                     auto alerts = self ? self->getAlertRootLayer() : nullptr;
                                     if (!alerts || alerts->getAlertLayerWithId(AlertId::kGoldRelief)) return;
                                     if (gMgr().getReliefManager().getRequestingReliefAward()) {
                                       if (auto toasts = self->getToastRootLayer()) toasts->addToast(std::string(kRequestingReliefToast));
                                       return;
                                     }
                                     alerts->showNetRelief();
                                   })}));
  return true;
}

std::int64_t GameOnlineRootLayer::getRegisterDay() const { return gMgr().getAiKParamsManager().getRegisterDay(); }

bool GameOnlineRootLayer::isNeedShowUpRoomHintAlert() const {
  if (aiModeSwitches().kAiMode2 != 1 && getRegisterDay() == 1) return false;
  return !getIsShowedUpRoomHintAlert();
}

void GameOnlineRootLayer::resetGame(bool startAfter) {
  GameManagerBase* manager = getGameManager();
  if (manager) {
    manager->setCanUpRoomData(nullptr);
    manager->initSeatData();
  }
  std::weak_ptr<GameOnlineRootLayer> weak = weakSelfAs<GameOnlineRootLayer>();
  runAction(eng::Sequence::create({eng::DelayTime::create(kResetGameDelay), eng::CallFunc::create([weak] {
                                     auto self = weak.lock();
                                     if (!self) return;
                                     if (self->getSeatLayer()) self->getSeatLayer()->clear();
                                     if (self->getUiLayer()) self->getUiLayer()->clear();
                                     self->reloadData();
                                   })}));
  auto room = getRoomData();
  if (!room) return;
  const std::int64_t gold = getSelfGold();
  const int status = room->statusWithGold(gold);
  if (status == 1) {
    showForceUpRoom(room);
    return;
  }
  if (status == 0) {
    if (startAfter) {
      startUiBegin();
      return;
    }
    auto up = gMgr().getRoomManager().getFindUpRoomData(room->hallId, room->roomId, gold);
    bool check = gMgr().getSurpassManager().isNeedCheckSurpass();
    if (up) {
      if (isNeedShowUpRoomHintAlert()) {
        auto alerts = getAlertRootLayer();
        auto dialog = alerts ? alerts->addAlertLayerWithConfig(AlertId::kSeatUpRoomHint, Value::map({{"hallName", up->name}}))
                             : nullptr;
        if (dialog) {
          setIsShowedUpRoomHintAlert(true);
          alertContext(*dialog).currRoomData = cloneRoom(*room);
          alertContext(*dialog).upRoomData = up;
          check = false;
        }
      } else if (manager) {
        manager->setCanUpRoomData(up);
      }
    }
    if (check) gMgr().getSurpassManager().requestSurpassCheck();
    return;
  }
  auto lowest = gMgr().getRoomManager().getMinRoomWithHallId(room->hallId);
  if (lowest && lowest->roomId == room->roomId) {
    dealwithBroke(room, lowest);
  } else {
    showDownRoomCharge(room);
  }
}

void GameOnlineRootLayer::onEnterTransitionFinish() {
  GameRootLayerBase::onEnterTransitionFinish();
  auto& ads = gMgr().getAdvertisementManager();
  ads.setAdClickedByPositionId(kBannerPosition, false);
  ads.setAdClosedByPositionId(kBannerPosition, false);
  reloadAdvertisement(kBannerPosition);
}

void GameOnlineRootLayer::onExitTransitionStart() {
  gMgr().getAdvertisementManager().clearAd(kBannerPosition);
  GameRootLayerBase::onExitTransitionStart();
}

}  // namespace mj
