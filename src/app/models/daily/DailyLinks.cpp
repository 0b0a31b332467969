/*
 * Keeps one process-wide table of the calls the daily features make into the rest of the client.
 * It is built from the app's own functions on first use; an install then overwrites single entries
 * in place, and a reset replaces the whole table. Readers get a const reference to that same
 * table, so a later install shows through references they already hold.
 */
#include "app/models/daily/DailyLinks.h"

#include <utility>

#include "app/GlobalMgr.h"
#include "app/models/login/LoginManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/Network.h"
#include "app/utils/AudioManager.h"
#include "app/utils/DelayScheduler.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "engine/files/FileUtils.h"

namespace mj {
namespace {

// clang-format off
#define MJ_DAILY_LINK_MEMBERS(X)                                                                       \
  X(socket) X(isLogin) X(hasGameRoom) X(onlineRoom) X(selfGold) X(roomLevelForGold) X(addSurpassMarquee) \
  X(showToast) X(speechStartRecord) X(speechStopRecord) X(deviceSeconds) X(writablePath) X(playEffect)   \
  X(scheduleOnce)
// clang-format on

DailyLinks appDefaults() {
  DailyLinks l;
  l.socket = []() -> SocketClient& { return gSocketClient(); };
  // The online game manager is not part of this build yet: no table, no room.
  l.speechStartRecord = [] { return gAppMiddleMgr().speech_startRecord(); };
  l.speechStopRecord = [](bool isCancel) { return gAppMiddleMgr().speech_stopRecord(isCancel); };
  l.deviceSeconds = [] { return static_cast<double>(RZTime::deviceTime()); };
  l.writablePath = [] { return eng::FileUtils::instance().getWritablePath(); };
  l.playEffect = [](const std::string& path) { gAudioMgr().playEffect(path, false); };
  l.scheduleOnce = [](double seconds, std::function<void()> task) {
    // Looked up at each call, not when the table is built; with none bound, `task` is dropped and
    // will not run later.
    if (auto scheduler = delayScheduler()) {
      scheduler->scheduleOnce(seconds, std::move(task));
    } else {
      print_manager("daily: no scheduler bound, a delayed call is dropped");
    }
  };
  return l;
}

DailyLinks& installed() {
  static DailyLinks links = appDefaults();
  return links;
}

}  // namespace

const DailyLinks& dailyLinks() { return installed(); }

void setDailyLinks(DailyLinks links) {
  DailyLinks& to = installed();
// clang-format off
#define MJ_TAKE_LINK(name) \
  if (links.name) to.name = std::move(links.name);
  // Expands to one test and move per listed member, so a member added to DailyLinks must join the
  // list too, or installing it has no effect.
  MJ_DAILY_LINK_MEMBERS(MJ_TAKE_LINK)
#undef MJ_TAKE_LINK
  // clang-format on
}

void resetDailyLinks() { installed() = appDefaults(); }

}  // namespace mj
