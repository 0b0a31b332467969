// The controllers' side of the launcher seam.
#include "app/controllers/ControllerBase.h"
#include "app/controllers/game/GameControllerBase.h"
#include "app/models/seat/SeatData.h"
#include "app/scenes/root/ToastRootLayer.h"

namespace mj {

// A controller that is not a GameControllerBase, and a game without seat data, both answer false;
// the dynamic_cast lets callers ask any ControllerBase without knowing its kind.
bool ControllerBase::isTableInPlay() const {
  const auto* game = dynamic_cast<const GameControllerBase*>(this);
  const auto seat = game ? game->getSeatData() : nullptr;
  return seat && seat->getIsPlaying();
}

void ControllerBase::showLaunchToast(std::string_view text) {
  if (const auto& toasts = getToastRootLayer()) toasts->addToast(std::string(text));
}

}  // namespace mj
