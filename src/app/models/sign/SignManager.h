#pragma once
// SignManager: the daily sign-in wheel ("sign02022"). Once a day the player spins the wheel for
// free and the server draws the prize; every spin counts towards milestones ("累计%d次") whose
// awards are claimed by hand; the prizes change after a period the server sets.
//
// The wheel record is kept as the server sends it, with `rouletteDict` (the slots by `pos`)
// added; beside it the day flags did-get-info, today-drawn and today-shown, the wheel's last
// angle and whether the login answer offered the wheel.
//
// Events: "responseSign02022Info" {data = record, code}, "responseGetSign02022DrawAward"
// {data = answer, code}, "responseGetSign02022Award" {data = answer, code, day} and after the
// status push EVENT_ON_USER_SIGN02022_STATUS {data = push}.
//
// The change of day drops the record, clears the three flags and asks again; socket loss and
// HTTP failure clear the flags and keep the record.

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

class SignManager : public ManagerBase, public std::enable_shared_from_this<SignManager> {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kSignManager;
  static constexpr std::string_view kClassName = "SignManager";

  static constexpr std::string_view kMsgGetInfo = "user_sign02022_get_info";
  static constexpr std::string_view kMsgDrawAward = "user_sign02022_draw_award";
  static constexpr std::string_view kMsgAward = "user_sign02022_award";

  static constexpr std::string_view kEventResponseInfo = "responseSign02022Info";
  static constexpr std::string_view kEventResponseDrawAward = "responseGetSign02022DrawAward";
  static constexpr std::string_view kEventResponseAward = "responseGetSign02022Award";

  // Milestone states.
  static constexpr int kNotReached = 0;
  static constexpr int kReadyToClaim = 1;
  static constexpr int kClaimed = 2;

  // Texts of the wheel dialog.
  static constexpr std::string_view kAlreadyDrawnText = "您今日已抽奖";
  static constexpr std::string_view kNetworkErrorText = "网络错误";

  // Registers the base's bus hooks and hands the login road its way in (updateSign02022).
  void init() override;
  // Replaces the push objects by the one for "on_user_sign02022_status".
  void initPublishListener() override;

  // ---- the record and the flags
  // The record, absent when there is none.
  const Value& getSign02022Info() const { return info_; }
  bool getIsDidGetSignInfo() const { return didGetInfo_; }
  bool getTodayDrawed() const { return todayDrawed_; }
  bool getTodayShowed() const { return todayShowed_; }
  double getLastAngle() const { return lastAngle_; }
  bool getSign02022Open() const { return open_; }
  void setTodayDrawed(bool flag) { todayDrawed_ = flag; }
  void setTodayShowed(bool flag) { todayShowed_ = flag; }
  void setSign02022Open(bool flag) { open_ = flag; }
  void setLastAngle(double degrees) { lastAngle_ = degrees; }
  // Forgets the day flags and the angle (a change of account); the record stays.
  void clearLocalData();
  // A record with milestones, every one claimed.
  bool isAllAwardGot() const;
  // 0 without a record; else 1 for an unused spin plus the milestones ready to claim.
  int getSign02022UnreadNum() const;

  // ---- requests
  SendAnswer requestSign02022Info();
  // Spins the wheel.
  SendAnswer requestGetSign02022DrawAward();
  // Claims the milestone of `day` spins; "参数错误" for a missing day or one of 0 or less.
  SendAnswer requestGetSign02022Award(std::optional<std::int64_t> day);

  // ---- the status push
  void onPublishSign02022Status(const Value& push);

 protected:
  void didChangeDay() override;
  void didDisconnectedSocket() override { clearDayFlags(); }
  void didDisconnectedHttp() override { clearDayFlags(); }

 private:
  void clearDayFlags();
  void responseSign02022Info(RequestBase& request);
  void responseGetSign02022DrawAward(RequestBase& request);
  void responseGetSign02022Award(RequestBase& request, std::int64_t day);

  Value info_;
  bool didGetInfo_ = false;
  bool todayDrawed_ = false;
  bool todayShowed_ = false;
  double lastAngle_ = 0.0;
  bool open_ = false;
};

}  // namespace mj
