/*
 * Registers two dialog factories under their view paths; the chat factory sets uid only when the
 * argument is a number, so otherwise the dialog keeps the uid it was created with.
 */
#include "app/views/game/ui/TableUiViews.h"

#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/game/ui/ChatAlertLayer.h"
#include "app/views/game/ui/GameSettingLayer.h"

namespace mj {

void registerTableUiViews() {
  AlertRootLayer::registerView(kChatAlertView, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    auto chat = ChatAlertLayer::create();
    if (args["uid"].isNumber()) chat->uid = args["uid"].asInt();
    return chat;
  });
  AlertRootLayer::registerView(
      kGameSettingView, [](const Value&) -> std::shared_ptr<AlertLayerBase> { return GameSettingLayer::create(); });
}

}  // namespace mj
