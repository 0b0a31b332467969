/*
 * The registered factory builds a new MessageAlertLayer on each call and ignores the Value it is
 * handed.
 */
#include "app/views/message/MessageDialogs.h"

#include "app/configs/AlertIdConfig.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/message/MessageAlertLayer.h"

namespace mj {

void registerMessageDialogs() {
  AlertRootLayer::registerDialog(AlertId::kMessageAlertLayer, [](const Value&) -> std::shared_ptr<AlertLayerBase> {
    return MessageAlertLayer::create();
  });
}

}  // namespace mj
