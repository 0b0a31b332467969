#pragma once
// HongBaoManager: the red-packet account (cash balance in fen, withdrawal code, WeChat binding)
// and the seven-day new-player red-packet sign-in.
//
// Reaching it: gMgr().getHongBaoManager(). The pushed player system information calls
// setHongBaoEndTime(none), setOpen(redEnable and not store review) and updateRedInfo(...); the
// red-packet pages call requestGetHongBaoInfo and requestSignAward; the activity centre reads
// isOpen, getRemainMoney, getRedSignOpen, getHongBaoEndTime and getSevenDayHongBaoSignData.
//
// Events: "responseGetHongBaoInfo" {data, code}; "responseSignInfo" {code};
// "responseRedSignAward" {data = the award table, code}. What persists: only the day value
// "isReceivedHongBao". Taking today's red packet re-plans the local notifications.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/models/activity/LiveOpsRequest.h"
#include "app/models/hongbao/HongBaoData.h"

namespace mj {

class HongBaoManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kHongBaoManager;
  static constexpr std::string_view kTableModule = "SignRedClientConfig";
  static constexpr std::string_view kReceivedTodayKey = "isReceivedHongBao";
  static constexpr std::int64_t kSignDays = 7;

  RequestResult requestGetHongBaoInfo();
  void responseGetHongBaoInfo(RequestBase& request);
  RequestResult requestSignInfo(const Value& uid);
  void responseSignInfo(RequestBase& request);
  // Sign information {redSignOpen, redSignStatus, redSignNowDay} (an answer or the push).
  void updateRedInfo(const Value& info);
  RequestResult requestSignAward(const Value& uid);
  void responseSignAward(RequestBase& request);

  // The seven day rows with their states (the same objects every call).
  std::vector<HongBaoData>& getSevenDayHongBaoSignData();
  bool isSevenDayHongBaoSign() const;
  bool todayIsDoubleHongBaoSign();
  // The end of the sign-in (server seconds); 0 outside it.
  std::int64_t getHongBaoRemainTime() const;
  // Midnight at the end of day 7 counting the register day as day 1; none while the register
  // time is not known.
  std::optional<std::int64_t> getHongBaoEndTime();
  void setHongBaoEndTime(std::optional<std::int64_t> time) { endTime_ = time; }
  bool isDidEnd();
  std::vector<bool> getDidSignMap() const;
  void didReceivedHongBao();
  void reloadConfig();

  bool isOpen() const { return open_; }
  void setOpen(bool open) { open_ = open; }
  std::int64_t getRemainMoney() const { return remainMoney_; }
  const Value& getExtractDetail() const { return extractDetail_; }
  const std::string& getHongBaoCode() const { return redCode_; }
  bool isBindWx() const { return bindWx_; }
  bool getTodayHongBaoAwardGot() const { return todayTaken_; }
  void setTodayHongBaoAwardGot(bool flag) { todayTaken_ = flag; }
  bool getRedSignOpen() const { return signOpen_; }
  void setRedSignOpen(bool open) { signOpen_ = open; }
  std::int64_t getRedSignStatus() const { return signStatus_; }
  void setRedSignStatus(std::int64_t status) { signStatus_ = status; }
  std::int64_t getRedSignNowDay() const { return nowDay_; }
  void setRedSignNowDay(std::int64_t day) { nowDay_ = day; }
  bool getGuestLingQuHongBaoDidRefuseLogin() const { return guestRefused_; }
  void setGuestLingQuHongBaoDidRefuseLogin(bool flag) { guestRefused_ = flag; }
  const std::vector<HongBaoData>& getAllSignRedData();
  std::int64_t getSignRedVer();

 protected:
  void didChangeDay() override;
  void didDisconnectedSocket() override { todayTaken_ = false; }
  void didDisconnectedHttp() override { todayTaken_ = false; }

 private:
  void ensureConfig();
  static bool bitSet(std::int64_t mask, std::int64_t day) { return day >= 1 && day <= 62 && ((mask >> (day - 1)) & 1); }

  bool open_ = false;
  std::int64_t remainMoney_ = 0;
  Value extractDetail_ = Value::list();
  std::string redCode_;
  bool bindWx_ = false;
  std::optional<std::int64_t> endTime_;
  bool todayTaken_ = false;
  bool signOpen_ = false;
  std::int64_t signStatus_ = 0;
  std::int64_t nowDay_ = 1;
  bool guestRefused_ = false;
  bool configLoaded_ = false;
  std::vector<HongBaoData> allDays_;
  std::vector<HongBaoData> sevenDays_;
  std::int64_t signRedVer_ = 0;
  liveops::SelfToken<HongBaoManager> self_ = std::make_shared<HongBaoManager*>(this);
};

}  // namespace mj
