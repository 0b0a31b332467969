#include "app/models/seat/ai/ComputerPlayers.h"

#include <utility>

#include "app/mahjong-zn/lib_zn.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/ai/AiChatManager.h"
#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/models/seat/ai/AiManager.h"
#include "app/models/seat/ai/ComputerMoves.h"

namespace mj {

std::vector<std::string> noticeEnginesOfGameStart(std::int64_t gold, const excel::RoomRow& room) {
  std::vector<std::string> lines = zn::lib_zn::cadenceWillStartGame(
      zn::HandStartNotice{Value(room.base), Value(gold), Value(room.hallId), Value(room.roomId), Value(room.gameType)});
  AiKRoom older;
  older.roomId = room.roomId;
  older.hallId = room.hallId;
  older.gameType = room.gameType;
  older.base = static_cast<double>(room.base);
  older.min = static_cast<double>(room.min);
  // The catalogue's "no upper bound" is -1, the older engine's 0.
  older.max = room.max > 0 ? static_cast<double>(room.max) : 0.0;
  AiKParamsManager::getInstance().willStartGame(static_cast<double>(gold), older);
  return lines;
}

void installComputerPlayers(ComputerPlayersOptions options) {
  SeatManagerServices manager = seatManagerServices();
  manager.createComputerPlayers = [] {
    AiManager::getInstance();
    AiChatManager::getInstance();
  };
  manager.stopGameAi = [] { AiManager::getInstance().stopGameAi(); };
  manager.aiImmediateAction = [](SeatManager& seatManager) { AiManager::getInstance().immediateAction(seatManager); };
  manager.aiImmediateConfirmLose = [](SeatManager& seatManager) {
    AiManager::getInstance().immediateConfirmLose(seatManager);
  };
  manager.aiWillStartGame = options.willStartGame ? std::move(options.willStartGame) : noticeEnginesOfGameStart;
  setSeatManagerServices(std::move(manager));

  if (options.plainMovesBehindEngine) {
    SeatServices seat = seatServices();
    seat.aiActionWithUid = [engine = seat.aiActionWithUid](SeatData& table, std::int64_t uid) -> SeatActionData::Ptr {
      // Most players the driver asks have no move open (everybody but the drawer after a draw):
      // no engine has a move for them, and the way through the engines cost more than the
      // decisions themselves.
      const SeatPlayerCardsData* player = table.findPlayerCardsWithUid(uid);
      if (player && !hasMoveOpen(*player)) return nullptr;
      if (auto move = engine(table, uid)) return move;
      return plainComputerMove(table, uid);
    };
    setSeatServices(std::move(seat));
  }
}

}  // namespace mj
