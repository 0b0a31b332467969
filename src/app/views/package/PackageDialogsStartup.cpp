/*
 * Hands the work to three registration functions, the template dialogs first, then packages 18 and
 * 36, keeping no state.
 */
#include "app/views/package/PackageDialogsStartup.h"

#include "app/views/package/Package18AlertLayer.h"
#include "app/views/package/Package36AlertLayer.h"
#include "app/views/package/PackageTemplateDialogs.h"

namespace mj {

void registerPackageDialogsA() {
  registerTemplatePackageDialogs();
  registerPackage18Dialog();
  registerPackage36Dialog();
}

}  // namespace mj
