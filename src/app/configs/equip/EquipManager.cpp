/*
 * Turns the hand and adornment tables into maps by id and answers look-ups from them, building the
 * maps when a getter finds its own map empty.
 */
#include "app/configs/equip/EquipManager.h"

#include "app/GlobalMgr.h"

namespace mj {

MJ_DEFINE_MANAGER(EquipManager)

namespace {

// The plain hand, for a hand table that has lost its row 1: a look-up must always give a skin.
const HandConfigRowPtr& builtInDefaultHand() {
  // Created on first use and then shared, so repeated fallbacks return the same row object.
  static const HandConfigRowPtr row =
      std::make_shared<const HandConfigRow>(HandConfigRow{kDefaultHandId, "app.configs.equip.hand_default"});
  return row;
}

}  // namespace

// Both maps are replaced together, so an empty map in either getter also rebuilds the other one,
// including a map given through its setter.
void EquipManager::initConfig() {
  HandConfigDict hands;
  for (const auto& row : equip::handConfig()) hands[row->id] = row;
  handConfigDict_ = std::move(hands);
  AdornConfigDict adorns;
  for (const auto& row : equip::adornConfig()) adorns[row->id] = row;
  adornConfigDict_ = std::move(adorns);
}

const EquipManager::HandConfigDict& EquipManager::getHandConfigDict() {
  if (handConfigDict_.empty()) initConfig();
  return handConfigDict_;
}

const EquipManager::AdornConfigDict& EquipManager::getAdornConfigDict() {
  if (adornConfigDict_.empty()) initConfig();
  return adornConfigDict_;
}

HandConfigRowPtr EquipManager::getHandConfig(std::optional<std::int64_t> handId) {
  const HandConfigDict& dict = getHandConfigDict();
  if (handId) {
    // A null row counts as missing, which keeps the result non-null.
    if (auto it = dict.find(*handId); it != dict.end() && it->second) return it->second;
  }
  if (auto it = dict.find(kDefaultHandId); it != dict.end() && it->second) return it->second;
  return builtInDefaultHand();
}

AdornConfigRowPtr EquipManager::getAdornConfig(std::int64_t adornId) {
  const AdornConfigDict& dict = getAdornConfigDict();
  auto it = dict.find(adornId);
  return it == dict.end() ? nullptr : it->second;
}

}  // namespace mj
