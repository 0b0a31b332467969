#pragma once
// The synthesizer: instruments (a waveform or noise, an envelope, filters) play note events into
// a sample buffer. Effects and music are both made of it.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Wave.h"

namespace audiogen {

struct Instrument {
  std::string wave = "sine";  // sine, square, triangle, saw or noise
  // Relative strength of the partials 1, 2, 3, ... of a tone (ignored for noise).
  std::vector<double> harmonics{1.0};
  double attack = 0.005;  // seconds to full level
  double decay = 0.0;     // time constant of the fall towards `sustain` after the attack; 0 holds
  double sustain = 0.0;   // level the decay falls towards
  double release = 0.02;  // linear fade after the note's length
  double lowpass = 0.0;   // one-pole cut-offs in Hz (0: off)
  double highpass = 0.0;
  double vibratoRate = 0.0;   // Hz
  double vibratoDepth = 0.0;  // semitones
};

struct NoteEvent {
  double start = 0.0;   // seconds
  double length = 0.1;  // seconds before the release
  double freq = 440.0;
  double toFreq = 0.0;  // an exponential glide to this frequency over the length (0: none)
  double gain = 1.0;
};

// Adds the note into `out`. With `wrap` the buffer is a loop: what passes its end goes on at its
// beginning, so a loop made this way repeats without a seam.
void renderNote(const Instrument& instrument, const NoteEvent& note, std::vector<float>& out, int rate, bool wrap,
                Noise& noise);

// "A4" (440 Hz), "C#5", "Bb3", or a number of Hz. Throws std::invalid_argument on anything else.
double noteFrequency(const nlohmann::json& note);
// The instrument a recipe object describes (its "wave", "harmonics", "attack", ...).
Instrument instrumentFrom(const nlohmann::json& recipe);

// An effect recipe: {"length", "peak", "layers": [{instrument fields, "freq", "to", "start",
// "length", "gain", "notes" + "step", "repeat" + "every"}]}. `seed` fixes its noise.
Wave renderEffect(const nlohmann::json& recipe, int rate, std::uint64_t seed);

}  // namespace audiogen
