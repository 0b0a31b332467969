#pragma once
// The views of the tutorial table and the guides, bound once at the app stage's start beside
// the other screens: the tutorial root layer ("game.tutorial.GameTutorialRootLayer"), its
// confirm alert by view path ("game.tutorial.GameTutorialConfirmAlertLayer" {hallName}), the
// tutorial guide overlay of the guide root, and the home screen's new-player guide steps.

namespace mj {

void registerTutorialViews();

}  // namespace mj
