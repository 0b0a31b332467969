#pragma once
// Keys of the settings stores: each names one entry of the player's main store, of the day store
// (emptied when the day changes) or of the launcher's store. The key texts are what the stores
// and the debug store editors use; where a text was not fixed by the game, the key's own name
// is its text.

#include <array>
#include <string_view>

namespace mj {

enum class SettingStore { Main, Day, Launcher, MainAndLauncher };

// ---- Account and connection.
// the account's uid (0 before the first login)
inline constexpr std::string_view kUid = "uid";
inline constexpr std::string_view kUuid = "uuid";  // the device identity sent at registration
// the account password used for automatic login
inline constexpr std::string_view kPassword = "password";
// the game-server token from the last login
inline constexpr std::string_view kToken = "token";
// the game server's address from the last login
inline constexpr std::string_view kIp = "ip";
// the game server's port from the last login
inline constexpr std::string_view kPort = "port";
// whether the account is a guest account
inline constexpr std::string_view kIsGuest = "isGuest";
// false right after a new registration; true after the player set a password, or when registration
// finds the device already registered
inline constexpr std::string_view kOriginalPwd = "originalPwd";
// set when the login server answers that the account was forced out; cleared by the next successful
// login
inline constexpr std::string_view kIsForceOut = "kIsForceOut";
// the time of the last login answer
inline constexpr std::string_view kExitTime = "kExitTime";
// the platform authorization type in use
inline constexpr std::string_view kAuthorizeType = "kAuthorizeType";
// whether platform authorization succeeded
inline constexpr std::string_view kAuthorizeDidSuccess = "kAuthorizeDidSuccess";
// the accounts (by uid) that passed real-name certification on this device
inline constexpr std::string_view kCertificationArr = "kCertificationArr";
// ---- Player profile kept between runs.
// nickname (the device name on first run)
inline constexpr std::string_view kNickname = "nickname";
inline constexpr std::string_view kSex = "sex";          // sex (0 on first run)
inline constexpr std::string_view kIcon = "icon";        // head image
inline constexpr std::string_view kTitleId = "titleId";  // worn title id
inline constexpr std::string_view kTitle = "title";      // title text
inline constexpr std::string_view kLv = "lv";            // level
inline constexpr std::string_view kCity = "city";        // city
// the player-group text built from the pushed player information: five lines, each a label, a tab
// and a value (group, player value, game value, active days, RFM group)
inline constexpr std::string_view kUserProperty = "userProperty";
// ---- Server endpoints: each overrides the build's endpoint when present.
// main (also records which of the two login hosts answered last)
inline constexpr std::string_view kLoginHttpIp = "loginHttpIp";
inline constexpr std::string_view kLoginHttpPort = "kLoginHttpPort";
inline constexpr std::string_view kLogHttpIp = "kLogHttpIp";
inline constexpr std::string_view kLogHttpPort = "kLogHttpPort";
inline constexpr std::string_view kUploadHttpIp = "kUploadHttpIp";
inline constexpr std::string_view kUploadHttpPort = "kUploadHttpPort";
inline constexpr std::string_view kParamHttpUrl = "kParamHttpUrl";
inline constexpr std::string_view kUserHeadUrl = "kUserHeadUrl";
inline constexpr std::string_view kPayBaseUrl = "kPayBaseUrl";
inline constexpr std::string_view kLaunchLogHttpIp = "kLaunchLogHttpIp";        // launcher store
inline constexpr std::string_view kLaunchLogHttpPort = "kLaunchLogHttpPort";    // launcher store
inline constexpr std::string_view kLaunchParamHttpUrl = "kLaunchParamHttpUrl";  // launcher store
// ---- Sound and table settings.
inline constexpr std::string_view kSoundState = "soundState";      // effects on
inline constexpr std::string_view kBgMusicState = "bgMusicState";  // background music on
inline constexpr std::string_view kChatState = "chatState";        // table chat on
// discard with a single tap
inline constexpr std::string_view kClickDiscard = "clickDiscard";
// recommended-discard hint switched on
inline constexpr std::string_view kRecommendDiscardState = "kRecommendDiscardState";
// the hint's switch has not yet been set once
inline constexpr std::string_view kFirstSetRecommendDiscardState = "kFirstSetRecommendDiscardState";
// the hint's tick box state
inline constexpr std::string_view kRecommendDiscardSelected = "kRecommendDiscardSelected";
// how often the player closed the hint
inline constexpr std::string_view kRecommendDiscardCloseNum = "kRecommendDiscardCloseNum";
// the hint has not been shown yet
inline constexpr std::string_view kFirstShowRecommendDiscard = "kFirstShowRecommendDiscard";
// the tab last open in the table chat: kChat or kFace
inline constexpr std::string_view kChatTabId = "chatTabId";
inline constexpr std::string_view kAutoPay = "kAutoPay";  // true on first run
// show frame statistics (debug builds)
inline constexpr std::string_view kIsShowFPS = "isShowFPS";
// ---- Guides and first-time flags.
// table of tutorial marks (field singlereward marks the offline new-player gift as handled)
inline constexpr std::string_view kTutorialIds = "tutorialIds";
// the new-player guide is finished or skipped
inline constexpr std::string_view kIsGuideFinish = "isGuideFinish";
// progress table of the new-player guide
inline constexpr std::string_view kGuideProgress = "guideProgress";
// the home scene has not been entered yet
inline constexpr std::string_view kFirstEnterHomeFlag = "kFirstEnterHomeFlag";
// the player agreed to the privacy policy (written by the privacy dialog's agree button)
inline constexpr std::string_view kIsAgreePrivacyPolicy = "isAgreePrivacyPolicy";
// state of the drag-to-discard guide (first time, done once, shown, times shown; shown at most
// twice)
inline constexpr std::string_view kFirstDraftDiscard = "kFirstDraftDiscard";
inline constexpr std::string_view kDidDraftedCard = "kDidDraftedCard";
inline constexpr std::string_view kDidShowDraftDiscardGuide = "kDidShowDraftDiscardGuide";
inline constexpr std::string_view kShowedDraftDiscardGuideNum = "kShowedDraftDiscardGuideNum";
// how many lack pickers have shown their guide hand (the first three do)
inline constexpr std::string_view kLackGuideHandCount = "kLackGuideHandCount";
// the ranked-match dialog has not been shown yet
inline constexpr std::string_view kIsFirstShowRankmatchAlertLayer = "kIsFirstShowRankmatchAlertLayer";
// the ranked-match dialog has been opened once (its first opening is the guide form)
inline constexpr std::string_view kDidShowRankGuide = "didShowRankGuide";
// the bag has been opened once
inline constexpr std::string_view kDidEnterBag = "kDidEnterBag";
// id of the last notice shown
inline constexpr std::string_view kNoticeLastId = "kNoticeLastId";
inline constexpr std::string_view kLateHallId = "lateHallId";  // the hall entered last
// entries per hall id
inline constexpr std::string_view kHallEnterInfoDict = "hallEnterInfoDict";
// ---- In-game hints.
inline constexpr std::string_view kToastGameId = "kToastGameId";
inline constexpr std::string_view kToastIdLimitTimes = "kToastIdLimitTimes";
inline constexpr std::string_view kCountToastMinTimes = "kCountToastMinTimes";
inline constexpr std::string_view kToastNeedMin = "kToastNeedMin";
inline constexpr std::string_view kToastMinTimeLoginDay = "kToastMinTimeLoginDay";
// ---- Pay, shop and packages.
inline constexpr std::string_view kDidPayRmb = "did_pay_rmb";  // a payment has ever succeeded
// the pay type chosen last (0: none)
inline constexpr std::string_view kDefaultPayType = "default_pay_type";
// error score that stops offering SMS payment
inline constexpr std::string_view kSmsPayErrorScore = "smsPayErrorScore";
// pay types currently limited
inline constexpr std::string_view kLimitPayTypes = "kLimitPayTypes";
// purchases and amounts this month per pay type
inline constexpr std::string_view kDidBuyMonthLimitCountArr = "kDidBuyMonthLimitCountArr";
inline constexpr std::string_view kDidBuyMonthLimitDegreesArr = "kDidBuyMonthLimitDegreesArr";
// per pay type, the end of a reached monthly limit (720 hours after it was reached)
inline constexpr std::string_view kMonthLinitOverTimeArr = "kMonthLinitOverTimeArr";
inline constexpr std::string_view kMonthLinitOverTime = "kMonthLinitOverTime";
// day store: a payment was made today
inline constexpr std::string_view kTodayDidPay = "todayDidPay";
// day store: purchases and amounts today per pay type
inline constexpr std::string_view kDidBuyDayLimitCountArr = "kDidBuyDayLimitCountArr";
// day store
inline constexpr std::string_view kDidBuyDayLimitDegreesArr = "kDidBuyDayLimitDegreesArr";
// how often the bankrupt recharge offer was shown
inline constexpr std::string_view kShowNormalBrokeChargeTimes = "showNormalBrokeChargeTimes";
// day store: the table recharge offer was shown today
inline constexpr std::string_view kIsTodayDidShowSeatRecharge = "isTodayDidShowSeatRecharge";
// day store: packages 33 and 36 may still show themselves today
inline constexpr std::string_view kNeedShowPackage33 = "kNeedShowPackage33";
inline constexpr std::string_view kNeedShowPackage36 = "kNeedShowPackage36";  // day store
// ---- Live operations.
// downloaded activity templates already viewed, by id
inline constexpr std::string_view kViewedActivityTpls = "kViewedActivityTpls";
// day store: the daily first red dot was shown
inline constexpr std::string_view kIsDidShowDailyFirstRedPoint = "kIsDidShowDailyFirstRedPoint";
// day store: the package red dot was shown today
inline constexpr std::string_view kIsDidShowPackageRedPoint = "isDidShowPackageRedPoint";
// day store: the activity centre opened itself today
inline constexpr std::string_view kIsTodayDidShowActivityAlert = "isTodayDidShowActivityAlert";
// day store: the notice was shown today
inline constexpr std::string_view kTodayDidShowNotice = "kTodayDidShowNotice";
// day store: today's finished task ids; the entry's key is the key text followed by the uid
inline constexpr std::string_view kTodayDidDoneTaskIdList = "todayDidDoneTaskIdList";
// day store: ad impressions today per placement
inline constexpr std::string_view kAdExposureDict = "kAdExposureDict";
// phone number last entered for a phone-credit exchange
inline constexpr std::string_view kExchangePhone = "exchangePhone";
// contact last entered for a real-prize exchange
inline constexpr std::string_view kExchangeRealName = "exchangeRealName";
inline constexpr std::string_view kExchangeRealPhone = "exchangeRealPhone";
inline constexpr std::string_view kExchangeRealAddress = "exchangeRealAddress";
// area last entered for a real-prize exchange
inline constexpr std::string_view kExchangeRealArea = "kExchangeRealArea";
// contact last entered for a red-packet card exchange
inline constexpr std::string_view kExchangeHongBaoKaName = "kExchangeHongBaoKaName";
inline constexpr std::string_view kExchangeHongBaoKaPhone = "kExchangeHongBaoKaPhone";
// statistics sequence number: (stored value, 1 when absent) + 1, modulo 10000
inline constexpr std::string_view kStnumber = "kStnumber";
// ---- Computer play and debugging (debug keys are read only when kIsRelease is false).
// a number fixed on first use (the time then); its bit 2 picks plan A or B of mode 4 when the
// online parameters leave the choice open
inline constexpr std::string_view kAiRandomNum = "aiRandomNum";
// debug: start hands automatically
inline constexpr std::string_view kDebugAutoGame = "debugAutoGame";
// debug: computer-play level of the trustee
inline constexpr std::string_view kDebugAutoZnLevel = "debugAutoZnLevel";
// debug: fixed banker
inline constexpr std::string_view kDebugBankerIndex = "debugBankerIndex";
// debug: delay of the stepping AI debugger
inline constexpr std::string_view kAiDelayTime = "AiDelayTime";
// debug: toast the draw and discard levels
inline constexpr std::string_view kShowDrawLevelToast = "showDrawLevelToast";
inline constexpr std::string_view kShowDiscardLevelToast = "kShowDiscardLevelToast";
// debug: show all hands face up; a release build clears it when the seat manager starts
inline constexpr std::string_view kMingGard = "mingGard";
// debug: gold change of an immediate settlement
inline constexpr std::string_view kDebugDeltaGold = "debugDeltaGold";
// debug: fixed scoring pattern of a win
inline constexpr std::string_view kTestGuoBiaoWinPoint = "testGuoBiaoWinPoint";
inline constexpr std::string_view kTestRaVaravWinPoint = "testRaVaravWinPoint";
inline constexpr std::string_view kTestGuiYangZhuoJiWinPoint = "kTestGuiYangZhuoJiWinPoint";
// debug: seconds by which every answer and push of the servers is handled late
inline constexpr std::string_view kTestNetDelay = "testNetDelay";
// debug: records and rank cells show player ids in place of nicknames
inline constexpr std::string_view kTestShowUid = "testShowUid";
// debug: device identity used instead of the real one
inline constexpr std::string_view kTestUuid = "kTestUuid";
// main and launcher store: debug: channel id used instead of the built one (0: the built one)
inline constexpr std::string_view kDebugChannelId = "debugChannelId";
// debug: behave as launched from a vendor game centre
inline constexpr std::string_view kDebugLaunchFromCenter = "debugLaunchFromCenter";
// debug: override the online parameters with the stored table
inline constexpr std::string_view kDebugOlineParamOpen = "kDebugOlineParamOpen";
inline constexpr std::string_view kDebugOlineParamConfig = "kDebugOlineParamConfig";
// debug: simulated platform authorization
inline constexpr std::string_view kDebugAuthOpen = "kDebugAuthOpen";
inline constexpr std::string_view kDebugAuthTypeList = "kDebugAuthTypeList";
inline constexpr std::string_view kDebugAuthInitTime = "kDebugAuthInitTime";
inline constexpr std::string_view kDebugAuthInitSuccess = "kDebugAuthInitSuccess";
inline constexpr std::string_view kDebugAuthLoginTime = "kDebugAuthLoginTime";
inline constexpr std::string_view kDebugAuthLoginSuccess = "kDebugAuthLoginSuccess";
// debug: the server preset last applied by the server switch (1 to 5), and its custom preset
inline constexpr std::string_view kLastServerIndex = "kLastServerIndex";
inline constexpr std::string_view kDiyServerList = "kDiyServerList";
// the time of the last ad exposure (shown by the ad panel; nothing writes it)
inline constexpr std::string_view kAdLastExposureTime = "kAdLastExposureTime";
// ---- The launcher's own store (read and written by the launch stage).
inline constexpr std::string_view kLuanchUid = "kLuanchUid";    // launcher store
inline constexpr std::string_view kLuanchUuid = "kLuanchUuid";  // launcher store
// launcher store: the account's login token, the second copy of the player store's
inline constexpr std::string_view kLuanchToken = "kLuanchToken";
// launcher store: where older versions kept the password itself; read once, then removed
inline constexpr std::string_view kLuanchPassword = "kLuanchPassword";
inline constexpr std::string_view kLuanchOnlineTime = "kLuanchOnlineTime";  // launcher store
// launcher store
inline constexpr std::string_view kLuanchClientActivateTime = "kLuanchClientActivateTime";
inline constexpr std::string_view kLuanchStnumber = "kLuanchStnumber";  // launcher store
// launcher store
inline constexpr std::string_view kDebugDownloadFailIndex1 = "kDebugDownloadFailIndex1";
// launcher store
inline constexpr std::string_view kDebugDownloadFailIndex2 = "kDebugDownloadFailIndex2";
// launcher store
inline constexpr std::string_view kDebugGetVersionDuration = "kDebugGetVersionDuration";
// launcher store
inline constexpr std::string_view kDebugIsShowRegengDebugInfo = "kDebugIsShowRegengDebugInfo";
// launcher store
inline constexpr std::string_view kDebugMinDownloadDuration = "kDebugMinDownloadDuration";

struct SettingKeyInfo {
  std::string_view key;
  SettingStore store = SettingStore::Main;
};

// Every key above with its store, for the store editors and for checks over the catalogue.
inline constexpr auto kSettingKeys = std::to_array<SettingKeyInfo>({
    {kUid, SettingStore::Main},
    {kUuid, SettingStore::Main},
    {kPassword, SettingStore::Main},
    {kToken, SettingStore::Main},
    {kIp, SettingStore::Main},
    {kPort, SettingStore::Main},
    {kIsGuest, SettingStore::Main},
    {kOriginalPwd, SettingStore::Main},
    {kIsForceOut, SettingStore::Main},
    {kExitTime, SettingStore::Main},
    {kAuthorizeType, SettingStore::Main},
    {kAuthorizeDidSuccess, SettingStore::Main},
    {kCertificationArr, SettingStore::Main},
    {kNickname, SettingStore::Main},
    {kSex, SettingStore::Main},
    {kIcon, SettingStore::Main},
    {kTitleId, SettingStore::Main},
    {kTitle, SettingStore::Main},
    {kLv, SettingStore::Main},
    {kCity, SettingStore::Main},
    {kUserProperty, SettingStore::Main},
    {kLoginHttpIp, SettingStore::Main},
    {kLoginHttpPort, SettingStore::Main},
    {kLogHttpIp, SettingStore::Main},
    {kLogHttpPort, SettingStore::Main},
    {kUploadHttpIp, SettingStore::Main},
    {kUploadHttpPort, SettingStore::Main},
    {kParamHttpUrl, SettingStore::Main},
    {kUserHeadUrl, SettingStore::Main},
    {kPayBaseUrl, SettingStore::Main},
    {kLaunchLogHttpIp, SettingStore::Launcher},
    {kLaunchLogHttpPort, SettingStore::Launcher},
    {kLaunchParamHttpUrl, SettingStore::Launcher},
    {kSoundState, SettingStore::Main},
    {kBgMusicState, SettingStore::Main},
    {kChatState, SettingStore::Main},
    {kClickDiscard, SettingStore::Main},
    {kRecommendDiscardState, SettingStore::Main},
    {kFirstSetRecommendDiscardState, SettingStore::Main},
    {kRecommendDiscardSelected, SettingStore::Main},
    {kRecommendDiscardCloseNum, SettingStore::Main},
    {kFirstShowRecommendDiscard, SettingStore::Main},
    {kChatTabId, SettingStore::Main},
    {kAutoPay, SettingStore::Main},
    {kIsShowFPS, SettingStore::Main},
    {kTutorialIds, SettingStore::Main},
    {kIsGuideFinish, SettingStore::Main},
    {kGuideProgress, SettingStore::Main},
    {kFirstEnterHomeFlag, SettingStore::Main},
    {kIsAgreePrivacyPolicy, SettingStore::Main},
    {kFirstDraftDiscard, SettingStore::Main},
    {kDidDraftedCard, SettingStore::Main},
    {kDidShowDraftDiscardGuide, SettingStore::Main},
    {kShowedDraftDiscardGuideNum, SettingStore::Main},
    {kLackGuideHandCount, SettingStore::Main},
    {kIsFirstShowRankmatchAlertLayer, SettingStore::Main},
    {kDidShowRankGuide, SettingStore::Main},
    {kDidEnterBag, SettingStore::Main},
    {kNoticeLastId, SettingStore::Main},
    {kLateHallId, SettingStore::Main},
    {kHallEnterInfoDict, SettingStore::Main},
    {kToastGameId, SettingStore::Main},
    {kToastIdLimitTimes, SettingStore::Main},
    {kCountToastMinTimes, SettingStore::Main},
    {kToastNeedMin, SettingStore::Main},
    {kToastMinTimeLoginDay, SettingStore::Main},
    {kDidPayRmb, SettingStore::Main},
    {kDefaultPayType, SettingStore::Main},
    {kSmsPayErrorScore, SettingStore::Main},
    {kLimitPayTypes, SettingStore::Main},
    {kDidBuyMonthLimitCountArr, SettingStore::Main},
    {kDidBuyMonthLimitDegreesArr, SettingStore::Main},
    {kMonthLinitOverTimeArr, SettingStore::Main},
    {kMonthLinitOverTime, SettingStore::Main},
    {kTodayDidPay, SettingStore::Day},
    {kDidBuyDayLimitCountArr, SettingStore::Day},
    {kDidBuyDayLimitDegreesArr, SettingStore::Day},
    {kShowNormalBrokeChargeTimes, SettingStore::Main},
    {kIsTodayDidShowSeatRecharge, SettingStore::Day},
    {kNeedShowPackage33, SettingStore::Day},
    {kNeedShowPackage36, SettingStore::Day},
    {kViewedActivityTpls, SettingStore::Main},
    {kIsDidShowDailyFirstRedPoint, SettingStore::Day},
    {kIsDidShowPackageRedPoint, SettingStore::Day},
    {kIsTodayDidShowActivityAlert, SettingStore::Day},
    {kTodayDidShowNotice, SettingStore::Day},
    {kTodayDidDoneTaskIdList, SettingStore::Day},
    {kAdExposureDict, SettingStore::Day},
    {kExchangePhone, SettingStore::Main},
    {kExchangeRealName, SettingStore::Main},
    {kExchangeRealPhone, SettingStore::Main},
    {kExchangeRealAddress, SettingStore::Main},
    {kExchangeRealArea, SettingStore::Main},
    {kExchangeHongBaoKaName, SettingStore::Main},
    {kExchangeHongBaoKaPhone, SettingStore::Main},
    {kStnumber, SettingStore::Main},
    {kAiRandomNum, SettingStore::Main},
    {kDebugAutoGame, SettingStore::Main},
    {kDebugAutoZnLevel, SettingStore::Main},
    {kDebugBankerIndex, SettingStore::Main},
    {kAiDelayTime, SettingStore::Main},
    {kShowDrawLevelToast, SettingStore::Main},
    {kShowDiscardLevelToast, SettingStore::Main},
    {kMingGard, SettingStore::Main},
    {kDebugDeltaGold, SettingStore::Main},
    {kTestGuoBiaoWinPoint, SettingStore::Main},
    {kTestRaVaravWinPoint, SettingStore::Main},
    {kTestShowUid, SettingStore::Main},
    {kTestNetDelay, SettingStore::Main},
    {kTestGuiYangZhuoJiWinPoint, SettingStore::Main},
    {kTestUuid, SettingStore::Main},
    {kDebugChannelId, SettingStore::MainAndLauncher},
    {kDebugLaunchFromCenter, SettingStore::Main},
    {kDebugOlineParamOpen, SettingStore::Main},
    {kDebugOlineParamConfig, SettingStore::Main},
    {kDebugAuthOpen, SettingStore::Main},
    {kDebugAuthTypeList, SettingStore::Main},
    {kDebugAuthInitTime, SettingStore::Main},
    {kDebugAuthInitSuccess, SettingStore::Main},
    {kDebugAuthLoginTime, SettingStore::Main},
    {kDebugAuthLoginSuccess, SettingStore::Main},
    {kLastServerIndex, SettingStore::Main},
    {kDiyServerList, SettingStore::Main},
    {kAdLastExposureTime, SettingStore::Main},
    {kLuanchUid, SettingStore::Launcher},
    {kLuanchUuid, SettingStore::Launcher},
    {kLuanchToken, SettingStore::Launcher},
    {kLuanchPassword, SettingStore::Launcher},
    {kLuanchOnlineTime, SettingStore::Launcher},
    {kLuanchClientActivateTime, SettingStore::Launcher},
    {kLuanchStnumber, SettingStore::Launcher},
    {kDebugDownloadFailIndex1, SettingStore::Launcher},
    {kDebugDownloadFailIndex2, SettingStore::Launcher},
    {kDebugGetVersionDuration, SettingStore::Launcher},
    {kDebugIsShowRegengDebugInfo, SettingStore::Launcher},
    {kDebugMinDownloadDuration, SettingStore::Launcher},
});

}  // namespace mj
