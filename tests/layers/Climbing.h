#pragma once
// A fixture of the layer test (LayerTests.cmake): an include that climbs out of its folder, which
// the include check refuses.

#include "../support/BusRecorder.h"
