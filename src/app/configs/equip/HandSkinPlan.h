#pragma once
// What the hand-animation node of a seat plays: for a hand skin, its worn adornments and a seat
// direction, the tables of both gestures after every fallback, the sheets to load, the frame
// time and, frame by frame, the picture and placement of the hand, of each overlay and of the
// carried tile.
//
//   HandSkinRequest request{.handId = 3001, .adornIds = {3101, 3201}, .direction = kRightIndex};
//   HandSkinPlan plan = buildHandSkinPlan(request, gMgr().getEquipManager());
//   for (const auto& sheet : plan.gesture(kHandMode1).sheets) controller.addPlist(sheet);
//   for (const FrameStep& step : plan.gesture(kHandMode1).steps()) ... at step.time
//
// Fallbacks, per gesture: a skin whose hand table or hand sheet is missing plays the plain
// hand's tables of that gesture (hand, overlays and tile, no further fallback); without the
// plain hand's sheet too, no hand and no overlay is drawn and the tile still moves. An overlay
// whose table is missing is not drawn; one whose sheet is missing takes the plain hand's table of
// that adornment when that sheet exists. An adornment id without a row draws nothing.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/configs/equip/FrameConfig.h"
#include "app/configs/equip/FrameConfigStore.h"

namespace mj {
class EquipManager;
}

namespace mj::equip {

// What the plan needs of the sprite sheets: the frame names a sheet holds, nothing when the
// sheet's file is missing or unreadable. The default reads the sheet descriptions through the
// engine's search paths without loading any texture, once per sheet.
struct HandSkinServices {
  std::function<std::optional<std::set<std::string>>(const std::string& sheet)> sheetFrames;
  FrameConfigStore* store = nullptr;  // null: FrameConfigStore::shared()
};
const HandSkinServices& defaultHandSkinServices();
// Forgets the sheet descriptions read by the default services (after a resource update).
void forgetSheetDescriptions();

struct HandSkinRequest {
  std::optional<std::int64_t> handId;  // the item worn as hand skin; none: the plain hand
  std::vector<std::int64_t> adornIds;  // rings and tattoos worn, in drawing order
  int direction = 0;                   // kBottomIndex .. kLeftIndex
  bool hideHand = false;               // the tile-only node among the discards
  bool hideCard = false;               // a node without the carried tile
};

struct AdornTrack {
  std::int64_t adornId = 0;
  std::string name;        // AdornConfig name
  std::string moduleName;  // the table played
  std::shared_ptr<const AdornTable> table;
  bool fromDefaultSkin = false;  // the worn skin's sheet was missing
};

// One frame of a gesture. A null picture pointer where the gesture has that part means the
// sheet lacks the frame's picture: the sprite keeps its previous picture and placement.
struct FrameStep {
  int index = 1;    // 1-based
  double time = 0;  // seconds after the start of the gesture
  const HandFrame* hand = nullptr;
  std::vector<const HandFrame*> adorns;  // one per AdornTrack, same order
  const CardFrame* card = nullptr;
  bool landing = false;  // the landing sound and falling callback come with this frame
  bool resting = false;  // from endIdx on: the tile takes the receiving slot's look and scale
};

struct GesturePlan {
  int gesture = 1;
  int direction = 0;
  std::string skinPath;  // the skin whose tables are played
  bool usedDefaultSkin = false;
  std::shared_ptr<const HandTable> hand;  // the pacing table; null when none could be read
  bool drawsHand = false;                 // the hand and overlays are drawn
  std::shared_ptr<const CardTable> card;  // null: no tile moves
  std::vector<AdornTrack> adorns;
  std::vector<std::string> sheets;  // to load before the first frame, hand first
  double frameTime = kDefaultFrameDelay;
  // Frames with a picture name that its sheet lacks, by part ("hand", adornment name) and index.
  std::map<std::string, std::set<int>> missingPictures;

  int frameCount() const;
  // The last frame shows at (count - 1) frame times, and the gesture ends with it.
  double duration() const;
  // The point (endX, endY) of the card table: placed on the receiving slot; (0, 0) without one.
  std::pair<double, double> endPos() const;
  std::vector<FrameStep> steps() const;
  // The box of the hand table; (0, 0) without one.
  std::pair<double, double> boxSize() const;
};

struct HandSkinPlan {
  std::int64_t handId = 1;  // the skin row used (1 for an unknown id)
  std::string skinPath;
  int direction = 0;
  // One frame time for both gestures: that of the gesture-2 hand table (after any fallback),
  // as the node keeps the time of the table it loads last; the gesture-1 tables' own delays
  // pace only the editors' preview.
  double frameTime = kDefaultFrameDelay;
  std::array<GesturePlan, 2> gestures;
  const GesturePlan& gesture(int mode) const { return gestures[mode == 2 ? 1 : 0]; }
};

HandSkinPlan buildHandSkinPlan(const HandSkinRequest& request, EquipManager& equip,
                               const HandSkinServices& services = defaultHandSkinServices());

// Frame counts of the shipped tables per gesture (1, 2) and direction; every skin has them.
int shippedFrameCount(int gesture, int direction);

// Checks every skin of HandConfig: each place has readable hand and card tables of the shipped
// frame counts, card and overlay tables as long as their hand table, each direction text fits
// its state, and every picture is in its sheet. One line per fault; nothing for a sound set.
excel::Problems checkHandSkinTables(EquipManager& equip, const HandSkinServices& services = defaultHandSkinServices());

}  // namespace mj::equip
