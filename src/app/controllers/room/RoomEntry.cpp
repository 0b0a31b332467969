// The road from any screen into a game: the operations of ControllerBase that enter a room or a
// hall, switch to the search or table scene and divert a first visit into the tutorial.

#include "app/controllers/room/RoomEntry.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventActionConfig.h"
#include "app/configs/IdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/protocals/AlertRouting.h"
#include "app/models/game/GameModes.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/models/gameSingle/GameSingleManager.h"
#include "app/models/gameTutorial/GameTutorialManager.h"
#include "app/models/hall/HallManager.h"
#include "app/models/room/RoomData.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/utils/Log.h"
#include "app/utils/UmengConfig.h"

namespace mj {
namespace {

constexpr int kSingleMode = 1;
constexpr int kOnlineMode = 2;

// The game manager of a mode that can be entered from a screen (offline or online); the
// tutorial is entered only through its diversion.
GameManagerBase* enterableManager(std::int64_t mode) {
  if (mode == kSingleMode) return &gMgr().getGameSingleManager();
  if (mode == kOnlineMode) return &gMgr().getGameOnlineManager();
  return nullptr;
}

// The result of a room operation: a missing room counts as fitting.
int statusOf(const GameManagerBase::EnterResult& result) { return result.value_or(0); }

}  // namespace

// True means the player already holds a seat whose status is kSeatLack or kSeatPlaying, and the
// caller must give up its own entry. The result is the same when there is no alert layer to show
// the prompt.
bool ControllerBase::isExistGame(bool fromMiniGame) {
  const auto& seat = gMgr().getSeatManager().getSeatData();
  if (!seat || !getIsLogin()) return false;
  const int status = seat->getStatus();
  if (status != kSeatLack && status != kSeatPlaying) return false;
  if (alertRootLayer_)
    alertRootLayer_->addAlertLayerWithConfig(fromMiniGame ? AlertId::kMiniGameReturnToSeat : AlertId::kExistGame);
  return true;
}

// A missing profile is requested here but not waited for, so true promises a connection and not
// user data. Callers that need the balance check getUserData again.
bool ControllerBase::checkNetword() {
  if (!checkConnectStatus()) return false;
  UserManager& users = gMgr().getUserManager();
  if (!users.getUserData()) users.requestSelfInfo();
  return true;
}

// Enters one given room. The checks run from cheap to binding: existing seat, connection and
// profile for online rooms, then the manager's verdict on the balance. Status -1 means too little
// money, 1 too much, and other values let the player in.
void ControllerBase::enterRoom(const std::shared_ptr<const RoomData>& room, bool offerFittingRoom) {
  if (!room) return;
  if (isExistGame(false)) return;
  UserManager& users = gMgr().getUserManager();
  // The amount is gold for an online room and beans for an offline one; the offers below compare
  // it with the room's limits in that same currency.
  std::int64_t amount = 0;
  if (!room->isSingle) {
    if (!checkNetword()) return;
    if (!users.getUserData()) {
      showToast(kFetchingProfileToast);
      return;
    }
    amount = users.getGold().value_or(0);
  } else {
    amount = users.getBean();
  }
  GameManagerBase* manager = enterableManager(room->modeType);
  if (!manager) {
    showToast(kEnterFailedToast);
    return;
  }
  // The level-1 room of a hall is entered whatever the balance: the table offers relief or a
  // recharge there.
  const bool check = room->roomId % 10 != 1;
  const int status = statusOf(manager->enterRoomWithData(cloneRoom(*room), check));
  if (status == -1) {
    if (check) {
      RoomDataPtr fitting;
      // The fitting room is looked up only on request; otherwise the offer gets a null room. The
      // shortfall passed on is the distance to the minimum: 1000 needed and 300 held gives 700.
      if (offerFittingRoom) fitting = gMgr().getRoomManager().getRoomWithHallIdAndGold(room->hallId, amount);
      showShortOfMoneyOffer(alertRootLayer_.get(), cloneRoom(*room), room->min - amount, fitting);
    } else {
      // An unchecked entry can still report -1. The table then opens without startGame, as no hand
      // can begin yet.
      enterTable(static_cast<int>(room->modeType));
    }
    return;
  }
  if (status == 1) {
    showUpRoomOffer(alertRootLayer_.get(), *room, amount);
    return;
  }
  if (!room->isSingle) {
    // An online room needs other players first, so the search scene comes before the table.
    setWillEnterTable(true);
    sceneServices().enterSceneWithFade(kSearchSceneName, Value(), kSearchFadeSeconds);
    return;
  }
  // Offline there is nobody to wait for: the game is started before its scene is entered.
  manager->startGame();
  enterTable(kSingleMode);
}

// Lets the manager choose a room of the hall. Unlike enterRoom it opens no money offer here: a
// balance that does not fit still leads to the table.
void ControllerBase::quickEnterRoom(const std::shared_ptr<const HallData>& hall, std::int64_t minRoomLevel) {
  if (!hall) return;
  if (isExistGame(false)) return;
  if (!hall->isSingle) {
    if (!checkNetword()) return;
    if (!gMgr().getUserManager().getUserData()) {
      showToast(kFetchingProfileToast);
      return;
    }
  }
  GameManagerBase* manager = enterableManager(hall->modeType);
  if (!manager) {
    showToast(kEnterFailedToast);
    return;
  }
  // A positive level sets the lowest room level to consider; 0 or less leaves the choice to the
  // hall alone.
  const GameManagerBase::EnterResult result = minRoomLevel > 0
                                                  ? manager->quickEnterRoomWithMinRoomLevel(hall->id, minRoomLevel)
                                                  : manager->quickEnterRoomWithHallId(hall->id, false);
  const int status = statusOf(result);
  const bool fits = status != -1 && status != 1;
  if (!hall->isSingle) {
    if (fits) {
      setWillEnterTable(true);
      sceneServices().enterSceneWithFade(kSearchSceneName, Value(), kSearchFadeSeconds);
    } else {
      // The online table deals with the shortfall or the surplus itself.
      enterTable(kOnlineMode);
    }
    return;
  }
  // Without a fitting room the offline table opens with no game started.
  if (fits) manager->startGame();
  enterTable(kSingleMode);
}

// An online hall first tries the lowest room the player's gold admits. Offline halls, and online
// ones where no such room is found, take the ordinary quick entry without a level limit.
void ControllerBase::quickEnterRoomForNewPlayer(const std::shared_ptr<const HallData>& hall) {
  if (!hall) return;
  if (!hall->isSingle) {
    if (auto room = lowestRoomForNewPlayer(hall->id)) {
      enterRoom(room, false);
      return;
    }
  }
  quickEnterRoom(hall, 0);
}

// Tries the rooms of the given levels in the home quick-start hall and enters the highest one that
// fits. When none fits, the online room list opens on the room nearest to the balance.
void ControllerBase::quickEnterOnlineRoomByLevels(std::vector<std::int64_t> levels) {
  if (isExistGame(false)) return;
  HallManager& halls = gMgr().getHallManager();
  RoomManager& rooms = gMgr().getRoomManager();
  GameOnlineManager& online = gMgr().getGameOnlineManager();
  const std::int64_t hallId = halls.getHomeQuickStartHallId();
  // The ascending order matters: later matches overwrite earlier ones, and the first and last
  // positions mark the lowest and highest room. Levels 3, 1, 2 become 1, 2, 3; with statuses 1, 0,
  // -1 the room of level 2 is chosen.
  std::sort(levels.begin(), levels.end());
  RoomDataPtr lowest;
  RoomDataPtr highest;
  RoomDataPtr chosen;
  std::optional<int> lastStatus;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    RoomDataPtr room = rooms.getRoomWithHallIdAndRoomLevel(hallId, levels[i]);
    // A level without a room leaves lastStatus untouched, so it keeps the verdict on the last room
    // that exists.
    if (!room) continue;
    if (i == 0) {
      lowest = room;
    } else if (i + 1 == levels.size()) {
      highest = room;
    }
    lastStatus = statusOf(online.enterRoomWithData(cloneRoom(*room), true));
    if (*lastStatus == 0) chosen = room;
  }
  if (chosen) {
    auto hall = halls.getHallWithId(hallId);
    if (hall && checkGameTutorial(*hall)) return;
    // The loop went on to later levels after this room, so it is entered again to make it the
    // manager's latest entry. Its balance was already checked there.
    online.enterRoomWithData(cloneRoom(*chosen), false);
    setWillEnterTable(true);
    sceneServices().enterSceneWithFade(kSearchSceneName, Value(), kSearchFadeSeconds);
    return;
  }
  // No status means that not one level had a room, so there is nothing to show.
  if (!lastStatus) return;
  // Too little money for the last room points to the lowest one, too much to the highest.
  RoomDataPtr shown = *lastStatus == -1 ? lowest : *lastStatus == 1 ? highest : nullptr;
  if (!shown) return;
  doEventAction(Value(EventActionId::kShowHomeOnlineRoomListScene),
                Value::map({{"hallId", hallId}, {"enterRoomData", roomArgument(*shown)}}));
}

