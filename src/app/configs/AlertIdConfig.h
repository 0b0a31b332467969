#pragma once
// Ids of the dialogs. Ids below 1000 are rows of the alert table, shown as standard message dialogs
// (or as the quick-recharge and pay dialogs, which take their texts from the row); ids from 1000
// are dialogs with views of their own. An id also finds an open dialog in the alert stack and
// tells the component that answers dialog buttons which dialog a button belongs to.

namespace mj::AlertId {

// ---- Message dialogs: rows of the alert table.
// leaving the game from the home screen, five variants (no hand played yet this login, gold left to
// collect, tasks not done, an exit gift offer with "#price#" and "#giftDesc#", sign in again
// tomorrow)
inline constexpr int kExit1 = 1;
inline constexpr int kExit2 = 2;
inline constexpr int kExit3 = 3;
inline constexpr int kExit4 = 4;
inline constexpr int kExit5 = 5;
inline constexpr int kNetworkError = 6;      // network error (play offline or reconnect)
inline constexpr int kSaveProfile = 7;       // save the changed profile
inline constexpr int kBuySuccessful = 8;     // purchase succeeded
inline constexpr int kGoldNotEnough = 9;     // not enough gold
inline constexpr int kBeanNotEnough = 10;    // not enough beans
inline constexpr int kOnlineDownRoom = 11;   // online: move down to a cheaper room
inline constexpr int kSingleDownRoom = 12;   // offline: move down to a cheaper room
inline constexpr int kOnlineBroke = 13;      // online: bankrupt (quick recharge)
inline constexpr int kSingleBroke = 14;      // offline: bankrupt (quick recharge of beans)
inline constexpr int kXueZhanBroke = 15;     // bankrupt in a XueZhan room
inline constexpr int kUpRoom = 16;           // move up to a richer room
inline constexpr int kGoldRelief = 17;       // gold relief
inline constexpr int kBeanRelief = 18;       // bean relief
inline constexpr int kSetTitle = 19;         // wear a title
inline constexpr int kForceExit = 20;        // leave an online table by force
inline constexpr int kExistGame = 21;        // a game is still running
inline constexpr int kHasNewVersion = 22;    // a new version exists
inline constexpr int kSignInfo = 23;         // sign-in information
inline constexpr int kQuickChargeGold = 24;  // quick recharge of gold, diamonds, beans
inline constexpr int kQuickChargeDiamond = 25;
inline constexpr int kQuickChargeBean = 26;
inline constexpr int kCallService = 27;     // call customer service
inline constexpr int kSaleSuccessful = 28;  // item sold, sale failed
inline constexpr int kSaleFailed = 29;
inline constexpr int kPayFailed = 30;              // payment failed
inline constexpr int kBuyFailed = 31;              // purchase failed
inline constexpr int kVipBuySuccessful = 32;       // VIP purchase succeeded
inline constexpr int kBuySuccessfulWithGift = 33;  // purchase with gift succeeded
inline constexpr int kForceUpRoom = 34;            // moved up to a richer room by force
inline constexpr int kUpSingleRoom = 35;           // offline: move up a room
// new-player gift (closing it opens the room picker on the four-player online halls)
inline constexpr int kNewPlayerGift = 36;
inline constexpr int kSingleNewPlayerGift = 37;         // offline new-player gift
inline constexpr int kSingleForceExit = 38;             // offline: leave the table by force
inline constexpr int kItemTimeOver = 41;                // an item expired
inline constexpr int kLoginAgain = 42;                  // log in again
inline constexpr int kGetVipPoint = 44;                 // VIP points gained
inline constexpr int kSingleXueZhanBroke = 45;          // offline XueZhan bankrupt
inline constexpr int kShopRechargeCurrencyDetail = 46;  // shop currency details
// warning when closing the bankrupt gift package
inline constexpr int kBrokePackageCloseWarning = 49;
inline constexpr int kRechargeSecondaryConfirmation = 52;  // confirm a recharge a second time
inline constexpr int kDiamondBuySuccess = 53;              // bought with diamonds
inline constexpr int kUserLevelDesc = 56;                  // explanation of player levels
inline constexpr int kDiamondNotEnough = 65;               // not enough diamonds
inline constexpr int kRankmatchDidSignup = 95;             // signed up for a ranked match
inline constexpr int kExchangeHuafeiSuccessful = 96;       // phone-credit exchange succeeded, failed
inline constexpr int kExchangeHuafeiFailed = 97;
inline constexpr int kExchangeRealSuccessful = 98;  // real-prize exchange succeeded, failed
inline constexpr int kExchangeRealFailed = 99;
inline constexpr int kExchangeRealConfirm = 100;  // confirm a real-prize exchange
inline constexpr int kQianyiTipUpdate = 102;      // app migration: update suggested, update required
inline constexpr int kQianyiForceUpdate = 103;
inline constexpr int kQianyiGetAward = 104;  // app migration award received, failed
inline constexpr int kQianyiGetAwardFailed = 105;
// confirm a triggered gift package a second time
inline constexpr int kTirggerPackageSecondConfirm = 106;
inline constexpr int kUseItemLevelNotEnough = 107;  // level too low to use the item
inline constexpr int kSeatUpRoomHint = 108;         // at the table: hint to move up a room
// a guest limit was reached: log in with an account (the dialog keeps the guest limit id)
inline constexpr int kGuestLoginHint = 109;
inline constexpr int kHongBaoNotEnough = 110;    // red-packet balance too small
inline constexpr int kCopyHongBaoCode = 111;     // red-packet code copied
inline constexpr int kShouQiHongBaoRule = 113;   // rules of the lucky red packet
inline constexpr int kLoginAgainNoSingle = 115;  // log in again, without the offline choice
// network error without the offline choice, without the home choice
inline constexpr int kNetworkErrorNoSingle = 121;
inline constexpr int kNetworkErrorNoHome = 122;
// recharge carnival backup package, rules
inline constexpr int kRechargeCarnivalBackupPackage = 123;
inline constexpr int kRechargeCarnivalRule = 124;
inline constexpr int kMoneyPooRule = 125;         // money pool rules
inline constexpr int kSumOfMoneyNotEnough = 126;  // amount too small
inline constexpr int kDeleteMessage = 127;        // delete a mail, all mail
inline constexpr int kDeleteAllMessage = 128;
inline constexpr int kPackage36GetAwards = 129;  // gift package 36 awards received
// robot challenge: move down, bankrupt, second confirmation, forced exit, XueZhan bankrupt, rules
inline constexpr int kSurpassDownRoom = 130;
inline constexpr int kSurpassBroke = 131;
inline constexpr int kSurpassTPSecondConfirm = 132;
inline constexpr int kSurpassForceExit = 133;
inline constexpr int kSurpassXueZhanBroke = 134;
inline constexpr int kSurpassGameRule = 135;
inline constexpr int kSpecialGoodsBuySuccess = 136;  // special goods bought
inline constexpr int kPicActionRule = 137;           // picture activity rules
// mini-game: not enough gold, back to the table, closed
inline constexpr int kMiniGameGoldNotEnough = 138;
inline constexpr int kMiniGameReturnToSeat = 139;
inline constexpr int kMiniGameClosed = 140;
inline constexpr int kCouponVersionError = 141;        // coupons need a newer version
inline constexpr int kExchangeHongBaoKaConfirm = 143;  // confirm a red-packet card exchange
inline constexpr int kP36ExpireWarming = 145;          // gift package 36 about to expire
inline constexpr int kADDidClosedWarming = 146;        // a rewarded ad was closed early
// bought with diamonds: go to a table, go and use it
inline constexpr int kDiamondBuySuccessGoSeat = 147;
inline constexpr int kDiamondBuySuccessGoUse = 148;
inline constexpr int kSignADDidClosedWarming = 149;  // the sign-in ad was closed early
inline constexpr int kDisagreePrivacyPolicy = 150;   // the privacy policy was refused
inline constexpr int kCertificationWarming = 151;    // real-name certification warning
inline constexpr int kPaySuccessAlert = 152;         // payment succeeded
inline constexpr int kPayAlert = 153;                // confirm before paying (quick recharge)
// offline: the beans a start took for a hand the last run left running
inline constexpr int kSingleUnfinishedHandCharged = 154;

// ---- Dialogs with views of their own.
inline constexpr int kNotice = 1000;                     // notice
inline constexpr int kGainAward = 1002;                  // awards gained
inline constexpr int kLevelUp = 1003;                    // level up
inline constexpr int kCompleteAchieve = 1004;            // achievement completed
inline constexpr int kSwitchAccount = 1005;              // switch account
inline constexpr int kActivity = 1006;                   // activity centre
inline constexpr int kCompleteTitle = 1007;              // title gained
inline constexpr int kItemDetail = 1008;                 // item details
inline constexpr int kEquipPicker = 1009;                // equipment picker
inline constexpr int kEquipInfo = 1010;                  // equipment information
inline constexpr int kBrokePackage = 1011;               // bankrupt gift package
inline constexpr int kBeanPackage = 1016;                // bean package
inline constexpr int kLacking = 1017;                    // choose the void suit (RaVarav)
inline constexpr int kServiceProtocol = 1029;            // service agreement
inline constexpr int kDetailedInfoAlertLayer = 1030;     // detailed player information
inline constexpr int kCameraChoiceAlertLayer = 1031;     // camera or album for the head image
inline constexpr int kTitleAlertLayer = 1032;            // titles
inline constexpr int kVipAlertLayer = 1033;              // VIP
inline constexpr int kTaskAlertLayer = 1034;             // tasks
inline constexpr int kSettingAlertLayer = 1035;          // settings
inline constexpr int kExchangeHuafei = 1037;             // phone-credit exchange
inline constexpr int kExchangeReal = 1039;               // real-prize exchange
inline constexpr int kRank = 1041;                       // ranked match
inline constexpr int kMessageAlertLayer = 1044;          // mail
inline constexpr int kPackage07AlertLayer = 1048;        // gift package 7
inline constexpr int kRulesAlertLayer = 1050;            // game rules
inline constexpr int kShouQiHongBaoAlertLayer = 1051;    // lucky red packet
inline constexpr int kRankmatchNoticeAlertLayer = 1056;  // ranked-match notice
inline constexpr int kPackage20AlertLayer = 1057;        // gift package 20
inline constexpr int kPackage18AlertLayer = 1058;        // gift package 18
inline constexpr int kPackageReturnAlertLayer = 1060;    // returning-player package
inline constexpr int kMiniGameExitConform = 1062;        // leave the mini-game
// gift packages 23 to 31 (id = 1040 + package number)
inline constexpr int kPackage23AlertLayer = 1063;
inline constexpr int kPackage24AlertLayer = 1064;
inline constexpr int kPackage25AlertLayer = 1065;
inline constexpr int kPackage26AlertLayer = 1066;
inline constexpr int kPackage27AlertLayer = 1067;
inline constexpr int kPackage28AlertLayer = 1068;
inline constexpr int kPackage29AlertLayer = 1069;
inline constexpr int kPackage30AlertLayer = 1070;
inline constexpr int kPackage31AlertLayer = 1071;
inline constexpr int kPackage33AlertLayer = 1073;            // gift package 33
inline constexpr int kExchangeHongBaoKa = 1074;              // red-packet card exchange
inline constexpr int kPackage22AlertLayer = 1075;            // gift package 22
inline constexpr int kBindPhoneAlertLayer = 1076;            // bind a phone number
inline constexpr int kBindPhoneSuccessfulAlertLayer = 1077;  // phone number bound
inline constexpr int kChangePhoneAlertLayer = 1078;          // change the phone number
inline constexpr int kPackage34AlertLayer = 1079;            // gift package 34
inline constexpr int kGoldenEggsAlertLayer = 1081;           // golden eggs
inline constexpr int kAdAlertLayer = 1082;                   // advertisement
inline constexpr int kPackage35AlertLayer = 1083;            // gift package 35
inline constexpr int kPackage36AlertLayer = 1084;            // gift package 36
inline constexpr int kPackage37AlertLayer = 1085;            // gift package 37
inline constexpr int kPackage38AlertLayer = 1086;            // gift package 38
inline constexpr int kPackage39AlertLayer = 1087;            // gift package 39

// The first id of a dialog with a view of its own.
inline constexpr int kFirstViewAlertId = 1000;

// Whether `id` is a row of the alert table (a message dialog) rather than a dialog of its own.
constexpr bool isMessageAlertId(int id) { return id < kFirstViewAlertId; }

}  // namespace mj::AlertId
