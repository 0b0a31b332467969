#pragma once
// The device bridge: everything the client asks of the phone (user-data folder, channel and
// version, payment, sharing, ads, analytics, push and local notifications, camera, speech, app
// download and install) goes through the one bridge object, gAppMiddleMgr().
//
// One class per platform stands behind this interface: AppMiddleManager_ios on "ios",
// AppMiddleManager_android on "android", the desktop's AppMiddleManager on any other platform
// name (createAppMiddleMgr). Where the host answers later, the answer comes back through the
// host callbacks (HostCallbacks.h) as a bus event; init registers the bridge's handler of them.
//
// Operation names are the client's own names for them, used by every caller. Ids are whole
// numbers; ad sizes and corners are fractions of the visible design area.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/utils/bridge/AppMiddleServices.h"
#include "app/utils/bridge/HostCallbacks.h"

namespace mj {

// Two answers of a share: whether the host took it, and whether the target app (WeChat, QQ) is
// installed; the desktop has no second answer.
struct ShareAnswer {
  bool success = false;
  std::optional<bool> appInstalled;
  bool operator==(const ShareAnswer&) const = default;
};

class AppMiddleMgr {
 public:
  explicit AppMiddleMgr(AppMiddleServices services);
  virtual ~AppMiddleMgr();
  AppMiddleMgr(const AppMiddleMgr&) = delete;
  AppMiddleMgr& operator=(const AppMiddleMgr&) = delete;

  // "ios", "android" or "desktop".
  virtual std::string_view platformName() const = 0;
  // Registers this bridge's handler of the host callbacks, at once.
  virtual void init();
  // The handler of the host callbacks (the pay manager sets its didPay here).
  HostCallbacks& hostCallbacks() { return *callbacks_; }
  // What the bridge reads of the rest of the client; start-up replaces the store and
  // launcher readers once those exist.
  AppMiddleServices& services() { return services_; }

  // --- device and app information
  // "ogg" on Android, "mp3" on iOS and the desktop.
  virtual std::string getAudioFileSuffix() = 0;
  // The folder of the app's state files and logs, ending in "/"; a file's path is this folder
  // followed directly by its name.
  virtual std::string device_getUserDataSavePath() = 0;
  // The distribution channel id; in debug builds a stored debug channel id above 0 replaces it.
  virtual std::int64_t device_getChannelId() = 0;
  virtual std::int64_t device_getVersionCode() = 0;
  // The app version text.
  virtual std::string device_getVersion() = 0;
  // The version number of the resources in use.
  std::int64_t getResVersion() const;
  // The app version, "." and the resource version.
  std::string getVersion();
  // The native app's build-time configuration text for `key`, or `defaultText`.
  virtual std::string config_getStringForKey(std::string_view key, std::string_view defaultText = {}) = 0;
  // 1 the host wants music and sound off, 2 on, 0 no preference.
  virtual int app_getMuteStatus() = 0;
  virtual std::string device_getDeviceName() = 0;
  // Model, system and screen size separated by "|".
  virtual std::string device_getDeviceInfo() = 0;
  virtual std::string device_getUDID() = 0;
  virtual std::string device_getIMEI() = 0;
  virtual std::string device_getUUID() = 0;
  virtual std::string app_getAppName() = 0;
  virtual std::string app_getPackageName() = 0;
  // 1 China Mobile, 2 China Unicom, 3 China Telecom, 0 otherwise.
  virtual int device_getOperator() = 0;
  // 1 WiFi, 2 G, 3 2/3G, 4 4G, -1 no network, 0 otherwise.
  virtual int device_getApnType() = 0;
  // The name of device_getApnType's answer.
  std::string getApnTypeName();
  // 0 no network, 1 Wi-Fi, 2 mobile data.
  virtual int app_getNetworkType() = 0;
  // True only in an App Store build.
  virtual bool app_isAppStore() = 0;
  // Device-independent pixels in design points.
  virtual double getDipXToDesignXPx(double x) = 0;
  virtual double getDipYToDesignYPx(double y) = 0;

  // --- device functions
  virtual bool device_callService(std::int64_t uid, std::string_view phoneNumber) = 0;
  // Opens the picture picker (1 the album, 2 the camera, 0 the host's choice); the picture
  // arrives later as "e_middle_image_picker_result".
  virtual bool device_camera(int imageType = 0) = 0;
  virtual void device_vibrate(double duration) = 0;
  virtual bool device_copyString(std::string_view text) = 0;
  virtual std::string device_getPasteString() = 0;
  // True when the host app takes over the exit.
  virtual bool app_exit() = 0;
  // The host answers later with "e_middle_go_to_social_center" {code, msg}.
  virtual void app_goToSocialCenter() = 0;
  virtual bool rateToMarketApp(std::string_view appPackage, std::string_view marketPackage) = 0;
  virtual bool isApplicationExist(std::string_view packageName) = 0;
  // Whether the app with that package id (or URL scheme) is installed.
  virtual bool apk_checkInstall(std::string_view packageName) = 0;
  // Starts the download and install of an app.
  virtual bool apk_install(std::string_view url, std::string_view packageName) = 0;
  virtual bool checkInstallWeChat() = 0;
  // Passes the three texts to the channel service of the host.
  virtual void update_player_more_info(std::string_view level, std::string_view nickname, std::string_view info) = 0;