// Fades into the table scene of the mode. The autoStart flag travels in the scene's arguments, and
// a mode other than offline or online enters no scene.
void ControllerBase::enterTable(int mode, bool autoStart) {
  setWillEnterTable(true);
  const char* scene = mode == kSingleMode ? kGameSingleSceneName : mode == kOnlineMode ? kGameOnlineSceneName : nullptr;
  if (!scene) return;
  sceneServices().enterSceneWithFade(scene, Value::map({{"autoStart", autoStart}}), kTableFadeSeconds);
}

// True means the tutorial scene is already being entered, so the caller has to stop; going on
// would start a second scene change.
bool ControllerBase::checkGameTutorial(const HallData& hall) {
  if (!sceneServices().onlineSwitch(kConfigTutorialOpen)) return false;
  if (!gMgr().getGameTutorialManager().doesNeedGameTutorial(hall)) return false;
  sceneServices().enterSceneWithFade(kGameTutorialSceneName, Value::map({{"needConfirm", true}}), kTableFadeSeconds);
  return true;
}

}  // namespace mj

// ---- what the room entry shares with the screens (RoomEntry.h)

namespace mj {

Value roomArgument(const RoomData& room) { return Value::map({{"roomId", room.roomId}, {"hallId", room.hallId}}); }

RoomDataPtr lowestRoomForNewPlayer(std::int64_t hallId) {
  UserManager& users = gMgr().getUserManager();
  // Before the profile has arrived the gold is passed as nullopt, which stays distinct from a real
  // balance of 0.
  const auto gold = users.getUserData() ? users.getGold() : std::nullopt;
  return gMgr().getRoomManager().getLowestRoomWithHallIdAndGold(hallId, gold);
}

// Reads back what roomArgument writes. The hall id is optional: without a numeric one the room is
// searched by its own id.
RoomDataPtr roomFromArgument(const Value& argument) {
  if (!argument.isMap() || !argument["roomId"].isNumber()) return nullptr;
  RoomManager& rooms = gMgr().getRoomManager();
  if (argument["hallId"].isNumber())
    return rooms.getRoomWithHallIdAndRoomId(argument["hallId"].asInt(), argument["roomId"].asInt());
  return rooms.getRoomWithRoomId(argument["roomId"].asInt());
}

void showShortOfMoneyOffer(AlertRootLayer* alerts, const RoomDataPtr& room, std::int64_t shortfall,
                           const RoomDataPtr& fittingRoom) {
  if (!alerts || !room) return;
  alerts->showGoldNotenough(room, static_cast<double>(shortfall), fittingRoom);
}

void showUpRoomOffer(AlertRootLayer* alerts, const RoomData& room, std::int64_t amount) {
  if (!alerts) return;
  // The dialog names the money of the room: beans in an offline hall, gold online.
  auto dialog = alerts->addAlertLayerWithConfig(AlertId::kUpRoom,
                                                Value::map({{"currency", std::string(roomCurrencyName(room))}}));
  if (!dialog) return;
  // The lookup takes the amount in the room's own currency, so beans are passed for an offline
  // hall despite the name.
  auto fit = gMgr().getRoomManager().getRoomWithHallIdAndGold(room.hallId, amount);
  // Only a different room is a move up; the same room again would reopen this prompt.
  if (fit && fit->roomId != room.roomId) alertContext(*dialog).roomData = fit;
}

}  // namespace mj
