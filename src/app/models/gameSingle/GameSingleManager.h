#pragma once
// GameSingleManager: the offline mode (mode type 1, reached as gMgr().getGameSingleManager()).
// The player (uid -1000) plays the room's fixed robots for beans with no network: the manager
// seats the players of a room (the robot balances give their tables), tops the robots up, takes
// the entry fee and starts a table by posting the table description the seat manager made on
// the bus as "on_seat_start", just as the server would push it; from then on the seat manager
// and the computer players run the table on the device. Leaving a running hand costs 16 times
// the room's base.
//
// An offline table is not kept for a later restore: a hand the app did not see to its end (the
// process killed, the phone's battery gone) is left as the player leaving it. While the player
// plays in a hand, the single-game file (kSingleGameFileName) holds {gameId, roomId, penalty},
// written as the hand starts and dropped once he no longer plays in it (the hand ended, he won
// out or gave up) or left it through didExitScene; the next start charges a record it finds
// (chargeInterruptedHand), so killing the app costs what the leave question says. What it took
// stays in the file as the untold charge until the home screen has told the player
// (takeUntoldCharge): his beans do not drop without a word, even if this run ends first.
//
// Events: EVENT_STOP_AICHAT_MODE and EVENT_STOP_GAMEAI before every start or change;
// "on_seat_start" {data = table description}; EVENT_PUBLISH_CHAT {uid, chatData} for chat.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "app/ManagerPaths.h"
#include "app/models/game/GameManagerBase.h"
#include "platform/value/Value.h"

namespace mj {

struct ChatData;

class GameState;
class SeatData;

class GameSingleManager : public GameManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kGameSingleManager;
  // The leave penalty is this many bases of the room; without a room record kNoRoomPenalty.
  static constexpr std::int64_t kLeavePenaltyBases = 16;
  static constexpr std::int64_t kNoRoomPenalty = 1000;

  GameSingleManager() = default;

  // Opens the single-game file.
  void init() override;

  // What leaving a running hand of the room costs: kLeavePenaltyBases times its base, or
  // kNoRoomPenalty without a room record.
  static std::int64_t leavePenalty(const RoomData* room);
  // What leaving a running hand of the room takes from the player now: its penalty, or all his
  // beans when he holds fewer (a balance never goes below 0). What the leave question names.
  static std::int64_t leaveTakes(const RoomData* room);

  // After each action applied to an offline table: the single-game file follows whether the
  // player still plays in the hand (written when that changes, nothing otherwise).
  void keepRunningHand(SeatData& seat);
  // At start-up: a hand the last run left running costs its leave penalty, once. The beans taken
  // (0 when there was no such hand).
  std::int64_t chargeInterruptedHand();
  // The beans start-ups took for hands left running that the player has not been told of yet
  // (0 when none), cleared as it is taken: it is told once.
  std::int64_t takeUntoldCharge();
  // The running hand's record as the file holds it now (nothing while none is running).
  std::optional<Value> runningHand() const;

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
  // Sets (or with nothing drops) the running hand's record; saved 0.1 s later.
  void saveRunningHand(std::optional<Value> hand);
  void save();

  std::shared_ptr<GameState> state_{};
  std::shared_ptr<Value> file_ = std::make_shared<Value>(Value::map());
};

}  // namespace mj
