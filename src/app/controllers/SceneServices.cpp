#include "app/controllers/SceneServices.h"

#include <ctime>

#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/AlertTables.h"
#include "app/configs/fromExcel/GameParams.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/UrlOpener.h"
#include "app/models/account/AccountNames.h"
#include "app/models/authorize/AuthorizeManager.h"
#include "app/models/bag/BagManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/minigame/MiniGamesManager.h"
#include "app/models/st/STManager.h"
#include "app/models/toast/ToastManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/UiKit.h"
#include "app/utils/AppToLaunch.h"
#include "app/utils/AudioManager.h"
#include "app/utils/Log.h"
#include "app/utils/MsgBus.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "engine/files/FileUtils.h"

namespace mj {
namespace {

// The dialog texts, loaded on first use and kept for the run.
excel::AlertTable& alertTable() {
  static excel::AlertTable table = excel::AlertTable::load();
  return table;
}

template <class F>
void fill(F& member, F fallback) {
  if (!member) member = std::move(fallback);
}

}  // namespace

SceneServices defaultSceneServices() {
  SceneServices s;
  s.bus = []() -> MsgBus& { return appMsgBus(); };
  s.serverSeconds = [] { return RZTime::GetCurrentTime(); };
  s.deviceSeconds = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
  s.isRelease = [] { return kIsRelease; };
  s.isAndroid = [] { return std::string_view(currentPlatformName()) == "android"; };
  s.onlineSwitch = [](std::string_view key) { return gParamsManager().getBoolValueWithVersionCode(key); };
  s.appVersion = [] { return gAppMiddleMgr().device_getVersion(); };
  s.resVersion = [] { return std::to_string(gAppMiddleMgr().getResVersion()); };
  s.onlineText = [](std::string_view key) {
    const Value v = gParamsManager().getNormalValue(key);
    return v.isString() ? v.str() : v.isNumber() ? v.toString() : std::string();
  };
  s.playerUid = []() -> std::optional<std::string> {
    const Value uid = getValue(kUid);
    if (uid.isNumber() || (uid.isString() && !uid.str().empty())) return uid.toString();
    return std::nullopt;
  };

  s.enterScene = [](std::string_view name, const Value& params, bool instant) {
    GameApp* a = app();
    if (!a) return false;
    if (instant) return a->enterScene(name, params, std::string(), 0.0);
    return a->enterScene(name, params);
  };
  s.enterSceneWithFade = [](std::string_view name, const Value& params, double fadeSeconds) {
    GameApp* a = app();
    return a && a->enterScene(name, params, std::string("fade"), fadeSeconds);
  };
  s.checkIsSameDay = [] {
    if (GameApp* a = app()) a->checkIsSameDay();
  };
  s.playBackgroundMusic = [](const std::string& music) {
    if (music.empty()) {
      gAudioMgr().stopBackgroundMusic();
    } else {
      gAudioMgr().playBackgroundMusic(music);
    }
  };
  s.audioFileSuffix = [] { return uiKit().audioFileSuffix; };
  s.autoShowUpdateAlert = [] { AppToLaunch::autoShowUpdateAlert(); };
  s.checkUpdate = [](bool isAuto) { AppToLaunch::checkUpdate(isAuto); };
  s.loadAtlas = [](const std::string& plist) { addPVRSpriteFrames(plist); };
  s.unloadAtlas = [](const std::string& plist) { removePVRSpriteFrames(plist); };
  s.fullPath = [](const std::string& path) { return eng::FileUtils::instance().fullPathForFilename(path); };

  s.networkStatus = [] { return gNetworkManager().getNetStatus(); };
  s.lastLoginErrorText = []() -> std::optional<std::string> {
    const Value text = getValue(kNetworkErrorMsg);
    if (text.isString() && !text.str().empty()) return text.str();
    return std::nullopt;
  };

  s.alertData = [](std::int64_t id, const Value& fields) -> const Value* {
    return alertTable().getAlertData(id, fields);
  };
  s.gameParam = [](std::string_view key) { return getParamValue(key); };

  s.openUrl = [](const std::string& url) { openWebUrl(url); };
  return s;
}

namespace {

SceneServices& storage() {
  static SceneServices services = defaultSceneServices();
  return services;
}

}  // namespace

SceneServices& sceneServices() { return storage(); }

void setSceneServices(SceneServices given) {
  SceneServices d = defaultSceneServices();
  fill(given.bus, d.bus);
  fill(given.serverSeconds, d.serverSeconds);
  fill(given.deviceSeconds, d.deviceSeconds);
  fill(given.isRelease, d.isRelease);
  fill(given.isAndroid, d.isAndroid);
  fill(given.onlineSwitch, d.onlineSwitch);
  fill(given.appVersion, d.appVersion);
  fill(given.resVersion, d.resVersion);
  fill(given.onlineText, d.onlineText);
  fill(given.playerUid, d.playerUid);
  fill(given.enterScene, d.enterScene);
  fill(given.enterSceneWithFade, d.enterSceneWithFade);
  fill(given.checkIsSameDay, d.checkIsSameDay);
  fill(given.playBackgroundMusic, d.playBackgroundMusic);
  fill(given.audioFileSuffix, d.audioFileSuffix);
  fill(given.reportSceneDuration, d.reportSceneDuration);
  fill(given.autoShowUpdateAlert, d.autoShowUpdateAlert);
  fill(given.checkUpdate, d.checkUpdate);
  fill(given.loadAtlas, d.loadAtlas);
  fill(given.unloadAtlas, d.unloadAtlas);
  fill(given.fullPath, d.fullPath);
  fill(given.playerProfile, d.playerProfile);
  fill(given.isLogin, d.isLogin);
  fill(given.isLogining, d.isLogining);
  fill(given.loginAgain, d.loginAgain);
  fill(given.autoLoginAgain, d.autoLoginAgain);
  fill(given.initReconnect, d.initReconnect);
  fill(given.closeConnect, d.closeConnect);
  fill(given.setMaxReconnectCount, d.setMaxReconnectCount);
  fill(given.getMaxReconnectCount, d.getMaxReconnectCount);
  fill(given.getReconnectCount, d.getReconnectCount);
  fill(given.networkStatus, d.networkStatus);
  fill(given.platformLoginGateClosed, d.platformLoginGateClosed);
  fill(given.lastLoginErrorText, d.lastLoginErrorText);
  fill(given.alertData, d.alertData);
  fill(given.toastData, d.toastData);
  fill(given.gameParam, d.gameParam);
  fill(given.reportNetworkError, d.reportNetworkError);
  fill(given.reportGuideShowed, d.reportGuideShowed);
  fill(given.reportRankmatchAlertClicked, d.reportRankmatchAlertClicked);
  fill(given.isValidCurGuideStep, d.isValidCurGuideStep);
  fill(given.isGuideMainLineFinished, d.isGuideMainLineFinished);
  fill(given.saveGuideStepState, d.saveGuideStepState);
  fill(given.tutorialGuideInfo, d.tutorialGuideInfo);
  fill(given.marqueeSource, d.marqueeSource);
  fill(given.addMarqueeInfo, d.addMarqueeInfo);
  fill(given.requestMarqueeInfo, d.requestMarqueeInfo);
  fill(given.shareScreen, d.shareScreen);
  fill(given.rankmatchRuleText, d.rankmatchRuleText);
  fill(given.hallExists, d.hallExists);
  fill(given.quickEnterRoom, d.quickEnterRoom);
  fill(given.singleHallIds, d.singleHallIds);
  fill(given.openUrl, d.openUrl);
  fill(given.miniGameExists, d.miniGameExists);
  fill(given.setCurMiniGame, d.setCurMiniGame);
  fill(given.showsHomeRankmatchButton, d.showsHomeRankmatchButton);
  fill(given.rankmatchModelId, d.rankmatchModelId);
  fill(given.requestSaleItem, d.requestSaleItem);
  fill(given.requestSaleTimeItem, d.requestSaleTimeItem);
  fill(given.oldLevel, d.oldLevel);
  fill(given.newLevel, d.newLevel);
  fill(given.didShowLevelUp, d.didShowLevelUp);
  storage() = std::move(given);
}

}  // namespace mj
