/*
 * Keeps one shared set of replaceable services for sound, sheet loading, time and random numbers,
 * and offers short helpers that go through it. Every set is completed with defaults before it is
 * stored, so the helpers call its functions without checking them.
 */
#include "app/uikit/UiKit.h"

#include <chrono>

#include "app/engineExt/DisplayFactories.h"
#include "app/utils/AudioManager.h"
#include "engine/Director.h"
#include "engine/render/SpriteFrame.h"

namespace mj {
namespace {

void fillDefaults(UiKitServices& s) {
  if (!s.playEffect) s.playEffect = [](const std::string& path) { gAudioMgr().playEffect(path); };
  if (s.audioFileSuffix.empty()) s.audioFileSuffix = "mp3";
  if (!s.addPlist) {
    s.addPlist = [](const std::string& plist) {
      // Once: the frames stay in the cache until their atlas is removed.
      eng::Director& director = eng::Director::instance();
      // Before the director has started, the request is dropped and not queued, so a sheet asked
      // for that early has to be requested again.
      if (!director.isStarted() || director.spriteFrameCache().isAtlasLoaded(plist)) return;
      addPVRSpriteFrames(plist);
    };
  }
  if (!s.deviceSeconds) {
    s.deviceSeconds = [] {
      return static_cast<std::int64_t>(
          std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
              .count());
    };
  }
  if (!s.random) s.random = []() -> RandomEngine& { return globalRandom(); };
}

UiKitServices& services() {
  static UiKitServices s = [] {
    UiKitServices made;
    fillDefaults(made);
    return made;
  }();
  return s;
}

}  // namespace

UiKitServices& uiKit() { return services(); }

void setUiKitServices(UiKitServices s) {
  // Gaps are filled with the defaults, not with the services in place before, so an earlier
  // replacement is lost unless it is passed again.
  fillDefaults(s);
  services() = std::move(s);
}

// The suffix is stored without its dot: "click" with the default gives "sound/click.mp3".
std::string soundPath(std::string_view name) { return "sound/" + std::string(name) + "." + uiKit().audioFileSuffix; }

void playClickSound() { uiKit().playEffect(soundPath("click")); }

void addPlist(const std::string& plist) { uiKit().addPlist(plist); }

eng::Size screenSize() {
  eng::Director& director = eng::Director::instance();
  return director.isStarted() ? director.getWinSize() : eng::kDesignResolution;
}

}  // namespace mj
