#pragma once
// The GuoBiao family (game types 1 and 2) over a level: honour tiles are valued from the columns
// named after the plain column with "Zipai"; the big-hand additions keep the plain names.

#include <type_traits>

#include "app/mahjong-zn/zn/base/data_zn_levels.h"

namespace mj::zn {

template <class Level>
class wf_gb : public Level {
 public:
  static_assert(std::is_base_of_v<data_zn, Level>, "a family or game type extends a level class");
  using Level::Level;

  double getEvaluation(const ZnEvTable& table, EvColumn column, CardEvRow row, bool qys, bool qdz, bool pph,
                       int tile) const override {
    if (!tile::isHonor(tile)) return Level::getEvaluation(table, column, row, qys, qdz, pph, tile);
    double v = table.at(row, column, EvColumnSlot::Zipai);
    if (qys) v += table.at(row, column, EvColumnSlot::Qys);
    if (qdz) v += table.at(row, column, EvColumnSlot::Qdz);
    if (pph) v += table.at(row, column, EvColumnSlot::Pph);
    return v;
  }
};

}  // namespace mj::zn
