#pragma once
// GameOnlineManager: the online mode (mode type 2, balance in gold; gMgr().getGameOnlineManager()).
// It joins the player to a table of the game server (enter, ready for the next hand, change
// table), leaves it, carries the table chat, takes the server's readiness, leave and settlement
// pushes, repairs what the seat error codes call for, and counts the player's visits per hall.
//
// It also owns the weak-network game's seat file (kSeatDataFileName): `seat` (the running
// weak-network table, written by the seat manager through saveWeakGame), `settle` (a settlement
// sent and not yet answered with success) and `requestStartTime` (the last enter, ready or
// change whose table has not started). At login getWeakGameId names the game to restore and
// restoreSeatData takes it up.
//
// Requests: "seat_enter_new", "seat_ready_new", "seat_change_new" {ai = 0, net = 0, uid, hall,
// room, ab}; "seat_leave", "seat_force_leave" {uid}; "seat_chat" {uid, content};
// "seat_weak_settle" (the settlement); "seat_weak_user_settle" {gameId, roomId, settle}.
// Events: EVENT_RESPONSE_ENTER / READY / CHANGE / LEAVE / FORCELEAVE / CHAT / SETTLE and
// "responseUserSettle" {code, data}; EVENT_PUBLISH_READY {uid}, EVENT_PUBLISH_LEAVE {uid} (3 s
// after its push), EVENT_PUBLISH_FORCELEAVE {uid}, EVENT_PUBLISH_SETTLE {data},
// EVENT_PUBLISH_CHAT {uid, chatData}; EVENT_SEAT_ERROR {code, data = the marks}.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "app/ManagerPaths.h"
#include "app/models/game/GameManagerBase.h"
#include "app/models/game/GameModeLinks.h"

namespace mj {

class GameState;
class PublishBase;
class RequestBase;
struct ChatData;

class GameOnlineManager : public GameManagerBase, public std::enable_shared_from_this<GameOnlineManager> {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kGameOnlineManager;
  static constexpr double kLeaveHandleDelay = 3.0;
  static constexpr double kSaveDelay = 0.1;
  // A kept table, or a start request, older than this counts as gone at login.
  static constexpr std::int64_t kWeakGameLifeSeconds = 90;
  // A hall entered more often than this is the most entered hall.
  static constexpr std::int64_t kMostHallMinCount = 6;
  static constexpr std::string_view kEventResponseUserSettle = "responseUserSettle";
  static constexpr std::string_view kRequestUserSettle = "seat_weak_user_settle";

  // Which request failed, for the error handling.
  struct ErrorMarks {
    bool isEnter = false;
    bool isReady = false;
  };

  GameOnlineManager() = default;

  // Opens the seat file.
  void init() override;
  void initPublishListener() override;

  std::optional<int> getModeType() const override;
  bool getIsWaitReady() override;

  // ---- requests
  RequestSent requestEnter(std::int64_t uid, std::int64_t hallId, std::int64_t roomId);
  RequestSent requestReady(std::int64_t uid, std::int64_t hallId, std::int64_t roomId);
  RequestSent requestChange(std::int64_t uid, std::int64_t hallId, std::int64_t roomId);
  RequestSent requestLeave(std::int64_t uid);
  RequestSent requestForceLeave(std::int64_t uid);
  // The search screen is left while its enter or ready still waits for its table: the server
  // is told to stop finding one ("seat_leave"), since it would otherwise seat the player and
  // take the room's fee for a hand he never sees. Nothing is sent when no such request waits
  // (the seat file's requestStartTime, which the start push clears) or a hand of the player is
  // being played (its start came in time; leaving it is the table's business). Whether a leave
  // was sent.
  bool cancelSearch();
  // Nothing when the record cannot be encoded; a local echo (true) where no server player
  // would hear it.
  std::optional<RequestSent> requestChat(std::int64_t uid, const ChatData& chat);

  // ---- pushes
  void onPublishReady(const Value& push);
  void onPublishLeave(const Value& push);
  void onPublishForceLeave(const Value& push);
  void onPublishSettle(PublishBase& push);
  void onPublishChat(const Value& push);

  // ---- mode operations
  EnterResult enterRoomWithData(const RoomDataPtr& room, bool stopOnMismatch) override;
  bool startGame() override;
  bool changeGame() override;
  void didExitScene(bool keepRoom) override;
  void clearPlayer() override;
  void restoreSeatData() override;

  // ---- hall visits
  std::optional<std::int64_t> getLateHallId() const;
  void setLateHallId(std::int64_t hallId);
  std::optional<std::int64_t> getEnterMostHall() const;

  // ---- the weak-network game
  void saveWeakGame(const std::optional<Value>& seatTable);
  void saveWeakSettle(const std::optional<Value>& settle);
  void saveWillStartGame(std::optional<std::int64_t> time);
  std::int64_t getWeakGameId();
  std::int64_t getMinGold() const;
  // (aiMode2, aiMode3) of the kept table; nothing without one.
  std::optional<std::pair<std::int64_t, std::int64_t>> getOldAb() const;
  RequestSent requestSettle(Value settle, bool keepalive);
  RequestSent requestUserSettle(const Value& data);
  const Value& getSeatFile() const { return *file_; }

  void handleError(int code, ErrorMarks marks);

 private:
  RequestSent requestSeat(std::string_view name, std::int64_t uid, std::int64_t hallId, std::int64_t roomId);
  void responseSeat(RequestBase& request);
  // `searchCalledOff`: sent by cancelSearch, whose success keeps a hand that started meanwhile.
  RequestSent sendLeave(std::int64_t uid, bool searchCalledOff);
  void responseLeave(RequestBase& request, bool forced);
  void responseSettle(RequestBase& request);
  void responseUserSettle(RequestBase& request);
  void countHallVisit(std::int64_t hallId);
  // A settlement still kept is sent before every enter, ready or change.
  void beforeSeatRequest();
  Value selfTable() const;
  std::int64_t ownUid() const;
  void saveFile();

  std::shared_ptr<GameState> state_{};
  std::shared_ptr<Value> file_ = std::make_shared<Value>(Value::map());
};

}  // namespace mj
