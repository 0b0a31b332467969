/*
 * Turns each bridge operation into a named call with typed arguments for the phone's host and
 * turns the host's reply into a plain C++ result. Calls go through one function, which hands them
 * to invokeHost and checks the kind of the reply; thin typed wrappers over it give an empty
 * optional when there is no usable reply, and each operation then picks its own fallback. Answers
 * that stay fixed during a run are kept in members after the first request, while the rest are
 * asked for each time. Where a caller waits for a bus event and the host could not be asked, the
 * event is posted from here with code 404.
 */
#include "app/utils/bridge/AppMiddleHost.h"

#include <utility>

#include "app/configs/BuildConfig.h"
#include "app/utils/bridge/AppMiddleEvents.h"
#include "app/utils/bridge/BridgeLog.h"
#include "app/utils/bridge/BridgeText.h"

namespace mj {

namespace {

// With kNone the reply's value does not matter, only that there was one. kFloat tests isNumber
// where kInt demands isInt, so the integer check is the stricter of the two. The return after the
// switch covers a kind outside the enum.
bool answerHasKind(const Value& answer, HostAnswer kind) {
  switch (kind) {
    case HostAnswer::kNone: return true;
    case HostAnswer::kBool: return answer.isBool();
    case HostAnswer::kInt: return answer.isInt();
    case HostAnswer::kFloat: return answer.isNumber();
    case HostAnswer::kText: return answer.isString();
  }
  return false;
}

// A whole-number answer inside [low, high]; `fallback` otherwise.
int answerInRange(std::optional<std::int64_t> answer, int low, int high, int fallback) {
  // The range is compared in 64 bits, before the cast: 4294967297 is refused for a range of 0 to
  // 2, whereas cast first it would usually turn into 1 and pass.
  if (!answer || *answer < low || *answer > high) return fallback;
  return static_cast<int>(*answer);
}

}  // namespace

// The four builders keep the kind tag and the C++ type of the value together. The parameter type
// decides the conversion, so an int such as payType is widened to 64 bits by hostInt, and a whole
// number given to hostFloat is sent as a double.
HostArg hostBool(std::string_view name, bool value) { return {name, HostArgKind::kBool, Value(value)}; }
HostArg hostInt(std::string_view name, std::int64_t value) { return {name, HostArgKind::kInt, Value(value)}; }
HostArg hostFloat(std::string_view name, double value) { return {name, HostArgKind::kFloat, Value(value)}; }
HostArg hostText(std::string_view name, std::string_view value) { return {name, HostArgKind::kText, Value(value)}; }

// The functions inside the services may be unset, so the methods below test writablePath and
// contentScale before calling them.
AppMiddleHostBridge::AppMiddleHostBridge(AppMiddleServices services) : AppMiddleMgr(std::move(services)) {}

// An empty result has two causes: the host gave no reply, or it replied with the wrong kind. Only
// the second is logged here. Nothing is converted, so the text "5" in answer to an integer
// question counts as no answer, not as 5.
std::optional<Value> AppMiddleHostBridge::ask(std::string_view method, std::vector<HostArg> args, HostAnswer answer) {
  // The arguments are moved into the call, so `args` must not be read after this line. `answer` is
  // still needed below for the kind check.
  const HostCall call{method, std::move(args), answer};
  std::optional<Value> reply = invokeHost(call);
  if (!reply) return std::nullopt;
  if (!answerHasKind(*reply, answer)) {
    bridgeError("host answered " + std::string(method) + " with a value of the wrong kind");
    return std::nullopt;
  }
  return reply;
}

// True means that the host replied, not that it agreed: has_value looks at the optional, so even a
// reply holding false gives true. Operations that need the host's yes or no use askBool instead.
bool AppMiddleHostBridge::callHost(std::string_view method, std::vector<HostArg> args) {
  return ask(method, std::move(args), HostAnswer::kNone).has_value();
}

// The optional keeps three outcomes apart: yes, no, and no usable reply. The callers in this code
// fold the last two together with value_or(false).
std::optional<bool> AppMiddleHostBridge::askBool(std::string_view method, std::vector<HostArg> args) {
  const std::optional<Value> reply = ask(method, std::move(args), HostAnswer::kBool);
  if (!reply) return std::nullopt;
  return reply->asBool();
}

std::optional<std::int64_t> AppMiddleHostBridge::askInt(std::string_view method, std::vector<HostArg> args) {
  // ask has already checked isInt, so asInt below is reached only with a whole number. Limits on
  // the value are left to the caller, as answerInRange does.
  const std::optional<Value> reply = ask(method, std::move(args), HostAnswer::kInt);
  if (!reply) return std::nullopt;
  return reply->asInt();
}

std::optional<double> AppMiddleHostBridge::askFloat(std::string_view method, std::vector<HostArg> args) {
  const std::optional<Value> reply = ask(method, std::move(args), HostAnswer::kFloat);
  if (!reply) return std::nullopt;
  return reply->asDouble();
}

// The result owns its characters, so it stays valid after the local reply is gone. An empty text
// is still an answer here; callers that treat it as missing test for that themselves.
std::optional<std::string> AppMiddleHostBridge::askText(std::string_view method, std::vector<HostArg> args) {
  const std::optional<Value> reply = ask(method, std::move(args), HostAnswer::kText);
  if (!reply) return std::nullopt;
  return reply->str();
}

// --- device and app information

std::string AppMiddleHostBridge::device_getUserDataSavePath() {
  // The first result is kept, so state files do not move to another folder if the host later
  // answers differently.
  if (userDataSavePath_) return *userDataSavePath_;
  // The writable folder has two uses: it is the fallback, and it is the only root that
  // acceptHostFolder is given to judge the host's answer against.
  const std::string writable = withTrailingSlash(services_.writablePath ? services_.writablePath() : std::string{});
  std::string folder = writable;
  const std::optional<std::string> answer = askText("device_getUserDataSavePath");
  if (answer && !answer->empty()) {
    // The folder holds the app's state files: one outside the app's writable area, or with
    // "." or ".." in it, is not used.
    if (std::optional<std::string> accepted = acceptHostFolder(*answer, {writable})) {
      // The form returned by acceptHostFolder is used, not the host's raw text.
      folder = std::move(*accepted);
    } else {
      bridgeError("host's user-data folder refused, the writable folder is used: " + *answer);
    }
  }
  // The fallback is stored as well, so a host that failed or was refused once is not asked again
  // and the refusal is logged once.
  userDataSavePath_ = folder;
  return folder;
}

std::int64_t AppMiddleHostBridge::device_getChannelId() {
  // Only the host's id is kept, with 0 standing for a missing answer. The stored debug id is read
  // again at every call, so a change to it reaches resolveChannelId without a new bridge.
  if (!channelId_) channelId_ = askInt("device_getChannelId").value_or(0);
  return resolveChannelId(*channelId_, storedDebugChannelId(), kIsRelease);
}

std::int64_t AppMiddleHostBridge::device_getVersionCode() {
  // A missing answer is kept as 0, and a later call returns that 0 without asking the host again.
  // The version text below works the same way, with an empty text.
  if (!versionCode_) versionCode_ = askInt("device_getVersionCode").value_or(0);
  return *versionCode_;
}

std::string AppMiddleHostBridge::device_getVersion() {
  if (!version_) version_ = askText("device_getVersion").value_or("");
  return *version_;
}

std::string AppMiddleHostBridge::config_getStringForKey(std::string_view key, std::string_view defaultText) {
  // The default is sent to the host and also applied here when no text comes back. An empty text
  // from the host is a real answer and is returned as it is, not replaced by the default.
  return askText("config_getStringForKey", {hostText("key", key), hostText("defaultValue", defaultText)})
      .value_or(std::string(defaultText));
}

// The accepted answers are 0, 1 and 2. A host that answers 3, or nothing, gives 0, which is also
// the desktop's answer for no mute preference.
int AppMiddleHostBridge::app_getMuteStatus() { return answerInRange(askInt("app_getMuteStatus"), 0, 2, 0); }

std::string AppMiddleHostBridge::device_getDeviceName() {
  // deviceNameFor gets the optional itself, not a text with a fallback already applied, so it can
  // tell a missing answer from an empty one.
  if (!deviceName_) deviceName_ = deviceNameFor(askText("device_getDeviceName"));
  return *deviceName_;
}

// This text and the five below are not kept: each call asks the host again, and a missing answer
// becomes an empty text.
std::string AppMiddleHostBridge::device_getDeviceInfo() { return askText("device_getDeviceInfo").value_or(""); }
std::string AppMiddleHostBridge::device_getUDID() { return askText("device_getUDID").value_or(""); }
std::string AppMiddleHostBridge::device_getIMEI() { return askText("device_getIMEI").value_or(""); }
std::string AppMiddleHostBridge::device_getUUID() { return askText("device_getUUID").value_or(""); }
std::string AppMiddleHostBridge::app_getAppName() { return askText("app_getAppName").value_or(""); }
std::string AppMiddleHostBridge::app_getPackageName() { return askText("app_getPackageName").value_or(""); }

int AppMiddleHostBridge::device_getOperator() { return answerInRange(askInt("device_getOperator"), 0, 3, 0); }

// -1 is a valid answer here, but it is not the fallback: a failed request or a value such as 5
// gives 0, so a returned -1 did come from the host.
int AppMiddleHostBridge::device_getApnType() { return answerInRange(askInt("device_getApnType"), -1, 4, 0); }

int AppMiddleHostBridge::app_getNetworkType() { return answerInRange(askInt("app_getNetworkType"), 0, 2, 0); }

// Multiplies by the device density to get screen pixels, then divides by the content scale to get
// design pixels. With density 3 and scale 1.5, an x of 10 becomes 10 * 3 / 1.5 = 20.
double AppMiddleHostBridge::getDipXToDesignXPx(double x) {
  if (!density_) {
    const std::optional<double> density = askFloat("device_getDensity");
    // Zero, a negative number, NaN and a missing answer all fail the test and become 1.0, which
    // leaves the value unscaled. The density is then kept for later calls.
    density_ = density && *density > 0.0 ? *density : 1.0;
  }
  // Unlike the density, the scale is read at every call, so a changed view scale takes effect at
  // once. The test on the next line keeps a scale of zero from being a divisor.
  const double scale = services_.contentScale ? services_.contentScale() : 1.0;
  return scale > 0.0 ? x * *density_ / scale : x * *density_;
}

// Both axes share one density and one content scale, so this holds only while the view is scaled
// equally in both directions.
double AppMiddleHostBridge::getDipYToDesignYPx(double y) { return getDipXToDesignXPx(y); }

// --- device functions

bool AppMiddleHostBridge::device_callService(std::int64_t uid, std::string_view phoneNumber) {
  // False covers both a refusal by the host and a missing reply; the same is true of the other
  // yes-or-no operations below.
  return askBool("device_callService", {hostInt("uid", uid), hostText("phoneNumber", phoneNumber)}).value_or(false);
}

bool AppMiddleHostBridge::device_camera(int imageType) {
  return askBool("device_camera", {hostInt("imageType", imageType)}).value_or(false);
}

void AppMiddleHostBridge::device_vibrate(double duration) {
  // The reply is dropped, so a host without vibration goes unnoticed by the caller.
  callHost("device_vibrate", {hostFloat("duration", duration)});
}

bool AppMiddleHostBridge::device_copyString(std::string_view text) {
  return askBool("device_copyString", {hostText("text", text)}).value_or(false);
}

std::string AppMiddleHostBridge::device_getPasteString() { return askText("device_getPasteString").value_or(""); }

bool AppMiddleHostBridge::app_exit() { return askBool("app_exit").value_or(false); }

void AppMiddleHostBridge::app_goToSocialCenter() {
  // Any reply means the host has taken over and will report later, so nothing is posted. Without
  // one, the waiting caller would get no event at all, hence the 404 answer.
  if (!callHost("app_goToSocialCenter")) postUnsupported(kMiddleGoToSocialCenter);
}

bool AppMiddleHostBridge::rateToMarketApp(std::string_view appPackage, std::string_view marketPackage) {
  // The quoted argument names belong to the host call and differ here from the C++ parameters
  // ("appPkg", "marketPkg"). Renaming a parameter must leave them unchanged.
  return askBool("rateToMarketApp", {hostText("appPkg", appPackage), hostText("marketPkg", marketPackage)})
      .value_or(false);
}

bool AppMiddleHostBridge::isApplicationExist(std::string_view packageName) {
  return askBool("isApplicationExist", {hostText("packageName", packageName)}).value_or(false);
}

bool AppMiddleHostBridge::apk_checkInstall(std::string_view packageName) {
  return askBool("apk_checkInstall", {hostText("packageName", packageName)}).value_or(false);
}

// The app key travels in the packageName argument of the ordinary install check, the same question
// share asks before it sends anything to WeChat.
bool AppMiddleHostBridge::checkInstallWeChat() { return apk_checkInstall(kWeChatAppKey); }

void AppMiddleHostBridge::update_player_more_info(std::string_view level, std::string_view nickname,
                                                  std::string_view info) {
  callHost("update_player_more_info",
           {hostText("level", level), hostText("nickname", nickname), hostText("info", info)});
}

// --- advertising

bool AppMiddleHostBridge::ad_getIsHasSdk() { return askBool("ad_getIsHasSdk").value_or(false); }

void AppMiddleHostBridge::ad_loadAndShowNative(std::string_view adId, std::int64_t positionId, double width,
                                               double height, double x, double y, std::string_view style,
                                               bool needClose, bool isShowLastAd) {
  // Size and position are passed on unconverted. The reply is dropped here and in the other load
  // and show calls, so a request that fails gives the caller no sign; progress arrives as the
  // host's ad events.
  callHost("ad_loadAndShowNative",
           {hostText("adId", adId), hostInt("positionId", positionId), hostFloat("width", width),
            hostFloat("height", height), hostFloat("x", x), hostFloat("y", y), hostText("style", style),
            hostBool("needClose", needClose), hostBool("isShowLastAd", isShowLastAd)});
}

void AppMiddleHostBridge::ad_loadAndShowNativeExpress(std::string_view adId, std::int64_t positionId, double width,
                                                      double height, double x, double y, bool needClose,
                                                      bool isShowLastAd) {
  callHost("ad_loadAndShowNativeExpress",
           {hostText("adId", adId), hostInt("positionId", positionId), hostFloat("width", width),
            hostFloat("height", height), hostFloat("x", x), hostFloat("y", y), hostBool("needClose", needClose),
            hostBool("isShowLastAd", isShowLastAd)});
}

void AppMiddleHostBridge::ad_loadAndShowBanner(std::string_view adId, std::int64_t positionId, double width,
                                               double height, double x, double y, bool needClose) {
  callHost("ad_loadAndShowBanner",
           {hostText("adId", adId), hostInt("positionId", positionId), hostFloat("width", width),
            hostFloat("height", height), hostFloat("x", x), hostFloat("y", y), hostBool("needClose", needClose)});
}

void AppMiddleHostBridge::ad_loadAndShowInterstitial(std::string_view adId, std::int64_t positionId) {
  callHost("ad_loadAndShowInterstitial", {hostText("adId", adId), hostInt("positionId", positionId)});
}

void AppMiddleHostBridge::ad_loadAndShowVideo(std::string_view adId, std::int64_t positionId) {
  callHost("ad_loadAndShowVideo", {hostText("adId", adId), hostInt("positionId", positionId)});
}

void AppMiddleHostBridge::ad_loadNative(std::string_view adId, std::int64_t positionId) {
  callHost("ad_loadNative", {hostText("adId", adId), hostInt("positionId", positionId)});
}

void AppMiddleHostBridge::ad_loadInterstitial(std::string_view adId, std::int64_t positionId) {
  callHost("ad_loadInterstitial", {hostText("adId", adId), hostInt("positionId", positionId)});
}

void AppMiddleHostBridge::ad_loadBanner(std::string_view adId, std::int64_t positionId) {
  callHost("ad_loadBanner", {hostText("adId", adId), hostInt("positionId", positionId)});
}

void AppMiddleHostBridge::ad_loadNativeExpress(std::string_view adId, std::int64_t positionId) {
  callHost("ad_loadNativeExpress", {hostText("adId", adId), hostInt("positionId", positionId)});
}

void AppMiddleHostBridge::ad_loadVideo(std::string_view adId, std::int64_t positionId) {
  callHost("ad_loadVideo", {hostText("adId", adId), hostInt("positionId", positionId)});
}

void AppMiddleHostBridge::ad_showNative(std::string_view adId, std::int64_t positionId, double width, double height,
                                        double x, double y, std::string_view style, bool needClose) {
  callHost("ad_showNative", {hostText("adId", adId), hostInt("positionId", positionId), hostFloat("width", width),
                             hostFloat("height", height), hostFloat("x", x), hostFloat("y", y),
                             hostText("style", style), hostBool("needClose", needClose)});
}

void AppMiddleHostBridge::ad_showInterstitial(std::string_view adId, std::int64_t positionId) {
  callHost("ad_showInterstitial", {hostText("adId", adId), hostInt("positionId", positionId)});
}

void AppMiddleHostBridge::ad_showVideo(std::string_view adId, std::int64_t positionId) {
  callHost("ad_showVideo", {hostText("adId", adId), hostInt("positionId", positionId)});
}

void AppMiddleHostBridge::ad_showBanner(std::int64_t positionId, double width, double height, double x, double y) {
  // A banner is shown by its position alone. The other show calls send the ad id as well.
  callHost("ad_showBanner", {hostInt("positionId", positionId), hostFloat("width", width), hostFloat("height", height),
                             hostFloat("x", x), hostFloat("y", y)});
}

void AppMiddleHostBridge::ad_showNativeExpress(std::string_view adId, std::int64_t positionId, double width,
                                               double height, double x, double y, bool needClose) {
  callHost("ad_showNativeExpress",
           {hostText("adId", adId), hostInt("positionId", positionId), hostFloat("width", width),
            hostFloat("height", height), hostFloat("x", x), hostFloat("y", y), hostBool("needClose", needClose)});
}

// The event goes out only after the host has confirmed the removal with true. On false or no
// reply, listeners hear nothing and the caller gets false, so a view is not closed while its ad
// may still be on screen.
bool AppMiddleHostBridge::clearAd(std::string_view method, int adType, std::string_view adId, std::int64_t positionId) {
  const bool removed = askBool(method, {hostText("adId", adId), hostInt("positionId", positionId)}).value_or(false);
  if (removed) postAdCleared(adType, adId, positionId);
  return removed;
}

bool AppMiddleHostBridge::ad_clearNative(std::string_view adId, std::int64_t positionId) {
  // The method name and the ad type must be changed together: the host acts on the first, while
  // listeners are told the second. A mismatch would remove one kind of ad and announce another.
  return clearAd("ad_clearNative", AdType::kNative, adId, positionId);
}

bool AppMiddleHostBridge::ad_clearInterstitial(std::string_view adId, std::int64_t positionId) {
  return clearAd("ad_clearInterstitial", AdType::kInterstitial, adId, positionId);
}

bool AppMiddleHostBridge::ad_clearBanner(std::string_view adId, std::int64_t positionId) {
  return clearAd("ad_clearBanner", AdType::kBanner, adId, positionId);
}

bool AppMiddleHostBridge::ad_clearNativeExpress(std::string_view adId, std::int64_t positionId) {
  return clearAd("ad_clearNativeExpress", AdType::kNativeExpress, adId, positionId);
}

bool AppMiddleHostBridge::ad_clearVideo(std::string_view adId, std::int64_t positionId) {
  return clearAd("ad_clearVideo", AdType::kVideo, adId, positionId);
}

void AppMiddleHostBridge::ad_clearAll() {
  // Any reply counts as success here, even one holding false, unlike the single removals, which
  // need a true.
  if (callHost("ad_clearAll")) postAllAdsCleared();
}

void AppMiddleHostBridge::ad_setNativeVisible(std::int64_t positionId, bool visible) {
  // The three visibility calls only inform the host. They post no "e_middle_ad_visible"; that
  // event stands in for the host's work on the desktop.
  callHost("ad_setNativeVisible", {hostInt("positionId", positionId), hostBool("visible", visible)});
}

void AppMiddleHostBridge::ad_setBannerVisible(std::int64_t positionId, bool visible) {
  callHost("ad_setBannerVisible", {hostInt("positionId", positionId), hostBool("visible", visible)});
}

void AppMiddleHostBridge::ad_setNativeExpressVisible(std::int64_t positionId, bool visible) {
  callHost("ad_setNativeExpressVisible", {hostInt("positionId", positionId), hostBool("visible", visible)});
}

// --- payment

std::string AppMiddleHostBridge::pay_pay(std::int64_t uid, std::int64_t goodsId, std::int64_t price, int payType,
                                         std::string_view productName, std::string_view productDesc,
                                         std::int64_t orderRandNum, std::int64_t give, std::string_view orderId) {
  // An empty text tells the caller that the payment did not start; otherwise the host's text is
  // returned unchanged. The outcome of the payment is not known at this point. The goods id is
  // sent under the name "gid".
  return askText("pay_pay",
                 {hostInt("uid", uid), hostInt("gid", goodsId), hostInt("price", price), hostInt("payType", payType),
                  hostText("productName", productName), hostText("productDesc", productDesc),
                  hostInt("orderRandNum", orderRandNum), hostInt("give", give), hostText("orderId", orderId)})
      .value_or("");
}

void AppMiddleHostBridge::pay_setWechat(std::string_view variant) {
  callHost("pay_setWechat", {hostText("wechat", variant)});
}

std::vector<std::int64_t> AppMiddleHostBridge::pay_getEnableSmsPayGoodsIdList() {
  const std::optional<std::string> answer = askText("pay_getEnableSmsPayGoodsIdList");
  std::vector<std::int64_t> ids;
  // An empty text means no goods and returns before parsing, so it is not logged as a malformed
  // list.
  if (!answer || answer->empty()) return ids;
  for (std::string_view piece : splitFields(*answer, ",")) {
    const std::optional<std::int64_t> id = parseWholeNumber(piece);
    // The list is taken whole or not at all: "12,15" gives 12 and 15, but "12,x,15" gives an empty
    // list, dropping the 12 already collected. A damaged answer therefore cannot offer part of the
    // goods.
    if (!id) {
      bridgeError("host's SMS goods list refused: " + *answer);
      return {};
    }
    ids.push_back(*id);
  }
  return ids;
}

void AppMiddleHostBridge::pay_setGoodsJfidListString(std::string_view jfidList) {
  callHost("pay_setGoodsJfidListString", {hostText("jfidList", jfidList)});
}

bool AppMiddleHostBridge::device_isSupportSmsPay() { return askBool("device_isSupportSmsPay").value_or(false); }

// --- sharing

ShareAnswer AppMiddleHostBridge::share(std::string_view method, std::vector<HostArg> args, std::string_view appKey,
                                       std::string_view resultEvent) {
  // The install check comes first, so the share method is not called for a missing app. A host
  // that does not answer the check counts as a missing app too.
  if (!apk_checkInstall(appKey)) {
    // The caller may be waiting for the share result, so it gets the code on the same event the
    // host's report would use. This event carries no "msg", unlike those of postUnsupported.
    post(resultEvent, Value::map({{"code", kMiddleCodeUnsupported}}));
    return {false, false};
  }
  // The second field says that the app was found, the first that the host accepted the share.
  // {false, true} therefore means the app is there but the share did not start, and no event is
  // posted from here in that case.
  return {askBool(method, std::move(args)).value_or(false), true};
}

namespace {
// Type 0 is a moments post; every other value, 1 and 2 alike, counts as a chat.
std::string_view wxResultEvent(int type) { return type == 0 ? kMiddlePyqShareResult : kMiddleWxShareResult; }
}  // namespace

ShareAnswer AppMiddleHostBridge::share_text2WX(std::string_view text, int type) {
  // The type is used twice: the host receives it as the target, and it picks the event for the
  // result. Both must come from the same value, or the answer would reach the wrong listener.
  return share("share_text2WX", {hostText("text", text), hostInt("type", type)}, kWeChatAppKey, wxResultEvent(type));
}

ShareAnswer AppMiddleHostBridge::share_web2WX(std::string_view url, std::string_view title,
                                              std::string_view description, std::string_view thumbPath, int type) {
  return share("share_web2WX",
               {hostText("url", url), hostText("title", title), hostText("description", description),
                hostText("thumbPath", thumbPath), hostInt("type", type)},
               kWeChatAppKey, wxResultEvent(type));
}

ShareAnswer AppMiddleHostBridge::share_image2WX(std::string_view imagePath, int type) {
  return share("share_image2WX", {hostText("imagePath", imagePath), hostInt("type", type)}, kWeChatAppKey,
               wxResultEvent(type));
}

ShareAnswer AppMiddleHostBridge::share_web2QQ(std::string_view url, std::string_view title,
                                              std::string_view description, std::string_view thumbPath) {
  return share("share_web2QQ",
               {hostText("url", url), hostText("title", title), hostText("description", description),
                hostText("thumbPath", thumbPath)},
               kQqAppKey, kMiddleQqShareResult);
}

ShareAnswer AppMiddleHostBridge::share_web2QZone(std::string_view url, std::string_view title,
                                                 std::string_view description, std::string_view thumbPath) {
  // QZone shares use the same app key and the same result event as QQ shares, so a listener cannot
  // tell the two apart by the event name.
  return share("share_web2QZone",
               {hostText("url", url), hostText("title", title), hostText("description", description),
                hostText("thumbPath", thumbPath)},
               kQqAppKey, kMiddleQqShareResult);
}

// --- analytics

void AppMiddleHostBridge::st_beginLogPageView(std::string_view page) {
  // The analytics calls below all drop the reply, so lost statistics do not disturb the app.
  callHost("st_beginLogPageView", {hostText("page", page)});
}

void AppMiddleHostBridge::st_endLogPageView(std::string_view page) {
  callHost("st_endLogPageView", {hostText("page", page)});
}

void AppMiddleHostBridge::st_event(std::string_view eventId, std::string_view label) {
  callHost("st_event", {hostText("eventId", eventId), hostText("label", label)});
}

void AppMiddleHostBridge::st_beginEvent(std::string_view eventId, std::string_view label) {
  // No list of open events is kept here; matching each begin with its end is left to the caller
  // and the host.
  callHost("st_beginEvent", {hostText("eventId", eventId), hostText("label", label)});
}

void AppMiddleHostBridge::st_endEvent(std::string_view eventId, std::string_view label) {
  callHost("st_endEvent", {hostText("eventId", eventId), hostText("label", label)});
}

void AppMiddleHostBridge::st_buy(std::string_view itemId, std::int64_t amount, double price) {
  // Amounts go out as whole numbers and prices as floating-point numbers, here and in the two
  // calls that follow.
  callHost("st_buy", {hostText("itemId", itemId), hostInt("amount", amount), hostFloat("price", price)});
}

void AppMiddleHostBridge::st_use(std::string_view itemId, std::int64_t amount, double price) {
  callHost("st_use", {hostText("itemId", itemId), hostInt("amount", amount), hostFloat("price", price)});
}

void AppMiddleHostBridge::st_bonus(std::string_view itemId, std::int64_t amount, double price, std::int64_t source) {
  callHost("st_bonus", {hostText("itemId", itemId), hostInt("amount", amount), hostFloat("price", price),
                        hostInt("source", source)});
}

void AppMiddleHostBridge::st_setUserLevel(std::int64_t level) {
  callHost("st_setUserLevel", {hostInt("level", level)});
}

// --- push and local notifications

std::string AppMiddleHostBridge::device_getPushToken() { return askText("device_getPushToken").value_or(""); }

// `tags` is empty for the two queries, which then send no argument at all. An empty tag text is
// different: it is still sent as "tags". `resultEvent` is used only when the host gives no reply.
void AppMiddleHostBridge::askPushTags(std::string_view method, std::string_view resultEvent,
                                      std::optional<std::string_view> tags) {
  std::vector<HostArg> args;
  if (tags) args.push_back(hostText("tags", *tags));
  // The host answers later; when it cannot even be asked, the waiting caller gets its answer now.
  if (!callHost(method, std::move(args))) postUnsupported(resultEvent);
}

void AppMiddleHostBridge::device_getPushTags() {
  // Each operation must name its own result event, because the 404 answer goes to that event. With
  // the wrong name, the real caller would go on waiting.
  askPushTags("device_getPushTags", kMiddlePushGetTagsResult, std::nullopt);
}

void AppMiddleHostBridge::device_getPushWeightedTags() {
  askPushTags("device_getPushWeightedTags", kMiddlePushGetWeightedTagsResult, std::nullopt);
}

void AppMiddleHostBridge::device_addPushTags(std::string_view tags) {
  askPushTags("device_addPushTags", kMiddlePushAddTagsResult, tags);
}

void AppMiddleHostBridge::device_deletePushTags(std::string_view tags) {
  askPushTags("device_deletePushTags", kMiddlePushDeleteTagsResult, tags);
}

void AppMiddleHostBridge::device_addPushWeightedTags(std::string_view tags) {
  askPushTags("device_addPushWeightedTags", kMiddlePushAddWeightedTagsResult, tags);
}

void AppMiddleHostBridge::device_deletePushWeightedTags(std::string_view tags) {
  askPushTags("device_deletePushWeightedTags", kMiddlePushDeleteWeightedTagsResult, tags);
}

bool AppMiddleHostBridge::device_notification(std::string_view title, std::string_view content, double delay) {
  // The delay is passed on as given, without a check for zero or negative values.
  return askBool("device_notification",
                 {hostText("title", title), hostText("content", content), hostFloat("delay", delay)})
      .value_or(false);
}

bool AppMiddleHostBridge::device_clearAllNotification() {
  return askBool("device_clearAllNotification").value_or(false);
}

std::string AppMiddleHostBridge::device_getNotificationSent() {
  const std::string list = askText("device_getNotificationSent").value_or("");
  // Callers get "{}" for a missing list as well as for an empty text, the same as on the desktop,
  // so they need no separate case for no notifications.
  return list.empty() ? "{}" : list;
}

std::string AppMiddleHostBridge::device_getNotificationClicked() {
  const std::string list = askText("device_getNotificationClicked").value_or("");
  return list.empty() ? "{}" : list;
}

void AppMiddleHostBridge::device_clearNotificationSent() { callHost("device_clearNotificationSent"); }

void AppMiddleHostBridge::device_clearNotificationClicked() { callHost("device_clearNotificationClicked"); }

// --- speech

bool AppMiddleHostBridge::speech_startRecord() { return callHost("speech_startRecord"); }

bool AppMiddleHostBridge::speech_stopRecord(bool isCancel) {
  // As with starting a record, true means only that the host replied. A reply of false still gives
  // true, so the result does not show whether a recording was really stopped.
  return callHost("speech_stopRecord", {hostBool("isCancel", isCancel)});
}

// The payload has the same code and text as the desktop's answer to the tag operations, so one
// listener can handle both platforms.
void AppMiddleHostBridge::postUnsupported(std::string_view event) {
  post(event, Value::map({{"code", kMiddleCodeUnsupported}, {"msg", kMiddleUnsupportedText}}));
}

}  // namespace mj