  // --- advertising. Outcomes arrive as the ad events of AppMiddleEvents.h.
  virtual bool ad_getIsHasSdk() = 0;
  virtual void ad_loadAndShowNative(std::string_view adId, std::int64_t positionId, double width, double height,
                                    double x, double y, std::string_view style, bool needClose, bool isShowLastAd) = 0;
  virtual void ad_loadAndShowNativeExpress(std::string_view adId, std::int64_t positionId, double width, double height,
                                           double x, double y, bool needClose, bool isShowLastAd) = 0;
  virtual void ad_loadAndShowBanner(std::string_view adId, std::int64_t positionId, double width, double height,
                                    double x, double y, bool needClose) = 0;
  virtual void ad_loadAndShowInterstitial(std::string_view adId, std::int64_t positionId) = 0;
  virtual void ad_loadAndShowVideo(std::string_view adId, std::int64_t positionId) = 0;
  virtual void ad_loadNative(std::string_view adId, std::int64_t positionId) = 0;
  virtual void ad_loadInterstitial(std::string_view adId, std::int64_t positionId) = 0;
  virtual void ad_loadBanner(std::string_view adId, std::int64_t positionId) = 0;
  virtual void ad_loadNativeExpress(std::string_view adId, std::int64_t positionId) = 0;
  virtual void ad_loadVideo(std::string_view adId, std::int64_t positionId) = 0;
  virtual void ad_showNative(std::string_view adId, std::int64_t positionId, double width, double height, double x,
                             double y, std::string_view style, bool needClose) = 0;
  virtual void ad_showInterstitial(std::string_view adId, std::int64_t positionId) = 0;
  virtual void ad_showVideo(std::string_view adId, std::int64_t positionId) = 0;
  virtual void ad_showBanner(std::int64_t positionId, double width, double height, double x, double y) = 0;
  virtual void ad_showNativeExpress(std::string_view adId, std::int64_t positionId, double width, double height,
                                    double x, double y, bool needClose) = 0;
  // True when an ad was removed; a removal is posted as "e_middle_ad_clear".
  virtual bool ad_clearNative(std::string_view adId, std::int64_t positionId) = 0;
  virtual bool ad_clearInterstitial(std::string_view adId, std::int64_t positionId) = 0;
  virtual bool ad_clearBanner(std::string_view adId, std::int64_t positionId) = 0;
  virtual bool ad_clearNativeExpress(std::string_view adId, std::int64_t positionId) = 0;
  virtual bool ad_clearVideo(std::string_view adId, std::int64_t positionId) = 0;
  virtual void ad_clearAll() = 0;
  virtual void ad_setNativeVisible(std::int64_t positionId, bool visible) = 0;
  virtual void ad_setBannerVisible(std::int64_t positionId, bool visible) = 0;
  virtual void ad_setNativeExpressVisible(std::int64_t positionId, bool visible) = 0;

  // --- payment
  // Starts the native payment (price in fen); the order id of the payment started, empty when
  // it could not start. The result comes back through Pay_callBack to the didPay handler.
  virtual std::string pay_pay(std::int64_t uid, std::int64_t goodsId, std::int64_t price, int payType,
                              std::string_view productName, std::string_view productDesc, std::int64_t orderRandNum,
                              std::int64_t give, std::string_view orderId) = 0;
  // The pay types a stand-in for the platform payment answers this run (the desktop's chosen
  // answer), none without a stand-in. While one answers, the pay manager offers no debug pay
  // types of its own, and it offers these types where the deployment's parameters name none
  // (offline, before any parameters came): the stand-in answers every payment, online or not.
  virtual std::vector<std::int64_t> pay_getStandInPayTypeIdList() { return {}; }
  bool pay_isAnsweredByStandIn() { return !pay_getStandInPayTypeIdList().empty(); }
  virtual void pay_setWechat(std::string_view variant) = 0;
  // Goods billing ids allowed for SMS payment; empty allows all.
  virtual std::vector<std::int64_t> pay_getEnableSmsPayGoodsIdList() = 0;
  virtual void pay_setGoodsJfidListString(std::string_view jfidList) = 0;
  virtual bool device_isSupportSmsPay() = 0;

