#pragma once
// What the home screen (its root layer, menu and buttons, and the home controller with its
// start-up chain) asks of the managers, one function each, so that the screen runs headless in
// tests with chosen answers. The defaults (homeServices()) ask the managers through the
// registry; setHomeServices fills what a test leaves empty with them.
//
// Loosely typed records (package rows, the golden-egg record, ad information) pass as Values in
// the form their managers keep them.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/hall/HallData.h"
#include "platform/value/Value.h"

namespace eng {
class Node;
}

namespace mj {

struct HomeServices {
  using HallPtr = std::shared_ptr<HallData>;

  // ---- halls (the hall catalogue and the online game manager)
  std::function<std::vector<HallPtr>()> homeHalls;     // getShowOnlineHallDataAtHome
  std::function<std::vector<HallPtr>()> onlineHalls;   // getShowOnlineHallData
  std::function<int()> homeBtnMaxCount;                // getHomeBtnMaxCount
  std::function<HallPtr(std::int64_t id)> hallWithId;  // nothing for an unknown id
  std::function<std::int64_t()> homeQuickStartHallId;
  std::function<std::vector<std::int64_t>()> singleHallIds;  // getShowSingleHallIdList
  std::function<std::int64_t(std::int64_t hallId)> hallOnlineNum;
  std::function<void()> requestHallOnlineNum;
  std::function<std::vector<std::string>()> hallGuideWords;
  std::function<std::optional<std::int64_t>()> enterMostHall;
  // A running robot challenge: its record {hallId, roomLevel, endTime, ...}; absent otherwise.
  std::function<Value()> surpassGame;
  // The challenge's notice is due on the home screen.
  std::function<bool()> surpassNoticeDue;

  // ---- room entry (the controllers' room entry) and the exit dialog
  std::function<void(const HallPtr& hall, std::int64_t minRoomLevel)> quickEnterRoom;
  // The hall tapped through the new-player guide: its first game, in a room the player affords.
  std::function<void(const HallPtr& hall)> guideEnterRoom;
  // True when the hall's tutorial takes over instead.
  std::function<bool(const HallPtr& hall)> checkGameTutorial;
  // The exit dialog of the home screen's back key.
  std::function<void()> showExit;

  // ---- the player
  std::function<std::optional<std::int64_t>()> gold;  // nothing while unknown
  std::function<std::int64_t()> maxGold;
  std::function<bool()> hasUserData;
  std::function<std::optional<std::int64_t>()> uid;
  std::function<std::int64_t()> daysOfRegisterAfter;  // 1 on the day of registration
  std::function<std::optional<std::int64_t>()> registerTime;

  // ---- red points of the menu
  std::function<bool()> taskUnread;
  std::function<std::int64_t()> taskUnreadNum;
  std::function<bool()> mailUnread;
  std::function<std::int64_t()> mailUnreadNum;
  std::function<bool()> mailHasReal;
  std::function<bool()> mailHasHuafei;
  std::function<Value()> mailSysNum;  // absent or a number
  std::function<void()> requestMailUnread;
  std::function<bool()> titleUnread;
  std::function<std::int64_t()> titleUnreadNum;
  std::function<bool()> vipUnread;
  std::function<std::int64_t()> vipUnreadNum;
  std::function<bool()> bagUnread;
  std::function<std::int64_t()> bagUnreadNum;
  std::function<bool()> bagHasUnreadCoupon;
  std::function<bool()> bagHasUnreadReal;
  std::function<bool()> bagHasUnreadHuafei;
  // The shop's red point: a flag and its text.
  std::function<std::pair<bool, std::optional<std::string>>()> storeUnread;
  std::function<bool()> miniGamesOpen;

  // ---- activities and golden eggs
  std::function<bool()> activityOpen;    // doesActivityOpen
  std::function<bool()> activityUnread;  // getIsHasUnread (sets the title)
  std::function<Value()> activityUnreadTitle;
  std::function<Value()> activityUnreadBubble;
  std::function<Value()> goldenEggsInfo;  // absent without a record
  std::function<std::optional<Value>()> goldenEggsAlertData;
  std::function<void()> requestGoldenEggsInfo;
  std::function<std::optional<std::int64_t>()> openActivityId;
  std::function<void(std::optional<std::int64_t>)> setOpenActivityId;
  std::function<bool()> isPopupActivityAlert;

  // ---- ranked matches
  std::function<bool()> showsHomeRankmatchButton;
  std::function<std::optional<std::string>()> rankmatchButtonUrl;
  std::function<std::optional<std::string>()> rankmatchRedPointMsg;
  std::function<void()> clearRankUIData;
  std::function<Value()> rankmatchModelId;
  // The notice due on the idle home screen: {show, signedUp, model, round} (model and round as
  // records' ids; absent fields mean none).
  std::function<Value()> rankmatchHomeNotice;

