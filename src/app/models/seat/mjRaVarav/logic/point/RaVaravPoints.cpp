// The 22 RaVarav pattern classes. 1001-1017 are hand patterns (the first match in id order);
// 1101-1105 never match by themselves: the calculation adds them.
#include "app/configs/SCPointIdConfig.h"
#include "app/configs/fromExcel/MjSCPointConfig.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravPointDataBase.h"

namespace mj {
namespace {

// Every meld, the pair included, has a tile numbered 2, 5 or 8 (any suit).
bool all258(const MjData& d) {
  const auto melds = d.getAllPairData();
  // The loop would accept an empty list, so it is turned down here.
  if (melds.empty()) return false;
  for (const PairData& p : melds) {
    // One tile speaks for its meld. That is enough because both patterns using this helper test
    // getIsAllKes first, and the tiles of a triplet or pair share one number. Triplets of 2, 5, 8
    // and 5 with a pair of 2s pass; a pair of 3s fails.
    const int n = tile::numOf(p.getCardId());
    if (n != 2 && n != 5 && n != 8) return false;
  }
  return true;
}

// First in the table, so a heavenly win is scored as this whatever shape the hand has.
struct SCTianHu {
  static bool isMatch(const MjData& d) { return d.getIsTianHu(); }
};
struct SCDiHu {
  static bool isMatch(const MjData& d) { return d.getIsDiHu(); }
};
// Must come before its looser relatives: such a hand also satisfies SCDragonSevenPairs,
// SCFullFlushSevenPairs, SCFullFlush and SCSevenPairs.
struct SCFullFlushDragonSevenPairs {
  static bool isMatch(const MjData& d) { return d.getIsSevenPairs() && d.getIsFullFlush() && d.getFourCount() > 0; }
};
// Four gangs of four tiles and a pair make the 18 tiles; counting the gangs is the whole test.
struct SC18Card {
  static bool isMatch(const MjData& d) { return d.getAllGangCardData().size() == 4; }
};
struct SCDragonSevenPairs {
  static bool isMatch(const MjData& d) { return d.getIsSevenPairs() && d.getFourCount() > 0; }
};
// Does not look at the four count, because a hand with a four is normally taken by
// SCFullFlushDragonSevenPairs earlier in the table.
struct SCFullFlushSevenPairs {
  static bool isMatch(const MjData& d) { return d.getIsSevenPairs() && d.getIsFullFlush(); }
};
// Asks for an outside hand in one suit; it does not itself check that each tile is a terminal.
struct SCAllTerminals {
  static bool isMatch(const MjData& d) { return d.getIsOutsideHand() && d.getIsFullFlush(); }
};
// Precedes SCFullFlushJinGouGou, so a hand that fits both is scored as this one.
struct SC258JinGouGou {
  static bool isMatch(const MjData& d) { return d.getIsJinGouGou() && d.getIsAllKes() && all258(d); }
};
struct SCFullFlushJinGouGou {
  static bool isMatch(const MjData& d) { return d.getIsFullFlush() && d.getIsJinGouGou(); }
};
struct SCFullFlushKes {
  static bool isMatch(const MjData& d) { return d.getIsAllKes() && d.getIsFullFlush(); }
};
// Follows SCFullFlushKes, so a one-suit hand of 2s, 5s and 8s is taken by that pattern first, the
// reverse of the order in the JinGouGou pair.
struct SC258Kes {
  static bool isMatch(const MjData& d) { return d.getIsAllKes() && all258(d); }
};
struct SCFullFlush {
  static bool isMatch(const MjData& d) { return d.getIsFullFlush(); }
};
struct SCOutsideHand {
  static bool isMatch(const MjData& d) { return d.getIsOutsideHand(); }
};
struct SCSevenPairs {
  static bool isMatch(const MjData& d) { return d.getIsSevenPairs(); }
};
struct SCJinGouGou {
  static bool isMatch(const MjData& d) { return d.getIsJinGouGou(); }
};
struct SCAllKes {
  static bool isMatch(const MjData& d) { return d.getIsAllKes(); }
};
// Accepts any hand and does not look for chows. It has to stay the last hand pattern, since
// nothing after it could be reached.
struct SCAllChows {
  static bool isMatch(const MjData&) { return true; }
};
// Gives the five added ids a valid function pointer, so they can sit in the table and be found by
// id or name.
struct Never {
  static bool isMatch(const MjData&) { return false; }
};

}  // namespace

// A pattern has a record exactly when the point table holds its row.
bool RaVaravPointDataBase::exists(int id) { return MjSCPointConfig::row(id) != nullptr; }

std::optional<RaVaravPointDataBase> RaVaravPointDataBase::create(int id) {
  if (!exists(id)) return std::nullopt;
  const MjSCPointConfigRow* row = MjSCPointConfig::row(id);
  RaVaravPointDataBase r;
  // Assigns the shared columns through the base part alone, which is why gen is copied separately.
  static_cast<PointDataBase&>(r) = PointDataBase::fromRow(*row);
  r.gen = row->gen;
  return r;
}

const std::array<RaVaravPointClass, 22>& RaVaravPointClassConfig() {
  using namespace SCPointIdConfig;
  // Row order is part of the scoring: the calculation takes the first match, so stricter patterns
  // must stand before the looser ones they imply. The table is built on the first call and then
  // shared by reference.
  static const std::array<RaVaravPointClass, 22> table = {{
      {SC_TIAN_HU, "SCTianHu", &SCTianHu::isMatch},
      {SC_DI_HU, "SCDiHu", &SCDiHu::isMatch},
      {SC_FULL_FLUSH_DRAGON_SEVEN_PAIRS, "SCFullFlushDragonSevenPairs", &SCFullFlushDragonSevenPairs::isMatch},
      {SC_18_CARD, "SC18Card", &SC18Card::isMatch},
      {SC_DRAGON_SEVEN_PAIRS, "SCDragonSevenPairs", &SCDragonSevenPairs::isMatch},
      {SC_FULL_FLUSH_SEVEN_PAIRS, "SCFullFlushSevenPairs", &SCFullFlushSevenPairs::isMatch},
      {SC_ALL_TERMINALS, "SCAllTerminals", &SCAllTerminals::isMatch},
      {SC_258_JINGOUGOU, "SC258JinGouGou", &SC258JinGouGou::isMatch},
      {SC_FULL_FLUSH_JINGOUGOU, "SCFullFlushJinGouGou", &SCFullFlushJinGouGou::isMatch},
      {SC_FULL_FLUSH_KES, "SCFullFlushKes", &SCFullFlushKes::isMatch},
      {SC_258_KES, "SC258Kes", &SC258Kes::isMatch},
      {SC_FULL_FLUSH, "SCFullFlush", &SCFullFlush::isMatch},
      {SC_OUTSIDE_HAND, "SCOutsideHand", &SCOutsideHand::isMatch},
      {SC_SEVEN_PAIRS, "SCSevenPairs", &SCSevenPairs::isMatch},
      {SC_JINGOUGOU, "SCJinGouGou", &SCJinGouGou::isMatch},
      {SC_ALL_KES, "SCAllKes", &SCAllKes::isMatch},
      {SC_ALL_CHOWS, "SCAllChows", &SCAllChows::isMatch},
      {SC_SELF_DRAW, "SCSelfDraw", &Never::isMatch},
      {SC_GANG_WIN, "SCGangWin", &Never::isMatch},
      {SC_DISCARD_GANG_WIN, "SCDiscardGangWin", &Never::isMatch},
      {SC_QIANG_GANG_WIN, "SCQiangGangWin", &Never::isMatch},
      {SC_GEN, "SCGen", &Never::isMatch},
  }};
  return table;
}

}  // namespace mj
