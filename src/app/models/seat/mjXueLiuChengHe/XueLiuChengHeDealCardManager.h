#pragma once
// XueLiuChengHeDealCardManager: the dealer of the variant, the family's dealer unchanged.

#include "app/models/seat/mjRaVarav/RaVaravDealCardManager.h"

namespace mj {

class XueLiuChengHeDealCardManager : public RaVaravDealCardManager {
 public:
  using RaVaravDealCardManager::RaVaravDealCardManager;
};

}  // namespace mj
