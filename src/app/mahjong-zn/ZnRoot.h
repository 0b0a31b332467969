#pragma once
// The engine's root names: the module prefix, the debug switch, its log line and the choice of
// its config folder.

#include <string_view>

#include "app/configs/BuildFlags.h"
#include "app/utils/Log.h"

namespace mj::zn {

// The prefix of every engine module path; config modules are named
// ZN_ROOT_PATH + folder + file name.
inline constexpr std::string_view ZN_ROOT_PATH = "app.mahjong-zn.";

// The three config folders.
inline constexpr std::string_view kConfigFolderA = "configs.from_excel.";
inline constexpr std::string_view kConfigFolderB = "configs.from_excel_b.";
inline constexpr std::string_view kConfigFolderOld = "configs.from_excel_old.";

// True exactly in builds that are not release builds: unlocks forced deals, debug overrides of
// the per-hand parameters, readable names on meld records and the decision logs. Tests may turn
// it off to see what a release build does; nothing can turn it on in a release build.
// Inline so that a release build drops every log term the decisions would build; the
// evaluation asks it once per term.
namespace detail {
inline bool znDebugSwitch = true;
}  // namespace detail
inline bool ISDEBUGZN() { return !kIsRelease && detail::znDebugSwitch; }
void setZnDebugForTests(bool on);

// The step debugger's switch: while it is on (debug builds only), the engine also plays the
// user's own claims and declarations, so every decision can be stepped through.
bool DEBUG_ZN_STEP();
void setDebugZnStep(bool on);

// The automatic game's switch (debug builds only): while it is on, the computer plays the user's
// seat as well, and the settlement reports itself so that the next hand can start by itself.
bool DEBUG_ZN_AUTO();
void setDebugZnAuto(bool on);

// The config folder of the smart engine's tables: B when the switch kAiMode4 is 1, else A.
std::string_view GetZnConfigPath();
// The config set most engine tables come from: GetZnConfigPath() while the smart engine plays
// (kAiMode3 is 1), else the folder of the older configuration.
std::string_view currentConfigSet();

// The engine's log line: the application's AI log.
inline void print_zn(std::string_view message) { print_ai(message); }
template <typename... A>
requires(sizeof...(A) > 0) inline void print_zn(std::string_view format, const A&... values) {
  print_ai(format, values...);
}

}  // namespace mj::zn
