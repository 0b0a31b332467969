#pragma once
// The desktop's device bridge: no host app, so each operation gives the desktop's fixed answer,
// does nothing, or answers as a failure the caller already handles. Where a caller waits for
// the host's later answer (push tags, the social centre) or for the host's work on an ad
// (clearing, showing and hiding), the bridge posts that answer itself at once.
//
// The desktop's answers:
//   user-data folder   the engine's writable folder
//   channel id         999 (a stored debug channel id above 0 in debug builds)
//   version code       23201, version "t.2.32.1"
//   device             name "Simulator Mac", info "Simulator Mac|Mac 10|1136*640",
//                      IMEI "simulator", UDID the MD5 of the user-data folder,
//                      UUID "mac_" and that MD5
//   app                name "云杉麻将", package "com.rovan.velmora.simulator", not an App Store
//                      build, no mute preference (0), configuration texts their defaults
//   network            Wi-Fi (network type 1, connection type 1), operator 0
//   audio suffix       "mp3"
//   everything the phone does (calls, camera, clipboard, installs, shares, payment, SMS,
//   notifications, speech, ad SDK): false, empty, or nothing; the push token is empty, the
//   notification lists "{}"
//   payment             none, unless the environment variable MJ_DESKTOP_PAY chooses how a
//                       pretend host answers every payment: "success" (submitted; the pay
//                       server's answer or push then settles the order), "cancel" (the player
//                       closed the pay screen) or "fail" (the channel refused); the answer comes
//                       back through Pay_callBack as a phone's would; while it is set the
//                       debug build offers no test pay types, and Alipay and WeChat pay are
//                       offered where no parameters name the pay types (offline)

#include "app/utils/bridge/AppMiddleMgr.h"

namespace mj {

inline constexpr std::int64_t kDesktopChannelId = 999;
inline constexpr std::int64_t kDesktopVersionCode = 23201;
inline constexpr std::string_view kDesktopVersion = "t.2.32.1";
inline constexpr std::string_view kDesktopDeviceName = "Simulator Mac";
inline constexpr std::string_view kDesktopDeviceInfo = "Simulator Mac|Mac 10|1136*640";
inline constexpr std::string_view kDesktopImei = "simulator";
inline constexpr std::string_view kDesktopUuidPrefix = "mac_";
inline constexpr std::string_view kDesktopAppName = "云杉麻将";
inline constexpr std::string_view kDesktopPackageName = "com.rovan.velmora.simulator";
inline constexpr const char* kDesktopPayEnv = "MJ_DESKTOP_PAY";
// The id the desktop's pretend pay host gives an order the client did not number itself:
// "desktop_<unix time>_<goods>_<n>", with n drawn afresh for each order, so no two runs share one.
std::string desktopOrderId(std::int64_t goodsId);

// How the desktop answers a payment (MJ_DESKTOP_PAY, read at every payment).
enum class DesktopPayAnswer { None, Success, Cancel, Fail };
DesktopPayAnswer desktopPayAnswer();
// The Pay_callBack text of a pretend host's answer to a payment.
std::string desktopPayCallbackText(DesktopPayAnswer answer, std::int64_t uid, std::int64_t goodsId, std::int64_t price,
                                   int payType, const std::string& orderId);

class AppMiddleManager : public AppMiddleMgr {
 public:
  explicit AppMiddleManager(AppMiddleServices services = defaultAppMiddleServices());

  std::string_view platformName() const override { return "desktop"; }

  std::string getAudioFileSuffix() override { return "mp3"; }
  std::string device_getUserDataSavePath() override;
  std::int64_t device_getChannelId() override;
  std::int64_t device_getVersionCode() override { return kDesktopVersionCode; }
  std::string device_getVersion() override { return std::string(kDesktopVersion); }
  std::string config_getStringForKey(std::string_view key, std::string_view defaultText = {}) override;
  int app_getMuteStatus() override { return 0; }
  std::string device_getDeviceName() override { return std::string(kDesktopDeviceName); }
  std::string device_getDeviceInfo() override { return std::string(kDesktopDeviceInfo); }
  std::string device_getUDID() override;
  std::string device_getIMEI() override { return std::string(kDesktopImei); }
  std::string device_getUUID() override;
  std::string app_getAppName() override { return std::string(kDesktopAppName); }
  std::string app_getPackageName() override { return std::string(kDesktopPackageName); }
  int device_getOperator() override { return 0; }
  int device_getApnType() override { return 1; }
  int app_getNetworkType() override { return 1; }
  bool app_isAppStore() override { return false; }
  double getDipXToDesignXPx(double x) override;
  double getDipYToDesignYPx(double y) override;

  bool device_callService(std::int64_t, std::string_view) override { return false; }
  bool device_camera(int = 0) override { return false; }
  void device_vibrate(double) override {}
  bool device_copyString(std::string_view) override { return false; }
  std::string device_getPasteString() override { return {}; }
  bool app_exit() override { return false; }
  void app_goToSocialCenter() override;
  bool rateToMarketApp(std::string_view, std::string_view) override { return false; }
  bool isApplicationExist(std::string_view) override { return false; }
  bool apk_checkInstall(std::string_view) override { return false; }
  bool apk_install(std::string_view, std::string_view) override { return false; }
  bool checkInstallWeChat() override { return false; }
  void update_player_more_info(std::string_view, std::string_view, std::string_view) override {}

