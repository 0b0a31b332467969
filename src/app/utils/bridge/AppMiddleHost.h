#pragma once
// What the two phone bridges share: every operation is one call into the native host app,
// described as a HostCall (method name, typed and named arguments, kind of answer), with the
// answers the client relies on when the host does not answer. The platform classes only turn
// a HostCall into their native call (a JNI static method, an Objective-C class method) and give
// the few answers that differ by platform.
//
// Host method names are the operation names. Answers asked once are kept for the run (the
// user-data folder, channel id, version code, version, device name). A host that gives an
// answer of the wrong kind counts as not answering.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/utils/bridge/AppMiddleMgr.h"
#include "platform/value/Value.h"

namespace mj {

enum class HostArgKind { kBool, kInt, kFloat, kText };
enum class HostAnswer { kNone, kBool, kInt, kFloat, kText };

struct HostArg {
  std::string_view name;
  HostArgKind kind = HostArgKind::kText;
  Value value;
};

struct HostCall {
  std::string_view method;
  std::vector<HostArg> args;
  HostAnswer answer = HostAnswer::kNone;
};

HostArg hostBool(std::string_view name, bool value);
HostArg hostInt(std::string_view name, std::int64_t value);
HostArg hostFloat(std::string_view name, double value);
HostArg hostText(std::string_view name, std::string_view value);

// The app keys by which the host tells whether WeChat and QQ are installed (apk_checkInstall).
inline constexpr std::string_view kWeChatAppKey = "weixin";
inline constexpr std::string_view kQqAppKey = "mqq";

class AppMiddleHostBridge : public AppMiddleMgr {
 public:
  std::string device_getUserDataSavePath() override;
  std::int64_t device_getChannelId() override;
  std::int64_t device_getVersionCode() override;
  std::string device_getVersion() override;
  std::string config_getStringForKey(std::string_view key, std::string_view defaultText = {}) override;
  int app_getMuteStatus() override;
  std::string device_getDeviceName() override;
  std::string device_getDeviceInfo() override;
  std::string device_getUDID() override;
  std::string device_getIMEI() override;
  std::string device_getUUID() override;
  std::string app_getAppName() override;
  std::string app_getPackageName() override;
  int device_getOperator() override;
  int device_getApnType() override;
  int app_getNetworkType() override;
  double getDipXToDesignXPx(double x) override;
  double getDipYToDesignYPx(double y) override;

  bool device_callService(std::int64_t uid, std::string_view phoneNumber) override;
  bool device_camera(int imageType = 0) override;
  void device_vibrate(double duration) override;
  bool device_copyString(std::string_view text) override;
  std::string device_getPasteString() override;
  bool app_exit() override;
  // When the host cannot be asked, posts the answer at once: code 404, "设备不支持".
  void app_goToSocialCenter() override;
  bool rateToMarketApp(std::string_view appPackage, std::string_view marketPackage) override;
  bool isApplicationExist(std::string_view packageName) override;
  bool apk_checkInstall(std::string_view packageName) override;
  bool checkInstallWeChat() override;
  void update_player_more_info(std::string_view level, std::string_view nickname, std::string_view info) override;

  bool ad_getIsHasSdk() override;
  void ad_loadAndShowNative(std::string_view adId, std::int64_t positionId, double width, double height, double x,
                            double y, std::string_view style, bool needClose, bool isShowLastAd) override;
  void ad_loadAndShowNativeExpress(std::string_view adId, std::int64_t positionId, double width, double height,
                                   double x, double y, bool needClose, bool isShowLastAd) override;
  void ad_loadAndShowBanner(std::string_view adId, std::int64_t positionId, double width, double height, double x,
                            double y, bool needClose) override;
  void ad_loadAndShowInterstitial(std::string_view adId, std::int64_t positionId) override;
  void ad_loadAndShowVideo(std::string_view adId, std::int64_t positionId) override;
  void ad_loadNative(std::string_view adId, std::int64_t positionId) override;
  void ad_loadInterstitial(std::string_view adId, std::int64_t positionId) override;
  void ad_loadBanner(std::string_view adId, std::int64_t positionId) override;
  void ad_loadNativeExpress(std::string_view adId, std::int64_t positionId) override;
  void ad_loadVideo(std::string_view adId, std::int64_t positionId) override;
  void ad_showNative(std::string_view adId, std::int64_t positionId, double width, double height, double x, double y,
                     std::string_view style, bool needClose) override;
  void ad_showInterstitial(std::string_view adId, std::int64_t positionId) override;
  void ad_showVideo(std::string_view adId, std::int64_t positionId) override;
  void ad_showBanner(std::int64_t positionId, double width, double height, double x, double y) override;
  void ad_showNativeExpress(std::string_view adId, std::int64_t positionId, double width, double height, double x,
                            double y, bool needClose) override;
  // True when the host removed the ad; the removal is then posted as "e_middle_ad_clear".
  bool ad_clearNative(std::string_view adId, std::int64_t positionId) override;
  bool ad_clearInterstitial(std::string_view adId, std::int64_t positionId) override;
  bool ad_clearBanner(std::string_view adId, std::int64_t positionId) override;
  bool ad_clearNativeExpress(std::string_view adId, std::int64_t positionId) override;
  bool ad_clearVideo(std::string_view adId, std::int64_t positionId) override;
  void ad_clearAll() override;
  void ad_setNativeVisible(std::int64_t positionId, bool visible) override;
  void ad_setBannerVisible(std::int64_t positionId, bool visible) override;
  void ad_setNativeExpressVisible(std::int64_t positionId, bool visible) override;

