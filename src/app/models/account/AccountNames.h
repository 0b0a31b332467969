#pragma once
// Names the account side shares with its callers: the bus events its managers post, the
// player-store keys the login road keeps beside the settings catalogue, and the messages that
// travel by their literal names.

#include <string_view>

namespace mj {

// ---- Player-store keys kept by the login road.
// The account's registration time in server seconds (stored when an answer gives one above 0);
// the older K engine reads the same key for the player's register day.
inline constexpr std::string_view kAkRegisterTime = "ak_registerTime";
// The text of the last failed answer of the login server; never cleared.
inline constexpr std::string_view kNetworkErrorMsg = "kNetworkErrorMsg";
// The app version at which this device registered the account ("x.y.z").
inline constexpr std::string_view kRegisterVersion = "kRegisterVersion";
// Keys of other features that a change of account empties.
inline constexpr std::string_view kRechargeCarnivalInfo = "rechargeCarnivalInfo";
inline constexpr std::string_view kDidViewMoneyPool = "didViewMoneyPool";

// ---- Bus events of the login road.
inline constexpr std::string_view kEventDidResponseRegiser = "didResponseRegiser";
inline constexpr std::string_view kEventDidResponseLogin = "didResponseLogin";
inline constexpr std::string_view kEventResponseSocketEntry = "responseSocketEntry";

// ---- Bus events of the player's profile.
inline constexpr std::string_view kEventDidResponseSelfInfo = "didResponseSelfInfo";
inline constexpr std::string_view kEventDidResponseUserInfo = "didResponseUserInfo";
inline constexpr std::string_view kEventResponseSetUserInfo = "responseSetUserInfo";
inline constexpr std::string_view kEventResponseSetPassword = "responseSetPassword";
inline constexpr std::string_view kEventResponseUploadImage = "responseUploadImage";
inline constexpr std::string_view kEventResponseGetSmsVerificationCode = "responseGetSmsVerificationCode";
inline constexpr std::string_view kEventResponseSubmitSmsVerificationCode = "responseSubmitSmsVerificationCode";
inline constexpr std::string_view kEventUserGoldChange = "user_gold_change";

// ---- VIP and titles.
inline constexpr std::string_view kEventDidResponseVipAddLevel = "didResponseVipAddLevel";
inline constexpr std::string_view kEventDidResponseGetVipLevelPackage = "didResponseGetVipLevelPackage";
inline constexpr std::string_view kEventDidResponseVipLevelPackageInfo = "didResponseVipLevelPackageInfo";
inline constexpr std::string_view kEventOnPublishVipPointChange = "onPublishVipPointChange";
inline constexpr std::string_view kEventOnPublishTitle = "onPublishTitle";
inline constexpr std::string_view kEventDidUpdateTitleIsHasUnread = "kDidUpdateTitleIsHasUnread";
inline constexpr std::string_view kEventDidUpdateAchievementIsHasUnread = "kDidUpdateAchievementIsHasUnread";

// ---- Channel features.
inline constexpr std::string_view kEventResponseQianyiInfo = "responseQianyiInfo";
inline constexpr std::string_view kEventResponseQianyiGetAward = "responseQianyiGetAward";
inline constexpr std::string_view kEventResponseCustomizedSignInfo = "responseCustomizedSignInfo";
inline constexpr std::string_view kEventResponseCustomizedSignAward = "responseCustomizedSignAward";
inline constexpr std::string_view kEventDidUpdateCustomizedResource = "kDidUpdateCustomizedResource";

// ---- Platform authorization.
inline constexpr std::string_view kEventAuthFinished = "e_auth_finished";
inline constexpr std::string_view kEventAuthSwitchAccountFinished = "e_auth_switch_account_finished";
inline constexpr std::string_view kEventAuthExit = "e_auth_exit";

// ---- Messages sent by their literal names.
inline constexpr std::string_view kMsgQianyiGetInfo = "oppo_qianyi_get_info";
inline constexpr std::string_view kMsgQianyiGetAward = "oppo_qianyi_get_award";
inline constexpr std::string_view kMsgSmsVerificationCode = "user_sms_verification_code";
inline constexpr std::string_view kMsgSmsSubmitVerificationCode = "user_sms_submit_verification_code";
inline constexpr std::string_view kMsgUploadReviewImage = "resource_upload_review_image";

}  // namespace mj
