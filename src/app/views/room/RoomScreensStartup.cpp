/*
 * Registers with the alert stack the factories that build the rules and settings dialogs from
 * their arguments, and binds the quick entry of a hall into the scene services. The rules viewer
 * is registered twice, once as a dialog by its id and once as a view by its name.
 * installRoomScreensStep only hands this work to the start-up sequence, which runs it as its
 * kRoomScreens step.
 */
#include "app/views/room/RoomScreensStartup.h"

#include "app/GlobalMgr.h"
#include "app/StartupOrder.h"
#include "app/configs/AlertIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/models/hall/HallManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/advertisement/ADViews.h"
#include "app/views/game/rules/RulesAlertLayer.h"
#include "app/views/setting/SettingAlertLayer.h"

namespace mj {

void registerRoomScreens() {
  registerAdViews();
  AlertRootLayer::registerDialog(AlertId::kRulesAlertLayer,
                                 [](const Value& args) { return RulesAlertLayer::create(args); });
  AlertRootLayer::registerDialog(AlertId::kSettingAlertLayer,
                                 [](const Value& args) { return SettingAlertLayer::create(args); });
  AlertRootLayer::registerView("game.rules.RulesAlertLayer",
                               [](const Value& args) { return RulesAlertLayer::create(args); });

  // The halls themselves (hallExists, singleHallIds) are the game modes' answers; the room
  // screens answer the quick start of a hall.
  SceneServices s = sceneServices();
  // The controller and the hall are looked up at each call, not at binding, so the callback
  // follows the current scene; without a controller or for an unknown hall id it does nothing.
  s.quickEnterRoom = [](std::int64_t hallId) {
    auto controller = ControllerBase::current();
    auto hall = gMgr().getHallManager().getHallWithId(hallId);
    if (controller && hall) controller->quickEnterRoom(hall);
  };
  // The services were fetched, changed in one member and are stored back whole, so bindings made
  // by earlier steps survive.
  setSceneServices(std::move(s));
}

void installRoomScreensStep(StartupSequence& sequence) {
  sequence.install(StartupStep::kRoomScreens, [] { registerRoomScreens(); });
}

}  // namespace mj
