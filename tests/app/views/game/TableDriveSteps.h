#pragma once
// Named moments of the table screen that several drives of the table wait for.

#include "support/DriveTree.h"
#include "support/HandByTaps.h"

namespace mj::testing {

// The own seat holds a whole hand: the deal has reached it.
inline bool ownHandDealt(const DriveTree& tree) { return ownHand(tree).size() >= 13; }

}  // namespace mj::testing
