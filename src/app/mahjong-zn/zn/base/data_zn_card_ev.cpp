#include "app/mahjong-zn/zn/base/data_zn_card_ev.h"

#include <cstdlib>

namespace mj::zn {

data_zn_card_ev::data_zn_card_ev(const TileCounts& cards, std::span<const PairData> melds, int maxCount, int maxType)
    : counts_(cards), maxCount_(maxCount), maxType_(maxType) {
  for (int id = 1; id <= kMaxTileId; ++id) typeCounts_[static_cast<std::size_t>(tile::typeOf(id))] += counts_[static_cast<std::size_t>(id)];
  for (const PairData& p : melds) {
    if (p.getAction() == MjPairType::kPeng) pengs_.set(p.getCardId());
  }
}

data_zn_card_ev::Neighbours data_zn_card_ev::neighbours(int t) const {
  Neighbours n;
  if (!tile::isOrdinal(t)) return n;
  const int rank = tile::numOf(t);
  if (rank >= 3) n.a = getCardCount(t - 2);
  if (rank >= 2) n.b = getCardCount(t - 1);
  if (rank <= 8) n.d = getCardCount(t + 1);
  if (rank <= 7) n.e = getCardCount(t + 2);
  return n;
}

std::optional<CardEvRow> data_zn_card_ev::shunRow(int t, bool completedWithoutCopy) const {
  if (!tile::isOrdinal(t)) return std::nullopt;
  const Neighbours n = neighbours(t);
  const int rank = tile::numOf(t);
  if (n.runCompleted()) return completedWithoutCopy ? CardEvRow::CHENG_SHUN1 : CardEvRow::CHENG_SHUN2;
  // An open neighbour can be completed on either side; at the ends of a suit only on one.
  if ((n.b > 0 && rank >= 3 && rank <= 8) || (n.d > 0 && rank >= 2 && rank <= 7)) return CardEvRow::XIANG_LIAN;
  if (n.a > 0 || n.e > 0) return CardEvRow::KAN_ZHANG;
  if (n.b > 0 || n.d > 0) return CardEvRow::BIAN_ZHANG;
  return std::nullopt;
}

std::optional<int> data_zn_card_ev::biankan(int t) const {
  if (!tile::isOrdinal(t)) return std::nullopt;
  const Neighbours n = neighbours(t);
  if (n.runCompleted()) return std::nullopt;
  return ((n.b > 0 || n.d > 0) ? 1 : 0) + (n.a > 0 ? 1 : 0) + (n.e > 0 ? 1 : 0);
}

std::optional<int> data_zn_card_ev::numK(int t) {
  if (!tile::isOrdinal(t)) return std::nullopt;
  return 4 - std::abs(tile::numOf(t) - 5);
}

data_zn_draw_card_ev::data_zn_draw_card_ev(bool enableControlHandCard, const TileCounts& hand,
                                           std::span<const PairData> melds, TileMask enableWinCardList, int maxCount,
                                           int maxType)
    : data_zn_card_ev(hand, melds, maxCount, maxType),
      enableControlHandCard_(enableControlHandCard),
      enableWin_(enableWinCardList) {}

std::optional<CardEvRow> data_zn_draw_card_ev::getTypeForWin(int t) const {
  return enableWin_.test(t) ? std::optional<CardEvRow>(CardEvRow::ZI_MO) : std::nullopt;
}

std::optional<CardEvRow> data_zn_draw_card_ev::getTypeForSameCard(int t) const {
  const int c = getCardCount(t);
  // An added kong needs no choice of the hand: it is open even after ting.
  if (c == 0) return getPengPair(t) ? std::optional<CardEvRow>(CardEvRow::WAN_GANG) : std::nullopt;
  if (!enableControlHandCard_) return std::nullopt;
  switch (c) {
    case 3: return CardEvRow::AN_GANG;
    case 2: return CardEvRow::CHENG_KE;
    case 1: return CardEvRow::CHENG_DUI;
    default: return std::nullopt;
  }
}

std::optional<CardEvRow> data_zn_draw_card_ev::getTypeForShun(int t) const {
  if (!enableControlHandCard_) return std::nullopt;
  return shunRow(t, getCardCount(t) == 0);
}

std::optional<int> data_zn_draw_card_ev::getSameTypeCount(int t) const {
  if (!enableControlHandCard_) return std::nullopt;
  const int type = tile::typeOf(t);
  return type == maxType_ ? maxCount_ : getCardTypeCount(type);
}

std::optional<int> data_zn_draw_card_ev::getBiankanCount(int t) const {
  if (!enableControlHandCard_) return std::nullopt;
  return biankan(t);
}

std::optional<int> data_zn_draw_card_ev::getNumK(int t) const {
  if (!enableControlHandCard_) return std::nullopt;
  return numK(t);
}

std::optional<CardEvRow> data_zn_pop_card_ev::getTypeForSameCard(int t) const {
  switch (getCardCount(t)) {
    case 4: return CardEvRow::AN_GANG;
    case 3: return CardEvRow::CHENG_KE;
    case 2: return CardEvRow::CHENG_DUI;
    case 1: return getPengPair(t) ? std::optional<CardEvRow>(CardEvRow::WAN_GANG) : std::nullopt;
    default: return std::nullopt;
  }
}

std::optional<CardEvRow> data_zn_pop_card_ev::getTypeForShun(int t) const { return shunRow(t, getCardCount(t) == 1); }

std::optional<int> data_zn_pop_card_ev::getSameTypeCount(int t) const {
  const int type = tile::typeOf(t);
  return (type == maxType_ ? maxCount_ : getCardTypeCount(type)) - 1;
}

}  // namespace mj::zn
