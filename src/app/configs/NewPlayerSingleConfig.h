#pragma once
// The offline new-player gift: 3000 beans, shown when the player first enters the offline rooms.

#include <array>

#include "app/configs/ItemIdConfig.h"

namespace mj::NewPlayerSingleConfig {

struct GiftItem {
  int id = 0;
  int count = 0;
};

inline constexpr std::array<GiftItem, 1> items = {{{ItemId::kBean, 3000}}};

}  // namespace mj::NewPlayerSingleConfig
