/*
 * Works out what a seat's hand animation plays and checks the shipped tables against the same
 * data. `buildHandSkinPlan` resolves the skin row, then `planGesture` runs once per gesture,
 * choosing the hand table first, then the overlays and the tile, because those depend on the skin
 * and frame count the hand ended up with. Tables come from the `FrameConfigStore` and sheet
 * contents from the services, both cached by default. The finished plan holds the tables, and
 * `steps` expands them into frames on demand. `checkHandSkinTables` reads the same tables without
 * any fallback, so gaps that the plan would cover are reported.
 */
#include "app/configs/equip/HandSkinPlan.h"

#include <algorithm>

#include "app/configs/equip/EquipManager.h"
#include "app/configs/equip/HandConfig.h"
#include "app/utils/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/SpriteFrame.h"

namespace mj::equip {
namespace {

// Frame counts per gesture and direction (bottom, right, top, left).
constexpr int kFrameCounts[2][4] = {{9, 6, 3, 3}, {8, 10, 8, 8}};

std::map<std::string, std::optional<std::set<std::string>>, std::less<>>& sheetCache() {
  static std::map<std::string, std::optional<std::set<std::string>>, std::less<>> cache;
  return cache;
}

// Reads through the engine's file utilities, not through `readDataFile`, so a reader set with
// `setFileReader` has no effect on sheets; `HandSkinServices::sheetFrames` is the place to
// substitute them.
std::optional<std::set<std::string>> readSheetFrames(const std::string& sheet) {
  auto& cache = sheetCache();
  if (auto it = cache.find(sheet); it != cache.end()) return it->second;
  std::optional<std::set<std::string>> names;
  if (auto bytes = eng::FileUtils::instance().getDataFromFile(sheet)) {
    if (auto frames = eng::SpriteFrameCache::parseDescription(*bytes)) {
      names.emplace();
      for (const auto& [name, rect] : *frames) names->insert(name);
    } else {
      printError("[equip] unreadable sheet " + sheet);
    }
  }
  // A missing or unreadable sheet is remembered as nothing too, so it is not searched for again
  // until `forgetSheetDescriptions` is called.
  cache.emplace(sheet, names);
  return names;
}

// Faults of the data are logged once each, not at every change of skin.
void logOnce(const std::string& line) {
  static std::set<std::string> said;
  if (said.insert(line).second) printError("[equip] " + line);
}

// Holds references to the caller's arguments, so it must not outlive the `buildHandSkinPlan` call
// that makes it.
struct PlanContext {
  const HandSkinRequest& request;
  EquipManager& equip;
  const HandSkinServices& services;
  FrameConfigStore& store;
  std::string defaultPath;
};

std::optional<std::set<std::string>> framesOf(const PlanContext& c, const std::string& sheet) {
  return c.services.sheetFrames ? c.services.sheetFrames(sheet) : readSheetFrames(sheet);
}

// Records absent pictures by part and 1-based frame number, the same numbering `steps` uses to
// look them up. The frame itself stays in the table, so the timing and length of the gesture do
// not change.
void notePictures(const std::string& part, const std::string& sheet, const std::vector<HandFrame>& frames,
                  const std::set<std::string>& inSheet, GesturePlan& plan) {
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (inSheet.count(frames[i].frameName)) continue;
    plan.missingPictures[part].insert(static_cast<int>(i + 1));
    logOnce("sheet " + sheet + " lacks the picture " + frames[i].frameName + " (" + part + " frame " +
            std::to_string(i + 1) + ")");
  }
}

// Keeps the first position of each sheet, so the hand's sheet, added before any overlay's, stays
// in front even when an overlay shares it.
void addSheet(GesturePlan& plan, const std::string& sheet) {
  if (std::find(plan.sheets.begin(), plan.sheets.end(), sheet) == plan.sheets.end()) plan.sheets.push_back(sheet);
}

// Requires `plan.hand` to be set, as its frame count is the measure for each overlay. It also uses
// `plan.skinPath`, which is already the plain hand's path if the hand fell back, so overlays match
// the hand that is drawn.
void planAdornments(const PlanContext& c, GesturePlan& plan) {
  const std::size_t count = plan.hand->frames.size();
  for (std::int64_t id : c.request.adornIds) {
    const AdornConfigRowPtr row = c.equip.getAdornConfig(id);
    if (!row) continue;
    AdornTrack track;
    track.adornId = id;
    track.name = row->name;
    track.moduleName = frameConfigModule(plan.skinPath, plan.gesture, plan.direction, row->name);
    track.table = c.store.adornTable(track.moduleName);
    if (!track.table) continue;  // this skin draws no such overlay here
    auto pictures = framesOf(c, track.table->plistName);
    // Only a missing sheet leads to the plain hand's table; a missing table has already ended this
    // overlay above. When the plan is on the plain hand already, there is nothing further to try.
    if (!pictures && plan.skinPath != c.defaultPath) {
      track.moduleName = frameConfigModule(c.defaultPath, plan.gesture, plan.direction, row->name);
      track.table = c.store.adornTable(track.moduleName);
      track.fromDefaultSkin = true;
      pictures = track.table ? framesOf(c, track.table->plistName) : std::nullopt;
    }
    if (!track.table || !pictures) continue;
    // Overlay frames are paired with hand frames by index, so a table of another length is left
    // out whole: with a 9-frame hand, an 8-frame overlay is not drawn. This also covers a table
    // taken from the plain hand.
    if (track.table->frames.size() != count) {
      logOnce(track.moduleName + " has " + std::to_string(track.table->frames.size()) + " frames, its hand " +
              std::to_string(count) + ": not drawn");
      continue;
    }
    notePictures(track.name, track.table->plistName, track.table->frames, *pictures, plan);
    addSheet(plan, track.table->plistName);
    plan.adorns.push_back(std::move(track));
  }
}

// Builds one gesture for one skin. `frameTime` here is the table's own; `buildHandSkinPlan`
// replaces it once both gestures are known.
GesturePlan planGesture(const PlanContext& c, const std::string& skinPath, int gesture) {
  GesturePlan plan;
  plan.gesture = gesture;
  plan.direction = c.request.direction;
  plan.skinPath = skinPath;
  plan.hand = c.store.handTable(frameConfigModule(skinPath, gesture, plan.direction, kHandPart));
  std::optional<std::set<std::string>> pictures;
  // With the hand hidden no sheet is consulted and no fallback for the hand is made, but the hand
  // table loaded above still supplies the frame count and frame time for the tile.
  if (!c.request.hideHand) {
    pictures = plan.hand ? framesOf(c, plan.hand->plistName) : std::nullopt;
    // A missing table and a missing sheet both end here, as either leaves `pictures` empty. The
    // plain hand's table replaces the skin's even if its sheet is missing too: then `drawsHand` is
    // false while the table still paces the tile.
    if (!pictures && skinPath != c.defaultPath) {
      plan.usedDefaultSkin = true;
      plan.skinPath = c.defaultPath;
      plan.hand = c.store.handTable(frameConfigModule(c.defaultPath, gesture, plan.direction, kHandPart));
      pictures = plan.hand ? framesOf(c, plan.hand->plistName) : std::nullopt;
    }
  }
  if (plan.hand) plan.frameTime = plan.hand->frameTime();
  plan.drawsHand = !c.request.hideHand && plan.hand && pictures;
  if (plan.drawsHand) {
    addSheet(plan, plan.hand->plistName);
    notePictures(std::string(kHandPart), plan.hand->plistName, plan.hand->frames, *pictures, plan);
    planAdornments(c, plan);
  }
  if (!c.request.hideCard) {
    // Follows `plan.skinPath`, not the requested skin, so the tile moves with the hand actually
    // chosen. If that skin has no tile table, the plain hand's is tried.
    const std::string module = frameConfigModule(plan.skinPath, gesture, plan.direction, kCardPart);
    plan.card = c.store.cardTable(module);
    if (!plan.card && plan.skinPath != c.defaultPath) {
      plan.card = c.store.cardTable(frameConfigModule(c.defaultPath, gesture, plan.direction, kCardPart));
    }
    // The tile is paired with the hand by frame index, so tables of unequal length cannot be
    // played together. Without a hand table there is nothing to compare and the tile's own length
    // sets the frame count.
    if (plan.card && plan.hand && plan.card->frames.size() != plan.hand->frames.size()) {
      logOnce(module + " has " + std::to_string(plan.card->frames.size()) + " frames, its hand " +
              std::to_string(plan.hand->frames.size()) + ": the tile is not moved");
      plan.card.reset();
    }
  }
  return plan;
}

}  // namespace

