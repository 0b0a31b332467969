#pragma once
// GameSingleManager: the offline mode (mode type 1, reached as gMgr().getGameSingleManager()).
// The player (uid -1000) plays the room's fixed robots for beans with no network: the manager
// seats the players of a room (the robot balances give their tables), tops the robots up, takes
// the entry fee and starts a table by posting the table description the seat manager made on
// the bus as "on_seat_start", just as the server would push it; from then on the seat manager
// and the computer players run the table on the device. Leaving a running hand costs 16 times
// the room's base.
//
// Events: EVENT_STOP_AICHAT_MODE and EVENT_STOP_GAMEAI before every start or change;
// "on_seat_start" {data = table description}; EVENT_PUBLISH_CHAT {uid, chatData} for chat.

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/ManagerPaths.h"
#include "app/models/game/GameManagerBase.h"

namespace mj {

struct ChatData;

class GameSingleManager : public GameManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kGameSingleManager;
  // The leave penalty is this many bases of the room; without a room record kNoRoomPenalty.
  static constexpr std::int64_t kLeavePenaltyBases = 16;
  static constexpr std::int64_t kNoRoomPenalty = 1000;
  // What leaving a running hand of that room costs (the leave question names it).
  static std::int64_t getLeavePenalty(const RoomData* room);

  GameSingleManager() = default;

  std::optional<int> getModeType() const override;
  EnterResult enterRoomWithData(const RoomDataPtr& room, bool stopOnMismatch) override;
  bool startGame() override;
  bool changeGame() override;
  void didExitScene(bool keepRoom) override;

  // Raises every robot of the game room whose stored balance is below the room's bean value to
  // it (the table views call it after the settlement screen too).
  void updateRobotBean(GameRoomData& room);
  // Posts the message at once; nothing is sent.
  bool requestChat(std::int64_t uid, const ChatData& chat);

 private:
  bool startLocalTable(bool takeFee);
};

}  // namespace mj
