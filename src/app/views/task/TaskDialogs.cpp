/*
 * Registers one factory; arguments that are not a map become an empty map, which leaves the dialog
 * at its default size.
 */
#include "app/views/task/TaskDialogs.h"

#include "app/configs/AlertIdConfig.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/task/TaskAlertLayer.h"

namespace mj {

void registerTaskDialogs() {
  AlertRootLayer::registerDialog(AlertId::kTaskAlertLayer, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    return TaskAlertLayer::create(args.isMap() ? args : Value::map());
  });
}

}  // namespace mj
