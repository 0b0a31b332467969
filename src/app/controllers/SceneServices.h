#pragma once
// What the scene framework (scenes, controllers, their components and root layers) uses of the
// rest of the app, one function each, so that every piece runs headless in tests and a later
// subsystem plugs in by replacing one member. The defaults reach the app's managers, stores and
// clocks; a default that has no subsystem behind it yet answers "nothing" (no guide step, no
// marquee text) and says so in its comment.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/uikit/ProfileNode.h"
#include "platform/value/Value.h"

namespace mj {

class MsgBus;
class MarqueeMessageSource;

struct SceneServices {
  // ---- bus and clocks
  std::function<MsgBus&()> bus;                          // the app's bus
  std::function<std::int64_t()> serverSeconds;           // RZTime, whole seconds
  std::function<std::int64_t()> deviceSeconds;           // the device clock, whole seconds
  std::function<bool()> isRelease;                       // kIsRelease
  std::function<bool()> isAndroid;                       // the back key also comes as backspace
  std::function<bool(std::string_view key)> onlineSwitch;  // gParamsManager's boolean values
  std::function<std::string()> appVersion;               // device bridge
  std::function<std::string()> resVersion;               // the installed resource version
  std::function<std::string(std::string_view key)> onlineText;  // gParamsManager's text values
  std::function<std::optional<std::string>()> playerUid;  // the player store's uid, when any

  // ---- scenes and audio
  // Enters a scene by name through the application object; `instant` skips the transition.
  // False when the application refused (a change is still within its transition).
  std::function<bool(std::string_view name, const Value& params, bool instant)> enterScene;
  // Enters a scene by name with a fade of that many seconds (the road into a game fades 0.01 s
  // to the search scene and 0.1 s to a table).
  std::function<bool(std::string_view name, const Value& params, double fadeSeconds)> enterSceneWithFade;
  std::function<void()> checkIsSameDay;                  // the application object's day check
  std::function<void(const std::string& music)> playBackgroundMusic;  // empty: stop
  std::function<std::string()> audioFileSuffix;          // "mp3" / "ogg"
  std::function<void(std::string_view label, std::int64_t seconds)> reportSceneDuration;
  std::function<void()> autoShowUpdateAlert;             // AppToLaunch
  std::function<void(bool isAuto)> checkUpdate;          // AppToLaunch
  std::function<void(const std::string& plist)> loadAtlas;    // the frames of a sheet
  std::function<void(const std::string& plist)> unloadAtlas;
  std::function<std::string(const std::string& path)> fullPath;  // "" when it does not resolve

  // ---- the player
  std::function<std::optional<ProfileRecord>()> playerProfile;  // nothing before the profile

  // ---- login and connection (the login manager and the network status)
  std::function<bool()> isLogin;
  std::function<bool()> isLogining;
  std::function<bool(bool force)> loginAgain;  // true when something started
  struct AutoLogin {
    bool started = false;
    std::string reason;  // empty with started false: a login already runs
  };
  std::function<AutoLogin()> autoLoginAgain;
  std::function<void()> initReconnect;
  std::function<void()> closeConnect;
  std::function<void(int)> setMaxReconnectCount;
  std::function<int()> getMaxReconnectCount;
  std::function<int()> getReconnectCount;
  std::function<int()> networkStatus;  // 0: no network
  // The channel wants a platform account, its login has not succeeded and guests are not offered.
  std::function<bool()> platformLoginGateClosed;
  // The text the login service sent with the last refused login (kept for the run).
  std::function<std::optional<std::string>()> lastLoginErrorText;

  // ---- content tables
  // The shared alert row of `id` with its #key# placeholders filled from `fields`; nothing (and
  // logged) without a row.
  std::function<const Value*(std::int64_t id, const Value& fields)> alertData;
  std::function<const Value*(std::int64_t id, const Value& fields)> toastData;
  std::function<Value(std::string_view key)> gameParam;  // static game parameters

  // ---- statistics
  std::function<void(std::string_view reason)> reportNetworkError;
  std::function<void(std::int64_t step)> reportGuideShowed;
  std::function<void(std::string_view what)> reportRankmatchAlertClicked;

  // ---- the guide model and the tutorial (no guide model yet: no step is current, the main line
  // counts as finished, no tutorial hint exists)
  std::function<bool(std::int64_t line, std::int64_t id)> isValidCurGuideStep;
  std::function<bool()> isGuideMainLineFinished;
  std::function<void(std::int64_t line, std::int64_t id, bool done)> saveGuideStepState;
  std::function<Value(std::int64_t id)> tutorialGuideInfo;  // absent: no such hint

  // ---- marquee (no marquee manager yet: no source, no texts)
  std::function<std::shared_ptr<MarqueeMessageSource>()> marqueeSource;
  std::function<void(const std::string& text)> addMarqueeInfo;
  std::function<void()> requestMarqueeInfo;

  // ---- sharing (the device bridge's share; none yet: logged)
  std::function<void(bool webLink)> shareScreen;

  // ---- ranked matches (no ranked-match manager yet: no rule text)
  std::function<std::string()> rankmatchRuleText;

  // ---- navigation targets of the event actions (no hall catalogue or room entry yet: no hall
  // is known; no ranked-match button; mini-games from the mini-game manager)
  std::function<bool(std::int64_t hallId)> hallExists;
  std::function<void(std::int64_t hallId)> quickEnterRoom;
  std::function<Value()> singleHallIds;  // the offline halls shown to the player
  std::function<void(const std::string& url)> openUrl;
  std::function<bool(std::int64_t gameId)> miniGameExists;
  std::function<void(std::int64_t gameId)> setCurMiniGame;
  std::function<bool()> showsHomeRankmatchButton;
  std::function<Value()> rankmatchModelId;

  // ---- the bag manager's sales (the send's result is not waited for)
  std::function<void(std::int64_t uid, std::optional<std::int64_t> itemId, std::int64_t count,
                     std::optional<std::int64_t> price)>
      requestSaleItem;
  std::function<void(std::int64_t uid, std::optional<std::int64_t> itemId, std::int64_t count,
                     std::optional<std::int64_t> price, std::optional<std::int64_t> bid)>
      requestSaleTimeItem;

  // ---- user manager's level-up record
  std::function<std::optional<std::int64_t>()> oldLevel;
  std::function<std::optional<std::int64_t>()> newLevel;
  std::function<void()> didShowLevelUp;
};

// The framework's services (defaults filled in on first use).
SceneServices& sceneServices();
// Replaces them; empty members take the defaults.
void setSceneServices(SceneServices services);
// The defaults alone.
SceneServices defaultSceneServices();

}  // namespace mj
