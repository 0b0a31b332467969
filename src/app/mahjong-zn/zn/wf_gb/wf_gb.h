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

  EvColumnSlot valueSlotOf(int tile) const override {
    return tile::isHonor(tile) ? EvColumnSlot::Zipai : Level::valueSlotOf(tile);
  }
};

}  // namespace mj::zn
