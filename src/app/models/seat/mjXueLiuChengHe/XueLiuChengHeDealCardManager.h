#pragma once
// XueLiuChengHeDealCardManager: the dealer of the variant, the RaVarav family's dealer unchanged (its own
// class so that a table's dealer names its variant).

#include "app/models/seat/DealCardManager.h"

namespace mj {

class XueLiuChengHeDealCardManager : public RaVaravDealCardManager {
 public:
  using RaVaravDealCardManager::RaVaravDealCardManager;
};

}  // namespace mj
