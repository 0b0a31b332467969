/*
 * Hands the alert stack and the seats the functions that build the title views. No view is made
 * while these bindings run.
 */
#include "app/views/title/TitleViews.h"

#include "app/configs/AlertIdConfig.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/game/seat/SeatAnimations.h"
#include "app/views/title/TitleAlertLayer.h"
#include "app/views/title/TitleAnimNode.h"
#include "app/views/title/TitleCompleteAlertLayer.h"

namespace mj {

void registerTitleViews() {
  AlertRootLayer::registerDialog(AlertId::kTitleAlertLayer, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    return TitleAlertLayer::create(args);
  });
  AlertRootLayer::registerDialog(AlertId::kCompleteTitle, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    std::vector<std::int64_t> titles;
    for (const Value& id : args["titles"].items()) {
      // Entries that are not numbers are dropped, so [7, "x", 9] celebrates 7 and 9.
      if (id.isNumber()) titles.push_back(id.asInt());
    }
    // With no usable id there is nothing to celebrate, so the result is null and no dialog is
    // built.
    if (titles.empty()) return nullptr;
    return TitleCompleteAlertLayer::create(std::move(titles));
  });
  // A fresh badge for each play above a seat; it starts once the seat has placed it.
  SeatTitleAnimateNode::setTitleBadgeFactory([](std::int64_t titleId, std::function<void()> played) {
    auto badge = TitleAnimNode::create(titleId);
    badge->play(std::move(played));
    return std::static_pointer_cast<eng::Node>(badge);
  });
}

}  // namespace mj
