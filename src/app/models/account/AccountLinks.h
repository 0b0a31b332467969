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
#include "app/utils/Seam.h"
#include "platform/value/Value.h"

namespace eng {
class Scheduler;
}

namespace mj {

class HttpClient;
class SocketClient;

struct AccountLinks {
  // ---- network, device, parameters and time
  Seam<HttpClient&()> http{"AccountLinks.http", SeamOwner::kNetwork};
  Seam<SocketClient&()> socket{"AccountLinks.socket", SeamOwner::kNetwork};
  Seam<ServerEndpoints&()> endpoints{"AccountLinks.endpoints", SeamOwner::kNetwork};
  Seam<eng::Scheduler&()> scheduler{"AccountLinks.scheduler", SeamOwner::kEngine};
  Seam<std::string()> deviceUdid{"AccountLinks.deviceUdid", SeamOwner::kDevice};
  Seam<std::int64_t()> channelId{"AccountLinks.channelId", SeamOwner::kDevice};
  Seam<std::string()> appVersion{"AccountLinks.appVersion", SeamOwner::kDevice};
  Seam<std::string()> deviceName{"AccountLinks.deviceName", SeamOwner::kDevice};
  // "1" or "2", the application object's platform type.
  Seam<std::string()> osPlatformType{"AccountLinks.osPlatformType", SeamOwner::kApplication};
  // Online switches read by version code, and plain parameter values.
  Seam<bool(std::string_view key)> paramSwitch{"AccountLinks.paramSwitch", SeamOwner::kParams};
  Seam<Value(std::string_view key)> paramValue{"AccountLinks.paramValue", SeamOwner::kParams};
  // Debug builds honour the debug overrides of the player store (test uuid, simulated
  // authorization); release builds never read them.
  bool releaseBuild = kIsRelease;

  // ---- the online game manager and the seat manager
  Seam<std::int64_t()> weakGameId{"AccountLinks.weakGameId", SeamOwner::kGameModes};
  Seam<std::int64_t()> minGold{"AccountLinks.minGold", SeamOwner::kGameModes};
  // Gold won or lost in a weak-network hand and not yet settled.
  Seam<std::int64_t()> unsettledGold{"AccountLinks.unsettledGold", SeamOwner::kGameModes};
  Seam<void(std::int64_t gold)> updateProfileGold{"AccountLinks.updateProfileGold", SeamOwner::kGameModes};
  Seam<void()> restoreSeatData{"AccountLinks.restoreSeatData", SeamOwner::kGameModes};
  Seam<void()> saveWeakGameNone{"AccountLinks.saveWeakGameNone", SeamOwner::kGameModes};
  Seam<void(std::int64_t roomId)> requestServerRestore{"AccountLinks.requestServerRestore", SeamOwner::kTable};
  Seam<void()> initSeatDataAndClearPlayer{"AccountLinks.initSeatDataAndClearPlayer", SeamOwner::kGameModes};
  // Whether a table screen is showing.
  Seam<bool()> isTableShown{"AccountLinks.isTableShown", SeamOwner::kScenes};

  // ---- rooms, robots (offline balances), ranked matches, mini-game
  Seam<std::int64_t()> roomConfigVer{"AccountLinks.roomConfigVer", SeamOwner::kGameModes};
  Seam<void()> requestRoomConfig{"AccountLinks.requestRoomConfig", SeamOwner::kGameModes};
  Seam<std::optional<std::int64_t>(std::int64_t uid)> robotBean{"AccountLinks.robotBean", SeamOwner::kGameModes};
  Seam<void(std::int64_t uid, std::int64_t bean)> setRobotBean{"AccountLinks.setRobotBean", SeamOwner::kGameModes};
  Seam<void(const Value& dict)> setBeanWithDict{"AccountLinks.setBeanWithDict", SeamOwner::kGameModes};
  Seam<Value(std::int64_t uid)> singleGamePlayerTable{"AccountLinks.singleGamePlayerTable", SeamOwner::kGameModes};
  Seam<void()> requestRankmatchInfoConfig{"AccountLinks.requestRankmatchInfoConfig", SeamOwner::kGameModes};
  Seam<void()> requestMiniGameList{"AccountLinks.requestMiniGameList", SeamOwner::kMiniGame};

