#pragma once
// SurpassManager: the robot challenge ("超越赢大奖"), a timed duel between the player and a server
// robot over the hands won in the online rooms of one hall from a minimum room level.
//
// It keeps the challenge record as the server sends it (absent until the first answer) and the
// home-notice flag, answers the invitation, follows the pushed score and tells the rest of the
// client whether the player is inside the challenge and whether an action is about to end it.
// The record's `surpassStatus`: 1 invited, 2 running, 3 over, -1 refused or lapsed, absent 0.
//
// Events: EVENT_RESPONSE_SURPASS_GET_INFO {code, data = answer}, EVENT_RESPONSE_SURPASS_CHECK
// {code, data = answer}, EVENT_RESPONSE_SURPASS_SIGN_UP {code}, EVENT_RESPONSE_SURPASS_REFUSE
// {code}, EVENT_ON_SURPASS_INFO {data = push}. The seat manager posts EVENT_ON_SURPASS_INVITE /
// EVENT_ON_SURPASS_NEWSTART itself after handing a start's record to setSurpassGameInfo.
//
// The current room, the gold and the room that gold fits come through DailyLinks (the online game
// and room managers); the winner's marquee line goes to DailyLinks::addSurpassMarquee.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/models/daily/DailyRequest.h"
#include "platform/value/Value.h"

namespace mj {

class RequestBase;

class SurpassManager : public ManagerBase, public std::enable_shared_from_this<SurpassManager> {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kSurpassManager;
  static constexpr std::string_view kClassName = "SurpassManager";

  // Values of `surpassStatus`.
  static constexpr int kNone = 0;
  static constexpr int kInvited = 1;
  static constexpr int kRunning = 2;
  static constexpr int kOver = 3;
  static constexpr int kRefused = -1;
  // Results of `winFlg`.
  static constexpr int kPlayerWon = 1;
  static constexpr int kRobotWon = -1;

  static constexpr std::string_view kNoGameRoom = "gameRoomData is nil";
  static constexpr std::string_view kNoRoom = "roomData is nil";
  // The line the general package dialog appends while leaving would end the challenge.
  static constexpr std::string_view kRefuseWarning = "如若拒绝，将无法完成超越赢大奖的活动！";

  // Registers the base's bus hooks and raises the home-notice flag.
  void init() override;
  // Replaces the push objects by the one for "on_surpass_info".
  void initPublishListener() override;

  // ---- the record and the tests (nothing is sent)
  // The record, absent when there is none.
  const Value& getSurpassGameInfo() const { return surpassGameInfo_; }
  void setSurpassGameInfo(Value info) { surpassGameInfo_ = std::move(info); }
  bool getSurpassFirstShowAtHome() const { return surpassFirstShowAtHome_; }
  void setSurpassFirstShowAtHome(bool flag) { surpassFirstShowAtHome_ = flag; }
  // Running and the current time before `endTime`.
  bool isInSurpassGame() const;
  // False while the duel runs, else true (also without a record).
  bool isNeedCheckSurpass() const;
  // Running, and the player sits in a room of the duel's hall at or above its level.
  bool isInSurpassRoom() const;
  // Sitting in a counting room of a running duel with gold that fits only a lower room.
  bool isWillOutSurpassGame() const;

  // ---- requests (each answers what the socket client answers)
  SendAnswer requestSurpassGetInfo();
  // Needs the current online room: "gameRoomData is nil" / "roomData is nil" otherwise.
  SendAnswer requestSurpassCheck();
  SendAnswer requestSurpassSignUp();
  SendAnswer requestSurpassRefuse();
  // Debug panel: clears the server's challenge state, then asks for the record again.
  SendAnswer requestClearSurpassInfo();
  // Debug panel: the hands the server counts for the last seven active days.
  // Without a count the request carries none (a tester's text that is no number).
  SendAnswer requestSetActivieDay(std::optional<std::int64_t> count);

  // ---- the score push
  void onPublishSurpassInfo(const Value& push);

 private:
  int status() const;
  // The expiry rule: a lapsed invitation becomes refused (and one refusal is sent).
  void applyExpiry(Value& info);

  void responseSurpassGetInfo(RequestBase& request);
  void responseSurpassCheck(RequestBase& request);
  void responseSurpassSignUp(RequestBase& request);
  void responseSurpassRefuse(RequestBase& request);
  void responseDebugThenReload(RequestBase& request, std::string_view operation);

  Value surpassGameInfo_;
  bool surpassFirstShowAtHome_ = false;
};

}  // namespace mj
