/*
 * Gives the controllers one table of replaceable functions for what they need from the
 * application, such as time, scenes, sound, settings and alert texts. defaultSceneServices binds
 * them to the real managers; storage keeps the table in use, built from those defaults on first
 * access, and sceneServices hands out a reference to it. setSceneServices installs another table
 * after passing its members, each with the matching default, through fillUnbound.
 */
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
#include "app/utils/SeamFill.h"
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

}  // namespace

// The lambdas capture nothing and look up their manager or the app on each call, so building the
// table does not touch any of them. Members not assigned here, such as playerProfile and isLogin,
// keep whatever SceneServices itself gives them.
SceneServices defaultSceneServices() {
  SceneServices s;
  s.bus = []() -> MsgBus& { return appMsgBus(); };
  s.serverSeconds = [] { return RZTime::GetCurrentTime(); };
  // The device's own clock, which follows what the player sets on the device, so it can differ
  // from serverSeconds.
  s.deviceSeconds = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
  s.isRelease = [] { return kIsRelease; };
  s.isAndroid = [] { return std::string_view(currentPlatformName()) == "android"; };
  s.onlineSwitch = [](std::string_view key) { return gParamsManager().getBoolValueWithVersionCode(key); };
  s.appVersion = [] { return gAppMiddleMgr().device_getVersion(); };
  s.resVersion = [] { return std::to_string(gAppMiddleMgr().getResVersion()); };
  s.onlineText = [](std::string_view key) {
    // Only text and numbers count: a number is turned into its text, and any other kind of value
    // gives an empty string.
    const Value v = gParamsManager().getNormalValue(key);
    return v.isString() ? v.str() : v.isNumber() ? v.toString() : std::string();
  };
  s.playerUid = []() -> std::optional<std::string> {
    const Value uid = getValue(kUid);
    // A stored number counts as a uid whatever its value, 0 included, while an empty string counts
    // as none.
    if (uid.isNumber() || (uid.isString() && !uid.str().empty())) return uid.toString();
    return std::nullopt;
  };

  s.enterScene = [](std::string_view name, const Value& params, bool instant) {
    GameApp* a = app();
    // Without an app object no scene can be entered, and the caller learns it from the false.
    if (!a) return false;
    // Instant means an empty transition name and 0 seconds; the call below leaves both to the
    // app's default arguments.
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
    // An empty name is the request for silence, so callers need no separate stop function.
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

  // The lookup goes through alertTable, so the texts are loaded by the first alert asked for and
  // not when the services are built.
  s.alertData = [](std::int64_t id, const Value& fields) -> const Value* {
    return alertTable().getAlertData(id, fields);
  };
  s.gameParam = [](std::string_view key) { return getParamValue(key); };

  s.openUrl = [](const std::string& url) { openWebUrl(url); };
  return s;
}

namespace {

SceneServices& storage() {
  // setSceneServices later assigns into this same object, so a reference from sceneServices stays
  // valid and sees the new functions, while a function copied out earlier keeps its old binding.
  static SceneServices services = defaultSceneServices();
  return services;
}

}  // namespace

SceneServices& sceneServices() { return storage(); }

// Gaps are filled from fresh defaults and not from the table in use, so replacements do not add up
// over calls: give enterScene in one call and only openUrl in the next, and enterScene is back to
// its default.
void setSceneServices(SceneServices given) {
  SceneServices d = defaultSceneServices();
  // The members are listed by hand, so one added to SceneServices needs its own line here; without
  // it, a function the caller left unset would stay unset in the installed table.
  fillUnbound(given.bus, d.bus);
  fillUnbound(given.serverSeconds, d.serverSeconds);
  fillUnbound(given.deviceSeconds, d.deviceSeconds);
  fillUnbound(given.isRelease, d.isRelease);
  fillUnbound(given.isAndroid, d.isAndroid);
  fillUnbound(given.onlineSwitch, d.onlineSwitch);
  fillUnbound(given.appVersion, d.appVersion);
  fillUnbound(given.resVersion, d.resVersion);
  fillUnbound(given.onlineText, d.onlineText);
  fillUnbound(given.playerUid, d.playerUid);
  fillUnbound(given.enterScene, d.enterScene);
  fillUnbound(given.enterSceneWithFade, d.enterSceneWithFade);
  fillUnbound(given.checkIsSameDay, d.checkIsSameDay);
  fillUnbound(given.playBackgroundMusic, d.playBackgroundMusic);
  fillUnbound(given.audioFileSuffix, d.audioFileSuffix);
  // defaultSceneServices assigns nothing to reportSceneDuration, so the value offered here is just
  // what a plain SceneServices starts with.
  fillUnbound(given.reportSceneDuration, d.reportSceneDuration);
  fillUnbound(given.autoShowUpdateAlert, d.autoShowUpdateAlert);
  fillUnbound(given.checkUpdate, d.checkUpdate);
  fillUnbound(given.loadAtlas, d.loadAtlas);
  fillUnbound(given.unloadAtlas, d.unloadAtlas);
  fillUnbound(given.fullPath, d.fullPath);
  fillUnbound(given.playerProfile, d.playerProfile);
  fillUnbound(given.isLogin, d.isLogin);
  fillUnbound(given.isLogining, d.isLogining);
  fillUnbound(given.loginAgain, d.loginAgain);
  fillUnbound(given.autoLoginAgain, d.autoLoginAgain);
  fillUnbound(given.initReconnect, d.initReconnect);
  fillUnbound(given.closeConnect, d.closeConnect);
  fillUnbound(given.setMaxReconnectCount, d.setMaxReconnectCount);
  fillUnbound(given.getMaxReconnectCount, d.getMaxReconnectCount);
  fillUnbound(given.getReconnectCount, d.getReconnectCount);
  fillUnbound(given.networkStatus, d.networkStatus);
  fillUnbound(given.platformLoginGateClosed, d.platformLoginGateClosed);
  fillUnbound(given.lastLoginErrorText, d.lastLoginErrorText);
  fillUnbound(given.alertData, d.alertData);
  fillUnbound(given.toastData, d.toastData);
  fillUnbound(given.gameParam, d.gameParam);
  fillUnbound(given.reportNetworkError, d.reportNetworkError);
  fillUnbound(given.reportGuideShowed, d.reportGuideShowed);
  fillUnbound(given.reportRankmatchAlertClicked, d.reportRankmatchAlertClicked);
  fillUnbound(given.isValidCurGuideStep, d.isValidCurGuideStep);
  fillUnbound(given.isGuideMainLineFinished, d.isGuideMainLineFinished);
  fillUnbound(given.saveGuideStepState, d.saveGuideStepState);
  fillUnbound(given.tutorialGuideInfo, d.tutorialGuideInfo);
  fillUnbound(given.marqueeSource, d.marqueeSource);
  fillUnbound(given.addMarqueeInfo, d.addMarqueeInfo);
  fillUnbound(given.requestMarqueeInfo, d.requestMarqueeInfo);
  fillUnbound(given.shareScreen, d.shareScreen);
  fillUnbound(given.rankmatchRuleText, d.rankmatchRuleText);
  fillUnbound(given.hallExists, d.hallExists);
  fillUnbound(given.quickEnterRoom, d.quickEnterRoom);
  fillUnbound(given.singleHallIds, d.singleHallIds);
  fillUnbound(given.openUrl, d.openUrl);
  fillUnbound(given.miniGameExists, d.miniGameExists);
  fillUnbound(given.setCurMiniGame, d.setCurMiniGame);
  fillUnbound(given.showsHomeRankmatchButton, d.showsHomeRankmatchButton);
  fillUnbound(given.rankmatchModelId, d.rankmatchModelId);
  fillUnbound(given.requestSaleItem, d.requestSaleItem);
  fillUnbound(given.requestSaleTimeItem, d.requestSaleTimeItem);
  fillUnbound(given.oldLevel, d.oldLevel);
  fillUnbound(given.newLevel, d.newLevel);
  fillUnbound(given.didShowLevelUp, d.didShowLevelUp);
  // The fills work on the caller's copy, so the table in use changes in this one step, once the
  // new one is complete.
  storage() = std::move(given);
}

}  // namespace mj