  // ---- the application object and statistics
  // The application object's A/B record (`aiTbl`), reported once as stLEAiMode2 and then removed.
  Seam<Value()> takeAiTbl{"AccountLinks.takeAiTbl", SeamOwner::kApplication};
  Seam<void(const Value& aiTbl)> reportAiMode{"AccountLinks.reportAiMode", SeamOwner::kStatistics};
  // One statistics event by id and label.
  Seam<void(int eventId, const std::string& label)> stEvent{"AccountLinks.stEvent", SeamOwner::kStatistics};
  Seam<void(std::string_view text, double seconds)> showToast{"AccountLinks.showToast", SeamOwner::kScenes};
  Seam<void(const std::string& url)> openUrl{"AccountLinks.openUrl", SeamOwner::kDevice};
  Seam<void(std::string_view scene, const Value& args)> enterScene{"AccountLinks.enterScene", SeamOwner::kApplication};

  // ---- live operations asked after the player's own information
  // In this order: login welfare, recharge carnival, money pool, diamond exchange, picture
  // activities, rate-the-app guide, questionnaire, vote match.
  Seam<void()> requestSelfInfoActivities{"AccountLinks.requestSelfInfoActivities", SeamOwner::kLiveOps};
  Seam<void()> requestGoldenEggs{"AccountLinks.requestGoldenEggs", SeamOwner::kLiveOps};
  Seam<void(std::int64_t uid)> requestRebateWheel{"AccountLinks.requestRebateWheel", SeamOwner::kLiveOps};
  Seam<void()> requestReliefInfo{"AccountLinks.requestReliefInfo", SeamOwner::kLiveOps};
  // The other features the player's own information starts: the gift packages' requests, the
  // bag's, the treasure box's information and the robot challenge's.
  Seam<void()> requestPackagesAfterSelfInfo{"AccountLinks.requestPackagesAfterSelfInfo", SeamOwner::kPackages};
  Seam<void()> bagDidReceiveSelfInfo{"AccountLinks.bagDidReceiveSelfInfo", SeamOwner::kCommerce};
  Seam<void()> requestTreasureInfo{"AccountLinks.requestTreasureInfo", SeamOwner::kLiveOps};
  Seam<void()> requestSurpassInfo{"AccountLinks.requestSurpassInfo", SeamOwner::kLiveOps};

