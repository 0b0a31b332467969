#pragma once
// What the scene framework (scenes, controllers, their components and root layers) asks of the
// rest of the app, one named seam each, so that every piece runs headless in tests. The
// application core's answers (bus, clocks, parameters, device, engine, content tables) are bound
// where the set is made (defaultSceneServices); every feature subsystem binds its own answers in
// its start-up step (account: login and profile; game modes: guide, halls, ranked matches; live
// operations: marquee and toasts; mini-game; commerce: sales; statistics).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/uikit/ProfileNode.h"
#include "app/utils/Seam.h"
#include "platform/value/Value.h"

namespace mj {

class MsgBus;
class MarqueeMessageSource;

struct SceneServices {
  // ---- bus and clocks
  Seam<MsgBus&()> bus{"SceneServices.bus", SeamOwner::kCore};  // the app's bus
  // RZTime, whole seconds
  Seam<std::int64_t()> serverSeconds{"SceneServices.serverSeconds", SeamOwner::kClock};
  // the device clock, whole seconds
  Seam<std::int64_t()> deviceSeconds{"SceneServices.deviceSeconds", SeamOwner::kClock};
  Seam<bool()> isRelease{"SceneServices.isRelease", SeamOwner::kCore};  // kIsRelease
  // the back key also comes as backspace
  Seam<bool()> isAndroid{"SceneServices.isAndroid", SeamOwner::kDevice};
  // gParamsManager's boolean values
  Seam<bool(std::string_view key)> onlineSwitch{"SceneServices.onlineSwitch", SeamOwner::kParams};
  Seam<std::string()> appVersion{"SceneServices.appVersion", SeamOwner::kDevice};  // device bridge
  // the installed resource version
  Seam<std::string()> resVersion{"SceneServices.resVersion", SeamOwner::kDevice};
  // gParamsManager's text values
  Seam<std::string(std::string_view key)> onlineText{"SceneServices.onlineText", SeamOwner::kParams};
  // the player store's uid, when any
  Seam<std::optional<std::string>()> playerUid{"SceneServices.playerUid", SeamOwner::kStores};

  // ---- scenes and audio
  // Enters a scene by name through the application object; `instant` skips the transition.
  // False when the application refused (a change is still within its transition).
  Seam<bool(std::string_view name, const Value& params, bool instant)> enterScene{"SceneServices.enterScene",
                                                                                  SeamOwner::kApplication};
  // Enters a scene by name with a fade of that many seconds (the road into a game fades 0.01 s
  // to the search scene and 0.1 s to a table).
  Seam<bool(std::string_view name, const Value& params, double fadeSeconds)> enterSceneWithFade{
      "SceneServices.enterSceneWithFade", SeamOwner::kApplication};
  // the application object's day check
  Seam<void()> checkIsSameDay{"SceneServices.checkIsSameDay", SeamOwner::kApplication};
  // empty: stop
  Seam<void(const std::string& music)> playBackgroundMusic{"SceneServices.playBackgroundMusic", SeamOwner::kAudio};
  Seam<std::string()> audioFileSuffix{"SceneServices.audioFileSuffix", SeamOwner::kUiKit};  // "mp3" / "ogg"
  Seam<void(std::string_view label, std::int64_t seconds)> reportSceneDuration{"SceneServices.reportSceneDuration",
                                                                               SeamOwner::kStatistics};
  // AppToLaunch
  Seam<void()> autoShowUpdateAlert{"SceneServices.autoShowUpdateAlert", SeamOwner::kLauncher};
  Seam<void(bool isAuto)> checkUpdate{"SceneServices.checkUpdate", SeamOwner::kLauncher};  // AppToLaunch
  // the frames of a sheet
  Seam<void(const std::string& plist)> loadAtlas{"SceneServices.loadAtlas", SeamOwner::kEngine};
  Seam<void(const std::string& plist)> unloadAtlas{"SceneServices.unloadAtlas", SeamOwner::kEngine};
  // "" when it does not resolve
  Seam<std::string(const std::string& path)> fullPath{"SceneServices.fullPath", SeamOwner::kEngine};

  // ---- the player
  // nothing before the profile
  Seam<std::optional<ProfileRecord>()> playerProfile{"SceneServices.playerProfile", SeamOwner::kAccount};

  // ---- login and connection (the login manager and the network status)
  Seam<bool()> isLogin{"SceneServices.isLogin", SeamOwner::kAccount};
  Seam<bool()> isLogining{"SceneServices.isLogining", SeamOwner::kAccount};
  Seam<bool(bool force)> loginAgain{"SceneServices.loginAgain", SeamOwner::kAccount};  // true when something started
  struct AutoLogin {
    bool started = false;
    std::string reason;  // empty with started false: a login already runs
  };
  Seam<AutoLogin()> autoLoginAgain{"SceneServices.autoLoginAgain", SeamOwner::kAccount};
  Seam<void()> initReconnect{"SceneServices.initReconnect", SeamOwner::kAccount};
  Seam<void()> closeConnect{"SceneServices.closeConnect", SeamOwner::kAccount};
  Seam<void(int)> setMaxReconnectCount{"SceneServices.setMaxReconnectCount", SeamOwner::kAccount};
  Seam<int()> getMaxReconnectCount{"SceneServices.getMaxReconnectCount", SeamOwner::kAccount};
  Seam<int()> getReconnectCount{"SceneServices.getReconnectCount", SeamOwner::kAccount};
  Seam<int()> networkStatus{"SceneServices.networkStatus", SeamOwner::kNetworkStatus};  // 0: no network
  // The channel wants a platform account, its login has not succeeded and guests are not offered.
  Seam<bool()> platformLoginGateClosed{"SceneServices.platformLoginGateClosed", SeamOwner::kAccount};
  // The text the login service sent with the last refused login (kept for the run).
  Seam<std::optional<std::string>()> lastLoginErrorText{"SceneServices.lastLoginErrorText", SeamOwner::kStores};

