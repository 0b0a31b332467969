#pragma once
// A fixture of the layer test (LayerTests.cmake): an include of the file beside it, found there
// before any include root, which the include check refuses.

#include "Rooted.h"