  // ---- what the system-information push hands on, in the order it is handed on
  Seam<void(const Value& achievements)> updateAchievementInfo{"AccountLinks.updateAchievementInfo",
                                                              SeamOwner::kLiveOps};
  Seam<void(const Value& tasks)> updateTaskInfo{"AccountLinks.updateTaskInfo", SeamOwner::kLiveOps};
  Seam<void(const Value& relief)> updateReliefInfo{"AccountLinks.updateReliefInfo", SeamOwner::kLiveOps};
  Seam<void(const Value& contents)> updateMarqueeInfo{"AccountLinks.updateMarqueeInfo", SeamOwner::kLiveOps};
  Seam<void()> requestAdvertisementGetInfo{"AccountLinks.requestAdvertisementGetInfo", SeamOwner::kLiveOps};
  Seam<bool()> didGetNotice{"AccountLinks.didGetNotice", SeamOwner::kLiveOps};
  Seam<void(const Value& notice)> updateNoticeInfo{"AccountLinks.updateNoticeInfo", SeamOwner::kLiveOps};
  Seam<void(bool)> setDidGetNotice{"AccountLinks.setDidGetNotice", SeamOwner::kLiveOps};
  Seam<void(std::int64_t uid)> requestActivityList{"AccountLinks.requestActivityList", SeamOwner::kLiveOps};
  Seam<void(const Value& redInfo, bool open)> updateHongBao{"AccountLinks.updateHongBao", SeamOwner::kLiveOps};
  Seam<void(bool open, bool drawedToday)> updateSign02022{"AccountLinks.updateSign02022", SeamOwner::kLiveOps};
  Seam<void(const Value& messageNum)> updateMessageNumInfo{"AccountLinks.updateMessageNumInfo", SeamOwner::kLiveOps};
  Seam<void()> updateLocalPush{"AccountLinks.updateLocalPush", SeamOwner::kLiveOps};
  Seam<void(const Value& grade)> setLoopPackageGradeWay{"AccountLinks.setLoopPackageGradeWay", SeamOwner::kPackages};
  Seam<bool()> isStoreReviewMode{"AccountLinks.isStoreReviewMode", SeamOwner::kParams};
  // The server's commerce switches of the same push: table props, coupons (unset when the push
  // names none) and the shop's daily free package; the coupon package is asked for while the
  // server has coupons on.
  Seam<void(bool open)> setSeatPropsOpen{"AccountLinks.setSeatPropsOpen", SeamOwner::kCommerce};
  Seam<void(std::optional<bool> enabled)> setCouponEnabled{"AccountLinks.setCouponEnabled", SeamOwner::kCommerce};
  Seam<void()> requestQueryCoupon{"AccountLinks.requestQueryCoupon", SeamOwner::kCommerce};
  Seam<void(bool open)> setFreePackageOpen{"AccountLinks.setFreePackageOpen", SeamOwner::kCommerce};
  // The item catalogue's version, and the request for newer rows (the push names the server's
  // newest version).
  Seam<std::int64_t()> itemConfigVer{"AccountLinks.itemConfigVer", SeamOwner::kCommerce};
  Seam<void(std::int64_t uid)> requestItemConfig{"AccountLinks.requestItemConfig", SeamOwner::kCommerce};

  // ---- achievements (titles are made of them)
  Seam<bool(std::int64_t id)> achievementExists{"AccountLinks.achievementExists", SeamOwner::kLiveOps};
  Seam<bool(std::int64_t id)> achievementIsReward{"AccountLinks.achievementIsReward", SeamOwner::kLiveOps};
  Seam<bool(std::int64_t id)> achievementHasRewardRedPoint{"AccountLinks.achievementHasRewardRedPoint",
                                                           SeamOwner::kLiveOps};

  // ---- the K engines, told of every successful login (with the reply's registration time, 0
  // when it gave none)
  Seam<void(std::int64_t registerTime)> didLogin{"AccountLinks.didLogin", SeamOwner::kSmartEngine};
  // The older K engine's daily init, run by the user manager at the change of day.
  Seam<void()> olderKDailyInit{"AccountLinks.olderKDailyInit", SeamOwner::kComputerPlayers};

  // ---- the caches of other features that a change of account empties
  Seam<void()> clearOtherAccountData{"AccountLinks.clearOtherAccountData", SeamOwner::kAccount};
};

// The links in force.
const AccountLinks& accountLinks();
// Installs the non-empty members of `links` over the ones in force (empty members keep theirs).
void setAccountLinks(AccountLinks links);
// Back to the app's defaults (tests).
void resetAccountLinks();

// Calls a link; an unbound one does nothing (and is warned about once).
template <class Sig, class... A>
void callLink(const Seam<Sig>& link, A&&... args) {
  link(std::forward<A>(args)...);
}
// Asks a link; `fallback` when it is unbound (warned about once).
template <class R, class Sig, class... A>
R askLink(const Seam<Sig>& link, R fallback, A&&... args) {
  return link.answerOr(std::move(fallback), std::forward<A>(args)...);
}

}  // namespace mj
