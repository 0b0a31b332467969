#include "app/utils/bridge/AppMiddleDesktop.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>

#include "app/configs/BuildConfig.h"
#include "app/configs/PayTypeIdConfig.h"
#include "app/utils/bridge/AppMiddleEvents.h"
#include "app/utils/bridge/BridgeLog.h"
#include "app/utils/bridge/BridgeText.h"
#include "app/utils/bridge/HostCallbacks.h"
#include "platform/crypto/Md5.h"

namespace mj {

AppMiddleManager::AppMiddleManager(AppMiddleServices services) : AppMiddleMgr(std::move(services)) {}

std::string AppMiddleManager::device_getUserDataSavePath() {
  return withTrailingSlash(services_.writablePath ? services_.writablePath() : std::string{});
}

std::int64_t AppMiddleManager::device_getChannelId() {
  return resolveChannelId(kDesktopChannelId, storedDebugChannelId(), kIsRelease);
}

std::string AppMiddleManager::config_getStringForKey(std::string_view, std::string_view defaultText) {
  return std::string(defaultText);
}

std::string AppMiddleManager::device_getUDID() { return md5Hex(device_getUserDataSavePath()); }

std::string AppMiddleManager::device_getUUID() {
  return std::string(kDesktopUuidPrefix) + md5Hex(device_getUserDataSavePath());
}

double AppMiddleManager::getDipXToDesignXPx(double x) {
  const double scale = services_.contentScale ? services_.contentScale() : 1.0;
  return scale > 0.0 ? x / scale : x;
}

double AppMiddleManager::getDipYToDesignYPx(double y) { return getDipXToDesignXPx(y); }

void AppMiddleManager::app_goToSocialCenter() { postUnsupported(kMiddleGoToSocialCenter); }

bool AppMiddleManager::ad_clearNative(std::string_view adId, std::int64_t positionId) {
  postAdCleared(AdType::kNative, adId, positionId);
  return true;
}

bool AppMiddleManager::ad_clearInterstitial(std::string_view adId, std::int64_t positionId) {
  postAdCleared(AdType::kInterstitial, adId, positionId);
  return true;
}

bool AppMiddleManager::ad_clearBanner(std::string_view adId, std::int64_t positionId) {
  postAdCleared(AdType::kBanner, adId, positionId);
  return true;
}

bool AppMiddleManager::ad_clearNativeExpress(std::string_view adId, std::int64_t positionId) {
  postAdCleared(AdType::kNativeExpress, adId, positionId);
  return true;
}

bool AppMiddleManager::ad_clearVideo(std::string_view adId, std::int64_t positionId) {
  postAdCleared(AdType::kVideo, adId, positionId);
  return true;
}

void AppMiddleManager::ad_clearAll() { postAllAdsCleared(); }

void AppMiddleManager::ad_setNativeVisible(std::int64_t positionId, bool visible) {
  post(kMiddleAdVisible, Value::map({{"positionId", positionId}, {"visible", visible}}));
}

void AppMiddleManager::ad_setBannerVisible(std::int64_t positionId, bool visible) {
  ad_setNativeVisible(positionId, visible);
}

void AppMiddleManager::ad_setNativeExpressVisible(std::int64_t positionId, bool visible) {
  ad_setNativeVisible(positionId, visible);
}

void AppMiddleManager::st_pay(double cash, std::int64_t source, std::string_view itemId, std::int64_t amount,
                              double price) {
  bridgeInfo("st_pay cash=" + std::to_string(cash) + " source=" + std::to_string(source) + " itemId=" +
             std::string(itemId) + " amount=" + std::to_string(amount) + " price=" + std::to_string(price));
}

DesktopPayAnswer desktopPayAnswer() {
  const char* value = std::getenv(kDesktopPayEnv);
  const std::string answer = value ? value : "";
  if (answer == "success") return DesktopPayAnswer::Success;
  if (answer == "cancel") return DesktopPayAnswer::Cancel;
  if (answer == "fail") return DesktopPayAnswer::Fail;
  return DesktopPayAnswer::None;
}

std::string desktopPayCallbackText(DesktopPayAnswer answer, std::int64_t uid, std::int64_t goodsId, std::int64_t price,
                                   int payType, const std::string& orderId) {
  // A phone host's codes: 200 submitted, -1 cancelled by the player, anything else refused.
  std::string code = "200";
  std::string message = "支付成功";
  std::string errcode;
  if (answer == DesktopPayAnswer::Cancel) {
    code = "-1";
    message = "用户取消支付";
    errcode = "cancel";
  } else if (answer == DesktopPayAnswer::Fail) {
    code = "500";
    message = "支付失败";
    errcode = "desktop_fail";
  }
  return code + "|" + message + "|" + std::to_string(uid) + "|" + std::to_string(goodsId) + "|" +
         std::to_string(price) + "|" + std::to_string(payType) + "|" + orderId + "|||" + errcode;
}

std::string desktopOrderId(std::int64_t goodsId) {
  // The pay server delivers an order id once: a number counted per run made the same id in two
  // runs that bought the same goods within one second, and the second purchase was taken for
  // the first and given nothing. A fresh draw per order keeps ids apart across runs.
  static std::random_device device;
  const std::uint64_t draw = (static_cast<std::uint64_t>(device()) << 31) ^ device();
  return "desktop_" + std::to_string(static_cast<long long>(std::time(nullptr))) + "_" + std::to_string(goodsId) + "_" +
         std::to_string(draw % 1000000000000ULL + 1);
}

std::string AppMiddleManager::pay_pay(std::int64_t uid, std::int64_t goodsId, std::int64_t price, int payType,
                                      std::string_view, std::string_view, std::int64_t, std::int64_t,
                                      std::string_view orderId) {
  const DesktopPayAnswer answer = desktopPayAnswer();
  if (answer == DesktopPayAnswer::None) return {};
  const std::string id = !orderId.empty() ? std::string(orderId) : desktopOrderId(goodsId);
  bridgeInfo("pay_pay answered by " + std::string(kDesktopPayEnv) + " for order " + id);
  // The host callbacks hand the answer to the pay manager after their own delay, by then the
  // pay manager keeps the order this call starts.
  Pay_callBack(desktopPayCallbackText(answer, uid, goodsId, price, payType, id));
  return id;
}

std::vector<std::int64_t> AppMiddleManager::pay_getStandInPayTypeIdList() {
  if (desktopPayAnswer() == DesktopPayAnswer::None) return {};
  return {PayType::kAlipay, PayType::kWeixinPay};
}

void AppMiddleManager::device_getPushTags() { postUnsupported(kMiddlePushGetTagsResult); }
void AppMiddleManager::device_getPushWeightedTags() { postUnsupported(kMiddlePushGetWeightedTagsResult); }
void AppMiddleManager::device_addPushTags(std::string_view) { postUnsupported(kMiddlePushAddTagsResult); }
void AppMiddleManager::device_deletePushTags(std::string_view) { postUnsupported(kMiddlePushDeleteTagsResult); }
void AppMiddleManager::device_addPushWeightedTags(std::string_view) {
  postUnsupported(kMiddlePushAddWeightedTagsResult);
}
void AppMiddleManager::device_deletePushWeightedTags(std::string_view) {
  postUnsupported(kMiddlePushDeleteWeightedTagsResult);
}

void AppMiddleManager::postUnsupported(std::string_view event) {
  post(event, Value::map({{"code", kMiddleCodeUnsupported}, {"msg", kMiddleUnsupportedText}}));
}

}  // namespace mj
