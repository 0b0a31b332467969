/*
 * Composes a piece of loop music from a JSON recipe by seeded rules. The recipe's tempo, key, mode
 * and progression are first turned into one Frame, which all parts share as their clock and
 * harmony. Each part's role then supplies a default instrument and a pattern of scale degrees and
 * times, and its notes are mixed into one common sample buffer. The level is set last, once all
 * the parts are in. Randomness comes from generators seeded by the recipe, so changing the number
 * or order of draws changes the tune. Unusable values end the work with an exception.
 */
#include "Music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "Synth.h"

namespace audiogen {
namespace {

// Semitones above the key note for scale degrees 0 to 6; other degrees have to be wrapped into
// that range first, as degreeFreq does.
constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};

// The timing and harmony of one loop. frameOf guarantees positive tempo, bars and beats and at
// least one chord, and the functions below divide by these without checking. `scale` must point at
// kMajor or kMinor themselves, because pentatonic() compares the address.
struct Frame {
  double beat = 0.5;  // seconds a beat
  int beatsPerBar = 4;
  int bars = 0;
  double keyFreq = 293.66;
  const std::array<int, 7>* scale = &kMajor;
  std::vector<int> chords;  // scale degree of each chord's root, 0-based
};

int romanDegree(const std::string& roman) {
  static const char* kNames[7] = {"I", "II", "III", "IV", "V", "VI", "VII"};
  std::string upper;
  // Case is ignored, so "vi" and "VI" are both degree 5; whether the chord sounds major or minor
  // follows from the scale. Additions such as "V7" match nothing and throw.
  for (char c : roman) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (int d = 0; d < 7; ++d) {
    if (upper == kNames[d]) return d;
  }
  throw std::invalid_argument("unknown chord: " + roman);
}

// The frequency of scale degree `degree` (any integer; 7 is the octave), `octave` octaves up.
double degreeFreq(const Frame& f, int degree, int octave) {
  // C++ gives a negative remainder for a negative degree, hence the second step. Degree -1 wraps
  // to 6 with octave -1, in major 11 - 12 = -1 semitone, the note just below the tonic.
  const int wrapped = ((degree % 7) + 7) % 7;
  const int octaves = (degree - wrapped) / 7 + octave;
  // Equal temperament: degree 4 in D major is 7 semitones up, 293.66 * 2^(7/12), about 440 Hz.
  return f.keyFreq * std::pow(2.0, ((*f.scale)[static_cast<std::size_t>(wrapped)] + 12 * octaves) / 12.0);
}

// One chord per bar, with the progression starting over when it is shorter than the loop.
int chordAt(const Frame& f, int bar) { return f.chords[static_cast<std::size_t>(bar) % f.chords.size()]; }

// The melody's notes use the pentatonic subset of the scale: degrees 0, 1, 2, 4, 5 of a major
// key and 0, 2, 3, 4, 6 of a minor one (no semitone steps, the colour of a Chinese tune).
std::vector<int> pentatonic(const Frame& f) {
  return f.scale == &kMajor ? std::vector<int>{0, 1, 2, 4, 5} : std::vector<int>{0, 2, 3, 4, 6};
}

struct MelodyNote {
  double beat = 0;    // from the phrase's start
  double length = 1;  // beats
  int degree = 0;     // scale degree
  bool rest = false;
};

// One phrase of four bars, fixed by its seed.
std::vector<MelodyNote> phrase(const Frame& f, int firstBar, std::uint64_t seed) {
  // Each row adds up to four beats, so it fills one 4/4 bar exactly; a new row has to do the same.
  static const std::vector<std::vector<double>> kRhythms{{1, 1, 1, 1},     {1.5, 0.5, 1, 1},    {2, 1, 1},
                                                         {1, 0.5, 0.5, 2}, {0.5, 0.5, 1, 1, 1}, {1, 1, 2}};
  Noise rng(seed);
  const std::vector<int> steps = pentatonic(f);
  const int n = static_cast<int>(steps.size());
  int index = n;  // position on the pentatonic ladder; n is the tonic an octave up
  std::vector<MelodyNote> notes;
  for (int bar = 0; bar < 4; ++bar) {
    const int root = chordAt(f, firstBar + bar);
    // A rhythm is drawn even for the last bar, where it is replaced. The modulo keeps the index
    // valid should the product reach the table's size.
    std::vector<double> rhythm = kRhythms[static_cast<std::size_t>(rng.unit() * kRhythms.size()) % kRhythms.size()];
    if (bar == 3) rhythm = {1, 1, 2};  // the phrase ends on a held note
    // Other metres get plain one-beat notes in all bars, the last included: three beats give {1,
    // 1, 1}.
    if (f.beatsPerBar != 4) rhythm.assign(static_cast<std::size_t>(f.beatsPerBar), 1.0);
    double beat = bar * f.beatsPerBar;
    for (std::size_t k = 0; k < rhythm.size(); ++k) {
      MelodyNote note;
      note.beat = beat;
      note.length = rhythm[k];
      if (k == 0) {
        // A bar starts on a tone of its chord: the nearest rung whose degree is in the triad.
        int best = index, bestDistance = 1000;
        // Searches two octaves of the ladder. From rung 5 (degree 7) over chord V in major, rung 3
        // (degree 4, the root) is two away and rung 6 (degree 8, the fifth) one away, so 6 is
        // chosen. On a tie the lower rung stays, as the comparison is strict.
        for (int r = 0; r <= 2 * n; ++r) {
          const int degree = steps[static_cast<std::size_t>(r % n)] + 7 * (r / n);
          const int inChord = ((degree - root) % 7 + 7) % 7;
          if ((inChord == 0 || inChord == 2 || inChord == 4) && std::abs(r - index) < bestDistance) {
            best = r;
            bestDistance = std::abs(r - index);
          }
        }
        index = best;
      } else {
        const int move = static_cast<int>(rng.unit() * 5.0) - 2;  // -2..2 rungs
        // Keeps the wandering line between rung 2 and the top of the ladder.
        index = std::clamp(index + move, 2, 2 * n);
        // About one note in twelve is silent. The rung has already moved, so the line goes on from
        // where the silent note would have been. The first note of a bar is not subject to this.
        note.rest = rng.unit() < 0.08;
      }
      if (bar == 3 && k + 1 == rhythm.size()) {
        // Close on the chord's root.
        index = std::clamp(index, n - 1, 2 * n);
        // Walks down at most six degrees to the chord's root. Degree 9 over chord IV (root 3) ends
        // on 3, which is not on the major pentatonic ladder: here the harmony outranks the ladder.
        int degree = steps[static_cast<std::size_t>(index % n)] + 7 * (index / n);
        while (((degree - root) % 7 + 7) % 7 != 0) --degree;
        note.degree = degree;
        note.rest = false;
      } else {
        note.degree = steps[static_cast<std::size_t>(index % n)] + 7 * (index / n);
      }
      notes.push_back(note);
      beat += rhythm[k];
    }
  }
  return notes;
}

Frame frameOf(const nlohmann::json& r) {
  Frame f;
  const double tempo = r.at("tempo").get<double>();
  if (tempo <= 0) throw std::invalid_argument("tempo must be above 0");
  f.beat = 60.0 / tempo;
  f.beatsPerBar = r.value("beatsPerBar", 4);
  f.bars = r.at("bars").get<int>();
  if (f.bars <= 0 || f.beatsPerBar <= 0) throw std::invalid_argument("bars and beatsPerBar must be above 0");
  f.keyFreq = noteFrequency(r.value("key", nlohmann::json("D4")));
  const std::string mode = r.value("mode", "major");
  if (mode != "major" && mode != "minor") throw std::invalid_argument("mode is major or minor");
  f.scale = mode == "major" ? &kMajor : &kMinor;
  for (const auto& c : r.value("progression", nlohmann::json::array({"I"}))) f.chords.push_back(romanDegree(c));
  // The default covers a missing progression but not an explicit empty list, which would make
  // chordAt divide by zero.
  if (f.chords.empty()) throw std::invalid_argument("an empty progression");
  return f;
}

Instrument withDefaults(const nlohmann::json& part, Instrument base) {
  nlohmann::json merged = part;
  Instrument given = instrumentFrom(merged);
  // Fields the part names win; the role's defaults fill the rest.
  if (!part.contains("wave")) given.wave = base.wave;
  // Tests whether the key is present, not its value, so a part can deliberately choose a value
  // that equals a general default.
  if (!part.contains("harmonics")) given.harmonics = base.harmonics;
  if (!part.contains("attack")) given.attack = base.attack;
  if (!part.contains("decay")) given.decay = base.decay;
  if (!part.contains("sustain")) given.sustain = base.sustain;
  if (!part.contains("release")) given.release = base.release;
  if (!part.contains("lowpass")) given.lowpass = base.lowpass;
  if (!part.contains("highpass")) given.highpass = base.highpass;
  return given;
}

}  // namespace

