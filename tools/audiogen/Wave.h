#pragma once
// A mono sound in memory: samples in -1..1 at `rate` per second.

#include <cstdint>
#include <string>
#include <vector>

namespace audiogen {

struct Wave {
  int rate = 22050;
  std::vector<float> samples;

  double seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0.0; }
  float peak() const;
  // Root mean square over the whole sound.
  double rms() const;
  // Scales to the given peak (a silent sound stays silent).
  void normalize(float targetPeak);
  // Linear fades at both ends, so the sound starts and stops without a click.
  void fadeEnds(double inSeconds, double outSeconds);
  // Cuts what lies below `threshold` at both ends, keeping `margin` seconds of it.
  void trimSilence(float threshold, double margin);
};

// A small, fast generator with a fixed sequence per seed, so a recipe always makes the same
// sound (the build's cache relies on it).
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  // Uniform in -1..1.
  float next();
  // Uniform in 0..1.
  double unit();

 private:
  std::uint64_t state_;
};

// FNV-1a over a text: recipe fingerprints and noise seeds.
std::uint64_t fingerprint(const std::string& text);

}  // namespace audiogen
