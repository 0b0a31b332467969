/*
 * Connects the bag manager to the two sale requests in the shared scene services. Installing only
 * appends the binding to the accessors step. Each bound call looks the bag manager up through
 * gMgr() when made, so binding itself needs no manager.
 */
#include "app/StartupStepsCommerce.h"

#include "app/GlobalMgr.h"
#include "app/StartupOrder.h"
#include "app/controllers/SceneServices.h"
#include "app/models/bag/BagManager.h"

namespace mj {
namespace {

void bindSceneServices() {
  SceneServices& s = sceneServices();
  // Absent item or price is passed on as absent, not turned into zero.
  s.requestSaleItem = [](std::int64_t uid, std::optional<std::int64_t> item, std::int64_t count,
                         std::optional<std::int64_t> price) {
    gMgr().getBagManager().requestSaleItem(uid, item, count, price);
  };
  s.requestSaleTimeItem = [](std::int64_t uid, std::optional<std::int64_t> item, std::int64_t count,
                             std::optional<std::int64_t> price, std::optional<std::int64_t> bid) {
    gMgr().getBagManager().requestSaleTimeItem(uid, item, count, price, bid);
  };
}

}  // namespace

void bindCommerceSeams() { bindSceneServices(); }

void installCommerceStartupStep(StartupSequence& sequence) {
  sequence.append(StartupStep::kAccessors, bindCommerceSeams);
}

}  // namespace mj