const HandSkinServices& defaultHandSkinServices() {
  static const HandSkinServices services{readSheetFrames, nullptr};
  return services;
}

void forgetSheetDescriptions() { sheetCache().clear(); }

// Gives 0 for a gesture or direction outside the table. For example, gesture 1 with direction 1
// (right) gives 6, and gesture 2 with the same direction gives 10.
int shippedFrameCount(int gesture, int direction) {
  if ((gesture != 1 && gesture != 2) || direction < 0 || direction > 3) return 0;
  return kFrameCounts[gesture - 1][direction];
}

// The hand table decides even when the hand is not drawn; the tile's length counts only when there
// is no hand table.
int GesturePlan::frameCount() const {
  if (hand) return static_cast<int>(hand->frames.size());
  if (card) return static_cast<int>(card->frames.size());
  return 0;
}

double GesturePlan::duration() const {
  const int n = frameCount();
  // Counts the gaps between frames, not the frames: nine frames at 0.05 s last 8 * 0.05 = 0.4 s,
  // and a single frame lasts 0.
  return n > 0 ? (n - 1) * frameTime : 0.0;
}

std::pair<double, double> GesturePlan::endPos() const {
  return card ? std::pair{card->endX, card->endY} : std::pair{0.0, 0.0};
}

std::pair<double, double> GesturePlan::boxSize() const {
  return hand ? std::pair{hand->width, hand->height} : std::pair{0.0, 0.0};
}

