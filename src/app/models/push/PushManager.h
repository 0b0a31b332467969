#pragma once
// PushManager: the reminder notifications planned on the phone for fixed days after
// registration (`PushConfig`), and the statistics of the ones the phone showed or the player
// opened.
//
// Reaching it: gMgr().getPushManager(). updateLocalPush() re-plans; the red packets, the ranked
// matches and the pushed system information call it when their state changes, the home
// controller once per run. checkPushEvent() reports what the phone showed and opened (home
// screen start and every return to the foreground). A re-plan does anything only when the done
// values (today's red packet "isReceivedHongBao", today's ranked match "isApplyedYingHuaFei")
// changed since the last one.
//
// The plan is built at the first re-plan (after start or after an account change) and only
// shrinks: past and dropped reminders leave it for good.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/models/push/PushData.h"

namespace mj {

class PushManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kPushManager;
  static constexpr std::string_view kTableModule = "PushConfig";
  static constexpr std::string_view kRedPacketDoneKey = "isReceivedHongBao";
  static constexpr std::string_view kPhoneCreditDoneKey = "isApplyedYingHuaFei";

  void updateLocalPush();
  void checkPushEvent();
  // The plan (built on first use).
  std::vector<std::shared_ptr<PushData>>& getPushDataArr();
  // The UTC+8 date of now + days as "%Y-%m-%d " followed by `time`.
  static std::string getDateString(std::int64_t days, std::string_view time);
  void clearLocalData();
  // The done values of the last re-plan, none before the first.
  const std::optional<std::pair<bool, bool>>& lastDoneValues() const { return lastDone_; }

 private:
  std::optional<std::vector<std::shared_ptr<PushData>>> plan_;
  std::optional<std::pair<bool, bool>> lastDone_;
};

}  // namespace mj
