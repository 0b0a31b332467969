#include "app/mahjong-zn/zn/base/data_zn_card_ev.h"

namespace mj::zn {
namespace {

// The ids of one tile type: a run of consecutive ids (1-9, 10-18, 19-27, 28-34, 35-42).
struct IdRun {
  int first = 0;
  int last = -1;
};

constexpr std::array<IdRun, 6> idRunsOfTypes() {
  std::array<IdRun, 6> runs{};
  for (int id = 1; id <= kMaxTileId; ++id) {
    IdRun& run = runs[static_cast<std::size_t>(tile::typeOf(id))];
    if (run.last < run.first) run.first = id;
    run.last = id;
  }
  return runs;
}
inline constexpr auto kIdRuns = idRunsOfTypes();

constexpr bool runsHoldTheirTypesOnly() {
  for (int id = 1; id <= kMaxTileId; ++id) {
    const IdRun& run = kIdRuns[static_cast<std::size_t>(tile::typeOf(id))];
    if (id < run.first || id > run.last) return false;
  }
  for (std::size_t type = 1; type < kIdRuns.size(); ++type) {
    for (int id = kIdRuns[type].first; id <= kIdRuns[type].last; ++id) {
      if (static_cast<std::size_t>(tile::typeOf(id)) != type) return false;
    }
  }
  return true;
}
static_assert(runsHoldTheirTypesOnly(), "the type counts are summed over runs of ids");

}  // namespace

data_zn_card_ev::data_zn_card_ev(const TileCounts& cards, std::span<const PairData> melds, int maxCount, int maxType)
    : counts_(cards), maxCount_(maxCount), maxType_(maxType) {
  // A view is built for every player at every decision: its type counts are summed run by run.
  for (std::size_t type = 1; type < kIdRuns.size(); ++type) {
    int n = 0;
    for (int id = kIdRuns[type].first; id <= kIdRuns[type].last; ++id) n += counts_[static_cast<std::size_t>(id)];
    typeCounts_[type] = n;
  }
  for (const PairData& p : melds) {
    if (p.getAction() == MjPairType::kPeng) pengs_.set(p.getCardId());
  }
}

data_zn_draw_card_ev::data_zn_draw_card_ev(bool enableControlHandCard, const TileCounts& hand,
                                           std::span<const PairData> melds, TileMask enableWinCardList, int maxCount,
                                           int maxType)
    : data_zn_card_ev(hand, melds, maxCount, maxType),
      enableControlHandCard_(enableControlHandCard),
      enableWin_(enableWinCardList) {}

}  // namespace mj::zn
