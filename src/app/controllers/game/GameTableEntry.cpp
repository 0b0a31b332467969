#include "app/controllers/game/GameTableEntry.h"

#include <algorithm>
#include <memory>

#include "app/GlobalMgr.h"
#include "app/configs/GameModeConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/game/GameControllerBase.h"
#include "app/models/gameSingle/GameSingleManager.h"
#include "app/models/hall/HallManager.h"
#include "app/models/robot/RobotManager.h"
#include "app/models/room/RoomManager.h"
#include "app/utils/Log.h"
#include "engine/Director.h"

namespace mj {

TableEntry enterOfflineTable(std::int64_t hallId, bool autoStart) {
  auto hall = gMgr().getHallManager().getHallWithId(hallId);
  if (!hall || hall->getModeType() != kGameSingleMode) return TableEntry::kNoRoom;
  // A table on screen is left first, as a table that sends the player to another one leaves:
  // its hand and room go now (with the leave's penalty for a hand still in play), and it is
  // told that another table comes, so that its scene's exit later leaves the room chosen below
  // alone. Asked again while the entry waits, the table has already been left.
  if (auto running = std::dynamic_pointer_cast<GameControllerBase>(ControllerBase::current());
      running && !running->getWillEnterTable()) {
    running->getGameManager().didExitScene(false);
    running->setWillEnterTable(true);
  }
  // A player who cannot afford the hall's lowest room is given its stake, so the table can be
  // played at once (the lobby would offer relief or a recharge first).
  if (auto lowest = gMgr().getRoomManager().getMinRoomWithHallId(hallId)) {
    RobotManager& robots = gMgr().getRobotManager();
    const std::int64_t stake = std::max(lowest->min, lowest->bean);
    if (robots.getBean() < stake) robots.setRobotBean(RobotManager::kSelfRobotId, stake);
  }
  GameSingleManager& single = gMgr().getGameSingleManager();
  if (!single.quickEnterRoomWithHallId(hallId, false)) return TableEntry::kNoRoom;
  const bool entered = sceneServices().enterScene("GameSingleScene", Value::map({{"autoStart", autoStart}}), true);
  return entered ? TableEntry::kEntered : TableEntry::kNotYet;
}

void enterOfflineTableWhenReady(std::int64_t hallId, bool autoStart, double seconds) {
  eng::Scheduler& scheduler = eng::Director::instance().scheduler();
  const double deadline = eng::Director::instance().getTotalTime() + seconds;
  // The timer removes itself; the shared id lets the callback name its own timer.
  auto id = std::make_shared<eng::TimerId>();
  *id = scheduler.schedule(
      [hallId, autoStart, deadline, id](double) {
        eng::Director& director = eng::Director::instance();
        const TableEntry entry = director.isInTransition() ? TableEntry::kNotYet : enterOfflineTable(hallId, autoStart);
        if (entry == TableEntry::kNotYet && director.getTotalTime() < deadline) return;
        if (entry == TableEntry::kNoRoom)
          printError("--enter-table: hall %lld has no offline room", static_cast<long long>(hallId));
        if (entry == TableEntry::kNotYet)
          printError("--enter-table: the table of hall %lld could not be entered in time",
                     static_cast<long long>(hallId));
        director.scheduler().unschedule(*id);
      },
      0.0);
}

}  // namespace mj