  std::string pay_pay(std::int64_t uid, std::int64_t goodsId, std::int64_t price, int payType,
                      std::string_view productName, std::string_view productDesc, std::int64_t orderRandNum,
                      std::int64_t give, std::string_view orderId) override;
  void pay_setWechat(std::string_view variant) override;
  // The host's comma-separated list; a list with a piece that is not a whole number is refused
  // whole (logged), which allows all goods, as no answer does.
  std::vector<std::int64_t> pay_getEnableSmsPayGoodsIdList() override;
  void pay_setGoodsJfidListString(std::string_view jfidList) override;
  bool device_isSupportSmsPay() override;

  // Without the target app: posts its share result with code 404 and answers false twice.
  ShareAnswer share_text2WX(std::string_view text, int type) override;
  ShareAnswer share_web2WX(std::string_view url, std::string_view title, std::string_view description,
                           std::string_view thumbPath, int type) override;
  ShareAnswer share_image2WX(std::string_view imagePath, int type) override;
  ShareAnswer share_web2QQ(std::string_view url, std::string_view title, std::string_view description,
                           std::string_view thumbPath) override;
  ShareAnswer share_web2QZone(std::string_view url, std::string_view title, std::string_view description,
                              std::string_view thumbPath) override;

  void st_beginLogPageView(std::string_view page) override;
  void st_endLogPageView(std::string_view page) override;
  void st_event(std::string_view eventId, std::string_view label = {}) override;
  void st_beginEvent(std::string_view eventId, std::string_view label = {}) override;
  void st_endEvent(std::string_view eventId, std::string_view label = {}) override;
  void st_buy(std::string_view itemId, std::int64_t amount, double price) override;
  void st_use(std::string_view itemId, std::int64_t amount, double price) override;
  void st_bonus(std::string_view itemId, std::int64_t amount, double price, std::int64_t source) override;
  void st_setUserLevel(std::int64_t level) override;

  std::string device_getPushToken() override;
  // When the host cannot be asked, each posts its answer at once: code 404, "设备不支持".
  void device_getPushTags() override;
  void device_getPushWeightedTags() override;
  void device_addPushTags(std::string_view tags) override;
  void device_deletePushTags(std::string_view tags) override;
  void device_addPushWeightedTags(std::string_view tags) override;
  void device_deletePushWeightedTags(std::string_view tags) override;
  bool device_notification(std::string_view title, std::string_view content, double delay) override;
  bool device_clearAllNotification() override;
  std::string device_getNotificationSent() override;
  std::string device_getNotificationClicked() override;
  void device_clearNotificationSent() override;
  void device_clearNotificationClicked() override;

  bool speech_startRecord() override;
  bool speech_stopRecord(bool isCancel) override;

 protected:
  explicit AppMiddleHostBridge(AppMiddleServices services);

  // The platform's native call: the host's answer (absent for a call without one), or nothing
  // when the call could not be made.
  virtual std::optional<Value> invokeHost(const HostCall& call) = 0;
  // The device name for the host's answer (nothing: the host did not answer).
  virtual std::string deviceNameFor(const std::optional<std::string>& answer) const = 0;

  // Calls without an answer: true when the call was made.
  bool callHost(std::string_view method, std::vector<HostArg> args = {});
  std::optional<bool> askBool(std::string_view method, std::vector<HostArg> args = {});
  std::optional<std::int64_t> askInt(std::string_view method, std::vector<HostArg> args = {});
  std::optional<double> askFloat(std::string_view method, std::vector<HostArg> args = {});
  std::optional<std::string> askText(std::string_view method, std::vector<HostArg> args = {});

 private:
  std::optional<Value> ask(std::string_view method, std::vector<HostArg> args, HostAnswer answer);
  bool clearAd(std::string_view method, int adType, std::string_view adId, std::int64_t positionId);
  void askPushTags(std::string_view method, std::string_view resultEvent, std::optional<std::string_view> tags);
  ShareAnswer share(std::string_view method, std::vector<HostArg> args, std::string_view appKey,
                    std::string_view resultEvent);
  void postUnsupported(std::string_view event);

  std::optional<std::string> userDataSavePath_;
  std::optional<std::int64_t> channelId_;
  std::optional<std::int64_t> versionCode_;
  std::optional<std::string> version_;
  std::optional<std::string> deviceName_;
  std::optional<double> density_;
};

}  // namespace mj
