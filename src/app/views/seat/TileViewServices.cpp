/*
 * Keeps one shared set of services for the tile views and supplies a default for each empty
 * callable member. Both ways in run fillDefaults: tileViewServices() on the stored set at each
 * access, setTileViewServices() on the replacement before it is stored. The defaults look up their
 * managers when they are called, not when they are installed, so filling them in needs no manager
 * yet. The frame-name formatter below them uses none of this state.
 */
#include "app/views/seat/TileViewServices.h"

#include <cstdio>
#include <random>

#include "app/GlobalMgr.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/GameModeConfig.h"
#include "app/configs/equip/EquipManager.h"
#include "app/models/bag/BagManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Stores.h"

namespace mj {

namespace {

void fillDefaults(TileViewServices& s) {
  if (!s.currentCardBackground) {
    s.currentCardBackground = [] { return gMgr().getBagManager().getCurrentCardBackgroundData(); };
  }
  if (!s.playSound) {
    s.playSound = [](std::string_view name) { uiKit().playEffect(soundPath(name)); };
  }
  if (!s.getSetting) s.getSetting = [](std::string_view key, const Value& def) { return getValue(key, def); };
  if (!s.setSetting) s.setSetting = [](std::string_view key, const Value& value) { setValue(key, value); };
  if (!s.saveSettingsSoon) {
    s.saveSettingsSoon = [] {
      // Without a store the save request is dropped.
      if (const auto& store = gUserDefaultMgr()) store->delaySave(0.1);
    };
  }
  if (!s.handSkinPlan) {
    s.handSkinPlan = [](const equip::HandSkinRequest& request) {
      return equip::buildHandSkinPlan(request, gMgr().getEquipManager());
    };
  }
  if (!s.currentSeat) s.currentSeat = [] { return gMgr().getSeatManager().getSeatData(); };
  if (!s.requestAction) {
    s.requestAction = [](std::shared_ptr<SeatActionData> action, std::int64_t number) {
      gMgr().getSeatManager().requestAction(std::move(action), number);
    };
  }
  if (!s.coinFlip) {
    s.coinFlip = [] { return std::bernoulli_distribution(0.5)(uiKit().random()); };
  }
  // A missing table or room counts as not online.
  if (!s.isOnlineTable) {
    s.isOnlineTable = [] {
      const auto& seat = gMgr().getSeatManager().getSeatData();
      const auto* room = seat ? seat->getRoomData() : nullptr;
      return room && room->modeType == kGameOnlineMode;
    };
  }
}

TileViewServices& storage() {
  static TileViewServices services = [] {
    TileViewServices s;
    s.isRelease = kIsRelease;
    return s;
  }();
  return services;
}

}  // namespace

TileViewServices& tileViewServices() {
  auto& s = storage();
  fillDefaults(s);
  return s;
}

void setTileViewServices(TileViewServices services) {
  fillDefaults(services);
  // A release build forces the flag on, so a replacement cannot clear it; other builds keep the
  // value passed in.
  if (kIsRelease) services.isRelease = true;
  storage() = std::move(services);
}

// Copies the pattern and replaces one placeholder: "a_%02d.png" with 7 gives "a_07.png". Other
// forms such as "%3d", and placeholders after the first, are copied literally.
std::string formatFramePattern(std::string_view pattern, int number) {
  std::string out;
  out.reserve(pattern.size() + 4);
  bool done = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (!done && pattern[i] == '%') {
      char buf[16] = {};
      if (pattern.substr(i, 2) == "%d") {
        std::snprintf(buf, sizeof buf, "%d", number);
        out += buf;
        // The loop's own increment steps over the last character of the placeholder, so this skips
        // one character less than its length.
        ++i;
        done = true;
        continue;
      }
      if (pattern.substr(i, 4) == "%02d") {
        std::snprintf(buf, sizeof buf, "%02d", number);
        out += buf;
        i += 3;
        done = true;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace mj
