/*
 * Runs the registration functions of the three variant families in turn; each family registers its
 * own table classes.
 */
#include "app/models/seat/VariantTables.h"

#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "app/models/seat/mjGuoBiao/GuoBiaoSeatData.h"
#include "app/models/seat/mjRaVarav/RaVaravSeatData.h"

namespace mj {

void registerVariantTables() {
  registerGuoBiaoSeatDataFactories();
  registerRaVaravSeatDataFactories();
  registerGuiYangZhuoJiSeatDataFactory();
}

}  // namespace mj
