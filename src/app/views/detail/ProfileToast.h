#pragma once
// The profile's dialogs and forms toast on the current screen's toast layer.

#include <cstdint>
#include <string>

#include "app/controllers/ControllerBase.h"
#include "app/scenes/root/ToastRootLayer.h"

namespace mj::profile {

inline void toast(const std::string& text) {
  auto controller = ControllerBase::current();
  if (controller && controller->getToastRootLayer()) controller->getToastRootLayer()->addToast(text);
}

inline void toastById(std::int64_t id) {
  auto controller = ControllerBase::current();
  if (controller && controller->getToastRootLayer()) controller->getToastRootLayer()->addToastByConfigId(id);
}

}  // namespace mj::profile
