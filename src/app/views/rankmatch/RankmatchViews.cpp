/*
 * Registers two factories with the alert stack. Each turns the caller's Value into the layer's own
 * Params through paramsOf and creates the layer from them.
 */
#include "app/views/rankmatch/RankmatchViews.h"

#include "app/configs/AlertIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/utils/Stores.h"
#include "app/views/rankmatch/RankmatchAlertLayer.h"
#include "app/views/rankmatch/RankmatchNoticeAlertLayer.h"

namespace mj {

void registerRankmatchViews() {
  AlertRootLayer::registerDialog(AlertId::kRank, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    RankmatchAlertLayer::Params params = RankmatchAlertLayer::paramsOf(args);
    // An isGuide given by the caller wins and leaves the stored flag alone. Otherwise the flag is
    // read before it is set, so only the first such opening gets the guide.
    if (args["isGuide"].isAbsent()) {
      params.isGuide = !getValue(kDidShowRankGuide, Value(false)).truthy();
      setValue(kDidShowRankGuide, Value(true));
    }
    return RankmatchAlertLayer::create(std::move(params));
  });
  AlertRootLayer::registerDialog(AlertId::kRankmatchNoticeAlertLayer,
                                 [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
                                   return RankmatchNoticeAlertLayer::create(RankmatchNoticeAlertLayer::paramsOf(args));
                                 });
}

}  // namespace mj
