/*
 * Stateless helpers that report, show or add up for the package dialogs. Those that draw on the
 * screen go through the current controller and quietly do nothing when it or its layer is absent.
 */
#include "app/views/package/PackageFlowHelpers.h"

#include "app/controllers/ControllerBase.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/views/pay/common/PurchaseKit.h"

namespace mj::package {

void reportButton(const std::string& name, std::string_view label, const GoodsDataPtr& goods) {
  const pay::PurchaseReport report{name, goods};
  const auto payType = report.recommendedPayType();
  gRZSTMgr().stLEPayAlertButtonClicked(name, goods ? goods->getId() : 0, payType ? Value(*payType) : Value(),
                                       std::string(label), Value(), report.hasFirstGift());
}

void toast(std::string_view text, double seconds) {
  auto controller = ControllerBase::current();
  if (controller && controller->getToastRootLayer())
    controller->getToastRootLayer()->addToast(std::string(text), seconds);
}

std::int64_t goldOf(const Value& items) {
  std::int64_t sum = 0;
  // Entries of the same id add up: {101, 500}, {7, 2}, {101, 300} gives 800. A missing count adds
  // 0.
  for (const Value& item : items.items()) {
    if (item["id"].asInt(0) == 101) sum += item["count"].asInt(0);
  }
  return sum;
}

void showItemTooltip(const RZButton& icon, const ItemRecord& item, std::string_view bottomStr) {
  auto controller = ControllerBase::current();
  auto alerts = controller ? controller->getAlertRootLayer() : nullptr;
  if (!alerts) return;
  // The content size is unscaled, so the rect below multiplies it by the icon's scale: 80 wide at
  // 0.5 gives 40.
  const eng::Size s = icon.getContentSize();
  const eng::Vec2 corner = icon.convertToWorldSpace({0.0f, 0.0f});
  Value data = Value::map({{"id", item.id}});
  // An item without a count leaves the key out, which keeps it distinct from a count of 0.
  if (item.count) data.set("count", *item.count);
  Value args = Value::map(
      {{"data", data},
       {"rect", Value::list({corner.x, corner.y, s.width * icon.getScaleX(), s.height * icon.getScaleY()})}});
  if (!bottomStr.empty()) args.set("bottomStr", std::string(bottomStr));
  alerts->showRegisteredView("sign.SignCellInfoLayer", args);
}

}  // namespace mj::package
