#pragma once
// TipManager: the hints of the loading screen, one TipData per row of the tip table in table
// order, built on first use and kept for the run. The random pick takes the manager's seeded
// generator (`setRandomSeed` fixes it).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/configs/fromExcel/WeightedPick.h"
#include "app/models/tip/TipData.h"
#include "platform/value/Value.h"

namespace mj {

class TipManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kTipManager;
  using TipList = std::vector<std::shared_ptr<TipData>>;

  TipManager();
  // With the rows of a tip table instead of the shipped one.
  explicit TipManager(Value rows);

  const TipList& getTipDataArr();
  void setTipDataArr(TipList tips) {
    tips_ = std::move(tips);
    built_ = true;
  }
  // Every tip's text in table order; nothing when there are no tips.
  std::optional<std::vector<std::string>> getAllTipString();
  // One tip's text drawn uniformly ("" for a tip without text); nothing when there are no tips.
  std::optional<std::string> getRandomTipString();
  void setRandomSeed(std::uint32_t seed) { rng_.seed(seed); }

 private:
  Value rows_;
  bool built_ = false;
  TipList tips_;
  excel::Random rng_;
};

}  // namespace mj
