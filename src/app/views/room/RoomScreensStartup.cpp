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

  SceneServices s = sceneServices();
  s.hallExists = [](std::int64_t hallId) { return gMgr().getHallManager().getHallWithId(hallId) != nullptr; };
  s.quickEnterRoom = [](std::int64_t hallId) {
    auto controller = ControllerBase::current();
    auto hall = gMgr().getHallManager().getHallWithId(hallId);
    if (controller && hall) controller->quickEnterRoom(hall);
  };
  s.singleHallIds = [] {
    Value ids = Value::list();
    for (std::int64_t id : gMgr().getHallManager().getShowSingleHallIdList()) ids.push(id);
    return ids;
  };
  setSceneServices(std::move(s));
}

void installRoomScreensStep(StartupSequence& sequence) {
  sequence.install(StartupStep::kRoomScreens, [] { registerRoomScreens(); });
}

}  // namespace mj
