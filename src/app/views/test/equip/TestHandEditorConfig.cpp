/*
 * Finds the places where hand, card and ornament tables can be edited, and manages the folder that
 * holds the edited copies. The three list builders share one walk over skins, gestures and
 * directions and keep a place only if FrameConfigStore finds a hand table there. The remaining
 * functions turn a module name into a file below the edit folder and put that folder in front of
 * the search paths. That switch also empties the table store, since tables loaded earlier were
 * found through the former paths.
 */
#include "app/views/test/equip/TestHandEditorConfig.h"

#include <algorithm>

#include "app/configs/IdConfig.h"
#include "app/configs/equip/FrameConfig.h"
#include "app/configs/equip/FrameConfigStore.h"
#include "app/configs/equip/HandConfig.h"
#include "app/configs/equip/HandSkinPlan.h"
#include "engine/files/FileUtils.h"

namespace mj::equipedit {
namespace {

using equip::FrameConfigStore;

constexpr int kGestures[] = {kHandMode1, kHandMode2};
constexpr int kDirections[] = {0, 1, 2, 3};

// The direction changes fastest, then the gesture, then the skin, which gives 2 x 4 = 8 visits per
// skin. The work lists keep this order, and the editors step through them in it.
template <class Visit>
void eachPlace(Visit visit) {
  for (const auto& skin : equip::handConfig()) {
    for (int gesture : kGestures) {
      for (int direction : kDirections) visit(*skin, gesture, direction);
    }
  }
}

std::string plainSkinPath() {
  for (const auto& skin : equip::handConfig()) {
    if (skin->id == kDefaultHandId) return skin->path;
  }
  // Used when no configured skin has the default id.
  return std::string(equip::kEquipModulePrefix) + "hand_default";
}

}  // namespace

std::string picturePatternOf(const std::string& sheet) {
  // A sheet name without a slash is taken whole.
  std::string stem = sheet.substr(sheet.find_last_of('/') == std::string::npos ? 0 : sheet.find_last_of('/') + 1);
  if (const auto dot = stem.rfind(".plist"); dot != std::string::npos) stem.erase(dot);
  return stem + "_%02d.png";
}

std::vector<TestHandEntry> testHandConfig() {
  std::vector<TestHandEntry> out;
  eachPlace([&](const HandConfigRow& skin, int gesture, int direction) {
    const std::string module = equip::frameConfigModule(skin.path, gesture, direction, equip::kHandPart);
    const auto shipped = FrameConfigStore::shared().handTable(module);
    // A place without a hand table gets no entry, so a skin may contribute fewer than eight.
    if (!shipped) return;
    const std::string pattern = picturePatternOf(shipped->plistName);
    // Sheet and pattern are given twice because the reference pictures come from the hand's own
    // sheet. The maximum is at least 1, so the range 1..max is never empty, even for a frame count
    // of 0.
    out.push_back({shipped->plistName, pattern, shipped->plistName, pattern, 1,
                   std::max(1, equip::shippedFrameCount(gesture, direction)), shipped->width, shipped->height, module});
  });
  return out;
}

std::vector<TestHandCardEntry> testHandCardConfig() {
  std::vector<TestHandCardEntry> out;
  eachPlace([&](const HandConfigRow& skin, int gesture, int direction) {
    const std::string hand = equip::frameConfigModule(skin.path, gesture, direction, equip::kHandPart);
    const auto shipped = FrameConfigStore::shared().handTable(hand);
    if (!shipped) return;
    out.push_back({hand, shipped->plistName, 1, std::max(1, equip::shippedFrameCount(gesture, direction)),
                   equip::frameConfigModule(skin.path, gesture, direction, equip::kCardPart)});
  });
  return out;
}

std::vector<TestHandAdornEntry> testHandAdornConfig() {
  std::vector<TestHandAdornEntry> out;
  const std::string plain = plainSkinPath();
  eachPlace([&](const HandConfigRow& skin, int gesture, int direction) {
    const std::string hand = equip::frameConfigModule(skin.path, gesture, direction, equip::kHandPart);
    const auto shipped = FrameConfigStore::shared().handTable(hand);
    if (!shipped) return;
    TestHandAdornEntry entry{
        hand, shipped->plistName, 1, std::max(1, equip::shippedFrameCount(gesture, direction)), {}};
    for (const auto& adorn : equip::adornConfig()) {
      const std::string own = equip::frameConfigModule(skin.path, gesture, direction, adorn->name);
      auto table = FrameConfigStore::shared().adornTable(own);
      // A skin without ornaments of its own starts from the plain hand's sheet of that ornament.
      if (!table)
        table = FrameConfigStore::shared().adornTable(equip::frameConfigModule(plain, gesture, direction, adorn->name));
      if (!table) continue;
      // The sheet may be the plain hand's, but the save path is always the skin's own, so an edit
      // never lands in the plain hand's table.
      entry.adorn.push_back({table->plistName, picturePatternOf(table->plistName), shipped->plistName, own});
    }
    // A hand without a single ornament table is left out, so every entry in the list has at least
    // one ornament to edit.
    if (!entry.adorn.empty()) out.push_back(std::move(entry));
  });
  return out;
}

std::string editedTableFolder() { return eng::FileUtils::instance().getWritablePath() + "equip_edit/"; }

std::string editedTableFile(const std::string& moduleName) {
  const auto file = equip::frameConfigFile(moduleName);
  return file ? editedTableFolder() + *file : std::string();
}

bool editedTableExists(const std::string& moduleName) {
  const std::string file = editedTableFile(moduleName);
  return !file.empty() && eng::FileUtils::instance().isFileExist(file);
}

void useEditedTables() {
  eng::FileUtils& files = eng::FileUtils::instance();
  const std::string folder = editedTableFolder();
  const auto& paths = files.getSearchPaths();
  // Already in front: the loaded tables came through this folder and are kept.
  if (!paths.empty() && paths.front() == folder) return;
  files.addSearchPath(folder, true);  // moved to the front when it stood further back
  FrameConfigStore::shared().dropAll();
}

void useSavedEditedTables() {
  // Without the folder the search paths and the loaded tables stay untouched.
  if (eng::FileUtils::instance().isDirectoryExist(editedTableFolder())) useEditedTables();
}

}  // namespace mj::equipedit
