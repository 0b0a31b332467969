/*
 * Turns recipe objects into sound by adding up single notes. An effect's layers are first parsed
 * into an instrument and timed notes, which are collected in a plan; once the total length is
 * known, the notes are rendered one after another into a shared buffer, which is then normalised
 * and faded. Each sample of a note comes from an oscillator or the noise generator, then passes
 * the low-pass, the high-pass and the envelope. Bad notes and unknown waves throw while the recipe
 * is being parsed, before any sample is computed.
 */
#include "Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace audiogen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Phase counts cycles, not radians, and only its fraction matters: 2.75 acts as 0.75. The triangle
// starts at its peak, giving 1 at phase 0, 0 at 0.25 and -1 at 0.5. Any name not tested here plays
// as a sine.
double waveAt(const std::string& wave, double phase) {
  phase -= std::floor(phase);
  if (wave == "square") return phase < 0.5 ? 1.0 : -1.0;
  if (wave == "triangle") return 4.0 * std::fabs(phase - 0.5) - 1.0;
  if (wave == "saw") return 2.0 * phase - 1.0;
  return std::sin(kTwoPi * phase);
}

double envelope(const Instrument& in, double t, double length) {
  double level = 1.0;
  if (in.attack > 0.0 && t < in.attack) {
    level = t / in.attack;
  } else if (in.decay > 0.0) {
    level = in.sustain + (1.0 - in.sustain) * std::exp(-(t - in.attack) / in.decay);
  }
  // The recursive call passes a longer length, so it cannot come back here and recurses just once.
  // With attack 0.1, length 0.05 and release 0.02, the held level is 0.5, and at 0.06 s the result
  // is 0.5 * 0.5 = 0.25.
  if (t > length) {
    // The release fades from the level the note had when it was let go.
    const double held = envelope(in, length, length + 1.0);
    const double r = in.release > 0.0 ? 1.0 - (t - length) / in.release : 0.0;
    return held * std::max(0.0, r);
  }
  return level;
}

// One-pole smoothing coefficient for a cut-off.
double poleFor(double cutoff, int rate) {
  // 0 means "filter off" to renderNote. Otherwise the result lies between 0 and 1: 1000 Hz at rate
  // 22050 gives about 0.25.
  if (cutoff <= 0.0) return 0.0;
  return 1.0 - std::exp(-kTwoPi * cutoff / rate);
}

double number(const nlohmann::json& j, const char* key, double fallback) {
  return j.contains(key) ? j.at(key).get<double>() : fallback;
}

}  // namespace

