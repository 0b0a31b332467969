#pragma once
// XueZhanDaoDiDealCardManager: the dealer of the variant, the family's dealer unchanged.

#include "app/models/seat/mjRaVarav/RaVaravDealCardManager.h"

namespace mj {

class XueZhanDaoDiDealCardManager : public RaVaravDealCardManager {
 public:
  using RaVaravDealCardManager::RaVaravDealCardManager;
};

}  // namespace mj
