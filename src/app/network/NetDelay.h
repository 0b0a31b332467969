#pragma once
// The debug build's network delay: the seconds by which both clients handle every answer and
// push of the servers late, as a slow network would deliver them ("testNetDelay" of the player
// store, a number or a text of one). 0 in release builds and while nothing usable is stored.

namespace mj {

double storedNetDelay();

}  // namespace mj
