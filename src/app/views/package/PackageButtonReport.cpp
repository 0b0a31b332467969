/*
 * Turns one button tap into a statistics event; a PurchaseReport built on the spot supplies the
 * pay type and gift flag, and nothing is kept between calls.
 */
#include "app/views/package/PackageButtonReport.h"

#include "app/models/st/STManager.h"
#include "app/views/pay/common/PurchaseKit.h"

namespace mj::package {

void reportButton(const std::string& name, std::string_view label, const GoodsDataPtr& goods) {
  const pay::PurchaseReport report{name, goods};
  const auto payType = report.recommendedPayType();
  gRZSTMgr().stLEPayAlertButtonClicked(name, goods ? goods->getId() : 0, payType ? Value(*payType) : Value(),
                                       std::string(label), Value(), report.hasFirstGift());
}

}  // namespace mj::package
