// The controllers' side of the launcher seam.
#include "app/GlobalMgr.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneControllers.h"
#include "app/models/seat/SeatManager.h"
#include "app/scenes/root/ToastRootLayer.h"

namespace mj {

bool ControllerBase::isTableInPlay() const {
  const auto seat = getSeatData();
  return seat && seat->getIsPlaying();
}

void ControllerBase::showLaunchToast(std::string_view text) {
  if (const auto& toasts = getToastRootLayer()) toasts->addToast(std::string(text));
}

std::shared_ptr<SeatData> GameControllerBase::getSeatData() const { return gMgr().getSeatManager().getSeatData(); }

}  // namespace mj