double noteFrequency(const nlohmann::json& note) {
  if (note.is_number()) return note.get<double>();
  if (!note.is_string()) throw std::invalid_argument("a note is a name or a number of Hz");
  const std::string name = note.get<std::string>();
  static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad note: " + name);
  int semitone = kSemitone[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') {
    ++semitone;
    ++i;
  } else if (name[i] == 'b') {
    --semitone;
    ++i;
  }
  // Refuses a name without an octave, such as "A#".
  if (i >= name.size()) throw std::invalid_argument("bad note: " + name);
  int octave = 0;
  try {
    std::size_t used = 0;
    octave = std::stoi(name.substr(i), &used);
    // stoi stops at the first character it cannot use, so the count check is what refuses "A4x".
    if (used != name.size() - i) throw std::invalid_argument(name);
  } catch (const std::exception&) { throw std::invalid_argument("bad note: " + name); }
  // C#5 gives 6 * 12 + 1 = 73, four semitones above A4 (69), so about 554.4 Hz. A flat may cross
  // the octave: Cb4 gives 59, the same as B3.
  const int midi = (octave + 1) * 12 + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Instrument instrumentFrom(const nlohmann::json& r) {
  Instrument in;
  in.wave = r.value("wave", in.wave);
  // Checked here because waveAt would silently play a misspelt wave as a sine.
  if (in.wave != "sine" && in.wave != "square" && in.wave != "triangle" && in.wave != "saw" && in.wave != "noise") {
    throw std::invalid_argument("unknown wave: " + in.wave);
  }
  if (r.contains("harmonics")) in.harmonics = r.at("harmonics").get<std::vector<double>>();
  in.attack = number(r, "attack", in.attack);
  in.decay = number(r, "decay", in.decay);
  in.sustain = number(r, "sustain", in.sustain);
  in.release = number(r, "release", in.release);
  in.lowpass = number(r, "lowpass", in.lowpass);
  in.highpass = number(r, "highpass", in.highpass);
  if (r.contains("vibrato")) {
    const auto v = r.at("vibrato").get<std::vector<double>>();
    if (v.size() != 2) throw std::invalid_argument("vibrato is [rate, semitones]");
    in.vibratoRate = v[0];
    in.vibratoDepth = v[1];
  }
  return in;
}

void renderNote(const Instrument& in, const NoteEvent& note, std::vector<float>& out, int rate, bool wrap,
                Noise& noise) {
  if (out.empty() || note.length <= 0.0) return;
  const auto n = static_cast<std::int64_t>(out.size());
  const auto first = static_cast<std::int64_t>(std::llround(note.start * rate));
  // The release is rendered after the note's length, so a note occupies more of the buffer than
  // its length says.
  const auto count = static_cast<std::int64_t>(std::ceil((note.length + in.release) * rate));
  const double lowPole = poleFor(in.lowpass, rate);
  const double highPole = poleFor(in.highpass, rate);
  double low = 0.0, highBase = 0.0, phase = 0.0;
  // The logarithm of the frequency ratio makes the glide even in pitch: from 440 to 880 Hz it
  // passes about 622 Hz halfway. 0 means no glide.
  const double glide = note.toFreq > 0.0 ? std::log(note.toFreq / note.freq) : 0.0;
  for (std::int64_t k = 0; k < count; ++k) {
    std::int64_t at = first + k;
    if (wrap) {
      at %= n;
      // The remainder keeps the sign in C++: position -3 in a buffer of 100 stays -3 and becomes
      // 97 here.
      if (at < 0) at += n;
    } else if (at < 0 || at >= n) {
      if (at >= n) break;
      continue;
    }
    const double t = static_cast<double>(k) / rate;
    double f = note.freq;
    if (glide != 0.0) f *= std::exp(glide * std::min(1.0, t / note.length));
    if (in.vibratoDepth != 0.0) f *= std::pow(2.0, in.vibratoDepth / 12.0 * std::sin(kTwoPi * in.vibratoRate * t));
    // Adding up the phase step by step keeps the wave continuous while glide and vibrato change
    // the frequency; computing it as f * t would make it jump.
    phase += f / rate;
    double x = 0.0;
    if (in.wave == "noise") {
      x = noise.next();
    } else {
      double weight = 0.0;
      for (std::size_t h = 0; h < in.harmonics.size(); ++h) {
        x += in.harmonics[h] * waveAt(in.wave, phase * static_cast<double>(h + 1));
        weight += std::fabs(in.harmonics[h]);
      }
      // Dividing by the summed strengths keeps the tone within -1..1 however many partials there
      // are: strengths 1 and 0.5 are divided by 1.5.
      if (weight > 0.0) x /= weight;
    }
    if (lowPole > 0.0) {
      low += lowPole * (x - low);
      x = low;
    }
    if (highPole > 0.0) {
      // The high-pass is the signal minus its own smoothed copy.
      highBase += highPole * (x - highBase);
      x -= highBase;
    }
    // Added, not assigned, so overlapping notes mix; the sum may pass 1 until the caller
    // normalises it.
    out[static_cast<std::size_t>(at)] += static_cast<float>(x * envelope(in, t, note.length) * note.gain);
  }
}

Wave renderEffect(const nlohmann::json& recipe, int rate, std::uint64_t seed) {
  struct Planned {
    Instrument instrument;
    NoteEvent note;
  };
  std::vector<Planned> plan;
  double end = 0.0;
  for (const auto& layer : recipe.at("layers")) {
    const Instrument in = instrumentFrom(layer);
    NoteEvent base;
    base.start = number(layer, "start", 0.0);
    base.length = number(layer, "length", 0.1);
    base.gain = number(layer, "gain", 1.0);
    base.freq = layer.contains("freq") ? noteFrequency(layer.at("freq")) : 440.0;
    base.toFreq = layer.contains("to") ? noteFrequency(layer.at("to")) : 0.0;
    std::vector<NoteEvent> notes;
    if (layer.contains("notes")) {
      const double step = number(layer, "step", base.length);
      int i = 0;
      for (const auto& name : layer.at("notes")) {
        NoteEvent e = base;
        e.freq = noteFrequency(name);
        // A list of notes ignores the layer's "to" glide.
        e.toFreq = 0.0;
        e.start = base.start + step * i++;
        notes.push_back(e);
      }
    } else {
      notes.push_back(base);
    }
    const int repeat = layer.value("repeat", 1);
    const double every = number(layer, "every", base.length);
    for (int r = 0; r < std::max(1, repeat); ++r) {
      for (NoteEvent e : notes) {
        // The loop variable is a copy, so each repeat is offset from the planned start: with
        // "every" 0.5, a note at 0.1 sounds at 0.1, 0.6 and 1.1.
        e.start += every * r;
        end = std::max(end, e.start + e.length + in.release);
        plan.push_back({in, e});
      }
    }
  }
  Wave wave;
  wave.rate = rate;
  // A "length" in the recipe overrides the computed end, and notes running past it are cut off.
  const double length = number(recipe, "length", end);
  wave.samples.assign(static_cast<std::size_t>(std::ceil(length * rate)), 0.0f);
  // One generator serves the whole plan, so the order of the layers affects the noise each one
  // gets.
  Noise noise(seed);
  for (const auto& p : plan) renderNote(p.instrument, p.note, wave.samples, rate, false, noise);
  wave.normalize(static_cast<float>(number(recipe, "peak", 0.8)));
  wave.fadeEnds(0.002, 0.01);
  return wave;
}

}  // namespace audiogen
