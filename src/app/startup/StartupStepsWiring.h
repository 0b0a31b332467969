#pragma once
// The wiring check of the running client (`mahjong --headless --check-wiring`): after the real
// start-up, every seam nobody bound is printed as one JSON line {"seam", "owner", "why"}; the
// check fails when one of them has no allowed reason (the phone host, or a view not built yet
// that names its screen).

#include <cstdio>
#include <vector>

#include "app/utils/Seam.h"

namespace mj {

// Makes every services, links and hooks set of the client that lives outside the start-up's
// own objects, so that each of their seams is registered even when nothing asked for it yet.
void makeEverySeamSet();

// The unbound seams after makeEverySeamSet.
std::vector<UnboundSeam> checkWiring();

// Prints the lines of `seams` to `out`; 1 when any lacks an allowed reason, else 0.
int printWiringCheck(const std::vector<UnboundSeam>& seams, std::FILE* out);

}  // namespace mj