std::size_t loopSamples(const nlohmann::json& recipe, int rate) {
  const Frame f = frameOf(recipe);
  // Rounds once over the whole loop, so no error adds up from bar to bar: 8 bars of 4 beats at 120
  // a minute and 44100 Hz give 705600 samples.
  return static_cast<std::size_t>(std::llround(f.bars * f.beatsPerBar * f.beat * rate));
}

Wave composeLoop(const nlohmann::json& recipe, int rate) {
  const Frame f = frameOf(recipe);
  Wave wave;
  wave.rate = rate;
  wave.samples.assign(loopSamples(recipe, rate), 0.0f);
  const auto seed = recipe.value("seed", std::uint64_t{1});
  // Separate from the generators in phrase(), so the notes rendered for other parts do not alter
  // the melody's choices.
  Noise noise(seed * 7919u + 17u);
  const double bar = f.beat * f.beatsPerBar;
  auto play = [&](const Instrument& in, double start, double length, double freq, double gain, double toFreq = 0.0) {
    NoteEvent e;
    e.start = start;
    e.length = length;
    e.freq = freq;
    e.toFreq = toFreq;
    e.gain = gain;
    renderNote(in, e, wave.samples, rate, true, noise);
  };
  const std::string form = recipe.value("form", "AABA");
  // The melody takes the phrase number modulo the form's length, which must not be zero.
  if (form.empty()) throw std::invalid_argument("an empty form");

  for (const auto& part : recipe.at("parts")) {
    const std::string role = part.at("role").get<std::string>();
    const double gain = part.value("gain", 0.2);
    const int octave = part.value("octave", 0);
    if (role == "pad") {
      Instrument base;
      base.wave = "triangle";
      base.attack = f.beat;
      base.release = f.beat;
      const Instrument in = withDefaults(part, base);
      for (int b = 0; b < f.bars; ++b) {
        const int root = chordAt(f, b);
        // Root, third and fifth sound together, so each gets a third of the gain and the chord as
        // a whole stays within the part's level.
        for (int t : {0, 2, 4}) play(in, b * bar, bar - f.beat * 0.5, degreeFreq(f, root + t, octave), gain / 3.0);
      }
    } else if (role == "bass") {
      Instrument base;
      base.harmonics = {1.0, 0.35, 0.1};
      base.decay = f.beat;
      base.sustain = 0.3;
      base.release = 0.08;
      const Instrument in = withDefaults(part, base);
      const auto beats = part.value("beats", std::vector<double>{0, 2});
      for (int b = 0; b < f.bars; ++b) {
        const int root = chordAt(f, b);
        for (std::size_t k = 0; k < beats.size(); ++k) {
          // Alternate root and fifth.
          const int degree = k % 2 == 0 ? root : root + 4;
          play(in, b * bar + beats[k] * f.beat, f.beat * 0.9, degreeFreq(f, degree, octave), gain);
        }
      }
    } else if (role == "arp") {
      Instrument base;
      base.wave = "square";
      base.lowpass = 2200;
      base.decay = 0.12;
      base.sustain = 0.0;
      base.release = 0.05;
      const Instrument in = withDefaults(part, base);
      const double step = part.value("step", 0.5);
      static const int kOrder[4] = {0, 2, 4, 2};
      for (int b = 0; b < f.bars; ++b) {
        const int root = chordAt(f, b);
        int k = 0;
        // The small margin stops rounding in the repeated additions from letting in an extra note
        // at the bar line. A step of 0.5 in 4/4 gives eight notes, the four-note pattern twice.
        for (double at = 0; at < f.beatsPerBar - 1e-9; at += step, ++k) {
          play(in, b * bar + at * f.beat, step * f.beat * 0.8, degreeFreq(f, root + kOrder[k % 4], octave), gain);
        }
      }
    } else if (role == "melody") {
      Instrument base;
      base.harmonics = {1.0, 0.4, 0.15, 0.05};
      base.attack = 0.01;
      base.decay = 0.6;
      base.sustain = 0.35;
      base.release = 0.25;
      base.vibratoRate = 5.0;
      base.vibratoDepth = 0.12;
      const Instrument in = withDefaults(part, base);
      // Rounds up, so 10 bars need three phrases; the last one's notes from bar 10 on are dropped
      // below.
      const int phrases = (f.bars + 3) / 4;
      for (int p = 0; p < phrases; ++p) {
        const char letter = form[static_cast<std::size_t>(p) % form.size()];
        // Equal letters give equal seeds, so in "AABA" the A phrases repeat their rhythms and
        // random moves. Their pitches also follow the chords, and match fully only where the same
        // chords come round again.
        const std::uint64_t phraseSeed = seed * 1000003u + static_cast<std::uint64_t>(letter);
        for (const MelodyNote& n : phrase(f, p * 4, phraseSeed)) {
          const double start = p * 4 * bar + n.beat * f.beat;
          if (n.rest || start >= f.bars * bar) continue;
          play(in, start, n.length * f.beat * 0.92, degreeFreq(f, n.degree, octave), gain);
        }
      }
    } else if (role == "kick") {
      Instrument base;
      base.attack = 0.002;
      base.decay = 0.09;
      base.release = 0.03;
      const Instrument in = withDefaults(part, base);
      const auto beats = part.value("beats", std::vector<double>{0, 2});
      for (int b = 0; b < f.bars; ++b) {
        // Falls from 120 to 45 Hz in 0.14 seconds whatever the key and tempo, so it sounds like a
        // drum and not a note of the tune.
        for (double at : beats) play(in, b * bar + at * f.beat, 0.14, 120.0, gain, 45.0);
      }
    } else if (role == "hat") {
      Instrument base;
      base.wave = "noise";
      base.highpass = 6000;
      base.attack = 0.001;
      base.decay = 0.018;
      base.release = 0.01;
      const Instrument in = withDefaults(part, base);
      const double step = part.value("step", 0.5);
      int k = 0;
      // Counts through the whole loop instead of bar by bar, so the strong and weak strokes keep
      // alternating across bar lines. With the default step the strong ones fall on the beats.
      for (double at = 0; at < f.bars * f.beatsPerBar - 1e-9; at += step, ++k) {
        play(in, at * f.beat, 0.04, 1000.0, gain * (k % 2 == 0 ? 1.0 : 0.6));
      }
    } else {
      throw std::invalid_argument("unknown part role: " + role);
    }
  }
  // Comes after all parts are mixed; done per part, it would also rescale the parts already in the
  // buffer.
  wave.normalize(static_cast<float>(recipe.value("peak", 0.7)));
  return wave;
}

}  // namespace audiogen
