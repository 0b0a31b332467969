// The controller's advertising and sharing entry points: which presentation an ad of a position
// gets (the native host, an in-panel view, the ad dialog), the native display with its size and
// place, the desktop placeholder, and the two WeChat shares.

#include <cstdio>
#include <map>

#include "app/GlobalMgr.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "engine/render/RenderTexture.h"

namespace mj {
namespace {

constexpr std::int64_t kRewardedVideo = 5;
constexpr std::int64_t kBanner = 3;
constexpr std::int64_t kPanelScheme = 3;
constexpr std::int64_t kNativeVideoScheme = 4;
constexpr int kTestAdTagBase = 10000;
constexpr int kTestAdDepth = 1000;
constexpr const char* kCaptureFile = "KOLTCaptureScreen.jpg";
constexpr int kWeChatChat = 1;

// The map is a function-local static, created on first use, so views may register during static
// initialisation in whatever order. The transparent comparator lets `find` take a string view
// without building a string.
std::map<std::string, ControllerBase::AdViewFactory, std::less<>>& adViews() {
  static std::map<std::string, ControllerBase::AdViewFactory, std::less<>> factories;
  return factories;
}

std::shared_ptr<eng::Node> makeAdView(std::string_view path, const Value& params) {
  // An unregistered path and an empty factory are treated alike: the path is logged and null
  // returned, which callers must accept.
  auto it = adViews().find(path);
  if (it == adViews().end() || !it->second) {
    print_app("no ad view registered under " + std::string(path));
    return nullptr;
  }
  return it->second(params);
}

// The phones draw ads natively; every other build draws a placeholder too.
bool isDesktopBuild() {
  const std::string_view platform = currentPlatformName();
  return platform != "android" && platform != "ios";
}

Value sizeValue(double width, double height) { return Value::map({{"width", width}, {"height", height}}); }

}  // namespace

void ControllerBase::registerAdView(std::string path, AdViewFactory factory) {
  // Registering a path again replaces its earlier factory.
  adViews()[std::move(path)] = std::move(factory);
}

// Picks the presentation from the ad's type and UI scheme. An empty result means nothing was
// shown. A view is returned only for the in-panel case, where the caller has to place it; the
// other successful cases return a null view because the ad appears elsewhere.
ControllerBase::AdShown ControllerBase::showAdvertisement(std::int64_t positionId, bool isTest,
                                                          const Value& adPanelInfo) {
  AdvertisementManager& ads = gMgr().getAdvertisementManager();
  const Value* ad = ads.getAndModAdInfoByPosition(positionId);
  if (!ad) return {};
  const std::int64_t adType = (*ad)["adType"].asInt();
  const Value& uiId = (*ad)["uiId"];
  // This pair goes straight to the native display and must be tested before the scheme lookup,
  // which it does not need.
  if (adType == kRewardedVideo && uiId.asInt() == kNativeVideoScheme) {
    loadAndShowAd(positionId);
    return {true, nullptr};
  }
  // A `uiId` that is not a number counts as having no scheme, the same as a pair the lookup does
  // not know.
  const auto scheme = uiId.isNumber() ? AdvertisementManager::getAdUIConfig(uiId.asInt(), adType) : std::nullopt;
  if (!scheme) {
    showToast("广告类型和UI方案不匹配 uiId = " + uiId.toString() + " adType = " + std::to_string(adType));
    // The mismatch is also reported to the ad manager, so the failure is recorded beyond the
    // toast.
    ads.didAdShowFail(positionId, adType, Value("######" + std::to_string(positionId) + "##广告类型和UI方案不匹配"));
    return {};
  }
  Value params = Value::map({{"positionId", positionId}, {"adType", adType}, {"uiId", uiId}, {"isTest", isTest}});
  // The panel view is used only when the scheme does not block; a blocking scheme goes to the
  // dialog even with this `uiId`.
  if (!scheme->block && uiId.asInt() == kPanelScheme) {
    params.set("adPanelInfo", adPanelInfo);
    return {true, makeAdView("ADNormalLayer", params)};
  }
  params.set("hasBlock", scheme->block);
  if (alertRootLayer_) alertRootLayer_->showRegisteredView("ADAlertLayer", params, false);
  return {true, nullptr};
}

void ControllerBase::loadAndShowAd(std::int64_t positionId, const Value& options) {
  AdvertisementManager& ads = gMgr().getAdvertisementManager();
  const Value* ad = ads.getAdInfoByPositionId(positionId);
  if (!ad) return;
  // The ad is closable by default; only an explicit boolean false turns that off.
  const bool needClose = !(options["needClose"].isBool() && !options["needClose"].asBool());
  double width = 540;
  double height = 90;
  if (options["adSize"].isMap()) {
    // Each dimension falls back separately: a size map with only a width of 600 gives 600 by 90.
    width = options["adSize"]["width"].asDouble(width);
    height = options["adSize"]["height"].asDouble(height);
  }
  const std::int64_t adType = (*ad)["adType"].asInt();
  if (adType == kBanner) {
    AppMiddleMgr& bridge = gAppMiddleMgr();
    // The minimum is given in device-independent units and converted to design pixels, so it
    // varies with the screen.
    const double minWidth = bridge.getDipXToDesignXPx(300);
    const double minHeight = bridge.getDipYToDesignYPx(50);
    if (width < minWidth && height < minHeight) {
      width = minWidth;
      height = minHeight;
    }
  }
  double x = 0;
  double y = 0;
  if (options["adPos"].isMap()) {
    x = options["adPos"]["x"].asDouble();
    y = options["adPos"]["y"].asDouble();
  } else {
    const eng::Size screen = screenSize();
    // Centres the ad using its final size, so this must follow the banner adjustment. On a screen
    // 1280 wide, an ad of 540 starts at 640 - 270 = 370.
    x = screen.width / 2.0 - width / 2.0;
    y = screen.height / 2.0 - height / 2.0;
  }
  if (isDesktopBuild()) {
    showTestAd(Value::map({{"positionId", positionId},
                           {"adType", adType},
                           {"adSize", sizeValue(width, height)},
                           {"adPos", Value::map({{"x", x}, {"y", y}})},
                           {"needClose", needClose}}));
  }
  ads.showAdView(positionId, x, y, width, height, needClose);
}

void ControllerBase::showTestAd(const Value& params) {
  if (!alertRootLayer_) return;
  // One tag per position: position 12 gets 10012. Showing the same position again therefore
  // replaces its placeholder, while those of other positions stay.
  const int tag = kTestAdTagBase + static_cast<int>(params["positionId"].asInt());
  // Removed before the new view is made, so the old placeholder goes even when no factory is
  // registered.
  alertRootLayer_->removeChildByTag(tag);
  if (auto node = makeAdView("ADTestNode", params)) {
    node->setTag(tag);
    alertRootLayer_->addChild(node, kTestAdDepth);
  }
}

void ControllerBase::shareScreenToWX() {
  std::string path;
  // The capture fills `path` with the file's location, which the share below needs; on failure
  // nothing is sent.
  if (!eng::captureScreen(kCaptureFile, &path)) {
    showToast("分享失败");
    return;
  }
  const ShareAnswer answer = gAppMiddleMgr().share_image2WX(path, kWeChatChat);
  // The toast is for an installed app that could not share. An unknown install state counts as not
  // installed and shows nothing here.
  if (!answer.success && answer.appInstalled.value_or(false)) showToast("不支持分享图片到微信");
}

void ControllerBase::shareScreenToWXWeb() {
  const SceneServices& s = sceneServices();
  AppMiddleMgr& bridge = gAppMiddleMgr();
  char link[1024];
  // The channel is appended with its own question mark, so the configured address must not already
  // carry a query.
  std::snprintf(link, sizeof link, "%s?channel=%lld", s.gameParam("shareUrl").asString().c_str(),
                static_cast<long long>(bridge.device_getChannelId()));
  const ShareAnswer answer = bridge.share_web2WX(link, s.gameParam("shareTitle").asString(),
                                                 s.gameParam("shareDescription").asString(), "", kWeChatChat);
  if (!answer.success && answer.appInstalled.value_or(false)) showToast("不支持分享到微信");
}

}  // namespace mj
