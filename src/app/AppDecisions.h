#pragma once
// The decisions of the application object, as functions of their inputs. Each input that comes
// from another subsystem (a manager's flag, a store entry, an online parameter) is a field of a
// small struct, filled by the application object's hooks.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/configs/IdConfig.h"
#include "platform/value/Value.h"

namespace mj {

// A scene change: the scene's name, its constructor arguments (a list; absent: none), the
// transition and its time. An empty transition or a time of 0 is an immediate change.
struct SceneRequest {
  std::string name;
  Value args;
  std::string transition = "FADE";
  double time = 0.5;
};

inline constexpr std::string_view kToastOfflineOnlySingle = "当前未登录账号,只能进行单机游戏";
inline constexpr std::string_view kToastOfflineOnly = "当前未登录账号";

// ---- first scene ----------------------------------------------------------------------------

struct FirstSceneInputs {
  bool needAuthorize = false;       // a platform authorization is needed
  bool authorizeSucceeded = false;  // and it has succeeded
  bool networkReachable = true;
  bool enableEnterHomeWhenNotReachable = false;  // offline entry allowed without network
  bool singleOpen = true;                        // online parameter "singleOpen"
  bool youkeShowOpen = false;                    // the authorization scene offers guest play
};

SceneRequest decideFirstScene(const FirstSceneInputs& in);

// ---- A/B switches of computer play ----------------------------------------------------------

struct AiModeInputs {
  // The A/B pair saved with a weak-network game (mode 2, mode 3); none when no game is saved.
  std::optional<std::pair<int, int>> oldAb;
  bool aiMode4IsNeedAb = false;  // online parameter "aiMode4IsNeedAb"
  bool aiMode4IsUseA = true;     // online parameter "aiMode4IsUseA"
  // The number kept in the player store under kAiRandomNum; none before the first decision.
  std::optional<std::int64_t> storedAiRandomNum;
};

struct AiModeDecision {
  int kAiMode2 = 1;
  int kAiMode3 = 1;
  int kAiMode4 = 0;
  std::string paramAb2 = "B";
  std::string paramAb3 = "B";
  std::string paramAb4 = "A";
  std::optional<int> oldAb2;
  std::optional<int> oldAb3;
  // A number to keep under kAiRandomNum, when none was kept yet.
  std::optional<std::int64_t> aiRandomNumToStore;

  // The record of the decision: paramAb2, newAb2, oldAb2, paramAb3, newAb3, oldAb3, paramAb4, newAb4.
  Value aiTbl() const;
};

// Decides the three switches. `drawAiRandomNum` gives the number a device keeps for its mode-4
// group when none is stored yet; it is called only then.
AiModeDecision decideAiModes(const AiModeInputs& in, const std::function<std::int64_t()>& drawAiRandomNum);

// ---- coming back from the background --------------------------------------------------------

// A payment started before going to the background still counts for 45 seconds.
bool payStillCounts(bool isPay, std::optional<double> outTime, double now);

struct ForegroundTableState {
  bool isSingle = false;     // the current table is an offline one
  bool hasSeatData = false;  // the seat manager holds a table
  int seatStatus = kSeatInit;
  int roomModeType = 0;  // mode type of the table's room
  bool isLogin = false;
};

enum class ForegroundReturn {
  None,
  PostSocketConnectFail,  // an online hand was left too long: treated as a lost connection
  RestoreSeatData,        // an online hand: ask for the table again
  StartGameAi,            // an offline table (or a payment in progress): the computer players go on
};

// Back after more than 30 seconds in an online hand counts as a lost connection. An unknown
// background time counts as no time away.
ForegroundReturn decideForegroundReturn(const ForegroundTableState& table, bool payCounts,
                                        std::optional<double> outTime, double now);

// ---- other decisions ------------------------------------------------------------------------

// The atlases of `oldList` that `newList` does not hold, from the last to the first.
std::vector<std::string> atlasesToUnload(const std::vector<std::string>& oldList,
                                         const std::vector<std::string>& newList);

// The URL that opens the app the account moved to, from the migration file's content; none when
// the file asks for nothing, names this channel, names no package or a package that is not
// installed. A package name that is not a plain identifier (letters, digits, "." and "_") is
// refused, so the file can only ever open an installed app.
std::optional<std::string> decideMigration(const Value& migrationFile, std::string_view channelId,
                                           const std::function<bool(const std::string&)>& isInstalled);

// "1" on Android and Windows, "2" on every other platform.
std::string osPlatformTypeFor(std::string_view targetPlatform);

// The folders put in front of the file search paths, in their resulting order: hot-update
// "res/equip", hot-update "res/image/icon", then the shipped ones.
std::vector<std::string> frontSearchPaths(std::string_view regengPath);

}  // namespace mj
