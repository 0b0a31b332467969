#include "app/views/package/PackageDialogsStartup.h"

#include "app/views/package/PackageTemplateDialogs.h"

namespace mj {

void registerPackageDialogsA() { registerTemplatePackageDialogs(); }

}  // namespace mj
