#pragma once
// Look-ups of hand skins and adornments by item id. Reach it as gMgr().getEquipManager().
//
// The maps are built from HandConfig and AdornConfig on the first look-up and kept for the
// manager's life; they hold the shared rows of those tables, so two look-ups of one id give the
// same row object. The manager sends nothing, stores nothing and posts nothing.

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/configs/equip/HandConfig.h"

namespace mj {

class EquipManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kEquipManager;

  using HandConfigDict = std::map<std::int64_t, HandConfigRowPtr>;
  using AdornConfigDict = std::map<std::int64_t, AdornConfigRowPtr>;

  using ManagerBase::ManagerBase;

  // Builds both maps from the tables, in list order (a later row of the same id wins).
  void initConfig() override;

  // The skin of `handId`; the plain hand (id 1) for any id the table lacks, and for no id.
  // Never null: should the table lack id 1 as well, a built-in row of the plain hand answers.
  HandConfigRowPtr getHandConfig(std::optional<std::int64_t> handId = std::nullopt);
  // The adornment of `adornId`, or null.
  AdornConfigRowPtr getAdornConfig(std::int64_t adornId);

  // The maps, built first when still empty.
  const HandConfigDict& getHandConfigDict();
  const AdornConfigDict& getAdornConfigDict();
  void setHandConfigDict(HandConfigDict dict) { handConfigDict_ = std::move(dict); }
  void setAdornConfigDict(AdornConfigDict dict) { adornConfigDict_ = std::move(dict); }

 private:
  HandConfigDict handConfigDict_;
  AdornConfigDict adornConfigDict_;
};

}  // namespace mj
