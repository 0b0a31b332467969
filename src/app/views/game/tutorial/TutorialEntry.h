#pragma once
// offerTutorialWhenReady (the client's --enter-tutorial HALL, for headless runs and debug
// builds): once the home screen shows, the online hall HALL is entered as far as the hall list's
// tutorial check (ControllerBase::checkGameTutorial). A player who has not finished the hall's
// tutorial, with the online parameter "tutorialOpen" on, is taken to the tutorial scene and
// offered it; otherwise nothing happens and a line says why. Without a login the hall list
// cannot enter an online room at all, so this is how a drive reaches the offer.

#include <cstdint>

namespace mj {

void offerTutorialWhenReady(std::int64_t hallId, double seconds = 60.0);

}  // namespace mj