  bool ad_getIsHasSdk() override { return false; }
  void ad_loadAndShowNative(std::string_view, std::int64_t, double, double, double, double, std::string_view, bool,
                            bool) override {}
  void ad_loadAndShowNativeExpress(std::string_view, std::int64_t, double, double, double, double, bool,
                                   bool) override {}
  void ad_loadAndShowBanner(std::string_view, std::int64_t, double, double, double, double, bool) override {}
  void ad_loadAndShowInterstitial(std::string_view, std::int64_t) override {}
  void ad_loadAndShowVideo(std::string_view, std::int64_t) override {}
  void ad_loadNative(std::string_view, std::int64_t) override {}
  void ad_loadInterstitial(std::string_view, std::int64_t) override {}
  void ad_loadBanner(std::string_view, std::int64_t) override {}
  void ad_loadNativeExpress(std::string_view, std::int64_t) override {}
  void ad_loadVideo(std::string_view, std::int64_t) override {}
  void ad_showNative(std::string_view, std::int64_t, double, double, double, double, std::string_view, bool) override {}
  void ad_showInterstitial(std::string_view, std::int64_t) override {}
  void ad_showVideo(std::string_view, std::int64_t) override {}
  void ad_showBanner(std::int64_t, double, double, double, double) override {}
  void ad_showNativeExpress(std::string_view, std::int64_t, double, double, double, double, bool) override {}
  // Each posts "e_middle_ad_clear" in place of the host's removal, and answers true: the
  // desktop's stand-in views close on that event.
  bool ad_clearNative(std::string_view adId, std::int64_t positionId) override;
  bool ad_clearInterstitial(std::string_view adId, std::int64_t positionId) override;
  bool ad_clearBanner(std::string_view adId, std::int64_t positionId) override;
  bool ad_clearNativeExpress(std::string_view adId, std::int64_t positionId) override;
  bool ad_clearVideo(std::string_view adId, std::int64_t positionId) override;
  void ad_clearAll() override;
  // Each posts "e_middle_ad_visible" {positionId, visible}.
  void ad_setNativeVisible(std::int64_t positionId, bool visible) override;
  void ad_setBannerVisible(std::int64_t positionId, bool visible) override;
  void ad_setNativeExpressVisible(std::int64_t positionId, bool visible) override;

  // Nothing (the payment cannot start) unless MJ_DESKTOP_PAY chooses an answer; then the order
  // id (the one given, else a new local one) and the answer through Pay_callBack.
  std::string pay_pay(std::int64_t uid, std::int64_t goodsId, std::int64_t price, int payType, std::string_view name,
                      std::string_view desc, std::int64_t randNum, std::int64_t give,
                      std::string_view orderId) override;
  // Alipay and WeChat pay while MJ_DESKTOP_PAY chooses an answer (the channels of a phone's pay
  // host), none otherwise: the developer who set it expects every payment to get that answer,
  // offline too, so it holds over the debug setting that offers the test pay types.
  std::vector<std::int64_t> pay_getStandInPayTypeIdList() override;
  void pay_setWechat(std::string_view) override {}
  std::vector<std::int64_t> pay_getEnableSmsPayGoodsIdList() override { return {}; }
  void pay_setGoodsJfidListString(std::string_view) override {}
  bool device_isSupportSmsPay() override { return false; }

  ShareAnswer share_text2WX(std::string_view, int) override { return {}; }
  ShareAnswer share_web2WX(std::string_view, std::string_view, std::string_view, std::string_view, int) override {
    return {};
  }
  ShareAnswer share_image2WX(std::string_view, int) override { return {}; }
  ShareAnswer share_web2QQ(std::string_view, std::string_view, std::string_view, std::string_view) override {
    return {};
  }
  ShareAnswer share_web2QZone(std::string_view, std::string_view, std::string_view, std::string_view) override {
    return {};
  }

  void st_beginLogPageView(std::string_view) override {}
  void st_endLogPageView(std::string_view) override {}
  void st_event(std::string_view, std::string_view = {}) override {}
  void st_beginEvent(std::string_view, std::string_view = {}) override {}
  void st_endEvent(std::string_view, std::string_view = {}) override {}
  // Only logs the payment.
  void st_pay(double cash, std::int64_t source, std::string_view itemId, std::int64_t amount, double price) override;
  void st_buy(std::string_view, std::int64_t, double) override {}
  void st_use(std::string_view, std::int64_t, double) override {}
  void st_bonus(std::string_view, std::int64_t, double, std::int64_t) override {}
  void st_setUserLevel(std::int64_t) override {}
  void st_onProfileSignIn(std::string_view, std::string_view) override {}

  std::string device_getPushToken() override { return {}; }
  // The six tag operations post their answer at once: code 404, msg "设备不支持".
  void device_getPushTags() override;
  void device_getPushWeightedTags() override;
  void device_addPushTags(std::string_view tags) override;
  void device_deletePushTags(std::string_view tags) override;
  void device_addPushWeightedTags(std::string_view tags) override;
  void device_deletePushWeightedTags(std::string_view tags) override;
  bool device_notification(std::string_view, std::string_view, double) override { return false; }
  bool device_clearAllNotification() override { return false; }
  std::string device_getNotificationSent() override { return "{}"; }
  std::string device_getNotificationClicked() override { return "{}"; }
  void device_clearNotificationSent() override {}
  void device_clearNotificationClicked() override {}

  bool speech_startRecord() override { return false; }
  bool speech_stopRecord(bool) override { return false; }

 private:
  void postUnsupported(std::string_view event);
};

}  // namespace mj
