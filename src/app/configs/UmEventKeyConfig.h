/*
 * Supplies event keys as compile-time text constants and gathers the same constants into
 * kUmEventKeys, so code can name one event or walk through the whole set. The constants are views
 * of string literals, so they need no set-up and stay valid for the program's life. The array is
 * built from them and has to follow them here. Its size is written out: with more entries than 106
 * it fails to compile, and with fewer it ends in empty keys. The key texts all differ, so a text
 * leads back to a single constant.
 */
#pragma once
// Event keys of the phone's analytics service: the first number names a screen or area, the
// next a control, further parts a dialog's buttons and results. Loaded with the other
// catalogues; the client's own statistics records do not use them.

#include <array>
#include <string_view>

namespace mj {

// The order is not numeric: 22_1 comes before 21_1. kUmEventKeys repeats this order, so a new key
// goes into both places at the same position, and the array size rises by one.
inline constexpr std::string_view kSTStartGameTimeConsuming = "22_1";
inline constexpr std::string_view kSTAuthorizeSingleClickCount = "21_1";
inline constexpr std::string_view kSTAuthorizeOnlineClickCount = "21_2";
// This key has no number in it, and the hall_ keys below begin with a word. Code that splits a key
// at the underscore therefore can't count on a number in front.
inline constexpr std::string_view kSTLoadingTime = "loading_time";
// The numbers are not padded, so hall_1 is also the beginning of hall_15 and hall_19. Compare keys
// whole or part by part, never by a plain text prefix.
inline constexpr std::string_view kSTHallHeadClicked = "hall_1";
inline constexpr std::string_view kSTClickedKefuOfHomeMenu = "hall_15";
inline constexpr std::string_view kSTHallMessageClicked = "hall_6";
inline constexpr std::string_view kSTHallBagClicked = "hall_8";
inline constexpr std::string_view kSTHallStoreClicked = "hall_9";
inline constexpr std::string_view kSTClickedTitleOfHomeMenu = "hall_19";
inline constexpr std::string_view kSTHallSettingClicked = "hall_4";
inline constexpr std::string_view kSTGameQuickClicked = "15_2";
// 15_10 and 15_11 stand for clicks of their own and are also the stems of 15_10_4 and 15_11_2 near
// the end of the list.
inline constexpr std::string_view kSTClickedRoomCellOfRoomList = "15_10";
inline constexpr std::string_view kSTClickedHallOfRoomList = "15_11";
inline constexpr std::string_view kSTProfileEditHeadClicked = "1_1";
inline constexpr std::string_view kSTProfileCameraClicked = "1_3";
inline constexpr std::string_view kSTProfileLocalImageClicked = "1_2";
inline constexpr std::string_view kSTChangeHeadIconWay = "1_8";
// A control's key is followed here by the keys of a dialog with a different first number: 1_6 by
// the 17_11 group, and 1_7 further down by the 17_13 group.
inline constexpr std::string_view kSTProfileSwitchAccountClicked = "1_6";
// In this group the bare key reports the dialog being shown, _1 cancel, _2 confirm and _3 the
// result. The 17_13 group uses the same endings, but other groups give _3 a different use, so the
// ending alone does not tell the event.
inline constexpr std::string_view kSTSwitchAccountShow = "17_11";
inline constexpr std::string_view kSTSwitchAccountConfirmClicked = "17_11_2";
inline constexpr std::string_view kSTSwitchAccountCancelClicked = "17_11_1";
inline constexpr std::string_view kSTSwitchAccountResult = "17_11_3";
inline constexpr std::string_view kSTProfileChangePasswordClicked = "1_7";
inline constexpr std::string_view kSTChangePasswordShow = "17_13";
inline constexpr std::string_view kSTChangePasswordConfirmClicked = "17_13_2";
inline constexpr std::string_view kSTChangePasswordCancelClicked = "17_13_1";
inline constexpr std::string_view kSTChangePasswordResult = "17_13_3";
inline constexpr std::string_view kSTSettingTabClicked = "4_5";
inline constexpr std::string_view kSTSettingSwitchBgMusic = "4_1";
inline constexpr std::string_view kSTSettingSwitchSound = "4_2";
inline constexpr std::string_view kSTSettingSwitchChat = "4_3";
inline constexpr std::string_view kSTSettingSwitchSingleClick = "4_4";
// 23_1 has two further steps, 23_1_1 for the store and 23_1_2 for the bag, while 23_2 is a
// separate control beside it.
inline constexpr std::string_view kSTClickedGetPointOfVip = "23_1";
inline constexpr std::string_view kSTClickedLevelInfoSwitchOfVip = "23_2";
inline constexpr std::string_view kSTClickedGetPointEnterStoreOfVip = "23_1_1";
inline constexpr std::string_view kSTClickedGetPointEnterBagOfVip = "23_1_2";
// The 17_5 group is declared from its higher endings down: _3 to _5 come before the bare key and
// its confirm and cancel. It has two cancel keys, 17_5_5 and 17_5_1, which report different events
// and can't replace each other.
inline constexpr std::string_view kSTClickedSubmitOpinionOfKefu = "17_5_3";
inline constexpr std::string_view kSTClickedPhoneOfKefu = "17_5_4";
inline constexpr std::string_view kSTClickedCancelOfKefu = "17_5_5";
inline constexpr std::string_view kSTCallServiceShow = "17_5";
inline constexpr std::string_view kSTCallServiceConfirmClicked = "17_5_2";
inline constexpr std::string_view kSTCallServiceCancelClicked = "17_5_1";
inline constexpr std::string_view kSTTaskGoClicked = "5_2";
inline constexpr std::string_view kSTTaskAwardClicked = "5_3";
inline constexpr std::string_view kSTTaskAwardAllTaskClicked = "5_4";
inline constexpr std::string_view kSTTaskFinished = "5_1";
inline constexpr std::string_view kSTAchieveGoClicked = "7_3";
// Here the bare key reports a tab click, not a dialog being shown as 17_5 or 17_11 does, and _3
// marks the finished change.
inline constexpr std::string_view kSTClickedTabOfTitle = "17_27";
inline constexpr std::string_view kSTClickedChangeOfTitle = "17_27_1";
inline constexpr std::string_view kSTClickedUnloadOfTitle = "17_27_2";
inline constexpr std::string_view kSTTitleDone = "17_27_3";
inline constexpr std::string_view kSTBagTabClicked = "8_1";
inline constexpr std::string_view kSTBagStoreClicked = "8_4";
// The merge group uses _3 for a click, so its outcome sits one level deeper: 17_17_4_1 for success
// and 17_17_4_2 for failure. These are the only keys with four parts.
inline constexpr std::string_view kSTClickedMergeOfItemDetailed = "17_17_3";
inline constexpr std::string_view kSTMergeConfirmClicked = "17_17_2";
inline constexpr std::string_view kSTMergeCancelClicked = "17_17_1";
inline constexpr std::string_view kSTMergeShow = "17_17";
inline constexpr std::string_view kSTMergeItemSucc = "17_17_4_1";
inline constexpr std::string_view kSTMergeItemFial = "17_17_4_2";
inline constexpr std::string_view kSTBagMerge = "8_7";
// The sale runs through 8_8_1 to 8_8_5, from the first click to the outcome. There is no bare 8_8
// key, so a stem is not bound to be an event itself.
inline constexpr std::string_view kSTClickedSaleOfItemDetailed = "8_8_1";
inline constexpr std::string_view kSTClickedSaleOfItemSaleAlert = "8_8_2";
inline constexpr std::string_view kSTClickedCancelOfItemSaleAlert = "8_8_3";
inline constexpr std::string_view kSTItemSaleSucc = "8_8_4";
inline constexpr std::string_view kSTItemSaleFial = "8_8_5";
// The 8_5 group is not in one block: 8_5_1 precedes its bare key, and 8_6 stands between 8_5_4 and
// 8_5_5.
inline constexpr std::string_view kSTClickedEquipOfItemDetailed = "8_5_1";
inline constexpr std::string_view kSTBagEquipClicked = "8_5";
inline constexpr std::string_view kSTClickedPlusOfBagEquip = "8_5_2";
inline constexpr std::string_view kSTClickedPlusOfTableEquip = "8_5_3";
inline constexpr std::string_view kSTChangeEquipResult = "8_5_4";
inline constexpr std::string_view kSTBagChangeEquip = "8_6";
inline constexpr std::string_view kSTUnloadEquipOfScene = "8_5_5";
inline constexpr std::string_view kSTStore = "9_1";
inline constexpr std::string_view kSTStoreGoodsClicked = "9_2";
inline constexpr std::string_view kSTDiamondBuyShow = "18_2_1";
inline constexpr std::string_view kSTDiamondBuyBTNClicked = "18_2_2";
// As plain text 17_1 also begins 17_10, 17_11, 17_13 and 17_17, which are unrelated dialogs.
inline constexpr std::string_view kSTNoticeConfirmClicked = "17_1";
inline constexpr std::string_view kSTNetErrorShow = "17_10";
inline constexpr std::string_view kSTNetErrorSingleClicked = "17_10_1";
inline constexpr std::string_view kSTNetErrorLoginClicked = "17_10_2";
inline constexpr std::string_view kSTLoadMiniResResult = "28_1";
inline constexpr std::string_view kSTClickedEnterBagOfEquipOverdueAlert = "29_3";
inline constexpr std::string_view kSTClickedEnterStroeOfEquipOverdueAlert = "29_4";
inline constexpr std::string_view kSTClickedCloseOfEquipOverdueAlert = "29_5";
inline constexpr std::string_view kSTGameMoreClicked = "15_21";
// The four endings of 15_20 are declared in the order _3, _1, _4, _2, so the number can't be taken
// from the position in the list.
inline constexpr std::string_view kSTGameChatClicked = "15_20";
inline constexpr std::string_view kSTClickedTabOfTableFace = "15_20_3";
inline constexpr std::string_view kSTChatCommon = "15_20_1";
inline constexpr std::string_view kSTUMClickedSendOfTableChat = "15_20_4";
inline constexpr std::string_view kSTChatEMO = "15_20_2";
inline constexpr std::string_view kSTGameWaitWinClicked = "15_18";
inline constexpr std::string_view kSTGameSettleClicked = "15_16";
inline constexpr std::string_view kSTGameEquipClicked = "15_19";
inline constexpr std::string_view kSTGameBoxClicked = "15_17";
// The 15_23 group has no bare key and is spread out: _5, _4 and _7 stand here, and _1 follows
// after the room keys.
inline constexpr std::string_view kSTShareClicked = "15_23_5";
inline constexpr std::string_view kSTGameContinueClicked = "15_23_4";
inline constexpr std::string_view kSTClickedPlaySettleInfoCell = "15_23_7";
inline constexpr std::string_view kSTGameDownRoom = "15_7";
inline constexpr std::string_view kSTGameUpRoom = "15_6";
inline constexpr std::string_view kSTGameBroke = "15_23_1";
inline constexpr std::string_view kSTGameConfirmLose = "15_5";
// The last four keys differ in their second number, and their endings are 4, 2, 4 and 4. The
// ending is not constant, so such a key has to be picked by name and can't be put together from
// the second number.
inline constexpr std::string_view kSTTwoModelBeChowWin = "15_10_4";
inline constexpr std::string_view kSTDazongBeChowWin = "15_11_2";
inline constexpr std::string_view kSTXLCHBeChowWin = "15_12_4";
inline constexpr std::string_view kSTFKXZBeChowWin = "15_13_4";

// Every key above, in catalogue order.
inline constexpr std::array<std::string_view, 106> kUmEventKeys = {
    kSTStartGameTimeConsuming,
    kSTAuthorizeSingleClickCount,
    kSTAuthorizeOnlineClickCount,
    kSTLoadingTime,
    kSTHallHeadClicked,
    kSTClickedKefuOfHomeMenu,
    kSTHallMessageClicked,
    kSTHallBagClicked,
    kSTHallStoreClicked,
    kSTClickedTitleOfHomeMenu,
    kSTHallSettingClicked,
    kSTGameQuickClicked,
    kSTClickedRoomCellOfRoomList,
    kSTClickedHallOfRoomList,
    kSTProfileEditHeadClicked,
    kSTProfileCameraClicked,
    kSTProfileLocalImageClicked,
    kSTChangeHeadIconWay,
    kSTProfileSwitchAccountClicked,
    kSTSwitchAccountShow,
    kSTSwitchAccountConfirmClicked,
    kSTSwitchAccountCancelClicked,
    kSTSwitchAccountResult,
    kSTProfileChangePasswordClicked,
    kSTChangePasswordShow,
    kSTChangePasswordConfirmClicked,
    kSTChangePasswordCancelClicked,
    kSTChangePasswordResult,
    kSTSettingTabClicked,
    kSTSettingSwitchBgMusic,
    kSTSettingSwitchSound,
    kSTSettingSwitchChat,
    kSTSettingSwitchSingleClick,
    kSTClickedGetPointOfVip,
    kSTClickedLevelInfoSwitchOfVip,
    kSTClickedGetPointEnterStoreOfVip,
    kSTClickedGetPointEnterBagOfVip,
    kSTClickedSubmitOpinionOfKefu,
    kSTClickedPhoneOfKefu,
    kSTClickedCancelOfKefu,
    kSTCallServiceShow,
    kSTCallServiceConfirmClicked,
    kSTCallServiceCancelClicked,
    kSTTaskGoClicked,
    kSTTaskAwardClicked,
    kSTTaskAwardAllTaskClicked,
    kSTTaskFinished,
    kSTAchieveGoClicked,
    kSTClickedTabOfTitle,
    kSTClickedChangeOfTitle,
    kSTClickedUnloadOfTitle,
    kSTTitleDone,
    kSTBagTabClicked,
    kSTBagStoreClicked,
    kSTClickedMergeOfItemDetailed,
    kSTMergeConfirmClicked,
    kSTMergeCancelClicked,
    kSTMergeShow,
    kSTMergeItemSucc,
    kSTMergeItemFial,
    kSTBagMerge,
    kSTClickedSaleOfItemDetailed,
    kSTClickedSaleOfItemSaleAlert,
    kSTClickedCancelOfItemSaleAlert,
    kSTItemSaleSucc,
    kSTItemSaleFial,
    kSTClickedEquipOfItemDetailed,
    kSTBagEquipClicked,
    kSTClickedPlusOfBagEquip,
    kSTClickedPlusOfTableEquip,
    kSTChangeEquipResult,
    kSTBagChangeEquip,
    kSTUnloadEquipOfScene,
    kSTStore,
    kSTStoreGoodsClicked,
    kSTDiamondBuyShow,
    kSTDiamondBuyBTNClicked,
    kSTNoticeConfirmClicked,
    kSTNetErrorShow,
    kSTNetErrorSingleClicked,
    kSTNetErrorLoginClicked,
    kSTLoadMiniResResult,
    kSTClickedEnterBagOfEquipOverdueAlert,
    kSTClickedEnterStroeOfEquipOverdueAlert,
    kSTClickedCloseOfEquipOverdueAlert,
    kSTGameMoreClicked,
    kSTGameChatClicked,
    kSTClickedTabOfTableFace,
    kSTChatCommon,
    kSTUMClickedSendOfTableChat,
    kSTChatEMO,
    kSTGameWaitWinClicked,
    kSTGameSettleClicked,
    kSTGameEquipClicked,
    kSTGameBoxClicked,
    kSTShareClicked,
    kSTGameContinueClicked,
    kSTClickedPlaySettleInfoCell,
    kSTGameDownRoom,
    kSTGameUpRoom,
    kSTGameBroke,
    kSTGameConfirmLose,
    kSTTwoModelBeChowWin,
    kSTDazongBeChowWin,
    kSTXLCHBeChowWin,
    kSTFKXZBeChowWin,
};

}  // namespace mj
