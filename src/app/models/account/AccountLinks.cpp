/*
 * Holds the one set of links through which the account managers reach the rest of the client. It
 * is created with the app's defaults on first use, after which `setAccountLinks` lays further
 * links over it and `resetAccountLinks` restores the defaults. Both change the same static object
 * in place, so a reference from `accountLinks()` sees the change.
 */
#include "app/models/account/AccountLinks.h"

#include "app/GameApp.h"
#include "app/engineExt/UrlOpener.h"
#include "app/network/Network.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "engine/Director.h"

namespace mj {
namespace {

// clang-format off
#define MJ_ACCOUNT_LINK_MEMBERS(X)                                                                         \
  X(http) X(socket) X(endpoints) X(scheduler) X(deviceUdid) X(channelId) X(appVersion) X(deviceName)       \
  X(osPlatformType) X(paramSwitch) X(paramValue) X(weakGameId) X(minGold) X(unsettledGold)                 \
  X(updateProfileGold) X(restoreSeatData) X(saveWeakGameNone) X(requestServerRestore)                      \
  X(initSeatDataAndClearPlayer) X(isTableShown) X(roomConfigVer) X(requestRoomConfig) X(robotBean)         \
  X(setRobotBean) X(setBeanWithDict) X(singleGamePlayerTable) X(requestRankmatchInfoConfig)                \
  X(requestMiniGameList) X(takeAiTbl) X(reportAiMode) X(stEvent) X(showToast) X(openUrl) X(enterScene)     \
  X(requestSelfInfoActivities) X(requestGoldenEggs) X(requestRebateWheel) X(requestReliefInfo)             \
  X(updateAchievementInfo) X(updateTaskInfo) X(updateReliefInfo) X(updateMarqueeInfo)                      \
  X(requestAdvertisementGetInfo) X(didGetNotice) X(updateNoticeInfo) X(setDidGetNotice)                    \
  X(requestActivityList) X(updateHongBao) X(updateSign02022) X(updateMessageNumInfo) X(updateLocalPush)    \
  X(setLoopPackageGradeWay) X(isStoreReviewMode) X(setSeatPropsOpen) X(setCouponEnabled)                    \
  X(requestQueryCoupon) X(setFreePackageOpen) X(itemConfigVer) X(requestItemConfig)                          \
  X(achievementExists) X(achievementIsReward)                                                               \
  X(achievementHasRewardRedPoint) X(clearOtherAccountData) X(requestPackagesAfterSelfInfo)                  \
  X(bagDidReceiveSelfInfo) X(requestTreasureInfo) X(requestSurpassInfo) X(didLogin) X(olderKDailyInit)
// clang-format on

AccountLinks appDefaults() {
  AccountLinks l;
  // The body runs at each call, so building the defaults does not touch the client yet. The
  // written return type matters: without it the lambda would return by value instead of by
  // reference.
  l.http = []() -> HttpClient& { return gHttpClient(); };
  l.socket = []() -> SocketClient& { return gSocketClient(); };
  l.endpoints = []() -> ServerEndpoints& { return serverEndpoints(); };
  l.scheduler = []() -> eng::Scheduler& { return eng::Director::instance().scheduler(); };
  l.deviceUdid = [] { return gAppMiddleMgr().device_getUDID(); };
  l.channelId = [] { return gAppMiddleMgr().device_getChannelId(); };
  l.appVersion = [] { return gAppMiddleMgr().device_getVersion(); };
  l.deviceName = [] { return gAppMiddleMgr().device_getDeviceName(); };
  // Falls back to the parameter manager while there is no application object.
  l.osPlatformType = [] { return app() ? app()->getOSPlatformType() : gParamsManager().getOSPlatformType(); };
  l.paramSwitch = [](std::string_view key) { return gParamsManager().getBoolValueWithVersionCode(key); };
  l.paramValue = [](std::string_view key) { return gParamsManager().getNormalValue(key); };
  l.takeAiTbl = [] {
    if (!app()) return Value();
    // Copied out before the clearing, so a second call does not get the same record again.
    Value tbl = app()->getAiTbl();
    app()->clearAiTbl();
    return tbl;
  };
  l.openUrl = [](const std::string& url) { openWebUrl(url); };
  l.enterScene = [](std::string_view scene, const Value& args) {
    // Without an application object the request is dropped.
    if (app()) app()->enterScene(scene, args, std::string(), 0.0);
  };
  return l;
}

AccountLinks& installed() {
  static AccountLinks links = appDefaults();
  return links;
}

}  // namespace

const AccountLinks& accountLinks() { return installed(); }

void setAccountLinks(AccountLinks links) {
  // Merges into the links in force, so successive calls add up. `releaseBuild` has no empty state
  // and is taken every time; a caller that leaves it alone sets it to `kIsRelease`.
  AccountLinks& to = installed();
// clang-format off
#define MJ_TAKE_LINK(name) \
  if (links.name) to.name = std::move(links.name);
  // Expands to one guarded move per listed name. A new link must also be added to the list, or
  // installing it has no effect.
  MJ_ACCOUNT_LINK_MEMBERS(MJ_TAKE_LINK)
#undef MJ_TAKE_LINK
  // clang-format on
  to.releaseBuild = links.releaseBuild;
}

// Links installed by other subsystems are dropped as well and have to be installed again.
void resetAccountLinks() { installed() = appDefaults(); }

}  // namespace mj
