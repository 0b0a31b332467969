/*
 * Sets the family's answers to the dealer hooks: which module holds the models, how suits are
 * shuffled, what supply is available and which analysis is used. The path built here is later cut
 * to its last segment by dealModuleOf, which picks the table to load.
 */
#include "app/models/seat/mjGuoBiao/GuoBiaoDealCardManager.h"

#include "app/GameApp.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjHandData.h"

namespace mj {

std::string GuoBiaoDealCardManager::dealModelPath(std::string_view smartFile, std::string_view excelModule) {
  const AiModeSwitches& modes = aiModeSwitches();
  std::string path;
  // Both switches must be tested first, since the next branch would also match them. kAiMode3
  // without kAiMode2 falls through to the spreadsheet table.
  if (modes.kAiMode2 == 1 && modes.kAiMode3 == 1) {
    path.append(zn::ZN_ROOT_PATH).append(zn::GetZnConfigPath()).append(smartFile);
  } else if (modes.kAiMode2 == 1) {
    path.append(zn::ZN_ROOT_PATH).append(zn::kConfigFolderOld).append(excelModule);
  } else {
    path.append("app.configs.fromExcel.").append(excelModule);
  }
  return path;
}

std::string GuoBiaoDealCardManager::getConfigFilePath() const {
  return dealModelPath("wf02_deal_config", excel::DealModelTable::kGuobiaoFour);
}

std::vector<int> GuoBiaoDealCardManager::randomCardTypeTransform(excel::Random& rng) const { return randomSuitOrder(rng); }

excel::TileCopies GuoBiaoDealCardManager::getCardIdMap() const {
  excel::TileCopies copies{};
  // Ids start at 1, so entry 0 stays empty; 34 kinds of 4 copies make 136 tiles.
  for (int id = 1; id <= 34; ++id) copies[static_cast<std::size_t>(id)] = 4;
  return copies;
}

std::optional<MjHandDataEx> GuoBiaoDealCardManager::newHandData(const TileCounts& tiles) const {
  return GuoBiaoMjHandData(tiles);
}

}  // namespace mj