  // ---- content tables
  // The shared alert row of `id` with its #key# placeholders filled from `fields`; nothing (and
  // logged) without a row.
  Seam<const Value*(std::int64_t id, const Value& fields)> alertData{"SceneServices.alertData", SeamOwner::kTables};
  Seam<const Value*(std::int64_t id, const Value& fields)> toastData{"SceneServices.toastData", SeamOwner::kDaily};
  Seam<Value(std::string_view key)> gameParam{"SceneServices.gameParam", SeamOwner::kTables};  // static game parameters

  // ---- statistics
  Seam<void(std::string_view reason)> reportNetworkError{"SceneServices.reportNetworkError", SeamOwner::kStatistics};
  Seam<void(std::int64_t step)> reportGuideShowed{"SceneServices.reportGuideShowed", SeamOwner::kStatistics};
  Seam<void(std::string_view what)> reportRankmatchAlertClicked{"SceneServices.reportRankmatchAlertClicked",
                                                                SeamOwner::kStatistics};

  // ---- the K engines, told when a table scene begins to close
  Seam<void()> didExitTable{"SceneServices.didExitTable", SeamOwner::kSmartEngine};

  // ---- the guide model and the tutorial
  Seam<bool(std::int64_t line, std::int64_t id)> isValidCurGuideStep{"SceneServices.isValidCurGuideStep",
                                                                     SeamOwner::kGameModes};
  Seam<bool()> isGuideMainLineFinished{"SceneServices.isGuideMainLineFinished", SeamOwner::kGameModes};
  Seam<void(std::int64_t line, std::int64_t id, bool done)> saveGuideStepState{"SceneServices.saveGuideStepState",
                                                                               SeamOwner::kGameModes};
  // absent: no such hint
  Seam<Value(std::int64_t id)> tutorialGuideInfo{"SceneServices.tutorialGuideInfo", SeamOwner::kGameModes};

  // ---- marquee
  Seam<std::shared_ptr<MarqueeMessageSource>()> marqueeSource{"SceneServices.marqueeSource", SeamOwner::kLiveOps};
  Seam<void(const std::string& text)> addMarqueeInfo{"SceneServices.addMarqueeInfo", SeamOwner::kLiveOps};
  Seam<void()> requestMarqueeInfo{"SceneServices.requestMarqueeInfo", SeamOwner::kLiveOps};

  // ---- sharing: the link or a screenshot, through the sharing entry points
  Seam<void(bool webLink)> shareScreen{"SceneServices.shareScreen", SeamOwner::kViews,
                                       SeamUnbound{"view not built yet: sharing entry points"}};

  // ---- ranked matches
  Seam<std::string()> rankmatchRuleText{"SceneServices.rankmatchRuleText", SeamOwner::kGameModes};

  // ---- navigation targets of the event actions; a hall is entered through the current
  // controller's room entry
  Seam<bool(std::int64_t hallId)> hallExists{"SceneServices.hallExists", SeamOwner::kGameModes};
  Seam<void(std::int64_t hallId)> quickEnterRoom{"SceneServices.quickEnterRoom", SeamOwner::kScenes,
                                                 SeamUnbound{"view not built yet: room entry"}};
  // the offline halls shown to the player
  Seam<Value()> singleHallIds{"SceneServices.singleHallIds", SeamOwner::kGameModes};
  Seam<void(const std::string& url)> openUrl{"SceneServices.openUrl", SeamOwner::kDevice};
  Seam<bool(std::int64_t gameId)> miniGameExists{"SceneServices.miniGameExists", SeamOwner::kMiniGame};
  Seam<void(std::int64_t gameId)> setCurMiniGame{"SceneServices.setCurMiniGame", SeamOwner::kMiniGame};
  Seam<bool()> showsHomeRankmatchButton{"SceneServices.showsHomeRankmatchButton", SeamOwner::kGameModes};
  Seam<Value()> rankmatchModelId{"SceneServices.rankmatchModelId", SeamOwner::kGameModes};

  // ---- the bag manager's sales (the send's result is not waited for)
  Seam<void(std::int64_t uid, std::optional<std::int64_t> itemId, std::int64_t count,
            std::optional<std::int64_t> price)>
      requestSaleItem{"SceneServices.requestSaleItem", SeamOwner::kCommerce};
  Seam<void(std::int64_t uid, std::optional<std::int64_t> itemId, std::int64_t count, std::optional<std::int64_t> price,
            std::optional<std::int64_t> bid)>
      requestSaleTimeItem{"SceneServices.requestSaleTimeItem", SeamOwner::kCommerce};

  // ---- gift packages: the first-recharge package's dialog data ({data} of its dialog) while its
  // quick charge is open and the player has never paid; nothing otherwise (the gold counter then
  // offers the quick recharge)
  Seam<std::optional<Value>()> quickChargePackage{"SceneServices.quickChargePackage", SeamOwner::kPackages};

  // ---- user manager's level-up record
  Seam<std::optional<std::int64_t>()> oldLevel{"SceneServices.oldLevel", SeamOwner::kAccount};
  Seam<std::optional<std::int64_t>()> newLevel{"SceneServices.newLevel", SeamOwner::kAccount};
  Seam<void()> didShowLevelUp{"SceneServices.didShowLevelUp", SeamOwner::kAccount};
};

// The framework's services (defaults filled in on first use).
SceneServices& sceneServices();
// Replaces them; empty members take the defaults.
void setSceneServices(SceneServices services);
// The defaults alone.
SceneServices defaultSceneServices();

}  // namespace mj
