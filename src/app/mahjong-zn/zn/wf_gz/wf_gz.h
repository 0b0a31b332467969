#pragma once
// The GuiYang family (game type 5) over a level: the chicken tile (10, the one of bamboo) is
// valued from the columns named after the plain column with "Yaoji"; the big-hand additions keep
// the plain names.

#include <type_traits>

#include "app/mahjong-zn/zn/base/data_zn_levels.h"

namespace mj::zn {

inline constexpr int kYaojiTile = 10;

template <class Level>
class wf_gz : public Level {
 public:
  static_assert(std::is_base_of_v<data_zn, Level>, "a family or game type extends a level class");
  using Level::Level;

  EvColumnSlot valueSlotOf(int tile) const override {
    return tile == kYaojiTile ? EvColumnSlot::Yaoji : Level::valueSlotOf(tile);
  }
};

}  // namespace mj::zn
