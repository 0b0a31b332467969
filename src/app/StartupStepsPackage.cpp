#include "app/StartupStepsPackage.h"

#include "app/StartupOrder.h"
#include "app/models/package/PackageConditionHelper.h"
#include "app/models/package/PackageStorageHelper.h"

namespace mj {

void installPackageHelpersStep(StartupSequence& sequence) {
  sequence.install(StartupStep::kPackageHelpers, [] {
    packageConditionHelper();
    packageStorageHelper();
  });
}

}  // namespace mj
