#pragma once
// GuoBiaoDealCardManager: the dealer of the national-rules family (the four-player game's dealer
// and the two-player dealer's base): its deal models by the A/B switches of computer play, the
// suits of a model dealt in a random order, the 34 tile kinds as supply and the GuoBiao hand
// analysis for a prepared hand's winning tiles.

#include "app/models/seat/mjGuoBiao/DealCardHooks.h"

namespace mj {

class GuoBiaoDealCardManager : public DealCardHooks {
 public:
  std::string getConfigFilePath() const override;
  std::vector<int> randomCardTypeTransform(excel::Random& rng) const override;
  excel::TileCopies getCardIdMap() const override;
  std::optional<MjHandDataEx> newHandData(const TileCounts& tiles) const override;

  // The module of a family's deal models: the smart engine's `smartFile` when both switches are
  // on, its copy of the spreadsheet table when only kAiMode2 is, else the spreadsheet table.
  static std::string dealModelPath(std::string_view smartFile, std::string_view excelModule);
};

}  // namespace mj
