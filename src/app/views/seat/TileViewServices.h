#pragma once
// What the tile views use of the rest of the app: the player's current card-back skin and the
// sound effects. Defaults reach the bag manager and the kit's audio; tests replace them.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/configs/equip/HandSkinPlan.h"
#include "app/utils/Seam.h"
#include "platform/value/Value.h"

namespace mj {

class CardBackgroundData;
class SeatData;
class SeatActionData;

struct TileViewServices {
  // The card-back skin the bag has installed (none: tiles draw no background).
  Seam<std::shared_ptr<CardBackgroundData>()> currentCardBackground{"TileViewServices.currentCardBackground",
                                                                    SeamOwner::kCommerce};
  // Plays "sound/<name>.<suffix>".
  Seam<void(std::string_view name)> playSound{"TileViewServices.playSound", SeamOwner::kAudio};
  // The player store: read a setting, write one (saved by one delayed save).
  Seam<Value(std::string_view key, const Value& def)> getSetting{"TileViewServices.getSetting", SeamOwner::kStores};
  Seam<void(std::string_view key, const Value& value)> setSetting{"TileViewServices.setSetting", SeamOwner::kStores};
  Seam<void()> saveSettingsSoon{"TileViewServices.saveSettingsSoon", SeamOwner::kStores};
  // Whether the running table's room is an online one.
  Seam<bool()> isOnlineTable{"TileViewServices.isOnlineTable", SeamOwner::kTable};
  // The hand-skin plan of an animated discarding hand (the equipment tables and sheets).
  Seam<equip::HandSkinPlan(const equip::HandSkinRequest& request)> handSkinPlan{"TileViewServices.handSkinPlan",
                                                                                SeamOwner::kTables};
  // The running table and the numbered action request of the table manager.
  Seam<std::shared_ptr<SeatData>()> currentSeat{"TileViewServices.currentSeat", SeamOwner::kTable};
  Seam<void(std::shared_ptr<SeatActionData> action, std::int64_t number)> requestAction{
      "TileViewServices.requestAction", SeamOwner::kTable};
  // A fair coin for the throwing gesture (seeded in tests).
  Seam<bool()> coinFlip{"TileViewServices.coinFlip", SeamOwner::kCore};
  // Release builds ignore the stored debug overrides of the hand skin.
  bool isRelease = false;
};

TileViewServices& tileViewServices();
// Replaces the services; empty members take the defaults.
void setTileViewServices(TileViewServices services);

// Fills the first "%d" or "%02d" of a frame-name pattern with `number`; any other text stays as
// it is, so a pattern from data never acts as a format string.
std::string formatFramePattern(std::string_view pattern, int number);

}  // namespace mj
