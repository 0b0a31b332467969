#pragma once
// A fixture of the layer test (LayerTests.cmake): includes named from the include roots, which
// the include check passes.

#include <vector>

#include "app/utils/Seam.h"
