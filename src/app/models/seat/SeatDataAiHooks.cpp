// The table's answers to the older computer players about prepared hands and the own player's
// waits (the variants add their own rules on top).

#include "app/models/seat/SeatData.h"

namespace mj {

bool SeatPlayerCardsData::ai_isDealCardPlayer() const { return isRobot_ && dealCards_ && !dealCards_->empty(); }

// Tiles the prepared hand still waits for, as id to count: what dealCards_ asks for beyond the
// tiles held, plus one for each entry of dealWinCards_.
std::map<int, int> SeatPlayerCardsData::ai_disabelDrawCardCountMap() const {
  std::map<int, int> out;
  TileCounts have = counts_;
  if (pairs_) {
    for (const PairData& pair : *pairs_) {
      const PairTiles self = pair.getAllSelfCardData();
      // Tiles laid down in pairs count as held too; otherwise a finished set would be reported as
      // still missing.
      for (auto id : self.view()) ++have[id];
    }
  }
  if (dealCards_) {
    TileCounts wanted{};
    for (int id : *dealCards_) {
      if (tile::isValid(id)) ++wanted[static_cast<std::size_t>(id)];
    }
    for (int id = 1; id <= kMaxTileId; ++id) {
      // With three of tile 5 wanted, one in hand and one in a pair, 3 - 2 leaves out[5] = 1; a
      // surplus is skipped, so no count goes negative.
      const int missing = wanted[static_cast<std::size_t>(id)] - have[static_cast<std::size_t>(id)];
      if (missing > 0) out[id] += missing;
    }
  }
  if (dealWinCards_) {
    for (int id : *dealWinCards_) {
      // Held tiles are not subtracted here: tile 5 listed once more raises out[5] to 2.
      if (tile::isValid(id)) ++out[id];
    }
  }
  return out;
}

std::map<int, int> SeatData::ai_disabelDrawCardCountMap(SeatPlayerCardsData* player) {
  for (const auto& c : playerCards_) {
    if (!c->ai_isDealCardPlayer()) continue;
    // The search ends at the first prepared player, and the answer is empty when that is the own
    // player or the asker.
    if (c->getUid() == getSelfUid() || (player && c->getUid() == player->getUid())) return {};
    return c->ai_disabelDrawCardCountMap();
  }
  return {};
}

std::vector<int> SeatData::ai_beChowWinCardIdList(const SeatPlayerCardsData* player) {
  const std::int64_t self = getSelfUid();
  if (player && player->getUid() == self) return {};
  auto own = getPlayerCardsDataWithUid(self);
  if (!own || !getIsPlayingWithUid(self)) return {};
  std::vector<int> out;
  own->getEnableWinMask().forEach([&](int id) { out.push_back(id); });
  return out;
}

}  // namespace mj
