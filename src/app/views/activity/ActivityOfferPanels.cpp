/*
 * Registers a maker for each of five selling panels through one template, so a further panel takes
 * its include and one more line in registerActivityOfferPanels.
 */
#include "app/views/activity/ActivityOfferPanels.h"

#include "app/views/activity/ActivityDiamondChangeLayer.h"
#include "app/views/activity/ActivityOneTimeGiftsLayer.h"
#include "app/views/activity/ActivityPackage19Layer.h"
#include "app/views/activity/ActivityPackage20Layer.h"
#include "app/views/activity/ActivityPanels.h"
#include "app/views/activity/ActivitySpecialPackageLayer.h"

namespace mj {
namespace {

// Panel needs a kClassName and a static create taking a Value; the lambda's return type converts
// the result to a NodeBase pointer.
template <class Panel>
void registerPanel() {
  registerActivityPanel(Panel::kClassName,
                        [](const Value& args) -> std::shared_ptr<NodeBase> { return Panel::create(args); });
}

}  // namespace

void registerActivityOfferPanels() {
  registerPanel<ActivityPackage19Layer>();
  registerPanel<ActivityPackage20Layer>();
  registerPanel<ActivityDiamondChangeLayer>();
  registerPanel<ActivitySpecialOfferGiftLayer>();
  registerPanel<ActivitySpecialPackageLayer>();
}

}  // namespace mj