  // ---- gift packages (the package manager and its helpers)
  std::function<std::optional<Value>(std::int64_t pid)> packageAlertData;
  std::function<bool(std::int64_t pid)> packageAlertShowed;
  std::function<Value(std::int64_t pid)> packageInfo;
  std::function<std::optional<std::int64_t>(std::int64_t maxGold)> p22FitGid;
  std::function<void(std::int64_t pid, const std::vector<std::int64_t>& gids)> requestCommonTriggerEx;
  std::function<bool()> hasPackageConditions;
  std::function<void()> startPackageDelayTriggerTimer;
  std::function<void()> stopPackageDelayTriggerTimer;
  std::function<void()> clearSeatRefusedRecharges;
  std::function<bool(const Value& row)> refusedRechargeAndReliefOver;
  std::function<Value()> huiGuiInfo;         // absent without one
  std::function<void()> clearHuiGuiTrigger;  // isTrigge back to 0
  std::function<bool()> package36NeedShow;
  std::function<void()> didPackage36Show;
  std::function<bool()> package33NeedShow;
  std::function<void()> didPackage33Show;
  std::function<std::optional<std::int64_t>(std::optional<std::int64_t> gid)> package37MinGold;
  std::function<void()> updatePackage37StoreRedPoint;
  std::function<void()> updateStorageInfo;
  std::function<std::vector<Value>()> storageInfo;  // expired rows dropped
  std::function<std::int64_t()> storageTotalRedPoint;
  std::function<Value()> storageRedPointData;
  std::function<void(std::int64_t pid)> removeStorageGuideId;
  std::function<std::optional<std::int64_t>()> storageTipPid;
  std::function<void(std::int64_t pid, bool flag)> resetStorageTip;
  // Opens the dialog of a package ({pid, ...} plus the package's data) through the current
  // controller's alert stack, as automatic or as the player's choice; the dialog or nothing.
  std::function<bool(const Value& params, bool isAuto)> showPackageAlertById;
  // The package's title in the trigger-package table; nothing without a row or title.
  std::function<std::optional<std::string>(std::int64_t pid)> packageTitle;

  // ---- advertising
  // The controller's advertisement entry (shows the ad of a position; the banner styles hand a
  // view back for the caller to place): whether it showed, and the view when there is one.
  struct AdShown {
    bool shown = false;
    std::shared_ptr<eng::Node> view;
  };
  std::function<AdShown(std::int64_t position, bool isTest, const Value& panel)> showAdvertisement;
  std::function<bool(std::int64_t position)> adAllowed;
  std::function<bool()> isAdGroupUser;
  std::function<void(std::int64_t position)> clearAd;
  std::function<Value(std::int64_t position)> adInfo;
  std::function<void(std::int64_t position, bool flag)> setAdClicked;
  std::function<void(std::int64_t position, bool flag)> setAdClosed;
  std::function<bool()> showedAdInHome;
  std::function<void(bool)> setShowedAdInHome;

  // ---- start-up chain sources
  // The first-visit flag kFirstEnterHomeFlag (default true), cleared in the store when it was set.
  std::function<bool()> takeFirstEnterHomeFlag;
  // The beans start-ups took for offline hands the last runs left running, not told yet (0:
  // none); taking it clears it.
  std::function<std::int64_t()> takeUntoldSingleCharge;
  // Migration: information known, notice shown, the notice due (1 tip, 2 forced, 3 award).
  std::function<bool()> didGetQianyi;
  std::function<bool()> didShowQianyi;
  std::function<void(bool)> setDidShowQianyi;
  std::function<std::optional<int>()> qianyiNeedShowAlert;
  std::function<std::string()> qianyiTipMsg;
  std::function<std::string()> qianyiForceMsg;
  std::function<std::string()> qianyiAwardMsg;
  std::function<bool()> qianyiIsForce;
  std::function<bool()> qianyiRequestingAward;
  std::function<bool()> qianyiMatch;
  std::function<bool()> didGetSignInfo;
  std::function<bool()> signTodayShowed;
  std::function<bool()> signTodayDrawed;
  std::function<bool()> guideOpen;
  std::function<bool()> mainlineGuideFinished;
  std::function<void()> setMainlineGuideFinish;
  std::function<bool()> didGetNotice;
  std::function<bool()> didShowNotice;
  std::function<void()> markNoticeShown;
  std::function<bool()> customizedAutoShow;  // getNeedAutoShow
  std::function<void(bool)> setCustomizedAutoShow;
  std::function<bool()> hasCustomizedSignData;
  std::function<bool()> customizedAwardEnabled;
  std::function<bool()> customizedCheckUpdate;  // true: outdated (and its update started)
  std::function<bool()> launchedFromCenter;
  std::function<std::string(std::string_view key)> customizedConfigText;  // toast1 / toast2 / toast3
  std::function<void()> requestCustomizedSignInfo;
  std::function<void()> requestCustomizedSignAward;
  std::function<bool()> isTeQuanOpen;
  std::function<void(bool first, bool second)> stClickedCustomizedButton;
  std::function<bool()> isLimitGetCustomizedSignAward;
  std::function<bool()> openGameCenter;
  std::function<bool()> checkNetRelief;
  std::function<bool()> reliefChecked;
  std::function<void(bool)> setReliefChecked;
  std::function<bool()> didInitEquip;
  std::function<bool()> didInitBag;
  std::function<Value()> itemTimeOverData;  // absent when nothing ran out
  std::function<bool()> certificationHomeShowed;
  std::function<void(bool)> setCertificationHomeShowed;
  std::function<bool()> isCertification;
  std::function<void()> updateBagInfo;
  std::function<void()> checkPushEvent;
  std::function<void()> updateLocalPush;
  std::function<bool()> socialCenter;  // asks the bridge to open it

  // ---- statistics
  std::function<void(const std::string& name, bool redPoint, const std::string& extra)> homeMenuClicked;
  std::function<void()> showNoticeStatistic;
  std::function<void(const Value& step, const Value& target)> guideFinished;
  std::function<void(const std::string& what)> homeGuideGameBtnClick;
  std::function<void(const std::string& place, const Value& status)> goldenEggsAlertShowed;
  std::function<void()> socialCenterButtonClicked;
  std::function<void(const Value& ad)> homeMenuAdShowed;
};

HomeServices& homeServices();
void setHomeServices(HomeServices services);
HomeServices defaultHomeServices();

}  // namespace mj
