/*
 * Names the online parameters in code and records how each is read. A key passes through three
 * places: its constant gives the text, its row in kOnlineParamKeys gives the read mode, and
 * ConfigDefaultValueMap holds built-in values under the same texts. A new key therefore needs the
 * constant, a row with the array size raised, and a default. The constants and the key table are
 * compile-time data, so they are ready before any static initialiser runs. The currency ids and
 * the diamond price stand apart from this lookup.
 */
#pragma once
// Keys of the online parameters, the built-in default of each (ConfigDefaultValueMap) and the
// currency-source ids. Each key constant's value is the key the parameter service uses.
//
// A default answers when neither the parameter service nor the native build configuration has a
// value for the key on this channel. Switches default to a boolean, the others to a text.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/value/Value.h"

namespace mj {

// The operator's customer-service telephone number, shown in help and payment dialogs: a build
// setting (-DMJ_SERVICE_CALL="..."), digits and hyphens.
#ifdef MJ_SERVICE_CALL
inline constexpr std::string_view kServiceCallDefault = MJ_SERVICE_CALL;
#else
// Used only when the build does not define MJ_SERVICE_CALL. The macro has to expand to a quoted
// string literal, because it initialises a constexpr string_view; bare digits and hyphens would be
// read as an arithmetic expression and fail to compile.
inline constexpr std::string_view kServiceCallDefault = "400-000-0000";
#endif

// The key constants stand in the same order as the rows of kOnlineParamKeys, 91 of each, so a key
// without a row can be found by walking both lists side by side. This one is read as text although
// it is an id, so a numeric use needs a conversion first.
inline constexpr std::string_view kConfigActivityDHZXId = "activityDHZXId";
// This text is also the beginning of longer keys such as "activityOpenDHZX", so keys must be
// compared whole; a prefix test would mix them up. As a version-code switch it is given as a list
// of version codes, while its built-in default is a boolean, so the two sources of one switch
// differ in form.
inline constexpr std::string_view kConfigActivityOpen = "activityOpen";
inline constexpr std::string_view kConfigActivityOpenDHZX = "activityOpenDHZX";
inline constexpr std::string_view kConfigActivityOpenTHDLB = "activityOpenTHDLB";
// Marked kNone in the table, as is activityOpenXSDLB below: the app does not act on a value set
// for either, while the DHZX and THDLB switches beside them are read by version code.
inline constexpr std::string_view kConfigActivityOpenWJDC = "activityOpenWJDC";
inline constexpr std::string_view kConfigActivityOpenXSDLB = "activityOpenXSDLB";
// Read as text, unlike the activityOpen switches above it, so a version-code list is not the form
// expected here.
inline constexpr std::string_view kConfigActivityPopupMode = "activityPopupMode";
inline constexpr std::string_view kConfigAdOpen = "adOpen";
// Mode 1 is a single text value. Modes 2 to 4 each have a pair of keys instead, one ending in
// IsNeedAb and one in IsUseA.
inline constexpr std::string_view kConfigAiMode1 = "aiMode1";
// The pairs of modes 2 and 3 are kNone in the table, so changing their values on the service has
// no effect in the app; only the pair of mode 4 is read, by version code.
inline constexpr std::string_view kConfigAiMode2IsNeedAb = "aiMode2IsNeedAb";
inline constexpr std::string_view kConfigAiMode2IsUseA = "aiMode2IsUseA";
inline constexpr std::string_view kConfigAiMode3IsNeedAb = "aiMode3IsNeedAb";
inline constexpr std::string_view kConfigAiMode3IsUseA = "aiMode3IsUseA";
inline constexpr std::string_view kConfigAiMode4IsNeedAb = "aiMode4IsNeedAb";
inline constexpr std::string_view kConfigAiMode4IsUseA = "aiMode4IsUseA";
inline constexpr std::string_view kConfigAuthorizeName = "authorizeName";
// The constant says Authorize where the key text says auth, as in the two constants below. Search
// for the text as well as the constant when tracing one of these keys, since neither can be
// derived from the other by rule.
inline constexpr std::string_view kConfigAuthorizeYoukeEnablePay = "authYoukeEnablePay";
inline constexpr std::string_view kConfigAuthorizeYoukeOpen = "authYoukeOpen";
inline constexpr std::string_view kConfigAuthorizeYoukeType = "authYoukeType";
inline constexpr std::string_view kConfigAwardAdOpen = "awardAdOpen";
inline constexpr std::string_view kConfigBagCouponOpen = "bagCouponOpen";
inline constexpr std::string_view kConfigBindPhoneOpen = "bindPhoneOpen";
// Key texts are matched character by character, including case, so the lower-case "a" after
// "certification" is part of the key. A respelled text is a different key: a value set under the
// present text would no longer be found.
inline constexpr std::string_view kConfigCertificationAutoShowInHome = "certificationautoShowInHome";
inline constexpr std::string_view kConfigCertificationEffctPay = "certificationEffctPay";
inline constexpr std::string_view kConfigCertificationNeedInPay = "certificationNeedInPay";
inline constexpr std::string_view kConfigCertificationOpen = "certificationOpen";
inline constexpr std::string_view kConfigChangeAccountOpen = "changeAccountOpen";
inline constexpr std::string_view kConfigChangeHeadOpen = "changeHeadOpen";
inline constexpr std::string_view kConfigChangeNicknameOpen = "changeNicknameOpen";
inline constexpr std::string_view kConfigChangePasswordOpen = "changePasswordOpen";
inline constexpr std::string_view kConfigGameToastOpen = "gameToastOpen";
inline constexpr std::string_view kConfigGoldenEggsOpen = "goldenEggsOpen";
inline constexpr std::string_view kConfigGoodsOtherInfoOpen = "goodsOtherInfoOpen";
inline constexpr std::string_view kConfigGuideOpen = "guideOpen";
inline constexpr std::string_view kConfigHomeExitButtonOpen = "homeExitButtonOpen";
inline constexpr std::string_view kConfigHomeIsNeedAb = "homeIsNeedAb";
inline constexpr std::string_view kConfigHomeIsShowSingleHall = "homeIsShowSingleHall";
// A hall id, but delivered as text; the two home keys above it are version-code switches, so the
// three cannot share one read path.
inline constexpr std::string_view kConfigHomeShowHallId = "homeShowHallId";
// Marked kNone: it keeps its row for the debug panel, and a value set for it changes nothing in
// the app.
inline constexpr std::string_view kConfigIsNeedShowVersion = "isNeedShowVersion";
inline constexpr std::string_view kConfigLocalPushOpen = "localPushOpen";
inline constexpr std::string_view kConfigMarqueeOpen = "marqueeOpen";
inline constexpr std::string_view kConfigMiniGamesOpen = "minigamesOpen";
inline constexpr std::string_view kConfigOnlinePlayerOpen = "onlinePlayerOpen";
// The numbered package constants do not follow one pattern in their texts: package 18 is
// "packageOpenUnlimitGolde", while package 37 is "packageOpenPackage37". The text therefore cannot
// be built from the number, and code that starts from a package number needs an explicit mapping
// to these constants.
inline constexpr std::string_view kConfigPackage07Open = "packageOpenZhuanYun";
inline constexpr std::string_view kConfigPackage18Open = "packageOpenUnlimitGolde";
inline constexpr std::string_view kConfigPackage19Open = "packageOpenDailyFirstRecharege";
inline constexpr std::string_view kConfigPackage22Open = "packageOpenPeakness";
inline constexpr std::string_view kConfigPackage34Open = "packageOpenXingYun";
inline constexpr std::string_view kConfigPackage37Open = "packageOpenPackage37";
inline constexpr std::string_view kConfigPackage39Open = "packageOpenPackage39";
inline constexpr std::string_view kConfigPackageOpenAd = "packageOpenAd";
// A separate key from kConfigPackage19Open, whose text differs only by "Daily" after
// "packageOpen"; each is its own version-code switch.
inline constexpr std::string_view kConfigPackageOpenFirstRecharege = "packageOpenFirstRecharege";
inline constexpr std::string_view kConfigPackageOpenHuiGui = "packageOpenHuiGui";
inline constexpr std::string_view kConfigPackageOpenPoChan = "packageOpenPoChan";
inline constexpr std::string_view kConfigPayCancelTitle = "payCancelTitle";
inline constexpr std::string_view kConfigPayConfirmTitle = "payConfirmTitle";
inline constexpr std::string_view kConfigPayDefaultType = "payDefaultType";
inline constexpr std::string_view kConfigPayIsNeedStoreConfirm = "payIsNeedStoreConfirm";
inline constexpr std::string_view kConfigPayIsShowIcon = "payIsShowIcon";
inline constexpr std::string_view kConfigPayIsUseButtonMode = "payIsUseButtonMode";
// The upper and lower amount limits and payQuickMinRmb are read as text, so they must be converted
// before comparing amounts. Compared as text, "50" would rank above "100".
inline constexpr std::string_view kConfigPayMaxRmb = "payMaxRmb";
inline constexpr std::string_view kConfigPayMinRmb = "payMinRmb";
inline constexpr std::string_view kConfigPayOpen = "payOpen";
// The key is a prefix of "payOtherIconSmall" below; both are separate text values, so look them up
// by the whole key.
inline constexpr std::string_view kConfigPayOtherIcon = "payOtherIcon";
inline constexpr std::string_view kConfigPayOtherIconSmall = "payOtherIconSmall";
inline constexpr std::string_view kConfigPayOtherName = "payOtherName";
inline constexpr std::string_view kConfigPayQuickMinRmb = "payQuickMinRmb";
inline constexpr std::string_view kConfigPayRmbFormat = "payRmbFormat";
// Three keys begin with this text: this one, "payTypeListShenHe" and "payTypeListSupport". Each
// has its own row and is read as text, so a list replaced under one key leaves the values stored
// under the other two as they were.
inline constexpr std::string_view kConfigPayTypeList = "payTypeList";
inline constexpr std::string_view kConfigPayTypeListShenHe = "payTypeListShenHe";
inline constexpr std::string_view kConfigPayTypeListSupport = "payTypeListSupport";
// Read as text, not as a version-code switch like payOpen, so the two must not be passed through
// the same check.
inline constexpr std::string_view kConfigPayWechat = "payWechat";
inline constexpr std::string_view kConfigPicActionOpen = "picActionOpen";
inline constexpr std::string_view kConfigPrivacyPolicyOpen = "privacyPolicyOpen";
inline constexpr std::string_view kConfigQianyiOpen = "qianyiOpen";
inline constexpr std::string_view kConfigRecommendDiscardOpen = "recommendDiscardOpen";
inline constexpr std::string_view kConfigServiceCall = "serviceCall";
inline constexpr std::string_view kConfigShareIsHasLink = "shareIsHasLink";
// Of the three shareOpen keys only shareOpenWX is read, by version code; this one and shareOpenQQ
// are kNone.
inline constexpr std::string_view kConfigShareOpenQC = "shareOpenQC";
inline constexpr std::string_view kConfigShareOpenQQ = "shareOpenQQ";
inline constexpr std::string_view kConfigShareOpenWX = "shareOpenWX";
inline constexpr std::string_view kConfigShenHeOpen = "shenHeOpen";
// Marked kNone although its name ends in Open like the switches around it; the table, not the
// name, decides whether and how a key is read.
inline constexpr std::string_view kConfigSignNewbieOpen = "signNewbieOpen";
inline constexpr std::string_view kConfigSingleOpen = "singleOpen";
inline constexpr std::string_view kConfigSmsAccessKey = "smsAccessKey";
inline constexpr std::string_view kConfigSmsIsNeedConfirm = "smsIsNeedConfirm";
// The one key constant without the Config part in its name, so a search for kConfig misses it. It
// has a row in the table like the others and is read by version code.
inline constexpr std::string_view kSocialCenterOpen = "socialCenterOpen";
inline constexpr std::string_view kConfigTeQuanOpen = "teQuanOpen";
inline constexpr std::string_view kConfigTutorialOpen = "tutorialOpen";
inline constexpr std::string_view kConfigVipLevelPackageOpen = "vipLevelPackageOpen";
inline constexpr std::string_view kConfigYhfOpen = "yhfOpen";

// How the app reads a key: a text, a switch by version-code list, or not at all (the debug
// panel still lists it).
enum class OnlineParamRead : std::uint8_t { kText, kVersionCode, kNone };

// An aggregate, so a table row is just the key and its read mode in braces. The array size is
// written out by hand: a row beyond 91 fails to compile, but a size larger than the number of rows
// compiles and leaves trailing entries with an empty key and the mode kText.
struct OnlineParamKey {
  // A view that owns nothing. The rows point at string literals, which live for the whole run; a
  // key built at run time would have to outlive its entry.
  std::string_view key;
  // A row that leaves out the mode counts as text, so a new switch has to name kVersionCode
  // itself.
  OnlineParamRead read = OnlineParamRead::kText;
};

// Every key, in the order the debug panel lists them.
inline constexpr std::array<OnlineParamKey, 91> kOnlineParamKeys = {{
    {kConfigActivityDHZXId, OnlineParamRead::kText},
    {kConfigActivityOpen, OnlineParamRead::kVersionCode},
    {kConfigActivityOpenDHZX, OnlineParamRead::kVersionCode},
    {kConfigActivityOpenTHDLB, OnlineParamRead::kVersionCode},
    {kConfigActivityOpenWJDC, OnlineParamRead::kNone},
    {kConfigActivityOpenXSDLB, OnlineParamRead::kNone},
    {kConfigActivityPopupMode, OnlineParamRead::kText},
    {kConfigAdOpen, OnlineParamRead::kVersionCode},
    {kConfigAiMode1, OnlineParamRead::kText},
    {kConfigAiMode2IsNeedAb, OnlineParamRead::kNone},
    {kConfigAiMode2IsUseA, OnlineParamRead::kNone},
    {kConfigAiMode3IsNeedAb, OnlineParamRead::kNone},
    {kConfigAiMode3IsUseA, OnlineParamRead::kNone},
    {kConfigAiMode4IsNeedAb, OnlineParamRead::kVersionCode},
    {kConfigAiMode4IsUseA, OnlineParamRead::kVersionCode},
    {kConfigAuthorizeName, OnlineParamRead::kText},
    {kConfigAuthorizeYoukeEnablePay, OnlineParamRead::kVersionCode},
    {kConfigAuthorizeYoukeOpen, OnlineParamRead::kVersionCode},
    {kConfigAuthorizeYoukeType, OnlineParamRead::kText},
    {kConfigAwardAdOpen, OnlineParamRead::kVersionCode},
    {kConfigBagCouponOpen, OnlineParamRead::kVersionCode},
    {kConfigBindPhoneOpen, OnlineParamRead::kVersionCode},
    {kConfigCertificationAutoShowInHome, OnlineParamRead::kVersionCode},
    {kConfigCertificationEffctPay, OnlineParamRead::kVersionCode},
    {kConfigCertificationNeedInPay, OnlineParamRead::kVersionCode},
    {kConfigCertificationOpen, OnlineParamRead::kVersionCode},
    {kConfigChangeAccountOpen, OnlineParamRead::kVersionCode},
    {kConfigChangeHeadOpen, OnlineParamRead::kVersionCode},
    {kConfigChangeNicknameOpen, OnlineParamRead::kVersionCode},
    {kConfigChangePasswordOpen, OnlineParamRead::kVersionCode},
    {kConfigGameToastOpen, OnlineParamRead::kVersionCode},
    {kConfigGoldenEggsOpen, OnlineParamRead::kVersionCode},
    {kConfigGoodsOtherInfoOpen, OnlineParamRead::kVersionCode},
    {kConfigGuideOpen, OnlineParamRead::kVersionCode},
    {kConfigHomeExitButtonOpen, OnlineParamRead::kVersionCode},
    {kConfigHomeIsNeedAb, OnlineParamRead::kVersionCode},
    {kConfigHomeIsShowSingleHall, OnlineParamRead::kVersionCode},
    {kConfigHomeShowHallId, OnlineParamRead::kText},
    {kConfigIsNeedShowVersion, OnlineParamRead::kNone},
    {kConfigLocalPushOpen, OnlineParamRead::kVersionCode},
    {kConfigMarqueeOpen, OnlineParamRead::kVersionCode},
    {kConfigMiniGamesOpen, OnlineParamRead::kVersionCode},
    {kConfigOnlinePlayerOpen, OnlineParamRead::kVersionCode},
    {kConfigPackage07Open, OnlineParamRead::kVersionCode},
    {kConfigPackage18Open, OnlineParamRead::kVersionCode},
    {kConfigPackage19Open, OnlineParamRead::kVersionCode},
    {kConfigPackage22Open, OnlineParamRead::kVersionCode},
    {kConfigPackage34Open, OnlineParamRead::kVersionCode},
    {kConfigPackage37Open, OnlineParamRead::kVersionCode},
    {kConfigPackage39Open, OnlineParamRead::kVersionCode},
    {kConfigPackageOpenAd, OnlineParamRead::kVersionCode},
    {kConfigPackageOpenFirstRecharege, OnlineParamRead::kVersionCode},
    {kConfigPackageOpenHuiGui, OnlineParamRead::kVersionCode},
    {kConfigPackageOpenPoChan, OnlineParamRead::kVersionCode},
    {kConfigPayCancelTitle, OnlineParamRead::kText},
    {kConfigPayConfirmTitle, OnlineParamRead::kText},
    {kConfigPayDefaultType, OnlineParamRead::kText},
    {kConfigPayIsNeedStoreConfirm, OnlineParamRead::kVersionCode},
    {kConfigPayIsShowIcon, OnlineParamRead::kVersionCode},
    {kConfigPayIsUseButtonMode, OnlineParamRead::kVersionCode},
    {kConfigPayMaxRmb, OnlineParamRead::kText},
    {kConfigPayMinRmb, OnlineParamRead::kText},
    {kConfigPayOpen, OnlineParamRead::kVersionCode},
    {kConfigPayOtherIcon, OnlineParamRead::kText},
    {kConfigPayOtherIconSmall, OnlineParamRead::kText},
    {kConfigPayOtherName, OnlineParamRead::kText},
    {kConfigPayQuickMinRmb, OnlineParamRead::kText},
    {kConfigPayRmbFormat, OnlineParamRead::kText},
    {kConfigPayTypeList, OnlineParamRead::kText},
    {kConfigPayTypeListShenHe, OnlineParamRead::kText},
    {kConfigPayTypeListSupport, OnlineParamRead::kText},
    {kConfigPayWechat, OnlineParamRead::kText},
    {kConfigPicActionOpen, OnlineParamRead::kVersionCode},
    {kConfigPrivacyPolicyOpen, OnlineParamRead::kVersionCode},
    {kConfigQianyiOpen, OnlineParamRead::kVersionCode},
    {kConfigRecommendDiscardOpen, OnlineParamRead::kVersionCode},
    {kConfigServiceCall, OnlineParamRead::kText},
    {kConfigShareIsHasLink, OnlineParamRead::kVersionCode},
    {kConfigShareOpenQC, OnlineParamRead::kNone},
    {kConfigShareOpenQQ, OnlineParamRead::kNone},
    {kConfigShareOpenWX, OnlineParamRead::kVersionCode},
    {kConfigShenHeOpen, OnlineParamRead::kVersionCode},
    {kConfigSignNewbieOpen, OnlineParamRead::kNone},
    {kConfigSingleOpen, OnlineParamRead::kVersionCode},
    {kConfigSmsAccessKey, OnlineParamRead::kText},
    {kConfigSmsIsNeedConfirm, OnlineParamRead::kVersionCode},
    {kSocialCenterOpen, OnlineParamRead::kVersionCode},
    {kConfigTeQuanOpen, OnlineParamRead::kVersionCode},
    {kConfigTutorialOpen, OnlineParamRead::kVersionCode},
    {kConfigVipLevelPackageOpen, OnlineParamRead::kVersionCode},
    {kConfigYhfOpen, OnlineParamRead::kVersionCode},
}};

// Server key -> built-in default (a boolean or a text).
const Value& ConfigDefaultValueMap();

// Where currency came from, as the server reports it.
namespace SourceId {
// The named ids run from 2 to 10 without a gap. They are fixed by the server's reports, so
// renumbering one here would assign incoming records to the wrong source. Plain int constants in a
// namespace compare directly with a received number, without the cast a scoped enum would need.
inline constexpr int kRmb = 2;
inline constexpr int kAchievement = 3;
inline constexpr int kTask = 4;
inline constexpr int kTreasure = 5;
inline constexpr int kSaleItem = 6;
inline constexpr int kRelief = 7;
inline constexpr int kGame = 8;
inline constexpr int kSign = 9;
// The highest named id. A report may carry a number outside 2 to 10 as far as the type goes, so a
// switch over these ids needs a default branch.
inline constexpr int kMerge = 10;
}  // namespace SourceId

// Gold bought with one diamond.
inline constexpr int Diamond2GoldPrice = 100;

}  // namespace mj