// The steps point into the tables the plan holds, so they are valid only while the plan, or
// another owner of those tables, is alive.
std::vector<FrameStep> GesturePlan::steps() const {
  std::vector<FrameStep> out;
  const int n = frameCount();
  out.reserve(static_cast<std::size_t>(n));
  auto picture = [&](const std::string& part, const std::vector<HandFrame>& frames, int i) -> const HandFrame* {
    if (i > static_cast<int>(frames.size())) return nullptr;
    // `i` counts from 1, as do the indexes stored by `notePictures`, so only the vector access
    // subtracts one.
    if (auto it = missingPictures.find(part); it != missingPictures.end() && it->second.count(i)) return nullptr;
    return &frames[static_cast<std::size_t>(i - 1)];
  };
  for (int i = 1; i <= n; ++i) {
    FrameStep step;
    step.index = i;
    step.time = (i - 1) * frameTime;
    if (drawsHand) {
      step.hand = picture(std::string(kHandPart), hand->frames, i);
      // A missing picture is pushed as null, not skipped, so position k in `adorns` belongs to
      // track k in each step.
      for (const auto& track : adorns) step.adorns.push_back(picture(track.name, track.table->frames, i));
    }
    if (card && i <= static_cast<int>(card->frames.size())) {
      step.card = &card->frames[static_cast<std::size_t>(i - 1)];
      // With `fallingIdx` 4 and `endIdx` 5 in a six-frame table, frame 4 alone is marked as
      // landing, and frames 5 and 6 as resting.
      step.landing = i == card->fallingIdx;
      step.resting = i >= card->endIdx;
    }
    out.push_back(std::move(step));
  }
  return out;
}

HandSkinPlan buildHandSkinPlan(const HandSkinRequest& request, EquipManager& equip, const HandSkinServices& services) {
  FrameConfigStore& store = services.store ? *services.store : FrameConfigStore::shared();
  HandSkinPlan plan;
  plan.direction = request.direction;
  // For an unknown direction the plan keeps its default gestures: they have no tables, so their
  // frame count is 0 and `steps` is empty.
  if (directionFolder(request.direction).empty()) {
    logOnce("no seat direction " + std::to_string(request.direction));
    return plan;
  }
  const HandConfigRowPtr skin = equip.getHandConfig(request.handId);
  // Both rows are used directly, so `getHandConfig` has to answer a row for the plain hand and for
  // whatever id the request carries, none included.
  const HandConfigRowPtr plain = equip.getHandConfig(kDefaultHandId);
  plan.handId = skin->id;
  plan.skinPath = skin->path;
  const PlanContext context{request, equip, services, store, plain->path};
  plan.gestures[0] = planGesture(context, skin->path, 1);
  plan.gestures[1] = planGesture(context, skin->path, 2);
  // Gesture 2 sets the pace if it has a hand table, otherwise gesture 1, and without either the
  // default delay applies.
  const GesturePlan& pacing = plan.gestures[1].hand ? plan.gestures[1] : plan.gestures[0];
  plan.frameTime = pacing.hand ? pacing.hand->frameTime() : kDefaultFrameDelay;
  // Must follow both `planGesture` calls, which set each gesture's own time; `steps` and
  // `duration` read this field, so from here both gestures run at the shared pace.
  for (auto& g : plan.gestures) g.frameTime = plan.frameTime;
  return plan;
}

