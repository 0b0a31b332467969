// The twelve GuiYang ZhuoJi pattern classes: hand patterns 2005-2012 (the first match from 2012
// down) and the ways of winning 2001-2004.
#include "app/configs/GYZJPointIdConfig.h"
#include "app/configs/fromExcel/MjGYZJPointConfig.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiPointDataBase.h"

namespace mj {
namespace {

// The narrowest pattern: it asks for seven pairs, one suit and at least one set of four identical
// tiles. Hands that match here also match several classes below, so the right answer depends on
// being tried first.
struct GYZJFullFlushDragonSevenPairs {
  static bool isMatch(const MjData& d) { return d.getIsSevenPairs() && d.getIsFullFlush() && d.getFourCount() > 0; }
};
// This does not rule out a one-suit hand; such a hand has already been taken by 2012 when the
// patterns are tried downwards.
struct GYZJDragonSevenPairs {
  static bool isMatch(const MjData& d) { return d.getIsSevenPairs() && d.getFourCount() > 0; }
};
// Tried after both dragon forms, so it receives hands without four of a kind.
struct GYZJFullFlushSevenPairs {
  static bool isMatch(const MjData& d) { return d.getIsSevenPairs() && d.getIsFullFlush(); }
};
struct GYZJSevenPairs {
  static bool isMatch(const MjData& d) { return d.getIsSevenPairs(); }
};
// Must be tried before the plain all-pungs and full-flush classes, which both accept the same
// hand.
struct GYZJFullFlushKes {
  static bool isMatch(const MjData& d) { return d.getIsAllKes() && d.getIsFullFlush(); }
};
struct GYZJAllKes {
  static bool isMatch(const MjData& d) { return d.getIsAllKes(); }
};
struct GYZJFullFlush {
  static bool isMatch(const MjData& d) { return d.getIsFullFlush(); }
};
// Accepts any hand, which makes it the fallback at the end of the search. It must keep the lowest
// hand-pattern id, or it would hide the patterns below it.
struct GYZJAllChows {
  static bool isMatch(const MjData&) { return true; }
};
// From here on the classes test how the win came about, using the facts set on the hand, and do
// not look at its tiles.
struct GYZJTianTingHuPai {
  static bool isMatch(const MjData& d) { return d.getIsTianTiHuPai(); }
};
struct GYZJSelfDraw {
  static bool isMatch(const MjData& d) { return d.getIsSelfDraw(); }
};
struct GYZJQiangGangWin {
  static bool isMatch(const MjData& d) { return d.getIsRobbingGangs(); }
};
struct GYZJDiscardGangWin {
  static bool isMatch(const MjData& d) { return d.getIsDiscardGangWin(); }
};

}  // namespace

// An id without a config row gives no record. The shared fields are filled by assigning to the
// base part.
std::optional<GuiYangZhuoJiPointDataBase> GuiYangZhuoJiPointDataBase::create(int id) {
  const MjGYZJPointConfigRow* row = MjGYZJPointConfig::row(id);
  if (!row) return std::nullopt;
  GuiYangZhuoJiPointDataBase r;
  static_cast<PointDataBase&>(r) = PointDataBase::fromRow(*row);
  return r;
}

const std::array<GuiYangZhuoJiPointClass, 12>& GuiYangZhuoJiPointClassConfig() {
  using namespace GYZJPointIdConfig;
  // The entries must stay in id order without gaps, because lookups use id - 2001 as the index:
  // 2009 reads entry 8, the seven pairs class. A swapped pair would match one pattern and report
  // another's id.
  static const std::array<GuiYangZhuoJiPointClass, 12> table = {{
      {GYZJ_TIAN_TING_HU_PAI, "GYZJTianTingHuPai", &GYZJTianTingHuPai::isMatch},
      {GYZJ_SELF_DRAW, "GYZJSelfDraw", &GYZJSelfDraw::isMatch},
      {GYZJ_QIANG_GANG_WIN, "GYZJQiangGangWin", &GYZJQiangGangWin::isMatch},
      {GYZJ_DISCARD_GANG_WIN, "GYZJDiscardGangWin", &GYZJDiscardGangWin::isMatch},
      {GYZJ_ALL_CHOWS, "GYZJAllChows", &GYZJAllChows::isMatch},
      {GYZJ_FULL_FLUSH, "GYZJFullFlush", &GYZJFullFlush::isMatch},
      {GYZJ_ALL_KES, "GYZJAllKes", &GYZJAllKes::isMatch},
      {GYZJ_FULL_FLUSH_KES, "GYZJFullFlushKes", &GYZJFullFlushKes::isMatch},
      {GYZJ_SEVEN_PAIRS, "GYZJSevenPairs", &GYZJSevenPairs::isMatch},
      {GYZJ_FULL_FLUSH_SEVEN_PAIRS, "GYZJFullFlushSevenPairs", &GYZJFullFlushSevenPairs::isMatch},
      {GYZJ_DRAGON_SEVEN_PAIRS, "GYZJDragonSevenPairs", &GYZJDragonSevenPairs::isMatch},
      {GYZJ_FULL_FLUSH_DRAGON_SEVEN_PAIRS, "GYZJFullFlushDragonSevenPairs", &GYZJFullFlushDragonSevenPairs::isMatch},
  }};
  return table;
}

}  // namespace mj
