#include "app/mahjong-zn/zn/base/data_zn_card_ev.h"

namespace mj::zn {

data_zn_card_ev::data_zn_card_ev(const TileCounts& cards, std::span<const PairData> melds, int maxCount, int maxType)
    : counts_(cards), maxCount_(maxCount), maxType_(maxType) {
  for (int id = 1; id <= kMaxTileId; ++id) typeCounts_[static_cast<std::size_t>(tile::typeOf(id))] += counts_[static_cast<std::size_t>(id)];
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
