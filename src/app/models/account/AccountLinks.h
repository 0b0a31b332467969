#pragma once
// What the account managers (login, user, VIP, title, guest, authorization, channel features)
// use of the rest of the client, one named function each.
//
// The network, the device, the parameters and the scheduler default to the app's own
// (gHttpClient, gSocketClient, gAppMiddleMgr, gParamsManager, the engine's scheduler). The calls
// into managers of other subsystems (the online game, the robots, rooms, activities, relief ...)
// are empty until their owners install them with `setAccountLinks`; an empty one does nothing
// and answers "nothing", which is what the client does while that subsystem is not built.
// Tests install their own clients, device answers and recorders the same way.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/configs/BuildConfig.h"
#include "platform/value/Value.h"

namespace eng {
class Scheduler;
}

namespace mj {

class HttpClient;
class SocketClient;

struct AccountLinks {
  // ---- network, device, parameters and time
  std::function<HttpClient&()> http;
  std::function<SocketClient&()> socket;
  std::function<ServerEndpoints&()> endpoints;
  std::function<eng::Scheduler&()> scheduler;
  std::function<std::string()> deviceUdid;
  std::function<std::int64_t()> channelId;
  std::function<std::string()> appVersion;
  std::function<std::string()> deviceName;
  // "1" or "2", the application object's platform type.
  std::function<std::string()> osPlatformType;
  // Online switches read by version code, and plain parameter values.
  std::function<bool(std::string_view key)> paramSwitch;
  std::function<Value(std::string_view key)> paramValue;
  // Debug builds honour the debug overrides of the player store (test uuid, simulated
  // authorization); release builds never read them.
  bool releaseBuild = kIsRelease;

  // ---- the online game manager and the seat manager
  std::function<std::int64_t()> weakGameId;
  std::function<std::int64_t()> minGold;
  // Gold won or lost in a weak-network hand and not yet settled.
  std::function<std::int64_t()> unsettledGold;
  std::function<void(std::int64_t gold)> updateProfileGold;
  std::function<void()> restoreSeatData;
  std::function<void()> saveWeakGameNone;
  std::function<void(std::int64_t roomId)> requestServerRestore;
  std::function<void()> initSeatDataAndClearPlayer;
  // Whether a table screen is showing.
  std::function<bool()> isTableShown;

  // ---- rooms, robots (offline balances), ranked matches, mini-game
  std::function<std::int64_t()> roomConfigVer;
  std::function<void()> requestRoomConfig;
  std::function<std::optional<std::int64_t>(std::int64_t uid)> robotBean;
  std::function<void(std::int64_t uid, std::int64_t bean)> setRobotBean;
  std::function<void(const Value& dict)> setBeanWithDict;
  std::function<Value(std::int64_t uid)> singleGamePlayerTable;
  std::function<void()> requestRankmatchInfoConfig;
  std::function<void()> requestMiniGameList;

  // ---- the application object and statistics
  // The application object's A/B record (`aiTbl`), reported once as stLEAiMode2 and then removed.
  std::function<Value()> takeAiTbl;
  std::function<void(const Value& aiTbl)> reportAiMode;
  // One statistics event by id and label.
  std::function<void(int eventId, const std::string& label)> stEvent;
  std::function<void(std::string_view text, double seconds)> showToast;
  std::function<void(const std::string& url)> openUrl;
  std::function<void(std::string_view scene, const Value& args)> enterScene;

  // ---- live operations asked after the player's own information
  // In this order: login welfare, recharge carnival, money pool, diamond exchange, picture
  // activities, rate-the-app guide, questionnaire, vote match.
  std::function<void()> requestSelfInfoActivities;
  std::function<void()> requestGoldenEggs;
  std::function<void(std::int64_t uid)> requestRebateWheel;
  std::function<void()> requestReliefInfo;

  // ---- what the system-information push hands on, in the order it is handed on
  std::function<void(const Value& achievements)> updateAchievementInfo;
  std::function<void(const Value& tasks)> updateTaskInfo;
  std::function<void(const Value& relief)> updateReliefInfo;
  std::function<void(const Value& contents)> updateMarqueeInfo;
  std::function<void()> requestAdvertisementGetInfo;
  std::function<bool()> didGetNotice;
  std::function<void(const Value& notice)> updateNoticeInfo;
  std::function<void(bool)> setDidGetNotice;
  std::function<void(std::int64_t uid)> requestActivityList;
  std::function<void(const Value& redInfo, bool open)> updateHongBao;
  std::function<void(bool open, bool drawedToday)> updateSign02022;
  std::function<void(const Value& messageNum)> updateMessageNumInfo;
  std::function<void()> updateLocalPush;
  std::function<void(const Value& grade)> setLoopPackageGradeWay;
  std::function<bool()> isStoreReviewMode;

  // ---- achievements (titles are made of them)
  std::function<bool(std::int64_t id)> achievementExists;
  std::function<bool(std::int64_t id)> achievementIsReward;
  std::function<bool(std::int64_t id)> achievementHasRewardRedPoint;

  // ---- the caches of other features that a change of account empties
  std::function<void()> clearOtherAccountData;
};

// The links in force.
const AccountLinks& accountLinks();
// Installs the non-empty members of `links` over the ones in force (empty members keep theirs).
void setAccountLinks(AccountLinks links);
// Back to the app's defaults (tests).
void resetAccountLinks();

// Calls an optional link; nothing when it is empty.
template <class Fn, class... A>
void callLink(const Fn& fn, A&&... args) {
  if (fn) fn(std::forward<A>(args)...);
}
// Asks an optional link; `fallback` when it is empty.
template <class R, class Fn, class... A>
R askLink(const Fn& fn, R fallback, A&&... args) {
  if (fn) return fn(std::forward<A>(args)...);
  return fallback;
}

}  // namespace mj
