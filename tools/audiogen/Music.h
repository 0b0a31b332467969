#pragma once
// The composer of the background music: a loop of whole bars over a chord progression, with a
// pad, a bass line, an arpeggio, a pentatonic melody in phrases and light drums, each part an
// instrument of the synthesizer. Every note's tail that passes the end of the loop is carried to
// its beginning, so the track repeats without a seam.
//
// Recipe: {"tempo" (beats a minute), "bars", "beatsPerBar" (4), "key" ("D4"), "mode" ("major" or
// "minor"), "progression" (["I","vi","IV","V"], one chord a bar, repeated), "form" ("AABA", one
// letter a phrase of four bars), "seed", "peak", "parts": [{"role": "pad" | "bass" | "arp" |
// "melody" | "kick" | "hat", "gain", "octave", "beats" (bass and kick: the beats of a bar they
// play), "step" (arp and hat: beats between notes), instrument fields}]}

#include <nlohmann/json.hpp>

#include "Wave.h"

namespace audiogen {

// The loop's exact length in samples.
std::size_t loopSamples(const nlohmann::json& recipe, int rate);
Wave composeLoop(const nlohmann::json& recipe, int rate);

}  // namespace audiogen
