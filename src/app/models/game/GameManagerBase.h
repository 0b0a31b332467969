#pragma once
// GameManagerBase: the base of the three game-mode managers (GameSingleManager offline for
// beans, mode 1; GameOnlineManager at the game server for gold, mode 2; GameTutorialManager, the
// scripted first game of a hall, mode 9). It holds the table being joined (a GameRoomData), the
// running table (a SeatData, handed over by the seat manager), a few flags the table views read,
// and the choice of a room for the player's balance.
//
// One table goes through: enterRoomWithData (or a quick-enter choice) builds the game room;
// startGame starts the hand; the seat manager makes the table and calls setSeatData, which
// replaces the game room by one built from the table; the hand is played and settled; startGame
// again (or changeGame); leaving the table scene calls didExitScene. Every mode's startGame and
// changeGame first post EVENT_STOP_AICHAT_MODE and EVENT_STOP_GAMEAI.
//
// enterRoomWithData's result: nothing when no room was given; otherwise the balance status of
// the room (-1 below its minimum, 1 above its maximum, 0 fits; the tutorial always answers 0).

#include <cstdint>
#include <memory>
#include <optional>

#include "app/ManagerBase.h"
#include "app/models/game/GameRoomData.h"
#include "app/models/room/RoomData.h"

namespace mj {

class SeatData;

class GameManagerBase : public ManagerBase {
 public:
  using EnterResult = std::optional<int>;

  GameManagerBase() = default;

  // ---- reads
  // Nothing in the base; 1, 2 or 9 in the modes.
  virtual std::optional<int> getModeType() const { return std::nullopt; }
  bool getIsSingle() const;
  bool getIsPlaying() const;
  virtual bool getIsWaitReady() { return false; }
  std::int64_t getSelfUid() const;
  std::int64_t getSelfGold() const;
  std::int64_t getSelfSettleGold();
  // The game room's record; while a table of the same room is installed, the table's (which
  // carries the running table's base, fee and action time).
  std::shared_ptr<const RoomData> getRoomData() const;
  std::optional<std::int64_t> getHallId() const;
  std::optional<std::int64_t> getGameType() const;
  std::optional<std::int64_t> getPlayerCount() const;
  std::vector<GameRoomData::PlayerPtr> getPlayerDataArr();
  bool getIsShowHeadVip() const { return true; }

  const std::shared_ptr<GameRoomData>& getGameRoomData() const { return gameRoomData_; }
  void setGameRoomData(std::shared_ptr<GameRoomData> room) { gameRoomData_ = std::move(room); }
  const std::shared_ptr<SeatData>& getSeatData() const { return seatData_; }
  // Installs the table: a new one replaces the game room by one built from it and copies its
  // weak-network flag; nothing clears the flag and keeps the game room.
  void setSeatData(std::shared_ptr<SeatData> seat);
  bool getIsWeakGame() const { return isWeakGame_; }
  void setIsWeakGame(bool v) { isWeakGame_ = v; }
  bool getKeepalive() const { return keepalive_; }
  void setKeepalive(bool v) { keepalive_ = v; }
  const RoomDataPtr& getCanUpRoomData() const { return canUpRoomData_; }
  void setCanUpRoomData(RoomDataPtr room) { canUpRoomData_ = std::move(room); }
  bool getIsCloseSettledLayer() const { return isCloseSettledLayer_; }
  void setIsCloseSettledLayer(bool v) { isCloseSettledLayer_ = v; }
  const std::optional<std::int64_t>& getShowUid() const { return showUid_; }
  void setShowUid(std::optional<std::int64_t> v) { showUid_ = v; }
  const std::optional<bool>& getIsPause() const { return isPause_; }
  void setIsPause(std::optional<bool> v) { isPause_ = v; }
  const std::optional<bool>& getIsNeedClearSeat() const { return isNeedClearSeat_; }
  void setIsNeedClearSeat(std::optional<bool> v) { isNeedClearSeat_ = v; }

  // Shows a new balance on the player's own record.
  void updateProfileGold(std::optional<std::int64_t> gold);

  // ---- room choice
  // The hall's room for the balance, else its first room; then enterRoomWithData.
  EnterResult quickEnterRoomWithHallId(std::int64_t hallId, bool stopOnMismatch);
  // As above, but never below `minLevel`; nothing when the hall has no room of that level.
  EnterResult quickEnterRoomWithMinRoomLevel(std::int64_t hallId, std::int64_t minLevel);

  // ---- mode operations
  virtual EnterResult enterRoomWithData(const RoomDataPtr& room, bool stopOnMismatch);
  virtual bool startGame() { return false; }
  virtual bool changeGame() { return false; }
  virtual void didEnterScene() {}
  virtual void didExitScene(bool keepRoom);
  // Drops the table here and in the seat manager.
  virtual void initSeatData();
  virtual void clearPlayer() {}
  virtual void restoreSeatData() {}

 protected:
  // The two stop events every start and change of a table posts first.
  void postStopEvents();
  // Drops the table installed here only.
  void dropSeatData() { setSeatData(nullptr); }

  std::shared_ptr<GameRoomData> gameRoomData_{};
  std::shared_ptr<SeatData> seatData_{};
  bool isWeakGame_ = false;
  bool keepalive_ = false;
  RoomDataPtr canUpRoomData_{};
  bool isCloseSettledLayer_ = false;
  std::optional<std::int64_t> showUid_{};
  std::optional<bool> isPause_{};
  std::optional<bool> isNeedClearSeat_{};
};

}  // namespace mj
