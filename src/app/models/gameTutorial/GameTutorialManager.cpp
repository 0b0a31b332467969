/*
 * Sets up and plays a tutorial game: the player and robots are seated in a tutorial room, a table
 * is created, and scripted moves are sent to it one at a time. prepareTutorial finds and enters
 * the room, startGame creates the table and announces it on the bus, and autoNextActionTutorial
 * plays the next row after currentActionId_. The script and guide tables belong to one game type
 * and are loaded when first asked for. Halls recorded as finished in the settings are not offered
 * again by doesNeedGameTutorial.
 */
#include "app/models/gameTutorial/GameTutorialManager.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/GameModeConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/models/hall/HallManager.h"
#include "app/models/robot/RobotManager.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/SeatActionData.h"
#include "app/models/seat/SeatManager.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"

namespace mj {

MJ_DEFINE_MANAGER(GameTutorialManager)

namespace {

constexpr std::array<int, 2> kTwoSeats = {kBottomIndex, kTopIndex};
// getPlayerInitHandCards lists its hands in this same order, so the two must change together.
constexpr std::array<int, 4> kFourSeats = {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex};

}  // namespace

std::optional<int> GameTutorialManager::getModeType() const { return kGameTutorialMode; }

const excel::TutorialSeatRow* GameTutorialManager::getTutorialSeatInfoByHallId(std::int64_t hallId) {
  if (!seatTable_) seatTable_.emplace(excel::TutorialSeatTable::load());
  return seatTable_->find(hallId);
}

std::array<std::int64_t, 4> GameTutorialManager::getPlayerGolds(std::int64_t hallId) {
  const auto* row = getTutorialSeatInfoByHallId(hallId);
  // Without a row the amounts are zeros, and the top-up in startGame then leaves a balance of 0 or
  // more as it is.
  return row ? row->playerGolds : std::array<std::int64_t, 4>{};
}

std::optional<std::vector<std::vector<int>>> GameTutorialManager::getPlayerInitHandCards() {
  const auto room = getRoomData();
  if (!room) return std::nullopt;
  const auto* row = getTutorialSeatInfoByHallId(room->hallId);
  if (!row) return std::nullopt;
  return std::vector<std::vector<int>>{row->bottomCards, row->rightCards, row->topCards, row->leftCards};
}

GameManagerBase::EnterResult GameTutorialManager::enterRoomWithData(const RoomDataPtr& room, bool) {
  if (!room) return std::nullopt;
  // At least 1, so that count - 1 below cannot wrap round as an unsigned number when the room
  // gives 0 or less.
  const auto count = static_cast<std::size_t>(std::max<std::int64_t>(room->playerCount, 1));
  std::vector<std::int64_t> uids{RobotManager::kSelfRobotId};
  const auto robotIds = gMgr().getRoomManager().getRobotIdListWithRoomId(room->roomId, count - 1);
  uids.insert(uids.end(), robotIds.begin(), robotIds.end());
  const auto golds = getPlayerGolds(room->hallId);
  std::vector<Value> players;
  // One uid for the player and count - 1 for the robots are needed. Otherwise the room is still
  // set, but with no players, and startGame will return false.
  if (uids.size() != count) {
    print_manager("Warning: GameTutorialManager:enterRoomWithData room %d has no robot row", room->roomId);
  } else {
    RobotManager& robots = gMgr().getRobotManager();
    for (std::size_t i = 0; i < uids.size(); ++i) {
      Value player = robots.getSingleGamePlayerTable(uids[i]);
      player.set("gold", golds[i % golds.size()]);
      // Two players get bottom and top; with four, i = 0 to 3 gives bottom, right, top, left. The
      // remainders keep the index inside the arrays.
      player.set("direction", count == 2 ? kTwoSeats[i % 2] : kFourSeats[i % 4]);
      players.push_back(std::move(player));
    }
  }
  setGameRoomData(std::make_shared<GameRoomData>(room, std::move(players)));
  // Seat data of a hand in play is not set up again.
  if (seatData_ && !seatData_->getIsPlaying()) initSeatData();
  return 0;
}

bool GameTutorialManager::startGame() {
  postStopEvents();
  if (!gameRoomData_ || !gameRoomData_->getRoomData()) return false;
  const RoomDataPtr room = gameRoomData_->getRoomData();
  const auto golds = getPlayerGolds(room->hallId);
  const auto& players = gameRoomData_->getPlayerDataArr();
  if (players.empty()) return false;
  for (std::size_t i = 0; i < players.size(); ++i) {
    const std::int64_t scripted = golds[i % golds.size()];
    // Tops up and never takes away: 500 with a scripted 2000 becomes 2000, while 3000 stays.
    if (players[i]->getGold() < scripted) players[i]->setGold(scripted);
  }
  // Puts the script back before its first step, so the next autoNextActionTutorial searches from
  // id 1.
  currentActionId_ = 0;
  SeatManager& seats = gMgr().getSeatManager();
  seats.setRoomData(*room);
  const Value description = seats.createTutorialGame(RobotManager::kSelfRobotId, gameRoomData_->toSeatGameRoomData());
  // Returning here keeps ON_SEAT_START from going out when there is no table to describe.
  if (!description.isMap()) {
    print_manager("Warning: GameTutorialManager:startGame no table could be made for room %d", room->roomId);
    return false;
  }
  bus().sendMsg(ON_SEAT_START, Value::map({{"data", description}}));
  return true;
}

// The three go together: a table kept under another game type would supply rows of the wrong
// script. Row and table pointers from the getters end here.
void GameTutorialManager::dropScript() {
  scriptGameType_.reset();
  script_.reset();
  guide_.reset();
}

const excel::TutorialActionScript* GameTutorialManager::getTutorialActionConfig() {
  const auto gameType = getGameType();
  if (!gameType) return nullptr;
  // A changed game type drops both tables, though only the one asked for is loaded now; the guide
  // follows on its own first use. With the same type the loaded script and pointers into it stay.
  if (scriptGameType_ != gameType) dropScript();
  scriptGameType_ = gameType;
  if (!script_) script_.emplace(excel::TutorialActionScript::load(*gameType));
  return &*script_;
}

const excel::TutorialGuideTable* GameTutorialManager::getTutorialGuideConfig() {
  const auto gameType = getGameType();
  if (!gameType) return nullptr;
  if (scriptGameType_ != gameType) dropScript();
  scriptGameType_ = gameType;
  if (!guide_) guide_.emplace(excel::TutorialGuideTable::load(*gameType));
  return &*guide_;
}

const excel::TutorialActionRow* GameTutorialManager::getTutorialAutoActionInfoById(std::int64_t id) {
  const auto* script = getTutorialActionConfig();
  return script ? script->autoActionFrom(id) : nullptr;
}

const excel::TutorialGuideRow* GameTutorialManager::getGameTutorialGuideInfoById(std::int64_t id) {
  const auto* guide = getTutorialGuideConfig();
  return guide ? guide->find(id) : nullptr;
}

// False means no table, no further row or a step that gave no action. True says that the action
// was requested, nothing about its outcome.
bool GameTutorialManager::autoNextActionTutorial() {
  if (!seatData_) return false;
  const auto* row = getTutorialAutoActionInfoById(currentActionId_ + 1);
  if (!row) return false;
  // The found row's id is taken, not the old id plus 1, so the next search starts after that row
  // even if ids have gaps. It is set before the action is made, so the next call passes over a
  // step that cannot be played instead of trying it again.
  currentActionId_ = row->id;
  auto action = SeatActionData::createWillAction(seatData_.get(), row->uid, static_cast<int>(row->actionId),
                                                 CardData::create(static_cast<int>(row->cardId)), std::nullopt);
  if (!action) {
    print_manager("Warning: GameTutorialManager:autoNextActionTutorial step %d cannot be played", row->id);
    return false;
  }
  gMgr().getSeatManager().requestAction(action, std::nullopt);
  return true;
}

void GameTutorialManager::didExitScene(bool keepRoom) {
  GameManagerBase::didExitScene(keepRoom);
  // Entering again starts from the first step, with the tables loaded anew.
  currentActionId_ = 0;
  dropScript();
}

void GameTutorialManager::addDidTutorialFinishHall(std::int64_t hallId) {
  // Every way out of a tutorial records its hall; the list keeps each hall once.
  if (isDidTutorialFinishHall(hallId)) return;
  Value done = getValue(kDidTutorialFinishHallIds);
  // A stored value that is not a list is replaced by an empty one before the push.
  if (!done.isList()) done = Value::list();
  done.push(hallId);
  setValue(kDidTutorialFinishHallIds, std::move(done));
}

bool GameTutorialManager::isDidTutorialFinishHall(std::int64_t hallId) const {
  const Value done = getValue(kDidTutorialFinishHallIds);
  for (const Value& id : done.items()) {
    if (id.isNumber() && id.asInt() == hallId) return true;
  }
  return false;
}

bool GameTutorialManager::prepareTutorial(const HallData& hall, std::string_view reason) {
  // The lookups come before the first change, so a false answer leaves the current room, the late
  // hall and the original hall as they were.
  if (hall.tutorialHallId <= 0) return false;
  auto tutorialHall = gMgr().getHallManager().getHallWithId(hall.tutorialHallId);
  if (!tutorialHall) return false;
  auto room = gMgr().getRoomManager().getMinRoomWithHallId(hall.tutorialHallId);
  if (!room) return false;
  gameModeLinks().reportEnterTutorial(hall.tutorialHallId, std::string(reason));
  gMgr().getGameOnlineManager().setLateHallId(hall.id);
  // The hall the player came from, not the tutorial hall: doesNeedGameTutorial looks finished
  // halls up by this id.
  setOriginalHallId(hall.id);
  enterRoomWithData(room, false);
  return true;
}

// More than a question: when the answer is true, prepareTutorial has already entered the tutorial
// room, and startGame is still to be called. The switch and the finished list are checked first,
// so a hall already done changes nothing.
bool GameTutorialManager::doesNeedGameTutorial(const HallData& hall) {
  if (!gameModeLinks().paramSwitch(kConfigTutorialOpen)) return false;
  if (hall.tutorialHallId <= 0 || isDidTutorialFinishHall(hall.id)) return false;
  return prepareTutorial(hall, kReasonFirstEntry);
}

// Ignores the switch and the finished list, so a tutorial can be played again. The && keeps
// startGame from running on an earlier room when no tutorial room was found.
bool GameTutorialManager::startTutorialForHall(const HallData& hall) {
  return prepareTutorial(hall, kReasonRules) && startGame();
}

}  // namespace mj
