#pragma once
// The draw packages (the lucky bag, the fortune cat, the lucky shake) ask the server to draw
// again and hear the answer as "package<pid>UpdateSuccessful" or "package<pid>UpdateFailed". The
// dialog is held weakly: an answer that comes after it closed finds no one.

#include <cstdint>
#include <memory>
#include <string>

#include "app/utils/MsgBus.h"

namespace mj::package {

template <class Dialog>
void listenForUpdates(MsgListener& listener, const std::shared_ptr<Dialog>& dialog, std::int64_t pid) {
  std::weak_ptr<Dialog> weak = dialog;
  const std::string prefix = "package" + std::to_string(pid);
  regMsg(
      listener,
      [weak](const MsgEvent& e) {
        if (auto self = weak.lock()) self->onUpdate(e.msg);
      },
      prefix + "UpdateSuccessful");
  regMsg(
      listener,
      [weak](const MsgEvent&) {
        if (auto self = weak.lock()) self->onUpdateFailed();
      },
      prefix + "UpdateFailed");
}

}  // namespace mj::package
