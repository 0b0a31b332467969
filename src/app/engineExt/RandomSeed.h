#pragma once
// Where the app's shared generator starts. At start-up it is seeded from the clock, unless a run
// that must replay (a drive with its seed) fixed the seed first: then the start-up seeds it with
// that seed, however late in the run the app stage starts.

#include <cstdint>
#include <optional>

namespace mj {

// Fixes the seed of the start-up (nothing: the clock again) and seeds the generator with it now.
void fixGlobalRandomSeed(std::optional<std::uint32_t> seed);
// The start-up's seeding: the fixed seed, or the clock's.
void seedGlobalRandomAtStartUp();

}  // namespace mj