  // --- sharing (type 0 WeChat moments, otherwise a WeChat chat)
  virtual ShareAnswer share_text2WX(std::string_view text, int type) = 0;
  virtual ShareAnswer share_web2WX(std::string_view url, std::string_view title, std::string_view description,
                                   std::string_view thumbPath, int type) = 0;
  virtual ShareAnswer share_image2WX(std::string_view imagePath, int type) = 0;
  virtual ShareAnswer share_web2QQ(std::string_view url, std::string_view title, std::string_view description,
                                   std::string_view thumbPath) = 0;
  virtual ShareAnswer share_web2QZone(std::string_view url, std::string_view title, std::string_view description,
                                      std::string_view thumbPath) = 0;

  // --- the outside analytics service; no answers
  virtual void st_beginLogPageView(std::string_view page) = 0;
  virtual void st_endLogPageView(std::string_view page) = 0;
  virtual void st_event(std::string_view eventId, std::string_view label = {}) = 0;
  virtual void st_beginEvent(std::string_view eventId, std::string_view label = {}) = 0;
  virtual void st_endEvent(std::string_view eventId, std::string_view label = {}) = 0;
  virtual void st_pay(double cash, std::int64_t source, std::string_view itemId, std::int64_t amount, double price) = 0;
  virtual void st_buy(std::string_view itemId, std::int64_t amount, double price) = 0;
  virtual void st_use(std::string_view itemId, std::int64_t amount, double price) = 0;
  virtual void st_bonus(std::string_view itemId, std::int64_t amount, double price, std::int64_t source) = 0;
  virtual void st_setUserLevel(std::int64_t level) = 0;
  virtual void st_onProfileSignIn(std::string_view provider, std::string_view userId) = 0;

  // --- push and local notifications
  // The push service's device token; empty when there is none.
  virtual std::string device_getPushToken() = 0;
  // The six tag operations answer later with their "e_middle_push_..._result" {code, msg}.
  virtual void device_getPushTags() = 0;
  virtual void device_getPushWeightedTags() = 0;
  virtual void device_addPushTags(std::string_view tags) = 0;
  virtual void device_deletePushTags(std::string_view tags) = 0;
  virtual void device_addPushWeightedTags(std::string_view tags) = 0;
  virtual void device_deletePushWeightedTags(std::string_view tags) = 0;
  // Plans a local notification `delay` seconds from now.
  virtual bool device_notification(std::string_view title, std::string_view content, double delay) = 0;
  virtual bool device_clearAllNotification() = 0;
  // JSON text of the notifications shown / opened, each {title, content, date}; "{}" when none.
  virtual std::string device_getNotificationSent() = 0;
  virtual std::string device_getNotificationClicked() = 0;
  virtual void device_clearNotificationSent() = 0;
  virtual void device_clearNotificationClicked() = 0;

  // --- speech. The host answers with "e_middle_speech_record_start" / "..._finish".
  virtual bool speech_startRecord() = 0;
  virtual bool speech_stopRecord(bool isCancel) = 0;

 protected:
  // The folders a path handed back by the host may lie in: the writable folder and the
  // user-data folder.
  std::vector<std::string> hostFileRoots();
  void post(std::string_view event, const Value& data);
  // "e_middle_ad_clear" with the kind, the ad id and the position.
  void postAdCleared(int adType, std::string_view adId, std::int64_t positionId);
  // "e_middle_ad_clear" for every ad.
  void postAllAdsCleared();
  // The stored debug channel id; always 0 in a release build, which never reads the store.
  std::int64_t storedDebugChannelId() const;

  AppMiddleServices services_;

 private:
  std::shared_ptr<HostCallbacks> callbacks_;
};

// The platform name of this build: "android", "ios", or the desktop system's name.
std::string_view currentPlatformName();

// The bridge of `platformName`: "ios", "android", otherwise the desktop's. Not yet initialised.
std::unique_ptr<AppMiddleMgr> createAppMiddleMgr(std::string_view platformName,
                                                 AppMiddleServices services = defaultAppMiddleServices());

// The bridge of the running platform. Made (for currentPlatformName, not initialised) on first
// use when start-up has not bound one.
AppMiddleMgr& gAppMiddleMgr();
// Binds `bridge` as gAppMiddleMgr and returns the one bound before (null when none).
std::unique_ptr<AppMiddleMgr> setAppMiddleMgr(std::unique_ptr<AppMiddleMgr> bridge);
// The start-up step: chooses the bridge by `platformName`, binds it, runs its init and hands its
// user-data folder to the stores and logs (setUserDataSavePath), the one place they take it from.
AppMiddleMgr& initAppMiddleMgr(std::string_view platformName = currentPlatformName());

}  // namespace mj
