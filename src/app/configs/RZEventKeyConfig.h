/*
 * Assigns the numbers under which the client's statistics are counted and collects them in
 * kRZEventKeys. Two smaller arrays hold numbers taken by other senders, so the three together show
 * which ids are in use. The sets interlock: launch ids 1 to 7 end where this list starts at 8, and
 * 162 follows directly after 161. A new id must be missing from all three arrays, then be declared
 * here and entered in kRZEventKeys at its sorted place, with the array size raised by one.
 */
#pragma once
// Event ids of the client's own statistics records: the `id` of every record the reporter
// queues. The values are fixed (the log server's reports count by them), distinct, and apart
// from the ids that other senders record directly (kDirectlyRecordedIds) and from the launch
// stage's own ids (kLaunchStageEventIds).

#include <array>

namespace mj {

// The smallest id here, because 1 to 7 belong to kLaunchStageEventIds. The compiler does not
// compare these values, so a duplicate would build without complaint and two events would be
// counted as one.
inline constexpr int kLENotificationClicked = 8;
inline constexpr int kLENotificationSent = 9;
inline constexpr int kLEGuideShowed = 100;
inline constexpr int kLEGuideFinished = 101;
// The value 102 is skipped. Gaps are normal in this list, so an id cannot be computed from its
// position; take it from the constant.
inline constexpr int kLEAuthorizeBegan = 103;
inline constexpr int kLEAuthorizeFinished = 104;
inline constexpr int kLESceneDuration = 108;
inline constexpr int kLEHomeMenuClicked = 110;
inline constexpr int kLERoomStartClicked = 111;
// Room and Hall clicks have neighbouring ids, 112 and 113, and similar names. Mixing them up
// compiles and shows only in the reports.
inline constexpr int kLERoomRoomClicked = 112;
inline constexpr int kLERoomHallClicked = 113;
inline constexpr int kLEActivityAlertShowed = 115;
inline constexpr int kLEActivityTabClicked = 116;
inline constexpr int kLEPackageShowed = 117;
inline constexpr int kLEPackageMenuClicked = 118;
inline constexpr int kLESpecialOfferGiftClicked = 119;
inline constexpr int kLEActivityInfoMenuClicked = 121;
inline constexpr int kLEActivityDetailShowed = 122;
// Being involved in an activity and the result of it are separate events, 123 here and 125 below,
// with 124 for another alert between them.
inline constexpr int kLEActivityInvolved = 123;
inline constexpr int kLEActivityTimesLessShowed = 124;
inline constexpr int kLEActivityInvolvedResult = 125;
inline constexpr int kLEActivityBuyGoldMenuClicked = 126;
inline constexpr int kLEActivityUpdateFail = 127;
// A task event in the middle of the activity ids: 127 and 129 are activity updates. Testing for
// the range 121 to 129 would therefore count it as an activity event.
inline constexpr int kLETaskAwardAllClicked = 128;
// The success counterpart of kLEActivityUpdateFail is 129, not 128, so it is not the failure id
// plus one.
inline constexpr int kLEActivityUpdateSucc = 129;
inline constexpr int kLEPayAlertShowed = 138;
inline constexpr int kLEPayAlertButtonClicked = 139;
// Order status and payment result are two ids, 140 and 141. A report on payments has to keep them
// apart, or it mixes progress with outcome.
inline constexpr int kLEPayOrderStatus = 140;
inline constexpr int kLEPayResult = 141;
// Three ids cover automatic play: 142 for a click, 143 for being put into it and 144 for a click
// that cancels it. The player's own choice can thus be told from the other case.
inline constexpr int kLESeatAutoClicked = 142;
inline constexpr int kLESeatBeAuto = 143;
inline constexpr int kLESeatCancelAutoClicked = 144;
inline constexpr int kLESeatForceExitMenuClicked = 145;
// Stands for the menu click, 146. The id kLESeatRestore is a different event, 329, far down the
// list.
inline constexpr int kLESeatRestoreMenuClicked = 146;
inline constexpr int kLESeatSettleShareClicked = 153;
inline constexpr int kLESeatSettlePlayerClicked = 154;
inline constexpr int kLENetworkError = 155;
inline constexpr int kLEClientError = 156;
// This and the next two ids, up to 161, are also recorded by the account subsystem. They are
// listed in kRZEventKeys, so they are not repeated in kDirectlyRecordedIds, which continues with
// 162.
inline constexpr int kLEOppoGateClicked = 159;
inline constexpr int kLEOppoAlertShowed = 160;
inline constexpr int kLEOppoAlertMenuClicked = 161;
// The jump from 161 to 165 passes over 162, which is in kDirectlyRecordedIds and must not be given
// to a new constant.
inline constexpr int kLEExitAlertMenuClicked = 165;
inline constexpr int kLEStoreBuyClicked = 167;
inline constexpr int kLESecondaryConfirmClosed = 168;
inline constexpr int kLEEnterPay = 169;
inline constexpr int kLEBuyAlertClosed = 170;
inline constexpr int kLELuckyPackageAlertShow = 171;
inline constexpr int kLELuckyPackageAlertButtonClicked = 172;
inline constexpr int kLEBrokePackageConfirmCloseAlertButtonClicked = 173;
inline constexpr int kLENewbiePackageGetButtonClicked = 178;
inline constexpr int kLEBeanPackageAlertShow = 190;
inline constexpr int kLEBeanPackageAlertClickBuyButton = 191;
inline constexpr int kLESeatStart = 192;
// Local and real settlement have separate ids, 193 and 194. Adding the two counts can count one
// game twice if both were recorded for it.
inline constexpr int kLESeatLocalSettle = 193;
inline constexpr int kLESeatRealSettle = 194;
inline constexpr int kLESpeechStart = 206;
inline constexpr int kLESpeechFinish = 207;
inline constexpr int kLESpeechUpload = 208;
inline constexpr int kLEAlertDuration = 218;
inline constexpr int kLERankmatchAlertOpen = 320;
inline constexpr int kLERankmatchSignupResult = 321;
inline constexpr int kLERankmatchClickedEnter = 322;
inline constexpr int kLERankmatchAlertClicked = 323;
inline constexpr int kLEExchangeRealResult = 324;
// Values 325 to 328 lie between this id and kLEExchangeRealResult. They are taken by
// kDirectlyRecordedIds, so they are not free numbers.
inline constexpr int kLESeatRestore = 329;
inline constexpr int kLEHuiGuiPackageTrigger = 330;
inline constexpr int kLENewbieSignShow = 332;
inline constexpr int kLEGameRuleClicked = 333;
// The step from 333 to 343 passes over 341 and 342, which belong to the launch stage.
inline constexpr int kLEShowNoticeAlert = 343;
inline constexpr int kLEClickedNoticeButton = 344;
inline constexpr int kLEShowHongBaoAlert = 345;
inline constexpr int kLEHomeShowHallId = 346;
// Its counterpart kLEAiMode2 is 357, ten higher, with unrelated events between them. The mode
// number cannot be added to a base id.
inline constexpr int kLEAiMode1 = 347;
inline constexpr int kLEClickedHintUpRoomBtn = 350;
inline constexpr int kLEEnterTutorial = 351;
inline constexpr int kLEExitTutorial = 352;
inline constexpr int kLEFinishTutorial = 353;
inline constexpr int kLEBenFenPackageShow = 354;
inline constexpr int kLEConfirmStartTutorial = 355;
inline constexpr int kLEHongBaoAlertTabClicked = 356;
inline constexpr int kLEAiMode2 = 357;
inline constexpr int kLECadenceDoAction = 358;
inline constexpr int kLERobotConfirmLoseGold = 359;
inline constexpr int kLESurpassInviteNodeClick = 360;
inline constexpr int kLESurpassInviteAlertClick = 361;
inline constexpr int kLESurpassInfoAlertClick = 362;
inline constexpr int kLEMoneyPoolAlertClick = 363;
inline constexpr int kLERankmatchInviteAlertClick = 364;
// Events of the HongBao alert are spread out: shown is 345, a tab click 356 and a button click
// 365. Collect them by constant, not by range.
inline constexpr int kLEHongBaoAlertBtnClick = 365;
inline constexpr int kLEHomeGuideBtnClick = 366;
inline constexpr int kLERankmatchStartAlertClick = 367;
// The 18 in the name is a package number; the event id is 370. The two numberings are independent.
inline constexpr int kLEPackage18AlertBtnClick = 370;
inline constexpr int kLEMiniGameSceneClick = 371;
inline constexpr int kLEMiniGameGoldNotEnoughAlertClick = 372;
// From here to 376 the names lack the LE part of the others. They are ordinary members of
// kRZEventKeys, but a search for kLE does not find them.
inline constexpr int kRecommendDiscardRate = 373;
inline constexpr int kRecommendDiscardClicked = 374;
inline constexpr int kTableCouponPackageClicked = 375;
inline constexpr int kFRCouponPackageClicked = 376;
inline constexpr int kLEDailyDrawLayerClicked = 377;
inline constexpr int kLECommentGuideLayerClicked = 378;
inline constexpr int kLEDidDraftedCard = 379;
inline constexpr int kLETreasureNodeClicked = 380;
inline constexpr int kLETreasureAlertTabClicked = 381;
inline constexpr int kLETreasureAlertBtnClicked = 382;
inline constexpr int kLEGuestLimitAlertButtonClicked = 383;
inline constexpr int kLESettleAlertButtonClicked = 384;
inline constexpr int kLEActivityLuckyPackageButtonClicked = 385;
// Advertisement events do not form a block: shown 386, clicked 387, failed to show 394, video
// button 397 and 398, end of play 399, failed to load 400.
inline constexpr int kLEAdShow = 386;
inline constexpr int kLEAdClicked = 387;
inline constexpr int kLESeatPropsUseNodeShowed = 388;
inline constexpr int kLESeatPropsUseNodeClicked = 389;
inline constexpr int kLEBuySuccAlertButtonClicked = 390;
inline constexpr int kLEGoldenEggsAlertShowed = 391;
inline constexpr int kLEGoldenEggsAlertButtonClicked = 392;
inline constexpr int kLEHomeAdMenuShowed = 393;
inline constexpr int kLEAdShowFail = 394;
inline constexpr int kLESeatPackageClicked = 395;
inline constexpr int kLESeatEndBestPointShowed = 396;
inline constexpr int kLEAdVideoBtnShowed = 397;
inline constexpr int kLEAdVideoBtnClicked = 398;
inline constexpr int kLEAdVidePlayEnd = 399;
inline constexpr int kLEAdLoadFail = 400;
// Package 38 comes before package 37, whose events are 402 and 403, so the order of ids does not
// follow the package numbers. The value 401 also equals ItemId::kHongBao; event ids and item ids
// are separate numberings that may overlap.
inline constexpr int kLEPackage38ButtonClicked = 401;
inline constexpr int kLEPackage37ButtonShowedInTable = 402;
inline constexpr int kLEPackage37ButtonClickedInTable = 403;
// The value 404 is skipped before this line and 409 before the last one. Neither appears in the
// other two arrays.
inline constexpr int kLEStoreFreePackageShowed = 405;
inline constexpr int kLEVoteActAlertButtonClicked = 406;
inline constexpr int kLEVoteGetPointAlertButtonClicked = 407;
inline constexpr int kLEActivityRebateButtonClicked = 408;
// The highest id of the list and the last entry of kRZEventKeys. An id above 410 goes after it in
// both places. Raising the array size without adding the entry would leave a 0 at the end,
// breaking the ascending order that a binary search would depend on.
inline constexpr int kLESocialCenterButtonClicked = 410;

// Every id above, in ascending order.
inline constexpr std::array<int, 130> kRZEventKeys = {
    kLENotificationClicked,
    kLENotificationSent,
    kLEGuideShowed,
    kLEGuideFinished,
    kLEAuthorizeBegan,
    kLEAuthorizeFinished,
    kLESceneDuration,
    kLEHomeMenuClicked,
    kLERoomStartClicked,
    kLERoomRoomClicked,
    kLERoomHallClicked,
    kLEActivityAlertShowed,
    kLEActivityTabClicked,
    kLEPackageShowed,
    kLEPackageMenuClicked,
    kLESpecialOfferGiftClicked,
    kLEActivityInfoMenuClicked,
    kLEActivityDetailShowed,
    kLEActivityInvolved,
    kLEActivityTimesLessShowed,
    kLEActivityInvolvedResult,
    kLEActivityBuyGoldMenuClicked,
    kLEActivityUpdateFail,
    kLETaskAwardAllClicked,
    kLEActivityUpdateSucc,
    kLEPayAlertShowed,
    kLEPayAlertButtonClicked,
    kLEPayOrderStatus,
    kLEPayResult,
    kLESeatAutoClicked,
    kLESeatBeAuto,
    kLESeatCancelAutoClicked,
    kLESeatForceExitMenuClicked,
    kLESeatRestoreMenuClicked,
    kLESeatSettleShareClicked,
    kLESeatSettlePlayerClicked,
    kLENetworkError,
    kLEClientError,
    kLEOppoGateClicked,
    kLEOppoAlertShowed,
    kLEOppoAlertMenuClicked,
    kLEExitAlertMenuClicked,
    kLEStoreBuyClicked,
    kLESecondaryConfirmClosed,
    kLEEnterPay,
    kLEBuyAlertClosed,
    kLELuckyPackageAlertShow,
    kLELuckyPackageAlertButtonClicked,
    kLEBrokePackageConfirmCloseAlertButtonClicked,
    kLENewbiePackageGetButtonClicked,
    kLEBeanPackageAlertShow,
    kLEBeanPackageAlertClickBuyButton,
    kLESeatStart,
    kLESeatLocalSettle,
    kLESeatRealSettle,
    kLESpeechStart,
    kLESpeechFinish,
    kLESpeechUpload,
    kLEAlertDuration,
    kLERankmatchAlertOpen,
    kLERankmatchSignupResult,
    kLERankmatchClickedEnter,
    kLERankmatchAlertClicked,
    kLEExchangeRealResult,
    kLESeatRestore,
    kLEHuiGuiPackageTrigger,
    kLENewbieSignShow,
    kLEGameRuleClicked,
    kLEShowNoticeAlert,
    kLEClickedNoticeButton,
    kLEShowHongBaoAlert,
    kLEHomeShowHallId,
    kLEAiMode1,
    kLEClickedHintUpRoomBtn,
    kLEEnterTutorial,
    kLEExitTutorial,
    kLEFinishTutorial,
    kLEBenFenPackageShow,
    kLEConfirmStartTutorial,
    kLEHongBaoAlertTabClicked,
    kLEAiMode2,
    kLECadenceDoAction,
    kLERobotConfirmLoseGold,
    kLESurpassInviteNodeClick,
    kLESurpassInviteAlertClick,
    kLESurpassInfoAlertClick,
    kLEMoneyPoolAlertClick,
    kLERankmatchInviteAlertClick,
    kLEHongBaoAlertBtnClick,
    kLEHomeGuideBtnClick,
    kLERankmatchStartAlertClick,
    kLEPackage18AlertBtnClick,
    kLEMiniGameSceneClick,
    kLEMiniGameGoldNotEnoughAlertClick,
    kRecommendDiscardRate,
    kRecommendDiscardClicked,
    kTableCouponPackageClicked,
    kFRCouponPackageClicked,
    kLEDailyDrawLayerClicked,
    kLECommentGuideLayerClicked,
    kLEDidDraftedCard,
    kLETreasureNodeClicked,
    kLETreasureAlertTabClicked,
    kLETreasureAlertBtnClicked,
    kLEGuestLimitAlertButtonClicked,
    kLESettleAlertButtonClicked,
    kLEActivityLuckyPackageButtonClicked,
    kLEAdShow,
    kLEAdClicked,
    kLESeatPropsUseNodeShowed,
    kLESeatPropsUseNodeClicked,
    kLEBuySuccAlertButtonClicked,
    kLEGoldenEggsAlertShowed,
    kLEGoldenEggsAlertButtonClicked,
    kLEHomeAdMenuShowed,
    kLEAdShowFail,
    kLESeatPackageClicked,
    kLESeatEndBestPointShowed,
    kLEAdVideoBtnShowed,
    kLEAdVideoBtnClicked,
    kLEAdVidePlayEnd,
    kLEAdLoadFail,
    kLEPackage38ButtonClicked,
    kLEPackage37ButtonShowedInTable,
    kLEPackage37ButtonClickedInTable,
    kLEStoreFreePackageShowed,
    kLEVoteActAlertButtonClicked,
    kLEVoteGetPointAlertButtonClicked,
    kLEActivityRebateButtonClicked,
    kLESocialCenterButtonClicked,
};

// Ids that the account subsystem's channel features record through addEvent with labels of
// their own (besides kLEOppoGateClicked, kLEOppoAlertShowed and kLEOppoAlertMenuClicked).
inline constexpr std::array<int, 5> kDirectlyRecordedIds = {162, 325, 326, 327, 328};
// Ids of the launch stage's own message; the app stage never records them.
inline constexpr std::array<int, 9> kLaunchStageEventIds = {1, 2, 3, 4, 5, 6, 7, 341, 342};

}  // namespace mj
