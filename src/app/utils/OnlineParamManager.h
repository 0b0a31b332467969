#pragma once
// OnlineParamManager: switches and small values the operators change on the server, per
// distribution channel and app version, without a new app version.
//
// The parameter set in force comes from the parameter file of the previous run, is replaced at
// start by the set the launch stage fetched (when it is not older) or else by the manager's own
// request to the parameter service, and stays until the next set arrives. A query falls back
// from a debug override (debug builds) to the server value for this channel, the native build
// configuration and the built-in default (ConfigDefaultValueMap).
//
// Channel lists and version-code lists share one syntax, items compared as exact texts:
//   "0" every id; "-1" or "" none; "a,b,c" those ids; "-1,a,b" every id but those.
//
// Parameters are read all over the drawing and update code, so every answer is cached until the
// next parameter set: a repeated query is one hash look-up without allocation.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/ManagerPaths.h"
#include "app/RegisteredManager.h"
#include "app/configs/BuildFlags.h"
#include "app/utils/GameState.h"
#include "platform/value/Value.h"

namespace mj {

class HttpService;

// Posted on the app's bus when the parameter service gave a new parameter set ({code = 200}).
inline constexpr std::string_view kEventResponseOnlineConfig = "e_response_online_config";

class OnlineParamManager : public RegisteredManager {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kOnlineParamManager;
  static constexpr double kSaveDelay = 0.1;

  // What the manager asks of the device and the build. Empty members take the device bridge's
  // answers (DeviceInputs.h) and the frame loop's HTTP service.
  struct Inputs {
    std::function<std::int64_t()> channelId;
    std::function<std::int64_t()> versionCode;
    std::function<std::optional<std::string>(std::string_view key)> configString;
    std::function<std::string()> targetPlatform;
    HttpService* http = nullptr;
    // Debug builds honour the debug overrides and the debug channel id of the player store.
    bool releaseBuild = kIsRelease;
    // A request that has no complete answer by then ends as failed (the stored set stays).
    std::chrono::milliseconds requestTimeout{15000};
  };

  OnlineParamManager() = default;
  explicit OnlineParamManager(Inputs inputs) : inputs_(std::move(inputs)) {}
  ~OnlineParamManager() override;

  // Opens the parameter file and obtains fresh parameters (from the launch stage or the
  // service).
  void init() override;
  // Opens the file: a missing or damaged one gives an empty table, saved 0.1 s later.
  void initGameState();
  // Takes the file's "params" as the set in force and empties every cache.
  void initParams();
  // Takes a new parameter set: into the file (saved 0.1 s later), in force at once, and its time
  // into the launch stage's store so that the launcher asks with it next time.
  void saveParams(std::int64_t time, Value params);

  // The raw value for this channel, or the text "null". The reference stays valid until the next
  // parameter set.
  const Value& getValue(std::string_view key);
  // A text parameter (a debug override is returned as it was stored, of whatever kind).
  Value getNormalValue(std::string_view key);
  // A switch whose server value is a version-code list: on when the list holds this build's
  // version code. Every switch of the app is read this way.
  bool getBoolValueWithVersionCode(std::string_view key);
  // A switch whose server value is a plain boolean text.
  bool getBoolValue(std::string_view key);
  // The debug override of `key` (its built-in default when overrides are on and none is stored
  // for it), or absent. Read afresh on every call.
  Value getTestValue(std::string_view key) const;
  const Value& getParamMap() const { return paramsMap_; }
  // The stored set's time (0 when none).
  std::int64_t getStoredTime() const;

  // The value of the first list of `entry` (a map from channel list to value) that contains
  // `channelId`; the "0" list's value when no other list does; absent when none. A list naming
  // the id wins over a "-1," list that leaves it out; among lists of one kind, the first in text
  // order wins. An entry that is not a map is logged and gives absent.
  static Value getValueWithChannelId(const Value& entry, std::int64_t channelId);
  static bool isContainValue(std::string_view list, std::string_view id);
  static bool isContainValue(const Value& list, std::string_view id);
  // true for "true", "t", "True", "T", "TRUE", "1", the number 1 and true; false otherwise.
  static bool boolWithString(const Value& value);

  // Sends the request for parameters newer than `time`; the answer arrives on a later poll of
  // the HTTP service. Always true.
  bool requestOnlineConfig(std::int64_t time);
  // An answer of the service (absent: no usable answer). Code 200 with a time takes its
  // parameters; every other answer, and a malformed one (logged), changes nothing.
  void responseOnlineConfig(const Value& answer);

  // "1" on Android and the Windows desktop build, "2" elsewhere; computed once.
  const std::string& getOSPlatformType();

  const std::shared_ptr<GameState>& gameState() const { return state_; }
  // Requests sent and not yet answered.
  int pendingRequests() const { return pendingRequests_; }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  template <typename V>
  using KeyMap = std::unordered_map<std::string, V, KeyHash, std::equal_to<>>;

  void clearCaches();
  std::int64_t channelId() const;
  const std::string& versionCodeText();
  std::optional<std::string> nativeConfig(std::string_view key) const;
  bool debugOverridesOn() const;
  // The switch a server value gives for this build; nothing for a value that is not a list.
  std::optional<bool> switchFromServerValue(const Value& v);
  static bool defaultAsBool(std::string_view key);
  void onAnswer(int readyState, int status, std::string_view body);

  Inputs inputs_;
  std::shared_ptr<Value> file_ = std::make_shared<Value>(Value::map());
  std::shared_ptr<GameState> state_;
  // paramsMap: the "params" object in force.
  Value paramsMap_ = Value::map();
  // tmpValueMap, tmpNormalValueMap, tmpBoolValueMap: the answers per key since the last set
  // ("null" / nothing: no value at that level). Plain boolean reads keep their own cache, since
  // they skip the version-code step.
  KeyMap<Value> tmpValueMap_;
  KeyMap<Value> tmpNormalValueMap_;
  KeyMap<std::optional<bool>> tmpBoolValueMap_;
  KeyMap<std::optional<bool>> tmpPlainBoolValueMap_;
  std::optional<std::string> osPlatformType_;
  std::optional<std::string> versionCodeText_;
  int pendingRequests_ = 0;
  // Completions of requests hold this weakly: an answer arriving after the manager went away is
  // dropped.
  std::shared_ptr<OnlineParamManager*> self_ = std::make_shared<OnlineParamManager*>(this);
};

// The manager of the run, from the registry: start-up binds both names to the one object.
OnlineParamManager& gOnlineParamMgr();
OnlineParamManager& gParamsManager();

}  // namespace mj
