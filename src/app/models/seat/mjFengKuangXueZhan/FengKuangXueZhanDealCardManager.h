#pragma once
// FengKuangXueZhanDealCardManager: the dealer of the variant, the family's dealer unchanged.

#include "app/models/seat/mjRaVarav/RaVaravDealCardManager.h"

namespace mj {

class FengKuangXueZhanDealCardManager : public RaVaravDealCardManager {
 public:
  using RaVaravDealCardManager::RaVaravDealCardManager;
};

}  // namespace mj