// Visits each skin at two gestures and four directions, eight places per skin. Faults are
// collected and the walk goes on, so one run can report many of them.
excel::Problems checkHandSkinTables(EquipManager& equip, const HandSkinServices& services) {
  FrameConfigStore& store = services.store ? *services.store : FrameConfigStore::shared();
  auto frames = [&](const std::string& sheet) {
    return services.sheetFrames ? services.sheetFrames(sheet) : readSheetFrames(sheet);
  };
  excel::Problems problems;
  auto checkPictures = [&](const std::string& module, const std::string& sheet, const std::vector<HandFrame>& list) {
    const auto inSheet = frames(sheet);
    if (!inSheet) {
      problems.push_back(module + ": sheet " + sheet + " is missing");
      return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!inSheet->count(list[i].frameName)) {
        problems.push_back(module + " frame " + std::to_string(i + 1) + ": " + sheet + " lacks " + list[i].frameName);
      }
    }
  };
  for (const auto& [id, skin] : equip.getHandConfigDict()) {
    for (int gesture = 1; gesture <= 2; ++gesture) {
      for (int direction = 0; direction < 4; ++direction) {
        const std::string handModule = frameConfigModule(skin->path, gesture, direction, kHandPart);
        const auto hand = store.handTable(handModule);
        if (!hand) {
          problems.push_back(handModule + ": missing or unreadable");
          // The hand's length is the measure for the rest, so without it the tile and overlays of
          // this place are not examined.
          continue;
        }
        const std::size_t count = hand->frames.size();
        if (static_cast<int>(count) != shippedFrameCount(gesture, direction)) {
          problems.push_back(handModule + ": " + std::to_string(count) + " frames, not " +
                             std::to_string(shippedFrameCount(gesture, direction)));
        }
        checkPictures(handModule, hand->plistName, hand->frames);
        const std::string cardModule = frameConfigModule(skin->path, gesture, direction, kCardPart);
        if (const auto card = store.cardTable(cardModule); !card) {
          problems.push_back(cardModule + ": missing or unreadable");
        } else {
          if (card->frames.size() != count) problems.push_back(cardModule + ": not as many frames as its hand");
          for (std::size_t i = 0; i < card->frames.size(); ++i) {
            // The state decides which seat a tile faces, and `dir` is only its label, so the two
            // are compared through `directionOfState`.
            if (directionOfState(card->frames[i].state) != card->frames[i].dir) {
              problems.push_back(cardModule + " frame " + std::to_string(i + 1) + ": `dir` " + card->frames[i].dir +
                                 " does not own state " + std::to_string(card->frames[i].state));
            }
          }
        }
        for (const auto& [adornId, adorn] : equip.getAdornConfigDict()) {
          const std::string module = frameConfigModule(skin->path, gesture, direction, adorn->name);
          const auto table = store.adornTable(module);
          // A skin may lack an overlay, so null is no fault in itself; a table that exists but
          // does not parse still shows up through the store's problems added at the end.
          if (!table) continue;
          if (table->frames.size() != count) problems.push_back(module + ": not as many frames as its hand");
          checkPictures(module, table->plistName, table->frames);
        }
      }
    }
  }
  // The store keeps problems from earlier requests too. Since a broken table is cached and not
  // read again, this is how its reason is reported even if it was first requested before this
  // check.
  for (const auto& p : store.problems()) problems.push_back(p);
  return problems;
}

}  // namespace mj::equip
