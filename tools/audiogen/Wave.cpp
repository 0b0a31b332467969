/*
 * Measures and reshapes a sample buffer in place, and supplies the repeatable random numbers and
 * text hash used for noise and fingerprints. Levels are judged on absolute sample values, and
 * times in seconds become sample counts through the wave's own rate.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>

namespace audiogen {

float Wave::peak() const {
  float p = 0.0f;
  for (float s : samples) p = std::max(p, std::fabs(s));
  return p;
}

double Wave::rms() const {
  if (samples.empty()) return 0.0;
  double sum = 0.0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

void Wave::normalize(float targetPeak) {
  const float p = peak();
  // Near silence the factor would be huge or a division by zero, so the samples stay as they are.
  if (p <= 1e-6f) return;
  const float k = targetPeak / p;
  for (float& s : samples) s *= k;
}

void Wave::fadeEnds(double inSeconds, double outSeconds) {
  const auto n = samples.size();
  // Capped at the sound's length so that short sounds stay in bounds; 0.002 s at 22050 is 44
  // samples.
  const auto fadeIn = std::min(n, static_cast<std::size_t>(std::max(0.0, inSeconds) * rate));
  const auto fadeOut = std::min(n, static_cast<std::size_t>(std::max(0.0, outSeconds) * rate));
  for (std::size_t i = 0; i < fadeIn; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
  for (std::size_t i = 0; i < fadeOut; ++i) samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
}

void Wave::trimSilence(float threshold, double margin) {
  std::size_t first = 0;
  while (first < samples.size() && std::fabs(samples[first]) < threshold) ++first;
  if (first == samples.size()) return;  // nothing above the threshold: leave it to the caller
  std::size_t last = samples.size();
  while (last > first && std::fabs(samples[last - 1]) < threshold) --last;
  const auto keep = static_cast<std::size_t>(margin * rate);
  // The margin is limited to what exists, since the unsigned subtraction would wrap below 0.
  first = first > keep ? first - keep : 0;
  last = std::min(samples.size(), last + keep);
  samples = std::vector<float>(samples.begin() + static_cast<std::ptrdiff_t>(first),
                               samples.begin() + static_cast<std::ptrdiff_t>(last));
}

float Noise::next() { return static_cast<float>(unit() * 2.0 - 1.0); }

double Noise::unit() {
  // xorshift64*
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  const std::uint64_t r = state_ * 0x2545F4914F6CDD1Dull;
  // The top 53 bits fit a double exactly, so the result can be 0 but stays below 1.
  return static_cast<double>(r >> 11) / static_cast<double>(1ull << 53);
}

std::uint64_t fingerprint(const std::string& text) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  // Unsigned bytes keep the hash the same whether or not plain char is signed.
  for (unsigned char c : text) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return h;
}

}  // namespace audiogen
