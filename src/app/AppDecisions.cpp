/*
 * Turns snapshots of the application's state into choices: the first scene, the computer-play
 * switches, what a return from the background does, which atlases to drop and whether a migration
 * URL is opened. The functions keep nothing between calls, and the caller carries out the result,
 * including storing a newly drawn group number.
 */
#include "app/AppDecisions.h"

#include <algorithm>
#include <cstdio>

#include "app/configs/GameModeConfig.h"

namespace mj {

SceneRequest decideFirstScene(const FirstSceneInputs& in) {
  if (in.needAuthorize && !in.authorizeSucceeded) {
    if (!in.networkReachable && in.enableEnterHomeWhenNotReachable) {
      SceneRequest home;
      home.name = "HomeScene";
      home.args = Value::list({Value::map({{"toast", in.singleOpen ? kToastOfflineOnlySingle : kToastOfflineOnly}})});
      return home;  // the default fade
    }
    SceneRequest authorize;
    authorize.name = "AuthorizeScene";
    authorize.args = Value::list({Value::map({{"mode", in.youkeShowOpen ? 1 : 0}})});
    // Overrides the 0.5 second fade that a SceneRequest starts with, so the change is immediate.
    authorize.transition.clear();
    authorize.time = 0;
    return authorize;
  }
  SceneRequest login;
  login.name = "LoginScene";
  login.transition.clear();
  login.time = 0;
  return login;
}

Value AiModeDecision::aiTbl() const {
  Value t = Value::map({{"paramAb2", paramAb2},
                        {"newAb2", kAiMode2},
                        {"paramAb3", paramAb3},
                        {"newAb3", kAiMode3},
                        {"paramAb4", paramAb4},
                        {"newAb4", kAiMode4}});
  // The old keys are left out without a saved pair, so a reader can tell no saved game from a
  // saved 0.
  if (oldAb2) t.set("oldAb2", *oldAb2);
  if (oldAb3) t.set("oldAb3", *oldAb3);
  return t;
}

AiModeDecision decideAiModes(const AiModeInputs& in, const std::function<std::int64_t()>& drawAiRandomNum) {
  AiModeDecision d;
  d.paramAb4 = in.aiMode4IsNeedAb ? "AB" : (in.aiMode4IsUseA ? "A" : "B");
  if (in.oldAb) {
    // A saved weak-network game keeps the engines it was played with, whatever they were.
    d.oldAb2 = in.oldAb->first;
    d.oldAb3 = in.oldAb->second;
    d.kAiMode2 = in.oldAb->first;
    d.kAiMode3 = in.oldAb->second;
  }
  // Mode 3 is on only together with mode 2. A saved pair (0, 1) gives kAiMode3 0, while oldAb3
  // still records the 1.
  if (d.kAiMode2 == 0) d.kAiMode3 = 0;

  if (d.paramAb4 == "A") {
    d.kAiMode4 = 0;
  } else if (d.paramAb4 == "B") {
    d.kAiMode4 = 1;
  } else {
    std::int64_t n = 0;
    if (in.storedAiRandomNum) {
      n = *in.storedAiRandomNum;
    } else {
      // Without a draw function the number is 0, and that 0 is handed back for storing like a
      // drawn one.
      n = drawAiRandomNum ? drawAiRandomNum() : 0;
      d.aiRandomNumToStore = n;
    }
    // Bit 2 of the kept number: floor(n / 4) odd. The number is kept, so a device stays in its group.
    const std::int64_t quarter = n >= 0 ? n / 4 : -((-n + 3) / 4);
    // 6 gives quarter 1 and the switch is 1; 9 gives 2 and it is 0. For -1 the quarter is -1,
    // whose remainder is -1, so the test is against 0 and not 1.
    d.kAiMode4 = (quarter % 2 != 0) ? 1 : 0;
  }
  return d;
}

bool payStillCounts(bool isPay, std::optional<double> outTime, double now) {
  if (!isPay) return false;
  // The limit is inclusive: left at 100, a payment still counts at 145. Without an outTime it does
  // not expire.
  if (outTime && *outTime + 45 < now) return false;
  return true;
}

ForegroundReturn decideForegroundReturn(const ForegroundTableState& table, bool payCounts,
                                        std::optional<double> outTime, double now) {
  // An online table with a payment that still counts skips this branch and is treated below like
  // an offline one.
  if (!table.isSingle && !payCounts) {
    const bool inHand = table.seatStatus == kSeatPlaying || table.seatStatus == kSeatLack;
    if (table.hasSeatData && table.isLogin && inHand) {
      // Left at 100, the hand is restored up to and including 130; later than that it is a lost
      // connection.
      if (outTime && *outTime + 30 < now) return ForegroundReturn::PostSocketConnectFail;
      return ForegroundReturn::RestoreSeatData;
    }
    return ForegroundReturn::None;
  }
  if (table.hasSeatData && table.roomModeType != kGameTutorialMode) return ForegroundReturn::StartGameAi;
  return ForegroundReturn::None;
}

std::vector<std::string> atlasesToUnload(const std::vector<std::string>& oldList,
                                         const std::vector<std::string>& newList) {
  std::vector<std::string> out;
  for (auto it = oldList.rbegin(); it != oldList.rend(); ++it) {
    // The comparison is by exact path, and a path listed twice in oldList comes out twice.
    if (std::find(newList.begin(), newList.end(), *it) == newList.end()) out.push_back(*it);
  }
  return out;
}

namespace {

// The ranges are spelled out so the locale has no say. Neither ':' nor '/' passes, so the "://"
// added in decideMigration is the URL's only separator.
bool isPlainPackageName(std::string_view name) {
  if (name.empty()) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
  });
}

}  // namespace

std::optional<std::string> decideMigration(const Value& file, std::string_view channelId,
                                           const std::function<bool(const std::string&)>& isInstalled) {
  const Value& info = file["info"];
  if (!info["match"].truthy()) return std::nullopt;
  const Value& award = info["award"];
  const Value& channel = award["qianyiChannel"];
  // A channel written as a number or as its text is the same channel.
  if (!channel.isAbsent() && channel.toString() == channelId) return std::nullopt;
  const Value& package = award["qianyiPackage"];
  if (!package.truthy()) return std::nullopt;
  if (!package.isString() || !isPlainPackageName(package.str())) {
    std::fprintf(stderr, "[app] refused migration package name\n");
    return std::nullopt;
  }
  // Without a callback to ask, the package counts as not installed.
  if (!isInstalled || !isInstalled(package.str())) return std::nullopt;
  return package.str() + "://";
}

std::string osPlatformTypeFor(std::string_view targetPlatform) {
  return (targetPlatform == "android" || targetPlatform == "windows") ? "1" : "2";
}

std::vector<std::string> frontSearchPaths(std::string_view regengPath) {
  // The parts are joined without a separator, so regengPath must end in a slash: "hot/" gives
  // "hot/res/equip".
  const std::string hot(regengPath);
  return {hot + "res/equip", hot + "res/image/icon", "res/equip", "res/image/icon"};
}

}  // namespace mj
